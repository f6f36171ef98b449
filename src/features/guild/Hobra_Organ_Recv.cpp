// The guild manager's handlers of the guild's membership, post, resource and broadcast
// messages (kind 39).
#include <algorithm>
#include <string>

#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_AllyListForm.h"
#include "features/guild/Jarvo_ArmyCommand.h"
#include "features/guild/Jarvo_ArmyCreateForm.h"
#include "features/guild/Jarvo_ArmyDuty.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "features/guild/Jarvo_ArmyList.h"
#include "features/guild/Jarvo_ArmyWeaponInfo.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"
#include "features/guild/Jarvo_DonateForm.h"

namespace orvel {

namespace {

// Applies received guild messages to the guild manager's picture of the guild, reading fields in
// message order. At its centre is the roster GuildMembers, counted from 1: row 1 is the leader,
// rows 2 to 5 are vice places that may stand vacant with Id 0, and ordinary members start at row
// 6. PostHolders repeats the ids of the first five rows one index lower, so place 3 is
// PostHolders[2]. Handlers update this state, refresh open windows and tell the host through
// notices, chat lines and events. A row number of 0 from FindMember means that the id is not in
// the roster.
constexpr std::array<std::uint16_t, 3> kMercNpcIds { 0, 17927, 17929 };
constexpr std::uint16_t kCraftItemId = 33036;

// Both ends are included. The SecondCareer flag is derived from this test and is not read from a
// message.
bool IsSecondCareerJob(std::uint8_t job) { return job >= 7 && job <= 10; }

std::string Text8(net::BodyReader &body) { return std::string(body.ReadStr8()); }

// Nine look digits, most significant first, as one decimal number.
std::int32_t LookCodeOf(const std::array<std::uint8_t, 45> &look, std::initializer_list<int> digits)
{
	// Each step moves the earlier digits one place left, so entries 3, 12 and 5 give 3, then 32,
	// then 325. The remainder holds an entry to one decimal place, and nine digits reach at most
	// 999999999, which fits 32 bits; a tenth could overflow.
	std::int32_t v = 0;
	for (int d : digits)
		v = v * 10 + (look[static_cast<std::size_t>(d)] % 10);
	return v;
}

} // namespace

// Result 0 means that the player now leads a new guild; 1 to 5 and 255 have a refusal text, and
// other codes show nothing.
void THobra_OrganManage::ReceiveCreateResult(net::BodyReader &Body)
{
	static constexpr const char *kTexts[] = { nullptr, "Wrong guild name", "Failed to create Guild",
		"Guild create failed", "Guild ", "Guild name exist" };
	const std::uint8_t result = Body.ReadU8();
	if (result == 0) {
		// Without a host the player's id is unknown, so nothing about the new guild is stored.
		if (host_ == nullptr) return;
		GuildLeaderId = PostHolders[0] = host_->PlayerId();
		GuildMemberCount = 4;
		host_->SetGuildPostFlag(true);
		// The result brings no name, so it is taken from the create window, and this has to happen
		// before ClearName.
		if (Windows.Create != nullptr) {
			GuildName = Windows.Create->NameText();
			Windows.Create->ClearName();
		}
		GuildLevelExtra = 0;
		GuildLevel = 1;
		host_->Event(GuildEvent::GuildCreated);
		return;
	}
	if (result <= 5) Notice(kTexts[result], 6000);
	if (result == 255) Notice("Unknown failure", 6000);
}

// Rebuilds the roster from a full guild message, then reads the guild-wide fields. Rows are
// overwritten in place, so a field the message does not carry, such as MailFlag, keeps its value.
void THobra_OrganManage::ReceiveGuildInfo(net::BodyReader &Body)
{
	GuildName = Text8(Body);
	ViceCount = std::min<std::uint8_t>(Body.ReadU8(), 4);
	const std::uint8_t n = Body.ReadU8();
	// n becomes a row index below, so it is checked against kGuildRows before the loop.
	net::CheckRange(n, 0, kGuildRows, "guild member count");
	GuildMemberCount = n;
	PostHolders = {}; // the message names every post holder
	const std::int32_t me = host_ != nullptr ? host_->PlayerId() : 0;
	for (int i = 1; i <= n; ++i) {
		rGuildMemberRec &row = GuildMembers[static_cast<std::size_t>(i)];
		// Vice places beyond ViceCount take up a row number but have no data in the message, so
		// nothing may be read for them. With ViceCount 2, rows 2 and 3 are read, rows 4 and 5 are
		// marked vacant, and the next data belongs to row 6.
		if (i >= 2 && i <= 5 && i - 1 > ViceCount) {
			row.Id = 0;
			continue;
		}
		const std::int32_t before = row.Id;
		row.Id = Body.ReadI32();
		// A row that now holds another member starts without the earlier member's rights.
		if (row.Id != before) row.Permissions = {};
		row.Name = CutGuildName(Text8(Body));
		row.Level = Body.ReadU8();
		row.LevelExtra = Body.ReadU8();
		row.Job = Body.ReadU8();
		row.Attr1 = Body.ReadU8();
		row.Attr2 = Body.ReadU8();
		row.Attr3 = Body.ReadU8();
		row.SecondCareer = IsSecondCareerJob(row.Job) ? 1 : 0;
		row.LookCode1 = Body.ReadI32();
		row.LookCode2 = Body.ReadI32();
		row.SecondName = CutGuildName(Text8(Body));
		row.Value3 = Body.ReadI32();
		row.Contribution = Body.ReadI32();
		row.Value2 = Body.ReadI32();
		// A byte 1 grants the right; any other byte leaves the member's right as it was.
		for (int p = 1; p <= 7; ++p)
			if (Body.ReadU8() == 1) row.Permissions[static_cast<std::size_t>(p)] = 1;
		// These three bytes are not used, but the next row starts behind them.
		Body.Skip(3);
		// Skipped vice rows do not get here, so their PostHolders entry stays 0 and
		// ReceiveViceAppointed finds the place vacant.
		if (i <= 5) PostHolders[static_cast<std::size_t>(i - 1)] = row.Id;
		if (i == 1) GuildLeaderId = row.Id;
		// me is 0 when there is no host; the second test keeps a row with id 0 from passing as the
		// player's own.
		if (row.Id == me && me != 0) {
			if (i <= 5 && host_ != nullptr) host_->SetGuildPostFlag(true);
			ArrangeForOwnRow(row);
			OwnMemberIndex = static_cast<std::uint8_t>(i);
		}
	}
	GuildText = Text8(Body);
	if (Windows.Army != nullptr) Windows.Army->SetDeclaration(GuildText);
	if (host_ != nullptr) host_->SetSocialDeclaration(GuildText);
	DissolveDate = platform::CheckedDateTime(Body.ReadF64());
	FoundedDate = platform::CheckedDateTime(Body.ReadF64());
	AllianceOff = Body.ReadU8();
	GuildPoints = Body.ReadI32();
	GuildLevel = Body.ReadU8();
	GuildLevelExtra = Body.ReadU16();
	GuildWarFlag = Body.ReadU8();
	// The alliance window's enable or disable button depends on AllianceOff, which has just been
	// read.
	if (Windows.AllyList != nullptr && Windows.AllyList->Visible) Windows.AllyList->Refresh();
	if (host_ == nullptr) return;
	host_->SetPlayerGuildName(GuildName);
	host_->Event(GuildEvent::GuildElementShown);
}

// Remembers the inviter in TargetId and puts the question; the reply goes out later through
// AnswerInvite.
void THobra_OrganManage::ReceiveInvite(net::BodyReader &Body)
{
	TargetId = Body.ReadI32();
	if (host_ == nullptr) return;
	GuildQuestion q;
	q.Text = "Player " + host_->TaggedName(TargetId) + " " + " invite you to guild";
	q.DurationMs = 5000;
	q.SpeakerId = TargetId;
	// The callbacks hold a pointer to this manager, so it has to outlive the question.
	q.OnOk = [this] { AnswerInvite(kAnswerOk); };
	q.OnCancel = [this] { AnswerInvite(kAnswerCancel); };
	q.OnHide = [this] { AnswerInvite(kAnswerTimedOut); };
	host_->Ask(std::move(q));
}

// Send is given just the kind and sub-code, so the reply has to be in Answer before the call.
void THobra_OrganManage::AnswerInvite(std::uint8_t Value)
{
	Answer = Value;
	Send(kGuildKind, 3);
}

// Replies to AskVice. Outgoing sub-codes are numbered apart from incoming ones: the question
// arrives as 18 and is answered with 14, while an incoming 14 is a post change.
void THobra_OrganManage::AnswerVice(std::uint8_t Value)
{
	Answer = Value;
	Send(kGuildKind, 14);
}

// Replies to AskLeader, whose question arrives as sub-code 19.
void THobra_OrganManage::AnswerLeader(std::uint8_t Value)
{
	Answer = Value;
	Send(kGuildKind, 13);
}

void THobra_OrganManage::ReceiveInviteResult(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	const std::uint8_t result = Body.ReadU8();
	static constexpr const char *kTexts[] = { nullptr, "join Guild", "Refused to join", "No ally", "Invite fail" };
	// The range test protects the index into kTexts; a result outside 1 to 4 is dropped silently.
	if (host_ == nullptr || result < 1 || result > 4) return;
	Notice("Player " + host_->TaggedName(id) + kTexts[result], 1200);
}

// Takes one member out of the roster. An id that is not found changes nothing and shows no notice.
void THobra_OrganManage::RemoveMember(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	if (GuildMemberCount < 1) return;
	const int row = FindMember(id);
	if (row == 0) return;
	rGuildMemberRec &r = GuildMembers[static_cast<std::size_t>(row)];
	// r refers into the roster, so the name is used before the removal below can rearrange the
	// rows.
	Notice("Player " + r.Name + " leave the guild", 2000);
	r.Id = 0;
	r.MailFlag = 0;
	// Row 4, for example, is a fixed vice place, while row 8 belongs to the run of ordinary
	// members, so they need different removal.
	if (row >= 2 && row <= 5)
		RemoveViceMember(row);
	else
		RemoveOrdinaryMember(row);
}

// Common ending of ReceiveLeaveResult and ReceiveDisbandResult. The event goes last, so listeners
// find the state already reset and the windows hidden.
void THobra_OrganManage::AfterLosingGuild(bool Disbanded)
{
	GuildLeaderId = 0;
	Reset();
	OnPostLost();
	HideIfShown(Windows.Army);
	HideIfShown(Windows.List);
	if (Disbanded) {
		HideIfShown(Windows.Duty);
		HideIfShown(Windows.WeaponInfo);
		HideIfShown(Windows.AllyList);
	}
	if (host_ != nullptr) host_->Event(GuildEvent::GuildLost);
}

void THobra_OrganManage::ReceiveLeaveResult(net::BodyReader &Body)
{
	const std::uint8_t result = Body.ReadU8();
	if (result == 0) {
		const std::int32_t id = Body.ReadI32();
		// The message may concern another member. Without a host the player's own id is unknown
		// and the case is treated the same way, so the guild state is kept.
		if (host_ == nullptr || id != host_->PlayerId()) {
			Notice("Target left", 1200);
			return;
		}
		Notice("You left guild", 1200);
		AfterLosingGuild(false);
		return;
	}
	static constexpr const char *kTexts[] = { nullptr, "Not in Guild", "Unable to leave", "No permit" };
	if (result <= 3) Notice(kTexts[result], 1200);
	if (result == 255) Notice("Other reason", 1200);
}

// The message gives just an id; name, level, job and look come from the host's record of that
// player.
void THobra_OrganManage::AddMemberFromWorld(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	if (GuildMemberCount >= kGuildRows) return;
	// A player unknown to the host yields default facts. The member still gets a row with the
	// right id, so a later ReceiveMemberUpdate can find and fill it.
	const GuildWorldFacts w = host_ != nullptr ? host_->WorldPlayer(id).value_or(GuildWorldFacts {}) : GuildWorldFacts {};
	rGuildMemberRec r;
	r.Id = id;
	r.WorldByte = w.WorldByte;
	r.Attr2 = w.Attr2;
	r.Attr3 = w.Attr3;
	r.Name = CutGuildName(w.Name);
	r.Level = w.Level;
	r.Job = w.Job;
	r.SecondCareer = IsSecondCareerJob(w.Job) ? 1 : 0;
	r.Attr1 = w.Attr1;
	r.SecondName = CutGuildName(w.SecondName);
	r.LookCode1 = LookCodeOf(w.Look, { 0, 1, 2, 3, 4, 5, 6, 7, 8 });
	// Look entries 15 to 23 are passed over: this code uses 9 to 14 and then 24 to 26.
	r.LookCode2 = LookCodeOf(w.Look, { 9, 10, 11, 12, 13, 14, 24, 25, 26 });
	AppendMember(r);
}

void THobra_OrganManage::ReceiveGuildTags(net::BodyReader &Body)
{
	if (host_ == nullptr) return;
	// The shortest record has 9 bytes: 4 for the player, 4 for the guild and 1 for the length of
	// an empty name. A 10-byte name makes it 19.
	while (Body.Remaining() >= 9) {
		const std::int32_t player = Body.ReadI32();
		const std::uint32_t guild = Body.ReadU32();
		const std::string name = Text8(Body);
		// The player's own record goes to the host's own-player fields and to GuildName, and skips
		// the map and world updates below.
		if (player == host_->PlayerId()) {
			host_->SetPlayerGuildName(name);
			host_->SetPlayerGuildId(guild);
			GuildName = name;
			continue;
		}
		// The map entry holds pointers to the player's fields, so writing through them changes the
		// map itself; each is tested because it may be null.
		if (std::optional<GuildMapPlayer> p = host_->MapPlayerById(player)) {
			if (p->GuildName != nullptr) *p->GuildName = name;
			if (p->GuildId != nullptr) *p->GuildId = guild;
		}
		host_->SetWorldPlayerGuild(player, guild);
	}
	UpdateEmblemIndexes();
}

// Unlike a leave result, this reads no id: result 0 concerns the player's own guild, so its loss
// follows at once.
void THobra_OrganManage::ReceiveDisbandResult(net::BodyReader &Body)
{
	const std::uint8_t result = Body.ReadU8();
	if (result == 0) {
		Notice("Disbanded", 1200);
		GuildLevelExtra = 0;
		GuildLevel = 1;
		AfterLosingGuild(true);
		return;
	}
	static constexpr const char *kTexts[] = { nullptr, "Not in Guild", "Unable to leave", "Not a leader" };
	if (result <= 3) Notice(kTexts[result], 1200);
	if (result == 255) Notice("Other reason", 1200);
}

// Moves an ordinary member into the first vacant vice place and closes the gap left behind.
void THobra_OrganManage::ReceiveViceAppointed(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	int k = 0;
	// The lowest vacant place ends the scan. With places 2 and 3 held and 4 vacant, k is 4 and the
	// id goes to PostHolders[3].
	for (int place = 2; place <= 5 && k == 0; ++place)
		if (PostHolders[static_cast<std::size_t>(place - 1)] == 0) k = place;
	if (k == 0) return; // no vacant place: nothing is stored, nothing named
	PostHolders[static_cast<std::size_t>(k - 1)] = id;
	if (GuildMemberCount >= 6) {
		int j = 0;
		for (int r = 6; r <= std::min(GuildMemberCount, kGuildRows) && j == 0; ++r)
			if (GuildMembers[static_cast<std::size_t>(r)].Id == id) j = r;
		if (j != 0) {
			// Row j is saved to place k before the rows behind it move up. With 8 rows, j = 6 and
			// k = 2, row 6 goes to 2, 7 to 6 and 8 to 7; then row 8 is emptied and the count
			// becomes 7.
			GuildMembers[static_cast<std::size_t>(k)] = GuildMembers[static_cast<std::size_t>(j)];
			for (int r = j; r < GuildMemberCount; ++r)
				GuildMembers[static_cast<std::size_t>(r)] = GuildMembers[static_cast<std::size_t>(r + 1)];
			GuildMembers[static_cast<std::size_t>(GuildMemberCount)] = rGuildMemberRec {};
			if (GuildMemberCount > 5) --GuildMemberCount;
			++ViceCount;
		}
	}
	if (Windows.List != nullptr && Windows.List->Visible) Windows.List->Refresh();
	if (host_ != nullptr && id == host_->PlayerId()) {
		if (Windows.Army != nullptr && Windows.Army->Visible) Windows.Army->UpdatePostButtons();
		host_->SetGuildPostFlag(true);
	}
	Notice("[ " + GuildMembers[static_cast<std::size_t>(k)].Name + platform::Utf8ToBig5(" ]被任用為副組織長"), 2500);
}

void THobra_OrganManage::ReceiveViceRemoved(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	int r = 0;
	// Vacant places hold Id 0, so an id of 0 must not match one.
	for (int place = 2; place <= 5 && r == 0; ++place)
		if (GuildMembers[static_cast<std::size_t>(place)].Id == id && id != 0) r = place;
	if (r != 0 && ViceCount > 0) {
		// This has to be a copy, because the calls below rearrange the roster.
		const rGuildMemberRec moved = GuildMembers[static_cast<std::size_t>(r)];
		// The five post rows count as taken even when vacant, so that the member is appended
		// behind them. A count of 3, for example, is raised to 5 first.
		if (GuildMemberCount < 5) GuildMemberCount = 5;
		AppendMember(moved);
		RemoveViceMember(r);
	}
	const bool own = host_ != nullptr && id == host_->PlayerId();
	if (!own) {
		if (Windows.List != nullptr && Windows.List->Visible) Windows.List->Refresh();
		return;
	}
	if (Windows.Army != nullptr && Windows.Army->Visible) Windows.Army->UpdatePostButtons();
	if (Windows.List != nullptr && Windows.List->Visible) Windows.List->Refresh();
	HideAllyAndCommand();
	OnPostLost();
}

// Gives row 1 to the member with this id. The mode decides what becomes of the old leader: 0
// leaves them out of the roster, 2 makes them a vice and 3 an ordinary member.
void THobra_OrganManage::ReceivePostChange(net::BodyReader &Body)
{
	const std::uint8_t mode = Body.ReadU8();
	const std::int32_t id = Body.ReadI32();
	// Row 1 is overwritten below, so the old leader is copied first.
	const rGuildMemberRec oldLeader = GuildMembers[1];
	const std::int32_t me = host_ != nullptr ? host_->PlayerId() : 0;
	int j = 0;
	if (GuildMemberCount >= 2)
		for (int r = 2; r <= std::min(GuildMemberCount, kGuildRows) && j == 0; ++r)
			if (GuildMembers[static_cast<std::size_t>(r)].Id == id && id != 0) j = r;
	if (j != 0) {
		GuildMembers[1] = GuildMembers[static_cast<std::size_t>(j)];
		PostHolders[0] = id;
		GuildLeaderId = id;
		// A promoted vice gives up the place before MakeVice needs one for the old leader in mode
		// 2.
		if (j >= 2 && j <= 5) RemoveViceMember(j);
		if (mode == 0 && j >= 6) RemoveOrdinaryMember(j);
		if (mode == 2) {
			MakeVice(oldLeader);
			// j was found before MakeVice ran, so this relies on MakeVice leaving the ordinary
			// rows where they are.
			if (j >= 6) RemoveOrdinaryMember(j);
			if (oldLeader.Id == me) HideAllyAndCommand();
		}
		if (mode == 3) {
			// If the new leader came from vice row 3, the old leader is appended behind the post
			// rows. If from row 9, the old leader takes row 9 and the count stays the same.
			if (j < 6) {
				if (GuildMemberCount < 5) GuildMemberCount = 5;
				AppendMember(oldLeader);
			} else {
				GuildMembers[static_cast<std::size_t>(j)] = oldLeader;
			}
			if (oldLeader.Id == me) {
				HideIfShown(Windows.List);
				HideAllyAndCommand();
				HideIfShown(Jarvo_ArmyWeaponBank);
				OnPostLost();
			}
		}
	}
	// This stands outside the roster branch, so the player gets the flag even when no row matched
	// the id.
	if (id == me && host_ != nullptr) host_->SetGuildPostFlag(true);
	if (Windows.Army != nullptr && Windows.Army->Visible) Windows.Army->UpdatePostButtons();
	if (Windows.List != nullptr && Windows.List->Visible) Windows.List->Refresh();
}

void THobra_OrganManage::ReceiveGuildError(net::BodyReader &Body)
{
	// The position in this table is the message code, so an entry inserted in the middle would
	// shift the texts behind it. The 28 entries cover codes 0 to 27.
	static constexpr const char *kTexts[] = { nullptr, "Already in Guild", "Guild is full", "No guild",
		"No room in team", "Can't apppint ", "Can't appoint Vice", "No permit", "Player offline",
		"Player refused Vice", "No response", "Player refuse Leader", " accept vice leader", "Insufficient money",
		"Can't donate", "Full supply", "Can't donate", "Max contrib", "Please equip hoe", "LV is low, cant make",
		"Join guild to manufacture", "You can't upload emblem", "Player busy", "Not enough space",
		"City have to be bigger", "Guild leader can do", "Lack contrib", "No position left" };
	const std::uint8_t code = Body.ReadU8();
	const char *text = nullptr;
	if (code >= 1 && code <= 27) text = kTexts[code];
	if (code == 100) text = "Cant make, no permit";
	if (code == 101) text = "Not enough supply";
	if (code == 254) text = "Other reason";
	if (code == 255) text = "Can't use this";
	if (text != nullptr) Notice(text, 1200);
}

// Shows the default rules in the guild window and through the host; the GuildText member keeps its
// value.
void THobra_OrganManage::ResetGuildText()
{
	const std::string text = "Some basic tips:\n1. Max number of members is 100.\n2. You should modify these "
	                         "rules.\n3. Use tickbox to send mail to whole guild.";
	if (Windows.Army != nullptr) Windows.Army->SetDeclaration(text);
	if (host_ != nullptr) host_->SetSocialDeclaration(text);
}

// The asker's name comes from the host's world record, so an unknown id raises no question and
// leaves TargetId as it was.
void THobra_OrganManage::AskVice(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	if (host_ == nullptr) return;
	const std::optional<GuildWorldFacts> w = host_->WorldPlayer(id);
	if (!w) return;
	TargetId = id;
	GuildQuestion q;
	q.Text = w->Name + platform::Utf8ToBig5("邀請你擔任副軍團長?");
	q.DurationMs = 5000;
	q.OnOk = [this] { AnswerVice(kAnswerOk); };
	q.OnCancel = [this] { AnswerVice(kAnswerCancel); };
	q.OnHide = [this] { AnswerVice(kAnswerTimedOut); };
	host_->Ask(std::move(q));
}

// Works like AskVice, but takes the asker's name from the roster, so the asker has to be a listed
// member.
void THobra_OrganManage::AskLeader(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	const int row = FindMember(id);
	if (host_ == nullptr || row == 0) return;
	TargetId = id;
	GuildQuestion q;
	q.Text = GuildMembers[static_cast<std::size_t>(row)].Name + platform::Utf8ToBig5("邀請你擔任軍團長?");
	q.DurationMs = 5000;
	q.OnOk = [this] { AnswerLeader(kAnswerOk); };
	q.OnCancel = [this] { AnswerLeader(kAnswerCancel); };
	q.OnHide = [this] { AnswerLeader(kAnswerTimedOut); };
	host_->Ask(std::move(q));
}

void THobra_OrganManage::ReceivePermissions(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	const std::uint8_t n = Body.ReadU8();
	const int row = FindMember(id);
	// Pairs are read even when the member is unknown or the slot lies outside 1 to 7, which keeps
	// the reading in step with the message.
	for (int i = 0; i < n; ++i) {
		const std::uint8_t s = Body.ReadU8();
		const std::uint8_t v = Body.ReadU8();
		if (row == 0 || s < 1 || s > 7) continue;
		rGuildMemberRec &r = GuildMembers[static_cast<std::size_t>(row)];
		// A value other than 1 takes the right away here, whereas ReceiveGuildInfo leaves it as it
		// was.
		r.Permissions[s] = v == 1 ? 1 : 0;
		if (s == 2 && host_ != nullptr && id == host_->PlayerId()) ArrangeForOwnRow(r);
	}
}

// Announces the acceptance without touching the roster; the move is made by ReceiveViceAppointed
// or ReceivePostChange.
void THobra_OrganManage::ReceivePostAccepted(net::BodyReader &Body)
{
	const std::uint8_t kind = Body.ReadU8();
	const std::int32_t id = Body.ReadI32();
	if (host_ == nullptr) return;
	const std::optional<GuildWorldFacts> w = host_->WorldPlayer(id);
	if (!w) return;
	if (kind == 1) Notice(w->Name + platform::Utf8ToBig5(" 答應擔任副軍團長"), 1500);
	if (kind == 2) Notice(w->Name + platform::Utf8ToBig5(" 答應擔任軍團長"), 1500);
}

void THobra_OrganManage::ReceiveGuildRename(net::BodyReader &Body)
{
	GuildName = std::string(Body.ReadTextToEnd());
	if (host_ == nullptr) return;
	const std::uint32_t own = host_->PlayerGuildId();
	// Map slots count from 1, and at most 1500 are visited.
	const int count = std::min(host_->MapPlayerCount(), 1500);
	for (int slot = 1; slot <= count; ++slot) {
		std::optional<GuildMapPlayer> p = host_->MapPlayer(slot);
		if (p && p->GuildId != nullptr && p->GuildName != nullptr && *p->GuildId == own) *p->GuildName = GuildName;
	}
}

void THobra_OrganManage::ReceiveMemberUpdate(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	rGuildMemberRec r;
	r.Name = CutGuildName(Text8(Body));
	r.Level = Body.ReadU8();
	r.LevelExtra = Body.ReadU8();
	r.Job = Body.ReadU8();
	r.Attr1 = Body.ReadU8();
	r.Attr2 = Body.ReadU8();
	r.Attr3 = Body.ReadU8();
	r.LookCode1 = Body.ReadI32();
	r.LookCode2 = Body.ReadI32();
	r.SecondName = CutGuildName(Text8(Body));
	r.Value3 = Body.ReadI32();
	// The roster is touched only after the last read. Fields are copied one by one, because
	// assigning the whole record would wipe Id, Permissions, Contribution and Value2, which r does
	// not hold.
	const int row = FindMember(id);
	if (row == 0) return;
	rGuildMemberRec &m = GuildMembers[static_cast<std::size_t>(row)];
	m.Name = r.Name;
	m.Level = r.Level;
	m.LevelExtra = r.LevelExtra;
	m.Job = r.Job;
	m.SecondCareer = IsSecondCareerJob(r.Job) ? 1 : 0;
	m.Attr1 = r.Attr1;
	m.Attr2 = r.Attr2;
	m.Attr3 = r.Attr3;
	m.LookCode1 = r.LookCode1;
	m.LookCode2 = r.LookCode2;
	m.SecondName = r.SecondName;
	m.Value3 = r.Value3;
}

void THobra_OrganManage::ReceiveLeaderSwap(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	const int j = FindMember(id);
	if (j == 0) return;
	// The rows change places whole, so the count stays the same. If the id already stands in row
	// 1, the swap changes nothing.
	std::swap(GuildMembers[1], GuildMembers[static_cast<std::size_t>(j)]);
	GuildLeaderId = GuildMembers[1].Id;
	Notice(platform::Utf8ToBig5("軍團長更新為[ ") + GuildMembers[1].Name + " ]", 2500);
}

void THobra_OrganManage::ReceiveJoinBroadcast(net::BodyReader &Body)
{
	const std::string a = Text8(Body);
	const std::string b = Text8(Body);
	if (host_ != nullptr) host_->AddChatLine(a + " accept " + b + " invite to guild", host_->PlayerId(), 10);
}

void THobra_OrganManage::ReceiveLeaveBroadcast(net::BodyReader &Body)
{
	// Both lengths precede both texts here, unlike the join broadcast, which is read as two texts
	// with their own lengths.
	const std::uint8_t la = Body.ReadU8();
	const std::uint8_t lb = Body.ReadU8();
	const std::string a(Body.ReadText(la));
	const std::string b(Body.ReadText(lb));
	if (host_ != nullptr) host_->AddChatLine(b + " made " + a + " leave the guild", host_->PlayerId(), 10);
}

void THobra_OrganManage::ReceiveDissolveDate(net::BodyReader &Body)
{
	// The date is all the body says: one outside the calendar drops it as malformed.
	const double date = Body.ReadF64();
	// The throw comes before the assignment, so the earlier date is kept.
	if (!platform::IsCalendarDate(date)) throw net::RangeError("dissolve date outside the calendar");
	DissolveDate = date;
	if (Windows.Army != nullptr) Windows.Army->UpdatePostButtons();
}

// ---- Resources, mercenaries and broadcasts.

void THobra_OrganManage::ReceiveResource(net::BodyReader &Body)
{
	const std::uint8_t k = Body.ReadU8();
	const std::int32_t amount = Body.ReadI32();
	// Slots run from 1 to 7; an amount for another slot is read and dropped.
	if (k >= 1 && k <= 7) Resources[k] = amount;
}

void THobra_OrganManage::ReceiveDonateResult(net::BodyReader &Body)
{
	const std::uint8_t result = Body.ReadU8();
	if (result == 0) Notice("Donated", 1200);
	if (result == 1) Notice("Can't donate", 1200);
}

void THobra_OrganManage::ReceiveMemberValue(net::BodyReader &Body)
{
	const std::uint8_t selector = Body.ReadU8();
	const std::int32_t id = Body.ReadI32();
	const std::int32_t value = Body.ReadI32();
	const int row = FindMember(id);
	if (row == 0) return;
	rGuildMemberRec &r = GuildMembers[static_cast<std::size_t>(row)];
	if (selector == 1) r.Contribution = value;
	if (selector == 2) r.Value2 = value;
	if (selector == 3) r.Value3 = value;
	// The message carries 32 bits but the field is one byte. A bare cast would turn 256 into 0, so
	// the range is checked first.
	if (selector == 4) r.LevelExtra = static_cast<std::uint8_t>(net::CheckRange(value, 0, 255, "member level byte"));
}

void THobra_OrganManage::ReceiveWeapons(net::BodyReader &Body, bool SecondSet)
{
	const std::uint8_t k = Body.ReadU8();
	const std::int32_t count = Body.ReadI32();
	if (!SecondSet && k >= 1 && k <= 4) Weapons[k] = count;
	// Both sets share one array: the first fills slots 1 to 4 and the second 5 to 11, so k = 3 of
	// the second set goes to slot 7.
	if (SecondSet && k >= 1 && k <= 7) Weapons[static_cast<std::size_t>(4 + k)] = count;
}

void THobra_OrganManage::ReceiveGuildStatus(net::BodyReader &Body)
{
	// This value is not used, but has to be read to reach the points behind it.
	Body.ReadI32();
	const std::int32_t points = Body.ReadI32();
	const std::uint32_t key = Body.ReadU32();
	// Seen as signed, a key of 2147483648 or more turns negative and falls outside the range.
	net::CheckRange(static_cast<std::int32_t>(key), 0, INT32_MAX, "guild status key");
	const std::uint8_t level = Body.ReadU8();
	const std::uint16_t extra = Body.ReadU16();
	const std::uint8_t flag = Body.ReadU8();
	const std::uint8_t war = Body.ReadU8();
	GuildPoints = points;
	GuildLevel = level;
	GuildLevelExtra = extra;
	GuildWarFlag = war;
	if (flag == 1) Notice(platform::Utf8ToBig5("恭喜貴軍團獲得據點"), 2000);
	if (host_ != nullptr) host_->AllianceInfoStatus(key, GuildPoints, GuildLevel, GuildLevelExtra);
}

void THobra_OrganManage::ReceiveMercenaryHire(net::BodyReader &Body)
{
	const std::uint8_t kind = Body.ReadU8();
	const std::uint16_t total = Body.ReadU16();
	const std::int32_t hirer = Body.ReadI32();
	const std::int32_t count = Body.ReadI32();
	if (host_ == nullptr) return;
	if (kind == 1 || kind == 2) {
		// The total is stored for the player's own hires too; the text below is for hires by other
		// members.
		MercTotals[kind] = total;
		if (hirer != 0 && hirer != host_->PlayerId() && count > 0) {
			const int row = FindMember(hirer);
			if (row == 0) return;
			const std::string text = GuildMembers[static_cast<std::size_t>(row)].Name + "Use guild mats " + "Hired"
			    + std::to_string(count) + (kind == 2 ? "with" : "Rank") + host_->NpcName(kMercNpcIds[kind]) + "Merc"
			    + "!";
			Notice(text, 1200);
			host_->AddChatLine(text, 0, 0);
		}
	}
	host_->Event(GuildEvent::MercenariesChanged);
}

void THobra_OrganManage::ReceiveSiegeStock(net::BodyReader &Body)
{
	const std::int32_t leader = Body.ReadI32();
	// Separate declarators are evaluated in order, so a, b and c match the message. As arguments
	// of one call, their reading order would not be fixed.
	const std::uint32_t a = Body.ReadU32(), b = Body.ReadU32(), c = Body.ReadU32();
	// Stock is accepted only when it names the leader held in PostHolders[0].
	if (host_ != nullptr && leader == PostHolders[0]) host_->SetSiegeResources(a, b, c);
}

void THobra_OrganManage::ReceiveCraftBroadcast(net::BodyReader &Body)
{
	const std::int32_t crafter = Body.ReadI32();
	const std::uint8_t kind = Body.ReadU8();
	const std::uint16_t count = Body.ReadU16();
	if (host_ == nullptr || crafter == 0 || crafter == host_->PlayerId() || kind != 1) return;
	const int row = FindMember(crafter);
	if (row == 0) return;
	const std::string text = GuildMembers[static_cast<std::size_t>(row)].Name + "Use guild mats " + " crafted"
	    + std::to_string(count) + "pcs " + host_->ItemName(kCraftItemId) + "!";
	Notice(text, 1200);
	host_->AddChatLine(text, 0, 0);
}

} // namespace orvel
