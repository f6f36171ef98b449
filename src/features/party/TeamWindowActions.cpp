// The team window's actions: on the team (leave, disband, remove, leadership and the
// server's leadership question) and on the partner rows (role, ride, dismiss, release,
// rename).
#include <algorithm>
#include <functional>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/party/PartyCommon.h"
#include "features/party/TeamHost.h"
#include "features/party/TeamManage.h"
#include "features/party/TeamWindow.h"
#include "net/BodyReader.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {

namespace {

constexpr std::int32_t kNoticeMs = 2000;
// The full-width question mark in Big5.
constexpr std::string_view kQuestion = "\xA1\x48";

void WindowSay(std::string_view text, std::int32_t ms = kNoticeMs)
{
	Team()->Notice(text, ms);
}

// Only the two message numbers are passed here. What the message is about (KickTargetId,
// LeaderCode, SendPartnerId, SendPartnerSlot, RenameText) has to be in the form's fields before
// the call.
void WindowSend(std::uint8_t kind, std::uint8_t sub)
{
	Team()->Send(kind, sub);
}

// A slot outside 1..10, or no local player, gives false, so false does not prove that a partner is
// there; callers test the partner separately.
bool PartnerIsDead(std::int32_t slot)
{
	return Player != nullptr && slot >= 1 && slot <= 10 && Player->PartnerDead[static_cast<std::size_t>(slot)] != 0;
}

std::uint8_t BattleState()
{
	const TeamHost *h = Team();
	return h->BattleState();
}

// States 0 and 4 both count as out of battle here. Dismiss and release test BattleState() against
// 0 instead, so state 4 stops them while the role and ride actions still run.
bool InBattle() { return BattleState() != 0 && BattleState() != 4; }

// Lowest byte first, whatever the machine's own byte order: 0x01020304 becomes the bytes 04 03 02
// 01.
std::string IdCode(std::uint32_t id)
{
	std::string out(4, '\0');
	for (std::size_t i = 0; i < 4; ++i) out[i] = static_cast<char>((id >> (8 * i)) & 0xFF);
	return out;
}

// An id that does not resolve falls back to entry 0 of Players, so the result can still be null
// when that entry is empty.
const THuman *SpeakerOf(std::uint32_t id)
{
	const TBasePlayer *p = ResolveTeamId(id);
	return p != nullptr ? p : Players.At(0);
}

TFollowNpc *SlotPartner(std::int32_t slot)
{
	if (Player == nullptr || slot < 1 || slot > 10) return nullptr;
	return Player->PartnerSlot[static_cast<std::size_t>(slot)].get();
}

// Rows are the numbers shown in the window and slots are where the player stores partners; the two
// may differ. 0 means no partner, and SlotPartner turns it into null, so callers can chain the two
// without a range check.
std::uint8_t SlotOfRow(std::int32_t row)
{
	return Player != nullptr && row >= 1 && row <= 10 ? Player->PartnerSlotByNo(static_cast<std::uint8_t>(row)) : 0;
}

// The cancel and hidden answers do nothing here, so only OK has an effect. The leadership question
// calls the host directly because it must report all three answers.
void Ask(std::string_view text, const THuman *speaker, std::function<void()> ok, std::int32_t ms = 0)
{
	Team()->Ask(text, speaker, ms, std::move(ok), [] {}, [] {}, false);
}

} // namespace

// ---- Member actions.

void TWenki_TeamForm::LeaveClick()
{
	if (Player == nullptr || Player->TeamLeaderId == 0) return;
	const bool leads = Player->TeamLeaderId == Player->Id;
	Ask(leads ? "Disband the team?" : "Leave this team?", leads ? Player : SpeakerOf(Player->TeamLeaderId),
	    [this] { LeaveConfirmed(); });
}

// Disbanding and leaving send the same 13/4; only the wording of the question and its speaker
// differ.
void TWenki_TeamForm::LeaveConfirmed() { WindowSend(13, 4); }

void TWenki_TeamForm::KickClick(std::int32_t Row)
{
	if (Row < 1 || Row > static_cast<std::int32_t>(MemberLines)) return;
	KickRow = Row;
	const THuman *who = SpeakerOf(MemberIds[static_cast<std::size_t>(Row)]);
	Ask(KickQuestion(who != nullptr ? who->Name : std::string {}), who, [this] { KickConfirmed(); }, 5000);
}

// KickRow counts from 1 and TeamMember from 0, so row 2 takes TeamMember[1]. The team state is
// tested again because it may have changed while the question was open. KickTargetId is filled
// before 13/9 goes out.
void TWenki_TeamForm::KickConfirmed()
{
	if (Player == nullptr || Player->TeamState != 1) return;
	const std::size_t count = std::min<std::size_t>(Player->TeamMemberCount, MemberLines);
	for (std::size_t j = 1; j <= count; ++j) {
		const std::uint32_t id = Player->TeamMember[j - 1].Id;
		if (id == 0 || static_cast<std::int32_t>(j) != KickRow) continue;
		KickTargetId = static_cast<std::int32_t>(id);
		WindowSend(13, 9);
	}
}

void TWenki_TeamForm::ChangeLeaderClick(std::int32_t Row)
{
	// Cleared before the checks, so a refused click leaves no code from an earlier change behind.
	LeaderCode.clear();
	if (Player == nullptr || Player->TeamState != 1) return;
	const std::size_t count = std::min<std::size_t>(Player->TeamMemberCount, MemberLines);
	for (std::size_t j = 1; j <= count; ++j) {
		const std::uint32_t id = Player->TeamMember[j - 1].Id;
		if (id == 0 || static_cast<std::int32_t>(j) != Row) continue;
		// The present leader's id comes first and the new leader's second, four bytes each.
		LeaderCode = IdCode(Player->Id) + IdCode(id);
		WindowSend(13, 14);
		// The player is halted once the request is sent: the walk target becomes the present map
		// position and the step is zeroed, so no movement is left to carry on.
		Team()->ResetWalkState();
		Player->StandStill = 1;
		Player->WalkTargetX = Player->MapX;
		Player->WalkTargetY = Player->MapY;
		Player->StepX = Player->StepY = 0;
	}
}

void TWenki_TeamForm::RevLeaderOffer(std::string_view Body)
{
	net::BodyReader r(0, Body);
	// The two ids are read at 3 and 7 and packed again in the layout ChangeLeaderClick uses, ready
	// for the answer byte to be put in front.
	LeaderCode = IdCode(r.U32(3)) + IdCode(r.U32(7));
	TeamHost *h = Team();
	h->Ask("Want to be a team leader?", Player, 10000, [this] { AnswerLeaderOffer(1); },
	    [this] { AnswerLeaderOffer(2); }, [this] { AnswerLeaderOffer(3); }, true);
}

void TWenki_TeamForm::AnswerLeaderOffer(std::uint8_t Answer)
{
	// An empty code means the question has already been answered, since the code is cleared after
	// sending. If OK is followed by the hidden callback, only the OK goes out.
	if (LeaderCode.empty()) return;
	// The eight id bytes become nine: Cancel sends 02 and then both ids.
	LeaderCode.insert(LeaderCode.begin(), static_cast<char>(Answer));
	WindowSend(13, 15);
	LeaderCode.clear();
}

void TWenki_TeamForm::RevLeaderResult(std::string_view Body)
{
	// A result cut before its code shows nothing.
	net::BodyReader r(0, Body);
	if (r.Length() < 4) return;
	const std::uint8_t code = r.U8(3);
	if (code == 1 || code == 2) {
		const std::uint32_t id = r.U32(4);
		// Index 0 is treated as not found, so a result about someone who is not in the list shows
		// no notice.
		const std::int32_t slot = HumManage != nullptr ? HumManage->IndexOfId(id) : 0;
		const TPlayers *who = slot >= 1 ? Players.At(slot) : nullptr;
		if (who != nullptr) WindowSay(who->Name + (code == 1 ? " declined lead" : " is team leader"));
		return;
	}
	static constexpr const char *kTexts[] = { "Can't change leader", "Can't change now", "Can't change leader now",
		"Can't change leader", "Using item, can't change", "Can't change leader ", "Only leader can change role",
		"No team to replace", "Can't change to missing player", "Can't change leader", "No response timeout",
		"Can't change on wedding" };
	// Codes 3 to 14 map onto the twelve texts by subtracting 3: code 3 takes the first and code 14
	// the last. The range test keeps other codes from reading outside the table, so a new text
	// needs a new upper bound.
	if (code >= 3 && code <= 14) WindowSay(kTexts[code - 3]);
}

// ---- Partner actions.

bool TWenki_TeamForm::CommandTurnBlocked() const
{
	// Outside battle nothing is blocked. In battle the player must be giving the commands and the
	// commander must not have moved yet.
	const TeamHost *h = Team();
	return InBattle() && (!h->PlayerCommands() || h->CommanderMoved());
}

void TWenki_TeamForm::StateButtonClick(std::int32_t Row)
{
	TeamHost *h = Team();
	if (!h->PetStatusExists() || Row < 1 || Row > static_cast<std::int32_t>(Rows)) return;
	// A second click closes the status panel, whichever row was clicked, and this comes before the
	// battle checks so that it can be closed off-turn.
	if (h->PetStatusShown()) return h->HidePetStatus();
	if (InBattle()) {
		if (!h->PlayerCommands()) return WindowSay("Can't set this now", 1000);
		if (h->CommanderMoved()) return WindowSay("Can't do after move", 1000);
	}
	if (RowState[static_cast<std::size_t>(Row)] == 3) return h->AskPauseCrafting();
	const std::uint8_t slot = SlotOfRow(Row);
	const TFollowNpc *p = SlotPartner(slot);
	if (p == nullptr || p->Id == 0) return;
	h->ShowPetStatus(slot, static_cast<std::uint8_t>(Row));
}

// Carries out the role held in RowState for the row. Each case checks its refusals before sending,
// and a refusal returns at once, so the code after the switch does not use up the battle turn.
void TWenki_TeamForm::PartnerAction(std::int32_t Row)
{
	TeamHost *h = Team();
	if (Player == nullptr || Row < 1 || Row > static_cast<std::int32_t>(Rows)) return;
	const bool battle = InBattle();
	if (CommandTurnBlocked()) return;
	// Tells whether this action costs the commander's turn. It starts true in battle and is
	// withdrawn when resting a partner who was neither the battle partner nor an extra one, as
	// nothing is sent then.
	bool commandUsed = battle;
	const std::uint8_t slot = SlotOfRow(Row);
	TFollowNpc *p = SlotPartner(slot);
	if (p == nullptr || p->Id == 0) return;
	if (PartnerIsDead(slot)) return WindowSay("Can't revive in City battle", 1200);
	const auto npc = static_cast<std::uint16_t>(p->Id);
	const bool isBattlePartner = Player->ActivePartner == slot;
	const bool isExtra = Player->IndexOfExtraPartner(slot) != 0;
	switch (RowState[static_cast<std::size_t>(Row)]) {
	case 0:
		if (isBattlePartner || isExtra) {
			SendPartnerId = static_cast<std::int32_t>(p->Id);
			if (h->OrgMandatory(npc)) return WindowSay("NPC is mandatory", 1200);
			// The battle partner is withdrawn with 19/2, an extra partner with 19/5.
			WindowSend(19, isBattlePartner ? 2 : 5);
		} else {
			commandUsed = false;
		}
		// In battle, a partner not marked as ridden needs no dismount, so the action ends here.
		// Resting the battle partner passes the turn with NextCommander(false); resting an idle
		// one leaves the window open and the turn unspent.
		if (battle && RideIntent[slot] == 0) {
			if (commandUsed) {
				h->NextCommander(false);
				Hide();
			}
			return;
		}
		// Intent 1 asks ApplyRide to get off this partner, and 0 asks it to mount. After a change
		// the array shows the present state instead, with 1 at the ridden slot.
		RideIntent[slot] = 1;
		ApplyRide(slot);
		break;
	case 1: {
		if (isBattlePartner) break;
		// Taking a new battle partner replaces the present one, so a mandatory present partner
		// blocks the change even when the new one is allowed.
		const TFollowNpc *current = Player->ActivePartnerFollower();
		if (current != nullptr && h->OrgMandatory(static_cast<std::uint16_t>(current->Id)))
			return WindowSay("Can't play", 1200);
		if (h->OrgForbidden(npc)) return WindowSay("NPC is forbidden", 1200);
		if (h->PartnerCannotFight(slot, true)) return;
		if (battle && isExtra) return;
		SendPartnerId = static_cast<std::int32_t>(p->Id);
		WindowSend(19, 1);
		RideIntent[slot] = 1;
		ApplyRide(slot);
		break;
	}
	case 2: {
		// The first matching reason wins, so a player who is both fishing and in a bath sees
		// "Fishing now". Battle is among the refusals, so mounting never reaches the turn handling
		// below.
		const char *refusal = Player->Fishing != 0 ? "Fishing now"
		    : Player->Collecting != 0              ? "Collecting now"
		    : Player->Mining != 0                  ? "Mining now"
		    : Player->TransformNpcId != 0          ? "Can't ride pet"
		    : battle                               ? "Can't use here"
		    : Player->VehicleState == 2            ? "Can't ride in transport"
		    : (Player->Bathing != 0 || Player->InBath != 0) ? "Can't ride in bath"
		    : (Player->ItemStallOpen != 0 || Player->UtensilStallOpen != 0 || Player->PetStallOpen != 0)
		        ? "Can't ride, using stall"
		        : nullptr;
		if (refusal != nullptr) return WindowSay(refusal);
		// A battle partner is withdrawn from that role before it is mounted.
		if (isBattlePartner) WindowSend(19, 2);
		RideIntent[slot] = 0;
		ApplyRide(slot);
		break;
	}
	case 4:
		if (battle && h->BattleFieldExists()) return WindowSay("Can only be used in battle");
		if (isBattlePartner) return WindowSay("Can't put NPC to battle");
		if (isExtra) return;
		SendPartnerId = static_cast<std::int32_t>(p->Id);
		WindowSend(19, 4);
		RideIntent[slot] = 1;
		ApplyRide(slot);
		break;
	default: break;
	}
	if (commandUsed) {
		h->NextCommander(true);
		Hide();
	}
	if (battle && h->SettleFighterZero()) return;
	if (RenameRow != 0) EndRename();
}

void TWenki_TeamForm::ApplyRide(std::int32_t Slot)
{
	if (Player == nullptr || Slot < 1 || Slot > static_cast<std::int32_t>(Rows)) return;
	const auto s = static_cast<std::size_t>(Slot);
	// Only mounting is barred by a vehicle or a battle; getting off goes on, which the battle
	// cases of PartnerAction depend on.
	if (RideIntent[s] == 0 && (Player->VehicleState == 2 || InBattle())) return;
	const TFollowNpc *p = SlotPartner(Slot);
	if (p == nullptr || p->Id == 0) return;
	if (Player->UsingUtensil != 0) return WindowSay("Using item, can't ride", 1200);
	if (PartnerIsDead(Slot)) return WindowSay("Can't ride", 1200);
	// Rebuilds the intents from the slot the player reports as ridden. If slot 3 is ridden and
	// slot 5 was just set to 1, slot 3 ends at 1 and slot 5 returns to 0.
	const auto mirror = [this] {
		const std::uint8_t ridden = Player->RiddenPartnerSlot();
		for (std::size_t i = 1; i <= Rows; ++i) RideIntent[i] = i == ridden ? 1 : 0;
	};
	if (RideIntent[s] == 0) {
		// The flag is set on the chosen partner and cleared on the others in one pass, so no two
		// partners stay marked as ridden.
		for (std::size_t i = 1; i <= Rows; ++i)
			if (TFollowNpc *q = SlotPartner(static_cast<std::int32_t>(i))) q->Ridden = i == s ? 1 : 0;
		WindowSend(15, 11);
		mirror();
	} else if (RideIntent[s] == 1) {
		// 15/12 goes out only if this very partner is being ridden. Otherwise the intent is put
		// back in step and nothing is sent, so callers may ask for a dismount without checking
		// first.
		if (Player->Mounted == 1 && Player->RiddenPartnerSlot() == Slot) {
			WindowSend(15, 12);
			RideIntent.fill(0);
		} else {
			mirror();
		}
	} else {
		RideIntent.fill(0);
	}
}

void TWenki_TeamForm::DismissClick(std::int32_t Row)
{
	TeamHost *h = Team();
	if (Player == nullptr || Player->UsingUtensil != 0) return;
	if (Row >= 1 && Row <= static_cast<std::int32_t>(Rows) && RowState[static_cast<std::size_t>(Row)] == 3)
		return WindowSay("Crafting, can't expel!");
	const std::uint8_t slot = SlotOfRow(Row);
	TFollowNpc *p = SlotPartner(slot);
	if (p == nullptr) return;
	// The test against 0 keeps "nobody is delivering" from matching a partner whose id is 0.
	if (h->ExpressPartnerNpc() != 0 && h->ExpressPartnerNpc() == p->Id) return WindowSay("Delivering, cant dismiss", 1200);
	if (h->ForagePartnerNpc() != 0 && h->ForagePartnerNpc() == p->Id) return WindowSay("This partner can't dismiss", 1200);
	if (h->PetStallHolds(slot)) return WindowSay("Partner is on sale", 1200);
	if (PartnerIsDead(slot)) return WindowSay("Can't remove partner now", 1200);
	if (p->Ridden != 0) return WindowSay("Currently riding", 1500);
	if (BattleState() != 0) return WindowSay("Can't dismiss in battle", 1200);
	// Id and slot are stored when the question is asked, because DismissConfirmed sends 15/2
	// without looking the row up again.
	SendPartnerId = static_cast<std::int32_t>(p->Id);
	SendPartnerSlot = slot;
	int worn = 0;
	for (std::size_t i = 1; i <= 6; ++i) {
		const TEquip &e = p->LookSlotAt(i);
		if (e.ItemId == 0) continue;
		// In the six look slots, a default item of this NPC does not count unless it has been
		// forged. A default item at forge level 0 allows the dismissal; the same item at level 1
		// blocks it. In slots 7 to 11 any item blocks.
		if (!h->IsDefaultEquip(static_cast<std::uint16_t>(p->Id), e.ItemId) || e.ForgeLevel != 0) ++worn;
	}
	for (std::size_t i = 7; i <= 11; ++i)
		if (p->EquipSlotAt(i).ItemId != 0) ++worn;
	// The inner cut shortens the name so that the ending survives: "Remove " takes 7 of the 23
	// bytes and leaves 16 for the name, and the 13-byte ending brings the whole to 36 at most,
	// within 41.
	if (worn != 0) return WindowSay(CutBig5Bytes(CutBig5Bytes("Remove " + p->Name, 23) + " equips first", 41));
	const bool mercenary = FNpc != nullptr && FNpc->GetMercenaryCode(static_cast<std::uint16_t>(p->Id)) != 0;
	// Each inner limit is two bytes below the outer one, which leaves room for the two-byte
	// question mark: 50 and 52, or 27 and 29.
	const std::string text = mercenary
	    ? CutBig5Bytes(CutBig5Bytes("Dismiss #Rhired mercenary/#R " + p->Name, 50) + std::string(kQuestion), 52)
	    : CutBig5Bytes(CutBig5Bytes("Dismiss " + p->Name, 27) + std::string(kQuestion), 29);
	Ask(text, p, [this] { DismissConfirmed(); });
}

void TWenki_TeamForm::DismissConfirmed()
{
	// Tested again because a battle may have begun while the question was open.
	if (BattleState() != 0) return WindowSay("Can't dismiss in battle", 1200);
	WindowSend(15, 2);
	Team()->HidePotentialWindow();
}

void TWenki_TeamForm::ReleaseClick(std::int32_t Row)
{
	// Reset first, so a click refused in battle leaves 0 and ReleaseConfirmed then does nothing.
	ReleaseSlot = 0;
	if (BattleState() != 0) return WindowSay("Can't release here");
	ReleaseSlot = SlotOfRow(Row);
	const TFollowNpc *p = SlotPartner(ReleaseSlot);
	if (p == nullptr) return;
	Ask(CutBig5Bytes(CutBig5Bytes("Release from Pet Cage" + p->Name, 37) + std::string(kQuestion), 39), p,
	    [this] { ReleaseConfirmed(); });
}

void TWenki_TeamForm::ReleaseConfirmed()
{
	if (ReleaseSlot == 0) return;
	if (BattleState() != 0) return WindowSay("Can't dismiss now");
	const TFollowNpc *p = SlotPartner(ReleaseSlot);
	if (p == nullptr) return;
	SendPartnerId = static_cast<std::int32_t>(p->Id);
	WindowSend(19, 8);
}

void TWenki_TeamForm::BeginRename(std::int32_t Row)
{
	// Clicking the row already being edited changes nothing; starting over would take the
	// half-typed text as the old name.
	if (Row < 1 || Row > static_cast<std::int32_t>(Rows) || Row == RenameRow) return;
	// Moving to another row finishes the open edit first, which may send that partner's new name.
	if (RenameRow != 0) EndRename();
	const TFollowNpc *p = SlotPartner(SlotOfRow(Row));
	if (p == nullptr || p->HireKind != 1) return;
	TJarvo_Editor &e = *NameEditors[static_cast<std::size_t>(Row)];
	e.ReadOnly = false;
	e.PicName = "Panel26";
	e.PicIndex = UiPicIndex("Panel26");
	e.SetFontColor(0xFFFFFF);
	// Keeps the old name during the edit, so EndRename can tell whether it changed.
	RenameText = e.Text;
	RenameRow = static_cast<std::uint8_t>(Row);
	RenameGuardId = static_cast<std::uint16_t>(p->Id);
	RenameGuardRow = static_cast<std::uint8_t>(Row);
}

void TWenki_TeamForm::EndRename()
{
	if (RenameRow == 0) return;
	TJarvo_Editor &e = *NameEditors[RenameRow];
	const std::uint8_t slot = SlotOfRow(RenameRow);
	const TFollowNpc *p = SlotPartner(slot);
	const TeamHost *h = Team();
	// An empty, unchanged or rejected name, or a partner no longer there, sends nothing, but the
	// editor is still closed below.
	if (!e.Text.empty() && e.Text != RenameText && h->TextClean(e.Text) && p != nullptr) {
		SendPartnerSlot = slot;
		SendPartnerId = static_cast<std::int32_t>(p->Id);
		// The field now changes its role from old name to the new one being sent with 15/6, and is
		// emptied afterwards.
		RenameText = e.Text;
		WindowSend(15, 6);
		RenameText.clear();
	}
	e.PicName.clear();
	e.PicIndex = -1;
	e.ReadOnly = true;
	e.Focused = false;
	RenameRow = 0;
}

void TWenki_TeamForm::DeadIconClick(std::int32_t Row)
{
	if (Row < 1 || Row > static_cast<std::int32_t>(Rows)) return;
	// The picture on the icon is the only record of the reason used here, so the notice follows
	// what the row currently displays.
	const std::int32_t pic = DeadIcons[static_cast<std::size_t>(Row)]->PicIndex;
	if (pic == DeadIconPic)
		WindowSay("Cant fight with 0 lives!");
	else if (pic == ForbidIconPic)
		WindowSay("Partner hate is over 80");
}

} // namespace orvel
