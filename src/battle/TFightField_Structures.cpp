// The structures on the battle field (battle engine): placing them from their templates, the
// damage the server reports with its hit display and explosion, template changes, doors, and
// the per-frame hover and cover marks.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "battle/TFightField.h"
#include "platform/Clock.h"
#include "world/Hobra_SetSceElement.h"

namespace orvel {

namespace {

// Length of one hit display in milliseconds. StepElementHits ends the display after it and also
// dates the explosion back by it.
constexpr double kHitShowMs = 500;

// Slot 0 stands for "no structure" in the grid and in the lookups, so usable slots start at 1.
bool InSlots(std::int32_t Index) { return Index >= 1 && Index < FieldElements; }

// Rebuilds the footprint from the anchor, so AnchorX and AnchorY must be set first. At most 30
// cells are kept and further offsets are dropped. Nothing here checks the cells against the map,
// which is why BuildElementGrid and PlaceElement test each one before using it.
void PlaceCells(FieldElement &E, const std::vector<GridCell> &Offsets)
{
	E.Footprint.clear();
	for (const GridCell &o : Offsets) {
		if (E.Footprint.size() >= 30) break;
		E.Footprint.push_back(FootprintCell({ E.AnchorX, E.AnchorY },
		    { static_cast<std::int16_t>(o.X), static_cast<std::int16_t>(o.Y) }));
	}
	E.CellX = static_cast<std::uint8_t>(E.AnchorX);
	E.CellY = static_cast<std::uint8_t>(E.AnchorY);
}

// The element takes over the template's picture, footprint and sizes.
void Assign(FieldElement &E, std::int32_t TemplateId, const FieldElementTemplate &T)
{
	E.TemplateId = TemplateId;
	// The name is the template number as text. SetElementDamage compares against it to tell
	// whether a report still means this structure.
	E.Name = std::to_string(TemplateId);
	E.Picture = T.Picture;
	// A template without a ruin picture (-1) goes on showing its normal one.
	E.RuinPicture = T.RuinPicture != -1 ? T.RuinPicture : T.Picture;
	E.PictureWidth = T.Width;
	E.PictureHeight = T.Height;
	E.Width = T.Width;
	E.ColumnLefts = T.ColumnLefts;
	E.PartDepths = T.PartDepths;
	E.WidthCells = T.WidthCells;
	E.CoverHeight = T.CoverHeight;
	E.NumberText = T.NumberText;
	E.StageInterval = T.StageInterval;
}

} // namespace

// Swaps template 13557 for the one of the player's map group; other ids pass through unchanged,
// and the first matching group wins. PlaceElement and SetElementDamage must both go through it, or
// the id in a damage report would not match the name stored at placing.
std::int32_t TFightField::SubstituteTemplate(std::int32_t Id) const
{
	if (Id != 13557 || !host_.TemplateOption()) return Id;
	if (host_.PlayerInMapGroup10127()) return 20870;
	if (host_.PlayerInMapGroup10507()) return 21490;
	return Id;
}

// Writes each structure's slot into the cells it covers, once, until ElementGridBuilt is cleared.
// Where two footprints share a cell the higher slot wins. With no structures the flag stays unset,
// so a later call tries again.
void TFightField::BuildElementGrid()
{
	if (ElementCount == 0 || ElementGridBuilt) return;
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i)
		for (const GridCell &c : Elements[static_cast<std::size_t>(i)].Footprint)
			if (IsCellInGrid(c.X, c.Y)) ElementGrid.At(c.X, c.Y) = static_cast<std::uint8_t>(i);
	ElementGridBuilt = true;
}

// Answers 0 for a cell whose Kind is 0, which includes the cells PlaceElement closes under a solid
// structure that is not live. It is not const because the first lookup may have to build the grid.
std::int32_t TFightField::GetTargetElementAt(std::int32_t X, std::int32_t Y, bool SkipWrecked)
{
	const rFightCell *c = Cell(X, Y);
	if (c == nullptr || c->Kind == 0) return 0;
	BuildElementGrid();
	return std::as_const(*this).GetTargetElementAt(GridCell { X, Y }, SkipWrecked);
}

// Finds a structure that is both Solid and Live. Unlike GetTargetElementAt it does not look at the
// cell's Kind, only at the grid bounds.
std::int32_t TFightField::GetFloorElementAt(std::int32_t X, std::int32_t Y)
{
	if (!IsCellInGrid(X, Y)) return 0;
	BuildElementGrid();
	const std::uint8_t slot = ElementGrid.At(X, Y);
	if (slot == 0 || slot >= FieldElements) return 0;
	return Elements[slot].Solid != 0 && Elements[slot].Live != 0 ? slot : 0;
}

// Reads the grid as it stands and does not build it, so the answer means something only after a
// call that runs BuildElementGrid. Solid, Live and damage are not considered.
std::int32_t TFightField::GetElementAt(std::int32_t X, std::int32_t Y) const
{
	const rFightCell *c = Cell(X, Y);
	const std::uint8_t slot = c != nullptr && c->Kind != 0 ? ElementGrid.At(X, Y) : 0;
	return slot < FieldElements ? slot : 0;
}

// Fills one slot from its template and the reported state. A slot outside the range or an id
// without a template leaves everything as it was, since both tests come before the first write.
void TFightField::PlaceElement(std::int32_t Index, std::int32_t Id, std::uint16_t KindWord, std::int32_t AnchorX,
    std::int32_t AnchorY, std::int32_t Damage, std::uint8_t Side, std::uint16_t MaxDamage, std::int32_t BuildingId,
    bool Solid, bool Live)
{
	if (!InSlots(Index)) return;
	Id = SubstituteTemplate(Id);
	FieldElementTemplate t;
	if (!host_.ElementTemplate(Id, t)) return;
	FieldElement &e = Elements[static_cast<std::size_t>(Index)];
	Assign(e, Id, t);
	e.Present = 1;
	e.Id = Id;
	// A KindWord already in the slot outlives a second placing; only an empty one is filled.
	if (e.KindWord == 0) e.KindWord = KindWord;
	e.MaxDamage = MaxDamage;
	// Damage is held between 0 and MaxDamage: 700 reported against a maximum of 500 is stored as
	// 500, and the test further down then marks the structure broken. A maximum of 0 gives 0 >= 0
	// and so is broken at once.
	const std::uint16_t damage = static_cast<std::uint16_t>(std::clamp<std::int32_t>(Damage, 0, MaxDamage));
	e.Damage = damage;
	e.ShownDamage = damage;
	e.AnchorX = AnchorX;
	e.AnchorY = AnchorY;
	e.Side = Side;
	// Comes after the anchor is written, because the cells are worked out from it.
	PlaceCells(e, t.FootOffsets);
	e.BuildingId = BuildingId;
	e.Solid = Solid ? 1 : 0;
	e.Live = Live ? 1 : 0;
	if (e.Damage >= e.MaxDamage) {
		e.Broken = 1;
		e.ShownDamage = e.Damage;
	}
	// A solid structure that is not live closes its cells by setting Kind to 0, with the old value
	// kept in SavedKind. Cells already at 0 are skipped, so a second pass cannot overwrite the
	// saved kind with 0.
	if (Solid && !Live)
		for (const GridCell &c : e.Footprint) {
			rFightCell *cell = Cell(c.X, c.Y);
			if (cell == nullptr || cell->Kind == 0) continue;
			cell->SavedKind = cell->Kind;
			cell->Kind = 0;
			WalkMask.At(c.X, c.Y) = 255;
		}
}

// Takes the new total damage, not an increment. The report is dropped when the slot's name does
// not match the substituted id, so one meant for another template changes nothing.
void TFightField::SetElementDamage(std::int32_t Index, std::int32_t Id, std::int32_t Value)
{
	Id = SubstituteTemplate(Id);
	if (!InSlots(Index)) return;
	FieldElement &e = Elements[static_cast<std::size_t>(Index)];
	if (e.Name != std::to_string(Id)) return;
	Value = std::clamp<std::int32_t>(Value, 0, e.MaxDamage);
	// Once the display is running its number is not added to; the next change starts again from
	// zero. Changes that arrive while a hit is still waiting to be shown are added to
	// PendingChange.
	if (e.HitShowing && e.HitStarted != 0) e.PendingChange = 0;
	// Must be worked out before Damage is overwritten. From 100 to 130 with nothing pending, d is
	// 30, PendingChange 30, and Rising tests 30 + 130 - 100 = 60, so true. From 100 to 60, d is
	// -40, PendingChange 40, and 40 + 60 - 100 = 0 leaves Rising false.
	const std::int32_t d = e.PendingChange + Value - e.Damage;
	e.PendingChange = static_cast<std::uint16_t>(std::min(std::abs(d), 65535));
	e.Rising = e.PendingChange + Value - e.Damage > 0;
	e.Damage = static_cast<std::uint16_t>(Value);
	e.ShownDamage = static_cast<std::uint16_t>(Value);
}

void TFightField::ChangeElementTemplate(std::int32_t Index, std::int32_t TemplateId)
{
	if (TemplateId == 0 || Index < 0 || Index >= FieldElements) return;
	FieldElementTemplate t;
	if (!host_.ElementTemplate(TemplateId, t)) return;
	FieldElement &e = Elements[static_cast<std::size_t>(Index)];
	// The copy takes only the template's picture, sizes and footprint; the state stays.
	const std::string kept = e.Name;
	// Remembered before the footprint is rebuilt, as it is the fixed point the new shape is lined
	// up with.
	const GridCell first = e.Footprint.empty() ? GridCell {} : e.Footprint.front();
	Assign(e, TemplateId, t);
	PlaceCells(e, t.FootOffsets);
	// The name stays the one the server knows the structure by.
	e.Name = kept;
	const GridCell now = e.Footprint.empty() ? GridCell {} : e.Footprint.front();
	// Templates may start their footprint at different offsets. If the first cell was (10,10) and
	// now comes out at (12,11), the anchor moves by (-2,-1) and the cells are placed again from
	// there.
	if (now != first) {
		e.AnchorX += first.X - now.X;
		e.AnchorY += first.Y - now.Y;
		PlaceCells(e, t.FootOffsets);
	}
}

std::int32_t TFightField::GetElementLift(std::int32_t Index) const
{
	if (!InSlots(Index)) return 0;
	return Lift(Elements[static_cast<std::size_t>(Index)]);
}

// Door states run 1 closed, 2 opening, 3 open, 4 closing; DoorPicture moves them on. DoorBusy is
// cleared on all doors and set again only on an open door covering this cell, so each call
// replaces the marks of the one before. CloseIdleDoors reads them afterwards.
void TFightField::OpenDoorAt(std::int32_t X, std::int32_t Y)
{
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (!IsGateOrDoor(e)) continue;
		e.DoorBusy = false;
		for (const GridCell &c : e.Footprint) {
			if (c != GridCell { X, Y }) continue;
			// State 4 is not handled, so a closing door has to reach state 1 before it can be
			// opened again.
			if (e.DoorState == 1) e.DoorState = 2;
			else if (e.DoorState == 3) e.DoorBusy = true;
		}
	}
}

// Tells whether the cell belongs to a listed door, whatever that door's state is.
bool TFightField::IsDoorCell(std::int32_t X, std::int32_t Y) const
{
	for (const std::uint8_t slot : DoorList) {
		if (!InSlots(slot)) continue;
		const auto &cells = Elements[slot].Footprint;
		if (std::find(cells.begin(), cells.end(), GridCell { X, Y }) != cells.end()) return true;
	}
	return false;
}

// Starts closing the doors that are fully open and not marked busy. One still opening is left
// alone until it reaches state 3.
void TFightField::CloseIdleDoors()
{
	for (const std::uint8_t slot : DoorList) {
		if (!InSlots(slot)) continue;
		FieldElement &e = Elements[slot];
		if (IsGateOrDoor(e) && e.DoorState == 3 && !e.DoorBusy) {
			e.DoorState = 4;
			e.DoorBusy = false;
		}
	}
}

// Moves the hover mark to the structure under the mouse. ElementsHovered records whether a mark
// may exist, so the pass over all slots is skipped when there is nothing to clear. Broken
// structures can be marked here, unlike in MarkElementsUnderMouse.
void TFightField::MarkHoveredElement()
{
	if (ElementsHovered)
		for (FieldElement &e : Elements)
			e.Hovered = false;
	ElementsHovered = false;
	const GridCell c = MouseToCell(true, true);
	const rFightCell *cell = Cell(c.X, c.Y);
	if (cell == nullptr || cell->Kind == 0) return;
	const std::int32_t slot = GetTargetElementAt(c.X, c.Y, false);
	if (slot != 0 && Elements[static_cast<std::size_t>(slot)].BuildingId != kRoad) {
		Elements[static_cast<std::size_t>(slot)].Hovered = true;
		ElementsHovered = true;
	}
}

void TFightField::ClearElementMarks()
{
	if (!ElementsHovered && !ElementsCovering) return;
	for (FieldElement &e : Elements) {
		e.Hovered = false;
		e.Covering = false;
	}
	ElementsHovered = ElementsCovering = false;
}

// Only adds marks; older ones stay until ClearElementMarks or MarkHoveredElement removes them.
void TFightField::MarkElementsUnderMouse()
{
	const GridCell c = MouseToCell(true, true);
	MarkCoveringElements(c, 10);
	const std::int32_t slot = GetTargetElementAt(c.X, c.Y, false);
	if (slot == 0) return;
	FieldElement &e = Elements[static_cast<std::size_t>(slot)];
	if (e.Broken == 0 && e.BuildingId != kRoad) {
		e.Hovered = true;
		ElementsHovered = true;
	}
}

// Steps from the cell with CellStepB and marks structures tall enough to reach back over it. A
// CoverHeight of 3 covers at steps 0 to 3 but not at 4. Depth is inclusive, so a depth of 10 looks
// at eleven cells.
void TFightField::MarkCoveringElements(GridCell C, std::int32_t Depth)
{
	for (std::int32_t k = 0; k <= Depth; ++k) {
		const GridCell c = CellStepB(C, k);
		if (!IsCellInGrid(c.X, c.Y)) continue;
		const std::int32_t slot = GetTargetElementAt(c.X, c.Y, false);
		if (slot == 0) continue;
		FieldElement &e = Elements[static_cast<std::size_t>(slot)];
		if (e.Broken == 0 && e.Live != 0 && e.Solid == 0 && e.CoverHeight >= k && e.BuildingId != kRoad) {
			e.Covering = true;
			ElementsCovering = true;
		}
	}
}

// Places the number or the miss text for a hit on show. StepElementHits calls it again on each
// frame of the display, so it has to bear repetition.
void TFightField::ShowElementHit(std::int32_t Index)
{
	if (!InSlots(Index)) return;
	FieldElement &e = Elements[static_cast<std::size_t>(Index)];
	if (!e.HitShowing || e.HitStarted == 0) return;
	const FieldGround *g = host_.Ground();
	const std::int32_t viewLeft = g != nullptr ? g->ViewLeft : 0;
	const std::int32_t viewTop = g != nullptr ? g->ViewTop : 0;
	// The number starts over the middle of the width: five cells wide puts it two cells from the
	// anchor.
	const GridCell c { e.AnchorX + e.WidthCells / 2, e.AnchorY };
	const ScreenPoint p = CellToScreen(c.X, c.Y);
	const std::int32_t x = p.X + 1664 - viewLeft + 30;
	const std::int32_t y = p.Y + 832 - viewTop + GetCellLift(c.X, c.Y);
	if (e.PendingChange != 0) {
		// The number flies its arc from here (TStructureHit::DrawHitNumbers); its counter
		// runs on, so showing it again each frame only holds its place.
		THitSlot &slot = e.HitSlots[1];
		slot.Damage.Amount = e.PendingChange;
		slot.Damage.State = 1;
		slot.Second.State = 1;
		slot.Damage.X = x;
		slot.Damage.Y = y;
		e.NumberViewLeft = viewLeft;
	} else if (e.Numbers.empty()) {
		// No pending change means the hit did nothing. The text is added only while Numbers is
		// empty, otherwise each frame would add another.
		auto miss = std::make_unique<TNumber>();
		miss->Start("Miss", 3, 8, 0.24, { x, y }, { x, y - 200 }, { ScrollX, ScrollY });
		AddNumber(e.Numbers, std::move(miss), y);
	}
}

// Takes each hit from waiting, through its display, to its end. StartHit, called by
// HandleTargetCell, begins the wait; the display opens once HitStart plus HitDelay has passed.
void TFightField::StepElementHits()
{
	const double now = host_.FrameTime();
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (e.HitStarted != 0 && !e.HitShowing && e.HitStart + e.HitDelay < now) {
			e.HitShowing = true;
			e.HitShowStart = now;
		}
		if (!e.HitShowing) continue;
		e.PlayHitSound([this](std::string_view Path) { host_.PlaySound(Path); });
		ShowElementHit(i);
		// A display opened at 1000 ms runs while the time is below 1500. Only rising damage shakes
		// the structure; a repair or a miss leaves it still.
		if (now < e.HitShowStart + kHitShowMs) {
			if (e.Rising) e.ShakeX = host_.Random(20) - 10;
			continue;
		}
		// Both flags are cleared together. If HitStarted stayed set, the test at the top of the
		// loop would open the same display again on the next frame.
		e.HitStarted = 0;
		e.HitShowing = false;
		e.ShakeX = 0;
		e.PendingChange = 0;
		e.ShownDamage = e.Damage;
		// The explosion waits until the hit has been shown. Its start lies 500 ms back, so an
		// explosion set at 1500 counts its time from 1000.
		if (e.Damage >= e.MaxDamage) {
			e.Exploding = true;
			e.ExplosionStart = now - kHitShowMs;
		}
	}
}

// ---- The stage animation.

void TFightField::ResolveStagePictures(FieldElement &E)
{
	// Entry 0 is the fallback for stage 1, and entry 1 holds the plain picture when AnimFrames is
	// 0.
	E.StagePics[0] = E.StagePics[1] = E.Picture;
	// The two clock towers step once a minute through four stages.
	if (E.NumberText == "20460" || E.NumberText == "20461") {
		// This replaces whatever count the caller has just set, including the 1 that StepStage
		// sets when it returns to rest.
		E.AnimFrames = 4;
		E.StageInterval = 60000;
	}
	// StagePics has five entries with entry 0 as the fallback, so four stages are the most that
	// fit. A larger count leaves only the first two entries renewed.
	if (E.AnimFrames >= E.StagePics.size()) return;
	for (std::size_t i = 1; i <= E.AnimFrames; ++i) {
		char number[4];
		std::snprintf(number, sizeof number, "%.2d", static_cast<int>(i));
		const std::int32_t pic = host_.LoadPic("M" + E.NumberText + "_" + number);
		// A missing stage repeats the one before it, so a gap shows the previous picture and not
		// an empty one.
		E.StagePics[i] = pic != -1 ? pic : E.StagePics[i - 1];
	}
}

void TFightField::StepStage(FieldElement &E)
{
	if (E.StagePics[1] == -1) return;
	const std::uint32_t now = platform::TickCount();
	const auto tick = [&] {
		// The unsigned difference stays right when the tick counter wraps around to zero.
		if (now - E.StageTime < E.StageInterval) return false;
		E.StageTime = now;
		return true;
	};
	switch (E.ShowState) {
	case 0: // cycling through the stages
		// Counts 1, 2, 3, 4 and back to 1, with the wrap coming earlier when AnimFrames is
		// smaller.
		if (E.AnimFrames > 1 && tick())
			E.AnimFrame = E.AnimFrame < 4 && E.AnimFrame < E.AnimFrames ? E.AnimFrame + 1 : 1;
		break;
	case 1: // holding the last stage
		E.AnimFrame = E.AnimFrames;
		break;
	case 2: // once, then resting on the first
	case 3: // once, then holding the last
		if (!tick()) break;
		if (E.AnimFrame < E.AnimFrames) {
			++E.AnimFrame;
		} else if (E.AnimFrame > E.AnimFrames) {
			// AnimFrames may have shrunk since the last step, so the frame is pulled back to the
			// last valid stage first.
			E.AnimFrame = E.AnimFrames;
		} else if (E.ShowState == 2) {
			// Reached one interval after the last stage came up, so that stage is seen for its
			// full time before the structure rests.
			E.AnimFrames = 1;
			E.AnimFrame = 1;
			E.ShowState = 0;
			ResolveStagePictures(E);
		} else {
			E.ShowState = 1;
		}
		break;
	case 5: // back to the first
		E.AnimFrames = 1;
		ResolveStagePictures(E);
		E.AnimFrame = 1;
		E.ShowState = 0;
		break;
	default:
		E.ShowState = 0;
		break;
	}
}

std::int32_t TFightField::StagePicture(const FieldElement &E) const
{
	if (E.StagePics[1] == -1) return E.Picture;
	return E.StagePics[std::min<std::size_t>(E.AnimFrame, E.StagePics.size() - 1)];
}

// Returns the picture and also moves the door on, so a door turns only while this is being called.
// OpenDoorAt and CloseIdleDoors merely set the direction.
std::int32_t TFightField::DoorPicture(FieldElement &E)
{
	// A door's four stages are its stage pictures resolved for four; the structure's own
	// stage setting is put back after.
	const std::array<std::int32_t, 5> keptPics = E.StagePics;
	const std::uint8_t keptFrames = E.AnimFrames;
	// The interval is kept as well because ResolveStagePictures may overwrite it.
	const std::uint16_t keptInterval = E.StageInterval;
	E.AnimFrames = 4;
	ResolveStagePictures(E);
	const std::array<std::int32_t, 5> pics = E.StagePics;
	E.StagePics = keptPics;
	E.AnimFrames = keptFrames;
	E.StageInterval = keptInterval;
	if (E.DoorState != 2 && E.DoorState != 4) return E.DoorState == 3 ? pics[4] : E.Picture;
	const std::uint32_t now = platform::TickCount();
	bool stepped = false;
	if (now - E.DoorTime >= 100) {
		E.DoorTime = now;
		// A turn starting from stage 0 or 4 runs 1, 2, 3, 4, at least 100 ms apart.
		E.DoorStage = E.DoorStage < 4 ? E.DoorStage + 1 : 1;
		stepped = true;
		if (E.DoorState == 2 && E.DoorStage == 2) host_.PlaySound("sound\\opendoor1.wav");
	}
	// A closing door shows the stages in reverse.
	const std::size_t shown = E.DoorState == 2 ? E.DoorStage : 5u - E.DoorStage;
	// Before the first step DoorStage can be 0, which makes a closing door ask for 5; the cap
	// turns that into stage 4, the open picture.
	const std::int32_t picture = pics[std::min<std::size_t>(shown, 4)];
	// Only a step onto the last stage ends the turn: a door turned round on the stage its last
	// turn ended on runs all four again.
	if (stepped && E.DoorStage >= 4) E.DoorState = E.DoorState == 2 ? 3 : 1;
	return picture;
}

} // namespace orvel
