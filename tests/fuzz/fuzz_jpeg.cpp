// JPEG files: the decoder alone (whole picture through its strip plan, regions at and
// past the edges, horizontal strips) and the picture cache's tiles of the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "support/NeutralPicCacheHost.h"
#include "gfx/Kilpa_jil.h"
#include "gfx/Kilpa_texmgr.h"

namespace {

// Pictures larger than this decode only in parts: a whole decode of a huge picture costs
// time, not coverage.
constexpr std::int64_t WholeLimit = 1 << 20;

void DecodeParts(orvel::TIJL_JpgToBmp &jpg, std::uint8_t mode, std::uint32_t tint)
{
	const std::int32_t w = jpg.Width(), h = jpg.Height();
	if (std::int64_t { w } * h <= WholeLimit) (void)jpg.DecodeRect({ 0, 0, w, h }, tint);
	if (!jpg.Ready()) return;
	// A region that hangs over the picture's edges.
	const std::int32_t side = 1 + mode % 48;
	const orvel::TRect over { w - side / 2, h - side / 2, w + side / 2 + 1, h + side / 2 + 1 };
	std::vector<std::uint16_t> out(std::size_t(over.Width()) * over.Height());
	(void)jpg.DecodeRectTo16(out, over, tint);
	// Strips of a few rows, the way large regions are cut.
	const std::int32_t stripWidth = std::min(w, 256);
	std::vector<std::uint8_t> bgr(std::size_t(orvel::TIJL_JpgToBmp::BgrRowSize(stripWidth)) * 8);
	for (std::int32_t top = 0; top < std::min(h, 64) && jpg.Ready(); top += 8)
		(void)jpg.DecodeRectBgr(bgr, { 0, top, stripWidth, top + 8 });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint8_t mode = input.Byte();
	const std::uint32_t tint = input.Byte() * 0x010203u;
	const std::string_view file = input.Rest();

	orvel::TIJL_JpgToBmp jpg;
	if (jpg.LoadFromStream(file)) DecodeParts(jpg, mode, tint);

	orvel::TJarvo_CachePicDB cache;
	cache.LoadJpgFromStream(file, "fuzz");
	const std::int32_t index = cache.FindJpgPic("fuzz");
	const std::int32_t columns = std::min(cache.GetJpgTileCols(index), 8);
	const std::int32_t rows = std::min(cache.GetJpgTileRows(index), 8);
	for (std::int32_t column = 0; column < columns; ++column) {
		for (std::int32_t row = 0; row < rows; ++row) {
			cache.DecodeJpgTile(index, column, row, tint);
			(void)cache.GetJpgTilePixels(index, column, row);
		}
	}
	return 0;
}
