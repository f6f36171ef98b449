// Motion geometry of the battle motion layer: the eight-way direction between two points,
// directions along a path, Bezier points, the tick pacing test with the frame-or-time
// trigger rule, the straight glide and the jump arc shared by the camera, the fighters
// and the effects. Stamps are 32-bit tick milliseconds; differences are taken modulo
// 2^32, so a wrapped counter never freezes a glide or a wait.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/Fivra_MotionSkill.h"

namespace orvel {

using MotionPoint = SkillPoint;

// The direction DirectionBetweenPoints answers: 0 up, 2 right, 4 down, 6 left, odd the
// diagonals between. Not a sprite facing (those have 2 left, 6 right).
enum class PointDir : std::uint8_t {};
// A fighter sprite or grid direction: 0 up, 1 up-left, 2 left, 3 down-left, 4 down,
// 5 down-right, 6 right, 7 up-right, 8 none.
enum class SpriteDir : std::uint8_t {};

constexpr std::uint8_t DirValue(PointDir d) { return static_cast<std::uint8_t>(d); }
constexpr std::uint8_t DirValue(SpriteDir d) { return static_cast<std::uint8_t>(d); }

PointDir DirectionBetweenPoints(MotionPoint from, MotionPoint to);
// One direction per point: toward the next point, the last repeating the one before.
std::vector<PointDir> PathDirections(std::span<const MotionPoint> points);
// The point at Step / Steps on the curve through controls[0 .. last].
MotionPoint BezierPoint(std::span<const MotionPoint> controls, int last, int step, int steps);
// Count points over the curve, the last one the last control point itself.
std::vector<MotionPoint> BezierPath(std::span<const MotionPoint> controls, int count);

// Milliseconds from a stamp to now across the counter's wrap.
std::uint32_t MotionTicksSince(std::uint32_t stamp);
// True, with the stamp moved to now, once ms have passed since it (always for ms <= 0).
bool ElapsedSince(std::uint32_t &stamp, std::int32_t ms);
// A trigger or delay of 1 to 100 is a frame number of the owning motion, any other value
// milliseconds since the stamp.
constexpr bool IsFrameTrigger(std::int64_t value) { return value >= 1 && value <= 100; }
bool TriggerReached(std::int64_t trigger, std::int32_t frame, std::uint32_t stamp);

// One coordinate moved by d toward target, never past it.
std::int32_t GlideToward(std::int32_t pos, std::int32_t target, std::int64_t d);
// The distances of one glide step on x and y: d on the major axis (y when spanX < spanY),
// the minor axis in proportion.
struct GlideStepSize {
	std::int64_t x = 0, y = 0;
};
GlideStepSize GlideSteps(std::int32_t spanX, std::int32_t spanY, std::int64_t d);

// The straight glide of a fighter or an effect: spans fixed at the start, one stamp.
struct StraightGlide {
	MotionPoint target;
	std::int32_t spanX = 0, spanY = 0;
	std::int32_t length = 0; // the rounded straight length
	std::uint32_t stamp = 0;
	bool active = false;

	// Starts unless a glide runs.
	void Start(MotionPoint from, MotionPoint to);
	// One frame at speed pixels a millisecond; true when the major-axis coordinate reached
	// the target's.
	bool Step(MotionPoint &pos, double speed);
	bool Done(MotionPoint pos) const;
};

// The jump arc's lift in pixels: 0 at both ends, about 83 x scale half-way.
std::int32_t JumpArcHeight(std::int32_t length, std::int32_t remaining, float scale);
// The rounded straight distance between two points.
std::int32_t MotionDistance(MotionPoint a, MotionPoint b);

} // namespace orvel
