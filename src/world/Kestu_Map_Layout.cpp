// The tiled room layouts of the scene map: picture names, preparation and the diamond and
// square passes (maps and effects subsystem).
#include <algorithm>
#include <string>

#include "world/Kestu_Map.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Turns a grid of room cells into cached pictures and draws it either as diamonds or as square
// tiles. PrepareLayout finds a picture index for the cells and gathers the objects; the draw
// methods then turn row and column into screen points relative to ViewLeft and ViewTop. Picture
// names join these steps: they are built from the cell's numbers and letters, looked up in the
// shared WorldPics cache, and listed in LayoutPicNames so that UnloadLayoutPics can release them.
constexpr std::size_t kLayoutPassNames = 50;
constexpr std::string_view kSquareTile = "500A";

// Letter 1 gives "A" and 3 gives "C"; 0 or a letter above last gives no suffix, so 5 with last 4
// leaves the bare number.
std::string LetterSuffix(std::uint8_t letter, std::uint8_t last)
{
	if (letter >= 1 && letter <= last) return std::string(1, static_cast<char>('A' + letter - 1));
	return {};
}

} // namespace

// Rows and columns count from 1 and are stored row by row, MapMaxLayout cells to a row: row 2,
// column 3 is index MapMaxLayout + 2. Nothing is range-checked here, so callers must stay within
// the grid.
TMapLayoutCell &TMap::LayoutCell(std::int32_t Row, std::int32_t Col)
{
	return layoutCells_[static_cast<std::size_t>((Row - 1) * MapMaxLayout + (Col - 1))];
}

const TMapLayoutCell &TMap::LayoutCell(std::int32_t Row, std::int32_t Col) const
{
	return layoutCells_[static_cast<std::size_t>((Row - 1) * MapMaxLayout + (Col - 1))];
}

// LayoutPicNames is left alone, because UnloadLayoutPics still needs it to release the pictures.
void TMap::ClearLayout()
{
	std::fill(layoutCells_.begin(), layoutCells_.end(), TMapLayoutCell {});
	LayoutRows = LayoutCols = 0;
	LayoutObjs.clear();
	LayoutMode = 0;
}

std::string TMap::FloorPicName(const TMapLayoutCell &Cell)
{
	return std::to_string(Cell.FloorNo) + LetterSuffix(Cell.FloorLetter, 6);
}

// The number is the sum of both fields: ObjNo 10000, ObjOffset 13 and ObjLetter 2 give "10013B".
std::string TMap::ObjPicName(const TMapLayoutCell &Cell)
{
	return std::to_string(Cell.ObjNo + Cell.ObjOffset) + LetterSuffix(Cell.ObjLetter, 4);
}

// Looks in the cache first and loads with the map's key colour only on a miss. With listIt the
// name is recorded even if the load failed, which UnloadLayoutPics tolerates. The result can still
// be -1.
std::int32_t TMap::ResolveLayoutPic(const std::string &name, bool listIt)
{
	WorldPics &pics = GetWorldPics();
	std::int32_t index = pics.GetPicIndex(name);
	if (index == -1) {
		pics.LoadPicFromArchives(name, 0, KeyColor.AsColor());
		index = pics.GetPicIndex(name);
		if (listIt) LayoutPicNames.push_back(name);
	}
	return index;
}

// Returns false when a pass meets too many different names or the object list is full; cells
// handled up to then keep their indices. LayoutObjs is appended to, not cleared first.
bool TMap::PrepareLayout()
{
	WorldPics &pics = GetWorldPics();
	// On this map the floor cells share one square tile, and no objects are gathered.
	if (GetMapHost().PlayerMapNumber() == 58001) {
		const std::int32_t index = ResolveLayoutPic(std::string(kSquareTile), true);
		for (std::int32_t row = 1; row <= LayoutRows; ++row)
			for (std::int32_t col = 1; col <= LayoutCols; ++col)
				if (LayoutCell(row, col).FloorNo != 0) LayoutCell(row, col).FloorPicIndex = index;
		return true;
	}
	// Each pass loads a new name once, reloading with the map's key colour a picture the
	// cache already held.
	const auto pass = [&](auto wanted, auto nameOf, auto setIndex, auto after) {
		std::vector<std::string> seen;
		for (std::int32_t row = 1; row <= LayoutRows; ++row)
			for (std::int32_t col = 1; col <= LayoutCols; ++col) {
				TMapLayoutCell &cell = LayoutCell(row, col);
				if (!wanted(cell)) continue;
				const std::string name = nameOf(cell);
				if (std::find(seen.begin(), seen.end(), name) == seen.end()) {
					// Repeated names cost nothing here; the 51st different name ends the pass.
					if (seen.size() >= kLayoutPassNames) return false;
					seen.push_back(name);
					std::int32_t index = pics.GetPicIndex(name);
					// A picture loaded here is listed for unloading; one that was already cached
					// is only reloaded and stays off the list.
					if (index == -1)
						index = ResolveLayoutPic(name, true);
					else {
						pics.ReloadPic(name, 0, KeyColor.AsColor());
						index = pics.GetPicIndex(name);
					}
					setIndex(cell, index);
				} else
					setIndex(cell, pics.GetPicIndex(name));
				// Must follow setIndex, since the object pass copies the cell's fresh ObjPicIndex
				// into LayoutObjs.
				if (!after(cell, row, col)) return false;
			}
		return true;
	};
	const bool floors = pass([](const TMapLayoutCell &c) { return c.FloorNo != 0; }, FloorPicName,
	    [](TMapLayoutCell &c, std::int32_t i) { c.FloorPicIndex = i; },
	    [](const TMapLayoutCell &, std::int32_t, std::int32_t) { return true; });
	if (!floors) return false;
	return pass([](const TMapLayoutCell &c) { return c.ObjNo != 0; }, ObjPicName,
	    [](TMapLayoutCell &c, std::int32_t i) { c.ObjPicIndex = i; },
	    [this](const TMapLayoutCell &c, std::int32_t row, std::int32_t col) {
		    if (LayoutObjs.size() >= MapMaxLayoutObjs) return false;
		    // The size is read before the push, so objects are numbered from 1.
		    LayoutObjs.push_back({ static_cast<std::int16_t>(LayoutObjs.size() + 1), c.ObjPicIndex,
		        static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col) });
		    return true;
	    });
}

// A step down the rows moves 180 right and 90 down, a step along the columns 180 left and 90 down.
// With 3 columns and the view at (0, 0), row 1 column 1 lands at (362, 1) and row 1 column 3 at
// (2, 181), so the first term keeps the leftmost cell from going negative.
MapPoint TMap::LayoutFloorPos(std::int32_t Row, std::int32_t Col) const
{
	const std::int32_t r = Row - 1, c = Col - 1;
	return { 181 * (LayoutCols - 1) + 180 * (r - c) - ViewLeft, 90 * (r + c) + 1 - ViewTop };
}

MapPoint TMap::LayoutObjPos(std::int32_t Row, std::int32_t Col) const
{
	const TMapLayoutCell &cell = LayoutCell(Row, Col);
	const std::int32_t r = Row - 1, c = Col - 1;
	// Subtracted from Y, so 150 raises the picture. At row 1, column 1 with ViewTop 0, an object
	// with offset 13 gets -143, or -146 if its ObjNo is 10100; offset 17 gives 7.
	const std::int32_t drop = cell.ObjOffset == 17 ? 0 : 150;
	const std::int32_t lift = cell.ObjNo == 10100 ? 3 : 0;
	return { LayoutFloorPos(Row, Col).X, 90 * (r + c) - ViewTop - drop + 7 - lift };
}

void TMap::DrawLayoutIso()
{
	WorldPics &pics = GetWorldPics();
	for (std::int32_t row = 1; row <= LayoutRows; ++row)
		for (std::int32_t col = 1; col <= LayoutCols; ++col) {
			TMapLayoutCell &cell = LayoutCell(row, col);
			if (cell.FloorLetter == 0) continue;
			const std::string name = FloorPicName(cell);
			// The cache slot may hold another picture by now, so the name is compared before the
			// index is used.
			if (!pics.PicNameIs(cell.FloorPicIndex, name)) cell.FloorPicIndex = ResolveLayoutPic(name, false);
			const MapPoint at = LayoutFloorPos(row, col);
			pics.DrawPicKeyed(cell.FloorPicIndex, at.X, at.Y);
			// These objects have a second picture, named with "_B", drawn along with the floor;
			// the object itself comes from DrawLayoutObject.
			const bool backed = (cell.ObjNo == 10000 || cell.ObjNo == 11000 || cell.ObjNo == 60000)
			    && (cell.ObjOffset == 13 || cell.ObjOffset == 14) && (cell.ObjLetter == 2 || cell.ObjLetter == 3);
			if (backed) {
				const std::int32_t back = ResolveLayoutPic(ObjPicName(cell) + "_B", false);
				pics.DrawPicKeyed(back, at.X, 90 * (row - 1 + col - 1) - ViewTop - 146);
			}
		}
}

void TMap::DrawLayoutObject(std::int32_t Row, std::int32_t Col)
{
	// LayoutCell does no checking, so a position outside the layout has to stop here.
	if (Row < 1 || Row > LayoutRows || Col < 1 || Col > LayoutCols) return;
	TMapLayoutCell &cell = LayoutCell(Row, Col);
	if (cell.ObjNo == 0) return;
	WorldPics &pics = GetWorldPics();
	const std::string name = ObjPicName(cell);
	if (!pics.PicNameIs(cell.ObjPicIndex, name)) cell.ObjPicIndex = ResolveLayoutPic(name, false);
	const MapPoint at = LayoutObjPos(Row, Col);
	pics.DrawPicKeyed(cell.ObjPicIndex, at.X, at.Y);
}

void TMap::DrawLayoutTiles()
{
	if (LayoutMode != 2) return;
	WorldPics &pics = GetWorldPics();
	for (std::int32_t row = 1; row <= LayoutRows; ++row)
		for (std::int32_t col = 1; col <= LayoutCols; ++col) {
			TMapLayoutCell &cell = LayoutCell(row, col);
			if (cell.FloorNo == 0) continue;
			if (!pics.PicNameIs(cell.FloorPicIndex, kSquareTile))
				cell.FloorPicIndex = ResolveLayoutPic(std::string(kSquareTile), false);
			// Rows run across and columns run down: row 2, column 1 lies 480 pixels to the right
			// of the first tile.
			pics.DrawPicKeyed(cell.FloorPicIndex, (row - 1) * 480 - ViewLeft, (col - 1) * 480 - ViewTop);
		}
}

void TMap::DrawLayoutInBattle()
{
	if (LayoutMode != 1) return;
	WorldPics &pics = GetWorldPics();
	for (std::int32_t row = 1; row <= LayoutRows; ++row)
		for (std::int32_t col = 1; col <= LayoutCols; ++col) {
			const TMapLayoutCell &cell = LayoutCell(row, col);
			if (cell.FloorLetter != 0) {
				const MapPoint at = LayoutFloorPos(row, col);
				pics.DrawPicKeyed(cell.FloorPicIndex, at.X, at.Y);
			}
			// Drawn straight after its own floor, so later cells cover earlier ones where they
			// overlap.
			DrawLayoutObject(row, col);
		}
}

void TMap::DrawLayoutInMovie(std::int32_t CameraX, std::int32_t CameraY)
{
	// The position methods read the view fields, so the camera is added to them for one draw and
	// taken off again; leaving it in would shift everything drawn afterwards.
	ViewLeft += CameraX;
	ViewTop += CameraY;
	DrawLayoutInBattle();
	ViewLeft -= CameraX;
	ViewTop -= CameraY;
}

void TMap::UnloadLayoutPics()
{
	WorldPics &pics = GetWorldPics();
	// Walks backwards so that pop_back removes the name just handled; names no longer cached are
	// simply dropped.
	for (std::size_t i = LayoutPicNames.size(); i-- > 0;) {
		const std::int32_t index = pics.GetPicIndex(LayoutPicNames[i]);
		if (index != -1) pics.UnloadPic(index);
		LayoutPicNames.pop_back();
	}
}

} // namespace orvel
