// The battle camera: scroll limits, key and drag scrolling, focus on fighters, the pointer's
// cell and the path preview under it (battle engine).
#include <cstdlib>

#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

constexpr std::int32_t kMidX = FieldViewW / 2;
constexpr std::int32_t kMidY = FieldViewH / 2;
constexpr std::int32_t kKeyScrollStep = 40;
constexpr std::uint32_t kPendingFocusMs = 1000;

enum : std::uint16_t { KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40 };

// Directions run 1 up, 2 right, 3 down, 4 left, 5 up-right, 6 down-right, 7 down-left and 8
// up-left, so a diagonal satisfies two of these tests.
bool Leftward(std::uint8_t d) { return d == 4 || d == 7 || d == 8; }
bool Rightward(std::uint8_t d) { return d == 2 || d == 5 || d == 6; }
bool Upward(std::uint8_t d) { return d == 1 || d == 5 || d == 8; }
bool Downward(std::uint8_t d) { return d == 3 || d == 6 || d == 7; }

constexpr std::int32_t kTargetChip = 11; // "Target", under the pointer

bool InView(std::int32_t x, std::int32_t y) { return x >= 0 && x <= FieldViewW && y >= 0 && y <= FieldViewH; }

} // namespace

// Gives the edges the view may scroll to, chosen by the kind of ground. Without a ground the
// limits keep their defaults. Kind 2 gets a margin of 200 on each side unless LayoutFlag is set.
TFightField::ScrollLimits TFightField::GetScrollLimits() const
{
	ScrollLimits l;
	const FieldGround *g = host_.Ground();
	if (g == nullptr) return l;
	switch (g->Kind) {
	case 1:
		l.MaxX = g->MapWidth;
		l.MaxY = g->MapHeight;
		break;
	case 2:
		if (LayoutFlag != 0) {
			l.MaxX = g->Width;
			l.MaxY = g->Height;
		} else {
			l.MaxX = g->Width + 200;
			l.MaxY = g->Height + 200;
			l.MinX = l.MinY = -200;
		}
		break;
	case 3:
		l.MaxX = g->SecondWidth;
		l.MaxY = g->SecondHeight;
		break;
	default:
		break;
	}
	l.MaxX += g->OffsetX;
	l.MaxY += g->OffsetY;
	return l;
}

void TFightField::MoveLeft(std::int32_t D, const ScrollLimits &L)
{
	ScrollX = ScrollX - D >= L.MinX ? ScrollX - D : L.MinX;
}

// Stops at the right edge: with a view 1000 wide and MaxX 1800, going 40 on from 780 would show up
// to 1820, so ScrollX becomes 800. If the view is wider than MaxX that stop is not applied.
void TFightField::MoveRight(std::int32_t D, const ScrollLimits &L)
{
	if (ScrollX + D + FieldViewW <= L.MaxX)
		ScrollX += D;
	else if (FieldViewW <= L.MaxX)
		ScrollX = L.MaxX - FieldViewW;
}

void TFightField::MoveUp(std::int32_t D, const ScrollLimits &L)
{
	ScrollY = ScrollY - D >= L.MinY ? ScrollY - D : L.MinY;
}

void TFightField::MoveDown(std::int32_t D, const ScrollLimits &L)
{
	if (ScrollY + D + FieldViewH <= L.MaxY)
		ScrollY += D;
	else if (FieldViewH <= L.MaxY)
		ScrollY = L.MaxY - FieldViewH;
}

// Adds a pressed arrow to the current direction by table. A row holds the result from standstill
// and from the two directions at right angles to the key: Up turns 0 into 1, 4 into 8 and 2 into
// 5. Other directions stay as they are.
void TFightField::ScrollKeyDown(std::uint16_t Key)
{
	if (LayoutFlag != 0) return;
	struct Turn {
		std::uint16_t key;
		std::uint8_t fromZero, fromA, toA, fromB, toB;
	};
	static constexpr Turn turns[] = { { KeyLeft, 4, 1, 8, 3, 7 }, { KeyUp, 1, 4, 8, 2, 5 }, { KeyRight, 2, 1, 5, 3, 6 },
		{ KeyDown, 3, 4, 7, 2, 6 } };
	for (const Turn &t : turns) {
		if (t.key != Key) continue;
		if (ScrollDir == 0)
			ScrollDir = t.fromZero;
		else if (ScrollDir == t.fromA)
			ScrollDir = t.toA;
		else if (ScrollDir == t.fromB)
			ScrollDir = t.toB;
	}
}

// Takes a released arrow out of a diagonal and leaves the other half: at 8, releasing Left gives 1
// and releasing Up gives 4. In any other direction the release stops the scrolling.
void TFightField::ScrollKeyUp(std::uint16_t Key)
{
	if (LayoutFlag != 0) return;
	struct Release {
		std::uint16_t key;
		std::uint8_t fromA, toA, fromB, toB;
	};
	static constexpr Release releases[]
	    = { { KeyLeft, 8, 1, 7, 3 }, { KeyUp, 8, 4, 5, 2 }, { KeyRight, 5, 1, 6, 3 }, { KeyDown, 7, 4, 6, 2 } };
	for (const Release &r : releases) {
		if (r.key != Key) continue;
		if (ScrollDir == r.fromA)
			ScrollDir = r.toA;
		else if (ScrollDir == r.fromB)
			ScrollDir = r.toB;
		else
			ScrollDir = 0;
		return;
	}
}

void TFightField::ScrollStep()
{
	if (LayoutFlag != 0 || host_.TextEditorFocused() || host_.Ground() == nullptr || ScrollDir == 0) return;
	const ScrollLimits l = GetScrollLimits();
	if (Upward(ScrollDir)) MoveUp(kKeyScrollStep, l);
	if (Downward(ScrollDir)) MoveDown(kKeyScrollStep, l);
	if (Leftward(ScrollDir)) MoveLeft(kKeyScrollStep, l);
	if (Rightward(ScrollDir)) MoveRight(kKeyScrollStep, l);
}

// Places the view by the pointer's whole offset since the press, so repeated calls do not add up.
// The paired moves then apply the limits: well inside them 500 goes to 460 and back, while 900
// against a right stop of 800 goes to 860 and then to 800.
void TFightField::DragScroll(ScreenPoint Pointer, ScreenPoint PressedAt, bool Dragging)
{
	if (!Dragging) return;
	ScrollX = DragOrigin.X + (Pointer.X - PressedAt.X);
	ScrollY = DragOrigin.Y + (Pointer.Y - PressedAt.Y);
	const ScrollLimits l = GetScrollLimits();
	MoveUp(kKeyScrollStep, l);
	MoveDown(kKeyScrollStep, l);
	MoveLeft(kKeyScrollStep, l);
	MoveRight(kKeyScrollStep, l);
}

// Centres the view on a fighter, the acting one when Slot is 0, and returns true only if its place
// on the screen changed. Without Force the view is left alone when the fighter already stands well
// inside it.
bool TFightField::FocusCameraOnFighter(bool Force, std::int32_t Slot)
{
	if (LayoutFlag != 0) {
		ScrollX = 325;
		ScrollY = 232;
		return false;
	}
	if (FocusPending != 0 || CameraHold != 0) return false;
	if (host_.PlayerBattleState() == 4 && !host_.BattleDisplayOn()) return false;
	const std::int32_t target = Slot != 0 ? Slot : ActingSlot;
	if (target <= 0 || target >= FieldSlots || host_.Ground() == nullptr) return false;
	const ScrollLimits l = GetScrollLimits();
	const TFightHum &f = Fighter(target);
	const bool partner = f.Kind == 4 || f.Kind == 24 || f.Kind == 32;
	if (!Force && partner && CameraMode != 0) return false;
	const auto screen = [this](const TFightHum &ft) {
		const rFightCell &c = Cells.At(ft.CellX, ft.CellY);
		return ScreenPoint { c.CenterX - ScrollX, c.CenterY + GetCellLift(ft.CellX, ft.CellY) - ScrollY };
	};
	// Without Force, nothing moves for the fighter already in focus, or when it and the last
	// focused one are both in view. Kind 1 and the player's own partner skip this test and go on
	// to the margin test.
	if (!Force && SideView == 0 && FocusSlot != 0 && f.Kind != 1 && !(partner && f.OwnerId == static_cast<std::uint32_t>(host_.PlayerId()))) {
		if (FocusSlot == target) return false;
		const ScreenPoint a = screen(f), b = screen(Fighter(FocusSlot));
		if (InView(a.X, a.Y) && InView(b.X, b.Y)) return false;
	}
	// Stored before the tests below, so the next call compares with this fighter even if the view
	// does not move.
	FocusSlot = target;
	if (!IsCellInGrid(f.CellX, f.CellY)) return false;
	const ScreenPoint before = screen(f);
	const std::int32_t dx = before.X, dy = before.Y;
	if (CameraMode == 0 && dx == kMidX && dy == kMidY) return false;
	if (!Force && dx > 100 && dx < FieldViewW - 100 && dy > 100 && dy < FieldViewH - 100) return false;
	CentreViewOn(dx, dy, target, l);
	const ScreenPoint after = screen(f);
	return !(after == before);
}

// Dx and Dy are the present screen position, so their distance from the middle is the distance to
// scroll. The limits apply to these four moves; the side offsets and parked positions after them
// are set directly.
void TFightField::CentreViewOn(std::int32_t Dx, std::int32_t Dy, std::int32_t OffsetSlot, const ScrollLimits &L)
{
	if (Dx < kMidX) MoveLeft(kMidX - Dx, L);
	if (Dx > kMidX) MoveRight(Dx - kMidX, L);
	if (Dy < kMidY) MoveUp(kMidY - Dy, L);
	if (Dy > kMidY) MoveDown(Dy - kMidY, L);
	if (OffsetSlot <= 0 || OffsetSlot >= FieldSlots) return;
	const std::uint8_t side = Fighter(OffsetSlot).Side;
	if (!UseSideOffset(OffsetSlot) || (side != 1 && side != 2)) return;
	if (side == 1) {
		ScrollX -= 150;
		ScrollY -= 180;
	} else {
		ScrollX += 200;
		ScrollY += 80;
	}
	static constexpr ScreenPoint parked[4] = { {}, { 50, -60 }, { 250, 20 }, { 450, 100 } };
	if (CameraMode >= 1 && CameraMode <= 3) {
		ScrollX = parked[CameraMode].X;
		ScrollY = parked[CameraMode].Y;
	}
}

// Centres on a point in field coordinates instead of a fighter's cell, and returns true only if
// the view moved. The side offset goes by the acting fighter, not by Slot.
bool TFightField::FocusCameraOnPoint(ScreenPoint Point, std::int32_t Slot)
{
	if (CameraMode != 0 || host_.PlayerBattleState() == 4) return false;
	if (LayoutFlag != 0) {
		ScrollX = 325;
		ScrollY = 232;
		return false;
	}
	if (host_.Ground() == nullptr) return false;
	const ScrollLimits l = GetScrollLimits();
	if (SideView == 0 && FocusSlot != 0 && Slot > 0 && Slot < FieldSlots && Fighter(Slot).Kind != 1) {
		const TFightHum &f = Fighter(Slot);
		if (f.Kind != 4 && f.Kind != 24) {
			if (Slot == FocusSlot) return false;
			const auto inView = [this](const TFightHum &ft) {
				return InView(ft.PosX - ScrollX, ft.PosY + GetCellLift(ft.CellX, ft.CellY) - ScrollY);
			};
			if (inView(f) && inView(Fighter(FocusSlot))) return false;
		}
	}
	FocusSlot = Slot;
	const ScreenPoint before { Point.X - ScrollX, Point.Y - ScrollY };
	if (before.X == kMidX && before.Y == kMidY) return false;
	CentreViewOn(before.X, before.Y, ActingSlot, l);
	return !(ScreenPoint { Point.X - ScrollX, Point.Y - ScrollY } == before);
}

// Scrolls by the fighter's own step, so it keeps its place on the screen until a limit is reached.
void TFightField::FollowWalkingFighter(std::int32_t StepX, std::int32_t StepY, std::uint8_t StepDir)
{
	if (LayoutFlag != 0 || CameraMode != 0 || host_.Ground() == nullptr) return;
	if (ActingSlot <= 0 || ActingSlot >= FieldSlots) return;
	// Only a fighter the player can command now takes the view along.
	if (!IsCommandableFighter(ActingSlot)) return;
	const TFightHum &f = Fighter(ActingSlot);
	const std::int32_t x = f.PosX - ScrollX, y = f.PosY + GetCellLift(f.CellX, f.CellY) - ScrollY;
	// A fighter outside the middle 400 by 300 pixels is not followed, so a view scrolled away from
	// it stays where it is.
	if (x < kMidX - 200 || x > kMidX + 200 || y < kMidY - 150 || y > kMidY + 150) return;
	const ScrollLimits l = GetScrollLimits();
	if (Leftward(StepDir)) MoveLeft(std::abs(StepX), l);
	if (Rightward(StepDir)) MoveRight(std::abs(StepX), l);
	if (Upward(StepDir)) MoveUp(std::abs(StepY), l);
	if (Downward(StepDir)) MoveDown(std::abs(StepY), l);
}

// A CameraMode other than 0 is enough by itself. Otherwise the fighter must stand at the front
// edge, and one of kind 1 in the entry area as well.
bool TFightField::UseSideOffset(std::int32_t Slot) const
{
	if (LayoutFlag != 0) return false;
	const FieldGround *g = host_.Ground();
	if (g != nullptr && g->Kind == 3 && CameraMode == 0) return false;
	if (CameraMode != 0) return true;
	const TFightHum &f = Fighter(Slot);
	if (f.Kind == 1 && !IsEntryAreaCell(f.CellX, f.CellY)) return false;
	return IsAtFrontEdge(f.Side, f.CellX, f.CellY);
}

// Looks one and two cells ahead, toward RB for side 1 and LT for the others, and follows cell
// links. A missing cell or one of kind 0 counts as the edge.
bool TFightField::IsAtFrontEdge(std::uint8_t Side, std::int32_t X, std::int32_t Y) const
{
	for (std::int32_t n = 1; n <= 2; ++n) {
		const GridCell step = CellStepDir(X, Y, n, Side == 1 ? GridDirRB : GridDirLT);
		const GridCell c = ResolveCellLink(step.X, step.Y, true);
		const rFightCell *cell = Cell(c.X, c.Y);
		if (cell == nullptr || cell->Kind == 0) return true;
	}
	return false;
}

void TFightField::CheckPendingFocus()
{
	if (FocusPending == 0 || platform::TickCount() - FocusPendingSince < kPendingFocusMs) return;
	// Cleared first, as FocusCameraOnFighter returns early while a focus is pending.
	FocusPending = 0;
	FocusCameraOnFighter(true, ActingSlot);
}

GridCell TFightField::MouseToCell(bool Resolve, bool KeepIfNone) const
{
	const ScreenPoint p = host_.Pointer();
	const GridCell c = ScreenToCell(p.X + ScrollX, p.Y + ScrollY);
	return Resolve ? ResolveCellLink(c.X, c.Y, KeepIfNone) : c;
}

void TFightField::DrawPathPreview()
{
	const FieldGround *g = host_.Ground();
	if (g == nullptr || !g->Running || LayoutFlag != 0) return;
	const GridCell pointed = MouseToCell(false, true);
	if (FightManage != nullptr) {
		if (SideView != 0 && !IsSelectingTarget(host_.TargetLockOn(), host_.TownTargetOn()) && !MarksActingOnly()
		    && host_.SelectedFighter() != 0)
			FightManage->PathOff = 1;
		if (FightManage->PathOff != 0) return;
	}
	const GridCell c = ResolveCellLink(pointed.X, pointed.Y, true);
	const ScreenPoint p = CellToScreen(pointed.X, pointed.Y);
	// The chip goes on the cell under the pointer itself, while the preview takes the cell
	// resolved through its link.
	Chips.DrawChip(p.X, p.Y, kTargetChip);
	UpdatePathPreview(c.X, c.Y);
}

// Keeps the given cell in PathTarget when the acting fighter can move there and empties it
// otherwise, then copies it to the preview coordinates. During a walk the last preview stays.
void TFightField::UpdatePathPreview(std::int32_t X, std::int32_t Y)
{
	// The show-path option is the click that opened the move range; without it no cell is
	// kept, so a range opened again starts afresh.
	if (BattleClickTaken == 0 || ActingSlot < 1 || ActingSlot >= FieldSlots) {
		PathTarget = {};
		MovePreviewX = MovePreviewY = 0;
		return;
	}
	const TFightHum &a = Fighter(ActingSlot);
	if (a.Walking != 0 || PathTarget == GridCell { X, Y }) return;
	const rFightCell *c = Cell(X, Y);
	if ((c != nullptr && c->Kind == 0) || !a.CanMoveTo({ X, Y })) {
		PathTarget = {};
	} else {
		PathTarget = { X, Y };
	}
	MovePreviewX = PathTarget.X;
	MovePreviewY = PathTarget.Y;
}

} // namespace orvel
