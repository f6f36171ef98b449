// The event calendar: the lines of 88/19, paging, the trip to an activity and the walk up
// to its NPC.
#include "features/events/Wenki_ActivityForm.h"

#include <cstdlib>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/events/QuestWidgets.h"
#include "features/events/QuestWindowHost.h"
#include "gfx/Kilpa_Chinese.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Turns the server's activity records and state messages into a paged list, and turns a chosen
// line into a trip there. ReceiveList fills Activities by index. ReceiveStates then builds the
// list lines and the Rows table, which maps a line back to an activity. Selections, the Go button
// and double clicks resolve through Rows and end in GoToEvent, which sends the request. When
// ReceiveWalkTarget later names an activity, WalkStep waits in the paint pass until the player
// stands on its map, then talks to its NPC. Show may open another window instead while the
// calendar's button blinks.
TWenki_ActivityForm *Wenki_ActivityForm = nullptr;

namespace {

constexpr TColor kActivityWhite = 0xFFFFFF;

// The length counts bytes; a shorter string comes back unchanged, without padding.
std::string ActivityCut(std::string s, std::size_t n)
{
	if (s.size() > n) s.resize(n);
	return s;
}

// Four digits with leading zeros as "HH:MM".
std::string ActivityClock(std::int32_t hhmm)
{
	std::string d = std::to_string(hhmm);
	// The padding keeps both substr calls within the string: 930 becomes "0930" and then "09:30",
	// and 5 becomes "00:05".
	if (d.size() < 4) d.insert(0, 4 - d.size(), '0');
	return d.substr(0, 2) + ":" + d.substr(2, 2);
}

// Characters from..from+1 (1-based) of the decimal date, "" past its end.
std::string ActivityDateDigits(std::int32_t date, std::size_t from)
{
	// For 20240315, from 5 gives "03" and from 7 gives "15". The bound check matters because
	// substr throws when it starts past the end, as it would for a date of 0.
	const std::string d = std::to_string(date);
	return from - 1 < d.size() ? d.substr(from - 1, 2) : std::string {};
}

// Kinds with an end date of their own, which ActivityLine prefers to the one worked out from the
// duration. An empty result means there is none.
std::string ActivityFixedEnd(std::uint8_t kind)
{
	switch (kind) {
	case 46: return "09/02";
	case 49: return "01/06";
	case 50: return "01/10";
	case 51: return "02/03";
	case 53: return "02/06";
	case 54: return "02/24";
	case 55: return "02/20";
	case 61: return "01/13";
	case 74: return "01/03";
	default: return {};
	}
}

// Index 0 passes, as Activities has a slot 0 besides 1..100. The check must come before the index
// is used, because the byte from the message can reach 255.
std::uint8_t CheckedActivityIndex(std::uint8_t index)
{
	if (index > TWenki_ActivityForm::kEntries) throw net::RangeError("activity index above 100");
	return index;
}

// A mark that can't be looked up counts as not set, so in ReceiveStates it doesn't hold back the
// blinking of the button.
bool ActivityMarkSet(std::uint16_t markId)
{
	if (markId == 0 || FMark == nullptr || Player == nullptr || FMark->IndexOfId(markId) == 0) return false;
	return Player->GetMarkFlag(FMark->GetMarkRecord(markId).FlagNo) == 1;
}

bool CalendarRestoring() { return QuestWindows() != nullptr && QuestWindows()->Restoring(); }

} // namespace

// The strings sit in fields of fixed width behind a length byte: the name takes 1 + 1 + 16 bytes,
// so Kind is at 18, and the description takes 35 + 1 + 150, so State is at 186. The offsets
// therefore don't depend on the text lengths. Bytes 25 to 28 are skipped.
rActivityRec ReadActivityRec(const net::BodyReader &body, std::size_t at)
{
	rActivityRec a;
	a.Weekday = body.U8(at);
	a.Name = ActivityCut(std::string(body.Str8(at + 1)), 16);
	a.Kind = body.U8(at + 18);
	a.StartTime = body.U16(at + 19);
	a.Duration = body.U16(at + 21);
	a.MapNo = body.U16(at + 23);
	a.NpcSlot = body.U16(at + 29);
	a.Date = body.I32(at + 31);
	a.Description = ActivityCut(std::string(body.Str8(at + 35)), 150);
	a.State = body.U8(at + 186);
	a.LevelLimit = body.U8(at + 187);
	a.MarkId = body.U16(at + 188);
	return a;
}

// State 1 and any value not listed give nullptr, which callers take as leave to go.
const char *ActivityStateRefusal(std::uint8_t state)
{
	switch (state) {
	case 0: return "Not started yet";
	case 2: return "Event has ended";
	case 255: return "Event closed";
	default: return nullptr;
	}
}

std::string ActivityLine(const rActivityRec &a)
{
	std::string line;
	// With no weekday, date or duration there is no time to show, so the name is padded to the
	// width of the lines that have one.
	if (a.Weekday == 0 && a.Date == 0 && a.Duration == 0) {
		line = ActivityCut(a.Name + std::string(16, ' '), 32);
	} else if (a.Weekday != 0) {
		// Adds hours and minutes separately in HHMM form, then carries. A start of 2130 with 90
		// minutes gives 2130 + 100 + 30 = 2260, and the carry makes it 2300.
		std::int32_t end = a.StartTime + (a.Duration / 60) * 100 + a.Duration % 60;
		if (end % 100 >= 60) end = end - 60 + 100;
		line = ActivityCut(a.Name + " ", 17) + ActivityClock(a.StartTime) + "     " + ActivityClock(end);
	} else {
		const std::string month = ActivityDateDigits(a.Date, 5);
		const std::string day = ActivityDateDigits(a.Date, 7);
		std::string end = ActivityFixedEnd(a.Kind);
		if (end.empty()) {
			const std::int32_t hours = a.Duration / 60;
			std::int32_t d = hours / 24;
			// The hours left after whole days can still cross midnight. A start of 2000 with 1800
			// minutes is 30 hours: one day plus 6 hours, and 2000 + 600 = 2600 adds the second
			// day.
			if (a.StartTime + (hours % 24) * 100 >= 2400) ++d;
			const std::int32_t endDay = std::atoi(day.c_str()) + d;
			end = month + "/" + (endDay < 10 ? "0" : "") + std::to_string(endDay);
		}
		line = ActivityCut(a.Name + " ", 17) + month + "/" + day + "     " + end;
	}
	switch (a.State) {
	case 0: return line + "    Soon";
	case 1: return line + "    Ongoing";
	case 2: return line + "    Over";
	// An activity on hold loses its times: the line is rebuilt from the name instead of being
	// extended.
	case 255: return ActivityCut(ActivityCut(a.Name + "    ", 20) + "On hold", 32);
	default: return line;
	}
}

TWenki_ActivityForm::TWenki_ActivityForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_ActivityForm";
	Setup("Form_Activity", (QuestScreenWidth() - 393) / 2, (QuestScreenHeight() - 460) / 2, 393, 460);
	Visible = false;
	CloseButton = QuestButton(this, "Btn_Close_2", 200, 431, 67, 25, [this] { Hide(); });
	SmallCloseButton = QuestButton(this, "Btn_Close_s_1", 371, 23, 17, 17, [this] { Hide(); });
	GoButton = QuestButton(this, "Btn_GoTo", 119, 431, 67, 25, [this] { GoToClick(); });
	PrevButton = QuestButton(this, "Btn_ArrowL_1", 152, 252, 17, 27, [this] { PageUp(); });
	NextButton = QuestButton(this, "Btn_ArrowR_1", 231, 252, 17, 27, [this] { PageDown(); });
	List = new TJarvo_SelectText(this);
	List->SetBounds(26, 72, 348, 180);
	List->MinLineHeight = 31;
	// The height of 180 holds five whole lines of 31, in step with RowsPerPage, from which
	// PageCount is worked out. Change them together.
	List->LineHeight = 31;
	List->OnClick = [this](std::int32_t r) { SelectRow(r); };
	List->OnDblClick = [this](std::int32_t r) { RowDoubleClick(r); };
	ClearFlashed();
}

TWenki_ActivityForm::~TWenki_ActivityForm()
{
	if (Wenki_ActivityForm == this) Wenki_ActivityForm = nullptr;
}

// Records start at byte 3 and follow each other without gaps, so the second begins at 193. The
// count is checked before the first write, which keeps n within Activities. Slots above the count
// keep what they held.
void TWenki_ActivityForm::ReceiveList(const net::BodyReader &body)
{
	const std::uint8_t count = body.U8(2);
	if (count > kEntries) throw net::RangeError("activity count above 100");
	for (std::uint8_t n = 1; n <= count; ++n)
		Activities[n] = ReadActivityRec(body, 3 + static_cast<std::size_t>(n - 1) * rActivityRec::Size);
	ActivityCount = count;
}

// Expects the records from ReceiveList to be in place, since it only adds states to them. Besides
// the list, it picks the activities that Show offers while the button blinks.
void TWenki_ActivityForm::ReceiveStates(const net::BodyReader &body)
{
	Rows.fill(0);
	const std::uint8_t count = body.U8(2);
	if (count == 0) return;
	List->Clear();
	NearestActivity = 0;
	const platform::DateParts now = platform::DecodeDateTime(platform::Now());
	const std::int32_t clock = now.hour * 100 + now.minute;
	std::int32_t lines = 0;
	for (std::uint8_t p = 0; p < count && lines < static_cast<std::int32_t>(kEntries); ++p) {
		// Index and state come in pairs: bytes 3 and 4 for the first line, 5 and 6 for the second.
		const std::uint8_t index = CheckedActivityIndex(body.U8(3 + 2 * static_cast<std::size_t>(p)));
		const std::uint8_t state = body.U8(4 + 2 * static_cast<std::size_t>(p));
		rActivityRec &a = Activities[index];
		a.State = state;
		if (a.Weekday != 0) ShownWeekday = a.Weekday;
		List->AddItem(ActivityLine(a));
		Rows[static_cast<std::size_t>(++lines)] = index;
		if (a.State != 1) continue;
		QuestWindowHost *host = QuestWindows();
		// An activity starts the blinking no more than once until ClearFlashed. One whose mark the
		// player already has doesn't start it, nor does one that arrives while the button is
		// blinking.
		if (Flashed[index] == 0 && host != nullptr && !host->ActivityButtonBlinking() && !ActivityMarkSet(a.MarkId))
			host->BlinkActivityButton();
		// Set even if nothing blinked, so a repeated state message doesn't bring the blinking up
		// later for the same activity.
		Flashed[index] = 1;
		if (a.Kind == kLuckyStarActivity || a.Kind == 27) {
			// LuckyFound stays set after Show has cleared LuckyActivity, so later state messages
			// don't offer the lucky activity again.
			if (LuckyFound == 0) {
				LuckyActivity = index;
				LuckyFound = 1;
			}
		} else if (NearestActivity == 0
		    || std::abs(a.StartTime - clock) < std::abs(Activities[NearestActivity].StartTime - clock)) {
			NearestActivity = index;
		}
	}
	CurrentPage = 1;
	// Rounds up: 10 lines make 2 pages, 11 make 3.
	PageCount = static_cast<std::uint8_t>(lines / RowsPerPage + (lines % RowsPerPage != 0 ? 1 : 0));
}

// Only notes the walk; WalkStep carries it out from the paint pass. An index out of range throws
// before either field changes.
void TWenki_ActivityForm::ReceiveWalkTarget(const net::BodyReader &body)
{
	WalkActivity = CheckedActivityIndex(body.U8(2));
	WalkToNpc = 1;
}

void TWenki_ActivityForm::ReceiveNotice(std::uint8_t reason)
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr) return;
	switch (reason) {
	case 1: host->Notice("Event not start", 2000); break;
	case 2: host->Notice("LV10+ required to join", 2000); break;
	case 3: host->Notice("No activity now", 2000); break;
	case 4: Show(); break;
	case 5: host->Notice("You can enter once at a time", 2000); break;
	case 6: host->Notice("Already participated", 2000); break;
	default: break;
	}
}

// While the button blinks, the pending activities come before the calendar. Each is cleared as it
// is used, so with both pending the first call opens the lucky star window, the second the detail
// window and the third the calendar.
void TWenki_ActivityForm::Show()
{
	QuestWindowHost *host = QuestWindows();
	if (CalendarRestoring()) return;
	if (host != nullptr && host->ActivityButtonBlinking()) {
		if (LuckyActivity != 0 && Activities[LuckyActivity].Kind == kLuckyStarActivity) {
			LuckyActivity = 0;
			host->ShowLuckyStar();
			return;
		}
		if (NearestActivity != 0) {
			if (Wenki_ActivitySubInfo != nullptr) Wenki_ActivitySubInfo->ShowActivity(NearestActivity);
			NearestActivity = 0;
			return;
		}
	}
	TJarvo_FixedForm::Show();
}

// The pointer leads into Activities, whose slots the next ReceiveList overwrites in place, so look
// it up again rather than keep it.
const rActivityRec *TWenki_ActivityForm::SelectedActivity() const
{
	if (SelectedRow == 0 || SelectedRow > kEntries) return nullptr;
	const std::uint8_t index = Rows[SelectedRow];
	return index != 0 ? &Activities[index] : nullptr;
}

std::string TWenki_ActivityForm::PageText() const
{
	return std::to_string(CurrentPage) + "/" + std::to_string(PageCount);
}

void TWenki_ActivityForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	if (const rActivityRec *a = SelectedActivity()) {
		if (a->LevelLimit != 0)
			TKilpa_Chinese::DrawTextBox(at.X + 33, at.Y + 308, 0, kActivityWhite, 0, 338, 18,
			    "(LV limit:" + std::to_string(a->LevelLimit) + " )");
		// The leading space makes 151 bytes of a full description of 150, so nothing of it is
		// lost.
		TKilpa_Chinese::DrawTextBox(at.X + 33, at.Y + 326, 0, kActivityWhite, 0, 338, 18, ActivityCut(" " + a->Description, 151));
	}
	TKilpa_Chinese::DrawTextBox(at.X + 186, at.Y + 260, 0, kActivityWhite, 0, 338, 18, PageText());
	if (ShownWeekday >= 1 && ShownWeekday <= 7)
		TKilpa_Chinese::DrawTextBox(at.X + 40, at.Y + 48, 0, kActivityWhite, 0, 338, 18, std::to_string(ShownWeekday));
}

void TWenki_ActivityForm::Paint(TJarvo_HInputDevice &Input)
{
	// Runs ahead of the visibility test, because the walk must go on while the calendar is closed.
	WalkStep();
	if (Visible) TJarvo_FixedForm::Paint(Input);
}

bool TWenki_ActivityForm::PaintsWhileHidden() const { return true; }

void TWenki_ActivityForm::WalkStep()
{
	// Asked every frame, mostly with no walk under way: the host is looked up only for one.
	if (WalkToNpc == 0) return;
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr || host->Restoring()) return;
	const rActivityRec &a = Activities[WalkActivity];
	if (Player == nullptr || Player->MapNo != a.MapNo || !host->SceneReady()) return; // the next frame tries again
	// Cleared before the attempt, so the NPC is tried once and not again in the next frame. The
	// calendar closes only if the talk call reports success.
	WalkToNpc = 0;
	if (a.NpcSlot == 0) return;
	if (host->TalkToSceneNpc(a.NpcSlot)) Hide();
}

void TWenki_ActivityForm::PageDown()
{
	List->PageDown();
	// CurrentPage is counted here beside the list's own paging and feeds PageText; the bound keeps
	// it from passing PageCount.
	if (CurrentPage < PageCount) ++CurrentPage;
}

void TWenki_ActivityForm::PageUp()
{
	List->PageUp();
	if (CurrentPage > 1) --CurrentPage;
}

// The list counts lines from 0, while Rows and SelectedRow count from 1 and use 0 for no
// selection.
void TWenki_ActivityForm::SelectRow(std::int32_t r) { SelectedRow = static_cast<std::uint8_t>(r + 1); }

// Returns true when the trip is refused, also when there is no host to show the reason.
bool TWenki_ActivityForm::RefuseByState(const rActivityRec &a) const
{
	QuestWindowHost *host = QuestWindows();
	const char *text = ActivityStateRefusal(a.State);
	if (text == nullptr) return false;
	if (host != nullptr) host->Notice(text, 2000);
	return true;
}

void TWenki_ActivityForm::GuildPath()
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr) return;
	if (host->InGuild())
		host->Ask("Go to event location?", [] {
			// The answer comes after this call has returned, so the host is looked up again.
			if (QuestWindows() != nullptr) QuestWindows()->GuildBaseTrip();
		});
	else
		host->Notice(kGuildTripRefusal, 2000);
}

void TWenki_ActivityForm::RowDoubleClick(std::int32_t r)
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr || host->Restoring()) return;
	SelectRow(r);
	const rActivityRec *a = SelectedActivity();
	if (a == nullptr) return;
	// Tested ahead of the map, because the lucky star opens a window and needs no place to travel
	// to.
	if (a->State == 1 && a->Kind == kLuckyStarActivity) {
		host->ShowLuckyStar();
		Hide();
		return;
	}
	if (a->MapNo == 0 || RefuseByState(*a)) return;
	if (a->MapNo == kGuildBaseMap) {
		GuildPath();
		return;
	}
	host->Ask("Go to event location?", [this] { GoToEvent(); });
}

void TWenki_ActivityForm::GoToClick()
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr || host->Restoring()) return;
	const rActivityRec *a = SelectedActivity();
	if (a == nullptr || a->MapNo == 0 || RefuseByState(*a)) return;
	if (a->MapNo == kGuildBaseMap) {
		GuildPath();
		return;
	}
	// Already on the activity's map, so there is nothing to ask or send and the calendar just
	// closes.
	if (Player != nullptr && a->MapNo == Player->MapNo) {
		Hide();
		return;
	}
	host->Ask("Go to event location?", [this] { GoToEvent(); });
}

void TWenki_ActivityForm::GoToEvent()
{
	if (QuestTripRefused()) return;
	QuestWindowHost *host = QuestWindows();
	const rActivityRec *a = SelectedActivity();
	// Selection and state are read again here, as a state message may have arrived while the
	// question was open. The trip goes to the line selected at the moment of the answer.
	if (a == nullptr || RefuseByState(*a)) return;
	host->StopWalking();
	// A non-null activity means that SelectedRow and its Rows entry are both 1..100, so the index
	// fits one byte. It must be stored before the send, whose body it completes.
	GoRequest = std::string(1, static_cast<char>(Rows[SelectedRow]));
	host->Send(88, 14, 0);
}

void DescribeActivityWindows(std::string &out)
{
	if (const TWenki_ActivityForm *c = Wenki_ActivityForm; c != nullptr && c->Visible) {
		out += "calendar page " + c->PageText() + "\n";
		for (std::int32_t i = 0; i < c->List->GetCount(); ++i)
			out += "calendar line " + c->List->GetItem(i) + "\n";
		if (const rActivityRec *a = c->SelectedActivity()) out += "calendar chosen " + a->Name + "\n";
	}
	if (const TWenki_ActivitySubInfo *d = Wenki_ActivitySubInfo; d != nullptr && d->Visible)
		out += "activity detail " + std::to_string(d->ActivityIndex) + "\n";
}

} // namespace orvel
