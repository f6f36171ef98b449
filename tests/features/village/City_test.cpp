// The player's city: the whole city and its repair request, the battle freeze, building
// changes, task timers, costs and prerequisites, wall looks and passages, and the city log.
#include <string>
#include <vector>

#include "features/village/CityFixture.h"
#include "support/FixtureTables.h"
#include "support/FixtureWorld.h"
#include "world/Hobra_Swm.h"

namespace orvel::test {

namespace {

TEST_F(CityTest, TheOwnCityAsksForTheRepairOfDefenceBuildingsInStates7And9)
{
	struct Case {
		const char *name;
		std::int32_t owner;
		std::string expected; // the request body, empty when none goes
	} const cases[] = {
		{ "own city", 7, std::string { 2, 3, 5 } },
		{ "another player's city", 8, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		cityHost.sent.clear();
		city.RequestBody.clear();
		Load(c.owner,
		    { { 2, PlacedBytes(kFort, 30, 30, 1, 7, 100) }, { 3, PlacedBytes(kTower, 32, 30, 1, 7, 60) },
		        { 4, PlacedBytes(kMine, 34, 30, 1, 1, 100, 1) }, { 5, PlacedBytes(kBarracks, 36, 30, 1, 9, 40) },
		        { 6, PlacedBytes(kBarracks, 38, 30, 1, 1, 40) } });
		EXPECT_EQ(city.OwnerId, c.owner);
		EXPECT_EQ(city.StructCount, 5);
		EXPECT_EQ(city.RecordAt(4)->Fire, 1);
		EXPECT_EQ(city.SlotOfPos(5), 4); // slots are handed out in order of arrival
		if (c.expected.empty()) {
			EXPECT_TRUE(cityHost.sent.empty());
		} else {
			EXPECT_EQ(cityHost.sent, (std::vector<std::pair<int, int>> { { 92, 33 } }));
			EXPECT_EQ(city.RequestBody, c.expected);
		}
	}
}

TEST_F(CityTest, TheBattleFreezeKeepsTheModelUntilTheReturn)
{
	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kMine, 34, 30, 1, 1, 100) } });
	cityHost.stage = 2;
	Receive(Body(92, 35));
	EXPECT_EQ(city.HoldUpdates, 1);
	EXPECT_EQ(cityHost.puts.back(), (std::pair<int, int> { 1930, 1180 }));
	const std::vector<Body> frozen { Body(92, 2).U8(9).Bytes(PlacedBytes(kMine, 40, 30, 1, 1, 100)),
		Body(92, 3).U8(1).U8(1).U16(kFort).U8(1).Bytes(std::string(8, '\0')),
		Body(92, 4).U8(2).U16(kFort).U8(1).Bytes(std::string(8, '\0')),
		Body(92, 6).U8(1).U16(kFort).U8(6).U16(50).U8(0).U8(0), Body(92, 8).U8(3), Body(92, 9).U8(2).U16(kMine),
		Body(92, 10).F32(5).F32(6).F32(7).F32(8), Body(92, 37).U8(1).U8(20).U8(20), Body(92, 41).U8(1).U8(21).U8(21),
		Body(92, 71).U8(1).U16(kFort).U16(99), Body(92, 201).U8(3) };
	for (const Body &b : frozen)
		Receive(b);
	EXPECT_EQ(city.StructCount, 2);
	EXPECT_EQ(city.TaskCount(), 0);
	EXPECT_EQ(city.RecordAt(1)->State, 1);
	EXPECT_EQ(city.RecordAt(1)->X, 30);
	EXPECT_EQ(city.RecordAt(1)->Word27, 0);
	EXPECT_EQ(city.Gold, 0);
	EXPECT_EQ(cityHost.stage, 2);
	Receive(Body(92, 36));
	EXPECT_EQ(city.HoldUpdates, 0);
	EXPECT_EQ(cityHost.puts.back(), (std::pair<int, int> { 100, 200 }));
	Receive(frozen[0]);
	EXPECT_EQ(city.StructCount, 3);
}

TEST_F(CityTest, AChangeOfStateShowsItsNoticeAndTheFortFlagsFollowTheBuildings)
{
	struct Case {
		std::uint16_t id;
		int oldState;
		std::string notice; // empty: none
	} const cases[] = {
		{ kMine, 6,
		    "\xA4\x77\xA4\xA4\xA4\xEE\xA4\xC9\xAF\xC5"
		    "B101" },
		{ kMine, 5,
		    "\xA4\x77\xA4\xA4\xA4\xEE\xAD\xD7\xB4\x5F"
		    "B101" },
		{ kFort, 2,
		    "\xA4\x77\xA4\xA4\xA4\xEE\xAD\xD7\xB4\x5F"
		    "B100" },
		{ kMine, 10,
		    "\xA4\x77\xA4\xA4\xA4\xEE\xB7\x6A\xB4\x4D"
		    "B101" },
		{ kMine, 3, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.oldState);
		cityHost.notices.clear();
		Load(7, { { 1, PlacedBytes(c.id, 30, 30, 1, c.oldState, 50) } });
		EXPECT_EQ(city.HasFort, 0);
		Receive(Body(92, 6).U8(1).U16(c.id).U8(1).U16(80).U8(0).U8(1));
		EXPECT_EQ(city.RecordAt(1)->State, 1);
		EXPECT_EQ(city.RecordAt(1)->Durability, 80);
		EXPECT_EQ(
		    cityHost.notices, c.notice.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.notice });
		EXPECT_EQ(city.HasFort, c.id == kFort ? 1 : 0);
	}
	// A message for another building at the position changes nothing.
	Receive(Body(92, 6).U8(1).U16(kFort).U8(6).U16(10).U8(4).U8(1));
	EXPECT_EQ(city.RecordAt(1)->Durability, 80);
}

TEST_F(CityTest, RemovingAFortOrATaxBuildingClearsItsFlagEvenWhileAnotherStands)
{
	Load(7,
	    { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kFort, 36, 30, 1, 1, 100) },
	        { 3, PlacedBytes(kMarket, 40, 30, 1, 1, 100) }, { 4, PlacedBytes(kMarket, 42, 30, 1, 1, 100) } });
	ASSERT_EQ(city.HasFort, 1);
	ASSERT_EQ(city.PubFortByte, 1);
	EXPECT_TRUE(city.RemoveStruct(1, kFort, false));
	EXPECT_EQ(city.HasFort, 0);
	EXPECT_EQ(city.PubFortByte, 0);
	EXPECT_EQ(city.TaxBonus, 1) << "a fort's removal leaves the tax flag";
	EXPECT_TRUE(city.RemoveStruct(3, kMarket, false));
	EXPECT_EQ(city.TaxBonus, 0);
	EXPECT_EQ(city.HasFort, 0) << "a tax building's removal does not look for the fort left";
	// Only a fort's arrival sets the flag again.
	EXPECT_FALSE(city.RemoveStruct(101, kFort, false));
	Receive(Body(92, 2).U8(5).Bytes(PlacedBytes(kFort, 46, 30, 1, 1, 100)));
	EXPECT_EQ(city.HasFort, 1);
}

TEST_F(CityTest, TaskBarsRunOnTheClock)
{
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 2, 100) }, { 2, PlacedBytes(kFort, 34, 30, 1, 5, 100) } });
	Receive(Body(92, 4).U8(1).U16(kMine).U8(1).Bytes(std::string(8, '\0')));
	Receive(Body(92, 4).U8(2).U16(kFort).U8(2).Bytes(std::string(8, '\0')));
	EXPECT_EQ(city.TaskTimer(1, 2), 600); // ten minutes of construction
	EXPECT_EQ(city.TaskTimer(1, 0), 0);
	cityHost.now += 301.0 / 86400;
	EXPECT_EQ(city.TaskTimer(1, 0), 23);
	EXPECT_EQ(city.TaskPercent(1), 46); // the bar's 23 pixels on a scale of 50
	cityHost.now += 400.0 / 86400;
	EXPECT_EQ(city.TaskTimer(1, 0), 47); // past the end the bar stays full
	EXPECT_EQ(city.TaskPercent(1), 94);
	// A repair at full durability takes no minutes and lasts one second.
	EXPECT_EQ(city.TaskTimer(2, 2), 1);
	EXPECT_EQ(city.TaskTimer(0, 2), 0);
	// The task ends: the notice, the sound, the slot free.
	Receive(Body(92, 7).U8(1).U8(1));
	EXPECT_EQ(cityHost.notices.back(), "B101 complete");
	EXPECT_EQ(cityHost.sounds.back(), "sound\\wav0202.wav");
	EXPECT_EQ(city.FindTask(kMine, 1), 0);
}

TEST_F(CityTest, ResourcesAreCheckedOreGoldGrainPeopleInThatOrder)
{
	struct Case {
		float gold, ore, grain, people;
		const char *refusal; // nullptr: passes
	} const cases[] = {
		{ 100, 50, 80, 5, nullptr }, // every stock equal to its cost passes
		{ 99, 49, 80, 5, "Lack of ore" }, { 99, 50, 79, 5, "Gold is low" }, { 100, 50, 79, 4, "Low grain" },
		{ 100, 50, 80, 4, "Low people" }, { 100, 50, -1e30f, 5, "Low grain" }, // a negative stock counts as none
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.refusal != nullptr ? c.refusal : "passes");
		cityHost.notices.clear();
		Receive(Body(92, 10).F32(c.gold).F32(c.ore).F32(c.grain).F32(c.people));
		EXPECT_EQ(city.CheckResources(kMine, 1, false, 1, true, false), c.refusal == nullptr);
		EXPECT_EQ(cityHost.notices,
		    c.refusal != nullptr ? std::vector<std::string> { c.refusal } : std::vector<std::string> {});
	}
}

TEST_F(CityTest, PrerequisitesJudgeTheBuildingAtThePositionItself)
{
	EXPECT_TRUE(city.CheckPrerequisites(kMine, true, 0)); // none named
	EXPECT_FALSE(city.CheckPrerequisites(kTavern, true, 0));
	EXPECT_EQ(cityHost.notices.back(), "Build firstB100\rBuild firstB101");
	Load(7,
	    { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kMine, 34, 30, 1, 1, 100) },
	        { 3, PlacedBytes(kSmithy, 38, 30, 2, 1, 100) }, { 4, PlacedBytes(kSmithy, 40, 30, 3, 1, 100) } });
	EXPECT_FALSE(city.CheckPrerequisites(kTavern, true, 0));
	EXPECT_EQ(cityHost.notices.back(), "Please, B100 leveled up");
	EXPECT_TRUE(city.CheckPrerequisites(kSmithy, false, 0)); // the level-3 smithy stands
	EXPECT_FALSE(city.CheckPrerequisites(kSmithy, false, 3)); // but the one at position 3 is level 2
	EXPECT_TRUE(city.CheckPrerequisites(kSmithy, false, 4));
	EXPECT_FALSE(city.CheckPrerequisites(kSmithy, false, 101));
}

TEST_F(CityTest, WallsJoinTheirNeighboursAndEndBesideAGate)
{
	struct Case {
		const char *name;
		std::vector<std::pair<std::uint16_t, std::pair<int, int>>> around;
		std::uint16_t look;
	} const cases[] = {
		{ "alone", {}, 20201 },
		{ "up and right", { { kWall, { 30, 29 } }, { kWall, { 31, 30 } } }, 20210 },
		{ "up and down", { { kWall, { 30, 29 } }, { kWall, { 30, 31 } } }, 20200 },
		{ "left only", { { kWall, { 29, 30 } } }, 20201 },
		{ "three gates right",
		    { { kWall, { 30, 29 } }, { kGate, { 31, 30 } }, { kGate, { 32, 30 } }, { kGate, { 33, 30 } } }, 20180 },
		{ "two gates right", { { kGate, { 31, 30 } }, { kGate, { 32, 30 } } }, 20201 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Load(7, {});
		Place(1, kWall, 30, 30);
		int pos = 2;
		for (const auto &[id, cell] : c.around)
			Place(pos++, id, cell.first, cell.second);
		EXPECT_EQ(city.WallLookFor(1), c.look);
		city.UpdateWallLook(1);
		EXPECT_EQ(city.StructAt(city.SlotOfPos(1))->Element.PicName, "FM" + std::to_string(c.look));
	}
}

TEST_F(CityTest, APassageMustLeadFromTheEntranceToTheExit)
{
	// Stage 1: the entrance (21, 46) and the exit (40, 38). A wall of cells outside the stage
	// leaves one corridor at row 38 - 24 = 14 across column 30 - 20 = 10.
	for (int row = 1; row <= 22; ++row)
		if (row != 14) grid.outside.insert({ 10, row });
	Load(7, {});
	const auto placed = [](std::uint16_t id, int x, int y, int variant = 0) {
		Body b(0, 0);
		b.Bytes(PlacedBytes(id, x, y, 1, 1, 100, 0, variant));
		net::BodyReader r(0, std::string_view(b.Str()).substr(1), 1);
		return rPlacedBuildingRec::Read(r, 2);
	};
	EXPECT_TRUE(city.HasPassage(placed(kMine, 25, 30)));
	EXPECT_FALSE(city.HasPassage(placed(kMine, 30, 38))); // the corridor blocked
	EXPECT_TRUE(city.HasPassage(placed(kGate, 30, 38))); // a gate lets the walkers through
	// A gate of variant 0 needs supports on both sides.
	EXPECT_FALSE(city.CanPlaceStruct(placed(kGate, 30, 38)));
	EXPECT_EQ(cityHost.notices.back(), "Put Gate in-between gate support");
	Place(1, kMine, 30, 37);
	Place(2, kSupport, 30, 39);
	EXPECT_FALSE(city.CanPlaceStruct(placed(kGate, 30, 38)));
	Place(2, kFort, 30, 39);
	EXPECT_TRUE(city.CanPlaceStruct(placed(kGate, 30, 38)));
	EXPECT_FALSE(city.CanPlaceStruct(placed(kWall, 31, 38)));
	EXPECT_EQ(cityHost.notices.back(), "Keep passage clear");
}

TEST_F(CityTest, APassageOfMoreThan249StepsCountsAsNone)
{
	// A winding corridor: every other column open at alternate ends makes a long snake.
	for (int column = 1; column <= 34; ++column)
		if (column % 2 == 0)
			for (int row = 1; row <= 22; ++row)
				if (row != (column % 4 == 0 ? 1 : 22)) grid.outside.insert({ column, row });
	Load(7, {});
	rPlacedBuildingRec far;
	far.Id = kMine;
	far.X = 53; // out of the way
	far.Y = 25;
	EXPECT_FALSE(city.HasPassage(far));
	grid.outside.clear();
	EXPECT_TRUE(city.HasPassage(far));
}

TEST_F(CityTest, TheFireBrigadeCountsBurningBuildingsItReachesByRoad)
{
	Load(7,
	    { { 1, PlacedBytes(kMine, 25, 30, 1, 1, 100) }, { 2, PlacedBytes(kMine, 25, 34, 1, 1, 100, 5) },
	        { 3, PlacedBytes(kMine, 28, 30, 1, 1, 100, 99) }, { 4, PlacedBytes(kMine, 25, 27, 1, 2, 100, 5) } });
	for (int y : { 31, 32, 33 })
		grid.cells[{ 25, y }] = 101; // road pieces
	grid.cells[{ 26, 30 }] = grid.cells[{ 27, 30 }] = 102;
	grid.cells[{ 25, 28 }] = grid.cells[{ 25, 29 }] = 103;
	// The building at 34 burns and is reached; the one out with the brigade (99) and the one
	// under construction do not count.
	EXPECT_EQ(city.CountRoadLinked(1), 1);
	// The reached one hands the road manager the first cell of wave 4, column by column:
	// (25, 33), three road steps from the station at (25, 30).
	EXPECT_EQ(cityHost.walkTargets, (std::vector<std::pair<std::int32_t, std::int32_t>> { { 25, 33 } }));
	grid.cells.erase({ 25, 32 });
	EXPECT_EQ(city.CountRoadLinked(1), 0);
	EXPECT_EQ(cityHost.walkTargets.size(), 1u) << "nothing reached, nothing handed on";
	city.CityLoading = 1;
	grid.cells[{ 25, 32 }] = 101;
	EXPECT_EQ(city.CountRoadLinked(1), 0);
}

TEST_F(CityTest, GuardHitPointsFollowDurabilityAndTheGuardsLevel)
{
	std::int32_t max = 0, hp = 0;
	EXPECT_EQ(city.GetGuardHp(kBarracks, 10, max, hp, 50), 480);
	EXPECT_EQ(max, 800);
	EXPECT_EQ(hp, 480); // 50 percent durability, 5 more and 5 for a barracks from level 5
	EXPECT_EQ(city.GetGuardHp(kBarracks, 10, max, hp, 0), 80);
	EXPECT_EQ(city.GetGuardHp(kMine, 1, max, hp, 50), 0); // no guard
	// A guard of base level 0 keeps its hit points unscaled by the level.
	EXPECT_GT(city.GetGuardHp(kTower, 3, max, hp, 100), 0);
	EXPECT_EQ(max, 1200);
}

TEST_F(CityTest, CityLogEntriesByKind)
{
	struct Case {
		int kind;
		std::uint16_t building;
		std::uint16_t a, b, c, d;
		std::string text;
	} const cases[] = {
		{ 1, 0, 0, 0, 0, 0, "City raid [Wolf]Attack" },
		{ 3, kMine, 0, 0, 0, 0, "B101broken" },
		{ 4, kMine, 0, 0, 0, 0, "" },
		{ 11, kMine, 0, 0, 0, 0, "Auto repairB101No resource cost" },
		{ 11, kMine, 5, 0, 7, 0, "Auto repairB101Spent gold5pcs food7pcs " },
		{ 12, 0, 5, 0, 0, 2, "City fought off Hades. Lost gold5pcs ,people2pcs " },
		{ 13, kMine, 34210, 3, 0, 0, "B101Search for  Shield3pcs " },
		{ 16, 0, 0, 0, 0, 0, "got Hadesattack " },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.kind);
		cityHost.log.clear();
		Body b(92, 61);
		b.I32(0).I32(0).U8(c.kind).U16(c.building).I32(0).U16(c.a).U16(c.b).U16(c.c).U16(c.d).U8(4).Bytes("Wolf");
		Receive(b);
		EXPECT_EQ(cityHost.log, std::vector<std::string> { c.text });
	}
}

TEST_F(CityTest, CutTextsNeverSplitABig5Pair)
{
	EXPECT_EQ(CutCityText("abc", 2), "ab");
	EXPECT_EQ(CutCityText("a\xA4\x77", 2), "a");
	EXPECT_EQ(CutCityText("\xA4\x77\xA4\xA4", 3), "\xA4\x77");
	EXPECT_EQ(ProtectTimeText(90), "1hr30min");
	EXPECT_EQ(ProtectTimeText(1440), "1Day ");
}

} // namespace
} // namespace orvel::test
