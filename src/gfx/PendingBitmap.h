// A bitmap the picture cache registered before its pixels (pictures subsystem): the cache
// read its size from the file's first bytes and gave it its picture index; Read, on any
// thread, reads and decodes the whole file through a reader of its own (nothing of the
// cache), and the cache's TakePendingPixels hands the pixels to the picture on the main
// thread. So a big picture is read away from the frame while its size and index are
// known at once.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/PixelBlock.h"

namespace orvel {

class PendingBitmap {
public:
	// The picture index the cache gave the bitmap.
	std::int32_t Index() const { return index_; }
	// Reads and decodes the file; once, on any thread. False when it cannot be read or no
	// longer has the size its first bytes gave.
	bool Read();

private:
	friend class TJarvo_CachePicDB;

	std::int32_t index_ = -1;
	std::uint32_t ticket_ = 0; // the picture's mark while its pixels are on the way
	std::int32_t width_ = 0;
	std::int32_t height_ = 0;
	std::uint32_t tint_ = 0;
	std::string file_; // a game name: the bitmap file itself, or the archive holding it
	std::int64_t offset_ = -1; // the bitmap's place in the archive; -1 for a file of its own
	std::int32_t size_ = 0;
	PixelBlock pixels_;
	bool read_ = false;
};

} // namespace orvel
