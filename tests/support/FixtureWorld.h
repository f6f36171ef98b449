// Writers of the scene map's packs for tests: ".Map" entries of "Data\Ground.MMG", ".wem"
// entries of "Data\Wem.MMG" and ".swm" entries of "Data\Swm.dat", byte by byte in the
// layouts the loaders read.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {

struct MapPlacementSpec {
	std::uint16_t picNo = 0, x = 0, y = 0;
};
struct MapSoundAreaSpec {
	std::uint16_t cellX = 0, cellY = 0;
	std::uint8_t soundNo = 0, range = 0;
};
struct MapGroundObjSpec {
	std::int32_t objNo = 0;
	std::int16_t x = 0, y = 0;
};
struct MapRegionSpec {
	std::uint8_t regionNo = 0;
	std::uint16_t left = 0, top = 0, right = 0, bottom = 0;
};
struct MapLayoutCellSpec {
	std::uint16_t floorNo = 0, objNo = 0;
	std::uint8_t floorLetter = 0, objOffset = 0, objLetter = 0;
	std::int32_t depth = 0;
};

struct MapEntrySpec {
	std::int32_t width = 700, height = 500;
	std::vector<MapPlacementSpec> placements;
	std::uint16_t cols = 35, rows = 25;
	// Column by column; empty fills every cell with `fill`.
	std::vector<std::uint8_t> cells;
	std::uint8_t fill = 1;
	std::vector<MapSoundAreaSpec> soundAreas;
	std::vector<MapGroundObjSpec> groundObjs;
	std::uint8_t reserved1 = 7, reserved2 = 9;
	std::vector<MapRegionSpec> regions;
	std::string label = "Town";
	std::int32_t reserved3 = 11, reserved4 = 12;
	std::uint8_t keyR = 255, keyG = 0, keyB = 255;
	// With a layout block when mode is not 0: rows x cols cells, row by row.
	std::uint8_t layoutMode = 0, layoutRows = 0, layoutCols = 0;
	std::vector<MapLayoutCellSpec> layoutCells;
	// Writes the block in mode 0 too (an empty layout that still marks the map).
	bool layoutBlock = false;
};

std::string MapEntryBytes(const MapEntrySpec &spec);

struct WemSpec {
	std::int32_t picNo = 0, reserved = 0, depthUnits = 0;
	std::uint8_t frameCount = 1;
	std::uint16_t frameInterval = 100, width = 40, height = 40;
	std::uint8_t blend = 255, layer = 1;
	int startFrame = -1; // -1 leaves the optional byte out
};

std::string WemEntryBytes(const WemSpec &spec);

struct SwmSpec {
	std::uint8_t version = 2;
	std::int32_t pictureNumber = 0, baseOffsetX = 0, baseOffsetY = 0;
	std::uint8_t stageCount = 1;
	std::uint16_t stageInterval = 500;
	std::uint8_t extraA = 1, extraB = 2, extraC = 3;
	std::vector<std::pair<std::int16_t, std::int16_t>> footprint;
	std::vector<std::int16_t> columns;
	std::vector<std::int16_t> columnDepths; // each column's second value, 0 when missing
	std::uint16_t maxValue = 9;
	std::uint8_t sizeX = 2, sizeY = 2, extraD = 4, variant = 0;
	// Writes the fields up to and including the footprint only.
	bool stopAfterFootprint = false;
};

std::string SwmEntryBytes(const SwmSpec &spec);

} // namespace orvel::test
