// The local player's overlays and extra figures: the bars' steps on the fake clock, the
// bottom line's channel cut and layout, the countdowns, the guild work messages with the
// formation, the two visitors, the training stance and the point bursts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WalkingTestKit.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player_Overlays.h"
#include "world/Kestu_Light.h"

namespace orvel::test {
namespace {

// Pure helpers are checked first with plain numbers: bar steps, channel cutting, line layout and
// its cache. The fixture tests then drive one player, either by feeding server message bodies
// through Receive or by setting its fields, and read back the fields the handlers and draw methods
// leave. Time comes from a fake clock, so a test has to advance the clock before a draw or step
// call for anything to move. Effects that finish are expected to free their figures or lights,
// which the tests see as empty pointers or an empty list.
TEST(OverlayBars, WorkBarFillsThenAlternates)
{
	// The bar has 22 units over the whole duration: 11000 of 22000 ms gives 11, 18000 gives 18. At
	// 19 and beyond it flickers between 17 and 18 with the parity of the clock, so 20000 gives 17
	// and 20001 gives 18. A zero duration must take the flickering branch instead of dividing.
	struct Case {
		std::uint32_t now, start, duration;
		std::int32_t steps;
	} cases[] = {
		{ 1000, 1000, 22000, 0 },
		{ 12000, 1000, 22000, 11 },
		{ 19000, 1000, 22000, 18 },
		// From 19 steps on: 17 plus the parity of now - 0.8 x duration.
		{ 20000, 1000, 22000, 17 + (20000 - 17600) % 2 },
		{ 20001, 1000, 22000, 17 + (20001 - 17600) % 2 },
		{ 5000, 1000, 0, 17 + 5000 % 2 }, // no duration: past its end
	};
	for (const Case &c : cases)
		EXPECT_EQ(WorkBarSteps(c.now, c.start, c.duration), c.steps) << c.now << " " << c.duration;
}

TEST(OverlayBars, RecruitBarCountsCompletedUnits)
{
	EXPECT_EQ(RecruitBarSteps(1000, 1000, 3600000, 0), 0);
	// Half of the 3600000 ms hour fills half of the 22 steps.
	EXPECT_EQ(RecruitBarSteps(1000 + 1800000, 1000, 3600000, 0), 11);
	EXPECT_EQ(RecruitBarSteps(1000, 1000, 3600000, 15), 11); // 15 units: half an hour
	EXPECT_EQ(RecruitBarSteps(1000, 1000, 3600000, 30), 22); // covered at once
	// Units and elapsed time add up, so 30 units plus half an hour would come to 33 steps; the
	// result has to stop at 22.
	EXPECT_EQ(RecruitBarSteps(1000 + 1800000, 1000, 3600000, 30), 22);
}

TEST(PositionLine, ChannelNamesAreCut)
{
	// A one-digit number in angle brackets is removed, a two-digit one stays. Names are otherwise
	// limited to ten bytes.
	EXPECT_EQ(CutChannelName("Line<3>"), "Line");
	EXPECT_EQ(CutChannelName("Line<12>"), "Line<12>");
	EXPECT_EQ(CutChannelName("Abcdefghijkl"), "Abcdefghij");
	// A two-byte character across the tenth byte is dropped whole.
	EXPECT_EQ(CutChannelName("abcdefghi\xA4\x40xyz"), "abcdefghi");
}

TEST(PositionLine, PiecesAreRightAlignedRightToLeft)
{
	// Pieces come out from the right edge leftwards at 8 pixels a character. The coordinates take
	// 10 characters and start at 710; one character of gap and the 4 of "Town" put the map name at
	// 670, and the same again puts the channel at 630. The gaps are pieces of their own, at
	// indexes 1 and 3, which makes five.
	const std::vector<PositionPiece> pieces = PositionLineLayout("Line", "Town", 12, 345, 790);
	ASSERT_EQ(pieces.size(), 5u);
	EXPECT_EQ(pieces[0].Text, "X:12 Y:345");
	EXPECT_EQ(pieces[0].X, 790 - 8 * 10);
	EXPECT_EQ(pieces[2].Text, "Town");
	EXPECT_EQ(pieces[2].X, 790 - 8 * 15);
	EXPECT_EQ(pieces[4].Text, "Line");
	EXPECT_EQ(pieces[4].X, 790 - 8 * 20);
}

// Each frame asks with what it shows; the kept pieces must follow every change.
TEST(PositionLine, KeptPiecesFollowEachChange)
{
	struct Ask {
		const char *channel, *map;
		std::int32_t x, y, right;
	};
	// Neighbouring rows differ in a single input, so a cache that forgets to compare one of them
	// returns stale pieces in that row. The last row changes several at once and returns to values
	// seen earlier.
	const Ask asks[] = {
		{ "Line", "Town", 12, 345, 790 },
		{ "Line", "Town", 12, 345, 790 }, // unchanged
		{ "Line", "Town", 13, 345, 790 },
		{ "Line", "Town", 13, 346, 790 },
		{ "Line", "Harbour", 13, 346, 790 },
		{ "Line", "", 13, 346, 790 },
		{ "Lane", "", 13, 346, 790 },
		{ "Lane", "", 13, 346, 1014 },
		{ "Line", "Town", 12, 345, 790 }, // back to the first
	};
	PositionLineCache cache;
	for (const Ask &a : asks) {
		SCOPED_TRACE(std::string(a.channel) + "/" + a.map + " " + std::to_string(a.x) + "," + std::to_string(a.y));
		std::string channel = a.channel, map = a.map; // the caller's strings change under the cache
		// The result is a reference into the cache, and the caller's strings are overwritten
		// before it is read. The pieces, and whatever the cache compares next time, therefore need
		// their own copies of the text.
		const std::vector<PositionPiece> &kept = cache.Pieces(channel, map, a.x, a.y, a.right);
		channel.assign("changed");
		map.clear();
		const std::vector<PositionPiece> fresh = PositionLineLayout(a.channel, a.map, a.x, a.y, a.right);
		ASSERT_EQ(kept.size(), fresh.size());
		for (std::size_t i = 0; i < fresh.size(); ++i) {
			EXPECT_EQ(kept[i].Text, fresh[i].Text);
			EXPECT_EQ(kept[i].X, fresh[i].X);
		}
	}
}

class OverlayTest : public WalkingTest { };

TEST_F(OverlayTest, CountdownAOfZeroTurnsItselfOff)
{
	Player->CountdownAOn = 1;
	Player->CountdownANumber = 0;
	// Drawing is what notices the end: a number of 0 clears the on flag, while 3 leaves it set.
	Player->DrawCountdown();
	EXPECT_EQ(Player->CountdownAOn, 0);
	Player->CountdownAOn = 1;
	Player->CountdownANumber = 3;
	Player->DrawCountdown();
	EXPECT_EQ(Player->CountdownAOn, 1);
}

TEST_F(OverlayTest, SecondsCountdownTakesOffWholeSecondsAndStops)
{
	Player->SecondsStart = clock.TickCount();
	Player->SecondsLeft = 2;
	// 1500 ms holds one whole second, so one is taken off and the start moves to the current tick;
	// the odd 500 ms are dropped, not carried over.
	clock.Advance(1500);
	Player->DrawSecondsCountdown();
	EXPECT_EQ(Player->SecondsLeft, 1);
	EXPECT_EQ(Player->SecondsStart, clock.TickCount());
	clock.Advance(999);
	Player->DrawSecondsCountdown();
	EXPECT_EQ(Player->SecondsLeft, 1);
	// Now 2999 ms have passed since the start was last moved, more than the one second left. A
	// start of 0 marks the countdown as stopped.
	clock.Advance(2000);
	Player->DrawSecondsCountdown();
	EXPECT_EQ(Player->SecondsStart, 0u);
}

TEST_F(OverlayTest, WorkMessagesSetTheKindAndRestartTheBar)
{
	clock.SetTick(5000);
	// Subtype 51 carries kind, experience and level, and restarts the timer at the current tick.
	// Subtype 50 below carries only kind and experience.
	Receive(39, Body(51).U8(2).U32(150).U16(12));
	EXPECT_EQ(Player->WorkKind, 2);
	EXPECT_EQ(Player->JobsA[2].Experience, 150u);
	EXPECT_EQ(Player->JobsA[2].Level, 12);
	EXPECT_EQ(Player->TimerStart, 5000u);
	Receive(39, Body(50).U8(2).U32(400));
	EXPECT_EQ(Player->JobsA[2].Experience, 400u);
	// A kind outside 1..5 or a level past a byte changes nothing.
	Receive(39, Body(50).U8(6).U32(9));
	// Level 256 does not fit a byte, and the whole message is refused: neither the kind nor the
	// experience of 9 may be stored before the level has been checked.
	Receive(39, Body(51).U8(3).U32(9).U16(256));
	EXPECT_EQ(Player->WorkKind, 2);
	EXPECT_EQ(Player->JobsA[3].Experience, 0u);
	Receive(39, Body(53));
	EXPECT_EQ(Player->WorkKind, 0);
	// A body cut short ends the handler.
	EXPECT_NE(Receive(39, Body(51).U8(1)), net::DispatchResult::Handled);
}

TEST_F(OverlayTest, RecruitingMakesTheFormationByCompletedUnits)
{
	// One soldier is shown for each three completed units, up to ten: 3 gives 1, 30 gives 10, and
	// 60 still gives 10.
	struct Case {
		std::uint16_t units;
		std::uint8_t shown;
	} cases[] = { { 0, 0 }, { 3, 1 }, { 30, 10 }, { 60, 10 } };
	for (const Case &c : cases) {
		Receive(39, Body(55).U8(1).U32(100).U8(4).U16(c.units));
		EXPECT_EQ(Player->TaskKind, 1);
		EXPECT_EQ(Player->TimerLength, 3600000u);
		EXPECT_EQ(Player->FormationShown, c.shown) << c.units;
		// All ten soldiers exist even when none is shown; FormationShown alone tells how many
		// count. Indexes 0 to 4 go down the first column, index 4 being 160 pixels below the top,
		// and index 5 opens the second column 80 pixels to the right.
		ASSERT_TRUE(Player->Formation[9]);
		EXPECT_EQ(Player->Formation[0]->MapX, 442);
		EXPECT_EQ(Player->Formation[4]->MapY, 1375 + 160);
		EXPECT_EQ(Player->Formation[5]->MapX, 522);
		EXPECT_EQ(Player->Formation[9]->Motion, 9);
	}
	// Making frees the soldiers of an earlier recruiting.
	Receive(39, Body(55).U8(2).U32(7).U8(1).U16(0));
	// Task kind 2 runs three hours, where kind 1 runs one.
	EXPECT_EQ(Player->TimerLength, 10800000u);
	EXPECT_FALSE(Player->Formation[0]);
	EXPECT_EQ(Player->FormationShown, 0);
	Receive(39, Body(56));
	EXPECT_EQ(Player->TaskKind, 0);
	// Freeing without soldiers changes nothing but the count.
	Player->FreeFormationNpcs();
	EXPECT_EQ(Player->FormationShown, 0);
}

TEST_F(OverlayTest, FeatherMakingRunsAnHourBar)
{
	Receive(39, Body(58).U32(77).U8(3).U16(5));
	EXPECT_EQ(Player->MakeFeatherFlag, 1);
	EXPECT_EQ(Player->MakeFeatherAmount, 77u);
	EXPECT_EQ(Player->MakeFeatherKind, 3);
	EXPECT_EQ(Player->TimerLength, 3600000u);
	EXPECT_EQ(Player->TimerValue, 5u);
	// Subtype 57 brings a new amount for the making already under way.
	Receive(39, Body(57).U32(80));
	EXPECT_EQ(Player->MakeFeatherAmount, 80u);
}

// Steps the player's own effects every 30 ms for a while.
void StepFor(TPlayer &p, platform::FakeClock &clock, std::uint32_t ms)
{
	// The clock moves before each step, so each step sees 30 ms of walking. 1200 ms makes 40
	// steps, about 432 pixels at 0.36 a millisecond.
	for (std::uint32_t t = 0; t < ms; t += 30) {
		clock.Advance(30);
		p.StepOwnEffects();
	}
}

TEST_F(OverlayTest, AVisitorOfModeThreeWalksInAndGoes)
{
	PlacePlayer(600, 400);
	Receive(25, Body(8).U32(12002).U8(3));
	ASSERT_TRUE(Player->VisitorA);
	// The visitor enters 400 pixels to the right of the player and heads for the player's own
	// position.
	EXPECT_EQ(Player->VisitorA->MapX, 1000);
	EXPECT_EQ(Player->VisitorA->WalkTargetX, 600);
	EXPECT_DOUBLE_EQ(Player->VisitorA->Speed, 0.36);
	StepFor(*Player, clock, 1200); // 400 pixels at 0.36 a millisecond
	EXPECT_FALSE(Player->VisitorA);
}

TEST_F(OverlayTest, AVisitorOfModeTwoWalksInThenToTheRightEdge)
{
	PlacePlayer(600, 400);
	Receive(25, Body(8).U32(12002).U8(2));
	StepFor(*Player, clock, 1200);
	ASSERT_TRUE(Player->VisitorA);
	// The mode drops to 0 once the second leg begins, so reaching the right edge frees the visitor
	// instead of starting another leg. That leg is 1400 pixels, about 3890 ms at 0.36, which fits
	// in the 4200 ms below.
	EXPECT_EQ(Player->VisitorAMode, 0);
	EXPECT_EQ(Player->VisitorA->WalkTargetX, 2000);
	EXPECT_EQ(Player->VisitorA->WalkTargetY, 400);
	StepFor(*Player, clock, 4200);
	EXPECT_FALSE(Player->VisitorA);
}

TEST_F(OverlayTest, ALeavingPartnerIsHiddenAndWalksAway)
{
	PlacePlayer(600, 400);
	Player->AddPartnerQuiet(2, 900);
	// The id has to match the one in the message, as that is how the partner to hide is found.
	Player->PartnerSlot[2]->Id = 12002;
	Receive(25, Body(8).U32(12002).U8(1));
	EXPECT_EQ(Player->PartnerSlot[2]->Shown, 0);
	EXPECT_EQ(Player->VisitorA->MapX, 600);
	EXPECT_EQ(Player->VisitorA->WalkTargetX, 2000);
}

TEST_F(OverlayTest, VisitorBComesBackOnceThenGoes)
{
	PlacePlayer(600, 400);
	Receive(25, Body(14).U32(12004).U8(1)); // away first
	EXPECT_EQ(Player->VisitorB->WalkTargetX, 2000);
	EXPECT_EQ(Player->VisitorB->DrawScaleX, 5);
	EXPECT_EQ(Player->VisitorB->ScaleStateByte, 172);
	StepFor(*Player, clock, 4200);
	ASSERT_TRUE(Player->VisitorB);
	EXPECT_EQ(Player->VisitorBMode, 0);
	EXPECT_EQ(Player->VisitorB->WalkTargetX, 600); // back from 400 pixels right
	// The return leg must still be under way here; the next 1200 ms finish it, and with the mode
	// at 0 the visitor is freed.
	EXPECT_GT(Player->VisitorB->MapX, 600);
	StepFor(*Player, clock, 1200);
	EXPECT_FALSE(Player->VisitorB);
}

TEST_F(OverlayTest, TheTrainingStanceShowsItsLightsInItsPosesAndEndsWithTheAction)
{
	Player->Training = 1;
	Player->Motion = 20;
	// Training alone is not enough: in motion 20 no lights are made, in motion 47 they are.
	Player->StepOwnEffects();
	EXPECT_FALSE(Player->TrainingLights[0]);
	Player->Motion = 47;
	Player->StepOwnEffects();
	ASSERT_TRUE(Player->TrainingLights[0]);
	EXPECT_EQ(Player->TrainingLights[0]->PicName, "L10091");
	EXPECT_EQ(Player->TrainingLights[1]->PicName, "Badoyow");
	Player->ActionLock = 1;
	Player->EndAction();
	EXPECT_EQ(Player->Training, 0);
	EXPECT_FALSE(Player->TrainingLights[1]);
}

TEST_F(OverlayTest, TheMapMarkFollowsTheViewAndGoesWhenFinished)
{
	HumManage->StartMapMark(500, 400);
	ASSERT_TRUE(HumManage->MapMarkLight);
	EXPECT_EQ(HumManage->MapMarkLight->PicName, "L10016");
	EXPECT_EQ(HumManage->MapMarkLight->LastFrame, 15);
	world.viewLeft = 100;
	clock.Advance(10);
	HumManage->DrawClickLight();
	// The mark stays at map x 500, so with the view moved 100 to the right it is drawn at screen x
	// 400.
	EXPECT_EQ(HumManage->MapMarkLight->X, 400);
	// The limit of 100 rounds only keeps the test from running forever if the light never
	// finishes.
	for (int frame = 0; frame < 100 && HumManage->MapMarkLight; ++frame) {
		clock.Advance(31);
		HumManage->DrawClickLight();
	}
	EXPECT_FALSE(HumManage->MapMarkLight);
	EXPECT_EQ(HumManage->MapMarkOn, 0);
}

TEST_F(OverlayTest, EachPointBurstsFiveTimesWithANewGlowEachTime)
{
	const RoutePoint points[] = { { 300, 200 } };
	HumManage->StartPointBursts(points);
	// One point yields two entries, the burst and its glow.
	ASSERT_EQ(HumManage->PointBursts.size(), 2u);
	int bursts = 1;
	int glows = 1;
	for (int frame = 0; frame < 2000 && !HumManage->PointBursts.empty(); ++frame) {
		const std::size_t before = HumManage->PointBursts.size();
		clock.Advance(10);
		HumManage->DrawEffectLights();
		// A list that grew during a frame means a new burst with its glow. The first pair came
		// from the start call, so both counters begin at 1 and four growths are expected.
		if (HumManage->PointBursts.size() > before) {
			++bursts;
			++glows;
		}
	}
	EXPECT_EQ(bursts, 5);
	EXPECT_EQ(glows, 5);
	EXPECT_TRUE(HumManage->PointBursts.empty());
}

} // namespace
} // namespace orvel::test
