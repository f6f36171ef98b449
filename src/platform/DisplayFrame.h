// A kept copy of a 16-bit picture (platform layer): what a window last showed, for the
// headless windows' snapshots and for skipping unchanged pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/Display.h"

namespace orvel::platform {

// Keeps a copy of the last picture it was shown.
class FrameStore {
public:
	void Store(const std::uint16_t *pixels, int width, int height, int pitchBytes);
	// Keeps only `parts` of a picture of the kept one's size (the rest is known equal);
	// false, keeping nothing, when none of its size is kept.
	bool StoreParts(const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> parts);
	// True when the picture equals the one kept.
	bool Matches(const std::uint16_t *pixels, int width, int height, int pitchBytes) const;
	// The parts of the picture that differ from the one kept, as rectangles over bands of
	// rows (neighbouring changed bands joined), top to bottom; the whole picture when none
	// of its size is kept, none when it equals the kept one.
	std::vector<Rect> ChangedRects(const std::uint16_t *pixels, int width, int height, int pitchBytes) const;
	void Clear();
	bool HasFrame() const { return !pixels_.empty(); }
	// A tightly packed view (pitch = width x 2) of the last picture.
	FrameView View() const;
	// The pixel at (x, y) of the last picture, 0 outside it.
	std::uint16_t PixelAt(int x, int y) const;
	int PresentCount() const { return presents_; }
	bool SaveBmp(const std::filesystem::path &path) const;

private:
	std::vector<std::uint16_t> pixels_;
	Size size_;
	int presents_ = 0;
};

// Copies `from` to `to` (both width x height, packed), row by row where they differ,
// clearing `from` behind it when asked: the parts that differed, as FrameStore's
// ChangedRects gives them. Each row is read once, while it is in the cache.
std::vector<Rect> CopyChangedParts(std::uint16_t *to, std::uint16_t *from, int width, int height, bool clearFrom);
// The same within `part` of pictures in rows of `pitch` pixels (the caller keeps it inside
// them): copies the pixels of each row from the first that differs to the last, clears the
// part of `from` when asked, and gives the box of the pixels that differed (empty: none).
Rect CopyChangedBox(std::uint16_t *to, std::uint16_t *from, std::size_t pitch, Rect part, bool clearFrom);
// Asks for the rows of `part` of a picture (rows of `pitch` pixels) to be fetched into the
// caches while other work runs: a picture last touched a frame ago is out of them, and
// fetched row by row as it is read or written each row waits in turn.
void FetchPart(const std::uint16_t *pixels, std::size_t pitch, Rect part);

} // namespace orvel::platform
