// The house's walking paths: the furniture manager's floor grid read by the grid path
// search.
#include "features/housing/Zello_Furniture.h"

namespace orvel {

// A floor's grid as the path search reads it: layer 1, the floor's rectangle, the view.
class FurnitureGridReader final : public GridPathReader {
public:
	FurnitureGridReader(const TZello_FurnitureMng &m, int floor, std::int32_t left, std::int32_t top,
	    std::int32_t width, std::int32_t height)
	    : m_(m)
	    , floor_(floor)
	    , left_(left)
	    , top_(top)
	    , right_(left + width)
	    , bottom_(top + height)
	    , inUse_(m.host_ != nullptr ? m.host_->PieceInUse() : 0)
	{
	}
	bool IsCellFree(GridPoint cell, bool forLine) const override
	{
		const std::uint8_t v = m_.GetGridCell({ cell.X, cell.Y, 1 }, floor_);
		if (v == 0 || (v >= 241 && v <= 248)) return true;
		// The piece the player uses lets the player walk off it over its own cells.
		return forLine && inUse_ != 0 && v == inUse_;
	}
	bool InFloorRect(GridPoint cell) const override { return m_.IsInFloorRect({ cell.X, cell.Y, 1 }, floor_); }
	bool InView(GridPoint cell) const override
	{
		const GridPixel p = m_.CellToPixel(MakeCell3(cell.X, cell.Y, 1));
		return p.X >= left_ && p.X <= right_ && p.Y >= top_ && p.Y <= bottom_;
	}
	bool StepBlocked(GridPoint, GridPoint) const override { return false; }
	GridPoint NodeOffset() const override { return { 26, 14 }; }

private:
	const TZello_FurnitureMng &m_;
	int floor_;
	std::int32_t left_, top_, right_, bottom_;
	std::uint16_t inUse_;
};

void TZello_FurnitureMng::FindPath(GridPoint start, GridPoint goal, int mode, std::int32_t viewLeft,
    std::int32_t viewTop, std::int32_t viewWidth, std::int32_t viewHeight, int &count, std::span<GridPoint> path,
    int floor)
{
	count = 0;
	if (!finder_) finder_ = std::make_unique<TGridPathFinder>();
	rCell3Rec from = PointToCell(start.X, start.Y, 1);
	if (host_ != nullptr && host_->PieceInUse() != 0) from.x += 1, from.y += 1;
	const rCell3Rec to = PointToCell(goal.X, goal.Y, 1);
	const FurnitureGridReader reader(*this, floor, viewLeft, viewTop, viewWidth, viewHeight);
	finder_->FindPath(reader, { from.x, from.y }, { to.x, to.y }, mode, path, count);
}

} // namespace orvel
