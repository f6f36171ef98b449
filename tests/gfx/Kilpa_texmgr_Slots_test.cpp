// Surface slots: the budget from free surface memory, slot ageing and release, unloading,
// the reset after lost surfaces, a full table, and drawing through the surface path.
#include "PicCacheTestKit.h"
#include "gfx/Kilpa_texmgr.h"

namespace orvel {
namespace {

using testkit::PatternBmp;
using testkit::PatternPixel;
using testkit::SolidBmp;
using testkit::Untouched;

class SlotsTest : public testkit::PicCacheTest {
protected:
	// Registers n pictures of w x h pixels named s0, s1, ...
	void AddPictures(int n, int w = 2, int h = 2)
	{
		const std::string bmp = PatternBmp(w, h);
		for (int i = 0; i < n; ++i)
			cache.LoadBmpFromStream(bmp, "s" + std::to_string(i), "", 0, true);
	}
	const TSurfaceSlot &SlotOf(std::int32_t index) { return cache.GetSlot(cache.GetEntry(index)->SurfaceSlot); }
	std::uint16_t ScreenAt(std::int32_t x, std::int32_t y) const
	{
		return control.screen[std::size_t(y) * control.Width() + x];
	}
};

TEST_F(SlotsTest, BudgetFollowsTheFreeSurfaceMemory)
{
	struct Case {
		std::optional<std::int64_t> freeBytes;
		std::int32_t budget;
	};
	const Case cases[] = {
		{ std::nullopt, 1638400 }, { 20 * 1048576, 8388608 }, { 14 * 1048576, 6291456 }, { 12 * 1048576, 4194304 },
		{ 5 * 1048576, 2097152 }, { 3670016, 1835008 }, // 3.5 MiB: half, rounded down to 512 bytes
		{ 2 * 1048576, 1638400 }, { 1638400, 1638400 }, // not more than the minimum
	};
	for (const Case &c : cases) {
		control.freeMemory = c.freeBytes;
		cache.SetSurfaceBudget(&control, MinSurfaceBudget);
		EXPECT_EQ(cache.GetSurfaceLimit(), c.budget) << (c.freeBytes ? *c.freeBytes : -1);
	}
	cache.SetSurfaceBudget(nullptr, 4096);
	EXPECT_EQ(cache.GetSurfaceLimit(), 4096);
}

TEST_F(SlotsTest, SlotLifeRisesWithUseAndAgesToMinusOne)
{
	AddPictures(1);
	const std::int32_t s = cache.GetSurfaceSlot(0);
	ASSERT_EQ(s, 0);
	EXPECT_EQ(cache.GetSlot(s).Life, 3);
	EXPECT_EQ(cache.GetSurfaceSlot(0), s);
	EXPECT_EQ(cache.GetSlot(s).Life, 4);
	std::vector<std::int32_t> lives;
	for (int i = 0; i < 6; ++i) {
		cache.AgeSurfaces();
		lives.push_back(cache.GetSlot(s).Life);
	}
	EXPECT_EQ(lives, (std::vector<std::int32_t> { 3, 2, 1, 0, -1, -1 }));
	// A slot that has run out goes back to 2 on its next use.
	cache.GetSurfaceSlot(0);
	EXPECT_EQ(cache.GetSlot(s).Life, 2);
	EXPECT_EQ(cache.GetSurfaceSlot(-1), NoSurfaceSlot);
	EXPECT_EQ(cache.GetSurfaceSlot(1), NoSurfaceSlot);
}

TEST_F(SlotsTest, ReleasePassFreesOnlySurfacesThatRanOut)
{
	host.software = false;
	AddPictures(3);
	cache.SetSurfaceBudget(nullptr, 16); // two 8-byte surfaces fill it
	cache.DrawPic(0, 0, 0, false, 0);
	cache.AgeSurfaces();
	cache.AgeSurfaces();
	cache.AgeSurfaces(); // picture 0: life 0
	cache.DrawPic(1, 0, 0, false, 0); // life 3
	EXPECT_EQ(cache.GetSurfaceBytes(), 16);
	cache.DrawPic(2, 0, 0, false, 0);
	// Picture 0's slot was freed by the pass and taken again, lowest first.
	EXPECT_EQ(cache.GetEntry(0)->SurfaceSlot, -1);
	EXPECT_EQ(cache.GetEntry(2)->SurfaceSlot, 0);
	EXPECT_EQ(cache.GetEntry(1)->SurfaceSlot, 1);
	EXPECT_EQ(cache.GetSurfaceBytes(), 16);
	// Over budget with nothing to free, the surface is made all the same.
	AddPictures(4);
	cache.DrawPic(3, 0, 0, false, 0);
	EXPECT_EQ(cache.GetSurfaceBytes(), 24);
	EXPECT_EQ(cache.GetSlotCount(), 3);
}

TEST_F(SlotsTest, UnloadFreesTheSlotForTheNextPicture)
{
	host.software = false;
	AddPictures(2, 3, 2);
	cache.DrawPic(0, 0, 0, true, 0);
	EXPECT_EQ(cache.GetSurfaceBytes(), 12);
	cache.UnloadPic(0);
	EXPECT_EQ(cache.GetSurfaceBytes(), 0);
	EXPECT_EQ(cache.GetSlot(0).PicIndex, -1);
	EXPECT_EQ(cache.GetPicIndex("s0"), -1);
	cache.DrawPic(1, 0, 0, true, 0);
	EXPECT_EQ(cache.GetEntry(1)->SurfaceSlot, 0);
	cache.UnloadPic(-1);
	cache.UnloadPic(99);
}

TEST_F(SlotsTest, AfterLostSurfacesTheNextPictureTakesSlotZero)
{
	host.software = false;
	AddPictures(3);
	for (std::int32_t i : { 0, 1, 2 })
		cache.DrawPic(i, 0, 0, false, 0);
	const std::uint16_t *pixels = cache.GetPicPixels(1);
	cache.FreeAllSurfaces();
	EXPECT_EQ(cache.GetSurfaceBytes(), 0);
	EXPECT_EQ(cache.GetSlotCount(), 0);
	for (std::int32_t i : { 0, 1, 2 })
		EXPECT_EQ(cache.GetEntry(i)->SurfaceSlot, -1);
	EXPECT_EQ(cache.GetPicPixels(1), pixels);
	cache.DrawPic(2, 0, 0, false, 0);
	EXPECT_EQ(cache.GetEntry(2)->SurfaceSlot, 0);
}

TEST_F(SlotsTest, AFullTableDrawsNothingNew)
{
	host.software = false;
	AddPictures(SurfaceSlotCount + 1, 1, 1);
	for (std::int32_t i = 0; i < SurfaceSlotCount; ++i)
		ASSERT_LT(cache.GetSurfaceSlot(i), SurfaceSlotCount);
	EXPECT_EQ(cache.GetSurfaceSlot(SurfaceSlotCount), NoSurfaceSlot);
	cache.DrawPic(SurfaceSlotCount, 0, 0, false, 0);
	EXPECT_EQ(ScreenAt(0, 0), Untouched);
	EXPECT_EQ(cache.GetEntry(SurfaceSlotCount)->SurfaceSlot, -1);
	EXPECT_EQ(cache.GetSlot(0).PicIndex, 0);
}

TEST_F(SlotsTest, SurfacePathDrawsClippedWithTheFirstKey)
{
	host.software = false;
	// Top-left pixel is pure green (decoded 0); the rest is the pattern.
	std::vector<test::Rgb> pixels;
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 3; ++x)
			pixels.push_back(x == 0 && y == 0 ? test::Rgb { 0, 255, 0 } : testkit::PatternColour(x, y));
	cache.LoadBmpFromStream(test::BmpFile24(3, 2, pixels), "k", "", 0, true);
	cache.DrawPic(0, -1, 0, true, 0);
	EXPECT_EQ(ScreenAt(0, 0), PatternPixel(1, 0));
	EXPECT_EQ(ScreenAt(1, 0), PatternPixel(2, 0));
	EXPECT_EQ(ScreenAt(2, 0), Untouched);
	EXPECT_EQ(ScreenAt(0, 1), PatternPixel(1, 1));
	// The surface keeps the key it was made with: a later key 1 changes nothing.
	cache.DrawPic(0, 5, 5, true, 1);
	EXPECT_EQ(ScreenAt(5, 5), Untouched);
	EXPECT_EQ(ScreenAt(6, 5), PatternPixel(1, 0));
	cache.DrawPic(0, 10, 5, false, 0);
	EXPECT_EQ(ScreenAt(10, 5), 0);
	EXPECT_TRUE(std::all_of(back.begin(), back.end(), [](std::uint16_t p) { return p == Untouched; }));
}

TEST_F(SlotsTest, StretchedSurfaceDrawLosesABlackBackground)
{
	host.software = false;
	std::vector<test::Rgb> pixels { { 0, 0, 0 }, { 255, 0, 0 } };
	cache.LoadBmpFromStream(test::BmpFile24(2, 1, pixels), "b", "", 0, true);
	cache.StretchDrawPic(0, { 0, 0, 4, 2 }, { 0, 0, 2, 1 }, true, 0);
	for (int y = 0; y < 2; ++y) {
		EXPECT_EQ(ScreenAt(0, y), Untouched);
		EXPECT_EQ(ScreenAt(1, y), Untouched);
		EXPECT_EQ(ScreenAt(2, y), 0xF800);
		EXPECT_EQ(ScreenAt(3, y), 0xF800);
	}
}

TEST_F(SlotsTest, AlphaSurfaceDrawMakesTheSurfaceEvenAtAlphaZero)
{
	cache.LoadBmpFromStream(SolidBmp(2, 2, { 255, 0, 0 }), "a", "", 0, true);
	control.screen.assign(control.screen.size(), 0);
	cache.DrawPicAlphaSurface(0, { 0, 0, 2, 2 }, { 0, 0, 2, 2 }, 0, true, 0);
	EXPECT_NE(cache.GetEntry(0)->SurfaceSlot, -1);
	EXPECT_EQ(ScreenAt(0, 0), 0);
	cache.DrawPicAlphaSurface(0, { 0, 0, 4, 4 }, { 0, 0, 2, 2 }, 255, true, 0);
	EXPECT_EQ(ScreenAt(3, 3), 0xF800);
	cache.DrawPicAlphaSurface(0, { 4, 0, 5, 1 }, { 0, 0, 2, 2 }, 128, true, 0);
	EXPECT_EQ(ScreenAt(4, 0) >> 11, 31 * 128 / 255);
}

} // namespace
} // namespace orvel
