// The scene path planner of the local player (player state and game rules): a coarse grid
// of 40-pixel cells derived from the map's 20-pixel cell bytes, distance fills from the
// start and from the goal, a staircase trace down the goal's fill, corner cutting along
// reached straight lines and the splitting of long legs. At most 70 waypoints in map pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace orvel {

// The map's fine cell bytes, entries 1..900 on each axis (first index x).
class PlannerMap {
public:
	virtual ~PlannerMap() = default;
	virtual std::uint8_t FineEntry(std::int32_t x, std::int32_t y) const = 0;
};

// Blocking masks by movement class (0 on foot, 1 land, 2 water, 3 flying vehicle); a byte b
// blocks class k when b & (BlockMask[k] + 4) is not 0.
inline constexpr std::array<std::int32_t, 4> BlockMask { 19, 27, 17, 16 };

struct PlannerCell {
	std::int32_t X = 0;
	std::int32_t Y = 0;
	constexpr bool operator==(const PlannerCell &) const = default;
};

// How the player moves at the time of a plan.
struct PlannerMode {
	bool riding = false; // driving a vehicle
	std::uint8_t moveClass = 0; // the vehicle's class while riding
	bool skyMap = false;
	bool robotOrFlying = false;
	bool routeTravel = false; // the route-travel flag lets it pass as flying

	bool SkyFlying() const { return skyMap && (robotOrFlying || routeTravel); }
	std::uint8_t Class() const { return moveClass < 4 ? moveClass : 0; }
};

struct PlanRequest {
	std::int32_t posX = 0, posY = 0; // the player, map pixels
	std::int32_t targetX = 0, targetY = 0; // the walk target
	PlannerCell pathStart; // the caller's start cell
	PlannerCell pathGoal; // the caller's goal cell (not raised to 0)
	std::int32_t originX = 0, originY = 0; // the map's centring offset
	std::int32_t viewLeft = 0, viewTop = 0;
	PlannerMode mode;
};

struct PlanResult {
	std::vector<PlannerCell> points; // map pixels, point 1 first; empty when none
	// The plan gave up: the walk target goes to the player's position.
	bool stay = false;
};

class ScenePathPlanner {
public:
	static constexpr int MaxPathPoints = 70;
	static constexpr int Span = 402; // fill indexes 0..401 for offsets -201..200
	static constexpr int MaxCoarse = 450;
	static constexpr int Unreached = 99;

	// Rebuilds the coarse grid for a map of W x H fine cells: a cell is blocked when three
	// or four of its four fine bytes are not 0.
	void BuildCoarseGrid(const PlannerMap &map, std::int32_t W, std::int32_t H);
	PlanResult PlanPath(const PlannerMap &map, const PlanRequest &request);

	// Inspection for tests and the developer panel.
	std::uint8_t CoarseAt(std::int32_t i, std::int32_t j) const;
	std::uint8_t DistAt(std::int32_t dx, std::int32_t dy) const { return dist_[Index(dx + 201, dy + 201)]; }

private:
	using Fill = std::vector<std::uint8_t>;
	static std::size_t Index(int i, int j) { return static_cast<std::size_t>(i) * Span + static_cast<std::size_t>(j); }
	static bool InsideFill(int i, int j) { return i >= 1 && i <= 401 && j >= 1 && j <= 401; }

	std::uint8_t FineByte(std::int32_t x, std::int32_t y) const; // 1-based, 0 outside 1..900
	std::uint8_t CoarseEntry(std::int32_t i, std::int32_t j, bool &inside) const;
	bool FillBlocked(std::int32_t u, std::int32_t v) const;
	bool LineBlocked(std::int32_t a, std::int32_t b) const;
	bool UnderPlayerBlocked(std::uint8_t fine, int test) const;
	void FillDistances(PlannerCell from, bool viewOnly);
	bool Reached(PlannerCell origin, PlannerCell cell) const;
	template <class Visit> static void WalkLine(PlannerCell a, PlannerCell b, Visit &&visit);
	void PullAlongLine(PlannerCell a, PlannerCell &b);
	bool IsLineFree(PlannerCell a, PlannerCell b) const;
	bool IsLineReached(PlannerCell a, PlannerCell b) const;
	void TracePath(int i, int j);
	bool ShortenPath();
	void SubdividePath();
	void AddPathPoint(PlannerCell cell);
	void FindMeetingCell(PlannerCell goalCell);
	void FallBackToReach(PlannerCell s, PlannerCell g);

	std::vector<std::vector<std::uint8_t>> coarse_;
	Fill dist_ = Fill(static_cast<std::size_t>(Span) * Span, Unreached);
	Fill startFill_ = Fill(static_cast<std::size_t>(Span) * Span, Unreached);
	Fill goalFill_ = Fill(static_cast<std::size_t>(Span) * Span, Unreached);

	// One plan's working state.
	const PlannerMap *map_ = nullptr;
	PlannerMode mode_;
	std::int32_t viewLeft_ = 0, viewTop_ = 0;
	PlannerCell pathStart_, pathGoal_;
	std::vector<PlannerCell> path_;
	bool stay_ = false;
};

} // namespace orvel
