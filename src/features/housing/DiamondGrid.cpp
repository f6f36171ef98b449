// The diamond cell grid's geometry.
#include "features/housing/DiamondGrid.h"

#include <cmath>
#include <cstdlib>

namespace orvel {

namespace {

// Truncates, then adds 1 when a fraction above 0 was cut off.
std::int32_t CeilUp(double v)
{
	// Works as a ceiling for both signs: 2.3 gives 3, 2.0 stays 2, and -2.3 gives -2 because v - t
	// is then negative and nothing is added.
	const double t = std::trunc(v);
	return static_cast<std::int32_t>(t) + (v - t > 0 ? 1 : 0);
}

struct DiamondLine {
	double X0, Y0, Slope;
};

// Where two lines of different slope meet.
void Meet(const DiamondLine &a, const DiamondLine &b, double &x, double &y)
{
	// Both lines are set equal and solved for x; equal slopes would divide by zero.
	x = (b.Y0 - a.Y0 + a.Slope * a.X0 - b.Slope * b.X0) / (a.Slope - b.Slope);
	y = a.Y0 + a.Slope * (x - a.X0);
}

} // namespace

void TDiamondGrid::SetCellSize(std::int32_t w, std::int32_t h)
{
	CellW = w;
	CellH = h;
	const std::int32_t hw = w / 2, hh = h / 2;
	const double s = hw != 0 ? static_cast<double>(hh) / hw : 0.0;
	// Index 0 is unused so that edges count from 1 like the corners. A 64 by 32 cell has s = 16 /
	// 32 = 0.5.
	Slopes = { 0.0, s, -s, s, -s };
}

void TDiamondGrid::SetGridSize(std::int32_t xCount, std::int32_t yCount, std::int32_t layers)
{
	XCount = xCount;
	YCount = yCount;
	Layers = layers;
	const std::int32_t w = CellW / 2, h = CellH / 2;
	// With 64 by 32 cells, 10 by 6 of them give top (192, 0), right (512, 160), bottom (320, 256)
	// and left (0, 96).
	Corners[1] = { yCount * w, 0 };
	Corners[2] = { (xCount + yCount) * w, xCount * h };
	Corners[3] = { xCount * w, (xCount + yCount) * h };
	Corners[4] = { 0, yCount * h };
}

void TDiamondGrid::FitGridToArea(std::int32_t areaW, std::int32_t areaH)
{
	// A size of 1 or less would make the half cell 0 and divide by it below; the grid then keeps
	// its old origin and counts.
	if (CellW <= 1 || CellH <= 1) return;
	const std::int32_t nx = CeilUp(static_cast<double>(areaW) / CellW);
	const std::int32_t ny = CeilUp(static_cast<double>(areaH) / CellH);
	const double X = static_cast<double>(CellW) * nx, Y = static_cast<double>(CellH) * ny;
	// One edge line runs through each corner of the area, rounded up to whole cells. For 640 by
	// 320 with 64 by 32 cells they meet at top (320, -160), right (960, 160) and left (-320, 160),
	// which gives 20 by 20 cells and the origin (-320, -160).
	const DiamondLine l1 { 0, 0, Slopes[4] }, l2 { X, 0, Slopes[1] }, l3 { X, Y, Slopes[2] }, l4 { 0, Y, Slopes[3] };
	double tx = 0, ty = 0, rx = 0, ry = 0, fx = 0, fy = 0;
	Meet(l1, l2, tx, ty);
	Meet(l2, l3, rx, ry);
	Meet(l4, l1, fx, fy);
	const GridPoint t { CeilUp(tx), CeilUp(ty) }, r { CeilUp(rx), CeilUp(ry) }, f { CeilUp(fx), CeilUp(fy) };
	const std::int32_t w = CellW / 2, h = CellH / 2;
	const std::int32_t xCount = CeilUp(static_cast<double>(std::abs(r.X - t.X)) / w);
	const std::int32_t yCount = CeilUp(static_cast<double>(std::abs(f.Y - t.Y)) / h);
	SetOrigin(f.X, t.Y);
	SetGridSize(xCount, yCount, 5);
}

GridPixel TDiamondGrid::CellToPixel(
    const rCell3Rec &cell, bool useOwn, std::int32_t yCount, std::int32_t ox, std::int32_t oy) const
{
	const auto out = [](std::int32_t v) { return v < 0 || v > 1000; };
	if (out(cell.x) || out(cell.y) || out(cell.layer)) return { -1, -1, cell.layer };
	if (useOwn) yCount = YCount, ox = OX, oy = OY;
	const double w = CellW / 2.0, h = CellH / 2.0;
	// Cells count from 1, so cell (1, 1) on layer 1 has its top vertex at the grid's top corner.
	const auto px = static_cast<std::int32_t>(std::trunc(yCount * w + (cell.x - cell.y) * w + ox));
	const auto py = static_cast<std::int32_t>(std::trunc((cell.x + cell.y - 2) * h + oy - (cell.layer - 1) * 30.0));
	return { px, py, cell.layer };
}

rCell3Rec TDiamondGrid::PointToCell(std::int32_t px, std::int32_t py, std::int32_t layer) const
{
	const double w = CellW / 2.0, h = CellH / 2.0;
	if (w == 0 || h == 0) return { 0, 0, layer };
	const double c = Corners[1].X;
	// Inverse of CellToPixel on layer 1, measured from the top corner, so SetGridSize must have
	// run. The result is not limited to the grid's counts.
	const double u = (px - c) / (2 * w) + py / (2 * h) + 1;
	const double v = py / (2 * h) - (px - c) / (2 * w) + 1;
	const auto cellOf = [](double a) {
		const auto t = static_cast<std::int32_t>(std::trunc(a));
		// Truncation alone would put -0.5 and 0.5 both in cell 0; the step down gives -1 for the
		// first.
		return a >= 0 ? t : t - 1;
	};
	return { cellOf(u), cellOf(v), layer };
}

GridPoint TDiamondGrid::CellCentre(std::int32_t x, std::int32_t y) const
{
	const GridPixel p = CellToPixel(MakeCell3(x, y, 1));
	return { p.X, p.Y + CellH / 2 };
}

} // namespace orvel
