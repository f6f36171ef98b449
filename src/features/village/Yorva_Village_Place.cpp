// The player's city: placing new buildings, moving, finishing and demolishing them, the
// task cancel question and the selection of a building by a press on it. Every operation
// makes the checks the server would refuse anyway before it writes `RequestBody` and sends.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "data/TFBuilding.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_Village.h"
#include "world/Hobra_Swm.h"

namespace orvel {

namespace {

constexpr const char *kPlaceRefusedSound = "sound\\wav0154.wav";
constexpr const char *kPlaceAcceptedSound = "sound\\wav0200.wav";
constexpr std::int32_t kPlaceNoticeMs = 1000;
constexpr std::int32_t kMoveNoticeMs = 1500;

// Appends the low byte first: 300 (0x012C) goes out as 2C 01. Every building id in the requests is
// written this way.
void PutWord(std::string &Body, std::uint16_t V)
{
	Body.push_back(static_cast<char>(V & 0xFF));
	Body.push_back(static_cast<char>(V >> 8));
}

// Keeps only the low 8 bits, so the cells, positions and slots passed in have to lie in 0 to 255.
void PutByte(std::string &Body, int V) { Body.push_back(static_cast<char>(V & 0xFF)); }

// These are the states with a task that can be cancelled, and each has its word in TaskWord. A
// state added here needs a word there, or the cancel question shows a blank.
constexpr bool IsBusyState(std::uint8_t State) { return State == 2 || State == 5 || State == 6 || State == 10; }

const char *TaskWord(std::uint8_t State)
{
	switch (State) {
	case 2:
		return "building";
	case 5:
		return "Repair";
	case 6:
		return "Upgrade";
	case 10:
		return "Search";
	default:
		return "";
	}
}

} // namespace

GridCell TStructManage::CellUnderPointer(std::int32_t X, std::int32_t Y) const
{
	if (grid_ == nullptr || host_ == nullptr) return {};
	// The pointer is relative to the view, and adding the view's corner turns it into map pixels,
	// which the grid works in. Scrolling the map therefore changes the cell under a resting
	// pointer.
	return grid_->CellAt(X + host_->ViewLeft(), Y + host_->ViewTop());
}

// Returns the position of the building 133 that covers the cell, or 0. An occupancy outside 1 to
// MaxPos names no record and counts as no training ground.
int TStructManage::TrainingGroundAt(GridCell Cell) const
{
	if (grid_ == nullptr) return 0;
	const int occupant = grid_->Occupancy(Cell.X, Cell.Y);
	const rPlacedBuildingRec *under = occupant >= 1 && occupant <= MaxPos ? RecordAt(occupant) : nullptr;
	return under != nullptr && TFBuilding::IsBuilding133(under->Id) ? occupant : 0;
}

// Works out where the picture being placed is drawn, in map pixels. With the cell at (1000, 800)
// and a picture of 120 by 90, it starts at (990, 760): centred 50 right of the cell's point, its
// lower edge 50 below it.
TStructManage::PlacingPreview TStructManage::PreviewAt(GridCell Cell, std::int32_t Width, std::int32_t Height) const
{
	PlacingPreview p;
	if (grid_ == nullptr) return p;
	const ScreenPoint at = grid_->CellPixel(Cell.X, Cell.Y);
	p.MapX = at.X - Width / 2 + 50;
	p.MapY = at.Y - Height + 50;
	// A defence unit held over a training ground is raised by 100 and gets a light. In the example
	// above MapY becomes 660 and the light stands at (1050, 785). MapY has to change first, since
	// the light is measured from it.
	if (buildings_ != nullptr && buildings_->HasBlockFlag(PlaceRec.Id) && TrainingGroundAt(Cell) != 0) {
		p.OverTrainingGround = true;
		p.MapY -= 100;
		p.LightX = p.MapX + Width / 2;
		p.LightY = p.MapY + Height + 35;
	}
	return p;
}

// Goes by the cells alone, without regard to the pictures. 0 means that no building's position
// covers the cell.
int TStructManage::PositionUnderPointer(std::int32_t X, std::int32_t Y) const
{
	if (grid_ == nullptr) return 0;
	const GridCell c = CellUnderPointer(X, Y);
	const int occupant = grid_->Occupancy(c.X, c.Y);
	return occupant >= 1 && occupant <= MaxPos ? occupant : 0;
}

// A picture stands above its footprint and reaches beside it, so a press on the picture
// mostly lies over another cell: the building the hover scan found comes first.
int TStructManage::PressedPosition(std::int32_t X, std::int32_t Y) const
{
	// The hover slot may be out of date, so it counts only while it still holds a building with a
	// record; otherwise the cell under the pointer decides.
	if (const TGdStruct *s = StructAt(HoverSlot);
	    s != nullptr && s->BuildingId != 0 && RecordAt(s->Position) != nullptr)
		return s->Position;
	return PositionUnderPointer(X, Y);
}

// Tells whether every cell under a look is empty, inside the building area and open at the city's
// stage. Ignore is a position whose cells count as empty, for a building that moves; 0 ignores
// nothing, since 0 already means an empty cell.
bool TStructManage::FootprintFree(std::uint16_t Look, GridCell Cell, int Stage, int Ignore) const
{
	const TSceElement *look = LookElement(Look);
	if (look == nullptr || grid_ == nullptr) return false;
	GridCell across = Cell;
	// The outer loop walks the width in direction 4 and the inner one the depth in direction 3,
	// both from the given cell. A size of 0 counts as 1, so at least one cell is tested.
	for (int w = 0; w < std::max<int>(1, look->SizeX); ++w) {
		GridCell cell = across;
		for (int h = 0; h < std::max<int>(1, look->SizeY); ++h) {
			const int occupant = grid_->Occupancy(cell.X, cell.Y);
			if (occupant != 0 && occupant != Ignore) return false;
			// The building area starts past cell (20, 24): X from 21 to 54 gives columns 1 to 34,
			// and Y from 25 to 46 gives rows 1 to 22. The range is tested before StageAccepts, so
			// that gets only valid columns and rows.
			const int column = cell.X - 20, row = cell.Y - 24;
			if (column < 1 || column > 34 || row < 1 || row > 22 || !grid_->StageAccepts(column, row, Stage))
				return false;
			cell = grid_->Step(cell, 3);
		}
		across = grid_->Step(across, 4);
	}
	return true;
}

void TStructManage::CancelPlacement()
{
	// With nothing under way it returns before the sound, so it can be called after an operation
	// that has already cleared its mode.
	if (PlaceMode == 0 && ItemMode == 0) return;
	PlaceMode = 0;
	ItemMode = 0;
	if (host_ != nullptr) host_->PlaySound(kPlaceRefusedSound);
}

// Handles a press while a new building is held. After the common checks it takes one of three
// ways: a road piece (message 12), a unit trained on a training ground (14) or an ordinary
// building (3). A refusal returns before anything is sent and leaves PlaceMode set, so the player
// can try another cell.
void TStructManage::PlaceNewStruct(std::int32_t X, std::int32_t Y)
{
	if (PlaceMode != 1 || host_ == nullptr || grid_ == nullptr || buildings_ == nullptr) return;
	const GridCell cell = CellUnderPointer(X, Y);
	if (host_->CityAttacked()) {
		Say("Can't build on attack", kPlaceNoticeMs);
		return;
	}
	if (IsCityInBattle()) return;
	const std::uint16_t id = PlaceRec.Id;
	if (buildings_->IndexOfId(id) == 0) return;
	// An upgrade running on any building 120 blocks placing another. The task names the position,
	// and the record there must be in state 6; a building or repair task does not block.
	if (TFBuilding::IsBuilding120(id))
		for (int t = 1; t <= MaxTasks; ++t) {
			const rStructTaskRec &task = Tasks[static_cast<std::size_t>(t)];
			const rPlacedBuildingRec *r = task.Id == 120 ? RecordAt(task.Position) : nullptr;
			if (r != nullptr && r->State == 6) {
				Say("Can't do, building upgrading", kPlaceNoticeMs);
				return;
			}
		}
	// A building 120 is checked and drawn at the current troop level, all others at level 1. The
	// level picks the cost here and the look for the footprint test, but it is not part of the
	// request.
	const int level = TFBuilding::IsBuilding120(id) ? TroopLevel : 1;
	// Roads are not counted, because their limit is the grid's supply of free road pieces and not
	// a building count.
	const int count = TFBuilding::IsBuilding122(id) ? 0 : CountStructs(id);
	// The first mine of a type costs nothing.
	const bool freeMine = (id == 101 || id == 102) && count == 0;
	if (!freeMine && !CheckResources(id, level, false, 1, true, false)) return;
	const int stage = host_->CityStage();

	if (TFBuilding::IsBuilding122(id)) {
		if (!grid_->HasFreeRoadPiece()) {
			Say("Max roads number", kPlaceNoticeMs);
			return;
		}
		// A road piece is a building 122 and its road messages (92/12 to 92/15) carry no kind, so
		// every piece has the kind of building 122's record, which no message rewrites: the
		// same as the road placed now, and a cell with a piece on it is refused.
		if (!FootprintFree(LookOf(id, 1, PlaceRec.Variant), cell, stage, 0) || grid_->RoadAt(cell.X, cell.Y) != 0) {
			Say("Can't build here", kPlaceNoticeMs);
			host_->PlaySound(kPlaceRefusedSound);
			return;
		}
		host_->PlaySound(kPlaceAcceptedSound);
		// A road request is just the two cell bytes. PlaceMode stays set on this way, so a press
		// on the next cell continues the road.
		RequestBody.clear();
		PutByte(RequestBody, cell.X);
		PutByte(RequestBody, cell.Y);
		host_->Send(kCityKind, 12);
		return;
	}

	// A unit with the block flag can be trained on an existing training ground instead of taking
	// cells. That way returns before the queue, building limit, position and footprint checks,
	// which apply only to something that needs its own place.
	if (buildings_->HasBlockFlag(id)) {
		if (const int ground = TrainingGroundAt(cell); ground != 0) {
			if (!CanTrainMore(true)) {
				host_->PlaySound(kPlaceRefusedSound);
				return;
			}
			host_->PlaySound(kPlaceAcceptedSound);
			RequestBody = std::string(1, '\x01');
			host_->Send(kCityKind, 14);
			if (!KeepsPlaceMode(id)) PlaceMode = 0;
			// The request carries no position, so the training ground is told to the window
			// through its slot.
			Event(CityEvent::TrainAt, SlotOfPos(ground));
			return;
		}
		// Counts the units of all kinds with the block flag together, as MaxDefence limits their
		// sum and not each kind.
		int defence = 0;
		for (int p = 1; p <= MaxPos; ++p)
			if (const rPlacedBuildingRec *r = RecordAt(p); r != nullptr && r->Id != 0 && buildings_->IndexOfId(r->Id) != 0
			    && buildings_->HasBlockFlag(r->Id))
				++defence;
		if (defence >= MaxDefence) {
			Say("Max number of soldiers!", kPlaceNoticeMs);
			return;
		}
	}
	if (FreeTaskSlot() == 0) {
		Say("Queue is full, wait..", kPlaceNoticeMs);
		return;
	}
	// Uses the count taken before the resource check, which does not include the building now
	// being placed.
	if (!CanBuildMore(id, count)) {
		Say(CutCityText(BuildingName(id) + " max buildings", 28), kPlaceNoticeMs);
		return;
	}
	// A new building needs a position without a record, and one is enough. Which one it gets is
	// not sent, so the client does not choose it.
	bool freePosition = false;
	for (int p = 1; p <= MaxPos && !freePosition; ++p)
		freePosition = RecordAt(p) == nullptr;
	if (!freePosition) {
		Say("Building at max", kPlaceNoticeMs);
		return;
	}
	if (!FootprintFree(LookOf(id, level, PlaceRec.Variant), cell, stage, 0)) {
		Say("Can't build here", kPlaceNoticeMs);
		host_->PlaySound(kPlaceRefusedSound);
		return;
	}
	// Only buildings 149 and 150 have this condition: 199 is refused and 200 passes.
	if ((id == 149 || id == 150) && Prosperity() < 200) {
		Say("Required prosperity 200", kPlaceNoticeMs);
		return;
	}
	// CanPlaceStruct works on a whole record, so one is filled in as the building would stand. It
	// is a local copy and never enters the city's records.
	rPlacedBuildingRec candidate;
	candidate.Id = id;
	candidate.X = static_cast<std::uint8_t>(cell.X);
	candidate.Y = static_cast<std::uint8_t>(cell.Y);
	candidate.Level = static_cast<std::uint8_t>(level);
	candidate.Variant = PlaceRec.Variant;
	if (!CanPlaceStruct(candidate)) return;
	host_->PlaySound(kPlaceAcceptedSound);
	// Five bytes: id, X, Y and variant. Building 133 at (30, 30) with variant 0 gives 85 00 1E 1E
	// 00.
	RequestBody.clear();
	PutWord(RequestBody, id);
	PutByte(RequestBody, cell.X);
	PutByte(RequestBody, cell.Y);
	PutByte(RequestBody, PlaceRec.Variant);
	Event(CityEvent::HideChangeWindow);
	host_->Send(kCityKind, 3);
	// Kinds that keep the mode can be placed again with the next press; for the others, the mode
	// ends with the request.
	if (!KeepsPlaceMode(id)) PlaceMode = 0;
}

namespace {

// The moves share their refusal for a building that is not idle.
void MoveRefusal(std::uint8_t State, bool WaitingCountsAsNow, CityHost &Host)
{
	// State 7 changes the wording only for a caller that asks for it, which PlaceMovedDefence does
	// and the other moves do not.
	const bool now = State == 5 || State == 6 || State == 10 || (WaitingCountsAsNow && State == 7);
	Host.Notice(now ? "Can't move now" : "Busy, can't move", kMoveNoticeMs);
}

} // namespace

// Makes the checks common to all moves and finds the record at MovingPos. A result other than null
// also proves that host_ and buildings_ are set, which the callers rely on. Cell is filled in only
// once the mode fits, so it may be used only with such a result.
const rPlacedBuildingRec *TStructManage::MoveTarget(std::int32_t X, std::int32_t Y, int Mode, GridCell &Cell)
{
	if (IsCityInBattle() || PlaceMode != Mode || host_ == nullptr || buildings_ == nullptr) return nullptr;
	// Modes 5 and 6 spend an item. Without an item slot the operation cannot be sent, so its whole
	// state is dropped.
	if ((Mode == 5 || Mode == 6) && ItemSlot == 0) {
		PlaceMode = ItemSlot = MovingPos = 0;
		return nullptr;
	}
	Cell = CellUnderPointer(X, Y);
	if (host_->CityAttacked()) {
		Say("Can't move on attack", kPlaceNoticeMs);
		return nullptr;
	}
	const rPlacedBuildingRec *r = MovingPos != 0 ? RecordAt(MovingPos) : nullptr;
	return r != nullptr && buildings_->IndexOfId(r->Id) != 0 ? r : nullptr;
}

// Tests a copy of the record at its new cell, leaving the real one in place until the server
// answers. MovingPos is ignored in the footprint, as otherwise a building shifted by one cell
// would be blocked by the cells it still covers.
bool TStructManage::MoveFits(const rPlacedBuildingRec &Moved, GridCell Cell)
{
	rPlacedBuildingRec candidate = Moved;
	candidate.X = static_cast<std::uint8_t>(Cell.X);
	candidate.Y = static_cast<std::uint8_t>(Cell.Y);
	if (!FootprintFree(LookOf(candidate.Id, candidate.Level, candidate.Variant), Cell, host_->CityStage(), MovingPos)) {
		Say("Can't move here", kPlaceNoticeMs);
		host_->PlaySound(kPlaceRefusedSound);
		return false;
	}
	return CanPlaceStruct(candidate);
}

// Writes the item slot if one is used, then the position, X and Y: four bytes with an item, three
// without. It reads ItemSlot and MovingPos, so the callers reset them only afterwards.
void TStructManage::SendMove(std::uint8_t Sub, bool WithItem, GridCell Cell)
{
	host_->PlaySound(kPlaceAcceptedSound);
	RequestBody.clear();
	if (WithItem) PutByte(RequestBody, ItemSlot);
	PutByte(RequestBody, MovingPos);
	PutByte(RequestBody, Cell.X);
	PutByte(RequestBody, Cell.Y);
	if (Sub == 44) return; // sent when the question is answered
	Event(CityEvent::HideChangeWindow);
	host_->Send(kCityKind, Sub);
}

// Moves a unit with the block flag, in mode 3 and without an item. The other two moves refuse such
// units, so each building has its own way.
void TStructManage::PlaceMovedDefence(std::int32_t X, std::int32_t Y)
{
	GridCell cell;
	const rPlacedBuildingRec *r = MoveTarget(X, Y, 3, cell);
	if (r == nullptr || !buildings_->HasBlockFlag(r->Id)) return;
	if (r->State != 1) return MoveRefusal(r->State, true, *host_);
	if (!MoveFits(*r, cell)) return;
	SendMove(37, false, cell);
	PlaceMode = 0;
	MovingPos = 0;
}

void TStructManage::PlaceMovedByItem(std::int32_t X, std::int32_t Y)
{
	GridCell cell;
	const rPlacedBuildingRec *r = MoveTarget(X, Y, 5, cell);
	if (r == nullptr) return;
	if (r->State != 1) return MoveRefusal(r->State, false, *host_);
	if (buildings_->HasBlockFlag(r->Id)) return;
	// Position and state come from the record, but kind, level and variant come from PlaceRec,
	// which StartItemAction filled. The fit is thus tested for the same building that the preview
	// shows.
	rPlacedBuildingRec moved = *r;
	moved.Id = PlaceRec.Id;
	moved.Level = PlaceRec.Level;
	moved.Variant = PlaceRec.Variant;
	if (!MoveFits(moved, cell)) return;
	SendMove(40, true, cell);
	PlaceMode = ItemSlot = MovingPos = 0;
}

// Spends an item on a building whose construction, repair or upgrade is running (states 2, 5 and
// 6); a search in state 10 is refused. The building stays where it is, so CanPlaceStruct gets its
// own record and no footprint is tested.
void TStructManage::FinishByItem(std::int32_t X, std::int32_t Y)
{
	GridCell cell;
	const rPlacedBuildingRec *r = MoveTarget(X, Y, 6, cell);
	if (r == nullptr || buildings_->HasBlockFlag(r->Id)) return;
	if (r->State != 2 && r->State != 5 && r->State != 6) {
		Say("Cant use, under construction", kMoveNoticeMs);
		return;
	}
	if (!CanPlaceStruct(*r)) return;
	SendMove(41, true, cell);
	PlaceMode = ItemSlot = MovingPos = 0;
}

void TStructManage::PlaceMovedForPoints(std::int32_t X, std::int32_t Y)
{
	GridCell cell;
	const rPlacedBuildingRec *r = MoveTarget(X, Y, 7, cell);
	if (r == nullptr) return;
	if (r->State != 1) return MoveRefusal(r->State, false, *host_);
	if (buildings_->HasBlockFlag(r->Id) || !MoveFits(*r, cell)) return;
	const std::string text
	    = CutCityText(CutCityText("Move " + BuildingName(r->Id), 18) + " Cost: ", 28) + "2" + "Points. Sure?";
	// The question comes with both answers as callbacks: yes sends the stored request, no empties
	// it.
	host_->Confirm(CityQuestionBox::MoveForPoints, text, [this] { SendMoveForPoints(); }, [this] { RequestBody.clear(); });
	// With 44, SendMove only stores the three bytes. They already hold the position, so the modes
	// can be reset at once, before the player has answered.
	SendMove(44, false, cell);
	PlaceMode = ItemSlot = MovingPos = 0;
}

void TStructManage::SendMoveForPoints()
{
	Event(CityEvent::HideChangeWindow);
	if (host_ != nullptr) host_->Send(kCityKind, 44);
	RequestBody.clear();
}

// The own city, no attack, no battle: what moving and demolishing a building ask first.
bool TStructManage::ActionAllowed() const
{
	// The three callers test host_ themselves before coming here, because it is used below without
	// a check.
	if (!IsOwnCity()) {
		Say("Can use only in own city", 2000);
		return false;
	}
	if (host_->CityAttacked()) {
		Say("Can't delete on attack", kPlaceNoticeMs);
		return false;
	}
	return !IsCityInBattle();
}

// Starts the move paid with points for the clicked building. It prepares the preview and
// MovingPos, and the next press on the map ends in PlaceMovedForPoints, which accepts only mode 7.
void TStructManage::StartMove()
{
	if (host_ == nullptr || !IsCityMapNo(host_->PlayerMap())) return;
	if (!ActionAllowed()) return;
	const TGdStruct *s = StructAt(ClickedSlot);
	const rPlacedBuildingRec *r = s != nullptr ? RecordAt(s->Position) : nullptr;
	if (r == nullptr || buildings_ == nullptr || buildings_->IndexOfId(r->Id) == 0) return;
	const std::uint16_t look = LookOf(r->Id, r->Level, r->Variant);
	// Checked before any member changes, so a building without a picture leaves no half-started
	// move behind.
	if (LookElement(look) == nullptr) return;
	PreviewLook = look;
	PlaceRec = { r->Id, r->Level, r->Variant };
	PlaceMode = 7;
	ItemMode = 7;
	MovingPos = static_cast<std::uint8_t>(s->Position);
}

// Applies a held move item (mode 5) or finish item (mode 6) to the pressed building. True means
// that the press is used up, which happens only in battle; false lets DropItem go on and select
// the building, even when the item was applied.
bool TStructManage::StartItemAction(int Position)
{
	if (Position < 1 || Position > MaxPos || (ItemMode != 5 && ItemMode != 6)) return false;
	const std::uint8_t mode = ItemMode;
	// Cleared before the checks, so the item mode lasts for one press, whether or not the item can
	// be used.
	ItemMode = 0;
	if (InBattle == 1) {
		Say("Can't do while in battle", 2000);
		return true;
	}
	const rPlacedBuildingRec *r = RecordAt(Position);
	if (r == nullptr || buildings_ == nullptr || buildings_->IndexOfId(r->Id) == 0) return false;
	// A move shows the building at its own level, while finishing uses level 0 for both the look
	// and PlaceRec.
	const std::uint16_t look = LookOf(r->Id, mode == 5 ? r->Level : 0, r->Variant);
	if (LookElement(look) == nullptr) return false;
	PreviewLook = look;
	PlaceRec = { r->Id, mode == 5 ? r->Level : std::uint8_t { 0 }, r->Variant };
	MovingPos = static_cast<std::uint8_t>(Position);
	// A move needs a second press for the target cell, so only the mode is set. A finish needs no
	// target and runs at once below.
	if (mode == 5) {
		PlaceMode = 5;
		return false;
	}
	PlaceMode = 6;
	// The finish item acts on the building itself: the pointer stands on it.
	if (const CityGrid *g = grid_; g != nullptr && host_ != nullptr) {
		// FinishByItem expects a pointer relative to the view, so the view's corner is taken off
		// here and added again in CellUnderPointer.
		const ScreenPoint at = g->CellPixel(r->X, r->Y);
		FinishByItem(at.X - host_->ViewLeft(), at.Y - host_->ViewTop());
	}
	// After a successful finish both modes are 0 and this does nothing. After a refusal PlaceMode
	// is still 6, and this ends it with the refusal sound.
	CancelPlacement();
	return false;
}

// Returns the building whose cells lie under the pointer when the pressed one's picture covers
// them, or 0 when there is nothing to choose between.
int TStructManage::OverlappedPosition(int Pressed, std::int32_t X, std::int32_t Y)
{
	TGdStruct *pressed = StructAt(SlotOfPos(Pressed));
	if (pressed == nullptr) return 0;
	const int under = PositionUnderPointer(X, Y);
	const int alt = SlotOfPos(under);
	// Stored before the checks, so the slot found under the pointer is kept even when the result
	// is 0.
	pressed->AltSlot = alt;
	// A tall picture (its element's layer above 2) may stand over another building's cells.
	if (alt < 1 || alt > MaxPos || under == Pressed || pressed->Element.ExtraD <= 2) return 0;
	const TGdStruct *other = StructAt(alt);
	return other != nullptr && other->BuildingId != 0 && RecordAt(under) != nullptr ? under : 0;
}

// Passes the chosen position to OnChosen. Only answer 2 picks the second building; any other value
// picks the first. If either record is gone, no question appears and OnChosen is not called.
void TStructManage::AskWhichBuilding(int First, int Second, std::function<void(int)> OnChosen)
{
	const rPlacedBuildingRec *a = RecordAt(First), *b = RecordAt(Second);
	if (a == nullptr || b == nullptr || host_ == nullptr) return;
	host_->ChooseBuilding(BuildingName(a->Id), BuildingName(b->Id),
	    [First, Second, chosen = std::move(OnChosen)](int k) { chosen(k == 2 ? Second : First); });
}

// Selects the pressed building in the own city. True means that the press was used here; false
// leaves it to the caller.
bool TStructManage::PressBuilding(std::int32_t X, std::int32_t Y)
{
	const int position = PressedPosition(X, Y);
	const int slot = SlotOfPos(position);
	const TGdStruct *s = StructAt(slot);
	if (s == nullptr || s->BuildingId == 0 || RecordAt(s->Position) == nullptr) return false;
	// Another's city leaves the press to the map's own walking.
	if (!IsOwnCity()) return false;
	if (TFBuilding::IsBuilding122(s->BuildingId) && host_ != nullptr) host_->WalkTowardsPointer();
	Event(CityEvent::SelectSlot, slot);
	DropItem(slot);
	// The pressed building is already selected when the question appears. Choosing it again
	// therefore changes nothing, and choosing the other one repeats the selection for that slot.
	if (const int other = OverlappedPosition(position, X, Y); other != 0)
		AskWhichBuilding(position, other, [this, position](int chosen) {
			if (chosen == position) return;
			const int otherSlot = SlotOfPos(chosen);
			Event(CityEvent::SelectSlot, otherSlot);
			DropItem(otherSlot);
		});
	return true;
}

// Brings the windows and buttons in line with the selected building and applies a held item to it.
// Nothing happens while the player is locked or when the slot has no position or record.
void TStructManage::DropItem(int Slot)
{
	if (host_ == nullptr || host_->PlayerLocked()) return;
	const TGdStruct *s = StructAt(Slot);
	if (s == nullptr || s->Position == 0) return;
	const int position = s->Position;
	const rPlacedBuildingRec *r = RecordAt(position);
	if (r == nullptr) return;
	// A building under construction offers only its task window and the held item. The way ends
	// before ClickedSlot is set, so the earlier selection stays the target of moving and
	// demolishing.
	if (r->State == 2) {
		Event(CityEvent::HideProductionAndBar);
		Event(CityEvent::ShowTaskInfo, SlotOfPos(position));
		StartItemAction(position);
		return;
	}
	ClickedSlot = static_cast<std::uint16_t>(Slot);
	if (StartItemAction(position)) return;
	// Looked up again because StartItemAction may have sent a request in between; a record that
	// has gone ends the selection here.
	r = RecordAt(position);
	if (r == nullptr) return;
	const std::uint16_t id = r->Id;
	// Position 0 stands for no production: a building with a task of its own gets none loaded.
	Event(CityEvent::LoadProduction, FindTask(id, position) == 0 ? position : 0);
	if (id == 130) {
		const bool damaged = HasDamagedNear(position);
		if (!damaged) Say("Nothing to rebuild", 1200);
		Event(CityEvent::SetRebuildFlag, damaged ? 1 : 0);
	} else {
		Event(CityEvent::SetRebuildFlag, 0);
	}
	Event(CityEvent::HideSoldierInfo);
	if (r->State == 5 || r->State == 6 || r->State == 10)
		Event(CityEvent::ShowTaskInfo, Slot);
	else
		Event(CityEvent::HideTaskWindow, 0);
	Event(CityEvent::PointSoldierWindow, TFBuilding::IsBuilding133(id) ? Slot : 0);
	if (TFBuilding::IsBuilding133(id)) Event(CityEvent::ShowSoldierInfo);
	// Set here but not cleared, so selecting a different building leaves the value as it is.
	if (id == 136 && CountRoadLinked(position) != 0) FireReachable = 1;
	Event(CityEvent::ShowHotKeyBar);
	Event(CityEvent::LayoutSelectedButtons);
}

// Looks for an idle building (state 1) near the given one whose durability is below what
// GetBuildingCost returns for its kind and level.
bool TStructManage::HasDamagedNear(int Position) const
{
	if (host_ == nullptr || !IsCityMapNo(host_->PlayerMap()) || buildings_ == nullptr) return false;
	const rPlacedBuildingRec *centre = RecordAt(Position);
	if (centre == nullptr) return false;
	for (int range = 0; range <= 4; ++range)
		for (int p = 1; p <= MaxPos; ++p) {
			const rPlacedBuildingRec *r = RecordAt(p);
			if (r == nullptr || r->State != 1 || buildings_->IndexOfId(r->Id) == 0) continue;
			if (LookElement(LookOf(r->Id, 0, r->Variant)) == nullptr) continue;
			if (r->Durability >= buildings_->GetBuildingCost(r->Id, r->Level)) continue;
			// The tested square grows evenly with the range: around (30, 30) range 2 gives the
			// corner (28, 32) and covers X 28 to 33 and Y 27 to 32.
			if (FootprintInRange(p, { centre->X - range, centre->Y + range }, range)) return true;
		}
	return false;
}

// Corner is the square's cell with the smallest X and the largest Y; the square extends from there
// to larger X and smaller Y. One corner of the building inside it, edges included, is enough.
bool TStructManage::FootprintInRange(int Position, GridCell Corner, int Range) const
{
	const rPlacedBuildingRec *r = Position >= 1 && Position <= MaxPos ? RecordAt(Position) : nullptr;
	const TSceElement *look = r != nullptr ? LookElement(LookOf(r->Id, r->Level, r->Variant)) : nullptr;
	if (look == nullptr) return false;
	int w = std::max<int>(1, look->SizeX), d = std::max<int>(1, look->SizeY);
	// A variant other than 0 is the turned building, so its width and depth change places.
	if (r->Variant != 0) std::swap(w, d);
	const int x = r->X, y = r->Y;
	// The footprint runs from the record's cell to larger X and smaller Y. A building of 3 by 2 at
	// (30, 30) has the corners (30, 30), (30, 29), (32, 30) and (32, 29).
	const std::array<GridCell, 4> corners { { { x, y }, { x, y - (d - 1) }, { x + (w - 1), y },
		{ x + (w - 1), y - (d - 1) } } };
	const int span = 2 * Range + 1;
	return std::any_of(corners.begin(), corners.end(), [&](GridCell c) {
		return c.X >= Corner.X && c.X <= Corner.X + span && c.Y >= Corner.Y - span && c.Y <= Corner.Y;
	});
}

// Asks whether to cancel the task of the pressed building. True only means that the question is
// shown; AbortTask does the work after a yes.
bool TStructManage::AskAbortTask(std::int32_t X, std::int32_t Y)
{
	if (host_ == nullptr) return false;
	const int position = PressedPosition(X, Y);
	const rPlacedBuildingRec *r = position != 0 ? RecordAt(position) : nullptr;
	if (r == nullptr || !IsOwnCity() || host_->PlayerLocked()) return false;
	const std::int32_t kind = host_->PlayerMapKind();
	if (kind >= 105 && kind <= 107) return false;
	if (PlaceMode != 0 || IsCityInBattle() || !IsBusyState(r->State)) return false;
	// The position is kept in a member because the answer comes later, when the pointer may be
	// elsewhere.
	AbortPos = static_cast<std::uint8_t>(position);
	const std::string task = BuildingName(r->Id) + " of " + TaskWord(r->State);
	// A building under construction with a wall piece joined to it gets the longer warning, since
	// a yes then also demolishes that wall.
	const std::string text = r->State == 2 && FindWallNeighbour(position) != 0
	    ? "If abort" + task + "Gate will be destroyed. Sure?"
	    : "Cancel" + task + "is";
	host_->Confirm(CityQuestionBox::Strategy, text, [this] { AbortTask(); }, nullptr);
	return true;
}

void TStructManage::AbortTask()
{
	const rPlacedBuildingRec *r = AbortPos != 0 ? RecordAt(AbortPos) : nullptr;
	// Checked again on the answer, as the task may have ended while the question was open.
	if (r == nullptr || !IsBusyState(r->State) || host_ == nullptr) return;
	std::string text;
	PutWord(text, r->Id);
	PutByte(text, AbortPos);
	// Decided before the cancel request goes out, so the answer rests on the state the player was
	// asked about.
	const bool gate = r->State == 2 && FindWallNeighbour(AbortPos) != 0;
	host_->SendChangeText(std::move(text));
	if (gate) {
		// DemolishSelected works on ClickedSlot, so the cancelled building is made the clicked one
		// first.
		ClickedSlot = SlotOfPos(AbortPos);
		DemolishSelected();
	}
}

namespace {

bool IsPlainWall(const rPlacedBuildingRec *R) { return R != nullptr && R->Id == 117 && R->Variant == 0; }

// The side (1 or 2) on which the wall piece at P is joined to the building at Q; 0 for none.
// A building is never joined to itself.
int JoinedSide(const TStructManage &City, const CityGrid &Grid, int P, int Q)
{
	const rPlacedBuildingRec *wall = City.RecordAt(P);
	if (P == Q || !IsPlainWall(wall)) return 0;
	const GridCell at { wall->X, wall->Y };
	// Only the neighbours in directions 1 and 3 are looked at, giving sides 1 and 2. If the
	// building at Q covers both cells, side 1 wins.
	const GridCell one = Grid.Step(at, 1), three = Grid.Step(at, 3);
	if (Grid.Occupancy(one.X, one.Y) == Q) return 1;
	if (Grid.Occupancy(three.X, three.Y) == Q) return 2;
	return 0;
}

} // namespace

// Returns the lowest position of a plain wall piece joined to the building, or 0. The callers
// mostly use it as a yes or no before a demolition.
int TStructManage::FindWallNeighbour(int Position) const
{
	if (grid_ == nullptr || Position < 1 || Position > MaxPos) return 0;
	for (int p = 1; p <= MaxPos; ++p)
		if (JoinedSide(*this, *grid_, p, Position) != 0) return p;
	return 0;
}

namespace {

// One chain walk requests each position once, so gates covering each other end.
struct ChainWalk {
	TStructManage &City;
	const CityGrid &Grid;
	// Indexed by position, so it has room for 1 to 100 and MaxPos may not grow beyond that without
	// it.
	std::array<bool, 101> Done {};

	void Demolish(int P)
	{
		// Marked before the request is sent; the walk goes by this mark, not by the record, to
		// avoid asking for a piece twice.
		Done[static_cast<std::size_t>(P)] = true;
		const rPlacedBuildingRec *r = City.RecordAt(P);
		City.RequestBody.clear();
		PutWord(City.RequestBody, r != nullptr ? r->Id : 0);
		PutByte(City.RequestBody, P);
		if (CityHost *h = City.Host()) h->Send(kCityKind, 4);
	}
	// The wall piece at P is joined to the building at Q on some side and not yet requested.
	int Side(int P, int Q) const
	{
		return Done[static_cast<std::size_t>(P)] ? 0 : JoinedSide(City, Grid, P, Q);
	}
	// Follows the wall pieces joined to a building. With side 0 it takes every joined piece and
	// follows each along its own side; with side 1 or 2 it takes the first piece on that side,
	// goes on from there and stops. If 5 is joined to 4 and 6 to 5 on the same side, Walk(4, 0)
	// requests 5 and then 6.
	void Walk(int Position, int WantedSide)
	{
		for (int p = 1; p <= TStructManage::MaxPos; ++p) {
			const int side = Side(p, Position);
			if (side == 0) continue;
			if (WantedSide == 0) {
				Demolish(p);
				Walk(p, side);
				continue;
			}
			if (side != WantedSide) continue;
			Demolish(p);
			if (City.FindWallNeighbour(p) != 0) Walk(p, WantedSide);
			return;
		}
	}
};

} // namespace

void TStructManage::DemolishWallChain(int Position, int Side)
{
	if (grid_ == nullptr || Position < 1 || Position > MaxPos) return;
	ChainWalk walk { *this, *grid_ };
	// Marks the starting building as done, so the chain never comes back to it; it is not
	// demolished itself.
	walk.Done[static_cast<std::size_t>(Position)] = true;
	walk.Walk(Position, Side);
}

// Demolishes the clicked building together with the walls joined to it. The walls are requested
// first and the building last.
void TStructManage::DemolishSelected()
{
	if (host_ == nullptr || grid_ == nullptr || !IsCityMapNo(host_->PlayerMap())) return;
	if (!ActionAllowed()) return;
	const TGdStruct *s = StructAt(ClickedSlot);
	const int position = s != nullptr ? s->Position : 0;
	if (RecordAt(position) == nullptr) return;
	ChainWalk walk { *this, *grid_ };
	walk.Done[static_cast<std::size_t>(position)] = true;
	for (int p = 1; p <= MaxPos; ++p) {
		if (walk.Side(p, position) == 0) continue;
		const rPlacedBuildingRec *r = RecordAt(p);
		// A wall piece with a running task has that task cancelled before its demolition is
		// requested. The record is never null here, since Side returns a side only for an existing
		// wall piece.
		if (IsBusyState(r->State)) {
			std::string text;
			PutWord(text, r->Id);
			PutByte(text, p);
			host_->SendChangeText(std::move(text));
		}
		walk.Demolish(p);
		// Side 0 lets the walk go on from this piece in both directions.
		if (FindWallNeighbour(p) != 0) walk.Walk(p, 0);
	}
	walk.Demolish(position);
}

void TStructManage::AskDemolish()
{
	if (host_ == nullptr) return;
	if (!ActionAllowed()) return;
	const TGdStruct *s = StructAt(ClickedSlot);
	const rPlacedBuildingRec *r = s != nullptr ? RecordAt(s->Position) : nullptr;
	if (r == nullptr) return;
	// Building 99 is not demolished: it has a request of its own, 42, sent without a further
	// question and only while the player is not fighting.
	if (r->Id == 99) {
		if (!host_->PlayerFighting())
			host_->Send(kCityKind, 42);
		else
			Say("Can't use here", kPlaceNoticeMs);
		return;
	}
	// Stored for SendDemolish, so a new selection made while the question is open does not change
	// which building is demolished.
	DemolishPos = static_cast<std::uint8_t>(s->Position);
	const std::string text
	    = CutCityText(CutCityText(CutCityText("Destroy #R#B" + BuildingName(r->Id), 26) + "/#R/#B", 32) + " ?", 36);
	host_->Confirm(CityQuestionBox::Demolish, text, [this] { SendDemolish(); }, nullptr);
}

// A right press asks about a building: cancelling if it has a task, otherwise destroying or moving
// it if it is idle. In any other state the press is not used and false is returned.
bool TStructManage::RightPress(std::int32_t X, std::int32_t Y)
{
	if (host_ == nullptr || !IsOwnCity() || host_->PlayerLocked() || PlaceMode != 0) return false;
	const std::int32_t kind = host_->PlayerMapKind();
	if (kind >= 105 && kind <= 107) return false;
	const int position = PressedPosition(X, Y);
	const rPlacedBuildingRec *r = position != 0 ? RecordAt(position) : nullptr;
	if (r == nullptr) return false;
	if (FindTask(r->Id, position) != 0) return AskAbortTask(X, Y);
	if (r->State != 1) return false;
	if (const int other = OverlappedPosition(position, X, Y); other != 0)
		AskWhichBuilding(position, other, [this](int chosen) { AskBuildingAction(chosen); });
	else
		AskBuildingAction(position);
	return true;
}

void TStructManage::AskBuildingAction(int Position)
{
	const rPlacedBuildingRec *r = RecordAt(Position);
	if (r == nullptr || host_ == nullptr || buildings_ == nullptr) return;
	// Set before any question, because AskDemolish, StartMove and DemolishSelected all find their
	// building through ClickedSlot.
	ClickedSlot = SlotOfPos(Position);
	// A building with joined walls gets this single question, and a yes goes straight to
	// DemolishSelected, so moving is not offered for it.
	if (FindWallNeighbour(Position) != 0) {
		host_->Confirm(CityQuestionBox::Strategy, "Removing building will destroy gates. Sure?", [this] { DemolishSelected(); },
		    nullptr);
		return;
	}
	std::string text;
	if (r->Id == 99) {
		// The city can be reset only with a fort level of at most 1 and a prosperity below 50: 49
		// passes and 50 is refused.
		if (FortLevel() > 1) {
			Say("Fort LV is above 1, can't reset", 2000);
			return;
		}
		if (Prosperity() >= 50) {
			Say("Can't reset, prosperity above 50", 2000);
			return;
		}
		text = "Reset City to original state?";
	} else {
		text = "Selected #R#B" + BuildingName(r->Id) + "/#R/#B" + ", " + " to..";
	}
	// Free or special ids and units with the block flag cannot be moved for points. They get a
	// null callback in place of the move.
	const bool movable = !TFBuilding::IsFreeOrSpecialId(r->Id)
	    && !(buildings_->IndexOfId(r->Id) != 0 && buildings_->HasBlockFlag(r->Id));
	host_->AskAction(text, r->Id == 99 ? "Icon_TownReset" : "Btn_Destroy", [this] { AskDemolish(); },
	    movable ? std::function<void()>([this] { StartMove(); }) : nullptr);
}

void TStructManage::SendDemolish()
{
	// Looked up again on the answer, so a building that has gone in the meantime sends nothing.
	// The request is the id and the position, three bytes, as in ChainWalk.
	const rPlacedBuildingRec *r = DemolishPos != 0 ? RecordAt(DemolishPos) : nullptr;
	if (r == nullptr || host_ == nullptr) return;
	RequestBody.clear();
	PutWord(RequestBody, r->Id);
	PutByte(RequestBody, DemolishPos);
	host_->Send(kCityKind, 4);
}

} // namespace orvel
