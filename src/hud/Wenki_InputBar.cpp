// The separate chat window's input bar.
#include "hud/Wenki_InputBar.h"

#include <string>

#include "hud/ChatBarWorld.h"
#include "hud/ChatWindows.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/TalkMsgForm.h"
#include "hud/WenkiTalkMsgForm.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Fits the chat bar model of ChatBarParts to the separate window and ties its widgets to the
// mouse. The constructor builds the widgets, enters the bar in ChatWindows() and ends with
// Relayout, which measures from the surface's right and bottom edges. In each frame Draw decides
// from the pointer which lists are open and steps the emoji pictures, then Paint adds the emoji
// hint and the mail icon. An emoji is inserted on release, and EmojiPressed holds back the hover
// hint from the press on. Whisper announcements go to the chat pane, archive messages to the main
// chat box.
constexpr std::int32_t kCell = 16;
// Time one of the two emoji pictures stays up before the other replaces it.
constexpr std::uint32_t kPanelFrameMs = 500;

// Forgets the speakers found in the world boxes while the pointer is on an emoji, so a figure
// lying under the panel is not taken as pointed at.
void ClearHoveredSpeakers()
{
	if (TWorldMsgForm *box = HudWindows().WorldMsgForm) box->ClickedSpeaker = 0;
	if (TWenki_WorldMsgForm *pane = ChatWindows().WorldPane) pane->Lines->HoveredSpeaker = 0;
}

} // namespace

TWenki_InputBar::TWenki_InputBar(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
    , ChatBarParts(static_cast<TJarvo_Component &>(*this))
{
	ClassText = "TWenki_InputBar";
	ScreenRule = TFormScreenRule::ChatInputBar;
	Setup("", 0, 464 - 83, 464, 55);
	SetBorder(66, 38, 90, 36);
	Visible = false;
	Movable = false;
	Dockable = false;
	EscapeCloses = false;
	ShowInHideUI = true;
	PixelHitTest = false;
	MakeEditor(17, 32, 464 - 37, 36);
	MakeNameBox("panel43", 82, 3, 86, 22);
	NameEditor->SetBorder(5, 5, 5, 5);
	MakeRecentNames();
	MakeChannelList(43, -105, 46, 4, -1);
	ChannelButton->OnMouseUp = [this] { OpenChannelList(); };
	MakeEmojiPanel(169, 3, 0, 0);
	ArchiveButton = MakeButton("btn_SaveChat", 201, 3, 21, 21, "Chat archive:off");
	ArchiveButton->OnMouseUp = [this] { ToggleChatArchive(); };
	MakeHistoryButtons(190, 3, 15);
	// The background strips are made last: the last child is painted first, under the rest,
	// and takes no press from the widgets on it.
	ChannelStrip = new TJarvo_panel(this);
	ChannelStrip->Setup("Panel_Channel_1", 0, 0, 464, 28);
	ChannelStrip->SetBorder(66, 0, 90, 0);
	InputBack = new TJarvo_panel(this);
	InputBack->Setup("main_input_3", 0, 28, 464, 55);
	InputBack->SetBorder(66, 0, 55, 0);
	HudEnter(ChatWindows().SecondBar, this);
	Relayout();
}

TWenki_InputBar::~TWenki_InputBar() { HudLeave(ChatWindows().SecondBar, this); }

void TWenki_InputBar::ShowChannelPicture(std::uint8_t n)
{
	ChannelButton->Setup(ChannelPicture(n), ChannelButton->Left, ChannelButton->Top, 40, 20);
}

// NameHit silences one announcement and is then cleared, so the next target is announced again.
// The name box is filled even when there is no chat pane to write in.
void TWenki_InputBar::AnnounceWhisper(std::int32_t id, std::string_view name)
{
	NameEditor->SetText(name);
	NameEditor->ReadOnly = false;
	TWenkiTalkMsgForm *pane = ChatWindows().ChatPane;
	if (pane == nullptr) return;
	if (!pane->NameHit) pane->AddMessage(id, WhisperLine(id, name), 10, -1, false);
	pane->NameHit = false;
}

// Draw sets the same visibility again from the pointer, so a list opened here stays only while the
// pointer is on the button or the list.
void TWenki_InputBar::OpenChannelList()
{
	if (ChannelFrame->Visible) {
		ChannelFrame->Visible = false;
		SetEntriesVisible(false);
		return;
	}
	ChannelFrame->Visible = true;
	FillEntries();
	SetEntriesVisible(true);
}

void TWenki_InputBar::ChooseListedChannel(std::int32_t k)
{
	if (k < 1 || k > 5) return;
	// Read before the base call, so the test below uses the entry that was clicked. The recent
	// names stay open only for the whisper channel, 3.
	const std::uint8_t c = ChannelListOf[static_cast<std::size_t>(k)];
	ChatBarParts::ChooseListedChannel(k);
	if (c != 3) RecentPanel->Visible = false;
}

void TWenki_InputBar::PickRecentWhisperName(std::int32_t index)
{
	// An open emoji panel blocks the choice of a recent name.
	if (EmojiPanel->Visible) return;
	TakeRecentName(index);
}

void TWenki_InputBar::ToggleChatArchive()
{
	// The switch and the hint change first, so the archive works even without a main chat box to
	// report in.
	ChatBarWorld &world = ChatWorld();
	const bool on = !world.ChatArchiveOn();
	world.SetChatArchive(on);
	ArchiveButton->SetHint(on ? "Chat archive:on" : "Chat archive:off");
	TTalkMsgForm *box = HudWindows().TalkMsgForm;
	if (box == nullptr) return;
	box->AddMessage(0, on ? "Chat archive:on" : "Chat archive:off", 0, -1, false);
	if (on) box->AddMessage(0, "File path: " + world.ProgramFolder() + "user\\chat\\", 0, -1, false);
}

void TWenki_InputBar::ResetForWorld()
{
	StopNoticeBlink();
	ClearLineForWorld();
	ClearHistory();
}

// Takes its width from the chat pane when there is one, so that pane must be laid out before the
// bar.
void TWenki_InputBar::Relayout()
{
	const std::int32_t W = ChatWorld().ChatSurfaceWidth(), H = ChatWorld().ChatSurfaceHeight();
	const TWenkiTalkMsgForm *pane = ChatWindows().ChatPane;
	const std::int32_t width = pane != nullptr ? pane->Width : W;
	Top = H - 83;
	Width = width;
	Height = 55;
	SmallClose->SetPosition(W - 21, -103);
	for (int n = 1; n <= 30; ++n) {
		// Icons count from 1 and fill three rows of ten, placed above the bar by negative tops. At
		// W 464, n 12 is column 1 of row 1: the icon goes to 244, -67 and its back to 241, -69.
		const std::int32_t col = (n - 1) % 10, row = (n - 1) / 10;
		EmojiIcons[static_cast<std::size_t>(n)]->SetPosition(W - 243 + 23 * col, 20 * row - 87);
		EmojiBacks[static_cast<std::size_t>(n)]->SetPosition(W - 246 + 23 * col, 20 * row - 89);
	}
	EmojiPanel->SetPosition(W - 256, -99);
	Editor->Setup("", 17, 32, width - 37, 36);
	// Both caret fields go to the end of the text, so a line already typed can be continued after
	// a new layout.
	Editor->CaretPos = Editor->TextLength;
	Editor->CaretColumn = Editor->TextLength;
	ChannelStrip->Width = width;
	InputBack->Width = width;
}

// Codes count from 0, one less than the index of the matching icon. With the bar at 0, 381 and W
// 464, code 11 gives left 241, top 314, right 259 and bottom 330.
TRect TWenki_InputBar::EmojiCellRect(int code) const
{
	const TPoint p = GetScreenPos();
	const std::int32_t W = ChatWorld().ChatSurfaceWidth();
	const std::int32_t l = p.X + W - 246 + 23 * (code % 10), t = p.Y - 87 + 20 * (code / 10);
	return { l, t, l + 18, t + 16 };
}

// Cells are 18 by 16 on a grid of 23 by 20, so a pointer in the gaps between them gives -1.
int TWenki_InputBar::EmojiAt(std::int32_t x, std::int32_t y) const
{
	for (int code = 0; code < 30; ++code) {
		const TRect r = EmojiCellRect(code);
		if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return code;
	}
	return -1;
}

void TWenki_InputBar::EmojiMouseDown(std::int32_t x, std::int32_t y)
{
	if (PressEmoji(x, y) < 0) return;
	EmojiPressed = true;
	ClearHoveredSpeakers();
}

void TWenki_InputBar::EmojiMouseUp(std::int32_t x, std::int32_t y)
{
	const int code = PressEmoji(x, y);
	if (code < 0) return;
	EmojiPressed = false;
	// An emoji needs two free places: with a MaxLength of 100 it still goes in after 98 characters
	// but not after 99.
	if (Editor->TextLength > Editor->MaxLength - 2) return;
	ClearHoveredSpeakers();
	InsertEmoji(code);
}

void TWenki_InputBar::EmojiHover(std::int32_t x, std::int32_t y)
{
	if (EmojiPressed) return;
	const int hovered = MarkHoveredEmoji(x, y);
	EmojiHovering = hovered >= 0;
	if (hovered < 0) return;
	ClearHoveredSpeakers();
	// The backs count from 1, hence the step up from the 0-based code.
	const TJarvo_panel *back = EmojiBacks[static_cast<std::size_t>(hovered + 1)];
	DrawTextHintBoxOnChatWindow(
	    back->Left + Left + 50, back->Top + Top - 2, EmojiCaption(hovered), 0xFF0000, 0xF98B3D, 0xFFFFFF);
}

void TWenki_InputBar::Show()
{
	// Read again at each opening, as the archive setting lives outside the bar.
	ArchiveButton->SetHint(ChatWorld().ChatArchiveOn() ? "Chat archive:on" : "Chat archive:off");
	TJarvo_Form::Show();
}

void TWenki_InputBar::Draw()
{
	TJarvo_Form::Draw();
	std::uint8_t marked = Channel;
	// The highest chosen channel wins, and Channel itself is shown when none is chosen.
	for (std::uint8_t c = 1; c <= 6; ++c)
		if (ChannelChosen[c]) marked = c;
	ShowChannelPicture(marked);
	const TPoint p = GetScreenPos();
	const auto [px, py] = PointerPos();
	// The area above the button counts only while the list is already open, so a pointer crossing
	// it does not open the list. The two areas touch at p.Y, which lets the pointer move up
	// without closing it.
	const bool open = InRect(px, py, p.X + 46, p.Y, 40, 20)
	    || (ChannelFrame->Visible && InRect(px, py, p.X + 46, p.Y - 127, 40, 127));
	ChannelFrame->Visible = open;
	FillEntries();
	SetEntriesVisible(open);
	// Without an alliance the frame is shorter and entry 5 is hidden. This must follow
	// SetEntriesVisible, which has just set the entries' visibility.
	if (ChatWorld().AllianceId() != 0) {
		ChannelFrame->Setup("icon_Channelframe_1", 43, -105, 46, 105);
	} else {
		ChannelFrame->Setup("icon_Channelframe_2", 43, -85, 46, 87, true, 0, 0, 46, 67);
		ChannelListButtons[5]->Visible = false;
	}
	// The name box opens the recent names and the panel then keeps itself open while the pointer
	// is on it.
	if (!RecentNames.empty() && Channel == 3) {
		const TPoint r = RecentPanel->GetScreenPos();
		RecentPanel->Visible = InRect(px, py, p.X + 70, p.Y + 1, 86, 22)
		    || (RecentPanel->Visible && InRect(px, py, r.X, r.Y, RecentPanel->Width, RecentPanel->Height));
	}
	StepEmojiFrame();
	DrawLineEmoji(20, ChatWorld().ChatSurfaceHeight() - 45);
	if (EmojiPanel->Visible) FollowEmojiFocus();
	// Comes after the pointer test to overrule it: typing in the line closes the recent names.
	if (Editor->Focused) RecentPanel->Visible = false;
	const std::uint32_t now = platform::TickCount();
	if (platform::TicksSince(now, LastPanelTick) >= kPanelFrameMs) {
		LastPanelTick = now;
		PanelFrame = PanelFrame == 0 ? 1 : 0;
		for (std::size_t n = 1; n <= 30; ++n) {
			TJarvo_panel *icon = EmojiIcons[n];
			// The two pictures lie one above the other, so frame 1 starts 16 pixels down. Hidden
			// icons are left alone and catch up at a later step.
			if (icon->Visible)
				icon->Setup(
				    icon->PicName, icon->Left, icon->Top, kCell, kCell, true, 0, kCell * PanelFrame, kCell, kCell);
		}
	}
}

void TWenki_InputBar::Paint(TJarvo_HInputDevice &Input)
{
	if (!ChatWorld().ChatWindowShown()) return;
	TJarvo_Form::Paint(Input);
	// Runs after the children are painted, so that the hint lies over them, and before the test
	// that leaves when the bar is hidden.
	if (EmojiPanel->Visible) EmojiHover(Input.X, Input.Y);
	if (!Visible) return;
	BlinkStep(platform::TickCount());
	// Frames are stacked 21 pixels apart, so BlinkFrame 1 starts at 21. MouseUp tests this same
	// rectangle, and the two must move together.
	UiDrawPicPart(UiPicIndex("Anim_GotMailS_1"), Left + 25, Top + 3, 0, 21 * BlinkFrame, 21, 21);
	// Again over the text line, which the children's pass painted over the first drawing.
	DrawLineEmoji(20, ChatWorld().ChatSurfaceHeight() - 45);
}

void TWenki_InputBar::MouseUp(ShiftState, std::int32_t X, std::int32_t Y)
{
	const std::int32_t H = ChatWorld().ChatSurfaceHeight();
	// The strip over the name box, whose top of 3 lies at H - 83 + 3 = H - 80; a click there
	// switches to the whisper channel.
	if (InRect(X, Y, 86, H - 80, 82, 22)) SetChannel(3);
	const TPoint p = GetScreenPos();
	if (InRect(X, Y, p.X + 25, p.Y + 3, 21, 21)) ChatWorld().ShowMailBox();
}

} // namespace orvel
