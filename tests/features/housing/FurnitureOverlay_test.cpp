// The grid overlay over the house: the floor lattice, the wire boxes around the pieces, the
// grid button switching all of it on and off, and a drawing failure told once.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "HousingTestSupport.h"
#include "features/housing/Zello_DrawFurniture.h"
#include "gfx/Blit16.h"
#include "gfx/GfxTypes.h"

namespace orvel::test {
namespace {

constexpr std::uint16_t kBlank = 0x1234;

std::uint16_t Pixel(TColor colour)
{
	const std::uint16_t p = ColorToRgb565(colour);
	return PixelFormat565 ? p : Rgb565To555(p);
}

// The house of the furniture tests with the overlay on a surface whose top-left corner is
// the view offset, so that cells are read at the pixels the overlay draws them.
struct OverlayWorld : FurnitureWorld {
	static constexpr std::int32_t kW = 1600, kH = 1000;
	std::vector<std::uint16_t> bits = std::vector<std::uint16_t>(kW * kH, kBlank);
	UiSurface surface { bits.data(), kW, kH };
	TZello_DrawFurniture overlay { table.Items() };
	GridPoint view {};

	OverlayWorld()
	{
		overlay.Manager = &m;
		const HouseRect r = m.FloorRect(0);
		const GridPoint left = m.CellToPixel(r.Left, r.Bottom + 1), top = m.CellToPixel(r.Left, r.Top);
		view = { left.X - 100, top.Y - 300 };
	}
	std::uint16_t At(GridPoint cellPixel, std::int32_t dx = 0, std::int32_t dy = 0) const
	{
		const std::int32_t x = cellPixel.X + dx - view.X, y = cellPixel.Y + dy - view.Y;
		EXPECT_TRUE(x >= 0 && y >= 0 && x < kW && y < kH) << x << "," << y;
		return x >= 0 && y >= 0 && x < kW && y < kH ? bits[static_cast<std::size_t>(y * kW + x)] : kBlank;
	}
	std::uint16_t AtCell(std::int32_t x, std::int32_t y, std::int32_t layer = 1) const
	{
		return At(m.CellToPixel(x, y, layer));
	}
	long Drawn() const
	{
		return std::count_if(bits.begin(), bits.end(), [](std::uint16_t p) { return p != kBlank; });
	}
	void Show() { overlay.Show(view.X, view.Y, &surface); }
	void Wipe() { std::fill(bits.begin(), bits.end(), kBlank); }
};

TEST(FurnitureOverlay, TheFloorLatticeIsBlackOverTheFloorsRectangle)
{
	OverlayWorld w;
	const HouseRect r = w.m.FloorRect(0);
	w.overlay.SetViewOffset(w.view.X, w.view.Y);
	w.overlay.Surface = w.surface;
	w.overlay.DrawFloorGrid();
	const std::uint16_t black = Pixel(TZello_DrawFurniture::kFloorColour);
	EXPECT_EQ(w.AtCell(r.Left, r.Top), black);
	EXPECT_EQ(w.AtCell(r.Right + 1, r.Bottom + 1), black);
	// The lower end of a column's line, one pixel up, is drawn by that line alone.
	EXPECT_EQ(w.At(w.m.CellToPixel(r.Left, r.Bottom + 1), 0, -1), black);
	EXPECT_EQ(w.AtCell(r.Left - 1, r.Top - 1), kBlank);
	EXPECT_EQ(w.AtCell(r.Right + 3, r.Bottom + 3), kBlank);

	// A rectangle narrower than nothing keeps its rows and has no columns.
	w.Wipe();
	const HouseRect narrow { r.Left + 6, r.Top, r.Left, r.Top + 3 };
	w.m.SetFloorRect(narrow, 0);
	w.overlay.DrawFloorGrid();
	EXPECT_EQ(w.AtCell(narrow.Left, narrow.Top), black);
	EXPECT_EQ(w.At(w.m.CellToPixel(narrow.Left, narrow.Bottom + 1), 0, -1), kBlank);
}

TEST(FurnitureOverlay, PieceBoxesFollowTheFootprintAndItsTurn)
{
	struct Case {
		const char *what;
		std::uint8_t turned;
		GridPoint corner, notCorner; // the front corner of the bottom, in cells from the piece
	} cases[] = {
		{ "as placed: 2 wide, 3 deep", 0, { 2, 3 }, { 3, 2 } },
		{ "turned: width and depth exchanged", 1, { 3, 2 }, { 2, 3 } },
	};
	for (const Case &c : cases) {
		OverlayWorld w;
		const HouseRect r = w.m.FloorRect(0);
		const std::int32_t x = r.Left + 2, y = r.Top + 2;
		ASSERT_EQ(w.m.AddFurniture(0, Placed(Bed, x, y, 1, c.turned), false), 0) << c.what;
		w.overlay.SetViewOffset(w.view.X, w.view.Y);
		w.overlay.Surface = w.surface;
		w.overlay.BoxEdges = 1;
		w.overlay.DrawPieceBoxes();
		const std::uint16_t box = Pixel(TZello_DrawFurniture::kBoxColour);
		EXPECT_EQ(w.AtCell(x, y), box) << c.what;
		EXPECT_EQ(w.AtCell(x + c.corner.X, y + c.corner.Y), box) << c.what;
		EXPECT_EQ(w.AtCell(x + c.corner.X, y + c.corner.Y, 2), box) << c.what; // one layer high
		EXPECT_EQ(w.AtCell(x + c.notCorner.X, y + c.notCorner.Y), kBlank) << c.what;
	}
}

TEST(FurnitureOverlay, AHouseWithoutPiecesOrWithoutEdgesHasNoBoxes)
{
	OverlayWorld w;
	w.overlay.SetViewOffset(w.view.X, w.view.Y);
	w.overlay.Surface = w.surface;
	w.overlay.BoxEdges = 1;
	w.overlay.DrawPieceBoxes();
	EXPECT_EQ(w.Drawn(), 0);
	const HouseRect r = w.m.FloorRect(0);
	ASSERT_EQ(w.m.AddFurniture(0, Placed(Bed, r.Left + 2, r.Top + 2), false), 0);
	w.overlay.BoxEdges = 0;
	w.overlay.DrawPieceBoxes();
	EXPECT_EQ(w.Drawn(), 0);
}

TEST(FurnitureOverlay, TheGridButtonSwitchesEverythingOnAndTheSecondPressOff)
{
	OverlayWorld w;
	const HouseRect r = w.m.FloorRect(0);
	ASSERT_EQ(w.m.AddFurniture(0, Placed(Bed, r.Left + 2, r.Top + 2), false), 0);
	w.Show();
	EXPECT_EQ(w.Drawn(), 0) << "off at creation";
	w.overlay.ToggleGrid();
	w.Show();
	EXPECT_EQ(w.AtCell(r.Left, r.Top), Pixel(TZello_DrawFurniture::kFloorColour));
	EXPECT_EQ(w.AtCell(r.Left + 4, r.Top + 5), Pixel(TZello_DrawFurniture::kBoxColour));
	w.overlay.ToggleGrid();
	w.Wipe();
	w.Show();
	EXPECT_EQ(w.Drawn(), 0) << "pressed again";
}

TEST(FurnitureOverlay, PiecesAreBoxedRowByRowFromTheBack)
{
	const struct {
		GridPoint a, b;
		int order;
	} cases[] = {
		{ { 5, 3 }, { 2, 4 }, -1 }, // a smaller y comes first, whatever its x
		{ { 2, 4 }, { 5, 3 }, 1 },
		{ { 2, 4 }, { 5, 4 }, -1 }, // the same row from the left
		{ { 5, 4 }, { 2, 4 }, 1 },
		{ { 5, 4 }, { 5, 4 }, 0 },
	};
	for (const auto &c : cases)
		EXPECT_EQ(TZello_DrawFurniture::CompareByRow(Placed(Bed, c.a.X, c.a.Y), Placed(Lamp, c.b.X, c.b.Y)), c.order)
		    << c.a.X << "," << c.a.Y << " against " << c.b.X << "," << c.b.Y;
}

TEST(FurnitureOverlay, ADrawingFailureIsToldOnceAndTheOverlayStaysOn)
{
	OverlayWorld w;
	RecordingHousingHost host;
	HousingWindows().Host = &host;
	w.overlay.ToggleGrid();
	w.overlay.DrawingFailed("out of memory");
	w.overlay.DrawingFailed("out of memory");
	HousingWindows() = {};
	EXPECT_EQ(
	    host.notices, std::vector<std::string> { "\xB5\x6F\xA5\xCD\xBF\xF9\xBB\x7E!! TZello_FurnitureMng.Show()" });
	EXPECT_EQ(w.overlay.FloorGrid, 1);
	EXPECT_EQ(w.overlay.PieceBoxes, 1);
	w.Show();
	EXPECT_GT(w.Drawn(), 0);
}

} // namespace
} // namespace orvel::test
