// The alliance page window `TAllianceInfoForm` (guilds, armies and sieges): page 5 of the
// social window's guild tab, shown in the social window's place. It shows the player's
// guild and two allied guilds with their strongholds, offers inviting a guild, dissolving
// the alliance, mailing an allied leader and entering an allied stronghold (39/57), and
// keeps the alliance guilds' stronghold table for the rest of the client.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_panel;

namespace net {
class BodyReader;
}

struct rAllianceStrongholdRec {
	std::uint32_t GuildId = 0; // 0: a free slot
	std::uint8_t Count = 0;
	std::uint8_t Level = 0;
	std::int32_t StrongholdValue = 0;
	std::uint8_t EnterState = 0; // 2 or more: it may be entered
	std::uint16_t StrongholdNo = 0;
};

class TAllianceInfoForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kSlots = 3;

	TAllianceInfoForm();
	~TAllianceInfoForm() override;

	std::array<rAllianceStrongholdRec, kSlots + 1> Strongholds {}; // 1..3
	std::vector<std::string> GuildNames;
	std::array<std::uint16_t, 3> ShownStrongholdNos {}; // panels 1, 2
	std::uint8_t ShownCount = 0;
	std::uint16_t TargetStronghold = 0;
	std::uint8_t LeftNoticeShown = 0;
	std::uint8_t CanEnter1 = 0, CanEnter2 = 0;
	// The player's stay in a stronghold, as 39/65 and 39/66 tell it.
	std::uint8_t InStronghold = 0;
	std::uint16_t StrongholdNo = 0;
	std::array<TJarvo_FixedButton *, 3> AllianceButtons {}, StrongholdButtons {}; // 1, 2
	TJarvo_FixedButton *DissolveButton = nullptr;
	std::array<TJarvo_panel *, 3> MailIcons {}; // 1, 2
	std::array<TJarvo_FixedButton *, 7> SubTabs {}; // guild pages 1..6
	// The next click on a character is the alliance invitation (the main window's cursor
	// and pending action); set by the wiring.
	std::function<void()> StartAllyPick;

	void Show() override;
	void Draw() override;
	// The guild name over the emblem under the pointer in the top row.
	void Paint(TJarvo_HInputDevice &Input) override;

	void ResetStrongholds();
	void AddStronghold(std::uint32_t GuildId, std::uint8_t Count, std::uint8_t Level, std::int32_t StrongholdValue,
	    std::uint8_t EnterState, std::uint16_t StrongholdNo);
	// 39/64: the guild's value, level and stronghold number.
	void UpdateStatus(std::uint32_t GuildId, std::int32_t Value, std::uint8_t Level, std::uint16_t StrongholdNo);
	void UpdateStronghold(net::BodyReader &Body); // 43/8
	void SetStrongholdLevel(net::BodyReader &Body); // 43/9
	void StrongholdStateMsg(net::BodyReader &Body); // 39/65, 39/66
	void UpdateButtons();
	void AllianceClick();
	void DissolveClick();
	void EnterStrongholdClick(std::int32_t k);
	void MailClick(std::int32_t Tag);
	void AskLeaveStronghold();
	// The guild's level: the label and then its digits.
	static void DrawLevel(std::uint8_t Value, std::int32_t X, std::int32_t Y, bool WithLabel);

private:
	rAllianceStrongholdRec *SlotOf(std::uint32_t GuildId);
	void TabClick(std::int32_t GuildPage);
};

extern TAllianceInfoForm *AllianceInfoForm;

} // namespace orvel
