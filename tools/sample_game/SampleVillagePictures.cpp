// The sample folder's world villages: the strategic map window and the village panel with
// their buttons and icons, the map picture "Data\S62332V.dat" (the minimap whole and the
// map's first sixteen tile columns, each tile a colour of its own; a shorter file leaves the
// rest black) and the obstacle grid "Data\VillMapBlock.dat" (the map's border cells).
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

// The map is 63 columns by 50 rows of tiles. MapPicture covers all 3,150 tiles in its small part
// but writes full-size tiles for just the first 16 columns, which keeps the file near 6.6 MB.
constexpr int kTileCols = 63, kTileRows = 50, kMapTileColsWritten = 16;

// Packs a colour into 16 bits by dropping the low bits of each part: (60, 120, 60) becomes 7, 30,
// 7 and so 0x3BC7. Parts must lie in 0 to 255, or their bits spill into the neighbouring field.
std::uint16_t Rgb565(int r, int g, int b)
{
	return static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// Tiles in two greens and a blue-grey, never black.
std::uint16_t TileColour(int c, int r)
{
	// Stepping one tile along a row or a column changes the sum by one, so tiles that share an
	// edge differ in colour and tile borders stay visible.
	switch ((c + r) % 3) {
	case 0: return Rgb565(60, 120, 60);
	case 1: return Rgb565(80, 140, 70);
	default: return Rgb565(90, 100, 120);
	}
}

// Appends each pixel low byte first, whatever the host's byte order: 0x3BC7 goes out as C7 3B.
void PutPixels(std::string &out, std::uint16_t colour, std::size_t count)
{
	for (std::size_t i = 0; i < count; ++i) {
		out.push_back(static_cast<char>(colour & 0xFF));
		out.push_back(static_cast<char>(colour >> 8));
	}
}

// Builds the file as bare pixels without a header, so a tile is found by its position alone. Both
// parts run down each column before moving to the next; swapping the loops would move the tiles.
std::string MapPicture()
{
	std::string out;
	// A small tile takes 16 pixels of 2 bytes, 32 in all, and a full one 64 x 64 x 2 = 8,192. The
	// small part therefore ends at byte 100,800, and full tile (c, r) starts at 100,800 + (c * 50
	// + r) * 8,192.
	out.reserve(static_cast<std::size_t>(kTileCols * kTileRows) * 32 + static_cast<std::size_t>(kMapTileColsWritten * kTileRows) * 8192);
	for (int c = 0; c < kTileCols; ++c)
		for (int r = 0; r < kTileRows; ++r)
			PutPixels(out, TileColour(c, r), 16);
	for (int c = 0; c < kMapTileColsWritten; ++c)
		for (int r = 0; r < kTileRows; ++r)
			PutPixels(out, TileColour(c, r), 64 * 64);
	return out;
}

// Column-major, one byte a cell: the outer ring of cells is an obstacle.
std::string BlockGrid()
{
	std::string g(2500, '\0');
	// Cells count from 1, hence the subtractions: (1, 1) is byte 0, (2, 1) is byte 50 and (50, 50)
	// is byte 2,499, the last.
	for (int x = 1; x <= 50; ++x)
		for (int y = 1; y <= 50; ++y)
			if (x == 1 || y == 1 || x == 50 || y == 50) g[static_cast<std::size_t>((x - 1) * 50 + (y - 1))] = 1;
	return g;
}

} // namespace

// Returns false at the first failed write; files written before it stay in the folder.
bool WriteVillagePictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb frame { 52, 44, 70 }, panel { 70, 60, 40 }, button { 150, 110, 60 }, own { 60, 90, 220 },
	    other { 210, 170, 60 }, site { 150, 150, 150 }, attacker { 230, 30, 200 }, dot { 240, 240, 90 },
	    base { 180, 60, 60 }, icon { 200, 160, 40 };
	struct {
		const char *name;
		int width, height;
		test::Rgb colour;
	} pictures[] = {
		{ "Form_StrategicMap_1", 763, 558, frame },
		{ "Form_VillageInfo", 299, 79, panel },
		{ "Btn_VillMap", 36, 34, button },
		{ "LISTticon", 36, 34, button },
		{ "Btn_BuildToMap", 127, 25, button },
		{ "VillMapForm", 50, 36, panel },
		{ "LISTicon-1", 50, 36, panel },
		{ "Icon_Village", 79, 63, other },
		{ "Icon_PrimVillage", 79, 63, own },
		{ "Icon_construt", 94, 72, site },
		{ "Icon_NpcTownBase", 79, 63, base },
		{ "Icon_NpcBaseBroken", 79, 63, site },
		{ "Icon_SmallVillage_1", 4, 4, dot },
		{ "Icon_SmallVillage_2", 4, 4, own },
		{ "Icon_SmallVillage_3", 4, 4, base },
		{ "Icon_SmallVillage_4", 4, 4, attacker },
		{ "Icon_VillAttacker", 16, 16, attacker },
		{ "Icon_OccupyFlag", 79, 63, icon },
		{ "Icon_OccupySubTown", 79, 63, icon },
		{ "BlockTestBmp", 80, 64, base },
		{ "btn_module_3", 88, 25, button },
		{ "Btn_SearchVillage_1", 67, 25, button },
		{ "Btn_RobTown", 67, 25, button },
		{ "Btn_Attack", 67, 25, { 200, 70, 50 } },
		{ "Btn_Watch", 67, 25, button },
		{ "Btn_Defend", 67, 25, button },
		{ "Btn_Guest", 67, 25, { 70, 180, 90 } },
		{ "Btn_Alliance", 67, 25, button },
		{ "Btn_Cancel_s", 67, 75, button },
		{ "btn_Retreat", 67, 25, button },
		{ "Btn_Move_1", 67, 25, button },
		{ "Btn_sendMail_2", 67, 75, button },
		{ "Icon_Metal", 18, 16, icon },
		{ "Icon_Mine", 18, 16, icon },
		{ "Icon_Food", 18, 16, icon },
		{ "Icon_People", 18, 16, icon },
		{ "MetalInfo", 24, 16, icon },
		{ "MineInfo", 24, 16, icon },
		{ "FoodInfo", 24, 16, icon },
		{ "AddPeopleInfo", 24, 16, icon },
		{ "Icon_Palmy", 22, 22, icon },
		{ "Icon_TaxUnit", 22, 22, icon },
		{ "Icon_Military", 22, 22, icon },
		{ "Form_CityCard", 211, 328, panel },
		{ "CityCard_2", 155, 230, { 200, 40, 40 } },
		{ "Btn_Use", 67, 25, { 70, 180, 90 } },
		{ "SmallCardBack", 62, 80, { 40, 40, 160 } },
		{ "SmallCityCard_1", 62, 80, { 220, 120, 40 } },
		{ "SmallCityCard_2", 62, 80, { 200, 40, 40 } },
		{ "SmallCityCard_3", 62, 80, { 40, 160, 160 } },
		{ "Form_SearchVillage_1", 280, 190, { 60, 50, 80 } },
	};
	for (const auto &pic : pictures)
		if (!folder.Write(std::string("menu\\skins\\default\\") + pic.name + ".bmp",
		        test::BmpFile24(pic.width, pic.height, test::SolidPixels(pic.width, pic.height, pic.colour))))
			return false;
	// The obstacle grid is written only once the map picture has succeeded.
	return folder.Write("Data\\S62332V.dat", MapPicture()) && folder.Write("Data\\VillMapBlock.dat", BlockGrid());
}

} // namespace orvel::sample
