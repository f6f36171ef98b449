// The JPEG decoder object of the picture cache (pictures subsystem): holds one compressed
// JPEG picture and decodes rectangles of it into blue-green-red triples or RGB565 pixels,
// large rectangles in shrinking strips. Decoding goes through libjpeg(-turbo).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/BmpDecode.h"
#include "gfx/GfxTypes.h"
#include "gfx/PixelBlock.h"

namespace orvel {

// No map the game has comes near this; a header claiming more is refused before any grid
// or decode is sized from it (as bitmaps are).
inline constexpr std::int32_t JpgMaxSide = BmpMaxSide;

// The strips a rectangle is decoded in: above 8,388,608 pixels four halvings of the rest,
// above 2,097,152 two, else none; each strip is the upper part of what is left, the last
// strip the remainder (3,000 rows: 1,500, 750, 375, 188, 187).
std::vector<TRect> JpgStripPlan(const TRect &rect);

// Decoding leaves the library's decoder open after the rows it read: a next rectangle of
// the same columns (or fewer) further down continues from there instead of starting the
// decoder again and skipping down, which for a low rectangle of a large picture costs
// most of the time.
class TIJL_JpgToBmp {
public:
	TIJL_JpgToBmp();
	~TIJL_JpgToBmp();
	TIJL_JpgToBmp(const TIJL_JpgToBmp &) = delete;
	TIJL_JpgToBmp &operator=(const TIJL_JpgToBmp &) = delete;

	// Loads a game file (or bytes) and reads the picture's size; true when Ready.
	// Unreadable data, four-channel pictures and pictures wider or taller than JpgMaxSide
	// leave the decoder not Ready.
	bool LoadFromFile(std::string_view fileName);
	bool LoadFromStream(std::string_view bytes);

	// Bytes per row of decoded triples for a rectangle w pixels wide (padded to 4).
	static std::int32_t BgrRowSize(std::int32_t w) { return (w * 3 + 3) / 4 * 4; }

	// Decodes Rect into buffer as blue, green, red triples, BgrRowSize(w) bytes a row.
	// The part of Rect outside the picture reads as black. False when nothing was decoded
	// (not Ready, Rect misses the picture, buffer too small, or a library failure, which
	// is logged and leaves the decoder not Ready).
	bool DecodeRectBgr(std::span<std::uint8_t> buffer, const TRect &rect);
	// Decodes Rect into dest as RGB565 (w pixels a row), adding Tint to every pixel whose
	// channels, or-ed together, are 4 or more. A library failure leaves dest black.
	bool DecodeRectTo16(std::span<std::uint16_t> dest, const TRect &rect, std::uint32_t tint);
	// A new block of Rect's pixels decoded in strips (JpgStripPlan); empty when not Ready.
	PixelBlock DecodeRect(const TRect &rect, std::uint32_t tint);
	// Rect's rows as RGB565 (tinted as DecodeRectTo16 does), each handed to sink with its
	// index in Rect as it is decoded: Rect's width of pixels, black outside the picture.
	// Rows wholly outside the picture are not handed out. False as DecodeRectBgr is.
	using Row16Sink = std::function<void(std::int32_t, const std::uint16_t *)>;
	bool DecodeRectRows16(const TRect &rect, std::uint32_t tint, const Row16Sink &sink);
	// Whether a decode of Rect would go on from the rows read last rather than start the
	// decoder again.
	bool GoesOnFor(const TRect &rect) const;

	std::int32_t CompressedSize() const { return static_cast<std::int32_t>(data_.size()); }
	// The library's text for an error code, then "(", the code and ")".
	static std::string ErrorText(int code);

	bool Ready() const { return ready_; }
	std::int32_t Width() const { return width_; }
	std::int32_t Height() const { return height_; }
	std::int32_t Channels() const { return channels_; }
	const std::string &FileName() const { return fileName_; }

private:
	struct Session; // the open decoder
	bool ReadParameters();
	// Opens a decoder on the picture for columns left .. left + w - 1.
	bool OpenSession(std::int32_t left, std::int32_t w);
	// A decoded row: its index from the first row read and its pixels from the first
	// column asked for, as blue, green, red and a filler byte.
	using RowSink = std::function<void(std::int32_t, const std::uint8_t *)>;
	// Rows top .. top + h - 1 of those columns (inside the picture, top at or below the
	// session's next row), each handed to sink as it is decoded.
	bool ReadSession(std::int32_t left, std::int32_t top, std::int32_t h, const RowSink &sink);
	// The part of Rect inside the picture, row by row: sink(row in Rect, first column in
	// Rect, width, pixels). False as DecodeRectBgr is.
	using PlacedRowSink = std::function<void(std::int32_t, std::int32_t, std::int32_t, const std::uint8_t *)>;
	bool DecodeRows(const TRect &rect, const PlacedRowSink &sink);
	// Rect as RGB565 into dest (Rect's width a row); Ready and Rect not empty.
	bool DecodeInto16(std::uint16_t *dest, const TRect &rect, std::uint32_t tint);

	std::string fileName_;
	std::string data_;
	bool ready_ = false;
	std::int32_t width_ = 0;
	std::int32_t height_ = 0;
	std::int32_t channels_ = 0;
	std::unique_ptr<Session> session_;
};

} // namespace orvel
