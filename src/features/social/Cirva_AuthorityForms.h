// The guild permission windows (friends, mail and social): `TCirva_setauthorityForm` passes
// the seven permissions on to the members selected on the social window's member page and,
// for the leader, appoints or removes a vice leader; `TCirva_MYauthorityForm` shows the
// player's own permissions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "net/Kestu_Connect_Send_Guild.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

class TCirva_setauthorityForm : public TJarvo_Form {
public:
	TCirva_setauthorityForm();
	~TCirva_setauthorityForm() override;

	TJarvo_Editor *NameLabel = nullptr;
	std::array<TJarvo_FixedButton *, 8> Checks {}; // 1..7
	TJarvo_FixedButton *ViceCheck = nullptr;
	std::array<std::uint8_t, 8> PermissionState {}; // 1..7
	std::uint8_t ViceCheckState = 0;
	std::int32_t TargetSlot = 0;
	std::uint8_t OwnSlot = 0;
	// The change one 39/16 carries, taken by its send.
	std::optional<net::GuildRights> PendingRights;

	void Show() override;
	void Draw() override;
	void TogglePermission(std::int32_t Tag);
	void ToggleViceCheck();
	void ConfirmPermissions();
	std::optional<net::GuildRights> TakePendingRights();

private:
	std::int32_t ScreenX() const { return GetScreenPos().X; }
	std::int32_t ScreenY() const { return GetScreenPos().Y; }
	// Check i (1..7), or the vice check for 0: state and picture.
	void SetCheck(std::int32_t i, bool on);
	std::int32_t SummMercPic = -1;
};

class TCirva_MYauthorityForm : public TJarvo_Form {
public:
	TCirva_MYauthorityForm();
	~TCirva_MYauthorityForm() override;

	TJarvo_Editor *NameLabel = nullptr;
	std::array<TJarvo_panel *, 8> Marks {}; // 1..7
	TJarvo_panel *ViceMark = nullptr;
	std::uint8_t OwnSlot = 0;

	void Show() override;
	void Draw() override;

private:
	std::int32_t ScreenX() const { return GetScreenPos().X; }
	std::int32_t ScreenY() const { return GetScreenPos().Y; }
	std::int32_t SummMercPic = -1;
};

extern TCirva_setauthorityForm *Cirva_setauthorityForm;
extern TCirva_MYauthorityForm *Cirva_MYauthorityForm;

} // namespace orvel
