// The small setting windows of the system menu.
#include "hud/Cirva_SettingForms.h"

#include <string>

#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "hud/SystemSwitches.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

namespace {

// Builds three setting windows that edit a choice through buttons and, on confirmation, hand it to
// the game. Each window enters itself in IngameWindows() if its place is empty, and the chat
// filter functions read the channel window through that entry. The channel window works on an
// edited copy beside the applied one, the information window writes its switches on each click,
// and the skin window keeps a choice that Confirm turns into a skin number.
constexpr std::uint8_t kSettingSettingKind = 33;
constexpr std::uint8_t kSettingChannelMaskSub = 3;

TJarvo_FixedButton *SettingButton(TJarvo_GrBasic *parent, std::string_view pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, TNotifyEvent click)
{
	auto *button = new TJarvo_FixedButton(parent);
	button->Setup(pic, x, y, w, h);
	// The action hangs on the release of the button, not on the press.
	button->OnMouseUp = std::move(click);
	return button;
}

} // namespace

// ---- Chat channels.

TCirva_channelForm::TCirva_channelForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TCirva_channelForm";
	Setup("Form_channel_1", 150, 100, 186, 258);
	Visible = false;
	for (int k = 1; k <= 6; ++k) {
		// Index 0 of the array stays null, so k serves as channel number, tag and index alike. The
		// rows are 30 apart: channel 1 stands at y 47, channel 6 at y 197.
		ChannelButtons[static_cast<std::size_t>(k)]
		    = SettingButton(this, "Btn_On_1", 99, 47 + 30 * (k - 1), 67, 25, [this, k] { ChannelClick(k); });
		ChannelButtons[static_cast<std::size_t>(k)]->Tag = k;
	}
	SettingButton(this, "Btn_OK_2", 28, 230, 67, 25, [this] { Confirm(); });
	SettingButton(this, "Btn_Close_2", 96, 230, 67, 25, [this] { Hide(); })->SetHint("[ESC]");
	SettingButton(this, "Btn_Close_s_1", 164, 20, 17, 17, [this] { Hide(); });
	// Only the first instance enters itself; a later one leaves the entry alone, and the
	// destructor clears it only for its owner.
	if (IngameWindows().ChannelForm == nullptr) IngameWindows().ChannelForm = this;
}

TCirva_channelForm::~TCirva_channelForm()
{
	if (IngameWindows().ChannelForm == this) IngameWindows().ChannelForm = nullptr;
}

void TCirva_channelForm::Show()
{
	TJarvo_Form::Show();
	// Starting from the applied values drops clicks that were left unconfirmed when the window was
	// last closed.
	EditedChannels = AppliedChannels;
	RefreshPictures();
}

void TCirva_channelForm::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TCirva_channelForm::ChannelClick(std::int32_t k)
{
	if (k < 1 || k > 6) return;
	auto &edited = EditedChannels[static_cast<std::size_t>(k)];
	// Only the edited copy changes, so the chat filter keeps the old value until Confirm.
	edited = edited != 0 ? 0 : 1;
	RefreshPictures();
}

void TCirva_channelForm::Confirm()
{
	std::uint8_t mask = 0;
	for (int k = 1; k <= 6; ++k) {
		AppliedChannels[static_cast<std::size_t>(k)] = EditedChannels[static_cast<std::size_t>(k)];
		// Channel k takes bit k - 1: with only channels 1 and 3 on, the mask is 1 + 4 = 5.
		if (AppliedChannels[static_cast<std::size_t>(k)] != 0) mask = static_cast<std::uint8_t>(mask | (1u << (k - 1)));
	}
	// The mask is stored before the send, because Send is given only the two message codes.
	ChannelMask = mask;
	Ingame().Send(kSettingSettingKind, kSettingChannelMaskSub);
	Hide();
}

void TCirva_channelForm::SetFromServer(std::uint8_t Mask)
{
	for (int k = 1; k <= 6; ++k) {
		// The reverse of the packing in Confirm: a mask of 5 switches channels 1 and 3 on and the
		// others off. The edited copy is overwritten too, so an open window loses its pending
		// clicks.
		const std::uint8_t on = (Mask >> (k - 1)) & 1u;
		AppliedChannels[static_cast<std::size_t>(k)] = on;
		EditedChannels[static_cast<std::size_t>(k)] = on;
	}
	RefreshPictures();
}

void TCirva_channelForm::RefreshPictures()
{
	for (int k = 1; k <= 6; ++k) {
		TJarvo_FixedButton *b = ChannelButtons[static_cast<std::size_t>(k)];
		// Setup is called again only to change the picture; place and size are passed back as they
		// are.
		b->Setup(EditedChannels[static_cast<std::size_t>(k)] != 0 ? "Btn_On_1" : "Btn_Off_1", b->Left, b->Top, b->Width,
		    b->Height);
	}
}

bool ChatChannelApplied(int channel)
{
	const TCirva_channelForm *form = IngameWindows().ChannelForm;
	// Without the window, or for a number outside 1 to 6, nothing is filtered out. The range test
	// also guards the array index below.
	if (form == nullptr || channel < 1 || channel > 6) return true;
	return form->AppliedChannels[static_cast<std::size_t>(channel)] != 0;
}

bool ChatSubCodeApplied(std::uint8_t sub)
{
	// Pairs of message sub-code and channel number, which do not run in parallel: sub-code 1 asks
	// for channel 5, sub-code 2 for channel 1. A sub-code without a pair, such as 4, counts as
	// switched on.
	constexpr std::pair<std::uint8_t, int> kChannels[] = { { 1, 5 }, { 2, 1 }, { 3, 2 }, { 5, 3 }, { 6, 4 }, { 7, 6 } };
	for (const auto &[s, channel] : kChannels)
		if (s == sub) return ChatChannelApplied(channel);
	return true;
}

// ---- Player-information display switches.

TCirva_HuminfoForm::TCirva_HuminfoForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TCirva_HuminfoForm";
	Setup("Form_Huminfo_1", 150, 100, 186, 353);
	Visible = false;
	for (int k = 1; k <= 11; ++k) {
		// The boxes count from 1 but the switches from 0, so box 4 shows and changes switch 3.
		InfoBoxes[static_cast<std::size_t>(k)]
		    = SettingButton(this, "btn_Check_1", 19, 46 + 24 * (k - 1), 16, 16, [this, k] { CheckClick(k); });
		InfoBoxes[static_cast<std::size_t>(k)]->Tag = k;
	}
	SettingButton(this, "Btn_OK_2", 28, 324, 67, 25, [this] { Confirm(); });
	SettingButton(this, "Btn_Close_2", 96, 324, 67, 25, [this] { Hide(); })->SetHint("[ESC]");
	SettingButton(this, "Btn_Close_s_1", 164, 20, 17, 17, [this] { Hide(); });
	if (IngameWindows().HuminfoForm == nullptr) IngameWindows().HuminfoForm = this;
}

TCirva_HuminfoForm::~TCirva_HuminfoForm()
{
	if (IngameWindows().HuminfoForm == this) IngameWindows().HuminfoForm = nullptr;
}

void TCirva_HuminfoForm::Show()
{
	TJarvo_Form::Show();
	// Reloads the edited copy from the live switches, so the ticks match values changed while the
	// window was hidden.
	ApplySwitches();
}

void TCirva_HuminfoForm::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TCirva_HuminfoForm::OpenFromSystemMenu()
{
	// The notice appears only on opening, and the window still opens after it.
	if (!Visible && Ingame().MemoryMode() == 2) Ingame().ShowNotice("Hanged. Can't display partner info", 1000);
	Toggle();
}

void TCirva_HuminfoForm::ApplySwitches()
{
	EditedInfoSwitches = InfoSwitches;
	for (int k = 1; k <= 11; ++k) {
		TJarvo_FixedButton *b = InfoBoxes[static_cast<std::size_t>(k)];
		b->Setup(EditedInfoSwitches[static_cast<std::size_t>(k - 1)] ? "btn_Check_1" : "", b->Left, b->Top, b->Width,
		    b->Height);
	}
}

void TCirva_HuminfoForm::CheckClick(std::int32_t k)
{
	if (k < 1 || k > 11) return;
	const auto i = static_cast<std::size_t>(k - 1);
	EditedInfoSwitches[i] = !EditedInfoSwitches[i];
	// The live switch follows at once, so a click counts before Confirm is pressed.
	InfoSwitches[i] = EditedInfoSwitches[i];
	TJarvo_FixedButton *b = InfoBoxes[static_cast<std::size_t>(k)];
	b->Setup(EditedInfoSwitches[i] ? "btn_Check_1" : "", b->Left, b->Top, b->Width, b->Height);
}

void TCirva_HuminfoForm::Confirm()
{
	InfoSwitches = EditedInfoSwitches;
	Hide();
}

void TCirva_HuminfoForm::Draw()
{
	TJarvo_panel::Draw();
	// Memory mode 2 is the short mode; in any other mode the drawing ends here.
	if (Ingame().MemoryMode() != 2) return;
	// Partner switches cannot be changed in the short memory mode: fixed marks stand there.
	InfoBoxes[2]->Visible = false;
	InfoBoxes[3]->Visible = false;
	// The marks are placed from the form's screen position, so they move with the window.
	const TPoint at = GetScreenPos();
	const std::int32_t mark = UiPicIndex("icon_check_1");
	UiDrawPic(mark, at.X + 19, at.Y + 73);
	UiDrawPic(mark, at.X + 19, at.Y + 103);
}

// ---- Dialogue skin.

TCirva_MsgSkinsForm::TCirva_MsgSkinsForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TCirva_MsgSkinsForm";
	Setup("Form_SelectMsgForm_1", (ScreenWidth - 351) / 2, (ScreenHeight - 387) / 2, 351, 387);
	Visible = false;
	SettingButton(this, "Btn_Close_S_1", 301, 26, 18, 18, [this] { Hide(); });
	SettingButton(this, "Btn_Cancel_1", 189, 349, 56, 20, [this] { Hide(); });
	SettingButton(this, "Btn_confirm_1", 109, 349, 56, 20, [this] { Confirm(); });
	SkinBoxes[1] = SettingButton(this, "btn_Check_1", 21, 60, 16, 16, [this] { CheckClick(1); });
	SkinBoxes[2] = SettingButton(this, "btn_UnCheck_1", 21, 197, 16, 16, [this] { CheckClick(2); });
	if (IngameWindows().MsgSkinsForm == nullptr) IngameWindows().MsgSkinsForm = this;
}

TCirva_MsgSkinsForm::~TCirva_MsgSkinsForm()
{
	if (IngameWindows().MsgSkinsForm == this) IngameWindows().MsgSkinsForm = nullptr;
}

void TCirva_MsgSkinsForm::Show()
{
	TJarvo_FixedForm::Show();
	// The choice is held as 1 or 0, while the game counts skins as 1 and 2; any skin other than 1
	// becomes 0.
	SkinChoice = Ingame().DialogueSkin() == 1 ? 1 : 0;
	RefreshChecks();
}

void TCirva_MsgSkinsForm::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TCirva_MsgSkinsForm::CheckClick(std::int32_t Tag)
{
	SkinChoice = Tag == 1 ? 1 : 0;
	RefreshChecks();
}

void TCirva_MsgSkinsForm::RefreshChecks()
{
	for (int k = 1; k <= 2; ++k) {
		TJarvo_FixedButton *b = SkinBoxes[static_cast<std::size_t>(k)];
		// The two boxes exclude each other. With choice 0, box 1 gives true == false and stays
		// clear, box 2 gives false == false and is ticked.
		const bool ticked = (k == 1) == (SkinChoice == 1);
		b->Setup(ticked ? "btn_Check_1" : "btn_UnCheck_1", b->Left, b->Top, b->Width, b->Height);
	}
}

void TCirva_MsgSkinsForm::Confirm()
{
	IngameWorld &game = Ingame();
	const std::uint8_t skin = SkinChoice == 1 ? 1 : 2;
	// The comparison must come before SetDialogueSkin below, or the skins would be equal and
	// nothing would be saved. The number is promoted to int by to_string, so the file gets the
	// digit, such as "2", and a line end.
	if (skin != game.DialogueSkin())
		platform::SaveGameFileLater(MsgSkinFileName(game.Player().Id), std::to_string(skin) + "\r\n", [] {
			// The callback captures nothing and asks the registry instead, so it does not depend
			// on this window still existing when a save fails.
			if (IngameWindows().MsgSkinsForm != nullptr) Ingame().ShowNotice(kSaveFailedText, kSaveFailedMs);
		});
	// The new skin applies at once, without waiting for the save.
	game.SetDialogueSkin(skin);
	Hide();
}

} // namespace orvel
