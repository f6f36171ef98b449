// What happens to a fighter when its walk ends (battle fighters): the items it picked up show
// their amounts and leave the field, and a mine the server placed under it blows.
#include <string>

#include "actors/Kestu_WorldPlayer.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"

namespace orvel {

namespace {

// Turns the records waiting on a fighter into what the player sees when it stops.
// ShowArrivalEffects runs the pickups before the mines, both send amounts through RiseAmount, and
// handled records are emptied so that they show once. WalkToExit stands apart: it picks an exit
// cell and starts the walk there.
constexpr std::uint8_t kHpEffect = 25, kSpEffect = 26, kEnergyEffect = 66;
constexpr std::uint16_t kKeeperOne = 17927, kKeeperTwo = 17929;

std::uint8_t AmountFont(std::uint8_t Kind) { return Kind == kHpEffect ? 8 : Kind == kSpEffect ? 9 : 10; }

// The amount rises 150 pixels from the fighter's feet.
void RiseAmount(TFightHum &F, std::uint8_t Kind, std::int32_t Amount)
{
	const std::int32_t lift = FightField != nullptr ? FightField->GetCellLift(F.CellX, F.CellY) : 0;
	FighterNumber n;
	n.Text = std::to_string(Amount);
	n.Kind = 3;
	n.Style = AmountFont(Kind);
	n.Speed = 0.24;
	n.From = { F.PosX, F.PosY + lift };
	n.To = { F.PosX, F.PosY - 150 + lift };
	AddFighterNumber(F, n, n.From.Y);
}

} // namespace

void TFightHum::ShowArrivalEffects()
{
	ShowPickupEffects();
	BlowMines();
}

void TFightHum::ShowPickupEffects()
{
	bool shown = false;
	for (ArrivalEffect &r : PickupEffects) {
		// Records with other codes are skipped and stay in the list.
		if (r.Code != kHpEffect && r.Code != kSpEffect && r.Code != kEnergyEffect) continue;
		RiseAmount(*this, r.Code, r.Amount);
		// Emptied here, or the same amount would rise again at the next arrival.
		r = ArrivalEffect {};
		shown = true;
	}
	if (!shown || FightField == nullptr) return;
	// One sound and one reset serve the whole batch, however many amounts rose.
	FightField->Host().PlaySound("sound\\SEB0304.wav");
	FightField->FieldItems.ResetEntries();
}

void TFightHum::BlowMines()
{
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	// A mine record's two words are its cell.
	const ArrivalEffect first = MineEffects[0];
	if (first.A == 0 || first.B == 0) return;
	// Each record brings its own code and amount, but the cell comes from record 0 alone, so every
	// pass looks at the same cell.
	for (const ArrivalEffect &r : MineEffects) {
		if (r.Code == 0) continue;
		if (r.Code == kHpEffect) Hp = 0;
		if (r.Code == kSpEffect) Sp = 0;
		if (r.Code == kHpEffect || r.Code == kSpEffect) RiseAmount(*this, r.Code, r.Amount);
		// A mine whose cell holds nobody stays for the next arrival.
		const std::int32_t victim = field.CellOccupant(first.A, first.B);
		if (victim == 0 || field.Fighter(victim).Id == 0) return;
		TFightHum &v = field.Fighter(victim);
		field.Host().AskCapture(static_cast<std::uint16_t>(v.Id));
		v.HitFlash = 1;
		const FallLook look = v.FallEffect();
		TMLight &knock = v.Light(FighterLight::KnockDown);
		knock.Start(look.Effect, look.Frames, look.FirstFrame, look.Interval);
		knock.SetSound(1, "Seb0052.wav");
		v.MineBlown = 1;
		if (!v.DrawFormTest(true)) v.Light(FighterLight::Fall).Start("S10136", 13, 1, 80);
		const std::uint32_t local = static_cast<std::uint32_t>(field.Host().PlayerId());
		// Command moves on when the mine hit the local player's own fighter; for one the player
		// owns, only kinds 4, 24 and 32 do this.
		if (v.Id == local) {
			field.SelectNextCommandFighter(false);
			field.Host().ChatLine(CutBig5(CutBig5(v.Name + "mineblown", 25) + "damaged", 29));
		} else if (v.OwnerId == local) {
			if (v.Kind == 4 || v.Kind == 24 || v.Kind == 32) field.SelectNextCommandFighter(false);
			field.Host().ChatLine(
			    CutBig5(CutBig5(field.Host().NpcName(static_cast<std::int32_t>(v.Id)) + "mineblown", 18) + "damaged", 22));
		}
	}
	// Reached only when no pass returned early; the emptied first record then stops the next call
	// at the zero-cell test.
	MineEffects = {};
}

void TFightHum::WalkToExit()
{
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	GridCell exit { field.SideOneExitX, field.SideOneExitY };
	// Side 2 falls back to the side one exit when either of its own coordinates is 0.
	if (Side == 2 && field.SideTwoExitX != 0 && field.SideTwoExitY != 0) exit = { field.SideTwoExitX, field.SideTwoExitY };
	if (!IsCellInGrid(CellX, CellY) || !IsCellInGrid(exit.X, exit.Y)) return;
	const std::int32_t s = field.GetCellFighter(CellX, CellY);
	if (s == 0) return;
	// The local player's fighter keeps its exit cell: the walk ends beside it.
	if (const std::int32_t there = field.GetCellFighter(exit.X, exit.Y); there != 0 && field.Fighter(there).Kind == 1) {
		// The first neighbour inside the grid wins, without a test for who stands there: exit (10,
		// 10) becomes (10, 11), and (10, 9) only if row 11 is outside.
		for (const GridCell d : { GridCell { 0, 1 }, GridCell { 0, -1 }, GridCell { 1, 0 }, GridCell { -1, 0 } })
			if (IsCellInGrid(exit.X + d.X, exit.Y + d.Y)) {
				exit = { exit.X + d.X, exit.Y + d.Y };
				break;
			}
	}
	LeavingWalk = 1;
	// LeavingWalk is set on this object, while the walk is built on the fighter the grid gives for
	// its cell.
	TFightHum &m = field.Fighter(s);
	m.BuildMoveRange(true, exit.X, exit.Y, true);
	m.Moved = m.MoveDone = m.WalkPending = 1;
	const bool ownKind = m.Kind == 1 || m.Kind == 2 || m.Kind == 4 || m.Kind == 9 || m.Kind == 24 || m.Kind == 32;
	// The camera follows only when no fighter is acting and the walker is none of the six kinds
	// above.
	if (field.ActingSlot < 1 && !ownKind) field.FocusCameraOnFighter(false, s);
	m.TracePathTo({ static_cast<std::int32_t>(m.LeavingCellX), static_cast<std::int32_t>(m.LeavingCellY) });
}

std::uint8_t TFightHum::WarKeeperNo() const
{
	// For kind 7 only, id 17927 gives 1 and 17929 gives 2; any other id gives 0.
	if (Kind != 7) return 0;
	return Id == kKeeperTwo ? 2 : Id == kKeeperOne ? 1 : 0;
}

} // namespace orvel
