// TLight (maps and effects subsystem): the general animated picture of the client, a
// strip of equal frames stacked vertically in one cached picture, played at a fixed
// interval in place or while travelling to a target (straight, or along an arc with a
// ground shadow), drawn colour-keyed or added onto the scene. Every user owns its lights,
// starts them and calls Update and Draw once a frame; a light never plays sound and never
// frees itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/GfxTypes.h"

namespace orvel {

class TLight {
public:
	// All fields zero, the frame clock started now.
	TLight();

	// Plays the strip PicName (loaded from the picture archives when not cached yet).
	// MoveMode 0 or 1 stays, 2 stays and hides after the last frame, 3 travels straight
	// to the target, 4 along an arc with a shadow. Level 255 draws colour-keyed, any
	// other level adds the frame at that level. A LastFrame below FirstFrame plays
	// backwards.
	void Start(std::string_view PicName, std::int32_t Interval, std::uint8_t FirstFrame, std::uint8_t LastFrame,
	    std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y, std::uint8_t Level, bool Loop,
	    std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed);
	// As Start for a picture already cached, by its index; nothing at all for -1.
	void StartByPicIndex(std::int32_t PicIndex, std::int32_t Interval, std::uint8_t FirstFrame, std::uint8_t LastFrame,
	    std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y, std::uint8_t Level, bool Loop,
	    std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed);
	// As Start, a missing picture loaded from "SkillLight\" + PicName + ".bmp".
	void StartSkillLight(std::string_view PicName, std::int32_t Interval, std::uint8_t FirstFrame,
	    std::uint8_t LastFrame, std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y,
	    std::uint8_t Level, bool Loop, std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed);
	// Active := N, then Start with the picture "L" + N.
	void StartNumbered(std::int32_t N, std::int32_t Interval, std::uint8_t FirstFrame, std::uint8_t LastFrame,
	    std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y, std::uint8_t Level, bool Loop,
	    std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed);

	// The movement step of the travelling modes 3 and 4; once before drawing each frame.
	void Update();
	// Draws the current frame (into the back buffer with ToBuffer) and advances the
	// frame clock; False on each call at which a non-looping light steps past its last
	// frame (which then stays showing, with Done set).
	bool Draw(bool ToBuffer);
	bool UpdateAndDraw(bool ToBuffer);

	std::int32_t Active = 0; // nonzero while playing; users set 0 to stop
	std::string PicName;
	TRect SrcRect; // the current frame's part of the strip, recomputed by every Draw
	std::uint8_t FirstFrame = 0; // 1-based
	std::uint8_t LastFrame = 0;
	std::uint8_t FrameCount = 0; // frames stacked in the picture
	std::int32_t LastX = 0; // the position after the last movement step
	std::int32_t LastY = 0;
	std::int32_t X = 0; // the frame is drawn centred on X with its bottom edge on Y
	std::int32_t Y = 0;
	std::int32_t TargetX = 0;
	std::int32_t TargetY = 0;
	bool Arrived = false;
	std::uint16_t FrameWidth = 0;
	std::uint16_t FrameHeight = 0;
	std::int32_t PicIndex = 0;
	std::uint8_t FrameStep = 0; // frames advanced since the start
	// Tick counts (not date-times), so that a change of the wall clock never stops a
	// light; differences are taken across the tick count's wrap.
	std::uint32_t FrameTime = 0;
	std::uint32_t MoveTime = 0;
	std::int32_t Interval = 0; // milliseconds per frame
	std::uint8_t Level = 0;
	bool Loop = false;
	std::uint16_t YOffset = 0; // moves the drawn frame down
	std::uint8_t MoveMode = 0;
	std::uint16_t ArcDistance = 0;
	std::int32_t GroundY = 0;
	double Speed = 0; // pixels per millisecond
	bool ShowShadow = false;
	std::int32_t ShadowPic = 0;
	std::int32_t SceneOffsetX = 0; // the battle field's shake, copied at each draw
	std::int32_t SceneOffsetY = 0;
	bool Done = false; // a non-looping light has passed its last frame

private:
	enum class PicSource { Archives, SkillFolder };
	void StartRun(std::string_view name, PicSource source, std::int32_t interval, std::uint8_t firstFrame,
	    std::uint8_t lastFrame, std::uint8_t frameCount, std::uint8_t moveMode, std::int32_t x, std::int32_t y,
	    std::uint8_t level, bool loop, std::uint16_t yOffset, std::int32_t targetX, std::int32_t targetY, double speed);
	void DrawShadowAndLift();
	bool AdvanceFrame();
};

} // namespace orvel
