// The range markers of the battle field (battle engine): the one routine that marks a cell
// with its hiding rules, and the marker pass of goal areas and the chosen skill's range and
// area.
#include <algorithm>
#include <string_view>

#include "battle/TFightField.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr std::int32_t kGateMaps[] = { 10065, 10066, 10068 };

// The structures that count as the castle's gates on the player's map.
bool IsGateOfMap(std::int32_t Map, const std::string &Name)
{
	switch (Map) {
	case 10065: return Name == "21150";
	case 10066: return Name == "21090" || Name == "21010";
	case 10068: return Name == "21120";
	default: return false;
	}
}

} // namespace

void TFightField::DrawCellPicture(std::int32_t X, std::int32_t Y, std::int32_t Picture)
{
	const ScreenPoint p = CellToScreen(X, Y);
	host_.DrawPic(Picture, p.X - ScrollX, p.Y + GetCellLift(X, Y) - ScrollY, {});
}

void TFightField::DrawCellMarker(std::int32_t X, std::int32_t Y, std::uint8_t Kind)
{
	if (!IsCellOpen(X, Y) || IsTrapCell(X, Y)) return;
	if (IsSelectingTarget(host_.TargetLockOn(), host_.TownTargetOn()) && ActingSlot > 0 && ActingSlot < FieldSlots
	    && Fighter(ActingSlot).Side != 2) {
		const std::uint8_t reach = MoveMapAt(ActingSlot, X, Y);
		const bool reachable = reach != 0 && reach != 255;
		if (IsCityWarBattle() && KeepWallUp(true) && !reachable) return;
		const std::int32_t map = host_.PlayerMapNo();
		if (std::find(std::begin(kGateMaps), std::end(kGateMaps), map) != std::end(kGateMaps) && !reachable) {
			for (std::int32_t i = 1; i < FieldElements; ++i) {
				const FieldElement &e = Elements[static_cast<std::size_t>(i)];
				if (e.Broken == 0 && e.Live != 0 && IsGateOfMap(map, e.Name)) return;
			}
		}
	}
	const rFightCell &c = Cells.At(X, Y);
	if (Kind == 5 && c.OccupantSlot != 0) Fighter(c.OccupantSlot).TargetMark2 = 0;
	if (c.Kind == 8 || Kind > 14) return;
	if (!MarkerPicsLoaded) {
		// The marker chip's picture of each kind, on odd rows too but for the four kinds that
		// have a second picture of their own.
		for (std::size_t k = 0; k < MarkerPics[0].size(); ++k)
			MarkerPics[0][k] = MarkerPics[1][k] = Chips.Picture(static_cast<std::int32_t>(k));
		static constexpr std::pair<std::uint8_t, std::string_view> odd[]
		    = { { 2, "MeEnter_2" }, { 3, "EnemyEnter_2" }, { 5, "Escape_2" }, { 14, "TargetGrid_2" } };
		for (const auto &[kind, name] : odd)
			MarkerPics[1][kind] = host_.PicIndex(name);
		PicGoalTarget = host_.PicIndex("Win_Target");
		MarkerPicsLoaded = true;
	}
	const std::int32_t pic = MarkerPics[static_cast<std::size_t>(Y % 2)][Kind];
	if (pic != -1) DrawCellPicture(X, Y, pic);
}

void TFightField::DrawRangeMarkers()
{
	DrawCellKinds();
	DrawGoalAreas();
	DrawMoveRange();
	DrawChosenSkillRange();
	DrawItemSkillRange();
}

void TFightField::DrawCellKinds()
{
	if (Chips.Hidden()) return;
	const std::int32_t right = ScreenWidth + 100, bottom = ScreenHeight + 100;
	for (std::int32_t x = 1; x < GridColumns; ++x)
		for (std::int32_t y = 1; y < GridRows; ++y) {
			const ScreenPoint p = CellToScreen(x, y);
			const std::int32_t dx = p.X - ScrollX, dy = p.Y - ScrollY;
			if (dx > right && dy > bottom) break;
			// Cells left of or above the view are clipped by the drawing.
			if (dx <= right && dy <= bottom) Chips.DrawChip(p.X, p.Y, Cells.At(x, y).Kind);
		}
}

void TFightField::DrawGridOverlay()
{
	const FieldGround *g = host_.Ground();
	if ((g != nullptr && !g->Running) || TurnFlags[0] != 0 || !host_.BattleGridOn()) return;
	for (std::int32_t x = 0; x < GridColumns; ++x)
		for (std::int32_t y = 0; y < GridRows; ++y)
			if (IsCellInGrid(x, y)) DrawCellMarker(x, y, 13);
}

void TFightField::DrawGoalAreas()
{
	for (std::int32_t i = 1; i <= GoalCount && i < FieldGoals; ++i) {
		const rBattleGoalRec &g = Goals[static_cast<std::size_t>(i)];
		if (g.GoalKind != 0 && g.AreaWidth != 0 && g.AreaHeight != 0)
			DrawGoalArea(g.AreaX, g.AreaY, g.AreaWidth, g.AreaHeight);
	}
}

void TFightField::DrawGoalArea(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height)
{
	DrawCellMarker(X, Y, 14);
	if (PicGoalTarget != -1) {
		const std::int32_t w = host_.PicWidth(PicGoalTarget), h = host_.PicHeight(PicGoalTarget) / 2;
		const ScreenPoint p = CellToScreen(X, Y);
		host_.DrawPic(PicGoalTarget, p.X + w / 2 - 50 - ScrollX, p.Y + GetCellLift(X, Y) - 55 - ScrollY,
		    { 0, GoalTargetFrame * h, w, h });
	}
	// Width cells toward RT, each with Height cells toward RB.
	for (std::int32_t j = 0; j < Width; ++j) {
		const GridCell c = CellStepRTXY(X, Y, j);
		for (std::int32_t i = j == 0 ? 1 : 0; i < Height; ++i) {
			const GridCell m = CellStepRBXY(c.X, c.Y, i);
			DrawCellMarker(m.X, m.Y, 14);
		}
	}
}

namespace {

// The chosen skill's or item's range is drawn for the commanding fighter unless a target is
// being locked or chosen for the town, it has ended its command, plays on its own or moves.
bool RangeShownFor(const TFightField &F, bool Blocked)
{
	if (Blocked || F.ActingSlot < 1 || F.ActingSlot >= FieldSlots) return false;
	const TFightHum &a = F.Fighter(F.ActingSlot);
	if (a.Commanded != 0 || a.MoveMode != 0 || a.RangeOff != 0) return false;
	return !(F.FighterClass(static_cast<std::uint8_t>(F.ActingSlot)) != 0 && F.IsFighterOnAuto(F.ActingSlot) != 0);
}

} // namespace

void TFightField::DrawChosenSkillRange()
{
	if (!RangeShownFor(*this, host_.TargetLockOn() || host_.TownTargetOn())) return;
	const TFightHum &a = Fighter(ActingSlot);
	const std::uint16_t k = a.ChosenSkill;
	if (k == 0 || IsSkill60021Group(k) || k == 21087) return;
	const std::int32_t index = host_.SkillIndexOfId(k);
	if (index != 0) DrawSkillRangeAndArea(ActingSlot, index);
}

void TFightField::DrawItemSkillRange()
{
	if (!RangeShownFor(*this, host_.TargetLockOn() || host_.TownTargetOn())) return;
	TFightHum &a = Fighter(ActingSlot);
	if (a.ChosenItem == 0) return;
	const std::uint16_t k = a.ItemSkill(a.ChosenItem);
	const std::int32_t index = k != 0 ? host_.SkillIndexOfId(k) : 0;
	if (index < 1) return;
	// The item's skill stands in for the chosen one while its range is drawn.
	const std::uint16_t kept = a.ChosenSkill;
	a.ChosenSkill = k;
	DrawSkillRangeAndArea(ActingSlot, index);
	a.ChosenSkill = kept;
}

void TFightField::DrawSkillRangeAndArea(std::int32_t Slot, std::int32_t SkillIndex)
{
	if (Slot < 1 || Slot >= FieldSlots) return;
	const FieldSkill skill = host_.SkillRecord(SkillIndex);
	const TFightHum &f = Fighter(Slot);
	GridCell aim = MouseToCell(true, true);
	if (LayoutFlag != 0) {
		const std::int32_t chosen = host_.SelectedFighter();
		if (chosen < 1 || chosen >= FieldSlots || Fighter(chosen).Active == 0) return;
		aim = { Fighter(chosen).CellX, Fighter(chosen).CellY };
	}
	const bool inRange = IsCellInRange(Slot, skill, f.SkillLevelOf(0, false), aim);
	const bool ownCell = skill.TargetKind == 1 || skill.TargetKind == 3 || skill.AreaKind == 3;
	// An item used after a move skips the own cell.
	if (ownCell && !(f.ChosenItem != 0 && f.Moved != 0)) DrawCellMarker(f.CellX, f.CellY, 5);
	const bool whole = skill.AreaKind == 3 && inRange;
	if (whole) DrawCellMarker(f.CellX, f.CellY, 3);
	MarkRange(Slot, skill, f.SkillLevelOf(0, false), whole ? 3 : 5);
	if (skill.AreaKind != 3) MarkSkillArea(Slot, SkillIndex, inRange, aim);
}

} // namespace orvel
