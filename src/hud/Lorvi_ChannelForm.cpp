// The chat channel window.
#include "hud/Lorvi_ChannelForm.h"

#include <string>

#include "hud/HudWindows.h"
#include "hud/HudWorld.h"

namespace orvel {

// Keeps six chat switches and answers, through ChatPasses, whether a received line may be shown.
// SwitchOn holds the state, and the button pictures are redrawn from it by RefreshSwitches after
// each change. Clicks arrive through each button's Tag, which is its index in SwitchOn, while the
// server can turn a switch on but not off.
TLorvi_ChannelForm::TLorvi_ChannelForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TLorvi_ChannelForm";
	Setup("form_module", 422, 28, 150, 345, true, 0, 0, 200, 180);
	SetBorder(64, 38, 14, 44);
	PixelHitTest = false;
	Visible = false;
	BtnCloseSmall = new TJarvo_FixedButton(this);
	BtnCloseSmall->Setup("Btn_Close_s_1", Width - 23, 5, 17, 17);
	BtnCloseSmall->OnMouseUp = [this] { Hide(); };
	BtnClose = new TJarvo_FixedButton(this);
	BtnClose->Setup("Btn_Close_1", (Width - 70) / 2, Height - 42, 70, 25);
	BtnClose->SetHint("[ESC]");
	BtnClose->OnMouseUp = [this] { Hide(); };
	for (int i = 0; i < kSwitchCount; ++i) {
		ChannelIcons[static_cast<std::size_t>(i)] = UiPicIndex("icon_channel" + std::to_string(i + 1));
		auto *button = new TJarvo_FixedButton(this);
		button->Setup("btn_on", 80, 42 + 35 * i, 44, 25);
		button->Tag = i;
		button->OnMouseUpTag = [this](std::int32_t tag) { SwitchClick(tag); };
		SwitchBtns[static_cast<std::size_t>(i)] = button;
	}
	BtnBlockMsg = new TJarvo_FixedButton(this);
	BtnBlockMsg->Setup("Btn_BlockMsg", 36, 262, 70, 25);
	BtnBlockMsg->OnMouseUp = [this] { BlockMsgClick(); };
	HudEnter(HudWindows().ChannelForm, this);
}

TLorvi_ChannelForm::~TLorvi_ChannelForm() { HudLeave(HudWindows().ChannelForm, this); }

void TLorvi_ChannelForm::Show()
{
	TJarvo_Form::Show();
	// Brings the pictures into line with SwitchOn, which is public and may have been changed
	// directly while the window was hidden.
	RefreshSwitches();
}

void TLorvi_ChannelForm::Draw()
{
	TJarvo_panel::Draw();
	const TPoint at = GetScreenPos();
	// Uses the same 35 pixel row step as the buttons made in the constructor; change both
	// together.
	for (int i = 0; i < kSwitchCount; ++i)
		UiDrawPic(ChannelIcons[static_cast<std::size_t>(i)], at.X + 20, at.Y + 47 + 35 * i);
}

void TLorvi_ChannelForm::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TLorvi_ChannelForm::SwitchClick(std::int32_t Tag)
{
	if (Tag < 0 || Tag >= kSwitchCount) return;
	const auto i = static_cast<std::size_t>(Tag);
	// Switch 5 is locked on that map only in the on position: a player who arrives with it off can
	// still turn it on.
	if (Tag == 5 && Hud().PlayerMap() == kHeadsetMap && SwitchOn[i]) {
		Hud().ShowNotice("Can't off, headset is on", 5000);
		return;
	}
	SwitchOn[i] = !SwitchOn[i];
	RefreshSwitches();
}

void TLorvi_ChannelForm::SwitchOnByServer(std::int32_t Index)
{
	if (Index < 0 || Index >= kSwitchCount) return;
	SwitchOn[static_cast<std::size_t>(Index)] = true;
	RefreshSwitches();
}

void TLorvi_ChannelForm::RefreshSwitches()
{
	for (int i = 0; i < kSwitchCount; ++i) {
		TJarvo_FixedButton *b = SwitchBtns[static_cast<std::size_t>(i)];
		// Setup is run again with the button's own position and size just to exchange the picture.
		b->Setup(SwitchOn[static_cast<std::size_t>(i)] ? "btn_on" : "btn_off", b->Left, b->Top, b->Width, b->Height);
	}
}

// Sub-codes and switch indexes do not run in step: sub-code 6 asks switch 3, and 17 asks switch 4.
// Switch 5 governs both 1 and 7, but only 1 passes on the headset map regardless of it. Codes not
// listed, such as 4, pass.
bool TLorvi_ChannelForm::ChatPasses(std::uint8_t sub, std::uint16_t map) const
{
	switch (sub) {
	case 1:
		return SwitchOn[5] || map == kHeadsetMap;
	case 2:
		return SwitchOn[0];
	case 3:
		return SwitchOn[1];
	case 5:
		return SwitchOn[2];
	case 6:
		return SwitchOn[3];
	case 7:
		return SwitchOn[5];
	case 17:
		return SwitchOn[4];
	default:
		return true;
	}
}

} // namespace orvel
