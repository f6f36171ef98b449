// The hot-key help, the fee and points window, the quest mark test window and the
// item-mix formula tool.
#include "features/events/Gormi_MixItem.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteReader.h"
#include "base/TextLines.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/events/GormiWidgets.h"
#include "features/events/QuestHost.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Files.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs four small windows: hot-key help, fee state, a quest mark tester and an item-mix tool. Help
// parsing, fee lines and mix rules sit in free functions, which the form methods feed from game
// files, server bytes or edit boxes before showing the result. Each global pointer names the
// current window of its type and is reset by that window's destructor, so users test it for null.
// In the mix tool CompoundClick runs CheckMixMaterials before ResolveMix, which relies on formulas
// sorted by key and items ordered by class.
TGormi_OnLineTip *Gormi_OnLineTip = nullptr;
TGormi_Charge *Gormi_Charge = nullptr;
TGormi_GetTask *Gormi_GetTask = nullptr;
TGormi_MixItem *Gormi_MixItem = nullptr;

namespace {

using gormi::ArchivePicture;
using gormi::HiddenBar;
using gormi::FixedButton;

constexpr std::string_view kTopicFile = "txt\\hotkeyt.txt";
constexpr std::string_view kHelpFile = "txt\\hotkeye.txt";
constexpr std::string_view kChargeFile = "txt\\charge.txt";




TJarvo_Button *PushButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, std::int32_t srcW, std::int32_t srcH)
{
	auto *button = new TJarvo_Button(parent);
	button->Setup(picture, left, top, width, height, true, 0, 0, srcW, srcH);
	return button;
}

// A caption is a read-only memo. Empty text adds no line, so such a memo starts with none and can
// be filled later, as the help and fee text areas are.
TJarvo_Memo *Label(TJarvo_GrBasic *parent, std::string_view text, std::int32_t left, std::int32_t top, std::int32_t width,
    std::int32_t height, TColor colour)
{
	auto *memo = new TJarvo_Memo(parent);
	memo->SetBounds(left, top, width, height);
	memo->SetFontColor(colour);
	memo->ReadOnly = true;
	memo->TextStyle = 0;
	if (!text.empty()) memo->AddLine(text);
	return memo;
}

TJarvo_Editor *Editor(TJarvo_GrBasic *parent, std::string_view text, std::int32_t left, std::int32_t top)
{
	auto *editor = new TJarvo_Editor(parent);
	editor->Setup("editorBG", left, top, 60, 20, true, 0, 0, 50, 20);
	editor->SetFontColor(0xFFFFFF);
	editor->SetText(text);
	return editor;
}

// Rounds up, so a Max of 25 with a Page of 10 gives 3 pages. Max is raised to at least one page,
// so a short or empty list still counts as 1, and a Page of 0 is taken as 1 to avoid dividing by
// zero.
std::int32_t PagesOf(const TJarvo_ScrollButton &bar)
{
	const std::int32_t page = bar.Page > 0 ? bar.Page : 1;
	const std::int32_t most = std::max(bar.Max, page);
	return most / page + (most % page != 0 ? 1 : 0);
}

// A whole decimal number (optional sign) within [low, high].
bool DecimalIn(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t &value)
{
	while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
	while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
	// from_chars accepts a minus sign but not a plus, so the plus is removed by hand.
	if (!text.empty() && text.front() == '+') text.remove_prefix(1);
	if (text.empty()) return false;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	// The end check refuses trailing text such as 12a. A number outside the range has already been
	// stored in value by now, so callers must not use value after false.
	return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// ---- Dates of the fee window, in the fixed format of kFeeDateFormat (or the setting).

std::string FeeDateFormat()
{
	// A non-empty environment variable overrides the built-in format; an empty one counts as not
	// set.
	const char *setting = std::getenv("ORVEL_FEE_DATE_FORMAT");
	return setting != nullptr && *setting != '\0' ? std::string(setting) : std::string(kFeeDateFormat);
}

// Walks format and text side by side. YYYY, MM and DD take exactly four, two and two digits, and
// any other format character must stand in the text as it is. With format YYYY-MM-DD, 2024-1-05
// fails because the month field reads "1-". Use date only when the result is true, since it is
// assigned before the last check.
bool ParseFeeDate(std::string_view text, std::string_view format, std::chrono::year_month_day &date)
{
	// -1 marks a field not read yet, so a format that lacks the year, month or day is refused at
	// the end.
	int y = -1, m = -1, d = -1;
	std::size_t at = 0;
	for (std::size_t f = 0; f < format.size();) {
		const auto field = [&](std::size_t width, int &out) {
			if (at + width > text.size()) return false;
			int value = 0;
			for (std::size_t i = 0; i < width; ++i) {
				if (text[at + i] < '0' || text[at + i] > '9') return false;
				value = value * 10 + (text[at + i] - '0');
			}
			out = value;
			// One width moves both positions, which works because each token is as long as the
			// digits it stands for.
			at += width;
			f += width;
			return true;
		};
		if (format.substr(f, 4) == "YYYY") {
			if (!field(4, y)) return false;
		} else if (format.substr(f, 2) == "MM") {
			if (!field(2, m)) return false;
		} else if (format.substr(f, 2) == "DD") {
			if (!field(2, d)) return false;
		} else {
			if (at >= text.size() || text[at] != format[f]) return false;
			++at;
			++f;
		}
	}
	if (at != text.size() || y < 0 || m < 0 || d < 0) return false;
	date = std::chrono::year_month_day { std::chrono::year { y }, std::chrono::month { static_cast<unsigned>(m) },
		std::chrono::day { static_cast<unsigned>(d) } };
	// The digit checks alone would let 2023-02-30 through; ok() turns down days the calendar does
	// not have.
	return date.ok();
}

// Uses the same tokens as ParseFeeDate and copies everything else, so the computed end date looks
// like the start date that was parsed. Numbers are padded with zeros on the left: month 3 becomes
// 03.
std::string FormatFeeDate(const std::chrono::year_month_day &date, std::string_view format)
{
	const auto digits = [](int value, int width) {
		std::string text = std::to_string(value);
		return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, '0') + text;
	};
	std::string out;
	for (std::size_t f = 0; f < format.size();) {
		if (format.substr(f, 4) == "YYYY") {
			out += digits(static_cast<int>(date.year()), 4);
			f += 4;
		} else if (format.substr(f, 2) == "MM") {
			out += digits(static_cast<int>(static_cast<unsigned>(date.month())), 2);
			f += 2;
		} else if (format.substr(f, 2) == "DD") {
			out += digits(static_cast<int>(static_cast<unsigned>(date.day())), 2);
			f += 2;
		} else {
			out += format[f++];
		}
	}
	return out;
}

} // namespace

// ---- Hot-key help

HotKeyHelp ReadHotKeyHelp(std::string_view topics, std::string_view lines)
{
	// A topic line holds a start line number in its first three characters, one separator, then
	// the title from the fifth character on. Help lines have the same four-character prefix, which
	// is dropped unread.
	HotKeyHelp help;
	for (std::string_view line : base::SplitTextLines(topics)) {
		// Blank topic lines are skipped in both StartLines and Titles, so the two stay parallel
		// and a list row can serve as the topic index.
		if (line.empty()) continue;
		std::int64_t start = 0;
		// A line whose first three characters are no number points nowhere.
		if (!DecimalIn(line.substr(0, 3), 0, 65535, start)) start = 0;
		help.StartLines.push_back(static_cast<std::uint16_t>(start));
		help.Titles.emplace_back(line.size() > 4 ? line.substr(4) : std::string_view());
	}
	// Blank help lines are kept here, because the start numbers count lines and would point too
	// far down if any were dropped.
	for (std::string_view line : base::SplitTextLines(lines))
		help.Lines.emplace_back(line.size() > 4 ? line.substr(4) : std::string_view());
	return help;
}

std::vector<std::string> HotKeyHelp::TopicLines(std::size_t k) const
{
	std::vector<std::string> out;
	if (k >= StartLines.size()) return out;
	const std::size_t first = StartLines[k];
	const std::size_t end = k + 1 < StartLines.size() ? StartLines[k + 1] : Lines.size() + 1; // 1-based, exclusive
	// Start numbers count from 1, so 0 is raised to 1 to keep n - 1 in range, and n also stops at
	// the last line when a start number points beyond the text.
	for (std::size_t n = std::max<std::size_t>(first, 1); n < end && n <= Lines.size(); ++n)
		out.push_back(Lines[n - 1]);
	return out;
}

// Lays the topic list and the text view over each other in one window; SelectTopic and BackClick
// switch between them by visibility. The text view starts hidden.
TGormi_OnLineTip::TGormi_OnLineTip(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TGormi_OnLineTip";
	Setup("Form_onLineInfo_1", 0, 0, 469, 300);
	// A help file that cannot be read counts as empty text, so the window still opens, with no
	// topics.
	Help = ReadHotKeyHelp(platform::TryReadGameFile(kTopicFile).value_or(""), platform::TryReadGameFile(kHelpFile).value_or(""));

	SmallCloseButton = FixedButton(this, "Btn_Close_s_1", 443, 23, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	TopicList = new TGormi_SelectText(this);
	TopicList->SetBounds(23, 68, 417, 170);
	TopicList->SetFontColor(0xFFF5);
	TopicList->NoWheelScroll = 1;
	TopicList->FrameOnHover = false;
	TopicList->StandardFont = false;
	TopicList->OnClick = [this](std::int32_t row) { SelectTopic(row); };
	// Each title must give one row in order, because the clicked row goes to SelectTopic as the
	// topic index. A blank title becomes a space.
	for (const std::string &title : Help.Titles)
		TopicList->AddItem(title.empty() ? " " : title);
	TopicBar = HiddenBar(this, Width - 25, 65, 175);
	TopicList->SetScrollBar(TopicBar);
	// Counted after the rows are added and the bar is linked, since PagesOf reads the bar's Max
	// and Page.
	PageCount = PagesOf(*TopicBar);
	CurrentPage = 1;

	TextBar = HiddenBar(this, Width - 25, 65, 175);
	TitleLabel = Label(this, "", 20, 40, 300, 20, 0xFFFF);
	TitleLabel->Visible = false;
	PageLabel = Label(this, "", (Width - 73) / 2, 240, 73, 20, 0xFFFF);
	PageLabel->Visible = false;
	TextArea = Label(this, Help.Lines.empty() ? "" : Help.Lines.front(), 30, 70, 425, 170, 0xFFFF);
	TextArea->SetScrollBar(TextBar);
	TextArea->Visible = false;

	TopicUpButton = FixedButton(this, "Btn_ArrowUp_BS", 72, 272, 75, 25);
	TopicUpButton->OnMouseUp = [this] { TopicPageUp(); };
	TopicDownButton = FixedButton(this, "Btn_ArrowDn_BS", 157, 272, 75, 25);
	TopicDownButton->OnMouseUp = [this] { TopicPageDown(); };
	// The text view's arrows lie exactly on the topic list's arrows, so only one pair may be
	// visible at a time.
	TextDownButton = FixedButton(this, "Btn_ArrowDn_BS", 157, 272, 75, 25);
	TextDownButton->OnMouseUp = [this] { TextBar->PageForward(); };
	TextDownButton->Visible = false;
	TextUpButton = FixedButton(this, "Btn_ArrowUp_BS", 72, 272, 75, 25);
	TextUpButton->OnMouseUp = [this] { TextBar->PageUp(); };
	TextUpButton->Visible = false;
	BackButton = PushButton(this, "Btn_Cancel_s", 241, 272, 67, 25, 67, 25);
	BackButton->OnMouseUp = [this] { BackClick(); };
	BackButton->Visible = false;
	CloseButton = PushButton(this, "Btn_Close_2", 315, 272, 67, 25, 67, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };

	TopicFrame = new TJarvo_panel(this);
	TopicFrame->Setup("", 20, 65, 435, 175, true, 0, 0, 50, 50);
	TopicFrame->SetBorder(7, 7, 7, 7);
	TopicFrame->HoverHighlight = false;
	PageFrame = new TJarvo_panel(this);
	PageFrame->Setup("", Width / 2 - 73 / 2, 240, 73, 20, true, 0, 0, 50, 50);
	PageFrame->SetBorder(7, 7, 7, 7);
	PageFrame->HoverHighlight = false;
	infoIcon_ = ArchivePicture("icon_info");
}

// The global is cleared only if it still names this window, so destroying an old one does not drop
// a newer one that took its place.
TGormi_OnLineTip::~TGormi_OnLineTip()
{
	if (Gormi_OnLineTip == this) Gormi_OnLineTip = nullptr;
}

// Fills the text area with the topic's lines and swaps the topic controls for the text ones. An
// index outside the topics leaves the view as it is.
void TGormi_OnLineTip::SelectTopic(std::int32_t Index)
{
	if (Index < 0 || static_cast<std::size_t>(Index) >= Help.StartLines.size()) return;
	// The bar is reset before the new lines go in, so the topic does not open at the scroll
	// position of the one read before.
	TextBar->Reset();
	TextArea->Clear(false);
	for (const std::string &line : Help.TopicLines(static_cast<std::size_t>(Index)))
		TextArea->AddLine(line.empty() ? " " : line);
	TopicList->Visible = false;
	TopicUpButton->Visible = false;
	TopicDownButton->Visible = false;
	PageLabel->Visible = false;
	TextArea->Visible = true;
	BackButton->Visible = true;
	TextDownButton->Visible = true;
	TextUpButton->Visible = true;
}

// Reverses the visibility changes of SelectTopic and also hides the text's scroll bar. The text
// itself stays until the next topic clears it.
void TGormi_OnLineTip::BackClick()
{
	TopicList->Visible = true;
	TopicUpButton->Visible = true;
	TopicDownButton->Visible = true;
	TextArea->Visible = false;
	TextBar->Visible = false;
	BackButton->Visible = false;
	TextDownButton->Visible = false;
	TextUpButton->Visible = false;
}

void TGormi_OnLineTip::TopicPageUp()
{
	TopicBar->PageUp();
	// The page number follows from where the bar really stopped, not from counting clicks, so it
	// stays right at either end. Position 20 with a Page of 10 is page 3.
	CurrentPage = TopicBar->Position / std::max(TopicBar->Page, 1) + 1;
}

void TGormi_OnLineTip::TopicPageDown()
{
	TopicBar->PageDown();
	CurrentPage = TopicBar->Position / std::max(TopicBar->Page, 1) + 1;
}

void TGormi_OnLineTip::CloseClick() { Hide(); }

void TGormi_OnLineTip::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TGormi_OnLineTip::Draw()
{
	TJarvo_Form::Draw();
	// A visible back button means the text view is open, and the icon belongs beside that button.
	// It is drawn after the form so that it lies on top.
	if (BackButton->Visible && infoIcon_ >= 0) {
		const TPoint at = GetScreenPos();
		UiDrawPic(infoIcon_, at.X + 237, at.Y + 271);
	}
}

// ---- Fee and points

bool FeeStateLines(std::string_view body, std::vector<std::string> &lines)
{
	// The body is a state byte, a 16-bit points value, and from byte 3 on the start date as text.
	// States 1 and 2 give the period, state 3 the shortfall, and other states give no lines but
	// still return true. False means the date did not parse, and lines is then empty.
	lines.clear();
	base::ByteReader reader(body);
	const std::uint8_t state = reader.ReadU8();
	const std::int32_t points = reader.ReadU16();
	const std::string remain = "Points remain" + std::to_string(points) + "pts";
	if (state == 1 || state == 2) {
		const std::string format = FeeDateFormat();
		// The whole rest of the body is taken as the date, so extra characters after it make the
		// parse fail.
		const std::string start(body.size() > 3 ? body.substr(3) : std::string_view());
		std::chrono::year_month_day first;
		if (!ParseFeeDate(start, format, first)) return false;
		// Adding through sys_days counts real days across month ends: 2024-01-31 plus 30 days is
		// 2024-03-01.
		const std::chrono::year_month_day last { std::chrono::sys_days { first } + std::chrono::days { 30 } };
		lines.push_back(state == 1 ? "On monthly fee" : "Switched to fee mode");
		lines.push_back("Monthly fee:" + start + "to" + FormatFeeDate(last, format) + "only");
		lines.push_back(remain);
	} else if (state == 3) {
		lines.push_back("No enough points for a fee");
		lines.push_back("To toggle fee needed" + std::to_string(kFeeModeCost) + "pts");
		lines.push_back(remain);
		lines.push_back("needed" + std::to_string(kFeeModeCost - points) + "pts");
	}
	return true;
}

TGormi_Charge::TGormi_Charge(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TGormi_Charge";
	Setup("Form_onLineInfo_1", 0, 0, 469, 300);
	SmallCloseButton = FixedButton(this, "Btn_Close_s_1", 419, 24, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	ChangeModeButton = PushButton(this, "Btn_ChangeMode_1", 150, 265, 71, 20, 71, 20);
	ChangeModeButton->OnMouseUp = [this] { ChangeModeClick(); };
	TextArea = Label(this, "", 23, 65, 432, 198, 0xFFFF);
	CloseButton = PushButton(this, "btn_Close_1", 250, 265, 56, 20, 56, 20);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	Frame = new TJarvo_panel(this);
	Frame->Setup("", 20, 80, 430, 190);
	Frame->HoverHighlight = false;
	FillExplanation();
}

// The handler for message 34/2 tests this global before calling ReceiveFeeState, so it must not
// outlive the window.
TGormi_Charge::~TGormi_Charge()
{
	if (Gormi_Charge == this) Gormi_Charge = nullptr;
}

// Replaces whatever the text area shows with the explanation file. It runs at construction and
// again from CloseClick; an unreadable file counts as empty text.
void TGormi_Charge::FillExplanation()
{
	TextArea->Clear(false);
	const std::string text = platform::TryReadGameFile(kChargeFile).value_or("");
	for (std::string_view line : base::SplitTextLines(text))
		TextArea->AddLine(line);
}

// Replaces the explanation with the lines built from the server's state and hides the mode button
// while they are shown. CloseClick brings both back.
void TGormi_Charge::ReceiveFeeState(std::string_view Body)
{
	TextArea->Clear(false);
	std::vector<std::string> lines;
	if (!FeeStateLines(Body, lines)) return;
	for (const std::string &line : lines)
		TextArea->AddLine(line);
	ChangeModeButton->Visible = false;
}

// Only sends the request; the window's text changes when ReceiveFeeState runs. Without a quest
// host the click does nothing.
void TGormi_Charge::ChangeModeClick()
{
	if (QuestHost *host = GetQuestHost()) host->SendFeeMode();
}

void TGormi_Charge::CloseClick()
{
	Hide();
	FillExplanation();
	ChangeModeButton->Visible = true;
}

void TGormi_Charge::Draw()
{
	TJarvo_Form::Draw();
	// Loaded at the first draw; while the picture is missing the index stays below 0 and the load
	// is tried again at each draw.
	if (wordIcon_ < 0) wordIcon_ = ArchivePicture("Icon_ChargeWord_1");
	if (wordIcon_ >= 0) {
		const TPoint at = GetScreenPos();
		UiDrawPic(wordIcon_, at.X + 200, at.Y + 11);
	}
}

// ---- Quest mark test window

TGormi_GetTask::TGormi_GetTask(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TGormi_GetTask";
	Setup("form_module", 221, 130, 220, 150, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	MarkLabel = Label(this, "\xA5\xF4\xB0\xC8ID", 10, 25, 80, 20, 0xFFFFFF); // "任務ID"
	MarkEditor = Editor(this, "10001", 85, 35);
	StepsLabel = Label(this, "\xB7\x73\xBC\x57\xA8\x42\xC6\x4A", 10, 50, 80, 20, 0xFFFFFF); // "新增步驟"
	StepsEditor = Editor(this, "0", 85, 60);
	FlagLabel = Label(this, "\xA7\xB9\xA6\xA8\xBC\xD0\xB0\x4F", 10, 75, 80, 20, 0xFFFFFF); // "完成標記"
	FlagEditor = Editor(this, "0", 85, 85);
	const auto button = [this](std::string_view caption, std::int32_t left, std::int32_t top) {
		TJarvo_Button *b = PushButton(this, "btn_module_1", left, top, 60, 30, 70, 25);
		b->SetCaption(caption);
		b->SetFontColor(0xFFFFFF);
		return b;
	};
	AddButton = button("\xBC\x57\xA5\x5B", 150, 30); // "增加"
	AddButton->OnMouseUp = [this] { AddClick(); };
	SubtractButton = button("\xB4\xEE\xA4\xD6", 150, 65); // "減少"
	SubtractButton->OnMouseUp = [this] { SubtractClick(); };
	CloseButton = button("\xC3\xF6\xB3\xAC", Width / 2 - 30, 110); // "關閉"
	CloseButton->OnMouseUp = [this] { CloseClick(); };
}

TGormi_GetTask::~TGormi_GetTask()
{
	if (Gormi_GetTask == this) Gormi_GetTask = nullptr;
}

// Applies the three edit boxes to the player's marks. The mark number and steps must both be valid
// or nothing changes at all, and their ranges keep the casts below from cutting off bits.
void TGormi_GetTask::Change(bool add)
{
	std::int64_t number = 0, steps = 0, flag = 0;
	if (Player == nullptr || !DecimalIn(MarkEditor->Text, 0, 65535, number) || !DecimalIn(StepsEditor->Text, 0, 255, steps)) return;
	if (add)
		Player->AddMarkCount(static_cast<std::uint16_t>(number), static_cast<std::uint8_t>(steps));
	else
		Player->SubMarkCount(static_cast<std::uint16_t>(number), static_cast<std::uint8_t>(steps));
	// The flag is optional: its range starts at 1, so the default 0 or unreadable text leaves the
	// flags alone. Adding sets the flag and subtracting clears it.
	if (DecimalIn(FlagEditor->Text, 1, 65535, flag)) Player->SetMarkFlag(static_cast<std::uint16_t>(flag), add ? 1 : 0);
}

void TGormi_GetTask::AddClick() { Change(true); }
void TGormi_GetTask::SubtractClick() { Change(false); }
void TGormi_GetTask::CloseClick() { Hide(); }

// ---- Item-mix formula tool

std::vector<MixFormulaRec> &MixFormulaTable()
{
	// One shared table, created empty at the first call. Whoever fills it must keep the keys
	// ascending, because ResolveMix stops at the first larger key.
	static std::vector<MixFormulaRec> table;
	return table;
}

// The result points into Records, so it is valid only while that vector is unchanged; null means
// the id is unknown.
const MixItemView *MixItems::Find(std::int32_t id) const
{
	for (const MixItemView &item : Records)
		if (item.Id == id) return &item;
	return nullptr;
}

// Copies the needed fields in table order, which ResolveMix depends on when it scans a class.
// Records count from 1. Without an item table the list is empty, so every material id is then
// unknown.
MixItems ItemTableForMix()
{
	MixItems items;
	if (FItem == nullptr) return items;
	for (std::int32_t i = 1; i <= FItem->RecordCount(); ++i) {
		const rItemRec &record = FItem->RecordAt(i);
		items.Records.push_back({ record.Class, record.Id, record.Material, record.Grade });
	}
	return items;
}

// Returns 0 when the mix may go on, 1 when fewer than two places have both an id and a count, 2
// when an id is outside 10001 to 50000 or unknown, and 3 when a material's class is 20 to 22. The
// checks run in that order, so the lowest code wins. CompoundClick uses the code as an index into
// its reasons.
int CheckMixMaterials(const std::array<MixMaterial, 3> &materials, const MixItems &items)
{
	int used = 0;
	for (const MixMaterial &m : materials)
		if (m.ItemId > 0 && m.Count > 0) ++used;
	if (used < 2) return 1;
	for (const MixMaterial &m : materials)
		if (m.ItemId > 0 && (m.ItemId < 10001 || m.ItemId > 50000)) return 2;
	for (const MixMaterial &m : materials)
		if (m.ItemId > 0 && items.Find(m.ItemId) == nullptr) return 2;
	for (const MixMaterial &m : materials)
		if (const MixItemView *item = m.ItemId > 0 ? items.Find(m.ItemId) : nullptr; item != nullptr && item->Class >= 20 && item->Class <= 22)
			return 3;
	return 0;
}

// Draws a level from the average grade, builds a key from the material kinds and ratios from the
// counts, picks a result class from the matching formulas, then an item of that class. Returns 0
// with result filled, 2 for a class of 20 to 22, and 3 when no material is known or no item fits.
// random(n) must return 0 to n, both included.
int ResolveMix(const std::array<MixMaterial, 3> &materials, const MixItems &items,
    const std::vector<MixFormulaRec> &formulas, const MixRandom &random, MixResult &result)
{
	struct Slot {
		std::uint8_t Kind = 0, Grade = 0, Count = 0, Class = 0;
	};
	// Places with no known item stay all zero, so their kind 0 sorts to the front and their count
	// 0 gives ratio 0.
	std::array<Slot, 3> slots {};
	int n = 0, gradeSum = 0;
	for (std::size_t i = 0; i < 3; ++i) {
		const MixItemView *item = materials[i].ItemId > 0 ? items.Find(materials[i].ItemId) : nullptr;
		if (item == nullptr) continue;
		slots[i] = { item->MaterialKind, item->Grade, materials[i].Count, item->Class };
		++n;
		gradeSum += item->Grade;
	}
	if (n == 0) return 3;
	// Halves round to the even neighbour.
	const auto roundEven = [](double value) { return static_cast<int>(std::nearbyint(value)); };
	// Grades 2 and 3 average 2.5 and give 2, while 3 and 4 average 3.5 and give 4.
	int avg = roundEven(static_cast<double>(gradeSum) / n);
	if (avg == 0) avg = 1;
	// The draw includes avg itself, so the level runs from 1 to avg + 1. An average of 10 can thus
	// reach 11, which the next line brings back to 10.
	int level = 1 + random(avg);
	if (level == 11) level = 10;
	// Sorting by kind makes the key independent of the order the materials were entered in. The
	// unsorted slots are kept because the fallback below indexes them by material place.
	std::array<Slot, 3> sorted = slots;
	for (std::size_t i = 0; i < 3; ++i)
		for (std::size_t j = i + 1; j < 3; ++j)
			if (sorted[j].Kind < sorted[i].Kind) std::swap(sorted[i], sorted[j]);
	// Kinds 3, 0 and 12 sort to 0, 3, 12 and join as "0312", which is key 312. Three byte values
	// make at most nine digits, so stoull cannot overflow.
	const std::string keyText = std::to_string(sorted[0].Kind) + std::to_string(sorted[1].Kind) + std::to_string(sorted[2].Kind);
	const std::uint64_t key = std::stoull(keyText);
	// The smallest count above zero; 0 here means none has been found yet.
	int least = 0;
	for (const Slot &s : sorted)
		if (s.Count > 0 && (least == 0 || s.Count < least)) least = s.Count;
	std::array<int, 3> ratios {};
	// Whole multiples of the smallest count, capped at 5: counts 2, 5 and 13 give ratios 1, 2 and
	// 5, as 13 / 2 is 6 before the cap.
	for (std::size_t j = 0; j < 3; ++j)
		ratios[j] = least > 0 ? std::min(sorted[j].Count / least, 5) : 0;
	std::vector<std::uint16_t> candidates;
	for (const MixFormulaRec &f : formulas) {
		// Stopping here is right only while the formulas are sorted by ascending key; a matching
		// one placed later would be missed.
		if (f.Key > key) break;
		if (f.Key != key) continue;
		bool match = true;
		for (std::size_t j = 0; j < 3 && match; ++j) {
			if (j == 0 && ratios[0] == 0) continue; // an empty first slot puts no condition
			// The materials must reach each part of the formula: ratios 1, 2 and 5 satisfy 1:2:3
			// but not 1:3:3. A formula part below 1 fails.
			match = f.Ratios[j] >= 1 && f.Ratios[j] <= ratios[j];
		}
		if (!match) continue;
		// Only the first ten matches in table order take part in the draw.
		if (candidates.size() == 10) break;
		candidates.push_back(f.ResultClass);
	}
	// When no formula matches, the result takes the class of one of the materials, picked at
	// random, at level 1. used cannot be empty, since n was above 0.
	if (candidates.empty()) {
		std::vector<std::size_t> used;
		for (std::size_t i = 0; i < 3; ++i)
			if (materials[i].ItemId > 0 && items.Find(materials[i].ItemId) != nullptr) used.push_back(i);
		const std::size_t pick = used[static_cast<std::size_t>(random(static_cast<int>(used.size()) - 1))];
		candidates.push_back(slots[pick].Class);
		level = 1;
	}
	// Maps a draw of 0 to 99 onto count choices. With 3 the step is 33, so 0 to 32, 33 to 65 and
	// 66 to 98 give 0, 1 and 2, and 99 would give 3 but is held to 2. count must not be 0; both
	// callers pass a non-empty list.
	const auto choose = [&](std::size_t count) {
		const int step = roundEven(100.0 / static_cast<double>(count));
		const int sel = random(99) / std::max(step, 1);
		return static_cast<std::size_t>(std::min<int>(sel, static_cast<int>(count) - 1));
	};
	const std::uint16_t cls = candidates[choose(candidates.size())];
	if (cls >= 20 && cls <= 22) return 2;
	// Classes 1 to 14 yield a single item, others as many as the smallest material count. This is
	// written before the item search, so result may be read only when 0 is returned.
	result.Count = static_cast<std::uint8_t>(cls >= 1 && cls <= 14 ? 1 : least);
	std::size_t first = items.Records.size();
	for (std::size_t i = 0; i < items.Records.size(); ++i)
		if (items.Records[i].Class == cls) {
			first = i;
			break;
		}
	if (first == items.Records.size()) return 3;
	// Tries the drawn level first and then each lower one, so a level with no items falls back to
	// the next one below. A drawn level of 4 with items only at grades 2 and 5 gives grade 2.
	for (int lv = level; lv >= 1; --lv) {
		std::vector<std::uint16_t> ids;
		// Starts at the first record of the class and stops at the first higher class, which finds
		// them all only if the records are ordered by class.
		for (std::size_t i = first; i < items.Records.size() && items.Records[i].Class <= cls; ++i) {
			if (items.Records[i].Class != cls || items.Records[i].Grade != lv) continue;
			if (ids.size() == 10) break;
			ids.push_back(items.Records[i].Id);
		}
		if (ids.empty()) continue;
		result.ItemId = ids[choose(ids.size())];
		return 0;
	}
	return 3;
}

TGormi_MixItem::TGormi_MixItem(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TGormi_MixItem";
	Setup("form_module", 221, 130, 300, 370, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	CloseButton = FixedButton(this, "Btn_Close_s_1", Width - 25, 5, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	const std::array<const char *, 3> ids { "10001", "17001", "10001" };
	for (std::size_t i = 0; i < 3; ++i) {
		IdEditors[i] = Editor(this, ids[i], 10 + 70 * static_cast<std::int32_t>(i), 35);
		CountEditors[i] = Editor(this, "1", 10 + 70 * static_cast<std::int32_t>(i), 55);
		CountEditors[i]->SetCharFilter(1);
	}
	FormulaList = new TJarvo_SelectText(this);
	FormulaList->SetBounds(10, 85, 280, 160);
	FormulaList->SetFontColor(0x1594FF);
	FormulaBar = new TJarvo_ScrollButton(this);
	FormulaBar->Setup("rail_H4", 170, 80, 9, 285, true, 0, 0, 13, 152);
	FormulaBar->SetThumbPicture("bar_H4", 0, 0, 13, 152);
	FormulaBar->SetCapSizes(9, 9);
	FormulaList->SetScrollBar(FormulaBar);
	ResultList = new TJarvo_SelectText(this);
	ResultList->SetBounds(190, 85, 100, 100);
	ResultList->SetFontColor(0x1594FF);
	CompoundButton = PushButton(this, "btn_module_1", 215, 35, 50, 20, 70, 25);
	CompoundButton->SetCaption("Compound");
	CompoundButton->SetFontColor(0xFFFFFF);
	CompoundButton->OnMouseUp = [this] { CompoundClick(); };
}

TGormi_MixItem::~TGormi_MixItem()
{
	if (Gormi_MixItem == this) Gormi_MixItem = nullptr;
}

// Reads three id and count pairs, checks them, lists the whole formula table and then shows the
// outcome of one mix. It only displays the result; no item changes hands here.
void TGormi_MixItem::CompoundClick()
{
	std::array<MixMaterial, 3> materials {};
	for (std::size_t i = 0; i < 3; ++i) {
		std::int64_t id = 0, count = 0;
		// One box that is not a valid number cancels the click before the lists are touched.
		// Counts are limited to 255 to fit a byte.
		if (!DecimalIn(IdEditors[i]->Text, INT32_MIN, INT32_MAX, id) || !DecimalIn(CountEditors[i]->Text, INT32_MIN, 255, count)) return;
		// Negative counts become 0, which leaves the place unused in the check: -3 is stored as 0.
		materials[i] = { static_cast<std::int32_t>(id), static_cast<std::uint8_t>(std::max<std::int64_t>(count, 0)) };
	}
	FormulaList->Clear();
	FormulaBar->Reset();
	const MixItems items = ItemTableForMix();
	if (const int code = CheckMixMaterials(materials, items); code != 0) {
		static constexpr std::array<const char *, 4> kReasons { "", ": not enough letters", ": item doen't exist in database",
			": wrong item compound" };
		FormulaList->AddItem("Open message" + std::to_string(code) + kReasons[static_cast<std::size_t>(code)]);
		return;
	}
	FormulaList->Clear();
	FormulaBar->Reset();
	FormulaList->AddItem("Mate kind ratA ratB");
	for (const MixFormulaRec &f : MixFormulaTable())
		FormulaList->AddItem(std::to_string(f.Key) + "->" + std::to_string(f.ResultClass) + " | " + std::to_string(f.Ratios[0]) + ":"
		    + std::to_string(f.Ratios[1]) + ":" + std::to_string(f.Ratios[2]));
	FormulaList->AddItem("-------------------");
	ResultList->Clear();
	MixResult result;
	// The + 1 makes the upper bound reachable, as ResolveMix expects: random(99) gives 0 to 99,
	// and random(0) gives 0, the only choice when a single material is left.
	const MixRandom random = [](int most) { return most > 0 ? std::rand() % (most + 1) : 0; };
	switch (ResolveMix(materials, items, MixFormulaTable(), random, result)) {
	case 0:
		ResultList->AddItem("Item:" + std::to_string(result.ItemId));
		ResultList->AddItem("Num:" + std::to_string(result.Count));
		break;
	case 2:
		FormulaList->AddItem("Result2: wrong compound category");
		break;
	// Takes code 3, the remaining value ResolveMix can return.
	default:
		FormulaList->AddItem("Result3: wrong compound item");
		break;
	}
}

} // namespace orvel
