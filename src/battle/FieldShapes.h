// The range and area shapes of battle skills (battle engine): each shape is a walk that
// visits cells in a fixed order from a fighter's cell. Drawing hands every visited cell to
// the cell marker; the test mode runs the same walk and answers whether one cell is met.
// The walks never clip to the grid.
#pragma once

#include <cstdint>
#include <functional>

#include "world/CellGrid.h"

namespace orvel {

// Called for each visited cell; answering true ends the walk.
using CellVisitor = std::function<bool(GridCell)>;
// Whether a cell may carry a range or area of the field-side kinds (a cell of a kind other
// than 0 inside the grid).
using CellUsable = std::function<bool(GridCell)>;

// What a range walk needs besides the fighter's cell.
struct RangeWalk {
	std::uint8_t Kind = 0; // skill record byte 114, 0..11
	std::int32_t Level = 0; // the fighter's level in the skill; 0 gives no cells
	std::uint8_t SizeByte = 1; // the fighter's body size in cells
	std::uint8_t MinDistance = 0; // range kind 11
	bool TestMode = false; // kind 10 visits the fighter's own cell only in test mode
};

// Walks the range around From in its order; kinds outside 0..11 visit nothing. Kind 9 needs
// Usable (no cell is usable without it).
void WalkRange(const RangeWalk &Walk, GridCell From, const CellUsable &Usable, const CellVisitor &Visit);
// The test mode: true as soon as the walk reaches Cell.
bool RangeWalkMeets(const RangeWalk &Walk, GridCell From, GridCell Cell, const CellUsable &Usable);
// Range kind 9's test: the cell lies on the left or right side of the fighter (not its own).
bool IsInFieldSides(std::int32_t FromX, std::int32_t FromY, std::int32_t CellX, std::int32_t CellY);

// An area walk: the cells one use of a skill affects once aimed at Aim.
struct AreaWalk {
	std::uint8_t AreaKind = 0; // skill record byte 116
	std::uint8_t RangeKind = 0; // skill record byte 114
	std::int32_t Size = 1; // the area size (or the skill level, by kind)
	std::uint8_t SizeByte = 1; // the fighter's body size
	// The target collection's order: area 4 range-tests the aimed cell, area 99 and area 10
	// keep their own orders, and area 2 of a large fighter adds its line after the band.
	bool ForTargets = false;
};

// Where a visited cell needs the range test before it counts.
enum class AreaCellTest : std::uint8_t { None, Range };
using AreaVisitor = std::function<bool(GridCell, AreaCellTest)>;

// Walks the area from the fighter on Fighter aimed at Aim; area kind 3 and unknown kinds
// visit nothing (the whole range is their area). Usable is read by area kind 7 with range
// kind 9. Answers false when the walk refused to start (area 2 of the target collection off
// its line), else true.
bool WalkArea(const AreaWalk &Walk, GridCell Fighter, GridCell Aim, const CellUsable &Usable, const AreaVisitor &Visit);

// The area size by area kind: 2 for kind 9, 1 for kinds 0, 1, 4 and 5, else the level.
std::int32_t AreaSizeOf(std::uint8_t AreaKind, std::int32_t Level);

} // namespace orvel
