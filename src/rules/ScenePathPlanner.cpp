// The scene path planner: coarse grid, distance fills, trace, shortening and splitting.
#include "rules/ScenePathPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <utility>

namespace orvel {

namespace {

// Plans a walking or riding route for the local player on 40-pixel cells and returns it as
// waypoints in map pixels. BuildCoarseGrid has to run first, because with an empty grid each cell
// counts as outside and so as blocked. PlanPath then takes the straight line when it is free;
// otherwise it floods distances from start and goal, traces down the goal's flood, cuts corners
// and splits long legs. The steps share dist_, which holds one flood at a time, so the code after
// a FillDistances call must use the same origin for its indexes.
constexpr std::int32_t kPlannerCell = 40;
constexpr int kPlannerMaxLeg = 10;
constexpr int kPlannerShortenPasses = 101;
constexpr std::int32_t kPlannerScreenWidth = 800;
constexpr std::int32_t kPlannerScreenHeight = 600;

// Bit 4 is added to the mask of each class. On foot that makes 19 + 4 = 23, so a byte of 8 passes
// while 1, 2, 4 or 16 blocks.
bool PlannerMasked(std::uint8_t value, int moveClass)
{
	return (value & (BlockMask[static_cast<std::size_t>(moveClass)] + 4)) != 0;
}

} // namespace

// Entries outside 1..900, or a read while no map is set, give 0, which also keeps map_ from being
// dereferenced between plans.
std::uint8_t ScenePathPlanner::FineByte(std::int32_t x, std::int32_t y) const
{
	if (map_ == nullptr || x < 1 || x > 900 || y < 1 || y > 900) return 0;
	return map_->FineEntry(x, y);
}

void ScenePathPlanner::BuildCoarseGrid(const PlannerMap &map, std::int32_t W, std::int32_t H)
{
	W = std::clamp(W, 0, 900);
	H = std::clamp(H, 0, 900);
	// FineByte reads through map_, so the map is swapped in for the build and the previous pointer
	// put back at the end.
	const PlannerMap *saved = map_;
	map_ = &map;
	coarse_.assign(static_cast<std::size_t>(W) + 1, std::vector<std::uint8_t>(static_cast<std::size_t>(H) + 1, 0));
	// Coarse entry i covers fine entries 2i and 2i + 1. For i = 0 the fine entry 0 reads as 0, so
	// at most two of the four bytes count and the first row and column stay 0.
	for (std::int32_t i = 0; i < W && 2 * i + 1 <= 900; ++i)
		for (std::int32_t j = 0; j < H && 2 * j + 1 <= 900; ++j) {
			const int count = (FineByte(2 * i, 2 * j) != 0) + (FineByte(2 * i + 1, 2 * j) != 0)
			    + (FineByte(2 * i, 2 * j + 1) != 0) + (FineByte(2 * i + 1, 2 * j + 1) != 0);
			coarse_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = count >= 3 ? 1 : 0;
		}
	map_ = saved;
}

// The inside flag separates a free cell from one beyond the grid, since both return 0. FillBlocked
// and LineBlocked treat the latter as blocked.
std::uint8_t ScenePathPlanner::CoarseEntry(std::int32_t i, std::int32_t j, bool &inside) const
{
	inside = i >= 0 && j >= 0 && static_cast<std::size_t>(i) < coarse_.size()
	    && static_cast<std::size_t>(j) < coarse_[static_cast<std::size_t>(i)].size();
	return inside ? coarse_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] : 0;
}

std::uint8_t ScenePathPlanner::CoarseAt(std::int32_t i, std::int32_t j) const
{
	bool inside = false;
	return CoarseEntry(i, j, inside);
}

// Riding and flying judge coarse cell (u, v) by fine cell (2u, 2v); on foot the coarse grid.
bool ScenePathPlanner::FillBlocked(std::int32_t u, std::int32_t v) const
{
	bool inside = false;
	const std::uint8_t coarse = CoarseEntry(u + 1, v + 1, inside);
	if (!inside) return true;
	const std::uint8_t fine = FineByte(2 * u + 1, 2 * v + 1);
	const bool sky = mode_.SkyFlying();
	if (mode_.riding && PlannerMasked(fine, mode_.Class())) return true;
	if (sky && PlannerMasked(fine, 3)) return true;
	// Water vehicles need a non-zero byte under them, so plain 0 blocks class 2 as well as the
	// masked bits do.
	if (mode_.riding && mode_.Class() == 2 && fine == 0) return true;
	return !mode_.riding && !sky && PlannerMasked(coarse, 0);
}

bool ScenePathPlanner::LineBlocked(std::int32_t a, std::int32_t b) const
{
	bool inside = false;
	const std::uint8_t coarse = CoarseEntry(a, b, inside);
	if (!inside) return true;
	const bool sky = mode_.skyMap && mode_.robotOrFlying;
	if (mode_.riding && PlannerMasked(coarse, mode_.Class())) return true;
	if (sky && PlannerMasked(coarse, 3)) return true;
	if (mode_.riding && mode_.Class() == 2 && coarse == 0) return true;
	return !mode_.riding && !sky && PlannerMasked(coarse, 0);
}

// One of four tests, chosen by number, so that PlanPath can react to each in turn. On foot it
// judges the fine byte itself, where FillBlocked uses the coarse entry.
bool ScenePathPlanner::UnderPlayerBlocked(std::uint8_t fine, int test) const
{
	const bool sky = mode_.SkyFlying();
	switch (test) {
	case 0:
		return mode_.riding && PlannerMasked(fine, mode_.Class());
	case 1:
		return sky && PlannerMasked(fine, 3);
	case 2:
		return mode_.riding && mode_.Class() == 2 && fine == 0;
	default:
		return !mode_.riding && !sky && PlannerMasked(fine, 0);
	}
}

// Breadth first: the same distances as the depth-first flood, bounded by 98 steps.
void ScenePathPlanner::FillDistances(PlannerCell from, bool viewOnly)
{
	// A negative start returns before the reset, leaving dist_ as the last fill left it. A blocked
	// start returns after it, so the whole table is then Unreached.
	if (from.X < 0 || from.Y < 0) return;
	std::fill(dist_.begin(), dist_.end(), static_cast<std::uint8_t>(Unreached));
	const auto allowed = [&](std::int32_t x, std::int32_t y) {
		// The view limit keeps the fill on screen, both edges included: with viewLeft_ at 100,
		// columns 100 / 40 = 2 to 900 / 40 = 22 are open.
		if (viewOnly
		    && (x < viewLeft_ / kPlannerCell || y < viewTop_ / kPlannerCell
		        || x > (viewLeft_ + kPlannerScreenWidth) / kPlannerCell
		        || y > (viewTop_ + kPlannerScreenHeight) / kPlannerCell))
			return false;
		if (x < 0 || y < 0 || x > MaxCoarse || y > MaxCoarse) return false;
		// Offsets of at most 200 give table indexes 1 to 401 around the centre 201, so writes stay
		// inside the 402-wide table.
		if (std::abs(x - from.X) > 200 || std::abs(y - from.Y) > 200) return false;
		return !FillBlocked(x, y);
	};
	if (!allowed(from.X, from.Y)) return;
	std::deque<PlannerCell> queue { from };
	dist_[Index(201, 201)] = 0;
	while (!queue.empty()) {
		const PlannerCell c = queue.front();
		queue.pop_front();
		const int d = dist_[Index(c.X - from.X + 201, c.Y - from.Y + 201)];
		// Distances stop at 98 because 99 is the Unreached mark. A farther cell keeps that mark
		// even when a way to it exists.
		if (d + 1 >= Unreached) continue;
		for (const PlannerCell n : { PlannerCell { c.X, c.Y - 1 }, PlannerCell { c.X, c.Y + 1 },
		         PlannerCell { c.X - 1, c.Y }, PlannerCell { c.X + 1, c.Y } }) {
			if (!allowed(n.X, n.Y)) continue;
			std::uint8_t &entry = dist_[Index(n.X - from.X + 201, n.Y - from.Y + 201)];
			if (entry <= d + 1) continue;
			entry = static_cast<std::uint8_t>(d + 1);
			queue.push_back(n);
		}
	}
}

// Tells whether the fill in dist_, which must have started at origin, got to the cell. A cell
// outside the table counts as reached.
bool ScenePathPlanner::Reached(PlannerCell origin, PlannerCell cell) const
{
	const int i = cell.X - origin.X + 201;
	const int j = cell.Y - origin.Y + 201;
	return !InsideFill(i, j) || dist_[Index(i, j)] != Unreached;
}

// Two cells per step along the major axis: the minor offset truncated, then rounded.
template <class Visit> void ScenePathPlanner::WalkLine(PlannerCell a, PlannerCell b, Visit &&visit)
{
	const std::int32_t dx = std::abs(b.X - a.X);
	const std::int32_t dy = std::abs(b.Y - a.Y);
	const std::int32_t sx = b.X >= a.X ? 1 : -1;
	const std::int32_t sy = b.Y >= a.Y ? 1 : -1;
	const bool xMajor = dx >= dy;
	const std::int32_t major = xMajor ? dx : dy;
	// The 0.01 avoids a division by zero when both ends are the same cell. From (0,0) to (4,2) the
	// slope is about 0.499, so t = 4 visits (4,1) by truncation and then (4,2) by rounding.
	const double slope = static_cast<double>(xMajor ? dy : dx) / (major + 0.01);
	for (std::int32_t t = 0; t <= major; ++t) {
		const auto cut = static_cast<std::int32_t>(std::trunc(t * slope));
		const auto round = static_cast<std::int32_t>(std::nearbyint(t * slope));
		for (const std::int32_t m : { cut, round }) {
			const PlannerCell cell
			    = xMajor ? PlannerCell { a.X + sx * t, a.Y + sy * m } : PlannerCell { a.X + sx * m, a.Y + sy * t };
			if (!visit(cell)) return;
		}
	}
}

// Moves b toward a to the first cell that the fill from a has reached. The caller must have run
// FillDistances(a, ...) just before. If b is reached it stays, and if no cell on the line is, b
// also stays.
void ScenePathPlanner::PullAlongLine(PlannerCell a, PlannerCell &b)
{
	PlannerCell found = b;
	WalkLine(b, a, [&](PlannerCell cell) {
		if (!Reached(a, cell)) return true;
		found = cell;
		return false;
	});
	b = found;
}

bool ScenePathPlanner::IsLineFree(PlannerCell a, PlannerCell b) const
{
	// The truncated offsets depend on which end the walk starts from. Beginning at the smaller X
	// gives the same answer for both orders of the ends, as long as their X values differ.
	if (b.X < a.X) std::swap(a, b);
	bool free = true;
	WalkLine(a, b, [&](PlannerCell cell) {
		free = !LineBlocked(cell.X, cell.Y);
		return free;
	});
	return free;
}

// A and B are indexes of the goal's fill.
bool ScenePathPlanner::IsLineReached(PlannerCell a, PlannerCell b) const
{
	if (b.X < a.X) std::swap(a, b);
	bool reached = true;
	WalkLine(a, b, [&](PlannerCell cell) {
		reached = !InsideFill(cell.X, cell.Y) || dist_[Index(cell.X, cell.Y)] != Unreached;
		return reached;
	});
	return reached;
}

void ScenePathPlanner::AddPathPoint(PlannerCell cell)
{
	// Points past the 70th are dropped silently, so a very winding trace can end before the goal.
	if (static_cast<int>(path_.size()) < MaxPathPoints) path_.push_back(cell);
}

// Walks from start index (i, j) down the goal's fill to distance 0, noting a point only where the
// direction changes. The directions are 1 for +x, 2 for -x, 3 for +y and 4 for -y. dist_ must hold
// the fill from pathGoal_.
void ScenePathPlanner::TracePath(int i, int j)
{
	int lastDir = 0;
	const auto value = [this](int a, int b) {
		return InsideFill(a, b) ? static_cast<int>(dist_[Index(a, b)]) : static_cast<int>(Unreached);
	};
	const auto cellAt = [this](int a, int b) { return PlannerCell { pathGoal_.X - 201 + a, pathGoal_.Y - 201 + b }; };
	for (int guard = 0; guard < Span * Span; ++guard) {
		if (InsideFill(i, j) && dist_[Index(i, j)] == 0) {
			AddPathPoint(cellAt(i, j));
			return;
		}
		std::array<int, 5> v { Unreached, Unreached, Unreached, Unreached, Unreached };
		// The step straight back is left out of the candidates, so the trace can't swing between
		// two cells.
		if (lastDir != 2) v[1] = value(i + 1, j);
		if (lastDir != 1) v[2] = value(i - 1, j);
		if (lastDir != 4) v[3] = value(i, j + 1);
		if (lastDir != 3) v[4] = value(i, j - 1);
		const int least = *std::min_element(v.begin() + 1, v.end());
		if (least == Unreached) return;
		// Ties turn: the first candidate that differs from the last direction.
		int chosen = 0;
		for (int dir = 1; dir <= 4; ++dir) {
			if (v[static_cast<std::size_t>(dir)] != least) continue;
			if (chosen == 0 || (chosen == lastDir && dir != lastDir)) chosen = dir;
		}
		// lastDir starts at 0, which no step uses, so the first step also records the start cell.
		if (chosen != lastDir) AddPathPoint(cellAt(i, j));
		switch (chosen) {
		case 1:
			++i;
			break;
		case 2:
			--i;
			break;
		case 3:
			++j;
			break;
		default:
			--j;
			break;
		}
		lastDir = chosen;
	}
}

// Makes at most one cut per call and returns whether it did, so the caller repeats it. Each cut
// removes at least one point and fewer than four points end it, so 70 points allow at most 67
// cuts, below the caller's limit of 101.
bool ScenePathPlanner::ShortenPath()
{
	const int count = static_cast<int>(path_.size());
	if (count < 4) return false;
	const auto index = [this](PlannerCell c) {
		return PlannerCell { c.X - pathGoal_.X + 201, c.Y - pathGoal_.Y + 201 };
	};
	for (int a = 1; a <= count - 2; ++a)
		for (int b = count; b >= a + 2; --b) {
			// The whole path is not tried as one leg, since PlanPath comes here only after the
			// direct line was found blocked.
			if (a == 1 && b == count) continue;
			if (!IsLineReached(
			        index(path_[static_cast<std::size_t>(a - 1)]), index(path_[static_cast<std::size_t>(b - 1)])))
				continue;
			// a and b count from 1 and both points stay. With a = 1 and b = 4, vector elements 1
			// and 2, the second and third points, are removed.
			path_.erase(path_.begin() + a, path_.begin() + (b - 1));
			return true;
		}
	return false;
}

// Splitting stops once the path holds 70 points.
void ScenePathPlanner::SubdividePath()
{
	bool inserted = true;
	while (inserted) {
		inserted = false;
		const int legs = static_cast<int>(path_.size()) - 1;
		for (int i = 1; i <= legs && i < static_cast<int>(path_.size()); ++i) {
			const PlannerCell from = path_[static_cast<std::size_t>(i - 1)];
			const PlannerCell to = path_[static_cast<std::size_t>(i)];
			const int d = std::abs(to.X - from.X) + std::abs(to.Y - from.Y);
			if (d <= kPlannerMaxLeg) continue;
			const int k = d / kPlannerMaxLeg;
			// The truncated step can leave a long last leg, which is why passes repeat. A straight
			// leg of 29 gets points at 9 and 18, leaving 11, and the next pass adds one at 23.
			const PlannerCell step { (to.X - from.X) / (k + 1), (to.Y - from.Y) / (k + 1) };
			PlannerCell at = from;
			for (int n = 0; n < k; ++n) {
				if (static_cast<int>(path_.size()) >= MaxPathPoints) return;
				at = { at.X + step.X, at.Y + step.Y };
				path_.insert(path_.begin() + i + n, at);
			}
			inserted = true;
		}
	}
}

// Last resort when the fills don't meet: the goal moves back along the line to a cell the start
// can reach. If that is the start itself, the plan tells the player to stay.
void ScenePathPlanner::FallBackToReach(PlannerCell s, PlannerCell g)
{
	FillDistances(s, false);
	PullAlongLine(s, g);
	pathGoal_ = g;
	pathStart_ = s;
	if (s == g) stay_ = true;
}

void ScenePathPlanner::FindMeetingCell(PlannerCell goalCell)
{
	const PlannerCell s = pathStart_;
	PlannerCell meet;
	for (int i = 1; i <= 401; ++i)
		for (int j = 1; j <= 401; ++j) {
			// Only the rim at 98 steps is searched, the farthest a fill goes. A new fill from a
			// cell there can therefore just get back to the start. The last match in scan order
			// wins.
			if (startFill_[Index(i, j)] != 98) continue;
			const PlannerCell c { s.X + i - 201, s.Y + j - 201 };
			const int gi = c.X - goalCell.X;
			const int gj = c.Y - goalCell.Y;
			if (gi < -200 || gi > 200 || gj < -200 || gj > 200) {
				FallBackToReach(s, goalCell);
				return;
			}
			if (goalFill_[Index(gi + 201, gj + 201)] < Unreached) meet = c;
		}
	if (meet.X != 0) pathGoal_.X = meet.X;
	if (meet.Y != 0) pathGoal_.Y = meet.Y;
	if (meet.X == 0 && meet.Y == 0) FallBackToReach(s, goalCell);
}

PlanResult ScenePathPlanner::PlanPath(const PlannerMap &map, const PlanRequest &request)
{
	map_ = &map;
	mode_ = request.mode;
	viewLeft_ = request.viewLeft;
	viewTop_ = request.viewTop;
	pathStart_ = request.pathStart;
	pathGoal_ = request.pathGoal;
	path_.clear();
	stay_ = false;
	PlanResult result;
	const auto giveUp = [&result, this] {
		map_ = nullptr;
		result.points.clear();
		result.stay = true;
		return result;
	};
	const auto fineCell = [&request](std::int32_t x, std::int32_t y) {
		return PlannerCell { (x - request.originX) / 20, (y - request.originY) / 20 };
	};
	PlannerCell s = pathStart_;
	PlannerCell g { std::max(0, (request.targetX - request.originX) / kPlannerCell),
		std::max(0, (request.targetY - request.originY) / kPlannerCell) };
	// The goal's fill starts from the target's own cell, whatever the pull-backs do to G.
	const PlannerCell targetCell = g;
	const PlannerCell pf = fineCell(request.posX, request.posY);
	const PlannerCell tf = fineCell(request.targetX, request.targetY);
	if (std::abs(s.X - g.X) > 200 || std::abs(s.Y - g.Y) > 200) return giveUp();
	const std::uint8_t underPlayer = FineByte(pf.X + 1, pf.Y + 1);
	if (mode_.riding && mode_.Class() == 2 && underPlayer != 2 && underPlayer != 8
	    && (std::abs(s.X - g.X) > 8 || std::abs(s.Y - g.Y) > 8))
		return giveUp();
	// Crossing onto other terrain: a goal far round by the fill is pulled back along the line.
	const std::uint8_t atTarget = FineByte(tf.X + 1, tf.Y + 1);
	if ((atTarget & 3) != (underPlayer & 3) && (atTarget & 1) == 0) {
		FillDistances(s, false);
		// Unreached is 99, so this also catches a goal that the fill did not get to at all.
		if (dist_[Index(g.X - s.X + 201, g.Y - s.Y + 201)] > 15) {
			FillDistances(s, true);
			PullAlongLine(s, g);
		}
	}
	for (int test = 0; test < 4; ++test)
		if (UnderPlayerBlocked(underPlayer, test)) {
			// Standing on a blocked cell would stop any fill from the start, so the start moves
			// along the line to a cell reached from the goal.
			FillDistances(g, true);
			PullAlongLine(g, s);
		}
	if (mode_.SkyFlying() || IsLineFree({ s.X + 1, s.Y + 1 }, { g.X + 1, g.Y + 1 })) {
		AddPathPoint(s);
		AddPathPoint(g);
		SubdividePath();
	} else {
		FillDistances(pathStart_, false);
		std::fill(startFill_.begin(), startFill_.end(), static_cast<std::uint8_t>(Unreached));
		for (int i = 1; i <= 401; ++i)
			std::copy_n(dist_.begin() + static_cast<std::ptrdiff_t>(Index(i, 1)), 401,
			    startFill_.begin() + static_cast<std::ptrdiff_t>(Index(i, 1)));
		// The goal's fill comes second because dist_ must still hold it for TracePath and
		// IsLineReached.
		FillDistances(pathGoal_, false);
		std::fill(goalFill_.begin(), goalFill_.end(), static_cast<std::uint8_t>(Unreached));
		for (int i = 1; i <= 401; ++i)
			std::copy_n(dist_.begin() + static_cast<std::ptrdiff_t>(Index(i, 1)), 401,
			    goalFill_.begin() + static_cast<std::ptrdiff_t>(Index(i, 1)));
		// The goal's fill did not reach the start: walk to where the two fills meet.
		const int bi = pathStart_.X - pathGoal_.X + 201;
		const int bj = pathStart_.Y - pathGoal_.Y + 201;
		if (!InsideFill(bi, bj) || dist_[Index(bi, bj)] == Unreached) {
			FindMeetingCell(targetCell);
			// The goal may have moved and dist_ may hold the start's fill by now, so the goal's
			// fill is made again before tracing.
			FillDistances(pathGoal_, false);
		}
		// The pull-backs above changed only the local s and g. This branch works from pathStart_
		// and pathGoal_ instead.
		s = pathStart_;
		g = pathGoal_;
		const int I = 201 - (g.X - s.X);
		const int J = 201 - (g.Y - s.Y);
		if (!InsideFill(I, J)) {
			map_ = nullptr;
			result.stay = stay_;
			return result;
		}
		TracePath(I, J);
		for (int pass = 0; pass < kPlannerShortenPasses && ShortenPath(); ++pass) { }
		SubdividePath();
		if (path_.empty()) return giveUp();
	}
	// Each waypoint lies inside its cell rather than on the corner. With origin 0, cell (3,2)
	// begins at (120,80) and gives (142,115).
	for (const PlannerCell c : path_)
		result.points.push_back(
		    { c.X * kPlannerCell + request.originX + 22, c.Y * kPlannerCell + request.originY + 35 });
	result.stay = stay_;
	map_ = nullptr;
	return result;
}

} // namespace orvel
