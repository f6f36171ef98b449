// The battle grid's reach maps: pass maps, the move-cost flood, the trace back, footprints,
// move points and the move range, the automatic target and the approach cell.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "FakeAutoHost.h"
#include "world/Hobra_SetSceElement.h"

namespace orvel {
namespace {

using test::ReachTest;

using test::kHome;

class FieldReachTest : public ReachTest {
protected:
	TFightHum &Mover() { return Place(1, kHome.X, kHome.Y, 1); }
	std::vector<std::uint8_t> PassMapOf(std::int32_t slot)
	{
		std::vector<std::uint8_t> map(TFightHum::CellMapSize);
		field->BuildPassMap(slot, map);
		return map;
	}
	std::vector<std::uint8_t> FloodOf(std::int32_t slot)
	{
		std::vector<std::uint8_t> map = PassMapOf(slot);
		field->BuildMoveCostMap(slot, { field->Fighter(slot).CellX, field->Fighter(slot).CellY }, true, map);
		return map;
	}
	// The footprint offset that covers the anchor cell itself.
	static GridCell OffsetOntoAnchor(GridCell anchor)
	{
		for (std::int16_t dx = -3; dx <= 3; ++dx)
			for (std::int16_t dy = -3; dy <= 3; ++dy)
				if (FootprintCell(anchor, { dx, dy }) == anchor) return { dx, dy };
		return {};
	}
	FieldElement &Structure(std::int32_t i, std::int32_t buildingId, std::uint8_t side, std::vector<GridCell> cells)
	{
		field->ElementCount = static_cast<std::uint16_t>(std::max<std::int32_t>(field->ElementCount, i));
		FieldElement &e = field->Elements[static_cast<std::size_t>(i)];
		e.Present = e.Live = 1;
		e.BuildingId = buildingId;
		e.Side = side;
		e.Footprint = std::move(cells);
		e.CellX = static_cast<std::uint8_t>(e.Footprint.front().X);
		e.CellY = static_cast<std::uint8_t>(e.Footprint.front().Y);
		return e;
	}
};

// ---- Pass maps and the flood.

TEST_F(FieldReachTest, PassMapsAndFloodsFollowTheRulesOfEachCase)
{
	const GridCell rt = CellStepRT(kHome, 1), rb = CellStepRB(kHome, 1), far = CellStepRT(kHome, 3);
	struct Case {
		std::string name;
		std::function<void()> arrange;
		bool flood;
		GridCell cell;
		std::uint8_t expected;
	};
	const std::vector<Case> cases = {
		{ "open ground two steps away costs 4", [] {}, true, CellStepRT(kHome, 2), 5 },
		{ "status 183 leaves only the neighbours open", [&] { field->Fighter(1).Statuses[2].Code = 183; }, false, far, 255 },
		{ "status 183 keeps the step next to itself", [&] { field->Fighter(1).Statuses[3].Code = 183; }, false, rt, 0 },
		{ "status 183 blocks even the own cell in the flood", [&] { field->Fighter(1).Statuses[2].Code = 183; }, true, kHome, 255 },
		{ "a climb of two levels is impossible", [&] { field->Cells.At(rt.X, rt.Y).Height = 2; }, true, rt, 0 },
		{ "a climb of one level costs one more", [&] { field->Cells.At(rt.X, rt.Y).Height = 1; }, true, rt, 4 },
		{ "job 10 meeting the stat rule climbs for nothing",
		    [&] {
			    field->Cells.At(rt.X, rt.Y).Height = 1;
			    field->Fighter(1).Job = 10;
			    autoHost.jobRule = true;
		    },
		    true, rt, 3 },
		{ "an ally never blocks", [&] { Place(2, rt.X, rt.Y, 1); }, false, rt, 0 },
		{ "an enemy blocks its cell", [&] { Place(2, rb.X, rb.Y, 2); }, false, rb, 255 },
		{ "a fallen enemy does not block", [&] { Place(2, rb.X, rb.Y, 2).Hp = 0; }, false, rb, 0 },
		{ "a side-2 mover crosses a ramp cheaply",
		    [&] {
			    field->Fighter(1).Side = 2;
			    Structure(1, 122, 2, { rt });
			    field->BuildElementGrid();
		    },
		    true, rt, 2 },
		{ "a blocker placed on the cell closes it",
		    [&] {
			    host.templates[100].FootOffsets = { OffsetOntoAnchor(rt) };
			    field->PlaceElement(1, 100, 0, rt.X, rt.Y, 0, 2, 100, 130, true, false);
		    },
		    false, rt, 255 },
		{ "a trap cell of 11/19 is closed", [&] { test::Feed(*field, &TFightField::RevTrapCells, test::Body({ 11, 19, 1, rb.X, rb.Y })); },
		    false, rb, 255 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		Mover();
		c.arrange();
		const std::vector<std::uint8_t> map = c.flood ? FloodOf(1) : PassMapOf(1);
		EXPECT_EQ(At(map, c.cell), c.expected);
		TearDown();
	}
}

// On a battle map with protection areas a mover from outside finds the area cell, the cell
// one step along its direction and the approach cell two steps along closed; a mover
// inside an area finds them open.
TEST_F(FieldReachTest, ProtectionAreasCloseForAMoverFromOutside)
{
	const GridCell area { 30, 60 };
	host.entry.CellCount = 1;
	host.entry.Cells[0] = { static_cast<std::uint8_t>(area.X), static_cast<std::uint8_t>(area.Y), 3 };
	field->EntryRecord = 1;
	field->BattleMap = 59251;
	Mover();
	const GridCell one = CellStepRB(area, 1), two = CellStepRB(area, 2), three = CellStepRB(area, 3);
	std::vector<std::uint8_t> map = PassMapOf(1);
	EXPECT_EQ(At(map, area), 255);
	EXPECT_EQ(At(map, one), 255);
	EXPECT_EQ(At(map, two), 255);
	EXPECT_EQ(At(map, three), 0);
	field->BattleMap = 100; // a map without protection areas
	map = PassMapOf(1);
	EXPECT_EQ(At(map, area), 0);
	field->BattleMap = 59251;
	field->LeaveCell(kHome.X, kHome.Y);
	field->EnterCell(1, one.X, one.Y); // inside the area's reach
	field->Fighter(1).CellX = one.X;
	field->Fighter(1).CellY = one.Y;
	ASSERT_TRUE(field->IsInProtectionArea(one.X, one.Y));
	map = PassMapOf(1);
	EXPECT_EQ(At(map, area), 0);
}

TEST_F(FieldReachTest, AnEnemyClosesItsWholeFootprint)
{
	const struct {
		std::uint8_t size;
		std::size_t closed;
	} cases[] = { { 1, 1 }, { 2, 1 }, { 3, 9 }, { 5, 25 } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.size);
		Mover();
		Place(2, 25, 60, 2).BodySize = c.size;
		const std::vector<std::uint8_t> map = PassMapOf(1);
		EXPECT_EQ(static_cast<std::size_t>(std::count(map.begin(), map.end(), 255)), c.closed);
		field->LeaveCell(25, 60);
		field->Fighter(2).Id = 0;
	}
}

TEST_F(FieldReachTest, OwnGatesOpenOnceAndOthersClose)
{
	Mover();
	const std::vector<GridCell> cells = { { 30, 60 }, { 30, 61 }, { 30, 62 } };
	Structure(1, 117, 1, cells);
	std::vector<std::uint8_t> map = PassMapOf(1);
	for (const GridCell c : cells)
		EXPECT_EQ(At(map, c), 0);
	EXPECT_EQ(field->DoorList, std::vector<std::uint8_t> { 1 });

	field->Elements[1].Side = 2;
	map = PassMapOf(1);
	for (const GridCell c : cells)
		EXPECT_EQ(At(map, c), 255);
	EXPECT_TRUE(field->DoorList.empty());

	field->Elements[1].BuildingId = 0;
	field->Elements[1].Name = "21150";
	map = PassMapOf(1);
	EXPECT_EQ(At(map, cells[0]), 255); // side 1 may not pass it
	field->Fighter(1).Side = 2;
	map = PassMapOf(1);
	EXPECT_EQ(At(map, cells[1]), 0);
}

TEST_F(FieldReachTest, TheTraceDepthStaysBetweenNoneAndFifty)
{
	Mover();
	std::vector<std::uint8_t> map = FloodOf(1);
	std::array<GridCell, 51> path {};
	GridCell out;
	const GridCell two = CellStepRT(kHome, 2);
	std::uint32_t depth = 50;
	field->TraceStepBack(1, out, depth, map, path, two.X, two.Y, 5);
	EXPECT_EQ(depth, 50u);
	EXPECT_EQ(out, CellStepRT(kHome, 1));
	depth = 0;
	map[CellMapIndex(two.X, two.Y)] = 20; // no neighbour matches any more
	field->TraceStepBack(1, out, depth, map, path, two.X, two.Y, 20);
	EXPECT_EQ(depth, 0u);
}

// ---- Contact, hostility and surrounding.

TEST_F(FieldReachTest, ContactCountsTheFootprintsOfBothSides)
{
	Place(1, 20, 40, 1);
	const GridCell next = CellStepRB(kHome, 1), two = CellStepRB(kHome, 2);
	Place(2, two.X, two.Y, 2);
	EXPECT_TRUE(field->IsInContact(kHome, next, 1));
	EXPECT_FALSE(field->IsInContact(kHome, two, 1));
	field->Fighter(2).BodySize = 3; // its rhombus reaches next to the attacker
	EXPECT_TRUE(field->IsInContact(kHome, two, 1));
	field->Fighter(2).BodySize = 1;
	field->Fighter(1).BodySize = 3;
	EXPECT_TRUE(field->IsInContact(kHome, two, 1));
}

TEST_F(FieldReachTest, ATargetOnAGoalStructureIsNotHostile)
{
	Mover();
	const GridCell c = CellStepRB(kHome, 1);
	Place(2, c.X, c.Y, 2);
	EXPECT_TRUE(field->IsHostileTarget(1, 2, true));
	Structure(1, 5, 2, { c }).Name = "21500";
	field->BuildElementGrid();
	field->Goals[1].SubKind = 3;
	field->Goals[1].TargetElement = 21500;
	EXPECT_FALSE(field->IsHostileTarget(1, 2, true));
	field->Fighter(2).TimedStatusCode[7] = 53;
	field->Goals[1].TargetElement = 0;
	EXPECT_FALSE(field->IsHostileTarget(1, 2, true));
}

TEST_F(FieldReachTest, SurroundedNeedsAllFourDiagonalsClosed)
{
	Mover();
	const GridCell n[] = { CellStepLT(kHome, 1), CellStepLB(kHome, 1), CellStepRT(kHome, 1), CellStepRB(kHome, 1) };
	Place(2, n[0].X, n[0].Y, 2);
	Place(3, n[1].X, n[1].Y, 2);
	field->Cells.At(n[2].X, n[2].Y).Kind = 0;
	EXPECT_FALSE(field->IsSurrounded(1));
	Place(4, n[3].X, n[3].Y, 1); // an ally leaves it open
	EXPECT_FALSE(field->IsSurrounded(1));
	Place(5, n[3].X, n[3].Y, 2);
	EXPECT_TRUE(field->IsSurrounded(1));
	Place(6, 0, 0, 1);
	EXPECT_FALSE(field->IsSurrounded(6)); // off the grid counts as open
}

// ---- Move points and the move range.

TEST_F(FieldReachTest, MovePointsGrowWithTheRootOfTheMoveStat)
{
	const struct {
		std::uint16_t stat;
		std::uint8_t hovering;
		std::int32_t points, full;
	} cases[] = { { 0, 0, 6, 6 }, { 100, 0, 12, 12 }, { 1000, 0, 16, 16 }, { 1000, 1, 14, 16 } };
	TFightHum &f = Mover();
	for (const auto &c : cases) {
		SCOPED_TRACE(c.stat);
		f.MoveStat = c.stat;
		f.Hovering = c.hovering;
		EXPECT_EQ(f.MovePoints(), c.points);
		EXPECT_EQ(f.FullMovePoints(), c.full);
	}
}

TEST_F(FieldReachTest, LearnedMoveSkillsAndBonusesAddPoints)
{
	TFightHum &f = Mover();
	f.Kind = 1;
	rSkillRec &s = AddSkill(14020, 0);
	s.Key = 20;
	autoHost.learned[20] = 9;
	EXPECT_EQ(f.MovePoints(), 6); // below the learn top
	autoHost.learned[20] = 10;
	EXPECT_EQ(f.MovePoints(), 8);
	autoHost.statusTier = 2;
	autoHost.gearBonus = 1;
	EXPECT_EQ(f.MovePoints(), 14);
	f.Kind = 7;
	f.NpcMoveBonus = 1; // another fighter's own bonus replaces the skills
	EXPECT_EQ(f.MovePoints(), 14);
}

// The turn start clears the turn's choices; only a player drops the guard item from its hand.
TEST_F(FieldReachTest, TheTurnResetClearsTheChoicesAndAPlayersGuardItem)
{
	for (const std::uint8_t kind : { 1, 2, 4, 7 }) {
		SCOPED_TRACE(int(kind));
		TFightHum f(3);
		f.Kind = kind;
		f.Moved = f.MoveDone = f.WalkPending = f.SelectMark = 1;
		f.AutoTarget = 4;
		f.AutoTargetStructure = 2;
		f.AutoTargetKind = 2;
		f.LookSlotAt(3).ItemId = 34031;
		f.LookSlotAt(4).ItemId = 20001;
		f.ResetTurnChoices();
		EXPECT_EQ(f.Moved + f.MoveDone + f.WalkPending + f.SelectMark + f.AutoTargetKind, 0);
		EXPECT_EQ(f.AutoTarget + f.AutoTargetStructure, 0u);
		EXPECT_EQ(f.LookSlotAt(3).ItemId, kind <= 2 ? 0 : 34031);
		EXPECT_EQ(f.LookSlotAt(4).ItemId, 20001);
	}
}

TEST_F(FieldReachTest, MoveTargetsAreRefusedByEachRule)
{
	TFightHum &f = Mover(); // 6 points: three cells
	f.BuildMoveRange(false, 0, 0, true);
	EXPECT_EQ(f.MoveMode, 1);
	const GridCell ok = CellStepRT(kHome, 3), tooFar = CellStepRT(kHome, 4);
	EXPECT_TRUE(f.CanMoveTo(ok));
	const struct {
		const char *name;
		GridCell cell;
		std::function<void()> arrange;
	} refusals[] = {
		{ "own cell", kHome, [] {} },
		{ "beyond the allowance", tooFar, [] {} },
		{ "blocked", ok, [&] { f.MoveRange[CellMapIndex(ok.X, ok.Y)] = 255; } },
		{ "terrain 8", ok, [&] { field->Cells.At(ok.X, ok.Y).Kind = 8; } },
		{ "an open gate", ok, [&] {
			 Structure(1, 117, 1, { ok });
			 f.BuildMoveRange(false, 0, 0, true);
		 } },
		{ "off the grid", { -1, 5 }, [] {} },
	};
	for (const auto &r : refusals) {
		SCOPED_TRACE(r.name);
		f.BuildMoveRange(false, 0, 0, true);
		field->Cells.At(ok.X, ok.Y).Kind = 1;
		field->ElementCount = 0;
		r.arrange();
		EXPECT_FALSE(f.CanMoveTo(r.cell));
	}
}

TEST_F(FieldReachTest, UnderStatus183TheMoveRangeShowsAllEightNeighbours)
{
	// On an odd row the four straight neighbours share its row parity: the second picture.
	host.pics["MeEnter_2"] = 7;
	TFightHum &f = Place(1, 20, 41, 1);
	f.Statuses[2].Code = 183;
	f.BuildMoveRange(false, 0, 0, true);
	field->ActingSlot = 1;
	field->DrawMoveRange();
	std::vector<GridCell> marked;
	for (const auto &d : host.drawn)
		if (d.pic == 7) marked.push_back(ScreenToCell(d.x + 50 + field->ScrollX, d.y + 25 + field->ScrollY));
	std::sort(marked.begin(), marked.end(), [](GridCell a, GridCell b) { return std::tie(a.X, a.Y) < std::tie(b.X, b.Y); });
	EXPECT_EQ(marked, (std::vector<GridCell> { { 19, 41 }, { 20, 39 }, { 20, 43 }, { 21, 41 } }));
	EXPECT_EQ(f.MoveMode, 1);
}

TEST_F(FieldReachTest, TheOpenTargetFlagMakesAnOccupiedCellReachable)
{
	TFightHum &f = Mover();
	const GridCell c = CellStepRB(kHome, 2);
	Place(2, c.X, c.Y, 2);
	f.BuildMoveRange(false, 0, 0, false);
	EXPECT_EQ(At(f.MoveRange, c), 255);
	f.BuildMoveRange(true, c.X, c.Y, false);
	EXPECT_EQ(At(f.MoveRange, c), 5);
	EXPECT_EQ(f.MoveMode, 0);
}

TEST_F(FieldReachTest, TheRetreatGoesToTheLastRingsNearestReachedCell)
{
	TFightHum &f = Mover();
	f.LeavingWalk = 1;
	const GridCell exit = CellStepRT(kHome, 3);
	f.BuildMoveRange(true, exit.X, exit.Y, false); // reached: the exit itself
	EXPECT_EQ(f.LeavingCellX, static_cast<std::uint32_t>(exit.X));
	EXPECT_EQ(f.LeavingCellY, static_cast<std::uint32_t>(exit.Y));
	f.BuildMoveRange(true, 50, 40, false);
	const GridCell picked { static_cast<std::int32_t>(f.LeavingCellX), static_cast<std::int32_t>(f.LeavingCellY) };
	EXPECT_GT(picked.X, kHome.X);
	const std::uint8_t v = At(f.MoveRange, picked);
	EXPECT_TRUE(v >= 1 && v <= 254);
}

TEST_F(FieldReachTest, ARetreatWithNothingNearerStaysOnTheOwnCell)
{
	TFightHum &f = Place(1, 2, 4, 1);
	f.LeavingWalk = 1;
	f.BuildMoveRange(true, -20, -40, false); // the last ring's corner is off the grid and nearest
	EXPECT_EQ(f.LeavingCellX, 2u);
	EXPECT_EQ(f.LeavingCellY, 4u);
}

TEST_F(FieldReachTest, APathHasAtMostItsCostInSteps)
{
	TFightHum &f = Mover();
	f.BuildMoveRange(false, 0, 0, false);
	const GridCell d = CellStepRB(kHome, 3);
	f.TracePathTo(d);
	EXPECT_EQ(f.Walking, 1);
	EXPECT_EQ(f.ReachList[1], d);
	EXPECT_EQ(f.ReachList[2], CellStepRB(kHome, 2));
	EXPECT_EQ(f.ReachList[4], kHome);
	EXPECT_EQ(f.ReachListCount, 4u);
	EXPECT_EQ(f.RouteCellsLeft, 4u);
}

TEST_F(FieldReachTest, SiegeReachMapsReadTheirWallsAsReachedCells)
{
	TFightHum &f = Mover();
	const GridCell wall = CellStepRB(kHome, 2), behind = CellStepRB(kHome, 3);
	Structure(1, 120, 2, { wall });
	f.BuildBuildingReach(false, 0, 0);
	EXPECT_EQ(At(f.ReachRange, wall), 1);
	EXPECT_GT(At(f.ReachRange, behind), 1); // reached around the wall
	EXPECT_GT(At(f.ReachRange, CellStepRT(kHome, 25)), 1); // no point limit
	EXPECT_EQ(field->MoveMapAt(1, -1, 0), 255);
}

// ---- The automatic target and the approach cell.

TEST_F(FieldReachTest, TheAutomaticTargetIsTheNearestThenTheSmallestPosY)
{
	TFightHum &a = Mover();
	const GridCell near1 = CellStepRT(kHome, 4), near2 = CellStepLB(kHome, 4), far = CellStepRB(kHome, 8);
	Place(2, far.X, far.Y, 2).PosY = 10;
	Place(3, near1.X, near1.Y, 2).PosY = 300;
	Place(4, near2.X, near2.Y, 2).PosY = 200;
	field->ChooseAutoTarget(1, 10001);
	EXPECT_EQ(a.AutoTarget, 4u); // equal distance: the smaller PosY
	a.AutoTarget = 0;
	field->SideView = 1; // a map battle keeps the first in PosY order
	field->ChooseAutoTarget(1, 10001);
	EXPECT_EQ(a.AutoTarget, 2u);
}

TEST_F(FieldReachTest, ATargetInTheSkillsAreaRemainsChosen)
{
	TFightHum &a = Mover();
	const GridCell next = CellStepRT(kHome, 1), nearer = CellStepLB(kHome, 1);
	Place(2, next.X, next.Y, 2).PosY = 500;
	Place(3, nearer.X, nearer.Y, 2).PosY = 1;
	a.AutoTarget = 2;
	field->ChooseAutoTarget(1, 10001);
	EXPECT_EQ(a.AutoTarget, 2u);
}

TEST_F(FieldReachTest, TheTargetRotationPassesOverTargetsOthersHold)
{
	TFightHum &a = Mover();
	const GridCell near = CellStepRT(kHome, 3), far = CellStepLB(kHome, 6);
	Place(2, near.X, near.Y, 2);
	Place(3, far.X, far.Y, 2);
	autoHost.records[0][12] = 1;
	autoHost.passedOver[2] = 1;
	field->ChooseAutoTarget(1, 10001);
	EXPECT_EQ(a.AutoTarget, 3u);
	a.AutoTarget = 0;
	autoHost.passedOver[3] = 1; // all passed over: the first of them
	field->ChooseAutoTarget(1, 10001);
	EXPECT_EQ(a.AutoTarget, 2u);
	EXPECT_EQ(autoHost.rotationRecords.back(), 2);
}

TEST_F(FieldReachTest, ALockedTargetInReachHoldsForTheTurnElseTheNearestIsChosen)
{
	TFightHum &a = Mover(); // three cells a turn
	const GridCell locked = CellStepRB(kHome, 3), nearer = CellStepRT(kHome, 1), beyond = CellStepLB(kHome, 9);
	Place(2, locked.X, locked.Y, 2);
	Place(3, nearer.X, nearer.Y, 2);
	Place(4, beyond.X, beyond.Y, 2);
	autoHost.settings[{ 1, 1 }] = 1;
	autoHost.settings[{ 1, 4 }] = 1;
	autoHost.settings[{ 1, 3 }] = 2;
	field->ChooseAutoTarget(1, 10001);
	EXPECT_EQ(a.AutoTarget, 2u);
	EXPECT_EQ(a.AutoTargetFixed, 1);
	// Once in use the lock is not looked at again this turn.
	autoHost.settings[{ 1, 3 }] = 4;
	field->ChooseAutoTarget(1, 10001);
	EXPECT_EQ(a.AutoTarget, 2u);
	// A lock out of this turn's reach is dropped for the nearest.
	a.AutoTargetFixed = 0;
	a.AutoTarget = 0;
	field->ChooseAutoTarget(1, 10001);
	EXPECT_EQ(a.AutoTargetFixed, 0);
	EXPECT_EQ(a.AutoTargetKind, 0);
	EXPECT_EQ(a.AutoTarget, 3u);
}

TEST_F(FieldReachTest, AHostileStructureOfSideZeroEndsTheStructureSearch)
{
	TFightHum &a = Mover();
	Structure(1, 5, 2, { CellStepRT(kHome, 9) });
	Structure(2, 5, 0, { CellStepRT(kHome, 2) });
	Structure(3, 5, 2, { CellStepRT(kHome, 1) });
	field->ChooseNearestHostileStructure(1, 10001);
	EXPECT_EQ(a.AutoTargetStructure, 1u);
}

// Under remote control in a map battle the line-target search picks among the hostile
// fighters in PosY order; its target is stored and nothing else is chosen, not even a
// structure.
TEST_F(FieldReachTest, ARemoteLineTargetIsStoredAndEndsTheChoice)
{
	struct Case {
		const char *name;
		bool remote;
		std::uint8_t lineRule, targetKind; // the field's remote flag, skill record byte 99
		std::int32_t named;
		std::uint32_t target, structure;
	};
	const Case cases[] = {
		{ "the line target", true, 1, 0, 3, 3, 0 },
		{ "without remote control", false, 1, 0, 3, 2, 1 },
		{ "without the field's remote flag", true, 0, 0, 3, 2, 1 },
		{ "a skill of another target kind", true, 1, 2, 3, 2, 1 },
		{ "the search names nobody", true, 1, 0, 0, 2, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		TFightHum &a = Mover();
		const GridCell first = CellStepRT(kHome, 4), second = CellStepLB(kHome, 2);
		Place(2, first.X, first.Y, 2).PosY = 10;
		Place(3, second.X, second.Y, 2).PosY = 20;
		Structure(1, 5, 2, { CellStepRB(kHome, 5) });
		field->SideView = 1;
		field->RemoteLineRule = c.lineRule;
		autoHost.remote = c.remote;
		autoHost.skills[10001].TargetKind = c.targetKind;
		autoHost.remoteLineTarget = c.named;
		field->ChooseAutoTarget(1, 10001);
		EXPECT_EQ(a.AutoTarget, c.target);
		EXPECT_EQ(a.AutoTargetStructure, c.structure);
		EXPECT_EQ(autoHost.rotationRecords, std::vector<std::int32_t> { static_cast<std::int32_t>(c.target) });
		if (c.named != 0 && autoHost.lineCandidates.size() == 2) {
			EXPECT_EQ(autoHost.lineCandidates, (std::vector<std::int32_t> { 2, 3 }));
		}
	}
}

// Of two hostile structures at the same distance the later one wins a draw above 50 of 1..100.
TEST_F(FieldReachTest, StructuresAtTheSameDistanceAreDrawnFor)
{
	for (const auto &[roll, chosen] : { std::pair { 49, 1u }, std::pair { 50, 2u } }) {
		SCOPED_TRACE(roll);
		SetUp();
		TFightHum &a = Mover();
		Structure(1, 5, 2, { CellStepRT(kHome, 3) });
		Structure(2, 5, 2, { CellStepLB(kHome, 3) });
		host.roll = roll;
		field->ChooseNearestHostileStructure(1, 10001);
		EXPECT_EQ(a.AutoTargetStructure, chosen);
	}
}

// Where the approach search takes its target: the fighter or structure on the target cell,
// the battle window's locked target, or the fighter's own automatic targets.
TEST_F(FieldReachTest, TheApproachSearchTakesItsTargetFromTheCellTheLockOrTheFighter)
{
	const GridCell own = CellStepRB(kHome, 2), locked = CellStepLB(kHome, 2);
	struct Case {
		const char *name;
		bool fromCell, useLock;
		GridCell cell; // the target cell handed in
		std::int32_t lockKind;
		GridCell out;
		std::uint32_t target; // the fighter's target afterwards
	};
	const Case cases[] = {
		{ "the fighter's own target", false, false, {}, 0, CellStepRB(kHome, 1), 2 },
		{ "the locked fighter", false, true, {}, 1, CellStepLB(kHome, 1), 2 },
		{ "a lock of no kind", false, true, {}, 0, kHome, 2 },
		{ "the fighter on the cell", true, false, locked, 0, CellStepLB(kHome, 1), 3 },
		{ "an empty cell", true, false, CellStepRT(kHome, 2), 0, kHome, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		TFightHum &a = Mover();
		Place(2, own.X, own.Y, 2);
		Place(3, locked.X, locked.Y, 2);
		a.AutoTarget = 2;
		autoHost.settings[{ 1, 4 }] = c.lockKind;
		autoHost.settings[{ 1, 3 }] = 3;
		GridCell out;
		field->SearchApproachCell(1, c.cell, out, c.fromCell, c.useLock, true, 10001);
		EXPECT_EQ(out, c.out);
		EXPECT_EQ(a.AutoTarget, c.target);
	}
}

// An area skill counts the fighters it would also hit (the target's side within ten steps):
// a cheaper cell that hits fewer is not taken, and of cells hitting as many a cheaper one
// is taken on a draw of 50 or more.
TEST_F(FieldReachTest, AnAreaSkillsApproachWeighsTheFightersItAlsoHits)
{
	const GridCell target = CellStepLB(kHome, 2);
	const GridCell wide = CellStepLT(target, 1), near = CellStepRT(target, 1);
	ASSERT_LT(wide.X, near.X) << "the wider cell comes first in the search";
	struct Case {
		const char *name;
		std::uint8_t area; // skill record byte 116
		bool beside; // a second foe beside the wider cell
		std::int32_t roll;
		GridCell out;
	};
	const Case cases[] = {
		{ "no area: the cheapest", 0, true, 0, near },
		{ "the cell hitting two", 1, true, 99, wide },
		{ "as many hits, the draw below 50", 1, false, 49, wide },
		{ "as many hits, the draw of 50", 1, false, 50, near },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		TFightHum &a = Mover();
		Place(2, target.X, target.Y, 2);
		if (c.beside) Place(3, CellStepLT(target, 2).X, CellStepLT(target, 2).Y, 2);
		a.AutoTarget = 2;
		autoHost.skills[10001].Byte116 = c.area;
		host.roll = c.roll;
		GridCell out;
		field->SearchApproachCell(1, target, out, false, false, true, 10001);
		EXPECT_EQ(out, c.out);
	}
}

// Under the field's remote flag a line skill's approach keeps to the target's diagonals: of
// cells hitting as many, a cheaper one straight above the target is not taken.
TEST_F(FieldReachTest, ALineSkillsApproachKeepsToTheTargetsDiagonals)
{
	const GridCell target = CellStepLB(CellStepRB(kHome, 2), 1); // two rows below RB(kHome, 1)
	const GridCell diagonal = CellStepLT(target, 1), straight = CellStepRB(kHome, 1);
	for (const std::uint8_t rule : { 0, 1 }) {
		SCOPED_TRACE(int(rule));
		SetUp();
		rSkillRec &line = AddSkill(20030, 0, 2);
		line.Byte116 = 1; // an area class
		line.Byte114 = 1; // a line kind
		TFightHum &a = Mover();
		Place(2, target.X, target.Y, 2);
		a.AutoTarget = 2;
		// Walled: the one-step cell that reaches the target on a diagonal, taken first otherwise.
		field->WalkMask.At(CellStepLB(kHome, 1).X, CellStepLB(kHome, 1).Y) = 255;
		field->RemoteLineRule = rule;
		host.roll = 99;
		GridCell out;
		field->SearchApproachCell(1, target, out, false, false, true, 20030);
		EXPECT_EQ(out, rule != 0 ? diagonal : straight);
	}
}

TEST_F(FieldReachTest, TheApproachCellIsTheCheapestCellInReach)
{
	TFightHum &a = Mover(); // three cells a turn
	const GridCell target = CellStepRB(kHome, 4);
	Place(2, target.X, target.Y, 2);
	a.AutoTarget = 2;
	GridCell out;
	field->SearchApproachCell(1, target, out, false, false, true, 10001);
	EXPECT_EQ(out, CellStepRB(kHome, 3));

	const GridCell close = CellStepRB(kHome, 2);
	field->LeaveCell(target.X, target.Y);
	field->EnterCell(2, close.X, close.Y);
	field->SearchApproachCell(1, close, out, false, false, true, 10001);
	EXPECT_EQ(out, CellStepRB(kHome, 1));

	const GridCell beyond = CellStepRB(kHome, 6);
	field->LeaveCell(close.X, close.Y);
	field->EnterCell(2, beyond.X, beyond.Y);
	field->SearchApproachCell(1, beyond, out, false, false, true, 10001);
	EXPECT_EQ(out, kHome); // no cell in this turn's reach hits it

	// Walled in: nothing reachable answers the own cell.
	field->LeaveCell(beyond.X, beyond.Y);
	field->EnterCell(2, close.X, close.Y);
	for (const GridCell n : { CellStepLT(kHome, 1), CellStepLB(kHome, 1), CellStepRT(kHome, 1), CellStepRB(kHome, 1) })
		field->WalkMask.At(n.X, n.Y) = 255;
	field->SearchApproachCell(1, close, out, false, false, true, 10001);
	EXPECT_EQ(out, kHome);
}

TEST_F(FieldReachTest, AWalkLongerThanTheAllowanceEndsAtItsLastCellWithin)
{
	Mover();
	GridCell out;
	field->WalkablePathEnd(1, CellStepRB(kHome, 6), out, true);
	EXPECT_EQ(out, CellStepRB(kHome, 3));
	const GridCell blocker = CellStepRB(kHome, 3);
	Place(2, blocker.X, blocker.Y, 1); // an ally on it: the walk stops short of it
	field->WalkablePathEnd(1, CellStepRB(kHome, 6), out, true);
	EXPECT_EQ(out, CellStepRB(kHome, 2));
}

} // namespace
} // namespace orvel
