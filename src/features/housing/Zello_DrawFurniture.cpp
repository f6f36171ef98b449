// The furniture grid overlay.
#include "features/housing/Zello_DrawFurniture.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/TFItem.h"
#include "features/housing/FurnitureLines.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Zello_Furniture.h"

namespace orvel {

// Draws line lattices and wire boxes over the house scene, turning grid cells into screen pixels
// through the furniture manager. Show is the entry for a frame: it stores the view offset and the
// surface, then runs the parts whose switches are on, and all of their lines go through Line.
// Manager must be set from outside; until then nothing is drawn. An exception ends the overlay for
// that frame and goes to DrawingFailed.
TZello_DrawFurniture *Zello_DrawFurniture = nullptr;

namespace {
// "發生錯誤!! TZello_FurnitureMng.Show()" in Big5.
constexpr std::string_view kDrawingFailed = "\xB5\x6F\xA5\xCD\xBF\xF9\xBB\x7E!! TZello_FurnitureMng.Show()";
constexpr int kDrawingFailedMs = 2000;
} // namespace

TZello_DrawFurniture::TZello_DrawFurniture(const TFItem *items)
    : ItemTable(items)
    , Companion(std::make_unique<TZello_DrawBmp>(items))
{
}

TZello_DrawFurniture::~TZello_DrawFurniture()
{
	if (Zello_DrawFurniture == this) Zello_DrawFurniture = nullptr;
}

bool TZello_DrawFurniture::LoadGridPicture(std::span<const std::uint8_t> file, bool exists)
{
	// A missing file is refused before the loaded picture is looked at, so the result can be false
	// while a picture is kept.
	if (!exists) return false;
	if (GridPicture) return true;
	GridPicture = LoadBmpImage(file);
	// Fewer than three bytes hold no first pixel to take the key from. The picture is dropped
	// then, which also keeps the whole lattice off in Show.
	if (!GridPicture || GridPicture->Bgr.size() < 3) {
		GridPicture.reset();
		return false;
	}
	const auto &p = GridPicture->Bgr;
	// TColor carries blue in its high byte, so the bytes 10 20 30 (hex, blue first) become
	// 0x102030 before the 16-bit conversion.
	GridKey = ColorToRgb565(static_cast<TColor>(p[0] << 16 | p[1] << 8 | p[2]));
	return true;
}

void TZello_DrawFurniture::ToggleGrid()
{
	// FloorGrid decides for all four switches, so a mixed state is evened out: with FloorGrid off
	// and WholeGrid on, the next toggle turns everything on.
	const std::uint8_t on = FloorGrid != 0 ? 0 : 1;
	FloorGrid = PieceBoxes = BoxEdges = WholeGrid = on;
}

void TZello_DrawFurniture::Line(const rCell3Rec &from, std::int32_t fromDx, std::int32_t fromDy, const rCell3Rec &to,
    std::int32_t toDx, std::int32_t toDy, TColor colour, int width)
{
	// The small offsets are pixels added after the conversion. A cell at pixel (500, 300) seen
	// from view offset (100, 50) lands at (400, 250).
	const GridPixel a = Manager->CellToPixel(from), b = Manager->CellToPixel(to);
	DrawLine16(
	    Surface, a.X + fromDx - ViewX, a.Y + fromDy - ViewY, b.X + toDx - ViewX, b.Y + toDy - ViewY, colour, width);
}

int TZello_DrawFurniture::Show(std::int32_t viewX, std::int32_t viewY, const UiSurface *surface)
{
	if (Manager == nullptr) return 0;
	SetViewOffset(viewX, viewY);
	// Without a surface the one from an earlier call is used again.
	if (surface != nullptr) Surface = *surface;
	try {
		if (FloorGrid != 0) DrawFloorGrid();
		if (PieceBoxes != 0) DrawPieceBoxes();
		if (GridPicture && WholeGrid != 0) DrawWholeGrid();
	} catch (const std::exception &e) {
		DrawingFailed(e.what());
	}
	return 0;
}

void TZello_DrawFurniture::DrawingFailed(std::string_view what)
{
	// Told once: a notice every frame would bury the screen; the next frame draws again.
	if (told_) return;
	// Set before reporting and not cleared afterwards, so the log entry and the notice both come
	// once for an overlay object.
	told_ = true;
	base::LogError(std::string("furniture overlay: ") + std::string(what));
	if (HousingHost *host = HousingWindows().Host) host->Notice(kDrawingFailed, kDrawingFailedMs);
}

void TZello_DrawFurniture::DrawWholeGrid()
{
	if (Manager == nullptr) return;
	const std::int32_t xc = Manager->Grid().XCount, yc = Manager->Grid().YCount;
	for (std::int32_t y = 0; y <= yc; ++y)
		Line({ 0, y, 1 }, 0, 0, { xc + 1, y, 1 }, 0, 0, kGridColour, 1);
	for (std::int32_t x = 0; x <= xc; ++x)
		Line({ x, 0, 1 }, -1, 0, { x, yc + 1, 1 }, 0, -1, kGridColour, 1);
}

void TZello_DrawFurniture::DrawFloorGrid()
{
	if (Manager == nullptr) return;
	const HouseRect r = Manager->FloorRect(Floor);
	for (std::int32_t y = r.Top; y <= r.Bottom + 1; ++y)
		Line({ r.Left, y, 1 }, 0, 0, { r.Right + 1, y, 1 }, 0, 0, kFloorColour, 1);
	if (r.Right + 1 < r.Left) return;
	for (std::int32_t x = r.Left; x <= r.Right + 1; ++x)
		Line({ x, r.Top, 1 }, -1, 0, { x, r.Bottom + 1, 1 }, 0, -1, kFloorColour, 1);
}

// Layers are not compared, so pieces stacked on one cell count as equal and the stable sort leaves
// them in table order.
int TZello_DrawFurniture::CompareByRow(const rPlacedFurnitureRec &a, const rPlacedFurnitureRec &b)
{
	if (a.Y() != b.Y()) return a.Y() < b.Y() ? -1 : 1;
	if (a.X() != b.X()) return a.X() < b.X() ? -1 : 1;
	return 0;
}

void TZello_DrawFurniture::DrawPieceBoxes()
{
	if (Manager == nullptr || Manager->Count() == 0) return;
	std::vector<const rPlacedFurnitureRec *> pieces;
	// The search ends as soon as as many pieces are found as the manager counts, so the empty rest
	// of the table is not read.
	for (int n = 1; n <= TZello_FurnitureMng::kPieces && static_cast<int>(pieces.size()) < Manager->Count(); ++n)
		if (Manager->Record(n).ItemId() != 0) pieces.push_back(&Manager->Record(n));
	std::stable_sort(pieces.begin(), pieces.end(),
	    [](const rPlacedFurnitureRec *a, const rPlacedFurnitureRec *b) { return CompareByRow(*a, *b) < 0; });
	if (BoxEdges == 0 || ItemTable == nullptr) return;
	for (const rPlacedFurnitureRec *p : pieces) {
		if (ItemTable->IndexOfId(p->ItemId()) == 0) continue;
		const auto &size = ItemTable->GetItemRecord(p->ItemId()).HouseSize;
		std::int32_t w = size[1], d = size[0];
		const std::int32_t h = size[2];
		// A turned piece swaps its sides. HouseSize {2, 3, 1} is 3 wide and 2 deep, or 2 wide and
		// 3 deep when turned; turned at (30, 40) its box runs to (32, 43).
		if (p->Facing() == 1) std::swap(w, d);
		const std::int32_t x = p->X(), y = p->Y(), l = p->Layer(), t = l + h;
		const auto edge = [&](std::int32_t ax, std::int32_t ay, std::int32_t al, std::int32_t bx, std::int32_t by,
		                      std::int32_t bl, int width) {
			Line({ ax, ay, al }, 0, 0, { bx, by, bl }, 0, 0, kBoxColour, width);
		};
		// The three edges meeting at the back corner are one pixel wide, the others two.
		edge(x, y, l, x, y + d, l, 1);
		edge(x, y + d, l, x + w, y + d, l, 2);
		edge(x + w, y + d, l, x + w, y, l, 2);
		edge(x + w, y, l, x, y, l, 1);
		edge(x, y, l, x, y, t, 1);
		edge(x, y, t, x, y + d, t, 2);
		edge(x, y + d, t, x + w, y + d, t, 2);
		edge(x + w, y + d, t, x + w, y, t, 2);
		edge(x + w, y, t, x, y, t, 2);
		edge(x, y + d, l, x, y + d, t, 2);
		edge(x + w, y + d, l, x + w, y + d, t, 2);
		edge(x + w, y, l, x + w, y, t, 2);
	}
}

} // namespace orvel
