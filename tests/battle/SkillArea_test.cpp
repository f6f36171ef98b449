// Skill areas: every area kind's cell set on the 51 x 101 grid, from the middle and from
// the grid's corners and edges, checked against sets built by walking the grid with the
// step routines; then the battle's rules before the shape (blocked cells, the war wall,
// castle guards, silence, aiming at oneself).
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SkillArea.h"
#include "world/CellGrid.h"

namespace orvel {
namespace {

using CellSet = std::set<std::pair<std::int32_t, std::int32_t>>;

// The four single steps that change row by one. On this staggered grid the straight steps keep the
// row parity instead: left and right stay on the row, top and bottom move two rows.
constexpr std::uint8_t Diagonals[] = { GridDirRT, GridDirRB, GridDirLB, GridDirLT };

// The helpers below build their sets without regard to the edge and cut them here, so a shape that
// starts in a corner is the full shape minus what falls outside, not one bent to fit.
CellSet InGrid(const CellSet &cells)
{
	CellSet out;
	for (auto [x, y] : cells)
		if (IsCellInGrid(x, y)) out.insert({ x, y });
	return out;
}

// Ring distance of every cell near the start, found by walking single steps in all
// eight directions (so it does not depend on the code under test's arithmetic).
std::map<std::pair<std::int32_t, std::int32_t>, int> RingsAround(GridCell start, int maxRing)
{
	// The start is entered as ring 0 before the walk, so a step back onto it can't give it a
	// higher ring.
	std::map<std::pair<std::int32_t, std::int32_t>, int> ring { { { start.X, start.Y }, 0 } };
	std::vector<GridCell> frontier { start };
	for (int n = 1; n <= maxRing; ++n) {
		std::vector<GridCell> next;
		for (GridCell c : frontier)
			for (std::uint8_t dir = 1; dir <= 8; ++dir) {
				const GridCell s = CellStepDir(c.X, c.Y, 1, dir);
				// emplace inserts only when the cell is new, so a cell keeps the lowest ring that
				// reaches it, and only new cells go on to the next frontier. Cells outside the
				// grid are kept as well; dropping them here could lengthen paths near an edge and
				// change the ring numbers.
				if (ring.emplace(std::pair { s.X, s.Y }, n).second) next.push_back(s);
			}
		frontier = std::move(next);
	}
	return ring;
}

CellSet RingCells(GridCell start, int first, int last)
{
	CellSet out;
	// The walk goes one ring further than asked and the test on n drops the surplus. With first 2
	// and last 2 around the middle cell this leaves the 16 cells of ring 2.
	for (auto [cell, n] : RingsAround(start, last + 1))
		if (n >= first && n <= last) out.insert(cell);
	return InGrid(out);
}

CellSet ArmCells(GridCell start, std::initializer_list<std::uint8_t> dirs, int range)
{
	// The start itself is not part of an arm, as k begins at 1. Range 0 therefore gives an empty
	// set.
	CellSet out;
	for (std::uint8_t dir : dirs)
		for (int k = 1; k <= range; ++k) {
			const GridCell c = CellStepDir(start.X, start.Y, k, dir);
			out.insert({ c.X, c.Y });
		}
	return InGrid(out);
}

// At each ring n, the cell n steps along each diagonal and its neighbours on the ring.
CellSet ThickArmCells(GridCell start, int first, int last)
{
	// Neighbours of a cell on ring n lie on rings n - 1 to n + 1, so the map must reach last + 1;
	// otherwise ring.at below would throw for the outer neighbours of the last ring.
	const auto ring = RingsAround(start, last + 1);
	CellSet out;
	for (int n = first; n <= last; ++n)
		for (std::uint8_t d : Diagonals) {
			const GridCell arm = CellStepDir(start.X, start.Y, n, d);
			out.insert({ arm.X, arm.Y });
			for (std::uint8_t dir = 1; dir <= 8; ++dir) {
				const GridCell s = CellStepDir(arm.X, arm.Y, 1, dir);
				// Only neighbours on the same ring thicken the arm. On ring 1 each diagonal cell
				// adds the two straight cells beside it, which makes all 8 cells; on ring 2 it
				// gives 4 arm cells plus 8 neighbours, so 12 of 16.
				if (ring.at({ s.X, s.Y }) == n) out.insert({ s.X, s.Y });
			}
		}
	return InGrid(out);
}

CellSet SideSquareCells(GridCell start, int range)
{
	CellSet out;
	for (int i = 0; i <= range; ++i)
		for (int j = 0; j <= range; ++j) {
			// Going i steps left-up and then j steps left-down fills a square standing on its
			// corner to the left of the start, and b mirrors it to the right. Both contain the
			// start at i = j = 0, so range 1 gives 4 + 4 - 1 = 7 cells.
			const GridCell a = CellStepLB(CellStepLT(start, i), j);
			const GridCell b = CellStepRB(CellStepRT(start, i), j);
			out.insert({ a.X, a.Y });
			out.insert({ b.X, b.Y });
		}
	return InGrid(out);
}

// In-memory world whose public members are the settings a test changes. By default there is no
// field, which leaves the shape as the only rule; setting hasField brings in the blocked cells and
// the rules about the fighter standing on the user's cell.
class FakeWorld final : public SkillAreaWorld {
public:
	SkillAreaFields SkillFields(std::uint16_t SkillId) const override
	{
		auto it = skills.find(SkillId);
		return it == skills.end() ? SkillAreaFields {} : it->second;
	}
	bool HasFightField() const override { return hasField; }
	bool IsCellBlocked(std::int32_t X, std::int32_t Y) const override { return blocked.count({ X, Y }) == 1; }
	std::uint8_t FieldKind() const override { return kind; }
	std::int32_t FighterSlotAt(std::int32_t X, std::int32_t Y) const override
	{
		auto it = fighterCells.find({ X, Y });
		// Slot 0 stands for an empty cell, so tests give their fighters slots from 1 up.
		return it == fighterCells.end() ? 0 : it->second;
	}
	// at() throws for a slot without an entry, so a test that puts a slot into fighterCells must
	// fill fighters for that slot too.
	SkillAreaFighter FighterFields(std::int32_t Slot) const override { return fighters.at(Slot); }
	std::uint8_t MoveMapAt(std::int32_t Slot, std::int32_t X, std::int32_t Y) const override
	{
		// The grid check has to come before the move map is read. This expectation fails the
		// running test if a target outside the grid gets this far.
		EXPECT_TRUE(IsCellInGrid(X, Y)) << "move map read outside the grid at " << X << "," << Y;
		auto it = reachable.find({ Slot, X, Y });
		return it == reachable.end() ? 0 : it->second;
	}
	std::span<const SkillAreaObject> Objects() const override { return objects; }
	std::int32_t BuildingCost(std::int32_t BuildingNo, std::int32_t Level) const override
	{
		// Only building 130 at level 4 has the adjustable cost. A lookup with another number or
		// level gets 1, a cost both fixture walls exceed, so the tests that raise wallCost to
		// bring the wall rule to an end would then fail.
		return BuildingNo == 130 && Level == 4 ? wallCost : 1;
	}
	std::uint16_t CurrentMapNumber() const override { return map; }

	std::map<std::uint16_t, SkillAreaFields> skills;
	bool hasField = false;
	CellSet blocked;
	std::uint8_t kind = 0;
	std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> fighterCells;
	std::map<std::int32_t, SkillAreaFighter> fighters;
	std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::uint8_t> reachable;
	std::vector<SkillAreaObject> objects;
	std::int32_t wallCost = 500;
	std::uint16_t map = 0;
};

constexpr std::uint16_t TestSkill = 7;

CellSet AreaOf(const FakeWorld &world, GridCell start, std::int32_t range, std::uint8_t mode = 0)
{
	// Asks about each of the 51 x 101 cells, the start included, so a comparison with the result
	// catches surplus cells as well as missing ones.
	CellSet out;
	for (std::int32_t y = 0; y <= 100; ++y)
		for (std::int32_t x = 0; x <= 50; ++x)
			if (IsCellInSkillArea(world, mode, start.X, start.Y, x, y, TestSkill, range)) out.insert({ x, y });
	return out;
}

FakeWorld WorldWithArea(std::uint8_t areaKind, std::uint8_t minDistance = 0)
{
	FakeWorld w;
	w.skills[TestSkill] = { 0, 0, minDistance, areaKind, 0, 0 };
	return w;
}

// Starts in the middle on both row parities, at the four corners and on two edges.
const GridCell Starts[]
    = { { 25, 50 }, { 25, 51 }, { 0, 0 }, { 50, 0 }, { 0, 100 }, { 50, 100 }, { 0, 51 }, { 50, 49 } };

TEST(SkillAreaTest, DiamondOfDistanceR)
{
	const FakeWorld w = WorldWithArea(0);
	const GridCell s { 25, 50 };
	// Ranges 1 and 2 are compared with sets made from steps alone, which also ties down what a
	// distance of 1 and 2 means before CellDistance is used for range 3 below.
	EXPECT_EQ(AreaOf(w, s, 1), ArmCells(s, { GridDirRT, GridDirRB, GridDirLB, GridDirLT }, 1));
	// Range 2 adds the straight neighbours and the cells two diagonal steps away.
	CellSet two = ArmCells(s, { GridDirRT, GridDirRB, GridDirLB, GridDirLT }, 2);
	for (std::uint8_t dir : { GridDirT, GridDirR, GridDirB, GridDirL })
		two.merge(ArmCells(s, { dir }, 1));
	// Four arms of 2 cells give 8, and the four straight neighbours, each two diagonal steps away,
	// make 12.
	EXPECT_EQ(two.size(), 12u);
	EXPECT_EQ(AreaOf(w, s, 2), two);
	EXPECT_TRUE(AreaOf(w, s, 0).empty());
	for (GridCell start : Starts) {
		CellSet expected;
		for (std::int32_t y = 0; y <= 100; ++y)
			for (std::int32_t x = 0; x <= 50; ++x) {
				const std::int32_t d = CellDistance(start.X, start.Y, x, y);
				if (d >= 1 && d <= 3) expected.insert({ x, y });
			}
		EXPECT_EQ(AreaOf(w, start, 3), expected) << start.X << "," << start.Y;
	}
}

TEST(SkillAreaTest, FullRingsFromOneAndFromTwo)
{
	const GridCell s { 25, 50 };
	EXPECT_EQ(AreaOf(WorldWithArea(2), s, 1).size(), 8u); // diagonal and straight neighbours
	EXPECT_EQ(AreaOf(WorldWithArea(4), s, 1).size(), 16u); // only ring 2
	for (GridCell start : Starts)
		for (std::int32_t r : { 1, 2, 3 }) {
			// The same range means different rings: for r = 2, kind 2 covers rings 1 and 2, while
			// kind 4 covers rings 2 and 3 and leaves the nearest ring free.
			EXPECT_EQ(AreaOf(WorldWithArea(2), start, r), RingCells(start, 1, r)) << start.X << "," << start.Y;
			EXPECT_EQ(AreaOf(WorldWithArea(4), start, r), RingCells(start, 2, r + 1)) << start.X << "," << start.Y;
		}
	EXPECT_TRUE(AreaOf(WorldWithArea(2), s, 0).empty());
	EXPECT_TRUE(AreaOf(WorldWithArea(4), s, 0).empty());
}

TEST(SkillAreaTest, DistanceRingAndBand)
{
	const GridCell s { 25, 50 };
	CellSet three;
	for (std::int32_t y = 0; y <= 100; ++y)
		for (std::int32_t x = 0; x <= 50; ++x)
			if (CellDistance(s.X, s.Y, x, y) == 3) three.insert({ x, y });
	// Kind 3 with range 1 selects distance 3 alone, not distance 1. SmallPredicates checks the
	// neighbouring distances 2 and 4 directly.
	EXPECT_EQ(AreaOf(WorldWithArea(3), s, 1), three);
	EXPECT_TRUE(AreaOf(WorldWithArea(3), s, 0).empty());
	// Band from the skill's minimum distance to the range.
	EXPECT_EQ(AreaOf(WorldWithArea(11, 3), s, 3), three);
	// Unlike the diamond, the band can hold the user's own cell: it is at distance 0, which lies
	// within 0 to 0. A minimum above the range, as in the next check, leaves no distance that
	// fits.
	EXPECT_EQ(AreaOf(WorldWithArea(11, 0), s, 0), (CellSet { { 25, 50 } }));
	EXPECT_TRUE(AreaOf(WorldWithArea(11, 4), s, 3).empty());
}

TEST(SkillAreaTest, SixArmsLeaveOutLeftAndRight)
{
	for (GridCell start : Starts)
		for (std::int32_t r : { 1, 3 })
			EXPECT_EQ(AreaOf(WorldWithArea(5), start, r),
			    ArmCells(start, { GridDirLT, GridDirT, GridDirRT, GridDirRB, GridDirB, GridDirLB }, r))
			    << start.X << "," << start.Y;
}

TEST(SkillAreaTest, EvenRowsOfTheRings)
{
	for (GridCell start : Starts) {
		CellSet expected;
		// The row difference may be negative. In C++ -1 % 2 is -1, so comparing with 0 is right
		// above and below the start, where comparing with 1 would miss odd rows above.
		for (auto [x, y] : RingCells(start, 1, 2))
			if ((y - start.Y) % 2 == 0) expected.insert({ x, y });
		EXPECT_EQ(AreaOf(WorldWithArea(6), start, 2), expected) << start.X << "," << start.Y;
	}
	// Ring 1 on even rows: T, B, L and R.
	EXPECT_EQ(
	    AreaOf(WorldWithArea(6), { 25, 50 }, 1), ArmCells({ 25, 50 }, { GridDirT, GridDirB, GridDirL, GridDirR }, 1));
}

TEST(SkillAreaTest, ThickDiagonalArms)
{
	const GridCell s { 25, 50 };
	// Ring 2 without its four corners.
	CellSet ring2 = RingCells(s, 2, 2);
	for (std::uint8_t dir : { GridDirT, GridDirR, GridDirB, GridDirL })
		ring2.erase({ CellStepDir(s.X, s.Y, 2, dir).X, CellStepDir(s.X, s.Y, 2, dir).Y });
	// Ring 2 has 16 cells; taking away the ones two straight steps out leaves 12.
	EXPECT_EQ(ring2.size(), 12u);
	EXPECT_EQ(AreaOf(WorldWithArea(7), s, 1), ring2);
	EXPECT_EQ(AreaOf(WorldWithArea(8), s, 1), RingCells(s, 1, 1)); // ring 1 is whole
	for (GridCell start : Starts)
		for (std::int32_t r : { 1, 2, 4 }) {
			EXPECT_EQ(AreaOf(WorldWithArea(7), start, r), ThickArmCells(start, 2, r + 1)) << start.X << "," << start.Y;
			EXPECT_EQ(AreaOf(WorldWithArea(8), start, r), ThickArmCells(start, 1, r)) << start.X << "," << start.Y;
			// Area kind 1 in the thick mode is the same shape as kind 7.
			EXPECT_EQ(AreaOf(WorldWithArea(1), start, r, 2), ThickArmCells(start, 2, r + 1));
		}
	EXPECT_TRUE(AreaOf(WorldWithArea(7), s, 0).empty());
	EXPECT_TRUE(AreaOf(WorldWithArea(8), s, 0).empty());
}

TEST(SkillAreaTest, ThinDiagonalArms)
{
	for (GridCell start : Starts)
		EXPECT_EQ(
		    AreaOf(WorldWithArea(1), start, 3, 1), ArmCells(start, { GridDirRT, GridDirRB, GridDirLB, GridDirLT }, 3));
	const GridCell s { 25, 50 };
	// With 0 as first argument the last argument decides whether the centre counts. With 2 the
	// centre stays out even when that argument is true.
	EXPECT_TRUE(IsCellOnDiagonalArms(0, s.X, s.Y, s.X, s.Y, 2, true));
	EXPECT_FALSE(IsCellOnDiagonalArms(0, s.X, s.Y, s.X, s.Y, 2, false));
	EXPECT_FALSE(IsCellOnDiagonalArms(2, s.X, s.Y, s.X, s.Y, 2, true)); // thick arms have no centre
}

TEST(SkillAreaTest, SideBandsIgnoreTheRange)
{
	const FakeWorld w = WorldWithArea(9);
	EXPECT_TRUE(IsCellInSkillArea(w, 0, 5, 50, 45, 50, TestSkill, 1)); // 40 columns right
	EXPECT_TRUE(IsCellInSkillArea(w, 0, 5, 50, 45, 50, TestSkill, 0));
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 5, 50, 5, 50, TestSkill, 5)); // the start
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 5, 50, 5, 60, TestSkill, 5)); // straight below
	for (GridCell start : Starts) {
		CellSet expected;
		for (std::int32_t y = 0; y <= 100; ++y)
			for (std::int32_t x = 0; x <= 50; ++x)
				if ((x != start.X || y != start.Y) && SideDirNear(start.X, start.Y, x, y) != GridDirNone)
					expected.insert({ x, y });
		EXPECT_EQ(AreaOf(w, start, 2), expected);
	}
}

TEST(SkillAreaTest, SideSquaresIncludeTheStart)
{
	// Range 0 belongs in this list because the loops of SideSquareCells still run once for it,
	// yielding the start.
	for (GridCell start : Starts)
		for (std::int32_t r : { 0, 1, 2 })
			EXPECT_EQ(AreaOf(WorldWithArea(10), start, r), SideSquareCells(start, r)) << start.X << "," << start.Y;
	EXPECT_EQ(SideSquareCells({ 25, 50 }, 1).size(), 7u);
	// Range 0 still holds the user's own cell; only a negative range holds none.
	EXPECT_EQ(AreaOf(WorldWithArea(10), { 25, 50 }, 0), (CellSet { { 25, 50 } }));
	EXPECT_TRUE(AreaOf(WorldWithArea(10), { 25, 50 }, -1).empty());
}

TEST(SkillAreaTest, UnknownAreaKindsRefuseEveryCell)
{
	// 12 is the first value after the highest kind used in these tests, and 255 is the top of the
	// byte. Range 5 would give the known shapes plenty of cells, so an empty set here comes from
	// the kind.
	for (std::uint8_t kind : { 12, 13, 255 })
		EXPECT_TRUE(AreaOf(WorldWithArea(kind), { 25, 50 }, 5).empty()) << int(kind);
}

TEST(SkillAreaTest, AimingAtOneself)
{
	FakeWorld w = WorldWithArea(0);
	// The diamond begins at distance 1, so the own cell fails the shape. The passes that follow
	// come from the skill's flag or its target kind.
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 10, 10, TestSkill, 3));
	w.skills[TestSkill].OwnCellFlag = 3; // without a field every rule but the shape is skipped
	EXPECT_TRUE(IsCellInSkillArea(w, 0, 10, 10, 10, 10, TestSkill, 3));
	// Replacing the whole record also sets OwnCellFlag back to 0, so the target kind alone has to
	// let the own cell through.
	w.skills[TestSkill] = { 0, 1, 0, 0, 0, 0 }; // target kind 1
	EXPECT_TRUE(IsCellInSkillArea(w, 0, 10, 10, 10, 10, TestSkill, 3));
	w.skills[TestSkill].TargetKind = 3;
	EXPECT_TRUE(IsCellInSkillArea(w, 0, 10, 10, 10, 10, TestSkill, 3));
	w.skills[TestSkill].TargetKind = 2;
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 10, 10, TestSkill, 3));
	// A fighter with a pending target and its flag may not aim at itself by kind, but
	// the own-cell flag still lets it.
	w.hasField = true;
	w.fighterCells[{ 10, 10 }] = 4;
	// On side 1, with 77 as pending target and the flag set. Target kind 1 was accepted above
	// without a field, so the refusal below is due to this fighter.
	w.fighters[4] = { 1, 77, 1, 0, 0 };
	w.skills[TestSkill].TargetKind = 1;
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 10, 10, TestSkill, 3));
	w.skills[TestSkill].OwnCellFlag = 3;
	EXPECT_TRUE(IsCellInSkillArea(w, 0, 10, 10, 10, 10, TestSkill, 3));
}

TEST(SkillAreaTest, BlockedTargetIsRefusedEvenOnTheUsersOwnCell)
{
	FakeWorld w = WorldWithArea(0);
	w.skills[TestSkill].OwnCellFlag = 3;
	w.hasField = true;
	w.blocked = { { 10, 10 }, { 10, 11 } };
	// The own-cell flag would accept this target if the blocked cell were not checked first. The
	// free cell at (10, 9), one step away, shows that the skill still works from here.
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 10, 10, TestSkill, 3));
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 10, 11, TestSkill, 3));
	EXPECT_TRUE(IsCellInSkillArea(w, 0, 10, 10, 10, 9, TestSkill, 3));
}

TEST(SkillAreaTest, SilenceRefusesSkillsThatCostSp)
{
	FakeWorld w = WorldWithArea(0);
	w.hasField = true;
	w.fighterCells[{ 10, 10 }] = 1;
	w.fighters[1] = { 1, 0, 0, 0, 181 };
	EXPECT_TRUE(IsCellInSkillArea(w, 0, 10, 10, 10, 11, TestSkill, 3)); // costs nothing
	w.skills[TestSkill].SpCost = 5;
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 10, 11, TestSkill, 3));
	w.skills[TestSkill] = { 0, 0, 0, 0, 0, 10 }; // an SP percentage counts too
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 10, 11, TestSkill, 3));
	// The value 181 counts in either of the two last fields; the record above had it in the other
	// one.
	w.fighters[1] = { 1, 0, 0, 181, 0 };
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 10, 11, TestSkill, 3));
	// The values on both sides of 181 do not silence. The skill still has its SP percentage here,
	// so the pass can't come from a free skill.
	w.fighters[1] = { 1, 0, 0, 180, 182 };
	EXPECT_TRUE(IsCellInSkillArea(w, 0, 10, 10, 10, 11, TestSkill, 3));
}

class SkillAreaWarTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		w = WorldWithArea(0);
		w.hasField = true;
		w.kind = 5;
		w.fighterCells[{ 10, 10 }] = 3;
		w.fighters[3] = { 1, 0, 0, 0, 0 };
		// With a cost of 500 the 400 wall is too low and the 600 wall stands. The low one comes
		// first, so a rule that looked only at the first wall would not hold in these tests.
		w.objects = { { true, 130, false, false, 400, "" }, { true, 130, false, false, 600, "" } };
		w.wallCost = 500;
	}
	bool Aim(std::int32_t tx, std::int32_t ty) const { return IsCellInSkillArea(w, 0, 10, 10, tx, ty, TestSkill, 3); }
	FakeWorld w;
};

TEST_F(SkillAreaWarTest, StandingWallLimitsTargetsToTheMoveRange)
{
	EXPECT_FALSE(Aim(10, 11)); // not reachable
	// 0 and 255 both mean the fighter can't get there, so a check for a nonzero value alone would
	// let this target through.
	w.reachable[{ 3, 10, 11 }] = 255; // blocked in the move map
	EXPECT_FALSE(Aim(10, 11));
	w.reachable[{ 3, 10, 11 }] = 2;
	EXPECT_TRUE(Aim(10, 11));
}

TEST_F(SkillAreaWarTest, WallRuleNeedsACityWarAStandingWallAndAFighterOffSideTwo)
{
	// The move map stays empty throughout this test. A refusal therefore shows that the wall rule
	// applies, and a pass shows that it does not.
	for (std::uint8_t kind : { 12, 17, 18 }) {
		w.kind = kind;
		EXPECT_FALSE(Aim(10, 11)) << int(kind);
	}
	w.kind = 4;
	EXPECT_TRUE(Aim(10, 11));
	w.kind = 5;
	w.fighters[3].Side = 2;
	EXPECT_TRUE(Aim(10, 11));
	w.fighters[3].Side = 1;
	w.wallCost = 601; // the best standing wall's value is below the cost
	EXPECT_TRUE(Aim(10, 11));
	// A wall whose value equals the cost still stands: 600 against 600 refuses the target, while
	// 600 against 601 above did not. The cost stays at 600 for the rest of the test.
	w.wallCost = 600;
	EXPECT_FALSE(Aim(10, 11));
	w.objects[1].StateB = true; // the 600 wall has fallen; 400 is left
	EXPECT_TRUE(Aim(10, 11));
	// 900 would be well above the cost of 600, so only the building number keeps it out. The
	// remaining 130 has 400 and is too low.
	w.objects[1] = { true, 131, false, false, 900, "" }; // another building does not count
	EXPECT_TRUE(Aim(10, 11));
}

TEST_F(SkillAreaWarTest, CastleGuardsLimitTargetsOnTheirMapOnly)
{
	// Kind 0 is no city war, so the wall rule can't cause the refusals below. What is left is the
	// guard's name together with the map number.
	w.kind = 0;
	w.objects = { { true, 0, false, false, 0, "21010" } };
	w.map = 10066;
	EXPECT_FALSE(Aim(10, 11));
	w.reachable[{ 3, 10, 11 }] = 1;
	EXPECT_TRUE(Aim(10, 11));
	// The reach entry is removed so that the next pass shows the guard of another map being
	// ignored, not a target within reach.
	w.reachable.clear();
	w.map = 10065; // its guard is "21150"
	EXPECT_TRUE(Aim(10, 11));
	w.objects[0].Name = "21150";
	EXPECT_FALSE(Aim(10, 11));
	// A guard with StateA set no longer limits anybody, though its name and map still match.
	w.objects[0].StateA = true;
	EXPECT_TRUE(Aim(10, 11));
	w.objects[0] = { true, 0, false, false, 0, "21120" };
	w.map = 10068;
	EXPECT_FALSE(Aim(10, 11));
	w.fighters[3].Side = 2;
	EXPECT_TRUE(Aim(10, 11));
}

TEST_F(SkillAreaWarTest, TargetsOutsideTheGridAreNeverReachable)
{
	w.skills[TestSkill].AreaKind = 9; // side bands reach any distance
	// The fixture's wall stands, so the reach of the target is looked up; both targets must be
	// turned down before FakeWorld::MoveMapAt is asked about them.
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 60, 10, TestSkill, 3));
	EXPECT_FALSE(IsCellInSkillArea(w, 0, 10, 10, 12, -1, TestSkill, 3));
}

TEST_F(SkillAreaWarTest, NobodyOnTheUsersCellSkipsTheFightersRules)
{
	w.fighterCells.clear();
	// The wall still stands and the move map is empty, so this target would be refused if slot 0
	// were treated as a fighter.
	EXPECT_TRUE(Aim(10, 11));
}

TEST(SkillAreaTest, SmallPredicates)
{
	EXPECT_TRUE(IsSkill60021Group(60021));
	EXPECT_TRUE(IsSkill60021Group(60041));
	// The group is not a continuous range: 60031 lies between two members and is not one.
	EXPECT_FALSE(IsSkill60021Group(60031));
	EXPECT_TRUE(IsDistanceInRing(10, 10, 10, 13, 1)); // distance 3
	EXPECT_FALSE(IsDistanceInRing(10, 10, 10, 12, 1));
	EXPECT_FALSE(IsDistanceInRing(10, 10, 10, 14, 1));
	EXPECT_TRUE(IsDistanceInBand(10, 10, 10, 10, 0, 0));
	// One row down is distance 1, which is below the minimum of 2.
	EXPECT_FALSE(IsDistanceInBand(10, 10, 10, 11, 2, 5));
}

} // namespace
} // namespace orvel
