// The saved mail box: its messages, their order, the file and the old message logs.
#include "features/social/MailSaveBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/DamagedSave.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendTable.h"
#include "features/social/SocialHost.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

// Keeps a character's received messages in a fixed array of slots, while a separate list, Order,
// holds slot numbers sorted newest first. Callers name a message by its place in Order, so an
// index shifts with every insert or delete, but a record stays in its slot. The saved file, new
// messages and old logs all enter through AddMessage, which refuses repeats and makes room when
// the box is full. Adding, opening and deleting mark the box Dirty and refresh the mail flags in
// the friend and guild tables. SaveMail writes the box and removes imported logs only after their
// records are saved.
TMailSaveBoxForm *MailBox = nullptr;

namespace {

constexpr std::string_view kMailFile = "MailData.dat";
constexpr std::string_view kSystemName = "GM\xA4\xA4\xA4\xDF";
constexpr std::int32_t kFirstSystemId = 100, kSecondSystemId = 101;
constexpr std::int32_t kSecondCharacterIds = 4500000; // slot 2's id is slot 1's plus this
constexpr std::uint8_t kLetterKind = 0, kFriendMailKind = 1, kGuildMailKind = 2, kSystemMailKind = 3;

// Without a social host the notice is dropped, so the box's methods can run before or after the
// game's windows exist.
void MailNotice(std::string_view text, std::int32_t ms)
{
	if (SocialHost *host = GetSocialHost()) host->Notice(text, ms);
}

// Days from 1 January 1970 to a civil date and back (proleptic Gregorian).
void MailCivilFromDays(std::int64_t z, std::int64_t &y, unsigned &m, unsigned &d)
{
	z += 719468;
	// Division truncates toward zero, so negative days are first moved down by 146096 to land in
	// the era below.
	const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
	const auto doe = static_cast<unsigned>(z - era * 146097);
	const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	y = static_cast<std::int64_t>(yoe) + era * 400;
	const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
	const unsigned mp = (5 * doy + 2) / 153;
	d = doy - (153 * mp + 2) / 5 + 1;
	m = mp < 10 ? mp + 3 : mp - 9;
	if (m <= 2) ++y;
}

// Read is left out on purpose of the comparison: a message already opened still matches an unread
// copy of itself, so taking it in again can't make it unread.
bool SameMail(const rSavedMailRec &a, const rSavedMailRec &b)
{
	return a.Date == b.Date && a.SenderId == b.SenderId && a.Text == b.Text && a.SenderName == b.SenderName
	    && a.Kind == b.Kind;
}

} // namespace

// The field order and widths are the file format: 1 + 1 + 4 + 18 + 153 + 8 = 185 bytes. Each text
// field is one byte wider than its text because a length byte comes first. DecodeSavedMail must
// read the same fields in the same order.
std::string EncodeSavedMail(const rSavedMailRec &rec)
{
	base::ByteWriter w;
	w.U8(rec.Kind).U8(rec.Read).I32(rec.SenderId);
	w.FixedShortString(rec.SenderName, rSavedMailRec::kNameBytes + 1);
	w.FixedShortString(rec.Text, rSavedMailRec::kTextBytes + 1);
	w.F64(rec.Date);
	return w.Take();
}

rSavedMailRec DecodeSavedMail(std::string_view bytes)
{
	rSavedMailRec rec;
	// Too few bytes give an empty record, whose SenderId 0 is also the mark of a free slot.
	if (bytes.size() < rSavedMailRec::kBytes) return rec;
	base::ByteReader r(bytes);
	rec.Kind = r.ReadU8();
	rec.Read = r.ReadU8();
	rec.SenderId = r.ReadI32();
	rec.SenderName = r.ReadFixedShortString(rSavedMailRec::kNameBytes + 1);
	rec.Text = r.ReadFixedShortString(rSavedMailRec::kTextBytes + 1);
	rec.Date = r.ReadF64();
	return rec;
}

std::optional<std::vector<rSavedMailRec>> ReadSavedMailFile(std::string_view path)
{
	const std::optional<std::string> bytes = platform::TryReadGameFile(path);
	if (!bytes) return std::nullopt;
	const std::string_view all = *bytes;
	std::vector<rSavedMailRec> records;
	// The offset never passes the size, so the unsigned subtraction can't wrap. A file of 400
	// bytes gives records at 0 and 185, then stops because only 30 bytes are left.
	for (std::size_t at = 0; all.size() - at >= rSavedMailRec::kBytes; at += rSavedMailRec::kBytes)
		records.push_back(DecodeSavedMail(all.substr(at, rSavedMailRec::kBytes)));
	base::LogCutRecordsSave(path, all.size(), rSavedMailRec::kBytes);
	return records;
}

// Log records have neither kind nor read mark; ImportMessageLogs takes these from the folder and
// the file name. Only letters carry the sender's name, between the id and the text.
std::optional<rMessageLogRec> DecodeMessageLog(std::string_view bytes, bool letter)
{
	if (bytes.size() < (letter ? rMessageLogRec::kLetterBytes : rMessageLogRec::kBytes)) return std::nullopt;
	base::ByteReader r(bytes);
	rMessageLogRec rec;
	rec.SenderId = r.ReadI32();
	if (letter) rec.SenderName = r.ReadFixedShortString(rSavedMailRec::kNameBytes + 1);
	rec.Text = r.ReadFixedShortString(rSavedMailRec::kTextBytes + 1);
	rec.Date = r.ReadF64();
	return rec;
}

// The whole part is the day and the fraction the time of day. For 2.5 the day is 1 January 1900
// and the fraction 43200000 ms, so the result is "1900/01/01 12:00:00". SaveMail leaves out
// messages whose date gives nothing here.
std::optional<std::string> FormatMailDate(double date)
{
	if (!platform::IsCalendarDate(date)) return std::nullopt;
	const double whole = std::trunc(date);
	// The fraction counts forward even on days before day 0, hence fabs: -1.25 is six in the
	// morning of day -1. Rounding can reach a full 86400000 ms, which is held one below so that
	// the time never reads 24:00:00.
	auto ms = static_cast<std::int64_t>(std::llround(std::fabs(date - whole) * 86400000.0));
	if (ms >= 86400000) ms = 86399999;
	std::int64_t y = 0;
	unsigned m = 0, d = 0;
	// Day 0 of the automation date is 30 December 1899, 25,569 days before 1970.
	MailCivilFromDays(static_cast<std::int64_t>(whole) - 25569, y, m, d);
	if (y < 1 || y > 9999) return std::nullopt;
	const auto seconds = ms / 1000;
	char out[32];
	std::snprintf(out, sizeof out, "%04lld/%02u/%02u %02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
	    static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
	    static_cast<long long>(seconds % 60));
	return std::string(out);
}

std::string MailPreview(std::string_view text)
{
	const std::size_t cr = text.find('\r');
	if (cr != std::string_view::npos) text = text.substr(0, cr);
	if (text.size() <= 20) return std::string(text);
	std::size_t at = 0;
	while (at < text.size()) {
		// A byte above 128 is taken as the first of a two-byte character, so the cut never splits
		// one. With 15 single bytes and then a double one, 15 + 2 exceeds 16 and the preview keeps
		// 15 bytes.
		const std::size_t width = static_cast<std::uint8_t>(text[at]) > 128 ? 2 : 1;
		if (at + width > 16) break;
		at += width;
	}
	return std::string(text.substr(0, at)) + "...";
}

std::string_view MailKindLabel(std::uint8_t kind)
{
	switch (kind) {
	case 1: return "Friend";
	case 2: return "Guild";
	case 3: return "System";
	case 4: return "partner ";
	default: return "\xA4\x40\xAF\xEB";
	}
}

TMailSaveBoxForm::TMailSaveBoxForm()
{
	ClassText = "TMailSaveBoxForm";
	Setup("Form_MailBox_1", (ScreenWidth - 604) / 2, (ScreenHeight - 365) / 2, 604, 365);
	Visible = false;
	// Picture size and button size are the same here, so one width and height serve both.
	auto button = [this](std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
		auto *b = Make<TJarvo_FixedButton>(this);
		b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
		return b;
	};
	button("Btn_Close_S_1", 576, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	button("Btn_Close_2", 353, 317, 67, 25)->OnMouseUp = [this] { Hide(); };
	button("Btn_sendMail_2", 186, 318, 67, 25)->OnMouseUp = [] {
		if (SocialHost *host = GetSocialHost()) host->ToggleLetterWindow();
	};
	button("Btn_deleteMail_1", 269, 317, 67, 25)->OnMouseUp = [this] { DeleteClick(); };
	button("Btn_PrePage_1", 186, 288, 67, 25)->OnMouseUp = [this] { PrevPageClick(); };
	button("Btn_NextPage_1", 353, 288, 67, 25)->OnMouseUp = [this] { NextPageClick(); };
	// Order is still empty at this point; Reset gives it the placeholder entry that makes
	// LastIndex 0 instead of -1.
	Reset();
	ReaderLeft = 0;
	ReaderTop = 0;
}

TMailSaveBoxForm::~TMailSaveBoxForm()
{
	// The global may already point to another box, which must stay reachable.
	if (MailBox == this) MailBox = nullptr;
}

// Empties the memory only and leaves the files alone. Dirty is cleared too, so that hiding the
// window afterwards doesn't save the emptied box over a character's file.
void TMailSaveBoxForm::Reset()
{
	Page = 1;
	SelectedIndex = 0;
	Slots.fill({});
	Order.assign(1, 0);
	UnreadCount = 0;
	PressedRow = 0;
	Dirty = false;
	// Another character's box may follow: its saves hold none of these logs' records.
	ImportedLogs.clear();
	ImportedLogFolders.clear();
	// Runs after Order is emptied, so every mail flag in both tables goes out.
	SyncSenderFlags();
}

// Index 0 is the placeholder and gives 0, as do indexes past the end and entries outside the slot
// range. Callers take 0 as no message.
std::int32_t TMailSaveBoxForm::SlotOfIndex(std::int32_t Index) const
{
	if (Index <= 0 || Index > LastIndex()) return 0;
	const std::int32_t slot = Order[static_cast<std::size_t>(Index)];
	return slot >= 1 && slot <= kSlots ? slot : 0;
}

// An index in range is overwritten and any other is appended, so the returned index can differ
// from the one passed. A slot out of range changes nothing and returns 0.
std::int32_t TMailSaveBoxForm::SetOrderEntry(std::int32_t Index, std::int32_t Slot)
{
	if (Slot < 1 || Slot > kSlots) return 0;
	if (Index >= 1 && Index <= LastIndex()) {
		Order[static_cast<std::size_t>(Index)] = Slot;
		return Index;
	}
	Order.push_back(Slot);
	return LastIndex();
}

// The pointer leads into Slots, so inserts in Order don't disturb it, but deleting the message
// empties the record it points to.
const rSavedMailRec *TMailSaveBoxForm::MessageAt(std::int32_t Index) const
{
	const std::int32_t slot = SlotOfIndex(Index);
	return slot != 0 ? &Slots[static_cast<std::size_t>(slot)] : nullptr;
}

std::int32_t TMailSaveBoxForm::UnreadLetters() const
{
	std::int32_t n = 0;
	for (std::int32_t i = 1; i <= LastIndex(); ++i)
		if (const rSavedMailRec *m = MessageAt(i); m != nullptr && m->Read == 0 && m->Kind == kLetterKind) ++n;
	return n;
}

// Rebuilds the flags from scratch instead of adjusting them one by one. Kind is part of the key,
// so unread guild mail from someone who is also a friend lights the guild row and not the friend
// row. Both loops are bounded by the table sizes as well as by the counts.
void TMailSaveBoxForm::SyncSenderFlags() const
{
	std::set<std::pair<std::uint8_t, std::int32_t>> unread;
	for (std::int32_t i = 1; i <= LastIndex(); ++i)
		if (const rSavedMailRec *m = MessageAt(i); m != nullptr && m->Read == 0) unread.emplace(m->Kind, m->SenderId);
	for (int k = 0; k <= std::min(FriendCount, kMaxFriends); ++k) {
		rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
		// The GM centre's mail is filed as system mail under its first id.
		const auto key = IsGmCentreId(f.PlayerId) ? std::pair { kSystemMailKind, kFirstSystemId }
		                                          : std::pair { kFriendMailKind, f.PlayerId };
		f.MailFlag = f.PlayerId != 0 && unread.contains(key) ? 1 : 0;
	}
	for (int k = 1; k <= std::min<std::int32_t>(GuildMemberCount, kGuildRows); ++k) {
		rGuildMemberRec &m = GuildMembers[static_cast<std::size_t>(k)];
		m.MailFlag = m.Id != 0 && unread.contains({ kGuildMailKind, m.Id }) ? 1 : 0;
	}
}

bool TMailSaveBoxForm::AddMessage(const rSavedMailRec &Rec)
{
	rSavedMailRec rec = Rec;
	// Kind and name are settled before the search for repeats, because SameMail compares both and
	// the stored copies went through the same steps.
	if (rec.SenderId == kFirstSystemId || rec.SenderId == kSecondSystemId) {
		rec.Kind = 3;
		rec.SenderName = std::string(kSystemName);
	}
	if (rec.SenderName.empty()) {
		if (SocialFriendSource *friends = GetSocialFriendSource()) {
			// The friend lookup comes second, so its name wins when the sender is both guild
			// member and friend.
			if (std::string n = friends->GuildMemberName(rec.SenderId); !n.empty()) rec.SenderName = n;
			if (std::string n = friends->FriendName(rec.SenderId); !n.empty()) rec.SenderName = n;
		}
	}
	// The place is just after the last message that is strictly newer. With dates 5, 3, 3, 1 a new
	// 3 gets position 2, ahead of the equal ones.
	std::int32_t position = 1;
	for (std::int32_t i = 1; i <= LastIndex(); ++i) {
		const rSavedMailRec *m = MessageAt(i);
		if (m == nullptr) continue;
		if (SameMail(*m, rec)) return false;
		if (m->Date > rec.Date) position = i + 1;
	}
	// At 999 messages the last one, the oldest, is dropped. A message older than the rest had
	// position 1000; with 998 left it is pulled back to 999, the end of the list.
	if (LastIndex() + 1 >= kSlots) {
		DeleteMessage(LastIndex(), false);
		position = std::min(position, LastIndex() + 1);
	}
	std::int32_t slot = 0;
	for (std::int32_t s = 1; s <= kSlots && slot == 0; ++s)
		if (Slots[static_cast<std::size_t>(s)].SenderId == 0) slot = s;
	if (slot == 0) return false;
	Slots[static_cast<std::size_t>(slot)] = rec;
	if (position > LastIndex())
		Order.push_back(slot);
	else
		Order.insert(Order.begin() + position, slot);
	if (rec.Read == 0) ++UnreadCount;
	if (SocialHost *host = GetSocialHost()) host->SetMailNoticeBlink(UnreadCount > 0);
	// Every message added moves the selection down one row, wherever it was placed.
	if (SelectedIndex != 0) ++SelectedIndex;
	if (LastIndex() > kWarnAbove)
		if (SocialHost *host = GetSocialHost())
			host->ChatSystemLine("Mailbox at 90%. Upon reaching limit old letters will be deleted");
	Dirty = true;
	SyncSenderFlags();
	return true;
}

bool TMailSaveBoxForm::AddLogMessage(
    std::int32_t SenderId, std::string_view SenderName, std::string_view Text, double Date, std::uint8_t Kind)
{
	// Both system ids are stored as the first one, the id SyncSenderFlags looks for when it sets
	// the GM centre's flag.
	if (SenderId == kSecondSystemId) SenderId = kFirstSystemId;
	// SaveMail skips messages with no text or no date, so these would not outlast the session.
	if (Text.empty() || Date == 0) return false;
	rSavedMailRec rec;
	rec.Kind = Kind;
	rec.Read = 0;
	rec.SenderId = SenderId;
	// Name and text are cut to their file widths now, so that the copy in memory equals the one
	// read back and a repeat is still recognised after a reload.
	if (!SenderName.empty())
		rec.SenderName = std::string(SenderName.substr(0, rSavedMailRec::kNameBytes));
	else if (SocialHost *host = GetSocialHost())
		rec.SenderName = host->WorldPlayerName(SenderId).substr(0, rSavedMailRec::kNameBytes);
	rec.Text = std::string(Text.substr(0, rSavedMailRec::kTextBytes));
	rec.Date = Date;
	return AddMessage(rec);
}

// Rounds up: 10 messages make one page and 11 make two. An empty box gives 0, which callers have
// to turn into page 1 themselves.
std::int32_t TMailSaveBoxForm::PageCount() const { return (LastIndex() + kRows - 1) / kRows; }

bool TMailSaveBoxForm::DeleteMessage(std::int32_t Index, bool Notify)
{
	if (LastIndex() == 0) {
		MailNotice("No mail letters", 2000);
		return false;
	}
	const std::int32_t slot = SlotOfIndex(Index);
	if (slot == 0) return false;
	rSavedMailRec &rec = Slots[static_cast<std::size_t>(slot)];
	// Must come before the record is cleared, since clearing also sets Read to 0.
	if (rec.Read == 0 && UnreadCount > 0) --UnreadCount;
	rec = {};
	Order.erase(Order.begin() + Index);
	// When the selected message itself is deleted the index stays, and now names the next older
	// message. DeleteClick relies on this to open it.
	if (SelectedIndex > Index) --SelectedIndex;
	// Deleting the only message of the last page moves the view back one page; the next line
	// covers the empty box, whose page count is 0.
	Page = std::min(Page, PageCount());
	if (Page < 1) Page = 1;
	if (Notify) {
		MailNotice("Message deleted", 2000);
		if (LastIndex() == 0) MailNotice("Mailbox cleared", 2000);
	}
	Dirty = true;
	SyncSenderFlags();
	return true;
}

void TMailSaveBoxForm::OpenMessage(std::int32_t Index)
{
	// A zero coordinate means the reader windows have no place yet, so they get a default one.
	// This happens even when the index turns out to be invalid.
	if (ReaderLeft == 0 || ReaderTop == 0) {
		SetReaderLeft(104);
		SetReaderTop(120);
	}
	const std::int32_t slot = SlotOfIndex(Index);
	if (Index == 0 || slot == 0) return;
	rSavedMailRec &rec = Slots[static_cast<std::size_t>(slot)];
	// The count drops only on the first opening, so reopening a message neither lowers it again
	// nor makes the box Dirty.
	if (rec.Read == 0) {
		rec.Read = 1;
		if (UnreadCount > 0) --UnreadCount;
		Dirty = true;
		SyncSenderFlags();
	}
	SelectedIndex = Index;
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	host->OpenMailReader({ Index, rec.Kind, rec.SenderId, rec.SenderName, rec.Text, rec.Date });
	if (UnreadCount == 0) host->SetMailNoticeBlink(false);
}

void TMailSaveBoxForm::SetReaderLeft(std::int32_t X)
{
	ReaderLeft = X;
	if (SocialHost *host = GetSocialHost()) host->SetMailWindowsLeft(X);
}

void TMailSaveBoxForm::SetReaderTop(std::int32_t Y)
{
	ReaderTop = Y;
	if (SocialHost *host = GetSocialHost()) host->SetMailWindowsTop(Y);
}

// XOR with a fixed mask gives each player id its own folder name, and the same id leads to the
// same folder again.
std::string TMailSaveBoxForm::FolderFor(std::int32_t server, bool grouped, std::int32_t playerId)
{
	return SocialServerFolder(server, grouped) + "\\MailBoxMsgLog" + std::to_string(playerId ^ kSocialFileMask);
}

std::string TMailSaveBoxForm::CurrentFolder() const
{
	SocialHost *host = GetSocialHost();
	return host != nullptr ? FolderFor(host->ServerNumber(), host->ServerGroupFlag(), host->PlayerId()) : std::string {};
}

// Kind picks the name from the table without a range check; ImportMessageLogs lets through only 1
// to 3.
std::string TMailSaveBoxForm::LogFolder(std::int32_t Kind) const
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return {};
	static constexpr std::string_view kNames[] = { "", "\\MsgFriendLog", "\\MsgArmyLog", "\\MsgMailBoxLog" };
	return SocialServerFolder(host->ServerNumber(), host->ServerGroupFlag()) + std::string(kNames[Kind])
	    + std::to_string(host->PlayerId() ^ kSocialFileMask);
}

// Adds to what the box holds and doesn't empty it first; messages already present are refused as
// repeats. Adding also sets Dirty, so the next hide writes the file.
void TMailSaveBoxForm::LoadSavedMail()
{
	const std::string folder = CurrentFolder();
	if (folder.empty()) return;
	const std::optional<std::vector<rSavedMailRec>> records = ReadSavedMailFile(folder + "\\" + std::string(kMailFile));
	if (!records) return;
	for (const rSavedMailRec &rec : *records)
		AddMessage(rec);
}

bool TMailSaveBoxForm::SaveMail()
{
	const std::string folder = CurrentFolder();
	if (folder.empty()) return false;
	const std::string file = folder + "\\" + std::string(kMailFile);
	// The logs whose records this save holds: a save that fails keeps them for the next one.
	const auto logsKept = [logs = ImportedLogs, folders = ImportedLogFolders] {
		for (const std::string &log : logs)
			platform::DeleteGameFile(log);
		for (const std::string &logFolder : folders)
			if (platform::ListGameFolder(logFolder, "*.Dat").empty()) platform::DeleteGameFile(logFolder);
		if (MailBox == nullptr) return;
		std::erase_if(MailBox->ImportedLogs, [&](const std::string &log) { return std::find(logs.begin(), logs.end(), log) != logs.end(); });
		std::erase_if(MailBox->ImportedLogFolders,
		    [&](const std::string &f) { return std::find(folders.begin(), folders.end(), f) != folders.end(); });
	};
	// An empty box has no file at all. The imported logs go as well, or the next import would
	// bring the deleted messages back.
	if (LastIndex() == 0) {
		if (platform::GameFileExists(file)) platform::DeleteGameFile(file);
		logsKept();
		return true;
	}
	std::string bytes;
	for (std::int32_t i = 1; i <= LastIndex(); ++i) {
		const rSavedMailRec *m = MessageAt(i);
		if (m == nullptr || m->Text.empty() || m->Date == 0 || !FormatMailDate(m->Date)) continue;
		bytes += EncodeSavedMail(*m);
	}
	// A failed write keeps the old file.
	return platform::SaveGameFileLater(file, bytes, [] { MailNotice(kSaveFailedText, kSaveFailedMs); }, logsKept);
}

// Gathers the records of one log folder, sorts them by date and hands them to AddMessage. Nothing
// is deleted here: logs read whole are only listed for SaveMail. Kind numbers the folder, not the
// message: folder kind 3 holds letters, which are stored as kind 0.
void TMailSaveBoxForm::ImportMessageLogs(std::int32_t Kind)
{
	if (Kind < 1 || Kind > 3) return;
	const std::string folder = LogFolder(Kind);
	if (folder.empty() || !platform::GameFolderExists(folder)) return;
	const bool letter = Kind == 3;
	const std::size_t size = letter ? rMessageLogRec::kLetterBytes : rMessageLogRec::kBytes;
	static constexpr std::string_view kMarks[] = { "", "~F", "~A", "~M" };
	constexpr std::size_t kMaxGathered = 1000;
	struct Gathered {
		rMessageLogRec rec;
		bool unread = false;
	};
	std::vector<Gathered> gathered;
	std::map<std::string, std::size_t> keys;
	bool full = false;
	for (const std::string &name : platform::ListGameFolder(folder, "*.Dat")) {
		const std::string path = folder + "\\" + name;
		const std::optional<std::string> bytes = platform::TryReadGameFile(path);
		if (!bytes) continue; // kept, the next file is read
		const bool unread = platform::EqualsNoCase(name, "UnReadMsg.dat");
		bool keep = false;
		const std::string_view all = *bytes;
		for (std::size_t at = 0; all.size() - at >= size; at += size) {
			std::optional<rMessageLogRec> rec = DecodeMessageLog(all.substr(at, size), letter);
			if (!rec) break;
			// Tested before the limit, so a file holding only repeats still counts as read whole
			// when the list is full.
			const bool repeat = std::any_of(gathered.begin(), gathered.end(), [&](const Gathered &g) {
				return g.rec.Date == rec->Date && g.rec.SenderId == rec->SenderId && g.rec.Text == rec->Text
				    && (!letter || g.rec.SenderName == rec->SenderName);
			});
			if (repeat) continue;
			// Past 1000 records the file is kept on disk, because some of its messages were not
			// taken.
			if (full || gathered.size() >= kMaxGathered) {
				full = true;
				keep = true;
				break;
			}
			char number[8];
			std::snprintf(number, sizeof number, "%.4d", static_cast<int>(gathered.size()));
			// Year-first dates of fixed width sort as text in time order. The number keeps records
			// of the same second apart: the eighth record, dated 2.5, gets "1900/01/01
			// 12:00:00~F0007" in the friend log.
			const std::string key
			    = FormatMailDate(rec->Date).value_or(std::string {}) + std::string(kMarks[Kind]) + number;
			keys.emplace(key, gathered.size());
			gathered.push_back({ std::move(*rec), unread });
		}
		if (!keep && std::find(ImportedLogs.begin(), ImportedLogs.end(), path) == ImportedLogs.end())
			ImportedLogs.push_back(path);
	}
	if (std::find(ImportedLogFolders.begin(), ImportedLogFolders.end(), folder) == ImportedLogFolders.end())
		ImportedLogFolders.push_back(folder);
	// Walks the keys backwards, so the latest messages go in first.
	for (auto it = keys.rbegin(); it != keys.rend() && LastIndex() < kSlots; ++it) {
		const Gathered &g = gathered[it->second];
		rSavedMailRec rec;
		rec.Kind = Kind == 3 ? 0 : static_cast<std::uint8_t>(Kind);
		// Only records from the unread log arrive as unread.
		rec.Read = g.unread ? 0 : 1;
		rec.SenderId = g.rec.SenderId;
		// Otherwise the name stays empty and AddMessage looks it up among guild members and
		// friends.
		if (letter) rec.SenderName = g.rec.SenderName;
		rec.Text = g.rec.Text;
		rec.Date = g.rec.Date;
		if (rec.SenderId == kFirstSystemId || rec.SenderId == kSecondSystemId) rec.Kind = 3;
		AddMessage(rec);
	}
}

// CharSlot 2 adds the fixed distance between the two characters' ids, so base 1000 becomes
// 4501000. Other slots do nothing.
void TMailSaveBoxForm::DeleteSavedMail(std::int32_t BaseId, std::int32_t CharSlot)
{
	std::int32_t id = 0;
	if (CharSlot == 1)
		id = BaseId;
	else if (CharSlot == 2)
		id = BaseId + kSecondCharacterIds;
	else
		return;
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	// The box is emptied first, so that a later hide can't write the deleted messages back.
	Reset();
	const std::string folder = FolderFor(host->ServerNumber(), host->ServerGroupFlag(), id);
	for (const std::string &name : platform::ListGameFolder(folder, "*.dat"))
		platform::DeleteGameFile(folder + "\\" + name);
	platform::DeleteGameFile(folder);
}

void TMailSaveBoxForm::DescribeFolders(std::string &out) const
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr || host->PlayerId() == 0) return;
	std::int32_t base = host->PlayerId();
	// Brings a second character's id back to the first's, so both folders are found whichever
	// character is playing.
	if (base > kSecondCharacterIds) base -= kSecondCharacterIds;
	for (const std::int32_t id : { base, base + kSecondCharacterIds }) {
		const std::string folder = FolderFor(host->ServerNumber(), host->ServerGroupFlag(), id);
		if (!platform::GameFolderExists(folder)) continue;
		out += "saved-mail-folder " + folder + " files " + std::to_string(platform::ListGameFolder(folder, "*.dat").size())
		    + "\n";
	}
}

void TMailSaveBoxForm::DeleteClick()
{
	if (SelectedIndex == 0) {
		MailNotice("Select a message", 2000);
		return;
	}
	// A selection that is not on the shown page is left alone, so nobody deletes a message out of
	// sight. Index 11 lies on page 2.
	if ((SelectedIndex + kRows - 1) / kRows != Page) return;
	DeleteMessage(SelectedIndex, true);
	if (SocialHost *host = GetSocialHost()) host->HideMailReaders();
	if (SelectedIndex != 0) {
		// After the oldest message is deleted the index points past the end and moves to the new
		// last one, or to 0 in an empty box. Opening the neighbour also marks it read.
		SelectedIndex = std::min(SelectedIndex, LastIndex());
		if (SelectedIndex != 0) OpenMessage(SelectedIndex);
	}
}

void TMailSaveBoxForm::NextPageClick()
{
	if (Page >= PageCount())
		MailNotice("At the last page", 2000);
	else
		++Page;
}

void TMailSaveBoxForm::PrevPageClick()
{
	if (Page >= 2) --Page;
}

} // namespace orvel
