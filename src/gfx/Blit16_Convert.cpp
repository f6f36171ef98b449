// Copies of the RGB565 back buffer to the screen's depth (15, 16, 24 or 32 bits).
#include <cstring>

#include "gfx/Blit16.h"
#include "gfx/Blit16_Clip.h"
#include "gfx/FrameJournal.h"
#include "platform/AppState.h"

namespace orvel {

namespace {

// Bytes one screen pixel takes. 0 marks a depth ConvertRow has no case for, and both blits return
// on it before they divide a pitch by it.
int ConvertBytesPerPixel(std::int32_t Depth)
{
	switch (Depth) {
	case 15:
	case 16:
		return 2;
	case 24:
		return 3;
	case 32:
		return 4;
	default:
		return 0;
	}
}

// Depth must already have passed ConvertBytesPerPixel: the default case writes four bytes a pixel
// for anything but 24.
void ConvertRow(std::uint8_t *d, const std::uint16_t *s, std::int64_t w, std::int32_t Depth)
{
	switch (Depth) {
	case 16:
		std::memcpy(d, s, static_cast<std::size_t>(w) * 2);
		return;
	case 15:
		for (std::int64_t i = 0; i < w; ++i) {
			const std::uint16_t p = Rgb565To555(s[i]);
			// Stored a byte at a time, low byte first, so d needs no 16-bit alignment.
			d[2 * i] = static_cast<std::uint8_t>(p);
			d[2 * i + 1] = static_cast<std::uint8_t>(p >> 8);
		}
		return;
	default: {
		const int bpp = Depth == 24 ? 3 : 4;
		for (std::int64_t i = 0; i < w; ++i) {
			const std::uint16_t p = s[i];
			std::uint8_t *out = d + i * bpp;
			// Bytes go out blue, green, red. Each field moves to the top of its byte and the low
			// bits stay 0, so white 0xFFFF becomes 248, 252, 248.
			out[0] = static_cast<std::uint8_t>((p & 0x1F) << 3);
			out[1] = static_cast<std::uint8_t>(((p >> 5) & 0x3F) << 2);
			out[2] = static_cast<std::uint8_t>((p >> 11) << 3);
			if (bpp == 4) out[3] = 0;
		}
		return;
	}
	}
}

} // namespace

void BlitConvert16(std::int32_t Width, std::int32_t Height, void *DestBits, const std::uint16_t *SrcBits,
    std::int32_t Depth, std::int32_t DestPitch, std::int32_t SrcPitch)
{
	JournalBypass(DestBits, SrcBits);
	const int bpp = ConvertBytesPerPixel(Depth);
	if (platform::IsAppMinimised() || DestBits == nullptr || SrcBits == nullptr || bpp == 0 || DestPitch <= 0) return;
	// Every pixel of a row is converted (not only whole groups of four), bounded by both pitches.
	const std::int64_t w = std::min<std::int64_t>({ Width, blit16::PitchPixels(SrcPitch), DestPitch / bpp });
	// A negative width would turn into a huge size in ConvertRow's memcpy.
	if (w <= 0) return;
	auto *d = static_cast<std::uint8_t *>(DestBits);
	const std::uint16_t *s = SrcBits;
	// d steps in bytes but s in whole pixels, hence the halved source pitch.
	for (std::int32_t row = 0; row < Height; ++row, d += DestPitch, s += blit16::PitchPixels(SrcPitch))
		ConvertRow(d, s, w, Depth);
}

void BlitConvertClipped16(std::int32_t DestWidth, std::int32_t DestHeight, void *DestBits, const std::uint16_t *SrcBits,
    std::int32_t Depth, std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y,
    std::int32_t Width, std::int32_t Height, std::int32_t /*Reserved*/)
{
	JournalBypass(DestBits, SrcBits);
	const int bpp = ConvertBytesPerPixel(Depth);
	if (platform::IsAppMinimised() || DestBits == nullptr || SrcBits == nullptr || bpp == 0 || DestPitch <= 0) return;
	// Columns are held to what a row's pitch can store: 100 bytes at 24 bits give at most 33
	// pixels.
	const std::int64_t destW = std::min<std::int64_t>(DestWidth, DestPitch / bpp);
	const std::int64_t srcW = std::min<std::int64_t>(Width, blit16::PitchPixels(SrcPitch));
	blit16::BlitSpan span;
	// With X = -10, Width 100 and a 640-pixel destination, the span starts at source column 10,
	// destination column 0, and is 90 wide.
	if (!blit16::ClipBlit(destW, DestHeight, srcW, Height, X, Y, TRect { 0, 0, Width, Height }, span)) return;
	const std::int64_t srcStride = blit16::PitchPixels(SrcPitch);
	auto *d = static_cast<std::uint8_t *>(DestBits) + span.DstY * DestPitch + span.DstX * bpp;
	const std::uint16_t *s = SrcBits + span.SrcY * srcStride + span.SrcX;
	for (std::int64_t row = 0; row < span.H; ++row, d += DestPitch, s += srcStride)
		ConvertRow(d, s, span.W, Depth);
}

} // namespace orvel
