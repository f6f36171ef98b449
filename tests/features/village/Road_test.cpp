// The city's roads: pictures from the neighbours, the road messages, the edit clicks, the
// townspeople's count and turns, and the fire brigade.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/village/ArchitectureFixture.h"
#include "features/village/CityFixture.h"
#include "features/village/Yorva_Road.h"

namespace orvel::test {
namespace {

// Feeds the road manager hand-built message bodies and reads back its pictures, slots and walkers.
// The manager shares the grid and city with the fixture, while this fake host supplies the
// pointer, the attack and fire flags, the draws and the clock. Roads are listed first; a frame
// then adds 100 ms and runs RefreshTick before UpdateWalkers. Clicks travel the other way and end
// up as recorded messages and notices in the city's host.
class FakeRoadHost final : public RoadHost {
public:
	GridPoint PointerCell() const override { return pointer; }
	bool CityUnderAttack() const override { return attack; }
	bool FireFlag() const override { return fire; }
	// The manager writes this flag too, which is how a test learns that the brigade is home.
	void SetFireFlag(bool On) override { fire = On; }
	int Random(int) override
	{
		// With nothing queued every draw is 0, so walkers behave the same on each run.
		if (draws.empty()) return 0;
		const int d = draws.front();
		draws.pop_front();
		return d;
	}
	double FrameClock() const override { return clock; }
	std::uint32_t TickCount() const override { return static_cast<std::uint32_t>(clock); }
	bool NpcIn9500s(std::uint32_t) const override { return false; }

	GridPoint pointer {};
	bool attack = false, fire = false;
	std::deque<int> draws;
	double clock = 10000;
};

struct RoadAt {
	int slot, x, y;
};

class RoadTest : public ArchitectureTest {
protected:
	void SetUp() override
	{
		ArchitectureTest::SetUp();
		city.SetHost(&cityHost);
		city.SetGrid(&m);
		roads.SetLinks(&host, &city, &m, &buildings, &elements);
	}
	void Receive(std::uint8_t sub, const std::string &rest)
	{
		// The reader gets a view that skips the 92 but keeps the sub number, so body has to live
		// until ReceiveMessage returns.
		const std::string body = std::string { static_cast<char>(92), static_cast<char>(sub) } + rest;
		net::BodyReader reader(92, std::string_view(body).substr(1), 2);
		roads.ReceiveMessage(sub, reader);
	}
	void List(const std::vector<RoadAt> &list)
	{
		// The list opens with a one-byte count, then five bytes a road: slot, x, y, 100 and 0.
		std::string b(1, static_cast<char>(list.size()));
		for (const RoadAt &r : list)
			b += { static_cast<char>(r.slot), static_cast<char>(r.x), static_cast<char>(r.y), 100, 0 };
		Receive(13, b);
	}
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i) {
			host.clock += 100;
			roads.RefreshTick();
			roads.UpdateWalkers();
		}
	}

	FakeRoadHost host;
	FakeCityHost cityHost;
	TStructManage city;
	TRoadManage roads;
};

TEST_F(RoadTest, PictureFollowsTheNeighbours)
{
	struct Case {
		std::vector<int> dirs;
		std::uint32_t picture;
	};
	// One neighbour gives an end piece, two a straight or a bend, three or four the junction
	// 20300. A lone road shares 20241 with the straight along directions 2 and 3.
	const Case cases[] = {
		{ {}, 20241 },
		{ { 1 }, 20281 },
		{ { 2 }, 20271 },
		{ { 3 }, 20280 },
		{ { 4 }, 20270 },
		{ { 1, 4 }, 20240 },
		{ { 2, 3 }, 20241 },
		{ { 3, 4 }, 20290 },
		{ { 2, 4 }, 20292 },
		{ { 1, 2 }, 20291 },
		{ { 1, 3 }, 20293 },
		{ { 1, 2, 3 }, 20300 },
		{ { 1, 2, 3, 4 }, 20300 },
	};
	// Indexed by direction: 1 west, 2 south, 3 north, 4 east; entry 0 is a filler.
	const GridPoint step[] = { {}, { -1, 0 }, { 0, 1 }, { 0, -1 }, { 1, 0 } };
	for (const Case &c : cases) {
		// Roads and grid are both emptied because each case uses the same slots and cells again.
		roads.Reset();
		m.ClearAll();
		std::vector<RoadAt> list { { 1, 35, 40 } };
		for (const int d : c.dirs)
			list.push_back({ 1 + d, 35 + step[d].X, 40 + step[d].Y });
		List(list);
		EXPECT_EQ(roads.Picture(1), c.picture) << c.dirs.size() << " neighbours";
	}
}

TEST_F(RoadTest, StraightNeighboursOfAJunctionShowTheApproach)
{
	// A T: the junction at (35, 40) with roads west, south and east of it.
	Receive(12, { 1, 35, 40 });
	// Message 12 adds a single road, so it carries no count.
	Receive(12, { 2, 34, 40 });
	Receive(12, { 3, 36, 40 });
	Receive(12, { 4, 35, 41 });
	EXPECT_EQ(roads.Picture(1), 20300u);
	EXPECT_EQ(roads.Picture(4), 20251u) << "the junction lies in direction 3";
	// The older neighbours take theirs at the full refresh, 3 s after the last road.
	EXPECT_EQ(roads.Picture(2), 20270u);
	// 2900 ms is just short of the 3 s wait; the 200 added next take it to 3100.
	host.clock += 2900;
	roads.RefreshTick();
	EXPECT_EQ(roads.Picture(2), 20270u);
	host.clock += 200;
	roads.RefreshTick();
	EXPECT_EQ(roads.Picture(2), 20261u) << "in direction 4";
	EXPECT_EQ(roads.Picture(3), 20250u) << "in direction 1";
	EXPECT_EQ(roads.Picture(4), 20251u);
	// A road marks its cell with 100 plus its slot, here 100 + 4.
	EXPECT_EQ(m.GetGridCell({ 35, 41 }, 1, false), 104);
	EXPECT_EQ(roads.Count(), 4);
	EXPECT_EQ(roads.Durability(1), buildings.GetBuildingCost(122, 1));
}

TEST_F(RoadTest, MessagesAddRemoveAndRepair)
{
	ASSERT_EQ(m.AddBuilding(9, Placed(98, 30, 40), 1), 0);
	// Only the first entry can stand: the second hits the building, and slots 0 and 101 are out of
	// range.
	List({ { 1, 31, 40 }, { 2, 30, 40 }, { 0, 32, 40 }, { 101, 33, 40 } });
	EXPECT_EQ(roads.RoadAt(31, 40), 1);
	EXPECT_EQ(roads.RoadAt(30, 40), 0) << "a building's cell";
	EXPECT_EQ(roads.Count(), 1);
	EXPECT_FALSE(roads.AddRoad(1, 33, 5, 40)) << "slot in use";
	EXPECT_EQ(roads.RoadAt(0, 0), 0);
	// The refused entry left slot 2 free.
	EXPECT_EQ(roads.FreeSlot(), 2);

	// The new durability is two bytes, low byte first: 7, 0 reads as 7.
	Receive(15, { 1, 7, 0 });
	EXPECT_EQ(roads.Durability(1), 7);
	Receive(15, { 2, 9, 0 }); // no road there
	EXPECT_EQ(roads.Durability(2), 0);
	Receive(14, { 1 });
	EXPECT_EQ(roads.RoadAt(31, 40), 0);
	// Removal must also free the grid cell, or nothing could be built there again.
	EXPECT_EQ(m.GetGridCell({ 31, 40 }, 1, false), 0);
	EXPECT_EQ(roads.Count(), 0);
}

TEST_F(RoadTest, DeleteAndRepairClicks)
{
	List({ { 7, 31, 40 } });
	struct Case {
		bool repair, attack;
		GridPoint pointer;
		std::vector<std::pair<int, int>> sent;
		std::size_t notices;
	};
	// A sent 13 asks for deletion, whereas a received 13 is the road list. A click only sends and
	// leaves the road standing, so the repair case still finds slot 7.
	const Case cases[] = {
		{ false, false, { 31, 40 }, { { 92, 13 } }, 0 },
		{ true, false, { 31, 40 }, { { 92, 15 } }, 0 },
		{ false, true, { 31, 40 }, {}, 1 },
		{ true, true, { 31, 40 }, {}, 1 },
		{ false, false, { 32, 40 }, {}, 0 }, // no road under the pointer
	};
	for (const Case &c : cases) {
		cityHost.sent.clear();
		cityHost.notices.clear();
		city.RequestBody.clear();
		host.attack = c.attack;
		host.pointer = c.pointer;
		c.repair ? roads.RepairRoadClick() : roads.DeleteRoadClick();
		EXPECT_EQ(cityHost.sent, c.sent);
		EXPECT_EQ(cityHost.notices.size(), c.notices);
		if (c.notices != 0) {
			EXPECT_EQ(cityHost.notices[0], "Can't delete on attack");
		}
		if (!c.sent.empty()) {
			// The request body is just the road's slot in one byte.
			EXPECT_EQ(city.RequestBody, std::string(1, '\x07'));
		}
	}
}

// Only the worker look with the raised drawing is lifted, and only in its working motions.
TEST(RoadWorkerTest, TheRaisedWorkerLookIsDrawnHigherWhileItWorks)
{
	struct Case {
		std::uint32_t look;
		std::uint8_t group, dir;
		std::int32_t lift;
	};
	// Direction 2 lifts by 66 pixels, the other directions tried by 70. Groups 4 and 7 sit on
	// either side of the working groups 5 and 6.
	for (const Case c : { Case { 14006, 5, 2, -66 }, Case { 14006, 6, 2, -66 }, Case { 14006, 5, 1, -70 },
	         Case { 14006, 6, 7, -70 }, Case { 14006, 4, 2, 0 }, Case { 14006, 7, 2, 0 }, Case { 14005, 5, 2, 0 } })
		EXPECT_EQ(TRoadManage::WorkOffsetY(c.look, c.group, c.dir), c.lift) << c.look << " " << int(c.group) << " " << int(c.dir);
}

TEST_F(RoadTest, WalkersFollowThePeople)
{
	struct Case {
		float people;
		int walkers;
	};
	// One walker for every ten people, rounded down and capped at 20: 199.9 gives 19, 500 gives
	// 20.
	for (const Case c : { Case { 0, 0 }, Case { 35, 3 }, Case { 199.9f, 19 }, Case { 500, 20 } }) {
		city.People = c.people;
		EXPECT_EQ(roads.WalkerCount(), c.walkers) << c.people;
	}
	city.People = 35;
	List({ { 1, 30, 40 }, { 2, 31, 40 }, { 3, 32, 40 } });
	Frames(30);
	for (int i = 1; i <= 3; ++i) {
		EXPECT_NE(roads.Walker(i).CurrentRoad, 0) << i;
		EXPECT_TRUE(roads.WalkerShown(i));
	}
	EXPECT_EQ(roads.Walker(1).Npc, 14037u);
	EXPECT_FALSE(roads.WalkerShown(4));
	EXPECT_FALSE(roads.WalkerShown(21));
}

TEST_F(RoadTest, DeadEndTurnsOnTheSecondTry)
{
	List({ { 1, 30, 40 }, { 2, 31, 40 }, { 3, 32, 40 } });
	TRoadHum &w = roads.Walker(1);
	// The walker stands on the east end, having come from road 2 to its west.
	roads.PlaceWalker(w, 3);
	w.PreviousRoad = 2;
	w.CameFrom = 1;
	roads.ChooseNextRoad(w);
	EXPECT_EQ(w.CurrentRoad, 3);
	EXPECT_EQ(w.StayCount, 1);
	roads.ChooseNextRoad(w);
	EXPECT_EQ(w.CurrentRoad, 2);
	EXPECT_EQ(w.PreviousRoad, 3);
	// Back on road 2, the road it left lies to the east, hence direction 4.
	EXPECT_EQ(w.CameFrom, 4);
	// On the middle road it goes on west, never back east.
	roads.ChooseNextRoad(w);
	EXPECT_EQ(w.CurrentRoad, 1);
}

TEST_F(RoadTest, FireBrigadePutsOutTheFireAndGoesHome)
{
	// Road along y = 40; the fire station south of its east end, a burning house north of
	// its west end.
	ASSERT_EQ(m.AddBuilding(5, Placed(136, 34, 41), 1), 0);
	ASSERT_EQ(m.AddBuilding(6, Placed(98, 30, 39), 1), 0);
	// Fire goes from 'c' while burning to 'b' once the brigade has dealt with it, then to 0.
	m.Record(6)->Fire = 'c';
	List({ { 1, 30, 40 }, { 2, 31, 40 }, { 3, 32, 40 }, { 4, 33, 40 }, { 5, 34, 40 } });
	host.fire = true;
	// The start cell is road 5, directly north of the station. Flag and start are set before
	// RespawnWalkers, which puts the brigade out.
	roads.SetFireStart(34, 40);
	roads.RespawnWalkers();
	// Slot 21 is the station's own townsperson, 22 the brigade.
	TRoadHum &brigade = roads.Walker(22);
	ASSERT_EQ(brigade.Npc, TRoadManage::kFireBrigade);
	EXPECT_NE(brigade.CurrentRoad, 0) << "put on the roads at once";

	double putOutAt = 0;
	// Ends when the manager clears the fire flag, or after 600 frames, one minute of game time.
	for (int frame = 0; frame < 600 && host.fire; ++frame) {
		Frames(1);
		if (m.Record(6)->Fire == 'b' && putOutAt == 0) putOutAt = host.clock;
		if (m.Record(6)->Fire == 0 && cityHost.chat.size() == 1 && putOutAt > 0) {
			EXPECT_GE(host.clock - putOutAt, 4900);
			// The -1 keeps the time from being recorded or checked a second time.
			putOutAt = -1;
		}
	}
	ASSERT_EQ(cityHost.chat.size(), 1u);
	EXPECT_EQ(cityHost.chat[0], "B98 fire has been extinguished");
	EXPECT_EQ(m.Record(6)->Fire, 0);
	EXPECT_FALSE(host.fire) << "back at the station";
	EXPECT_EQ(roads.Walker(22).Npc, 0u) << "the brigade left the roads";
	// Both slots carry the same look, so only the emptied slot 22 shows that the brigade has left.
	EXPECT_EQ(roads.Walker(21).Npc, TRoadManage::kFireBrigade);
}

} // namespace
} // namespace orvel::test
