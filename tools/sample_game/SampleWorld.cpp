// The sample folder's world: two small maps, the house, floor, city and stronghold maps
// and a battle map in "Data\Ground.MMG" with
// their background pictures in the map archive (the travel maps of SampleTravel.cpp beside
// them), ground objects in "Data\Wem.MMG", one scene element in "Data\Swm.dat", the
// cloud, door-light and snow pictures, and the login background.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "SampleScene.h"
#include "SampleTravel.h"
#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureSound.h"
#include "support/FixtureWorld.h"

namespace orvel::sample {

// A picture whose rows go from one colour to another, so a view's place shows in its pixels.
std::vector<test::Rgb> WorldGradient(int width, int height, test::Rgb top, test::Rgb bottom)
{
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(width) * height);
	for (int y = 0; y < height; ++y) {
		const auto mix = [&](std::uint8_t a, std::uint8_t b) {
			return static_cast<std::uint8_t>(a + (b - a) * y / std::max(1, height - 1));
		};
		const test::Rgb c { mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b) };
		for (int x = 0; x < width; ++x)
			pixels[static_cast<std::size_t>(y) * width + x] = c;
	}
	return pixels;
}

namespace {

constexpr const char *WorldSkin = "menu\\skins\\default\\";

bool WriteSkinPicture(SampleFolder &folder, const std::string &name, int width, int height, test::Rgb colour)
{
	return folder.Write(std::string(WorldSkin) + name + ".bmp",
	    test::BmpFile24(width, height, test::SolidPixels(width, height, colour)));
}

// The house the harbour's walled door opens into, 100 by 120: a red roof over plank
// walls, two lit windows and the door in the middle, black (clear) beside the roof.
std::vector<test::Rgb> HousePicture()
{
	constexpr int W = 100, H = 120, Eaves = 44;
	constexpr test::Rgb wall { 190, 150, 100 }, plank { 160, 120, 80 }, roof { 170, 50, 40 }, tile { 130, 35, 30 },
	    glass { 250, 220, 120 }, frame { 90, 60, 40 }, door { 110, 70, 40 };
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(W) * H, test::Rgb { 0, 0, 0 });
	const auto box = [&pixels](int x0, int y0, int x1, int y1, test::Rgb c) {
		for (int y = y0; y < y1; ++y)
			for (int x = x0; x < x1; ++x) pixels[static_cast<std::size_t>(y) * W + x] = c;
	};
	for (int y = 0; y < Eaves; ++y) { // the roof widens from its ridge to the eaves
		const int half = 8 + y * (W / 2 - 8) / Eaves;
		box(W / 2 - half, y, W / 2 + half, y + 1, y % 8 == 7 ? tile : roof);
	}
	box(6, Eaves, W - 6, H, wall);
	for (int y = Eaves + 9; y < H; y += 10) box(6, y, W - 6, y + 1, plank);
	for (const int x : { 14, 66 }) { // windows with a cross of frame
		box(x, 56, x + 20, 76, frame);
		box(x + 2, 58, x + 18, 74, glass);
		box(x + 9, 58, x + 11, 74, frame);
		box(x + 2, 65, x + 18, 67, frame);
	}
	box(38, 78, 62, H, frame);
	box(40, 80, 60, H, door);
	box(55, 98, 58, 101, glass); // the handle
	return pixels;
}

test::MapEntrySpec SampleMap(std::uint16_t picNo, std::int32_t width, std::int32_t height)
{
	test::MapEntrySpec map;
	map.width = width;
	map.height = height;
	map.placements = { { picNo, 0, 0 } };
	map.cols = static_cast<std::uint16_t>(width / 20);
	map.rows = static_cast<std::uint16_t>(height / 20);
	map.fill = 1;
	map.label = "Sample";
	map.keyR = 0;
	map.keyG = 0;
	map.keyB = 0;
	return map;
}

} // namespace

bool WriteWorld(SampleFolder &folder, const SampleGameOptions &options)
{
	// The harbour: 1,300 x 700 (two clouds), open ground with a walled door onto the
	// snowfield round (660, 300), a wall west of the start (grid column 16, map x 300 to
	// 319, rows 6 to 23), a sound area, two objects.
	test::MapEntrySpec harbour = SampleMap(10001, 1300, 700);
	harbour.cells.assign(std::size_t { harbour.cols } * harbour.rows, 0);
	for (std::size_t col = 30; col <= 35; ++col)
		for (std::size_t row = 10; row <= 19; ++row)
			harbour.cells[col * harbour.rows + row] = 1;
	for (std::size_t row = 5; row <= 22; ++row)
		harbour.cells[15 * std::size_t { harbour.rows } + row] = 1;
	harbour.soundAreas = { { 30, 20, 12, 4 } };
	harbour.groundObjs = { { 7001, 300, 200 }, { 7002, 700, 260 } };
	PlaceSceneGroundObjects(harbour.groundObjs);
	// The snowfield: one screen; its scene record asks for snow.
	test::MapEntrySpec snowfield = SampleMap(10002, 800, 600);
	snowfield.cells.assign(std::size_t { snowfield.cols } * snowfield.rows, 0);
	snowfield.groundObjs = { { 7001, 500, 300 } };
	// The battle entry 59300 lies on a scene map of its own: the harbour's picture, a lamp
	// flat on the ground and a tree that stands among the fighters.
	test::MapEntrySpec battleMap = SampleMap(10001, 1300, 700);
	battleMap.cells.assign(std::size_t { battleMap.cols } * battleMap.rows, 0);
	battleMap.groundObjs = { { 7002, 450, 200 }, { 7001, 520, 330 } };
	// The hall 11197, the base of every stronghold of the second instance range: the
	// harbour's picture over open ground.
	test::MapEntrySpec hall = SampleMap(10001, 1300, 700);
	hall.cells.assign(std::size_t { hall.cols } * hall.rows, 0);
	// As a game folder ships them: the houses' one map 10000 and a floor map of its own
	// (10081, house area 2), the cities' one map 10500; no map under a house, city or
	// instance number, so a scene drawn on its raw number shows an empty view.
	std::vector<test::PackMember> maps { { "10001.Map", test::MapEntryBytes(harbour) },
		{ "10002.Map", test::MapEntryBytes(snowfield) },
		{ "10005.Map", test::MapEntryBytes(harbour) },
		{ "10006.Map", test::MapEntryBytes(harbour) }, { "10000.Map", SampleHouseMapBytes() },
		{ "10081.Map", SampleGardenMapBytes() }, { "11197.Map", test::MapEntryBytes(hall) },
		// The quiz events' stages.
		{ "10079.Map", test::MapEntryBytes(snowfield) }, { "10095.Map", test::MapEntryBytes(snowfield) },
		{ "10500.Map", SampleCityMapBytes() }, { "10504.Map", SampleCastleMapBytes() },
		{ "59300.Map", test::MapEntryBytes(battleMap) },
		// Map 40, whose number the developer rules hold for: the harbour again.
		{ "40.Map", test::MapEntryBytes(harbour) },
		// The fight test's developer map: the harbour under a number whose developer rules hold.
		{ "51.Map", test::MapEntryBytes(harbour) } };
	test::WemSpec tree;
	tree.picNo = 7001;
	tree.width = 60;
	tree.height = 90;
	tree.depthUnits = 4;
	tree.layer = 3;
	test::WemSpec lamp;
	lamp.picNo = 7002;
	lamp.frameCount = 2;
	lamp.frameInterval = 400;
	lamp.width = 30;
	lamp.height = 80;
	lamp.startFrame = 1;
	std::vector<test::PackMember> objects { { "7001.wem", test::WemEntryBytes(tree) },
		{ "7002.wem", test::WemEntryBytes(lamp) } };
	AddSceneGroundObjects(objects);
	test::SwmSpec gate;
	gate.pictureNumber = 20460;
	gate.footprint = { { 0, 0 }, { 1, 0 } };
	gate.columns = { 0, 50 };
	// The battle field's tower: one cell, one part drawn in the depth pass.
	test::SwmSpec tower;
	tower.pictureNumber = 20500;
	tower.footprint = { { 0, 0 } };
	tower.columns = { 0 };
	tower.columnDepths = { 40 };
	tower.sizeX = 1;
	tower.sizeY = 1;
	tower.extraD = 2;
	std::vector<test::PackMember> elements { { "20460.swm", test::SwmEntryBytes(gate) },
		{ "20500.swm", test::SwmEntryBytes(tower) } };
	AddCityElements(elements);
	test::FixtureArchive archive(1);
	AddTravelMaps(maps, archive);
	if (!folder.Write("Data\\Ground.MMG", test::PackFile(maps))
	    || !folder.Write("Data\\Wem.MMG", test::PackFile(objects))
	    || !folder.Write("Data\\Swm.dat", test::PackFile(elements)))
		return false;

	// Big pictures keep whole tiles of 64 x 64 only: each is cut a little larger than it shows.
	const std::string harbourJpg
	    = test::JpegFile(1344, 768, WorldGradient(1344, 768, { 40, 110, 160 }, { 200, 180, 120 }));
	const std::string snowJpg = test::JpegFile(832, 640, WorldGradient(832, 640, { 150, 160, 190 }, { 230, 230, 240 }));
	archive.Add("10001.jpg", harbourJpg).Add("10002.jpg", snowJpg).Add("10005.jpg", SampleHouseBackground());
	// The city's ground of stage 1, which 92/8 names, as wide as the building grid's rows reach.
	archive.Add("59250.jpg", test::JpegFile(2496, 1280, WorldGradient(2496, 1280, { 70, 120, 60 }, { 140, 170, 90 })));
	if (!folder.Write("pic\\map.Jmg", archive.Build())) return false;
	std::string loginPicture = test::JpegFile(832, 640, WorldGradient(832, 640, { 120, 40, 60 }, { 30, 30, 90 }));
	// The variant "damaged-login-picture": the login background breaks off inside its data.
	if (options.variant == "damaged-login-picture") loginPicture.resize(loginPicture.size() * 2 / 3);
	// The variant "no-login-picture" leaves the file out.
	if (options.variant != "no-login-picture" && !folder.Write("pic\\LogPic1.jpg", loginPicture)) return false;

	struct {
		const char *name;
		int width, height;
		test::Rgb colour;
	} const pictures[] = {
		{ "cloud1", 300, 200, { 60, 60, 64 } },
		{ "cloud2", 280, 180, { 56, 56, 60 } },
		{ "cloud3", 320, 220, { 64, 64, 68 } },
		{ "cloud4", 260, 160, { 52, 52, 56 } },
		{ "cloud5", 340, 240, { 68, 68, 72 } },
		{ "7001", 60, 90, { 40, 120, 50 } },
		{ "7002", 30, 80, { 200, 180, 60 } },
		{ "DoorLight", 60, 13 * 40, { 120, 100, 40 } },
		{ "SmallDoorLight", 30, 4 * 20, { 120, 100, 40 } },
		{ "icon_Snow1", 8, 4 * 8, { 250, 250, 250 } },
		{ "icon_Snow2", 10, 4 * 10, { 250, 250, 250 } },
		{ "icon_Snow3", 12, 4 * 12, { 250, 250, 250 } },
		{ "Icon_LoginLogo_1", 200, 80, { 220, 150, 40 } },
		{ "FM20500", 100, 120, { 60, 160, 200 } },
		{ "B20500_01", 100, 120, { 60, 160, 200 } },
		{ "B20500_02", 100, 60, { 150, 70, 40 } },
		// The tower's second stage, which the server's stage setting shows.
		{ "M20500_02", 100, 120, { 200, 60, 160 } },
	};
	for (const auto &pic : pictures)
		if (!WriteSkinPicture(folder, pic.name, pic.width, pic.height, pic.colour)) return false;
	return folder.Write(std::string(WorldSkin) + "FM20460.bmp", test::BmpFile24(100, 120, HousePicture()));
}

} // namespace orvel::sample
