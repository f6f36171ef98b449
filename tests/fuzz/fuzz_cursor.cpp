// Cursor files: animated cursors (RIFF "ACON" with their frames, rates and sequence) and
// single cursor or icon images, each frame looked up over time and drawn partly off a
// small surface.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "ui/AniCursor.h"
#include "ui/UiServices.h"

namespace {

void DrawAround(const orvel::TAniFrame &frame, std::int32_t x, std::int32_t y)
{
	std::vector<std::uint16_t> bits(64 * 48);
	const orvel::UiSurface surface { bits.data(), 64, 48 };
	orvel::DrawAniFrame(surface, frame, x, y);
	orvel::DrawAniFrame(surface, frame, -x, 48 - y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::int32_t x = static_cast<std::int8_t>(input.Byte()), y = static_cast<std::int8_t>(input.Byte());
	const std::uint32_t elapsed = input.U16() * 7u;
	const std::string_view file = input.Rest();
	if (const auto cursor = orvel::ReadAniCursor(file)) {
		for (std::uint32_t at : { 0u, elapsed, elapsed * 1000u })
			DrawAround(cursor->FrameAt(at), x, y);
	}
	if (const auto image = orvel::ReadCursorImage(file)) DrawAround(*image, x, y);
	return 0;
}
