// Small 16-bit pixel blocks for the blit and font tests: exact-size storage (so the
// sanitizer sees any stray access) and a few pattern and comparison helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvel::test {

struct Canvas {
	int W = 0;
	int H = 0;
	std::vector<std::uint16_t> Px;

	Canvas(int w, int h, std::uint16_t fill = 0)
	    : W(w)
	    , H(h)
	    , Px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill)
	{
	}
	std::uint16_t *Bits() { return Px.data(); }
	const std::uint16_t *Bits() const { return Px.data(); }
	int Pitch() const { return W * 2; }
	std::uint16_t &At(int x, int y) { return Px[static_cast<std::size_t>(y) * W + x]; }
	std::uint16_t At(int x, int y) const { return Px[static_cast<std::size_t>(y) * W + x]; }
	int CountNot(std::uint16_t value) const
	{
		int n = 0;
		for (std::uint16_t p : Px)
			n += p != value ? 1 : 0;
		return n;
	}
	// One character per pixel: '.' for `background`, '#' for anything else.
	std::string Rows(std::uint16_t background = 0) const
	{
		std::string out;
		for (int y = 0; y < H; ++y) {
			for (int x = 0; x < W; ++x)
				out += At(x, y) == background ? '.' : '#';
			out += '\n';
		}
		return out;
	}
};

// A source whose every pixel is distinct and non-zero.
inline Canvas PatternCanvas(int w, int h)
{
	Canvas c(w, h);
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			c.At(x, y) = static_cast<std::uint16_t>(0x1000 + y * 64 + x + 1);
	return c;
}

} // namespace orvel::test
