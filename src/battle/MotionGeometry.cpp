// Motion geometry: directions, curves, pacing and glides.
#include "battle/MotionGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Clock.h"

namespace orvel {

// Answers the geometric and timing questions of moving things: which way a step points, where a
// curve or glide stands, and whether a wait is over. Most functions keep no state and work on
// their arguments; StraightGlide holds its spans, target and stamp between frames. Its Start fixes
// the spans, then each Step turns the time since the stamp into a distance, splits it with
// GlideSteps and moves both coordinates with GlideToward until Done. Waits read the same tick
// clock through MotionTicksSince.
PointDir DirectionBetweenPoints(MotionPoint from, MotionPoint to)
{
	const std::int64_t dx = static_cast<std::int64_t>(to.x) - from.x;
	const std::int64_t dy = static_cast<std::int64_t>(to.y) - from.y;
	// Avoids dividing by zero below; two equal points also end here and answer 4.
	if (dx == 0) return PointDir { static_cast<std::uint8_t>(dy < 0 ? 0 : 4) };
	const std::int64_t s = std::llabs(dy * 1000 / dx);
	// The limits are the slopes at 67.5 and 22.5 degrees in thousandths, giving eight nearly equal
	// sectors. From (0, 0) to (10, -5) the slope is 500, so band 1 of row 0 answers 1.
	const int band = s >= 2410 ? 0 : s >= 414 ? 1 : 2;
	static constexpr std::uint8_t kTable[4][3] = { { 0, 1, 2 }, { 4, 3, 2 }, { 0, 7, 6 }, { 4, 5, 6 } };
	const int row = (dx > 0 ? 0 : 2) + (dy < 0 ? 0 : 1);
	return PointDir { kTable[row][band] };
}

std::vector<PointDir> PathDirections(std::span<const MotionPoint> points)
{
	std::vector<PointDir> dirs;
	// Also keeps dirs.back() below from being called on an empty list.
	if (points.size() < 2) return dirs;
	for (std::size_t i = 0; i + 1 < points.size(); ++i)
		dirs.push_back(DirectionBetweenPoints(points[i], points[i + 1]));
	dirs.push_back(dirs.back());
	return dirs;
}

MotionPoint BezierPoint(std::span<const MotionPoint> controls, int last, int step, int steps)
{
	if (controls.empty() || steps == 0) return {};
	const int n = std::min<int>(last, static_cast<int>(controls.size()) - 1);
	const long double t = static_cast<long double>(step) / steps;
	const long double u = 1 - t;
	long double x = 0, y = 0;
	// The weight C(n, k) t^k u^(n-k), built term by term from u^n.
	long double weight = std::pow(u, static_cast<long double>(n));
	for (int k = 0; k <= n; ++k) {
		x += weight * controls[static_cast<std::size_t>(k)].x;
		y += weight * controls[static_cast<std::size_t>(k)].y;
		if (k < n) {
			if (u != 0) {
				weight = weight * (n - k) / (k + 1) * t / u;
			} else {
				weight = k + 1 == n ? 1 : 0; // at t = 1 only the last control point counts
			}
		}
	}
	return { static_cast<std::int32_t>(std::llround(x)), static_cast<std::int32_t>(std::llround(y)) };
}

std::vector<MotionPoint> BezierPath(std::span<const MotionPoint> controls, int count)
{
	std::vector<MotionPoint> path;
	if (controls.empty() || count < 1) return path;
	const int last = static_cast<int>(controls.size()) - 1;
	// With count 5 this adds the points at 0/4 to 3/4. With count 1 it does not run, so steps is
	// never 0, and only the last control point is returned.
	for (int j = 0; j + 1 < count; ++j)
		path.push_back(BezierPoint(controls, last, j, count - 1));
	path.push_back(controls.back());
	return path;
}

std::uint32_t MotionTicksSince(std::uint32_t stamp) { return platform::TicksSince(platform::TickCount(), stamp); }

bool ElapsedSince(std::uint32_t &stamp, std::int32_t ms)
{
	if (ms > 0 && MotionTicksSince(stamp) < static_cast<std::uint32_t>(ms)) return false;
	// The stamp moves to now, not by ms, so a late check is not made up for: a 100 ms wait noticed
	// after 130 ms starts afresh from there.
	stamp = platform::TickCount();
	return true;
}

bool TriggerReached(std::int64_t trigger, std::int32_t frame, std::uint32_t stamp)
{
	// 100 is compared with the frame number, 101 with elapsed milliseconds; 0 and below fire at
	// once.
	if (IsFrameTrigger(trigger)) return trigger <= frame;
	return trigger <= 0 || MotionTicksSince(stamp) >= static_cast<std::uint64_t>(trigger);
}

std::int32_t GlideToward(std::int32_t pos, std::int32_t target, std::int64_t d)
{
	// The sum is 64-bit and is limited to the target before it is narrowed.
	if (pos < target) return static_cast<std::int32_t>(std::min<std::int64_t>(target, pos + d));
	if (pos > target) return static_cast<std::int32_t>(std::max<std::int64_t>(target, pos - d));
	return pos;
}

GlideStepSize GlideSteps(std::int32_t spanX, std::int32_t spanY, std::int64_t d)
{
	if (spanX < spanY)
		return { std::llround(static_cast<double>(spanX) / (spanY + 0.0001) * static_cast<double>(d)), d };
	// Spans 40 and 30 with d 8 give steps of 8 and 6. The small addend keeps a glide with both
	// spans 0 from dividing by zero.
	return { d, std::llround(static_cast<double>(spanY) / (spanX + 0.0001) * static_cast<double>(d)) };
}

// Leaves stamp alone, so the first Step covers the time since whatever it holds. Step does not
// clear active, and until the owner does, further calls here change nothing.
void StraightGlide::Start(MotionPoint from, MotionPoint to)
{
	if (active) return;
	spanX = std::abs(to.x - from.x);
	spanY = std::abs(to.y - from.y);
	length = MotionDistance(from, to);
	target = to;
	active = true;
}

bool StraightGlide::Step(MotionPoint &pos, double speed)
{
	const std::uint32_t now = platform::TickCount();
	const std::uint32_t e = platform::TicksSince(now, stamp);
	stamp = now;
	const GlideStepSize d = GlideSteps(spanX, spanY, std::llround(e * speed));
	pos.x = GlideToward(pos.x, target.x, d.x);
	pos.y = GlideToward(pos.y, target.y, d.y);
	return Done(pos);
}

// Equal spans go by x, the same tie rule as in GlideSteps.
bool StraightGlide::Done(MotionPoint pos) const { return spanX < spanY ? pos.y == target.y : pos.x == target.x; }

std::int32_t JumpArcHeight(std::int32_t length, std::int32_t remaining, float scale)
{
	// The addend allows a length of 0. Length 100 with 25 remaining gives h 90, then 90 - 24.3,
	// rounded to 66 at scale 1.
	const double r = remaining / (length + 0.001);
	double h = std::round((0.5 - std::fabs(r - 0.5)) * 360);
	h = std::round(h - h * h * 0.003);
	return static_cast<std::int32_t>(std::lround(h * scale));
}

std::int32_t MotionDistance(MotionPoint a, MotionPoint b)
{
	const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
	return static_cast<std::int32_t>(std::lround(std::sqrt(dx * dx + dy * dy)));
}

} // namespace orvel
