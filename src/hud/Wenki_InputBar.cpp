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

constexpr std::int32_t kCell = 16;
constexpr std::uint32_t kPanelFrameMs = 500;

bool WenkiIn(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h)
{
	return x >= l && x < l + w && y >= t && y < t + h;
}

TJarvo_FixedButton *WenkiButton(TJarvo_GrBasic *parent, std::string_view pic, std::int32_t l, std::int32_t t,
    std::int32_t w, std::int32_t h, std::string_view hint = {})
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, l, t, w, h);
	if (!hint.empty()) b->SetHint(hint);
	return b;
}

void ClearHoveredSpeakers()
{
	if (TWorldMsgForm *box = HudWindows().WorldMsgForm) box->ClickedSpeaker = 0;
	if (TWenki_WorldMsgForm *pane = ChatWindows().WorldPane) pane->Lines->HoveredSpeaker = 0;
}

} // namespace

TWenki_InputBar::TWenki_InputBar(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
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
	ChannelStrip = new TJarvo_panel(this);
	ChannelStrip->Setup("Panel_Channel_1", 0, 0, 464, 28);
	ChannelStrip->SetBorder(66, 0, 90, 0);
	InputBack = new TJarvo_panel(this);
	InputBack->Setup("main_input_3", 0, 28, 464, 55);
	InputBack->SetBorder(66, 0, 55, 0);
	Editor = new TEditor(this);
	Editor->Setup("", 17, 32, 464 - 37, 36);
	Editor->SetMaxLength(60);
	Editor->PasteAllowed = true;
	Editor->SetHint("Press Ctrl+V to paste     \rPgUp/PgDown to repeat");
	Editor->OnEnter = [this] { SendChat(); };
	Editor->OnPageUp = [this] { HistoryPrev(); };
	Editor->OnPageDown = [this] { HistoryNext(); };
	Editor->OnMouseWheelUp = [this] { HistoryPrev(); };
	Editor->OnMouseWheelDown = [this] { HistoryNext(); };
	Editor->OnMouseUp = [this] { EditorClick(); };
	NameEditor = new TJarvo_Editor(this);
	NameEditor->Setup("panel43", 82, 3, 86, 22);
	NameEditor->SetBorder(5, 5, 5, 5);
	NameEditor->SetMaxLength(10);
	NameEditor->ReadOnly = true;
	NameEditor->OnEnter = [this] { ResolveWhisperName(); };
	RecentPanel = new TJarvo_panel(this);
	RecentPanel->Setup("", 24, -32, 120, 36);
	RecentPanel->SetBorder(7, 7, 7, 7);
	RecentPanel->Visible = false;
	RecentList = new TJarvo_SelectText(RecentPanel);
	RecentList->SetBounds(24, 8, 110, 20);
	RecentList->SetLineHeight(20);
	RecentList->OnClick = [this](std::int32_t i) { PickRecentWhisperName(i); };
	ChannelFrame = new TJarvo_panel(this);
	ChannelFrame->Setup("icon_Channelframe_1", 43, -105, 46, 105);
	ChannelFrame->Visible = false;
	ChannelButton = WenkiButton(this, ChannelPicture(2), 46, 4, 40, 20, "Switch chat");
	ChannelButton->OnMouseUp = [this] { OpenChannelList(); };
	ChannelButton->OnRightMouseUp = [this] { ToggleChannelList(); };
	for (std::int32_t k = 1; k <= 5; ++k) {
		auto *entry = WenkiButton(this, "", 46, -1 - 20 * k, 40, 20);
		entry->Tag = k;
		entry->Visible = false;
		entry->OnMouseUpTag = [this](std::int32_t tag) { ChooseListedChannel(tag); };
		ChannelListButtons[static_cast<std::size_t>(k)] = entry;
	}
	EmojiButton = WenkiButton(this, "Btn_expression_1", 169, 3, 21, 21, "Chat emoji");
	EmojiButton->OnMouseUp = [this] { ToggleEmojiPanel(); };
	EmojiPanel = new TJarvo_panel(this);
	EmojiPanel->Setup("panel_expression_1", 0, -99, 274, 79);
	EmojiPanel->Visible = false;
	for (std::size_t n = 1; n <= 30; ++n) {
		EmojiBacks[n] = new TJarvo_panel(this);
		EmojiBacks[n]->Setup("back_Expre", 0, 0, 21, 19);
		EmojiBacks[n]->Visible = false;
		EmojiIcons[n] = new TJarvo_panel(this);
		EmojiIcons[n]->Setup("icon_expre_" + std::to_string(n), 0, 0, kCell, kCell, true, 0, 0, kCell, kCell);
		EmojiIcons[n]->Visible = false;
	}
	SmallClose = WenkiButton(this, "Btn_Close_s_1", 0, -103, 17, 17);
	SmallClose->Visible = false;
	SmallClose->OnMouseUp = [this] { HideEmojiPanel(); };
	ArchiveButton = WenkiButton(this, "btn_SaveChat", 201, 3, 21, 21, "Chat archive:off");
	ArchiveButton->OnMouseUp = [this] { ToggleChatArchive(); };
	MsgUp = WenkiButton(this, "Btn_MsgUp", 190, 3, 11, 11, "Previous");
	MsgUp->OnMouseUp = [this] { HistoryPrev(); };
	MsgDown = WenkiButton(this, "Btn_MsgDn", 190, 15, 11, 11, "Next");
	MsgDown->OnMouseUp = [this] { HistoryNext(); };
	HudEnter(ChatWindows().SecondBar, this);
	Relayout();
}

TWenki_InputBar::~TWenki_InputBar() { HudLeave(ChatWindows().SecondBar, this); }

void TWenki_InputBar::ShowChannelPicture(std::uint8_t n)
{
	ChannelButton->Setup(ChannelPicture(n), ChannelButton->Left, ChannelButton->Top, 40, 20);
}

void TWenki_InputBar::FocusEditor()
{
	if (Handler != nullptr && Handler->InputDevice != nullptr) Handler->InputDevice->SetFocus(Editor);
}

void TWenki_InputBar::FocusNameBox()
{
	if (Handler != nullptr && Handler->InputDevice != nullptr) Handler->InputDevice->SetFocus(NameEditor);
}

void TWenki_InputBar::AnnounceWhisper(std::int32_t id, std::string_view name)
{
	NameEditor->SetText(name);
	NameEditor->ReadOnly = false;
	TWenkiTalkMsgForm *pane = ChatWindows().ChatPane;
	if (pane == nullptr) return;
	if (!pane->NameHit) {
		std::string line = "Whisper <<" + std::string(name) + ">>";
		if (IsGameMasterId(ChatWorld().PlayerId())) line += "(" + std::to_string(id) + ")";
		pane->AddMessage(id, line, 10, -1, false);
	}
	pane->NameHit = false;
}

void TWenki_InputBar::RecentResized() { Widgets().ShowRecentNames(RecentNames); }

void TWenki_InputBar::OpenChannelList()
{
	if (ChannelFrame->Visible) {
		ChannelFrame->Visible = false;
		Widgets().SetEntriesVisible(false);
		return;
	}
	ChannelFrame->Visible = true;
	Widgets().FillEntries();
	Widgets().SetEntriesVisible(true);
}

void TWenki_InputBar::ToggleChannelList()
{
	ChannelFrame->Visible = !ChannelFrame->Visible;
	Widgets().FillEntries();
	Widgets().FlipEntries();
}

void TWenki_InputBar::ChooseListedChannel(std::int32_t k)
{
	if (k < 1 || k > 5) return;
	for (std::uint8_t c = 1; c <= 6; ++c)
		ChannelChosen[c] = false;
	Widgets().FlipEntries();
	const std::uint8_t c = ChannelListOf[static_cast<std::size_t>(k)];
	ChannelChosen[c] = true;
	ShowChannelPicture(c);
	SetChannel(c);
	ChannelFrame->Visible = !ChannelFrame->Visible;
	if (c != 3) RecentPanel->Visible = false;
}

void TWenki_InputBar::EditorClick()
{
	if (Channel == 3 && !NameEditor->Text.empty()) {
		ResolveWhisperName();
		FocusEditor();
	}
}

void TWenki_InputBar::PickRecentWhisperName(std::int32_t index)
{
	if (EmojiPanel->Visible) return;
	if (index >= 0 && index < static_cast<std::int32_t>(RecentNames.size())
	    && RecentNames[static_cast<std::size_t>(index)] != NameEditor->Text) {
		NameEditor->SetText(RecentNames[static_cast<std::size_t>(index)]);
		ResolveWhisperName();
	}
}

void TWenki_InputBar::ToggleEmojiPanel() { Widgets().SetEmojiPanelVisible(!EmojiPanel->Visible); }

void TWenki_InputBar::HideEmojiPanel() { Widgets().SetEmojiPanelVisible(false); }

void TWenki_InputBar::ToggleChatArchive()
{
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
	Editor->Clear();
	RecentNames.clear();
	RecentResized();
	NameEditor->Clear();
	SetChannel(2);
	History.clear();
	HistoryCount = 0;
	HistoryPos = 0;
}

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
		const std::int32_t col = (n - 1) % 10, row = (n - 1) / 10;
		EmojiIcons[static_cast<std::size_t>(n)]->SetPosition(W - 243 + 23 * col, 20 * row - 87);
		EmojiBacks[static_cast<std::size_t>(n)]->SetPosition(W - 246 + 23 * col, 20 * row - 89);
	}
	EmojiPanel->SetPosition(W - 256, -99);
	Editor->Setup("", 17, 32, width - 37, 36);
	Editor->CaretPos = Editor->TextLength;
	Editor->CaretColumn = Editor->TextLength;
	ChannelStrip->Width = width;
	InputBack->Width = width;
}

TRect TWenki_InputBar::EmojiCellRect(int code) const
{
	const TPoint p = GetScreenPos();
	const std::int32_t W = ChatWorld().ChatSurfaceWidth();
	const std::int32_t l = p.X + W - 246 + 23 * (code % 10), t = p.Y - 87 + 20 * (code / 10);
	return { l, t, l + 18, t + 16 };
}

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
	if (!EmojiPanel->Visible) return;
	const int code = EmojiAt(x, y);
	if (code < 0) return;
	TJarvo_panel *back = EmojiBacks[static_cast<std::size_t>(code + 1)];
	back->Setup("back_expre_3", back->Left, back->Top, 21, 19);
	EmojiPressed = true;
	ClearHoveredSpeakers();
}

void TWenki_InputBar::EmojiMouseUp(std::int32_t x, std::int32_t y)
{
	if (!EmojiPanel->Visible) return;
	const int code = EmojiAt(x, y);
	if (code < 0) return;
	TJarvo_panel *back = EmojiBacks[static_cast<std::size_t>(code + 1)];
	back->Setup("back_expre_3", back->Left, back->Top, 21, 19);
	EmojiPressed = false;
	if (Editor->TextLength > Editor->MaxLength - 2) return;
	ClearHoveredSpeakers();
	InsertEmoji(code);
}

void TWenki_InputBar::EmojiHover(std::int32_t x, std::int32_t y)
{
	if (EmojiPressed) return;
	const int hovered = EmojiAt(x, y);
	for (int n = 1; n <= 30; ++n) {
		TJarvo_panel *back = EmojiBacks[static_cast<std::size_t>(n)];
		back->Setup(n - 1 == hovered ? "back_expre_2" : "back_expre", back->Left, back->Top, 21, 19);
	}
	EmojiHovering = hovered >= 0;
	if (hovered < 0) return;
	ClearHoveredSpeakers();
	const TJarvo_panel *back = EmojiBacks[static_cast<std::size_t>(hovered + 1)];
	const std::string caption = std::string(kEmoteCodes[static_cast<std::size_t>(hovered)])
	    + std::string(kEmojiCaptions[static_cast<std::size_t>(hovered)]);
	DrawTextHintBoxOnChatWindow(back->Left + Left + 50, back->Top + Top - 2, caption, 0xFF0000, 0xF98B3D, 0xFFFFFF);
}

void TWenki_InputBar::DrawEditorEmoji() const
{
	const std::int32_t s = Editor->CaretPos - Editor->CaretColumn;
	const std::int32_t H = ChatWorld().ChatSurfaceHeight();
	for (const EmojiHit &hit : EmojiHits(Editor->Text)) {
		const auto i = static_cast<std::int32_t>(hit.Pos) + 1;
		if (i <= s) continue;
		UiDrawPicPart(UiPicIndex("icon_expre_" + std::to_string(hit.Code + 1)), 20 + 8 * (i - 1) - 8 * s, H - 45, 0,
		    kCell * EmojiFrame, kCell, kCell);
	}
}

void TWenki_InputBar::Show()
{
	ArchiveButton->SetHint(ChatWorld().ChatArchiveOn() ? "Chat archive:on" : "Chat archive:off");
	TJarvo_Form::Show();
}

void TWenki_InputBar::Draw()
{
	TJarvo_Form::Draw();
	std::uint8_t marked = Channel;
	for (std::uint8_t c = 1; c <= 6; ++c)
		if (ChannelChosen[c]) marked = c;
	ShowChannelPicture(marked);
	const TPoint p = GetScreenPos();
	const std::int32_t px = Handler != nullptr && Handler->InputDevice != nullptr ? Handler->InputDevice->X : -1;
	const std::int32_t py = Handler != nullptr && Handler->InputDevice != nullptr ? Handler->InputDevice->Y : -1;
	const bool open = WenkiIn(px, py, p.X + 46, p.Y, 40, 20)
	    || (ChannelFrame->Visible && WenkiIn(px, py, p.X + 46, p.Y - 127, 40, 127));
	ChannelFrame->Visible = open;
	Widgets().FillEntries();
	Widgets().SetEntriesVisible(open);
	if (ChatWorld().AllianceId() != 0) {
		ChannelFrame->Setup("icon_Channelframe_1", 43, -105, 46, 105);
	} else {
		ChannelFrame->Setup("icon_Channelframe_2", 43, -85, 46, 87, true, 0, 0, 46, 67);
		ChannelListButtons[5]->Visible = false;
	}
	if (!RecentNames.empty() && Channel == 3) {
		const TPoint r = RecentPanel->GetScreenPos();
		RecentPanel->Visible = WenkiIn(px, py, p.X + 70, p.Y + 1, 86, 22)
		    || (RecentPanel->Visible && WenkiIn(px, py, r.X, r.Y, RecentPanel->Width, RecentPanel->Height));
	}
	if (++EmojiFrameCounter % 7 == 0) {
		EmojiFrameCounter = 0;
		EmojiFrame = EmojiFrame == 0 ? 1 : 0;
	}
	DrawEditorEmoji();
	if (EmojiPanel->Visible) FollowEmojiFocus();
	if (Editor->Focused) RecentPanel->Visible = false;
	const std::uint32_t now = platform::TickCount();
	if (platform::TicksSince(now, LastPanelTick) >= kPanelFrameMs) {
		LastPanelTick = now;
		PanelFrame = PanelFrame == 0 ? 1 : 0;
		for (std::size_t n = 1; n <= 30; ++n) {
			TJarvo_panel *icon = EmojiIcons[n];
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
	if (EmojiPanel->Visible) EmojiHover(Input.X, Input.Y);
	if (!Visible) return;
	BlinkStep(platform::TickCount());
	UiDrawPicPart(UiPicIndex("Anim_GotMailS_1"), Left + 25, Top + 3, 0, 21 * BlinkFrame, 21, 21);
}

void TWenki_InputBar::MouseUp(ShiftState, std::int32_t X, std::int32_t Y)
{
	const std::int32_t H = ChatWorld().ChatSurfaceHeight();
	if (WenkiIn(X, Y, 86, H - 80, 82, 22)) SetChannel(3);
	const TPoint p = GetScreenPos();
	if (WenkiIn(X, Y, p.X + 25, p.Y + 3, 21, 21)) ChatWorld().ShowMailBox();
}

} // namespace orvel
