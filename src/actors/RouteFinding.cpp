// Route finding on the walk grid (characters subsystem): who a cell stops, the straight
// line test, the step-count flood over an 81 by 81 cell window, the pull of a cell towards
// the flood's origin, the trace that puts a point at every turn, the smoothing of detours
// and the two planners of the local and the other players.
#include "actors/RouteFinding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingHost.h"
#include "actors/RiderOffset.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "net/Kestu_Connect.h"
#include "rules/MapNumberRules.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// The flood's origin sits in the middle of the window: 41 - 40 = 1 and 41 + 40 = 81, so cells
// within reach use indexes 1..81 and index 0 of PathGrid stays unused. Centre and reach must
// change together with the bounds in RouteWindowAt and the size of PathGrid.
constexpr std::int32_t kRouteWindowCentre = 41;
constexpr std::int32_t kRouteReach = 40;
// Route points are numbered from 1, so the last usable one is RouteAt(70).
constexpr std::int32_t kRouteMaxPoints = 70;
constexpr std::int32_t kRouteMaxEntry = 900;
// Blocking masks by movement class (on foot, land, water, flying); the occupied bit 4 is
// added when testing.
constexpr std::array<std::uint8_t, 4> kRouteMasks { 19, 27, 17, 16 };
// No mask above contains this bit, so adding it with + gives the same result as a bitwise or. A
// mask that already held bit 4 would carry into bit 8.
constexpr std::uint8_t kRouteOccupied = 4;

// Ids of other character kinds are turned away first, so an NPC whose number falls in the same
// range doesn't count.
bool RouteSpecialId(const THuman &h)
{
	if (h.Kind != KindLocalPlayer && h.Kind != KindOtherPlayer) return false;
	const std::uint8_t kind = IdKindOf(static_cast<std::int32_t>(h.Id));
	return kind >= IdKindGm105 && kind <= IdKindGm107;
}

// Grid entry of a point, -1 outside the grid (never read: it counts as blocked).
std::int32_t RouteEntry(std::int32_t column, std::int32_t row)
{
	if (column < 0 || row < 0 || column > kRouteMaxEntry || row > kRouteMaxEntry) return -1;
	return ActorsWorld().WalkEntry(column, row);
}

// Takes window indexes, not map cells. The signed result keeps -1 (outside) apart from every
// stored count, including PathUnreached.
std::int32_t RouteWindowAt(const THuman &h, std::int32_t wx, std::int32_t wy)
{
	if (wx < 1 || wy < 1 || wx > 81 || wy > 81) return -1; // outside the window
	return h.PathGrid[static_cast<std::size_t>(wx)][static_cast<std::size_t>(wy)];
}

// The cells of the line stepping from (x0, y0) towards (x1, y1): at each step i along the
// longer axis the shorter one moved by Ceil, then Floor, of i x m / (n + 0.01).
template <typename Visit> bool RouteWalkLine(RoutePoint from, RoutePoint to, Visit visit)
{
	const std::int32_t dx = to.X - from.X;
	const std::int32_t dy = to.Y - from.Y;
	const std::int32_t sx = dx < 0 ? -1 : 1;
	const std::int32_t sy = dy < 0 ? -1 : 1;
	// The longer axis is stepped one cell at a time, so the line has no gaps; equal lengths go
	// along X.
	const bool alongX = std::abs(dx) >= std::abs(dy);
	const std::int32_t n = alongX ? std::abs(dx) : std::abs(dy);
	const std::int32_t m = alongX ? std::abs(dy) : std::abs(dx);
	for (std::int32_t i = 0; i <= n; ++i) {
		// The 0.01 avoids a division by zero when both ends are the same cell. It also keeps the
		// quotient just under whole numbers, so a sloping line covers two neighbouring cells at a
		// step. From (0, 0) to (4, 2), step 2 gives 0.998 and visits rows 1 and 0; step 4 gives
		// 1.995 and visits rows 2 and 1, the end cell included.
		const double shift = static_cast<double>(i) * m / (n + 0.01);
		for (const std::int32_t s :
		    { static_cast<std::int32_t>(std::ceil(shift)), static_cast<std::int32_t>(std::floor(shift)) }) {
			const RoutePoint cell = alongX ? RoutePoint { from.X + sx * i, from.Y + sy * s }
			                               : RoutePoint { from.X + sx * s, from.Y + sy * i };
			// The first refusal ends the walk, which PullToReached uses to stop on the cell it was
			// looking for.
			if (!visit(cell)) return false;
		}
	}
	return true;
}

// Besides dropping the route, it moves the walk target onto the character, so no distant target is
// left behind for a route that was refused.
void RouteStop(THuman &h)
{
	h.RouteLength = 0;
	h.RouteIndex = 0;
	h.WalkTargetX = h.MapX;
	h.WalkTargetY = h.MapY;
}

// Cells are 20 pixels wide and high. The division truncates towards zero, so a point up to 19
// pixels left of or above the grid origin still falls in cell 0; points further out give negative
// cells, which the planners clamp for the target.
RoutePoint RouteGroundCell(std::int32_t x, std::int32_t y)
{
	const ActorWorld &world = ActorsWorld();
	return { (x - world.GridOriginX()) / 20, (y - world.GridOriginY()) / 20 };
}

// Entries of the walk grid lie one column and one row beyond the cell numbers: cell (0, 0) reads
// entry (1, 1). The two helpers below and FloodFrom apply the same shift.
std::int32_t RouteEntryOfCell(RoutePoint cell) { return RouteEntry(cell.X + 1, cell.Y + 1); }

bool RouteBlockedCell(const THuman &h, RoutePoint cell) { return h.CellBlocked(cell.X + 1, cell.Y + 1); }

bool RouteLineFree(const THuman &h, RoutePoint a, RoutePoint b)
{
	return h.LinePassable(a.X + 1, a.Y + 1, b.X + 1, b.Y + 1);
}

// A cell outside the window reads as PathUnreached, so callers need one comparison for both cases.
// The answer refers to the latest flood, whichever cell it started from.
std::uint8_t RouteCountAt(const THuman &h, RoutePoint cell)
{
	const std::int32_t v
	    = RouteWindowAt(h, cell.X - h.PathOriginX + kRouteWindowCentre, cell.Y - h.PathOriginY + kRouteWindowCentre);
	return v < 0 ? THuman::PathUnreached : static_cast<std::uint8_t>(v);
}

// The trace down the step counts of a flood from the target: a point at every turn.
// RandomTies: tied directions are chosen at random instead of preferring a turn.
void RouteTrace(THuman &h, RoutePoint start, bool RandomTies)
{
	// PathGrid must hold a flood that started from the target, since the trace walks downhill to
	// count 0. The start is turned into a window index relative to that flood's origin.
	std::int32_t wx = start.X - h.PathOriginX + kRouteWindowCentre;
	std::int32_t wy = start.Y - h.PathOriginY + kRouteWindowCentre;
	std::uint8_t arriving = 0;
	constexpr std::array<std::int32_t, 5> stepX { 0, 1, -1, 0, 0 };
	constexpr std::array<std::int32_t, 5> stepY { 0, 0, 0, 1, -1 };
	constexpr std::array<std::uint8_t, 5> opposite { 0, 2, 1, 4, 3 };
	// At most as many steps as the window has cells, so the loop ends even on counts that don't
	// lead down to 0.
	for (int guard = 0; guard < 81 * 81; ++guard) {
		const std::int32_t here = RouteWindowAt(h, wx, wy);
		// Count 0 is the flood's origin, the route's last point. It is added here because the loop
		// otherwise adds a point only when it leaves a cell in a new direction.
		if (here == 0) {
			h.AddRouteCell(h.PathOriginX - kRouteWindowCentre + wx, h.PathOriginY - kRouteWindowCentre + wy);
			return;
		}
		std::array<std::int32_t, 5> value { 99, 99, 99, 99, 99 };
		for (std::uint8_t d = 1; d <= 4; ++d) {
			// Stepping straight back is ruled out, so the trace can't swing between two cells.
			if (arriving != 0 && d == opposite[arriving]) continue;
			const std::int32_t v = RouteWindowAt(h, wx + stepX[d], wy + stepY[d]);
			value[d] = v < 0 ? 99 : v;
		}
		const std::int32_t least = *std::min_element(value.begin() + 1, value.end());
		if (least >= 99) return;
		std::array<std::uint8_t, 4> candidates {};
		std::size_t count = 0;
		for (std::uint8_t d = 1; d <= 4; ++d)
			if (value[d] == least) candidates[count++] = d;
		std::uint8_t choice = candidates[0];
		if (count >= 2 && RandomTies) {
			// The clamp keeps the index within the candidates whatever number the host returns.
			choice = candidates[static_cast<std::size_t>(std::clamp(
			    MovingHosts().RandomBelow(static_cast<std::int32_t>(count)), 0, static_cast<int>(count) - 1))];
		} else if (count >= 2 && arriving != 0) {
			// A tie goes to a direction other than the current one. On open ground with ties
			// between right and down the trace alternates between them, giving a staircase close
			// to the diagonal that the smoothing can then shorten.
			for (std::size_t i = 0; i < count; ++i)
				if (candidates[i] != arriving) {
					choice = candidates[i];
					break;
				}
		}
		// The point is the cell where the direction changes, taken before the step. As arriving
		// starts at 0 and a choice is 1..4, the start cell becomes the first point.
		if (choice != arriving)
			h.AddRouteCell(h.PathOriginX - kRouteWindowCentre + wx, h.PathOriginY - kRouteWindowCentre + wy);
		wx += stepX[choice];
		wy += stepY[choice];
		arriving = choice;
	}
}

// Each pass removes at least one of at most 70 points, so the loop ends on a false result before
// the limit of 101. It needs the cell coordinates and the flood the trace used, so it runs before
// RouteCellsToPixels and before another flood.
void RouteSmooth(THuman &h)
{
	const RoutePoint origin { h.PathOriginX, h.PathOriginY };
	for (int pass = 0; pass < 101 && h.SmoothRouteOnce(origin); ++pass) { }
}

} // namespace

// One sign is enough. This says nothing of the map; callers combine it with IsSkyMap, since these
// characters pass as flyers on sky maps alone.
bool RouteRobotOrFlying(const THuman &h)
{
	if (h.RobotForm != 0) return true;
	const std::uint16_t mount = h.LookSlotAt(6).ItemId;
	if (mount == 25019 || mount == 25002) return true;
	if (h.Vehicle && h.Vehicle->VehicleClass == 3) return true;
	for (std::size_t slot = 7; slot <= 11; ++slot)
		if (h.EquipSlotAt(slot).ItemId == 25041) return true;
	return false;
}

// The result indexes kRouteMasks. A vehicle's own class wins over the character's id, and the
// vehicle item is asked last; an item that is no vehicle ends at class 0, the mask for walking.
std::uint8_t THuman::MovementClass() const
{
	if (VehicleState != 2) return 0;
	if (Vehicle && Vehicle->VehicleClass != 0) return Vehicle->VehicleClass;
	if (RouteSpecialId(*this)) return 3;
	return RideClassOfKind(RideKindOfVehicleItem(VehicleItem));
}

// Which bits block depends on how the character moves. Entry 8 stops a land vehicle (mask 27) but
// not a walker (mask 19), and entry 2 stops a walker but not a vehicle on water (mask 17). An
// entry outside the grid blocks everyone.
bool THuman::CellBlocked(std::int32_t column, std::int32_t row) const
{
	const std::int32_t entry = RouteEntry(column, row);
	if (entry < 0) return true;
	const bool driving = VehicleState == 2;
	const std::uint8_t cls = MovementClass();
	const bool skyFlyer = ActorsWorld().IsSkyMap(false, true) && RouteRobotOrFlying(*this);
	// For class 2 an entry without any bit is blocked too, which no mask could express.
	if (driving && cls == 2 && entry == 0) return true;
	// VehicleClass may come from the vehicle's record, so it is checked against the table's size
	// before it is used as an index.
	if (driving && cls < kRouteMasks.size() && (entry & (kRouteMasks[cls] + kRouteOccupied)) != 0) return true;
	if (skyFlyer && (entry & (kRouteMasks[3] + kRouteOccupied)) != 0) return true;
	return !driving && !skyFlyer && (entry & (kRouteMasks[0] + kRouteOccupied)) != 0;
}

// Takes grid entries, that is cells plus 1, unlike LineReached, which takes window indexes. Both
// cells of a sloping step must be free, so the line can't slip between two blocked corners.
bool THuman::LinePassable(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const
{
	RoutePoint a { x1, y1 };
	RoutePoint b { x2, y2 };
	// The rounding in RouteWalkLine counts from its first end, so without a fixed direction the
	// line from a to b could pass while b to a is blocked.
	if (b.X < a.X) std::swap(a, b);
	return RouteWalkLine(a, b, [this](RoutePoint c) { return !CellBlocked(c.X, c.Y); });
}

// Fills PathGrid with the least number of four-way steps from the origin cell, replacing the
// previous flood. Only cells within 40 columns and rows are entered, and with ViewLimit only those
// on the screen. Blocking is judged for this character, so the counts also depend on its vehicle
// state.
void THuman::FloodFrom(std::int32_t column, std::int32_t row, bool ViewLimit)
{
	if (column < 0 || row < 0) return;
	for (auto &line : PathGrid)
		line.fill(PathUnreached);
	// RouteCountAt, PullToReached and RouteTrace turn map cells into window indexes with this
	// origin, so it must be set along with the counts.
	PathOriginX = column;
	PathOriginY = row;
	const ActorWorld &world = ActorsWorld();
	const std::int32_t viewLeft = world.ViewLeft() / 20;
	const std::int32_t viewTop = world.ViewTop() / 20;
	const std::int32_t viewRight = (world.ViewLeft() + world.ScreenWidth()) / 20;
	const std::int32_t viewBottom = (world.ViewTop() + world.ScreenHeight()) / 20;
	auto enterable = [&](std::int32_t c, std::int32_t r) {
		if (ViewLimit && (c < viewLeft || r < viewTop || c > viewRight || r > viewBottom)) return false;
		if (c < 0 || r < 0 || c > kRouteMaxEntry || r > kRouteMaxEntry) return false;
		// Besides limiting the search, this keeps the window indexes computed below within 1..81.
		if (std::abs(c - column) > kRouteReach || std::abs(r - row) > kRouteReach) return false;
		return !CellBlocked(c + 1, r + 1);
	};
	// A breadth-first search gives the same least four-way counts as the recursive flood.
	std::vector<RoutePoint> frontier;
	// A blocked origin leaves every cell unreached, itself included. The planners therefore move a
	// blocked start before they flood from it.
	if (!enterable(column, row)) return;
	PathGrid[kRouteWindowCentre][kRouteWindowCentre] = 0;
	frontier.push_back({ column, row });
	// Stops below PathUnreached, so no real count can be mistaken for the mark of an untouched
	// cell.
	for (std::uint8_t depth = 1; depth < PathUnreached && !frontier.empty(); ++depth) {
		std::vector<RoutePoint> next;
		for (const RoutePoint p : frontier) {
			for (const RoutePoint n : { RoutePoint { p.X, p.Y - 1 }, RoutePoint { p.X, p.Y + 1 },
			         RoutePoint { p.X - 1, p.Y }, RoutePoint { p.X + 1, p.Y } }) {
				if (!enterable(n.X, n.Y)) continue;
				std::uint8_t &cell = PathGrid[static_cast<std::size_t>(n.X - column + kRouteWindowCentre)]
				                             [static_cast<std::size_t>(n.Y - row + kRouteWindowCentre)];
				// Layers grow by one step, so the first count a cell gets is its least. A diagonal
				// neighbour of the origin gets 2 from one side; the second arrival finds 2 >= 2
				// and doesn't queue it again.
				if (depth >= cell) continue;
				cell = depth;
				next.push_back(n);
			}
		}
		frontier = std::move(next);
	}
}

// Walks the line from the cell towards the origin and stops on the first cell the latest flood
// reached. A cell already reached stays as it is, and so does one whose line meets no reached
// cell.
void THuman::PullToReached(RoutePoint origin, RoutePoint &cell) const
{
	RoutePoint found = cell;
	bool any = false;
	RouteWalkLine(cell, origin, [&](RoutePoint c) {
		const std::int32_t v
		    = RouteWindowAt(*this, c.X - PathOriginX + kRouteWindowCentre, c.Y - PathOriginY + kRouteWindowCentre);
		if (v == PathUnreached) return true;
		found = c;
		any = true;
		return false;
	});
	if (any) cell = found;
}

// Tests the latest flood instead of CellBlocked, so a shortcut also stays within the area that
// flood was allowed to enter.
bool THuman::LineReached(RoutePoint a, RoutePoint b) const
{
	if (b.X < a.X) std::swap(a, b);
	return RouteWalkLine(a, b, [this](RoutePoint c) { return RouteWindowAt(*this, c.X, c.Y) != PathUnreached; });
}

// Removes one detour and reports whether it did; the target must be the origin of the latest
// flood, as the points are turned into its window indexes.
bool THuman::SmoothRouteOnce(RoutePoint target)
{
	if (RouteLength <= 3) return false;
	auto window = [&](std::int32_t i) {
		const RoutePoint &p = RouteAt(static_cast<std::size_t>(i));
		return RoutePoint { p.X - target.X + kRouteWindowCentre, p.Y - target.Y + kRouteWindowCentre };
	};
	for (std::int32_t i = 1; i <= RouteLength - 2; ++i) {
		// The farthest later point is tried first, so each starting point gets its longest
		// shortcut.
		for (std::int32_t j = RouteLength; j >= i + 2; --j) {
			// The first and last points are never joined directly, so a route keeps at least three
			// points here.
			if (i == 1 && j == RouteLength) continue;
			if (!LineReached(window(i), window(j))) continue;
			// With i = 2 and j = 5 in a route of 6, two points go: 5 and 6 move to 3 and 4 and the
			// length becomes 4. Copying upwards reads each point before it is overwritten.
			const std::int32_t removed = j - i - 1;
			for (std::int32_t k = j; k <= RouteLength; ++k)
				RouteAt(static_cast<std::size_t>(k - removed)) = RouteAt(static_cast<std::size_t>(k));
			RouteLength -= removed;
			return true;
		}
	}
	return false;
}

// Points past the limit are dropped silently, so a very winding route may end short of its target.
void THuman::AddRouteCell(std::int32_t column, std::int32_t row)
{
	if (RouteLength >= kRouteMaxPoints) return;
	++RouteLength;
	RouteAt(static_cast<std::size_t>(RouteLength)) = { column, row };
}

// Converts in place, so it must run once per route and last. With the grid origin at (0, 0), cell
// (3, 3) becomes (62, 75), a point RouteGroundCell turns back into (3, 3).
void THuman::RouteCellsToPixels()
{
	const ActorWorld &world = ActorsWorld();
	for (std::int32_t i = 1; i <= std::min(RouteLength, kRouteMaxPoints); ++i) {
		RoutePoint &p = RouteAt(static_cast<std::size_t>(i));
		p = { p.X * 20 + 2 + world.GridOriginX(), p.Y * 20 + 15 + world.GridOriginY() };
	}
}

// Returns the position of the skill counted from 1, so that 0 can mean "not found". The id is
// tested against 65535 before the cast, which would otherwise cut a larger id down to some other
// NPC's number.
std::uint8_t THuman::NpcSkillSlot(std::uint16_t SkillId) const
{
	if (FNpc == nullptr || Id > 65535) return 0;
	const std::uint16_t index = FNpc->IndexOfId(static_cast<std::uint16_t>(Id));
	if (index == 0) return 0;
	const rNpcRec &npc = FNpc->RecordAt(index);
	for (std::size_t i = 0; i < npc.Skills.size(); ++i)
		if (npc.Skills[i] == SkillId) return static_cast<std::uint8_t>(i + 1);
	return 0;
}

// Only notes where to go; the route itself comes from PlanRoute, which reads these two fields.
void THuman::SetWalkTarget(std::int32_t x, std::int32_t y)
{
	WalkTargetX = x;
	WalkTargetY = y;
	Standing = 0;
}

// The state is cleared before the message and even without a connection, so a second call sends
// nothing. PlanRoute calls this on every new walk.
void TPlayer::CancelGuildRequestA()
{
	if (WorkKind == 0) return;
	WorkKind = 0;
	if (net::FConnect != nullptr) net::FConnect->SendMessage(39, 50, 0);
}

void TPlayer::CancelGuildRequestB()
{
	if (TaskKind == 0) return;
	TaskKind = 0;
	if (net::FConnect != nullptr) net::FConnect->SendMessage(39, 51, 0);
}

// Plans in up to three floods: one to move a blocked or unsuitable end, one from the start to find
// a reachable target, and one from the target whose counts the trace follows. A route that can't
// be planned ends in RouteStop.
void TPlayer::PlanRoute()
{
	if (RouteSpecialId(*this)) {
		// Such characters always move as flyers.
		VehicleState = 2;
		if (Vehicle) Vehicle->VehicleClass = 3;
	}
	EndAction();
	CancelGuildRequestA();
	CancelGuildRequestB();
	RouteLength = 0;
	RouteIndex = 0;
	// The start is the stored cell, not one computed from MapX and MapY as for other players.
	RoutePoint start { CellX, CellY };
	RoutePoint target = RouteGroundCell(WalkTargetX, WalkTargetY);
	target.X = std::max(target.X, 0);
	target.Y = std::max(target.Y, 0);
	if (std::abs(start.X - target.X) > kRouteReach || std::abs(start.Y - target.Y) > kRouteReach)
		return RouteStop(*this);
	const bool water = VehicleState == 2 && MovementClass() == 2;
	if (water) {
		// One column left of and one row above the start cell's own entry, as it always was.
		const std::int32_t shore = RouteEntry(start.X, start.Y);
		// On water, unless the entry read above is 2 or 8, the target must lie fewer than nine
		// cells away on both axes.
		if (shore != 2 && shore != 8 && (std::abs(start.X - target.X) >= 9 || std::abs(start.Y - target.Y) >= 9))
			return RouteStop(*this);
	}
	const std::int32_t startEntry = RouteEntryOfCell(start);
	const std::int32_t targetEntry = RouteEntryOfCell(target);
	// When the entries differ in their low two bits and the target's lowest bit is clear, a flood
	// without the view limit lets the target be drawn back towards the start.
	if (startEntry >= 0 && targetEntry >= 0 && (startEntry & 3) != (targetEntry & 3) && (targetEntry & 1) == 0) {
		FloodFrom(start.X, start.Y, false);
		if (RouteCountAt(*this, target) > 15) PullToReached(start, target);
	}
	// A blocked start is moved to the first cell on the line that a flood from the target reached;
	// a flood from the blocked cell itself would reach nothing.
	if (RouteBlockedCell(*this, start)) {
		FloodFrom(target.X, target.Y, true);
		PullToReached(target, start);
	}
	// A free straight line needs no flood or trace, just its two ends.
	if (RouteLineFree(*this, start, target)) {
		AddRouteCell(start.X, start.Y);
		AddRouteCell(target.X, target.Y);
		RouteCellsToPixels();
		return;
	}
	FloodFrom(start.X, start.Y, true);
	PullToReached(start, target);
	// Stored after the pull, so the members name the cells the route really uses.
	TargetCellX = target.X;
	TargetCellY = target.Y;
	CellX = start.X;
	CellY = start.Y;
	if (start.X == target.X && start.Y == target.Y) return RouteStop(*this);
	// The earlier counts grow away from the start, while the trace needs counts that fall towards
	// the target, hence a second flood from the other end.
	FloodFrom(target.X, target.Y, true);
	if (RouteCountAt(*this, start) == PathUnreached) return RouteStop(*this);
	// Ties are settled by a fixed rule here, so the same ground gives the same route; other
	// players' routes choose at random.
	RouteTrace(*this, start, false);
	RouteSmooth(*this);
	RouteCellsToPixels();
}

// Like the local player's planner, but its floods ignore the screen's view, so other players can
// walk outside it, and some maps bypass the grid altogether.
void TPlayers::PlanRoute()
{
	EndAction();
	RouteLength = 0;
	RouteIndex = 0;
	RoutePoint start = RouteGroundCell(MapX, MapY);
	RoutePoint target = RouteGroundCell(WalkTargetX, WalkTargetY);
	CellX = start.X;
	CellY = start.Y;
	TargetCellX = target.X;
	TargetCellY = target.Y;
	target.X = std::max(target.X, 0);
	target.Y = std::max(target.Y, 0);
	const std::uint16_t map = Player != nullptr ? Player->MapNo : 0;
	const bool house = IsHouseMap(map) && Player != nullptr && IsOrdinaryHouseArea(Player->HouseArea);
	if (house || IsCityMap(map)) {
		// In such places the host plans the route; the walk target is then set to the character's
		// own position.
		MovingHosts().PlanHouseOrCityRoute(*this, house);
		WalkTargetX = MapX;
		WalkTargetY = MapY;
		return;
	}
	auto twoPoints = [&] {
		AddRouteCell(start.X, start.Y);
		AddRouteCell(target.X, target.Y);
		RouteCellsToPixels();
	};
	// Flyers on sky maps go straight, with neither the blocking nor the distance test, so this
	// must come before the reach test below.
	if (ActorsWorld().IsSkyMap(false, true) && (RouteRobotOrFlying(*this) || SkyRideFlag != 0)) return twoPoints();
	if (std::abs(start.X - target.X) > kRouteReach || std::abs(start.Y - target.Y) > kRouteReach)
		return RouteStop(*this);
	// The on-foot test of the start is left out inside a house.
	const bool onFoot = VehicleState != 2 && !(ActorsWorld().IsSkyMap(false, true) && RouteRobotOrFlying(*this));
	if (!(onFoot && house) && RouteBlockedCell(*this, start)) {
		FloodFrom(target.X, target.Y, false);
		PullToReached(target, start);
	}
	if (RouteLineFree(*this, start, target)) return twoPoints();
	FloodFrom(start.X, start.Y, false);
	PullToReached(start, target);
	if (start.X == target.X && start.Y == target.Y) return RouteStop(*this);
	FloodFrom(target.X, target.Y, false);
	if (RouteCountAt(*this, start) == PathUnreached) return RouteStop(*this);
	FloodFrom(TargetCellX, TargetCellY, false);
	if (RouteCountAt(*this, start) == PathUnreached) return RouteStop(*this);
	RouteTrace(*this, start, true);
	RouteSmooth(*this);
	RouteCellsToPixels();
}

} // namespace orvel
