// The small map: its size against the frame, the per-frame build of tiles, objects and
// blocks, the cache files' layout and their damaged forms, the fighter signs, and the
// window's draw in a still frame.
#include "features/travel/Jarvo_SmallMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/ByteReader.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/TravelFakes.h"
#include "gfx/Blit16.h"
#include "support/JournaledBuffer.h"
#include "support/LogCapture.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

using test::FakeTravelHost;
using test::TileColour;

class SmallMapTest : public ::testing::Test {
protected:
	SmallMapTest()
	    : scope(host)
	{
		MainMapFrame = &frame;
		frame.Visible = true;
		host.player.mapNo = 100;
	}
	~SmallMapTest() override
	{
		if (MainMapFrame == &frame) MainMapFrame = nullptr;
	}
	// A scene of the given pieces, each a tiled picture cols x rows laid left to right.
	SmallMapScene Scene(std::int32_t w, std::int32_t h, std::initializer_list<std::pair<int, int>> pieces)
	{
		SmallMapScene s;
		s.width = w;
		s.height = h;
		s.mapNo = host.player.mapNo;
		int x = 0, n = 0;
		for (auto [cols, rows] : pieces) {
			const std::string name = std::to_string(5000 + n);
			const std::int32_t t = host.AddTiled(name, cols, rows);
			s.pieces.push_back({ 5000 + n, x, 0, t });
			x += cols * 64;
			++n;
		}
		return s;
	}
	// One build step, a little later than the last.
	void Step()
	{
		host.now += 20;
		frame.MapView->Build();
	}
	std::uint16_t PixelAt(std::int32_t x, std::int32_t y) const
	{
		const SmallMapPicture &p = frame.MapView->Pixels;
		return p.Bits()[static_cast<std::size_t>(y) * p.Width + x];
	}
	// The 4 x 4 block of tile (col, row) of piece i at 1/16 shows that tile's colour.
	bool TileShown(int t, int col, int row, std::int32_t pieceX = 0)
	{
		const TJarvo_SmallMap &m = *frame.MapView;
		return PixelAt(pieceX + col * 4 + m.OffsetX, row * 4 + m.OffsetY) == TileColour(t, col, row);
	}

	FakeTravelHost host;
	test::TravelHostScope scope;
	TJarvo_MapFrame frame;
};

TEST_F(SmallMapTest, SizeFollowsTheMapAndTheFrameLimits)
{
	struct Case {
		std::int32_t mapW, mapH;
		std::int32_t frameW, frameH;
		std::int32_t offX, offY;
		std::int32_t picW, picH;
	};
	const Case cases[] = {
		{ 3200, 1600, 160, 110, 0, 5, 200, 110 }, // wider than the frame: the view scrolls
		{ 1600, 1200, 150, 90, 25, 7, 150, 90 }, // smaller than the least frame: centred
		{ 1600, 3200, 150, 136, 25, 0, 150, 200 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.mapW << "x" << c.mapH);
		frame.SetMap(Scene(c.mapW, c.mapH, {}));
		const TJarvo_SmallMap &m = *frame.MapView;
		EXPECT_EQ(frame.Width, c.frameW);
		EXPECT_EQ(frame.Height, c.frameH);
		EXPECT_EQ(m.OffsetX, c.offX);
		EXPECT_EQ(m.OffsetY, c.offY);
		EXPECT_EQ(m.Pixels.Width, c.picW);
		EXPECT_EQ(m.Pixels.Height, c.picH);
		// The frame keeps to the right edge of the screen.
		EXPECT_EQ(frame.Left + frame.Width, 800);
	}
}

TEST_F(SmallMapTest, BuildStopsAtItsLimitAndGoesOnFromTheSameTile)
{
	frame.SetMap(Scene(3200, 1600, { { 8, 4 } }));
	TSmallMapPiece &p = frame.MapView->Pieces.at(0);
	Step();
	// Six tiles of the first row, five of the second, then the limit.
	EXPECT_EQ(p.TilesDone, 11);
	EXPECT_EQ(p.NextCol, 5);
	EXPECT_EQ(p.NextRow, 2);
	EXPECT_EQ(p.Complete, 0);
	EXPECT_FALSE(p.IsBuilt(6, 2));
	EXPECT_TRUE(TileShown(0, 5, 2));
	// Too soon: nothing happens.
	frame.MapView->Build();
	EXPECT_FALSE(p.IsBuilt(6, 2));
	Step();
	EXPECT_EQ(p.Complete, 1);
	for (int col = 1; col <= 6; ++col)
		for (int row = 1; row <= 2; ++row)
			EXPECT_TRUE(TileShown(0, col, row)) << col << "," << row;
	// The border tiles are never drawn.
	EXPECT_EQ(PixelAt(0, frame.MapView->OffsetY), 0);
}

TEST_F(SmallMapTest, MissingTileKeepsThePieceOpenUntilItArrives)
{
	frame.SetMap(Scene(3200, 1600, { { 5, 4 } }));
	host.tiled[0].missing.insert({ 2, 1 });
	TSmallMapPiece &p = frame.MapView->Pieces.at(0);
	Step();
	EXPECT_EQ(p.Complete, 0);
	EXPECT_FALSE(p.IsBuilt(2, 1));
	EXPECT_TRUE(p.IsBuilt(3, 2));
	EXPECT_EQ(p.NextCol, 1);
	EXPECT_EQ(p.NextRow, 1);
	Step();
	EXPECT_EQ(p.Complete, 0);
	host.tiled[0].missing.clear();
	Step();
	EXPECT_EQ(p.Complete, 1);
	EXPECT_TRUE(TileShown(0, 2, 1));
}

TEST_F(SmallMapTest, TileThatFailsToDecodeIsDroppedAndTriedAgain)
{
	frame.SetMap(Scene(3200, 1600, { { 5, 4 } }));
	host.tiled[0].failing.insert({ 2, 1 });
	TSmallMapPiece &p = frame.MapView->Pieces.at(0);
	EXPECT_NO_THROW(Step());
	EXPECT_TRUE(p.IsBuilt(1, 1));
	EXPECT_FALSE(p.IsBuilt(2, 1));
	EXPECT_NO_THROW(Step());
	EXPECT_EQ(p.Complete, 0);
	host.tiled[0].failing.clear();
	Step();
	EXPECT_EQ(p.Complete, 1);
	EXPECT_TRUE(TileShown(0, 2, 1));
}

TEST_F(SmallMapTest, EachPieceBuildsFromItsOwnFirstTile)
{
	frame.SetMap(Scene(3200, 1600, { { 5, 4 }, { 5, 4 } }));
	Step();
	Step();
	const auto &pieces = frame.MapView->Pieces;
	ASSERT_EQ(pieces.size(), 2u);
	EXPECT_EQ(pieces[0].Complete, 1);
	EXPECT_EQ(pieces[1].Complete, 1);
	for (int col = 1; col <= 3; ++col)
		for (int row = 1; row <= 2; ++row) {
			EXPECT_TRUE(TileShown(0, col, row));
			EXPECT_TRUE(TileShown(1, col, row, 5 * 4)) << col << "," << row;
		}
}

TEST_F(SmallMapTest, MissingBlockPictureIsTriedAgain)
{
	host.player.mapNo = 11302; // a block map whose pieces are drawn as well
	SmallMapScene s = Scene(3200, 1600, { { 5, 4 } });
	s.blockMap = true;
	s.rows = s.cols = 2;
	s.cells[0].blockNo = 7;
	s.cells[0].kind = 1;
	frame.SetMap(s);
	Step();
	EXPECT_EQ(frame.MapView->Pieces[0].Complete, 1);
	EXPECT_FALSE(frame.MapView->BlocksDrawn);
	host.AddPicture("7A", 362, 181, 0x0777);
	Step();
	EXPECT_TRUE(frame.MapView->BlocksDrawn);
	// Cell (1,1) of a two-column map lies at x = 181 / 16, y = 0.
	EXPECT_EQ(PixelAt(181 / 16 + 1, frame.MapView->OffsetY + 1), 0x0777);

	// Back on the map after the picture cache let the block go and loaded it anew under
	// another index: the block is found by its name again, not by the index it had.
	host.pics.back().name.clear();
	host.AddPicture("7A", 362, 181, 0x0555);
	frame.SetMap(s);
	Step();
	Step();
	EXPECT_TRUE(frame.MapView->BlocksDrawn);
	EXPECT_EQ(PixelAt(181 / 16 + 1, frame.MapView->OffsetY + 1), 0x0555);
}

// ---- Cache files.

class SmallMapCacheTest : public SmallMapTest {
protected:
	std::string CacheFile() { return frame.MapView->SceneCacheName(); }
	void BuildAll()
	{
		for (int i = 0; i < 5; ++i)
			Step();
	}
};

TEST_F(SmallMapCacheTest, NameIsTheMaskedMapNumber)
{
	frame.SetMap(Scene(3200, 1600, {}));
	EXPECT_EQ(CacheFile(), std::to_string(100u ^ TJarvo_SmallMap::CacheMask()) + ".MapData");
	for (const char c : CacheFile().substr(0, CacheFile().size() - 8))
		EXPECT_TRUE(c >= '0' && c <= '9');
}

TEST_F(SmallMapCacheTest, FinishedAndUnstartedPiecesLayout)
{
	frame.SetMap(Scene(3200, 1600, { { 5, 4 }, { 5, 4 } }));
	// Finish the first piece only: its second has no tiles yet.
	host.tiled[1].missing = { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 1, 2 }, { 2, 2 }, { 3, 2 } };
	Step();
	const std::string name = CacheFile();
	frame.HideMap();
	ASSERT_EQ(host.files.count(name), 1u);
	const std::string &bytes = host.files[name];
	// Finished: its 12-byte header alone. Unstarted: header and six Built bytes. Then the
	// first piece's six tiles of 4 x 4 pixels.
	ASSERT_EQ(bytes.size(), 12u + 12u + 6u + 6u * 16u * 2u);
	base::ByteReader r(bytes);
	EXPECT_EQ(r.ReadU16(), kSmallMapVersion);
	EXPECT_EQ(r.ReadI32(), kSmallMapMagic);
	r.ReadI32();
	EXPECT_EQ(r.ReadU8(), 1); // kind
	EXPECT_EQ(r.ReadU8(), 1); // complete
	r.Skip(10);
	EXPECT_EQ(r.ReadU8(), 1); // kind
	EXPECT_EQ(r.ReadU8(), 0); // second piece not complete
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(r.ReadU8(), 0);
	EXPECT_EQ(r.ReadU16(), TileColour(0, 1, 1));
}

TEST_F(SmallMapCacheTest, RoundTripRestoresPiecesAndPixels)
{
	const SmallMapScene s = Scene(3200, 1600, { { 8, 4 } });
	frame.SetMap(s);
	BuildAll();
	const std::vector<std::uint16_t> built = frame.MapView->Pixels.Bits();
	frame.HideMap();
	// The tiles are gone from the archive: everything comes from the cache.
	host.tiled[0].missing = { { 1, 1 } };
	frame.SetMap(s);
	EXPECT_EQ(frame.MapView->Pieces[0].Complete, 1);
	EXPECT_EQ(frame.MapView->Pixels.Bits(), built);
}

// The village view writes the cache but never reads it; the main frame later finds every
// piece of a map of two where the writer put it. In house areas 5 and 6 the file is named
// after the first piece instead of the map.
TEST_F(SmallMapCacheTest, TheVillageViewLeavesACacheTheMainFrameReads)
{
	for (const std::uint8_t area : { 0, 5, 6 }) {
		SCOPED_TRACE(int(area));
		host.files.clear();
		host.player.houseArea = area;
		const SmallMapScene s = Scene(3200, 1600, { { 5, 4 }, { 6, 4 } });
		VillageMapFrame = &frame;
		frame.SetMap(s);
		BuildAll();
		const std::string name = CacheFile();
		EXPECT_EQ(name, std::to_string(static_cast<std::uint32_t>(area == 0 ? 100 : s.pieces.front().number) ^
		                    TJarvo_SmallMap::CacheMask()) +
		        ".MapData");
		frame.HideMap();
		ASSERT_EQ(host.files.count(name), 1u);
		// The village view builds anew even with the file there.
		frame.SetMap(s);
		EXPECT_EQ(frame.MapView->Pieces[1].Complete, 0);
		frame.MapView->Pixels = {};
		frame.HideMap();
		VillageMapFrame = nullptr;
		host.tiled[static_cast<std::size_t>(s.pieces[0].tiledIndex)].missing = { { 1, 1 } };
		host.tiled[static_cast<std::size_t>(s.pieces[1].tiledIndex)].missing = { { 1, 1 } };
		frame.SetMap(s);
		EXPECT_EQ(frame.MapView->Pieces[0].Complete, 1);
		EXPECT_EQ(frame.MapView->Pieces[1].Complete, 1);
		// The tiles the archive no longer gives, read where each piece stands (the second
		// 320 to the right, 20 at 1/16), in the main frame's own margins.
		EXPECT_TRUE(TileShown(s.pieces[0].tiledIndex, 1, 1));
		EXPECT_TRUE(TileShown(s.pieces[1].tiledIndex, 1, 1, 20));
		EXPECT_TRUE(TileShown(s.pieces[1].tiledIndex, 4, 2, 20));
		frame.HideMap();
	}
	host.player.houseArea = 0;
}

TEST_F(SmallMapCacheTest, ChangedStampIgnoresTheFile)
{
	SmallMapScene s = Scene(3200, 1600, { { 5, 4 } });
	host.archiveSizes["5000.jpg"] = 1234;
	frame.SetMap(s);
	BuildAll();
	frame.HideMap();
	host.archiveSizes["5000.jpg"] = 999;
	frame.SetMap(s);
	EXPECT_EQ(frame.MapView->Pieces[0].Complete, 0);
	EXPECT_EQ(frame.MapView->Pixels.Bits()[0], 0);
}

TEST_F(SmallMapCacheTest, ShortFileIsTreatedAsAbsent)
{
	const SmallMapScene s = Scene(3200, 1600, { { 8, 4 } });
	frame.SetMap(s);
	BuildAll();
	const std::string name = CacheFile();
	frame.HideMap();
	const std::string damaged = "saved file user\\Map\\" + name + " is damaged: ";
	const std::string cutHeader = damaged + "ignored it (cut inside a header)";
	const std::string drawnAnew = damaged + "dropped the cached picture, the map is drawn anew";
	const struct {
		std::size_t keep;
		std::string line;
	} cases[] = { { 5, cutHeader }, { 12, drawnAnew }, { host.files[name].size() - 1, drawnAnew } };
	for (const auto &[keep, line] : cases) {
		SCOPED_TRACE(keep);
		std::string bytes = host.files[name];
		host.files[name] = bytes.substr(0, keep);
		test::LogCapture log;
		frame.SetMap(s);
		EXPECT_EQ(log.Take(), std::vector<std::string> { line });
		const TSmallMapPiece &p = frame.MapView->Pieces[0];
		EXPECT_EQ(p.Complete, 0);
		EXPECT_FALSE(p.IsBuilt(1, 1));
		for (const std::uint16_t px : frame.MapView->Pixels.Bits())
			ASSERT_EQ(px, 0);
		frame.MapView->Pixels = {}; // no save of the empty picture over the test's file
		frame.HideMap();
		host.files[name] = bytes;
	}
}

// A battle picture's cache is written at the battle's end, when the battle ground is already
// gone, and read whole at the next battle on the same ground.
TEST_F(SmallMapCacheTest, BattleCacheReadsBackWhatTheBattleEndWrote)
{
	const std::int32_t ground = host.AddPicture("61", 320, 160, 0x2345);
	const std::int32_t tiled = host.AddTiled("88", 5, 4);
	const SmallMapScene scene = Scene(640, 480, { { 6, 4 } });
	struct Case {
		const char *what;
		std::uint8_t kind; // 1 a scene map, 2 one picture, 3 a tiled picture
	};
	for (const Case &c : { Case { "scene map", 1 }, Case { "one picture", 2 }, Case { "tiled picture", 3 } }) {
		SCOPED_TRACE(c.what);
		TJarvo_SmallMap &m = *frame.MapView;
		const auto start = [&] {
			host.ground = {};
			host.ground.exists = true;
			host.ground.kind = c.kind;
			host.ground.picIndex = ground;
			if (c.kind == 1)
				m.SetBattleMap(scene);
			else
				m.SetBattleGroundPicture(c.kind == 2 ? "61" : "88", c.kind == 2 ? ground : tiled);
		};
		start();
		for (int i = 0; i < 8 && m.BattlePiece.Complete != 1; ++i) {
			host.now += 20;
			m.BuildBattle();
		}
		ASSERT_EQ(m.BattlePiece.Complete, 1);
		const std::string name = m.BattleCacheName();
		const std::vector<std::uint16_t> built = m.BattlePixels.Bits();
		host.ground = {}; // the field is freed before the small map lets go of its picture
		m.EndBattleMap();
		ASSERT_EQ(host.files.count(name), 1u);

		test::LogCapture log;
		start();
		EXPECT_EQ(log.Take(), std::vector<std::string> {});
		EXPECT_EQ(m.BattlePiece.Complete, 1);
		EXPECT_EQ(m.BattlePixels.Bits(), built);
		m.BattlePixels = {}; // the next case writes its own file
		m.EndBattleMap();
	}
}

TEST(SmallMapCacheNames, BattleNamesUseDigitsOnly)
{
	TJarvo_SmallMap m;
	struct Case {
		const char *name;
		std::uint8_t kind;
		std::string expected;
	};
	const std::uint32_t mask = TJarvo_SmallMap::CacheMask();
	const Case cases[] = {
		{ "1201", 1, "M" + std::to_string(1201u ^ mask) + ".MapData" },
		{ "77", 2, "J" + std::to_string(77u ^ mask) + "G.MapData" },
		{ "88", 3, "J" + std::to_string(88u ^ mask) + ".MapData" },
		{ "..\\..\\x", 3, "J" + std::to_string(0u ^ mask) + ".MapData" },
	};
	for (const Case &c : cases) {
		m.BattlePiece.Name = c.name;
		m.BattlePiece.Kind = c.kind;
		EXPECT_EQ(m.BattleCacheName(), c.expected) << c.name;
	}
}

TEST(FighterSigns, PictureBySideAndSiege)
{
	struct Case {
		std::uint8_t side;
		bool siege;
		const char *pic;
	};
	const Case cases[] = {
		{ 1, false, "Icon_Sign_5" },
		{ 2, false, "Icon_Sign_1" },
		{ 1, true, "Icon_Sign_1" },
		{ 2, true, "Icon_Sign_5" },
		{ 4, false, "Icon_Sign_10" },
		{ 4, true, "Icon_Sign_10" },
		{ 3, false, "" },
		{ 0, false, "" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(FighterSignPicture(c.side, c.siege), c.pic) << int(c.side) << c.siege;
}

// The small map changes its picture without telling anyone, so the window is keyed by the
// pixels it shows: a change there draws the frame, one elsewhere in the picture does not,
// and a held window put back later shows the pixels of its own frame.
TEST(SmallMapWindow, AStillWindowSkipsAndAChangedOneDraws)
{
	constexpr int w = 40, h = 30;
	std::vector<std::uint16_t> back(w * h);
	struct Case {
		const char *what;
		std::int32_t dstX; // the window's left on the surface
		std::function<void(SmallMapPicture &)> change;
		bool dotAfter; // a draw after the window that the last frame did not make
		bool skips;
	};
	const auto fill = [](SmallMapPicture &p) {
		std::vector<std::uint16_t> &bits = p.WriteBits();
		for (std::size_t i = 0; i < bits.size(); ++i)
			bits[i] = static_cast<std::uint16_t>(i % 7 == 0 ? 0 : 0x1000 + i);
	};
	const auto same = [](SmallMapPicture &) {};
	const Case cases[] = {
		{ "nothing changed", 5, same, false, true },
		{ "a shown pixel changed and put back", 5,
		    [](SmallMapPicture &p) {
			    p.WriteBits()[4 * 20 + 3] ^= 0x0F0F;
			    p.WriteBits()[4 * 20 + 3] ^= 0x0F0F;
		    },
		    false, true },
		{ "remade blank", 5, [](SmallMapPicture &p) { p.Make(20, 20); }, false, false },
		{ "remade with the same pixels", 5,
		    [&](SmallMapPicture &p) {
			    p.Make(20, 20);
			    fill(p);
		    },
		    false, true },
		{ "a shown pixel", 5, [](SmallMapPicture &p) { p.WriteBits()[4 * 20 + 3] ^= 0x0F0F; }, false, false },
		{ "a pixel outside the window", 5, [](SmallMapPicture &p) { p.WriteBits()[19 * 20 + 19] ^= 0x0F0F; }, false, true },
		{ "a draw after it", 5, same, true, false },
		{ "partly off the surface, a draw after it", -4, same, true, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		SmallMapPicture picture;
		picture.Make(20, 20);
		fill(picture);
		auto draw = [&](bool dotAfter) {
			return [&, dotAfter] {
				SmallMapDrawWindow(picture, 2, 3, c.dstX, 4, 10, 8);
				TRect dot { 38, 28, 39, 29 };
				if (dotAfter) FillRect16(w, h, back.data(), dot, 0xFFFFFF);
			};
		};
		SetMainSurface({ back.data(), w, h });
		test::JournaledBuffer buffer(back);
		buffer.Start();
		ASSERT_TRUE(buffer.Settle(draw(false)));
		c.change(picture);
		EXPECT_EQ(buffer.Frame(draw(c.dotAfter)), c.skips);
		EXPECT_EQ(buffer.screen, buffer.Straight(draw(c.dotAfter)));
	}
	SetMainSurface({});
}

} // namespace
} // namespace orvel
