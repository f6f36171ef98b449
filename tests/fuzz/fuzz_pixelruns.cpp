// Pixel-run tables ("Data\pxlbits.dat"): the header and records as loaded, then plotted
// from a source picture into a destination of sizes the input picks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "gfx/PixelRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::size_t srcPixels = input.U16() % 8192, dstPixels = input.U16() % 8192;
	orvel::fuzz::WriteGameFile("Data\\pxlbits.dat", input.Rest());
	orvel::LoadPixelRuns();
	std::vector<std::uint16_t> src(srcPixels, 0x1234), dst(dstPixels);
	orvel::PlotPixelRuns(src, dst, orvel::PixelRuns, orvel::PixelRunHeader);
	orvel::FreePixelRuns();
	return 0;
}
