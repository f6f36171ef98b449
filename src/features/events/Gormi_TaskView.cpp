// The quest log: its lists from the marks, its pages, its chosen quest and its requests.
#include "features/events/Gormi_TaskView.h"

#include <cstdio>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/Installed.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/events/GormiWidgets.h"
#include "features/events/QuestHost.h"
#include "gfx/Kilpa_texmgr.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps two lists in step: the visible quest names and a hidden list of data lines, each holding a
// header id and a state digit. Toggle refreshes both from the mark table and the player's marks
// before showing the window, and Draw works out the page label and row icons from the scroll bar's
// position. A click reaches SelectQuest, which decodes the data line of the same row and stores
// the mark id, stage and over state. The delete and complete requests send those stored values
// through the installed quest host.
TGormi_TaskView *Gormi_TaskView = nullptr;

namespace {

using gormi::ArchivePicture;
using gormi::HiddenBar;

base::Installed<QuestHost> gQuestHost { "QuestHost" };

// RowIcons has the same ten slots, and the list's height of 240 is ten rows of 24, so these sizes
// must change together.
constexpr int kRows = 10;
constexpr std::int32_t kRowHeight = 24;
constexpr std::uint16_t kLastFlag = 2000;
constexpr TColor kFinishedColour = 0x808080;
constexpr TColor kUnderWayColour = 0xFF0000;
constexpr std::string_view kQuestOver = "Quest over";

// The picture of the cache, loaded from the archives as a bitmap when missing.



// The header Id of a data line (its first five characters) and its state digit.
bool ReadDataLine(std::string_view line, std::uint16_t &id, int &state)
{
	// Characters after the sixth are ignored. "001233" reads as id 123, state 3.
	if (line.size() < 6) return false;
	int value = 0;
	for (std::size_t i = 0; i < 5; ++i) {
		if (line[i] < '0' || line[i] > '9') return false;
		value = value * 10 + (line[i] - '0');
	}
	// Five digits can reach 99999, so the range is checked before narrowing; 65536 would otherwise
	// become id 0.
	if (value > 65535 || line[5] < '0' || line[5] > '9') return false;
	id = static_cast<std::uint16_t>(value);
	state = line[5] - '0';
	return true;
}

} // namespace

void SetQuestHost(QuestHost *host) { gQuestHost.Set(host); }
QuestHost *GetQuestHost() { return &gQuestHost.Get(); }

std::array<std::string, 100> StageSections(std::string_view text)
{
	std::array<std::string, 100> sections;
	if (text.empty()) return sections;
	// The added tag makes the loop's invariant hold from the start: whole[at] is a '#' on each
	// pass.
	std::string whole = text.front() == '#' ? std::string(text) : "#01" + std::string(text);
	std::size_t at = 0;
	while (at < whole.size()) {
		// whole[at] is a '#'
		if (at + 2 >= whole.size() || whole[at + 1] < '0' || whole[at + 1] > '9' || whole[at + 2] < '0' || whole[at + 2] > '9')
			return {};
		const int number = (whole[at + 1] - '0') * 10 + (whole[at + 2] - '0');
		const std::size_t next = whole.find('#', at + 3);
		// In "#01ab#02c" the next tag is at 5, so the length is 5 - 0 - 3 = 2 and section 1 gets
		// "ab". A tag at the very end adds an empty string.
		sections[static_cast<std::size_t>(number)] += whole.substr(at + 3, next == std::string::npos ? std::string::npos : next - at - 3);
		at = next == std::string::npos ? whole.size() : next;
	}
	return sections;
}

TGormi_TaskView::TGormi_TaskView(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TGormi_TaskView";
	Setup("form_taskview_1", 80, 60, 432, 367);
	// Draw takes any index from 0 up as a picture, so an empty slot has to be -1, not the zero of
	// the member's initialiser.
	RowIcons.fill(-1);

	Title = new TJarvo_Memo(this);
	Title->SetBounds(235, 54, 180, 20);
	Title->SetFontColor(0xFF0000);
	Title->TextStyle = 0;
	Title->ReadOnly = true;
	Title->AddLine("");

	QuestList = new TGormi_SelectText(this);
	QuestList->StandardFont = false;
	QuestList->SetLineHeight(kRowHeight);
	QuestList->SetBounds(40, 57, 170, 240);
	QuestList->SetFontColor(0x1594FF);
	QuestList->NoWheelScroll = 1;
	// The row number indexes QuestList and DataList alike.
	QuestList->OnClick = [this](std::int32_t row) { SelectQuest(row); };
	QuestList->SelectColor = 0xFFFF;
	QuestList->FrameOnHover = false;

	Description = new TJarvo_SelectTextPlus(this);
	Description->SetBounds(219, 85, 190, 238);
	Description->SetFontColor(0);
	Description->StandardFont = false;

	QuestBar = HiddenBar(this, 255, 55, 230);
	QuestList->SetScrollBar(QuestBar);
	DescriptionBar = HiddenBar(this, 565, 82, 200);
	Description->SetScrollBar(DescriptionBar);

	PrevButton = gormi::FixedButton(this, "Arrow_L3", 74, 298, 21, 21);
	PrevButton->OnMouseUp = [this] { PrevPage(); };
	NextButton = gormi::FixedButton(this, "Arrow_R3", 137, 298, 21, 21);
	NextButton->OnMouseUp = [this] { NextPage(); };

	ColumnHeader = new TJarvo_Memo(this);
	ColumnHeader->SetBounds(250, 25, 100, 20);
	ColumnHeader->SetFontColor(0xFFFFFF);
	ColumnHeader->AddLine("\xBD\x73\xB8\xB9   \xA7\xB9\xA6\xA8\xAB\xD7"); // "編號   完成度"
	ColumnHeader->Visible = false;

	// Hidden partner of QuestList: row n here holds the id and state of the name in row n there.
	DataList = new TJarvo_SelectText(this);
	DataList->SetBounds(250, 50, 100, 300);
	DataList->SetFontColor(0x1594FF);
	DataList->Visible = false;

	PageLabel = new TJarvo_Memo(this);
	PageLabel->SetBounds(80, 300, 70, 20);
	PageLabel->SetFontColor(0xFF0000);
	PageLabel->ReadOnly = true;
	PageLabel->TextStyle = 0;
	PageLabel->AddLine("1/1");

	SmallCloseButton = gormi::FixedButton(this, "Btn_Close_s_1", 382, 24, 18, 18);
	SmallCloseButton->OnMouseUp = [this] { Close(); };
	CloseButton = gormi::FixedButton(this, "Btn_Close_1", 187, 332, 56, 20);
	CloseButton->OnMouseUp = [this] { Close(); };
	DeleteButton = gormi::FixedButton(this, "Btn_Delete_1", 290, 332, 56, 20);
	DeleteButton->OnMouseUp = [this] { DeleteQuest(); };
	DeleteButton->Visible = false;
	CompleteButton = gormi::FixedButton(this, "btn_Model_1", 330, 332, 56, 20);
	CompleteButton->SetCaption("\xA7\xB9\xA6\xA8"); // "完成"
	CompleteButton->OnMouseUp = [this] { CompleteQuest(); };
	CompleteButton->Visible = false;

	PageCount = CountPages();
	CurrentPage = 1;
}

TGormi_TaskView::~TGormi_TaskView()
{
	// Only the instance the global points to clears it, so destroying another one leaves the
	// pointer intact.
	if (Gormi_TaskView == this) Gormi_TaskView = nullptr;
}

void TGormi_TaskView::AddRow(std::string_view name, std::uint16_t headerId, char state)
{
	// A row without a name would leave the two lists out of step: it is not listed.
	if (name.empty()) return;
	// Five digits, the state and the terminator take 7 of the 8 bytes. Header 123 with state '4'
	// gives "001234", the form ReadDataLine expects.
	char line[8];
	std::snprintf(line, sizeof line, "%05u%c", static_cast<unsigned>(headerId), state);
	QuestList->AddItem(name);
	DataList->AddItem(line);
}

void TGormi_TaskView::Refresh()
{
	// Without a change marker the lists of the last rebuild stay; the markers are cleared at the
	// end of this method.
	if (Player == nullptr || (Player->MarkListChanged == 0 && Player->MarkFlagsChanged == 0)) return;
	QuestList->Clear();
	QuestBar->Reset();
	DataList->Clear();
	if (FMark != nullptr) {
		const TFMark &marks = *FMark;
		// Finished quests are added first and those under way after them, so the latter stand at
		// the end of the log.
		for (std::uint16_t n = 1; n <= kLastFlag; ++n) {
			if (Player->GetMarkFlag(n) != 1) continue;
			const std::uint16_t header = marks.IndexOfWord258(n);
			if (header == 0) continue;
			QuestList->SetFontColor(kFinishedColour);
			const rMarkRec &record = marks.RecordAt(header);
			if (record.Hidden == 0) AddRow(record.Name, record.Id, '4');
		}
		// Entries are counted from 1, and a Number of 0 marks an unused one.
		for (std::size_t i = 1; i <= TPlayer::MarkEntryCount; ++i) {
			const std::uint16_t number = Player->MarkEntries[i].Number;
			if (number == 0) continue;
			if (const std::uint16_t index = marks.IndexOfId(number); index != 0) AddActiveQuest(marks, index);
		}
	}
	Player->MarkListChanged = 0;
	Player->MarkFlagsChanged = 0;
}

void TGormi_TaskView::AddActiveQuest(const TFMark &marks, std::uint16_t index)
{
	std::uint16_t header = 0;
	// The quest's name and id come from the first record at or after the entry's own that has a
	// flag number. If none follows, the quest is not listed.
	for (std::int32_t i = index; i <= marks.RecordCount(); ++i)
		if (marks.RecordAt(i).FlagNo != 0) {
			header = static_cast<std::uint16_t>(i);
			break;
		}
	if (header == 0) return;
	const rMarkRec &headerRecord = marks.RecordAt(header);
	// Several entries can lead to the same header, which gets one row under way. A finished row
	// with that id has state 4 and does not stop the new row.
	for (std::int32_t row = 0; row < DataList->GetCount(); ++row) {
		std::uint16_t id = 0;
		int state = 0;
		if (ReadDataLine(DataList->GetItem(row), id, state) && id == headerRecord.Id && state == 3) return;
	}
	QuestList->SetFontColor(kUnderWayColour);
	if (marks.RecordAt(index).Hidden == 0) AddRow(headerRecord.Name, headerRecord.Id, '3');
}

void TGormi_TaskView::Toggle()
{
	if (Visible) {
		Close();
		return;
	}
	// The rows must be in place before Show, which counts the pages and moves to the last one.
	Refresh();
	Show();
}

void TGormi_TaskView::Close()
{
	Hide();
	// Only the player's closing: a window group hiding the log keeps the question box hidden.
	GetQuestHost()->RestoreQuestionBox();
}

std::int32_t TGormi_TaskView::CountPages() const
{
	const std::int32_t page = QuestBar->Page > 0 ? QuestBar->Page : kRows;
	const std::int32_t most = std::max(QuestBar->Max, page);
	// Rounds up: a Max of 25 with a page of 10 gives 2 + 1 = 3 pages. An empty list still counts
	// as one, because Max is raised to a full page above.
	return most / page + (most % page != 0 ? 1 : 0);
}

void TGormi_TaskView::Show()
{
	GetQuestHost()->HideTalkWindows();
	TJarvo_Form::Show();
	PageCount = CountPages();
	// Paged while a whole page lies ahead, so the last page starts on a page boundary
	// (eleven quests: the eleventh alone).
	for (std::int32_t i = 0; i < PageCount + 1; ++i)
		QuestBar->PageDown();
}

void TGormi_TaskView::UpdatePageState()
{
	const std::int32_t top = QuestBar->Position;
	const std::int32_t rest = QuestList->GetCount() - top;
	// With 23 rows and top at 20, rest is 3 and three rows are shown; a full page is capped at
	// ten.
	const std::int32_t shown = rest > kRows - 1 ? kRows : std::max(rest, 0);
	RowIcons.fill(-1);
	for (std::int32_t i = top; i < top + shown; ++i) {
		std::uint16_t id = 0;
		int state = 0;
		if (!ReadDataLine(DataList->GetItem(i), id, state)) continue;
		// The remainder equals the screen row only while top is a multiple of ten: with top at 20,
		// row 22 fills slot 2.
		std::int32_t &icon = RowIcons[static_cast<std::size_t>(i % kRows)];
		// The picture index is looked up until one is found and then kept in the member, since
		// this runs on every draw.
		if (state == 3) icon = noPassIcon_ >= 0 ? noPassIcon_ : (noPassIcon_ = UiPicIndex("icon_nopass_1"));
		else if (state == 4) icon = passIcon_ >= 0 ? passIcon_ : (passIcon_ = UiPicIndex("icon_pass_1"));
	}
	PageCount = CountPages();
	const std::int32_t page = QuestBar->Page > 0 ? QuestBar->Page : kRows;
	CurrentPage = top / page + 1;
	const std::string text = PageText();
	// The label is rebuilt only when its text differs, not on every draw.
	if (PageLabel->Lines.size() != 1 || PageLabel->Lines[0] != text) {
		PageLabel->Clear(false);
		PageLabel->AddLine(text);
	}
	// Allows 8 pixels a character and centres the label on x = 115: "1/1" is 24 wide and starts at
	// 103.
	const std::int32_t width = 8 * static_cast<std::int32_t>(text.size());
	PageLabel->Width = width;
	PageLabel->Left = 115 - width / 2;
}

std::string TGormi_TaskView::PageText() const { return std::to_string(CurrentPage) + "/" + std::to_string(PageCount); }

void TGormi_TaskView::Draw()
{
	TJarvo_Form::Draw();
	const TPoint at = GetScreenPos();
	if (baseIcon_ < 0) baseIcon_ = ArchivePicture("Icon_FormBase_1");
	if (baseIcon_ >= 0) UiDrawPic(baseIcon_, at.X + 222, at.Y + 294);
	// Must come before the icon loop, which draws the slots filled here.
	UpdatePageState();
	for (std::size_t i = 0; i < RowIcons.size(); ++i)
		if (RowIcons[i] >= 0) UiDrawPic(RowIcons[i], at.X + 22, at.Y + 57 + kRowHeight * static_cast<std::int32_t>(i));
}

void TGormi_TaskView::SelectQuest(std::int32_t Index)
{
	if (Index < 0 || Index >= QuestList->GetCount()) return;
	std::uint16_t header = 0;
	int state = 0;
	// Header 0 is refused because the subtraction below would wrap to 65535.
	if (!ReadDataLine(DataList->GetItem(Index), header, state) || state == 0 || header == 0) return;
	// A quest's progress mark has the id just below its header's: header 124 belongs to progress
	// mark 123.
	const std::uint16_t progress = static_cast<std::uint16_t>(header - 1);
	ProgressMarkId = progress;
	const bool held = Player != nullptr && Player->IndexOfMark(progress) != 0;
	Stage = held ? Player->MarkCount(progress) : 0;
	Title->Clear(false);
	Title->AddLine(QuestList->GetItem(Index));
	Description->Clear();
	DescriptionBar->Reset();
	const std::array<std::string, 100> sections
	    = StageSections(FMark != nullptr && FMark->IndexOfId(progress) != 0 ? FMark->GetMarkRecord(progress).Text : "");
	std::string text;
	// A quest whose progress mark the player no longer holds counts as over and shows section 99,
	// or the fixed text when that section is empty.
	if (!held) {
		text = sections[99].empty() ? std::string(kQuestOver) : sections[99];
		QuestOver = 1;
	} else {
		// Stage is a count from the player's marks, so it is checked against the 100 sections
		// before indexing.
		if (Stage >= 0 && Stage <= 99) text = sections[static_cast<std::size_t>(Stage)];
		QuestOver = 0;
	}
	if (!text.empty()) Description->AddText(text, 0, false, 0);
}

void TGormi_TaskView::PrevPage() { QuestBar->PageUp(); }

void TGormi_TaskView::NextPage() { QuestBar->PageDown(); }

void TGormi_TaskView::ClearChoice()
{
	Title->Clear(false);
	Description->Clear();
}

// A quest under way is sent as request 2 with its progress mark and stage, a finished one as
// request 3 with its header id, one higher, and stage 0. The shown texts are cleared in both
// cases.
void TGormi_TaskView::DeleteQuest()
{
	if (QuestHost *host = GetQuestHost()) {
		if (QuestOver == 0)
			host->SendTask(2, static_cast<std::uint16_t>(ProgressMarkId), static_cast<std::uint8_t>(Stage));
		else
			host->SendTask(3, static_cast<std::uint16_t>(ProgressMarkId + 1), 0);
	}
	ClearChoice();
}

void TGormi_TaskView::CompleteQuest()
{
	// Nothing is sent for a quest that is already over, though the shown texts are still cleared.
	if (QuestHost *host = GetQuestHost(); host != nullptr && QuestOver == 0)
		host->SendTask(6, static_cast<std::uint16_t>(ProgressMarkId), static_cast<std::uint8_t>(Stage));
	ClearChoice();
}

} // namespace orvel
