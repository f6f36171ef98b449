// The small setting windows of the system menu (main interface): the chat channel switches
// TCirva_channelForm, which the server keeps, the player-information display switches
// TCirva_HuminfoForm, kept with the "[System]" settings, and the dialogue skin choice
// TCirva_MsgSkinsForm, kept in its own file (nothing opens that one).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TCirva_channelForm : public TJarvo_Form {
public:
	explicit TCirva_channelForm(TJarvo_GrBasic *AParent = nullptr);
	~TCirva_channelForm() override;

	std::array<TJarvo_FixedButton *, 7> ChannelButtons {}; // 1..6
	std::array<std::uint8_t, 7> AppliedChannels { 0, 1, 1, 1, 1, 1, 1 }; // [1..6]: 1 on, 0 off
	std::array<std::uint8_t, 7> EditedChannels { 0, 1, 1, 1, 1, 1, 1 };
	std::uint8_t ChannelMask = 0; // the mask last confirmed, sent with 33/3

	void Show() override;
	void Toggle();
	void ChannelClick(std::int32_t k);
	void Confirm();
	void SetFromServer(std::uint8_t Mask);

private:
	void RefreshPictures();
};

class TCirva_HuminfoForm : public TJarvo_Form {
public:
	explicit TCirva_HuminfoForm(TJarvo_GrBasic *AParent = nullptr);
	~TCirva_HuminfoForm() override;

	std::array<TJarvo_FixedButton *, 12> InfoBoxes {}; // 1..11
	std::array<bool, 11> InfoSwitches { true, true, true, true, true, true, true, true, true, true, true };
	std::array<bool, 11> EditedInfoSwitches = InfoSwitches;

	void Show() override;
	void Draw() override;
	void Toggle();
	// The system menu's opener: a notice in the short memory mode, then the toggle.
	void OpenFromSystemMenu();
	void ApplySwitches();
	void CheckClick(std::int32_t k);
	void Confirm();
};

class TCirva_MsgSkinsForm : public TJarvo_FixedForm {
public:
	explicit TCirva_MsgSkinsForm(TJarvo_GrBasic *AParent = nullptr);
	~TCirva_MsgSkinsForm() override;

	std::array<TJarvo_FixedButton *, 3> SkinBoxes {}; // 1..2
	std::uint8_t SkinChoice = 1;

	void Show() override;
	void Toggle();
	void CheckClick(std::int32_t Tag);
	void RefreshChecks();
	void Confirm();
};

} // namespace orvel
