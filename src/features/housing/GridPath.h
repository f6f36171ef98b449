// The walking-path search over a placement grid (housing and furniture): an A* search over
// grid cells between straight-line shortcuts, with smoothing passes that pull the path
// tight. The house furniture manager and the city's building manager each give it their
// own cells through a grid reader.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "features/housing/DiamondGrid.h"

namespace orvel {

// What the search asks of a grid. Cells are the grid owner's own (house cells); nodes are
// cells minus NodeOffset, 0..100 on both axes.
class GridPathReader {
public:
	virtual ~GridPathReader() = default;
	// The cell may be walked on; forLine: the straight-line test's own exemptions apply.
	virtual bool IsCellFree(GridPoint cell, bool forLine) const = 0;
	// The cell lies in the floor's furnishable rectangle, edges included.
	virtual bool InFloorRect(GridPoint cell) const = 0;
	// The cell's picture lies in the visible view.
	virtual bool InView(GridPoint cell) const = 0;
	// A cell of a straight line that lies too far from the line's start for the grid.
	virtual bool StepBlocked(GridPoint from, GridPoint to) const = 0;
	virtual GridPoint NodeOffset() const = 0;
};

class TGridPathFinder {
public:
	static constexpr int kNodes = 101;

	// Mode 1 walks 4 directions, mode 2 eight; any other mode finds no path. Path[1..Count]
	// are the cells from start to goal (Path.size() - 1 is the most the caller keeps);
	// Count 0 is no path. A chain longer than the path array is no path either.
	void FindPath(
	    const GridPathReader &grid, GridPoint start, GridPoint goal, int mode, std::span<GridPoint> path, int &count);

	// The straight line between two cells crosses no blocked cell; LastFree is the last
	// free cell before the first blocked one, (-1, -1) when none was reached.
	bool LineIsClear(GridPoint from, GridPoint to, GridPoint &lastFree) const;

private:
	struct Node {
		bool Closed = false;
		std::int32_t ParentX = 0, ParentY = 0;
		std::int32_t X = 0, Y = 0;
		int Steps = 0;
		double ToGoal = 0, FromStart = 0;
	};

	bool IsBoxedIn(GridPoint cell) const;
	bool IsNodeUsable(GridPoint node) const;
	bool NodeBlocked(GridPoint node) const;
	void PlanPath(GridPoint start, GridPoint goal);
	void SearchPath(GridPoint from, GridPoint to);
	void ExpandNode(GridPoint n, GridPoint s, GridPoint g);
	bool TakeOpenNodes(GridPoint s, GridPoint g);
	bool SmoothPath(GridPoint g);
	static GridPoint NeighbourCell(int direction, GridPoint node);
	Node &At(GridPoint node) { return nodes_[static_cast<std::size_t>(node.X)][static_cast<std::size_t>(node.Y)]; }
	static bool InNodes(GridPoint node) { return node.X >= 0 && node.X < kNodes && node.Y >= 0 && node.Y < kNodes; }
	GridPoint ToCell(GridPoint node) const;
	GridPoint ToNode(GridPoint cell) const;
	bool LineClearNodes(GridPoint a, GridPoint b) const;
	void Append(GridPoint node);

	const GridPathReader *grid_ = nullptr;
	int directions_ = 4;
	std::array<std::array<Node, kNodes>, kNodes> nodes_ {};
	std::vector<GridPoint> open_;
	Node best_;
	// The path while it is built: entries 1..count_, one spare beyond the caller's array so
	// that an overlong path is seen and dropped rather than written past the end.
	std::vector<GridPoint> path_;
	int count_ = 0;
	bool overflow_ = false;
};

} // namespace orvel
