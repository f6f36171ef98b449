// TLight: starts, the movement step, the arc and the frame clock (maps and effects
// subsystem).
#include "world/Kestu_Light.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "world/LightHost.h"

namespace orvel {

namespace {

constexpr TRect LightShadowRect { 0, 0, 23, 11 };

// Nearest whole number, halves to even, held inside the 32-bit range.
std::int64_t LightRound(double v)
{
	// The clamp works on the double because converting one that is out of range to an integer is
	// undefined.
	return static_cast<std::int64_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

std::int32_t LightPicIndex(std::string_view name)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	return cache != nullptr ? cache->GetPicIndex(name) : -1;
}

// Milliseconds since a tick stamp, across the counter's wrap.
std::int64_t LightElapsed(std::uint32_t since) { return platform::TicksSince(platform::TickCount(), since); }

} // namespace

TLight::TLight()
    : FrameTime(platform::TickCount())
{
}

void TLight::Start(std::string_view PicName, std::int32_t Interval, std::uint8_t FirstFrame, std::uint8_t LastFrame,
    std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y, std::uint8_t Level, bool Loop,
    std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed)
{
	StartRun(PicName, PicSource::Archives, Interval, FirstFrame, LastFrame, FrameCount, MoveMode, X, Y, Level, Loop,
	    YOffset, TargetX, TargetY, Speed);
}

void TLight::StartByPicIndex(std::int32_t PicIndex, std::int32_t Interval, std::uint8_t FirstFrame,
    std::uint8_t LastFrame, std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y,
    std::uint8_t Level, bool Loop, std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	// This return comes before any field is touched, so a light already running carries on
	// unchanged.
	if (PicIndex == -1 || cache == nullptr) return;
	StartRun(cache->GetPicName(PicIndex), PicSource::Archives, Interval, FirstFrame, LastFrame, FrameCount, MoveMode, X,
	    Y, Level, Loop, YOffset, TargetX, TargetY, Speed);
}

void TLight::StartSkillLight(std::string_view PicName, std::int32_t Interval, std::uint8_t FirstFrame,
    std::uint8_t LastFrame, std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y,
    std::uint8_t Level, bool Loop, std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed)
{
	StartRun(PicName, PicSource::SkillFolder, Interval, FirstFrame, LastFrame, FrameCount, MoveMode, X, Y, Level, Loop,
	    YOffset, TargetX, TargetY, Speed);
}

void TLight::StartNumbered(std::int32_t N, std::int32_t Interval, std::uint8_t FirstFrame, std::uint8_t LastFrame,
    std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y, std::uint8_t Level, bool Loop,
    std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed)
{
	// Active is set before StartRun, which puts in 1 only when it finds 0; the number N therefore
	// survives as the light's mark, and an N of 0 becomes 1.
	Active = N;
	StartRun("L" + std::to_string(N), PicSource::Archives, Interval, FirstFrame, LastFrame, FrameCount, MoveMode, X, Y,
	    Level, Loop, YOffset, TargetX, TargetY, Speed);
}

void TLight::StartRun(std::string_view name, PicSource source, std::int32_t interval, std::uint8_t firstFrame,
    std::uint8_t lastFrame, std::uint8_t frameCount, std::uint8_t moveMode, std::int32_t x, std::int32_t y,
    std::uint8_t level, bool loop, std::uint16_t yOffset, std::int32_t targetX, std::int32_t targetY, double speed)
{
	if (Active == 0) Active = 1;
	PicName = name;
	Interval = interval;
	Level = level;
	Loop = loop;
	YOffset = yOffset;
	FirstFrame = firstFrame;
	LastFrame = lastFrame;
	FrameCount = frameCount;
	Speed = speed;

	// The cache is asked first and a file is read only on a miss. The second look-up still gives
	// -1 when loading brought nothing, and the size then stays 0.
	PicIndex = LightPicIndex(PicName);
	TJarvo_CachePicDB *cache = GetPicCache();
	if (PicIndex == -1 && cache != nullptr) {
		if (source == PicSource::SkillFolder)
			cache->LoadPicFile("SkillLight\\", PicName, 0, true);
		else
			cache->LoadPicFromArchives(PicName, 0, 0, true);
		PicIndex = cache->GetPicIndex(PicName);
	}
	FrameWidth = FrameHeight = 0;
	// A frame count of 0 would divide by zero: such a strip has no frame to draw, like a
	// missing picture, but still runs its frames.
	if (PicIndex != -1 && FrameCount != 0) {
		FrameWidth = static_cast<std::uint16_t>(std::clamp(cache->GetPicWidth(PicIndex), 0, 65535));
		// The strip's height is shared out in whole pixels: 400 rows with 8 frames give 50 each.
		FrameHeight = static_cast<std::uint16_t>(std::clamp(cache->GetPicHeight(PicIndex) / FrameCount, 0, 65535));
	}

	X = x;
	Y = y;
	// The point (0, 0) counts as no position: Draw shows nothing there, and the target fields keep
	// their former values.
	const bool placed = x != 0 || y != 0;
	if (moveMode == 3 && placed) {
		TargetX = targetX;
		TargetY = targetY;
	}
	if (moveMode == 4 && placed) {
		TargetX = targetX;
		TargetY = targetY;
		// The coordinates are widened to double before subtracting, so distant points cannot
		// overflow. The whole length is kept in ArcDistance, against which DrawShadowAndLift
		// measures the progress of the flight.
		const double distance = std::hypot(double(targetX) - x, double(targetY) - y);
		ArcDistance = static_cast<std::uint16_t>(std::clamp<std::int64_t>(LightRound(distance), 0, 65535));
		ShadowPic = LightPicIndex("Shadow");
	}
	MoveMode = moveMode;
	LastX = X;
	LastY = Y;
	// The movement clock starts here too, so the first Update covers only the time since the start
	// and not since an earlier run.
	FrameTime = MoveTime = platform::TickCount();
	ShowShadow = true;
	FrameStep = 0;
}

void TLight::Update()
{
	if (MoveMode != 3 && MoveMode != 4) return;
	Arrived = X == TargetX && Y == TargetY;
	if (Arrived) {
		// The light vanishes on the step after the one that reached the target.
		Active = 0;
		MoveMode = 0;
		return;
	}
	const std::uint32_t now = platform::TickCount();
	// The distance follows the elapsed time and not the number of calls: 20 ms at a speed of 0.5
	// give 10 pixels.
	const double step = std::nearbyint(static_cast<double>(platform::TicksSince(now, MoveTime)) * Speed);
	MoveTime = now;
	const std::int64_t dx = std::llabs(std::int64_t { TargetX } - X), dy = std::llabs(std::int64_t { TargetY } - Y);
	// The step must exceed both distances to snap to the target. A step equal to the longer one
	// goes on below and lands exactly on that axis.
	if (step > static_cast<double>(dx) && step > static_cast<double>(dy)) {
		X = TargetX;
		Y = TargetY;
		Arrived = true;
		return;
	}
	// The longer axis moves the whole step (never past its target here), the shorter
	// one in proportion; X counts as the longer one on a tie.
	const bool xLonger = dx >= dy;
	const double longer = static_cast<double>(xLonger ? dx : dy), shorter = static_cast<double>(xLonger ? dy : dx);
	// The 0.001 prevents a division by zero when the light moves along one axis only. With 100 and
	// 50 pixels to go and a step of 10, the ratio is about 2, so the axes move 10 and 5.
	const double ratio = longer / (shorter + 0.001);
	const std::int64_t longMove = LightRound(step);
	const std::int64_t shortMove = LightRound(std::min(step, step / (0.001 + ratio)));
	const std::int64_t moveX = xLonger ? longMove : shortMove, moveY = xLonger ? shortMove : longMove;
	if (TargetX != X) X = static_cast<std::int32_t>(X + (TargetX > X ? moveX : -moveX));
	if (TargetY != Y) Y = static_cast<std::int32_t>(Y + (TargetY > Y ? moveY : -moveY));
	LastX = X;
	LastY = Y;
}

void TLight::DrawShadowAndLift()
{
	TJarvo_CachePicDB *cache = GetPicCache();
	// The shadow is drawn while Y is still the ground position; the lift is applied afterwards.
	if (ShowShadow && cache != nullptr) cache->DrawPicRectToBuffer(ShadowPic, X, Y, LightShadowRect, nullptr);
	GroundY = Y;
	// The height grows from 0 at both ends of the way to 83 pixels in its middle.
	const double remaining = std::nearbyint(std::hypot(double(TargetX) - LastX, double(TargetY) - LastY));
	// The part of the way left becomes 0 at either end and 180 in the middle. With ArcDistance 200
	// and 150 pixels left it is 90, giving a height of 90 - 24.3, rounded to 66.
	const double along = std::nearbyint((0.5 - std::fabs(remaining / (ArcDistance + 0.001) - 0.5)) * 360);
	const std::int64_t height = LightRound(along - 0.003 * along * along);
	Y = static_cast<std::int32_t>(Y - height);
}

bool TLight::AdvanceFrame()
{
	// The frame changes only once more than Interval has passed, and by one frame per call, so a
	// long pause skips no frames.
	if (LightElapsed(FrameTime) <= Interval) return true;
	FrameTime = platform::TickCount();
	++FrameStep;
	const int lo = std::min(FirstFrame, LastFrame), hi = std::max(FirstFrame, LastFrame);
	// FrameStep counts upwards for both playing directions, so one test serves both: frames 1 to 8
	// run out when it reaches 8, as do frames 8 to 1.
	if (lo + FrameStep <= hi) return true;
	// Mode 2 is tested before Loop, so such a light ends after one pass even when Loop is set, and
	// it returns true.
	if (MoveMode == 2) {
		Active = 0;
		MoveMode = 0;
		return true;
	}
	if (!Loop) {
		// Setting the step back keeps it in range, so each further interval runs past the end
		// again and returns false again.
		FrameStep = static_cast<std::uint8_t>(hi - lo); // the last frame stays
		Done = true;
		return false;
	}
	FrameStep = 0;
	return true;
}

bool TLight::Draw(bool ToBuffer)
{
	// A stopped light also returns true, so the result alone does not tell that it is still
	// playing. It is skipped for its position only when both coordinates are 0 or less.
	if ((X <= 0 && Y <= 0) || Active == 0) return true;
	LightHost &host = GetLightHost();
	if (host.BattleRunning()) {
		const ScreenPoint shake = host.BattleShake();
		SceneOffsetX = shake.X;
		SceneOffsetY = shake.Y;
	}
	// This has to precede the placement below, which reads the lifted Y.
	if (MoveMode == 4) DrawShadowAndLift();

	const bool forwards = FirstFrame <= LastFrame;
	const int lo = std::min(FirstFrame, LastFrame), hi = std::max(FirstFrame, LastFrame);
	// Playing from frame 5 down to 2, a FrameStep of 1 gives frame 4.
	const std::int32_t frame = forwards ? lo + FrameStep : hi - FrameStep;
	// Frames are numbered from 1: frame 3 of height 50 takes rows 100 to 150.
	SrcRect = { 0, (frame - 1) * FrameHeight, FrameWidth, frame * FrameHeight };
	const std::int32_t left = X - FrameWidth / 2 + SceneOffsetX;
	const std::int32_t top = Y - FrameHeight + YOffset + SceneOffsetY;
	if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr) {
		if (Level != 255)
			cache->DrawPicPartAdd(PicIndex, left, top, SrcRect, Level);
		else if (ToBuffer)
			cache->DrawPicRectToBuffer(PicIndex, left, top, SrcRect, nullptr);
		else
			cache->DrawPicRect(PicIndex, left, top, SrcRect, true, 0);
	}
	// The clock advances after drawing, so the frame chosen above is on screen before the step can
	// change.
	const bool result = AdvanceFrame();
	// AdvanceFrame clears MoveMode only for mode 2, so an arc light always gets its ground
	// position back. Otherwise the lift would add up from draw to draw and the next Update would
	// start from the raised point.
	if (MoveMode == 4) Y = GroundY; // the arc's height only moves the drawing
	return result;
}

bool TLight::UpdateAndDraw(bool ToBuffer)
{
	// When Update finds the light already at its target it clears Active, and the Draw that
	// follows shows nothing.
	Update();
	return Draw(ToBuffer);
}

} // namespace orvel
