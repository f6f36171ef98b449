// The scene map's developer overlays: cell attributes, regions, ground-object labels and
// sound areas over the scene (maps and effects subsystem).
#include <string>

#include "world/Kestu_Map.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Paints diagnostic shapes and text over the scene through WorldPics, changing no map data. Map
// positions become screen positions by subtracting ViewLeft and ViewTop, so the marks follow the
// current scroll. Cells are filled, regions and sound areas are framed and captioned, and ground
// objects draw their own labels.
constexpr TColor kOverlayWhite = 0xFFFFFF;

// Colours are 0x00BBGGRR.
TColor CellOverlayColor(std::uint8_t cell, TColor previous)
{
	// On screen 1 is red, 2 blue, 4 to 6 yellow, 8 cyan and 16 light grey.
	switch (cell) {
	case 1:
		return 0x0000FF;
	case 2:
		return 0xFF0000;
	case 4:
	case 5:
	case 6:
		return 0x00FFFF;
	case 8:
		return 0xFFFF00;
	case 16:
		return 0xC0C0C0;
	// Other values keep the colour of the cell drawn before (red for the first).
	default:
		return previous;
	}
}

} // namespace

// Cells count from 1. For illustration, with 20-pixel cells and ViewLeft 50, firstCol is 2 and sx
// 10, so i = 1 reads column 3 and its square begins 10 pixels left of OffsetX.
void TMap::DrawCellOverlay()
{
	WorldPics &pics = GetWorldPics();
	const std::int32_t firstCol = ViewLeft / MapCellSize;
	const std::int32_t firstRow = ViewTop / MapCellSize;
	const std::int32_t sx = ViewLeft % MapCellSize;
	const std::int32_t sy = ViewTop % MapCellSize;
	const std::int32_t across = (MapScreenW + MapCellSize - 1) / MapCellSize;
	const std::int32_t down = (MapScreenH + MapCellSize - 1) / MapCellSize;
	// Carried from cell to cell, column by column from the top; empty cells leave it unchanged.
	TColor color = 0x0000FF;
	for (std::int32_t i = 1; i <= across; ++i)
		for (std::int32_t j = 1; j <= down; ++j) {
			const std::uint8_t cell = Cell(firstCol + i, firstRow + j);
			if (cell == 0) continue;
			color = CellOverlayColor(cell, color);
			// The insets leave a thin gap between neighbouring squares, so single cells stay
			// countable.
			pics.FillRect({ OffsetX - sx + (i - 1) * MapCellSize + 2, OffsetY - sy + (j - 1) * MapCellSize + 2,
			                  OffsetX - sx + i * MapCellSize - 1, OffsetY - sy + j * MapCellSize - 1 },
			    color);
		}
}

void TMap::DrawRegionOverlay()
{
	WorldPics &pics = GetWorldPics();
	const MapHost &host = GetMapHost();
	for (std::size_t i = 0; i < Regions.size(); ++i) {
		const TMapRegion &region = Regions[i];
		const std::int32_t left = region.Left - ViewLeft;
		const std::int32_t top = region.Top - ViewTop;
		pics.FrameRect({ left, top, region.Right - ViewLeft, region.Bottom - ViewTop }, 0x00FFFF, 2);
		// RegionNo 12 becomes scene 59012. The caption starts with the region's position in the
		// list, counted from 1.
		const auto scene = static_cast<std::uint16_t>(59000 + region.RegionNo);
		pics.DrawText(
		    left, top, std::to_string(i + 1) + "-" + host.SceneName(scene) + std::to_string(scene), kOverlayWhite);
	}
}

void TMap::DrawGroundObjLabels()
{
	for (std::int32_t i = 0; i < GroundObjCount; ++i)
		GroundObjs[static_cast<std::size_t>(i)].DrawLabel(*this);
}

void TMap::DrawSoundAreaOverlay()
{
	WorldPics &pics = GetWorldPics();
	for (std::size_t i = 0; i < SoundAreas.size(); ++i) {
		const TMapSoundArea &area = SoundAreas[i];
		const std::int32_t px = area.CellX * MapCellSize - ViewLeft;
		const std::int32_t py = area.CellY * MapCellSize - ViewTop;
		// Range is in cells and r in pixels, so the frame is a square with sides of 2r around the
		// centre point, and the range printed below is in pixels.
		const std::int32_t r = area.Range * MapCellSize;
		pics.FrameRect({ px - r, py - r, px + r, py + r }, 0xFF00FF, 2);
		pics.DrawText(px - r, py - r, "SFX number:" + std::to_string(i + 1), kOverlayWhite);
		pics.DrawText(px - r, py - r + 15, "SFX:" + std::to_string(area.SoundNo), kOverlayWhite);
		pics.DrawText(px - r, py - r + 30, "SFX range:" + std::to_string(r), kOverlayWhite);
		// The client keeps no names for the effect numbers.
		pics.DrawText(px - r, py - r + 45, "Sound name:", kOverlayWhite);
	}
}

} // namespace orvel
