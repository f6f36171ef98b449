// The draw family on a small back buffer: clipping at the edges, colour key, source
// rectangles cut to the picture, scaling about the centre, alpha and additive draws,
// stretching, the wipe gauge, pixel queries, nothing at all while minimised, and the
// scaled draws as the frame journal keys them.
#include <algorithm>
#include <functional>

#include "PicCacheTestKit.h"
#include "gfx/BlitTestCanvas.h"
#include "gfx/FrameJournal.h"
#include "gfx/JournalTestScreen.h"
#include "gfx/Kilpa_texmgr.h"

namespace orvel {
namespace {

using testkit::PatternBmp;
using testkit::PatternPixel;
using testkit::SolidBmp;
using testkit::Untouched;

class DrawTest : public testkit::PicCacheTest {
protected:
	void SetUp() override
	{
		// "pat": a 4 x 3 pattern whose top-left pixel is pure green, the transparent 0.
		std::vector<test::Rgb> pixels;
		for (int y = 0; y < 3; ++y)
			for (int x = 0; x < 4; ++x)
				pixels.push_back(x == 0 && y == 0 ? test::Rgb { 0, 255, 0 } : testkit::PatternColour(x, y));
		dir.Write("pic/pat.bmp", test::BmpFile24(4, 3, pixels));
		cache.LoadPicFile("pic\\", "pat", 0, true);
		pat = cache.GetPicIndex("pat");
		ASSERT_EQ(pat, 0);
	}
	std::uint16_t Pat(int x, int y) const { return x == 0 && y == 0 ? 0 : PatternPixel(x, y); }
	bool BackUntouched() const
	{
		return std::all_of(back.begin(), back.end(), [](std::uint16_t p) { return p == Untouched; });
	}

	std::int32_t pat = -1;
};

TEST_F(DrawTest, DrawPicClipsAtTheEdgesAndSkipsKeyPixels)
{
	cache.DrawPic(pat, -2, 0, true, 0);
	EXPECT_EQ(Row(0, 0, 3), (std::vector<std::uint16_t> { Pat(2, 0), Pat(3, 0), Untouched }));
	EXPECT_EQ(Row(2, 0, 2), (std::vector<std::uint16_t> { Pat(2, 2), Pat(3, 2) }));
	ClearBack();
	cache.DrawPic(pat, 18, 8, true, 0);
	EXPECT_EQ(Row(8, 17, 3), (std::vector<std::uint16_t> { Untouched, Untouched, Pat(1, 0) }));
	EXPECT_EQ(Row(9, 18, 2), (std::vector<std::uint16_t> { Pat(0, 1), Pat(1, 1) }));
	ClearBack();
	cache.DrawPic(pat, 20, 0, true, 0);
	cache.DrawPic(pat, 0, -3, true, 0);
	cache.DrawPic(-1, 0, 0, true, 0);
	EXPECT_TRUE(BackUntouched());
	cache.DrawPic(pat, 5, 5, false, 0); // opaque: the key pixel is copied too
	EXPECT_EQ(Row(5, 5, 4), (std::vector<std::uint16_t> { 0, Pat(1, 0), Pat(2, 0), Pat(3, 0) }));
}

TEST_F(DrawTest, DrawPicRectCutsTheSourceToThePicture)
{
	cache.DrawPicRect(pat, 3, 2, { -5, -5, 20, 20 }, true, 0);
	for (int y = 0; y < 3; ++y)
		EXPECT_EQ(Row(2 + y, 3, 5),
		    (std::vector<std::uint16_t> {
		        y == 0 ? Untouched : Pat(0, y), Pat(1, y), Pat(2, y), Pat(3, y), Untouched }));
	ClearBack();
	cache.DrawPicRect(pat, 0, 0, { 2, 1, 4, 3 }, false, 0);
	EXPECT_EQ(Row(0, 0, 3), (std::vector<std::uint16_t> { Pat(2, 1), Pat(3, 1), Untouched }));
	EXPECT_EQ(Row(1, 0, 3), (std::vector<std::uint16_t> { Pat(2, 2), Pat(3, 2), Untouched }));
	ClearBack();
	cache.DrawPicRect(pat, 0, 0, { 4, 0, 9, 3 }, false, 0);
	EXPECT_TRUE(BackUntouched());
}

TEST_F(DrawTest, ScaledDrawStaysCentredOnItsPlace)
{
	dir.Write("pic/wide.bmp", PatternBmp(6, 4));
	cache.LoadPicFile("pic\\", "wide", 0, true);
	const std::int32_t wide = cache.GetPicIndex("wide");
	ASSERT_GE(wide, 0);
	cache.DrawPicScaled(wide, 5, 2, { 0, 0, 1, 1 }, 50);
	// 3 x 2 at (5 + 1, 2 + 1), from source columns and rows sampled by the scaler.
	EXPECT_EQ(Row(3, 5, 5)[0], Untouched);
	EXPECT_NE(Row(3, 5, 5)[1], Untouched);
	EXPECT_NE(Row(4, 5, 5)[3], Untouched);
	EXPECT_EQ(Row(4, 5, 5)[4], Untouched);
	EXPECT_EQ(At(6, 2), Untouched);
	EXPECT_EQ(At(6, 5), Untouched);
	// Percent 0 draws as 100; an empty source rectangle draws nothing.
	ClearBack();
	cache.DrawPicScaled(wide, 1, 1, { 3, 3, 9, 9 }, 0);
	EXPECT_EQ(Row(1, 1, 6),
	    (std::vector<std::uint16_t> { PatternPixel(0, 0), PatternPixel(1, 0), PatternPixel(2, 0), PatternPixel(3, 0),
	        PatternPixel(4, 0), PatternPixel(5, 0) }));
	ClearBack();
	cache.DrawPicScaled(wide, 1, 1, { 3, 3, 3, 9 }, 100);
	cache.DrawPicScaledAdd(wide, 1, 1, { 0, 5, 9, 5 }, 32, 100);
	EXPECT_TRUE(BackUntouched());
}

TEST_F(DrawTest, AlphaAndAdditiveDraws)
{
	std::fill(back.begin(), back.end(), std::uint16_t { 0 });
	dir.Write("pic/red.bmp", SolidBmp(2, 1, { 255, 0, 0 }));
	cache.LoadPicFile("pic\\", "red", 0, true);
	const std::int32_t red = cache.GetPicIndex("red");
	cache.DrawPicAlpha(red, 0, 0, 0);
	EXPECT_EQ(Row(0, 0, 2), (std::vector<std::uint16_t> { 0, 0 }));
	cache.DrawPicAlpha(red, 0, 0, 255);
	EXPECT_EQ(Row(0, 0, 2), (std::vector<std::uint16_t> { 0xF800, 0xF800 }));
	cache.DrawPicRectAlpha(red, 0, 1, 128, { 1, 0, 2, 1 });
	EXPECT_EQ(Row(1, 0, 2), (std::vector<std::uint16_t> { 15 << 11, 0 }));
	cache.DrawPicAdd(red, 4, 0, 32);
	cache.DrawPicAdd(red, 4, 0, 32); // saturates at full red
	EXPECT_EQ(Row(0, 4, 2), (std::vector<std::uint16_t> { 0xF800, 0xF800 }));
	cache.DrawPicPartAdd(red, 4, 1, { 0, 0, 1, 1 }, 32);
	EXPECT_EQ(Row(1, 4, 2), (std::vector<std::uint16_t> { 0xF800, 0 }));
}

TEST_F(DrawTest, StretchDrawsRefuseNegativeCoordinatesOnTheSoftwarePath)
{
	dir.Write("pic/two.bmp", test::BmpFile24(2, 1, std::vector<test::Rgb> { { 255, 0, 0 }, { 0, 0, 255 } }));
	cache.LoadPicFile("pic\\", "two", 0, true);
	const std::int32_t two = cache.GetPicIndex("two");
	cache.StretchDrawPic(two, { -1, 0, 3, 2 }, { 0, 0, 2, 1 }, true, 0);
	EXPECT_TRUE(BackUntouched());
	cache.StretchDrawPic(two, { 0, 0, 4, 2 }, { 0, 0, 2, 1 }, true, 0);
	EXPECT_EQ(Row(0, 0, 5), (std::vector<std::uint16_t> { 0xF800, 0xF800, 0x001F, 0x001F, Untouched }));
	EXPECT_EQ(Row(1, 0, 5), Row(0, 0, 5));
	std::vector<std::uint16_t> other(back.size(), Untouched);
	cache.StretchWholePicToBuffer(two, { 0, 0, 2, 2 }, other.data());
	EXPECT_EQ(other[0], 0xF800);
	EXPECT_EQ(other[20 + 1], 0x001F);
	cache.DrawPicToBuffer(pat, 10, 0, other.data());
	EXPECT_EQ(other[11], Pat(1, 0));
}

TEST_F(DrawTest, NothingIsDrawnWhileMinimised)
{
	platform::SetAppMinimised(true);
	const TRect part { 0, 0, 2, 2 };
	const std::vector<std::function<void()>> draws {
		[&] { cache.DrawPic(pat, 0, 0, true, 0); },
		[&] { cache.DrawPicRect(pat, 0, 0, part, false, 0); },
		[&] { cache.DrawPicToBuffer(pat, 0, 0, nullptr); },
		[&] { cache.DrawPicRectToBuffer(pat, 0, 0, part, nullptr); },
		[&] { cache.DrawPicAdd(pat, 0, 0, 32); },
		[&] { cache.DrawPicAlpha(pat, 0, 0, 255); },
		[&] { cache.DrawPicScaled(pat, 0, 0, part, 100); },
		[&] { cache.StretchDrawPic(pat, part, part, true, 0); },
		[&] { cache.StretchPicToBuffer(pat, part, part, nullptr); },
		[&] { cache.DrawPicWave(pat, 0, 0, 4, 1, 0, 255, false); },
	};
	for (const auto &draw : draws)
		draw();
	EXPECT_TRUE(BackUntouched());
	host.software = false;
	cache.DrawPic(pat, 0, 0, true, 0);
	EXPECT_EQ(cache.GetSlotCount(), 0);
}

TEST_F(DrawTest, PixelQueries)
{
	struct Case {
		std::int32_t index, x, y;
		bool opaque;
		std::uint16_t pixel;
	};
	const Case cases[] = {
		{ pat, 0, 0, false, 0 }, // the key pixel
		{ pat, 1, 0, true, PatternPixel(1, 0) },
		{ pat, 3, 2, true, PatternPixel(3, 2) },
		{ pat, 4, 0, false, 0 }, // X = Width
		{ pat, 0, 3, false, 0 },
		{ pat, -1, 1, false, 0 },
		{ -1, 1, 1, false, 0 },
		{ 9, 1, 1, false, 0 },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(cache.IsOpaqueAt(c.index, c.x, c.y, 0), c.opaque) << c.index << " " << c.x << "," << c.y;
		EXPECT_EQ(cache.GetPixel(c.index, c.x, c.y), c.pixel) << c.index << " " << c.x << "," << c.y;
	}
}

TEST(WipeSlope, SlopeGrowsThenJumpsToTheSteepSide)
{
	struct Case {
		std::int32_t level;
		double k;
	};
	for (const Case &c : { Case { 0, -0.01 }, Case { 5, -0.08 }, Case { 41, -1.921 }, Case { 60, -10.0 },
	         Case { 69, -900.1 }, Case { 70, 999.0 }, Case { 71, 9.3 }, Case { 95, 1.25 }, Case { 100, 0.0 },
	         Case { -3, 0.0 }, Case { 101, 0.0 } })
		EXPECT_NEAR(TJarvo_CachePicDB::WipeSlope(c.level), c.k, 1e-9) << c.level;
	for (std::int32_t level = 1; level < 70; ++level)
		EXPECT_LT(TJarvo_CachePicDB::WipeSlope(level), TJarvo_CachePicDB::WipeSlope(level - 1)) << level;
	// From the steep positive side at 70 the slope falls back toward 0 at every step.
	for (std::int32_t level = 71; level <= 100; ++level) {
		EXPECT_LT(TJarvo_CachePicDB::WipeSlope(level), TJarvo_CachePicDB::WipeSlope(level - 1)) << level;
		EXPECT_GE(TJarvo_CachePicDB::WipeSlope(level), 0.0) << level;
	}
}

class WipeTest : public testkit::PicCacheTest {
protected:
	WipeTest()
	    : PicCacheTest(80, 6)
	{
		host.still.assign(80 * 6, 0x1111);
	}
	void SetUp() override
	{
		dir.Write("pic/bar.bmp", PatternBmp(60, 3));
		cache.LoadPicFile("pic\\", "bar", 0, true);
		bar = cache.GetPicIndex("bar");
	}
	// Which pixels of the picture's three rows were drawn, as '#' and '.'.
	std::string Drawn(std::int32_t y) const
	{
		std::string s;
		for (std::int32_t x = 0; x < 60; ++x)
			s += At(x, y) == Untouched ? '.' : '#';
		return s;
	}
	std::int32_t bar = -1;
};

TEST_F(WipeTest, LevelsKeepOneSideOfTheTurningLine)
{
	const std::string left52 = std::string(52, '#') + std::string(8, '.');
	const std::string left53 = std::string(53, '#') + std::string(7, '.'); // the line's own column below row 0
	const std::string none(60, '.'), all(60, '#');
	struct Case {
		std::int32_t level;
		std::string rows[3];
	};
	const Case cases[] = {
		{ 0, { left52, none, none } },
		{ 70, { left52, left53, left53 } },
		{ 100, { none, all, all } },
	};
	for (const Case &c : cases) {
		ClearBack();
		ASSERT_TRUE(cache.DrawPicWipe(c.level, bar, 0, 0)) << c.level;
		for (int y = 0; y < 3; ++y)
			EXPECT_EQ(Drawn(y), c.rows[y]) << "level " << c.level << " row " << y;
	}
	EXPECT_EQ(At(0, 1), PatternPixel(0, 1));
}

TEST_F(WipeTest, RefusedWhileTheStillBufferIsBusyOrTooSmall)
{
	host.stillBusy = true;
	EXPECT_FALSE(cache.DrawPicWipe(50, bar, 0, 0));
	host.stillBusy = false;
	EXPECT_FALSE(cache.DrawPicWipe(50, -1, 0, 0));
	host.still.resize(80 * 2);
	EXPECT_FALSE(cache.DrawPicWipe(50, bar, 0, 0));
	EXPECT_TRUE(std::all_of(back.begin(), back.end(), [](std::uint16_t p) { return p == Untouched; }));
	EXPECT_EQ(host.still[0], 0x1111);
}

// The wipe is one keyed draw: drawn the same way again it leaves the frame still, though it
// works through the still buffer, which nobody tracks; a new level or place draws again,
// exactly as a whole frame would.
TEST_F(WipeTest, AnUnchangedWipeLeavesTheFrameStill)
{
	using Present = FrameJournal::Present;
	struct Step {
		std::int32_t level, x;
		Present present;
	};
	const Step steps[] = {
		// The first frame has none before it to compare with.
		{ 30, 0, Present::Whole },
		{ 30, 0, Present::Whole },
		{ 30, 0, Present::Still },
		{ 30, 0, Present::Still },
		// The bar covers less than half of this small screen: drawn in part.
		{ 70, 0, Present::Partial },
		{ 70, 0, Present::Still },
		{ 70, 9, Present::Partial },
		{ 70, 9, Present::Still },
	};
	test::JournalTestScreen screen(80, 6);
	const int faults = screen.journal.Faults();
	for (const Step &step : steps) {
		SCOPED_TRACE(testing::Message() << "level " << step.level << " at " << step.x);
		cache.SetBackBuffer(screen.back.Bits());
		EXPECT_EQ(screen.Frame([&](test::Canvas &) { cache.DrawPicWipe(step.level, bar, step.x, 0); }), step.present);
		// The same wipe drawn outside the journal's target.
		std::fill(back.begin(), back.end(), std::uint16_t { 0 });
		cache.SetBackBuffer(back.data());
		cache.DrawPicWipe(step.level, bar, step.x, 0);
		EXPECT_TRUE(std::equal(screen.surface.Px.begin(), screen.surface.Px.end(), back.begin()));
	}
	EXPECT_EQ(screen.journal.Faults(), faults);
}

// Redrawn in part (a small picture moving over the gauge), the wipe works out only the
// part of its scratch it shows there: the still buffer is spoilt before every frame, so a
// part worked out short would show the spoilt pixels where the whole frame does not.
class WipePartTest : public testkit::PicCacheTest {
protected:
	WipePartTest()
	    : PicCacheTest(128, 64)
	{
		host.still.assign(128 * 64, 0);
	}
	std::int32_t Loaded(const std::string &name, const std::string &bmp)
	{
		dir.Write("pic/" + name + ".bmp", bmp);
		cache.LoadPicFile("pic\\", name, 0, true);
		return cache.GetPicIndex(name);
	}
	void SetUp() override
	{
		gauge = Loaded("gauge", PatternBmp(96, 40));
		dot = Loaded("dot", PatternBmp(4, 4, 7));
		ASSERT_GE(gauge, 0);
		ASSERT_GE(dot, 0);
	}
	void Scene(std::int32_t level, std::int32_t dotX, std::int32_t dotY)
	{
		cache.DrawPicWipe(level, gauge, 10, 8);
		cache.DrawPic(dot, dotX, dotY, false, 0);
	}
	std::int32_t gauge = -1, dot = -1;
};

TEST_F(WipePartTest, APartRedrawnIsTheWholeFramesPicture)
{
	using Present = FrameJournal::Present;
	struct Step {
		std::int32_t level, dotX, dotY;
		Present present;
	};
	const Step steps[] = {
		{ 41, 20, 20, Present::Whole },
		{ 41, 20, 20, Present::Whole },
		{ 41, 20, 20, Present::Still },
		// Across the turning line (column 52 of the gauge), then past its right edge.
		{ 41, 60, 30, Present::Partial },
		{ 41, 60, 30, Present::Still },
		{ 41, 103, 44, Present::Partial },
		{ 80, 103, 44, Present::Partial },
		{ 80, 57, 13, Present::Partial },
	};
	test::JournalTestScreen screen(128, 64);
	const int faults = screen.journal.Faults();
	for (const Step &step : steps) {
		SCOPED_TRACE(testing::Message() << "level " << step.level << ", the dot at " << step.dotX << ", " << step.dotY);
		std::fill(host.still.begin(), host.still.end(), std::uint16_t { 0x5A5A });
		cache.SetBackBuffer(screen.back.Bits());
		EXPECT_EQ(screen.Frame([&](test::Canvas &) { Scene(step.level, step.dotX, step.dotY); }), step.present);
		// The same scene drawn whole outside the journal's target.
		std::fill(back.begin(), back.end(), std::uint16_t { 0 });
		cache.SetBackBuffer(back.data());
		Scene(step.level, step.dotX, step.dotY);
		EXPECT_TRUE(std::equal(screen.surface.Px.begin(), screen.surface.Px.end(), back.begin()));
	}
	EXPECT_EQ(screen.journal.Faults(), faults);
}

// A scaled draw works through a scaled copy made afresh each time, which nobody tracks; it
// is one keyed draw all the same: drawn as before it leaves the frame still, and drawn
// elsewhere or at another scale or level it redraws only its old and new places, the
// picture exactly what a whole frame gives (the screen checks that).
class ScaledJournalTest : public testkit::PicCacheTest {
protected:
	ScaledJournalTest()
	    : PicCacheTest(128, 64)
	{
	}
	void SetUp() override
	{
		dir.Write("pic/fire.bmp", PatternBmp(8, 8));
		cache.LoadPicFile("pic\\", "fire", 0, true);
		fire = cache.GetPicIndex("fire");
		ASSERT_GE(fire, 0);
	}
	std::int32_t fire = -1;
};

TEST_F(ScaledJournalTest, AnUnchangedScaledDrawLeavesTheFrameStill)
{
	using Present = FrameJournal::Present;
	struct Step {
		std::int32_t x, percent, addLevel; // addLevel < 0: the key-blitted draw
		Present present;
	};
	const Step steps[] = {
		// The first frame has none before it to compare with.
		{ 8, 150, -1, Present::Whole },
		{ 8, 150, -1, Present::Whole },
		{ 8, 150, -1, Present::Still },
		{ 40, 150, -1, Present::Partial },
		{ 40, 150, -1, Present::Still },
		{ 40, 50, -1, Present::Partial },
		{ 40, 50, 20, Present::Partial },
		{ 40, 50, 20, Present::Still },
		{ 40, 50, 24, Present::Partial },
	};
	test::JournalTestScreen screen(128, 64);
	const int faults = screen.journal.Faults();
	const auto draw = [&](const Step &step) {
		if (step.addLevel < 0)
			cache.DrawPicScaled(fire, step.x, 20, { 0, 0, 8, 8 }, static_cast<std::uint16_t>(step.percent));
		else
			cache.DrawPicScaledAdd(fire, step.x, 20, { 0, 0, 8, 8 }, static_cast<std::uint8_t>(step.addLevel),
			    static_cast<std::uint16_t>(step.percent));
	};
	for (const Step &step : steps) {
		SCOPED_TRACE(testing::Message() << "at " << step.x << ", " << step.percent << " %, level " << step.addLevel);
		cache.SetBackBuffer(screen.back.Bits());
		EXPECT_EQ(screen.Frame([&](test::Canvas &) { draw(step); }), step.present);
		// The same drawn outside the journal's target.
		std::fill(back.begin(), back.end(), std::uint16_t { 0 });
		cache.SetBackBuffer(back.data());
		draw(step);
		EXPECT_TRUE(std::equal(screen.surface.Px.begin(), screen.surface.Px.end(), back.begin()));
	}
	EXPECT_EQ(screen.journal.Faults(), faults);
}

} // namespace
} // namespace orvel
