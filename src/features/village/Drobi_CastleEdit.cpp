// The castle layout editor: the start refusals, the castle map's grid and base area, the
// mouse on the map, the drawing passes and the server's 70/8 answers.
#include "features/village/Drobi_CastleEdit.h"

#include <algorithm>

#include "data/TFightEnterInfo.h"
#include "data/TFightSceInfo.h"
#include "net/BodyReader.h"
#include "rules/MapNumberRules.h"
#include "world/Hobra_SetSceElement.h"
#include "world/Hobra_Swm.h"

namespace orvel {

namespace {

// Turns mouse input on a castle map into place, move and delete requests, and paints the layout
// the server has confirmed. LoadMapGrid fills one grid of usable, height and base flags, which the
// hit tests and drawing passes share. A click runs through PointerCell to a target or clicked
// cell, then to TryPlace, TryMove or Delete, which hand their bytes to SendRequest. The slot
// arrays change only in RevCastleEditMessage, so a sent request shows nothing until an answer
// arrives. SetLinks has to come first: without a host, input and messages are ignored.
constexpr std::array<CastleMapInfo, 4> kCastleMaps { { {}, { 99997, { 7, 37 }, 13, 4 }, { 99996, { 13, 64 }, 26, 4 },
	{ 99995, { 11, 37 }, 13, 5 } } };
constexpr std::uint8_t kCastleEditKind = 70;
constexpr std::uint8_t kStartSub = 8, kLayoutSub = 11;
constexpr std::int32_t kDragAfterMs = 400;
constexpr int kDragCursor = 18;

bool InBattleGrid(GridCell c) { return c.X >= 0 && c.X <= 50 && c.Y >= 0 && c.Y <= 100; }

} // namespace

// Any number outside 1..3 gives entry 0, whose zero columns and rows make every slot range test
// fail and every slot loop run no turns.
const CastleMapInfo &CastleMap(int Map) { return kCastleMaps[static_cast<std::size_t>(Map >= 1 && Map <= 3 ? Map : 0)]; }

std::string_view CastleBuildingName(int Kind) { return Kind == 1 ? "\xA9\xDA\xB0\xA8" : ""; }

std::int32_t CastleBuildingElement(int Kind) { return Kind == 1 ? kBarricadeElement : 0; }

TCastleEdit::TCastleEdit()
    : held_(std::make_unique<TSetSceElement>())
{
}

TCastleEdit::~TCastleEdit() = default;

void TCastleEdit::SetLinks(CastleEditHost *Host, const TFightEnterInfo *Entries, const TFightSceInfo *Chips,
    TSwmData *Elements)
{
	host_ = Host;
	entries_ = Entries;
	chips_ = Chips;
	elements_ = Elements;
}

// Clears the mode, map, mouse and selection state. The slot arrays, the grid and the two
// shown-once hint flags stay, but with map_ at 0 BuildingAt answers -1 for every cell.
void TCastleEdit::Reset()
{
	requestedMode_ = mode_ = map_ = 0;
	drag_ = prevDrag_ = {};
	dragging_ = 0;
	pressTime_ = 0;
	pointer_ = {};
	targetX_ = targetY_ = clickedX_ = clickedY_ = selectedX_ = selectedY_ = 0;
	heldKind_ = selected_ = 0;
	heldIndex_ = 0;
	request_.clear();
}

void TCastleEdit::AskBuildFort(std::uint8_t Mode, bool Ask)
{
	// Stored before the checks because CanStartEdit reads it, and kept afterwards for the message
	// builder, which gets it through RequestedMode().
	requestedMode_ = Mode;
	if (host_ == nullptr || !CanStartEdit()) return;
	const auto send = [this] {
		if (host_ != nullptr) host_->Send(kCastleEditKind, kStartSub);
	};
	if (Ask)
		host_->Ask("Construct Fort?", send);
	else
		send();
}

// Tests run in a fixed order and the first refusal ends them. Some refusals show a notice, others,
// such as a missing guild or build right, are silent.
bool TCastleEdit::CanStartEdit()
{
	if (host_ == nullptr || host_->OwnGuildId() == 0 || !host_->GuildOnGuildPage()) return false;
	const std::uint8_t war = host_->GuildWarState();
	if (war >= 2 && war <= 4) {
		host_->Notice("Can't build during Guild War", 1500);
		return false;
	}
	if (requestedMode_ == 2 && !host_->HasBuildRight()) return false;
	if (host_->InTeam()) {
		host_->Notice("Can't build in team", 2000);
		return false;
	}
	if (IsCityMap(host_->PlayerMap())) {
		host_->Notice("Can't teleport", 1500);
		return false;
	}
	if (requestedMode_ != 1 && requestedMode_ != 2) return false;
	if (IsCastleEditMap(host_->PlayerMap())) {
		// Building (2) already includes watching (1), so asking for 1 while in 2 is refused. Going
		// from 1 to 2 is allowed.
		if (requestedMode_ == mode_ || (requestedMode_ == 1 && mode_ == 2)) {
			host_->Notice(mode_ == 1 ? "Watching already" : "Building already", 1500);
			return false;
		}
		// A player already on an edit map skips the scene and teleport tests below.
		return true;
	}
	if (!host_->SceneReady()) return false;
	return !host_->TeleportBlocked();
}

void TCastleEdit::LoadMapGrid(int Map)
{
	highest_ = 0;
	// The old map's cells go first, so each early return below leaves a grid with no usable and no
	// base cells.
	std::ranges::fill(grid_, Cell {});
	if (Map < 1 || Map > 3 || entries_ == nullptr || chips_ == nullptr) return;
	const std::uint16_t entry = entries_->FindEntry(CastleMap(Map).EntryKey);
	if (entry == 0) return;
	const std::uint16_t chip = chips_->FindChip(entries_->RecordAt(entry).SceneNo);
	if (chip == 0) return;
	for (const TChipCell &c : chips_->ChipAt(chip).Cells) {
		if (!InBattleGrid({ c.X, c.Y })) continue;
		Cell &cell = At(c.X, c.Y);
		cell.Usable = 1;
		cell.Height = c.Height;
		// Blocked cells count here too. The value only bounds the search in PickRaisedCell, which
		// tests usability itself.
		highest_ = std::max(highest_, c.Height);
		const std::uint8_t kind = c.Terrain;
		if (kind != 1 && kind != 2 && kind != 3 && kind != 5 && kind != 6 && kind != 8) cell.Usable = 0;
	}
	const CastleMapInfo &info = CastleMap(Map);
	// Base flags are set apart from terrain, so a base cell may still be unusable for the marks
	// and for picking raised cells.
	for (int r = 1; r <= info.Rows; ++r)
		for (int c = 1; c <= info.Columns; ++c)
			if (const GridCell cell = SlotToCell(Map, c, r); cell.X != kNone) At(cell.X, cell.Y).Base = 1;
}

bool TCastleEdit::Usable(GridCell C) const { return InBattleGrid(C) && At(C.X, C.Y).Usable != 0; }

std::int8_t TCastleEdit::Height(GridCell C) const { return InBattleGrid(C) ? At(C.X, C.Y).Height : 0; }

bool TCastleEdit::IsBaseCell(GridCell C) const { return InBattleGrid(C) && At(C.X, C.Y).Base != 0; }

GridCell TCastleEdit::SlotToCell(int Map, int Column, int Row) const
{
	const CastleMapInfo &info = CastleMap(Map);
	if (Column < 1 || Column > info.Columns || Row < 1 || Row > info.Rows) return { kNone, 0 };
	// Rows advance by RB steps from the first base cell, then columns by RT steps. On map 1, slot
	// (1,1) is cell (7,37); slot (3,2) is one RB step and two RT steps from there.
	const GridCell cell = CellStepRT(CellStepRB(info.FirstBase, Row - 1), Column - 1);
	return InBattleGrid(cell) ? cell : GridCell { kNone, 0 };
}

// Inverts SlotToCell by trying every slot, so the two cannot disagree; the largest map has 104
// slots.
std::pair<int, int> TCastleEdit::CellToSlot(int Map, GridCell C) const
{
	const CastleMapInfo &info = CastleMap(Map);
	for (int r = 1; r <= info.Rows; ++r)
		for (int c = 1; c <= info.Columns; ++c)
			if (SlotToCell(Map, c, r) == C) return { c, r };
	return { kNone, 0 };
}

std::uint8_t *TCastleEdit::SlotPtr(int Map, int Column, int Row)
{
	const CastleMapInfo &info = CastleMap(Map);
	if (Column < 1 || Column > info.Columns || Row < 1 || Row > info.Rows) return nullptr;
	// Slots are stored column by column. On map 1 with 4 rows, column 2 row 3 gives 1 * 4 + 2 = 6,
	// and the last slot, column 13 row 4, gives 51 of 52.
	const std::size_t i = static_cast<std::size_t>(Column - 1) * static_cast<std::size_t>(info.Rows)
	    + static_cast<std::size_t>(Row - 1);
	switch (Map) {
	case 1:
		return &layout1_[i];
	case 2:
		return &layout2_[i];
	case 3:
		return &layout3_[i];
	default:
		return nullptr;
	}
}

std::uint8_t TCastleEdit::Slot(int Map, int Column, int Row) const
{
	const std::uint8_t *p = const_cast<TCastleEdit *>(this)->SlotPtr(Map, Column, Row);
	return p != nullptr ? *p : 0;
}

// Three kinds of answer: -1 when no base slot lies there or no map is loaded, 0 for a free slot,
// otherwise the building kind. Callers testing for != 0 therefore refuse both occupied and invalid
// cells.
int TCastleEdit::BuildingAt(GridCell C) const
{
	if (map_ < 1 || map_ > 3 || !IsBaseCell(C)) return -1;
	const auto [column, row] = CellToSlot(map_, C);
	if (column == kNone) return -1;
	return Slot(map_, column, row);
}

// A cell of height h is drawn 50 * h pixels higher, so the flat cell under the pointer may be
// covered by one further along Y. For (10,40), a usable cell (10,44) of height 2 is returned
// unless (10,42) has height 1, as the lowest match wins.
GridCell TCastleEdit::PickRaisedCell(GridCell C) const
{
	for (int h = 1; h <= highest_; ++h) {
		if (C.Y + 2 * h > 100) break;
		const GridCell raised { C.X, C.Y + 2 * h };
		if (Usable(raised) && Height(raised) == h) return raised;
	}
	return C;
}

ScreenPoint TCastleEdit::GetCellScreenPos(GridCell C) const
{
	const ScreenPoint p = CellToScreen(C.X, C.Y);
	const ScreenPoint view = host_ != nullptr ? host_->ViewOrigin() : ScreenPoint {};
	// Point (0,0) stands for a cell too far left of or above the view; DrawCellMarks skips it.
	if (p.X <= view.X - 100 || p.Y <= view.Y - 50) return {};
	return { p.X - view.X, p.Y - view.Y - 50 * Height(C) };
}

GridCell TCastleEdit::PointerCell(std::int32_t X, std::int32_t Y) const
{
	const ScreenPoint view = host_ != nullptr ? host_->ViewOrigin() : ScreenPoint {};
	return PickRaisedCell(ScreenToCell(view.X + X, view.Y + Y));
}

// The bytes exist only during the Send call, so the message builder must read Request() before
// Send returns.
void TCastleEdit::SendRequest(std::string Bytes)
{
	request_ = std::move(Bytes);
	if (host_ != nullptr) host_->Send(kCastleEditKind, kLayoutSub);
	request_.clear();
}

void TCastleEdit::MouseDown(std::uint8_t Button, std::int32_t X, std::int32_t Y)
{
	if (Button == 1 || host_ == nullptr) return;
	// Only the first press sets the time; MouseMove measures the drag delay from it, and 0 means
	// no button is down.
	if (pressTime_ == 0) pressTime_ = host_->TickCount();
	const GridCell target = PointerCell(X, Y);
	targetX_ = static_cast<std::uint8_t>(target.X);
	targetY_ = static_cast<std::uint8_t>(target.Y);
	// With a building selected the click names its new place, otherwise it sets down the one held.
	if (selected_ != 0)
		TryMove();
	else
		TryPlace();
}

void TCastleEdit::TryPlace()
{
	if (mode_ != 2 || map_ < 1 || map_ > 3 || heldKind_ != 1) return;
	const GridCell target { targetX_, targetY_ };
	if (!IsBaseCell(target)) {
		host_->Notice("Put base in blue square", 1200);
		return;
	}
	if (BuildingAt(target) != 0) return;
	// Sub-code 1, map, cell, kind: kind 1 on map 2 at (13,64) is sent as 1, 2, 13, 64, 1. Grid
	// coordinates end at 50 and 100, so each fits a char.
	SendRequest({ 1, static_cast<char>(map_), static_cast<char>(targetX_), static_cast<char>(targetY_),
	    static_cast<char>(heldKind_) });
	host_->DropHeld(false);
	heldKind_ = 0;
}

void TCastleEdit::TryMove()
{
	if (mode_ != 2 || map_ < 1 || map_ > 3 || heldKind_ != 1) return;
	const GridCell target { targetX_, targetY_ };
	if (!IsBaseCell(target)) {
		host_->Notice("Put base in blue square", 1200);
		return;
	}
	// This comes before the occupancy test, since the selected cell holds the building itself and
	// would otherwise be refused without deselecting.
	if (target == SelectedCell()) {
		SetSelection(false);
		return;
	}
	if (BuildingAt(target) != 0) return;
	// Sub-code 3 carries the target cell first, then the source. The selection is cleared only
	// afterwards because the source is read from it.
	SendRequest({ 3, static_cast<char>(map_), static_cast<char>(targetX_), static_cast<char>(targetY_),
	    static_cast<char>(selectedX_), static_cast<char>(selectedY_) });
	SetSelection(false);
}

void TCastleEdit::Delete()
{
	if (BuildingAt({ clickedX_, clickedY_ }) == 0) return;
	SendRequest({ 2, static_cast<char>(map_), static_cast<char>(clickedX_), static_cast<char>(clickedY_) });
}

void TCastleEdit::ShowDeleteHint()
{
	if (deleteHint_ != 0) return;
	deleteHint_ = 1;
	host_->ChatLine("Right-click to delete build");
	host_->Notice("Right-click to delete build", 1200);
}

void TCastleEdit::MouseUp(std::uint8_t Button, std::int32_t X, std::int32_t Y)
{
	if (host_ == nullptr) return;
	// Releasing any button but 1 ends the press and the pan; placing was already done on the
	// press.
	if (Button != 1) {
		dragging_ = 0;
		host_->SetCursor(0);
		pressTime_ = 0;
		drag_ = prevDrag_ = {};
		return;
	}
	targetX_ = targetY_ = 0;
	host_->DropHeld(true);
	if (mode_ != 2) return;
	const GridCell cell = PointerCell(X, Y);
	const int building = BuildingAt(cell);
	if (building >= 1 && building <= 254) {
		// SetSelection(true) and Delete both read the clicked cell, so it is set before either can
		// run.
		clickedX_ = static_cast<std::uint8_t>(cell.X);
		clickedY_ = static_cast<std::uint8_t>(cell.Y);
		// The first click on a building selects it; a second click on the same one asks to delete
		// it.
		if (selected_ == 0 || SelectedCell() != cell) {
			SetSelection(true);
			ShowDeleteHint();
			return;
		}
		// Deselecting leaves clickedX_ and clickedY_ alone, so Delete still has its cell when OK
		// is pressed.
		SetSelection(false);
		host_->Ask(std::string("Sure to delete?") + std::string(CastleBuildingName(building)) + "?", [this] { Delete(); });
	} else if (building == 0 && selected_ != 0) {
		SetSelection(false);
	}
}

void TCastleEdit::MouseMove(std::int32_t X, std::int32_t Y)
{
	pointer_ = { X, Y };
	if (host_ == nullptr) return;
	if (dragging_ != 0) {
		SetSelection(false);
		host_->DropHeld(false);
		heldKind_ = 0;
		prevDrag_ = drag_;
		drag_ = { X, Y };
		return;
	}
	// A pan starts at the first move made 400 ms or more after the press. Both drag points start
	// equal, so the first step is zero.
	if (pressTime_ != 0 && host_->TickCount() - pressTime_ >= kDragAfterMs) {
		dragging_ = 1;
		host_->SetCursor(kDragCursor);
		drag_ = prevDrag_ = { X, Y };
	}
}

void TCastleEdit::LoadHeldElement(int Kind)
{
	// Index 0 means no picture, and DrawHeldBuilding then draws nothing.
	heldIndex_ = 0;
	const std::int32_t number = CastleBuildingElement(Kind);
	if (number == 0 || elements_ == nullptr) return;
	heldIndex_ = elements_->FindIndex(number);
	if (const TSceElement *e = heldIndex_ != 0 ? elements_->Element(heldIndex_) : nullptr) held_->Assign(*e);
}

void TCastleEdit::Hold(int Kind)
{
	heldKind_ = static_cast<std::uint8_t>(std::clamp(Kind, 0, 255));
	if (Kind != 0) LoadHeldElement(Kind);
}

std::optional<ScreenPoint> TCastleEdit::TakePanStep()
{
	if (dragging_ == 0 || drag_.X == 0 || drag_.Y == 0) return std::nullopt;
	// Dragging from (300,200) to (290,205) gives (10,-5). The previous point then catches up, so a
	// second call without a move gives (0,0).
	const ScreenPoint d { prevDrag_.X - drag_.X, prevDrag_.Y - drag_.Y };
	prevDrag_ = drag_;
	return d;
}

void TCastleEdit::SetSelection(bool On)
{
	if (!On) {
		// Clearing the selection also empties heldKind_, because a selected building counts as the
		// held one while it is being moved.
		selected_ = selectedX_ = selectedY_ = heldKind_ = 0;
		return;
	}
	selected_ = 1;
	selectedX_ = clickedX_;
	selectedY_ = clickedY_;
	const int kind = BuildingAt({ clickedX_, clickedY_ });
	// BuildingAt may answer -1, which would turn into 255 in a byte.
	heldKind_ = static_cast<std::uint8_t>(std::max(kind, 0));
	LoadHeldElement(heldKind_);
}

void TCastleEdit::DrawCellMarks()
{
	if (host_ == nullptr) return;
	for (int x = 0; x < kGridW; ++x)
		for (int y = 0; y < kGridH; ++y) {
			if (At(x, y).Usable == 0) continue;
			const ScreenPoint p = GetCellScreenPos({ x, y });
			if (p == ScreenPoint {}) continue;
			host_->DrawPicture("Pilot", p.X, p.Y);
			if (At(x, y).Base != 0) host_->DrawPicture("Move", p.X, p.Y);
		}
}

void TCastleEdit::DrawLayout()
{
	if (host_ == nullptr || (mode_ != 1 && mode_ != 2) || map_ < 1 || map_ > 3 || elements_ == nullptr) return;
	const std::int32_t index = elements_->FindIndex(kBarricadeElement);
	TSceElement *e = index != 0 ? elements_->Element(index) : nullptr;
	if (e == nullptr) return;
	TSetSceElement shown;
	shown.Assign(*e);
	const ScreenPoint view = host_->ViewOrigin();
	const CastleMapInfo &info = CastleMap(map_);
	// Columns run from last to first and rows from first to last, so where pictures overlap,
	// column 1 ends up on top.
	for (int c = info.Columns; c >= 1; --c)
		for (int r = 1; r <= info.Rows; ++r) {
			if (Slot(map_, c, r) != 1) continue;
			const GridCell cell = SlotToCell(map_, c, r);
			if (cell.X == kNone) continue;
			const ScreenPoint m = CellToScreen(cell.X, cell.Y);
			// These limits are tighter than those in GetCellScreenPos, so its (0,0) answer for a
			// cell out of view cannot arise below.
			if (m.X < view.X - 50 || m.X > view.X + 800 || m.Y < view.Y || m.Y > view.Y + 625) continue;
			const ScreenPoint at = GetCellScreenPos(cell);
			const ScreenPoint anchor = CellToScreen(shown.Cell.X, shown.Cell.Y);
			// Subtracting the position of the element's own cell leaves the offset that moves its
			// picture onto the slot.
			const std::int32_t x = at.X - anchor.X, y = at.Y - anchor.Y;
			if (selected_ != 0 && cell == SelectedCell())
				shown.DrawFrameAlpha(x, y, 150, 1); // the file's first column
			else
				shown.DrawToBuffer(x, y);
		}
}

void TCastleEdit::DrawHeldBuilding()
{
	if (heldKind_ == 0 || heldIndex_ == 0) return;
	const ScreenPoint anchor = CellToScreen(held_->Cell.X, held_->Cell.Y);
	// With the pointer at (400,300) and the element's cell at (200,100), the offset is (150,175).
	held_->DrawToBuffer(pointer_.X - (anchor.X + 50), pointer_.Y - (anchor.Y + 25));
}

void TCastleEdit::RevCastleEditMessage(net::BodyReader &Body)
{
	if (host_ == nullptr) return;
	switch (Body.ReadU8()) {
	case 1: {
		mode_ = Body.ReadU8();
		map_ = Body.ReadU8();
		if (mode_ != 0 && IsCastleEditMap(host_->PlayerMap())) host_->SetWalkOnEditMap(false);
		LoadMapGrid(map_);
		host_->DropHeld(false);
		heldKind_ = 0;
		SetSelection(false);
		// Reset keeps hintShown_, so these lines appear once in this object's lifetime.
		if (mode_ == 2 && hintShown_ == 0) {
			hintShown_ = 1;
			host_->ChatLine("Right-click to deselect");
			host_->ChatLine("Click on floor & drag to pan");
		}
		host_->ShowEditorWindows(mode_);
		break;
	}
	case 2:
		Reset();
		host_->HideEditorWindow();
		break;
	case 3:
		map_ = Body.ReadU8();
		LoadMapGrid(map_);
		host_->DropHeld(true);
		heldKind_ = 0;
		SetSelection(false);
		break;
	case 4:
		host_->Notice("Go branch1 to build Fort", 1500);
		break;
	case 5: {
		// Declarators in one declaration are evaluated left to right, so the bytes are read in
		// this order; as arguments of one call they would have no fixed order.
		const int map = Body.ReadU8(), column = Body.ReadU8(), row = Body.ReadU8(), kind = Body.ReadU8();
		// SlotPtr gives null for a map, column or row out of range, and the answer is then
		// dropped.
		if (std::uint8_t *slot = SlotPtr(map, column, row)) {
			*slot = static_cast<std::uint8_t>(kind);
			if (kind != 0) host_->PlaySound("sound\\wav0200.wav");
		}
		break;
	}
	case 6: {
		const int map = Body.ReadU8();
		const CastleMapInfo &info = CastleMap(map);
		if (map < 1 || map > 3) return;
		for (int c = 1; c <= info.Columns; ++c)
			for (int r = 1; r <= info.Rows; ++r)
				*SlotPtr(map, c, r) = 0;
		// The bytes come column by column with the row running fastest, the same order as
		// SlotPtr's index: 104 bytes for map 2.
		for (int c = 1; c <= info.Columns; ++c)
			for (int r = 1; r <= info.Rows; ++r)
				*SlotPtr(map, c, r) = Body.ReadU8();
		break;
	}
	case 7: {
		const std::uint8_t bits = Body.ReadU8();
		std::string text;
		// Puts the separator only between names: bits 5 joins Wood and FiberLeather with a single
		// one.
		const auto add = [&text](std::string_view name) {
			if (!text.empty()) text += "\xA1\x42";
			text += name;
		};
		if (bits & 1) add("Wood");
		if (bits & 2) add("Gold Mine");
		if (bits & 4) add("FiberLeather");
		host_->Notice(text + "Editing failure", 2000);
		break;
	}
	default:
		break;
	}
}

} // namespace orvel
