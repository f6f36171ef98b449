// Characters' motions: the facing kept across eight- and two-facing actions, one-shot
// actions and what they tell the server, turning, emote places, and the 32/x messages.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/ActorsTestSupport.h"
#include "actors/Kestu_Looks_Recv.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/RecvFixture.h"

namespace orvel {
namespace {

using net::DispatchResult;

// Checks how a character's single motion number follows from an action code and a facing, and what
// starting or ending an action changes. An eight-facing action occupies its code plus 0 to 7, a
// two-facing one its code plus 0 for left or 1 for right, so changing action means converting the
// facing. The first tests set fields on a bare character and call one method. The later ones need
// a scene, because the local player's battle state decides some results and its actions are sent
// to a recording sink. The last group feeds raw messages through the dispatcher to reach the same
// actions and emotes.
TEST(CharacterMotion, SetMotionKeepsOrTurnsTheFacing)
{
	// Walking motion 13 is 8 + 5, facing right-down, so action 16 gives 16 + 1 = 17. The way back
	// cannot recover the exact diagonal: left returns as facing 1 and right as facing 5.
	struct Case {
		const char *what;
		std::uint8_t fromAction, fromMotion, to;
		std::uint16_t riding;
		std::uint8_t motion;
	} cases[] = {
		{ "walking right-down to a two-facing action", 8, 13, 16, 0, 17 },
		{ "walking left-down to a two-facing action", 8, 11, 16, 0, 16 },
		{ "two-facing left back to standing", 16, 16, 0, 0, 1 },
		{ "two-facing right back to standing", 16, 17, 0, 0, 5 },
		{ "two-facing back to standing while riding a copy", 16, 17, 0, 1, 0 },
		{ "eight-facing to eight-facing keeps the facing", 0, 6, 8, 0, 14 },
		{ "two-facing to two-facing keeps the facing", 28, 29, 62, 0, 63 },
		{ "the reset action has no facing", 8, 13, 99, 0, 99 },
	};
	for (const Case &c : cases) {
		THuman h(1);
		h.ActionCode = c.fromAction;
		h.Motion = c.fromMotion;
		h.RidingFlag = c.riding;
		h.SetMotion(c.to);
		EXPECT_EQ(h.Motion, c.motion) << c.what;
		EXPECT_EQ(h.ActionCode, c.to) << c.what;
	}
}

// Walking is replaced by the riding group that starts at 18, and the facing survives: 18 + 3 = 21.
TEST(CharacterMotion, AMountedCharacterOutsideBattleRides)
{
	test::ActorsScene scene;
	THuman h(1);
	h.Mounted = 1;
	h.ActionCode = 0;
	h.Motion = 3;
	h.SetMotion(8);
	EXPECT_EQ(h.Motion, 21);
	// The state is read from the local player, not from the mounted character. Motion 21 still
	// holds facing 3, so walking now gives 8 + 3 = 11.
	scene.player->FightState = 1; // taking part in a battle: the action stands
	h.SetMotion(8);
	EXPECT_EQ(h.Motion, 11);
}

// In fighter state 7 the request for action 0 is ignored while action 26 runs, so the motion stays
// 27 instead of returning to a standing one.
TEST(CharacterMotion, FrozenFightersKeepTheirAction)
{
	THuman h(1);
	h.FighterState = 7;
	h.ActionCode = 26;
	h.Motion = 27;
	h.SetMotion(0);
	EXPECT_EQ(h.Motion, 27);
}

// The battle's action keeping the facing, in a battle of kind 1 where a figure with no
// sprite set of its own is drawn from one NPC picture.
class KeepFacingTest : public test::NpcTableTest {
protected:
	static constexpr std::uint16_t kPlainNpc = 13001, kType9Npc = 13002, kSpecialNpc = 13003;
	// Overrides just the battle kind, so the rest of the recording world behaves as in the other
	// tests.
	struct KindOneWorld : test::RecordingWorld {
		std::int32_t RunningBattleKind() const override { return 1; }
	};
	void SetUp() override
	{
		NpcTableTest::SetUp();
		// The world is handed over by address, so it is a member of the fixture and lasts as long
		// as the test body.
		SetActorWorld(&kindOne);
		// The first record keeps its default type and serves as the ordinary case beside types 9
		// and 23, which lose their pose.
		std::vector<rNpcRec> records(3);
		records[0].Id = kPlainNpc;
		records[1].Id = kType9Npc;
		records[1].Type = 9;
		records[2].Id = kSpecialNpc;
		records[2].Type = 23;
		UseNpcs(records);
	}
	KindOneWorld kindOne;
};

TEST_F(KeepFacingTest, TheActionIsSetByHowTheFighterIsDrawn)
{
	// The fields up to held are the state before the call, action is the request, and the last
	// four are the results. The facing comes from its own field, not from the old motion: with
	// facing 8 and motion 13 the result is 40 + 0, where the motion's facing 5 would give 45.
	struct Case {
		const char *what;
		std::uint8_t kind;
		std::uint16_t id;
		std::uint8_t facing, fighterState, fromAction, fromMotion, poseHeld, variant, held;
		std::uint8_t action;
		std::uint8_t motion, actionCode, variantAfter, heldAfter;
	} cases[] = {
		{ "a one-picture fighter facing down-right", 3, kPlainNpc, 5, 0, 8, 13, 0, 2, 3, 40, 45, 40, 2, 3 },
		{ "the facing 8 of a new fighter counts as up", 3, kPlainNpc, 8, 0, 8, 13, 0, 0, 255, 40, 40, 40, 0, 255 },
		// A player is drawn with the player motions: the action and its pose are rewritten
		// together first, then set keeping the facing.
		{ "a player's action 40 becomes the two-facing 30 with pose 4", 2, 2, 5, 0, 8, 13, 0, 2, 3, 40, 31, 30, 4, 3 },
		{ "a player's action 16 becomes 34 with half its pose plus 4", 2, 2, 5, 0, 8, 13, 0, 2, 3, 16, 35, 34, 5, 3 },
		{ "a player's standing keeps action and pose", 2, 2, 5, 0, 8, 13, 0, 2, 3, 0, 5, 0, 2, 3 },
		{ "a player's code above 87 is kept", 2, 2, 5, 0, 8, 13, 0, 2, 3, 88, 89, 88, 2, 3 },
		{ "frozen in state 7 on action 80", 3, kPlainNpc, 5, 7, 80, 85, 0, 2, 3, 40, 85, 80, 2, 3 },
		{ "frozen in state 8 on action 80", 3, kPlainNpc, 5, 8, 80, 85, 0, 2, 3, 0, 85, 80, 2, 3 },
		{ "frozen in state 7 on another action", 3, kPlainNpc, 5, 7, 40, 45, 0, 2, 3, 0, 5, 0, 2, 3 },
		{ "leaving action 80 drops the held pose", 3, kPlainNpc, 6, 0, 80, 86, 0, 2, 3, 0, 6, 0, 2, 255 },
		{ "taking action 80 clears the pose", 3, kPlainNpc, 6, 0, 0, 6, 0, 2, 3, 80, 86, 80, 0, 3 },
		{ "an action started with a pose keeps both", 3, kPlainNpc, 6, 0, 80, 86, 1, 2, 3, 80, 86, 80, 2, 3 },
		{ "an NPC of type 9 loses its pose", 3, kType9Npc, 5, 0, 8, 13, 1, 2, 3, 40, 45, 40, 0, 3 },
		{ "a battle-special NPC loses its pose", 3, kSpecialNpc, 5, 0, 8, 13, 1, 2, 3, 40, 45, 40, 0, 3 },
	};
	for (const Case &c : cases) {
		// Names the row in a failure of whichever of the four checks below.
		SCOPED_TRACE(c.what);
		THuman h(1);
		h.Kind = c.kind;
		h.Id = c.id;
		h.Facing = c.facing;
		h.FighterState = c.fighterState;
		h.ActionCode = c.fromAction;
		h.Motion = c.fromMotion;
		h.PoseHeld = c.poseHeld;
		h.PoseVariant = c.variant;
		h.HeldPoseVariant = c.held;
		h.SetActionKeepFacing(c.action);
		EXPECT_EQ(h.Motion, c.motion);
		EXPECT_EQ(h.ActionCode, c.actionCode);
		EXPECT_EQ(h.PoseVariant, c.variantAfter);
		EXPECT_EQ(h.HeldPoseVariant, c.heldAfter);
	}
}

TEST(CharacterMotion, EightWayActions)
{
	// Collecting the codes and comparing the whole list catches an extra code as well as a lost
	// one.
	std::vector<int> eight;
	for (int code = 0; code < 100; ++code)
		if (THuman::IsEightWayAction(static_cast<std::uint8_t>(code))) eight.push_back(code);
	EXPECT_EQ(eight, (std::vector<int> { 0, 8, 18, 46, 54, 66 }));
}

TEST(CharacterMotion, FacingADiagonalPoint)
{
	// Both coordinates must differ from the character's own 100 for a diagonal. A point straight
	// along one axis gives motion 0, not the starting 2.
	struct Case {
		std::int32_t x, y;
		std::uint8_t motion;
	} cases[] = { { 110, 110, 5 }, { 110, 90, 7 }, { 90, 110, 3 }, { 90, 90, 1 }, { 100, 120, 0 }, { 120, 100, 0 } };
	for (const Case &c : cases) {
		THuman h(1);
		h.MapX = 100;
		h.MapY = 100;
		h.Motion = 2;
		h.FaceDiagonalPoint(c.x, c.y);
		EXPECT_EQ(h.Motion, c.motion) << c.x << "," << c.y;
	}
}

TEST(CharacterMotion, EmotesSitByTheirCode)
{
	struct Case {
		std::uint8_t code;
		std::int32_t dx, dy;
	} cases[] = { { 5, 0, 0 }, { 101, 30, -5 }, { 111, 30, -5 }, { 112, 7, 22 }, { 116, 7, 22 }, { 114, 20, 0 },
		{ 117, -2, -25 }, { 118, -2, -25 }, { 120, 0, 0 } };
	for (const Case &c : cases) {
		// Starting from 99 shows that codes without an offset, such as 5 and 120, write zeros and
		// do not leave the arguments untouched.
		std::int32_t dx = 99;
		std::int32_t dy = 99;
		THuman::EmoteOffset(c.code, dx, dy);
		EXPECT_EQ(dx, c.dx) << int(c.code);
		EXPECT_EQ(dy, c.dy) << int(c.code);
	}
}

TEST(CharacterMotion, TheLocalPlayersActionTellsTheServerItsStartAndEnd)
{
	test::ActorsScene scene;
	TPlayer &me = *scene.player;
	me.EndAction();
	EXPECT_TRUE(scene.sink.bodies.empty()); // no action was running

	// Facing 4 counts as right, giving 16 + 1 = 17. Ending the action then stands the player at 5,
	// not at the earlier 4, since the two-facing motion kept only the side.
	me.Motion = 4;
	me.StartAction(16, 255);
	EXPECT_EQ(me.ActionLock, 1);
	EXPECT_EQ(me.Motion, 17);
	me.EndAction();
	EXPECT_EQ(me.ActionLock, 0);
	EXPECT_EQ(me.Motion, 5);
	// In hex, 20 is kind 32. Its sub-code 2 carries the action, 10 being 16, and sub-code 3 ends
	// it with no further bytes.
	EXPECT_EQ(scene.SentHex(), (std::vector<std::string> { "20 02 10", "20 03" }));
}

TEST(CharacterMotion, StaffAndRidingCharactersStartNoAction)
{
	test::ActorsScene scene;
	THuman staff(1);
	staff.Id = 150; // a game master
	staff.StartAction(16, 255);
	EXPECT_EQ(staff.ActionLock, 0);
	// Riding is refused through either field: the pet flag here, the riding flag on the local
	// player below.
	THuman riding(2);
	riding.OnRidePet = 1;
	riding.StartAction(16, 255);
	EXPECT_EQ(riding.ActionLock, 0);
	scene.player->RidingFlag = 1;
	scene.player->StartAction(16, 255);
	EXPECT_EQ(scene.player->ActionLock, 0);
	EXPECT_TRUE(scene.sink.bodies.empty());
}

TEST(CharacterMotion, AnotherCharactersActionStopsItWhereItStands)
{
	THuman h(1);
	h.Standing = 0;
	h.MapX = 40;
	h.MapY = 50;
	h.WalkTargetX = 90;
	h.StartAction(28, 3);
	EXPECT_EQ(h.Standing, 1);
	// The walk target is pulled back to the character's own position, so no walk remains to resume
	// after the action.
	EXPECT_EQ(h.WalkTargetX, 40);
	EXPECT_EQ(h.PoseVariant, 3);
	EXPECT_EQ(h.HeldPoseVariant, 3);
	EXPECT_EQ(h.PoseHeld, 1);
	EXPECT_EQ(h.ShownMotion, h.Motion);
}

class ActionMessages : public net::testing::RecvTest {
protected:
	void SetUp() override
	{
		RecvTest::SetUp();
		// Without this registration the dispatcher has no route from the 32/x bytes to the actions
		// tested here.
		RegisterActionHandlers(dispatcher);
	}
	test::ActorsScene scene;
};

// Records act in order up to the local player's, the last one read; a cut record at the
// end is left.
TEST_F(ActionMessages, WholeRecordsActUpToTheLocalPlayersAndACutOneIsLeft)
{
	TPlayers &other = scene.OtherPlayer(3, 42);
	// Each record is five bytes: a four-byte id, low byte first, then a code. 2A is the other
	// player's 42 and 07 the local player. The code is one above the resulting action: 1D is 29
	// and gives action 28, 11 is 17 and gives 16.
	struct Case {
		const char *body;
		bool otherActs;
	} cases[] = {
		// 10 bytes: the other, then the local player; 12 bytes end with two too short for a record.
		{ "20 02 2A 00 00 00 1D 07 00 00 00 11", true },
		{ "20 02 2A 00 00 00 1D 07 00 00 00 11 63 00", true },
		// The local player first: the other's record after it is not read.
		{ "20 02 07 00 00 00 11 2A 00 00 00 1D", false },
	};
	for (const Case &c : cases) {
		// The scene is shared by the rows, so locks and sent messages left by one row would
		// otherwise count in the next.
		scene.player->ActionLock = 0;
		other.ActionLock = 0;
		other.Motion = 0;
		other.ActionCode = 0;
		scene.sink.bodies.clear();
		ASSERT_EQ(Receive(test::Hex(c.body)), DispatchResult::Handled) << c.body;
		EXPECT_EQ(scene.player->ActionLock, 1) << c.body;
		EXPECT_EQ(scene.player->Motion, 17) << c.body;
		EXPECT_EQ(other.ActionLock, c.otherActs ? 1 : 0) << c.body;
		EXPECT_EQ(other.Motion, c.otherActs ? 29 : 0) << c.body;
		EXPECT_EQ(other.ActionCode, c.otherActs ? 28 : 0) << c.body;
		// Exactly one message goes out, for the local player's action; the other player's action
		// sends nothing.
		EXPECT_EQ(scene.SentHex(), std::vector<std::string> { "20 02 10" }) << c.body;
	}
}

TEST_F(ActionMessages, RecordsOfNobodyOnTheMapAreSkipped)
{
	TPlayers &other = scene.OtherPlayer(3, 42);
	// Id 63 is 99, which nobody has. Its record is still stepped over in full, so the next one is
	// read at the right place and reaches player 42.
	ASSERT_EQ(Receive(test::Hex("20 02 63 00 00 00 11 2A 00 00 00 11")), DispatchResult::Handled);
	EXPECT_EQ(other.ActionLock, 1);
	EXPECT_EQ(scene.player->ActionLock, 0);
}

TEST_F(ActionMessages, EmotesReachTheCharacterOutsideBattle)
{
	TPlayers &other = scene.OtherPlayer(3, 42);
	ASSERT_EQ(Receive(test::Hex("20 01 2A 00 00 00 05")), DispatchResult::Handled);
	EXPECT_EQ(other.EmoteCode, 5);
	EXPECT_EQ(other.EmotePlays, 1);
	ASSERT_EQ(Receive(test::Hex("20 01 07 00 00 00 09")), DispatchResult::Handled);
	EXPECT_EQ(scene.player->EmoteCode, 9);
	scene.player->FightState = 4; // watching a battle: dropped
	ASSERT_EQ(Receive(test::Hex("20 01 2A 00 00 00 06")), DispatchResult::Handled);
	EXPECT_EQ(other.EmoteCode, 5);
	// The local player is still watching the battle, yet 11/6 takes effect: it carries no emote
	// code and sets 118 itself.
	ASSERT_EQ(Receive(test::Hex("0B 06 2A 00 00 00")), DispatchResult::Handled);
	EXPECT_EQ(other.EmoteCode, 118);
}

} // namespace
} // namespace orvel
