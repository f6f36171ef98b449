// The planned move's path preview and the field's camera mode (battle fighters): the path
// traced back over the commanding fighter's move range with a picture per step, and the
// camera mode chosen once from the battle map's shape.
#include "battle/TFightField.h"

#include <algorithm>

#include "battle/BattleCommandPorts.h"
#include "battle/TFightManage.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

// The four path directions 1 LT, 2 LB, 3 RT, 4 RB: the one whose step from From lands on To.
std::int32_t PathDirection(GridCell From, GridCell To)
{
	// The order fixes the direction numbers: LT at index 0 becomes 1 and RB at index 3 becomes 4.
	// PathStepPicture and both picture tables below depend on it.
	static constexpr std::uint8_t kDirs[] = { GridDirLT, GridDirLB, GridDirRT, GridDirRB };
	// No match, which includes From equal to To, gives 0; the caller reads that as no neighbour on
	// that side.
	for (std::int32_t d = 0; d < 4; ++d)
		if (CellStepDir(From.X, From.Y, 1, kDirs[d]) == To) return d + 1;
	return 0;
}

// The step picture from the directions toward the previous (P) and the next (Q) node.
std::string_view PathStepPicture(std::int32_t P, std::int32_t Q)
{
	const auto is = [&](std::int32_t a, std::int32_t b) { return (P == a && Q == b) || (P == b && Q == a); };
	if (P == 0 && Q == 0) return "PathLineL";
	if (P == 0 || Q == 0) {
		const std::int32_t one = P != 0 ? P : Q;
		return one == 2 || one == 3 ? "PathLineR" : "PathLineL";
	}
	if (is(2, 3)) return "PathLineR";
	if (is(4, 3)) return "PathCrossL";
	if (is(4, 2)) return "PathCrossT";
	if (is(2, 1)) return "PathCrossR";
	if (is(1, 3)) return "PathCrossB";
	// What remains is the straight pair 1 and 4, plus pairs of equal directions.
	return "PathLineL";
}

// Indexed by the direction from the destination back to the next node, so the name carries the
// opposite corner: a path arriving from LT (1) ends in PathHeadRb. Entry 0 is a filler, as the
// caller looks here only with a nonzero direction.
constexpr std::string_view kHeadPictures[] = { "", "PathHeadRb", "PathHeadRt", "PathHeadLb", "PathHeadLt" };
constexpr std::string_view kShortPictures[] = { "", "PathShortLt", "PathShortLb", "PathShortRt", "PathShortRb" };

} // namespace

std::int32_t TFightField::PathPicture(std::string_view Name)
{
	return host_.PicIndex(Name);
}

void TFightField::ClearMovePath()
{
	PathSlot = 0;
	PathFromX = PathFromY = PathToX = PathToY = 0;
	PathCount = 0;
	PathNodes = {};
	PathPictures.fill(-1);
}

void TFightField::PreviewMovePath(std::int32_t Slot, std::int32_t X, std::int32_t Y)
{
	if (Slot < 1 || Slot > 100 || !IsCellInGrid(X, Y)) return;
	if (Slot != PathSlot || X != PathToX || Y != PathToY) ClearMovePath();
	// A path already held for this slot and destination is kept, so repeated calls cost little. A
	// changed MoveRange therefore shows only after ClearMovePath or a new destination.
	if ((X != 0 || Y != 0) && PathCount >= 1 && PathNodes[0] == GridCell { X, Y }) return;
	TFightHum &f = Fighter(Slot);
	PathSlot = Slot;
	PathFromX = f.CellX;
	PathFromY = f.CellY;
	PathToX = static_cast<std::uint8_t>(X);
	PathToY = static_cast<std::uint8_t>(Y);
	PathCount = 1;
	PathNodes[0] = { X, Y };
	// The trace fills entries 1.. of its path array; entry 1 is the destination.
	std::array<GridCell, MaxPathNodes + 1> path {};
	path[1] = { X, Y };
	std::uint32_t depth = 1;
	GridCell at { X, Y };
	// The value at the destination. With 0 or 255 the loop below does not run, the path stays one
	// node long and DrawMovePath draws nothing.
	const std::int32_t n = f.MoveRange[static_cast<std::size_t>(X * GridRows + Y)];
	// The cost falls by one per call, and TraceStepBack moves only when a neighbour holds exactly
	// cost minus step cost. With 4 here, a step cost of 2 and a climb of 1 from the start (value
	// 1), k = 4 looks for 2 and fails, then k = 3 looks for 1 and finds the start.
	for (std::int32_t k = n; k >= 1 && n != 255; --k) {
		GridCell out = at;
		TraceStepBack(Slot, out, depth, f.MoveRange, path, at.X, at.Y, k);
		at = out;
	}
	// The depth may pass the array's end, since TraceStepBack has its own cap; the clamp keeps the
	// copy below inside both arrays.
	PathCount = static_cast<std::int32_t>(std::clamp<std::uint32_t>(depth, 1, MaxPathNodes));
	for (std::int32_t k = 0; k < PathCount; ++k)
		PathNodes[static_cast<std::size_t>(k)] = path[static_cast<std::size_t>(k + 1)];
	for (std::int32_t k = 0; k < PathCount; ++k) {
		// Nodes run from the destination back to the start, so p points toward the destination and
		// q toward the start. The first node has no p and the last no q.
		const std::int32_t p = k > 0 ? PathDirection(PathNodes[k], PathNodes[k - 1]) : 0;
		const std::int32_t q = k + 1 < PathCount ? PathDirection(PathNodes[k], PathNodes[k + 1]) : 0;
		std::string_view name = PathStepPicture(p, q);
		if (k == 0 && q != 0) name = kHeadPictures[q];
		if (k == PathCount - 1 && k > 0 && p != 0) name = kShortPictures[p];
		PathPictures[static_cast<std::size_t>(k)] = PathPicture(name);
	}
}

void TFightField::DrawMovePath(std::int32_t ArrowOn, std::int32_t ArrowX, std::int32_t ArrowY, bool BarAllows)
{
	if (ArrowOn == 0) return;
	// A path for another fighter or arrow cell is dropped here; PathSlot becomes 0, so the next
	// test returns.
	if (ActingSlot != PathSlot || ArrowX != PathToX || ArrowY != PathToY) ClearMovePath();
	if (PathSlot != ActingSlot || ActingSlot < 1 || ActingSlot > 100 || ViewOnly() || !BarAllows || PathCount < 2) return;
	const TFightHum &a = Fighter(ActingSlot);
	if (a.Walking != 0 || a.MoveMode == 0 || a.Moved != 0) return;
	const std::int32_t start = PathPicture("PathStartNode"), end = PathPicture("PathEndNode");
	for (std::int32_t k = 0; k < PathCount; ++k) {
		const GridCell c = PathNodes[static_cast<std::size_t>(k)];
		const rFightCell *cell = Cell(c.X, c.Y);
		if (cell == nullptr) return;
		if (cell->Kind == 8) continue;
		// Node 0 is the destination and the last node the start. Their markers go down first so
		// that the step picture lies over them.
		if (k == 0) DrawPicOnCell(end, c.X, c.Y);
		if (k == PathCount - 1) DrawPicOnCell(start, c.X, c.Y);
		DrawPicOnCell(PathPictures[static_cast<std::size_t>(k)], c.X, c.Y);
	}
}

void TFightField::DrawMoveRange()
{
	if (ViewOnly() || ActingSlot < 1 || ActingSlot > 100) return;
	TFightHum &a = Fighter(ActingSlot);
	if (a.NoMoveMarkers != 0 || a.MoveMode == 0 || a.Moved != 0) return;
	// The two corners only bound the search. The box can hold unreachable or off-grid cells, so
	// each one is still tested below.
	const std::int32_t r = a.MovePoints();
	const GridCell from = CellStepDir(a.CellX, a.CellY, r, GridDirLT);
	const GridCell to = CellStepDir(a.CellX, a.CellY, r, GridDirRB);
	const bool nearOnly = a.Statuses[2].Code == 183 || a.Statuses[3].Code == 183;
	std::int32_t count = 0;
	for (std::int32_t x = std::min(from.X, to.X); x <= std::max(from.X, to.X); ++x)
		for (std::int32_t y = std::min(from.Y, to.Y); y <= std::max(from.Y, to.Y); ++y) {
			if (!IsCellInGrid(x, y)) continue;
			// The own cell never passes CanMoveTo.
			if (nearOnly && !IsStartOrNeighbour({ a.CellX, a.CellY }, { x, y })) continue;
			if (!a.CanMoveTo({ x, y })) continue;
			DrawCellMarker(x, y, 2);
			++count;
		}
	// With no cell to mark, this draw call also ends move mode and brings the command buttons
	// back, so the player is not left in a mode without a choice.
	if (count == 0) {
		BattleClickTaken = 0; // the path no longer shows
		host_.SetBaseCursor(0);
		CommandPorts().ShowCommandButtons(true);
		a.MoveMode = 0;
	}
}

void TFightField::DrawPicOnCell(std::int32_t Pic, std::int32_t X, std::int32_t Y)
{
	const rFightCell *c = Cell(X, Y);
	if (Pic == -1 || c == nullptr || c->Kind == 0) return;
	const std::int32_t w = host_.PicWidth(Pic), h = host_.PicHeight(Pic);
	const ScreenPoint shake = ShakePoint();
	// Centres the picture on the cell. With CenterX 500, ScrollX 100, a width of 64 and no shake,
	// the left edge is at 368.
	host_.DrawPic(Pic, c->CenterX - ScrollX - w / 2 + shake.X, c->CenterY - ScrollY - h / 2 + GetCellLift(X, Y) + shake.Y,
	    { 0, 0, w, h });
}

void TFightField::ChooseCameraMode()
{
	// One corner of a map shape: Cell must be on the map, and its neighbours in directions OutA
	// and OutB must both be off it.
	struct Sample {
		GridCell Cell;
		std::uint8_t OutA, OutB;
	};
	using Mode = std::array<Sample, 4>;
	static constexpr std::array<Mode, 4> kModes { {
	    {},
	    { { { { 5, 4 }, GridDirLT, GridDirRT }, { { 2, 10 }, GridDirLT, GridDirLB }, { { 6, 18 }, GridDirLB, GridDirRB },
	        { { 9, 12 }, GridDirRT, GridDirRB } } },
	    { { { { 6, 9 }, GridDirLT, GridDirRT }, { { 3, 15 }, GridDirLT, GridDirLB }, { { 7, 23 }, GridDirLB, GridDirRB },
	        { { 10, 17 }, GridDirRT, GridDirRB } } },
	    { { { { 8, 13 }, GridDirLT, GridDirRT }, { { 5, 19 }, GridDirLT, GridDirLB }, { { 9, 27 }, GridDirLB, GridDirRB },
	        { { 12, 21 }, GridDirRT, GridDirRB } } },
	} };
	const auto onMap = [this](GridCell c) {
		const rFightCell *cell = Cell(c.X, c.Y);
		return cell != nullptr && (cell->Kind != 0 || GetElementAt(c.X, c.Y) != 0);
	};
	const auto fits = [&](const Mode &m) {
		for (const Sample &s : m) {
			if (!onMap(s.Cell)) return false;
			if (onMap(CellStepDir(s.Cell.X, s.Cell.Y, 1, s.OutA)) || onMap(CellStepDir(s.Cell.X, s.Cell.Y, 1, s.OutB)))
				return false;
		}
		return true;
	};
	// The first mode whose four corners all fit wins, with 2 tried before 1 and 3. Entry 0 of the
	// table is empty and never tried.
	for (const std::uint8_t mode : { 2, 1, 3 })
		if (fits(kModes[mode])) {
			CameraMode = mode;
			return;
		}
	const FieldGround *g = host_.Ground();
	// Without a fit, a map battle falls back to mode 2 unless its ground is 832 by 640; a null
	// ground also gets mode 2. Otherwise CameraMode keeps its value.
	if (MapBattle() && !(g != nullptr && g->Width == 832 && g->Height == 640)) CameraMode = 2;
}

void TFightField::GetCameraOffset(std::int32_t &X, std::int32_t &Y) const
{
	static constexpr ScreenPoint kOffsets[] = { {}, { 50, -60 }, { 250, 20 }, { 450, 100 } };
	// Outside modes 1 to 3 the arguments stay untouched, so the caller must set X and Y
	// beforehand.
	if (CameraMode < 1 || CameraMode > 3) return;
	X = kOffsets[CameraMode].X;
	Y = kOffsets[CameraMode].Y;
}

} // namespace orvel
