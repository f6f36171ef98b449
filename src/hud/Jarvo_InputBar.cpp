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

constexpr std::int32_t kBarTop = 600 - 25;
constexpr std::uint32_t kLayoutMs = 500;
constexpr std::int32_t kEmojiCell = 16;

bool InRect(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h)
{
	return x >= l && x < l + w && y >= t && y < t + h;
}

TJarvo_FixedButton *MakeButton(TJarvo_GrBasic *parent, std::string_view pic, std::int32_t l, std::int32_t t,
    std::int32_t w, std::int32_t h, std::string_view hint = {})
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, l, t, w, h);
	if (!hint.empty()) b->SetHint(hint);
	return b;
}

} // namespace

ChatWindowSet &ChatWindows()
{
	static ChatWindowSet set;
	return set;
}

TJarvo_InputBar *MainInputBar() { return ChatWindows().InputBar; }
TWenki_InputBar *SecondInputBar() { return ChatWindows().SecondBar; }

ChatInputLogic *ChatBarInUse()
{
	if (ChatWorld().ChatWindowShown() && SecondInputBar() != nullptr) return SecondInputBar();
	return MainInputBar();
}

TJarvo_InputBar::TJarvo_InputBar(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TJarvo_InputBar";
	Setup("main_input_1", 0, 575, 491, 26);
	Visible = false;
	Movable = false;
	// Escape would leave no way to chat until the next world entry: it passes over the bar,
	// as over the chat box above it.
	EscapeCloses = false;
	Editor = new TEditor(this);
	Editor->Setup("", 146, 0, 271, 20);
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
	NameEditor->Setup("", 58, 0, 95, 20);
	NameEditor->SetMaxLength(10);
	NameEditor->ReadOnly = true;
	NameEditor->Visible = false;
	NameEditor->SetText("Local chat");
	NameEditor->OnEnter = [this] { ResolveWhisperName(); };
	NameEditor->OnMouseUp = [this] { WhisperNameClick(); };
	RecentPanel = new TJarvo_panel(this);
	RecentPanel->Setup("", 24, -32, 120, 36);
	RecentPanel->SetBorder(7, 7, 7, 7);
	RecentPanel->Visible = false;
	RecentList = new TJarvo_SelectText(RecentPanel);
	RecentList->SetBounds(24, 8, 110, 20);
	RecentList->SetLineHeight(20);
	RecentList->OnClick = [this](std::int32_t i) { PickRecentWhisperName(i); };
	ChannelFrame = new TJarvo_panel(this);
	ChannelFrame->Setup("icon_Channelframe_1", 18, -107, 46, 107);
	ChannelFrame->Visible = false;
	ChannelButton = MakeButton(this, ChannelPicture(2), 21, 0, 40, 20, "Switch chat");
	ChannelButton->OnMouseUp = [this] { CycleChannel(); };
	ChannelButton->OnRightMouseUp = [this] { ToggleChannelList(); };
	for (std::int32_t k = 1; k <= 5; ++k) {
		auto *entry = MakeButton(this, "", 21, -20 * k - 3, 40, 20);
		entry->Tag = k;
		entry->Visible = false;
		entry->OnMouseUpTag = [this](std::int32_t tag) { ChooseListedChannel(tag); };
		ChannelListButtons[static_cast<std::size_t>(k)] = entry;
	}
	EmojiButton = MakeButton(this, "Btn_expression_1", 438, 0, 21, 21, "Chat emoji");
	EmojiButton->OnMouseUp = [this] { ToggleEmojiPanel(); };
	EmojiPanel = new TJarvo_panel(this);
	EmojiPanel->Setup("panel_expression_1", 415, -99, 274, 79);
	EmojiPanel->Visible = false;
	for (std::size_t n = 1; n <= 30; ++n) {
		EmojiBacks[n] = new TJarvo_panel(this);
		EmojiBacks[n]->Setup("back_Expre", 0, 0, 21, 19);
		EmojiBacks[n]->Visible = false;
		EmojiIcons[n] = new TJarvo_panel(this);
		EmojiIcons[n]->Setup(
		    "icon_expre_" + std::to_string(n), 0, 0, kEmojiCell, kEmojiCell, true, 0, 0, kEmojiCell, kEmojiCell);
		EmojiIcons[n]->Visible = false;
	}
	SmallClose = MakeButton(this, "Btn_Close_s_1", 648, -103, 17, 17);
	SmallClose->Visible = false;
	SmallClose->OnMouseUp = [this] { HideEmojiPanel(); };
	MsgUp = MakeButton(this, "Btn_MsgUp", 459, 0, 11, 11, "Previous");
	MsgUp->OnMouseUp = [this] { HistoryPrev(); };
	MsgDown = MakeButton(this, "Btn_MsgDn", 459, 11, 11, 11, "Next");
	MsgDown->OnMouseUp = [this] { HistoryNext(); };
	SwitchButton = MakeButton(this, "Btn_SwitchMsgForm_1", 470, 0, 21, 21);
	SwitchButton->OnMouseUp = [this] { SwitchMsgForm(); };
	ChannelChosen = {};
	ChannelChosen[2] = true;
	HudEnter(ChatWindows().InputBar, this);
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
	channelPicRevision_ = PicNamesRevision();
}

void TJarvo_InputBar::ShowNameBox(bool whisper) { NameEditor->Visible = whisper; }

void TJarvo_InputBar::FocusEditor()
{
	if (Handler != nullptr && Handler->InputDevice != nullptr) Handler->InputDevice->SetFocus(Editor);
}

void TJarvo_InputBar::FocusNameBox()
{
	if (Handler != nullptr && Handler->InputDevice != nullptr) Handler->InputDevice->SetFocus(NameEditor);
}

void TJarvo_InputBar::AnnounceWhisper(std::int32_t id, std::string_view name)
{
	std::string line = "Whisper <<" + std::string(name) + ">>";
	if (IsGameMasterId(ChatWorld().PlayerId())) line += "(" + std::to_string(id) + ")";
	RefusalLine(line, id);
}

void TJarvo_InputBar::RecentResized() { Widgets().ShowRecentNames(RecentNames); }

void TJarvo_InputBar::CycleChannel()
{
	if (ChannelFrame->Visible) return;
	std::uint8_t k = 0;
	for (std::uint8_t c = 1; c <= 5 && k == 0; ++c)
		if (ChannelChosen[c]) k = c;
	if (k == 0) return;
	SelectChannel(k == 5 ? 1 : static_cast<std::uint8_t>(k + 1));
}

void TJarvo_InputBar::ToggleChannelList()
{
	ChannelFrame->Visible = !ChannelFrame->Visible;
	Widgets().FillEntries();
	Widgets().FlipEntries();
}

void TJarvo_InputBar::ChooseListedChannel(std::int32_t k)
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
}

void TJarvo_InputBar::EditorClick()
{
	if (Channel == 3 && !NameEditor->Text.empty()) {
		ResolveWhisperName();
		FocusEditor();
	}
}

void TJarvo_InputBar::WhisperNameClick()
{
	if (RecentNames.empty()) return;
	RecentPanel->Visible = !RecentPanel->Visible;
	if (!RecentPanel->Visible && !NameEditor->Text.empty()) FocusEditor();
}

void TJarvo_InputBar::PickRecentWhisperName(std::int32_t index)
{
	if (index >= 0 && index < static_cast<std::int32_t>(RecentNames.size())
	    && RecentNames[static_cast<std::size_t>(index)] != NameEditor->Text) {
		NameEditor->SetText(RecentNames[static_cast<std::size_t>(index)]);
		ResolveWhisperName();
	}
	RecentPanel->Visible = false;
}

void TJarvo_InputBar::ToggleEmojiPanel() { Widgets().SetEmojiPanelVisible(!EmojiPanel->Visible); }

void TJarvo_InputBar::HideEmojiPanel() { Widgets().SetEmojiPanelVisible(false); }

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
	if (mode == 2 && !ChatWorld().WindowedGame()) return;
	for (const TJarvo_GrBasic *w : widgets)
		const_cast<TJarvo_GrBasic *>(w)->Visible = false;
	RecentPanel->Visible = false;
	Widgets().SetEntriesVisible(false);
	ChannelFrame->Visible = false;
	if (mode == 2) {
		Setup("", 0, kBarTop, 0, 0);
		SwitchButton->Setup("Btn_SwitchMsgForm_2", 0, 0, 21, 21);
	} else if (mode == 3) {
		Setup("Btn_SwitchMsgForm_1", 0, kBarTop, 21, 21);
		SwitchButton->Setup("Btn_SwitchMsgForm_1", 21, 0, 21, 21);
	}
	LayoutDone = false;
}

void TJarvo_InputBar::Relayout(bool force)
{
	const std::uint32_t now = platform::TickCount();
	if (!force && LayoutDone && platform::TicksSince(now, LastLayoutTick) < kLayoutMs) return;
	LayoutDone = true;
	LastLayoutTick = now;
	LayoutFrame = 1 - LayoutFrame;
	Compact = Hud().MainBarExtended();
	const std::int32_t d = Compact ? -40 : 0;
	if (Compact)
		Setup("main_input_s", 0, 575, 454, 23);
	else
		Setup("main_input_1", 0, 575, 491, 26);
	const std::int32_t editorWidth = Compact ? 254 : 271;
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
	Editor->Clear();
	RecentNames.clear();
	RecentResized();
	NameEditor->Clear();
	SetChannel(2);
	SetClosable(0);
	History.clear();
	HistoryCount = 0;
	HistoryPos = 0;
}

bool TJarvo_InputBar::IsBattleHotKey(std::uint16_t key, ShiftState shift)
{
	if ((shift & platform::ssAlt) == 0) return false;
	return key == 65 || key == 67 || key == 68 || key == 72 || key == 82 || key == 83;
}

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
	if (!EmojiPanel->Visible) return;
	const int code = EmojiAt(x, y);
	if (code < 0) return;
	EmojiBacks[static_cast<std::size_t>(code + 1)]->Setup(
	    "back_expre_3", EmojiBacks[1 + code]->Left, EmojiBacks[1 + code]->Top, 21, 19);
	EmojiPressed = true;
}

void TJarvo_InputBar::EmojiMouseUp(std::int32_t x, std::int32_t y)
{
	if (!EmojiPanel->Visible) return;
	const int code = EmojiAt(x, y);
	if (code < 0) return;
	TJarvo_panel *back = EmojiBacks[static_cast<std::size_t>(code + 1)];
	back->Setup("back_expre_3", back->Left, back->Top, 21, 19);
	EmojiPressed = false;
	InsertEmoji(code);
}

void TJarvo_InputBar::EmojiHover(std::int32_t x, std::int32_t y)
{
	if (EmojiPressed) return;
	const int hovered = EmojiAt(x, y);
	for (int n = 1; n <= 30; ++n) {
		TJarvo_panel *back = EmojiBacks[static_cast<std::size_t>(n)];
		back->Setup(n - 1 == hovered ? "back_expre_2" : "back_expre", back->Left, back->Top, 21, 19);
	}
	if (hovered < 0) return;
	const TPoint icon = EmojiIcons[static_cast<std::size_t>(hovered + 1)]->GetScreenPos();
	const std::string caption = std::string(kEmoteCodes[static_cast<std::size_t>(hovered)])
	    + std::string(kEmojiCaptions[static_cast<std::size_t>(hovered)]);
	DrawTextHintBox(icon.X + 50, icon.Y - 2, caption, 0xFF0000, 0xF98B3D, 0xFFFFFF);
}

void TJarvo_InputBar::DrawEditorEmoji() const
{
	const std::int32_t s = Editor->CaretPos - Editor->CaretColumn;
	for (const EmojiHit &hit : EmojiHits(Editor->Text)) {
		const auto position = static_cast<std::int32_t>(hit.Pos) + 1;
		if (position <= s) continue;
		UiDrawPicPart(UiPicIndex("icon_expre_" + std::to_string(hit.Code + 1)), 165 + 8 * (position - 1) - (8 * s + 16),
		    577, 0, kEmojiCell * EmojiFrame, kEmojiCell, kEmojiCell);
	}
}

void TJarvo_InputBar::Draw()
{
	TJarvo_FixedForm::Draw();
	const TTalkMsgForm *box = HudWindows().TalkMsgForm;
	const std::uint8_t mode = box != nullptr ? box->FormMode : 0;
	UpdateSwitchButton(mode);
	ChatBarWorld &world = ChatWorld();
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
	const std::int32_t px = Handler != nullptr && Handler->InputDevice != nullptr ? Handler->InputDevice->X : -1;
	const std::int32_t py = Handler != nullptr && Handler->InputDevice != nullptr ? Handler->InputDevice->Y : -1;
	if ((mode <= 1 && InRect(px, py, p.X + 28, p.Y, 40, 21))
	    || (ChannelFrame->Visible && InRect(px, py, p.X + 28, p.Y - 127, 40, 127))) {
		ChannelFrame->Visible = true;
		Widgets().FillEntries();
		Widgets().SetEntriesVisible(true);
	} else {
		ChannelFrame->Visible = false;
		Widgets().SetEntriesVisible(false);
	}
	if (world.AllianceId() == 0) {
		ChannelFrame->Setup("icon_Channelframe_2", 18, -87, 46, 87, true, 0, 0, 46, 67);
		ChannelListButtons[5]->Visible = false;
	} else {
		ChannelFrame->Setup("icon_Channelframe_1", 18, -107, 46, 107);
	}
	if (!RecentNames.empty()) {
		const TPoint r = RecentPanel->GetScreenPos();
		RecentPanel->Visible = InRect(px, py, p.X + 70, p.Y + 1, 86, 22)
		    || (RecentPanel->Visible && InRect(px, py, r.X, r.Y, RecentPanel->Width, RecentPanel->Height));
	} else {
		RecentPanel->Visible = false;
	}
	if (++EmojiFrameCounter >= 7) {
		EmojiFrameCounter = 0;
		EmojiFrame = 1 - EmojiFrame;
	}
	DrawEditorEmoji();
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
	UiTextBox(x + 5, 535, 2, 0xFFFFFF, 0, 8 * static_cast<std::int32_t>(count.size()), 12, count);
}

void TJarvo_InputBar::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	if (EmojiPanel->Visible) EmojiHover(Input.X, Input.Y);
	const TTalkMsgForm *box = HudWindows().TalkMsgForm;
	if (box != nullptr && box->FormMode == 2) return;
	BlinkStep(platform::TickCount());
	const TPoint p = GetScreenPos();
	UiDrawPicPart(mailPic_.Get(), p.X, p.Y, 0, 21 * BlinkFrame, 21, 21);
}

void TJarvo_InputBar::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	const TPoint p = GetScreenPos();
	if (InRect(X, Y, p.X, p.Y, 22, 22)) ChatWorld().ShowMailBox();
	if (InRect(X, Y, 70, 576, 86, 22)) SetChannel(3);
}

void TJarvo_InputBar::SwitchMsgForm()
{
	ChatBarWorld &world = ChatWorld();
	world.HidePlayerMenus();
	if (!world.WindowedGame()) return;
	TTalkMsgForm *box = HudWindows().TalkMsgForm;
	TWorldMsgForm *worldBox = HudWindows().WorldMsgForm;
	TWenki_InputBar *second = SecondInputBar();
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
			TakeOver(*second);
			second->Hide();
		}
		if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) pane->Hide();
		world.HideChatWindow();
		return;
	}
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
	if (second != nullptr) second->TakeOver(*this);
	ShowChatWindowParts();
}

} // namespace orvel
