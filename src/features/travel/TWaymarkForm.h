// The waymark `TWaymarkForm` (instances, travel and navigation): the sign at a house's exit,
// drawn in map coordinates. The scene's events place it at the exit area; pointing at it
// shows "Exit", and a press on it puts the player on the exit point, where the exit area
// fires at once.
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// What the waymark asks of the rest of the client; the shell answers, tests use a fake.
class WaymarkHost {
public:
	virtual ~WaymarkHost() = default;
	virtual std::int32_t CameraLeft() const = 0;
	virtual std::int32_t CameraTop() const = 0;
	virtual std::uint8_t HouseArea() const = 0;
	// A minigame runs or a movie plays (movie states 1, 3 and 4).
	virtual bool DrawBlocked() const = 0;
	// A team member who is not the leader, the bath, a stall of any kind, a minigame.
	virtual bool UseBlocked() const = 0;
	// The player stands on the map point; the scene's event areas are checked at once and
	// the cursor becomes kind 10.
	virtual void LeaveByExit(std::int32_t x, std::int32_t y) = 0;
};

void SetWaymarkHost(WaymarkHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
WaymarkHost *WaymarkHostOf();

class TWaymarkForm : public TJarvo_FixedForm {
public:
	TWaymarkForm();
	~TWaymarkForm() override;

	std::int32_t FrameWidth = 0, FrameHeight = 0;
	std::int32_t MarkX = 0, MarkY = 0; // the sign's top-left in map pixels
	std::int32_t PicIndex = -1;
	TRect SrcRect;
	std::uint8_t Hover = 0;

	// The exit area's point in map pixels.
	void SetPosition(std::int32_t X, std::int32_t Y);
	void Draw() override;
	// The frame's own step draws the sign, on house floors only; the window pass leaves it out.
	void Paint(TJarvo_HInputDevice &) override {}
	// Screen positions of the pointer.
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MapPress(std::int32_t X, std::int32_t Y);
	bool Hits(std::int32_t X, std::int32_t Y);

private:
	// The sign's offset from the exit point: its own picture in the side rooms.
	static bool SideRoom(std::uint8_t area) { return area >= 2; }
};

extern TWaymarkForm *WaymarkForm;

} // namespace orvel
