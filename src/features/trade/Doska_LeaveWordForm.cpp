// The public message board.
#include "features/trade/Doska_LeaveWordForm.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Installed.h"
#include "features/trade/MoneyCommon.h"
#include "gfx/DigitFonts.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps one scrolling list of messages in step with what the server sends and turns the player's
// clicks into requests. The Rev methods decode message bodies into rows of `TDoska_RoleImgList`,
// whose names, time texts and looks are parallel vectors sharing one row index. A request sets
// `Busy`, which blocks further requests, searching and closing until an answer or `GoToLastPage`
// clears it. Names, looks, notices and sending go through the installed `BoardHost`, so
// `SetBoardHost` has to run before the board is used. Page numbers are derived from the row count
// and `TopIndex`, counted back from the end of the list.
TDoska_LeaveWordForm *Doska_LeaveWordForm = nullptr;

namespace {

base::Installed<BoardHost> gBoardHost { "BoardHost" };
// Packed with red in the low byte, then green, then blue: 255, 148, 21.
constexpr TColor kBoardOrange = 255 + 256 * 148 + 65536 * 21;

void BoardNotice(std::string_view text, int ms)
{
	if (BoardHost *h = Board()) h->Notice(text, ms);
}

std::string BoardCut(std::string_view text)
{
	return std::string(text.substr(0,
	    static_cast<std::size_t>(TJarvo_SelectText::GetCutLength(text, TDoska_LeaveWordForm::kTextBytes))));
}

std::string BoardTime(double when)
{
	const BoardHost *h = Board();
	return BoardTimeText(when, h != nullptr ? h->AmMarker() : "AM", h != nullptr ? h->PmMarker() : "PM");
}

// Rounds up to pages of five rows: 5 rows make 1 page, 6 make 2, and none make 0.
std::int32_t BoardPages(std::int32_t n) { return n <= 0 ? 0 : (n + 4) / 5; }

// A white-text box on the editor background, hit by its rectangle.
TJarvo_Editor *BoardBox(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t maxLength,
    std::string_view text)
{
	auto *e = Make<TJarvo_Editor>(parent);
	e->Setup("editorBG", x, y, w, 22);
	e->SetMaxLength(maxLength);
	e->PixelHitTest = false;
	e->FontColor = 0xFFFFFF;
	e->SetText(text);
	return e;
}

} // namespace

void SetBoardHost(BoardHost *host) { gBoardHost.Set(host); }
BoardHost *Board() { return &gBoardHost.Get(); }

// Works in whole minutes with integer arithmetic, so that rounding is settled once, before the
// date and the clock are split. For example 25569.5 gives 1970/1/1, the pm marker and 12:00. Month
// and day are not padded, while hour and minute have two digits.
std::string BoardTimeText(double when, std::string_view am, std::string_view pm)
{
	// A value that is no calendar date is shown as day 0, 1899/12/30 at midnight, so the
	// arithmetic below stays within range.
	if (!platform::IsCalendarDate(when)) when = 0;
	// Rounding to the nearest minute comes before the day is taken, so 23:59:40 becomes 00:00 of
	// the following day and never 24:00.
	std::int64_t minutes = std::llround(when * 1440.0);
	// Plain division rounds towards zero, so negative values are floored by hand. Minute -1 gives
	// day -1 and minute 1439 of it, which keeps `minuteOfDay` within 0 to 1439.
	std::int64_t days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
	const std::int64_t minuteOfDay = minutes - days * 1440;
	// Civil date from days since 1899-12-30 (day 25569 is 1970-01-01).
	std::int64_t z = days - 25569 + 719468;
	// An era is 400 years, or 146097 days. Moving negative `z` down first floors the division, so
	// `doe` stays within 0 to 146096.
	const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
	const std::int64_t doe = z - era * 146097;
	// The corrections remove the leap days so that dividing by 365 gives the year of the era. Day
	// 25569 has `doe` 135080, which gives year 369 and, on the next line, day 306 of that year.
	const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
	// Years here begin on 1 March, which puts the leap day last. Month 0 is March and month 10 is
	// January, so January and February belong to the next civil year and `year` adds 1 for them.
	// Day 306 gives month 10 and day 1, that is 1 January.
	const std::int64_t mp = (5 * doy + 2) / 153;
	const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
	const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
	const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
	const std::int64_t hour24 = minuteOfDay / 60, minute = minuteOfDay % 60;
	// Hours 0 and 12 are both written as 12, and the marker tells them apart.
	const std::int64_t hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
	std::string y = std::to_string(year);
	if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
	const auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
	return y + "/" + std::to_string(month) + "/" + std::to_string(day) + " " + std::string(hour24 < 12 ? am : pm)
	    + two(hour12) + ":" + two(minute);
}

// ---- The two-column and figure lists.

TDoska_BiImgList::TDoska_BiImgList(TJarvo_GrBasic *AParent)
    : TDoska_ImgListBox(AParent)
{
	ClassText = "TDoska_BiImgList";
}

std::int32_t TDoska_BiImgList::TextAreaX() const { return GetScreenPos().X + 2 + TextIndent; }

// Draws over the rows the base list has just drawn, so the base call has to stay first. Rows
// without a second text are skipped, and nothing is added while the list is hidden or blocked by a
// modal window.
void TDoska_BiImgList::Draw()
{
	TDoska_ImgListBox::Draw();
	if (!Visible || IsBlockedByModal()) return;
	const std::int32_t rowHeight = RowHeight;
	// Places the text line inside the row: with rows of 60 and lines of 20, centre gives 20 and
	// bottom gives 40.
	const std::int32_t offset = SecondAlign == 2 ? rowHeight / 2 - LineHeight / 2
	    : SecondAlign == 3                     ? rowHeight - LineHeight
	                                           : 0;
	const TColor colour = SecondColor != 0 ? SecondColor : FontColor;
	const TPoint at = GetScreenPos();
	const std::int32_t rows = rowHeight > 0 ? Height / rowHeight : 0;
	for (std::int32_t i = 0; i < rows; ++i) {
		const auto row = static_cast<std::size_t>(TopIndex + i);
		if (row >= SecondTexts.size() || SecondTexts[row].empty()) continue;
		UiTextBox(TextAreaX() + SecondOffset, at.Y + offset + rowHeight * i, Outline ? 2 : 0, colour, 0,
		    Width - TextIndent - SecondOffset + SecondWidthAdjust, LineHeight, SecondTexts[row]);
	}
}

TDoska_RoleImgList::TDoska_RoleImgList(TJarvo_GrBasic *AParent)
    : TDoska_BiImgList(AParent)
{
	ClassText = "TDoska_RoleImgList";
}

// One entry goes into each vector for every list item, including empty texts, because drawing,
// deleting and the own-row check find a character's data by row number alone.
void TDoska_RoleImgList::AddRole(
    std::string_view text, std::string_view name, std::string_view second, const TRoleLook &look)
{
	Names.emplace_back(name);
	SecondTexts.emplace_back(second);
	Looks.push_back(look);
	AddImageItem(text, {});
}

// An index outside the list is ignored, so a row number taken from a server message can be passed
// in unchecked.
void TDoska_RoleImgList::Delete(std::int32_t Index)
{
	if (Index < 0 || Index >= GetCount()) return;
	const auto at = static_cast<std::size_t>(Index);
	if (at < Names.size()) Names.erase(Names.begin() + Index);
	if (at < SecondTexts.size()) SecondTexts.erase(SecondTexts.begin() + Index);
	if (at < Looks.size()) Looks.erase(Looks.begin() + Index);
	// The old selection is read before the base deletion and the new one is worked out from it
	// alone. With row 4 selected, deleting row 2 leaves 3 selected, deleting row 4 leaves none,
	// and deleting row 6 changes nothing.
	const std::int32_t selected = SelectedLine;
	TDoska_ImgListBox::Delete(Index);
	if (selected == Index) SelectedLine = -1;
	else if (selected > Index) SelectedLine = selected - 1;
	else SelectedLine = selected;
}

void TDoska_RoleImgList::Clear()
{
	Names.clear();
	SecondTexts.clear();
	Looks.clear();
	TDoska_ImgListBox::Clear();
	SelectedLine = -1;
}

// `TopIndex` turns a visible line into a row, and each column checks its own vector's length, so a
// shorter vector leaves blanks instead of being read past its end.
void TDoska_RoleImgList::Draw()
{
	const TPoint at = GetScreenPos();
	const std::int32_t rows = RowHeight > 0 ? Height / RowHeight : 0;
	// The names first, the figures over them, then the rows themselves over both.
	if (Visible && !IsBlockedByModal()) {
		const TColor colour = NameColor != 0 ? NameColor : FontColor;
		for (std::int32_t i = 0; i < rows; ++i) {
			const auto row = static_cast<std::size_t>(TopIndex + i);
			if (row >= Names.size() || Names[row].empty()) continue;
			UiTextBox(TextAreaX() + NameOffset, at.Y + RowHeight * i, Outline ? 2 : 0, colour, 0,
			    Width - TextIndent - NameOffset + NameWidthAdjust, LineHeight, Names[row]);
		}
	}
	if (Visible && Board() != nullptr) {
		// The figures show under a modal window too.
		for (std::int32_t i = 0; i < rows; ++i) {
			const auto row = static_cast<std::size_t>(TopIndex + i);
			if (row >= Looks.size() || static_cast<std::int32_t>(row) >= GetCount()) continue;
			// Figures step down by `FigureBoxHeight` while names and times step by `RowHeight`, so
			// the two must be equal for a figure to stay on its row. Both are 60 on the board,
			// which puts the third visible figure at x + 28 and y + 144.
			Board()->DrawLookFigure(Looks[row], at.X + FigureBoxWidth / 2 + 2,
			    at.Y + i * FigureBoxHeight + FigureBoxHeight / 2 - 6);
		}
	}
	TDoska_BiImgList::Draw();
}

// ---- The board.

TDoska_LeaveWordForm::TDoska_LeaveWordForm()
{
	ClassText = "TDoska_LeaveWordForm";
	Setup("form_module", (ScreenWidth - 389) / 2, (ScreenHeight - 471) / 2, 389, 471, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	Visible = false;
	MessageList = new TDoska_RoleImgList(this);
	// Height 300 with rows of 60 shows exactly five rows. The paging code relies on this through
	// its literal 5 and 4, so a change of either size has to be carried there.
	MessageList->SetBounds(18, 42, 337, 300);
	MessageList->FontColor = 0xFFFFFF;
	MessageList->Outline = true;
	MessageList->TextAlign = 2;
	MessageList->RowHeight = 60;
	MessageList->SetLineHeight(60);
	MessageList->WheelScroll = false;
	MessageList->SetCellOptions(0, 0, 50);
	MessageList->TextIndent = 52;
	MessageList->NameColor = kBoardOrange;
	MessageList->SecondOffset = 125;
	MessageList->SecondColor = 0x00FF00;
	// A click selects only the player's own rows, through `SelectOwnRow`, while a double click
	// works on anyone's row.
	MessageList->OnSelect = [this](std::int32_t i) { SelectOwnRow(i); };
	MessageList->OnDblClick = [this](std::int32_t i) { WhisperToSender(i); };
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 366, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	MessageEdit = BoardBox(this, 27, 343, 260, 60, "Come here");
	MessageEdit->PasteAllowed = true;
	MessageEdit->OnEnter = [this] { DoLeaveWord(); };
	FindNameEdit = BoardBox(this, 132, 375, 120, 14, "");
	FindButton = MoneyButton(this, "btn_SeekName", 132 - 75, 375 - 3, 70, 25);
	FindButton->OnMouseUp = [this] { DoForwardFind(); };
	CloseButton = MoneyButton(this, "Btn_Close_1", (389 - 70) / 2, 471 - 25 - 12, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	OkButton = MoneyButton(this, "btn_ok_1", 27 + 260 + 4, 343 - 2, 70, 25);
	OkButton->OnMouseUp = [this] { DoLeaveWord(); };
	ClearButton = MoneyButton(this, "btn_clear", OkButton->Left, OkButton->Top + 25 + 7, 70, 25);
	ClearButton->OnMouseUp = [this] { DoClearLeaveWord(); };
	PrevPageButton = MoneyButton(this, "Arrow_L2", CloseButton->Left - 36, CloseButton->Top - 30, 19, 27);
	PrevPageButton->OnMouseUp = [this] { PrevPage(); };
	NextPageButton = MoneyButton(this, "Arrow_R2", CloseButton->Left + 70 + 6, CloseButton->Top - 30, 19, 27);
	NextPageButton->OnMouseUp = [this] { NextPage(); };
	// The first form built becomes the global one, and the destructor clears the pointer only if
	// it still refers to this form.
	if (Doska_LeaveWordForm == nullptr) Doska_LeaveWordForm = this;
}

TDoska_LeaveWordForm::~TDoska_LeaveWordForm()
{
	if (Doska_LeaveWordForm == this) Doska_LeaveWordForm = nullptr;
}

// The receiving methods catch their own exceptions and report here, so a malformed message costs a
// debug line and does not reach the caller.
void TDoska_LeaveWordForm::Failed(std::string_view what, const std::exception &e) const
{
	if (BoardHost *h = Board())
		h->DebugLine(std::string(e.what()) + "In <procedure TDoska_LeaveWordForm." + std::string(what) + ">");
}

// Rows store no sender id, so ownership is an exact match of the name. An index outside the list,
// such as the -1 of no selection, is answered with false.
bool TDoska_LeaveWordForm::IsOwnRow(std::int32_t index) const
{
	const BoardHost *h = Board();
	return h != nullptr && index >= 0 && static_cast<std::size_t>(index) < MessageList->Names.size()
	    && MessageList->Names[static_cast<std::size_t>(index)] == h->OwnName();
}

void TDoska_LeaveWordForm::Show()
{
	TJarvo_Form::Show();
	// Also clears `Busy`, so a request left unanswered does not keep a reopened board locked.
	GoToLastPage();
}

// Records start at byte 2 and have a variable length. Counted from `at`, there are four bytes not
// used here, the name length l, the name, body type, figure, two 32-bit look codes, an 8-byte
// time, the text length m and the text. That makes 24 + l + m bytes: with l = 3 and m = 5 a record
// takes 32, so the second starts at byte 34.
void TDoska_LeaveWordForm::RevAllLeaveWord(net::BodyReader &body)
{
	MessageList->Clear();
	std::size_t at = 2;
	try {
		while (at + 1 < body.Length()) {
			// A record cut short stops the reading; the rows before it stay.
			if (at + 5 > body.Length()) throw std::out_of_range("record cut short");
			const std::size_t l = body.U8(at + 4);
			// Each length byte is known to lie inside the body before it is read, and the whole
			// record is checked before a row is added, so a row is never half filled.
			if (at + 24 + l > body.Length()) throw std::out_of_range("record cut short");
			const std::size_t m = body.U8(at + 23 + l);
			if (at + 24 + l + m > body.Length()) throw std::out_of_range("record cut short");
			const std::string name(body.Text(at + 5, l));
			TRoleLook look { body.U8(at + 5 + l), body.U8(at + 6 + l), body.I32(at + 7 + l), body.I32(at + 11 + l) };
			const double when = body.F64(at + 15 + l);
			MessageList->AddRole(BoardCut(body.Text(at + 24 + l, m)), name, BoardTime(when), look);
			at += 24 + l + m;
		}
	} catch (const std::exception &e) {
		Failed("RevAllLeaveWord", e);
	}
}

// The sender's id is at byte 2, the time at 6 and the text runs from 14 to the end. All of it is
// decoded before the list is touched, so a short message changes nothing.
void TDoska_LeaveWordForm::RevLeaveWord(net::BodyReader &body)
{
	BoardHost *h = Board();
	if (h == nullptr) return;
	try {
		if (body.Length() < 14) throw std::out_of_range("message cut short");
		const std::int32_t sender = body.I32(2);
		const std::string when = BoardTime(body.F64(6));
		const std::string text = BoardCut(body.TextToEnd(14));
		std::string name = "Unknown";
		// A sender out of the world list draws no figure.
		TRoleLook look;
		const bool own = sender == h->OwnId();
		if (own) {
			name = h->OwnName();
			look = h->OwnLook();
		} else if (std::string found; h->WorldPlayer(sender, found, look)) {
			name = found;
		} else {
			// Drops whatever the failed lookup may have written, leaving the default look beside
			// the name "Unknown".
			look = {};
		}
		// At 500 rows the oldest goes before the new one is added. `Delete` also moves the
		// selection down, so it stays on the same message.
		if (static_cast<std::size_t>(MessageList->GetCount()) >= kMaxRows) MessageList->Delete(0);
		MessageList->AddRole(text, name, when, look);
		// Only the player's own message scrolls the list to the end; someone else's leaves the
		// reader's place alone.
		if (own) MessageList->SetTopIndex(std::max(0, MessageList->GetCount() - 5));
		Busy = 0;
		UpdatePageNumbers();
	} catch (const std::exception &e) {
		Failed("RevLeaveWord", e);
	}
}

void TDoska_LeaveWordForm::RevClearLeaveWord(net::BodyReader &body)
{
	try {
		if (body.Length() < 4) throw std::out_of_range("message cut short");
		const std::int32_t row = body.U16(2);
		// Measured before the deletion, while the count still matches the view. With 12 rows and
		// top 7 the end is showing, so afterwards the top moves to 6 and five rows stay visible.
		// With top 6 nothing needs to move.
		const bool nearEnd = MessageList->GetCount() - MessageList->TopIndex < 6;
		MessageList->Delete(row);
		if (nearEnd) MessageList->SetTopIndex(std::max(0, MessageList->GetCount() - 5));
		Busy = 0;
		UpdatePageNumbers();
	} catch (const std::exception &e) {
		Failed("RevClearLeaveWord", e);
	}
}

// Any answer of this kind ends the wait, whatever its length; only the byte pair 1, 7 also brings
// a notice.
void TDoska_LeaveWordForm::RevRequestDone(net::BodyReader &body)
{
	Busy = 0;
	if (body.Length() >= 4 && body.U8(2) == 1 && body.U8(3) == 7) BoardNotice("Banned", 2000);
}

void TDoska_LeaveWordForm::DoLeaveWord()
{
	BoardHost *h = Board();
	if (h == nullptr || Busy != 0 || MessageEdit->Text.empty()) return;
	// The local checks come before `Busy` is set, so a refused message leaves the board usable and
	// its text in the edit.
	if (!h->IsNameAllowed(MessageEdit->Text)) return BoardNotice("Illegal words in message", 2000);
	int own = 0;
	for (std::int32_t i = 0; i < MessageList->GetCount(); ++i)
		own += IsOwnRow(i) ? 1 : 0;
	if (own >= 3) return BoardNotice("3 messages at max", 3000);
	// Set before sending, so pressing Enter again cannot send a second request. Only the two codes
	// are passed on, and the text stays in `MessageEdit`.
	Busy = 2;
	h->Send(36, 1);
}

void TDoska_LeaveWordForm::DoClearLeaveWord()
{
	BoardHost *h = Board();
	if (h == nullptr || Busy != 0 || MessageList->SelectedLine < 0) return;
	// Needed although clicks select own rows only, because `DoForwardFind` can select anybody's
	// row.
	if (!IsOwnRow(MessageList->SelectedLine)) return;
	Busy = 1;
	h->Send(36, 2);
}

// Searches from the row after the selection for a name containing the text, with case respected,
// so repeated presses walk through the matches. There is no wrap at the end: the selection is
// cleared, and the next press starts again from the top.
void TDoska_LeaveWordForm::DoForwardFind()
{
	const std::string &needle = FindNameEdit->Text;
	if (Busy != 0 || needle.empty()) return;
	TDoska_RoleImgList &list = *MessageList;
	if (list.SelectedLine < 0) list.SetTopIndex(0);
	std::int32_t lastVisible = list.TopIndex + 4;
	bool found = false;
	for (std::int32_t i = list.SelectedLine + 1; i < list.GetCount(); ++i) {
		if (static_cast<std::size_t>(i) >= list.Names.size()) break;
		if (list.Names[static_cast<std::size_t>(i)].find(needle) == std::string::npos) continue;
		// Scrolls by five rows while another full page fits, then by single rows, so the top never
		// has to pass the last five. With 12 rows and a match at 11 the top goes 0, 5, 6, 7. The
		// loop ends because each step raises `TopIndex`, from which `lastVisible` is read back.
		while (i > lastVisible) {
			if (list.GetCount() - lastVisible > 5) list.SetTopIndex(lastVisible + 1);
			else list.SetTopIndex(list.TopIndex + 1);
			lastVisible = list.TopIndex + 4;
		}
		list.SetItemIndex(i);
		found = true;
		break;
	}
	if (!found) {
		BoardNotice("No messages found", 3000);
		list.ClearSelection();
	}
	UpdatePageNumbers();
}

// Counting from the end makes the first page the uneven one. With 12 rows there are 3 pages: top 7
// is page 3, top 2 is page 2 because five rows remain below, and top 0 is page 1. An empty list
// gives 0 of 0.
void TDoska_LeaveWordForm::UpdatePageNumbers()
{
	const std::int32_t rows = MessageList->GetCount(), top = MessageList->TopIndex;
	PageCount = BoardPages(rows);
	if (rows - 5 <= top) CurrentPage = PageCount;
	else CurrentPage = PageCount - BoardPages(rows - (top + 5));
}

// The number and the view move separately, and the view stops at the last full five rows. With 12
// rows the top goes 0, 5, 7.
void TDoska_LeaveWordForm::NextPage()
{
	if (CurrentPage < PageCount) ++CurrentPage;
	const std::int32_t rows = MessageList->GetCount(), top = MessageList->TopIndex;
	if (rows - 5 > top) MessageList->SetTopIndex(rows - (top + 5) < 5 ? rows - 5 : top + 5);
}

// Goes back by five and stops at 0, so from the end of 12 rows the top goes 7, 2, 0 and the pages
// 3, 2, 1.
void TDoska_LeaveWordForm::PrevPage()
{
	if (CurrentPage > 1) --CurrentPage;
	const std::int32_t top = MessageList->TopIndex;
	if (top >= 1) MessageList->SetTopIndex(top < 5 ? 0 : top - 5);
}

void TDoska_LeaveWordForm::GoToLastPage()
{
	MessageList->SetTopIndex(std::max(0, MessageList->GetCount() - 5));
	Busy = 0;
	UpdatePageNumbers();
}

void TDoska_LeaveWordForm::CloseClick()
{
	// Closing waits for the answer to a pending request.
	if (Busy != 0) return;
	if (BoardHost *h = Board()) h->HoldEvents();
	Hide();
}

void TDoska_LeaveWordForm::SelectOwnRow(std::int32_t index)
{
	if (IsOwnRow(index)) MessageList->SetItemIndex(index);
}

// The name is looked up in the world list at the moment of the double click, because a row holds
// no id and its sender may have left since.
void TDoska_LeaveWordForm::WhisperToSender(std::int32_t index)
{
	BoardHost *h = Board();
	if (h == nullptr || index < 0 || static_cast<std::size_t>(index) >= MessageList->Names.size()) return;
	const std::string &name = MessageList->Names[static_cast<std::size_t>(index)];
	if (!name.empty() && name == h->OwnName()) return BoardNotice("Can't self talk", 2000);
	std::int32_t id = 0;
	if (h->WorldId(name, id)) h->SetWhisperTarget(id);
	else BoardNotice("Player offline, can't talk", 2000);
}

// Only the local player's look is followed. Rows of other senders keep the look they were added
// with.
void TDoska_LeaveWordForm::UpdateLookCode1(std::int32_t id, std::int32_t code)
{
	const BoardHost *h = Board();
	if (h == nullptr || id != h->OwnId()) return;
	for (std::size_t i = 0; i < MessageList->Looks.size(); ++i)
		if (IsOwnRow(static_cast<std::int32_t>(i))) MessageList->Looks[i].LookCode1 = code;
}

void TDoska_LeaveWordForm::UpdateLookCode2(std::int32_t id, std::int32_t code)
{
	const BoardHost *h = Board();
	if (h == nullptr || id != h->OwnId()) return;
	for (std::size_t i = 0; i < MessageList->Looks.size(); ++i)
		if (IsOwnRow(static_cast<std::int32_t>(i))) MessageList->Looks[i].LookCode2 = code;
}

void TDoska_LeaveWordForm::SetFontColor(TColor Color)
{
	// The base call comes first because the lines below read the form's `FontColor`, not the
	// argument. Colour 0 drops the outline and takes a darker green for the times.
	TJarvo_Form::SetFontColor(Color);
	MessageList->SetFontColor(FontColor);
	MessageList->Outline = FontColor != 0;
	MessageList->SecondColor = FontColor != 0 ? 0x00FF00 : 0x008000;
}

void TDoska_LeaveWordForm::Draw()
{
	TJarvo_Form::Draw();
	const std::string current = std::to_string(CurrentPage);
	UiTextBox(Left + 190, Top + 408, FontColor != 0 ? 2 : 0, FontColor, 0, 100, 16, "/");
	// Each digit beyond the first moves the start 12 pixels left, so the number grows away from
	// the slash: page 3 starts at 176, page 12 at 164.
	DrawNumber(Left + 176 - 12 * (static_cast<std::int32_t>(current.size()) - 1), Top + 408, CurrentPage, 6, 11, false,
	    false);
	DrawNumber(Left + 202, Top + 408, PageCount, 6, 11, false, false);
}

} // namespace orvel
