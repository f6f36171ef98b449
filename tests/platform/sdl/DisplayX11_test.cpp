// The present's own 16- to 32-bit conversion against SDL's blit, which the window
// surface would otherwise take.
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/DisplayX11.h"

namespace orvel::platform::sdl {
namespace {

// Every 16-bit value through SDL's blit into the format.
std::vector<std::uint32_t> SdlConverted(const std::vector<std::uint16_t> &values, std::uint32_t format)
{
	std::vector<std::uint32_t> out(values.size());
	SDL_Surface *from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint16_t *>(values.data()),
	    static_cast<int>(values.size()), 1, 16, static_cast<int>(values.size() * 2), SDL_PIXELFORMAT_RGB565);
	SDL_Surface *to = SDL_CreateRGBSurfaceWithFormatFrom(
	    out.data(), static_cast<int>(out.size()), 1, 32, static_cast<int>(out.size() * 4), format);
	EXPECT_NE(from, nullptr);
	EXPECT_NE(to, nullptr);
	if (from != nullptr && to != nullptr) EXPECT_EQ(SDL_BlitSurface(from, nullptr, to, nullptr), 0);
	if (to != nullptr) SDL_FreeSurface(to);
	if (from != nullptr) SDL_FreeSurface(from);
	return out;
}

// A row on a 16-byte boundary, as the shared segment's rows start.
struct AlignedRow {
	explicit AlignedRow(std::size_t n)
	    : storage(n + 4)
	{
		auto at = reinterpret_cast<std::uintptr_t>(storage.data());
		pixels = storage.data() + (16 - at % 16) % 16 / 4;
	}
	std::vector<std::uint32_t> storage;
	std::uint32_t *pixels = nullptr;
};

TEST(Rgb565To32, RowsMatchSdlForEveryValueAndLength)
{
	std::vector<std::uint16_t> values(65536);
	for (std::size_t v = 0; v < values.size(); ++v)
		values[v] = static_cast<std::uint16_t>(v);
	// The vector loop's widths and the tail after it: a row of one, of a part's odd width,
	// of every value at once.
	const int lengths[] = { 1, 7, 8, 9, 15, 16, 17, 31, 33, 65536 };
	const std::uint32_t formats[] = { SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888,
		SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888 };
	int made = 0;
	for (const std::uint32_t format : formats) {
		SCOPED_TRACE(SDL_GetPixelFormatName(format));
		const std::unique_ptr<Rgb565To32> convert = Rgb565To32::For(format);
		if (convert == nullptr) continue;
		++made;
		EXPECT_EQ(convert->Format(), format);
		const std::vector<std::uint32_t> want = SdlConverted(values, format);
		for (const int n : lengths) {
			SCOPED_TRACE(n);
			// Rows start anywhere in the picture: each length from several first values.
			for (const std::size_t first : { std::size_t { 0 }, std::size_t { 3 }, std::size_t { 65536 } - n }) {
				const std::size_t count = static_cast<std::size_t>(n);
				if (first + count > values.size()) continue;
				AlignedRow plain(count), streamed(count);
				convert->Row(plain.pixels, values.data() + first, n);
				convert->RowStreamed(streamed.pixels, values.data() + first, n);
				Rgb565To32::StreamedDone();
				for (std::size_t i = 0; i < count; ++i) {
					ASSERT_EQ(plain.pixels[i], want[first + i]) << "value " << first + i;
					ASSERT_EQ(streamed.pixels[i], want[first + i]) << "value " << first + i;
				}
			}
		}
	}
	// The formats an X server's 24- and 32-bit visuals give SDL's window surface.
	EXPECT_GE(made, 2);
}

TEST(Rgb565To32, NoConversionIntoOtherPixelSizes)
{
	for (const std::uint32_t format : { SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8 })
		EXPECT_EQ(Rgb565To32::For(format), nullptr) << SDL_GetPixelFormatName(format);
}

} // namespace
} // namespace orvel::platform::sdl
