// The furniture grid overlay (housing and furniture): `TZello_DrawFurniture` draws, over
// the house scene and only while switched on from the adjust window, the lattice of the
// whole furniture grid, the lattice of a floor's furnishable rectangle and a wire box
// around every placed piece. The furniture pictures themselves are the utensils'.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "gfx/BmpDecode.h"
#include "ui/UiServices.h"

namespace orvel {

class TFItem;
class TZello_FurnitureMng;
struct rCell3Rec;
struct rPlacedFurnitureRec;

// Holds the item table for the overlay; it has no other use.
class TZello_DrawBmp {
public:
	explicit TZello_DrawBmp(const TFItem *items)
	    : Items(items)
	{
	}
	const TFItem *Items;
};

class TZello_DrawFurniture {
public:
	static constexpr TColor kGridColour = 0x339922, kFloorColour = 0, kBoxColour = 0xFF11EE;

	explicit TZello_DrawFurniture(const TFItem *items);
	~TZello_DrawFurniture();

	// The grid picture read from its file's bytes, keyed by its top-left pixel; false when
	// there is no file. A picture already loaded stays.
	bool LoadGridPicture(std::span<const std::uint8_t> file, bool exists);
	void SetItemTable(const TFItem *items) { ItemTable = items; }
	void SetViewOffset(std::int32_t x, std::int32_t y) { ViewX = x, ViewY = y; }
	// The overlays switched on, drawn at the view offset; always 0. A drawing error is
	// logged, and the player told of the first one; the switches stay as they are.
	int Show(std::int32_t viewX, std::int32_t viewY, const UiSurface *surface);
	void DrawingFailed(std::string_view what);
	void DrawWholeGrid();
	void DrawFloorGrid();
	void DrawPieceBoxes();
	// The city's grid: nothing is drawn.
	void DrawCityGrid() { }
	// Rows from the back (small y), then from the left.
	static int CompareByRow(const rPlacedFurnitureRec &a, const rPlacedFurnitureRec &b);
	// The grid button of the adjust window: the floor lattice, boxes, edges and whole grid.
	void ToggleGrid();
	bool AnyOn() const { return FloorGrid != 0 || PieceBoxes != 0 || WholeGrid != 0; }

	UiSurface Surface;
	std::optional<BmpImage> GridPicture;
	std::uint16_t GridKey = 0;
	std::uint8_t CityGrid = 0, WholeGrid = 0, FloorGrid = 0, HouseFrame = 0, PieceBoxes = 0, BoxEdges = 0;
	std::int32_t ViewX = 0, ViewY = 0;
	TZello_FurnitureMng *Manager = nullptr;
	// The floor whose rectangle the floor lattice outlines: the frame sets the player's.
	std::uint8_t Floor = 0;
	const TFItem *ItemTable = nullptr;
	std::unique_ptr<TZello_DrawBmp> Companion;

private:
	void Line(const rCell3Rec &from, std::int32_t fromDx, std::int32_t fromDy, const rCell3Rec &to, std::int32_t toDx,
	    std::int32_t toDy, TColor colour, int width);
	bool told_ = false;
};

// The one overlay, made the first time the player enters the world.
extern TZello_DrawFurniture *Zello_DrawFurniture;

} // namespace orvel
