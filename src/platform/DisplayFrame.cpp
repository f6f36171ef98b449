// Kept pictures (platform layer).
#include "platform/DisplayFrame.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/DisplayBmp.h"

namespace orvel::platform {

// Keeps a tightly packed copy of the last picture and tells row by row how a new one differs from
// it. Store sets the size and buffer that StoreParts, Matches and ChangedRects then measure
// against, so a picture of another size is refused, unequal or wholly changed. DifferingSpan finds
// the changed stretch of one row and ChangedBands gathers such stretches into rectangles.
// CopyChangedParts and CopyChangedBox use the same row comparison on two buffers of the caller's
// and leave the store alone.
void FrameStore::Store(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	if (pixels == nullptr || width <= 0 || height <= 0 || pitchBytes < width * 2)
		return;
	size_ = { width, height };
	pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
	// Rows are stepped in bytes because the pitch is a byte count that may be odd or include
	// padding; the padding is not kept.
	const auto *src = reinterpret_cast<const unsigned char *>(pixels);
	for (int y = 0; y < height; ++y)
		std::memcpy(&pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
			src + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitchBytes), static_cast<std::size_t>(width) * 2);
	++presents_;
}

bool FrameStore::StoreParts(
    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> parts)
{
	// The kept rows are addressed with the new width, so the sizes must agree exactly.
	if (pixels == nullptr || pixels_.empty() || size_ != Size { width, height } || pitchBytes < width * 2) return false;
	const auto *src = reinterpret_cast<const unsigned char *>(pixels);
	for (const Rect &part : parts) {
		// Each part is clipped to the picture: x = -3 with width 10 gives left 0 and right 7.
		const int left = std::max(part.x, 0), top = std::max(part.y, 0);
		const int right = std::min(part.x + part.width, width), bottom = std::min(part.y + part.height, height);
		// The left < right test stops a part that lies outside sideways, whose negative width
		// would become a huge byte count.
		for (int y = top; y < bottom && left < right; ++y)
			std::memcpy(&pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + left],
			    src + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitchBytes)
			        + static_cast<std::size_t>(left) * 2,
			    static_cast<std::size_t>(right - left) * 2);
	}
	// Counts as one present however many parts came, even none.
	++presents_;
	return true;
}

// Compares only the width x 2 bytes of each row, so differing padding does not matter, and stops
// at the first unequal row.
bool FrameStore::Matches(const std::uint16_t *pixels, int width, int height, int pitchBytes) const
{
	if (pixels == nullptr || pixels_.empty() || size_ != Size { width, height } || pitchBytes < width * 2)
		return false;
	const auto *src = reinterpret_cast<const unsigned char *>(pixels);
	for (int y = 0; y < height; ++y) {
		if (std::memcmp(&pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
			    src + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitchBytes), static_cast<std::size_t>(width) * 2)
		    != 0)
			return false;
	}
	return true;
}

namespace {

// Where two rows of `width` pixels differ: from `first` to before `end`, empty when they
// are equal. Equal rows, most of them, are told by the library's compare; a changed one's
// ends are then found four pixels at a time.
struct RowSpan {
	int first = 0, end = 0;
};
RowSpan DifferingSpan(const std::uint16_t *a, const std::uint16_t *b, int width)
{
	// Past this line at least one pixel differs, which is what ends the two unchecked pixel loops
	// below.
	if (std::memcmp(a, b, static_cast<std::size_t>(width) * 2) == 0) return {};
	int first = 0;
	if constexpr (std::endian::native == std::endian::little) {
		for (; first + 4 <= width; first += 4) {
			std::uint64_t x, y;
			std::memcpy(&x, a + first, 8);
			std::memcpy(&y, b + first, 8);
			if (x != y) {
				// In little-endian order the first pixel sits in the lowest 16 bits. If pixels 0
				// and 1 match and pixel 2 differs, the lowest set bit is between 32 and 47, and
				// dividing by 16 gives 2.
				first += std::countr_zero(x ^ y) / 16;
				break;
			}
		}
	}
	// Finishes the last one to three pixels, or the whole row on a big-endian machine; after a hit
	// above it stops at once.
	while (a[first] == b[first])
		++first;
	int end = width;
	if constexpr (std::endian::native == std::endian::little) {
		// Blocks stay to the right of first, so the search never passes the pixel known to differ.
		for (; end - 4 > first; end -= 4) {
			std::uint64_t x, y;
			std::memcpy(&x, a + end - 4, 8);
			std::memcpy(&y, b + end - 4, 8);
			if (x != y) {
				// The last pixel is in the top 16 bits: if only pixel 1 of the four differs, 32 to
				// 47 leading zeros give 2, and end lands just past pixel 1.
				end -= std::countl_zero(x ^ y) / 16;
				break;
			}
		}
	}
	while (a[end - 1] == b[end - 1])
		--end;
	return { first, end };
}

// The parts where `now` differs from `kept` (rows `keptPitch` and `nowPitch` pixels
// apart), as rectangles over bands of rows, neighbouring changed bands joined, top to
// bottom. Bands keep the rectangle count low (each is one transfer to the window system)
// while a small change stays small. done(y, span) follows each row's comparison.
template <typename RowDone>
std::vector<Rect> ChangedBands(const std::uint16_t *kept, std::size_t keptPitch, const std::uint16_t *now,
    std::size_t nowPitch, int width, int height, RowDone done)
{
	constexpr int kBandRows = 16;
	std::vector<Rect> rects;
	bool lastBandChanged = false;
	for (int top = 0; top < height; top += kBandRows) {
		const int bottom = std::min(top + kBandRows, height);
		// An inverted range stands for no change, and the first differing row replaces both ends.
		int left = width;
		int right = 0;
		for (int y = top; y < bottom; ++y) {
			const RowSpan span = DifferingSpan(kept + static_cast<std::size_t>(y) * keptPitch,
			    now + static_cast<std::size_t>(y) * nowPitch, width);
			if (span.first < span.end) {
				left = std::min(left, span.first);
				right = std::max(right, span.end);
			}
			// Runs once the row has been compared, equal or not, so the callback may overwrite or
			// clear it.
			done(y, span);
		}
		if (left >= right) {
			lastBandChanged = false;
			continue;
		}
		if (lastBandChanged) {
			Rect &joined = rects.back();
			// The old right edge must be taken before x moves. Joining columns 10 to 20 of rows 0
			// to 16 with columns 5 to 12 of the next band gives x 5, width 15, height 32.
			const int joinedRight = std::max(joined.x + joined.width, right);
			joined.x = std::min(joined.x, left);
			joined.width = joinedRight - joined.x;
			joined.height = bottom - joined.y;
		} else {
			rects.push_back({ left, top, right - left, bottom - top });
		}
		lastBandChanged = true;
	}
	return rects;
}

} // namespace

// An unusable picture gives an empty list, just as an equal one does.
std::vector<Rect> FrameStore::ChangedRects(const std::uint16_t *pixels, int width, int height, int pitchBytes) const
{
	if (pixels == nullptr || width <= 0 || height <= 0 || pitchBytes < width * 2) return {};
	if (pixels_.empty() || size_ != Size { width, height }) return { Rect { 0, 0, width, height } };
	// An odd pitch cannot be walked in pixels: the whole picture then.
	if (pitchBytes % 2 != 0) return { Rect { 0, 0, width, height } };
	return ChangedBands(pixels_.data(), static_cast<std::size_t>(width), pixels,
	    static_cast<std::size_t>(pitchBytes / 2), width, height, [](int, RowSpan) {});
}

std::vector<Rect> CopyChangedParts(std::uint16_t *to, std::uint16_t *from, int width, int height, bool clearFrom)
{
	if (to == nullptr || from == nullptr || width <= 0 || height <= 0) return {};
	const auto w = static_cast<std::size_t>(width);
	return ChangedBands(to, w, from, w, width, height, [&](int y, RowSpan span) {
		std::uint16_t *row = from + static_cast<std::size_t>(y) * w;
		if (span.first < span.end) std::memcpy(to + static_cast<std::size_t>(y) * w, row, w * 2);
		// Clearing comes after the copy, and equal rows are cleared too.
		if (clearFrom) std::memset(row, 0, w * 2);
	});
}

Rect CopyChangedBox(std::uint16_t *to, std::uint16_t *from, std::size_t pitch, Rect part, bool clearFrom)
{
	if (to == nullptr || from == nullptr || part.width <= 0 || part.height <= 0) return {};
	const auto w = static_cast<std::size_t>(part.width);
	// Edges are relative to the part until the return; top stays -1 while no row has differed.
	int left = part.width, right = 0, top = -1, bottom = 0;
	for (int y = 0; y < part.height; ++y) {
		const std::size_t at = static_cast<std::size_t>(part.y + y) * pitch + static_cast<std::size_t>(part.x);
		const RowSpan span = DifferingSpan(to + at, from + at, part.width);
		if (span.first < span.end) {
			std::memcpy(to + at + span.first, from + at + span.first, static_cast<std::size_t>(span.end - span.first) * 2);
			left = std::min(left, span.first);
			right = std::max(right, span.end);
			if (top < 0) top = y;
			bottom = y + 1;
		}
		// Clears the part's full width, not just the span copied, and nothing beside it.
		if (clearFrom) std::memset(from + at, 0, w * 2);
	}
	if (top < 0) return {};
	// For a part at (100, 50) with columns 3 to 7 differing in rows 2 and 4, the box is x 103, y
	// 52, width 5, height 3.
	return { part.x + left, part.y + top, right - left, bottom - top };
}

void FetchPart(const std::uint16_t *pixels, std::size_t pitch, Rect part)
{
	if (pixels == nullptr || part.width <= 0 || part.height <= 0) return;
	constexpr std::size_t kLine = 64; // bytes: a cache line
	for (int y = part.y; y < part.y + part.height; ++y) {
		const auto *row = reinterpret_cast<const unsigned char *>(
		    pixels + static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(part.x));
		// Never 0 here, so bytes - 1 below is a valid offset. A row of 200 bytes is asked for at
		// 0, 64, 128, 192 and 199.
		const std::size_t bytes = static_cast<std::size_t>(part.width) * 2;
		// Every line the row touches, the last one too when the row starts inside a line.
		for (std::size_t at = 0; at < bytes + kLine; at += kLine)
			__builtin_prefetch(row + std::min(at, bytes - 1));
	}
}

// Leaves the present count as it was; the next ChangedRects reports the whole picture.
void FrameStore::Clear()
{
	pixels_.clear();
	size_ = {};
}

// The view points into the store's own buffer, so a later Store or Clear can invalidate it.
FrameView FrameStore::View() const
{
	if (pixels_.empty())
		return {};
	return { pixels_.data(), size_.width, size_.height, size_.width * 2 };
}

std::uint16_t FrameStore::PixelAt(int x, int y) const
{
	if (x < 0 || y < 0 || x >= size_.width || y >= size_.height)
		return 0;
	return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) + static_cast<std::size_t>(x)];
}

// With nothing kept the encoder returns no bytes, so the result is false and no file is opened.
bool FrameStore::SaveBmp(const std::filesystem::path &path) const { return WriteBmpFile(path, View()); }

} // namespace orvel::platform
