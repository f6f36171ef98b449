// A fighter's motion: the glide to and along the key points with the waits, the frame
// counter, the move to the final position with its pose, the height path, and the effect
// picture names and direction codes.
#include <gtest/gtest.h>

#include "PresentFakes.h"
#include "battle/Fivra_BattleMotion.h"

namespace orvel {
namespace {

// One frame of an action's calls on its motion, in the order the battle actions use.
void MotionFrame(Fivra_TBattleMotion &m)
{
	if (m.Phase < 2) {
		m.FollowKeyPoints();
		m.FrameStep();
		if (m.KeysDone != 0 && m.Finished != 0) m.Phase = 2;
	} else {
		m.MoveToTarget(true);
	}
	m.UpdateDrawY();
}

TSkillMotionRec TwoKeyRecord()
{
	TSkillMotionRec rec;
	rec.FrameCount = 2;
	rec.KeyCount = 2;
	rec.Frames.resize(3);
	rec.Frames[1] = { static_cast<std::uint8_t>((8 << 3) | 1), 0, 0.5, 100 };
	rec.Frames[2] = { static_cast<std::uint8_t>(8 << 3), 0, 0.5, 0 };
	for (auto &facing : rec.KeyOffsets)
		facing = { {}, { -50, 0 }, { -50, 0 } };
	return rec;
}

TEST(BattleMotion, GlidesThroughItsKeyPointsAndBack)
{
	test::PresentClock clock;
	test::PresentScope scope;
	test::FakeFighter fighter;
	Fivra_TBattleMotion m;
	m.Fighter = &fighter;
	BuildMotionFromRecord(m, TwoKeyRecord(), 2, { 500, 300 }, { 500, 300 }, { 300, 300 });
	ASSERT_EQ(m.KeyCount, 2);
	EXPECT_EQ(m.KeyPoints[1], (MotionPoint { 250, 300 })); // offsets from the target's final position
	clock.Advance(100);
	MotionFrame(m); // 0.6 px/ms walking: 60 pixels
	EXPECT_EQ(m.GroundX, 440);
	EXPECT_EQ(m.Phase, 0);
	clock.Advance(1000);
	MotionFrame(m); // arrives at key point 1 and starts its wait
	EXPECT_EQ(m.GroundX, 250);
	EXPECT_EQ(m.Phase, 1);
	EXPECT_EQ(m.Frame, 1);
	EXPECT_EQ(m.KeyPos, 1);
	EXPECT_EQ(m.WaitingAtKey, 1);
	clock.Advance(50);
	MotionFrame(m);
	EXPECT_EQ(m.Frame, 1); // the wait of 100 ms runs
	clock.Advance(50);
	MotionFrame(m);
	EXPECT_EQ(m.Frame, 2);
	MotionFrame(m); // key point 2 is where the fighter stands: arrives at once
	EXPECT_EQ(m.KeysDone, 1);
	MotionFrame(m); // wait 0: the frame counter passes the last frame
	EXPECT_EQ(m.Finished, 1);
	EXPECT_EQ(m.Frame, 3);
	EXPECT_EQ(m.Phase, 2);
	for (int i = 0; i < 10 && m.GroundX != 500; ++i) {
		clock.Advance(100);
		MotionFrame(m);
	}
	EXPECT_EQ(m.GroundX, 500);
	EXPECT_EQ(fighter.x, 500); // the fighter is drawn where the motion put it
	EXPECT_EQ(fighter.action, 255);
	EXPECT_EQ(fighter.facing, fighter.baseFacing + 8); // arrived: standing in its base facing
}

// The frame counter runs on the way to the first key point too: frame 0's wait over, it
// shows frame 1 while the fighter still walks, and the wait is not counted as travel; the
// first arrival starts frame 1 again.
TEST(BattleMotion, TheApproachAlreadyCountsItsFirstFrame)
{
	test::PresentClock clock;
	test::PresentScope scope;
	test::FakeFighter fighter;
	const struct {
		std::int32_t wait0;
		std::int32_t frame;
	} cases[] = { { 0, 1 }, { 200, 0 } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.wait0);
		Fivra_TBattleMotion m;
		m.Fighter = &fighter;
		BuildMotionFromRecord(m, TwoKeyRecord(), 2, { 500, 300 }, { 500, 300 }, { 300, 300 });
		m.StepWait[0] = c.wait0;
		clock.Advance(100);
		MotionFrame(m);
		EXPECT_EQ(m.Phase, 0);
		EXPECT_EQ(m.GroundX, 440);
		EXPECT_EQ(m.Frame, c.frame);
		EXPECT_EQ(m.WaitingAtKey, 0);
		EXPECT_DOUBLE_EQ(m.LastElapsed, c.frame == 1 ? 100.0 : 0.0);
		clock.Advance(1000);
		MotionFrame(m);
		EXPECT_EQ(m.GroundX, 250);
		EXPECT_EQ(m.Phase, 1);
		EXPECT_EQ(m.Frame, 1);
		EXPECT_EQ(m.KeyPos, 1);
	}
}

TEST(BattleMotion, AWalkPastItsSideCountsAsArrived)
{
	test::PresentClock clock;
	test::PresentScope scope;
	test::FakeFighter fighter;
	Fivra_TBattleMotion m;
	m.Fighter = &fighter;
	m.KeyCount = 1;
	m.KeyPoints[1] = { 100, 100 };
	m.GroundX = 300; // already right of the final target, which lies to the right of key point 1
	m.GroundY = 100;
	m.FinalX = 200;
	m.FinalY = 100;
	m.LeaveKind = 0;
	m.Phase = 2;
	m.MoveToTarget(true);
	EXPECT_EQ(m.Arrived, 1);
	EXPECT_EQ(fighter.facing, fighter.baseFacing + 8);
	m.KeyPoints[1] = { 200, 100 }; // the last key point is the final position
	m.MoveToTarget(true);
	EXPECT_EQ(fighter.arrivals, 1);
}

TEST(BattleMotion, JumpLiftsTheFighterOnItsArc)
{
	test::PresentClock clock;
	test::PresentScope scope;
	test::FakeFighter fighter;
	Fivra_TBattleMotion m;
	m.Fighter = &fighter;
	m.KeyCount = 1;
	m.KeyPoints[1] = { 0, 0 };
	m.FinalX = 200;
	m.LeaveKind = 1;
	m.LeaveArc = 1.0f;
	m.Phase = 2;
	clock.Advance(125); // 0.8 px/ms: half-way
	m.MoveToTarget(true);
	EXPECT_EQ(m.GroundX, 100);
	EXPECT_EQ(fighter.lift, 83);
	EXPECT_TRUE(fighter.inAir);
	EXPECT_EQ(fighter.action, 0);
	fighter.acceptsJump = false;
	m.MoveToTarget(true);
	EXPECT_EQ(fighter.action, 4);
	EXPECT_EQ(fighter.facing, fighter.baseFacing);
}

TEST(BattleMotion, FramePosesTurnWithTheFacing)
{
	TSkillMotionRec rec = TwoKeyRecord();
	// Direction 1 built for facing 6 stays 1; for facing 2 it turns by four.
	EXPECT_EQ(TurnFramePose(rec, 1, 6) & 7, 1);
	EXPECT_EQ(TurnFramePose(rec, 1, 2) & 7, 5);
	EXPECT_EQ(TurnFramePose(rec, 1, 2) >> 3, 8);
	rec.MirrorFrom = 1;
	rec.MirrorTo = 1;
	EXPECT_EQ(TurnFramePose(rec, 1, 5) & 7, 1); // the record's own direction
	EXPECT_EQ(TurnFramePose(rec, 1, 1) & 7, 7); // mirrored
	EXPECT_EQ(TurnFramePose(rec, 3, 1), 0); // no such frame
}

TEST(BattleMotion, FrameCounterStaysInsideItsTables)
{
	test::PresentClock clock;
	Fivra_TBattleMotion m;
	m.Started = 1;
	m.LastFrame = 100;
	m.Frame = 100;
	m.KeyPos = 100;
	m.KeysDone = 1;
	m.FrameStep();
	EXPECT_EQ(m.Frame, 101);
	EXPECT_EQ(m.Finished, 1);
	EXPECT_EQ(m.WaitAt(m.Frame), 0);
	EXPECT_DOUBLE_EQ(m.SpeedAt(m.Frame), 0.0);
	m.Phase = 1;
	m.RecordTrail(); // reads the previous frame's speed
	EXPECT_EQ(m.TrailInterval, 40);
}

// Once the last key point is reached the trail's interval takes the previous frame's speed,
// its pose only when the frame counter has also finished.
TEST(BattleMotion, TheTrailAfterTheLastKeyPointTakesThePreviousFramesSpeed)
{
	struct Case {
		std::uint8_t keysDone, finished;
		std::int32_t interval;
		std::uint8_t pose;
	};
	const Case cases[] = {
		{ 0, 0, 60, 13 }, // on the way: this frame's speed and pose
		{ 1, 0, 120, 13 }, // waiting at the last key point
		{ 1, 1, 120, 12 },
	};
	for (const Case &c : cases) {
		test::PresentClock clock;
		Fivra_TBattleMotion m;
		m.Phase = 1;
		m.Frame = 3;
		m.StepSpeed[2] = 0.25;
		m.StepSpeed[3] = 0.5;
		m.FramePoses[2] = 12;
		m.FramePoses[3] = 13;
		m.KeysDone = c.keysDone;
		m.Finished = c.finished;
		m.RecordTrail();
		EXPECT_EQ(m.TrailInterval, c.interval) << int(c.keysDone) << int(c.finished);
		clock.Advance(static_cast<std::uint32_t>(c.interval));
		m.RecordTrail();
		EXPECT_EQ(m.Trail[1].used, 1);
		EXPECT_EQ(m.Trail[1].pose, c.pose) << int(c.keysDone) << int(c.finished);
	}
}

TEST(BattleMotion, HeightFollowsItsSegment)
{
	Fivra_TBattleMotion m;
	m.YMode = 1;
	m.KeyCount = 2;
	m.KeyPoints[1] = { 0, 100 };
	m.KeyPoints[2] = { 100, 0 };
	m.YKeyFrom[1] = 1;
	m.YKeyTo[1] = 2;
	m.KeyPos = 1;
	m.GroundX = 25;
	m.ScreenY = 500;
	m.UpdateDrawY();
	EXPECT_EQ(m.DrawY, 75);
	m.KeyPos = 2;
	m.UpdateDrawY();
	EXPECT_EQ(m.DrawY, 0);
	EXPECT_EQ(m.YSeg, 2);
	m.UpdateDrawY(); // no second segment
	EXPECT_EQ(m.DrawY, 500);
}

TEST(BattleMotion, EffectPictureNamesAndDirectionCodes)
{
	struct Case {
		std::int64_t no;
		std::uint8_t code;
		const char *name;
	};
	const Case names[] = { { 1234, 1, "S1234L" }, { 100056, 7, "AJ56RU" }, { 100000, 2, "AJ0R" },
		{ 99999, 0, "S99999" }, { 5, 10, "S5LD" }, { 5, 11, "S5" } };
	for (const Case &c : names)
		EXPECT_EQ(MakeEffectPicName(c.no, c.code), c.name);
	const std::uint8_t spriteOfCode[] = { 8, 2, 6, 8, 8, 0, 4, 7, 5, 1, 3 };
	for (std::uint8_t code = 0; code <= 10; ++code) {
		const SpriteDir dir = DirCodeToSpriteDir(code);
		EXPECT_EQ(DirValue(dir), spriteOfCode[code]) << int(code);
		if (DirValue(dir) < 8) {
			EXPECT_EQ(SpriteDirToDirCode(dir), code);
		}
	}
	EXPECT_EQ(SpriteDirToDirCode(SpriteDir { 8 }), 0);
}

} // namespace
} // namespace orvel
