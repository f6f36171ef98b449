// Walls, gates and passages of the player's city (village subsystem): wall pieces join their
// neighbours by their look and take an end look beside a gate; the reach grid over the city
// cells answers whether the entrance still reaches the exit, whether one building reaches
// another by road and how many burning buildings the fire brigade reaches.
#include <algorithm>

#include "data/TFBuilding.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_Village.h"
#include "world/Hobra_Swm.h"

namespace orvel {

namespace {

constexpr std::uint16_t kWall = 120, kGate = 117;
constexpr GridCell kEntrance { 21, 46 };
constexpr std::uint8_t kBlocked = 255;
// Wave numbers share a byte with kBlocked. The highest one written is 250, so a wave can never be
// mistaken for a blocked cell.
constexpr int kLastWave = 250;
// The notice window's time for the placement refusals.
constexpr std::int32_t kRefusalMs = 2000;

GridCell ExitCell(int stage)
{
	switch (stage) {
	case 2:
		return { 46, 38 };
	case 3:
		return { 54, 38 };
	default:
		return { 40, 38 };
	}
}

// The reach code's four steps (8, 2, 6, 4) as the grid's directions 1, 3, 2, 4.
constexpr int kReachDirections[] = { 1, 3, 2, 4 };

} // namespace

// Looks along each of the four directions and marks those where the next three cells all belong to
// gates. Returns the matching end look, or 0 if no side has such a run.
std::uint16_t TStructManage::GateEndLookFor(int Position) const
{
	const rPlacedBuildingRec *rec = RecordAt(Position);
	if (rec == nullptr || grid_ == nullptr || SlotOfPos(Position) == 0) return 0;
	std::array<bool, 5> marked {};
	for (int dir = 1; dir <= 4; ++dir) {
		GridCell cell { rec->X, rec->Y };
		bool gates = true;
		for (int n = 0; n < 3 && gates; ++n) {
			cell = grid_->Step(cell, dir);
			const int occupant = grid_->Occupancy(cell.X, cell.Y);
			// Only occupants 1 to 100 are building positions; other values have no record and end
			// the run.
			const rPlacedBuildingRec *r = occupant >= 1 && occupant <= 100 ? RecordAt(occupant) : nullptr;
			gates = r != nullptr && r->Id == kGate;
		}
		marked[static_cast<std::size_t>(dir)] = gates;
	}
	// With gates on several sides the first match wins, in the order 3, 2, 4, 1.
	if (marked[3]) return 20191;
	if (marked[2]) return 20180;
	if (marked[4]) return 20181;
	if (marked[1]) return 20190;
	return 0;
}

std::uint16_t TStructManage::WallLookFor(int Position) const
{
	const rPlacedBuildingRec *rec = RecordAt(Position);
	if (rec == nullptr || grid_ == nullptr || SlotOfPos(Position) == 0) return 0;
	// An end look beside a gate goes before joining other wall pieces.
	if (const std::uint16_t end = GateEndLookFor(Position)) return end;
	std::array<bool, 5> wall {};
	for (int dir = 1; dir <= 4; ++dir) {
		const GridCell cell = grid_->Step({ rec->X, rec->Y }, dir);
		const int occupant = grid_->Occupancy(cell.X, cell.Y);
		const rPlacedBuildingRec *r = occupant >= 1 && occupant <= 100 ? RecordAt(occupant) : nullptr;
		wall[static_cast<std::size_t>(dir)] = r != nullptr && r->Id == kWall;
	}
	// Directions 1 and 4 form one axis, 2 and 3 the other. Neighbours at 1 and 4 make a straight
	// piece, neighbours at 1 and 2 a joint of both axes; a single neighbour is enough to set an
	// axis.
	const bool axisA = wall[1] || wall[4], axisB = wall[2] || wall[3];
	if (axisA && axisB) return 20210;
	if (axisA) return 20200;
	return 20201; // along directions 2 and 3, and a lone piece
}

void TStructManage::RefreshWallLooks()
{
	// Goes over all wall pieces, because one change can alter the look of pieces up to three cells
	// away.
	for (int p = 1; p <= MaxPos; ++p)
		if (const rPlacedBuildingRec *r = RecordAt(p); r != nullptr && r->Id == kWall) UpdateWallLook(p);
}

void TStructManage::RefreshWallsAndTroops()
{
	RefreshWallLooks();
	Event(CityEvent::RefreshTroopBuildings);
}

void TStructManage::UpdateWallLook(int Position)
{
	if (SlotOfPos(Position) == 0) return;
	if (ApplyGateEndLook(Position)) return;
	if (const std::uint16_t look = WallLookFor(Position)) ApplyLook(SlotOfPos(Position), look);
}

bool TStructManage::ApplyGateEndLook(int Position)
{
	const std::uint16_t look = GateEndLookFor(Position);
	if (look == 0) return false;
	ApplyLook(SlotOfPos(Position), look);
	return true;
}

void TStructManage::ApplyLook(int Slot, std::uint16_t Look)
{
	TGdStruct *s = StructAt(Slot);
	if (s == nullptr || elements_ == nullptr) return;
	const std::int32_t index = elements_->FindIndex(Look);
	// Index 0 means the look was not found. In this case, as above 600, the old look stays.
	if (index == 0 || index > 600) return;
	const TSceElement *source = elements_->Element(index);
	if (source == nullptr) return;
	// Assign overwrites the element, so the damage values are put aside and written back;
	// otherwise a new look would also change the wall's condition.
	const std::uint16_t damage = s->Element.Damage, gate = s->Element.DamageGate, max = s->Element.MaxValue;
	s->Element.Assign(*source);
	s->Element.Damage = damage;
	s->Element.DamageGate = gate;
	s->Element.MaxValue = max;
	// The struct holds its own copies of picture and size, which must follow the element.
	s->PicIndex = s->Element.PicIndex;
	s->Width = s->Element.Width;
	s->Height = s->Element.Height;
}

std::uint8_t &TStructManage::Reach(int Column, int Row)
{
	// The grid is stored by rows, while callers pass the column first. There is no range check
	// here, so cells must pass Accepted or come from a bounded loop.
	return ReachGrid[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Column)];
}

bool TStructManage::Accepted(int Column, int Row) const
{
	const int stage = host_ != nullptr ? host_->CityStage() : 1;
	// The range test comes first and doubles as the bounds check for Reach, so neighbours outside
	// the grid drop out here.
	return Column >= 1 && Column <= 34 && Row >= 1 && Row <= 22 && grid_ != nullptr
	    && grid_->StageAccepts(Column, Row, stage);
}

// Prepares the map for Reachable: 0 is open, 255 blocked, and the values between are waves. With
// RoadsOnly just occupants 101 to 200 are open; otherwise empty cells and gates are too.
void TStructManage::FillReachGrid(bool RoadsOnly)
{
	for (auto &row : ReachGrid)
		row.fill(kBlocked);
	if (grid_ == nullptr) return;
	for (int row = 0; row < 23; ++row)
		for (int column = 0; column < 35; ++column) {
			if (!Accepted(column, row)) continue;
			// Grid cells are city cells less 20 columns and 24 rows, so the entrance at (21, 46)
			// is cell (1, 22).
			const int occupant = grid_->Occupancy(column + 20, row + 24);
			std::uint8_t v = kBlocked;
			if (occupant == 0)
				v = RoadsOnly ? kBlocked : 0;
			else if (occupant >= 101 && occupant <= 200)
				v = 0;
			else if (const rPlacedBuildingRec *r = occupant <= 100 ? RecordAt(occupant) : nullptr;
			         r != nullptr && r->Id == kGate)
				v = RoadsOnly ? kBlocked : 0;
			Reach(column, row) = v;
		}
}

bool TStructManage::MarkFootprint(const rPlacedBuildingRec &Record, std::uint8_t Value)
{
	const TSceElement *look = LookElement(LookOf(Record.Id, Record.Level, Record.Variant));
	if (look == nullptr || grid_ == nullptr) return false;
	GridCell across { Record.X, Record.Y };
	for (int w = 0; w < std::max<int>(1, look->SizeX); ++w) {
		GridCell cell = across;
		for (int h = 0; h < std::max<int>(1, look->SizeY); ++h) {
			// Fails at the first cell outside the accepted area; cells marked before that keep the
			// new value.
			if (!Accepted(cell.X - 20, cell.Y - 24)) return false;
			Reach(cell.X - 20, cell.Y - 24) = Value;
			cell = grid_->Step(cell, 3);
		}
		across = grid_->Step(across, 4);
	}
	return true;
}

// Expands the waves from From (wave 1) until To is reached; false after the last wave.
bool TStructManage::Reachable(GridCell From, GridCell To)
{
	if (!Accepted(From.X - 20, From.Y - 24) || grid_ == nullptr) return false;
	Reach(From.X - 20, From.Y - 24) = 1;
	for (int wave = 1; wave < kLastWave; ++wave) {
		bool expanded = false;
		for (int row = 1; row <= 22; ++row)
			for (int column = 1; column <= 34; ++column) {
				// Cells reached during this pass get wave + 1 and so wait for the next pass,
				// whatever the scan order.
				if (!Accepted(column, row) || Reach(column, row) != wave) continue;
				// The start cell itself never counts as arrival, since wave 1 is left out.
				if (wave > 1 && column + 20 == To.X && row + 24 == To.Y) return true;
				expanded = true;
				for (int dir : kReachDirections) {
					const GridCell n = grid_->Step({ column + 20, row + 24 }, dir);
					const int c = n.X - 20, r = n.Y - 24;
					if (!Accepted(c, r)) continue;
					std::uint8_t &v = Reach(c, r);
					if (v == kBlocked) continue;
					if (v == 0 || v > wave + 1) v = static_cast<std::uint8_t>(wave + 1);
				}
			}
		// No cell carries this wave, so the search has run dry and To is cut off.
		if (!expanded) return false;
	}
	return false;
}

// Tests the city as if Record already stood there, without placing it. A gate is not marked
// because it can be walked through. The shared ReachGrid is overwritten.
bool TStructManage::HasPassage(const rPlacedBuildingRec &Record)
{
	FillReachGrid(false);
	if (Record.Id != kGate && !MarkFootprint(Record, kBlocked)) return false;
	return Reachable(kEntrance, ExitCell(host_ != nullptr ? host_->CityStage() : 1));
}

bool TStructManage::CanPlaceStruct(const rPlacedBuildingRec &Record)
{
	// Worked out first but reported last, so a badly supported gate gets its own message even when
	// the passage is blocked too.
	const bool passage = HasPassage(Record);
	if (Record.Id == kGate && Record.Variant == 0 && grid_ != nullptr) {
		const auto support = [this, &Record](int dir) {
			const GridCell cell = grid_->Step({ Record.X, Record.Y }, dir);
			const int occupant = grid_->Occupancy(cell.X, cell.Y);
			const rPlacedBuildingRec *r = occupant >= 1 && occupant <= 100 ? RecordAt(occupant) : nullptr;
			// An empty neighbour, type 122 or 140, or a type with the block flag cannot hold a
			// gate.
			if (r == nullptr || r->Id == 122 || r->Id == 140) return false;
			return buildings_ == nullptr || !buildings_->HasBlockFlag(r->Id);
		};
		if (!support(1) || !support(4)) {
			Say("Put Gate in-between gate support", kRefusalMs);
			return false;
		}
	}
	if (!passage) {
		Say("Keep passage clear", kRefusalMs);
		return false;
	}
	return true;
}

bool TStructManage::CanReachByRoad(const rPlacedBuildingRec &A, const rPlacedBuildingRec &B)
{
	// Buildings are blocked on the road map, so both footprints are opened first to let the search
	// leave one and enter the other. The grid must have been filled with roads only, and it is
	// left full of waves.
	if (!MarkFootprint(A, 0) || !MarkFootprint(B, 0)) return false;
	return Reachable({ A.X, A.Y }, { B.X, B.Y });
}

bool TStructManage::BuildingsConnected(int PositionA, int PositionB)
{
	const rPlacedBuildingRec *a = RecordAt(PositionA), *b = RecordAt(PositionB);
	if (a == nullptr || b == nullptr) return false;
	// The grid is shared, so its earlier content is put back after the test.
	const auto saved = ReachGrid;
	FillReachGrid(true);
	const bool connected = CanReachByRoad(*a, *b);
	ReachGrid = saved;
	return connected;
}

// Reads the waves left by the last search and gives the host the first cell of wave 4, three steps
// from the start. If the search ended before writing that wave, the host is not told anything.
void TStructManage::HandOnWaveFourCell()
{
	if (host_ == nullptr) return;
	for (int column = 1; column <= 34; ++column)
		for (int row = 1; row <= 22; ++row)
			if (ReachGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 4) {
				host_->SetRoadWalkTarget(column + 20, row + 24);
				return;
			}
}

std::uint8_t TStructManage::CountRoadLinked(int Position)
{
	FillReachGrid(true);
	// The clean road map is kept so that it need not be rebuilt for each building.
	const auto copy = ReachGrid;
	if (CityLoading != 0) return 0;
	const rPlacedBuildingRec *from = RecordAt(Position);
	if (from == nullptr) return 0;
	const rPlacedBuildingRec start = *from;
	int count = 0;
	for (int p = 1; p <= MaxPos; ++p) {
		const rPlacedBuildingRec *r = RecordAt(p);
		if (p == Position || r == nullptr || r->Id == 0 || r->State == 2) continue;
		// Fire values 0, 98 and 99 do not count as burning here.
		if (r->Fire == 0 || r->Fire == 98 || r->Fire == 99) continue;
		if (CanReachByRoad(start, *r)) {
			++count;
			HandOnWaveFourCell();
		}
		// Clears the opened footprints and waves of this test, which would otherwise distort the
		// next. It must follow HandOnWaveFourCell, which still needs them.
		ReachGrid = copy;
	}
	return static_cast<std::uint8_t>(std::min(count, 255));
}

} // namespace orvel
