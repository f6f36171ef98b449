// The building placement manager of the player's city (village strategy): `TArchitectureMng`,
// the table of up to 100 placed-building records, the one occupancy grid of the city cells,
// the rectangles of the city floors, the diamond geometry between city cells and map pixels,
// the placement questions of the city code and the player's walking paths in the city.
// The server owns the city: the city messages fill the table; nothing here sends.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "features/housing/DiamondGrid.h"
#include "features/housing/GridPath.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_Village.h"

namespace orvel {

class TFBuilding;
class TFItem;
class TSwmData;

// A rectangle of city cells, all edges inclusive.
struct CityRect {
	std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
	bool operator==(const CityRect &) const = default;
};

// The scene-element number of a building's picture at a level: the level's picture word
// times 10, plus 1 for orientation 1; 0 for an id the table does not hold.
std::uint16_t BuildingLookNumber(const TFBuilding &Buildings, std::uint16_t Id, int Level, int Variant);

// The rectangle of a city building area 1..3; empty for any other number.
CityRect GetBuildingAreaRect(int Area);

// The cell steps of the city grid. Grid cell (gx, gy) is city cell (gx + 20, gy + 24).
constexpr GridPoint CellPlusX(std::int32_t x, std::int32_t y, std::int32_t n) { return { x + n, y }; }
constexpr GridPoint CellMinusX(std::int32_t x, std::int32_t y, std::int32_t n) { return { x - n, y }; }
constexpr GridPoint CellPlusY(std::int32_t x, std::int32_t y, std::int32_t n) { return { x, y + n }; }
constexpr GridPoint CellMinusY(std::int32_t x, std::int32_t y, std::int32_t n) { return { x, y - n }; }
constexpr GridPoint CellPlusXY(std::int32_t x, std::int32_t y, std::int32_t n) { return { x + n, y + n }; }
constexpr GridPoint CellToGridXY(std::int32_t x, std::int32_t y) { return { x - 20, y - 24 }; }
constexpr GridPoint GridToCellXY(std::int32_t gx, std::int32_t gy) { return { gx + 20, gy + 24 }; }
// The one-cell step in a townsperson's direction 1..4 (1 -x, 2 +y, 3 -y, 4 +x; 1/4 and 2/3
// opposite); the cell itself for any other direction.
constexpr GridPoint TownStep(GridPoint c, int dir)
{
	switch (dir) {
	case 1:
		return CellMinusX(c.X, c.Y, 1);
	case 2:
		return CellPlusY(c.X, c.Y, 1);
	case 3:
		return CellMinusY(c.X, c.Y, 1);
	case 4:
		return CellPlusX(c.X, c.Y, 1);
	default:
		return c;
	}
}
GridPoint GridPlusXClamped(std::int32_t gx, std::int32_t gy, std::int32_t n);
GridPoint GridMinusXClamped(std::int32_t gx, std::int32_t gy, std::int32_t n);
GridPoint GridPlusYClamped(std::int32_t gx, std::int32_t gy, std::int32_t n);
GridPoint GridMinusYClamped(std::int32_t gx, std::int32_t gy, std::int32_t n);

class TArchitectureMng final : public CityGrid {
public:
	static constexpr int kSlots = 100;
	static constexpr int kGridX = 34, kGridY = 22;
	static constexpr std::uint8_t kOutside = 255;

	TArchitectureMng();
	~TArchitectureMng() override;
	TArchitectureMng(const TArchitectureMng &) = delete;
	TArchitectureMng &operator=(const TArchitectureMng &) = delete;

	// Set-up and geometry.
	void SetItemTable(const TFItem *Items) { items_ = Items; }
	// The building table and the scene elements that give a building its picture and footprint.
	void SetLooks(const TFBuilding *Buildings, TSwmData *Elements)
	{
		buildings_ = Buildings;
		elements_ = Elements;
	}
	void SetCellSize(std::int32_t W, std::int32_t H) { grid_.SetCellSize(W, H); }
	void SetGridSize(std::int32_t X, std::int32_t Y) { grid_.SetGridSize(X, Y, 1); }
	void FitGridToArea(std::int32_t W, std::int32_t H) { grid_.FitGridToArea(W, H); }
	bool SetupGrid(std::int32_t CellW, std::int32_t CellH, std::int32_t AreaW, std::int32_t AreaH)
	{
		return grid_.SetupGrid(CellW, CellH, AreaW, AreaH);
	}
	void SetOrigin(std::int32_t X, std::int32_t Y) { grid_.SetOrigin(X, Y); }
	void SetEditMode(std::uint8_t Mode);
	void PutBackHeldPiece();
	const TDiamondGrid &Grid() const { return grid_; }
	std::uint8_t EditMode() const { return editMode_; }
	std::uint16_t Count() const { return count_; }
	// The city floor (0..3) the city-grid answers use: the event manager's city layer.
	void SetCityFloor(int Floor) { cityFloor_ = Floor >= 0 && Floor <= 3 ? Floor : cityFloor_; }
	int CityFloor() const { return cityFloor_; }

	GridPoint CellToPixel(GridPoint Cell) const;
	GridPoint PointToCell(std::int32_t X, std::int32_t Y) const;
	GridPoint PixelToCell(std::int32_t X, std::int32_t Y) const { return PointToCell(X - grid_.OX, Y - grid_.OY); }
	// Path[1..Count] from cells to the map pixels of their centres.
	void CellsToPixels(std::span<GridPoint> Path, int Count) const;
	// The staggered scene cell at which an element anchored at scene cell (AnchorX, AnchorY)
	// shows the building cell.
	GridCell BuildingCellToSceneCell(GridPoint Cell, std::int32_t AnchorX, std::int32_t AnchorY) const;
	void UpdateHover(std::int32_t X, std::int32_t Y) { hover_ = PointToCell(X - grid_.OX, Y - grid_.OY); }
	GridPoint HoverCell() const { return hover_; }

	// Floors.
	void SetFloorRect(const CityRect &Rect, int Floor);
	CityRect FloorRect(int Floor) const;
	bool IsInFloorRect(GridPoint Cell, int Floor) const;
	bool IsInBuildRect(std::uint16_t Id, std::int32_t X, std::int32_t Y, int Floor) const;
	// Floor 1..3: the city cell of grid cell (gx, gy) lies in the floor's rectangle.
	bool IsGridCellInFloor(std::int32_t Gx, std::int32_t Gy, int Floor) const;

	// The table.
	std::uint16_t FindFreeSlot() const;
	void ClearAll();
	void ClearGrid();
	// 0 allowed; -1 refused outright; 1 outside the building area; 2 a footprint cell is taken.
	std::int8_t CheckPlacement(const rPlacedBuildingRec &Rec, std::uint16_t Index, bool SkipSlot, int Floor) const;
	std::int8_t CheckArea(const rPlacedBuildingRec &Rec, int Floor) const;
	std::int8_t AddBuilding(std::uint16_t Index, const rPlacedBuildingRec &Rec, int Floor);
	bool RemoveBuilding(std::uint16_t Index);
	std::int8_t CanRemoveBuilding(std::uint16_t Index) const;
	void SetBuildingState(std::uint16_t Id, std::uint16_t Index, std::uint8_t State, std::uint16_t Value, std::uint8_t Level);
	std::uint8_t FindBuildingById(std::uint16_t Id, int Floor, int Flag) const;
	const rPlacedBuildingRec &Slot(int Index) const { return table_[static_cast<std::size_t>(Index >= 0 && Index <= kSlots ? Index : 0)]; }

	// The grid.
	bool IsCellBlocked(GridPoint Cell, int Code, int IgnoreIndex, int Floor) const;
	bool IsFootprintBlocked(GridPoint Cell, const rPlacedBuildingRec &Rec, int IgnoreIndex, int Floor) const;
	bool MarkFootprint(const rPlacedBuildingRec &Rec, std::uint8_t Value, int Floor);
	// The grid byte at a city cell; with Filter roads and buildings 117 and 122 read as free.
	std::uint8_t GetGridCell(GridPoint Cell, int Floor, bool Filter) const;
	std::uint8_t GetGridCellRaw(GridPoint GridCellAt, int Floor, bool Filter) const;
	bool SetGridCell(GridPoint Cell, std::uint8_t Value, int Floor);

	// Walking: Start and Goal are map pixels minus the origin; Path[1..Count] city cells.
	void FindPath(GridPoint Start, GridPoint Goal, int Mode, std::int32_t Max, int &Count, std::span<GridPoint> Path,
	    int Floor);

	// What the city code asks of the grid.
	void Clear() override { ClearAll(); }
	void Store(int Position, const rPlacedBuildingRec &Record, const TSceElementRec &Look, int Stage) override;
	void Forget(int Position) override;
	rPlacedBuildingRec *Record(int Position) override;
	const rPlacedBuildingRec *Record(int Position) const override;
	int Occupancy(int X, int Y) const override { return GetGridCell({ X, Y }, cityFloor_, false); }
	GridCell Step(GridCell Cell, int Direction) const override;
	bool StageAccepts(int Column, int Row, int Stage) const override { return IsGridCellInFloor(Column, Row, Stage); }
	ScreenPoint CellPixel(int X, int Y) const override;
	void SetGridEdge(int Stage) override { SetFloorRect(GetBuildingAreaRect(Stage), cityFloor_); }
	GridCell CellAt(std::int32_t MapX, std::int32_t MapY) const override
	{
		const GridPoint p = PixelToCell(MapX, MapY);
		return { p.X, p.Y };
	}
	// Road pieces stand in the grid as 100 + their slot.
	int RoadAt(int X, int Y) const override
	{
		const int occupant = Occupancy(X, Y);
		return occupant > 100 && occupant <= 200 ? occupant - 100 : 0;
	}
	bool HasFreeRoadPiece() const override;
	std::uint64_t Revision() const override { return revision_; }

	// The world entry's set-up: cells of 100 by 50 pixels around a 2950 by 1800 area, the
	// floors 1 to 3 on the building areas 1 to 3, the origin moved by (49, -148), edit mode 1.
	void SetUpForEntry(const TFItem *Items);
	// The set-up of the manager the player is made with, before any world entry: the same
	// grid and origin with floor 0 alone, on the house grid's area 3.
	void SetUpForPlayer(const TFItem *Items);

private:
	void SetUp(const TFItem *Items, bool ForEntry);
	friend class CityPathReader;
	struct Footprint {
		int Rows = 0, Columns = 0;
	};
	// Rows along -y and columns along +x of the building's picture; none when the building
	// table lacks the id or the picture element is missing.
	std::optional<Footprint> FootprintOf(const rPlacedBuildingRec &Rec) const;
	// The footprint cells in walk order; false at the first one Visit refuses.
	template <typename Visit> static bool WalkFootprint(const rPlacedBuildingRec &Rec, Footprint F, Visit &&visit);
	std::uint8_t ReadGridCell(std::int32_t Gx, std::int32_t Gy, bool Filter) const;
	bool WriteGridCell(std::int32_t Gx, std::int32_t Gy, std::uint8_t Value);
	// A revision no grid had before (the cells or the floors changed).
	static std::uint64_t NewRevision();

	TDiamondGrid grid_;
	std::uint16_t count_ = 0;
	std::array<rPlacedBuildingRec, kSlots + 1> table_ {};
	GridPoint hover_ {};
	std::uint8_t editMode_ = 0;
	std::array<std::array<std::uint8_t, kGridY + 1>, kGridX + 1> cells_ {}; // [gx][gy]
	std::array<CityRect, 4> floorRects_ {};
	std::uint64_t revision_ = NewRevision();
	std::uint16_t heldIndex_ = 0;
	int cityFloor_ = 1;
	const TFItem *items_ = nullptr;
	const TFBuilding *buildings_ = nullptr;
	TSwmData *elements_ = nullptr;
	std::unique_ptr<TGridPathFinder> finder_;
};

} // namespace orvel
