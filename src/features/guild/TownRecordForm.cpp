// The town message window: the unread queue, the history file and their browsing.
#include "features/guild/TownRecordForm.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/DamagedSave.h"
#include "base/Installed.h"
#include "features/guild/GuildWindowParts.h"
#include "features/social/SocialFiles.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

// Town messages wait in Unread and are shown one at a time; the one on screen sits in Current and
// goes into the history only when the player moves on or the window hides. KeepShown at 0 turns
// that same step into a deletion. Log holds the history while the window is open, and LogIndex is
// the 1-based place of the shown record in it, 0 when the text did not come from browsing the
// history. Reset empties the queue without saving, so SaveUnread has to run before it.
TTownRecordForm *TownRecordForm = nullptr;

namespace {

base::Installed<TownRecordHost> gTownHost { "TownRecordHost" };
TownRecordHost &RecordWindowHost() { return gTownHost.Get(); }

constexpr std::size_t kLogTrimRecords = 25;
constexpr std::size_t kLogKeepRecords = 100; // above this the oldest 25 go before an append
constexpr std::int32_t kSecondSlotOffset = 4500000;

void TownNotice(std::string_view text, std::int32_t ms)
{
	RecordWindowHost().Notice(text, ms);
}

// The 30-byte pieces of a text, each 15 pixels below the previous one.
void DrawWrapped(std::int32_t x, std::int32_t y, std::string_view text)
{
	// A 70-byte text gives pieces of 30, 30 and 10 bytes at y, y + 15 and y + 30; an empty text
	// draws nothing.
	for (std::size_t at = 0; at < text.size(); at += 30, y += 15)
		UiTextBox(x, y, 0, 0x000000, 0xFFFFFF, 400, 18, text.substr(at, 30));
}

} // namespace

TownRecordHost *TownRecordWindowHost() { return &gTownHost.Get(); }
void SetTownRecordHost(TownRecordHost *Host) { gTownHost.Set(Host); }

std::string EncodeTownMsg(const rTownMsgRec &Rec)
{
	// The zero fill pads a short text: byte 0 is the length, 1 to 100 the text, 101 to 108 the raw
	// double of the date.
	std::string b(rTownMsgRec::kBytes, '\0');
	const std::size_t n = std::min(Rec.Text.size(), rTownMsgRec::kTextBytes);
	b[0] = static_cast<char>(n);
	std::memcpy(b.data() + 1, Rec.Text.data(), n);
	std::memcpy(b.data() + 101, &Rec.Date, sizeof Rec.Date);
	return b;
}

rTownMsgRec DecodeTownMsg(std::string_view Bytes)
{
	rTownMsgRec r;
	// A short input gives an empty record, so the fixed offsets below stay inside the view.
	if (Bytes.size() < rTownMsgRec::kBytes) return r;
	// The cast matters where char is signed: a length byte of 200 would turn negative and then
	// huge, while here it stays 200 and is limited to 100.
	const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(Bytes[0]), rTownMsgRec::kTextBytes);
	r.Text = std::string(Bytes.substr(1, n));
	std::memcpy(&r.Date, Bytes.data() + 101, sizeof r.Date);
	return r;
}

std::vector<rTownMsgRec> DecodeTownMsgs(std::string_view Bytes)
{
	std::vector<rTownMsgRec> out;
	// The subtraction cannot wrap, because the loop advances only over a whole record. With 250
	// bytes it takes records at 0 and 109 and stops with 32 left.
	for (std::size_t at = 0; Bytes.size() - at >= rTownMsgRec::kBytes; at += rTownMsgRec::kBytes)
		out.push_back(DecodeTownMsg(Bytes.substr(at, rTownMsgRec::kBytes)));
	return out;
}

namespace {

// The whole records of a town message file, nothing when it is missing; a cut tail is noted.
std::optional<std::vector<rTownMsgRec>> ReadTownMsgFile(const std::string &Name)
{
	// A missing file gives nullopt and an empty one an empty vector; AppendToLog makes the folders
	// only for the first.
	const std::optional<std::string> bytes = platform::TryReadGameFile(Name);
	if (!bytes) return std::nullopt;
	base::LogCutRecordsSave(Name, bytes->size(), rTownMsgRec::kBytes);
	return DecodeTownMsgs(*bytes);
}

} // namespace

std::string TownMsgDateText(double Date)
{
	// A record dated outside the calendar shows no date.
	const std::optional<platform::DateParts> parts = platform::CalendarDate(Date);
	if (!parts) return {};
	const platform::DateParts &d = *parts;
	char text[32];
	std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
	return text;
}

TTownRecordForm::TTownRecordForm()
{
	ClassText = "TTownRecordForm";
	const UiSurface &s = MainSurface();
	// A surface without a size counts as 800 x 600, which puts the window at 240, 180.
	const std::int32_t sw = s.Width > 0 ? s.Width : 800, sh = s.Height > 0 ? s.Height : 600;
	Setup("form_TownMsg", (sw - 320) / 2, (sh - 240) / 2, 320, 240);
	SetBorder(75, 90, 80, 53);
	Visible = false;
	CloseButton = GuildButton(this, "Btn_Close_s_1", Width - 23, 23, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	EnterButton = GuildButton(this, "Btn_Enter", 127, 125, 67, 25);
	EnterButton->OnMouseUp = [] {
		RecordWindowHost().AskEnterCity();
	};
	// The memo stays invisible. HasText asks it whether there is a text, while DrawContent draws
	// ShownDate and ShownText itself.
	TextHolder = Make<TJarvo_Memo>(this);
	TextHolder->SetBounds(29, 60, 198, 50);
	TextHolder->Visible = false;
	// The grey pictures take the same rectangles as the Prev and Next buttons; browsing switches
	// only the buttons' Visible flags.
	PrevGrayPic = Make<TJarvo_panel>(this);
	PrevGrayPic->Setup("btn_PrevMail_Gray_1", 27, 180, 67, 25, true, 0, 0, 67, 25);
	NextGrayPic = Make<TJarvo_panel>(this);
	NextGrayPic->Setup("btn_NextMail_Gray_1", 97, 180, 67, 25, true, 0, 0, 67, 25);
	PrevButton = GuildButton(this, "btn_PrevMail_1", 27, 180, 67, 25);
	PrevButton->OnMouseUp = [this] { PrevClick(); };
	NextButton = GuildButton(this, "btn_NextMail_1", 97, 180, 67, 25);
	NextButton->OnMouseUp = [this] { NextClick(); };
	ReadAllButton = GuildButton(this, "form_Town_ReNew", 167, 180, 67, 25);
	ReadAllButton->OnMouseUp = [this] { ReadAllClick(); };
	DeleteButton = GuildButton(this, "btn_deleteMail_1", 237, 180, 67, 25);
	DeleteButton->OnMouseUp = [this] { DeleteClick(); };
	BottomCloseButton = GuildButton(this, "Btn_Close_2", 130, 210, 67, 25);
	BottomCloseButton->OnMouseUp = [this] { Hide(); };
}

TTownRecordForm::~TTownRecordForm()
{
	// Only the instance the global points to clears it, and the free functions below test it for
	// null.
	if (TownRecordForm == this) TownRecordForm = nullptr;
}

std::string TTownRecordForm::Folder(std::int32_t N) const
{
	// The number goes into the name XORed with the mask. Callers append file names straight after
	// the closing backslash, and DeleteTownLogs cuts it off again.
	return SocialServerFolder(RecordWindowHost().ServerNumber(), RecordWindowHost().ServerGrouped()) + "\\TownMsgLog"
	    + std::to_string(N ^ kSocialFileMask) + "\\";
}

std::string TTownRecordForm::LogFile() const
{
	return Folder(RecordWindowHost().PlayerId()) + "log.dat";
}

bool TTownRecordForm::HasText() const { return !TextHolder->FullText.empty(); }

void TTownRecordForm::AddTownMessage(std::string_view Text, double Time)
{
	// A full queue refuses the new message and keeps the old ones.
	if (UnreadCount() >= kTownUnreadLimit) return TownNotice("Max messages", 2000);
	// Cutting to the file's 100 bytes here keeps a queued record equal to its copy read back,
	// which the duplicate test in LoadUnread needs.
	Unread.push_back({ std::string(Text.substr(0, rTownMsgRec::kTextBytes)), Time });
	// An open window moves on at once, one step forward in the history if that is being browsed.
	if (Visible) NextClick();
}

void TTownRecordForm::MarkNew()
{
	if (!RecordWindowHost().CityUnderAttack()) RecordWindowHost().SetCityButtonBlink(true);
}

void TTownRecordForm::SetEnterVisible(bool Show)
{
	EnterButton->Setup("Btn_Enter", 127, 125, 67, 25, true, 0, 0, 67, 25);
	EnterButton->Visible = Show;
}

void TTownRecordForm::ShowFromMainMenu()
{
	const std::uint16_t map = RecordWindowHost().PlayerMap();
	// Both ends count: maps 61001 and 61501 hide the enter button, 61502 shows it.
	SetEnterVisible(!(map >= 61001 && map <= 61501));
	Open();
}

void TTownRecordForm::ShowWithoutEnter()
{
	SetEnterVisible(false);
	Open();
}

// The window registry's show is the main menu's: its city button opens the log by name.
void TTownRecordForm::Show() { ShowFromMainMenu(); }

void TTownRecordForm::ShowRecord(const rTownMsgRec &Rec)
{
	// The memo and the Shown strings must change together, since one decides whether to draw and
	// the others are what is drawn.
	TextHolder->Clear(false);
	TextHolder->AddWrappedText(Rec.Text, false);
	ShownDate = TownMsgDateText(Rec.Date);
	ShownText = Rec.Text;
}

// ShownText and ShownDate keep their old values, which are not drawn while the memo is empty.
void TTownRecordForm::ClearShown() { TextHolder->Clear(false); }

void TTownRecordForm::WriteLog()
{
	// Without a loaded history there is nothing to write; an empty vector would replace the file
	// with no records.
	if (!Log) return;
	std::string bytes;
	for (const rTownMsgRec &r : *Log)
		bytes += EncodeTownMsg(r);
	// The whole history is written each time. The failure callback captures nothing, so it does
	// not depend on the window still existing.
	platform::SaveGameFileLater(LogFile(), bytes, [] { TownNotice(kSaveFailedText, kSaveFailedMs); });
}

void TTownRecordForm::AppendToLog(const rTownMsgRec &Rec)
{
	// This is how a message not yet in the history is deleted: it is simply not filed.
	if (KeepShown == 0) return;
	if (!Log) {
		// The old history has to be read before the first append, because WriteLog replaces the
		// whole file.
		std::optional<std::vector<rTownMsgRec>> read = ReadTownMsgFile(LogFile());
		if (!read) {
			platform::MakeGameFolder(SocialServerFolder(RecordWindowHost().ServerNumber(), RecordWindowHost().ServerGrouped()));
			platform::MakeGameFolder(Folder(RecordWindowHost().PlayerId()));
		}
		Log = read ? std::move(*read) : std::vector<rTownMsgRec> {};
	}
	// With 101 records the oldest 25 go and the append makes 77; with exactly 100 nothing goes and
	// it grows to 101.
	if (Log->size() > kLogKeepRecords) Log->erase(Log->begin(), Log->begin() + kLogTrimRecords);
	Log->push_back(Rec);
	WriteLog();
}

void TTownRecordForm::RemoveLogRecord(std::size_t K)
{
	// K counts from 1, and a K out of range changes nothing. LogIndex is left for the caller to
	// adjust.
	if (!Log || K < 1 || K > Log->size()) return;
	Log->erase(Log->begin() + static_cast<std::ptrdiff_t>(K - 1));
	WriteLog();
}

void TTownRecordForm::OpenLog()
{
	PrevButton->Visible = false;
	std::optional<std::vector<rTownMsgRec>> read = ReadTownMsgFile(LogFile());
	if (!read) return;
	std::vector<rTownMsgRec> kept;
	// Keeps the first 1000 distinct records in file order, so A, B, A becomes A, B. The result is
	// written back so that file and memory agree.
	for (rTownMsgRec &r : *read)
		if (kept.size() < static_cast<std::size_t>(kTownUnreadLimit) && std::find(kept.begin(), kept.end(), r) == kept.end())
			kept.push_back(std::move(r));
	Log = std::move(kept);
	WriteLog();
	PrevButton->Visible = true;
}

bool TTownRecordForm::TakeNextUnread()
{
	// With an empty queue Current stays empty and the result is false.
	Current = {};
	PrevButton->Visible = false;
	bool took = false;
	if (!Unread.empty()) {
		// Both uses of front() come before the erase, which would end the reference.
		ShowRecord(Unread.front());
		Current = Unread.front();
		Unread.erase(Unread.begin());
		took = true;
	}
	if (LogCount() > 0) PrevButton->Visible = true;
	return took;
}

bool TTownRecordForm::ShowNextLog()
{
	PrevButton->Visible = false;
	// This early return leaves KeepShown alone, so that NextClick's AppendToLog still sees a
	// pending deletion.
	if (!Log || LogIndex == 0) return false;
	if (KeepShown == 0) {
		// After the removal the next record moves into the freed place, so the index steps back
		// first. Deleting B from A, B, C at index 2 gives index 1, and the increment below lands
		// on C.
		RemoveLogRecord(LogIndex);
		--LogIndex;
	}
	bool shown = false;
	// Counted after the removal, since the tests below need the new size.
	const std::size_t n = LogCount();
	if (LogIndex < n) {
		++LogIndex;
		ShowRecord((*Log)[LogIndex - 1u]);
		shown = true;
	}
	PrevButton->Visible = LogIndex > 1;
	if (LogIndex == n && Unread.empty()) NextButton->Visible = false;
	KeepShown = 1;
	return shown;
}

void TTownRecordForm::NextClick()
{
	// History comes first; the queue is reached only once no later record is left.
	if (ShowNextLog()) return;
	// The message on screen is filed before TakeNextUnread overwrites Current.
	if (!Current.Empty()) {
		AppendToLog(Current);
		Current = {};
	}
	if (TakeNextUnread()) {
		// A message from the queue has no place in the history yet, and it starts out as one to
		// keep.
		LogIndex = 0;
		KeepShown = 1;
	}
	if (Unread.empty()) NextButton->Visible = false;
}

void TTownRecordForm::PrevClick()
{
	if (LogIndex == 0) {
		// With no history there is nothing to go back to. Hide then files Current, or drops it if
		// it was being deleted.
		if (LogCount() == 0) return Hide();
		LogIndex = static_cast<std::uint8_t>(LogCount());
		ShowRecord(Log->back());
	} else if (LogIndex == 1) {
		if (KeepShown == 0) {
			// The second record moves into place 1, so the index stays.
			RemoveLogRecord(1);
			if (LogCount() == 0) return Hide();
			ShowRecord((*Log)[0]);
		}
	} else {
		// Removing a later record does not move the one before it: deleting C from A, B, C at
		// index 3 shows B at 2.
		if (KeepShown == 0) RemoveLogRecord(LogIndex);
		--LogIndex;
		ShowRecord((*Log)[LogIndex - 1u]);
	}
	// Filed only after the step back: with 3 records the view goes to record 3 and Current becomes
	// the fourth, so Next has somewhere to go.
	if (!Current.Empty()) {
		AppendToLog(Current);
		Current = {};
	}
	NextButton->Visible = !Unread.empty() || LogIndex < LogCount();
	PrevButton->Visible = LogIndex > 1;
	KeepShown = 1;
}

void TTownRecordForm::DeleteClick()
{
	// This only sets the mark; the Next or Prev step below does the removal and sets KeepShown
	// back.
	KeepShown = 0;
	const std::size_t n = LogCount();
	if (LogIndex > 0) {
		// Goes forward while a later record or an unread message exists, otherwise back.
		if (LogIndex < n || !Unread.empty())
			NextClick();
		else
			PrevClick();
	} else if (!Unread.empty()) {
		NextClick();
	} else {
		PrevClick();
	}
	// PrevClick hides the window when nothing is left, so a hidden window here means the last
	// message went.
	if (!Visible) TownNotice("No messages left", 5000);
}

void TTownRecordForm::ReadAllClick()
{
	// Each pass takes one message off the queue, and the queue limit of 1000 lies below the bound.
	for (int guard = 0; !Unread.empty() && guard < 1011; ++guard) {
		TakeNextUnread();
		AppendToLog(Current);
	}
	// The last message is already filed; left in Current, it would be filed again by the next step
	// or by Hide.
	Current = {};
	if (LogCount() > 0) {
		// 255 is the largest value LogIndex can hold.
		LogIndex = static_cast<std::uint8_t>(std::min<std::size_t>(LogCount(), 255));
		ShowRecord((*Log)[LogIndex - 1u]);
	}
}

void TTownRecordForm::Open()
{
	LogIndex = 0;
	// A deletion that ended in Hide leaves KeepShown at 0, which would drop the next message.
	KeepShown = 1;
	RecordWindowHost().SetCityButtonBlink(false);
	if (Visible) return NextClick();
	TJarvo_Form::Show();
	// The history is loaded before NextClick, because TakeNextUnread shows Prev by the history's
	// count.
	OpenLog();
	NextButton->Visible = !Unread.empty();
	if (!HasText()) NextClick();
}

void TTownRecordForm::Hide()
{
	TJarvo_Form::Hide();
	// Filed while Log is still loaded, before it is dropped below.
	if (!Current.Empty()) {
		AppendToLog(Current);
		Current = {};
	}
	ClearShown();
	if (Log) {
		// An empty history has its file deleted, so the next opening finds none.
		if (Log->empty()) platform::DeleteGameFile(LogFile());
		Log.reset();
	}
}

void TTownRecordForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	if (Visible) DrawContent();
}

void TTownRecordForm::DrawContent()
{
	if (HasText()) {
		DrawWrapped(Left + 40, Top + 60, ShownDate);
		DrawWrapped(Left + 40, Top + 80, ShownText);
	} else {
		DrawWrapped(Left + Width / 2 - 48, Top + 102, "No information");
	}
}

void TTownRecordForm::Reset()
{
	// Dropped without a write, since each change to the history was written when it was made.
	Log.reset();
	Unread.clear();
	LogIndex = 0;
	TextHolder->Clear(false);
	Current = {};
	KeepShown = 1;
	PrevButton->Visible = true;
	NextButton->Visible = true;
}

void TTownRecordForm::SaveUnread()
{
	const std::string folder = Folder(RecordWindowHost().PlayerId());
	const std::string file = folder + "UnReadMsg.dat";
	// An old file left here would bring messages already read back at the next load.
	if (Unread.empty()) {
		if (platform::GameFileExists(file)) platform::DeleteGameFile(file);
		return;
	}
	// Replaced whole, so a failed write keeps the old file.
	platform::MakeGameFolder(SocialServerFolder(RecordWindowHost().ServerNumber(), RecordWindowHost().ServerGrouped()));
	platform::MakeGameFolder(folder);
	std::string bytes;
	for (const rTownMsgRec &r : Unread)
		bytes += EncodeTownMsg(r);
	// The queue is only in memory: a save that fails tells the player it is not kept.
	platform::SaveGameFileLater(file, bytes, [] { TownNotice(kSaveFailedText, kSaveFailedMs); });
}

void TTownRecordForm::LoadUnread()
{
	const std::string file = Folder(RecordWindowHost().PlayerId()) + "UnReadMsg.dat";
	const std::optional<std::vector<rTownMsgRec>> read = ReadTownMsgFile(file);
	if (!read) return;
	std::string added;
	for (const rTownMsgRec &r : *read) {
		// Records still queued in memory are skipped, so loading twice does not double them.
		if (std::find(Unread.begin(), Unread.end(), r) != Unread.end()) continue;
		const std::size_t before = Unread.size();
		AddTownMessage(r.Text, r.Date);
		// AddTownMessage returns nothing, so the growth of the queue tells whether it took the
		// record.
		if (Unread.size() > before) added += EncodeTownMsg(r);
	}
	platform::SaveGameFileLater(file, added, [] { TownNotice(kSaveFailedText, kSaveFailedMs); });
}

void TTownRecordForm::DeleteTownLogs(std::int32_t AccountNo, std::uint8_t Slot)
{
	// Account 1234 gives 1234 for slot 1 and 4501234 for slot 2; another slot returns before
	// anything is reset or deleted.
	std::int32_t n = 0;
	if (Slot == 1)
		n = AccountNo;
	else if (Slot == 2)
		n = AccountNo + kSecondSlotOffset;
	else
		return;
	Reset();
	const std::string folder = Folder(n);
	if (folder.empty() || !platform::GameFolderExists(folder)) return;
	for (const std::string &name : platform::ListGameFolder(folder, "*.dat"))
		platform::DeleteGameFile(folder + name);
	platform::DeleteGameFile(folder.substr(0, folder.size() - 1)); // the emptied folder itself
}

void TownRecordReset()
{
	if (TownRecordForm != nullptr) TownRecordForm->Reset();
}

void TownRecordLoadUnread()
{
	if (TownRecordForm != nullptr) TownRecordForm->LoadUnread();
}

void TownRecordSaveAndReset()
{
	if (TownRecordForm == nullptr) return;
	TownRecordForm->SaveUnread();
	TownRecordForm->Reset();
}

} // namespace orvel
