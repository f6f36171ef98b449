// Tiled (JPEG) pictures: grids from archives and loose files, the visible-tile pass,
// decoding once in full memory and recycling blocks in the reduced modes, tints kept by
// decoded tiles, removal, the scaled view and the flying view with its sky band.
#include "PicCacheTestKit.h"
#include "gfx/FrameJournal.h"
#include "gfx/JournalTestScreen.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "support/FixtureJpeg.h"

namespace orvel {
namespace {

using testkit::Untouched;

std::vector<test::Rgb> Bands(int width, int height)
{
	// Each 64-pixel tile column gets its own grey level, so tiles can be told apart.
	std::vector<test::Rgb> pixels;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			auto level = static_cast<std::uint8_t>(40 + (x / 64) * 20 + (y / 64) * 5);
			pixels.push_back({ level, level, level });
		}
	return pixels;
}

class JpgTest : public testkit::PicCacheTest {
protected:
	JpgTest()
	    : PicCacheTest(200, 150)
	{
	}

	std::int32_t AddArchivePic(const std::string &name, int width, int height)
	{
		dir.Write("pic/" + name + ".JMg",
		    test::FixtureArchive(1).Add(name + ".jpg", test::JpegFile(width, height, Bands(width, height))).Build());
		cache.AddArchiveFile("pic\\" + name + ".JMg");
		cache.LoadPicFromArchives(name, 1, 0, false);
		return cache.FindJpgPic(name);
	}
	const TJarvo_JpgGrid &TileOf(std::int32_t index, int column, int row) const
	{
		return cache.GetJpgGrids(index)->Grid[std::size_t(column)][std::size_t(row)];
	}
	// Each of the tiles of `index` equals the same tile of `alone` (the same picture)
	// decoded by itself.
	void ExpectTilesAsDecodedAlone(
	    std::int32_t index, std::int32_t alone, const std::vector<std::pair<int, int>> &tiles, std::uint32_t tint)
	{
		for (const auto &[column, row] : tiles) {
			cache.DecodeJpgTile(alone, column, row, tint);
			const std::uint16_t *a = cache.GetJpgTilePixels(index, column, row);
			const std::uint16_t *b = cache.GetJpgTilePixels(alone, column, row);
			ASSERT_TRUE(a != nullptr && b != nullptr);
			EXPECT_TRUE(std::equal(a, a + 64 * 64, b)) << "tile " << column << "," << row;
		}
	}
	std::vector<std::pair<int, int>> DecodedTiles(std::int32_t index) const
	{
		std::vector<std::pair<int, int>> out;
		const TJarvo_JpgGrids *g = cache.GetJpgGrids(index);
		for (int c = 0; c < g->Columns; ++c)
			for (int r = 0; r < g->Rows; ++r)
				if (g->Grid[std::size_t(c)][std::size_t(r)].Decoded) out.emplace_back(c, r);
		return out;
	}
};

TEST_F(JpgTest, ArchiveGridsRoundUpAndLooseFilesDropPartialTiles)
{
	const std::int32_t big = AddArchivePic("Big", 1000, 600);
	ASSERT_EQ(big, 0);
	EXPECT_EQ(cache.GetJpgTileCols(big), 16);
	EXPECT_EQ(cache.GetJpgTileRows(big), 10);
	EXPECT_EQ(cache.GetJpgPicWidth(big), 1024);
	EXPECT_EQ(cache.GetJpgPicHeight(big), 640);
	EXPECT_NE(cache.GetJpgGrids(big)->TileList, nullptr);

	dir.Write("pic/small.jpg", test::JpegFile(100, 130, Bands(100, 130)));
	cache.LoadJpgPic("pic\\", "small");
	const std::int32_t small = cache.FindJpgPic("SMALL");
	ASSERT_EQ(small, 1);
	EXPECT_EQ(cache.GetJpgTileCols(small), 1);
	EXPECT_EQ(cache.GetJpgTileRows(small), 2);
	EXPECT_EQ(cache.GetJpgGrids(small)->TileList, nullptr); // full memory: no tile list

	// A loose file loaded twice is two pictures; the look-up finds the first.
	cache.LoadJpgPic("pic\\", "small");
	EXPECT_EQ(cache.JpgPicCount(), 3);
	EXPECT_EQ(cache.FindJpgPic("small"), 1);
	cache.LoadJpgPic("pic\\", "absent");
	EXPECT_EQ(cache.JpgPicCount(), 3);
	for (std::int32_t bad : { -1, 3 }) {
		EXPECT_EQ(cache.GetJpgPicWidth(bad), 0);
		EXPECT_EQ(cache.GetJpgTileRows(bad), 0);
		EXPECT_EQ(cache.GetJpgTilePixels(bad, 0, 0), nullptr);
	}
}

TEST_F(JpgTest, AKnownNameOnlyCountsAUse)
{
	const std::int32_t index = AddArchivePic("map", 64, 64);
	EXPECT_EQ(cache.GetJpgUseCount(index), 0);
	cache.LoadPicFromArchives("MAP", 1, 0, false);
	cache.LoadPicFromArchives("map", 1, 0, false);
	EXPECT_EQ(cache.JpgPicCount(), 1);
	EXPECT_EQ(cache.GetJpgUseCount(index), 2);
	// A map that keeps its big pictures loads them again on every entry: the one-byte
	// count stops at 255 and the picture stays usable.
	for (int i = 0; i < 300; ++i)
		cache.LoadPicFromArchives("map", 1, 0, false);
	EXPECT_EQ(cache.GetJpgUseCount(index), 255);
	EXPECT_EQ(cache.FindJpgPic("map"), index);
	// An unreadable stream still registers its name, with no tiles.
	dir.Write("pic/junk.JMg", test::FixtureArchive(1).Add("junk.jpg", "garbage").Build());
	cache.AddArchiveFile("pic\\junk.JMg");
	cache.LoadPicFromArchives("junk", 1, 0, false);
	EXPECT_EQ(cache.GetJpgTileCols(cache.FindJpgPic("junk")), 0);
	cache.DrawJpgPic(cache.FindJpgPic("junk"), 0, 0, 0);
}

TEST_F(JpgTest, OnlyTilesTouchingTheScreenAreDecodedAndDrawn)
{
	const std::int32_t index = AddArchivePic("field", 1000, 600);
	cache.DrawJpgPic(index, -100, 0, 0);
	// From column 1 (at x -36) to the last column that starts on the 200-pixel screen.
	auto decoded = DecodedTiles(index);
	ASSERT_FALSE(decoded.empty());
	EXPECT_EQ(decoded.front(), std::make_pair(1, 0));
	EXPECT_EQ(decoded.back(), std::make_pair(4, 2));
	EXPECT_EQ(decoded.size(), 4u * 3u);
	// The screen shows the picture shifted left by 100.
	TIJL_JpgToBmp reference;
	reference.LoadFromStream(test::JpegFile(1000, 600, Bands(1000, 600)));
	std::vector<std::uint16_t> strip(200);
	ASSERT_TRUE(reference.DecodeRectTo16(strip, { 100, 70, 300, 71 }, 0));
	EXPECT_EQ(Row(70, 0, 200), strip);

	ClearBack();
	const std::int32_t other = AddArchivePic("far", 640, 320);
	cache.DrawJpgPic(other, 900, 0, 0);
	EXPECT_TRUE(DecodedTiles(other).empty());
	EXPECT_EQ(At(0, 0), Untouched);
}

// Under a small picture moving over tile edges the map is redrawn only in the changed
// parts: each partial frame must give what a whole frame gives (the screen's checking counts
// a difference as a fault), the tiles beside a part left out.
TEST_F(JpgTest, APartialFrameRedrawsTheMapOnlyInItsParts)
{
	const std::int32_t index = AddArchivePic("field", 1000, 600);
	dir.Write("pic/mark.bmp", testkit::PatternBmp(8, 8));
	cache.LoadPicFile("pic\\", "mark", 0, true);
	const std::int32_t mark = cache.GetPicIndex("mark");
	ASSERT_GE(mark, 0);
	using Present = FrameJournal::Present;
	struct Step {
		std::int32_t x, y;
		Present present;
	};
	const Step steps[] = {
		{ 20, 20, Present::Whole }, // nothing before it to compare with; a tile starts at x 31
		{ 20, 20, Present::Whole },
		{ 20, 20, Present::Still },
		{ 24, 60, Present::Partial }, // across the edge of the tiles at y 44
		{ 120, 100, Present::Partial },
		{ 120, 100, Present::Still },
	};
	test::JournalTestScreen screen(200, 150);
	const int faults = screen.journal.Faults();
	cache.SetBackBuffer(screen.back.Bits());
	for (const Step &step : steps) {
		SCOPED_TRACE(testing::Message() << "mark at " << step.x << "," << step.y);
		EXPECT_EQ(screen.Frame([&](test::Canvas &) {
			cache.DrawJpgPic(index, -97, -20, 0);
			cache.DrawPic(mark, step.x, step.y, true, 0);
		}),
		    step.present);
	}
	EXPECT_EQ(screen.journal.Faults(), faults);
	cache.SetBackBuffer(back.data());
}

// The tiles a view needs are decoded in one pass over the rectangle around them; each must
// equal the same tile decoded alone, partial edge tiles and tint included, in both memory
// modes.
TEST_F(JpgTest, TilesDecodedTogetherEqualTilesDecodedAlone)
{
	for (const int mode : { 0, 1 }) {
		SCOPED_TRACE(mode == 0 ? "full memory" : "reduced memory");
		host.memoryMode = mode;
		// 5 x 4 tiles, the last column and row partial; the view shows columns 1 to 4, rows 0 to 3.
		const std::int32_t together = AddArchivePic("map" + std::to_string(mode), 300, 200);
		const std::int32_t alone = AddArchivePic("tile" + std::to_string(mode), 300, 200);
		cache.DrawJpgPic(together, -120, -60, 0x100800);
		const auto decoded = DecodedTiles(together);
		ASSERT_EQ(decoded.size(), 16u);
		ExpectTilesAsDecodedAlone(together, alone, decoded, 0x100800);
	}
}

// A view low on a tall picture starts the decoder from the top. In full memory that pass
// also decodes every tile row above the view in its columns, so scrolling up never starts
// it again; the reduced modes, which keep few tiles, decode only what is shown.
TEST_F(JpgTest, AViewStartingTheDecoderAgainDecodesTheRowsAboveInFullMemoryOnly)
{
	auto columnsOfRows = [](int firstRow, int lastRow) {
		std::vector<std::pair<int, int>> tiles;
		for (int column = 0; column <= 3; ++column)
			for (int row = firstRow; row <= lastRow; ++row)
				tiles.emplace_back(column, row);
		return tiles;
	};
	for (const int mode : { 0, 1 }) {
		SCOPED_TRACE(mode == 0 ? "full memory" : "reduced memory");
		host.memoryMode = mode;
		// 5 x 10 tiles; the 200 x 150 screen shows columns 0 to 3 of rows 7 to 9.
		const std::int32_t map = AddArchivePic("tall" + std::to_string(mode), 300, 640);
		const std::int32_t alone = AddArchivePic("lone" + std::to_string(mode), 300, 640);
		cache.DrawJpgPic(map, 0, -490, 0x080400);
		const auto decoded = DecodedTiles(map);
		EXPECT_EQ(decoded, columnsOfRows(mode == 0 ? 0 : 7, 9));
		ExpectTilesAsDecodedAlone(map, alone, decoded, 0x080400);
		if (mode != 0) continue;
		// At the top every tile shown is there already, and is not decoded again.
		const std::uint16_t *top = cache.GetJpgTilePixels(map, 0, 0);
		cache.DrawJpgPic(map, 0, 0, 0x080400);
		EXPECT_EQ(DecodedTiles(map), columnsOfRows(0, 9));
		EXPECT_EQ(cache.GetJpgTilePixels(map, 0, 0), top);
	}
}

// A map whose data ends early fails in the pass over the view's tiles: no tile keeps the
// rows decoded before the failure, and nothing is drawn.
TEST_F(JpgTest, AMapCutInItsDataDrawsNoTileOfAFailedPass)
{
	const std::string whole = test::JpegFile(300, 640, Bands(300, 640));
	cache.LoadJpgFromStream(whole.substr(0, whole.size() / 2), "cut");
	const std::int32_t index = cache.FindJpgPic("cut");
	ASSERT_GE(index, 0);
	cache.DrawJpgPic(index, 0, -490, 0);
	const TJarvo_JpgGrids *grids = cache.GetJpgGrids(index);
	for (int column = 0; column < grids->Columns; ++column)
		for (int row = 0; row < grids->Rows; ++row)
			EXPECT_EQ(cache.GetJpgTilePixels(index, column, row), nullptr) << "tile " << column << "," << row;
	EXPECT_EQ(At(0, 0), Untouched);
	EXPECT_EQ(At(199, 149), Untouched);
}

// A header claiming a side past 16,384 pixels (more than any map) is refused: no grid is
// sized from it and nothing is decoded.
TEST_F(JpgTest, PictureClaimingMoreThanAnyMapIsRefused)
{
	const std::string small = test::JpegFile(16, 16, Bands(16, 16));
	auto claiming = [&](int width, int height) {
		std::string bytes = small;
		const std::size_t frame = bytes.find(std::string_view("\xFF\xC0", 2));
		EXPECT_NE(frame, std::string::npos);
		bytes[frame + 5] = static_cast<char>(height >> 8);
		bytes[frame + 6] = static_cast<char>(height);
		bytes[frame + 7] = static_cast<char>(width >> 8);
		bytes[frame + 8] = static_cast<char>(width);
		return bytes;
	};
	const struct {
		int Width, Height;
		bool Ready;
	} cases[] = { { 65500, 65500, false }, { 16385, 64, false }, { 64, 16385, false }, { 16384, 64, true } };
	for (const auto &c : cases) {
		TIJL_JpgToBmp jpg;
		EXPECT_EQ(jpg.LoadFromStream(claiming(c.Width, c.Height)), c.Ready) << c.Width << " x " << c.Height;
	}
	cache.LoadJpgFromStream(claiming(65500, 65500), "huge");
	const std::int32_t index = cache.FindJpgPic("huge");
	ASSERT_GE(index, 0);
	EXPECT_EQ(cache.GetJpgTileCols(index), 0);
	EXPECT_EQ(cache.GetJpgTileRows(index), 0);
	cache.DrawJpgPic(index, 0, 0, 0);
	EXPECT_EQ(At(0, 0), Untouched);
}

TEST_F(JpgTest, FullMemoryDecodesATileOnceAndKeepsItsTint)
{
	const std::int32_t index = AddArchivePic("sea", 128, 64);
	cache.DrawJpgPic(index, 0, 0, 0x200000);
	const std::uint16_t *first = cache.GetJpgTilePixels(index, 0, 0);
	ASSERT_NE(first, nullptr);
	const std::uint16_t tinted = At(3, 3);
	cache.DrawJpgPic(index, 0, 0, 0);
	EXPECT_EQ(cache.GetJpgTilePixels(index, 0, 0), first);
	EXPECT_EQ(At(3, 3), tinted);
	TIJL_JpgToBmp plain;
	plain.LoadFromStream(test::JpegFile(128, 64, Bands(128, 64)));
	std::vector<std::uint16_t> pixel(1);
	plain.DecodeRectTo16(pixel, { 3, 3, 4, 4 }, 0);
	EXPECT_GT(tinted >> 11, pixel[0] >> 11);
}

TEST_F(JpgTest, ReducedMemoryRecyclesTheLeastRecentlyDrawnTile)
{
	host.memoryMode = 1;
	cache.SetJpgTileLimit(2);
	const std::int32_t index = AddArchivePic("wide", 192, 64); // three tiles in a row
	cache.DecodeJpgTile(index, 0, 0, 0);
	cache.DecodeJpgTile(index, 1, 0, 0);
	cache.DrawJpgTile(index, 0, 0, 0, 0); // tile 0 is now the most recently drawn
	const std::uint16_t *block1 = cache.GetJpgTilePixels(index, 1, 0);
	cache.DecodeJpgTile(index, 2, 0, 0);
	EXPECT_EQ(cache.GetJpgGrids(index)->DecodedTiles, 2);
	EXPECT_FALSE(TileOf(index, 1, 0).Decoded);
	EXPECT_EQ(cache.GetJpgTilePixels(index, 1, 0), nullptr);
	EXPECT_EQ(cache.GetJpgTilePixels(index, 2, 0), block1);
	EXPECT_EQ(cache.GetJpgGrids(index)->TileList->Count(), 2);
	// The recycled tile is decoded again when it is next drawn.
	cache.DrawJpgPic(index, 0, 0, 0);
	EXPECT_TRUE(TileOf(index, 1, 0).Decoded);
	EXPECT_EQ(cache.GetJpgGrids(index)->TileList->Count(), 2);
	EXPECT_EQ(DecodedTiles(index).size(), 2u);
}

TEST_F(JpgTest, RemovingAPictureMovesTheLaterOnesDown)
{
	AddArchivePic("first", 64, 64);
	const std::int64_t first = host.pictureMemory;
	AddArchivePic("second", 128, 64);
	const std::int64_t memory = host.pictureMemory;
	EXPECT_GT(first, 0);
	EXPECT_GT(memory, first);
	cache.RemoveJpgPic(0);
	EXPECT_EQ(cache.FindJpgPic("second"), 0);
	EXPECT_EQ(cache.FindJpgPic("first"), -1);
	EXPECT_EQ(cache.GetJpgTileCols(0), 2);
	// The picture memory count keeps the removed picture's bytes; only the release of all
	// pictures lowers it, by what is still held.
	EXPECT_EQ(host.pictureMemory, memory);
	const std::int64_t second = memory - first;
	cache.RemoveJpgPic(5);
	cache.FreeJpgPics();
	EXPECT_EQ(cache.JpgPicCount(), 0);
	EXPECT_EQ(host.pictureMemory, memory - second);
}

TEST_F(JpgTest, ScaledViewAtZeroPercentIsTheUnscaledView)
{
	const std::int32_t index = AddArchivePic("view", 128, 128);
	cache.DrawJpgPicScaled(index, 0, 0, { 0, 0, 1, 1 }, 100);
	const std::vector<std::uint16_t> at100 = back;
	ClearBack();
	cache.DrawJpgPicScaled(index, 0, 0, { 0, 0, 1, 1 }, 0);
	EXPECT_EQ(back, at100);
	// The 800 x 600 scratch image is copied centred: its top-left corner lands at 0, 0.
	EXPECT_NE(At(0, 0), Untouched);
	ClearBack();
	cache.DrawJpgPicScaled(index, 0, 0, { 5, 5, 5, 9 }, 100);
	EXPECT_EQ(At(0, 0), Untouched);
}

class FlyTest : public JpgTest {
protected:
	void SetUp() override
	{
		host.flyMap.assign(std::size_t(FlyMapWidth) * FlyMapHeight, 0);
		host.flyView.assign(200 * 150, 0x0123);
		host.flying = true;
		platform::SetClock(&clock);
	}
	void TearDown() override { platform::SetClock(nullptr); }
	platform::FakeClock clock { 1000 };
};

TEST_F(FlyTest, MapBufferIsRedrawnOnlyWhenTheViewMoves)
{
	const std::int32_t index = AddArchivePic("sky", 256, 128);
	// The tile at column 0, row 0 sits at (0 + round(200 x 0.75) / 2, 0 + 600) of the map buffer.
	const std::size_t corner = std::size_t(600) * FlyMapWidth + 75;
	cache.DrawFlyingMapView(index, 0, 0, 0);
	EXPECT_NE(host.flyMap[corner], 0);
	EXPECT_EQ(host.flyMap[corner - 1], 0);
	EXPECT_EQ(At(5, 5), 0x0123); // the view buffer is what reaches the screen
	std::fill(host.flyMap.begin(), host.flyMap.end(), std::uint16_t { 0 });
	cache.DrawFlyingMapView(index, 0, 0, 0);
	EXPECT_EQ(host.flyMap[corner], 0);
	host.playerView = { 10, 0 };
	cache.DrawFlyingMapView(index, 0, 0, 0);
	EXPECT_NE(host.flyMap[corner], 0);
}

TEST_F(FlyTest, MapTilesAreCutOnlyByTheMapBuffer)
{
	const std::int32_t index = AddArchivePic("tile", 64, 64);
	cache.DecodeJpgTile(index, 0, 0, 0);
	struct Case {
		std::int32_t x, y;
		std::int32_t firstColumn, columns, rows;
	};
	// Past the screen's width the tile is still whole inside the 1,792 x 1,536 buffer.
	const Case cases[] = {
		{ 735, 0, 735, 64, 64 },
		{ 736, 0, 736, 64, 64 },
		{ 780, 560, 780, 64, 64 },
		{ 1728, 0, 1728, 64, 64 },
		{ 1740, 0, 1740, 52, 64 },
		{ -10, 1500, 0, 54, 36 },
	};
	for (const Case &c : cases) {
		std::fill(host.flyMap.begin(), host.flyMap.end(), std::uint16_t { 0 });
		cache.DrawMapTile(index, 0, 0, c.x, c.y);
		std::int32_t first = -1, columns = 0, rows = 0;
		for (std::int32_t y = 0; y < FlyMapHeight; ++y) {
			std::int32_t lit = 0;
			for (std::int32_t x = 0; x < FlyMapWidth; ++x) {
				if (host.flyMap[std::size_t(y) * FlyMapWidth + x] == 0) continue;
				if (lit++ == 0 && first == -1) first = x;
			}
			if (lit == 0) continue;
			columns = lit;
			++rows;
		}
		EXPECT_EQ(first, c.firstColumn) << c.x << "," << c.y;
		EXPECT_EQ(columns, c.columns) << c.x << "," << c.y;
		EXPECT_EQ(rows, c.rows) << c.x << "," << c.y;
	}
}

TEST_F(JpgTest, AStreamForAKnownNameLeavesTheFirstPictureAsItWas)
{
	const std::int32_t index = AddArchivePic("once", 64, 64);
	const std::int64_t memory = host.pictureMemory;
	cache.LoadJpgFromStream(test::JpegFile(256, 128, Bands(256, 128)), "ONCE");
	EXPECT_EQ(cache.JpgPicCount(), 1);
	EXPECT_EQ(cache.GetJpgTileCols(index), 1);
	EXPECT_EQ(cache.GetJpgTileRows(index), 1);
	EXPECT_EQ(host.pictureMemory, memory);
	// A retint of a tiled picture keeps its grid too.
	cache.RetintPic("once", 1, 0x400000);
	EXPECT_EQ(cache.JpgPicCount(), 1);
	EXPECT_EQ(cache.GetJpgTileCols(index), 1);
}

TEST_F(FlyTest, SkyBandScrollsAgainstThePlayerAndWraps)
{
	dir.Write("menu/skins/default/Sky_1.bmp", testkit::SolidBmp(800, 104, { 0, 0, 255 }));
	const std::int32_t index = AddArchivePic("land", 64, 64);
	std::vector<std::int32_t> offsets;
	for (std::int32_t x : { 10, 20, 20, 15 }) {
		host.playerView = { x, 0 };
		clock.Advance(11);
		cache.DrawFlyingMapView(index, 0, 0, 0);
		offsets.push_back(cache.GetSkyOffset());
	}
	EXPECT_EQ(offsets, (std::vector<std::int32_t> { -5, -10, -10, -5 }));
	// Not more often than every 10 ms.
	host.playerView = { 30, 0 };
	clock.Advance(5);
	cache.DrawFlyingMapView(index, 0, 0, 0);
	EXPECT_EQ(cache.GetSkyOffset(), -5);
	// Past 800 either way the band starts again from 0.
	auto moveRight = [&](int steps) {
		for (int i = 0; i < steps; ++i) {
			host.playerView.first += 1;
			clock.Advance(11);
			cache.DrawFlyingMapView(index, 0, 0, 0);
		}
	};
	moveRight(159);
	EXPECT_EQ(cache.GetSkyOffset(), -800);
	moveRight(1);
	EXPECT_EQ(cache.GetSkyOffset(), 0);
	EXPECT_GE(At(0, 0) & 0x1F, 28); // the blue band is blended over the top rows
	EXPECT_EQ(At(0, 104), 0x0123);
}

} // namespace
} // namespace orvel
