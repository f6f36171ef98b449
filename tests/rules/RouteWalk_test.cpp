// Route walking and automatic travel: the stored route's message, frames of a stored walk
// (one walk per map, 88/101 only when the walker restarts on its own, 88/102 on arrival,
// 88/13 off the route), long legs, following a player across maps, the walk to a point and
// its continuation, and short bodies of every route message.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/SceneHost.h"
#include "net/BodyReader.h"
#include "rules/FakeRouteWorld.h"
#include "rules/RouteWalk.h"
#include "rules/RulesTestKit.h"
#include "support/NeutralSceneHost.h"

namespace orvel {
namespace {

using test::FakeRouteWorld;

// A route body, with its walking steps.
class RouteBytes : public test::BodyBytes {
public:
	using BodyBytes::BodyBytes;
	// One step: number, points (map, x, y), NPC index, mode.
	RouteBytes &Step(int number, std::initializer_list<std::array<int, 3>> points, int npc = 0, int mode = 0)
	{
		U16(number).U8(static_cast<int>(points.size()));
		for (const auto &p : points)
			U16(p[0]).U16(p[1]).U16(p[2]);
		U16(npc).U8(mode);
		return *this;
	}
};

class RouteWalkTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		player->Id = 7;
		player->MapNo = 10001;
		player->PlaceAt(400, 300);
		world.player = player.get();
		route.SetWorld(&world);
		route.BuildCoarseGrid(200, 200);
	}
	void Feed(void (TPlayerRoute::*handler)(net::BodyReader &), const std::string &body)
	{
		net::BodyReader reader(88, body, 2);
		(route.*handler)(reader);
	}
	void StoreRoute(const RouteBytes &steps, int count)
	{
		RouteBytes body(12);
		body.U16(count);
		Feed(&TPlayerRoute::RevRoute, body.Text() + steps.Text().substr(1));
	}
	void Travel(int map, int x, int y)
	{
		Feed(&TPlayerRoute::RevAutoTravel, RouteBytes(21).U16(map).U16(x).U16(y).Text());
	}
	void WalkStep(int index, int start)
	{
		Feed(&TPlayerRoute::RevRouteStep, RouteBytes(13).U16(index).U8(start).Text());
	}
	// The walker's own motion: it reaches its walk target and stands, its path walked.
	void Arrive()
	{
		player->MapX = player->WalkTargetX;
		player->MapY = player->WalkTargetY;
		Stand();
	}
	void Stand()
	{
		player->Standing = 1;
		player->RouteIndex = player->RouteLength;
	}
	int Count(int message) const
	{
		int n = 0;
		for (int m : world.sent)
			n += m == message;
		return n;
	}
	void Frame()
	{
		route.StepRoute();
		route.ContinueAutoTravel();
	}

	std::unique_ptr<TPlayer> player;
	FakeRouteWorld world;
	TPlayerRoute route;
};

TEST_F(RouteWalkTest, TheRouteMessageStoresItsStepsOrNothing)
{
	RouteBytes steps(0);
	steps.Step(31, { { { 10001, 600, 400 } }, { { 10002, 300, 200 } } }, 3, 0).Step(32, { { { 10002, 500, 500 } } });
	StoreRoute(steps, 2);
	ASSERT_EQ(route.RouteStepCount, 2);
	EXPECT_EQ(route.StepAt(1).StepNo, 31u);
	EXPECT_EQ(route.StepAt(1).PointCount, 2);
	EXPECT_EQ(route.StepAt(1).PointMap[2], 10002);
	EXPECT_EQ(route.StepAt(1).PointY[2], 200);
	EXPECT_EQ(route.StepAt(1).NpcIndex, 3);
	EXPECT_EQ(route.StepAt(2).PointX[1], 500);

	// A route that cannot be stored whole leaves the stored one as it was.
	RouteBytes eleven(0);
	eleven.Step(1,
	    { { { 1, 1, 1 } }, { { 1, 1, 1 } }, { { 1, 1, 1 } }, { { 1, 1, 1 } }, { { 1, 1, 1 } }, { { 1, 1, 1 } },
	        { { 1, 1, 1 } }, { { 1, 1, 1 } }, { { 1, 1, 1 } }, { { 1, 1, 1 } }, { { 1, 1, 1 } } });
	RouteBytes one(0);
	one.Step(9, { { { 10001, 1, 1 } } });
	const std::string cases[] = {
		RouteBytes(12).U16(1).Text() + eleven.Text().substr(1), // eleven points
		RouteBytes(12).U16(1001).Text() + one.Text().substr(1), // over 1,000 steps
		RouteBytes(12).U16(2).Text() + one.Text().substr(1), // the second step missing
		RouteBytes(12).U16(1).Text() + one.Cut(1).substr(1), // the mode byte cut off
		RouteBytes(12).U8(1).Text(), // the count cut short
	};
	for (const std::string &body : cases) {
		Feed(&TPlayerRoute::RevRoute, body);
		EXPECT_EQ(route.RouteStepCount, 2);
		EXPECT_EQ(route.StepAt(1).StepNo, 31u);
	}
	// No steps: only the count.
	StoreRoute(RouteBytes(0), 0);
	EXPECT_EQ(route.RouteStepCount, 0);
	EXPECT_EQ(route.StepAt(1).StepNo, 31u);
}

TEST_F(RouteWalkTest, AStoredWalkWalksOncePerMapRestartsOnItsOwnAndEndsOnArrival)
{
	RouteBytes steps(0);
	steps.Step(1, { { { 10001, 1400, 300 } }, { { 10002, 300, 200 } } }, 3);
	StoreRoute(steps, 1);
	WalkStep(1, 1);
	ASSERT_EQ(route.RouteActive, 1);

	// The first frame on a map walks without telling the server.
	Frame();
	EXPECT_EQ(route.RouteWalking, 1);
	EXPECT_EQ(route.RouteLastMap, 10001);
	EXPECT_EQ(Count(88101), 0);
	EXPECT_EQ(player->WalkTargetX, 1400 / 40 * 40 + 22);
	// The walk ends short of the point: the pointer retry, then a walk of its own (88/101).
	player->MapX = 900;
	Stand();
	route.RouteWalking = 0;
	Frame();
	ASSERT_EQ(world.pointerWalks.size(), 1u);
	EXPECT_EQ(world.pointerWalks[0], (PlannerCell { 1400, 300 }));
	EXPECT_EQ(Count(88101), 0);
	route.RouteWalking = 0;
	Frame();
	EXPECT_EQ(Count(88101), 1);
	EXPECT_EQ(player->RouteTravelFlag, 1);

	// Onto the second map: a walk there, then within 40 pixels of the point the walk ends.
	player->MapNo = 10002;
	player->PlaceAt(100, 100);
	route.RouteWalking = 0;
	Frame();
	EXPECT_EQ(route.RouteLastMap, 10002);
	player->PlaceAt(300 + 39, 200 - 39);
	route.RouteWalking = 0;
	Frame();
	EXPECT_EQ(route.RouteActive, 0);
	EXPECT_EQ(Count(88102), 1);
	EXPECT_EQ(player->RouteTravelFlag, 0);
	ASSERT_EQ(world.talks.size(), 1u);
	EXPECT_EQ(world.talks[0], (std::pair<int, bool> { 3, true }));
	Frame();
	EXPECT_EQ(Count(88102), 1);
}

TEST_F(RouteWalkTest, OffTheRouteTheWalkEndsWith88_13)
{
	RouteBytes steps(0);
	steps.Step(1, { { { 10005, 100, 100 } } }).Step(2, { { { 10001, 100, 100 } } });
	StoreRoute(steps, 2);
	WalkStep(1, 1);
	Frame();
	EXPECT_EQ(Count(88013), 1);
	EXPECT_EQ(route.RouteActive, 0);
	// A start point past the step's points is off the route too.
	WalkStep(2, 2);
	Frame();
	EXPECT_EQ(Count(88013), 2);
	// Steps outside the stored ones, or a city map, start nothing.
	WalkStep(3, 1);
	WalkStep(0, 1);
	EXPECT_EQ(route.RouteActive, 0);
	player->MapNo = 61001;
	WalkStep(2, 1);
	EXPECT_EQ(route.RouteActive, 0);
}

TEST_F(RouteWalkTest, ABattleHoldsTheWalkUntilTheFieldIsGone)
{
	RouteBytes steps(0);
	steps.Step(1, { { { 10001, 1400, 300 } } });
	StoreRoute(steps, 1);
	WalkStep(1, 1);
	Frame();
	route.RouteWalking = 0;
	Arrive();
	player->MapX = 800;
	world.inBattle = true;
	Frame();
	EXPECT_EQ(route.RouteInterrupted, 1);
	world.inBattle = false;
	world.battleField = true;
	route.RouteRetryPending = 0;
	Frame();
	EXPECT_EQ(route.RouteWalking, 0);
	world.battleField = false;
	Frame();
	EXPECT_EQ(route.RouteWalking, 1);
	EXPECT_EQ(route.RouteInterrupted, 0);
}

TEST_F(RouteWalkTest, ALegOfMoreThan8000PixelsIsSplitHalfway)
{
	for (const auto &[distance, split] : { std::pair { 8000, false }, std::pair { 8001, true } }) {
		SetUp();
		world.sent.clear();
		world.doorMap = 10001;
		world.doorTarget = 10002;
		world.doorX = 400 + distance;
		world.doorY = 300;
		Feed(&TPlayerRoute::RevAutoTravel, RouteBytes(21).U16(10002).U16(100).U16(100).Text());
		ASSERT_EQ(route.TravelMode, 1);
		Frame(); // the first walk on the map
		player->PlaceAt(400, 300);
		route.RouteWalking = 0;
		Frame(); // the pointer retry
		route.RouteWalking = 0;
		Frame(); // a walk of its own
		EXPECT_EQ(Count(88101), 1) << distance;
		EXPECT_EQ(route.SceneRoute.LegCount, split ? 2 : 1) << distance;
		if (split) {
			EXPECT_EQ(route.SceneRoute.Legs[1].DoorX, 400 + distance / 2);
			EXPECT_EQ(route.SceneRoute.Legs[2].DoorX, 400 + distance);
			EXPECT_EQ(route.SceneRoute.Legs[1].SecondMap, 10001);
		}
	}
}

TEST_F(RouteWalkTest, AutomaticTravelArrivesOnTheTargetMapOrCannotGo)
{
	Feed(&TPlayerRoute::RevAutoTravel, RouteBytes(21).U16(10003).U16(100).U16(100).Text());
	EXPECT_EQ(route.RouteActive, 0);
	ASSERT_EQ(world.notices.size(), 1u);
	EXPECT_EQ(world.notices[0], (std::pair<std::string, int> { "Can't go", 2000 }));
	// The own map: one empty leg; within reach of the target the walk ends.
	Feed(&TPlayerRoute::RevAutoTravel, RouteBytes(21).U16(10001).U16(420).U16(320).Text());
	EXPECT_EQ(route.SceneRoute.LegCount, 1);
	Frame();
	EXPECT_EQ(route.RouteActive, 0);
	EXPECT_EQ(Count(88102), 1);
}

// Every start of a route walk ends the auto-play walk, also a travel that cannot go; a stored
// step without points starts nothing and leaves it.
TEST_F(RouteWalkTest, StartingARouteWalkStopsTheAutoPlayWalk)
{
	RouteBytes steps(0);
	steps.Step(1, { { { 10001, 1400, 300 } } }).Step(2, {});
	StoreRoute(steps, 2);
	struct Case {
		const char *start;
		std::function<void()> run;
		std::uint8_t walking;
	};
	const Case cases[] = {
		{ "stored step", [this] { WalkStep(1, 1); }, 0 },
		{ "step without points", [this] { WalkStep(2, 1); }, 1 },
		{ "travel", [this] { Travel(10001, 420, 320); }, 0 },
		{ "travel that cannot go", [this] { Travel(10003, 100, 100); }, 0 },
	};
	for (const Case &c : cases) {
		player->AutoWalking = 1;
		c.run();
		EXPECT_EQ(player->AutoWalking, c.walking) << c.start;
	}
}

TEST_F(RouteWalkTest, FollowingTargetsTheOtherMapThenStopsWhenTheFollowedIsNotShown)
{
	TWHumManage registry;
	WHumManage = &registry;
	THumManage manage;
	HumManage = &manage;
	TWorldPlayer followed;
	followed.Id = 99;
	followed.MapNumber = 10002;
	registry.Store(followed);
	world.doorMap = 10001;
	world.doorTarget = 10002;
	world.doorX = 1200;
	world.doorY = 300;
	route.FollowMode = 1;
	route.FollowId = 99;
	route.TravelMode = 1;
	route.RouteActive = 1;
	Frame();
	EXPECT_EQ(route.TravelTargetMap, 10002);
	EXPECT_EQ(route.TravelTargetX, 0);
	EXPECT_EQ(route.RouteWalking, 1);
	// On the shared map the followed player must be among the characters shown.
	player->MapNo = 10002;
	Frame();
	EXPECT_EQ(route.FollowMode, 0);
	EXPECT_EQ(route.RouteActive, 0);
	EXPECT_EQ(Count(88102), 1);
	// A followed player on a map with scene rule 0x80 is not followed.
	route.FollowMode = 1;
	route.FollowId = 99;
	route.RouteActive = 1;
	world.flaggedMap = 10002;
	Frame();
	EXPECT_EQ(route.FollowMode, 0);
	// 88/103 moves the followed player's map; an id the table lacks changes nothing.
	Feed(&TPlayerRoute::HandleFollowPosition, RouteBytes(103).I32(99).U16(10003).Text());
	Feed(&TPlayerRoute::HandleFollowPosition, RouteBytes(103).I32(98).U16(10004).Text());
	EXPECT_EQ(registry.At(registry.IndexOfId(99))->MapNumber, 10003);
	HumManage = nullptr;
	WHumManage = nullptr;
}

TEST_F(RouteWalkTest, TheWalkToAPointContinuesLegByLegAndEndsWhenStuckOrArrived)
{
	// Not walking: nothing at all.
	route.WalkToPoint(900, 300);
	EXPECT_EQ(player->WalkTargetX, 400);
	route.WalkToRoutePoint(1600, 300);
	EXPECT_EQ(route.MapFrameTargetX, 1600);
	EXPECT_EQ(player->Standing, 0);
	// A leg ends on its target cell: the next one starts from there.
	Arrive();
	route.ContinueAutoTravel();
	EXPECT_EQ(route.RouteWalking, 0); // the target's coarse cell is the destination's
	route.WalkToRoutePoint(1600, 300);
	player->PlaceAt(400, 300);
	for (int frame = 0; frame < 11; ++frame)
		route.ContinueAutoTravel();
	EXPECT_EQ(route.RouteWalking, 1);
	route.ContinueAutoTravel();
	EXPECT_EQ(route.RouteWalking, 0); // more than ten frames without moving
	// A point coordinate of 0 ends route walking.
	route.RouteActive = 1;
	route.WalkToRoutePoint(0, 300);
	EXPECT_EQ(route.RouteActive, 0);
}

// A walk to a point on a house floor that finds a path ends the piano playing; with no path
// the player stays and plays on.
TEST_F(RouteWalkTest, AHouseWalkThatFindsAPathLeavesThePiano)
{
	test::NeutralSceneHost scene;
	SetSceneHost(&scene);
	player->MapNo = 64000;
	player->HouseArea = 0;
	for (const bool found : { false, true }) {
		world.housePath = found ? std::vector<PlannerCell> { { 400, 300 }, { 500, 300 } } : std::vector<PlannerCell> {};
		player->PlayingPiano = 1;
		route.RouteWalking = 1;
		route.WalkToPoint(500, 300);
		EXPECT_EQ(player->PlayingPiano, found ? 0 : 1) << found;
	}
	SetSceneHost(nullptr);
}

// A walk from the shore to a water cell deploys the first bag boat that may go, once
// until the vehicle manager answers.
TEST_F(RouteWalkTest, AWalkOntoWaterFromTheShoreDeploysAQualifyingBoatOnce)
{
	constexpr std::uint16_t kBoat = 48100, kCart = 48200;
	const ShoreBagItem boat { kBoat, 100, 0, 2, 2, 1800 };
	struct Case {
		const char *name;
		std::function<void(FakeRouteWorld &, TPlayer &, ShoreBagItem &)> change;
		int sentSlot; // 0: nothing is sent
	} cases[] = {
		{ "a boat", [](FakeRouteWorld &, TPlayer &, ShoreBagItem &) {}, 4 },
		{ "worn to its limit", [](FakeRouteWorld &, TPlayer &, ShoreBagItem &b) { b.wear = 1800; }, 0 },
		{ "riding a partner", [](FakeRouteWorld &, TPlayer &p, ShoreBagItem &) { p.Mounted = 1; }, 0 },
		{ "the vehicle in use", [](FakeRouteWorld &, TPlayer &p, ShoreBagItem &) { p.VehicleItem = kBoat; }, 0 },
		{ "already out", [](FakeRouteWorld &, TPlayer &, ShoreBagItem &b) { b.vehicleState = 2; }, 0 },
		{ "fifty parked", [](FakeRouteWorld &w, TPlayer &, ShoreBagItem &) { w.parked = 50; }, 0 },
		{ "deployed on the map", [](FakeRouteWorld &w, TPlayer &, ShoreBagItem &) { w.deployedItem = kBoat; }, 0 },
		{ "a leader whose team fills it",
		    [](FakeRouteWorld &, TPlayer &p, ShoreBagItem &) {
			    p.TeamMemberCount = 2;
			    p.TeamMember[0].Id = p.Id;
		    },
		    0 },
		{ "a member of another's team",
		    [](FakeRouteWorld &, TPlayer &p, ShoreBagItem &) {
			    p.TeamMemberCount = 2;
			    p.TeamMember[0].Id = 99;
		    },
		    4 },
	};
	for (const Case &c : cases) {
		SetUp();
		world.sent.clear();
		world.parked = 0;
		world.deployedItem = 0;
		world.vehicleRequest = {};
		ShoreBagItem b = boat;
		c.change(world, *player, b);
		world.bag = { { 2, { kCart, 0, 0, 1, 2, 1800 } }, { 4, b } };
		// The player stands on land at fine cell (20, 15); the target's cell is water, and
		// so is one cell of the window around the player.
		world.cells.entries = { { { 26, 16 }, 2 }, { { 23, 17 }, 2 } };
		route.DeployPending = 0;
		route.WalkToRoutePoint(12 * 40 + 22, 7 * 40 + 35);
		EXPECT_EQ(Count(15014), c.sentSlot != 0 ? 1 : 0) << c.name;
		if (c.sentSlot == 0) continue;
		EXPECT_EQ(world.vehicleRequest, (std::pair { c.sentSlot, int(kBoat) })) << c.name;
		EXPECT_EQ(route.DeployCellX, 23);
		EXPECT_EQ(route.DeployCellY, 17);
		// The answer has not come: a second walk asks nothing.
		route.WalkToRoutePoint(12 * 40 + 22, 7 * 40 + 35);
		EXPECT_EQ(Count(15014), 1) << c.name;
	}
	// No water in the window around the player: nothing goes.
	SetUp();
	world.sent.clear();
	world.cells.entries = { { { 26, 16 }, 2 } };
	route.DeployPending = 0;
	route.WalkToRoutePoint(12 * 40 + 22, 7 * 40 + 35);
	EXPECT_EQ(Count(15014), 0);
}

TEST_F(RouteWalkTest, QueuedConversationsRunOnceWhenTheirNpcIsThere)
{
	struct Case {
		int index;
		int expected;
	};
	for (const Case c : { Case { 0, 0 }, Case { 11, 0 }, Case { 5, 0 }, Case { 4, 4 } }) {
		route.PendingTalkNpc = 0;
		Feed(&TPlayerRoute::RevPendingTalkNpc, RouteBytes(20).U8(c.index).Text());
		EXPECT_EQ(route.PendingTalkNpc, c.expected) << c.index;
	}
	route.TalkToPendingNpc();
	ASSERT_EQ(world.talks.size(), 1u);
	EXPECT_EQ(world.talks[0], (std::pair<int, bool> { 4, false }));
	EXPECT_EQ(route.PendingTalkNpc, 0);
	// A guide row above 9 is cleared without a conversation.
	Feed(&TPlayerRoute::RevGuideNo, RouteBytes(15).U8(12).Text());
	EXPECT_EQ(route.PendingGuideNo, 12);
	route.TalkToGuideNpc();
	EXPECT_EQ(route.PendingGuideNo, 0);
	EXPECT_EQ(world.talks.size(), 1u);
}

TEST_F(RouteWalkTest, TheRouteTravelFlagReachesTheLocalPlayerAndItsTeam)
{
	THumManage manage;
	HumManage = &manage;
	TPlayers &member = Players.Make(5);
	member.Id = 12;
	player->TeamState = 1;
	player->TeamMemberCount = 1;
	player->TeamMemberAt(1) = { 12, 5 };
	Feed(&TPlayerRoute::RevRouteTravelOn, RouteBytes(38).I32(7).Text());
	EXPECT_EQ(player->RouteTravelFlag, 1);
	EXPECT_EQ(member.RouteTravelFlag, 1);
	Feed(&TPlayerRoute::RevRouteTravelOff, RouteBytes(39).I32(7).Text());
	EXPECT_EQ(member.RouteTravelFlag, 0);
	Players.FreeAll();
	HumManage = nullptr;
}

TEST_F(RouteWalkTest, ShortBodiesChangeNothing)
{
	using Handler = void (TPlayerRoute::*)(net::BodyReader &);
	RouteBytes steps(0);
	steps.Step(1, { { { 10001, 1400, 300 } } });
	StoreRoute(steps, 1);
	const std::pair<Handler, std::string> cases[] = {
		{ &TPlayerRoute::RevRouteStep, RouteBytes(13).U16(1).Text() },
		{ &TPlayerRoute::RevRouteStepHeld, RouteBytes(16).U8(1).Text() },
		{ &TPlayerRoute::RevGuideNo, RouteBytes(15).Text() },
		{ &TPlayerRoute::RevPendingTalkNpc, RouteBytes(20).Text() },
		{ &TPlayerRoute::RevAutoTravel, RouteBytes(21).U16(10001).U16(5).U8(1).Text() },
		{ &TPlayerRoute::RevRouteTravelOn, RouteBytes(38).U16(7).Text() },
		{ &TPlayerRoute::RevRouteTravelOff, RouteBytes(39).U16(7).Text() },
		{ &TPlayerRoute::RevWorldPlayerMap, RouteBytes(40).I32(7).U8(1).Text() },
		{ &TPlayerRoute::HandleFollowPosition, RouteBytes(103).I32(7).U8(1).Text() },
	};
	for (const auto &[handler, body] : cases) {
		EXPECT_NO_THROW(Feed(handler, body)) << static_cast<int>(body[0]);
		EXPECT_EQ(route.RouteActive, 0) << static_cast<int>(body[0]);
		EXPECT_EQ(route.PendingGuideNo, 0);
		EXPECT_EQ(player->RouteTravelFlag, 0);
	}
	EXPECT_TRUE(world.sent.empty());
}

TEST_F(RouteWalkTest, TheRouteItemAsksAndSendsUnlessInATeam)
{
	route.AskRouteItem(400);
	EXPECT_TRUE(world.question.empty());
	EXPECT_EQ(world.statusHidden, 0);
	route.AskRouteItem(500);
	EXPECT_EQ(route.RouteItemId, 500);
	ASSERT_TRUE(world.onOk);
	EXPECT_EQ(world.question, "Want to become?Map\xA1\x76leader?") << "the name closes with the Big5 corner bracket";
	EXPECT_EQ(world.statusHidden, 1) << "the status window goes once the question shows";
	world.onOk();
	EXPECT_EQ(Count(88012), 1);
	player->TeamState = 2;
	world.onOk();
	EXPECT_EQ(Count(88012), 1);
	EXPECT_EQ(world.notices.back(), (std::pair<std::string, int> { "Cant do in team", 1000 }));
	player->MapNo = 10504;
	route.AskRouteItem(500);
	EXPECT_EQ(route.RouteItemId, 0);
	EXPECT_EQ(world.notices.back().first, "Building Castle!");
	EXPECT_EQ(world.statusHidden, 1);
}

} // namespace
} // namespace orvel
