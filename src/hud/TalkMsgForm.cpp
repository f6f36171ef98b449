// The main chat box and the world box.
#include "hud/TalkMsgForm.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/DamagedSave.h"
#include "hud/ChatLines.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/OptionsFile.h"
#include "hud/TalkForm.h"
#include "hud/WenkiTalkMsgForm.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "world/IdKinds.h"

namespace orvel {

// Entries 5, 8 and 9 are 16-bit colour codes; the renderer takes every value as it stands.
const std::array<TColor, kChatChannelCount> ChatColorTable { 0x9CF7FF, 0x9CDFC6, 0x9CCB84, 0xF7CF6B, 0xF89617, 0x8E27,
	0xFFFFFF, 0x0000FF, 0xF4A3, 0xFF80, 0x1594FF, 0 };

// The colour number of each channel, an index into ChatColorTable. It is shared by both boxes, and
// Build writes the defaults back for each box made.
std::array<std::uint8_t, kChatChannelCount> ChatChannelColorIndex { 7, 1, 9, 0, 10, 6, 4, 5, 2, 0, 7, 7 };

namespace {

constexpr std::int32_t kTalkWidth = 473, kTalkHeight = 86;
constexpr std::uint16_t kAllChatMap = 23100; // local lines of the player go out as world lines here
constexpr std::uint8_t kAllChatItem = 3;
constexpr std::int32_t kTickerY = 545;
constexpr TColor kTickerColour = 0x0000FF;
constexpr TColor kModeZeroBlend = 0xA38348;
constexpr std::uint8_t kWindowAlpha = 200;

// The default channel colours, channel 9 having none.
constexpr std::pair<int, std::uint8_t> kDefaultChannelColours[] = { { 0, 7 }, { 1, 1 }, { 2, 9 }, { 3, 0 }, { 4, 10 },
	{ 5, 6 }, { 6, 4 }, { 7, 5 }, { 8, 2 }, { 10, 7 }, { 11, 7 } };

// The "[Talk]" keys in file order with the value written when the layout is unreadable.
struct TalkLayoutKey {
	std::string_view Key;
	std::int32_t Default;
};
// The position in this table is the key's number: the switch in ReadLayout and the values array in
// SaveLayout follow the same order, so a key added or moved here must be changed in both.
constexpr TalkLayoutKey kTalkKeys[]
    = { { "FormMode", 1 }, { "FormPositionX", 0 }, { "FormPositionY", 475 }, { "FormSizeW", 520 }, { "FormSizeH", 100 },
	      { "BackGroundNo", 0 }, { "MsgChannel", 2 }, { "ReSizeX", 496 }, { "ReSizeY", 2 }, { "WorldMsg", 0 } };
// The split flag belongs to the main box alone. Both loops stop at this index for the world box,
// so the key has to stay last.
constexpr std::size_t kWorldKeyIndex = 9;

// The whole text must be one number: an empty text, "12x", " 12" or "+12" raises, as does a number
// too large for 32 bits. LoadLayout catches what is raised here and in the parsers below.
std::int32_t TalkParseInt(std::string_view text)
{
	std::int32_t value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number");
	return value;
}

// A place or size of the box: a number far off any screen is damage, not a layout (drawing
// a box that large would take every frame).
std::int32_t TalkParsePlace(std::string_view text)
{
	constexpr std::int32_t kFarOff = 16384;
	const std::int32_t value = TalkParseInt(text);
	if (value < -kFarOff || value > kFarOff) throw std::out_of_range("off any screen");
	return value;
}

// Checked before the cast, which would otherwise turn 256 into 0 and -1 into 255.
std::uint8_t TalkParseByte(std::string_view text)
{
	const std::int32_t value = TalkParseInt(text);
	if (value < 0 || value > 255) throw std::out_of_range("not a byte");
	return static_cast<std::uint8_t>(value);
}

// Just these six spellings count; "TRUE" or "2" raises and so costs the whole saved layout.
bool TalkParseBool(std::string_view text)
{
	if (text == "0" || text == "false" || text == "False") return false;
	if (text == "1" || text == "true" || text == "True") return true;
	throw std::invalid_argument("not a Boolean");
}

} // namespace

TTalkMsgForm::TTalkMsgForm(TJarvo_GrBasic *AParent)
    : TTalkMsgForm(AParent, false)
{
}

// isWorld_ is set before the body runs because it decides the registration. The main box enters
// itself here; the world box does so in its own constructor, where the object is a complete
// TWorldMsgForm.
TTalkMsgForm::TTalkMsgForm(TJarvo_GrBasic *AParent, bool world)
    : TJarvo_Form(AParent)
    , isWorld_(world)
{
	Build();
	if (!isWorld_) HudEnter(HudWindows().TalkMsgForm, this);
}

TTalkMsgForm::~TTalkMsgForm()
{
	if (!isWorld_) HudLeave(HudWindows().TalkMsgForm, this);
}

void TTalkMsgForm::Build()
{
	ClassText = "TTalkMsgForm";
	// The size must stand before the children are made, as their places are worked out from Width
	// and Height: at 473 x 86 the pane becomes 423 x 46 and the mode button's top 73.
	Setup("", 0, ScreenHeight - 136, kTalkWidth, kTalkHeight);
	SetBorder(66, 38, 90, 36);
	ShowInHideUI = true;
	EscapeCloses = false;
	ScreenRule = TFormScreenRule::Normal;
	// ApplyMode shows the first picture in mode 0 and the second in mode 1.
	BackPics = { UiPicIndex("Panel_TalkForm_1"), UiPicIndex("panel_TalkForm2_1"), UiPicIndex("panel10") };
	SetBackground(0);

	SizeBtn = new TJarvo_SizeBtn(this);
	SizeBtn->Setup("Btn_Resize_1", Width - 16, 0, 15, 15);
	SizeBtn->Visible = false;
	SizeBtn->OnResize = [this] { ApplySize(); };
	SizeBtn->SetHint("Change chatbox size");
	// Once a resize ends, the other box is brought to the same width and left edge. The cast holds
	// because TWorldMsgForm's constructor is what passes world as true.
	SizeBtn->OnAfterResize = [this] {
		if (isWorld_)
			static_cast<TWorldMsgForm *>(this)->LeadMain();
		else if (TWorldMsgForm *world = HudWindows().WorldMsgForm)
			world->FollowMain();
	};

	BtnMode = new TJarvo_FixedButton(this);
	BtnMode->Setup("Btn_Transition_1", 12, Height - 13, 12, 13);
	BtnMode->OnMouseUp = [this] { CycleFormMode(); };
	BtnMode->SetHint("Switch chatbox mode");

	Pane = new TJarvo_CharMsg(this);
	Pane->FontColor = 0xFFFFFF;
	Pane->FillFromTop = false;
	Pane->SetBounds(40, 14, Width - 50, Height - 40);
	Pane->OnDblClick = [this](std::int32_t line) { OnNameDblClick(line); };
	Pane->StripClickable = false;
	Pane->OnHideMenus = [this] { HideMenus(); };
	// Both boxes use the main window's pop-up; the second argument tells it which box's lines to
	// copy from.
	Pane->OnCopyRequest
	    = [this](std::int32_t line, TPoint at) { OpenChatCopyPopup(false, IsWorldBox() ? 1 : 0, line, at); };
	Pane->SetHint("Double LMB on name to DM, RMB to copy");

	BtnUp = new TJarvo_FixedButton(this);
	BtnUp->Setup("Btn_ArrowUp_1_1", 2, 17, 11, 13);
	BtnUp->OnMouseUp = [this] { Pane->ScrollUp(); };
	BtnDown = new TJarvo_FixedButton(this);
	BtnDown->Setup("Btn_ArrowDn_1_1", 2, Height - 1 - 13, 11, 13);
	BtnDown->OnMouseUp = [this] { Pane->ScrollDown(); };

	ScrollBar = new TJarvo_ScrollButton(this);
	ScrollBar->SetThumbPicture("bar_H4_1", 0, 0, 11, 17);
	ScrollBar->SetGripPicture("bar_H4_1", 0, 0, 13, 152);
	ScrollBar->Left = 1;
	ScrollBar->Top = 32;
	ScrollBar->Width = 11;
	ScrollBar->Height = Height - 47;
	ScrollBar->SetCapSizes(7, 16);
	Pane->SetScrollBar(ScrollBar);

	FormMode = 1;
	BtnLock = new TJarvo_FixedButton(this);
	BtnLock->Setup("Btn_MsgLock_1", 2, 2, 12, 13);
	BtnLock->OnMouseDown = [this] { ToggleLock(); };
	BtnLock->SetHint("Chatbox");

	// Needs Pane, since SetChannelColor hands the colour on to it. Channel 5, for example, has
	// number 6 and so gets 0xFFFFFF.
	for (const auto &[channel, colour] : kDefaultChannelColours) {
		ChatChannelColorIndex[static_cast<std::size_t>(channel)] = colour;
		SetChannelColor(channel, colour);
	}
	AnnounceStarted = false;
	TickerLastTime = 0;
	TickerBaseInterval = 100;
	TickerRepeats = 0;
	Locked = false;

	BtnWorld = new TJarvo_FixedButton(this);
	BtnWorld->Setup("Btn_ZoomIn", 24, Height - 17, 17, 17);
	BtnWorld->OnMouseUp = [this] { ToggleWorldSplit(); };
	BtnWorld->SetHint("Separate World");
	WorldMsg = false;
}

void TTalkMsgForm::SetBackground(std::uint8_t No)
{
	if (No >= BackPics.size()) return;
	BackGroundNo = No;
	// A picture of -1 means the mode hides the background, and it must stay hidden; the number is
	// then just remembered.
	if (PicIndex != -1) PicIndex = BackPics[No];
}

void TTalkMsgForm::SetChannelColor(std::int32_t Channel, std::uint8_t ColorIndex)
{
	// A number of 12 or more leaves the channel's colour as it was.
	if (ColorIndex >= ChatColorTable.size()) return;
	Pane->SetChannelColor(Channel, ChatColorTable[ColorIndex]);
}

void TTalkMsgForm::ClearLines()
{
	Pane->ClearAll();
	ScrollBar->Reset();
}

// Besides the lines this empties the ticker: its queue, the text being shown and an announcement
// not yet complete.
void TTalkMsgForm::ClearAll()
{
	ClearLines();
	AnnounceBuffer.clear();
	TickerText.clear();
	TickerList.clear();
	Hud().ClearShopTicker();
}

// The steps depend on their order: the speaker's name and the block check come first, then the
// hand-over to the world box, then the text with its prefix, then the colour channel, and last the
// pane and its scrolling. Channel decides the wording, view the colour.
void TTalkMsgForm::AddMessage(
    std::int32_t SpeakerId, std::string_view Text, std::uint8_t Channel, std::int8_t ViewChannel, bool ToTicker)
{
	// The separate chat window's pane of the same kind holds the same lines.
	MirrorToSeparatePane(isWorld_, SpeakerId, Text, Channel, ViewChannel, ToTicker);
	HudWorld &hud = Hud();
	// Speaker 0 is the system, so it must not count as the player even while PlayerId() is 0.
	const bool own = SpeakerId != 0 && SpeakerId == hud.PlayerId();
	std::string name;
	if (own) {
		name = hud.PlayerName();
		if (hud.ChatTagOn()) name = "[" + hud.PlayerTagText().substr(0, 2) + "]" + name;
	} else {
		name = hud.TaggedName(SpeakerId);
	}
	if (hud.ChatBlocked(SpeakerId)) return;
	if (name.empty() && hud.ServerGroupFlag()) name = hud.ListedName(SpeakerId);

	TWorldMsgForm *world = HudWindows().WorldMsgForm;
	// With the split on, system, world and announcement lines go to the world box unformatted, and
	// its own AddMessage words them. There isWorld_ stops a second hand-over, and the false keeps
	// them out of the ticker list.
	if (!isWorld_ && WorldMsg && world != nullptr && (Channel == 0 || Channel == 1 || Channel == 11)) {
		world->AddMessage(SpeakerId, Text, Channel, ViewChannel, false);
		return;
	}

	const bool gm = IsGameMasterId(SpeakerId);
	std::string line;
	if (Channel == 0) {
		if (SpeakerId == 0) {
			line = "(System):" + std::string(Text);
			if (Text.find("Congratulations ") != std::string_view::npos) CongratsShown = true;
		} else {
			line = std::string(Text);
		}
	} else if (Channel == 1 && !gm && own && hud.ChatItemKind() == kAllChatItem) {
		line = "(All)" + name + ":" + std::string(Text);
	} else if (Channel == 2 && !gm && own && hud.PlayerMap() == kAllChatMap) {
		line = "(World)" + name + ":" + std::string(Text);
		// From here on the line counts as channel 1 and takes its colour. The hand-over test above
		// already ran with 2, so the line stays in this box unless the item test further down
		// sends it across.
		Channel = 1;
	} else if (Channel == 11) {
		if (!AnnounceStarted) {
			line = "(Announce):" + std::string(Text);
			AnnounceStarted = true;
			AnnounceBuffer.clear();
		} else {
			line = std::string(Text);
		}
	} else {
		line = TalkLineFor(Channel, gm, SpeakerId, name, Text);
	}
	if (gm && Channel == 1) hud.StartGmSpeechBlock();
	// Remembers who whispered to the player; the player's own whispers and game master lines are
	// left out.
	if (Channel == 3 && !own && !gm) hud.AddWhisperName(name);

	// Paint runs the ticker in the main box, so the world box must queue its texts there too.
	TTalkMsgForm *main = isWorld_ ? HudWindows().TalkMsgForm : this;
	std::int32_t view = 0;
	if (gm) {
		// Game master lines take colour channel 4 whatever their channel, and skip the ticker and
		// the announcement buffer.
		view = 4;
	} else {
		if (Channel == 11) {
			// An announcement can come in pieces, gathered in AnnounceBuffer until one holds
			// "#end"; the mark and all after it are cut off. The pieces "Sale " and "today#end"
			// add "Sale today" to the buffer, which then goes to the ticker as one text.
			const std::size_t end = line.find("#end");
			if (end != std::string::npos) {
				line.erase(end);
				AnnounceBuffer += line;
				if (ToTicker && main != nullptr) main->TickerList.push_back(AnnounceBuffer);
				AnnounceBuffer.clear();
			} else {
				AnnounceBuffer += line;
			}
			view = 11;
		} else {
			// A ViewChannel of -1 means the colour follows the channel; another value picks the
			// colour without changing the wording.
			view = ViewChannel == -1 ? Channel : ViewChannel;
			if (Channel == 0) {
				AnnounceBuffer = line;
				if (ToTicker && main != nullptr) main->TickerList.push_back(AnnounceBuffer);
				AnnounceBuffer.clear();
			}
		}
		// A line that came in on channel 1 has already left through the hand-over above, so what
		// arrives here is a local line turned into channel 1. Its text is finished, hence AddLine,
		// which puts no second prefix on it.
		if (!isWorld_ && Channel == 1 && own && hud.ChatItemKind() == kAllChatItem && WorldMsg && world != nullptr) {
			if (view >= 0 && view < kChatChannelCount)
				world->AddLine(line, static_cast<std::uint8_t>(view), true, SpeakerId);
			return;
		}
	}
	// A colour channel past the 12 colours has no colour: such a line is dropped.
	if (view < 0 || view >= kChatChannelCount) return;
	const std::int32_t n = Pane->AddText(line, static_cast<std::uint8_t>(view), true, SpeakerId);
	ScrollAfterAdd(n, SpeakerId);
}

void TTalkMsgForm::ScrollAfterAdd(std::int32_t n, std::int32_t SpeakerId)
{
	// The player is holding the thumb: it is grabbed again at the pointer so that it fits the
	// grown list, and the list must not scroll away under it. The second test is needed because
	// the grab may have ended the drag.
	if (ScrollBar->ThumbDragging) {
		if (const TJarvo_HInputDevice *in = Handler != nullptr ? Handler->InputDevice : nullptr)
			ScrollBar->GrabThumb(in->X, in->Y);
		if (ScrollBar->ThumbDragging) return;
	}
	const bool own = SpeakerId != 0 && SpeakerId == Hud().PlayerId();
	if (!Locked) {
		Pane->ScrollToEnd();
	} else if (own) {
		// A line of the player's own opens the lock, so that what was just said comes into view.
		ToggleLock();
		Pane->ScrollToEnd();
	} else {
		// A locked box keeps the lines being read in place. Below 19 or 99 entries the top index
		// can stay; from there on it goes back by n. With 99 entries, top 40 and n 2 the new top
		// is 38.
		const std::int32_t memory = Hud().ShortMemory() ? 20 : 100;
		Pane->ScrollTo(Pane->GetCount() < memory - 1 ? Pane->TopIndex : Pane->TopIndex - n);
	}
}

// Picture and hint are chosen from the old state, and the flag flips last. ApplySize relies on
// this to get an unlocked box with the matching picture.
void TTalkMsgForm::ToggleLock()
{
	if (Locked) {
		BtnLock->Setup("Btn_MsgLock_1", BtnLock->Left, BtnLock->Top, BtnLock->Width, BtnLock->Height);
		BtnLock->SetHint("Chatbox: Unlocked");
	} else {
		BtnLock->Setup("Btn_MsgLock_2", BtnLock->Left, BtnLock->Top, BtnLock->Width, BtnLock->Height);
		BtnLock->SetHint("Chatbox: Locked");
	}
	Locked = !Locked;
}

void TTalkMsgForm::ToggleWorldSplit()
{
	// Just the flag and the button change here. AddMessage reads the flag to divert lines, and the
	// world box's Paint reads it to show or hide itself. Lines already in a pane stay there.
	WorldMsg = !WorldMsg;
	BtnWorld->Setup(
	    WorldMsg ? "btn_ZoomOut" : "btn_ZoomIn", BtnWorld->Left, BtnWorld->Top, BtnWorld->Width, BtnWorld->Height);
}

void TTalkMsgForm::CycleFormMode()
{
	HideMenus();
	// The clicks run 0, 1, 3, 0: from 1 the counter reaches 2 and is pushed on to 3, and from 3 it
	// reaches 4 and wraps. Mode 2 is thus not reached by clicking, but a layout file can hold it;
	// leaving it also switches the chat window.
	if (FormMode == 2) {
		Hud().SwitchChatWindow();
		FormMode = 0;
	} else {
		++FormMode;
		if (FormMode > 3)
			FormMode = 0;
		else if (FormMode > 1)
			FormMode = 3;
	}
	Relayout();
}

// Mode 0 shows the pane with its size handle, mode 1 the pane without it, and modes 2 and 3
// neither pane nor background. A layout file may hold a number above 3: the pane is then hidden
// and the picture stays as it was.
void TTalkMsgForm::ApplyMode(bool worldRules)
{
	const bool paneShown = FormMode == 0 || FormMode == 1;
	Pane->Visible = paneShown;
	Pane->StripClickable = FormMode == 0;
	BtnLock->Visible = paneShown;
	SizeBtn->Visible = FormMode == 0;
	PixelHitTest = FormMode != 0;
	if (FormMode == 0)
		PicIndex = BackPics[0];
	else if (FormMode == 1)
		PicIndex = BackPics[1];
	else if (FormMode == 2 || FormMode == 3)
		PicIndex = -1;
	if (FormMode == 3 && !worldRules) Hud().UpdateSwitchButton(3, false);
	ScrollBar->Visible = Pane->Visible;
	BtnUp->Visible = ScrollBar->Visible;
	BtnDown->Visible = ScrollBar->Visible;
}

void TTalkMsgForm::Relayout() { ApplyMode(false); }

// Has to follow each change of Width or Height, as the children don't move by themselves. At 520 x
// 100 the pane becomes 470 x 60, the scroll bar 53 high and the mode button's top 87.
void TTalkMsgForm::ApplySize()
{
	HideMenus();
	ScrollBar->Height = Height - 47;
	Pane->SetBounds(40, 14, Width - 50, Height - 40);
	BtnMode->Top = Height - BtnMode->Height;
	BtnDown->Top = Height - 1 - BtnDown->Height;
	// Set to true first so that the toggle surely ends unlocked, whatever the state was.
	Locked = true;
	ToggleLock();
}

void TTalkMsgForm::OnNameDblClick(std::int32_t LineIndex)
{
	ClickedSpeaker = Pane->LineSpeaker(LineIndex);
	// Speaker 0 has nobody to whisper to. The player's own name is refused next, and
	// ClickedSpeaker goes back to 0 so that it names no target.
	if (ClickedSpeaker == 0) return;
	if (ClickedSpeaker == Hud().PlayerId()) {
		ClickedSpeaker = 0;
		return;
	}
	Hud().SetWhisperTarget(ClickedSpeaker);
	Hud().OfferBlacklistName(ClickedSpeaker);
}

void TTalkMsgForm::SendLayoutReady() { Hud().Send(23, 77); }

void TTalkMsgForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseDown(Shift, X, Y);
	HideMenus();
}

void TTalkMsgForm::KeepDraggedOnScreen()
{
	// A docked box may rise past the upper edge but is held at the sides and below. An undocked
	// one is held above and below: on a screen 600 high, a box 100 high with a Top above 478 is
	// put at 482.
	if (Docked) {
		if (Top > ScreenHeight - 25 - BorderTop) Top = ScreenHeight - 21 - BorderTop;
		if (Left < 1) Left = -9;
		if (Left + Width > ScreenWidth) Left = ScreenWidth - Width;
	} else {
		if (Top < 10) Top = 0;
		if (Top + Height > ScreenHeight - 22) Top = ScreenHeight - 18 - Height;
	}
}

void TTalkMsgForm::MouseMove(ShiftState, std::int32_t X, std::int32_t Y)
{
	if (Dragging) {
		HideMenus();
		Left = X - DragOffsetX;
		Top = Y - DragOffsetY;
		KeepDraggedOnScreen();
	} else if (TTalkForm *popup = ChatCopyPopup(false); popup != nullptr && popup->Visible) {
		popup->Hide();
	}
	if (TWorldMsgForm *world = HudWindows().WorldMsgForm; world != nullptr && !isWorld_) {
		// The world box rides on top of the main box, its lower edge on the main box's upper one.
		// If the main box reaches below ScreenHeight - 25, the world box is placed as though it
		// ended there: 600 high with boxes of 100 and 86 gives 389.
		world->Left = Left;
		world->Top = Top - world->Height;
		if (GetBottom() > ScreenHeight - 25) world->Top = ScreenHeight - 25 - Height - world->Height;
	}
}

void TTalkMsgForm::Paint(TJarvo_HInputDevice &Input)
{
	TWorldMsgForm *world = HudWindows().WorldMsgForm;
	// A world box at the very top leaves no room above, so the main box is put right below it.
	if (!isWorld_ && world != nullptr && world->Top == 0) Top = world->Top + world->Height;
	if (Visible) {
		// Worked out each frame, since it depends on the other windows. The tops are offsets from
		// this box, so a negative one puts the button above it, and above the world box too when
		// that shows its pane.
		BtnWorld->Visible = !IsChatWindowShown() && !isWorld_;
		BtnWorld->Left = 0;
		if (world == nullptr || !world->Visible)
			BtnWorld->Top = ScrollBar->Visible ? -17 : BtnMode->Top - 17;
		else
			BtnWorld->Top = world->ScrollBar->Visible ? -world->Height - 17 : -29;
	}
	TJarvo_Form::Paint(Input);
	if (SizeBtn->Left < 0 || Left + SizeBtn->GetRight() > ScreenWidth) {
		SizeBtn->Left = ScreenWidth - 24;
		SizeBtn->ApplyWhereItStands();
	}
	BtnUp->Left = 2;
	BtnDown->Left = 2;
	ScrollBar->Left = 1;
	BtnMode->Left = FormMode == 2 || FormMode == 3 ? 0 : 16;
	// The ticker belongs to the main box. While the separate chat window is shown it isn't stepped
	// either, so its text waits and goes on from the same place.
	if (!IsChatWindowShown() && !isWorld_) {
		TickerStep(platform::TickCount());
		if (!TickerText.empty())
			UiTextBox(35, kTickerY, 2, kTickerColour, FontColor2, Hud().MainBarExtended() ? 382 : 422, 15, TickerText);
	}
}

void TTalkMsgForm::Draw()
{
	if (IsChatWindowShown()) return;
	if (FormMode == 0) {
		const TPoint at = GetScreenPos();
		// Mode 0 lays a blended rectangle (alpha 200 - 50 = 150) under the panel, so it has to be
		// drawn before it.
		UiFillRectAlpha(MainSurface(), at.X + 10, at.Y + 4, Width - 15, Height - 5, kModeZeroBlend, kWindowAlpha - 50);
	}
	TJarvo_panel::Draw();
}

void TTalkMsgForm::TickerStep(std::uint32_t Now)
{
	const std::int32_t width = Hud().MainBarExtended() ? 382 : 422;
	// The step works on the box's own ticker fields. The last argument comes to 45 for width 382
	// and 50 for width 422, rounded down.
	ChatTickerStep({ TickerText, TickerList, AnnounceBuffer, TickerLastTime, TickerInterval, TickerBaseInterval,
	                   TickerPos, TickerRepeats },
	    Now, (width - 20) / 8);
}

// ---- The "[Talk]" layout.

std::string TTalkMsgForm::LayoutFileName() const
{
	// The name holds the player's id, so each character has its own layout, and the world box has
	// a second file beside the main one.
	return OptionsFileName(Hud().PlayerId(), isWorld_ ? "_2.dat" : ".dat");
}

// Reads the keys in order, each stored at once; false when the file is missing, foreign,
// without the section or a key (what was read stays). A value that cannot be read raises.
bool TTalkMsgForm::ReadLayout(bool withWorldKey, std::string_view instead)
{
	// A missing file is an ordinary case and isn't logged. In the log lines below, an empty
	// "instead" stands for the main box, which keeps its values; the world box passes the text of
	// its fallback.
	const std::optional<TOptionsFile> file = TOptionsFile::Read(LayoutFileName());
	if (!file) return false;
	// Without the section no layout was ever saved here: nothing to note, unless garbled
	// bytes took it.
	const bool saved = file->HasLine("[Talk]");
	if (const std::size_t unreadable = file->UnreadableLines(); unreadable > 0)
		base::LogDamagedSave(LayoutFileName(),
		    std::to_string(unreadable) + " unreadable lines: "
		        + (saved ? std::string("read the layout from the rest")
		                 : std::string(instead.empty() ? "kept the layout as it was" : instead))
		        + ", the next save writes it anew");
	// The id is stored inside the file as well, so a file copied or renamed from another character
	// is refused.
	if (file->Value("User") != std::to_string(Hud().PlayerId())) {
		if (saved)
			base::LogDamagedSave(LayoutFileName(),
			    std::string(instead.empty() ? "kept the layout as it was" : instead) + " (another player's file)");
		return false;
	}
	if (!saved) return false;
	for (std::size_t i = 0; i < std::size(kTalkKeys); ++i) {
		if (i == kWorldKeyIndex && !withWorldKey) break;
		const std::optional<std::string> value = file->Value(kTalkKeys[i].Key);
		if (!value || value->empty()) {
			const std::string key = "\"" + std::string(kTalkKeys[i].Key) + "\"";
			base::LogDamagedSave(LayoutFileName(),
			    instead.empty() ? "kept what was read before " + key + " (missing or empty)"
			                    : std::string(instead) + " (" + key + " missing or empty)");
			return false;
		}
		// The cases are positions in kTalkKeys. Each value goes straight into the box, so a later
		// one that raises leaves the earlier ones changed; the callers must then overwrite them.
		switch (i) {
		case 0:
			FormMode = TalkParseByte(*value);
			break;
		case 1:
			Left = TalkParsePlace(*value);
			break;
		case 2:
			Top = TalkParsePlace(*value);
			break;
		case 3:
			Width = TalkParsePlace(*value);
			break;
		case 4:
			Height = TalkParsePlace(*value);
			break;
		case 5:
			BackGroundNo = TalkParseByte(*value);
			break;
		case 6:
			Hud().SetInputChannel(TalkParseByte(*value));
			break;
		case 7:
			SizeBtn->Left = TalkParsePlace(*value);
			break;
		case 8:
			SizeBtn->Top = TalkParsePlace(*value);
			break;
		default:
			WorldMsg = TalkParseBool(*value);
			break;
		}
	}
	return true;
}

void TTalkMsgForm::LoadLayout()
{
	try {
		// Without a usable layout the box stays as it is, and none of the steps below run, the
		// world box's loading included.
		if (!ReadLayout(true, {})) return;
	} catch (const std::exception &) {
		base::LogDamagedSave(LayoutFileName(), "took the default layout (a value is no number in its range)");
		// The fields read before the bad value are replaced too, so the box doesn't end up with a
		// mix of saved and default values.
		FormMode = 1;
		Left = 0;
		Top = 475;
		Width = 520;
		Height = 100;
		BackGroundNo = 0;
		SizeBtn->Left = 496;
		SizeBtn->Top = 2;
		WorldMsg = false;
	}
	Hud().SetInputChannel(2);
	SizeBtn->ApplyWhereItStands();
	Relayout();
	Hud().SelectInputChannel(2);
	SendLayoutReady();
	// Comes last because the world box, without a layout of its own, copies the main box's, which
	// must be final by then.
	if (TWorldMsgForm *world = HudWindows().WorldMsgForm) world->LoadLayout();
}

void TTalkMsgForm::SaveLayout()
{
	// A first save only makes the file, empty; the next one adds the section with the
	// keys' defaults; from then on each save writes the box's layout.
	std::optional<TOptionsFile> read = TOptionsFile::Read(LayoutFileName());
	if (!read) {
		TOptionsFile {}.Write(LayoutFileName());
		return;
	}
	TOptionsFile &file = *read;
	// A garbled file keeps only what its owners can read, beside the section.
	file.DropUnreadableLines();
	file.EnsureLine("[Talk]");
	file.Set("User", std::to_string(Hud().PlayerId()));
	// In the order of kTalkKeys.
	const std::int32_t values[] = { FormMode, Left, Top, Width, Height, BackGroundNo, Hud().InputChannel(),
		SizeBtn->Left, SizeBtn->Top, WorldMsg ? 1 : 0 };
	for (std::size_t i = 0; i < std::size(kTalkKeys); ++i) {
		if (i == kWorldKeyIndex && isWorld_) break;
		// A key not yet in the file gets its default first: a box 473 wide is written as FormSizeW
		// 520, and as 473 at the next save.
		const bool present = file.Value(kTalkKeys[i].Key).has_value();
		file.Set(kTalkKeys[i].Key, std::to_string(present ? values[i] : kTalkKeys[i].Default));
	}
	// Saved at each entry and at log-out: the frame hands it over; a failure is logged.
	file.Write(LayoutFileName());
}

// ---- The world box.

TWorldMsgForm::TWorldMsgForm(TJarvo_GrBasic *AParent)
    : TTalkMsgForm(AParent, true)
{
	// Replaces the class text that Build set for the main box.
	ClassText = "TWorldMsgForm";
	BtnWorld->Visible = false;
	HudEnter(HudWindows().WorldMsgForm, this);
}

TWorldMsgForm::~TWorldMsgForm() { HudLeave(HudWindows().WorldMsgForm, this); }

// Takes a finished line: no name, prefix, block check or copy to the separate window, just the
// pane and the scrolling.
void TWorldMsgForm::AddLine(std::string_view Text, std::uint8_t ViewChannel, bool Indent, std::int32_t SpeakerId)
{
	if (ViewChannel >= kChatChannelCount) return;
	const std::int32_t n = Pane->AddText(Text, ViewChannel, Indent, SpeakerId);
	ScrollAfterAdd(n, SpeakerId);
}

void TWorldMsgForm::Relayout()
{
	const bool paneShown = FormMode == 0 || FormMode == 1;
	Pane->Visible = paneShown;
	Pane->StripClickable = FormMode == 0;
	BtnLock->Visible = paneShown;
	SizeBtn->Visible = FormMode == 0;
	PixelHitTest = FormMode != 0;
	// Here a mode other than 0 or 1 hides the background, and the main window's switch button
	// isn't touched, as the world box has none.
	PicIndex = FormMode == 0 ? BackPics[0] : FormMode == 1 ? BackPics[1] : -1;
	ScrollBar->Visible = paneShown;
	BtnUp->Visible = paneShown;
	BtnDown->Visible = paneShown;
}

// Takes the main box's left edge and width but keeps its own height, sitting on top: a main box at
// 475 and a height of 86 give Top 389. ApplySize comes after the new width, and the handle's place
// is copied separately because ApplySize doesn't set it.
void TWorldMsgForm::FollowMain()
{
	TTalkMsgForm *main = HudWindows().TalkMsgForm;
	if (main == nullptr) return;
	Left = main->Left;
	Width = main->Width;
	Top = main->Top - Height;
	ApplySize();
	SizeBtn->Left = main->SizeBtn->Left;
}

// The reverse of FollowMain, after the world box was resized. It calls ApplySize directly rather
// than OnAfterResize, so the two boxes don't call each other in turn.
void TWorldMsgForm::LeadMain()
{
	TTalkMsgForm *main = HudWindows().TalkMsgForm;
	if (main == nullptr) return;
	main->Left = Left;
	main->Width = Width;
	main->Top = Top + Height;
	main->ApplySize();
	main->SizeBtn->Left = SizeBtn->Left;
}

void TWorldMsgForm::LoadLayout()
{
	bool read = false;
	try {
		read = ReadLayout(false, "took the main box's layout");
	} catch (const std::exception &) {
		base::LogDamagedSave(LayoutFileName(), "took the main box's layout (a value is no number in its range)");
		read = false;
	}
	// Also reached after a value that raised, so what was read up to then is overwritten. Height
	// must be copied before Top is worked out: a main box at 475 and 100 high puts this one at
	// 375.
	if (!read) {
		if (const TTalkMsgForm *main = HudWindows().TalkMsgForm) {
			FormMode = main->FormMode;
			Left = main->Left;
			Width = main->Width;
			Height = main->Height;
			BackGroundNo = main->BackGroundNo;
			Top = main->Top - Height;
		}
	}
	SizeBtn->ApplyWhereItStands();
	Relayout();
	ApplySize();
}

void TWorldMsgForm::Paint(TJarvo_HInputDevice &Input)
{
	const TTalkMsgForm *main = HudWindows().TalkMsgForm;
	// Set anew each frame before the base paints, so the split button and a hidden main box take
	// effect here without any call between the two.
	Visible = main != nullptr && main->Visible && main->WorldMsg;
	if (main != nullptr && main->GetBottom() >= ScreenHeight - 25) Top = ScreenHeight - 25 - main->Height - Height;
	TTalkMsgForm::Paint(Input);
}

void TWorldMsgForm::MouseMove(ShiftState, std::int32_t X, std::int32_t Y)
{
	if (Dragging) {
		HideMenus();
		Left = X - DragOffsetX;
		Top = Y - DragOffsetY;
		KeepDraggedOnScreen();
	}
	// Dragging either box moves the pair: here the main box is hung under the world box, the
	// reverse of TTalkMsgForm::MouseMove.
	if (TTalkMsgForm *main = HudWindows().TalkMsgForm) {
		main->Left = Left;
		main->Top = Top + Height;
		if (main->GetBottom() > ScreenHeight - 25) Top = ScreenHeight - 25 - main->Height - Height;
	}
}

} // namespace orvel
