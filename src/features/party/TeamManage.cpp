// The team manager: requests with their checks, the request boxes and the team copies.
#include "features/party/TeamManage.h"

#include "base/Installed.h"
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSceneData.h"
#include "features/party/PartnerMenus.h"
#include "features/party/TeamHost.h"
#include "features/party/TeamWindow.h"
#include "net/BodyReader.h"
#include "rules/MapNumberRules.h"
#include "rules/SmallFunctions.h"
#include "world/IdKinds.h"

namespace orvel {

// Keeps the team fields of the characters on the map in step with the server and sends the local
// player's own team requests. A request passes a chain of checks, walks towards the target, notes
// it in TargetId and goes out through the Team() host. Handlers of incoming bodies turn ids into
// characters with ResolveTeamId, change the leader's list first and then copy it to the members.
// The two request boxes send an accept, a refusal or a timeout. On a leave, RevLeave has to run
// before AfterLeave, which reads the state the first one cleared.
THobra_TeamManage *Hobra_TeamManage = nullptr;
THobra_AskTeamMenu *Hobra_AskTeamMenu = nullptr;
THobra_InviteTeamMenu *Hobra_InviteTeamMenu = nullptr;

namespace {

base::Installed<TeamHost> gTeamHost { "TeamHost" };

constexpr std::uint8_t kTeamKind = 13;
constexpr std::uint8_t kApplyPending = 2, kInvitePending = 16;
// Values of TeamState; 0 means no team.
constexpr std::uint8_t kLeader = 1, kMember = 2;
// The leader is not an entry of its own list, so three members make a team of four. TeamMember is
// indexed up to this bound, so every count is checked or clamped against it before use.
constexpr std::uint8_t kMaxMembers = 3;
constexpr std::uint8_t kTeamChannel = 10;
constexpr std::int32_t kMaxPlayerSlot = MaxOtherPlayers;

void TeamSay(std::string_view text, std::int32_t ms)
{
	Team()->Notice(text, ms);
}

void SendTeam(std::uint8_t sub)
{
	Team()->Send(kTeamKind, sub);
}

bool InVehicle(const THuman &h) { return h.VehicleState == 2; }
bool InBath(const THuman &h) { return h.Bathing != 0 || h.InBath != 0; }
bool RidesPet(const THuman &h) { return h.OnRidePet != 0; }
bool StallOpen(const TBasePlayer &p) { return p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0; }

// The notice of a player at work, nothing when it is free.
const char *WorkNotice(const THuman &h)
{
	if (h.Fishing != 0) return "Fishing now";
	if (h.Collecting != 0) return "Collecting now";
	if (h.Mining != 0) return "Mining now";
	return nullptr;
}

// The vehicle holds no seat for one more member.
bool VehicleFull(const TBasePlayer &p)
{
	// The leader takes a seat too, hence the extra one. With 2 seats and 1 member, 1 + 1 >= 2 and
	// the vehicle is full; with 3 seats and 1 member one more fits.
	return InVehicle(p) && p.Vehicle != nullptr && p.TeamMemberCount + 1 >= p.Vehicle->VehicleSeats;
}

bool StaffMap(std::uint32_t id)
{
	const std::uint8_t kind = IdKindOf(static_cast<std::int32_t>(id));
	return kind == IdKindGm105 || kind == IdKindGm106 || kind == IdKindGm107;
}

// A check that failed: its notice and duration.
struct Refusal {
	const char *text = nullptr;
	std::int32_t ms = 0;
};

// True means the request stops here and the notice is already shown. A default Refusal has a null
// text, which is how the check functions report that nothing stands in the way.
bool Refuse(const Refusal &r)
{
	if (r.text == nullptr) return false;
	TeamSay(r.text, r.ms);
	return true;
}

Refusal BattleRefusal(const THuman &target)
{
	// State 4 is tested before the general non-zero test, which would otherwise swallow it and
	// give the battle notice.
	if (target.FightState == 4) return { "Player is spectating!", 1500 };
	if (target.FightState != 0) return { "Target is in battle", 1500 };
	return {};
}

// The first check that fails decides the notice, so the order is the priority of the messages. An
// applicant may join a target that sits in a vehicle, provided a seat is left and the applicant
// rides no pet, but must not be in a vehicle itself.
Refusal ApplyRefusal(const TPlayer &me, const TPlayers &target)
{
	// Without scene data the flags count as 0, and only IsNoInteractionMap can still forbid the
	// map.
	const std::uint8_t rules = FSceneData != nullptr ? FSceneData->GetSceneFlags(me.MapNo) : 0;
	if ((rules & 16) != 0 || IsNoInteractionMap(me.MapNo)) return { "Can't team here", 1200 };
	if (StallOpen(me)) return { "Unable to team", 1500 };
	if (const char *work = WorkNotice(me)) return { work, 2000 };
	if (InBath(target)) return { "Can't do, player in bath", 2000 };
	if (InBath(me)) return { "Can't do in bath", 2000 };
	if (const char *work = WorkNotice(target)) return { work, 2000 };
	if (target.QuestLock != 0) return { "Unable to apply, player is busy", 1500 };
	if (StallOpen(target)) return { "Unable to team", 1500 };
	if (InVehicle(target) && RidesPet(me)) return { "Can't use while riding", 1500 };
	if (VehicleFull(target)) return { "Reached player limit", 1500 };
	if (const Refusal r = BattleRefusal(target); r.text != nullptr) return r;
	if (StaffMap(target.Id)) return { "Unable to team", 1500 };
	if (InVehicle(me)) return { "Exit vehicle first", 1500 };
	return {};
}

// The vehicle rules are turned round compared with an application: here the inviter may sit in a
// vehicle, and it is the inviter's seats that are counted, while a target in a vehicle is turned
// down.
Refusal InviteRefusal(const TPlayer &me, const TPlayers &target)
{
	if (IsNoInteractionMap(me.MapNo)) return { "Can't team here", 1200 };
	if (const char *work = WorkNotice(me)) return { work, 2000 };
	if (InBath(target)) return { "Can't do, player in bath", 2000 };
	if (InBath(me)) return { "Can't do in bath", 2000 };
	if (StallOpen(me)) return { "Unable to team", 1500 };
	if (const char *work = WorkNotice(target)) return { work, 2000 };
	if (target.QuestLock != 0) return { "Unable to apply, player is busy", 1500 };
	if (StallOpen(target)) return { "Unable to team", 1500 };
	if (InVehicle(target)) return { "Player is in vehicle", 1500 };
	if (InVehicle(me) && RidesPet(target)) return { "Player riding a pet", 1500 };
	if (const Refusal r = BattleRefusal(target); r.text != nullptr) return r;
	if (StaffMap(target.Id)) return { "Unable to team", 1500 };
	if (VehicleFull(me)) return { "Reached player limit", 1500 };
	return {};
}

// The other player the right-click menu chose, null when none.
TPlayers *ChosenPlayer(std::int32_t &slot)
{
	// The slot is handed back as well because the callers store it for the answer notice. Without
	// HumManage it becomes 0, which the range test rejects, so a non-null result also tells the
	// caller that HumManage exists.
	slot = HumManage != nullptr ? HumManage->Chosen.Index : 0;
	if (slot < 1 || slot > kMaxPlayerSlot) return nullptr;
	return Players.At(slot);
}

// The reverse of TeamSlotCharacter: the local player is stored as slot 0, everyone else under the
// map object code.
std::int32_t SlotOf(const TBasePlayer &p) { return &p == Player ? 0 : p.MapObjectCode; }

// The answer notices: the name of the player asked, then the answer.
void AnswerNotice(std::uint8_t answer, const char *refused)
{
	// An answer other than 1, 2 or 3 leaves the tail null and shows nothing.
	const char *tail = answer == 1 ? " agreed to join" : answer == 2 ? refused : answer == 3 ? " ignore" : nullptr;
	if (tail == nullptr) return;
	std::string name;
	if (Hobra_FNpcTeamMenu != nullptr)
		if (const TBasePlayer *p = TeamSlotCharacter(Hobra_FNpcTeamMenu->TargetSlot)) name = p->Name;
	// The name comes from the slot noted when the request was sent, and stays empty if that
	// character is gone. The limit counts bytes of name and answer together: 23 for an ignored
	// request, 29 otherwise.
	TeamSay(CutBig5Bytes(name + tail, answer == 3 ? 23 : 29), 1000);
}

void TeamLine(const std::string &text, std::uint32_t speaker, std::int32_t ms)
{
	TeamSay(text, ms);
	Team()->ChatLine(text, kTeamChannel, speaker);
}

// The members of a leader's list, as characters; an absent one is skipped.
template <typename F> void ForEachMember(const TBasePlayer &leader, F &&f)
{
	// The clamp keeps the loop inside the array even if a copied count were larger.
	const std::size_t count = std::min<std::size_t>(leader.TeamMemberCount, kMaxMembers);
	for (std::size_t i = 0; i < count; ++i) {
		const TeamMemberRef &m = leader.TeamMember[i];
		// The local player is recognised by id, whatever slot the entry carries; the others are
		// found through their slot.
		TBasePlayer *c = Player != nullptr && m.Id == Player->Id ? Player : TeamSlotCharacter(m.Slot);
		if (c != nullptr) f(*c);
	}
}

// Copies the list and its count only. The leader id and TeamState differ in meaning per character
// and are set by the callers.
void CopyList(const TBasePlayer &from, TBasePlayer &to)
{
	to.TeamMemberCount = from.TeamMemberCount;
	to.TeamMember = from.TeamMember;
}

// Complements ClearTeamOf, which leaves the entries and the pending id in place. TeamState is not
// touched here, so the two are used together when a team ends.
void ZeroBlock(TBasePlayer &p)
{
	p.TeamLeaderId = 0;
	p.TeamPendingId = 0;
	p.TeamMember = {};
	p.TeamMemberCount = 0;
}

std::uint32_t Id32(std::string_view b, std::size_t at) { return net::BodyReader(0, b).U32(at); }

} // namespace

void SetTeamHost(TeamHost *host) { gTeamHost.Set(host); }
TeamHost *Team() { return &gTeamHost.Get(); }

TBasePlayer *ResolveTeamId(std::uint32_t id)
{
	// The local player is matched first because it lives outside the slots 1 to kMaxPlayerSlot
	// that the lookup below accepts.
	if (Player != nullptr && id == Player->Id) return Player;
	if (HumManage == nullptr) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot >= 1 && slot <= kMaxPlayerSlot ? Players.At(slot) : nullptr;
}

std::vector<std::string> TeamMemberNames()
{
	std::vector<std::string> names;
	if (Player == nullptr || Player->TeamLeaderId == 0) return names;
	// Skips the local player and any member who is not on this map, so the result can be shorter
	// than the team.
	const auto add = [&](std::uint32_t id) {
		if (id == Player->Id) return;
		if (const TBasePlayer *p = ResolveTeamId(id)) names.push_back(p->Name);
	};
	add(Player->TeamLeaderId);
	for (std::size_t i = 0; i < std::min<std::size_t>(Player->TeamMemberCount, kMaxMembers); ++i)
		add(Player->TeamMember[i].Id);
	return names;
}

TBasePlayer *TeamSlotCharacter(std::int32_t slot)
{
	if (slot == 0) return Player;
	if (slot < 0 || slot > kMaxPlayerSlot) return nullptr;
	return Players.At(slot);
}

// Runs only while the pending player action is the apply one and the local player has no team. The
// checks look at the player who was clicked, while the request itself may go to that player's
// leader.
void THobra_TeamManage::ApplyToJoin()
{
	TeamHost *h = Team();
	std::int32_t slot = 0;
	if (Player == nullptr || h->PendingPlayerAction() != kApplyPending || Player->TeamState != 0)
		return;
	TPlayers *target = ChosenPlayer(slot);
	if (target == nullptr || Refuse(ApplyRefusal(*Player, *target))) return;
	// Cleared once the checks have passed, so a walk that fails below leaves no earlier id for
	// RevAnswer to match.
	TargetId = 0;
	TBasePlayer *goal = target;
	std::int32_t goalSlot = slot;
	// A plain member is not the one to ask, so the request moves on to the leader. HumManage needs
	// no test here, since ChosenPlayer returned a character. A leader who is not on the map ends
	// the attempt silently.
	if (target->TeamState == kMember) {
		goalSlot = HumManage->IndexOfId(target->TeamLeaderId);
		goal = goalSlot >= 1 ? Players.At(goalSlot) : nullptr;
		if (goal == nullptr) return;
	}
	if (!h->WalkTowards(goal->WalkTargetX, goal->WalkTargetY)) {
		TeamSay("Can't join!!", 1500);
		return;
	}
	// AnswerNotice reads this slot when the reply arrives, so it must be that of the player
	// actually asked, which can be the leader rather than the clicked member.
	if (Hobra_FNpcTeamMenu != nullptr) Hobra_FNpcTeamMenu->TargetSlot = goalSlot;
	TargetId = static_cast<std::int32_t>(goal->Id);
	// SendTeam passes just the message numbers and no id, so TargetId is filled in first. An id of
	// 0 sends nothing.
	if (TargetId != 0) SendTeam(1);
}

// A leader may invite, and so may a player without a team; only a plain member is turned away.
// Unlike an application, the request goes to the clicked player and never to someone else.
void THobra_TeamManage::InviteToTeam()
{
	TeamHost *h = Team();
	std::int32_t slot = 0;
	if (Player == nullptr || h->PendingPlayerAction() != kInvitePending || Player->TeamState == kMember)
		return;
	TPlayers *target = ChosenPlayer(slot);
	if (target == nullptr || Refuse(InviteRefusal(*Player, *target))) return;
	TargetId = 0;
	if (target->TeamState != 0) return; // the server's refusal 13/13 code 6 covers it
	if (!h->WalkTowards(target->WalkTargetX, target->WalkTargetY)) {
		TeamSay("Can't join!!", 1500);
		return;
	}
	if (Hobra_FNpcTeamMenu != nullptr) Hobra_FNpcTeamMenu->TargetSlot = slot;
	TargetId = static_cast<std::int32_t>(target->Id);
	SendTeam(7);
}

// Adds one joiner to a leader's list. The body holds the leader id at 2, the joiner id at 6 and
// the show flag at 10. Both characters must be on the map, otherwise nothing changes.
void THobra_TeamManage::RevJoin(std::string_view Body)
{
	net::BodyReader r(0, Body);
	const std::uint32_t leaderId = r.U32(2), joinerId = r.U32(6);
	const bool show = r.U8(10) == 1;
	TBasePlayer *leader = ResolveTeamId(leaderId);
	TBasePlayer *joiner = ResolveTeamId(joinerId);
	// This return comes before any list is touched, so a joiner other than the local player who is
	// at work only produces the notice.
	if (joiner != nullptr && joiner != Player)
		if (const char *work = WorkNotice(*joiner)) return TeamSay(work, 2000);
	if (leader == nullptr || joiner == nullptr || leader->TeamMemberCount >= kMaxMembers) return;
	// The old count is the index of the new entry: with 1 member the joiner goes to entry 1 and
	// the count becomes 2. The capacity test above keeps the index at 2 or less.
	leader->TeamMember[leader->TeamMemberCount] = { joinerId, SlotOf(*joiner) };
	++leader->TeamMemberCount;
	// A leader carries its own id as leader id. The first join therefore turns a lone character
	// into a leader without a separate message for founding a team.
	leader->TeamLeaderId = leaderId;
	leader->TeamState = kLeader;
	leader->ShowOnlyActivePartner();
	// Runs after the list is complete, so every member gets the new entry, and the joiner, now in
	// the list, gets its leader id and state in the same pass.
	ForEachMember(*leader, [&](TBasePlayer &m) {
		m.TeamLeaderId = leaderId;
		m.TeamState = kMember;
		CopyList(*leader, m);
	});
	joiner->ShowOnlyActivePartner();
	// The joiner is put on the leader's spot, and the walk target is set to the same point so that
	// no earlier walk carries it away again.
	joiner->MapX = joiner->WalkTargetX = leader->MapX;
	joiner->MapY = joiner->WalkTargetY = leader->MapY;
	joiner->StepX = joiner->StepY = 2;
	TeamHost *h = Team();
	if (joiner == Player) h->CenterView(leader->MapX, leader->MapY);
	// Screen position is map position minus the view's corner: map 1000 with the view at 600 gives
	// 400. The view has to be centred before this, because that may move the corner.
	joiner->ScreenX = leader->MapX - h->ViewLeft();
	joiner->ScreenY = leader->MapY - h->ViewTop();
	// Tested after the member pass, when a local player who has just joined already carries this
	// leader id and sees the welcome too.
	if (show && Player != nullptr && Player->TeamLeaderId == leaderId) {
		const std::string name = joiner == Player ? Player->Name : h->TaggedName(joinerId);
		TeamLine("Welcome[" + name + "] joined team", joinerId, 2000);
	}
	if (leader == Player) h->SetTeamMode(2);
	if (InVehicle(*leader) && leader->Vehicle != nullptr) leader->Vehicle->Board(*leader);
}

// Applies a leave to the copies. If the leader goes, the whole team is cleared; if a member goes,
// its entry is cut out and the shorter list is copied to those who remain. A leader who cannot be
// resolved ends the call without a change to any list.
void THobra_TeamManage::RevLeave(std::uint32_t Id, bool Show)
{
	if (Player == nullptr) return;
	TBasePlayer *leader = nullptr;
	if (Id == Player->Id) {
		if (Hobra_FNpcTeamMenu != nullptr) Hobra_FNpcTeamMenu->Shown = 0;
		leader = Player->TeamState == kLeader ? Player : ResolveTeamId(Player->TeamLeaderId);
	} else {
		TBasePlayer *who = ResolveTeamId(Id);
		if (who == nullptr) return;
		// Three ways to the leader: the one leaving leads the team, the local player leads it, or
		// the leader is looked up on the map.
		leader = who->TeamState == kLeader   ? who
		    : who->TeamLeaderId == Player->Id ? Player
		                                      : ResolveTeamId(who->TeamLeaderId);
	}
	if (leader == nullptr) return;
	// Decided before anything is cleared, since ClearTeamOf sets the leader id to 0 and the
	// comparison would then fail for the local player.
	const bool seeIt = Show && Player->TeamLeaderId == leader->Id;
	if (Id == leader->Id) {
		if (seeIt) TeamLine(CutBig5Bytes(leader->Name + " team ended", 25), Id, 1200);
		// Passengers are dropped while the leader's list still names them.
		if (InVehicle(*leader) && leader->Vehicle != nullptr) leader->Vehicle->DropPassengers(*leader);
		// Clearing the members clears their leader ids: whether the local player was in the
		// team is known before.
		const bool localInTeam = Player->TeamLeaderId == leader->Id;
		const std::size_t count = std::min<std::size_t>(leader->TeamMemberCount, kMaxMembers);
		for (std::size_t i = 0; i < count; ++i) ClearTeamOf(leader->TeamMember[i].Slot);
		ClearTeamOf(SlotOf(*leader));
		if (localInTeam) ZeroBlock(*Player);
		ZeroBlock(*leader);
		return;
	}
	// The passengers get out under the old list and are seated again at the end under the
	// shortened one.
	if (InVehicle(*leader) && leader->Vehicle != nullptr) leader->Vehicle->DropPassengers(*leader);
	if (Player->TeamPendingId == Id) Player->TeamPendingId = 0;
	const std::size_t count = std::min<std::size_t>(leader->TeamMemberCount, kMaxMembers);
	const auto found = std::find_if(leader->TeamMember.begin(), leader->TeamMember.begin() + static_cast<std::ptrdiff_t>(count),
	    [&](const TeamMemberRef &m) { return m.Id == Id; });
	const bool removed = found != leader->TeamMember.begin() + static_cast<std::ptrdiff_t>(count);
	if (seeIt) {
		if (Id == Player->Id)
			TeamLine(CutBig5Bytes(Player->Name + " left team", 25), Id, 1200);
		else if (removed)
			if (const TBasePlayer *who = TeamSlotCharacter(found->Slot))
				TeamLine(CutBig5Bytes(who->Name + " left team", 25), Id, 1200);
	}
	// The entry's slot is used before the copy, which overwrites it with the next entry. If B
	// leaves A, B, C, the copy gives A, C, C, the count falls to 2 and the loop below blanks the
	// last entry.
	if (removed) {
		ClearTeamOf(found->Slot);
		std::copy(found + 1, leader->TeamMember.begin() + static_cast<std::ptrdiff_t>(count), found);
	}
	// The count falls even for an id in no entry: the server's leave stands.
	if (leader->TeamMemberCount > 0) --leader->TeamMemberCount;
	for (std::size_t i = leader->TeamMemberCount; i < kMaxMembers; ++i) leader->TeamMember[i] = {};
	// A leader without members is no team, so its own state goes as well.
	if (leader->TeamMemberCount == 0) ClearTeamOf(SlotOf(*leader));
	bool localRemains = false;
	// Each remaining member holds its own copy of the list, and all of them must be renewed here.
	ForEachMember(*leader, [&](TBasePlayer &m) {
		CopyList(*leader, m);
		if (&m == Player) localRemains = true;
	});
	if (localRemains) {
		Player->TeamLeaderId = leader->TeamLeaderId;
		Player->TeamPendingId = leader->TeamPendingId;
		CopyList(*leader, *Player);
	}
	if (InVehicle(*leader) && leader->Vehicle != nullptr) leader->Vehicle->SeatPassengers(*leader);
	TeamHost *h = Team();
	// Only the local player's own leave gets here, on map 10136 or with the stage byte at 1. The
	// byte is tested before it is cleared.
	if (Id == Player->Id && (Player->MapNo == 10136 || h->StageByte() == 1)) {
		h->ClearStageByte();
		h->Send(88, 5);
		h->Send(88, 6);
	}
}

// Does its work when the local player left, or when it has no team any more because the leader
// ended it. A leave by somebody else while the local team goes on changes nothing.
void THobra_TeamManage::AfterLeave(std::uint32_t Id)
{
	if (Player == nullptr || (Id != Player->Id && Player->TeamState != 0)) return;
	TeamHost *h = Team();
	h->SetTeamMode(1);
	if (Wenki_TeamForm != nullptr) Wenki_TeamForm->HideMemberRows();
	// Stops the walk that followed the leader: the target becomes the current position and both
	// steps become 0.
	if (Player->Standing == 0) {
		h->ResetWalkState();
		Player->PlayedOnce = 1;
		Player->WalkTargetX = Player->MapX;
		Player->WalkTargetY = Player->MapY;
		Player->StepX = Player->StepY = 0;
	}
	Player->TeamMember = {};
}

// Resets one character to having no team. It keeps the TeamMember entries, but with the count at 0
// the loops over members no longer read them.
void THobra_TeamManage::ClearTeamOf(std::int32_t Slot)
{
	TBasePlayer *c = TeamSlotCharacter(Slot);
	if (c == nullptr) return;
	c->TeamState = 0;
	c->TeamLeaderId = 0;
	c->TeamMemberCount = 0;
	c->FanMark = 0;
	c->ShowOnlyActivePartner();
	if (c == Player) {
		// Only the local player's active slot is used here, and the range test guards PartnerAt.
		// For other characters the partner in slot 1 is the one shown.
		if (Player->ActivePartner >= 1 && Player->ActivePartner <= 10) Player->PartnerAt(Player->ActivePartner).Shown = 1;
	} else if (c->PartnerSlot[1] != nullptr && c->PartnerSlot[1]->Id != 0) {
		c->PartnerSlot[1]->Shown = 1;
	}
	// Partners are counted by number and then mapped to a slot, where 0 means none. Each is moved
	// to its owner's position.
	for (std::uint8_t n = 1; n <= std::min<std::uint8_t>(c->PartnerCount, 10); ++n) {
		const std::uint8_t s = c->PartnerSlotByNo(n);
		if (s == 0 || c->PartnerSlot[s] == nullptr) continue;
		c->PartnerSlot[s]->MapX = c->MapX;
		c->PartnerSlot[s]->MapY = c->MapY;
	}
	// Looks at the local player, whichever slot was cleared. If it is the one cleared, its state
	// is already 0 at this point.
	if (Player != nullptr && Player->TeamState == 0)
		Team()->LeaveTeamChannel();
}

// Reads records one after another, each a 4-byte leader id, a 1-byte count and 4 bytes per member.
// A record with 2 members takes 5 + 8 = 13 bytes, so one at offset 2 is followed by the next at
// 15.
void THobra_TeamManage::RevTeamList(std::string_view Body)
{
	net::BodyReader r(0, Body);
	TBasePlayer *last = nullptr;
	std::size_t at = 2;
	while (at < r.Length()) {
		const std::uint32_t leaderId = r.U32(at);
		const std::uint8_t n = r.U8(at + 4);
		at += 5;
		if (n > kMaxMembers) break; // a malformed record ends the list
		std::array<TeamMemberRef, kMaxMembers> members {};
		for (std::uint8_t i = 0; i < n; ++i, at += 4) {
			const std::uint32_t id = r.U32(at);
			const bool local = Player != nullptr && id == Player->Id;
			members[i] = { id, local ? 0 : (HumManage != nullptr ? HumManage->IndexOfId(id) : 0) };
		}
		TBasePlayer *leader = ResolveTeamId(leaderId);
		last = leader;
		// The members were read before this test, so skipping a leader who is not on the map still
		// leaves the offset on the next record.
		if (leader == nullptr) continue;
		leader->TeamState = kLeader;
		leader->TeamLeaderId = leaderId;
		leader->TeamMemberCount = n;
		// The list is replaced as a whole, not merged, so older entries do not survive.
		leader->TeamMember = members;
		leader->ShowOnlyActivePartner();
		ForEachMember(*leader, [&](TBasePlayer &m) {
			m.TeamState = kMember;
			m.TeamLeaderId = leaderId;
			CopyList(*leader, m);
			for (auto &p : m.PartnerSlot)
				if (p != nullptr) p->Shown = 0;
		});
	}
	if (last != nullptr && InVehicle(*last) && last->Vehicle != nullptr) last->Vehicle->SeatPassengers(*last);
}

void THobra_TeamManage::RevAnswer(std::string_view Body)
{
	net::BodyReader r(0, Body);
	const std::uint8_t answer = r.U8(2);
	const std::int32_t id = r.I32(3);
	if (Hobra_AskTeamMenu != nullptr) Hobra_AskTeamMenu->Answer = answer;
	// An answer from anyone but the player asked last updates the box above but shows no notice.
	if (id == TargetId) AnswerNotice(answer, " refused");
}

void THobra_TeamManage::RevInviteAnswer(std::string_view Body)
{
	net::BodyReader r(0, Body);
	const std::uint8_t answer = r.U8(2);
	// The id only decides whether a notice appears; the name shown comes from the slot noted with
	// the invitation.
	if (ResolveTeamId(r.U32(3)) == nullptr) return;
	AnswerNotice(answer, " declined join");
}

void THobra_TeamManage::RevSetFanMarker(std::string_view Body)
{
	net::BodyReader r(0, Body);
	// The body is a run of 4-byte ids. Requiring four whole bytes leaves out an incomplete tail.
	for (std::size_t at = 2; at + 4 <= r.Length(); at += 4) {
		TBasePlayer *c = ResolveTeamId(r.U32(at));
		if (c == nullptr) continue;
		TBasePlayer *leader = ResolveTeamId(c->TeamLeaderId);
		if (leader == nullptr) continue;
		// The members' marks are cleared before the new one is set, so the mark moves from one
		// member to another.
		ForEachMember(*leader, [](TBasePlayer &m) { m.FanMark = 0; });
		c->FanMark = 1;
	}
}

void THobra_TeamManage::RevClearFanMarker(std::string_view Body)
{
	if (TBasePlayer *c = ResolveTeamId(Id32(Body, 2))) c->FanMark = 0;
}

void THobra_TeamManage::RevRefusal(std::string_view Body)
{
	net::BodyReader r(0, Body);
	const std::uint8_t code = r.U8(2);
	// Without a player the map is 0, which matches none of the special maps below.
	const std::uint16_t map = Player != nullptr ? Player->MapNo : 0;
	switch (code) {
	case 1: return TeamSay("Target team is full", 1200);
	case 2: return TeamSay("Team is full now", 1200);
	case 3: return TeamSay("Player is busy", 1200);
	case 4:
	case 5:
		// Codes 4 and 5 have a text only on map 10991 and on maps 12921 to 12934; elsewhere they
		// stay silent.
		if (map == 10991)
			return TeamSay(code == 4 ? "Can't team, player won more than you" : "Don't recruit players with less wins", 2000);
		if (map >= 12921 && map <= 12934)
			return TeamSay(code == 4 ? "Can't team up, you haven't reached this floor yet" : "Can't team, player has less wins",
			    2000);
		return;
	case 6: return TeamSay("Target in team, can't invite", 2000);
	default: return;
	}
}

void THobra_TeamManage::RevActivePartner(std::string_view Body)
{
	if (Player == nullptr) return;
	const std::uint32_t npc = Id32(Body, 2);
	Player->ActivePartnerId = npc;
	for (std::uint8_t s = 1; s <= 10; ++s) {
		const TFollowNpc *p = Player->PartnerSlot[s].get();
		if (p == nullptr || p->PartnerInUse == 0 || p->Id != npc) continue;
		// A partner who cannot fight is answered with message 19/2, and the return leaves
		// ActivePartner and the shown followers as they were. The id stored above stays.
		if (Team()->PartnerCannotFight(s, false)) {
			Team()->Send(19, 2);
			return;
		}
		Player->ActivePartner = s;
		break;
	}
	Player->ShowOnlyActivePartner();
	if (TFollowNpc *active = Player->ActivePartnerFollower()) active->Shown = 1;
}

void THobra_TeamManage::RevExtraPartners(std::string_view Body)
{
	if (Player == nullptr) return;
	net::BodyReader r(0, Body);
	const std::uint8_t n = r.U8(2);
	for (std::uint8_t i = 0; i < n; ++i) {
		// Ids are 2 bytes wide after the count byte: the first lies at 3, the second at 5.
		const std::uint16_t npc = r.U16(3 + 2 * static_cast<std::size_t>(i));
		const std::uint8_t slot = Player->PartnerSlotById(npc);
		if (slot == 0) continue;
		// Each partner goes into a free entry, and 0 means there is none left. Existing entries
		// are not cleared here.
		const std::uint8_t free = Player->FreeExtraPartnerIndex();
		if (free != 0) Player->ExtraPartners[free] = slot;
	}
}

void THobra_TeamManage::RevMapNpcShowState(std::string_view Body)
{
	net::BodyReader r(0, Body);
	const std::uint16_t index = r.U16(2);
	const std::uint8_t state = r.U8(4);
	if (index < 1 || index > MaxMapNpcs) return;
	TMapNpc *npc = MapNpc.At(index);
	if (npc == nullptr) return;
	const std::uint8_t old = npc->SceneFlag;
	npc->SceneFlag = state;
	const std::uint16_t sound = FNpc != nullptr ? FNpc->GetNpcRecord(static_cast<std::uint16_t>(npc->Id)).SoundNo : 0;
	// The sound plays only on a change from 0 to 1 and once the scene is ready, so a repeated
	// state stays quiet. The old flag was saved above for this test.
	if (sound == 0 || HumManage == nullptr || HumManage->SceneReady == 0 || old != 0 || state != 1) return;
	char file[32];
	// Pads to at least four digits: 37 becomes sound\wav0037.wav. The largest 16-bit number needs
	// five, which still fits the buffer.
	std::snprintf(file, sizeof file, "sound\\wav%04u.wav", static_cast<unsigned>(sound));
	Team()->PlaySound(file);
}

// ---- The request boxes.

void TTeamRequestBox::Show()
{
	ShownTime = Team()->TickMs();
	TJarvo_TalkMsgFormPlus::Show();
}

void TTeamRequestBox::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_TalkMsgFormPlus::Paint(Input);
	TeamHost *h = Team();
	// The base Paint may have handled a click that closed the box, and a closed box must not time
	// out as well.
	if (!Visible) return;
	// Tick differences wrap with the counter.
	if (static_cast<std::uint32_t>(h->TickMs() - ShownTime) < TimeOutMs) return;
	// Hidden first, so the next Paint returns at the visibility test and the timeout answer goes
	// out once.
	Hide();
	TeamSay("Haven't responded for too long", 1000);
	Answer = 3;
	TimedOut();
}

namespace {

// The box speaks as a character on the map.
void Speak(TJarvo_TalkMsgFormPlus &box, const THuman &who)
{
	TCharacterTalkFigure speaker;
	speaker.Take(who);
	box.SetSpeaker(&speaker, true, true);
}

} // namespace

void THobra_AskTeamMenu::ShowRequest(std::string_view Body)
{
	net::BodyReader r(0, Body);
	if (Hobra_TeamManage == nullptr || Player == nullptr) return;
	// Accept looks the requester up again by this id, since the character may have left the map by
	// then.
	Hobra_TeamManage->RequesterId = r.I32(2);
	RequestKind = r.U8(6);
	Left = Player->ScreenX;
	Top = Player->ScreenY;
	const TBasePlayer *who = ResolveTeamId(static_cast<std::uint32_t>(Hobra_TeamManage->RequesterId));
	if (who == nullptr) return;
	Team()->DropDraggedItem();
	Speak(*this, *who);
	ShowMessage(RequestKind == 1 ? "Would you please join my party?" : "May I join your party?", false,
	    [this] { Accept(); }, [this] { Refuse(); });
}

// Keeps the box inside an 800 by 600 screen, snapping to an edge closer than 10 pixels. A box 300
// wide at Left 495 would end at 795, so Left becomes 500.
void THobra_AskTeamMenu::Paint(TJarvo_HInputDevice &Input)
{
	if (Left < 10) Left = 0;
	if (Left + Width > 790) Left = 800 - Width;
	if (Top < 10) Top = 0;
	if (Top + Height > 590) Top = 600 - Height;
	TTeamRequestBox::Paint(Input);
}

// A check that fails returns before Hide, so the box stays open and the player can still refuse or
// let it time out.
void THobra_AskTeamMenu::Accept()
{
	if (Player == nullptr || Player->TeamMemberCount >= kMaxMembers || Hobra_TeamManage == nullptr) return;
	// The same seat rule as VehicleFull for the local player's vehicle: 3 seats with 2 members
	// means 3 <= 3, and no one else fits.
	if (InVehicle(*Player) && Player->Vehicle != nullptr && Player->Vehicle->VehicleSeats <= Player->TeamMemberCount + 1)
		return TeamSay("Reached player limit", 1500);
	const TBasePlayer *who = ResolveTeamId(static_cast<std::uint32_t>(Hobra_TeamManage->RequesterId));
	if (who != nullptr && InVehicle(*who)) return TeamSay("Player is in vehicle", 1500);
	if (who != nullptr && InVehicle(*Player) && RidesPet(*who)) return TeamSay("Player riding a pet", 1500);
	Hide();
	// SendTeam takes no answer as an argument, so Answer is set before the call.
	Answer = 1;
	SendTeam(RequestKind == 1 ? 3 : 10);
	RequestKind = 0;
}

void THobra_AskTeamMenu::Refuse()
{
	Hide();
	Answer = 2;
	SendTeam(3);
}

// Paint has already set Answer to 3 when this runs.
void THobra_AskTeamMenu::TimedOut() { SendTeam(3); }

void THobra_InviteTeamMenu::ShowInvite(std::string_view Body)
{
	if (Player == nullptr) return;
	// No box opens while the local player sits in a vehicle, and Accept tests it again because
	// that can change while the box is open.
	if (InVehicle(*Player)) return TeamSay("Exit vehicle first", 1200);
	net::BodyReader r(0, Body);
	const std::int32_t id = r.I32(2);
	const TBasePlayer *who = ResolveTeamId(static_cast<std::uint32_t>(id));
	if (who == nullptr) return;
	// Stored only once the inviter is found, so an unknown id does not replace the inviter of a
	// box already open.
	InviterId = id;
	Team()->DropDraggedItem();
	Speak(*this, *who);
	ShowMessage("Would you please join my party?", false, [this] { Accept(); }, [this] { Refuse(); });
}

void THobra_InviteTeamMenu::Accept()
{
	if (Player == nullptr || Player->TeamMemberCount >= kMaxMembers) return;
	if (InVehicle(*Player)) return TeamSay("Exit vehicle first", 1200);
	const TBasePlayer *who = ResolveTeamId(static_cast<std::uint32_t>(InviterId));
	if (who != nullptr && InVehicle(*who) && RidesPet(*Player)) return TeamSay("Invited player in vehicle", 1500);
	Hide();
	Answer = 1;
	SendTeam(8);
}

void THobra_InviteTeamMenu::Refuse()
{
	Hide();
	Answer = 2;
	SendTeam(8);
}

void THobra_InviteTeamMenu::TimedOut() { SendTeam(8); }

} // namespace orvel
