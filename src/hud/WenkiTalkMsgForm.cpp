// The separate chat window's chat and world panes.
#include "hud/WenkiTalkMsgForm.h"

#include "hud/ChatBarWorld.h"
#include "hud/ChatLines.h"
#include "hud/ChatWindows.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/TalkForm.h"
#include "hud/TalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Turns incoming chat messages into coloured rows and keeps the two panes' layout, scrolling and
// lock in step. MirrorToSeparatePane picks a pane and calls its AddMessage, which filters and
// formats the text, stores it in Lines and leaves the scroll position to ScrollAfterAdd. The panes
// find each other through ChatWindows(), which their constructors enter, and both read the split
// switch WorldMsg from the main chat box. Ticker text goes to the chat pane's TickerQueue
// whichever pane received it, and Paint steps it. The world pane's Visible must be set before the
// chat pane's Relayout, which reads it to choose full or half height.
constexpr std::uint8_t kSpeaksToAll = 3; // the special item level whose world lines go to everyone
// Item id that, worn in slot 6, turns the local player's channel 2 lines into "(World)" rows.
constexpr std::uint16_t kWorldChatWear = 23100;
// Height kept free at the bottom of the surface for the input bar, which places its top at the
// surface height minus the same 83.
constexpr std::int32_t kBarArea = 83;
constexpr TColor kPaneTickerColour = 0x0000FF;
// The pane's channel colours at creation: indexes into the chat colour table.
constexpr std::pair<std::uint8_t, std::uint8_t> kPaneColours[] = { { 0, 7 }, { 1, 1 }, { 2, 9 }, { 3, 0 }, { 4, 10 },
	{ 5, 6 }, { 6, 4 }, { 7, 5 }, { 8, 2 }, { 10, 7 }, { 11, 7 } };

// With no main chat box there is no switch to read, and the panes count as not split.
bool SplitOff()
{
	const TTalkMsgForm *main = HudWindows().TalkMsgForm;
	return main != nullptr && main->WorldMsg;
}

} // namespace

const char *ZoomPicture(bool split) { return split ? "btn_ZoomOut" : "btn_ZoomIn"; }

// A message for a pane that does not exist is dropped without a trace.
void MirrorToSeparatePane(bool world, std::int32_t SpeakerId, std::string_view Text, std::uint8_t Channel,
    std::int8_t ColourChannel, bool Ticker)
{
	TWenkiTalkMsgForm *pane = world ? ChatWindows().WorldPane : ChatWindows().ChatPane;
	if (pane != nullptr) pane->AddMessage(SpeakerId, Text, Channel, ColourChannel, Ticker);
}

TWenkiTalkMsgForm::TWenkiTalkMsgForm(TJarvo_GrBasic *AParent)
    : TWenkiTalkMsgForm(AParent, false)
{
}

TWenkiTalkMsgForm::TWenkiTalkMsgForm(TJarvo_GrBasic *AParent, bool world)
    : TJarvo_Form(AParent)
    , isWorld_(world)
{
	ClassText = world ? "TWenki_WorldMsgForm" : "TWenkiTalkMsgForm";
	Setup("Panel_TalkForm_2", 0, 0, 464, 464 - kBarArea, true, 0, 0, 444, 471);
	SetBorder(66, 38, 90, 36);
	Visible = false;
	Movable = false;
	Dockable = false;
	if (!world) ScreenRule = TFormScreenRule::ChatBox;
	Lines = new TJarvo_CharMsg(this);
	Lines->MainBoxPane = false;
	Lines->StripClickable = true;
	Lines->FillFromTop = false;
	Lines->FontColor = 0xFFFFFF;
	if (!world) Lines->SetHint("Double LMB on name to DM, RMB to copy");
	Lines->OnDblClick = [this](std::int32_t row) { SpeakerDblClick(row); };
	Lines->OnCopyRequest
	    = [this](std::int32_t row, TPoint at) { OpenChatCopyPopup(true, IsWorldPane() ? 1 : 0, row, at); };
	// These colours last until Paint first copies the main chat box's colours over them.
	for (const auto &[channel, index] : kPaneColours)
		Lines->SetChannelColor(channel, ChatColorTable[index]);
	BtnUp = new TJarvo_FixedButton(this);
	BtnUp->Setup("Btn_ArrowUp_1_1", 0, 23, 11, 13);
	BtnUp->OnMouseUp = [this] { Lines->ScrollUp(); };
	BtnDown = new TJarvo_FixedButton(this);
	BtnDown->Setup("Btn_ArrowDn_1_1", 0, 0, 11, 13);
	BtnDown->OnMouseUp = [this] { Lines->ScrollDown(); };
	ScrollBar = new TJarvo_ScrollButton(this);
	ScrollBar->SetThumbPicture("bar_H4_1", 0, 0, 11, 17);
	ScrollBar->SetGripPicture("Rail_H4", 0, 0, 13, 152);
	ScrollBar->Width = 13;
	ScrollBar->SetCapSizes(7, 13);
	Lines->SetScrollBar(ScrollBar);
	BtnLock = new TJarvo_FixedButton(this);
	BtnLock->Setup("Btn_MsgLock_1", 12, 0, 12, 13);
	BtnLock->SetHint("Chatbox");
	BtnLock->OnMouseDown = [this] { ToggleLock(); };
	BtnZoom = new TJarvo_FixedButton(this);
	BtnZoom->Setup(ZoomPicture(false), 10, 5, 17, 17);
	BtnZoom->SetHint("Separate World");
	BtnZoom->OnMouseUp = [this] { ZoomClick(); };
	BtnZoom->Visible = !world;
	// The world pane enters its own slot and lays itself out in its own constructor, because a
	// virtual Relayout called from here would still run this class's version.
	if (!world) {
		HudEnter(ChatWindows().ChatPane, this);
		Relayout();
	}
}

TWenkiTalkMsgForm::~TWenkiTalkMsgForm() { HudLeave(ChatWindows().ChatPane, this); }

void TWenkiTalkMsgForm::AddMessage(
    std::int32_t SpeakerId, std::string_view Text, std::uint8_t Channel, std::int8_t ColourChannel, bool Ticker)
{
	HudWorld &hud = Hud();
	const bool own = SpeakerId != 0 && SpeakerId == hud.PlayerId();
	std::string name = own ? hud.PlayerName() : hud.TaggedName(SpeakerId);
	// Leaving here keeps a blocked speaker out of the rows, the ticker and the recent whisper
	// names alike.
	if (hud.ChatBlocked(SpeakerId)) return;
	if (name.empty() && hud.ServerGroupFlag()) name = hud.ListedName(SpeakerId);
	const bool special = IsGameMasterId(SpeakerId);
	// The test uses the channel as received, so a channel 2 line that becomes channel 1 further
	// down is not stopped here.
	if (!isWorld_ && SplitOff() && (Channel == 0 || Channel == 1 || Channel == 11)) return;

	std::string row;
	if (Channel == 0) {
		row = SpeakerId == 0 ? "(System):" + std::string(Text) : std::string(Text);
	} else if (Channel == 1 && !special && own && hud.ChatItemKind() == kSpeaksToAll) {
		row = "(All)" + name + ":" + std::string(Text);
	} else if (Channel == 2 && !special && own && ChatWorld().WornItem(6) == kWorldChatWear) {
		row = "(World)" + name + ":" + std::string(Text);
		// From here on the line counts as channel 1, which also gives it colour 1 when
		// ColourChannel is -1.
		Channel = 1;
	} else if (Channel == 11) {
		if (!AnnounceOpen) {
			row = "(Announce):" + std::string(Text);
			AnnounceOpen = true;
			AnnounceText.clear();
		} else {
			row = std::string(Text);
		}
	} else {
		row = TalkLineFor(Channel, special, SpeakerId, name, Text);
	}
	if (special && Channel == 1)
		if (TWenki_InputBar *bar = ChatWindows().SecondBar) bar->StartGmSpeechBlock();
	if (Channel == 3 && !own && !special)
		if (TWenki_InputBar *bar = ChatWindows().SecondBar) bar->AddRecentWhisperName(name, false);

	std::int32_t added = 0;
	if (special) {
		// A game master's row takes colour 4 whatever the channel or ColourChannel, and does not
		// reach the ticker.
		added = Lines->AddText(row, 4, true, SpeakerId);
	} else {
		// -1 means that the channel number itself is the colour; channel 11 overrides both below.
		std::int32_t colour = ColourChannel == -1 ? Channel : ColourChannel;
		TWenkiTalkMsgForm *chat = ChatWindows().ChatPane;
		if (Channel == 11) {
			// An announcement may arrive in parts, which AnnounceText joins until one carries
			// "#end". The marker and what follows it are cut from the row as well:
			// "(Announce):Back " and then "soon#end" queue "(Announce):Back soon".
			const std::size_t end = row.find("#end");
			if (end != std::string::npos) {
				row.erase(end);
				AnnounceText += row;
				if (Ticker && chat != nullptr) chat->TickerQueue.push_back(AnnounceText);
				AnnounceText.clear();
			} else {
				AnnounceText += row;
			}
			colour = 11;
		} else if (Channel == 0) {
			AnnounceText = row;
			if (Ticker && chat != nullptr) chat->TickerQueue.push_back(AnnounceText);
			AnnounceText.clear();
		}
		// The split test above has already turned away lines that came in as channel 1, so what
		// arrives here is the player's channel 2 line renumbered to 1. It moves to the world pane
		// and is not added to this one; without a world pane it is lost.
		if (!isWorld_ && Channel == 1 && own && hud.ChatItemKind() == kSpeaksToAll && SplitOff()) {
			if (TWenki_WorldMsgForm *world = ChatWindows().WorldPane)
				if (colour >= 0 && colour < kChatChannelCount)
					world->AddLineScrolled(row, static_cast<std::uint8_t>(colour), SpeakerId);
			return;
		}
		// A colour channel past the 12 colours has no colour: the line is dropped.
		if (colour < 0 || colour >= kChatChannelCount) return;
		added = Lines->AddText(row, static_cast<std::uint8_t>(colour), true, SpeakerId);
	}
	ScrollAfterAdd(added, SpeakerId);
}

// Decides where the list stands after n new rows: at the end when unlocked, or in place when
// locked. A line by the local player releases the lock, so that players see what they just sent.
void TWenkiTalkMsgForm::ScrollAfterAdd(std::int32_t n, std::int32_t SpeakerId)
{
	// Only the active window holds the list still while its thumb is dragged; an inactive
	// one scrolls on, its drag being stale.
	if (ScrollBar->ThumbDragging && ChatWorld().ChatWindowActive() && Handler != nullptr
	    && Handler->InputDevice != nullptr) {
		// The thumb follows the pointer first and the flag is read again afterwards, so the list
		// scrolls normally if the drag has ended.
		ScrollBar->GrabThumb(Handler->InputDevice->X, Handler->InputDevice->Y);
		if (ScrollBar->ThumbDragging) return;
	}
	const bool own = SpeakerId != 0 && SpeakerId == Hud().PlayerId();
	if (!Locked) {
		Lines->ScrollToEnd();
	} else if (own) {
		ToggleLock();
		Lines->ScrollToEnd();
	} else {
		const std::int32_t limit = Hud().ShortMemory() ? 20 : 100;
		// Near the limit the view moves up by the rows just added, to stay on the text being read.
		// With a limit of 100, 99 rows, TopIndex 40 and n 2 it scrolls to 38; with fewer rows it
		// stays at 40.
		Lines->ScrollTo(Lines->GetCount() >= limit - 1 ? Lines->TopIndex - n : Lines->TopIndex);
	}
}

void TWenkiTalkMsgForm::ClearLines() { Lines->ClearAll(); }

void TWenkiTalkMsgForm::Reset()
{
	ClearLines();
	AnnounceText.clear();
	TickerText.clear();
	TickerQueue.clear();
}

// Picture and hint are chosen from the old state, so Locked must flip last. Btn_MsgLock_2 is the
// locked picture.
void TWenkiTalkMsgForm::ToggleLock()
{
	BtnLock->Setup(Locked ? "Btn_MsgLock_1" : "Btn_MsgLock_2", BtnLock->Left, BtnLock->Top, 12, 13);
	BtnLock->SetHint(Locked ? "Chatbox: Unlocked" : "Chatbox: Locked");
	Locked = !Locked;
}

void TWenkiTalkMsgForm::Show()
{
	TWenki_WorldMsgForm *world = ChatWindows().WorldPane;
	// Set before the two Relayout calls, since the chat pane takes half the height only if the
	// world pane is already visible.
	if (world != nullptr) world->Visible = SplitOff();
	if (TWenkiTalkMsgForm *chat = ChatWindows().ChatPane) chat->Relayout();
	if (world != nullptr) world->Relayout();
	BtnZoom->Setup(ZoomPicture(SplitOff()), BtnZoom->Left, BtnZoom->Top, 17, 17);
	TJarvo_Form::Show();
}

void TWenkiTalkMsgForm::ZoomClick()
{
	TTalkMsgForm *main = HudWindows().TalkMsgForm;
	if (main == nullptr) return;
	// WorldMsg is read again after the toggle, so the world pane, the layout and the picture all
	// follow the new state.
	main->ToggleWorldSplit();
	TWenki_WorldMsgForm *world = ChatWindows().WorldPane;
	if (world != nullptr) world->Visible = main->WorldMsg;
	Relayout();
	if (world != nullptr) world->Relayout();
	BtnZoom->Setup(ZoomPicture(main->WorldMsg), BtnZoom->Left, BtnZoom->Top, 17, 17);
}

void TWenkiTalkMsgForm::SpeakerDblClick(std::int32_t Index)
{
	// The local player's own rows and rows without a speaker give 0 and start no whisper.
	SelectedSpeaker = Lines->LineSpeaker(Index);
	if (SelectedSpeaker == Hud().PlayerId()) {
		SelectedSpeaker = 0;
		return;
	}
	if (SelectedSpeaker == 0) return;
	if (TWenki_InputBar *bar = ChatWindows().SecondBar) bar->SetWhisperTarget(SelectedSpeaker);
	Hud().OfferBlacklistName(SelectedSpeaker);
}

// Places the controls against the right edge and the pane's Height, which the caller must have set
// already. At W 464 and Height 381 the arrows stand at 438 and the bar runs from 37 to 366, with
// the down arrow and the lock beneath it.
void TWenkiTalkMsgForm::LayOutControls(std::int32_t W)
{
	BtnUp->Left = W - 26;
	BtnDown->Left = W - 26;
	ScrollBar->Left = W - 27;
	ScrollBar->Top = 37;
	ScrollBar->Height = Height - 37 - 15;
	BtnDown->Top = ScrollBar->GetBottom();
	BtnLock->SetPosition(12, ScrollBar->GetBottom());
	// Toggling from a forced locked state leaves the pane unlocked with matching picture and hint,
	// so a new layout always releases the lock.
	Locked = true;
	ToggleLock();
}

// Fills the surface above the input bar, or its lower half while the world pane is visible. For H
// 464 that is 381 high at top 0, or 190 high at top 190.
void TWenkiTalkMsgForm::Relayout()
{
	const std::int32_t W = ChatWorld().ChatSurfaceWidth(), H = ChatWorld().ChatSurfaceHeight();
	const TWenki_WorldMsgForm *world = ChatWindows().WorldPane;
	if (world != nullptr && world->Visible) {
		Height = (H - kBarArea) / 2;
		Top = Height;
	} else {
		Top = 0;
		Height = H - kBarArea;
	}
	Left = 0;
	Width = W;
	HostClientHeight = H;
	Lines->SetBounds(36, 14, W - 62, Height - 40);
	LayOutControls(W);
}

std::int32_t TWenkiTalkMsgForm::SpeakerAt() const
{
	// The list's last drawing found the figure under the pointer.
	return Visible && Lines->Visible ? Lines->HoveredSpeaker : 0;
}

void TWenkiTalkMsgForm::TickerStep(std::uint32_t Now)
{
	// The last argument is how many 8 pixel steps fit across the ticker: a Width of 464 gives 407
	// / 8 = 50.
	ChatTickerStep({ TickerText, TickerQueue, AnnounceText, TickerLastTime, TickerInterval, TickerBaseInterval,
	                   TickerPos, TickerTakes },
	    Now, (Width - 57) / 8);
}

void TWenkiTalkMsgForm::Draw() { TJarvo_panel::Draw(); }

void TWenkiTalkMsgForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// The rows take the colours the player chose for the main chat box.
	if (const TTalkMsgForm *main = HudWindows().TalkMsgForm) Lines->ChannelColors = main->Pane->ChannelColors;
	TJarvo_Form::Paint(Input);
	// An empty queue also stops the drawing, so TickerText is shown only while an entry is queued.
	if (TickerQueue.empty()) return;
	TickerStep(platform::TickCount());
	// 142 above the bottom of the whole window, whose frame and caption take 34 of it.
	UiTextBox(20, ChatWorld().ChatSurfaceHeight() + 34 - 142, 2, kPaneTickerColour, FontColor2, Width - 37, 15, TickerText);
}

// ---- The world pane.

TWenki_WorldMsgForm::TWenki_WorldMsgForm(TJarvo_GrBasic *AParent)
    : TWenkiTalkMsgForm(AParent, true)
{
	HudEnter(ChatWindows().WorldPane, this);
	Relayout();
}

TWenki_WorldMsgForm::~TWenki_WorldMsgForm() { HudLeave(ChatWindows().WorldPane, this); }

void TWenki_WorldMsgForm::AddLineScrolled(std::string_view Text, std::uint8_t ColourChannel, std::int32_t SpeakerId)
{
	// Text must be fully formatted, as this path skips AddMessage with its filters and prefixes.
	ScrollAfterAdd(Lines->AddText(Text, ColourChannel, true, SpeakerId), SpeakerId);
}

void TWenki_WorldMsgForm::Relayout()
{
	const std::int32_t W = ChatWorld().ChatSurfaceWidth(), H = ChatWorld().ChatSurfaceHeight();
	Top = 0;
	Left = 0;
	Width = W;
	Height = (H - kBarArea) / 2;
	// The list takes its height from the part the halving leaves over, so an odd area gives it the
	// spare pixel: for H 464, 381 - 190 - 40 = 151 against the chat pane's 150.
	Lines->SetBounds(36, 14, W - 62, (H - kBarArea) - Height - 40);
	LayOutControls(W);
}

void TWenki_WorldMsgForm::Paint(TJarvo_HInputDevice &Input)
{
	const TWenkiTalkMsgForm *chat = ChatWindows().ChatPane;
	// Worked out before the base Paint, which returns at once for a hidden pane. Closing the chat
	// pane or ending the split thus hides this one on the next frame.
	Visible = chat != nullptr && chat->Visible && SplitOff();
	TWenkiTalkMsgForm::Paint(Input);
}

} // namespace orvel
