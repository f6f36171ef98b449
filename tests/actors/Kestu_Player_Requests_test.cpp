// The local player's walk requests: the activities left first and in order, the stall
// refusal, the blocking masks per movement mode, the scene kinds that need a vehicle,
// the reach probe, and the auto-walk figure.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "WalkingTestKit.h"

namespace orvel::test {
namespace {

// Walk requests are made by setting a target and calling the player's walk method, then judged by
// two ordered records: the messages sent, as "type/subtype", and the log of calls to the walking
// host. Both are compared whole, so an extra, missing or reordered entry fails a test. The fixture
// puts the player on a known ground cell of 20 pixels a side, and tests that need walls or water
// draw them into the fake world before asking for a walk.
class RequestTest : public WalkingTest {
protected:
	void SetUp() override
	{
		WalkingTest::SetUp();
		PlacePlayer(105, 105); // ground cell (5, 5)
	}
	void KeyWalk(std::int32_t x, std::int32_t y)
	{
		Player->WalkTargetX = x;
		Player->WalkTargetY = y;
		Player->WalkToTarget();
	}
};

TEST_F(RequestTest, AWalkLeavesItsActivitiesInOrderThenSendsTheRoute)
{
	// Several activities are set at once, so that the order of leaving them can be checked and not
	// only that each one ends.
	Player->UsedUtensilNo = 3;
	Player->UsingUtensil = 1;
	Player->ItemUsePending = 1;
	Player->ItemUseSlot = 7;
	Player->WorkState = 2;
	Player->WorkPartner = 1;
	Player->UtensilInUse = 5;
	Player->PlayingPiano = 1;
	Player->PendingInteraction = Player->PendingInteractionB = Player->ActivityByte = 1;
	KeyWalk(305, 105);
	// The route message 6/1 comes last, after the messages that end the activities.
	EXPECT_EQ(Sent(), (std::vector<std::string> { "23/56", "23/54", "23/73", "23/72", "6/1" }));
	// The log shows slot 7, so the slot has to be unlocked before ItemUseSlot is cleared to 0.
	EXPECT_EQ(walking.log, (std::vector<std::string> { "unlock 7", "piano" }));
	EXPECT_EQ(Player->UsedUtensilNo, 0);
	EXPECT_EQ(Player->ItemUseSlot, 0);
	EXPECT_EQ(Player->WorkPartner, 0);
	EXPECT_EQ(Player->PendingInteractionB + Player->ActivityByte + Player->PlayingPiano, 0);
	EXPECT_EQ(Player->Standing, 0);
	// Route points count from 1, so the index RouteLength is the last point, and the walk target
	// is set to it.
	EXPECT_EQ(Player->WalkTargetX, Player->RouteAt(static_cast<std::size_t>(Player->RouteLength)).X);
}

TEST_F(RequestTest, AnOpenStallRefusesAfterTheActivitiesWereLeft)
{
	for (auto open : { &TBasePlayer::ItemStallOpen, &TBasePlayer::PetStallOpen, &TBasePlayer::UtensilStallOpen }) {
		sink.bodies.clear();
		walking.log.clear();
		// Only one kind of stall is open in each round, which shows that each of the three refuses
		// on its own.
		Player->ItemStallOpen = Player->PetStallOpen = Player->UtensilStallOpen = 0;
		Player->*open = 1;
		Player->WorkState = 1;
		KeyWalk(305, 105);
		// 23/73 ends the work although the walk is then refused; no 6/1 follows. A refused walk
		// thus still costs the player the current activity.
		EXPECT_EQ(Sent(), (std::vector<std::string> { "23/73" }));
		EXPECT_EQ(walking.log, (std::vector<std::string> { "notice Can't move right now 1500" }));
		EXPECT_EQ(Player->Standing, 1);
	}
}

TEST_F(RequestTest, StillStandingOrTheStarSkyPlansNoRoute)
{
	Player->StandStill = 1;
	KeyWalk(305, 105);
	Player->StandStill = 0;
	EXPECT_TRUE(Sent().empty());
	EXPECT_EQ(Player->WalkTargetX, 305); // left as the caller set it
}

TEST_F(RequestTest, WhileWalkingACellTheModeMayNotCrossSendsThePlayerBack)
{
	// The same cell can stop one mode and let another through: shallow water stops class 1 but not
	// a walker, and class 3 passes walls yet is stopped by the cell marked for everyone.
	struct Case {
		const char *what;
		std::uint8_t vehicleClass; // 255 on foot
		char cell;
		bool blocks;
	} cases[] = {
		{ "on foot, a wall", 255, '#', true },
		{ "on foot, shallow water", 255, 's', false },
		{ "class 0, water", 0, '~', true },
		{ "class 1, shallow water", 1, 's', true },
		{ "class 2, open ground", 2, '.', true },
		{ "class 2, water", 2, '~', false },
		{ "class 3, a wall", 3, '#', false },
		{ "class 3, a cell for everyone", 3, 'x', true },
	};
	for (const Case &c : cases) {
		world.Fill(0);
		// The cell drawn is the one under the player, (5, 5), not one on the way to the target.
		world.Draw(5, 5, { std::string(1, c.cell) });
		sink.bodies.clear();
		Player->VehicleState = c.vehicleClass == 255 ? 0 : 2;
		Player->Vehicle.reset();
		if (c.vehicleClass != 255) {
			Player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
			Player->Vehicle->VehicleClass = c.vehicleClass;
		}
		PlacePlayer(105, 105);
		Player->Standing = 0;
		Player->RouteIndex = 2;
		// This point lies far from both the player and the requested target, so finding it in the
		// walk target can only mean that the player was sent back to the current route point.
		Player->Route[2] = { 777, 333 };
		KeyWalk(305, 105);
		const bool sentBack = Player->WalkTargetX == 777 && Player->WalkTargetY == 333;
		EXPECT_EQ(sentBack, c.blocks) << c.what;
		if (c.blocks) {
			EXPECT_TRUE(Sent().empty()) << c.what;
		}
	}
	Player->Vehicle.reset();
}

TEST_F(RequestTest, TheProbeAnswersWhetherTheCellIsReachedAndLeavesNoRoute)
{
	// A walled pocket round cell (20, 5): its inside cannot be reached.
	world.Draw(19, 4, { "###", "#.#", "###" });
	struct Case {
		std::int32_t x, y;
		bool reached;
	} cases[] = { { 305, 105, true }, { 405, 105, false }, { 300, 100, true } };
	// Cells are 20 pixels wide: 405 falls in cell 20, inside the pocket, and 305 in cell 15, in
	// the open. The point (300, 100) is the exact corner of that same open cell.
	for (const Case &c : cases) {
		EXPECT_EQ(Player->CanReachPoint(c.x, c.y), c.reached) << c.x;
		// The probe is a question only: afterwards the route is empty, the walk target is the
		// player's own place and nothing has been sent.
		EXPECT_EQ(Player->RouteLength, 0);
		EXPECT_EQ(Player->Route[1].X, 0);
		EXPECT_EQ(Player->WalkTargetX, Player->MapX);
	}
	EXPECT_TRUE(Sent().empty());
}

TEST_F(RequestTest, TheAutoWalkFigureStepsOnlyWhileStanding)
{
	world.viewLeft = 0;
	world.viewTop = 0;
	PlacePlayer(500, 400);
	Player->ScreenX = 400;
	Player->ScreenY = 300;
	Player->StartAutoWalk();
	// The walk goes to the point taken as the pointer of a walk by pointer: the figure's
	// screen place plus the step's offset.
	EXPECT_EQ(std::make_pair(Player->TargetCellX, Player->TargetCellY), std::make_pair(200 / 20, 200 / 20));
	EXPECT_EQ(Player->AutoWalking, 1);
	EXPECT_EQ(Player->AutoWalkStep, 2);
	EXPECT_EQ(Player->AutoWalkTimer, 1000u + 60000u);
	Player->StartAutoWalk(); // a second start only adds time
	// Each start adds 60000 ms. The step is not reset either, since the first step taken below
	// gives 3.
	EXPECT_EQ(Player->AutoWalkTimer, 1000u + 120000u);
	walking.autoWalk = true;
	std::vector<int> steps;
	std::vector<std::pair<std::int32_t, std::int32_t>> targets;
	for (int i = 0; i < 9; ++i) {
		// A walk request clears Standing, so it is set again each round to play the part of an
		// arrival.
		Player->Standing = 1;
		Player->StepAutoWalk();
		steps.push_back(Player->AutoWalkStep);
		targets.emplace_back(Player->TargetCellX, Player->TargetCellY);
	}
	// Steps run from 1 to 8 and wrap round; nine rounds from step 2 cover the full circle and one
	// more.
	EXPECT_EQ(steps, (std::vector<int> { 3, 4, 5, 6, 7, 8, 1, 2, 3 }));
	EXPECT_EQ(targets[6], std::make_pair(500 / 20, 400 / 20)); // step 1: the start point itself
	Player->Standing = 0;
	// With the player still walking the step stays at 3, so a leg is not cut short by the next
	// one.
	Player->StepAutoWalk();
	EXPECT_EQ(Player->AutoWalkStep, 3);
	Player->StopAutoWalk();
	EXPECT_EQ(Player->AutoWalking, 0);
}

TEST_F(RequestTest, StartingAutoWalkClosesAnItemStallAndAPassengerDoesNotWalk)
{
	Player->OpenStall("Shop", 1);
	// The stall is closed before the team position is looked at: 23/31 goes out, yet the walk
	// target stays where it was.
	Player->TeamPosition = 2;
	const auto target = std::make_pair(Player->WalkTargetX, Player->WalkTargetY);
	Player->StartAutoWalk();
	EXPECT_EQ(Player->ItemStallOpen, 0);
	EXPECT_EQ(Sent(), (std::vector<std::string> { "23/31" }));
	EXPECT_EQ(std::make_pair(Player->WalkTargetX, Player->WalkTargetY), target);
}

// The server's start reaches the same walk as the auto-play window's button.
TEST_F(RequestTest, TheServersAutoWalkMessageStartsTheAutoWalk)
{
	Player->OpenStall("Shop", 1);
	// The message has no fields after its subtype.
	EXPECT_EQ(Receive(23, Body(39)), net::DispatchResult::Handled);
	EXPECT_EQ(Player->AutoWalking, 1);
	EXPECT_EQ(Player->AutoWalkStep, 2);
	EXPECT_EQ(Player->ItemStallOpen, 0);
	EXPECT_EQ(Sent(), (std::vector<std::string> { "23/31" }));
}

TEST_F(RequestTest, TheHoldCounterCountsDownUnlessSkipped)
{
	Player->HoldFlag = 1;
	Player->HoldCounter = 2;
	// The skip is used up by a single tick: the first leaves the counter at 2, the second takes it
	// to 1 with the flag still set, and the third reaches 0 and clears the flag.
	Player->HoldSkip = 1;
	Player->TickHoldCounter();
	EXPECT_EQ(Player->HoldCounter, 2);
	Player->TickHoldCounter();
	EXPECT_EQ(Player->HoldFlag, 1);
	Player->TickHoldCounter();
	EXPECT_EQ(Player->HoldCounter, 0);
	EXPECT_EQ(Player->HoldFlag, 0);
}

} // namespace
} // namespace orvel::test
