// The city's inhabitants: one farmer per connected group of fields and their work spell,
// the flyers' legs and start offsets, and the students of the schools.
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "data/TFNpc.h"
#include "features/village/ArchitectureFixture.h"
#include "features/village/CityFixture.h"
#include "features/village/Yorva_GdStruct.h"
#include "features/village/Yorva_Inhabitants.h"

namespace orvel::test {
namespace {

// Runs the farmer, flyer and student managers against a real city and grid, with time and chance
// under the test's control. Build puts a structure into the city, and the three managers read the
// same clock, city and grid through one set of links. Time moves only when a test adds to the
// clock, and queued draws settle the random choices. Structures are placed first, then Rebuild,
// AddDock or SpawnStudents derives the people, and updates or PrepareDraw move them on.
class FakeClock final : public CityClock {
public:
	int Random(int) override
	{
		// The requested range is ignored, so a queued value must already fit it. An empty queue
		// gives 99, which for a farmer means no work and no direction looked at.
		if (draws.empty()) return fallback;
		const int d = draws.front();
		draws.pop_front();
		return d;
	}
	double FrameClock() const override { return clock; }
	std::uint32_t TickCount() const override { return static_cast<std::uint32_t>(clock); }

	std::deque<int> draws;
	int fallback = 99;
	double clock = 10000;
};

class InhabitantsTest : public ArchitectureTest {
protected:
	void SetUp() override
	{
		ArchitectureTest::SetUp();
		city.SetHost(&cityHost);
		city.SetGrid(&m);
		city.SetTables(&buildings, &npcs);
		city.SetElements(&elements);
		const CityInhabitantLinks links { &clock, &city, &m };
		farmers.SetLinks(links);
		air.SetLinks(links);
		students.SetLinks(links);
	}
	int Build(int position, std::uint16_t id, int x, int y, int variant = 0)
	{
		// The result is the city's slot, which the farmer calls take. Position is the key for
		// m.Record, RemoveStruct, the docks and the schools, so the two must not be mixed.
		rPlacedBuildingRec r = Placed(id, x, y);
		r.Variant = static_cast<std::uint8_t>(variant);
		r.State = 1;
		return city.AddStruct(r, position, 0, 1);
	}
	void Frames(int n, double ms = 30)
	{
		for (int i = 0; i < n; ++i) {
			// Time advances before the managers run, so the first frame already sees a later
			// clock.
			clock.clock += ms;
			farmers.UpdateAll();
			air.UpdateAll();
		}
	}

	FakeClock clock;
	FakeCityHost cityHost;
	TFNpc npcs;
	TStructManage city;
	TFarmerManage farmers;
	TAirManage air;
	TStudentManage students;
};

TEST_F(InhabitantsTest, OneFarmerPerConnectedGroupOfFields)
{
	EXPECT_EQ(farmers.Count(), 0) << "no fields, no farmers";
	// Two touching fields, and a third apart.
	const int a = Build(1, 140, 30, 40), b = Build(2, 140, 31, 40), c = Build(3, 140, 36, 44);
	// One zero slot makes the product zero, so this checks all three placements at once.
	ASSERT_NE(a * b * c, 0);
	farmers.Rebuild();
	EXPECT_EQ(farmers.GroupOf(a), farmers.GroupOf(b));
	EXPECT_EQ(farmers.Count(), 2);
	EXPECT_NE(farmers.GroupOf(a), farmers.GroupOf(c));
	EXPECT_EQ(farmers.Farmer(1).Npc, TFarmerManage::kLook);
	EXPECT_EQ(farmers.Farmer(1).FarmSlot, a);
	EXPECT_EQ(farmers.Farmer(2).FarmSlot, c);
	// Removing the lone field takes its farmer off at once.
	ASSERT_TRUE(city.RemoveStruct(3, 140, false));
	// The city forgets the field by position 3, the farmers by slot c.
	farmers.RemoveFarm(c);
	EXPECT_EQ(farmers.Count(), 1);
	EXPECT_EQ(farmers.PlotOf(c), 0);
}

TEST_F(InhabitantsTest, SixteenthFieldFindsNoPlot)
{
	std::vector<int> slots;
	// Rows of seven with a free cell between neighbours keep the fields from joining; the last, i
	// = 15, lands on (26, 37).
	for (int i = 0; i < 16; ++i)
		slots.push_back(Build(1 + i, 140, 24 + 2 * (i % 7), 33 + 2 * (i / 7)));
	farmers.Rebuild();
	for (int i = 0; i < 15; ++i)
		EXPECT_NE(farmers.PlotOf(slots[static_cast<std::size_t>(i)]), 0) << i;
	EXPECT_EQ(farmers.PlotOf(slots[15]), 0);
	// A farmer may name the sixteenth field only while its CurrentPlot is 0.
	for (int n = 1; n <= TFarmerManage::kFarmers; ++n)
		EXPECT_NE(farmers.Farmer(n).FarmSlot == slots[15] && farmers.Farmer(n).CurrentPlot != 0, true) << n;
}

TEST_F(InhabitantsTest, LoneFarmerWorksThirtySeconds)
{
	const int slot = Build(1, 140, 30, 40);
	farmers.Rebuild();
	m.Record(1)->Byte19 = 2;
	clock.draws = { 99 }; // the first arrival: no work yet
	Frames(1);
	ASSERT_TRUE(farmers.PrepareDraw(1));
	EXPECT_FALSE(farmers.Farmer(1).Working);
	clock.draws = { 19 }; // 20 of 100: work
	Frames(1);
	EXPECT_TRUE(farmers.Farmer(1).Working);
	ASSERT_TRUE(farmers.PrepareDraw(1));
	EXPECT_TRUE(farmers.Farmer(1).Motion == 34 || farmers.Farmer(1).Motion == 35);
	// No frame runs from here on, so PrepareDraw alone must end the spell: still working at 29000
	// ms, finished at 30000.
	clock.clock += 29000;
	farmers.PrepareDraw(1);
	EXPECT_TRUE(farmers.Farmer(1).Working);
	clock.clock += 1000;
	farmers.PrepareDraw(1);
	EXPECT_FALSE(farmers.Farmer(1).Working);
	EXPECT_EQ(farmers.Farmer(1).FarmSlot, slot);
}

// Between two fields the farmer does not walk straight back: the first pass that finds only
// the field it came from keeps it standing, the next one takes it back.
TEST_F(InhabitantsTest, AFarmerTurnsBackOnlyAfterFindingNoOtherWay)
{
	const int a = Build(1, 140, 30, 40), b = Build(2, 140, 31, 40);
	farmers.Rebuild();
	ASSERT_EQ(farmers.Count(), 1);
	TFarmer &f = farmers.Farmer(1);
	ASSERT_EQ(f.FarmSlot, a);
	// The first draw is the work roll, the four zeros are the direction looks.
	clock.draws = { 99, 0, 0, 0, 0 }; // no work; every direction looked at
	Frames(1);
	ASSERT_EQ(f.FarmSlot, b);
	// The default draw neither works nor looks anywhere.
	Frames(1);
	// The bound makes a farmer that never arrives fail the assertion below instead of hanging the
	// test.
	for (int i = 0; i < 500 && !f.Arrived; ++i)
		Frames(1);
	ASSERT_TRUE(f.Arrived);
	clock.draws = { 99, 0, 0, 0, 0 };
	Frames(1);
	EXPECT_EQ(f.FarmSlot, b) << "only the field it came from: it stands once";
	EXPECT_EQ(f.StayCount, 1);
	clock.draws = { 99, 0 };
	Frames(1);
	EXPECT_EQ(f.FarmSlot, a);
	EXPECT_EQ(f.CurrentPlot, farmers.PlotOf(a));
	EXPECT_EQ(f.StayCount, 0);
}

TEST_F(InhabitantsTest, FlyersLeaveTheDockOffsetAndFlyEightLegs)
{
	air.UpdateAll(); // no dock: neither flies
	EXPECT_FALSE(air.Shown(1));
	ASSERT_NE(Build(7, 138, 30, 40), 0);
	EXPECT_EQ(air.AddDock(7), 1);
	// Adding the same dock again returns its existing number.
	EXPECT_EQ(air.AddDock(7), 1);
	air.Reset();
	air.AddDock(7);
	const double start = clock.clock;
	air.UpdateAll();
	EXPECT_EQ(air.Flyer(1).StartTime, start + 3500);
	EXPECT_EQ(air.Flyer(2).StartTime, start + 7000);
	// Exactly at its start time flyer 1 appears; flyer 2 has 3500 ms left.
	clock.clock = start + 3500;
	air.UpdateAll();
	ASSERT_TRUE(air.Shown(1));
	EXPECT_FALSE(air.Shown(2));
	const double dockX = air.Flyer(1).X, dockY = air.Flyer(1).Y;
	// Count the cell steps until it is back at its dock point.
	int steps = 0;
	GridCell last = air.Flyer(1).Cell;
	for (int frame = 0; frame < 20000; ++frame) {
		clock.clock += 30;
		air.UpdateAll();
		const TAirHum &a = air.Flyer(1);
		if (a.Phase == 1 && !(a.Cell == last)) {
			++steps;
			last = a.Cell;
		}
		if (a.Phase == 1) {
			EXPECT_GT(air.DepthKey(1), 99000) << "drawn over everything while flying";
		}
		// Without steps > 0 the loop could end at the dock before take-off.
		if (steps > 0 && a.Phase == 0 && a.Arrived) break;
	}
	EXPECT_EQ(steps, 24) << "8 legs of 3 cells";
	EXPECT_EQ(air.DepthKey(1), static_cast<std::int32_t>(dockY) - 25) << "back at the dock";
	EXPECT_EQ(air.Flyer(1).X, dockX);
	EXPECT_EQ(air.Flyer(1).Y, dockY);
	air.RemoveDock(7);
	EXPECT_EQ(air.DockAt(1), 0);
}

TEST_F(InhabitantsTest, StudentsOfTheSchools)
{
	const int home = 4;
	ASSERT_NE(Build(home, 124, 30, 40), 0);
	ASSERT_NE(Build(5, 124, 34, 40), 0);
	// These two draws choose the looks of students 1 and 2.
	clock.draws = { 0, 1 };
	students.SpawnStudents(home);
	EXPECT_EQ(students.Student(1).Npc, 14037u);
	EXPECT_EQ(students.Student(2).Npc, 14019u);
	const GridPoint p = m.CellToPixel({ 30, 40 });
	EXPECT_EQ(students.Student(1).X, p.X + 165);
	EXPECT_EQ(students.Student(1).BaseY, p.Y + 5);
	students.SpawnStudents(5);
	students.SpawnStudents(5);
	students.SpawnStudents(5);
	for (int n = 1; n <= 6; ++n)
		EXPECT_TRUE(students.Shown(n)) << n;
	// Nothing is updated in between: Shown reads the school's state at the moment of the call.
	m.Record(home)->State = 2;
	EXPECT_FALSE(students.Shown(1)) << "a school in state 2 hides its students";
	students.RemoveStudentsOf(5);
	EXPECT_FALSE(students.Shown(3));
}

} // namespace
} // namespace orvel::test
