// The sample folder's city: the city map 10500 every city draws on (2,400 x 1,200 on the house's background
// picture), the scene elements of the sample building types (one cell each, their look
// numbered by the building's picture and variant 0 or 1) and the pictures the city draws: the
// buildings, the robot base of the defence buildings waiting for repair, the guard and
// durability bar, the task bar and the fire's seven frames; the road pictures; the
// castle-editing map 10504 with the castle editor's barricade, cell marks and windows; the
// public building's look in two layers and the blueprint window's tree pictures.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "SampleScene.h"
#include "features/village/BluePrintTree.h"
#include "support/FixtureBmp.h"
#include "support/FixtureWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kCityPictures[] = { 2099, 2100, 2101, 2102, 2109, 2117, 2120, 2122, 2127, 2128, 2136, 2137, 2141, 2132,
	2140, 2147, 2133, 2114, 2131 };
// The road pieces' pictures, chosen by each road's neighbours: flat grey diamonds of a
// shade per kind (ends, straights, corners, approaches, the junction).
constexpr std::uint16_t kRoadPictures[] = { 20240, 20241, 20250, 20251, 20260, 20261, 20270, 20271, 20280, 20281, 20290,
	20291, 20292, 20293, 20300 };

} // namespace

std::string SampleCityMapBytes()
{
	test::MapEntrySpec map = SampleInnerMapSpec("Sample city");
	// Wide enough for the building grid's rows, which begin some 300 pixels in.
	map.width = 2400;
	map.cols = 120;
	map.cells.assign(std::size_t { map.cols } * map.rows, 0);
	return test::MapEntryBytes(map);
}

std::string SampleCastleMapBytes()
{
	test::MapEntrySpec map = SampleInnerMapSpec("Sample castle");
	map.cells.assign(std::size_t { map.cols } * map.rows, 0);
	return test::MapEntryBytes(map);
}

void AddCityElements(std::vector<test::PackMember> &elements)
{
	// The castle editor's barricade.
	test::SwmSpec barricade;
	barricade.pictureNumber = 21441;
	barricade.footprint = { { 0, 0 } };
	barricade.columns = { 0 };
	barricade.sizeX = 1;
	barricade.sizeY = 1;
	elements.push_back({ "21441.swm", test::SwmEntryBytes(barricade) });
	for (const std::uint16_t pic : kCityPictures) {
		test::SwmSpec look;
		look.pictureNumber = pic * 10;
		look.footprint = { { 0, 0 } };
		look.columns = { 0 };
		look.sizeX = 1;
		look.sizeY = 1;
		elements.push_back({ std::to_string(pic * 10) + ".swm", test::SwmEntryBytes(look) });
		// Variant 1, turned round, shows the same picture.
		elements.push_back({ std::to_string(pic * 10 + 1) + ".swm", test::SwmEntryBytes(look) });
	}
	// The public building (picture 2098): two layers standing 30 and 40 pixels deep.
	test::SwmSpec hall;
	hall.pictureNumber = 20980;
	hall.footprint = { { 0, 0 } };
	hall.columns = { 0, 50 };
	hall.columnDepths = { 30, 40 };
	hall.sizeX = 1;
	hall.sizeY = 1;
	elements.push_back({ "20980.swm", test::SwmEntryBytes(hall) });
	for (const std::uint16_t number : kRoadPictures) {
		test::SwmSpec look;
		look.pictureNumber = number;
		look.footprint = { { 0, 0 } };
		look.columns = { 0 };
		look.sizeX = 1;
		look.sizeY = 1;
		elements.push_back({ std::to_string(number) + ".swm", test::SwmEntryBytes(look) });
	}
}

namespace {

// The blueprint tree: the nodes as light boxes on a dark ground, at full size or at a
// quarter of it for the overview. The window takes a node's box 2 pixels left of and 8
// above the node's corner.
bool WriteBluePrintTree(SampleFolder &folder, const std::string &name, int width, int height, int scale)
{
	std::vector<test::Rgb> pixels = test::SolidPixels(width, height, { 30, 50, 70 });
	for (const BluePrintNode &n : kBluePrintNodes)
		for (int y = (n.Y - 8) / scale; y < (n.Y - 8 + kBluePrintNodeH) / scale && y < height; ++y)
			for (int x = (n.X - 2) / scale; x < (n.X - 2 + kBluePrintNodeW) / scale && x < width; ++x)
				pixels[static_cast<std::size_t>(y * width + x)] = { 190, 200, 150 };
	return folder.Write("menu\\skins\\default\\" + name + ".bmp", test::BmpFile24(width, height, pixels));
}

} // namespace

bool WriteCityPictures(SampleFolder &folder, const SampleGameOptions &)
{
	if (!WriteBluePrintTree(folder, "Icon_BuildTree", 700, 710, 1) || !WriteBluePrintTree(folder, "Icon_BuildTree_s", 171, 167, 4))
		return false;
	std::vector<SolidSkinPicture> pictures {
		// Drawn 2 above the cell's point, down to where the guard bar of a building waiting
		// for repair stands (78 to 84 below it), so the bar lies on the base.
		{ "RobotBase", 100, 88, { 90, 90, 100 } },
		{ "icon_rail2", 44, 6, { 20, 20, 20 } },
		{ "icon_HP2", 40, 4, { 230, 30, 30 } },
		{ "icon_SP2", 40, 4, { 40, 90, 230 } },
		{ "Panel_makeThingTimeForm_1", 50, 6, { 40, 40, 40 } },
		{ "Panel_makeThingTime_1", 47, 3, { 40, 200, 240 } },
	};
	for (int frame = 1; frame <= 7; ++frame)
		pictures.push_back(
		    { "S106240" + std::to_string(frame), 40, 50, { 250, static_cast<std::uint8_t>(90 + 10 * frame), 20 } });
	const test::Rgb colours[] = { { 170, 120, 80 }, { 200, 170, 60 }, { 110, 80, 60 }, { 120, 120, 120 }, { 200, 120, 160 },
		{ 150, 110, 70 }, { 130, 130, 140 }, { 100, 100, 90 }, { 90, 140, 90 }, { 150, 150, 90 }, { 200, 60, 40 },
		{ 70, 90, 160 }, { 60, 150, 170 }, { 180, 180, 200 }, { 120, 170, 60 }, { 230, 220, 180 }, { 160, 90, 60 },
		{ 240, 40, 200 }, { 40, 220, 120 } };
	for (std::size_t i = 0; i < std::size(kCityPictures); ++i)
		pictures.push_back({ "FM" + std::to_string(kCityPictures[i] * 10), 80, 90, colours[i] });
	for (const std::uint16_t number : kRoadPictures)
		pictures.push_back({ "FM" + std::to_string(number), 100, 50, { 90, 90, 96 } });
	// The castle editor: the barricade and the two windows with their parts (its base cell
	// mark "Move" and its usable cells' mark "Pilot" are the battle field's markers).
	pictures.push_back({ "FM21441", 60, 70, { 160, 60, 200 } });
	pictures.push_back({ "FM20980", 100, 80, { 240, 230, 120 } });
	// Their first stage pictures, looked up each frame they are drawn: the building's look.
	pictures.push_back({ "M21441_01", 60, 70, { 160, 60, 200 } });
	pictures.push_back({ "M20980_01", 100, 80, { 240, 230, 120 } });
	pictures.push_back({ "Form_BluePrint", 578, 439, { 60, 50, 45 } });
	pictures.push_back({ "Icon_AlphaHexagon-1", 92, 23, { 250, 120, 40 } });
	pictures.push_back({ "Form_CastleEdit_1", 140, 228, { 70, 60, 50 } });
	pictures.push_back({ "Form_CastleEdit_2", 134, 79, { 60, 50, 40 } });
	pictures.push_back({ "Btn_OBB_1", 36, 36, { 230, 200, 60 } });
	pictures.push_back({ "FM21180", 100, 100, { 120, 100, 80 } });
	// The kind and map arrows are the sample's shared arrow buttons; only the greyed ones are the editor's.
	for (const char *arrow : { "Btn_ArrowL_b", "Btn_ArrowR_b" })
		pictures.push_back({ arrow, 17, 27, { 150, 150, 150 } });
	for (int i = 1; i <= 3; ++i)
		pictures.push_back({ "Icon_OrgSrc_" + std::to_string(i), 18, 16, { 220, 180, 100 } });
	// The beginner guide's arrow: three frames of 39 x 46 one below the other.
	pictures.push_back({ "Btn_View_2", 39, 138, { 60, 230, 240 } });
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
