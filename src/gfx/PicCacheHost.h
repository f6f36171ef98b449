// What the picture cache needs of the main window and of the game around it (pictures
// subsystem): the drawing control it draws onto, and a small host interface for the
// main window's settings, its work buffers and the program-wide picture memory count.
// The shell implements both; tests use small fakes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "gfx/SoftSurface.h"

namespace orvel {

// The main window's drawing control: the size every software draw clips to, and the
// screen surface the surface path draws onto.
class PicDrawControl {
public:
	virtual ~PicDrawControl() = default;
	virtual std::int32_t Width() const = 0;
	virtual std::int32_t Height() const = 0;
	virtual SurfaceView Surface() = 0;
	// Free memory for picture surfaces; nothing when the query fails (there is no video
	// memory here, so the budget then stays at its minimum).
	virtual std::optional<std::int64_t> FreeSurfaceMemory() const = 0;
};

class PicCacheHost {
public:
	virtual ~PicCacheHost() = default;

	// The main window's memory mode: 0 full, 1 half, 2 short.
	virtual int MemoryMode() const = 0;
	virtual std::int32_t ScreenWidth() const = 0;
	virtual std::int32_t ScreenHeight() const = 0;
	// The developer panel's software-draw switch (on by default).
	virtual bool UseSoftwareDraw() const = 0;
	// A line for the developer memo.
	virtual void AddMemoLine(std::string_view) = 0;
	// The program-wide count of picture memory: mode 0 adds, 1 subtracts.
	virtual void AdjustPictureMemory(int, std::int64_t) = 0;

	// The still buffer (ScreenWidth x 2 bytes a row) that the wipe draw works in, and
	// whether it is holding a still picture now (a story-movie freeze, or a covering
	// transition while the player's battle-state byte is 0), when the wipe draw refuses.
	virtual std::span<std::uint16_t> StillBuffer() = 0;
	virtual bool StillBufferBusy() const = 0;

	// The flying view: its 1,792 x 1,536 map buffer and screen-sized view buffer, the
	// local player's two map-view position fields and its robot or flying form (which
	// projects the map buffer into the view buffer by the pixel-run table).
	virtual std::span<std::uint16_t> FlyMapBuffer() = 0;
	virtual std::span<std::uint16_t> FlyViewBuffer() = 0;
	virtual std::pair<std::int32_t, std::int32_t> PlayerViewPosition() const = 0;
	virtual bool PlayerIsRobotOrFlying() const = 0;
};

} // namespace orvel
