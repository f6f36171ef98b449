// Kept pictures (platform layer).
#include "platform/DisplayFrame.h"

#include <algorithm>
#include <cstring>

#include "platform/DisplayBmp.h"

namespace orvel::platform {

void FrameStore::Store(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	if (pixels == nullptr || width <= 0 || height <= 0 || pitchBytes < width * 2)
		return;
	size_ = { width, height };
	pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
	const auto *src = reinterpret_cast<const unsigned char *>(pixels);
	for (int y = 0; y < height; ++y)
		std::memcpy(&pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
			src + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitchBytes), static_cast<std::size_t>(width) * 2);
	++presents_;
}

bool FrameStore::StoreParts(
    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> parts)
{
	if (pixels == nullptr || pixels_.empty() || size_ != Size { width, height } || pitchBytes < width * 2) return false;
	const auto *src = reinterpret_cast<const unsigned char *>(pixels);
	for (const Rect &part : parts) {
		const int left = std::max(part.x, 0), top = std::max(part.y, 0);
		const int right = std::min(part.x + part.width, width), bottom = std::min(part.y + part.height, height);
		for (int y = top; y < bottom && left < right; ++y)
			std::memcpy(&pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + left],
			    src + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitchBytes)
			        + static_cast<std::size_t>(left) * 2,
			    static_cast<std::size_t>(right - left) * 2);
	}
	++presents_;
	return true;
}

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

// The parts where `now` differs from `kept` (rows `keptPitch` and `nowPitch` pixels
// apart), as rectangles over bands of rows, neighbouring changed bands joined, top to
// bottom. Bands keep the rectangle count low (each is one transfer to the window system)
// while a small change stays small. done(y, changed) follows each row's comparison.
template <typename RowDone>
std::vector<Rect> ChangedBands(const std::uint16_t *kept, std::size_t keptPitch, const std::uint16_t *now,
    std::size_t nowPitch, int width, int height, RowDone done)
{
	constexpr int kBandRows = 16;
	const auto rowBytes = static_cast<std::size_t>(width) * 2;
	std::vector<Rect> rects;
	bool lastBandChanged = false;
	for (int top = 0; top < height; top += kBandRows) {
		const int bottom = std::min(top + kBandRows, height);
		int left = width;
		int right = 0;
		for (int y = top; y < bottom; ++y) {
			const std::uint16_t *was = kept + static_cast<std::size_t>(y) * keptPitch;
			const std::uint16_t *row = now + static_cast<std::size_t>(y) * nowPitch;
			const bool changed = std::memcmp(was, row, rowBytes) != 0;
			if (changed) {
				int first = 0;
				while (first < left && was[first] == row[first])
					++first;
				int last = width - 1;
				while (last >= right && was[last] == row[last])
					--last;
				left = std::min(left, first);
				right = std::max(right, last + 1);
			}
			done(y, changed);
		}
		if (left >= right) {
			lastBandChanged = false;
			continue;
		}
		if (lastBandChanged) {
			Rect &joined = rects.back();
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

std::vector<Rect> FrameStore::ChangedRects(const std::uint16_t *pixels, int width, int height, int pitchBytes) const
{
	if (pixels == nullptr || width <= 0 || height <= 0 || pitchBytes < width * 2) return {};
	if (pixels_.empty() || size_ != Size { width, height }) return { Rect { 0, 0, width, height } };
	// An odd pitch cannot be walked in pixels: the whole picture then.
	if (pitchBytes % 2 != 0) return { Rect { 0, 0, width, height } };
	return ChangedBands(pixels_.data(), static_cast<std::size_t>(width), pixels,
	    static_cast<std::size_t>(pitchBytes / 2), width, height, [](int, bool) {});
}

std::vector<Rect> CopyChangedParts(std::uint16_t *to, std::uint16_t *from, int width, int height, bool clearFrom)
{
	if (to == nullptr || from == nullptr || width <= 0 || height <= 0) return {};
	const auto w = static_cast<std::size_t>(width);
	return ChangedBands(to, w, from, w, width, height, [&](int y, bool changed) {
		std::uint16_t *row = from + static_cast<std::size_t>(y) * w;
		if (changed) std::memcpy(to + static_cast<std::size_t>(y) * w, row, w * 2);
		if (clearFrom) std::memset(row, 0, w * 2);
	});
}

void FrameStore::Clear()
{
	pixels_.clear();
	size_ = {};
}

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

bool FrameStore::SaveBmp(const std::filesystem::path &path) const { return WriteBmpFile(path, View()); }

} // namespace orvel::platform
