// Kept pictures (platform layer).
#include "platform/DisplayFrame.h"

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
