// The parts both chat input bars share.
#include "hud/ChatBarParts.h"

#include "hud/ChatBarWorld.h"
#include "hud/Jarvo_CharMsg.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Builds the widgets of a chat input bar as children of one form and turns their events into chat
// actions. The Make methods fill the widget pointers and the other methods use those pointers
// directly, so a bar makes its parts before anything toggles, draws or clears them. Sending,
// stepping through the history and resolving a whisper name go to the base class, while the code
// here keeps the widgets in step with its state. The widgets' own Visible flags hold whether the
// channel list and the emoji panel are open. The event handlers capture this object, so it must
// live as long as they can fire.
constexpr std::int32_t kEmojiCell = 16;

} // namespace

TJarvo_FixedButton *ChatBarParts::MakeButton(std::string_view pic, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, std::string_view hint)
{
	auto *b = new TJarvo_FixedButton(&form_);
	b->Setup(pic, left, top, width, height);
	if (!hint.empty()) b->SetHint(hint);
	return b;
}

void ChatBarParts::MakeEditor(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
	Editor = new TEditor(&form_);
	Editor->Setup("", left, top, width, height);
	Editor->SetMaxLength(60);
	Editor->PasteAllowed = true;
	Editor->SetHint("Press Ctrl+V to paste     \rPgUp/PgDown to repeat");
	// The page keys, the wheel and the two history buttons all end in the same two methods, so
	// they share one history position.
	Editor->OnEnter = [this] { SendChat(); };
	Editor->OnPageUp = [this] { HistoryPrev(); };
	Editor->OnPageDown = [this] { HistoryNext(); };
	Editor->OnMouseWheelUp = [this] { HistoryPrev(); };
	Editor->OnMouseWheelDown = [this] { HistoryNext(); };
	Editor->OnMouseUp = [this] { EditorClick(); };
}

void ChatBarParts::MakeNameBox(
    std::string_view pic, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
	NameEditor = new TJarvo_Editor(&form_);
	NameEditor->Setup(pic, left, top, width, height);
	NameEditor->SetMaxLength(10);
	NameEditor->ReadOnly = true;
	NameEditor->OnEnter = [this] { ResolveWhisperName(); };
}

void ChatBarParts::MakeRecentNames()
{
	RecentPanel = new TJarvo_panel(&form_);
	// Place and height hold only until RecentResized fits the panel to the number of names.
	RecentPanel->Setup("", 24, -32, 120, 36);
	RecentPanel->SetBorder(7, 7, 7, 7);
	RecentPanel->Visible = false;
	RecentList = new TJarvo_SelectText(RecentPanel);
	RecentList->SetBounds(24, 8, 110, 20);
	RecentList->SetLineHeight(20);
	RecentList->OnClick = [this](std::int32_t i) { PickRecentWhisperName(i); };
}

void ChatBarParts::MakeChannelList(std::int32_t frameLeft, std::int32_t frameTop, std::int32_t buttonLeft,
    std::int32_t buttonTop, std::int32_t entryBase)
{
	ChannelFrame = new TJarvo_panel(&form_);
	// The height is the negated top, so the frame ends at the bar's upper edge: a top of -110
	// gives a height of 110 and a bottom at 0.
	ChannelFrame->Setup("icon_Channelframe_1", frameLeft, frameTop, 46, -frameTop);
	ChannelFrame->Visible = false;
	ChannelButton = MakeButton(ChannelPicture(2), buttonLeft, buttonTop, 40, 20, "Switch chat");
	ChannelButton->OnRightMouseUp = [this] { ToggleChannelList(); };
	for (std::int32_t k = 1; k <= 5; ++k) {
		// Entries stack upwards: with a base of 0, entry 1 is at -20 and entry 5 at -100. The
		// picture stays empty until FillEntries sets it, and slot 0 of the array is unused.
		auto *entry = MakeButton("", buttonLeft, entryBase - 20 * k, 40, 20);
		entry->Tag = k;
		entry->Visible = false;
		entry->OnMouseUpTag = [this](std::int32_t tag) { ChooseListedChannel(tag); };
		ChannelListButtons[static_cast<std::size_t>(k)] = entry;
	}
}

void ChatBarParts::MakeEmojiPanel(
    std::int32_t buttonLeft, std::int32_t buttonTop, std::int32_t panelLeft, std::int32_t closeLeft)
{
	EmojiButton = MakeButton("Btn_expression_1", buttonLeft, buttonTop, 21, 21, "Chat emoji");
	EmojiButton->OnMouseUp = [this] { ToggleEmojiPanel(); };
	// Made top first (the first child is painted last): the close button, the icons, the
	// backs behind them, the panel behind all.
	SmallClose = MakeButton("Btn_Close_s_1", closeLeft, -103, 17, 17);
	SmallClose->Visible = false;
	SmallClose->OnMouseUp = [this] { HideEmojiPanel(); };
	for (std::size_t n = 1; n <= 30; ++n) {
		EmojiIcons[n] = new TJarvo_panel(&form_);
		// Widget n shows emoji code n - 1. All cells start at 0, 0, so the bar has to place them.
		EmojiIcons[n]->Setup(
		    "icon_expre_" + std::to_string(n), 0, 0, kEmojiCell, kEmojiCell, true, 0, 0, kEmojiCell, kEmojiCell);
		EmojiIcons[n]->Visible = false;
	}
	for (std::size_t n = 1; n <= 30; ++n) {
		EmojiBacks[n] = new TJarvo_panel(&form_);
		EmojiBacks[n]->Setup("back_Expre", 0, 0, 21, 19);
		EmojiBacks[n]->Visible = false;
	}
	EmojiPanel = new TJarvo_panel(&form_);
	EmojiPanel->Setup("panel_expression_1", panelLeft, -99, 274, 79);
	EmojiPanel->Visible = false;
}

void ChatBarParts::MakeHistoryButtons(std::int32_t left, std::int32_t upTop, std::int32_t downTop)
{
	MsgUp = MakeButton("Btn_MsgUp", left, upTop, 11, 11, "Previous");
	MsgUp->OnMouseUp = [this] { HistoryPrev(); };
	MsgDown = MakeButton("Btn_MsgDn", left, downTop, 11, 11, "Next");
	MsgDown->OnMouseUp = [this] { HistoryNext(); };
}

void ChatBarParts::FocusEditor()
{
	if (form_.Handler != nullptr && form_.Handler->InputDevice != nullptr) form_.Handler->InputDevice->SetFocus(Editor);
}

void ChatBarParts::FocusNameBox()
{
	if (form_.Handler != nullptr && form_.Handler->InputDevice != nullptr)
		form_.Handler->InputDevice->SetFocus(NameEditor);
}

// Rebuilds the list widget from RecentNames, so it must run after each change to them. The panel
// grows upwards with its bottom kept at 0: three names give a height of 72 and a top of -72, no
// names a height of 12.
void ChatBarParts::RecentResized()
{
	const auto count = static_cast<std::int32_t>(RecentNames.size());
	RecentList->Clear();
	for (const std::string &name : RecentNames)
		RecentList->AddItem(name);
	RecentPanel->Height = 20 * count + 12;
	RecentPanel->Top = -RecentPanel->Height;
	RecentList->SetHeight(20 * count);
}

void ChatBarParts::ToggleChannelList()
{
	ChannelFrame->Visible = !ChannelFrame->Visible;
	// The entries get their pictures before they are flipped, so an opening list shows the current
	// channels. Frame and entries each invert their own flag and stay together only while both
	// start from the same state.
	FillEntries();
	FlipEntries();
}

void ChatBarParts::ChooseListedChannel(std::int32_t k)
{
	// Tag k indexes the entry arrays, whose slot 0 is no entry.
	if (k < 1 || k > 5) return;
	// Clearing all six flags first leaves exactly one channel chosen, and so five others for the
	// five entries.
	for (std::uint8_t c = 1; c <= 6; ++c)
		ChannelChosen[c] = false;
	FlipEntries();
	const std::uint8_t c = ChannelListOf[static_cast<std::size_t>(k)];
	ChannelChosen[c] = true;
	ShowChannelPicture(c);
	SetChannel(c);
	ChannelFrame->Visible = !ChannelFrame->Visible;
}

void ChatBarParts::EditorClick()
{
	// On channel 3, a click into the line resolves the name in the box first, then gives the line
	// the focus.
	if (Channel == 3 && !NameEditor->Text.empty()) {
		ResolveWhisperName();
		FocusEditor();
	}
}

void ChatBarParts::TakeRecentName(std::int32_t index)
{
	// An index outside the list is ignored, and a name already in the box is not resolved again.
	if (index >= 0 && index < static_cast<std::int32_t>(RecentNames.size())
	    && RecentNames[static_cast<std::size_t>(index)] != NameEditor->Text) {
		NameEditor->SetText(RecentNames[static_cast<std::size_t>(index)]);
		ResolveWhisperName();
	}
}

void ChatBarParts::ClearLineForWorld()
{
	Editor->Clear();
	RecentNames.clear();
	// Needs the names cleared first, since it fills the list from them.
	RecentResized();
	NameEditor->Clear();
	SetChannel(2);
}

void ChatBarParts::ClearHistory()
{
	History.clear();
	// Count and position refer to the lines in History, so all three are reset together.
	HistoryCount = 0;
	HistoryPos = 0;
}

void ChatBarParts::FillEntries() const
{
	FillChannelList();
	for (std::size_t e = 1; e <= 5; ++e) {
		TJarvo_FixedButton *entry = ChannelListButtons[e];
		// Setup is called again only to change the picture; passing the entry's own Left and Top
		// keeps its place.
		entry->Setup(ChannelPicture(ChannelListOf[e]), entry->Left, entry->Top, 40, 20);
	}
}

void ChatBarParts::SetEntriesVisible(bool shown) const
{
	for (std::size_t k = 1; k <= 5; ++k)
		ChannelListButtons[k]->Visible = shown;
}

void ChatBarParts::FlipEntries() const
{
	for (std::size_t k = 1; k <= 5; ++k)
		ChannelListButtons[k]->Visible = !ChannelListButtons[k]->Visible;
}

void ChatBarParts::SetEmojiPanelVisible(bool shown) const
{
	EmojiPanel->Visible = shown;
	for (std::size_t n = 1; n <= 30; ++n) {
		EmojiIcons[n]->Visible = shown;
		EmojiBacks[n]->Visible = shown;
	}
	SmallClose->Visible = shown;
}

bool ChatBarParts::EmojiPanelShown() const { return EmojiPanel->Visible; }

int ChatBarParts::PressEmoji(std::int32_t x, std::int32_t y)
{
	if (!EmojiPanel->Visible) return -1;
	const int code = EmojiAt(x, y);
	if (code < 0) return -1;
	// Codes start at 0 and widgets at 1, so code 4 presses back 5.
	TJarvo_panel *back = EmojiBacks[static_cast<std::size_t>(code + 1)];
	back->Setup("back_expre_3", back->Left, back->Top, 21, 19);
	return code;
}

int ChatBarParts::MarkHoveredEmoji(std::int32_t x, std::int32_t y)
{
	const int hovered = EmojiAt(x, y);
	for (int n = 1; n <= 30; ++n) {
		TJarvo_panel *back = EmojiBacks[static_cast<std::size_t>(n)];
		// Every back is set again, which also removes the pressed picture left by PressEmoji. With
		// nothing hovered the code is -1, which no n - 1 equals, so all turn plain.
		back->Setup(n - 1 == hovered ? "back_expre_2" : "back_expre", back->Left, back->Top, 21, 19);
	}
	return hovered;
}

std::string ChatBarParts::EmojiCaption(int code)
{
	// The code indexes both tables directly, so callers must drop the -1 that means no emoji.
	return std::string(kEmoteCodes[static_cast<std::size_t>(code)])
	    + std::string(kEmojiCaptions[static_cast<std::size_t>(code)]);
}

void ChatBarParts::DrawLineEmoji(std::int32_t left, std::int32_t y) const
{
	// The number of characters scrolled off to the left. With the caret at 12 in column 8 it is 4,
	// so an emoji at character 7 is drawn at left + 16, and one starting at character 4 or earlier
	// is skipped.
	const std::int32_t s = Editor->CaretPos - Editor->CaretColumn;
	for (const EmojiHit &hit : EmojiHits(Editor->Text)) {
		const auto i = static_cast<std::int32_t>(hit.Pos) + 1;
		if (i <= s) continue;
		UiDrawPicPart(UiPicIndex("icon_expre_" + std::to_string(hit.Code + 1)), left + 8 * (i - 1) - 8 * s, y, 0,
		    kEmojiCell * EmojiFrame, kEmojiCell, kEmojiCell);
	}
}

void ChatBarParts::StepEmojiFrame()
{
	// The counter runs from 0 to 6 and the seventh call flips the frame between 0 and 1, so a full
	// cycle takes 14 calls.
	if (++EmojiFrameCounter >= 7) {
		EmojiFrameCounter = 0;
		EmojiFrame = 1 - EmojiFrame;
	}
}

std::string ChatBarParts::WhisperLine(std::int32_t id, std::string_view name)
{
	std::string line = "Whisper <<" + std::string(name) + ">>";
	// The id is added only when the local player is a game master: id 120 and name Ann give
	// "Whisper <<Ann>>(120)", for others "Whisper <<Ann>>".
	if (IsGameMasterId(ChatWorld().PlayerId())) line += "(" + std::to_string(id) + ")";
	return line;
}

TPoint ChatBarParts::PointerPos() const
{
	if (form_.Handler == nullptr || form_.Handler->InputDevice == nullptr) return { -1, -1 };
	return { form_.Handler->InputDevice->X, form_.Handler->InputDevice->Y };
}

} // namespace orvel
