// The sample sprites' drawn figures: each frame lies inside the figures' canvas and stands
// (or lies) on its foot point, so names and HP bars placed over the feet sit on the head.
#include "SampleFigureArt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvel::sample {
namespace {

// The first and one past the last row of the canvas a frame paints.
struct Rows {
	int top = -1, bottom = -1;
};

Rows PaintedRows(const test::FixtureFrame &frame)
{
	Rows rows;
	for (std::uint32_t y = 0; y < frame.Height; ++y)
		for (std::uint32_t x = 0; x < frame.Width; ++x)
			if (frame.Pixels[y * frame.Width + x] != 0) {
				if (rows.top < 0) rows.top = frame.Top + static_cast<int>(y);
				rows.bottom = frame.Top + static_cast<int>(y) + 1;
			}
	return rows;
}

TEST(SampleFigureArt, FiguresStandOnTheFootPointInsideTheCanvas)
{
	const struct {
		const char *name;
		test::FixtureFrame frame;
		int height; // painted rows from the top down to the feet
	} cases[] = {
		{ "person", PersonFigureFrame(), 78 },
		{ "guard in a helmet", GuardFigureFrame(), 80 },
		{ "merchant in a cap", MerchantFigureFrame(), 79 },
		{ "monster", MonsterFigureFrame(), 77 },
		{ "pony", PonyFigureFrame(), 34 },
		{ "bust", BustFigureFrame(), 38 },
		// Fallen: as thick as the figure is wide.
		{ "person lying", LyingFigureFrame(PersonFigureFrame(), false), 26 },
		{ "monster lying", LyingFigureFrame(MonsterFigureFrame(), true), 28 },
		// Winding up: the ball held up as far as the canvas has room over the head.
		{ "person winding up", WindUpFigureFrame(PersonFigureFrame()), 87 },
		{ "pony winding up", WindUpFigureFrame(PonyFigureFrame()), 43 },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.name);
		const test::FixtureFrame &f = c.frame;
		ASSERT_EQ(f.Pixels.size(), std::size_t { f.Width } * f.Height);
		EXPECT_EQ(f.CanvasWidth, FigureCanvasWidth);
		EXPECT_EQ(f.CanvasHeight, FigureCanvasHeight);
		EXPECT_LE(f.Left + f.Width, f.CanvasWidth);
		EXPECT_LE(f.Top + f.Height, f.CanvasHeight);
		const Rows rows = PaintedRows(f);
		EXPECT_EQ(rows.bottom, FigureFootY);
		EXPECT_EQ(rows.bottom - rows.top, c.height);
		// Only the figures' own palette entries: anything else would take another action's
		// colours.
		for (const std::uint8_t index : f.Pixels)
			EXPECT_TRUE(index == 0 || (index >= FigureColour && index <= FigureBall && index != 21)) << int { index };
	}
}

// The minigames wait for given frames of given motions (a throw for frame 5 of its
// wind-up); a figure whose strip lacks them stays stuck in the pose.
TEST(SampleFigureArt, EveryMotionActionHoldsEveryPoseTheGamesRead)
{
	const struct {
		const char *name;
		test::FixtureFrame standing;
		std::size_t frames;
		bool falls;
	} cases[] = {
		{ "person", PersonFigureFrame(), 4, true },
		{ "pony", PonyFigureFrame(), 2, false },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.name);
		const test::FixtureAction action = EveryMotionAction({ 10, 20, 30 }, c.standing, c.frames);
		const int standingTop = PaintedRows(c.standing).top;
		for (std::size_t motion = 0; motion < PoseMotionEnd; ++motion) {
			SCOPED_TRACE(motion);
			const auto &strip = action.Strips[motion];
			// A beast on four legs stays standing in the lying pair.
			const bool lying = c.falls && (motion == LieMotion || motion == LieMotion + 1);
			ASSERT_GE(strip.size(), motion < ActionMotionEnd ? c.frames : PoseFrames);
			const Rows rows = PaintedRows(strip.front());
			EXPECT_EQ(rows.bottom, FigureFootY);
			const bool throwing = motion >= FirstThrowMotion && motion < ThrowMotionEnd;
			// The head window's portrait is the first frame of its motion, a throw's wind-up
			// after it.
			const Rows last = PaintedRows(strip.back());
			if (lying) {
				EXPECT_GT(rows.top, standingTop);
			} else if (throwing) {
				EXPECT_EQ(rows.top == standingTop, motion == PortraitMotion);
				EXPECT_LT(last.top, standingTop);
				// The ball is held up on the side the figure faces: the left in even motions.
				const test::FixtureFrame &f = strip.back();
				const auto first = std::find_if(f.Pixels.begin(), f.Pixels.end(), [](std::uint8_t p) { return p != 0; });
				const int column = f.Left + static_cast<int>(std::distance(f.Pixels.begin(), first) % f.Width);
				EXPECT_EQ(column < FigureCanvasWidth / 2, motion % 2 == 0) << column;
			} else {
				EXPECT_EQ(rows.top, standingTop);
			}
		}
	}
}

} // namespace
} // namespace orvel::sample
