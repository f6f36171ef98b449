// The public building of the player's city: its placement on the building grid, its anchor
// and layers in the city scene, its hover test, name label and press.
#include "features/village/Yorva_PubStruct.h"

#include <algorithm>

#include "data/TFBuilding.h"
#include "features/village/Yorva_Architecture.h"
#include "world/Hobra_Swm.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Places building 98 on the city grid and answers drawing, hover, label and press for it.
// PlacePublicBuilding fills the structure from the building table and its look, and Shown stays 0
// unless every step succeeds, which turns the other methods off. DrawLayer remembers where the
// building was drawn, Paint tests the pointer against that place, and the label and the press read
// the resulting Hovered. Drawing therefore has to come before Paint, and Paint before the other
// two.
rPlacedBuildingRec PublicRecord(GridPoint Cell)
{
	rPlacedBuildingRec r;
	r.Id = TPubStruct::kBuilding;
	r.X = static_cast<std::uint8_t>(Cell.X);
	r.Y = static_cast<std::uint8_t>(Cell.Y);
	r.Level = 1;
	return r;
}

} // namespace

// Reset covers the inherited state, and the fields this class adds are cleared by hand. CellX and
// CellY keep their last values, and the mark on the grid is not removed.
void TPubStruct::Clear()
{
	Reset();
	Shown = 0;
	Hovered = 0;
	Drawn = 0;
	Element.Highlight = 0;
}

void TPubStruct::PlacePublicBuilding(TArchitectureMng &Grid, const TFBuilding &Buildings, TSwmData &Elements, int Floor)
{
	Clear();
	GridPoint cell = kCell;
	if (Grid.IsFootprintBlocked(cell, PublicRecord(cell), 0, Floor)) cell = kSpareCell;
	const rPlacedBuildingRec rec = PublicRecord(cell);
	CellX = cell.X;
	CellY = cell.Y;
	// Tests whichever cell was chosen, so it catches the case where the spare one is blocked too.
	// CellX and CellY are already set by then, so Shown, not the cell, tells whether the building
	// stands.
	if (Grid.IsFootprintBlocked(cell, rec, 0, Floor) || Buildings.IndexOfId(kBuilding) == 0) return;
	const std::int32_t index = Elements.FindIndex(BuildingLookNumber(Buildings, kBuilding, 1, 0));
	const TSceElement *look = index != 0 ? Elements.Element(index) : nullptr;
	if (look == nullptr) return;
	BuildingId = kBuilding;
	const GridPoint pixel = Grid.CellToPixel(cell);
	CellPixelX = pixel.X;
	CellPixelY = pixel.Y;
	Element.Assign(*look);
	WorldPics &pics = GetWorldPics();
	PicIndex = Element.PicIndex;
	Width = pics.GetPicWidth(PicIndex);
	Height = pics.GetPicHeight(PicIndex);
	Element.MaxValue = static_cast<std::uint16_t>(std::clamp(Buildings.GetBuildingCost(kBuilding, 1), 0, 65535));
	Shown = 1;
	Placed = 1;
	// Marked last, after every early return, so a failed placing leaves the grid unchanged. The
	// mark 202 lies outside the values read as buildings (1 to 100) and roads (101 to 200).
	Grid.MarkFootprint(rec, kGridMark, Floor);
}

ScreenPoint TPubStruct::AnchorPoint(
    const TArchitectureMng &Grid, bool Relative, std::int32_t ViewLeft, std::int32_t ViewTop) const
{
	const GridCell scene = Grid.BuildingCellToSceneCell({ CellX, CellY }, Element.Cell.X, Element.Cell.Y);
	ScreenPoint p = CellToScreen(scene.X, scene.Y);
	if (Relative) {
		p.X -= ViewLeft;
		p.Y -= ViewTop;
	}
	return p;
}

std::vector<PubLayer> TPubStruct::Layers(const TArchitectureMng &Grid) const
{
	std::vector<PubLayer> layers;
	if (Shown == 0) return layers;
	const std::int32_t y = AnchorPoint(Grid, false, 0, 0).Y;
	// Depth entry 0 is unused, so the highest usable layer is one less than the array's size. An
	// anchor y of 400 and a depth of 30 give the key 430.
	const std::size_t count = std::min<std::size_t>(Element.ColumnCount, Element.ColumnDepths.size() - 1);
	for (std::size_t k = 1; k <= count; ++k)
		if (Element.ColumnDepths[k] != 0)
			layers.push_back({ static_cast<std::uint8_t>(k), y + Element.ColumnDepths[k] });
	return layers;
}

void TPubStruct::Paint(std::int32_t PointerX, std::int32_t PointerY)
{
	if (Shown == 0 || Drawn == 0) return;
	// Right and bottom edges are excluded: drawn at x 100 with width 50, the building covers 100
	// to 149.
	const bool inside = PointerX >= DrawX && PointerX < DrawX + Width && PointerY >= DrawY && PointerY < DrawY + Height;
	Hovered = inside ? 1 : 0;
	MouseIn = Hovered;
	Element.Highlight = Hovered;
}

void TPubStruct::DrawLayer(std::int32_t X, std::int32_t Y, std::uint8_t Layer)
{
	if (Shown == 0) return;
	DrawX = X;
	DrawY = Y;
	Drawn = 1;
	Element.Highlight = Hovered;
	// The look's layers are its columns.
	if (Layer != 0) {
		Element.DrawFrame(X, Y, Layer);
		return;
	}
	for (std::int32_t k = 1; k <= Element.ColumnCount; ++k)
		Element.DrawFrame(X, Y, k);
}

std::string TPubStruct::NameLabel(const TFBuilding &Buildings) const
{
	if (Shown == 0 || Hovered == 0 || BuildingId == 0 || Buildings.IndexOfId(static_cast<std::uint16_t>(BuildingId)) == 0)
		return {};
	return Buildings.GetBuildingRecord(static_cast<std::uint16_t>(BuildingId)).Name;
}

ScreenPoint TPubStruct::NameLabelPoint(const TFBuilding &Buildings, std::int32_t X, std::int32_t Y) const
{
	// Counts 8 pixels per byte of the name. A look 200 wide with a 10-byte name shifts the label
	// by (200 - 80) / 2 = 60; a name wider than the look gives a negative shift.
	const auto length = static_cast<std::int32_t>(NameLabel(Buildings).size());
	return { X + (Element.Width - 8 * length) / 2, Y };
}

PubPress TPubStruct::MouseDown(bool Right) const
{
	if (Shown == 0 || Hovered == 0) return PubPress::None;
	return !Right && BuildingId == kBuilding ? PubPress::OpenTownLog : PubPress::Taken;
}

} // namespace orvel
