// Pixel-run pictures: the precomputed row remapping of "Data\pxlbits.dat". Each record
// names a source and a destination row and, per pair of source pixels, how many times
// each of the two is written (none, once or twice), so a picture is resized and reshaped
// row by row without arithmetic per pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orvel {

struct TPixelRunHeader {
	std::int32_t SrcWidth = 0; // pixels a source row; the source pitch is SrcWidth x 2
	std::int32_t Reserved1 = 0;
	std::int32_t DstWidth = 0; // pixels a destination row
	std::int32_t Reserved2 = 0;
	std::int32_t RecordCount = 0;
};

// The loaded header (all zero while nothing is loaded) and the row records after it.
extern TPixelRunHeader PixelRunHeader;
extern std::vector<std::uint8_t> PixelRuns;

// Loads "Data\pxlbits.dat" when it exists. A file too short for its header, or with a
// width or count that cannot be right, is refused with a warning and nothing is loaded.
void LoadPixelRuns();
void FreePixelRuns();

// Applies the records from Src to Dst. Records are applied in file order (a later one
// wins); only whole records that Runs holds are used, and rows or writes that fall
// outside either buffer are left out.
void PlotPixelRuns(std::span<const std::uint16_t> Src, std::span<std::uint16_t> Dst, std::span<const std::uint8_t> Runs,
    const TPixelRunHeader &Header);

} // namespace orvel
