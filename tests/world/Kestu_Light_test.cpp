// TLight on the fake clock: frames forward and backward with their intervals, the end of
// a run (held, hidden, looping), travelling straight and along the arc, the shake offset,
// the start operations, and timing across the tick count's wrap.
#include "LightTestKit.h"
#include "world/Kestu_Light.h"

namespace orvel {
namespace {

// Draw picks the frame from the current step and moves the clock on afterwards, so a frame number
// read after one Draw belongs to the old step. ShownFrame divides by FrameHeight and so needs a
// light whose strip was found: with frames 2 high, a SrcRect.Top of 4 is frame 3.
class TLightTest : public testkit::LightTest {
protected:
	// The 1-based frame of the strip the last Draw chose.
	int ShownFrame(const TLight &light) const { return light.SrcRect.Top / light.FrameHeight + 1; }
	// Draws once and answers the frame shown.
	int DrawFrame(TLight &light, bool *result = nullptr)
	{
		const bool r = light.Draw(false);
		if (result != nullptr) *result = r;
		return ShownFrame(light);
	}
	// Lets one interval pass, draws (which steps the clock), then answers the frame that
	// now shows.
	int NextFrame(TLight &light, std::uint32_t ms)
	{
		// The first Draw still shows the old frame and takes the step. The second runs at the same
		// tick, so no interval has passed, and it shows the new frame without stepping again.
		Advance(ms);
		light.Draw(false);
		return DrawFrame(light);
	}
};

TEST_F(TLightTest, NonLoopingLightHoldsItsLastFrameAndSignalsEachFurtherInterval)
{
	AddStrip("strip", 4, 2, 7);
	TLight light;
	// After the name come the interval in ms, first frame, last frame, frame count, mode, anchor x
	// and y, level, looping, vertical offset, target x and y, and speed in pixels per ms. Mode 0
	// stays in place and holds its last frame.
	light.Start("strip", 250, 1, 7, 7, 0, 50, 50, 255, false, 0, 0, 0, 0);
	ASSERT_EQ(light.FrameWidth, 4);
	ASSERT_EQ(light.FrameHeight, 2);
	bool result = false;
	EXPECT_EQ(DrawFrame(light, &result), 1);
	EXPECT_TRUE(result);
	Advance(250); // exactly the interval is not enough
	EXPECT_EQ(DrawFrame(light), 1);
	EXPECT_EQ(light.FrameStep, 0);
	// Six steps take the light from frame 1 to frame 7. The loop ends with frame 6 drawn and the
	// step to 7 already taken.
	for (int frame = 1; frame <= 6; ++frame) {
		Advance(251);
		EXPECT_EQ(DrawFrame(light, &result), frame); // drawn, then the clock steps
		EXPECT_TRUE(result);
	}
	// Frame 7 has now stood for a whole interval with nothing to follow it, so Draw answers false
	// once and sets Done.
	Advance(251);
	EXPECT_EQ(DrawFrame(light, &result), 7);
	EXPECT_FALSE(result);
	EXPECT_TRUE(light.Done);
	// The count restarts at the signal: 100 ms is too short for another, while 100 + 151 = 251
	// passes the interval of 250 and signals again.
	Advance(100);
	EXPECT_EQ(DrawFrame(light, &result), 7);
	EXPECT_TRUE(result);
	Advance(151);
	EXPECT_EQ(DrawFrame(light, &result), 7);
	EXPECT_FALSE(result);
	EXPECT_EQ(light.Active, 1);
}

TEST_F(TLightTest, FramesPlayBackwardsWhenTheLastIsBelowTheFirst)
{
	AddStrip("strip", 4, 2, 15);
	struct Case {
		std::uint8_t first, last;
		std::vector<int> frames;
	};
	// The frames list also sets how many intervals are played. 6 to 3 repeats its 3 to prove the
	// hold, and 15 to 1 is cut after five frames because counting down is all it checks.
	const Case cases[] = {
		{ 6, 3, { 6, 5, 4, 3, 3 } },
		{ 15, 1, { 15, 14, 13, 12, 11 } },
		{ 2, 4, { 2, 3, 4, 4, 4 } },
		{ 5, 5, { 5, 5, 5 } },
	};
	for (const Case &c : cases) {
		TLight light;
		light.Start("strip", 100, c.first, c.last, 15, 0, 50, 50, 255, false, 0, 0, 0, 0);
		std::vector<int> seen { DrawFrame(light) };
		while (seen.size() < c.frames.size())
			seen.push_back(NextFrame(light, 101));
		EXPECT_EQ(seen, c.frames) << int(c.first) << " to " << int(c.last);
	}
}

TEST_F(TLightTest, ModeTwoHidesAfterTheLastFrameEvenWhenLooping)
{
	AddStrip("strip", 4, 2, 3);
	for (bool loop : { false, true }) {
		TLight light;
		// First and last are both 2, so one interval is enough to reach the end of the run.
		light.Start("strip", 100, 2, 2, 3, 2, 50, 50, 255, loop, 0, 0, 0, 0);
		EXPECT_TRUE(light.Draw(false));
		Advance(101);
		EXPECT_TRUE(light.Draw(false)); // steps past the only frame
		EXPECT_EQ(light.Active, 0);
		EXPECT_EQ(light.MoveMode, 0);
		// Done belongs to a light that holds its last frame; a hidden one shows its end through
		// Active 0 instead.
		EXPECT_FALSE(light.Done);
		ClearBack();
		EXPECT_TRUE(light.Draw(false));
		EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 })) << "a hidden light draws nothing";
	}
}

TEST_F(TLightTest, LoopingLightStartsAgainAtItsFirstFrame)
{
	AddStrip("strip", 4, 2, 3);
	TLight light;
	light.Start("strip", 100, 1, 3, 3, 0, 50, 50, 255, true, 0, 0, 0, 0);
	std::vector<int> seen { DrawFrame(light) };
	// Seven frames cover two full rounds and the start of a third, so the return to frame 1 is
	// seen twice.
	while (seen.size() < 7)
		seen.push_back(NextFrame(light, 101));
	EXPECT_EQ(seen, (std::vector<int> { 1, 2, 3, 1, 2, 3, 1 }));
	EXPECT_FALSE(light.Done);
}

TEST_F(TLightTest, FrameIsDrawnCentredAboveItsAnchor)
{
	const std::int32_t strip = AddStrip("strip", 4, 2, 3);
	TLight light;
	light.Start("strip", 100, 2, 3, 3, 0, 30, 20, 255, false, 5, 0, 0, 0);
	light.Draw(false);
	// Left = 30 - 4 / 2, top = 20 - 2 + YOffset 5; the second frame's colour.
	EXPECT_EQ(FirstTouched(), (ScreenPoint { 28, 23 }));
	// Frames lie one below another, 2 rows each, so frame 2 starts at strip row 2. Screen pixel
	// (31, 24) is its last one, strip pixel (3, 3), and the two checks that follow look just past
	// the right and bottom edges.
	EXPECT_EQ(At(28, 23), cache.GetPixel(strip, 0, 2));
	EXPECT_EQ(At(31, 24), cache.GetPixel(strip, 3, 3));
	EXPECT_EQ(At(32, 24), testkit::Untouched);
	EXPECT_EQ(At(28, 25), testkit::Untouched);
}

TEST_F(TLightTest, OtherLevelsAddTheFrameOntoTheScene)
{
	const std::int32_t strip = AddStrip("strip", 4, 2, 1);
	TLight light;
	light.Start("strip", 100, 1, 1, 1, 0, 30, 20, 16, false, 0, 0, 0, 0);
	light.Draw(true);
	const std::uint16_t added = At(28, 18);
	EXPECT_NE(added, testkit::Untouched);
	EXPECT_NE(added, cache.GetPixel(strip, 0, 0)); // blended with what lay beneath
	ClearBack();
	// The level is read at draw time, so changing it on a running light takes effect at the next
	// Draw; 255 copies the pixels unblended.
	light.Level = 255;
	light.Draw(true);
	EXPECT_EQ(At(28, 18), cache.GetPixel(strip, 0, 0));
}

TEST_F(TLightTest, LightAtTheOriginOrStoppedIsNeverDrawnAndKeepsItsFrame)
{
	AddStrip("strip", 4, 2, 3);
	TLight light;
	light.Start("strip", 100, 1, 3, 3, 0, 0, 0, 255, false, 0, 0, 0, 0);
	Advance(500);
	EXPECT_TRUE(light.Draw(false));
	EXPECT_EQ(light.FrameStep, 0);
	// One Draw takes one step however late it comes: 500 ms is almost five intervals, yet
	// FrameStep is 1. With its anchor at y -5 the frame covers rows -7 and -6, above the screen,
	// so the back buffer stays untouched although the light runs.
	light.Start("strip", 100, 1, 3, 3, 0, 30, -5, 255, false, 0, 0, 0, 0); // x > 0 is enough
	Advance(500);
	light.Draw(false);
	EXPECT_EQ(light.FrameStep, 1);
	light.Active = 0;
	Advance(500);
	light.Draw(false);
	EXPECT_EQ(light.FrameStep, 1);
	EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 }));
}

TEST_F(TLightTest, StraightTravelMovesTheLongerAxisByTheStepAndVanishesAfterArriving)
{
	AddStrip("strip", 4, 2, 1);
	TLight light;
	// The way is 100 across and 50 down. At 0.36 pixels per ms, 100 ms move x, the longer axis, by
	// 36, and y follows in proportion.
	light.Start("strip", 100, 1, 1, 1, 3, 10, 10, 255, true, 0, 110, 60, 0.36);
	Advance(100);
	light.Update();
	EXPECT_EQ(light.X, 46);
	EXPECT_EQ(light.Y, 28); // 36 / 2.00096 rounds to 18
	EXPECT_EQ(light.LastX, 46);
	EXPECT_FALSE(light.Arrived);
	Advance(100);
	light.Update();
	EXPECT_EQ(light.X, 82);
	EXPECT_EQ(light.Y, 46);
	// 82 + 36 = 118 and 46 + 18 = 64 both pass the target (110, 60), so the light is set on it
	// exactly.
	Advance(100); // 36 more would overshoot both axes
	light.Update();
	EXPECT_EQ(light.X, 110);
	EXPECT_EQ(light.Y, 60);
	EXPECT_TRUE(light.Arrived);
	// Arriving and ending are two updates, which leaves the light active at its target for a draw
	// in between. The next Update ends it even though no time has passed.
	EXPECT_EQ(light.Active, 1);
	light.Update();
	EXPECT_EQ(light.Active, 0);
	EXPECT_EQ(light.MoveMode, 0);
}

TEST_F(TLightTest, ArcRisesToItsHeightMidwayOverItsShadow)
{
	const std::int32_t strip = AddStrip("strip", 2, 2, 1);
	AddSolid("Shadow", 23, 11, { 200, 100, 40 });
	TLight light;
	light.Start("strip", 100, 1, 1, 1, 4, 10, 110, 255, true, 0, 210, 110, 1.0);
	EXPECT_EQ(light.ArcDistance, 200);
	light.Draw(true); // at the start the arc has no height
	EXPECT_EQ(At(9, 108), cache.GetPixel(strip, 0, 0));
	EXPECT_EQ(light.Y, 110);
	ClearBack();
	Advance(100);
	// 100 ms at 1.0 pixel per ms is 100 of the 200 pixels, exactly midway.
	light.Update();
	ASSERT_EQ(light.X, 110);
	light.Draw(true);
	// 0.5 of the way: 180 - 0.003 x 180^2 = 82.8, so 83 pixels up; the ground stays.
	EXPECT_EQ(At(109, 110 - 83 - 2), cache.GetPixel(strip, 0, 0));
	EXPECT_EQ(At(110, 110), cache.GetPixel(cache.GetPicIndex("Shadow"), 0, 0));
	EXPECT_EQ(At(109, 110 - 82 - 2), cache.GetPixel(strip, 0, 1));
	// The arc's height goes into the drawing alone; Y stays on the ground line, where the shadow
	// lies.
	EXPECT_EQ(light.Y, 110);
	EXPECT_EQ(light.GroundY, 110);
}

TEST_F(TLightTest, BattleShakeMovesTheDrawingAndStaysAfterTheBattle)
{
	AddStrip("strip", 4, 2, 1);
	TLight light;
	light.Start("strip", 100, 1, 1, 1, 0, 30, 20, 255, true, 0, 0, 0, 0);
	lightHost.battle = true;
	lightHost.shake = { -18, 21 };
	light.Draw(false);
	EXPECT_EQ(FirstTouched(), (ScreenPoint { 28 - 18, 18 + 21 }));
	// The light keeps its own copy of the shake. With the host's set back to zero, the frame still
	// lands at 28 - 18 = 10 and 18 + 21 = 39.
	lightHost.battle = false;
	lightHost.shake = {};
	ClearBack();
	light.Draw(false);
	EXPECT_EQ(light.SceneOffsetX, -18);
	EXPECT_EQ(FirstTouched(), (ScreenPoint { 10, 39 }));
}

TEST_F(TLightTest, StartOperations)
{
	const std::int32_t strip = AddStrip("L5", 4, 2, 2);
	TLight numbered;
	// The number serves twice: it makes the picture name "L5" and is kept in Active, so a test for
	// a running light must accept values other than 1.
	numbered.StartNumbered(5, 100, 1, 2, 2, 0, 30, 20, 255, false, 0, 0, 0, 0);
	EXPECT_EQ(numbered.Active, 5);
	EXPECT_EQ(numbered.PicName, "L5");
	EXPECT_EQ(numbered.PicIndex, strip);

	TLight byIndex;
	// Index -1 means no picture, and the light is not started at all, unlike a start by a name
	// that is not found.
	byIndex.StartByPicIndex(-1, 100, 1, 2, 2, 0, 30, 20, 255, false, 0, 0, 0, 0);
	EXPECT_EQ(byIndex.Active, 0);
	EXPECT_TRUE(byIndex.PicName.empty());
	byIndex.StartByPicIndex(strip, 100, 1, 2, 2, 0, 30, 20, 255, false, 0, 0, 0, 0);
	EXPECT_EQ(byIndex.PicName, "L5");
	EXPECT_EQ(byIndex.FrameHeight, 2);

	dir.Write("SkillLight/glow.bmp", testkit::SolidBmp(6, 9, { 64, 128, 200 }));
	TLight skill;
	// The file is 6 x 9 and holds 3 frames, so one frame is 9 / 3 = 3 high.
	skill.StartSkillLight("glow", 100, 1, 3, 3, 0, 30, 20, 255, false, 0, 0, 0, 0);
	EXPECT_NE(skill.PicIndex, -1);
	EXPECT_EQ(skill.FrameWidth, 6);
	EXPECT_EQ(skill.FrameHeight, 3);
}

TEST_F(TLightTest, MissingPictureOrNoFramesDrawsNothingButStillRunsItsFrames)
{
	// The first round names a picture that does not exist; the second has the picture but a frame
	// count of 0, for which no frame height can be worked out. Both leave the size at 0.
	for (std::uint8_t frameCount : { 3, 0 }) {
		if (frameCount == 0) AddStrip("strip", 4, 2, 3);
		TLight light;
		light.Start(frameCount == 0 ? "strip" : "nowhere", 100, 1, 3, frameCount, 0, 30, 20, 255, false, 0, 0, 0, 0);
		EXPECT_EQ(light.FrameWidth, 0);
		EXPECT_EQ(light.FrameHeight, 0);
		light.Draw(false);
		Advance(101);
		light.Draw(false);
		EXPECT_EQ(light.FrameStep, 1);
		EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 }));
	}
}

TEST_F(TLightTest, FramesAndTravelKeepTheirPaceAcrossTheTickWrap)
{
	AddStrip("strip", 4, 2, 7);
	// This is 64 ticks before the wrap, so 101 ms later the counter reads 37. Elapsed time has to
	// be the unsigned difference, which is still 101; comparing the two ticks directly would stop
	// the light.
	clock.SetTick(0xFFFFFFC0u);
	TLight light;
	light.Start("strip", 100, 1, 7, 7, 3, 10, 10, 255, false, 0, 110, 10, 0.5);
	Advance(101); // the counter wraps inside this interval
	ASSERT_LT(clock.TickCount(), 100u);
	light.Update();
	// 101 ms at 0.5 pixels per ms is 50.5, of which 50 whole pixels are added to the start at 10.
	EXPECT_EQ(light.X, 60);
	light.Draw(false);
	EXPECT_EQ(light.FrameStep, 1);
	Advance(101);
	light.Draw(false);
	EXPECT_EQ(light.FrameStep, 2);
}

} // namespace
} // namespace orvel
