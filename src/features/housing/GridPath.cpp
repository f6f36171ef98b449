// The walking-path search over a placement grid.
#include "features/housing/GridPath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvel {

namespace {

// Smoothing passes are bounded: each one that changes the path shortens it.
constexpr int kMostSmoothings = 101;

// Straight-line distance, used to score nodes in the search: one step along an axis counts 1, a
// diagonal one about 1.41.
double GridDistance(GridPoint a, GridPoint b)
{
	const double dx = a.X - b.X, dy = a.Y - b.Y;
	return std::sqrt(dx * dx + dy * dy);
}

} // namespace

GridPoint TGridPathFinder::ToCell(GridPoint node) const
{
	const GridPoint o = grid_->NodeOffset();
	return { node.X + o.X, node.Y + o.Y };
}

GridPoint TGridPathFinder::ToNode(GridPoint cell) const
{
	const GridPoint o = grid_->NodeOffset();
	return { cell.X - o.X, cell.Y - o.Y };
}

// Walks one unit at a time along the longer axis and rounds the other axis to a cell. The start
// cell itself is not tested. When the first step is already blocked, lastFree comes back as the
// start; a target outside the floor rectangle gives false with (-1, -1), which PlanPath tells
// apart.
bool TGridPathFinder::LineIsClear(GridPoint from, GridPoint to, GridPoint &lastFree) const
{
	lastFree = { -1, -1 };
	if (from == to) return true;
	if (!grid_->InFloorRect(to)) return false;
	const std::int32_t dx = std::abs(from.X - to.X), dy = std::abs(from.Y - to.Y);
	const std::int32_t steps = std::max(dx, dy);
	GridPoint p = from;
	for (std::int32_t i = 1; i <= steps; ++i) {
		GridPoint n;
		// From (2, 3) to (4, 8) the slope is 2 / 5 = 0.4, so X runs through 2.9, 3.3, 3.7, 4.1 and
		// 4.5 and the cells are (2, 4), (3, 5), (3, 6), (4, 7), (4, 8). Equal lengths take the
		// other branch, where dx is at least 1, so neither division is by zero.
		if (dx < dy) {
			double s = static_cast<double>(dx) / dy;
			if (from.X > to.X) s = -s;
			n.Y = from.Y + (from.Y > to.Y ? -i : i);
			n.X = static_cast<std::int32_t>(std::trunc(i * s + from.X + 0.5));
		} else {
			double s = static_cast<double>(dy) / dx;
			if (from.Y > to.Y) s = -s;
			n.X = from.X + (from.X > to.X ? -i : i);
			n.Y = static_cast<std::int32_t>(std::trunc(i * s + from.Y + 0.5));
		}
		bool free = true;
		// A four-direction walker cannot cut a corner: a step that changes both axes also needs
		// the two cells beside the diagonal free.
		if (directions_ == 4 && p.X != n.X && p.Y != n.Y)
			free = grid_->IsCellFree({ p.X, n.Y }, true) && grid_->IsCellFree({ n.X, p.Y }, true);
		// StepBlocked gets the line's start, not the previous cell, because it judges the distance
		// from there.
		free = free && grid_->IsCellFree(n, true) && !grid_->StepBlocked(from, n);
		if (!free) {
			lastFree = p;
			return false;
		}
		p = n;
	}
	return true;
}

bool TGridPathFinder::LineClearNodes(GridPoint a, GridPoint b) const
{
	GridPoint unused;
	return LineIsClear(ToCell(a), ToCell(b), unused);
}

// True when the cell and its four side neighbours are each off the floor or not free. Diagonal
// neighbours do not count, even when eight directions are walked.
bool TGridPathFinder::IsBoxedIn(GridPoint cell) const
{
	const std::array<GridPoint, 5> around { cell, GridPoint { cell.X - 1, cell.Y }, GridPoint { cell.X + 1, cell.Y },
		GridPoint { cell.X, cell.Y - 1 }, GridPoint { cell.X, cell.Y + 1 } };
	return std::ranges::all_of(
	    around, [this](GridPoint c) { return !grid_->InFloorRect(c) || !grid_->IsCellFree(c, false); });
}

bool TGridPathFinder::IsNodeUsable(GridPoint node) const
{
	const GridPoint cell = ToCell(node);
	return grid_->InFloorRect(cell) && grid_->InView(cell);
}

bool TGridPathFinder::NodeBlocked(GridPoint node) const { return !grid_->IsCellFree(ToCell(node), false); }

// Directions 1 to 4 are the sides and 5 to 8 the diagonals, so ExpandNode gets four-way walking
// just by stopping its loop at 4.
GridPoint TGridPathFinder::NeighbourCell(int direction, GridPoint n)
{
	switch (direction) {
	case 1:
		return { n.X, n.Y - 1 };
	case 2:
		return { n.X + 1, n.Y };
	case 3:
		return { n.X, n.Y + 1 };
	case 4:
		return { n.X - 1, n.Y };
	case 5:
		return { n.X - 1, n.Y - 1 };
	case 6:
		return { n.X + 1, n.Y - 1 };
	case 7:
		return { n.X + 1, n.Y + 1 };
	default:
		return { n.X - 1, n.Y + 1 };
	}
}

// Entries start at 1. For a caller's array of 71, path_ has 72 places and takes entries up to 71,
// one more than the caller can hold; a 72nd sets overflow_ instead.
void TGridPathFinder::Append(GridPoint node)
{
	if (count_ + 1 >= static_cast<int>(path_.size())) {
		overflow_ = true;
		return;
	}
	path_[static_cast<std::size_t>(++count_)] = node;
}

void TGridPathFinder::FindPath(
    const GridPathReader &grid, GridPoint start, GridPoint goal, int mode, std::span<GridPoint> path, int &count)
{
	count = 0;
	// Entry 0 is not used, so a path needs at least two places. Here, and for an unknown mode, the
	// caller's array is left as it was and only count is set to 0.
	if (path.size() < 2) return;
	grid_ = &grid;
	for (auto &column : nodes_)
		column.fill(Node {});
	open_.clear();
	best_ = {};
	path_.assign(path.size() + 1, GridPoint {});
	count_ = 0;
	overflow_ = false;
	if (mode != 1 && mode != 2) return;
	directions_ = mode == 1 ? 4 : 8;
	PlanPath(start, goal);
	const int most = static_cast<int>(path.size()) - 1;
	if (overflow_ || count_ > most) count_ = 0;
	// Start and goal on the same cell, or a start from which no step was found, end up as two
	// equal entries and count as no path.
	if (count_ == 2 && path_[1] == path_[2]) count_ = 0;
	// The start is exempt from this test, so a walker standing outside the view can still get a
	// path. Any later entry that fails drops the whole path.
	for (int i = 2; i <= count_; ++i)
		if (!IsNodeUsable(path_[static_cast<std::size_t>(i)])) count_ = 0;
	std::ranges::fill(path, GridPoint {});
	for (int i = 1; i <= count_; ++i)
		path[static_cast<std::size_t>(i)] = ToCell(path_[static_cast<std::size_t>(i)]);
	count = count_;
	open_.clear();
}

void TGridPathFinder::PlanPath(GridPoint start, GridPoint goal)
{
	const auto two = [&] {
		Append(ToNode(start));
		Append(ToNode(goal));
	};
	// A walker shut in on its own cell and all four sides is sent straight to a free goal, without
	// any line test or search.
	if (IsBoxedIn(start) && grid_->InFloorRect(goal) && grid_->IsCellFree(goal, false)) return two();
	GridPoint b;
	if (LineIsClear(start, goal, b)) return two();
	if (b == GridPoint { -1, -1 }) return SearchPath(start, goal);
	// The walk first goes straight to b, the last free cell on the line, and the search starts
	// there. If it finds nothing, b alone is the target, so the walker still gets as far as the
	// obstacle.
	SearchPath(b, goal);
	if (count_ == 0) Append(ToNode(b));
	if (overflow_) return;
	// The start goes in front of what the search found.
	Append({});
	if (overflow_) return;
	// Runs from the end down, so that an entry is copied before it is overwritten.
	for (int i = count_; i >= 2; --i)
		path_[static_cast<std::size_t>(i)] = path_[static_cast<std::size_t>(i - 1)];
	path_[1] = ToNode(start);
}

void TGridPathFinder::SearchPath(GridPoint from, GridPoint to)
{
	const GridPoint a = ToNode(from);
	GridPoint b = ToNode(to);
	if (a == b) return;
	GridPoint unused;
	if (LineIsClear(from, to, unused)) {
		Append(a);
		Append(b);
		return;
	}
	if (!InNodes(a)) return;
	Node &start = At(a);
	start.X = a.X;
	start.Y = a.Y;
	start.Steps = 0;
	// With four directions the start gets the side-step distance, which a neighbour's
	// straight-line sum can beat: a goal 3 and 4 cells away gives the start 7, and one step along
	// the longer axis gives 4.24 + 1 = 5.24.
	start.ToGoal = directions_ == 4 ? std::abs(b.X - a.X) + std::abs(b.Y - a.Y) : GridDistance(a, b);
	best_ = start;
	ExpandNode(a, a, b);
	TakeOpenNodes(a, b);
	// Moves the end of the path to the best node seen, for a goal off the floor or not reached.
	// False when that node is still the start, so there is nowhere to go.
	const auto retarget = [&] {
		if (best_.Steps == 0 && best_.ToGoal == 0) return true;
		if (GridPoint { best_.X, best_.Y } == a) return false;
		b = { best_.X, best_.Y };
		return true;
	};
	if (!grid_->InFloorRect(to) && !retarget()) return;
	if ((!InNodes(b) || At(b).ParentX == 0) && !retarget()) return;
	if (!InNodes(b)) return;
	// Steps counts moves and the path counts cells, start included: 4 steps make 5 entries.
	const int total = At(b).Steps + 1;
	if (total + 1 > static_cast<int>(path_.size())) {
		overflow_ = true;
		return;
	}
	path_[1] = a;
	count_ = total;
	GridPoint at = b;
	// Follows the parents back from the end, filling the path from its last entry down to 2; entry
	// 1 is the start set above.
	for (int i = total; i >= 2; --i) {
		path_[static_cast<std::size_t>(i)] = at;
		const Node &n = At(at);
		at = { n.ParentX, n.ParentY };
		if (!InNodes(at)) break;
	}
	for (int k = 0; k < kMostSmoothings && SmoothPath(b); ++k) { }
}

void TGridPathFinder::ExpandNode(GridPoint n, GridPoint s, GridPoint g)
{
	if (!InNodes(n) || At(n).Closed) return;
	const int steps = At(n).Steps + 1;
	for (int d = 1; d <= directions_; ++d) {
		const GridPoint m = NeighbourCell(d, n);
		if (!InNodes(m) || !IsNodeUsable(m)) continue;
		Node &node = At(m);
		if (NodeBlocked(m)) {
			node.Closed = true;
			continue;
		}
		const double dg = GridDistance(m, g), ds = GridDistance(s, m);
		// Both distances depend on m, s and g alone, so a node that an expansion has already
		// reached compares equal here and keeps its first parent.
		if (node.Steps != 0 && node.ToGoal + node.FromStart <= dg + ds) continue;
		node.ToGoal = dg;
		node.FromStart = ds;
		node.ParentX = n.X;
		node.ParentY = n.Y;
		node.X = m.X;
		node.Y = m.Y;
		node.Steps = steps;
		if (node.Closed) continue;
		open_.push_back(m);
		// The queue is ordered by steps taken plus distance to the goal; the stable sort keeps
		// equal nodes in the order they were found.
		std::ranges::stable_sort(open_, [this](GridPoint l, GridPoint r) {
			const Node &a = At(l), &b = At(r);
			return a.Steps + a.ToGoal < b.Steps + b.ToGoal;
		});
		const double bestSum = best_.ToGoal + best_.FromStart;
		if (dg + ds < bestSum || (dg + ds == bestSum && dg < best_.ToGoal)) best_ = node;
	}
	At(n).Closed = true;
}

bool TGridPathFinder::TakeOpenNodes(GridPoint s, GridPoint g)
{
	while (!open_.empty()) {
		const GridPoint first = open_.front();
		open_.erase(open_.begin());
		// The goal ends the search when it is taken from the queue, not when it is first seen.
		if (first == g) {
			open_.clear();
			return true;
		}
		ExpandNode(first, s, g);
	}
	return false;
}

bool TGridPathFinder::SmoothPath(GridPoint g)
{
	const int before = count_;
	if (count_ <= 2) return false;
	auto &p = path_;
	const auto at = [&p](int i) -> GridPoint & { return p[static_cast<std::size_t>(i)]; };
	if (LineClearNodes(at(1), g)) {
		at(2) = g;
		for (int i = 3; i <= before; ++i)
			at(i) = {};
		count_ = 2;
		return true;
	}
	// The path is rewritten in place: k is the entry the anchor came from and w the last one
	// written.
	int k = 1, w = 1;
	GridPoint anchor = at(1);
	const int room = static_cast<int>(p.size()) - 1;
	const auto put = [&](GridPoint v) {
		if (w + 1 > room) return;
		at(++w) = v;
	};
	for (int sweep = 0; sweep <= before; ++sweep) {
		enum class Stop { None, Blocked, End, Shortcut } stop = Stop::None;
		// Starting last at the next entry keeps that entry even if the line to it is refused, so
		// the anchor moves on. If entry 5 is the first one blocked from entry 1, entry 4 becomes
		// the next anchor.
		int last = k + 1, j = k + 1;
		for (; j <= count_; ++j) {
			if (!LineClearNodes(anchor, at(j))) {
				stop = Stop::Blocked;
				break;
			}
			last = j;
			if (j == count_) {
				stop = Stop::End;
				break;
			}
			if (k != 1 && LineClearNodes(at(j), g)) {
				stop = Stop::Shortcut;
				break;
			}
		}
		if (stop == Stop::None) break;
		if (stop == Stop::End) {
			put(at(count_));
			break;
		}
		if (stop == Stop::Shortcut) {
			const GridPoint v = at(j);
			put(v);
			put(g);
			break;
		}
		const GridPoint v = at(last);
		put(v);
		k = last;
		anchor = at(last);
		if (LineClearNodes(anchor, g)) {
			put(g);
			break;
		}
	}
	for (int i = w + 1; i <= before; ++i)
		at(i) = {};
	count_ = w;
	return count_ != before;
}

} // namespace orvel
