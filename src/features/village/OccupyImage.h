// The cell flag `TOccupyImage` of the strategic map (village subsystem): the flag of a
// reserved world cell. Pointed at it shows the cell's name and coordinates; clicked it asks
// to found a city or to colonize on the player's own reserved cell, or opens the cell's
// menu of a cell others may rob.
#pragma once

#include <cstdint>
#include <string>

#include "items/Jarvo_item.h"

namespace orvel {

class TVillageStrategicMap;

// The caption lines of a hovered cell: its name and its x and y; empty for a cell off the
// map or one with nothing to show.
struct OccupyCellInfo {
	bool Shown = false;
	std::string Name, X, Y;
};

class TOccupyImage final : public TJarvo_itemObject {
public:
	explicit TOccupyImage(TVillageStrategicMap *Owner);

	std::int32_t FlagPic = -1, SubTownPic = -1;
	std::int32_t CellX = 0, CellY = 0;
	// The cell's corner on the map picture and its column and row in 16-pixel scroll units.
	std::uint16_t MapLeft = 0, MapTop = 0, ScrollCol = 0, ScrollRow = 0;
	bool Hovered = false, Pressed = false;

	void SetCell(int X, int Y);
	OccupyCellInfo CellInfo() const;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Click() override;

private:
	TVillageStrategicMap *owner_ = nullptr;
};

} // namespace orvel
