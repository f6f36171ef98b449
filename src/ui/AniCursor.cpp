// Animated cursor files (window and widget subsystem): the RIFF walk, the icon image
// decoder for 1-, 4-, 8-, 24- and 32-bit bitmaps, step timing and drawing.
#include "ui/AniCursor.h"

#include <algorithm>

#include "base/ByteReader.h"
#include "gfx/FrameJournal.h"

namespace orvel {

namespace {

// Turns the bytes of an animated cursor file into decoded frames with a list of timed steps, then
// picks a frame by elapsed time and plots it. ReadAniCursor walks the RIFF chunks and hands icons
// to ReadCursorImage, which checks the directory and passes the bitmap to AniDecodeBitmap. A pixel
// ends up as an RGB565 colour, an alpha and an invert flag, which DrawAniFrame combines with the
// screen. A refused image refuses the whole cursor. StepFrames and StepJiffies grow in pairs, and
// FrameAt relies on that.
constexpr std::uint32_t AniFourCC(const char (&s)[5])
{
	return static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[0]))
	    | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[1])) << 8)
	    | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[2])) << 16)
	    | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[3])) << 24);
}

// Keeps the top 5, 6 and 5 bits: (255, 128, 0) becomes 31, 32 and 0, packed as 0xFC00.
std::uint16_t AniRgb565(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
	return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

struct AniHeader {
	std::uint32_t Frames = 0, Steps = 0, DispRate = 0, Flags = 0;
};

// Gives 0 past the end, so the pixel and mask readers need no bounds check of their own.
std::uint8_t AniByteAt(std::string_view bytes, std::size_t at)
{
	return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}

// The colour of pixel x of a bitmap row (palette given for up to 8 bits).
void AniColourAt(std::string_view row, std::int32_t x, std::uint16_t bpp, const std::vector<std::uint32_t> &palette,
    std::uint8_t &r, std::uint8_t &g, std::uint8_t &b, std::uint8_t &a)
{
	a = 255;
	if (bpp == 32 || bpp == 24) {
		// Bytes are stored blue, green, red, then alpha at 32 bits. At 24 bits pixel 3 starts at
		// byte 9.
		const std::size_t at = static_cast<std::size_t>(x) * (bpp / 8);
		b = AniByteAt(row, at);
		g = AniByteAt(row, at + 1);
		r = AniByteAt(row, at + 2);
		if (bpp == 32) a = AniByteAt(row, at + 3);
		return;
	}
	const std::size_t bit = static_cast<std::size_t>(x) * bpp;
	const std::uint8_t byte = AniByteAt(row, bit / 8);
	// The leftmost pixel sits in the highest bits. At 4 bits, pixel 3 starts at bit 12: byte 1
	// with shift 8 - 4 - 4 = 0, the low half.
	const unsigned shift = 8 - bpp - static_cast<unsigned>(bit % 8);
	const std::uint32_t index = (byte >> shift) & ((1u << bpp) - 1);
	// An index beyond a short palette shows as black.
	const std::uint32_t c = index < palette.size() ? palette[index] : 0;
	b = static_cast<std::uint8_t>(c);
	g = static_cast<std::uint8_t>(c >> 8);
	r = static_cast<std::uint8_t>(c >> 16);
}

std::optional<TAniFrame> AniDecodeBitmap(std::string_view dib, std::int32_t hotX, std::int32_t hotY)
{
	base::ByteReader in(dib);
	const std::uint32_t headerSize = in.ReadU32();
	const std::int32_t width = in.ReadI32();
	// An icon's bitmap header counts the colour rows and the mask rows together, so 64 here means
	// an image 32 high.
	const std::int32_t doubleHeight = in.ReadI32();
	in.ReadU16(); // planes
	const std::uint16_t bpp = in.ReadU16();
	const std::uint32_t compression = in.ReadU32();
	in.Skip(12);
	const std::uint32_t coloursUsed = in.ReadU32();
	if (!in.ok() || headerSize < 40 || headerSize > dib.size() || compression != 0) return std::nullopt;
	if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return std::nullopt;
	const std::int32_t height = doubleHeight / 2;
	if (width <= 0 || height <= 0 || width > AniMaxSide || height > AniMaxSide) return std::nullopt;

	std::vector<std::uint32_t> palette;
	if (bpp <= 8) {
		// Zero means a full palette, and a count too large for the depth is treated the same: at 4
		// bits both 0 and 20 give 16 entries.
		const std::uint32_t entries = coloursUsed != 0 && coloursUsed <= (1u << bpp) ? coloursUsed : (1u << bpp);
		// Starts from the declared header size, as a header may be longer than the fields read
		// above.
		in.Seek(headerSize);
		for (std::uint32_t i = 0; i < entries; ++i)
			palette.push_back(in.ReadU32());
	} else {
		in.Seek(headerSize);
	}
	// Rows are padded to whole 4-byte units: 33 pixels at 1 bit take (33 + 31) / 32 * 4 = 8 bytes.
	const std::size_t colourStride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
	const std::size_t maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
	const std::string colour = in.ReadBytes(colourStride * static_cast<std::size_t>(height));
	if (!in.ok()) return std::nullopt;
	// Some 32-bit images leave the mask out; their alpha then says it all.
	const std::string mask = in.ReadBytes(maskStride * static_cast<std::size_t>(height));
	const bool haveMask = in.ok();
	if (!haveMask && bpp != 32) return std::nullopt;

	TAniFrame f;
	f.Width = width;
	f.Height = height;
	// Keeps the hotspot inside the image whatever the file says.
	f.HotX = std::clamp(hotX, 0, width - 1);
	f.HotY = std::clamp(hotY, 0, height - 1);
	const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
	f.Pixels.assign(n, 0);
	f.Alpha.assign(n, 0);
	f.Invert.assign(n, 0);
	bool anyAlpha = false;
	for (std::int32_t y = 0; y < height; ++y) {
		const std::size_t srcRow = static_cast<std::size_t>(height - 1 - y); // bottom-up
		const std::string_view row = std::string_view(colour).substr(srcRow * colourStride, colourStride);
		for (std::int32_t x = 0; x < width; ++x) {
			std::uint8_t r = 0, g = 0, b = 0, a = 255;
			AniColourAt(row, x, bpp, palette, r, g, b, a);
			const std::size_t at = static_cast<std::size_t>(y) * width + x;
			f.Pixels[at] = AniRgb565(r, g, b);
			if (bpp == 32) {
				f.Alpha[at] = a;
				anyAlpha = anyAlpha || a != 0;
			}
		}
	}
	// One non-zero alpha makes the alpha channel decide. If all of it is 0 the image would be
	// invisible, so the mask is used instead, and Alpha is still all 0 for the loop below.
	if (bpp == 32 && anyAlpha) return f;
	if (!haveMask) return std::nullopt;
	for (std::int32_t y = 0; y < height; ++y) {
		const std::size_t srcRow = static_cast<std::size_t>(height - 1 - y);
		for (std::int32_t x = 0; x < width; ++x) {
			const std::uint8_t byte = AniByteAt(mask, srcRow * maskStride + static_cast<std::size_t>(x) / 8);
			const bool maskBit = (byte >> (7 - x % 8)) & 1;
			const std::size_t at = static_cast<std::size_t>(y) * width + x;
			// A clear mask bit is opaque. A set bit with a colour inverts the screen, and a set
			// bit with black stays transparent through the alpha of 0.
			if (!maskBit)
				f.Alpha[at] = 255;
			else if (f.Pixels[at] != 0)
				f.Invert[at] = 1; // screen XOR colour
		}
	}
	return f;
}

bool AniReadHeader(std::string_view data, AniHeader &h)
{
	base::ByteReader in(data);
	in.ReadU32(); // its own size
	h.Frames = in.ReadU32();
	h.Steps = in.ReadU32();
	in.Skip(16); // width, height, bit count, planes
	h.DispRate = in.ReadU32();
	h.Flags = in.ReadU32();
	return in.ok();
}

// Stops at AniMaxSteps values and ignores one to three bytes left over at the end.
std::vector<std::uint32_t> AniReadList(std::string_view data)
{
	std::vector<std::uint32_t> values;
	base::ByteReader in(data);
	while (in.Remaining() >= 4 && values.size() < AniMaxSteps)
		values.push_back(in.ReadU32());
	return values;
}

} // namespace

std::optional<TAniFrame> ReadCursorImage(std::string_view Bytes)
{
	base::ByteReader in(Bytes);
	const std::uint16_t reserved = in.ReadU16();
	const std::uint16_t type = in.ReadU16();
	const std::uint16_t count = in.ReadU16();
	in.Skip(4); // width, height, colours, reserved of the first entry
	const std::uint16_t hotX = in.ReadU16();
	const std::uint16_t hotY = in.ReadU16();
	const std::uint32_t size = in.ReadU32();
	const std::uint32_t offset = in.ReadU32();
	if (!in.ok() || reserved != 0 || (type != 1 && type != 2) || count == 0) return std::nullopt;
	// The offset is tested first so that the subtraction cannot wrap; adding offset and size in 32
	// bits could.
	if (offset > Bytes.size() || size > Bytes.size() - offset) return std::nullopt;
	const std::string_view dib = Bytes.substr(offset, size);
	if (dib.size() >= 4 && dib.substr(1, 3) == "PNG") return std::nullopt; // compressed images are not read
	// In an icon (type 1) these two fields hold planes and bit depth, not a hotspot, so (0, 0) is
	// used.
	return AniDecodeBitmap(dib, type == 2 ? hotX : 0, type == 2 ? hotY : 0);
}

std::optional<TAniCursor> ReadAniCursor(std::string_view Bytes)
{
	base::ByteReader in(Bytes);
	const std::uint32_t riff = in.ReadU32();
	const std::uint32_t riffSize = in.ReadU32();
	const std::uint32_t form = in.ReadU32();
	if (!in.ok() || riff != AniFourCC("RIFF") || form != AniFourCC("ACON")) return std::nullopt;
	// The RIFF size leaves out the 8 bytes of the tag and the size itself. The smaller value wins,
	// so a cut file is walked only as far as its bytes go.
	const std::size_t end = std::min<std::size_t>(Bytes.size(), std::size_t { riffSize } + 8);

	AniHeader header;
	bool haveHeader = false;
	std::vector<std::uint32_t> rates, sequence;
	TAniCursor cursor;
	// Walks a chunk list from `pos` to `stop`; the "fram" list is walked for its icons.
	auto walk = [&](auto &self, std::size_t pos, std::size_t stop, bool inFrames) -> bool {
		while (pos + 8 <= stop) {
			base::ByteReader chunk(Bytes.substr(pos, 8));
			const std::uint32_t id = chunk.ReadU32();
			const std::uint32_t size = chunk.ReadU32();
			const std::size_t body = pos + 8;
			// The loop condition ensures body <= stop, so this cannot wrap. A chunk that claims
			// more than its container holds fails the walk.
			if (size > stop - body) return false;
			const std::string_view data = Bytes.substr(body, size);
			if (inFrames) {
				if (id == AniFourCC("icon")) {
					if (cursor.Frames.size() >= AniMaxFrames) return false;
					auto frame = ReadCursorImage(data);
					if (!frame) return false;
					cursor.Frames.push_back(std::move(*frame));
				}
			} else if (id == AniFourCC("anih")) {
				haveHeader = AniReadHeader(data, header);
			} else if (id == AniFourCC("rate")) {
				rates = AniReadList(data);
			} else if (id == AniFourCC("seq ")) {
				sequence = AniReadList(data);
			} else if (id == AniFourCC("LIST") && size >= 4) {
				base::ByteReader kind(data);
				// The lambda gets itself as an argument because it cannot name itself. Adding 4
				// skips the list's type, and lists of other types are passed over.
				if (kind.ReadU32() == AniFourCC("fram") && !self(self, body + 4, body + size, true)) return false;
			}
			// A 5-byte chunk moves on by 8 + 5 + 1 = 14.
			pos = body + size + (size & 1); // chunks are padded to an even length
		}
		return true;
	};
	// The first chunk follows the 12 bytes of tag, size and form type.
	if (!walk(walk, 12, end, false) || !haveHeader || cursor.Frames.empty()) return std::nullopt;
	// Only icon frames are read (the header's first flag).
	if ((header.Flags & 1) == 0) return std::nullopt;

	const std::size_t steps
	    = header.Steps != 0 ? std::min<std::size_t>(header.Steps, AniMaxSteps) : cursor.Frames.size();
	for (std::size_t i = 0; i < steps; ++i) {
		// The header's second flag turns the sequence list on; without it, or past the list's end,
		// step i shows frame i. A step naming a frame that was not read refuses the file.
		const std::uint32_t frame
		    = (header.Flags & 2) != 0 && i < sequence.size() ? sequence[i] : static_cast<std::uint32_t>(i);
		if (frame >= cursor.Frames.size()) return std::nullopt;
		const std::uint32_t rate = i < rates.size() ? rates[i] : header.DispRate;
		cursor.StepFrames.push_back(frame);
		// At least one jiffy, so a rate of 0 can neither skip the step nor make FrameAt's total 0.
		cursor.StepJiffies.push_back(std::max<std::uint32_t>(rate, 1));
	}
	return cursor;
}

// Walks the steps, taking each duration off the looped time. With steps of 10 and 20 jiffies, 700
// ms is 42 jiffies, 42 % 30 = 12, which passes step 0 and lands 2 into step 1. Frames must not be
// empty, as the fallback returns its first entry.
const TAniFrame &TAniCursor::FrameAt(std::uint32_t ElapsedMs) const
{
	std::uint64_t total = 0;
	for (std::uint32_t j : StepJiffies)
		total += j;
	if (total == 0 || StepFrames.empty()) return Frames.front();
	// Jiffies of 1/60 s, on a loop.
	std::uint64_t t = (std::uint64_t { ElapsedMs } * 60 / 1000) % total;
	for (std::size_t i = 0; i < StepJiffies.size(); ++i) {
		if (t < StepJiffies[i]) return Frames[StepFrames[i]];
		t -= StepJiffies[i];
	}
	return Frames[StepFrames.back()];
}

void DrawAniFrame(const UiSurface &Surface, const TAniFrame &Frame, std::int32_t X, std::int32_t Y)
{
	if (!Surface.Usable()) return;
	JournalBypass(Surface.Bits); // plotted here, not through the blit routines
	// The hotspot, not the corner, lands on X, Y. The loops start at the first visible pixel: with
	// x0 = -3 drawing begins at column 3.
	const std::int32_t x0 = X - Frame.HotX, y0 = Y - Frame.HotY;
	for (std::int32_t y = std::max(0, -y0); y < Frame.Height && y0 + y < Surface.Height; ++y) {
		for (std::int32_t x = std::max(0, -x0); x < Frame.Width && x0 + x < Surface.Width; ++x) {
			const std::size_t at = static_cast<std::size_t>(y) * Frame.Width + x;
			std::uint16_t &dst = Surface.Bits[static_cast<std::size_t>(y0 + y) * Surface.Width + (x0 + x)];
			const std::uint16_t src = Frame.Pixels[at];
			// Inverting comes before alpha, which is 0 for these pixels and would leave them
			// undrawn. White (0xFFFF) flips every bit of the screen pixel.
			if (Frame.Invert[at] != 0) {
				dst ^= src;
				continue;
			}
			const std::uint32_t a = Frame.Alpha[at];
			if (a == 255) {
				dst = src;
			} else if (a != 0) {
				// Mixes within the 5- and 6-bit channel ranges, rounding down: 31 over 0 at alpha
				// 128 gives 3968 / 255 = 15.
				auto mix = [a](std::uint32_t s, std::uint32_t d) { return (s * a + d * (255 - a)) / 255; };
				const std::uint32_t r = mix(src >> 11, dst >> 11), g = mix((src >> 5) & 63, (dst >> 5) & 63),
				                    b = mix(src & 31, dst & 31);
				dst = static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
			}
		}
	}
}

} // namespace orvel
