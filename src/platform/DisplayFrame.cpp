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

std::vector<Rect> FrameStore::ChangedRects(const std::uint16_t *pixels, int width, int height, int pitchBytes) const
{
	if (pixels == nullptr || width <= 0 || height <= 0 || pitchBytes < width * 2) return {};
	if (pixels_.empty() || size_ != Size { width, height }) return { Rect { 0, 0, width, height } };
	// Bands keep the rectangle count low (each is one transfer to the window system) while a
	// small change stays small.
	constexpr int kBandRows = 16;
	const auto rowBytes = static_cast<std::size_t>(width) * 2;
	std::vector<Rect> rects;
	bool lastBandChanged = false;
	for (int top = 0; top < height; top += kBandRows) {
		const int bottom = std::min(top + kBandRows, height);
		int left = width;
		int right = 0;
		for (int y = top; y < bottom; ++y) {
			const std::uint16_t *kept = &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
			const auto *row = reinterpret_cast<const std::uint16_t *>(
			    reinterpret_cast<const unsigned char *>(pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitchBytes));
			if (std::memcmp(kept, row, rowBytes) == 0) continue;
			int first = 0;
			while (first < left && kept[first] == row[first])
				++first;
			int last = width - 1;
			while (last >= right && kept[last] == row[last])
				--last;
			left = std::min(left, first);
			right = std::max(right, last + 1);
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
