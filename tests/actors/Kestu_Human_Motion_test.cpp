// Character motion: motion codes, facing, the walking step, arrival poses, frame advance,
// placing and stopping.
#include <limits>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "rules/MotionRules.h"

namespace orvel::test {
namespace {

TEST(MotionCodeTest, GroupsAndDirections)
{
	struct Case {
		std::uint8_t motion, group, dir;
	};
	const Case cases[] = { { 0, 0, 0 }, { 7, 0, 7 }, { 12, 8, 4 }, { 17, 16, 1 }, { 25, 18, 7 }, { 26, 26, 0 },
		{ 27, 26, 0 }, { 29, 28, 1 }, { 44, 44, 0 }, { 45, 44, 1 }, { 53, 46, 7 }, { 61, 54, 7 }, { 63, 62, 1 },
		{ 73, 66, 7 }, { 74, 0, 0 }, { 80, 0, 0 }, { 99, 99, 0 }, { 100, 0, 0 } };
	for (const Case &c : cases) {
		EXPECT_EQ(THuman::MotionGroup(c.motion), c.group) << int(c.motion);
		EXPECT_EQ(THuman::MotionDir(c.motion), c.dir) << int(c.motion);
	}
	THuman h(-2);
	h.Motion = 27;
	EXPECT_EQ(h.FacedMotion(26), 26);
	h.Motion = 13;
	EXPECT_EQ(h.FacedMotion(0), 5);
	h.ActionLock = 1;
	EXPECT_EQ(h.FacedMotion(0), 13);
	EXPECT_EQ(THuman::TurnMotion(18, 13), 23);
}

// The riding pet under a rider: the rider's standing motions give the pet's walking rows, a
// walking rider gives its facing, or its own motion while an action holds it.
TEST(RidePetMotionTest, FollowsTheRidersStandOrWalk)
{
	struct Case {
		std::uint8_t standing, motion, lock, pet;
	};
	const Case cases[] = { { 1, 20, 0, 10 }, { 1, 48, 0, 10 }, { 1, 5, 0, 0 }, { 0, 21, 0, 3 }, { 0, 21, 1, 21 } };
	for (const Case &c : cases) {
		THuman rider(-2);
		rider.Standing = c.standing;
		rider.Motion = c.motion;
		rider.ActionLock = c.lock;
		EXPECT_EQ(rider.RidePetMotion(), c.pet) << int(c.standing) << "/" << int(c.motion) << "/" << int(c.lock);
	}
}

class MotionTest : public ActorsTest {
protected:
	THuman npc { 1501 };
};

TEST_F(MotionTest, FaceTargetBounds)
{
	struct Case {
		std::int32_t dx, dy;
		std::uint8_t facing;
	};
	const Case cases[] = {
		{ 10, 2, 6 }, // r 0.2
		{ 10, 5, 5 }, // r 0.5
		{ 10, 20, 5 }, // r just below 2
		{ 10, 21, 4 }, { 4, 1, 6 }, // r exactly 0.25 (less the divisor's 0.001): left or right
		{ -10, 5, 3 }, { -10, -5, 1 }, { 10, -5, 7 }, { -10, 1, 2 }, { 0, 9, 4 }, { 0, -9, 0 },
		{ 0, 0, 99 }, // no target: the motion stays
	};
	for (const Case &c : cases) {
		npc.Motion = 99;
		npc.WalkTargetX = npc.MapX + c.dx;
		npc.WalkTargetY = npc.MapY + c.dy;
		EXPECT_EQ(npc.FaceTarget(), c.facing) << c.dx << "," << c.dy;
	}
	EXPECT_EQ(THuman::DiagonalBetween(0, 0, 3, 3), 5);
	EXPECT_EQ(THuman::DiagonalBetween(0, 0, 3, -3), 7);
	EXPECT_EQ(THuman::DiagonalBetween(0, 0, -3, 3), 3);
	EXPECT_EQ(THuman::DiagonalBetween(0, 0, -3, -3), 1);
}

TEST_F(MotionTest, StepsTowardsTheTargetAndArrives)
{
	THuman walker(-2);
	walker.Kind = KindPlain;
	walker.Standing = 0;
	walker.MapX = 100;
	walker.MapY = 100;
	walker.WalkTargetX = 100;
	walker.WalkTargetY = 200;
	clock.Advance(50); // 0.16 px/ms: an 8-pixel step
	walker.UpdateAndMove();
	EXPECT_EQ(walker.StepX, 0);
	EXPECT_EQ(walker.StepY, 8);
	EXPECT_EQ(walker.MapY, 108);
	// A target 8 pixels away in both axes is reached this frame.
	walker.WalkTargetX = 108;
	walker.WalkTargetY = 116;
	clock.Advance(50);
	walker.UpdateAndMove();
	EXPECT_EQ(walker.StepX, 0);
	EXPECT_EQ(walker.StepY, 0);
	EXPECT_EQ(walker.MapX, 108);
	EXPECT_EQ(walker.MapY, 116);
	EXPECT_EQ(walker.Standing, 1);
	EXPECT_EQ(walker.Motion, 8 + 0); // standing, keeping the direction
}

// A speed a server gives, or one of no bound, over a wait of any length: a step past the
// distance arrives, one that is not a number stays, and none overflows its rounding.
TEST_F(MotionTest, StepsOfAnySpeedAndWaitArriveOrStay)
{
	constexpr double kInfinite = std::numeric_limits<double>::infinity();
	struct Case {
		const char *what;
		double speed;
		std::uint32_t waited;
		bool arrives;
	};
	const Case cases[] = {
		{ "the server's fastest over weeks", MoveSpeedOf(255, 0.16), 3'000'000'000u, true },
		{ "an infinite speed", kInfinite, 50, true },
		{ "an infinite speed in no time", kInfinite, 0, false },
		{ "a speed that is not a number", std::numeric_limits<double>::quiet_NaN(), 50, false },
	};
	for (const Case &c : cases) {
		THuman walker(-2);
		walker.Kind = KindPlain;
		walker.Standing = 0;
		walker.MapX = walker.MapY = 100;
		walker.WalkTargetX = 100 + 30000;
		walker.WalkTargetY = 100 - 20000;
		walker.Speed = c.speed;
		walker.LastMoveTick = clock.TickCount() - c.waited;
		walker.UpdateAndMove();
		EXPECT_EQ(walker.MapX, c.arrives ? walker.WalkTargetX : 100) << c.what;
		EXPECT_EQ(walker.MapY, c.arrives ? walker.WalkTargetY : 100) << c.what;
		EXPECT_EQ(walker.StepX, 0) << c.what;
		EXPECT_EQ(walker.StepY, 0) << c.what;
	}
}

TEST_F(MotionTest, ArrivalPoses)
{
	struct Case {
		const char *what;
		std::uint8_t mounted;
		bool walkHeld;
		std::uint8_t motion;
		std::uint8_t standing;
		std::uint8_t fighterState = 0, action = 0, before = 4;
	};
	const Case cases[] = {
		{ "mounted", 1, false, 18 + 4, 1 },
		{ "on foot", 0, false, 8 + 4, 1 },
		{ "walk button held", 0, true, 8 + 4, 0 },
		// The standing pose is set by the motion's own rules: a fighter in its one-shot
		// motion keeps it.
		{ "a fighter's one-shot motion", 0, false, 27, 1, 7, 26, 27 },
	};
	for (const Case &c : cases) {
		THuman walker(-2);
		walker.Standing = 0;
		walker.Motion = c.before;
		walker.ActionCode = c.action;
		walker.FighterState = c.fighterState;
		walker.Mounted = c.mounted;
		world.walkHeld = c.walkHeld;
		walker.WalkTargetX = walker.MapX + 1;
		clock.Advance(50);
		walker.UpdateAndMove();
		EXPECT_EQ(walker.Motion, c.motion) << c.what;
		EXPECT_EQ(walker.Standing, c.standing) << c.what;
	}
}

// A rider on a riding pet takes the mounted motion each frame, on a sky map too while the
// rider itself does not fly there.
TEST_F(MotionTest, ARiderOnASkyMapThatDoesNotFlyKeepsItsMountedMotion)
{
	for (const bool sky : { false, true }) {
		SCOPED_TRACE(sky);
		world.sky = sky;
		THuman rider(-2);
		rider.OnRidePet = 1;
		rider.Standing = 1;
		rider.Motion = 8 + 3;
		rider.Update();
		EXPECT_EQ(rider.Motion, 18 + 3);
	}
	world.sky = false;
}

TEST_F(MotionTest, LocalPlayerStaysNearTheScreenEdge)
{
	Player->Id = 77;
	Player->ScreenX = 795;
	Player->ScreenY = 300;
	Player->MapX = 795;
	Player->MapY = 300;
	Player->WalkTargetX = 900;
	Player->WalkTargetY = 300;
	clock.Advance(50);
	Player->UpdateAndMove();
	EXPECT_EQ(Player->ScreenX, 795);
	EXPECT_EQ(Player->MapX, 803);
	world.scrollMode = 3; // the view says the player does not move
	clock.Advance(50);
	Player->UpdateAndMove();
	EXPECT_EQ(Player->MapX, 795); // the map position follows the screen one first
}

TEST_F(MotionTest, FramesAdvanceOnTheirInterval)
{
	struct Case {
		const char *what;
		std::uint8_t standing;
		std::uint8_t actionCode;
		std::uint8_t mining;
		std::uint32_t interval;
	};
	const Case cases[] = {
		{ "standing", 1, 8, 0, 230 },
		{ "walking", 0, 0, 0, 100 },
		{ "action 38", 0, 38, 0, 110 },
		{ "mining", 0, 0, 1, 500 },
	};
	for (const Case &c : cases) {
		THuman h(-2);
		h.Standing = c.standing;
		h.ActionCode = c.actionCode;
		h.Motion = c.actionCode;
		h.Mining = c.mining;
		h.FrameCount = 4;
		h.FrameClock = platform::Now();
		std::uint8_t frame = 0;
		clock.Advance(c.interval);
		EXPECT_EQ(h.AdvanceFrame(frame, 255, 0), 0) << c.what << ": exactly the interval";
		clock.Advance(1);
		EXPECT_EQ(h.AdvanceFrame(frame, 255, 0), 1) << c.what;
	}
}

TEST_F(MotionTest, FrameLimits)
{
	THuman h(-2);
	h.FrameCount = 3;
	h.FrameClock = platform::Now();
	std::uint8_t frame = 2;
	clock.Advance(231);
	EXPECT_EQ(h.AdvanceFrame(frame, 255, 0), 0); // wraps at the frame count
	// One-shot motions hold their second frame.
	h.Motion = 26;
	frame = 5;
	EXPECT_EQ(h.AdvanceFrame(frame, 255, 0), 1);
	EXPECT_EQ(h.PlayedOnce, 1);
	h.FightState = 2;
	frame = 5;
	EXPECT_EQ(h.AdvanceFrame(frame, 255, 0), 0);
	// A forced frame replaces the result; 255 is none.
	h.Motion = 8;
	frame = 1;
	EXPECT_EQ(h.AdvanceFrame(frame, 2, 0), 2);
}

TEST_F(MotionTest, PlaceAtAndStopWalking)
{
	world.viewLeft = 100;
	world.viewTop = 50;
	npc.Standing = 0;
	npc.Motion = 3;
	npc.PlaceAt(400, 300);
	EXPECT_EQ(npc.ScreenX, 300);
	EXPECT_EQ(npc.ScreenY, 250);
	EXPECT_EQ(npc.WalkTargetX, 400);
	EXPECT_EQ(npc.Motion, 12);
	EXPECT_EQ(npc.Standing, 1);
	Player->Standing = 1;
	Player->StopWalking(3);
	EXPECT_EQ(Player->StopCode, 3);
	Player->Standing = 0;
	Player->MapX = 10;
	Player->WalkTargetX = 90;
	Player->RouteLength = 5;
	Player->Motion = 5;
	Player->StopWalking(4);
	EXPECT_EQ(Player->WalkTargetX, 10);
	EXPECT_EQ(Player->RouteLength, 0);
	EXPECT_EQ(Player->EndMotion, 5);
	EXPECT_EQ(Player->ResetSpeed(), 1);
	EXPECT_DOUBLE_EQ(Player->Speed, 0.16);
}

TEST_F(MotionTest, JumpArc)
{
	THuman h(-2);
	h.Jumping = 1;
	h.JumpLength = 100;
	h.ScreenY = 300;
	h.WalkTargetX = 50; // halfway: the top of the arc
	h.JumpStep();
	EXPECT_EQ(h.JumpHeight, 180 - 97); // 180 less 180^2 x 0.003, rounded
	EXPECT_EQ(h.ScreenY, 300 - h.JumpHeight);
	h.JumpStyle = 2;
	h.FightState = 3;
	h.JumpStep();
	EXPECT_EQ(h.FightBaseY, h.ScreenY);
}

} // namespace
} // namespace orvel::test
