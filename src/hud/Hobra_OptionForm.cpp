// The options window.
#include "hud/Hobra_OptionForm.h"

#include <string>

#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/TalkMsgForm.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {

namespace {

// Builds the window's controls in the constructor and answers their clicks. Buttons made in loops
// carry their index in Tag, and one handler per group turns that tag back into the setting it
// stands for. A click changes the setting, swaps the button's picture where needed and passes the
// change on to the hud or the chat window. Paint finds the row under the pointer and writes the
// texts, while Draw adds the icons. The 35-pixel row step of the constructor is repeated in Paint
// and Draw, so the three must change together.
constexpr const char *kOptionSwitchPics[] = { "btn_on", "btn_on", "btn_function", "btn_no1", "btn_no1" };
// The chat channels that colour rows 0 to 5 edit.
constexpr std::uint8_t kColourRowChannels[] = { 2, 3, 5, 6, 7, 1 };
// The channels whose colours the six labels show.
constexpr std::uint8_t kLabelChannels[] = { 2, 3, 5, 6, 7, 8 };
constexpr const char *kLabels[] = { "Local", "Whisper", "Team", "Guild", "World", "Alliance" };
constexpr const char *kOptionHints[] = { "Can't PK or PK attacked when off", "Others can't join battle",
	"Turn on/off chats", "5 options for overhead info", "5 options for pets and pet info", "Change Color Of Chat",
	"Change Color Of World", "Change Color Of Team", "Change Color Of Guild", "Change Color Of Alliance",
	"Change Color Of All", "Change Color Of Chat Box", "Adjust Or Turn Off Music", "Adjust Or Turn Off Sounds",
	"Switch Music Mode" };
// Takes the place of the bar's value while a switch is off; it lies well below the -3000 that a
// bar at position 0 works out to.
constexpr std::int32_t kMutedVolume = -10000;

// Runs Setup again with the button's present bounds, so the picture changes while place and size
// stay as they were.
void OptionReplacePic(TJarvo_FixedButton *b, std::string_view name)
{
	b->Setup(name, b->Left, b->Top, b->Width, b->Height);
}

} // namespace

THobra_OptionForm::THobra_OptionForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "THobra_OptionForm";
	Setup("form_module", 344, 0, 456, 406, true, 0, 0, 200, 180);
	SetBorder(64, 38, 14, 44);
	PixelHitTest = false;
	SetHint("Tools");
	Visible = false;
	TitleIconPic = UiPicIndex("icon_option");
	for (int i = 0; i < 12; ++i)
		OptionIcons[static_cast<std::size_t>(i)] = UiPicIndex("icon_option" + std::to_string(i + 1));
	for (int i = 0; i < 7; ++i)
		SystemIcons[static_cast<std::size_t>(i)] = UiPicIndex("icon_system" + std::to_string(i + 1));
	VolumeBarOffIcon = UiPicIndex("icon_VolumeBarOff");
	SoundModeIcon = UiPicIndex("icon_SoundMode");

	BtnCloseSmall = new TJarvo_FixedButton(this);
	// Placed from Width and Height, so the window's own Setup must come first: a width of 456 puts
	// this button at 433 and the large one at (456 - 70) / 2 = 193.
	BtnCloseSmall->Setup("Btn_Close_s_1", Width - 23, 5, 17, 17);
	BtnCloseSmall->OnMouseUp = [this] { Hide(); };
	BtnClose = new TJarvo_FixedButton(this);
	BtnClose->Setup("Btn_Close_1", (Width - 70) / 2, Height - 42, 70, 25);
	BtnClose->SetHint("[ESC]");
	BtnClose->OnMouseUp = [this] { Hide(); };
	for (int i = 0; i < 5; ++i) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup(kOptionSwitchPics[i], 150, 42 + 35 * i, 44, 25);
		b->Tag = i;
		b->OnMouseUpTag = [this](std::int32_t tag) { SwitchClick(tag); };
		SwitchBtns[static_cast<std::size_t>(i)] = b;
	}
	for (int i = 0; i < 7; ++i) {
		auto *left = new TJarvo_FixedButton(this);
		left->Setup("Arrow_L1", 355, 48 + 35 * i, 15, 12);
		left->Tag = i;
		left->OnMouseUpTag = [this](std::int32_t row) { ColorPrev(row); };
		auto *right = new TJarvo_FixedButton(this);
		right->Setup("Arrow_R1", 430, 48 + 35 * i, 15, 12);
		right->Tag = i;
		right->OnMouseUpTag = [this](std::int32_t row) { ColorNext(row); };
		// Indexed by row, left arrow first. Rows 0 to 5 step a channel colour and row 6 steps the
		// chat background.
		ColorArrows[static_cast<std::size_t>(i)] = { left, right };
	}
	for (int i = 0; i < 2; ++i) {
		auto *bar = new TJarvo_ScrollButton(this);
		bar->SetGripPicture("rail_w4", 0, 0, 143, 4);
		bar->SetThumbPicture("bar_w3", 0, 0, 0, 0);
		bar->SetVertical(false);
		bar->Left = 56;
		bar->Top = 280 + 70 * i;
		bar->Width = 96;
		bar->Height = 4;
		bar->SetCapSizes(10, 16);
		bar->SetRange(11, 1);
		bar->SetPosition(i == 0 ? 8 : 9);
		VolumeBars[static_cast<std::size_t>(i)] = bar;
		auto *onOff = new TJarvo_FixedButton(this);
		onOff->Setup("btn_on", 90, 242 + 70 * i, 70, 25);
		onOff->Tag = i;
		onOff->OnMouseUpTag = [this](std::int32_t tag) { OnOffClick(tag); };
		OnOffBtns[static_cast<std::size_t>(i)] = onOff;
	}
	for (int i = 0; i < 4; ++i) {
		auto *b = new TJarvo_FixedButton(this);
		if (i % 2 == 0)
			b->Setup("btn_050", 36, 272 + 70 * (i / 2), 20, 21);
		else
			b->Setup("btn_051", 152, 272 + 70 * (i / 2), 20, 21);
		// Tags run in pairs, 0 and 1 for the music bar and 2 and 3 for the sound bar; VolumeStep
		// splits them again with Tag / 2 and Tag % 2.
		b->Tag = i;
		b->OnMouseUpTag = [this](std::int32_t tag) { VolumeStep(tag); };
		VolumeBtns[static_cast<std::size_t>(i)] = b;
	}
	SoundModeBtn = new TJarvo_FixedButton(this);
	SoundModeBtn->Setup("btn_No1", 145, 242, 70, 25);
	SoundModeBtn->OnMouseUp = [this] { SoundModeClick(); };
	ColorPanel = new TJarvo_panel(this);
	ColorPanel->Setup("panel10", 248, 290, 188, 62);
	BackPanel = new TJarvo_panel(this);
	BackPanel->Setup("", 372, 38, 56, 240);
	// Entered last, when the children exist, so code that reaches the window through HudWindows
	// finds its buttons in place. The destructor makes the matching HudLeave call.
	HudEnter(HudWindows().OptionForm, this);
}

THobra_OptionForm::~THobra_OptionForm() { HudLeave(HudWindows().OptionForm, this); }

void THobra_OptionForm::Show()
{
	TJarvo_Form::Show();
	// The preview is refreshed on each opening because the chat background can change in between.
	// With no chat window, or a number past the end of its picture list, the former preview stays.
	if (const TTalkMsgForm *chat = HudWindows().TalkMsgForm;
	    chat != nullptr && chat->BackGroundNo < chat->BackPics.size())
		BackPanel->PicIndex = chat->BackPics[chat->BackGroundNo];
}

// Tags 0 and 1 are plain switches reported by a message, tag 2 toggles the channel window and
// keeps its picture, and tags 3 and 4 step through a number from 1 to 5.
void THobra_OptionForm::SwitchClick(std::int32_t Tag)
{
	if (Tag < 0 || Tag > 4) return;
	const auto i = static_cast<std::size_t>(Tag);
	SwitchOn[i] = !SwitchOn[i];
	if (Tag != 2) OptionReplacePic(SwitchBtns[i], SwitchOn[i] ? "btn_on" : "btn_off");
	switch (Tag) {
	case 0:
		Hud().Send(33, 1);
		break;
	case 1:
		Hud().Send(33, 2);
		break;
	case 2:
		Hud().ToggleWindow("Lorvi_ChannelForm");
		break;
	case 3:
		// Counts up to 5 and then returns to 1. The numbered picture replaces the on or off
		// picture set a moment earlier, so this has to come second.
		InfoDisplayA = InfoDisplayA >= 5 ? 1 : InfoDisplayA + 1;
		OptionReplacePic(SwitchBtns[i], "btn_no" + std::to_string(InfoDisplayA));
		break;
	default:
		InfoDisplayB = InfoDisplayB >= 5 ? 1 : InfoDisplayB + 1;
		OptionReplacePic(SwitchBtns[i], "btn_no" + std::to_string(InfoDisplayB));
		break;
	}
}

void THobra_OptionForm::VolumeStep(std::int32_t Tag)
{
	if (Tag < 0 || Tag > 3) return;
	TJarvo_ScrollButton *bar = VolumeBars[static_cast<std::size_t>(Tag / 2)];
	bar->SetPosition(bar->Position + (Tag % 2 == 0 ? 1 : -1));
}

void THobra_OptionForm::StepColour(std::int32_t Row, int by)
{
	if (Row < 0 || Row > 6) return;
	TTalkMsgForm *chat = HudWindows().TalkMsgForm;
	if (Row == 6) {
		if (chat == nullptr) return;
		// Adding 3 keeps the left side of % from going negative: one step back from background 0
		// is (0 - 1 + 3) % 3 = 2, where -1 % 3 would give -1.
		const int next = (chat->BackGroundNo + by + 3) % 3;
		chat->SetBackground(static_cast<std::uint8_t>(next));
		BackPanel->PicIndex = chat->BackPics[chat->BackGroundNo];
		return;
	}
	// A reference into the shared colour table, so the choice is kept even without a chat window.
	// Ten colours wrap both ways: 9 steps on to 0, and 0 steps back to 9.
	std::uint8_t &index = ChatChannelColorIndex[kColourRowChannels[Row]];
	index = static_cast<std::uint8_t>((index + by + 10) % 10);
	if (chat != nullptr) chat->SetChannelColor(kColourRowChannels[Row], index);
}

void THobra_OptionForm::ColorNext(std::int32_t Row) { StepColour(Row, 1); }
void THobra_OptionForm::ColorPrev(std::int32_t Row) { StepColour(Row, -1); }

void THobra_OptionForm::OnOffClick(std::int32_t Tag)
{
	if (Tag < 0 || Tag > 1) return;
	// A reference, so the flip lands in the member itself and ApplyVolumes below already reads the
	// new state.
	bool &on = Tag == 0 ? MusicOn : SoundOn;
	on = !on;
	OptionReplacePic(OnOffBtns[static_cast<std::size_t>(Tag)], on ? "btn_on" : "btn_off");
	ApplyVolumes();
}

void THobra_OptionForm::SoundModeClick()
{
	SoundMode = SoundMode == 1 ? 2 : 1;
	OptionReplacePic(SoundModeBtn, SoundMode == 1 ? "btn_No1" : "btn_No2");
	Hud().SetSoundMode(SoundMode);
	const bool shown = SoundMode == 2;
	VolumeBars[0]->Visible = shown;
	VolumeBtns[0]->Visible = shown;
	VolumeBtns[1]->Visible = shown;
	ApplyVolumes();
}

void THobra_OptionForm::ApplyVolumes()
{
	if (!Hud().SoundAvailable()) return;
	// One bar step is worth 300: position 10 gives 0, position 8 gives -600. Switching off leaves
	// the bar's position alone, so switching on again brings back the former volume.
	Hud().SetMusicVolume(MusicOn ? VolumeBars[0]->Position * 300 - 3000 : kMutedVolume, MusicOn);
	Hud().SetSoundVolume(SoundOn ? VolumeBars[1]->Position * 300 - 3000 : kMutedVolume);
}

void THobra_OptionForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	// 255 means no row. It is set before the early returns, so a pointer that has left the window
	// leaves no old row behind.
	HoverRow = 255;
	// Hidden, it draws neither its hints nor its labels.
	if (!Visible) return;
	const std::int32_t x = Input.X - Left, y = Input.Y - Top;
	if (x < 0 || y < 0 || x >= Width || y >= Height) return;
	// The bands are half-open, so neighbouring rows can't both match: row 2 covers y 111 to 145
	// and row 3 starts at 146.
	for (int r = 0; r < 5; ++r)
		if (x >= 20 && x < 195 && y >= 41 + 35 * r && y < 76 + 35 * r) HoverRow = static_cast<std::uint8_t>(r);
	for (int r = 5; r < 12; ++r)
		if (x >= 248 && x < 423 && y >= 41 + 35 * (r - 5) && y < 76 + 35 * (r - 5))
			HoverRow = static_cast<std::uint8_t>(r);
	if (x >= 25 && x < 200 && y >= 232 && y < 282) HoverRow = 12;
	if (x >= 25 && x < 200 && y >= 302 && y < 352) HoverRow = 13;
	// Overlaps the music area at x 160 to 199 and y 232 to 281. Being tested later, it wins there.
	if (x >= 160 && x < 230 && y >= 232 && y < 302) HoverRow = 14;
	if (HoverRow != 255) {
		const TPoint panel = ColorPanel->GetScreenPos();
		// HoverRow indexes the hints directly, so a new hover area needs its own entry in
		// kOptionHints.
		UiTextBox(panel.X + 4, panel.Y + 4, 2, 0xFFFFFF, 0, 180, 16, kOptionHints[HoverRow]);
	}
	for (int r = 0; r < 6; ++r) {
		const std::uint8_t colour = ChatChannelColorIndex[kLabelChannels[r]];
		UiTextBox(
		    Left + 384, Top + 46 + 35 * r, 2, ChatColorTable[colour % ChatColorTable.size()], 0, 100, 20, kLabels[r]);
	}
}

void THobra_OptionForm::Draw()
{
	TJarvo_panel::Draw();
	const TPoint at = GetScreenPos();
	UiDrawPic(TitleIconPic, at.X + 20, at.Y + 8);
	for (int r = 0; r < 5; ++r)
		UiDrawPic(OptionIcons[static_cast<std::size_t>(r)], at.X + 20, at.Y + 47 + 35 * r);
	for (int r = 0; r < 7; ++r)
		UiDrawPic(SystemIcons[static_cast<std::size_t>(r)], at.X + 248, at.Y + 47 + 35 * r);
	if (!MusicOn) UiDrawPic(VolumeBarOffIcon, at.X + 56, at.Y + 276);
	if (!SoundOn) UiDrawPic(VolumeBarOffIcon, at.X + 56, at.Y + 346);
	UiDrawPic(SoundModeIcon, at.X + 160, at.Y + 232);
}

} // namespace orvel
