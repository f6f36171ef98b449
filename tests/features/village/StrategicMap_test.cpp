// The strategic map window: the marker clipping at the view's edges, scrolling and its
// limits, centring, the map picture and obstacle files, attack planning, cancelling and
// robbing, the marches, and the troop menu kept above the map.
#include <string>
#include <tuple>
#include <vector>

#include "VillageScreen.h"
#include "WorldVillageFixture.h"
#include "actors/Kestu_Human.h"
#include "gfx/JournalTestScreen.h"
#include "features/village/Yorva_CityWindows.h"
#include "gfx/RecordedTexts.h"
#include "rules/NumberDrawing.h"
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiTestKit.h"

namespace orvel::test {
namespace {

// ---- Marker clipping.

TEST(MarkerPlaceTest, TheNineModesAtTheViewsEdges)
{
	// The view's corner at map (800, 640), on the screen at (27, 53): 448 by 464.
	constexpr int vx = 800, vy = 640, sx = 27, sy = 53;
	struct Case {
		const char *where;
		int px, py;
		bool visible;
		int mode, clipX, clipY, left, top;
	};
	const std::vector<Case> cases {
		{ "inside", vx + 100, vy + 100, true, 0, 0, 0, sx + 100, sy + 100 },
		{ "5 left still inside", vx - 5, vy + 100, true, 0, 0, 0, sx - 5, sy + 100 },
		{ "30 left", vx - 30, vy + 100, true, 1, 30, 0, sx, sy + 100 },
		{ "78 left", vx - 78, vy + 100, true, 1, 78, 0, sx, sy + 100 },
		{ "79 left", vx - 79, vy + 100, false, 0, 0, 0, 0, 0 },
		{ "20 visible right", vx + 448 - 20, vy + 100, true, 2, 20, 0, sx + 428, sy + 100 },
		{ "30 above", vx + 100, vy - 30, true, 3, 0, 30, sx + 100, sy },
		{ "cut below", vx + 100, vy + 464 - 40, true, 4, 0, 40, sx + 100, sy + 424 },
		{ "left and top", vx - 30, vy - 20, true, 5, 30, 20, sx, sy },
		{ "right and top", vx + 448 - 20, vy - 30, true, 6, 20, 30, sx + 428, sy },
		{ "left and bottom", vx - 30, vy + 464 - 40, true, 7, 30, 40, sx, sy + 424 },
		{ "right and bottom", vx + 448 - 20, vy + 464 - 40, true, 8, 20, 40, sx + 428, sy + 424 },
		{ "below the view", vx + 100, vy + 464, false, 0, 0, 0, 0, 0 },
	};
	for (const Case &c : cases) {
		const MarkerPlace p = PlaceMarkerInView(c.px, c.py, vx, vy, sx, sy);
		EXPECT_EQ(p.Visible, c.visible) << c.where;
		if (!c.visible) continue;
		EXPECT_EQ(p.Mode, c.mode) << c.where;
		EXPECT_EQ(p.ClipX, c.clipX) << c.where;
		EXPECT_EQ(p.ClipY, c.clipY) << c.where;
		EXPECT_EQ(p.Left, c.left) << c.where;
		EXPECT_EQ(p.Top, c.top) << c.where;
	}
}

TEST(MarkerPlaceTest, EachModeDrawsItsPartOfThePicture)
{
	struct Case {
		int mode;
		MarkerCut cut;
	};
	const std::vector<Case> cases { { 0, { 79, 63, 0, 0, 79, 63 } }, { 1, { 49, 63, 30, 0, 79, 63 } },
		{ 2, { 20, 63, 0, 0, 20, 63 } }, { 3, { 79, 53, 0, 10, 79, 63 } }, { 4, { 79, 10, 0, 0, 79, 10 } },
		{ 5, { 49, 53, 30, 10, 79, 63 } }, { 6, { 20, 53, 0, 10, 20, 63 } }, { 7, { 49, 10, 30, 0, 79, 10 } },
		{ 8, { 20, 10, 0, 0, 20, 10 } } };
	for (const Case &c : cases) {
		const std::uint8_t clipX = c.mode == 2 || c.mode == 6 || c.mode == 8 ? 20 : 30;
		const MarkerCut m = CutMarker(static_cast<std::uint8_t>(c.mode), clipX, 10, 79, 63);
		EXPECT_EQ(m.Width, c.cut.Width) << c.mode;
		EXPECT_EQ(m.Height, c.cut.Height) << c.mode;
		EXPECT_EQ(m.SrcLeft, c.cut.SrcLeft) << c.mode;
		EXPECT_EQ(m.SrcTop, c.cut.SrcTop) << c.mode;
		EXPECT_EQ(m.SrcRight, c.cut.SrcRight) << c.mode;
		EXPECT_EQ(m.SrcBottom, c.cut.SrcBottom) << c.mode;
	}
}

// ---- Scrolling, limits and centring.

TEST(ScrollDirTest, KeysCombineAndReleaseIntoDirections)
{
	EXPECT_EQ(ScrollDirAfterKeyDown(ScrollDirAfterKeyDown(0, 37), 38), 8);
	EXPECT_EQ(ScrollDirAfterKeyUp(8, 37), 1);
	EXPECT_EQ(ScrollDirAfterKeyUp(8, 38), 4);
	EXPECT_EQ(ScrollDirAfterKeyDown(5, 37), 5);
	EXPECT_EQ(ScrollDirAfterKeyDown(3, 39), 6);
	EXPECT_EQ(ScrollDirAfterKeyUp(6, 40), 2);
	EXPECT_EQ(ScrollDirAfterKeyUp(2, 39), 0);
	EXPECT_EQ(ScrollDirAfterKeyDown(0, 65), 0);
}

TEST_F(WorldVillageTest, ScrollingStopsAtTheViewLimits)
{
	map->ViewCenterX = 235;
	map->ScrollKeyDown(39);
	std::vector<int> xs;
	for (int i = 0; i < 3; ++i) {
		map->ScrollStep();
		xs.push_back(map->ViewCenterX);
	}
	EXPECT_EQ(xs, (std::vector<int> { 237, 236, 236 }));
	map->ScrollKeyUp(39);
	map->ScrollKeyDown(40);
	for (int i = 0; i < 100; ++i)
		map->ScrollStep();
	EXPECT_EQ(map->ViewCenterY, 185);
	map->ScrollKeyUp(40);
	map->ScrollKeyDown(37);
	for (int i = 0; i < 200; ++i)
		map->ScrollStep();
	EXPECT_EQ(map->ViewCenterX, 14);
}

// A click on the map makes it the active window; the troop menu shown over it is made
// active again in the map's next frame, so it stays on top.
TEST_F(WorldVillageTest, TheTroopMenuStaysAboveTheMap)
{
	TJarvo_HInputDevice input;
	TJarvo_UIHandler handler(&input);
	TSendSoldierMenu menu;
	SendSoldierMenu = &menu;
	handler.AddWindow(map.get());
	handler.AddWindow(&menu);
	map->Show();
	map->Paint(input);
	EXPECT_EQ(handler.ActiveWindow, map.get()) << "a hidden menu is left where it is";
	menu.Visible = true;
	map->SetActive(true);
	map->Paint(input);
	EXPECT_EQ(handler.ActiveWindow, &menu);
	EXPECT_EQ(handler.Windows.back(), &menu);
	handler.RemoveWindow(&menu);
	handler.RemoveWindow(map.get());
	SendSoldierMenu = nullptr;
}

// A stranger's village is a faint dot on the minimap, and a marker under the pointer is lit.
TEST_F(WorldVillageTest, AStrangersDotIsFaintAndAPointedMarkerBright)
{
	VillageScreen frame;
	JournalTestScreen &screen = frame.screen;
	TJarvo_CachePicDB &cache = frame.cache;
	for (const char *dot : { "Icon_SmallVillage_1", "Icon_SmallVillage_2" })
		cache.LoadBmpFromStream(BmpFile16(2, 2, std::vector<std::uint16_t>(4, uitest::White)), dot, "", 0, true);
	Village(1, host.playerId, 10, 10);
	Village(2, host.playerId + 1, 20, 10);
	map->Visible = true;
	map->Draw();
	const TPoint o = map->GetScreenPos();
	const auto dot = [&](int X, int Y) {
		return screen.back.Px[static_cast<std::size_t>(o.Y + 47 + (Y - 1) * 4) * uitest::FrameW + static_cast<std::size_t>(o.X + 496 + X * 5 - 1)];
	};
	EXPECT_EQ(dot(10, 10), uitest::White);
	EXPECT_NE(dot(20, 10), uitest::White);
	EXPECT_NE(dot(20, 10), 0) << "the stranger's dot is drawn, blended";
	// A built village's marker in the view is drawn brighter while the pointer is on it.
	constexpr std::uint16_t grey = 0x4208;
	cache.LoadBmpFromStream(BmpFile16(79, 63, std::vector<std::uint16_t>(79 * 63, grey)), "Icon_Village", "", 0, true);
	Village(3, host.playerId + 1, 19, 14);
	villages.Built[3] = 1;
	const TMapVillage &marker = map->VillageMarkers[3];
	for (const bool pointed : { false, true }) {
		map->PointerX = pointed ? marker.Left + 40 : 0;
		map->PointerY = pointed ? marker.Top + 30 : 0;
		map->Draw();
		ASSERT_TRUE(marker.Visible);
		const std::uint16_t px = screen.back.Px[static_cast<std::size_t>(marker.Top + 30) * uitest::FrameW + static_cast<std::size_t>(marker.Left + 40)];
		if (pointed)
			EXPECT_GT(px, grey) << "a pointed marker is highlighted";
		else
			EXPECT_EQ(px, grey);
	}
	SetPicCache(nullptr);
}

// The owner's emblem in a marker's corner: the player's guild for his village, listed or
// not; another's only when the guild list holds it; none while a covering dialogue box is
// shown or emblems are hidden.
TEST_F(WorldVillageTest, TheOwnersEmblemFollowsTheBoxesAndTheHidingOption)
{
	struct Case {
		const char *what;
		bool own, box, shown;
		bool drawn;
	};
	const Case cases[] = {
		{ "another's village", false, false, true, true },
		{ "the player's village", true, false, true, true },
		{ "a covering dialogue box", false, true, false, false },
		{ "emblems hidden", true, false, false, false },
	};
	host.guildId = 5;
	map->Visible = true;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Village(3, c.own ? host.playerId : host.playerId + 1, 19, 14, "Owner");
		villages.GuildIds[3] = 44;
		host.boxShown = c.box;
		host.emblemsShown = c.shown;
		host.emblems.clear();
		map->Draw();
		const TMapVillage &m = map->VillageMarkers[3];
		ASSERT_TRUE(m.Visible);
		const std::string at = " at " + std::to_string(m.Left + 1) + "," + std::to_string(m.Top + 1);
		EXPECT_EQ(host.emblems, c.drawn ? std::vector<std::string> { (c.own ? "5" : "44") + at } : std::vector<std::string> {});
	}
}

TEST_F(WorldVillageTest, AMarkedVillageHasTheMarkFigureStandingOnIt)
{
	Village(3, host.playerId + 1, 19, 14);
	villages.Built[3] = 1;
	map->Visible = true;
	map->Draw();
	EXPECT_TRUE(host.markFigures.empty());
	TMapVillage &marker = map->VillageMarkers[3];
	marker.Marked = 1;
	map->Draw();
	ASSERT_TRUE(marker.Visible);
	EXPECT_EQ(host.markFigures, (std::vector<std::pair<std::int32_t, std::int32_t>> { { marker.Left + 40, marker.Top + 32 } }));
}

TEST_F(WorldVillageTest, CentringOnTheOwnVillage)
{
	map->CentreOnOwnVillage();
	EXPECT_EQ(map->ViewCenterX, 106);
	EXPECT_EQ(map->ViewCenterY, 57);
	Village(9, host.playerId, 50, 50);
	map->CentreOnOwnVillage();
	EXPECT_EQ(map->ViewCenterX, 236);
	EXPECT_EQ(map->ViewCenterY, 185);
	Village(9, host.playerId, 1, 1);
	map->CentreOnOwnVillage();
	EXPECT_EQ(map->ViewCenterX, 14);
	EXPECT_EQ(map->ViewCenterY, 14);
}

// The management overlays: red cell lines at the cell edges inside the view, and each
// obstacle cell covered by its own part of the obstacle picture, cut to the view.
TEST_F(WorldVillageTest, TheCellLinesAreRedAndObstaclesShowTheirPartOfThePicture)
{
	VillageScreen frame;
	JournalTestScreen &screen = frame.screen;
	TJarvo_CachePicDB &cache = frame.cache;
	SetMainSurface({ screen.back.Bits(), uitest::FrameW, uitest::FrameH });
	// Each column of the obstacle picture has its own colour.
	std::vector<std::uint16_t> pic(80 * 64);
	for (std::size_t i = 0; i < pic.size(); ++i)
		pic[i] = static_cast<std::uint16_t>((i % 80 + 1) * 0x20);
	cache.LoadBmpFromStream(BmpFile16(80, 64, pic), "BlockTestBmp", "", 0, true);
	map->Visible = true;
	const TPoint o = map->GetScreenPos();
	const int sx = o.X + 27, sy = o.Y + 53;
	const auto at = [&](int x, int y) {
		return screen.back.Px[static_cast<std::size_t>(y) * uitest::FrameW + static_cast<std::size_t>(x)];
	};
	constexpr std::uint16_t red = 0xF800;

	map->ViewRectLeft = map->ViewRectTop = 0;
	map->ShowCellGrid = 1;
	map->Draw();
	EXPECT_EQ(at(sx + 80, sy + 200), red) << "the right edge of column 1";
	EXPECT_EQ(at(sx + 400, sy + 200), red);
	EXPECT_NE(at(sx + 79, sy + 200), red);
	EXPECT_EQ(at(sx + 200, sy + 64), red) << "the bottom edge of row 1";
	EXPECT_NE(at(sx + 200, sy + 65), red);

	// The view starts 16 pixels into column 2: its obstacle shows picture columns 16..79.
	screen.back.Px.assign(screen.back.Px.size(), 0);
	map->ShowCellGrid = 0;
	map->ShowBlocks = 1;
	map->Block(1, 1) = 1;
	map->Block(2, 1) = 7;
	map->ViewRectLeft = 6;
	map->Draw();
	EXPECT_EQ(at(sx, sy + 10), 17 * 0x20);
	EXPECT_EQ(at(sx + 63, sy + 63), 80 * 0x20);
	EXPECT_EQ(at(sx + 64, sy + 10), 0) << "cell (3, 1) is free";
	EXPECT_EQ(at(sx + 10, sy + 64), 0) << "cell (2, 2) is free";
	SetMainSurface({});
	SetPicCache(nullptr);
}

// ---- The picture and obstacle files.

class MapFilesTest : public WorldVillageTest {
protected:
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
};

// Every pixel of a tile holds the tile's index (column * 50 + row); minimap tiles add 10000.
std::string MapPictureFile(std::size_t MapTiles)
{
	std::string f;
	const auto put = [&f](int v, int n) {
		for (int i = 0; i < n; ++i) {
			f.push_back(static_cast<char>(v & 0xFF));
			f.push_back(static_cast<char>(v >> 8));
		}
	};
	for (int c = 0; c < 63; ++c)
		for (int r = 0; r < 50; ++r)
			put(10000 + c * 50 + r, 16);
	for (std::size_t t = 0; t < MapTiles; ++t)
		put(static_cast<int>(t), 64 * 64);
	return f;
}

TEST_F(MapFilesTest, MapPictureTilesGoToTheirPlacesAndAShortFileLeavesTheRestBlack)
{
	// Two tile columns and the first tile of the third, then half a tile.
	std::string file = MapPictureFile(101);
	file.append(4096, '\x01');
	dir.Write("Data/S62332V.dat", file);
	map->LoadMapPicture("Data\\S62332V.dat");
	const auto mapPixel = [this](int x, int y) { return map->MapBits[static_cast<std::size_t>(y) * kMapPicWidth + x]; };
	const auto miniPixel = [this](int x, int y) { return map->MiniMapBits[static_cast<std::size_t>(y) * kMiniWidth + x]; };
	EXPECT_EQ(miniPixel(0, 0), 10000);
	EXPECT_EQ(miniPixel(4 * 2 + 3, 4 * 7 + 1), 10000 + 2 * 50 + 7);
	EXPECT_EQ(miniPixel(251, 199), 10000 + 62 * 50 + 49);
	EXPECT_EQ(mapPixel(0, 64 * 49 + 63), 49);
	EXPECT_EQ(mapPixel(64 + 5, 64 * 3 + 9), 53);
	EXPECT_EQ(mapPixel(128 + 63, 63), 100);
	EXPECT_EQ(mapPixel(128, 64), 0); // the half tile is not taken
	EXPECT_EQ(mapPixel(4031, 3199), 0);
}

// A missing picture holds no 25 MB of black (an empty map draws nothing, as black does);
// a picture that comes later is taken whole.
TEST_F(MapFilesTest, AMissingMapPictureLeavesABlackMap)
{
	map->LoadMapPicture("Data\\S62332V.dat");
	EXPECT_TRUE(map->MapBits.empty());
	EXPECT_TRUE(map->MiniMapBits.empty());
	dir.Write("Data/S62332V.dat", std::string(64, '\x01'));
	map->LoadMapPicture("Data\\S62332V.dat");
	EXPECT_EQ(map->MapBits.size(), 4032u * 3200u);
	EXPECT_EQ(map->MapBits[1000], 0);
	EXPECT_EQ(map->MiniMapBits[0], 0x0101);
}

TEST_F(MapFilesTest, BlockGridsOfAnyLengthFillColumnByColumn)
{
	struct Case {
		std::size_t bytes;
		bool column20, column21;
		std::string line; // the damaged-file line, empty for none
	};
	const std::string damaged = "saved file Data\\VillMapBlock.dat is damaged: ";
	const std::vector<Case> cases {
		{ 2500, true, true, "" },
		{ 1000, true, false, damaged + "1000 of 2500 bytes, the cells after it kept what they held" },
		{ 0, false, false, damaged + "0 of 2500 bytes, the cells after it kept what they held" },
		{ 2600, true, true, damaged + "ignored the rest after byte 2500" },
	};
	for (const Case &c : cases) {
		TVillageStrategicMap fresh;
		dir.Write("Data/VillMapBlock.dat", std::string(c.bytes, '\x01'));
		test::LogCapture log;
		fresh.LoadBlockGrid("Data\\VillMapBlock.dat");
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.line)) << c.bytes;
		EXPECT_EQ(fresh.IsBlocked(20, 50), c.column20) << c.bytes;
		EXPECT_EQ(fresh.IsBlocked(21, 1), c.column21) << c.bytes;
	}
	// Byte 50 is cell (2, 1); cells off the grid are obstacles.
	std::string one(2500, '\0');
	one[50] = 5;
	dir.Write("Data/VillMapBlock.dat", one);
	map->LoadBlockGrid("Data\\VillMapBlock.dat");
	EXPECT_TRUE(map->IsBlocked(2, 1));
	EXPECT_FALSE(map->IsBlocked(1, 2));
	EXPECT_TRUE(map->IsBlocked(0, 5));
	EXPECT_TRUE(map->IsBlocked(51, 5));
	// Saved back byte for byte, the value 5 included; a failed save keeps the old file.
	map->Block(3, 3) ^= 1;
	ASSERT_TRUE(map->SaveBlockGrid("Data\\VillMapBlock.dat"));
	one[2 * 50 + 2] = 1;
	EXPECT_EQ(dir.Read("Data/VillMapBlock.dat"), one);
	EXPECT_FALSE(platform::GameFileExists("Data\\VillMapBlock.dat.tmp"));
	std::filesystem::create_directories(dir.Path() / "Data" / "Locked.dat");
	EXPECT_FALSE(map->SaveBlockGrid("Data\\Locked.dat"));
	EXPECT_EQ(dir.Read("Data/VillMapBlock.dat"), one);
}

// ---- Attack planning.

class PlanningTest : public WorldVillageTest {
protected:
	PlanningTest()
	{
		OwnCity(1000);
		Village(1, host.playerId, 10, 10, "Me");
		Village(2, 30, 12, 10, "Wolf");
		map->SelectedVillage = 2;
	}
	// Confirms an army in slot k as the server does.
	void Confirm(int Slot) { map->StartArmy(1, 2, 1, 28, Slot, false); }
};

TEST_F(PlanningTest, TheBranchIsCheckedBeforeTheCity)
{
	host.group = 1002;
	host.map = 10001;
	map->OrderOnVillage(3, false);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Go to branch 1 for Guild War" });
	host.group = 1101;
	map->OrderOnVillage(3, false);
	EXPECT_EQ(host.notices.back(), "Dont use in City");
	host.map = 61001;
	map->OrderOnVillage(3, false);
	EXPECT_EQ(host.sent.back(), std::string("\x5A\x20\x1E\x00\x00\x00", 6));
	EXPECT_EQ(map->RecenterOnShow, 0);
}

TEST_F(PlanningTest, TheFoodRuleCountsThePlayerInPerson)
{
	struct Case {
		std::int32_t troops;
		bool personally, sent;
	};
	for (const Case &c : std::vector<Case> { { 4, true, true }, { 5, true, false }, { 5, false, true } }) {
		host.sent.clear();
		host.notices.clear();
		host.totalTroops = c.troops;
		host.personally = c.personally;
		map->OrderOnVillage(1, true);
		EXPECT_EQ(!host.sent.empty(), c.sent) << c.troops << " " << c.personally;
		if (c.sent) {
			EXPECT_EQ(static_cast<int>(host.sent[0][6]), c.personally ? 9 : 28);
		} else {
			EXPECT_EQ(host.notices.back(), "Low food, decrease soldiers");
		}
	}
}

TEST_F(PlanningTest, ThreeConfirmedArmiesFillTheSchedule)
{
	host.totalTroops = 1;
	host.personally = false;
	// An order sent but not confirmed takes no slot.
	map->OrderOnVillage(1, true);
	map->OrderOnVillage(1, true);
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0][7], 1);
	EXPECT_EQ(host.sent[1][7], 1);
	for (int k = 1; k <= 3; ++k)
		Confirm(k);
	map->OrderOnVillage(1, true);
	EXPECT_EQ(host.notices.back(), "Offensive schedule is full");
	host.guildId = 5;
	host.members = { 30 };
	map->OrderOnVillage(2, true);
	EXPECT_EQ(host.notices.back(), "First cancel attack");
	EXPECT_EQ(host.sent.size(), 2u);
}

TEST_F(PlanningTest, DefendingAForeignGuildsCityNeedsTheAlliance)
{
	host.guildId = 5;
	villages.GuildIds[1] = 5;
	villages.GuildIds[2] = 9;
	host.totalTroops = 1;
	host.personally = false;
	map->OrderOnVillage(2, true);
	EXPECT_EQ(host.notices.back(), "Have to be ally");
	EXPECT_TRUE(host.sent.empty());
	host.allyGuild = 9;
	map->OrderOnVillage(2, true);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0][6], 32);
	// Without a guild the player is asked first.
	host.guildId = 0;
	map->OrderOnVillage(2, true);
	EXPECT_EQ(host.asked.back(), "Want to defend city?");
}

TEST_F(PlanningTest, AnAttackOnAProtectedCityIsRefused)
{
	villages.Protected[2] = 1;
	map->VillageOrderClick(1);
	EXPECT_EQ(host.notices.back(), "Target City is protected");
	EXPECT_TRUE(host.troopMenu.empty());
	villages.Protected[2] = 0;
	map->VillageOrderClick(1);
	EXPECT_EQ(host.troopMenu, std::vector<std::optional<std::uint8_t>> { 1 });
}

TEST_F(PlanningTest, TheTargetMenuOfAMarkedVillageOffersAGuestVisit)
{
	map->PointerX = 300;
	map->PointerY = 300;
	map->ShowTargetMenu(1, 2);
	EXPECT_FALSE(map->GuestBtn->Visible);
	map->MarkVillage(2, 1);
	map->ShowTargetMenu(1, 2);
	ASSERT_TRUE(map->GuestBtn->Visible);
	// Upward: the last row (Cancel) 25 pixels above the pointer, Guest three rows above it.
	const TPoint o = map->GetScreenPos();
	EXPECT_EQ(map->CancelBtn->Top + o.Y, 275);
	EXPECT_EQ(map->GuestBtn->Top + o.Y, 200);
	EXPECT_EQ(map->AttackBtn->Top + o.Y, 150);
	map->VillageOrderClick(3);
	EXPECT_EQ(host.sent.back(), std::string("\x5A\x20\x1E\x00\x00\x00", 6));
	EXPECT_FALSE(map->GuestBtn->Visible);
}

TEST_F(PlanningTest, CancellingACityAttackAsksThenCancelsEveryArmyOnIt)
{
	Confirm(1);
	Confirm(3);
	map->VillageCancelClick();
	ASSERT_EQ(host.asked, std::vector<std::string> { "Cancel this City attack?" });
	EXPECT_TRUE(host.sent.empty()) << "nothing before the answer";
	host.ok();
	// 90/9 with the slot, once for each army on the city.
	EXPECT_EQ(host.sent, (std::vector<std::string> { std::string("\x5A\x09\x01", 3), std::string("\x5A\x09\x03", 3) }));
	EXPECT_EQ(map->Armies[1].Active, 0);
	EXPECT_EQ(map->Armies[3].Active, 0);
	EXPECT_EQ(map->SelectedVillage, 0);
	// No army on the chosen city: the menu only closes; off branch 1 too.
	host.asked.clear();
	map->SelectedVillage = 2;
	map->VillageCancelClick();
	host.group = 1002;
	Confirm(2);
	map->VillageCancelClick();
	EXPECT_TRUE(host.asked.empty());
}

TEST_F(PlanningTest, ArmiesOnABaseOrTheArmyChosenAreCancelledOnlyOnBranch1)
{
	map->SelectedNpcBase = 4;
	map->StartArmy(1, 4, 1, 9, 2, true);
	map->CurrentArmy = 2;
	host.group = 1002;
	map->BaseCancelClick();
	map->ArmyFigureClick();
	map->CancelCurrentArmy();
	EXPECT_EQ(host.notices, std::vector<std::string>(3, "Go to branch 1 for Guild War"));
	EXPECT_TRUE(host.asked.empty());
	EXPECT_TRUE(host.sent.empty());
	host.group = 1001;
	map->BaseCancelClick();
	ASSERT_EQ(host.asked, std::vector<std::string> { "Cancel this City attack?" });
	host.ok();
	EXPECT_EQ(host.sent, std::vector<std::string> { std::string("\x5A\x09\x02", 3) });
	EXPECT_EQ(map->Armies[2].Target, 0);
	EXPECT_EQ(map->SelectedNpcBase, 0);
	// The army figure chosen: asked only while the army is out.
	host.sent.clear();
	Confirm(1);
	map->CurrentArmy = 1;
	map->ArmyFigureClick();
	ASSERT_EQ(host.asked.back(), "Cancel current attack?");
	host.ok();
	EXPECT_EQ(host.sent, std::vector<std::string> { std::string("\x5A\x09\x01", 3) });
	EXPECT_EQ(map->CurrentArmy, 0);
	EXPECT_EQ(map->Armies[1].Active, 0);
}

TEST_F(PlanningTest, ADestroyedNpcBaseTakesNoOrderAndNoVisit)
{
	villages.NpcBases[3].SetBroken(true);
	map->SelectedNpcBase = 3;
	host.totalTroops = 1;
	map->OrderOnNpcBase(true);
	map->VisitNpcBase(3);
	EXPECT_EQ(host.notices, std::vector<std::string>(2, "Target destroyed"));
	EXPECT_TRUE(host.sent.empty());
	villages.NpcBases[3].SetBroken(false);
	map->VisitNpcBase(3);
	// 90/11 with the base and three zero bytes.
	EXPECT_EQ(host.sent, std::vector<std::string> { std::string("\x5A\x0B\x03\x00\x00\x00", 6) });
}

TEST_F(PlanningTest, RobbingATownNeedsAFortAnUnfoundedCityAndProsperity)
{
	struct Case {
		const char *what;
		std::uint8_t fort, established;
		std::uint16_t prosperity;
		const char *notice; // nullptr: refused silently
	};
	for (const Case &c : std::vector<Case> { { "no fort", 0, 0, 50, "No Fort to upgrade" },
	         { "a founded city", 1, 1, 50, nullptr }, { "low prosperity", 1, 0, 29, "Prosper below 30" } }) {
		host.notices.clear();
		city.HasFort = c.fort;
		city.Established = c.established;
		city.CityStats[5] = c.prosperity;
		map->RobTownClick();
		if (c.notice != nullptr) {
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.what;
		} else {
			EXPECT_TRUE(host.notices.empty()) << c.what;
		}
		EXPECT_TRUE(host.battles.empty()) << c.what;
	}
}

// ---- Marches.

TEST_F(PlanningTest, AnArmyMarches120PixelsIn144Seconds)
{
	// Wolf's village lies 160 pixels right of the own one: the route runs from the own
	// centre + 20 to Wolf's centre - 20, 120 pixels.
	host.tick = 0;
	map->StartArmy(1, 2, 3, 9, 1, false);
	const ArmySlot &a = map->Armies[1];
	EXPECT_EQ(a.FigX, 720 + 40 + 20);
	EXPECT_EQ(a.WalkX, 880 + 40 - 20);
	EXPECT_EQ(a.FigY, a.WalkY);
	EXPECT_EQ(a.Seconds, 144);
	for (int s = 1; s <= 143; ++s) {
		host.tick = static_cast<std::uint32_t>(s) * 1001;
		map->UpdateArmies();
	}
	EXPECT_EQ(a.Stopped, 0);
	EXPECT_EQ(a.FigX, 780 + 119);
	host.tick = 144 * 1001;
	map->UpdateArmies();
	EXPECT_EQ(a.Stopped, 1);
	EXPECT_EQ(a.FigX, 900);
	EXPECT_EQ(a.Elapsed, 144);
	// Stopped without an entry mark: cleared after its 401 frames at the target.
	for (int f = 0; f < 402 && a.Active != 0; ++f)
		map->UpdateArmies();
	EXPECT_EQ(a.Active, 0);
	EXPECT_EQ(host.sounds.size(), 0u); // the window was hidden
}

// The army is a walking figure: a two-point path in 20-pixel cells, the walking motion
// facing east; on arrival it strikes for 28 frames, heard twice while the map is open.
TEST_F(PlanningTest, TheArmysFigureWalksItsPathAndStrikesOnArrival)
{
	map->Visible = true;
	host.tick = 0;
	map->StartArmy(1, 2, 3, 9, 1, false);
	const ArmySlot &a = map->Armies[1];
	ASSERT_NE(a.Figure, nullptr);
	const THuman &f = *a.Figure;
	EXPECT_EQ(f.RouteLength, 2);
	EXPECT_EQ(f.RouteAt(1).X, 780 / 20 * 20 + 2);
	EXPECT_EQ(f.RouteAt(1).Y, a.FigY / 20 * 20 + 1);
	EXPECT_EQ(f.RouteAt(2).X, 900 / 20 * 20 + 2);
	EXPECT_EQ(f.RouteAt(2).Y, a.WalkY / 20 * 20 + 15);
	const std::uint8_t walking = f.Motion;
	EXPECT_EQ(walking / 8, 1) << "the walking motion group";
	EXPECT_EQ(walking, 8 + f.DirectionBetween(780, a.FigY, 900, a.WalkY) % 8);
	for (int s = 1; s <= 144; ++s) {
		host.tick = static_cast<std::uint32_t>(s) * 1001;
		map->UpdateArmies();
	}
	ASSERT_EQ(a.Stopped, 1);
	EXPECT_EQ(f.MapX, 900);
	std::vector<std::uint8_t> motions;
	for (int frame = 0; frame < 30; ++frame) {
		map->UpdateArmies();
		motions.push_back(f.Motion);
	}
	EXPECT_EQ(motions[0], walking + 8);
	EXPECT_EQ(motions[27], walking + 8) << "frame 27";
	EXPECT_EQ(motions[28], walking) << "frame 28";
	EXPECT_EQ(host.sounds.size(), 2u);
}

// The hover captions carry the guild's emblem above them: the player's for his armies and
// his village's attackers, the village's guild for another's; none while emblems are hidden.
TEST_F(PlanningTest, HoverCaptionsCarryTheGuildEmblem)
{
	struct Case {
		const char *what;
		bool ownArmy;
		bool shown;
		const char *emblem; // the guild drawn, empty for none
	};
	const Case cases[] = {
		{ "own army", true, true, "5" },
		{ "own army, emblems hidden", true, false, "" },
		{ "another village's attacker", false, true, "44" },
	};
	host.guildId = 5;
	villages.GuildIds[2] = 44;
	map->Visible = true;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.emblemsShown = c.shown;
		host.tick = 0;
		map->ClearArmy(1);
		map->ResetVillageAttackers(2);
		std::int32_t x = 0, y = 0;
		if (c.ownArmy) {
			map->StartArmy(1, 2, 3, 9, 1, false);
			map->PlaceArmyFigures();
			x = map->Armies[1].ScreenX;
			y = map->Armies[1].ScreenY;
		} else {
			map->ShowAttacker(2, 1, false, 9, 1);
			map->PlaceArmyFigures();
			x = map->Attacker(2, 1).FigureX;
			y = map->Attacker(2, 1).FigureY;
		}
		map->PointerX = x;
		map->PointerY = y;
		host.emblems.clear();
		map->Draw();
		// The markers draw their owners' emblems too; the caption's stands above the pointer.
		const std::string at = " at " + std::to_string(x - 40) + "," + std::to_string(y - 50);
		std::vector<std::string> captions;
		for (const std::string &e : host.emblems)
			if (e.ends_with(at)) captions.push_back(e);
		EXPECT_EQ(captions, *c.emblem != 0 ? std::vector<std::string> { c.emblem + at } : std::vector<std::string> {});
	}
}

TEST_F(PlanningTest, OneStepATickHoweverLateTheTickComes)
{
	host.tick = 0;
	map->StartArmy(1, 2, 3, 9, 1, false);
	host.tick = 60000;
	map->UpdateArmies();
	EXPECT_EQ(map->Armies[1].Elapsed, 1);
	EXPECT_EQ(map->Armies[1].FigX, 781);
}

TEST_F(PlanningTest, AttackersOnTheOwnCityAreThreats)
{
	Village(3, 31, 14, 10, "Fox");
	map->ShowAttacker(2, 1, false, 9, 1);
	EXPECT_EQ(map->Attacker(2, 1).Threat, 1);
	map->ShowAttacker(2, 3, false, 9, 2);
	EXPECT_EQ(map->Attacker(2, 2).Threat, 0);
	EXPECT_EQ(map->Attacker(2, 2).TotalSteps, 144);
	EXPECT_GT(map->AttackSecondsLeft(3, false), 0);
	map->ListIncomingToChat();
	ASSERT_EQ(host.chat.size(), 1u); // only the threat to the own city
	EXPECT_EQ(host.chat[0].rfind("Will be attacked by:Wolf cities remain:", 0), 0u);
	map->ResetVillageAttackers(2);
	EXPECT_EQ(map->Attacker(2, 1).Idle, 1);
	EXPECT_EQ(map->AttackSecondsLeft(3, false), 0);
}

TEST_F(PlanningTest, AnArrivedAttackerStrikesTwiceWhileTheMapIsOpenAndEndsAfter400Frames)
{
	for (const bool shown : { false, true }) {
		SCOPED_TRACE(shown ? "map open" : "map hidden");
		host.sounds.clear();
		map->Visible = shown;
		host.tick = 0;
		map->ShowAttacker(2, 3, false, 9, 2);
		TVillageAttacker &a = map->Attacker(2, 2);
		ASSERT_EQ(a.Idle, 0);
		for (int s = 1; s <= a.TotalSteps + 1 && !a.Arrived; ++s) {
			host.tick = static_cast<std::uint32_t>(s) * 1001;
			map->TickAttackers();
		}
		ASSERT_TRUE(a.Arrived);
		for (int f = 0; f < 402 && a.Idle == 0; ++f)
			map->TickAttackers();
		EXPECT_EQ(a.Idle, 1) << "stopped once its 400 frames at the target passed";
		const std::vector<std::string> strikes { "sound\\SEB0036.WAV", "sound\\SEB0036.WAV" };
		EXPECT_EQ(host.sounds, shown ? strikes : std::vector<std::string> {});
	}
}

// The map's own hover caption names an arrived attacker and its target; a label of the
// figure's own would stand on the caption's target line, so the figure adds none.
TEST_F(PlanningTest, AnArrivedAttackerAddsNoLabelOverTheMapsCaption)
{
	villages.OwnerNames[2] = "Raider";
	map->Visible = true;
	host.tick = 0;
	map->ShowAttacker(2, 3, false, 9, 1);
	TVillageAttacker &a = map->Attacker(2, 1);
	std::vector<std::uint16_t> back(static_cast<std::size_t>(uitest::FrameW) * uitest::FrameH);
	test::RecordedTexts recorded(back.data());
	const auto labels = [&] {
		map->DrawArrivedAttackers();
		std::vector<std::string> out;
		for (const DrawnText &t : TakeDrawnTexts())
			out.push_back(std::to_string(t.X - map->PointerX) + "," + std::to_string(t.Y - map->PointerY) + " " + t.Text);
		return out;
	};
	map->PointerX = a.FigureX;
	map->PointerY = a.FigureY;
	EXPECT_TRUE(labels().empty()) << "still marching";
	for (int s = 1; s <= a.TotalSteps + 1 && !a.Arrived; ++s) {
		host.tick = static_cast<std::uint32_t>(s) * 1001;
		map->TickAttackers();
	}
	ASSERT_TRUE(a.Arrived);
	map->PointerX = a.FigureX + 5;
	map->PointerY = a.FigureY - 5;
	EXPECT_TRUE(labels().empty()) << "pointed at on arrival";
}

// ---- The attacker's figure.

// Steps a marker once a second until it arrives (or a bound passes).
int MarchUntilArrived(TVillageAttacker &A, std::uint32_t &Tick, int Bound)
{
	int steps = 0;
	while (!A.Arrived && steps < Bound) {
		Tick += 1001;
		A.Tick(Tick);
		++steps;
	}
	return steps;
}

TEST(AttackerFigureTest, RoutesByTheirShape)
{
	// Corners given; the marker box's centre is 40 across and 32 down from a corner.
	struct Case {
		const char *what;
		std::int32_t sx, sy, tx, ty;
		std::int32_t total; // steps
		std::int32_t arrival; // the step that reaches the end
		bool movesX, movesY;
		std::uint8_t standing; // standing motion turned towards the end
	};
	const std::vector<Case> cases {
		// 140 apart on a row: from the centre + 20 to the target's centre - 20, 100 pixels.
		{ "horizontal, right", 0, 0, 140, 0, 120, 120, true, false, 14 },
		{ "horizontal, left", 140, 0, 0, 0, 120, 120, true, false, 10 },
		// Straight down: the 0.001 added to the x distance still lets it move, a hair short
		// of a full step each time, so the last step comes one late.
		{ "vertical, down", 0, 0, 0, 132, 120, 121, false, true, 12 },
		{ "diagonal", 0, 0, 200, 160, 246, 246, true, true, 13 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		TVillageAttacker a;
		a.SetRoute(c.sx, c.sy, c.tx, c.ty, 2, 0, false, 0);
		ASSERT_NE(a.Figure, nullptr);
		EXPECT_EQ(a.Idle, 0);
		EXPECT_EQ(a.TotalSteps, c.total);
		EXPECT_EQ(a.Figure->Motion, c.standing);
		EXPECT_EQ(a.Figure->MapX, a.StartX);
		EXPECT_EQ(a.Figure->MapY, a.StartY);
		EXPECT_EQ(a.Figure->WalkTargetX, a.EndX);
		EXPECT_EQ(a.Figure->RouteLength, 2);
		EXPECT_EQ(a.Figure->Route[1].X, a.StartX / 20 * 20 + 2);
		EXPECT_EQ(a.Figure->Route[1].Y, a.StartY / 20 * 20 + 1);
		EXPECT_EQ(a.Figure->Route[2].Y, a.EndY / 20 * 20 + 15);
		const std::int32_t x0 = a.StartX, y0 = a.StartY;
		std::uint32_t tick = 0;
		for (int s = 0; s < 12; ++s) {
			tick += 1001;
			a.Tick(tick);
		}
		EXPECT_EQ(a.Figure->MapX != x0, c.movesX) << a.Figure->MapX;
		EXPECT_EQ(a.Figure->MapY != y0, c.movesY) << a.Figure->MapY;
		EXPECT_EQ(MarchUntilArrived(a, tick, c.total + 5), c.arrival - 12);
		EXPECT_EQ(a.Figure->MapX, a.EndX);
		EXPECT_EQ(a.Figure->MapY, a.EndY);
		EXPECT_EQ(a.Figure->Standing, 1);
	}
}

TEST(AttackerFigureTest, AHundredPixelsTakeTwoMinutesCountedDownOnceASecond)
{
	TVillageAttacker a;
	a.SetRoute(0, 0, 140, 0, 2, 0, false, 0);
	EXPECT_EQ(a.RemainingText(), SecondsText(120));
	a.Tick(1000); // not more than a second yet
	EXPECT_EQ(a.StepsDone, 0);
	a.Tick(1001);
	EXPECT_EQ(a.RemainingText(), SecondsText(119));
	a.Tick(1500);
	EXPECT_EQ(a.RemainingText(), SecondsText(119));
}

TEST(AttackerFigureTest, TheFigureIsMadeOnceWithThePictureOfItsKind)
{
	for (const std::uint8_t kind : { 0, 1, 2 }) {
		TVillageAttacker a;
		a.FigureKind = kind;
		a.SetRoute(0, 0, 140, 0, 2, 0, false, 0);
		ASSERT_NE(a.Figure, nullptr);
		EXPECT_EQ(a.Figure->Id, kind == 1 ? 19009u : 19043u) << int(kind);
		EXPECT_EQ(a.Figure->MapObjectCode, -1);
		const THuman *first = a.Figure.get();
		a.SetRoute(0, 0, 0, 128, 3, 0, false, 5000);
		EXPECT_EQ(a.Figure.get(), first) << "kept for the next march";
	}
}

TEST(AttackerFigureTest, ARouteWhoseEndsCoincideChangesNothing)
{
	TVillageAttacker a;
	a.SetRoute(0, 0, 140, 0, 2, 1, false, 0);
	const std::int32_t start = a.StartX, total = a.TotalSteps;
	for (const auto &[sx, sy, tx, ty, centre] : std::vector<std::tuple<int, int, int, int, bool>> {
	         { 300, 300, 300, 300, false }, { 300, 300, 300, 300, true } }) {
		a.SetRoute(sx, sy, tx, ty, 7, 0, centre, 9000);
		EXPECT_EQ(a.Target, 2);
		EXPECT_EQ(a.StartX, start);
		EXPECT_EQ(a.TotalSteps, total);
		EXPECT_EQ(a.Threat, 1);
	}
}

TEST(AttackerFigureTest, StopClearsTheMarchAndTheFigure)
{
	TVillageAttacker a;
	a.FigureKind = 1;
	a.SetRoute(0, 0, 140, 0, 2, 1, false, 0);
	a.Stop();
	EXPECT_EQ(a.Idle, 1);
	EXPECT_TRUE(a.Ended);
	EXPECT_EQ(a.FigureKind, 0);
	EXPECT_EQ(a.Target, 0);
	EXPECT_EQ(a.TotalSteps, 0);
	ASSERT_NE(a.Figure, nullptr);
	EXPECT_EQ(a.Figure->Standing, 1);
	EXPECT_EQ(a.Figure->MapX, 0);
	EXPECT_EQ(a.Figure->WalkTargetY, 0);
	a.UpdateScreenPos(100, 50, 0, 0);
	EXPECT_EQ(a.FigureX, 0);
	EXPECT_EQ(a.Figure->ScreenY, 0);
	a.Tick(60000);
	EXPECT_EQ(a.StepsDone, 0) << "a stopped marker does not walk";
}

TEST(AttackerFigureTest, TheScreenPlaceFollowsTheWindowAndTheView)
{
	TVillageAttacker a;
	a.UpdateScreenPos(100, 50, 0, 0);
	EXPECT_EQ(a.FigureX, 0) << "no figure before the first route";
	a.SetRoute(800, 640, 940, 640, 2, 0, false, 0);
	a.UpdateScreenPos(100, 50, 16 * 50, 16 * 40);
	EXPECT_EQ(a.FigureX, 100 + TVillageStrategicMap::MapViewX + 860 - 800);
	EXPECT_EQ(a.FigureY, 50 + TVillageStrategicMap::MapViewY + 672 - 640);
	EXPECT_EQ(a.Figure->ScreenX, a.FigureX);
	EXPECT_TRUE(a.PointerOverFigure(a.FigureX + 19, a.FigureY - 31));
	EXPECT_FALSE(a.PointerOverFigure(a.FigureX + 20, a.FigureY));
}

TEST_F(PlanningTest, AnArrivedFigureHoldsItsAttackPoseFor28Frames)
{
	map->Visible = true;
	host.tick = 0;
	map->ShowAttacker(2, 3, false, 9, 2);
	TVillageAttacker &a = map->Attacker(2, 2);
	ASSERT_NE(a.Figure, nullptr);
	const std::uint8_t standing = a.Figure->Motion;
	for (int s = 1; s <= a.TotalSteps + 1 && !a.Arrived; ++s) {
		host.tick = static_cast<std::uint32_t>(s) * 1001;
		map->TickAttackers();
	}
	ASSERT_TRUE(a.Arrived);
	EXPECT_EQ(a.Figure->Motion, standing + 8) << "the arrival frame strikes at once";
	std::vector<std::uint8_t> motions;
	for (int f = 1; f <= 30; ++f) {
		map->TickAttackers();
		motions.push_back(a.Figure->Motion);
	}
	EXPECT_EQ(motions[26], standing + 8) << "frame 27";
	EXPECT_EQ(motions[27], standing) << "frame 28";
	EXPECT_EQ(motions[29], standing);
}

TEST_F(PlanningTest, AnArrivedAttackerEndsWhenTheBattleAtItsTargetBegins)
{
	struct Case {
		const char *what;
		bool base; // an NPC base's army on its way to a village
	};
	for (const Case &c : std::vector<Case> { { "village attacker", false }, { "base army", true } }) {
		SCOPED_TRACE(c.what);
		map->VillageMarkers[1].Marked = 0;
		host.tick = 0;
		TVillageAttacker &a = c.base ? map->BaseAttacker(1, 2) : map->Attacker(2, 2);
		if (c.base)
			map->ShowBaseAttackerAt(1, 1, 2, 700, 672);
		else
			map->ShowAttackerAt(2, 1, false, 3, 2, 790, 672);
		ASSERT_EQ(a.Idle, 0);
		for (int s = 1; s <= a.TotalSteps + 1 && !a.Arrived; ++s) {
			host.tick = static_cast<std::uint32_t>(s) * 1001;
			map->TickAttackers();
		}
		ASSERT_TRUE(a.Arrived);
		map->TickAttackers();
		EXPECT_EQ(a.Idle, 0);
		map->VillageMarkers[1].Marked = 1;
		map->TickAttackers();
		EXPECT_EQ(a.Idle, 1);
		EXPECT_TRUE(a.Ended);
	}
}

// The frame steps only the attackers on the march; one stopped and routed again, or routed
// again while marching, is still stepped once a second and once a frame at its target, and
// the others keep their pace.
TEST_F(PlanningTest, EveryMarchingAttackerStepsOnceASecondHoweverOftenItIsRouted)
{
	struct Case {
		const char *what;
		bool stopFirst; // stopped (another frame passing) before the new route
	};
	for (const Case &c : std::vector<Case> { { "routed again while marching", false }, { "stopped, then routed", true } }) {
		SCOPED_TRACE(c.what);
		host.tick = 0;
		map->ShowAttacker(2, 3, false, 9, 2);
		map->ShowBaseAttackerAt(1, 1, 2, 700, 672);
		TVillageAttacker &a = map->Attacker(2, 2), &b = map->BaseAttacker(1, 2);
		host.tick = 1001;
		map->TickAttackers();
		ASSERT_EQ(a.StepsDone, 1);
		if (c.stopFirst) {
			a.Stop();
			map->TickAttackers();
		}
		a.SetRoute(800, 640, 940, 640, 2, 0, false, host.tick);
		TVillageAttacker alone; // the same march stepped by hand, on no map's list
		alone.SetRoute(800, 640, 940, 640, 2, 0, false, host.tick);
		for (int f = 1; f <= 5; ++f) {
			host.tick = 1001 + static_cast<std::uint32_t>(f) * 1001;
			map->TickAttackers();
			map->TickAttackers(); // a second frame within the same second steps nothing
			alone.Tick(host.tick);
		}
		EXPECT_EQ(a.StepsDone, 5);
		EXPECT_EQ(b.StepsDone, 6);
		EXPECT_EQ(a.PosX, alone.PosX);
		EXPECT_EQ(a.Figure->MapX, alone.Figure->MapX);
		b.Stop();
		for (std::uint32_t s = 7; !a.Arrived && s < 500; ++s) {
			host.tick = s * 1001;
			map->TickAttackers();
		}
		ASSERT_TRUE(a.Arrived);
		int frames = 0;
		for (; a.Idle == 0 && frames < 1000; ++frames)
			map->TickAttackers();
		EXPECT_EQ(frames, 401) << "its frames at the target counted once a frame";
	}
}

TEST_F(PlanningTest, ACityCardInUseTakesTheClickedMarkerAndHidingCancelsIt)
{
	host.cardInUse = true;
	host.cardKind = 1;
	map->Visible = true;
	map->VillageMarkers[2].Visible = map->VillageMarkers[2].Hover = true;
	map->Click();
	EXPECT_EQ(host.cardOn, std::vector<int> { 2 });
	map->VillageMarkers[2].Hover = false;
	map->NpcBaseMarkers[4].Hover = true;
	map->Click();
	EXPECT_EQ(host.cardOn.size(), 1u); // kind 1 is refused on a base and stays in use
	EXPECT_TRUE(host.cardInUse);
	host.cardKind = 2;
	map->Click();
	EXPECT_EQ(host.cardOn.back(), -4);
	map->NpcBaseMarkers[4].Hover = false;
	map->Click();
	EXPECT_EQ(host.notices.back(), "Select target");
	map->Hide();
	EXPECT_EQ(host.notices.back(), "Cancel deal");
	EXPECT_FALSE(host.cardInUse);
}

// Clicks on the map view by mode: founding asks by the clicked cell (an obstacle only with
// its price, a reserved fort cell elsewhere refused), moving asks the distance + 30 or,
// with a move item, no price; a click beside the view tells where to click.
class PlacementTest : public WorldVillageTest {
protected:
	PlacementTest()
	{
		OwnCity(1000);
		Fort(2);
		Village(1, host.playerId, 10, 10, "Me");
		// Cell (13, 8) is the view's top left cell.
		map->ViewRectLeft = 60;
		map->ViewRectTop = 28;
	}
	void ClickCell()
	{
		const TPoint o = map->GetScreenPos();
		map->PointerX = o.X + TVillageStrategicMap::MapViewX + 10;
		map->PointerY = o.Y + TVillageStrategicMap::MapViewY + 10;
		map->Click();
	}
};

TEST_F(PlacementTest, FoundingAsksByTheClickedCell)
{
	map->AddVillageMode = 1;
	ClickCell();
	EXPECT_EQ(host.asked, std::vector<std::string> { "At coord (13,8) Build city?" });
	host.asked.clear();
	map->Block(13, 8) = 1;
	ClickCell();
	EXPECT_EQ(host.asked, std::vector<std::string> { "Obstacle (13,8) City takes Mall Points3pts , are you sure?" });
	map->Block(13, 8) = 0;
	host.asked.clear();
	villages.Marks.HasFortCell = 1;
	villages.Marks.FortCellX = 5;
	villages.Marks.FortCellY = 5;
	ClickCell();
	EXPECT_TRUE(host.asked.empty());
	EXPECT_EQ(host.notices.back(), "Reserve space for Fort LV up");
	map->PointerX = map->GetScreenPos().X + 5;
	map->Click();
	EXPECT_EQ(host.notices.back(), "Select place for City on Strategic Map");
	// While founding, deleting stays off.
	map->DeleteVillageClick();
	EXPECT_EQ(map->DeleteVillageMode, 0);
}

TEST_F(PlacementTest, MovingAsksTheDistanceOrNoPriceWithAnItem)
{
	map->SelectedVillage = 1;
	map->MoveCityMode = 1;
	ClickCell();
	EXPECT_EQ(host.asked, std::vector<std::string> { "Move City to (13,8) Takes Mall Point35Points. Sure?" });
	EXPECT_EQ(map->MoveCityMode, 0) << "one click";
	host.asked.clear();
	map->MoveItemSlot = 4;
	map->MoveCityMode = 1;
	ClickCell();
	EXPECT_EQ(host.asked, std::vector<std::string> { "Move City to (13,8) Points. Sure?" });
}

TEST_F(PlacementTest, PlacingTheFortsCityTellsThreeStepsAndTurnsFoundingOn)
{
	map->StartCityPlacement(101, 3);
	EXPECT_EQ(map->PlacingCity, 0);
	map->StartCityPlacement(100, 3);
	EXPECT_EQ(map->PlaceSlot, 3);
	EXPECT_EQ(map->AddVillageMode, 1);
	ASSERT_GE(host.notices.size(), 3u);
	EXPECT_EQ(std::vector<std::string>(host.notices.end() - 3, host.notices.end()),
	    (std::vector<std::string> { "Build a City to upgrade", "Upgrading after creation", "To build City click on Map" }));
}

} // namespace
} // namespace orvel::test
