// Small parts of a window surface sent to an X window without a round trip (SDL back
// end, X11 only).
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/Display.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvel::platform::sdl {

// 16-bit RGB565 pixels in a 32-bit window format exactly as SDL's blit converts them: the
// table is SDL's own conversion of every value, split by byte (each byte's share adds up,
// as SDL's own tables do). Where the format is red, green, blue from the top and SDL's
// values follow its rule (each field times 255 over its largest value, rounded down; green
// in two halves of three bits), eight pixels at a time are worked out instead.
class Rgb565To32 {
public:
	// Nothing where SDL's conversion into the format cannot be had or does not split so.
	static std::unique_ptr<Rgb565To32> For(std::uint32_t sdlFormat);
	std::uint32_t Format() const { return format_; }
	void Row(std::uint32_t *to, const std::uint16_t *from, int count) const { Convert<false>(to, from, count); }
	// As Row, into memory another process reads next (a shared segment), `to` on a 16-byte
	// boundary: stored past the caches, so no line is fetched only to be overwritten.
	// StreamedDone after the rows.
	void RowStreamed(std::uint32_t *to, const std::uint16_t *from, int count) const
	{
		Convert<true>(to, from, count);
	}
	// The streamed rows are in memory before anything sent after this tells of them.
	static void StreamedDone()
	{
#if defined(__SSE2__)
		_mm_sfence();
#endif
	}

private:
	Rgb565To32() = default;
	std::uint32_t At(std::uint16_t v) const { return low_[v & 0xFFu] + high_[v >> 8]; }
	// The rule worked out for one value (see the class).
	std::uint32_t Ruled(std::uint16_t v) const
	{
		const std::uint32_t r = ((v >> 11) * 1053u) >> 7, b = ((v & 31u) * 1053u) >> 7;
		const std::uint32_t g = ((((v >> 8) & 7u) * 259u) >> 3) + ((v >> 5) & 7u) * 4u;
		return alpha_ | r << 16 | g << 8 | b;
	}
	template <bool Streamed> void Convert(std::uint32_t *to, const std::uint16_t *from, int count) const
	{
		int i = 0;
#if defined(__SSE2__)
		if (ruled_) {
			const __m128i fives = _mm_set1_epi16(31), threes = _mm_set1_epi16(7);
			const __m128i five = _mm_set1_epi16(1053), high = _mm_set1_epi16(259);
			const __m128i top = _mm_set1_epi16(static_cast<short>(alpha_ >> 16));
			for (; i + 8 <= count; i += 8) {
				const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
				const __m128i r = _mm_srli_epi16(_mm_mullo_epi16(_mm_srli_epi16(v, 11), five), 7);
				const __m128i b = _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(v, fives), five), 7);
				const __m128i g = _mm_add_epi16(
				    _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi16(v, 8), threes), high), 3),
				    _mm_slli_epi16(_mm_and_si128(_mm_srli_epi16(v, 5), threes), 2));
				const __m128i low = _mm_or_si128(_mm_slli_epi16(g, 8), b);
				const __m128i up = _mm_or_si128(top, r);
				auto *at = reinterpret_cast<__m128i *>(to + i);
				if constexpr (Streamed) {
					_mm_stream_si128(at, _mm_unpacklo_epi16(low, up));
					_mm_stream_si128(at + 1, _mm_unpackhi_epi16(low, up));
				} else {
					_mm_storeu_si128(at, _mm_unpacklo_epi16(low, up));
					_mm_storeu_si128(at + 1, _mm_unpackhi_epi16(low, up));
				}
			}
		}
#endif
		for (; i < count; ++i)
			to[i] = At(from[i]);
	}

	std::uint32_t format_ = 0;
	bool ruled_ = false; // Ruled gives every value
	std::uint32_t alpha_ = 0; // the bits above red, as SDL sets them
	std::array<std::uint32_t, 256> low_ {};
	std::array<std::uint32_t, 256> high_ {};
};

// SDL's update of a window surface waits for the X server (its shared-memory image may
// not change while the server reads it). Parts small enough to travel in the request
// itself need no wait: the pixels are copied into it as it is made. Through xcb where it
// can (nothing is read back, so the loop's next wait need not look at the connection),
// else through Xlib. Where the server has the shared-memory extension, bigger parts go
// through a segment of this program's own, whose reading the next frame awaits.
class X11SurfaceParts {
public:
	// Nothing where the window is not an X11 one or libX11 lacks what this needs.
	static std::unique_ptr<X11SurfaceParts> For(SDL_Window *window);
	~X11SurfaceParts();
	X11SurfaceParts(const X11SurfaceParts &) = delete;
	X11SurfaceParts &operator=(const X11SurfaceParts &) = delete;

	// Whether parts of this many pixels are cheaper sent than shared.
	static bool Worth(long pixels);
	// Sends the rectangles of the window's surface to the window; false (nothing sent)
	// when the surface is not in a form this can send.
	bool Send(SDL_Surface *surface, std::span<const SDL_Rect> parts);
	// Whether the server takes parts through shared memory (the MIT-SHM extension over
	// xcb): then parts too big for Send go through SendShared, without SDL's wait.
	bool Shares() const;
	// As Send, through a shared segment; false (nothing sent) when it cannot be had, and
	// Shares() then says whether to try again.
	bool SendShared(SDL_Surface *surface, std::span<const SDL_Rect> parts);
	// Parts of a 16-bit picture (rows of pitchPixels) converted straight into what the
	// server reads, each drawn at `at` plus its place in the picture: through the segment
	// where the server shares one and has read the last parts from it, else in the request
	// for parts up to Worth(). The window's surface (`surface`) is left as it was. False
	// (nothing sent) when neither can take them.
	bool SendConverted(const SDL_Surface &surface, const std::uint16_t *pixels, int pitchPixels, Point at,
	    std::span<const Rect> parts, const Rgb565To32 &convert);

private:
	struct Lib;
	X11SurfaceParts() = default;
	std::unique_ptr<Lib> lib_;
};

} // namespace orvel::platform::sdl
