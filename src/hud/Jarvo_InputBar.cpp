// The main chat input bar.
#include "hud/Jarvo_InputBar.h"

#include <string>

#include "gfx/Kilpa_texmgr.h"
#include "hud/ChatBarWorld.h"
#include "hud/ChatWindow.h"
#include "hud/ChatWindows.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "hud/WenkiTalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Gives 575, the same top Relayout uses, so the bar keeps its height on screen when it collapses.
constexpr std::int32_t kBarTop = 600 - 25;
// Also the pace of the emoji animation, as each layout pass flips LayoutFrame.
constexpr std::uint32_t kLayoutMs = 500;
constexpr std::int32_t kEmojiCell = 16;

} // namespace

ChatWindowSet &ChatWindows()
{
	// Built on the first call and shared by all callers from then on.
	static ChatWindowSet set;
	return set;
}

TJarvo_InputBar *MainInputBar() { return ChatWindows().InputBar; }
TWenki_InputBar *SecondInputBar() { return ChatWindows().SecondBar; }

ChatInputLogic *ChatBarInUse()
{
	// Both conditions are needed: with the chat window shown but no second bar yet, input still
	// goes to the main bar. The result is null when there is no main bar either.
	if (ChatWorld().ChatWindowShown() && SecondInputBar() != nullptr) return SecondInputBar();
	return MainInputBar();
}

TJarvo_InputBar::TJarvo_InputBar(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
    , ChatBarParts(static_cast<TJarvo_Component &>(*this))
{
	ClassText = "TJarvo_InputBar";
	Setup("main_input_1", 0, 575, 491, 26);
	Visible = false;
	Movable = false;
	// Escape would leave no way to chat until the next world entry: it passes over the bar,
	// as over the chat box above it.
	EscapeCloses = false;
	MakeEditor(146, 0, 271, 20);
	MakeNameBox("", 58, 0, 95, 20);
	NameEditor->Visible = false;
	NameEditor->SetText("Local chat");
	NameEditor->OnMouseUp = [this] { WhisperNameClick(); };
	MakeRecentNames();
	MakeChannelList(18, -107, 21, 0, -3);
	ChannelButton->OnMouseUp = [this] { CycleChannel(); };
	MakeEmojiPanel(438, 0, 415, 648);
	MakeHistoryButtons(459, 0, 11);
	SwitchButton = MakeButton("Btn_SwitchMsgForm_1", 470, 0, 21, 21);
	SwitchButton->OnMouseUp = [this] { SwitchMsgForm(); };
	ChannelChosen = {};
	// Channel 2 starts as the chosen one, so the first CycleChannel goes to 3.
	ChannelChosen[2] = true;
	HudEnter(ChatWindows().InputBar, this);
	// Must follow the Make calls, because it moves the editor, buttons and emoji icons through
	// their pointers. Forced, so the time limit cannot skip it.
	Relayout(true);
	SetClosable(0);
}

TJarvo_InputBar::~TJarvo_InputBar() { HudLeave(ChatWindows().InputBar, this); }

void TJarvo_InputBar::ShowChannelPicture(std::uint8_t n)
{
	// The bar shows the channel every frame: a button already placed so keeps the picture it
	// found while the cache's names answer as they did then.
	const std::string picture = ChannelPicture(n);
	if (channelPicRevision_ == PicNamesRevision()
	    && ChannelButton->PlacedAs(picture, ChannelButton->Left, ChannelButton->Top, 40, 20))
		return;
	ChannelButton->Setup(picture, ChannelButton->Left, ChannelButton->Top, 40, 20);
	// Kept only after a Setup, so a change in the cache's names causes exactly one new Setup even
	// when the button has not moved.
	channelPicRevision_ = PicNamesRevision();
}

void TJarvo_InputBar::ShowNameBox(bool whisper) { NameEditor->Visible = whisper; }

void TJarvo_InputBar::AnnounceWhisper(std::int32_t id, std::string_view name) { RefusalLine(WhisperLine(id, name), id); }

void TJarvo_InputBar::CycleChannel()
{
	// With the list open, the channel is picked there and the button does not cycle.
	if (ChannelFrame->Visible) return;
	std::uint8_t k = 0;
	for (std::uint8_t c = 1; c <= 5 && k == 0; ++c)
		if (ChannelChosen[c]) k = c;
	if (k == 0) return;
	// Goes on from the first chosen channel and wraps: 2 gives 3 and 5 gives 1. With none chosen
	// nothing happens.
	SelectChannel(k == 5 ? 1 : static_cast<std::uint8_t>(k + 1));
}

void TJarvo_InputBar::WhisperNameClick()
{
	if (RecentNames.empty()) return;
	RecentPanel->Visible = !RecentPanel->Visible;
	// When the click closes the list and a name is filled in, typing goes on in the editor.
	if (!RecentPanel->Visible && !NameEditor->Text.empty()) FocusEditor();
}

void TJarvo_InputBar::PickRecentWhisperName(std::int32_t index)
{
	TakeRecentName(index);
	RecentPanel->Visible = false;
}

// Modes 0 and 1 show the full bar, 2 is the separate chat window and 3 the collapsed bar. Draw
// calls this every frame, so it must give the same result when repeated.
void TJarvo_InputBar::UpdateSwitchButton(std::uint8_t mode)
{
	const TJarvo_GrBasic *widgets[] = { EmojiButton, ChannelButton, NameEditor, Editor, MsgUp, MsgDown };
	if (mode == 0 || mode == 1) {
		Relayout();
		// Each flag set once to its value: a flag set back and forth each frame would make
		// the bar's paint plan its children again every frame.
		for (const TJarvo_GrBasic *w : widgets)
			const_cast<TJarvo_GrBasic *>(w)->Visible = w != NameEditor || Channel == 3;
		return;
	}
	// Without a windowed game, mode 2 leaves the bar exactly as it is.
	if (mode == 2 && !ChatWorld().WindowedGame()) return;
	for (const TJarvo_GrBasic *w : widgets)
		const_cast<TJarvo_GrBasic *>(w)->Visible = false;
	RecentPanel->Visible = false;
	SetEntriesVisible(false);
	ChannelFrame->Visible = false;
	if (mode == 2) {
		// The form shrinks to nothing, leaving the switch button alone at its corner.
		Setup("", 0, kBarTop, 0, 0);
		SwitchButton->Setup("Btn_SwitchMsgForm_2", 0, 0, 21, 21);
	} else if (mode == 3) {
		Setup("Btn_SwitchMsgForm_1", 0, kBarTop, 21, 21);
		SwitchButton->Setup("Btn_SwitchMsgForm_1", 21, 0, 21, 21);
	}
	// Makes the next Relayout run at once when the full bar returns, instead of waiting out the
	// 500 ms.
	LayoutDone = false;
}

void TJarvo_InputBar::Relayout(bool force)
{
	const std::uint32_t now = platform::TickCount();
	// Draw gets here each frame, but the layout is redone at most every 500 ms unless forced or
	// marked as not done.
	if (!force && LayoutDone && platform::TicksSince(now, LastLayoutTick) < kLayoutMs) return;
	LayoutDone = true;
	LastLayoutTick = now;
	// Alternates between 0 and 1; the emoji below take their source rows from 0 or 16, which
	// animates them.
	LayoutFrame = 1 - LayoutFrame;
	Compact = Hud().MainBarExtended();
	// The short bar moves the emoji panel, its close button and its icons 40 to the left. EmojiAt
	// has to use the same shift.
	const std::int32_t d = Compact ? -40 : 0;
	if (Compact)
		Setup("main_input_s", 0, 575, 454, 23);
	else
		Setup("main_input_1", 0, 575, 491, 26);
	const std::int32_t editorWidth = Compact ? 254 : 271;
	// The width tells whether the bar changed between its long and short form; only then is the
	// editor set up and refreshed again.
	if (Editor->Width != editorWidth) {
		Editor->Setup("", Compact ? 144 : 146, 0, editorWidth, 20);
		Editor->Refresh();
	}
	EmojiButton->SetPosition(Compact ? 400 : 438, 0);
	SwitchButton->Setup("Btn_SwitchMsgForm_1", Compact ? 432 : 470, 0, 21, 21);
	EmojiPanel->SetPosition(415 + d, -99);
	SmallClose->SetPosition(648 + d, -103);
	MsgUp->SetPosition(Compact ? 421 : 459, 0);
	MsgDown->SetPosition(Compact ? 421 : 459, 11);
	// Ten to a row: emoji 12 has column 1 and row 1, so it sits at X 448 and Y -67, or X 408 on
	// the short bar. Its background starts 3 further left and 2 higher.
	for (std::int32_t n = 1; n <= 30; ++n) {
		const std::int32_t col = (n - 1) % 10, row = (n - 1) / 10;
		EmojiIcons[static_cast<std::size_t>(n)]->Setup("icon_expre_" + std::to_string(n), 425 + 23 * col + d,
		    20 * row - 87, kEmojiCell, kEmojiCell, true, 0, kEmojiCell * LayoutFrame, kEmojiCell, kEmojiCell);
		EmojiBacks[static_cast<std::size_t>(n)]->SetPosition(422 + 23 * col + d, 20 * row - 89);
	}
}

void TJarvo_InputBar::ResetForWorld()
{
	StopNoticeBlink();
	UpdateSwitchButton(0);
	ClearLineForWorld();
	SetClosable(0);
	ClearHistory();
}

bool TJarvo_InputBar::IsBattleHotKey(std::uint16_t key, ShiftState shift)
{
	// Alt is required; other modifiers held with it make no difference.
	if ((shift & platform::ssAlt) == 0) return false;
	return key == 65 || key == 67 || key == 68 || key == 72 || key == 82 || key == 83;
}

// Repeats the placement of Relayout, so the two must change together. Returns the code from 0 to
// 29, one less than the icon's number, or -1 in the gaps between the 16-pixel cells.
int TJarvo_InputBar::EmojiAt(std::int32_t x, std::int32_t y) const
{
	const TPoint p = GetScreenPos();
	const std::int32_t d = Compact ? -40 : 0;
	for (int n = 1; n <= 30; ++n)
		if (InRect(x, y, p.X + 425 + 23 * ((n - 1) % 10) + d, p.Y - 87 + 20 * ((n - 1) / 10), kEmojiCell, kEmojiCell))
			return n - 1;
	return -1;
}

void TJarvo_InputBar::EmojiMouseDown(std::int32_t x, std::int32_t y)
{
	if (PressEmoji(x, y) >= 0) EmojiPressed = true;
}

void TJarvo_InputBar::EmojiMouseUp(std::int32_t x, std::int32_t y)
{
	// The emoji under the release is inserted, which need not be the one that was pressed.
	const int code = PressEmoji(x, y);
	if (code < 0) return;
	EmojiPressed = false;
	InsertEmoji(code);
}

void TJarvo_InputBar::EmojiHover(std::int32_t x, std::int32_t y)
{
	// No hint while an emoji is held down.
	if (EmojiPressed) return;
	const int hovered = MarkHoveredEmoji(x, y);
	if (hovered < 0) return;
	const TPoint icon = EmojiIcons[static_cast<std::size_t>(hovered + 1)]->GetScreenPos();
	DrawTextHintBox(icon.X + 50, icon.Y - 2, EmojiCaption(hovered), 0xFF0000, 0xF98B3D, 0xFFFFFF);
}

void TJarvo_InputBar::Draw()
{
	TJarvo_FixedForm::Draw();
	const TTalkMsgForm *box = HudWindows().TalkMsgForm;
	const std::uint8_t mode = box != nullptr ? box->FormMode : 0;
	UpdateSwitchButton(mode);
	ChatBarWorld &world = ChatWorld();
	// Mode 2 with its window not shown: the window's parts are opened and the rest of this bar is
	// skipped.
	if (!world.ChatWindowShown() && mode == 2 && world.WindowedGame()) {
		ShowChatWindowParts();
		return;
	}
	if (world.ChatWindowShown()) {
		HideEmojiPanel();
		return;
	}
	// The hovering lists, the emoji and the heal pill badge go on while the bar is collapsed too.
	ShowChannelPicture(Channel);
	const TPoint p = GetScreenPos();
	const auto [px, py] = PointerPos();
	// The button opens the list, and an open list stays while the pointer is in the 127 pixels
	// above the bar. The list has to be visible already for that second area to count.
	if ((mode <= 1 && InRect(px, py, p.X + 28, p.Y, 40, 21))
	    || (ChannelFrame->Visible && InRect(px, py, p.X + 28, p.Y - 127, 40, 127))) {
		ChannelFrame->Visible = true;
		FillEntries();
		SetEntriesVisible(true);
	} else {
		ChannelFrame->Visible = false;
		SetEntriesVisible(false);
	}
	// Without an alliance entry 5 is hidden, after SetEntriesVisible so that this has the last
	// word. The frame loses 20 in height and starts 20 lower, so both forms end at the bar's top.
	if (world.AllianceId() == 0) {
		ChannelFrame->Setup("icon_Channelframe_2", 18, -87, 46, 87, true, 0, 0, 46, 67);
		ChannelListButtons[5]->Visible = false;
	} else {
		ChannelFrame->Setup("icon_Channelframe_1", 18, -107, 46, 107);
	}
	if (!RecentNames.empty()) {
		const TPoint r = RecentPanel->GetScreenPos();
		// Works like the channel list: the name area opens the panel, and the panel keeps itself
		// open while the pointer is over it.
		RecentPanel->Visible = InRect(px, py, p.X + 70, p.Y + 1, 86, 22)
		    || (RecentPanel->Visible && InRect(px, py, r.X, r.Y, RecentPanel->Width, RecentPanel->Height));
	} else {
		RecentPanel->Visible = false;
	}
	StepEmojiFrame();
	DrawLineEmoji(149, 577);
	if (EmojiPanel->Visible) FollowEmojiFocus();
	DrawHealPillBadge();
}

void TJarvo_InputBar::DrawHealPillBadge()
{
	const std::optional<HealPillBadge> pills = ChatWorld().HealPills();
	if (!pills || pills->Count == 0) return;
	const std::int32_t x = pills->Layout == 0 ? 564 : 666;
	UiDrawPic(pillPic_.Get(), x, 520);
	const std::string count = std::to_string(pills->Count);
	// The box is 8 wide per digit, so a count of 120 gets 24.
	UiTextBox(x + 5, 535, 2, 0xFFFFFF, 0, 8 * static_cast<std::int32_t>(count.size()), 12, count);
}

void TJarvo_InputBar::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	if (EmojiPanel->Visible) EmojiHover(Input.X, Input.Y);
	const TTalkMsgForm *box = HudWindows().TalkMsgForm;
	// In mode 2 the bar is only the switch button, so the mail picture neither blinks nor is
	// drawn.
	if (box != nullptr && box->FormMode == 2) return;
	BlinkStep(platform::TickCount());
	const TPoint p = GetScreenPos();
	// The frames lie below each other, 21 high: frame 1 starts at row 21 of the picture.
	UiDrawPicPart(mailPic_.Get(), p.X, p.Y, 0, 21 * BlinkFrame, 21, 21);
}

void TJarvo_InputBar::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	const TPoint p = GetScreenPos();
	if (InRect(X, Y, p.X, p.Y, 22, 22)) ChatWorld().ShowMailBox();
	// Screen coordinates: with the bar at 0 and 575 this is the same area that opens the recent
	// names in Draw.
	if (InRect(X, Y, 70, 576, 86, 22)) SetChannel(3);
}

void TJarvo_InputBar::SwitchMsgForm()
{
	ChatBarWorld &world = ChatWorld();
	// Comes before the test for a windowed game, so the player menu closes even when nothing is
	// switched.
	world.HidePlayerMenuShown();
	if (!world.WindowedGame()) return;
	TTalkMsgForm *box = HudWindows().TalkMsgForm;
	TWorldMsgForm *worldBox = HudWindows().WorldMsgForm;
	TWenki_InputBar *second = SecondInputBar();
	// Mode 2 means the separate window is in use, so this branch goes back to the mode saved when
	// it was opened.
	if (box != nullptr && box->FormMode == 2) {
		box->FormMode = SavedChatMode;
		box->Relayout();
		if (worldBox != nullptr) {
			worldBox->FormMode = SavedChatMode;
			worldBox->Relayout();
		}
		UpdateSwitchButton(SavedChatMode);
		if (second != nullptr) {
			second->HideEmojiPanel();
			// The second bar's input is taken over before that bar is hidden.
			TakeOver(*second);
			second->Hide();
		}
		if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) pane->Hide();
		// The separate window's menu on speakers goes with it, not to come back on its next showing.
		world.HideSpeakerMenu();
		world.HideChatWindow();
		return;
	}
	// Saved before FormMode becomes 2, otherwise the way back would lead to mode 2 again.
	SavedChatMode = box != nullptr ? box->FormMode : 0;
	if (box != nullptr) {
		box->FormMode = 2;
		box->Relayout();
	}
	if (worldBox != nullptr) {
		worldBox->FormMode = 2;
		worldBox->Relayout();
	}
	HideEmojiPanel();
	UpdateSwitchButton(2);
	// The second bar takes over this bar's input before the window's parts are shown.
	if (second != nullptr) second->TakeOver(*this);
	ShowChatWindowParts();
}

} // namespace orvel
