// The player's walking paths in the city: the building grid read by the grid path search.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "features/village/Yorva_Architecture.h"

namespace orvel {

// The city grid as the path search reads it: roads and buildings 117 and 122 are free, the
// floor's rectangle bounds the nodes, the view does not, and a straight line may not reach
// farther than the city's step from its start.
class CityPathReader final : public GridPathReader {
public:
	CityPathReader(const TArchitectureMng &m, int floor)
	    : m_(m)
	    , floor_(floor)
	{
	}
	bool IsCellFree(GridPoint cell, bool) const override
	{
		const std::uint8_t v = m_.GetGridCell(cell, floor_, true);
		return v == 0 || (v >= 241 && v <= 248);
	}
	bool InFloorRect(GridPoint cell) const override { return m_.IsInFloorRect(cell, floor_); }
	bool InView(GridPoint) const override { return true; }
	bool StepBlocked(GridPoint from, GridPoint to) const override
	{
		const GridPoint a = m_.CellToPixel(from), b = m_.CellToPixel(to);
		return std::abs(b.X - a.X) >= kReachX || std::abs(b.Y - a.Y) >= kReachY;
	}
	GridPoint NodeOffset() const override { return { 20, 24 }; }

private:
	static constexpr std::int32_t kReachX = 701, kReachY = 601;
	const TArchitectureMng &m_;
	int floor_;
};

void TArchitectureMng::FindPath(
    GridPoint Start, GridPoint Goal, int Mode, std::int32_t Max, int &Count, std::span<GridPoint> Path, int Floor)
{
	Count = 0;
	if (Max < 1 || Path.empty()) return;
	if (!finder_) finder_ = std::make_unique<TGridPathFinder>();
	const std::size_t most = std::min<std::size_t>(Path.size(), static_cast<std::size_t>(Max) + 1);
	const CityPathReader reader(*this, Floor);
	finder_->FindPath(reader, PointToCell(Start.X, Start.Y), PointToCell(Goal.X, Goal.Y), Mode, Path.first(most), Count);
}

} // namespace orvel
