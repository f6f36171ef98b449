// A stand-in for the player's city grid `TArchitectureMng` until the city grid lands
// (composition root): it keeps the records by position and marks their footprints on a
// plain diamond grid.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "features/village/CityGrid.h"
#include "features/village/Yorva_Village.h"

namespace orvel {

class StandInCityGrid final : public CityGrid { // awaits: TArchitectureMng
public:
	void Clear() override;
	void Store(int Position, const rPlacedBuildingRec &Record, const TSceElementRec &Look, int Stage) override;
	void Forget(int Position) override;
	rPlacedBuildingRec *Record(int Position) override;
	const rPlacedBuildingRec *Record(int Position) const override;
	int Occupancy(int X, int Y) const override;
	GridCell Step(GridCell Cell, int Direction) const override;
	bool StageAccepts(int, int, int) const override { return true; }
	ScreenPoint CellPixel(int X, int Y) const override;
	void SetGridEdge(int) override { }
	GridCell CellAt(std::int32_t MapX, std::int32_t MapY) const override;
	int RoadAt(int X, int Y) const override;
	bool HasFreeRoadPiece() const override;

private:
	std::array<std::optional<rPlacedBuildingRec>, 101> records_;
	std::map<std::pair<int, int>, int> cells_;
};

} // namespace orvel
