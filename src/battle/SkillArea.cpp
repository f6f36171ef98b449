// Skill areas on the battle grid and the battle field's range shapes (maps and effects
// subsystem).
#include "battle/SkillArea.h"

#include <algorithm>
#include <cstdlib>

#include "battle/FieldShapes.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

// A target's offset from the start counted in RB and LB steps.
struct SkillAreaUV {
	std::int64_t u = 0, v = 0;
	std::int64_t Ring() const { return std::max(std::llabs(u), std::llabs(v)); }
	// The smaller of the two step counts: 0 on a diagonal, 1 beside it.
	std::int64_t Across() const { return std::min(std::llabs(u), std::llabs(v)); }
	bool IsStart() const { return u == 0 && v == 0; }
};

SkillAreaUV SkillAreaOffset(std::int32_t SX, std::int32_t SY, std::int32_t TX, std::int32_t TY)
{
	// In half-cells: an RB step is one right and one down, an LB step one left and one
	// down; odd rows sit half a cell to the right.
	const std::int64_t across = 2 * (std::int64_t { TX } - SX) + (TY % 2 != 0 ? 1 : 0) - (SY % 2 != 0 ? 1 : 0);
	const std::int64_t down = std::int64_t { TY } - SY;
	return { (across + down) / 2, (down - across) / 2 };
}

bool SkillAreaThickArms(const SkillAreaUV &o, std::int64_t firstRing, std::int64_t lastRing)
{
	return o.Ring() >= firstRing && o.Ring() <= lastRing && o.Across() <= 1;
}

constexpr std::int32_t SkillAreaWarBuilding = 130;
constexpr std::uint8_t SkillAreaSilenceStatus = 181;

bool SkillAreaIsWarKind(std::uint8_t kind) { return kind == 5 || kind == 12 || kind == 17 || kind == 18; }

bool SkillAreaStands(const SkillAreaObject &o) { return o.Present && !o.StateA && !o.StateB; }

// A castle guard of the local player's castle map stands on the field.
bool SkillAreaGuardStands(const SkillAreaWorld &world)
{
	const std::uint16_t map = world.CurrentMapNumber();
	if (map != 10065 && map != 10066 && map != 10068) return false;
	for (const SkillAreaObject &o : world.Objects()) {
		if (!SkillAreaStands(o)) continue;
		if ((map == 10065 && o.Name == "21150") || (map == 10066 && (o.Name == "21090" || o.Name == "21010"))
		    || (map == 10068 && o.Name == "21120"))
			return true;
	}
	return false;
}

// The war wall is up: a standing wall's value reaches the cost of its fourth level.
bool SkillAreaWarWallUp(const SkillAreaWorld &world)
{
	std::int32_t best = 0;
	for (const SkillAreaObject &o : world.Objects())
		if (SkillAreaStands(o) && o.BuildingNo == SkillAreaWarBuilding) best = std::max<std::int32_t>(best, o.Value);
	return world.BuildingCost(SkillAreaWarBuilding, 4) <= best;
}

// A target the user's fighter cannot walk to; outside the grid nothing is reachable.
bool SkillAreaUnreachable(const SkillAreaWorld &world, std::int32_t slot, std::int32_t TX, std::int32_t TY)
{
	if (!IsCellInGrid(TX, TY)) return true;
	const std::uint8_t m = world.MoveMapAt(slot, TX, TY);
	return m == 0 || m == 255;
}

bool SkillAreaShape(std::uint8_t areaKind, std::uint8_t mode, std::int32_t SX, std::int32_t SY, std::int32_t TX,
    std::int32_t TY, std::int32_t Range, std::uint8_t minDistance)
{
	switch (areaKind) {
	case 0:
		return IsDistanceInBand(SX, SY, TX, TY, 1, Range);
	case 1:
		return IsCellOnDiagonalArms(mode, SX, SY, TX, TY, Range, false);
	case 3:
		return IsDistanceInRing(SX, SY, TX, TY, Range);
	case 11:
		return IsDistanceInBand(SX, SY, TX, TY, minDistance, Range);
	default:
		// The other kinds answer with the test mode of the field's own range walks. The
		// side squares hold the user's own cell even at range 0; the bands need no range.
		if (areaKind > 11 || (Range < (areaKind == 10 ? 0 : 1) && areaKind != 9)) return false;
		return RangeWalkMeets(
		    RangeWalk { areaKind, Range, mode, minDistance, true }, GridCell { SX, SY }, GridCell { TX, TY }, {});
	}
}

} // namespace

bool IsCellInSkillArea(const SkillAreaWorld &World, std::uint8_t Mode, std::int32_t SX, std::int32_t SY,
    std::int32_t TX, std::int32_t TY, std::uint16_t SkillId, std::int32_t Range)
{
	const SkillAreaFields skill = World.SkillFields(SkillId);
	const bool onSelf = SX == TX && SY == TY;
	bool selfAim = true;
	if (World.HasFightField()) {
		if (World.IsCellBlocked(TX, TY)) return false;
		// The rules below are about the fighter on the user's cell; with nobody there
		// they have nothing to read and are skipped.
		if (const std::int32_t slot = World.FighterSlotAt(SX, SY); slot != 0) {
			const SkillAreaFighter user = World.FighterFields(slot);
			const bool restricted = user.Side != 2;
			if (restricted && SkillAreaIsWarKind(World.FieldKind()) && SkillAreaWarWallUp(World)
			    && SkillAreaUnreachable(World, slot, TX, TY))
				return false;
			if (restricted && SkillAreaGuardStands(World) && SkillAreaUnreachable(World, slot, TX, TY)) return false;
			if (user.PendingTarget != 0 && user.PendingFlag != 0) selfAim = false;
			if ((user.StatusA == SkillAreaSilenceStatus || user.StatusB == SkillAreaSilenceStatus)
			    && (skill.SpCost != 0 || skill.SpPercent != 0))
				return false;
		}
	}
	if (selfAim && (skill.TargetKind == 1 || skill.TargetKind == 3) && onSelf) return true;
	if (skill.OwnCellFlag == 3 && onSelf) return true;
	return SkillAreaShape(skill.AreaKind, Mode, SX, SY, TX, TY, Range, skill.MinDistance);
}

bool IsCellOnDiagonalArms(std::uint8_t Mode, std::int32_t SX, std::int32_t SY, std::int32_t TX, std::int32_t TY,
    std::int32_t Range, bool WithCentre)
{
	const SkillAreaUV o = SkillAreaOffset(SX, SY, TX, TY);
	if (Mode >= 2) return SkillAreaThickArms(o, 2, std::int64_t { Range } + 1);
	if (WithCentre && o.IsStart()) return true;
	return o.Across() == 0 && o.Ring() >= 1 && o.Ring() <= Range;
}

bool IsDistanceInBand(
    std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t Min, std::int32_t Max)
{
	const std::int32_t d = CellDistance(X1, Y1, X2, Y2);
	return Min <= d && d <= Max;
}

bool IsDistanceInRing(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t R)
{
	const std::int64_t d = CellDistance(X1, Y1, X2, Y2);
	return d >= 3 && d <= std::int64_t { R } + 2;
}

} // namespace orvel
