// Automatic play in battle (battle fighters): the per-frame step for the acting fighter, its
// movement rules, its attack choice, reach verdicts, walking toward the target and sending
// the order through the same operations as the player's clicks.
#include <algorithm>
#include <cstddef>

#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "data/TFSkill.h"

namespace orvel {

namespace {

// Fallback attack: chosen when no bar skill was accepted, and tried once more after the walk when
// the chosen skill cannot hit.
constexpr std::uint16_t kPlainAttack = 10001;
// Ordered when there is no target or nothing hits. Item use also passes it as the skill in its
// reach tests.
constexpr std::uint16_t kWaitOrder = 60021;
constexpr std::uint16_t kCopySkill = 21018;
constexpr std::uint8_t kSealed = 178;
// The equipment positions worn-out pieces are taken off from, in their order; 0 never.
constexpr std::uint8_t kTakeOffOrder[] = { 3, 1, 2, 4, 5, 6 };

// Kinds 4 and 24 are handled as partners below; kind 32 borrows the settings of its main fighter.
bool IsAutoPlayed(std::uint8_t Kind) { return Kind == 1 || Kind == 4 || Kind == 24 || Kind == 32; }

// The first present fighter of the local player's own.
std::int32_t OwnFighterSlot(const TFightField &F)
{
	// Starts at 1 because slot 0 is the "none" answer.
	for (std::int32_t i = 1; i < FieldSlots; ++i)
		if (F.Fighter(i).Active != 0 && F.Fighter(i).Kind == 1) return i;
	return 0;
}

bool IsLineKind(const rSkillRec *R) { return R != nullptr && (R->Byte114 == 1 || R->Byte114 == 5 || R->Byte114 == 8); }

} // namespace

// Picks which settings record applies. The player's own fighter gets 0, and so does every case
// that finds no partner, so 0 cannot be read as an error.
std::uint8_t TFightField::AutoRecordSlot(std::int32_t Slot) const
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return 0;
	const TFightHum *f = &Fighter(Slot);
	if (f->Kind == 32) {
		// The search for the main fighter starts from whoever occupies this cell, and from the
		// fighter itself if the cell has no occupant.
		const std::int32_t main = FindMainFighter(CellOccupant(f->CellX, f->CellY) != 0 ? CellOccupant(f->CellX, f->CellY) : Slot);
		if (main == 0) return 0;
		f = &Fighter(main);
	}
	if (f->Kind == 4) return FightAuto->ActivePartnerSlot();
	if (f->Kind == 24) return f->PartnerNo;
	return 0;
}

// A kind 32 fighter answers with its main fighter's mode. Without a main fighter its own slot is
// asked.
std::uint8_t TFightField::IsFighterOnAuto(std::int32_t Slot) const
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return 0;
	if (Fighter(Slot).Kind == 32)
		if (const std::int32_t main = FindMainFighter(Slot); main != 0) Slot = main;
	return FightAuto->AutoMode(Slot);
}

// Runs one stage per frame and returns as soon as something is pending. Progress is kept in the
// fighter's fields (AutoTarget, WalkPending, Moved, ChosenItem), so the next frame passes the
// finished stages and carries on.
void TFightField::RunAutoPlay()
{
	if (FightAuto == nullptr) return;
	const std::uint8_t state = FightAuto->BattleState();
	const std::int32_t slot = ActingSlot;
	if (state == 0 || state == 4 || slot < 1 || slot > 100 || !IsAutoPlayed(Fighter(slot).Kind)) return;
	TFightHum &f = Fighter(slot);
	const bool remote = FightAuto->AutoPlayRunning() && FightAuto->RemoteControl();
	if (remote) {
		FightAuto->FillBattleSideBar();
		if (MapBattle()) PreselectRemoteCommands();
	}
	const AutoPlaySetBytes record = FightAuto->AutoPlaySetOf(AutoRecordSlot(slot));
	// This fighter already has its order, so the turn passes to the next one to command.
	if (f.Commanded != 0) {
		SelectNextCommandFighter(true);
		return;
	}
	const std::uint8_t mode = IsFighterOnAuto(slot);
	if (mode == 0) return;
	// At most one piece is ordered off per frame, and only before the fighter has moved. While
	// that order is pending the whole block is skipped and play goes on.
	if (FightAuto->AutoPlayRunning() && FightAuto->AutoTakeOff() && !FightAuto->TakeOffPending())
		for (const std::uint8_t position : kTakeOffOrder)
			if (f.Moved == 0 && AutoTakeOffWorn(position, slot)) return;
	const std::int32_t choice = FightAuto->AutoSetting(slot, 5);
	// The record's movement choice switch is its move mode byte.
	constexpr std::size_t kMovementChoiceOn = offsetof(AutoPlaySet, MoveMode);
	// The player's own fighter stores the choice as it is, a partner stores it one higher: choice
	// 1 becomes 2. For partners the value 1 is the keep-near movement tested in
	// AutoKeepNearPlayer.
	if (remote && record[kMovementChoiceOn] != 0 && (choice == 1 || choice == 2))
		f.AutoMovement = static_cast<std::uint8_t>(f.Kind == 1 ? choice : choice + 1);
	// A target found in an earlier frame is kept; the 0 means that no skill is settled yet.
	if (f.AutoTarget == 0 && f.AutoTargetStructure == 0) ChooseAutoTarget(slot, 0);
	if (AutoPartnerHoldsPlace(slot) || AutoPlayerHoldsPlace(slot)) return;
	if (f.WalkPending != 0) return;
	// Must come before the attack choice: a rule may set ChosenItem, which decides the branch
	// below, or ChosenSkill, which makes AutoChooseAttack pass over the skill bar.
	if (mode == 5) ApplyAutoPlaySet(record, 0);
	if (f.ChosenItem == 0) AutoChooseAttack(slot, false);
	else AutoUseItemOnTarget(slot, f.ChosenItem);
}

// Moves a partner toward the player's fighter when its movement is 1. Returns true while a move
// has begun and is not done, so the caller can wait for it.
bool TFightField::AutoKeepNearPlayer(std::int32_t Slot)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return false;
	TFightHum &f = Fighter(Slot);
	if (f.Kind != 4 && f.Kind != 24) return false;
	if (FightAuto->PartnersKeepNear()) f.AutoMovement = 1;
	const std::int32_t p = OwnFighterSlot(*this);
	if (f.AutoMovement == 1 && f.Moved == 0 && p != 0) {
		const TFightHum &pl = Fighter(p);
		// The allowance counts half steps and is compared with whole steps as it stands.
		const std::int32_t r = f.MovePoints();
		const std::int32_t dP = CellDistance(f.CellX, f.CellY, pl.CellX, pl.CellY);
		if (f.AutoTarget >= 1 && f.AutoTarget <= 100) {
			const TFightHum &t = Fighter(static_cast<std::int32_t>(f.AutoTarget));
			// No special walk is needed when both the player and the target's distance from the
			// player fit the allowance. With r = 6, a player 4 cells away and a target 5 cells
			// from the player end here; a target 7 cells from the player does not.
			if (dP <= r && CellDistance(pl.CellX, pl.CellY, t.CellX, t.CellY) <= r) return false;
		}
		if (f.AutoTargetStructure >= 1 && f.AutoTargetStructure < FieldElements) {
			const auto &cells = Elements[f.AutoTargetStructure].Footprint;
			// A structure is measured by the first cell of its footprint; an empty footprint never
			// satisfies the test.
			if (!cells.empty() && dP <= r && CellDistance(pl.CellX, pl.CellY, cells.front().X, cells.front().Y) <= r)
				return false;
		}
		GridCell d;
		WalkablePathEnd(Slot, { pl.CellX, pl.CellY }, d, true);
		// There is no nearer cell to go to, so the movement is closed by hand. Both flags are
		// needed, otherwise the return below would report a move still under way.
		if (d == GridCell { f.CellX, f.CellY }) {
			f.Moved = 1;
			f.MoveDone = 1;
		} else {
			FightAuto->MoveCommandFighter(Slot, d);
		}
	}
	return f.Moved != 0 && f.MoveDone == 0;
}

// Settles a skill, then a target for it, then acts. With ChooseOnly it stops after the target and
// leaves the result in ChosenSkill, which PreselectRemoteCommands reads.
void TFightField::AutoChooseAttack(std::int32_t Slot, bool ChooseOnly)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return;
	TFightHum &f = Fighter(Slot);
	// ChooseSkill reports success through ChosenSkill, so the loop stops at the first accepted bar
	// skill and does not run at all if a settings rule has already chosen one.
	for (std::uint8_t n = 1; n <= 5 && f.ChosenSkill == 0; ++n) {
		std::uint16_t id = FightAuto->BarSkill(f.Kind, f.Id, n);
		// The bar holds 65535 as a placeholder for the special skill. The real id is needed to
		// find the record, and ids 65501 to 65513 are turned back into 65535 for ChooseSkill.
		if (id == 65535) id = FightAuto->SpecialSkillId();
		const rSkillRec *r = FightAuto->SkillRecord(id);
		if (r == nullptr || r->TargetKind != 0 || (r->Byte29 != 1 && r->Byte29 != 2 && r->Byte29 != 24)) continue;
		ChooseSkill(id >= 65501 && id <= 65513 ? 65535 : id, false, Slot);
	}
	if (f.ChosenSkill == 0) ChooseSkill(kPlainAttack, false, Slot);
	// Asked again now that the skill is known, since the earlier choice was made with skill 0.
	ChooseAutoTarget(Slot, f.ChosenSkill);
	if (ChooseOnly) return;
	if (f.AutoTarget == 0 && f.AutoTargetStructure == 0) {
		ChooseSkill(kWaitOrder, true, Slot);
		if (f.ChosenSkill != 0) FightAuto->DoCommand(Slot);
		return;
	}
	// Zero means undecided. The reach verdict stores 1 for a fighter or 2 for a structure,
	// replacing the 1 that AutoReachFighter writes on its way.
	if (f.AutoTargetKind == 0)
		f.AutoTargetKind = AutoReachFighter(Slot, f.ChosenSkill, static_cast<std::int32_t>(f.AutoTarget), false) ? 1 : 2;
	AutoActOnTarget(Slot, f.ChosenSkill, f.AutoTargetKind == 1);
}

namespace {

// The verdict shared by both twins once the approach cell is known.
bool ReachVerdict(TFightField &F, std::int32_t Slot, std::uint16_t SkillId, GridCell D, bool Fighter, std::int32_t Target)
{
	const TFightHum &a = F.Fighter(Slot);
	// An approach cell other than the fighter's own counts as reach without a hit test; only a
	// fighter that would stay put must be able to hit from where it stands.
	if (D != GridCell { a.CellX, a.CellY }) return true;
	GridCell hit;
	if (F.FindSkillHitCell(Slot, a.CellX, a.CellY, hit, SkillId, Fighter, Target)) return true;
	// The plain attack counts too, because AutoActOnTarget falls back on it. It is not tested
	// twice when it was the skill asked for.
	return SkillId != kPlainAttack && F.FindSkillHitCell(Slot, a.CellX, a.CellY, hit, kPlainAttack, Fighter, Target);
}

} // namespace

// Also marks the target kind as fighter before searching, so a call changes state even when the
// verdict is false.
bool TFightField::AutoReachFighter(std::int32_t Slot, std::uint16_t SkillId, std::int32_t Target, bool Flag)
{
	if (Slot < 1 || Slot > 100) return false;
	Fighter(Slot).AutoTargetKind = 1;
	const GridCell cell = Target >= 1 && Target <= 100 ? GridCell { Fighter(Target).CellX, Fighter(Target).CellY } : GridCell {};
	GridCell d;
	SearchApproachCell(Slot, cell, d, false, Flag, true, SkillId);
	return ReachVerdict(*this, Slot, SkillId, d, true, Target);
}

// Unlike the fighter twin it leaves AutoTargetKind alone, and it passes target 0 to the hit test.
bool TFightField::AutoReachStructure(std::int32_t Slot, std::uint16_t SkillId, std::int32_t Structure, bool Flag)
{
	if (Slot < 1 || Slot > 100) return false;
	const bool known = Structure >= 1 && Structure < FieldElements && !Elements[static_cast<std::size_t>(Structure)].Footprint.empty();
	const GridCell cell = known ? Elements[static_cast<std::size_t>(Structure)].Footprint.front() : GridCell {};
	GridCell d;
	SearchApproachCell(Slot, cell, d, false, Flag, false, SkillId);
	return ReachVerdict(*this, Slot, SkillId, d, false, 0);
}

namespace {

// The walk toward the target until the fighter's movement is over; true while a move is
// on its way (the order went out) and nothing more happens in this frame.
bool WalkTowardTarget(TFightField &F, std::int32_t Slot, GridCell Cell, bool Fighter, std::uint16_t SkillId)
{
	TFightHum &a = F.Fighter(Slot);
	// The walk is over, so the caller may go on to its hit test from the final cell.
	if (a.MoveDone != 0) return false;
	GridCell d;
	F.SearchApproachCell(Slot, Cell, d, false, false, Fighter, SkillId);
	// With nowhere better to go, or in a view-only battle, the movement is marked finished without
	// an order, so later frames do not search again.
	if (d == GridCell { a.CellX, a.CellY } || F.ViewOnly()) {
		a.Moved = 1;
		a.MoveDone = 1;
		return false;
	}
	// FightAuto is used without a null test here; both callers return early when it is null.
	FightAuto->MoveCommandFighter(Slot, d);
	return true;
}

} // namespace

// Tries in turn: the skill from the present cell, the walk, the skill from the new cell, the plain
// attack, and last the wait order. It is entered again in later frames while the walk is not done.
void TFightField::AutoActOnTarget(std::int32_t Slot, std::uint16_t SkillId, bool TargetIsFighter)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return;
	TFightHum &a = Fighter(Slot);
	const std::int32_t target = TargetIsFighter ? static_cast<std::int32_t>(a.AutoTarget) : 0;
	const std::int32_t structure = static_cast<std::int32_t>(a.AutoTargetStructure);
	bool known = false;
	GridCell cell;
	if (TargetIsFighter && target >= 1 && target <= 100) {
		cell = { Fighter(target).CellX, Fighter(target).CellY };
		known = true;
	} else if (!TargetIsFighter && structure >= 1 && structure < FieldElements && !Elements[static_cast<std::size_t>(structure)].Footprint.empty()) {
		cell = Elements[static_cast<std::size_t>(structure)].Footprint.front();
		known = true;
	}
	// Reads the fighter's cell at the time of each call, so the same test serves before and after
	// the walk.
	const auto hitsFromHere = [&](std::uint16_t K, GridCell &Aim) {
		return FindSkillHitCell(Slot, a.CellX, a.CellY, Aim, K, TargetIsFighter, target);
	};
	if (known) {
		const rSkillRec *r = FightAuto->SkillRecord(SkillId);
		// Skipping the first shot makes the fighter walk before it hits. In a map battle this
		// needs RemoteLineRule and a line skill; elsewhere the skill's Byte116 alone decides.
		const bool skipped = MapBattle() ? RemoteLineRule != 0 && IsLineKind(r) : r != nullptr && r->Byte116 != 0;
		GridCell aim;
		if (!skipped && hitsFromHere(SkillId, aim)) return SendAutoSkill(Slot, a.ChosenSkill, aim.X, aim.Y);
		if (WalkTowardTarget(*this, Slot, cell, TargetIsFighter, SkillId)) return;
		if (hitsFromHere(SkillId, aim)) return SendAutoSkill(Slot, a.ChosenSkill, aim.X, aim.Y);
		if (SkillId != kPlainAttack && hitsFromHere(kPlainAttack, aim)) {
			ChooseSkill(kPlainAttack, true, Slot);
			return SendAutoSkill(Slot, a.ChosenSkill, aim.X, aim.Y);
		}
	}
	ChooseSkill(kWaitOrder, true, Slot);
	if (a.ChosenSkill != 0) FightAuto->DoCommand(Slot);
}

// Follows the same path as AutoActOnTarget, but only for fighter targets: hit test, walk, second
// hit test. Giving up clears the item and its bag slot together, then hands over to the attack
// choice.
void TFightField::AutoUseItemOnTarget(std::int32_t Slot, std::uint16_t ItemId)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return;
	TFightHum &a = Fighter(Slot);
	const std::int32_t target = static_cast<std::int32_t>(a.AutoTarget);
	if (target >= 1 && target <= 100) {
		const GridCell cell { Fighter(target).CellX, Fighter(target).CellY };
		GridCell aim;
		if (FindSkillHitCell(Slot, a.CellX, a.CellY, aim, kWaitOrder, true, target))
			return SendAutoItem(Slot, ItemId, aim.X, aim.Y);
		if (WalkTowardTarget(*this, Slot, cell, true, kWaitOrder)) return;
		if (FindSkillHitCell(Slot, a.CellX, a.CellY, aim, kWaitOrder, true, target))
			return SendAutoItem(Slot, ItemId, aim.X, aim.Y);
	}
	// The item does not reach: it is given up for an attack.
	a.ChosenItem = 0;
	a.ChosenItemSlot = 0;
	AutoChooseAttack(Slot, false);
}

// Judges whether a skill makes sense for this actor and target. It changes nothing; ChooseSkill
// still has to accept the skill afterwards.
bool TFightField::IsAutoSkillAllowed(std::uint16_t SkillId, std::int32_t Actor, std::int32_t Target) const
{
	if (SkillId == 0 || Actor < 1 || Actor > 100) return false;
	const TFightHum &a = Fighter(Actor);
	const rSkillRec *r = FightAuto != nullptr ? FightAuto->SkillRecord(SkillId) : nullptr;
	// A skill without a record gets use 0 and kind 0. It passes the target rules below but is
	// refused to a sealed fighter, as 0 is not among the permitted uses.
	const std::uint8_t use = r != nullptr ? r->Byte29 : 0, kind = r != nullptr ? r->TargetKind : 0;
	if (a.Statuses[2].Code == kSealed || a.Statuses[3].Code == kSealed) {
		const bool sealedUse = use == 1 || use == 2 || use == 10 || use == 11 || use == 12 || use == 13 || use == 20;
		if (!sealedUse || SkillId == 15166 || SkillId == 15222 || SkillId == 15225 || SkillId == 25067) return false;
	}
	// Kind 3 works on the actor alone, so target 0 is refused as well; kind 5 excludes the actor
	// but lets target 0 through.
	if (kind == 3 && Target != Actor) return false;
	if (kind == 5 && Target == Actor) return false;
	if (Target >= 1 && Target <= 100) {
		const auto &carried = Fighter(Target).StatusSkills;
		// The target already carries this skill's status, so casting it again is refused.
		if (std::find(carried.begin(), carried.end(), SkillId) != carried.end()) return false;
	}
	if (SkillId != kCopySkill) return true;
	// The clone skill: one copy at most, a side below fifty, and not on a clone-bound fighter.
	return CountFighterCopies(Actor) <= 1 && CountSideFighters(a.Side) < 50 && a.TimedStatusCode[7] != 53;
}

} // namespace orvel
