// The scene map: loading from the map pack, cells, sound areas, the view and its scrolling,
// deferred ground objects and the ground pass.
#include <algorithm>
#include <thread>

#include "WorldTestKit.h"
#include "world/Kestu_Map.h"

namespace orvel {
namespace {

using testkit::WorldTest;

// The fixture map: 700 x 500 with two placements, numbered cells, a sound area, two
// ground objects, a region and a 2 x 2 diamond layout.
test::MapEntrySpec FixtureMap()
{
	test::MapEntrySpec spec;
	spec.placements = { { 10, 20, 30 }, { 11, 500, 0 } };
	spec.cols = 35;
	spec.rows = 25;
	// 35 x 25 cells of 20 pixels cover the 700 x 500 map. The bytes run down one column after
	// another, so a cell's value is ((column - 1) * 25 + row - 1) % 7.
	for (int i = 0; i < 35 * 25; ++i)
		spec.cells.push_back(static_cast<std::uint8_t>(i % 7));
	spec.soundAreas = { { 10, 10, 12, 2 } };
	// The second object lies far outside the map, yet it still counts as loaded.
	spec.groundObjs = { { 501, 100, 120 }, { 502, 5000, 5000 } };
	spec.regions = { { 3, 10, 20, 110, 220 } };
	spec.layoutMode = 1;
	spec.layoutRows = 2;
	spec.layoutCols = 2;
	// A cell holds floor number, object number, floor letter, object offset and object letter,
	// followed by one more value. The second cell's floor letter 9 gives no letter, and its object
	// is 10000 + 13 with letter 2, "10013B". The fourth is empty.
	spec.layoutCells
	    = { { 1203, 0, 2, 0, 0, 40 }, { 1203, 10000, 9, 13, 2, 80 }, { 1204, 0, 1, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0 } };
	return spec;
}

// The map keeps the addresses of the two packs, so they are declared before it and outlive it when
// the fixture is destroyed. There is no map until a test calls Write.
class MapTest : public WorldTest {
protected:
	// A new call refills the packs and builds a new map, so nothing loaded earlier carries over.
	// The map is also made the scene map, which code that asks for the current scene will find.
	void Write(std::vector<test::PackMember> maps, std::vector<test::PackMember> wems = {})
	{
		ground = WritePack("Data/Ground.MMG", maps);
		wem = WritePack("Data/Wem.MMG", wems);
		map = std::make_unique<TMap>("", &ground, &wem);
		SetSceneMap(map.get());
	}
	THobra_WmgData ground, wem;
	std::unique_ptr<TMap> map;
};

TEST_F(MapTest, LoadsEveryPartOfAnEntry)
{
	pics.AddJpg("10", 400, 300);
	pics.AddJpg("11", 400, 300);
	host.mapNumber = 10001;
	Write({ { "10001.Map", test::MapEntryBytes(FixtureMap()) } });
	ASSERT_TRUE(map->LoadMap(map->MapFileName(10001), false));
	EXPECT_EQ(map->MapNo, 10001);
	EXPECT_EQ(map->Width, 700);
	EXPECT_EQ(map->OffsetX, 40); // 50 rounded down to whole cells
	EXPECT_EQ(map->OffsetY, 40);
	ASSERT_EQ(map->BackPics.size(), 2u);
	// The file puts this picture at (20, 30); its place is ignored, while the second keeps its x
	// of 500.
	EXPECT_EQ(map->BackPics[0].X, 0); // the first picture always lands at (0, 0)
	EXPECT_EQ(map->BackPics[0].Y, 0);
	EXPECT_EQ(map->BackPics[1].X, 500);
	// Preloaded from the last name to the first.
	EXPECT_EQ(map->BackPicIndex[0], 1);
	EXPECT_EQ(map->BackPicIndex[1], 0);
	// The names keep the file's order although the pictures were loaded in reverse, so a picture
	// must be found through BackPicIndex and not by its position here.
	EXPECT_EQ(map->BackPicNames, (std::vector<std::string> { "10", "11" }));
	EXPECT_EQ(map->CellCols, 35);
	// Column by column: cell (2, 1) is the 26th byte.
	EXPECT_EQ(map->Cell(1, 1), 0);
	// Byte 25, counted from 0, opens the second column: 25 % 7 = 4. Read row by row, this cell
	// would be byte 1.
	EXPECT_EQ(map->Cell(2, 1), 25 % 7);
	EXPECT_EQ(map->Cell(1, 2), 1);
	EXPECT_EQ(map->Cell(36, 1), 1); // outside the file's grid the cleared value stays
	ASSERT_EQ(map->SoundAreas.size(), 1u);
	EXPECT_EQ(map->SoundAreas[0].SoundNo, 12);
	ASSERT_EQ(map->Regions.size(), 1u);
	EXPECT_EQ(map->Regions[0].Bottom, 220);
	EXPECT_EQ(map->MapLabel, "Town");
	EXPECT_EQ(map->Reserved1, 7);
	EXPECT_EQ(map->Reserved4, 12);
	EXPECT_EQ(map->KeyColor.R, 255);
	EXPECT_EQ(map->KeyColor.B, 255);
	EXPECT_EQ(map->GroundObjCount, 2);
	EXPECT_EQ(map->GroundObjNames, (std::vector<std::string> { "501", "502" }));
	EXPECT_EQ(map->LayoutMode, 1);
	// Loading a layout also sets the view: 360 - 400 + 4 = -36. A negative view is therefore valid
	// here, and tests that check drawn positions set the view themselves first.
	EXPECT_EQ(map->ViewLeft, 2 * 180 - 400 + 4);
	EXPECT_EQ(map->ViewTop, 0);
	// One of the four layout cells has an object number, and cells without one make no object.
	EXPECT_EQ(map->LayoutObjs.size(), 1u);
}

// What goes in comes first, from the entry's name to the house settings, then what must come out.
// A refused load is described by mapNo 999, no pictures and cell (1, 1) at the cleared value 1.
// map10500Look stands last with a default so that most rows can leave it out.
struct LoadCase {
	const char *what;
	std::string entryName;
	std::string entry;
	std::uint32_t loadNumber;
	std::uint8_t houseArea;
	std::uint8_t houseLook;
	bool loads;
	std::uint16_t mapNo;
	std::vector<std::int32_t> picNos;
	MapPoint firstPicAt;
	std::uint8_t cell11;
	int robotReports;
	std::uint8_t map10500Look = 0;
};

std::string Entry(test::MapEntrySpec spec) { return test::MapEntryBytes(spec); }

// The grid is 2 x 2 with the same value everywhere. Its default of 2 differs from the cleared
// value 1, so cell (1, 1) tells whether the entry's cells were taken over.
test::MapEntrySpec OnePlacement(std::uint16_t picNo, std::uint8_t cell = 2)
{
	test::MapEntrySpec spec;
	spec.placements = { { picNo, 40, 40 } };
	spec.cols = 2;
	spec.rows = 2;
	spec.fill = cell;
	return spec;
}

// Width and height are the values under test here, so the grid stays small and valid and cannot be
// the reason for a refusal.
test::MapEntrySpec Sized(std::int32_t width, std::int32_t height)
{
	test::MapEntrySpec spec = OnePlacement(10);
	spec.width = width;
	spec.height = height;
	return spec;
}

test::MapEntrySpec WideGrid()
{
	test::MapEntrySpec spec = OnePlacement(10);
	spec.cols = 901;
	spec.rows = 1;
	return spec;
}

TEST_F(MapTest, LoadRules)
{
	const std::string whole = Entry(OnePlacement(10));
	// House looks 1, 2 and 3 turn map 10000's picture into 10005, 10004 and 10000. Looks 1 and 3
	// of map 10500 give 59250 and 59252, that is 59249 + look. House area 5 changes the entry
	// itself: asking for 10000 reads 10186, whose picture 77 becomes 10191 at (-173, -139).
	const LoadCase cases[] = {
		{ "plain", "10002.Map", whole, 10002, 0, 0, true, 10002, { 10 }, { 0, 0 }, 2, 0 },
		{ "house area 5 loads 10186", "10186.Map", Entry(OnePlacement(77)), 10000, 5, 0, true, 10186, { 10191 },
		    { -173, -139 }, 2, 0 },
		{ "the house look picks the picture", "10000.Map", whole, 10000, 1, 2, true, 10000, { 10004 }, { 0, 0 }, 2, 0 },
		{ "a look of 0 keeps it", "10000.Map", whole, 10000, 1, 0, true, 10000, { 10 }, { 0, 0 }, 2, 0 },
		{ "house look 1", "10000.Map", whole, 10000, 4, 1, true, 10000, { 10005 }, { 0, 0 }, 2, 0 },
		{ "house look 3", "10000.Map", whole, 10000, 0, 3, true, 10000, { 10000 }, { 0, 0 }, 2, 0 },
		{ "another map keeps its picture whatever the house look", "10002.Map", whole, 10002, 1, 2, true, 10002,
		    { 10 }, { 0, 0 }, 2, 0 },
		{ "map 10500's look 1", "10500.Map", whole, 10500, 0, 0, true, 10500, { 59250 }, { 0, 0 }, 2, 0, 1 },
		{ "map 10500's look 3", "10500.Map", whole, 10500, 0, 0, true, 10500, { 59252 }, { 0, 0 }, 2, 0, 3 },
		{ "map 10500's look 4 keeps it", "10500.Map", whole, 10500, 0, 0, true, 10500, { 10 }, { 0, 0 }, 2, 0, 4 },
		{ "11099 reports the form too", "11099.Map", whole, 11099, 0, 0, true, 11099, { 10 }, { 0, 0 }, 2, 1 },
		{ "robot maps report the form", "58002.Map", whole, 58002, 0, 0, true, 58002, { 10 }, { 0, 0 }, 2, 1 },
		{ "a cut entry", "10003.Map", whole.substr(0, whole.size() - 5), 10003, 0, 0, false, 999, {}, {}, 1, 0 },
		{ "901 columns", "10004.Map", Entry(WideGrid()), 10004, 0, 0, false, 999, {}, {}, 1, 0 },
		{ "an unknown name", "10005.Map", whole, 10006, 0, 0, false, 999, {}, {}, 1, 0 },
		{ "a width near the 32-bit floor", "10007.Map", Entry(Sized(-2147483647, 500)), 10007, 0, 0, false, 999, {}, {}, 1, 0 },
		{ "a height at the 32-bit top", "10008.Map", Entry(Sized(700, 2147483647)), 10008, 0, 0, false, 999, {}, {}, 1, 0 },
		{ "the largest size", "10009.Map", Entry(Sized(MapMaxPixels, MapMaxPixels)), 10009, 0, 0, true, 10009, { 10 }, { 0, 0 }, 2, 0 },
		{ "a name that is no number", "abc.Map", whole, 0, 0, 0, true, 0, { 10 }, { 0, 0 }, 2, 0 },
	};
	// The battle ground reads its map's entry on another thread and finishes the load on
	// this one: every rule holds the same.
	for (const bool split : { false, true }) {
		for (const LoadCase &c : cases) {
			SCOPED_TRACE(c.what);
			SCOPED_TRACE(split ? "read on another thread" : "at once");
			host.houseArea = c.houseArea;
			host.houseLook = c.houseLook;
			host.map10500Look = c.map10500Look;
			// The host lives through all the cases, so its count has to start at 0 again for this
			// one.
			host.robotReports = 0;
			Write({ { c.entryName, c.entry } });
			// No case loads a map 999, so finding it afterwards proves that a failed load left the
			// number alone.
			map->MapNo = 999;
			// MapFileName builds a name from a number, so the case whose name is no number writes
			// its path by hand and is marked by loadNumber 0.
			const std::string file
			    = c.loadNumber == 0 ? std::string("\\DATA\\abc.Map") : map->MapFileName(c.loadNumber);
			if (split) {
				// The name is settled on this thread, because it depends on host state such as the
				// house area. The worker then gets nothing but the finished entry name.
				const std::string entryName = TMap::BeginMapLoad(file);
				TMap::EntryRead read;
				// The lambda writes into read by reference, so the join must come before its first
				// use. It also has to happen in this statement: destroying a thread that is still
				// joinable ends the program.
				std::thread([&] { read = map->ReadMapEntry(entryName); }).join();
				EXPECT_EQ(host.robotReports, 0); // the game's state waits for this thread
				EXPECT_EQ(map->FinishMapLoad(read, false), c.loads);
				// The size known before the read is the one the read gives.
				EXPECT_EQ(TMap::EntrySize(&ground, entryName), (MapPoint { map->Width, map->Height }));
			} else {
				EXPECT_EQ(map->LoadMap(file, false), c.loads);
			}
			EXPECT_EQ(map->MapNo, c.mapNo);
			std::vector<std::int32_t> picNos;
			for (const TMapBackPic &pic : map->BackPics)
				picNos.push_back(pic.PicNo);
			EXPECT_EQ(picNos, c.picNos);
			// Refused loads leave no picture to look at, and indexing the empty list would be
			// undefined.
			if (!map->BackPics.empty()) {
				EXPECT_EQ((MapPoint { map->BackPics[0].X, map->BackPics[0].Y }), c.firstPicAt);
			}
			EXPECT_EQ(map->Cell(1, 1), c.cell11);
			EXPECT_EQ(host.robotReports, c.robotReports);
		}
	}
}

// A load frees the big pictures unless minigame 18 runs or the caller keeps them; on
// scenes of class 4 and 6 the ground objects' pictures take the new key colour.
TEST_F(MapTest, BigPicturesAndGroundObjectColours)
{
	test::MapEntrySpec spec = OnePlacement(10);
	spec.groundObjs = { { 501, 10, 10 } };
	spec.keyR = 1;
	spec.keyG = 2;
	spec.keyB = 3;
	Write({ { "10002.Map", Entry(spec) } });
	host.mapNumber = 10002;
	// The key colour is packed with red in the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121.
	const std::string reload = "reload 501 key " + std::to_string(1 | 2 << 8 | 3 << 16);
	const struct Case {
		const char *what;
		std::uint8_t minigame;
		bool keep;
		std::uint8_t sceneClass;
		bool freed, recoloured;
	} cases[] = {
		{ "a plain load", 0, false, 1, true, false },
		{ "minigame 18 keeps the big pictures", 18, false, 1, false, false },
		{ "another minigame does not", 17, false, 1, true, false },
		{ "the caller keeps them", 0, true, 1, false, false },
		{ "scene class 4", 0, false, 4, true, true },
		{ "scene class 6", 0, true, 6, false, true },
		{ "scene class 5", 0, false, 5, true, false },
	};
	// The two rules are independent. Scene class 6 with keep set frees nothing and still
	// recolours, so neither may be skipped because of the other.
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.minigame = c.minigame;
		host.sceneClasses[10002] = c.sceneClass;
		// The same map is loaded again for each case, so old calls must go or an earlier load
		// would satisfy this one's checks.
		pics.calls.clear();
		ASSERT_TRUE(map->LoadMap(map->MapFileName(10002), c.keep));
		const auto called = [this](const std::string &call) {
			return std::find(pics.calls.begin(), pics.calls.end(), call) != pics.calls.end();
		};
		EXPECT_EQ(called("free big pictures"), c.freed);
		EXPECT_EQ(called(reload), c.recoloured);
	}
}

TEST_F(MapTest, EntryEndingAfterTheKeyColourHasNoLayout)
{
	test::MapEntrySpec withLayout = OnePlacement(10);
	withLayout.layoutMode = 2;
	withLayout.layoutRows = withLayout.layoutCols = 1;
	withLayout.layoutCells = { { 5, 0, 0, 0, 0, 0 } };
	Write({ { "1.Map", Entry(withLayout) }, { "2.Map", Entry(OnePlacement(10)) } });
	// The map with a layout is loaded first on purpose: the 0 after the second load then shows
	// that the old mode was reset, not that it was never set.
	map->LoadMap(map->MapFileName(1), false);
	EXPECT_EQ(map->LayoutMode, 2);
	map->LoadMap(map->MapFileName(2), false);
	EXPECT_EQ(map->LayoutMode, 0);
}

TEST_F(MapTest, CellAtPixelRoundsUpWhileTheOtherStepsDivide)
{
	test::MapEntrySpec spec;
	spec.width = spec.height = 1000;
	spec.cols = spec.rows = 3;
	// The tens digit is the column and the ones digit the row, so a wrong answer shows which axis
	// was mixed up.
	spec.cells = { 11, 12, 13, 21, 22, 23, 31, 32, 33 }; // column by column
	Write({ { "1.Map", Entry(spec) } });
	map->LoadMap(map->MapFileName(1), false);
	struct {
		// A cell covers pixels 1 to 20, 21 to 40 and so on: x 20 is still column 1 and 21 is
		// column 2. Pixel (40, 41) is column 2, row 3, value 23. Zero and negative pixels lie
		// before the first cell and answer 0.
		std::int32_t x, y;
		std::uint8_t cell;
	} const cases[] = { { 20, 20, 11 }, { 21, 20, 21 }, { 1, 1, 11 }, { 40, 41, 23 }, { 40, 40, 22 }, { 0, 5, 0 },
		{ 5, 0, 0 }, { -5, 5, 0 } };
	for (const auto &c : cases)
		EXPECT_EQ(map->CellAtPixel(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST_F(MapTest, SoundAreas)
{
	test::MapEntrySpec spec;
	spec.width = 800;
	spec.height = 600;
	// Centre column, centre row, number and reach, in cells. The first area spans columns 8 to 12
	// and the second 9 to 15, edges included. Cell (12, 12) lies in both and answers 1, so the
	// earlier area in the list wins.
	spec.soundAreas = { { 10, 10, 1, 2 }, { 12, 10, 2, 3 } };
	test::MapEntrySpec narrow = spec;
	// At 800 x 600 the map fills the screen and has no offset. At 700 wide it is drawn 40 pixels
	// in, two columns, which have to be taken off before the areas are compared.
	narrow.width = 700;
	Write({ { "1.Map", Entry(spec) }, { "2.Map", Entry(narrow) }, { "3.Map", Entry(OnePlacement(1)) } });
	map->LoadMap(map->MapFileName(1), false);
	struct {
		std::int32_t x, y, area;
	} const cases[] = { { 8, 8, 1 }, { 12, 12, 1 }, { 13, 10, 2 }, { 15, 13, 2 }, { 16, 10, 0 }, { 7, 10, 0 } };
	for (const auto &c : cases)
		EXPECT_EQ(map->SoundAreaAt(c.x, c.y), c.area) << c.x << "," << c.y;
	// Drawn at offset 40, map pixel 240 lies in column 240 div 20 - 2 = 10.
	map->LoadMap(map->MapFileName(2), false);
	EXPECT_EQ(map->SoundAreaAt(240 / 20, 10), 1);
	// Integer division gives 12 - 5 = 7, and less the two offset columns that is 5, left of both
	// areas.
	EXPECT_EQ(map->SoundAreaAt(250 / 20 - 5, 10), 0);
	map->LoadMap(map->MapFileName(3), false);
	// This map has no sound areas, so a 0 here also shows that the previous map's list was
	// dropped.
	EXPECT_EQ(map->SoundAreaAt(10, 10), 0);
}

TEST_F(MapTest, CenterView)
{
	// The view puts the point at the middle of an 800 x 600 screen and then holds it inside the
	// map. For x 1900 that is 1500, cut to 2000 - 800 - 20 = 1180. For y 1900 it is 1600, cut to
	// 2000 - 600 = 1400, with no margin at the bottom.
	struct {
		std::int32_t w, h, x, y, left, top;
	} const cases[] = {
		{ 1200, 600, 1000, 300, 380, 0 }, // stops 20 short of the right edge
		{ 700, 500, 600, 400, 0, 0 }, // narrower than the screen
		{ 2000, 2000, 900, 900, 500, 600 },
		{ 2000, 2000, 1900, 1900, 1180, 1400 },
		{ 2000, 2000, 100, 100, 0, 0 },
	};
	// Empty packs are enough, since the view depends on Width and Height alone and the test sets
	// both by hand.
	Write({});
	for (const auto &c : cases) {
		map->Width = c.w;
		map->Height = c.h;
		map->CenterView(c.x, c.y);
		EXPECT_EQ((MapPoint { map->ViewLeft, map->ViewTop }), (MapPoint { c.left, c.top })) << c.x << "," << c.y;
	}
}

TEST_F(MapTest, ArrowKeysCombineAndRelease)
{
	struct Step {
		bool down;
		std::uint16_t key;
		std::uint8_t dir;
	};
	// Keys 37 to 40 are left, up, right and down. Directions 1 to 4 are up, right, down and left;
	// 5 to 8 are the diagonals up-right, down-right, down-left and up-left. Letting go of one key
	// of a diagonal leaves the direction of the other.
	const std::vector<std::vector<Step>> cases = {
		{ { true, 38, 1 }, { true, 39, 5 }, { false, 38, 2 }, { false, 39, 0 } },
		{ { true, 37, 4 }, { true, 38, 8 }, { false, 37, 1 } }, { { true, 40, 3 }, { true, 37, 7 }, { false, 40, 4 } },
		{ { true, 39, 2 }, { true, 40, 6 }, { false, 39, 3 } },
		{ { true, 38, 1 }, { true, 40, 1 }, { false, 40, 0 } }, // up then down: down changes nothing, releasing ends it
		{ { true, 65, 0 }, { true, 37, 4 }, { false, 65, 4 } }, // other keys leave it
	};
	Write({});
	for (const auto &steps : cases) {
		// The map is shared by all the sequences, so a direction left by one would change the next
		// one's first step.
		map->KeyScrollDir = 0;
		for (const Step &s : steps) {
			s.down ? map->KeyDown(s.key) : map->KeyUp(s.key);
			EXPECT_EQ(map->KeyScrollDir, s.dir) << s.key;
		}
	}
}

TEST_F(MapTest, KeyScrollMovesTheViewAndTheScreenPoint)
{
	Write({});
	map->Width = map->Height = 2000;
	map->SetViewPos(100, 100);
	// Direction 6 is down-right. The automatic scroll moves 30 a frame on both axes, and the
	// player's screen point goes back by the same amount, so the player keeps its place on the
	// map.
	map->AutoScrollDir = 6;
	map->KeyScroll();
	EXPECT_EQ((MapPoint { map->ViewLeft, map->ViewTop }), (MapPoint { 130, 130 }));
	EXPECT_EQ(host.screenPos, (MapPoint { 370, 270 }));
	map->KeyScrollDir = 8; // keys win over the automatic scroll, 40 a frame
	map->KeyScroll();
	EXPECT_EQ((MapPoint { map->ViewLeft, map->ViewTop }), (MapPoint { 90, 90 }));
	// From 20, a step of 40 up-left would end at -20, which brings in the limit at 0.
	map->SetViewPos(20, 20);
	// Each fitting move hides the structure hot-key window: two axes, two frames.
	EXPECT_EQ(host.steps, std::vector<std::string>(4, "hide structure hot-key"));
	host.steps.clear();
	map->KeyScroll(); // past 0: to the limit, the player's screen point stays
	EXPECT_EQ((MapPoint { map->ViewLeft, map->ViewTop }), (MapPoint { 0, 0 }));
	EXPECT_EQ(host.screenPos, (MapPoint { 410, 310 }));
	EXPECT_TRUE(host.steps.empty()); // a move to the limit leaves it
	map->KeyHeld = true;
	map->SetAutoScroll(3);
	EXPECT_EQ(map->AutoScrollDir, 6); // ignored while a key is held
	map->KeyHeld = false;
	// The grid numbers run clockwise from the top, while the directions list the four straight
	// ones first, so the two need a table between them: grid 2 is up-right, direction 5.
	for (auto [grid, dir] :
	    { std::pair { 1, 1 }, { 2, 5 }, { 3, 2 }, { 4, 6 }, { 5, 3 }, { 6, 7 }, { 7, 4 }, { 8, 8 } }) {
		map->SetAutoScroll(static_cast<std::uint8_t>(grid));
		EXPECT_EQ(map->AutoScrollDir, dir);
	}
}

// The castle editor's drag pans 4 pixels a pointer pixel, within the map, the player's
// screen point the other way; any focused element stops it, not only a text box.
TEST_F(MapTest, CastleDragScrollPansOnlyUnfocusedCastleEditMaps)
{
	struct Case {
		bool anyFocus, textFocus;
		std::uint16_t map;
		MapPoint delta, view, screen;
	};
	// A drag of (5, -3) moves the view by (20, -12). The second case asks for -160 and 1600 but
	// can move only -100 and 1300, and the screen point follows what was really moved: 400 + 100 =
	// 500 and 300 - 1300 = -1000. In KeyScroll, a move cut at the limit leaves the screen point
	// alone.
	const Case cases[] = {
		{ false, false, 11099, { 5, -3 }, { 120, 88 }, { 380, 312 } },
		{ false, false, 11099, { -40, 400 }, { 0, 1400 }, { 500, -1000 } }, // held at 0 and 2000 - 600
		{ true, false, 11099, { 5, -3 }, { 100, 100 }, { 400, 300 } }, // a focused button
		{ true, true, 11099, { 5, -3 }, { 100, 100 }, { 400, 300 } }, // a focused text box
		{ false, false, 10001, { 5, -3 }, { 100, 100 }, { 400, 300 } }, // not a castle-edit map
	};
	Write({});
	map->Width = map->Height = 2000;
	// The castle-edit map is named by the host, and the drag works when the current map number
	// matches it.
	host.castleEditMap = 11099;
	for (const Case &c : cases) {
		map->SetViewPos(100, 100);
		host.screenPos = { 400, 300 };
		host.anyFocus = c.anyFocus;
		host.textFocus = c.textFocus;
		host.mapNumber = c.map;
		map->CastleDragScroll(c.delta);
		EXPECT_EQ((MapPoint { map->ViewLeft, map->ViewTop }), c.view) << c.anyFocus << " " << c.map;
		EXPECT_EQ(host.screenPos, c.screen) << c.anyFocus << " " << c.map;
	}
}

TEST_F(MapTest, KeyScrollShakesTheView)
{
	Write({});
	map->Width = map->Height = 2000;
	map->SetViewPos(500, 0);
	host.viewShake = true;
	// Up to 20 the view goes right by 10, above it left; the counter wraps at 40.
	const std::int32_t lefts[] = { 510, 520, 530, 540, 550, 540, 530, 520, 530 };
	const std::int32_t counters[] = { 5, 10, 15, 20, 25, 30, 35, 0, 5 };
	for (std::size_t i = 0; i < std::size(lefts); ++i) {
		map->KeyScroll();
		EXPECT_EQ(map->ViewLeft, lefts[i]) << i;
		EXPECT_EQ(host.shakeCounter, counters[i]) << i;
	}
}

TEST_F(MapTest, KeyScrollPlacesTheMapBoundTimedEffectEntries)
{
	using Entry = testkit::SteeredMapHost::PlacedEntry;
	Write({});
	map->Width = map->Height = 3000;
	// The places are map positions less the view: kind 21 sits at (551, -61), so a view of (100,
	// 50) puts it at (451, -111). The last three rows try its reach: it is hidden at (387, 345),
	// but one pixel less on either axis shows it. Kind 22 has a different position for each look
	// from 1 to 3 and is absent for 0 and 4.
	const struct {
		std::uint8_t look;
		MapPoint view;
		std::vector<Entry> placed;
	} cases[] = {
		// No look byte: only kind 21, shown while either axis is in reach.
		{ 0, { 0, 0 }, { { 21, { 551, -61 }, true } } },
		{ 1, { 100, 50 }, { { 22, { 1560, 530 }, true }, { 21, { 451, -111 }, true } } },
		{ 2, { 0, 0 }, { { 22, { 1965, 735 }, true }, { 21, { 551, -61 }, true } } },
		{ 3, { 387, 345 }, { { 22, { 1988, 585 }, true }, { 21, { 164, -406 }, false } } },
		{ 4, { 386, 345 }, { { 21, { 165, -406 }, true } } },
		{ 0, { 387, 344 }, { { 21, { 164, -405 }, true } } },
	};
	for (const auto &c : cases) {
		host.map10500Look = c.look;
		// The host collects entries over all calls, so the list must be empty before the one frame
		// this case compares.
		host.placedEntries.clear();
		map->SetViewPos(c.view.X, c.view.Y);
		map->KeyScroll();
		EXPECT_EQ(host.placedEntries, c.placed) << int(c.look) << " " << c.view.X << "," << c.view.Y;
	}
}

TEST_F(MapTest, FollowPlayerScrollsWithTheMovement)
{
	Write({});
	map->Width = map->Height = 2000;
	map->SetViewPos(100, 100);
	host.movement = { 5, -4 };
	// (400, 300) is the middle of the screen, the point the player has to reach before the view
	// moves instead. The answer is 3 when both axes scrolled and 0 when neither did.
	host.screenPos = { 400, 300 };
	EXPECT_EQ(map->FollowPlayer(), 3);
	EXPECT_EQ((MapPoint { map->ViewLeft, map->ViewTop }), (MapPoint { 105, 96 }));
	// Moving right and up, the player at (399, 301) is one pixel short of the middle on both axes,
	// so the view waits.
	host.screenPos = { 399, 301 }; // not yet past the middle
	EXPECT_EQ(map->FollowPlayer(), 0);
	// On this map the view does not follow, even with the player back at the middle.
	host.mapNumber = 12057;
	host.screenPos = { 400, 300 };
	EXPECT_EQ(map->FollowPlayer(), 0);
	EXPECT_EQ(map->ViewLeft, 105);

	// A passenger takes its driver's movement as its own and the view follows that.
	host.mapNumber = 10001;
	host.movement = { 0, 0 };
	// The player's own movement is zero, so the scroll to 105 - 6 = 99 and 96 + 7 = 103 can only
	// come from the driver.
	host.driverMovement = MapPoint { -6, 7 };
	EXPECT_EQ(map->FollowPlayer(), 3);
	EXPECT_EQ((MapPoint { map->ViewLeft, map->ViewTop }), (MapPoint { 99, 103 }));
	EXPECT_EQ(host.movement, (MapPoint { -6, 7 }));
}

TEST_F(MapTest, FarGroundObjectsLoadWhenNearEvenAfterABattleMap)
{
	pics.Add("601", 40, 40);
	pics.Add("602", 40, 40);
	test::MapEntrySpec scene;
	scene.width = scene.height = 3000;
	scene.groundObjs = { { 1, 100, 100 }, { 2, 2500, 2500 } };
	test::MapEntrySpec battle;
	battle.groundObjs = { { 1, 10, 10 } };
	test::WemSpec near;
	near.picNo = 601;
	test::WemSpec far;
	far.picNo = 602;
	Write({ { "1.Map", Entry(scene) }, { "2.Map", Entry(battle) } },
	    { { "1.wem", test::WemEntryBytes(near) }, { "2.wem", test::WemEntryBytes(far) } });
	map->LoadMap(map->MapFileName(1), false);
	EXPECT_EQ(map->GroundObjs[0].PicIndex, 0);
	// Index -1 marks a picture not loaded yet. Code that draws ground objects has to expect it
	// until the player comes near.
	EXPECT_EQ(map->GroundObjs[1].PicIndex, -1); // far: deferred
	{
		// A battle map loads its own ground object from the same packs and is gone at the end of
		// the block. The scene map's deferred object must still be able to load afterwards. The
		// local name hides the fixture's pack, hence this->ground.
		TFightGround ground("", &this->ground, &wem);
		ground.LoadMap(ground.MapFileName(2), true);
	}
	host.mapPos = { 2200, 2300 };
	// Following the player is also what looks for deferred objects. From (2200, 2300) the second
	// one is 300 and 200 pixels away, near enough to load and take the next picture index.
	map->FollowPlayer();
	EXPECT_EQ(map->GroundObjs[1].PicIndex, 1);
}

TEST_F(MapTest, GroundPassDrawsPicturesLayoutThenHandsTheViewOn)
{
	pics.AddJpg("10", 400, 300);
	pics.AddJpg("11", 400, 300);
	pics.Add("1203B", 360, 180);
	pics.Add("1204A", 360, 180);
	pics.Add("10013B", 100, 100);
	pics.Add("10013B_B", 100, 100);
	Write({ { "1.Map", Entry(FixtureMap()) } });
	map->LoadMap(map->MapFileName(1), false);
	// The load left the view at -36 because of the layout; at (0, 0) the expected positions are
	// plain map offsets, such as 40 + 500 = 540 for the second picture.
	map->SetViewPos(0, 0);
	pics.draws.clear();
	map->DrawGround();
	// Row by row: tile (1, 1), then (1, 2) with the back part of its object (its floor
	// "1203" is not a picture), then (2, 1); tile (2, 2) has no floor letter.
	EXPECT_EQ(pics.draws,
	    (std::vector<std::string> { "jpg 10 (40,40) key 16711935", "jpg 11 (540,40) key 16711935",
	        "keyed 1203B (181,1)", "keyed  (1,91)", "keyed 10013B_B (1,-56)", "keyed 1204A (361,91)" }));
	EXPECT_EQ(map->GroundObjs[0].ViewOffsetX, 0);
	// Layout objects are drawn by the character pass, at their own place.
	pics.draws.clear();
	// The back part, "10013B_B", went down with the ground. The object itself comes later so that
	// it can be ordered among the characters.
	map->DrawLayoutObject(1, 2);
	EXPECT_EQ(pics.draws, (std::vector<std::string> { "keyed 10013B (1,-53)" }));
	// The same map and view now draw nothing, so the minigame alone stops the ground pass.
	host.minigame = 3;
	pics.draws.clear();
	map->DrawGround();
	EXPECT_TRUE(pics.draws.empty());
}

TEST_F(MapTest, EveryBackPictureTakesTheTintAndSkyViewOfItsPass)
{
	pics.AddJpg("10", 400, 300);
	pics.AddJpg("11", 400, 300);
	Write({ { "1.Map", Entry(FixtureMap()) } });
	map->LoadMap(map->MapFileName(1), false);
	map->SetViewPos(0, 0);
	struct Case {
		std::uint32_t tint;
		bool sky;
		std::vector<std::string> ground, battle;
	};
	// With no tint the key is the map's own colour, 255 + 255 * 65536 = 16711935. A tint replaces
	// it: 0x123456 is 1193046. In the third case the sky view changes the map pass while the
	// battle pass draws as if it were off.
	const Case cases[] = {
		{ 0, false, { "jpg 10 (40,40) key 16711935", "jpg 11 (540,40) key 16711935" },
		    { "jpg 10 (40,40) key 16711935", "jpg 11 (540,40) key 16711935" } },
		{ 0x123456, false, { "jpg 10 (40,40) key 1193046", "jpg 11 (540,40) key 1193046" },
		    { "jpg 10 (40,40) key 1193046", "jpg 11 (540,40) key 1193046" } },
		// The sky view is the map pass's only; the battle's ground is drawn flat.
		{ 0, true, { "sky 10 (40,40)", "sky 11 (540,40)" },
		    { "jpg 10 (40,40) key 16711935", "jpg 11 (540,40) key 16711935" } },
	};
	for (const Case &c : cases) {
		host.tint = c.tint;
		host.sky = c.sky;
		pics.draws.clear();
		map->DrawGround();
		// The ground pass also draws the layout, so its calls are filtered down to the back
		// pictures before they are compared.
		std::vector<std::string> jpgs;
		for (const std::string &d : pics.draws)
			if (d.starts_with("jpg") || d.starts_with("sky")) jpgs.push_back(d);
		EXPECT_EQ(jpgs, c.ground) << c.tint << " " << c.sky;
		pics.draws.clear();
		map->DrawGroundInBattle();
		jpgs.clear();
		for (const std::string &d : pics.draws)
			if (d.starts_with("jpg") || d.starts_with("sky")) jpgs.push_back(d);
		EXPECT_EQ(jpgs, c.battle) << c.tint << " " << c.sky;
	}
}

TEST_F(MapTest, MissingBackgroundNamesTheFirstMissingExpansionOncePerMapChange)
{
	host.missingContentBelow = 2;
	Write({ { "1.Map", Entry(FixtureMap()) } });
	map->LoadMap(map->MapFileName(1), false);
	// The notice state belongs to the class and not to one map, so it may have been set by an
	// earlier test and has to be cleared before counting.
	TMap::ClearMissingNotice();
	map->DrawGround();
	// The pictures are still missing on this second pass, but the notice was already given and
	// must not appear again on each frame.
	map->DrawGround();
	EXPECT_EQ(host.notices, (std::vector<std::string> { "First expansion not installed! 3000" }));
	TMap::ClearMissingNotice();
	map->DrawGround();
	EXPECT_EQ(host.notices.size(), 2u);
}

TEST_F(MapTest, LayoutPictureNames)
{
	// Letters count from 1 for A, so 2 is B and 6 is F. A number beyond the range adds no letter,
	// and the bare number becomes the name.
	const auto floor = [](std::uint16_t no, std::uint8_t letter) {
		TMapLayoutCell cell;
		cell.FloorNo = no;
		cell.FloorLetter = letter;
		return TMap::FloorPicName(cell);
	};
	EXPECT_EQ(floor(1203, 2), "1203B");
	EXPECT_EQ(floor(1203, 9), "1203");
	EXPECT_EQ(floor(1203, 6), "1203F");
	TMapLayoutCell obj;
	obj.ObjNo = 10000;
	obj.ObjOffset = 13;
	obj.ObjLetter = 2;
	EXPECT_EQ(TMap::ObjPicName(obj), "10013B");
	// Floors still have a letter at 6, but objects have none at 5, so the two ranges must be kept
	// apart.
	obj.ObjLetter = 5;
	EXPECT_EQ(TMap::ObjPicName(obj), "10013");
}

// A layout pass learns at most 50 new picture names and the layout at most 255 objects:
// one more of either ends the map's load, keeping the objects counted before it.
TEST_F(MapTest, LayoutLimitsEndTheLoad)
{
	struct {
		const char *what;
		int floorNames, objNames, objects;
		bool loads;
		std::size_t layoutObjs;
	} const cases[] = {
		{ "50 floor names", 50, 0, 0, true, 0 },
		{ "51 floor names", 51, 0, 0, false, 0 },
		{ "50 object names", 0, 50, 50, true, 50 },
		{ "51 object names", 0, 51, 51, false, 50 },
		{ "255 objects of one name", 0, 1, 255, true, 255 },
		{ "256 objects", 0, 1, 256, false, 255 },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.what);
		test::MapEntrySpec spec = OnePlacement(10);
		spec.layoutMode = 2;
		spec.layoutRows = 7;
		spec.layoutCols = 37;
		// 7 x 37 = 259 cells, just enough room for the case with 256 objects.
		spec.layoutCells.resize(7 * 37);
		for (int i = 0; i < c.floorNames; ++i)
			spec.layoutCells[static_cast<std::size_t>(i)].floorNo = static_cast<std::uint16_t>(1000 + i);
		// The remainder spreads the objects over the given number of names: 255 objects of one
		// name all get 2000. Cases with no object names have no objects either, so the loop never
		// divides by zero.
		for (int i = 0; i < c.objects; ++i)
			spec.layoutCells[static_cast<std::size_t>(i)].objNo = static_cast<std::uint16_t>(2000 + i % c.objNames);
		Write({ { "1.Map", Entry(spec) } });
		EXPECT_EQ(map->LoadMap(map->MapFileName(1), false), c.loads);
		// The object that breaks a limit is not added: 51 names leave 50 objects, and 256 objects
		// leave 255.
		EXPECT_EQ(map->LayoutObjs.size(), c.layoutObjs);
	}
}

TEST_F(MapTest, Map58001ShowsOneTileEverywhere)
{
	pics.Add("500A", 480, 480, true);
	// The rule goes by the host's map number, not by the entry, which is the ordinary fixture map
	// under the name 1.Map.
	host.mapNumber = 58001;
	Write({ { "1.Map", Entry(FixtureMap()) } });
	map->LoadMap(map->MapFileName(1), false);
	EXPECT_EQ(map->LayoutCell(1, 1).FloorPicIndex, 0);
	// In the fixture, cells (1, 1) and (2, 1) have different floors, 1203B and 1204A. Sharing
	// picture 0 shows that the entry's floors were overridden.
	EXPECT_EQ(map->LayoutCell(2, 1).FloorPicIndex, 0);
	EXPECT_EQ(map->LayoutPicNames, (std::vector<std::string> { "500A" }));
	// Leaving the map has to unload the layout pictures by name before the list of names is
	// emptied, or nothing would be left to tell which pictures to release.
	map->ChangeMap(1, 0, 0);
	EXPECT_EQ(host.steps, (std::vector<std::string> { "hide scene windows", "stop music" }));
	EXPECT_TRUE(map->LayoutPicNames.empty());
	EXPECT_TRUE(std::find(pics.calls.begin(), pics.calls.end(), "unload 500A") != pics.calls.end());
}

} // namespace
} // namespace orvel
