// The pixel budget: least-recently-used release, pictures passed over while they hold a
// surface, the memory counts, reloading dropped pixels from the right place with the
// right tint, and the reload of a skin folder.
#include "PicCacheTestKit.h"
#include "gfx/Kilpa_texmgr.h"

namespace orvel {
namespace {

using testkit::PatternBmp;
using testkit::PatternPixel;
using testkit::SolidBmp;

// Pictures of 10 x 10 pixels (200 budget bytes each), registered without pixels.
class BudgetTest : public testkit::PicCacheTest {
protected:
	void SetUp() override
	{
		test::FixtureArchive archive(1);
		for (int i = 0; i < 6; ++i)
			archive.Add("p" + std::to_string(i) + ".bmp", PatternBmp(10, 10, i));
		archive.Add("big.bmp", PatternBmp(20, 20));
		dir.Write("p.BMg", archive.Build());
		cache.AddArchiveFile("p.BMg");
		std::vector<std::string> names { "p0", "p1", "p2", "p3", "p4", "p5", "big" };
		cache.PreloadPicNames(names, 0, 0, false);
		ASSERT_EQ(cache.EntryCount(), 7);
		cache.SetPixelLimit(600);
	}

	bool Loaded(std::int32_t index) const { return cache.GetEntry(index)->HasPixels(); }
	std::vector<std::int32_t> LoadedSet() const
	{
		std::vector<std::int32_t> out;
		for (std::int32_t i = 0; i < cache.EntryCount(); ++i)
			if (Loaded(i)) out.push_back(i);
		return out;
	}
};

TEST_F(BudgetTest, LeastRecentlyPreparedPictureIsReleasedFirst)
{
	for (std::int32_t i : { 0, 1, 2 })
		ASSERT_TRUE(cache.PreparePic(i));
	EXPECT_EQ(cache.GetPixelBytes(), 600);
	ASSERT_TRUE(cache.PreparePic(0)); // used again: now the newest
	ASSERT_TRUE(cache.PreparePic(3));
	EXPECT_EQ(LoadedSet(), (std::vector<std::int32_t> { 0, 2, 3 }));
	EXPECT_EQ(cache.LruOrder(), (std::vector<std::int32_t> { 2, 0, 3 }));
	EXPECT_EQ(cache.GetPixelBytes(), 600);
	// A released picture stays registered and comes back when drawn, releasing the oldest.
	EXPECT_EQ(cache.GetPicIndex("p1"), 1);
	ASSERT_TRUE(cache.PreparePic(1));
	EXPECT_EQ(LoadedSet(), (std::vector<std::int32_t> { 0, 1, 3 }));
	EXPECT_EQ(cache.GetPixelBytes(), 600);
	EXPECT_EQ(cache.GetPicPixels(1)[0], PatternPixel(0, 0, 1));
}

TEST_F(BudgetTest, DrawingMarksAPictureAsUsed)
{
	for (std::int32_t i : { 0, 1, 2 })
		cache.DrawPic(i, 0, 0, true, 0);
	cache.DrawPicAlpha(0, 0, 0, 128);
	cache.DrawPic(1, 0, 0, false, 0);
	cache.DrawPic(3, 0, 0, true, 0);
	EXPECT_EQ(LoadedSet(), (std::vector<std::int32_t> { 0, 1, 3 }));
}

TEST_F(BudgetTest, PicturesHoldingASurfaceArePassedOver)
{
	for (std::int32_t i : { 0, 1, 2 })
		ASSERT_TRUE(cache.PreparePic(i));
	ASSERT_LT(cache.GetSurfaceSlot(0), SurfaceSlotCount);
	ASSERT_TRUE(cache.PreparePic(3));
	EXPECT_EQ(LoadedSet(), (std::vector<std::int32_t> { 0, 2, 3 }));
	// Once its surface is gone, the oldest can go too.
	cache.FreeAllSurfaces();
	ASSERT_TRUE(cache.PreparePic(4));
	EXPECT_EQ(LoadedSet(), (std::vector<std::int32_t> { 2, 3, 4 }));
}

TEST_F(BudgetTest, APictureLargerThanTheLimitStillGetsItsPixels)
{
	for (std::int32_t i : { 0, 1 })
		ASSERT_TRUE(cache.PreparePic(i));
	ASSERT_TRUE(cache.PreparePic(6)); // 800 bytes against a limit of 600
	EXPECT_EQ(LoadedSet(), (std::vector<std::int32_t> { 6 }));
	EXPECT_EQ(cache.GetPixelBytes(), 800);
}

TEST_F(BudgetTest, LoadNowPicturesAreNeverBudgetedOrListed)
{
	dir.Write("pic/fixed.bmp", PatternBmp(10, 10));
	cache.LoadPicFile("pic\\", "fixed", 0, true);
	const std::int32_t fixed = cache.GetPicIndex("fixed");
	ASSERT_TRUE(cache.PreparePic(fixed));
	for (std::int32_t i : { 0, 1, 2, 3 })
		ASSERT_TRUE(cache.PreparePic(i));
	EXPECT_TRUE(Loaded(fixed));
	EXPECT_EQ(cache.LruOrder(), (std::vector<std::int32_t> { 1, 2, 3 }));
	EXPECT_EQ(cache.GetPixelBytes(), 600);
}

TEST_F(BudgetTest, MemoryCountsFollowEveryBlock)
{
	for (std::int32_t i : { 0, 1, 2, 3, 4, 5 })
		cache.PreparePic(i);
	// Three blocks are left; the program-wide count charges 16 more bytes for each.
	EXPECT_EQ(cache.GetPixelBytes(), 600);
	EXPECT_EQ(host.pictureMemory, 3 * (200 + 16));
	cache.UnloadPic(5);
	EXPECT_EQ(cache.GetPixelBytes(), 400);
	EXPECT_EQ(host.pictureMemory, 2 * (200 + 16));
	EXPECT_EQ(cache.LruOrder(), (std::vector<std::int32_t> { 3, 4 }));
	cache.FreeAllPics();
	EXPECT_EQ(cache.GetPixelBytes(), 0);
	EXPECT_EQ(host.pictureMemory, 0);
	EXPECT_TRUE(cache.LruOrder().empty());
}

TEST_F(BudgetTest, PreparingAnUnregisteredOrUnfindablePictureFails)
{
	EXPECT_FALSE(cache.PreparePic(-1));
	EXPECT_FALSE(cache.PreparePic(cache.EntryCount()));
	cache.FreePicData(2);
	EXPECT_FALSE(cache.PreparePic(2));
	cache.EnsurePicLoaded(2);
	EXPECT_FALSE(Loaded(2));
	// A registered name whose source has gone: nothing is allocated.
	cache.LoadBmpFromStream(PatternBmp(4, 4), "ghost", "", 0, false);
	const std::int32_t ghost = cache.GetPicIndex("ghost");
	EXPECT_FALSE(cache.PreparePic(ghost));
	EXPECT_EQ(cache.GetPixelBytes(), 0);
}

TEST_F(BudgetTest, DroppedPixelsComeBackFromTheirFolderWithTheirTint)
{
	dir.Write("menu/skins/white/tinted.bmp", SolidBmp(2, 2, { 100, 100, 100 }));
	cache.LoadPicFile("menu\\skins\\white\\", "tinted", 0x100000, false);
	const std::int32_t index = cache.GetPicIndex("tinted");
	ASSERT_TRUE(cache.PreparePic(index));
	const std::uint16_t tinted = cache.GetPicPixels(index)[0];
	EXPECT_EQ(tinted, ((116 >> 3) << 11) | ((100 >> 2) << 5) | (100 >> 3));
	// A picture of the same name in the first skin folder does not replace it.
	dir.Write("menu/skins/default/tinted.bmp", SolidBmp(2, 2, { 0, 0, 255 }));
	cache.FreeOldPixels(1 << 20);
	ASSERT_FALSE(Loaded(index));
	cache.EnsurePicLoaded(index);
	ASSERT_TRUE(Loaded(index));
	EXPECT_EQ(cache.GetPicPixels(index)[0], tinted);
}

TEST_F(BudgetTest, ArchivePicturesLookInTheFoldersFirstWhenReloaded)
{
	struct Case {
		const char *file;
		std::uint16_t pixel;
	};
	// Each case adds a file nearer the front of the search.
	const Case cases[] = {
		{ nullptr, PatternPixel(0, 0, 0) },
		{ "pic/p0.bmp", 0x001F },
		{ "menu/skins/white/p0.bmp", 0xF800 },
		{ "menu/skins/default/p0.bmp", 0xFFFF },
	};
	const test::Rgb colours[] = { {}, { 0, 0, 255 }, { 255, 0, 0 }, { 255, 255, 255 } };
	for (std::size_t i = 0; i < std::size(cases); ++i) {
		if (cases[i].file != nullptr) dir.Write(cases[i].file, SolidBmp(10, 10, colours[i]));
		cache.FreeOldPixels(1 << 20);
		cache.EnsurePicLoaded(0);
		ASSERT_TRUE(Loaded(0)) << i;
		EXPECT_EQ(cache.GetPicPixels(0)[0], cases[i].pixel) << i;
	}
}

TEST_F(BudgetTest, DroppedArchivePicturesComeFromTheLatestArchive)
{
	// A later archive holding p0 again overrides the first for the reload too.
	dir.Write("q.BMg", test::FixtureArchive(1).Add("p0.bmp", SolidBmp(10, 10, { 255, 0, 0 })).Build());
	cache.AddArchiveFile("q.BMg");
	cache.FreeOldPixels(1 << 20);
	cache.EnsurePicLoaded(0);
	ASSERT_TRUE(Loaded(0));
	EXPECT_EQ(cache.GetPicPixels(0)[0], 0xF800);
}

TEST_F(BudgetTest, ReloadFolderTakesTheNewTintForLoadedAndDroppedPictures)
{
	// p0 has pixels, p1 has none when the skin is chosen; both then show the new tint.
	ASSERT_TRUE(cache.PreparePic(0));
	for (const char *name : { "p0", "p1" })
		dir.Write(std::string("menu/skins/grey/") + name + ".bmp", SolidBmp(10, 10, { 100, 100, 100 }));
	cache.ReloadFolder("menu\\skins\\grey\\", 0x100000);
	const std::uint16_t tinted = ((116 >> 3) << 11) | ((100 >> 2) << 5) | (100 >> 3);
	for (std::int32_t index : { 0, 1 }) {
		EXPECT_EQ(cache.GetEntry(index)->Tint, 0x100000u) << index;
		ASSERT_TRUE(cache.PreparePic(index)) << index;
		EXPECT_EQ(cache.GetPicPixels(index)[0], tinted) << index;
	}
}

TEST_F(BudgetTest, ReloadFolderDecodesOnlyRegisteredPictures)
{
	dir.Write("menu/skins/default/skin.bmp", SolidBmp(2, 2, { 255, 0, 0 }));
	const std::int32_t skin = cache.GetPicIndex("skin");
	ASSERT_GE(skin, 0);
	ASSERT_TRUE(cache.PreparePic(0));
	// The chosen skin holds both pictures, one of them larger, plus an unknown one.
	dir.Write("menu/skins/blue/SKIN.bmp", SolidBmp(3, 2, { 0, 0, 255 }));
	dir.Write("menu/skins/blue/p0.bmp", SolidBmp(10, 10, { 255, 255, 255 }));
	dir.Write("menu/skins/blue/stranger.bmp", SolidBmp(1, 1, { 255, 255, 255 }));
	const std::int64_t before = host.pictureMemory;
	cache.ReloadFolder("menu\\skins\\blue\\", 0);
	EXPECT_EQ(cache.GetPicIndex("stranger"), -1);
	EXPECT_EQ(cache.GetPicWidth(skin), 3);
	EXPECT_EQ(cache.GetPicPixels(skin)[0], 0x001F);
	EXPECT_EQ(cache.GetEntry(skin)->Dir, "menu\\skins\\blue\\");
	EXPECT_EQ(cache.GetPicPixels(0)[0], 0xFFFF);
	EXPECT_EQ(host.pictureMemory, before + (3 * 2 - 2 * 2) * 2);
	// A picture without pixels only learns its new size.
	cache.FreeOldPixels(1 << 20);
	dir.Write("menu/skins/blue/p0.bmp", SolidBmp(4, 4, { 255, 255, 255 }));
	cache.ReloadFolder("menu\\skins\\blue\\", 0);
	EXPECT_FALSE(Loaded(0));
	EXPECT_EQ(cache.GetPicHeight(0), 4);
}

TEST_F(BudgetTest, ReloadFolderWithTwoFilesOfOneNameReloadsNothing)
{
	// Two files that agree up to their first point are refused before anything is decoded,
	// the registered picture among them too.
	ASSERT_TRUE(cache.PreparePic(0));
	const std::uint16_t before = cache.GetPicPixels(0)[0];
	dir.Write("menu/skins/blue/a.bmp", SolidBmp(1, 1, { 255, 255, 255 }));
	dir.Write("menu/skins/blue/p0.bmp", SolidBmp(10, 10, { 255, 255, 255 }));
	dir.Write("menu/skins/blue/p0.old.bmp", SolidBmp(1, 1, { 255, 0, 0 }));
	EXPECT_THROW(cache.ReloadFolder("menu\\skins\\blue\\", 0x100000), std::runtime_error);
	EXPECT_EQ(cache.GetPicPixels(0)[0], before);
	EXPECT_EQ(cache.GetEntry(0)->Tint, 0u);
	EXPECT_NE(cache.GetEntry(0)->Dir, "menu\\skins\\blue\\");
}

} // namespace
} // namespace orvel
