// The guild and alliance manager: the model, its look-ups, the member table operations,
// the guild requests and the per-frame work.
#include "features/guild/Hobra_Organ.h"

#include <algorithm>

#include "features/guild/Jarvo_AllyListForm.h"
#include "features/guild/Jarvo_ArmyCommand.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "features/guild/Jarvo_ArmyList.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

namespace orvel {

// Keeps the guild's model and turns menu and window choices into guild and alliance requests.
// Member rows count from 1, and PostHolders[k - 1] holds the id of the post in row k, with the
// leader in row 1 and the vices in rows 2 to 5. Send passes just a kind and a sub number, so a
// request's details, such as TargetId, AllyTarget, Answer or PendingPermission, must be in their
// fields before the call. The host may be null, in which case notices and sends are dropped.
std::array<rGuildMemberRec, kGuildRows + 1> GuildMembers {};
std::int32_t GuildMemberCount = 0;
std::int32_t GuildOnlineCount = 0;
THobra_OrganManage *Hobra_OrganManage = nullptr;

namespace {

constexpr std::uint32_t kUpgradeCheckMs = 1000;
constexpr std::int32_t kUpgradePoints = 2000;
constexpr int kUpgradeMembers = 20;
constexpr int kUpgradeVillages = 10;
constexpr std::uint8_t kInviteAction = 18, kAllyInviteAction = 21;

rGuildMemberRec EmptiedRow()
{
	rGuildMemberRec r;
	r.State = 3;
	return r;
}

} // namespace

// Cuts the text to at most N bytes without splitting a two-byte character; a byte above 128 counts
// as the first of a pair. With N = 5 and three such characters, the third would end at 6, so four
// bytes are returned. A lone first byte at the end pushes i one past the size, hence the min in
// the return.
std::string CutGuildName(std::string_view Text, std::size_t N)
{
	std::size_t i = 0;
	while (i < Text.size() && i < N) {
		const auto b = static_cast<std::uint8_t>(Text[i]);
		const std::size_t w = b > 128 ? 2 : 1;
		if (i + w > N) break;
		i += w;
	}
	return std::string(Text.substr(0, std::min(i, Text.size())));
}

THobra_OrganManage::THobra_OrganManage() { Reset(); }

void THobra_OrganManage::Notice(std::string_view Text, std::int32_t Ms) const
{
	if (host_ != nullptr) host_->Notice(Text, Ms);
}

void THobra_OrganManage::Send(std::uint8_t Kind, std::uint8_t Sub) const
{
	if (host_ != nullptr) host_->Send(Kind, Sub);
}

// Returns the model to the state of a player without a guild. The member table is global, so
// constructing a manager empties it too. GuildLeaderId and the tick stamps of the periodic work
// are not reset here.
void THobra_OrganManage::Reset()
{
	GuildName.clear();
	PostHolders = {};
	ViceCount = 0;
	GuildText.clear();
	DissolveDate = 0;
	FoundedDate = 0;
	Answer = 0;
	Resources = {};
	Weapons = {};
	PermissionA = PermissionB = 0;
	GuildPoints = 0;
	GuildLevelExtra = 0;
	GuildLevel = 1;
	ClearAllyList();
	for (rGuildMemberRec &row : GuildMembers)
		row = EmptiedRow();
	GuildMemberCount = 0;
	OwnMemberIndex = 0;
	MercTotals = {};
	PendingPermission.reset();
	if (host_ != nullptr) host_->ArrangeFuncButtons(false);
}

void THobra_OrganManage::Tick()
{
	EmblemTick();
	UpgradeCheck();
}

void THobra_OrganManage::UpgradeCheck()
{
	const std::uint32_t now = platform::TickCount();
	if (LastUpgradeCheck == 0) LastUpgradeCheck = now;
	if (platform::TicksSince(now, LastUpgradeCheck) < kUpgradeCheckMs) return;
	// The stamp moves before the conditions are tested, so a failed check also waits a second.
	// While the conditions hold and the level stays 1, the request goes out again about once a
	// second.
	LastUpgradeCheck = now;
	if (host_ == nullptr || GuildLevel != 1 || GuildPoints < kUpgradePoints) return;
	// GuildMemberCount includes the four vice rows whether filled or not, so they are taken off
	// and the real vices added: a count of 22 with 2 vices gives 20, just enough.
	if (GuildMemberCount - 4 + ViceCount < kUpgradeMembers) return;
	if (host_->CountGuildVillages(host_->PlayerGuildId()) < kUpgradeVillages) return;
	Send(kGuildKind, 60);
}

// ---- Look-ups.

const rGuildRec *THobra_OrganManage::GetGuild(std::int32_t Index) const
{
	if (Index < 0 || static_cast<std::size_t>(Index) >= GuildList.size()) return nullptr;
	return &GuildList[static_cast<std::size_t>(Index)];
}

// Returns a position in GuildList, not an id, or -1 when the guild has no record. Stored positions
// go stale when the list changes, and UpdateEmblemIndexes works them out again.
std::int32_t THobra_OrganManage::IndexOfGuild(std::int32_t GuildId) const
{
	for (std::size_t i = 0; i < GuildList.size(); ++i)
		if (GuildList[i].GuildId == GuildId) return static_cast<std::int32_t>(i);
	return -1;
}

rGuildRec *THobra_OrganManage::FindEmblemRecord(std::int32_t GuildId)
{
	const std::int32_t i = IndexOfGuild(GuildId);
	return i < 0 ? nullptr : &GuildList[static_cast<std::size_t>(i)];
}

int THobra_OrganManage::FindMember(std::int32_t PlayerId) const
{
	// Id 0 marks a vacant row, so a search for it would match an empty post. The result 0 means
	// not found, as rows start at 1.
	if (PlayerId == 0) return 0;
	const int last = std::min(GuildMemberCount, kGuildRows);
	for (int r = 1; r <= last; ++r)
		if (GuildMembers[static_cast<std::size_t>(r)].Id == PlayerId) return r;
	return 0;
}

int THobra_OrganManage::GetOwnMemberIndex()
{
	const std::int32_t me = host_ != nullptr ? host_->PlayerId() : 0;
	// Removals shift rows, so the remembered row counts only while it still holds the player's id;
	// otherwise the table is searched again.
	if (OwnMemberIndex != 0 && GuildMembers[OwnMemberIndex].Id == me) return OwnMemberIndex;
	OwnMemberIndex = static_cast<std::uint8_t>(FindMember(me));
	return OwnMemberIndex;
}

// The list keeps ownership of the record, so the returned pointer must not be held past a change
// of the list.
rAllyGuildRec *THobra_OrganManage::FindAllyGuild(std::uint32_t GuildId)
{
	for (auto &rec : AllyList)
		if (rec->GuildId == GuildId) return rec.get();
	return nullptr;
}

bool THobra_OrganManage::IsAllyLeader(std::int32_t PlayerId) const
{
	for (const auto &rec : AllyList)
		if (rec->LeaderId == PlayerId) return true;
	return false;
}

void THobra_OrganManage::UpdateEmblemIndexes()
{
	if (host_ == nullptr) return;
	host_->SetPlayerEmblemIndex(IndexOfGuild(static_cast<std::int32_t>(host_->PlayerGuildId())));
	const int count = std::min(host_->MapPlayerCount(), 1500);
	for (int slot = 1; slot <= count; ++slot) {
		std::optional<GuildMapPlayer> p = host_->MapPlayer(slot);
		if (p && p->GuildId != nullptr && p->EmblemIndex != nullptr)
			*p->EmblemIndex = IndexOfGuild(static_cast<std::int32_t>(*p->GuildId));
	}
}

bool THobra_OrganManage::IsLeader() const
{
	// A vacant post holds 0, so without the zero test a player whose id is not yet known would
	// pass as leader.
	return host_ != nullptr && host_->PlayerId() != 0 && PostHolders[0] == host_->PlayerId();
}

bool THobra_OrganManage::IsVice() const
{
	if (host_ == nullptr || host_->PlayerId() == 0 || IsLeader()) return false;
	const std::int32_t me = host_->PlayerId();
	return PostHolders[1] == me || PostHolders[2] == me || PostHolders[3] == me;
}

// Tests GuildLeaderId, not the post table that IsLeader reads; the alliance invitation depends on
// this one.
bool THobra_OrganManage::IsGuildLeader() const
{
	return host_ != nullptr && GuildLeaderId != 0 && GuildLeaderId == host_->PlayerId();
}

// Vice rows can be vacant inside the counted range, so the result may be lower than
// GuildMemberCount.
int THobra_OrganManage::FilledMemberCount() const
{
	int n = 0;
	const int last = std::min(GuildMemberCount, kGuildRows);
	for (int r = 1; r <= last; ++r)
		if (GuildMembers[static_cast<std::size_t>(r)].Id != 0) ++n;
	return n;
}

void THobra_OrganManage::CountOnlineMembers()
{
	GuildOnlineCount = 1;
	if (host_ == nullptr) return;
	// Every row of the table is looked at, past the member count too. The one the count
	// starts with is the player, whose own record the world list holds as well: counted once.
	const std::int32_t me = host_->PlayerId();
	for (const rGuildMemberRec &row : GuildMembers)
		if (row.Id != 0 && row.Id != me && host_->WorldPlayer(row.Id)) ++GuildOnlineCount;
}

// ---- Requests.

void THobra_OrganManage::InviteFromMenu()
{
	if (host_ == nullptr || host_->PendingClickAction() != kInviteAction) return;
	if (host_->IsNoInteractionMap(host_->PlayerMap())) {
		Notice("Can't invite here", 1200);
		return;
	}
	const std::optional<GuildMapPlayer> target = host_->InviteTarget();
	if (!target) return;
	if (target->Busy) {
		Notice("Unable to apply, player is busy", 1500);
		return;
	}
	// Set ahead of the send, which has no parameter for the player.
	TargetId = target->Id;
	const int kind = host_->MapKindOf(TargetId);
	if (kind >= 105 && kind <= 107) {
		Notice("Can't invite Cupid", 1500);
		return;
	}
	Send(kGuildKind, 2);
}

void THobra_OrganManage::InviteAllyFromMenu()
{
	if (host_ == nullptr || !IsGuildLeader() || host_->PendingClickAction() != kAllyInviteAction) return;
	if (host_->IsNoInteractionMap(host_->PlayerMap())) {
		Notice("Can't invite here", 1200);
		return;
	}
	const std::optional<GuildMapPlayer> target = host_->InviteTarget();
	if (!target) return;
	AllyTarget = static_cast<std::uint32_t>(target->Id);
	if (target->Busy) {
		Notice("Unable to apply, player is busy", 1500);
		return;
	}
	const int kind = host_->MapKindOf(target->Id);
	if (kind >= 105 && kind <= 107) {
		Notice("Can't invite Cupid", 1500);
		return;
	}
	Send(kAllianceKind, 1);
}

// TargetId is valid just for the length of the Send call, so the host has to read it before
// returning.
void THobra_OrganManage::SendWithTarget(std::uint8_t Sub, std::int32_t PlayerId)
{
	TargetId = PlayerId;
	Send(kGuildKind, Sub);
	TargetId = 0;
}

void THobra_OrganManage::SendKick(std::int32_t PlayerId) { SendWithTarget(7, PlayerId); }
void THobra_OrganManage::SendMakeVice(std::int32_t PlayerId) { SendWithTarget(10, PlayerId); }
void THobra_OrganManage::SendRemoveVice(std::int32_t PlayerId) { SendWithTarget(11, PlayerId); }
void THobra_OrganManage::SendGiveLeader(std::int32_t PlayerId) { SendWithTarget(12, PlayerId); }

// The command window's own pair goes out with the member, one right in the change.
void THobra_OrganManage::SendSetPermission(std::int32_t PlayerId, std::uint8_t A, std::uint8_t B)
{
	PermissionA = A;
	PermissionB = B;
	// This too must be read during the send, as it is cleared straight after.
	PendingPermission = PermissionChange { PlayerId, A, B };
	SendWithTarget(16, PlayerId);
	PendingPermission.reset();
	PermissionA = PermissionB = 0;
}

void THobra_OrganManage::ToggleAlliance()
{
	// Answer carries the state asked for, the opposite of the present one; AllianceOff itself is
	// not changed here.
	Answer = AllianceOff == 0 ? 1 : 0;
	Send(kGuildKind, 17);
}

void THobra_OrganManage::SendAllyListRequest() { Send(kAllianceKind, 4); }

void THobra_OrganManage::SendLeaveAlliance() { Send(kAllianceKind, 3); }

void THobra_OrganManage::AskLeaveAlliance()
{
	if (host_ == nullptr) return;
	GuildQuestion q;
	q.Text = "Leave alliance?";
	// The handlers capture this, so the manager must outlive the open question.
	q.OnOk = [this] { SendLeaveAlliance(); };
	q.OnCancel = [this] { AllyTarget = 0; };
	host_->Ask(std::move(q));
}

void THobra_OrganManage::AskJoinAlliance(std::uint32_t GuildId)
{
	if (host_ == nullptr) return;
	AllyTarget = GuildId;
	const rAllyGuildRec *rec = FindAllyGuild(GuildId);
	// The question's pieces are short strings, the whole held to 37 bytes.
	std::string text = CutGuildName(platform::Utf8ToBig5("是否要詢問") + (rec != nullptr ? rec->GuildName : std::string {}), 37);
	// The second cut holds the joined text to the limit. The opening takes 10 bytes and the ending
	// 13, so a guild name of up to 14 bytes leaves the question whole, and a longer one costs it
	// part of its ending.
	text = CutGuildName(text + platform::Utf8ToBig5("願意成為同盟?"), 37);
	GuildQuestion q;
	q.Text = text;
	q.OnOk = [this, GuildId] {
		// The ally list may have changed by the time the player answers, so the record is looked
		// up again by id instead of keeping rec.
		const rAllyGuildRec *r = FindAllyGuild(GuildId);
		if (r != nullptr && host_->WorldPlayer(r->LeaderId)) {
			Send(kAllianceKind, 1);
		} else {
			Notice("Leader offline", 0);
			Answer = 0;
		}
		AllyTarget = 0;
	};
	q.OnCancel = [this] { AllyTarget = 0; };
	host_->Ask(std::move(q));
}

// ---- Member table operations.

void THobra_OrganManage::AppendMember(const rGuildMemberRec &Rec)
{
	// A full table drops the new member without a notice.
	if (GuildMemberCount >= kGuildRows) return;
	++GuildMemberCount;
	GuildMembers[static_cast<std::size_t>(GuildMemberCount)] = Rec;
}

// Closes the gap by moving later rows up: with a count of 8, removing row 6 moves 7 and 8 up,
// empties row 8 and leaves 7. Vice rows need RemoveViceMember, because this shift does not move
// PostHolders and would pull ordinary members into vice rows.
void THobra_OrganManage::RemoveOrdinaryMember(int Row)
{
	if (Row < 1 || Row > GuildMemberCount || GuildMemberCount > kGuildRows) return;
	for (int k = Row; k < GuildMemberCount; ++k)
		GuildMembers[static_cast<std::size_t>(k)] = GuildMembers[static_cast<std::size_t>(k + 1)];
	GuildMembers[static_cast<std::size_t>(GuildMemberCount)] = EmptiedRow();
	--GuildMemberCount;
}

// Moves the later vices up in the rows and in PostHolders together, so the two stay paired. With 3
// vices in rows 2 to 4, removing row 3 moves row 4 into it, clears row 4 and leaves 2.
// GuildMemberCount stays as it is, since vice rows are counted even when empty.
void THobra_OrganManage::RemoveViceMember(int Row)
{
	if (Row < 2 || Row > 5 || ViceCount == 0) return;
	const int last = std::min<int>(ViceCount, 4);
	for (int k = Row; k <= last; ++k) {
		GuildMembers[static_cast<std::size_t>(k)] = GuildMembers[static_cast<std::size_t>(k + 1)];
		PostHolders[static_cast<std::size_t>(k - 1)] = PostHolders[static_cast<std::size_t>(k)];
	}
	GuildMembers[static_cast<std::size_t>(last + 1)] = rGuildMemberRec {};
	PostHolders[static_cast<std::size_t>(last)] = 0;
	--ViceCount;
}

// Puts the member into the first vice post whose holder is 0, and does nothing when the four are
// taken. Neither GuildMemberCount nor the member's ordinary row is touched.
void THobra_OrganManage::MakeVice(const rGuildMemberRec &Rec)
{
	for (int k = 2; k <= 5; ++k) {
		if (PostHolders[static_cast<std::size_t>(k - 1)] != 0) continue;
		PostHolders[static_cast<std::size_t>(k - 1)] = Rec.Id;
		GuildMembers[static_cast<std::size_t>(k)] = Rec;
		++ViceCount;
		return;
	}
}

// ---- Window work shared by the handlers.

void THobra_OrganManage::HideAllyAndCommand()
{
	if (Windows.AllyList != nullptr && Windows.AllyList->Visible) Windows.AllyList->Hide();
	if (Windows.Command != nullptr && Windows.Command->Visible) Windows.Command->Hide();
}

void THobra_OrganManage::OnPostLost()
{
	if (host_ != nullptr && host_->GuildPostFlag()) host_->SetGuildPostFlag(false);
}

void THobra_OrganManage::ArrangeForOwnRow(const rGuildMemberRec &Row)
{
	// The eighth function button depends on the third permission of the player's own row being
	// exactly 1; Reset takes the button away.
	if (host_ != nullptr) host_->ArrangeFuncButtons(Row.Permissions[2] == 1);
}

} // namespace orvel
