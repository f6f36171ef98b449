// The city's farmers, flyers and students.
#include "features/village/Yorva_Inhabitants.h"

#include <algorithm>

#include "features/village/Yorva_Architecture.h"
#include "features/village/Yorva_GdStruct.h"
#include "features/village/Yorva_Village.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

// Moves three kinds of figures through the village: farmers over buildings 140, flyers around
// buildings 138, and students beside a given building record. Adding a building fills small tables
// counted from 1, and the update calls then step the figures against the clock in links_. In each
// manager a WalkStep that returns true is the moment to choose the next target. Farmers are
// regrouped and respawned when a farm is added or removed, while flyers restart through pending
// flags that the next UpdateAll reads. A farmer's work begins in Step but ends in PrepareDraw, so
// both have to run.
constexpr std::uint16_t kField = 140, kDock = 138;
constexpr std::int32_t kPlotX = 60, kPlotY = 33;
constexpr double kWorkMs = 30000;

// Directions run 1 to 4 and opposite ones add up to 5: 1 pairs with 4, and 2 with 3.
int OppositeOf(int dir) { return 5 - dir; }

// The scene pixel a building's picture is anchored at: its record's cell through the
// anchor cell of its slot's scene element.
GridPoint AnchorPixel(const CityInhabitantLinks &l, int Position)
{
	const TGdStruct *s = l.City != nullptr ? l.City->StructOfPos(Position) : nullptr;
	const rPlacedBuildingRec *r = l.Grid != nullptr ? std::as_const(*l.Grid).Record(Position) : nullptr;
	if (s == nullptr || r == nullptr) return {};
	const GridCell scene = l.Grid->BuildingCellToSceneCell({ r->X, r->Y }, s->Element.Cell.X, s->Element.Cell.Y);
	const ScreenPoint p = CellToScreen(scene.X, scene.Y);
	return { p.X, p.Y };
}

} // namespace

// ---- Farmers.

const rPlacedBuildingRec *TFarmerManage::RecordOfSlot(int Slot) const
{
	// Two index spaces meet here: a city slot leads to its structure, and the structure's Position
	// is the index of the placement record. A slot with BuildingId 0 counts as empty.
	const TGdStruct *s = links_.City != nullptr ? links_.City->StructAt(Slot) : nullptr;
	if (s == nullptr || s->BuildingId == 0 || links_.Grid == nullptr) return nullptr;
	return std::as_const(*links_.Grid).Record(s->Position);
}

int TFarmerManage::PlotOf(int Slot) const
{
	// Unused plots carry Slot 0, so without this test slot 0 would match the first free plot.
	if (Slot == 0) return 0;
	for (int p = 1; p <= kPlots; ++p)
		if (plots_[static_cast<std::size_t>(p)].Slot == Slot) return p;
	return 0;
}

GridPoint TFarmerManage::PlotPoint(int Plot) const
{
	if (Plot < 1 || Plot > kPlots || links_.City == nullptr) return {};
	const TGdStruct *s = links_.City->StructAt(plots_[static_cast<std::size_t>(Plot)].Slot);
	if (s == nullptr) return {};
	const GridPoint a = AnchorPixel(links_, s->Position);
	return { a.X + kPlotX, a.Y + kPlotY };
}

std::uint8_t TFarmerManage::GroupOf(int Slot) const
{
	// Respawn sorts groups_, so an entry's index says nothing lasting about its slot and the
	// search goes by Slot. Unused entries hold Number 0, the same answer as for a slot that is not
	// listed.
	for (int g = 1; g <= kFarmers; ++g)
		if (groups_[static_cast<std::size_t>(g)].Slot == Slot) return groups_[static_cast<std::size_t>(g)].Number;
	return 0;
}

// Resets the whole figure, its walking state included, and keeps just its Number. FarmSlot 0
// afterwards makes Step and PrepareDraw pass it over. count_ and the Busy flag of its plot are not
// touched here.
void TFarmerManage::Free(TFarmer &F)
{
	const std::uint8_t number = F.Number;
	F = TFarmer {};
	F.Number = number;
}

// Empties every table before scanning the slots, since AddFarm takes the first free plot. Each
// AddFarm regroups and respawns from scratch, so the last call settles which farmers exist.
void TFarmerManage::Rebuild()
{
	for (int n = 1; n <= kFarmers; ++n)
		Free(farmers_[static_cast<std::size_t>(n)]);
	plots_ = {};
	count_ = 0;
	groups_ = {};
	for (int slot = 1; slot <= 100; ++slot)
		if (const rPlacedBuildingRec *r = RecordOfSlot(slot); r != nullptr && r->Id == kField && r->State != 2)
			AddFarm(slot);
}

void TFarmerManage::AddFarm(int Slot)
{
	const rPlacedBuildingRec *r = RecordOfSlot(Slot);
	if (r == nullptr) return;
	// With all 15 plots taken the loop ends without a change, and the farmers already walking are
	// not respawned.
	for (int p = 1; p <= kPlots; ++p) {
		Plot &plot = plots_[static_cast<std::size_t>(p)];
		if (plot.Slot != 0) continue;
		plot = { static_cast<std::uint8_t>(Slot), r->X, r->Y, false };
		// Respawn reads the groups that Regroup builds, and Spawn looks up the plot just filled,
		// so the three steps must stay in this order.
		Regroup();
		Respawn();
		return;
	}
}

void TFarmerManage::RemoveFarm(int Slot)
{
	for (Plot &p : plots_)
		if (p.Slot == Slot && Slot != 0) p = {};
	for (int n = 1; n <= kFarmers; ++n) {
		TFarmer &f = farmers_[static_cast<std::size_t>(n)];
		if (f.FarmSlot == Slot && f.InUse) {
			Free(f);
			count_ = std::max(count_ - 1, 0);
		}
	}
	// Regroup reads the city's own slots, not plots_, so the outcome depends on whether the city
	// still lists building 140 in this slot when the method is called.
	Regroup();
	Respawn();
}

// Lists up to 16 field slots, then numbers them: the first unnumbered field opens a group and
// later fields connected to it join. With slots 3, 7 and 9 where 3 and 9 connect, the numbers
// become 1, 2 and 1. Candidates are compared with the group's first field, not with those that
// joined since.
void TFarmerManage::Regroup()
{
	groups_ = {};
	int n = 0;
	for (int slot = 1; slot <= 100 && n < kFarmers; ++slot) {
		const TGdStruct *s = links_.City != nullptr ? links_.City->StructAt(slot) : nullptr;
		if (s != nullptr && s->BuildingId == kField) groups_[static_cast<std::size_t>(++n)].Slot = static_cast<std::uint8_t>(slot);
	}
	std::uint8_t group = 0;
	for (int i = 1; i <= n; ++i) {
		Group &g = groups_[static_cast<std::size_t>(i)];
		if (g.Number != 0) continue;
		g.Number = ++group;
		// City needs no null test here: without a city n stays 0 and the loop does not run.
		const TGdStruct *a = links_.City->StructAt(g.Slot);
		for (int j = i + 1; j <= n; ++j) {
			Group &h = groups_[static_cast<std::size_t>(j)];
			const TGdStruct *b = links_.City->StructAt(h.Slot);
			if (h.Number == 0 && a != nullptr && b != nullptr && links_.City->BuildingsConnected(a->Position, b->Position))
				h.Number = group;
		}
	}
}

void TFarmerManage::Respawn()
{
	count_ = 0;
	for (int n = 1; n <= kFarmers; ++n)
		Free(farmers_[static_cast<std::size_t>(n)]);
	// Puts used entries before empty ones and orders them by group number, leaving the unused
	// element 0 out. The sort is stable, so within a group the lowest slot stays first and is the
	// one that gets the farmer.
	std::stable_sort(groups_.begin() + 1, groups_.end(), [](const Group &a, const Group &b) {
		if ((a.Slot == 0) != (b.Slot == 0)) return b.Slot == 0;
		return a.Number < b.Number;
	});
	std::uint8_t last = 0;
	for (int i = 1; i <= kFarmers; ++i) {
		const Group &g = groups_[static_cast<std::size_t>(i)];
		// One farmer per group: sorted entries (3, group 1), (9, group 1), (7, group 2) spawn at
		// slots 3 and 7. Starting last at 0 works because group numbers begin at 1.
		if (g.Slot == 0 || g.Number == last) continue;
		last = g.Number;
		Spawn(g.Slot);
	}
}

void TFarmerManage::Spawn(int Slot)
{
	const rPlacedBuildingRec *r = RecordOfSlot(Slot);
	if (r == nullptr) return;
	for (int n = 1; n <= kFarmers; ++n) {
		TFarmer &f = farmers_[static_cast<std::size_t>(n)];
		if (f.InUse) continue;
		f.InUse = true;
		f.FarmSlot = static_cast<std::uint8_t>(Slot);
		f.CellX = r->X;
		f.CellY = r->Y;
		f.Npc = kLook;
		f.Speed = 0.1;
		f.Number = static_cast<std::uint8_t>(n);
		// Needs FarmSlot, set above. If the slot has no plot, CurrentPlot stays 0 and Step tries
		// once more when the farmer starts.
		SendToField(f);
		++count_;
		return;
	}
}

void TFarmerManage::SendToField(TFarmer &F)
{
	const int plot = PlotOf(F.FarmSlot);
	if (plot == 0) return;
	F.CurrentPlot = plot;
	const GridPoint p = PlotPoint(plot);
	F.PlaceAt(p.X, p.Y);
}

void TFarmerManage::UpdateAll()
{
	for (int n = 1; n <= kFarmers; ++n)
		Step(farmers_[static_cast<std::size_t>(n)]);
}

void TFarmerManage::Step(TFarmer &F)
{
	if (F.FarmSlot == 0 || links_.Clock == nullptr) return;
	const double now = links_.Clock->FrameClock();
	if (now < F.StartTime) return;
	if (!F.Started) {
		F.Started = true;
		F.LastStep = now;
		if (F.CurrentPlot == 0) SendToField(F);
	}
	// A plot at cell (0, 0) has been emptied. The farmer then stands still until a respawn,
	// because the retry above belongs to the first step alone.
	if (F.CurrentPlot != 0 && plots_[static_cast<std::size_t>(F.CurrentPlot)].X == 0
	    && plots_[static_cast<std::size_t>(F.CurrentPlot)].Y == 0)
		F.CurrentPlot = 0;
	if (F.CurrentPlot == 0) return;
	// WalkStep comes first so that it runs for a working farmer too; the Working test just holds
	// back the next decision.
	if (!F.WalkStep(now) || F.Working) return;
	const int home = PlotOf(F.FarmSlot);
	// A draw of 19 still starts work (19 + 1 <= 20) and a draw of 20 does not. Busy keeps a second
	// farmer from working the same plot. The spell is timed with TickCount, not the frame clock,
	// and PrepareDraw must measure it with the same one.
	if (links_.Clock->Random(100) + 1 <= 20 && home != 0 && !plots_[static_cast<std::size_t>(home)].Busy) {
		F.Working = true;
		F.WorkStart = links_.Clock->TickCount();
		plots_[static_cast<std::size_t>(home)].Busy = true;
		return;
	}
	F.Motion = 8;
	ChooseNextPlot(F);
}

// Tries the four directions in order, skipping one when its draw is 51 or more, and takes the
// first acceptable neighbouring field. If none is accepted the farmer keeps his plot and tries
// again after the next WalkStep that returns true.
void TFarmerManage::ChooseNextPlot(TFarmer &F)
{
	const Plot &at = plots_[static_cast<std::size_t>(F.CurrentPlot)];
	int east = 0;
	for (int dir = 1; dir <= 4; ++dir) {
		if (links_.Clock->Random(100) >= 51) continue;
		const int v = links_.Grid != nullptr ? links_.Grid->GetGridCell(TownStep({ at.X, at.Y }, dir), 0, false) : 0;
		// Grid values 1 to 100 are building record indexes; other values, such as the 101 to 200
		// used for roads, are no field.
		const rPlacedBuildingRec *r = v >= 1 && v <= 100 ? std::as_const(*links_.Grid).Record(v) : nullptr;
		if (r == nullptr || r->Id != kField || links_.City == nullptr) continue;
		const int q = PlotOf(links_.City->SlotOfPos(v));
		if (q == 0) continue;
		if (dir == 4) east = q;
		// PreviousPlot must be saved before CurrentPlot changes. FarmSlot moves along too, so the
		// plot that Step later tests as home is the one walked to. After a move in direction 1,
		// CameFrom is 4, the way back.
		const auto move = [&] {
			F.CameFrom = OppositeOf(dir);
			F.PreviousPlot = F.CurrentPlot;
			F.CurrentPlot = q;
			F.FarmSlot = plots_[static_cast<std::size_t>(q)].Slot;
			F.StayCount = 0;
			const GridPoint p = PlotPoint(q);
			F.TargetX = p.X;
			F.TargetY = p.Y;
		};
		if (q != F.PreviousPlot) {
			if (F.CameFrom == dir) continue;
			return move();
		}
		// Turning back needs two offers: the first time the previous plot comes up StayCount goes
		// from 0 to 1 and nothing moves, the next time the farmer goes there and the count returns
		// to 0.
		if (F.StayCount != 0) return move();
		F.StayCount = std::min(F.StayCount + 1, 2);
	}
	// Reached when no move was made although direction 4 showed a field. Just the walking target
	// changes; CurrentPlot, PreviousPlot and FarmSlot keep their values.
	if (east != 0) {
		const GridPoint p = PlotPoint(east);
		F.TargetX = p.X;
		F.TargetY = p.Y;
	}
}

bool TFarmerManage::PrepareDraw(int N)
{
	// Farmer maps a number out of range to element 0, so the reference is valid before N is
	// checked.
	TFarmer &f = Farmer(N);
	if (N < 1 || N > kFarmers || f.FarmSlot == 0 || f.CurrentPlot == 0 || !f.Started) return false;
	const rPlacedBuildingRec *r = RecordOfSlot(f.FarmSlot);
	if (r == nullptr || r->Id != kField) {
		Free(f);
		return false;
	}
	if (r->State == 2) return false;
	if (f.Arrived && f.Working && r->Byte19 >= 1 && r->Byte19 <= 4) {
		// City is set here, because RecordOfSlot returns null without it and the method has
		// already left in that case.
		TGdStruct *s = links_.City->StructAt(f.FarmSlot);
		f.Motion = s != nullptr && s->GetBuildState(*links_.City) % 2 == 0 ? 34 : 35;
	}
	// A spell begun at tick 5000 ends at the first call from tick 35000 on. Without this call the
	// farmer keeps working and his plot stays busy. It comes after the work motion so that motion
	// 8 wins in the same call.
	if (f.Working && links_.Clock != nullptr && links_.Clock->TickCount() - f.WorkStart >= kWorkMs) {
		f.Working = false;
		if (const int p = PlotOf(f.FarmSlot)) plots_[static_cast<std::size_t>(p)].Busy = false;
		f.Motion = 8;
	}
	return true;
}

// ---- Flyers.

bool TAirManage::ValidDock(int Record) const
{
	const rPlacedBuildingRec *r
	    = Record >= 1 && Record <= 100 && links_.Grid != nullptr ? std::as_const(*links_.Grid).Record(Record) : nullptr;
	return r != nullptr && r->Id == kDock;
}

void TAirManage::DropInvalidDocks()
{
	for (int &d : docks_)
		if (d != 0 && !ValidDock(d)) d = 0;
	// A flyer whose dock went keeps Started, so Step does not pick a new dock for it; that takes a
	// restart.
	for (TAirHum &a : flyers_)
		if (a.Dock != 0 && !ValidDock(a.Dock)) a.Dock = 0;
}

// Takes effect in the next UpdateAll. The docks are forgotten at once, so they have to be added
// again before the flyers' start times come.
void TAirManage::Reset()
{
	resetPending_ = respawnPending_ = true;
	docks_ = {};
}

// Adding a known record gives its existing place. With both places taken the answer is 2 and
// nothing is stored.
int TAirManage::AddDock(int Record)
{
	for (int i = 1; i <= kFlyers; ++i)
		if (docks_[static_cast<std::size_t>(i)] == Record) return i;
	for (int i = 1; i <= kFlyers; ++i)
		if (docks_[static_cast<std::size_t>(i)] == 0) {
			docks_[static_cast<std::size_t>(i)] = Record;
			return i;
		}
	return kFlyers;
}

void TAirManage::RemoveDock(int Record)
{
	for (int &d : docks_)
		if (d == Record) d = 0;
}

bool TAirManage::Shown(int N) const
{
	const TAirHum &a = Flyer(N);
	return N >= 1 && N <= kFlyers && a.Started && ValidDock(a.Dock);
}

std::int32_t TAirManage::DepthKey(int N) const
{
	const TAirHum &a = Flyer(N);
	return static_cast<std::int32_t>(a.Y) + (a.Phase == 0 ? -25 : 99999);
}

GridCell TAirManage::DockCell(int Dock) const
{
	const TGdStruct *s = links_.City != nullptr ? links_.City->StructOfPos(Dock) : nullptr;
	const rPlacedBuildingRec *r = links_.Grid != nullptr ? std::as_const(*links_.Grid).Record(Dock) : nullptr;
	if (s == nullptr || r == nullptr) return {};
	return links_.Grid->BuildingCellToSceneCell({ r->X, r->Y }, s->Element.Cell.X, s->Element.Cell.Y);
}

// The offset depends on the dock's Variant, not on the cell, so the dock is passed along for every
// cell of the flight.
GridPoint TAirManage::CellPoint(int Dock, GridCell Cell) const
{
	const rPlacedBuildingRec *r = links_.Grid != nullptr ? std::as_const(*links_.Grid).Record(Dock) : nullptr;
	const ScreenPoint p = CellToScreen(Cell.X, Cell.Y);
	if (r == nullptr) return { p.X, p.Y };
	if (r->Variant == 0) return { p.X + 158, p.Y + 275 };
	if (r->Variant == 1) return { p.X + 143, p.Y + 275 };
	return { p.X, p.Y };
}

void TAirManage::UpdateAll()
{
	if (links_.Clock == nullptr) return;
	const double now = links_.Clock->FrameClock();
	if (!setUp_) {
		setUp_ = true;
		for (TAirHum &a : flyers_) {
			a.Npc = kLook;
			a.Speed = 0.05;
		}
		for (int i = 0; i <= kFlyers; ++i)
			flyers_[static_cast<std::size_t>(i)].Number = i;
	}
	DropInvalidDocks();
	// Wipes the flyer but carries over the look, number and speed, which are set up just once. The
	// number staggers the starts: with a delay of 3500, flyer 1 starts 3500 after now and flyer 2
	// starts 7000 after.
	const auto restart = [now](TAirHum &a, double delay) {
		const std::uint32_t npc = a.Npc;
		const std::int32_t number = a.Number;
		const double speed = a.Speed;
		a = TAirHum {};
		a.Npc = npc;
		a.Number = number;
		a.Speed = speed;
		a.StartTime = now + delay * number;
	};
	if (respawnPending_) {
		for (int i = 1; i <= kFlyers; ++i)
			restart(flyers_[static_cast<std::size_t>(i)], 3500);
		respawnPending_ = resetPending_ = false;
	} else if (resetPending_) {
		for (int i = 1; i <= kFlyers; ++i)
			if (!ValidDock(flyers_[static_cast<std::size_t>(i)].Dock)) restart(flyers_[static_cast<std::size_t>(i)], 500);
		resetPending_ = false;
	}
	for (int i = 1; i <= kFlyers; ++i)
		Step(flyers_[static_cast<std::size_t>(i)]);
}

void TAirManage::Step(TAirHum &A)
{
	const double now = links_.Clock->FrameClock();
	if (now < A.StartTime) return;
	if (!A.Started) {
		A.Started = true;
		A.LastStep = now;
		A.Dock = 0;
		// Each dock found is taken provisionally and kept when the draw is 50 or more. With docks
		// 12 and 40, a first draw of 70 keeps 12, while 30 moves on to 40, which stays whatever
		// its own draw.
		for (int i = 1; i <= kFlyers; ++i) {
			if (docks_[static_cast<std::size_t>(i)] == 0) continue;
			A.Dock = docks_[static_cast<std::size_t>(i)];
			if (links_.Clock->Random(100) + 1 > 50) break;
		}
		if (A.Dock != 0) {
			const GridPoint at = CellPoint(A.Dock, DockCell(A.Dock));
			A.PlaceAt(at.X, at.Y);
			// Grid is set whenever Dock is not 0, since UpdateAll drops docks that fail ValidDock
			// before it steps the flyers.
			const rPlacedBuildingRec *r = std::as_const(*links_.Grid).Record(A.Dock);
			A.Motion = r != nullptr && r->Variant == 1 ? 7 : 1;
		}
	}
	if (!ValidDock(A.Dock)) return;
	if (A.WalkStep(now)) {
		A.Motion = 8;
		NextLeg(A);
	}
}

// Flies eight legs of three cells. The first call targets the dock cell itself, the next 24
// advance one cell each, and the one after returns to Phase 0 without a new target, from where the
// round starts again.
void TAirManage::NextLeg(TAirHum &A)
{
	static constexpr std::array<std::uint8_t, 9> kRouteTurned { 0, 2, 3, 4, 5, 6, 7, 8, 1 };
	static constexpr std::array<std::uint8_t, 9> kRouteStraight { 0, 8, 7, 6, 5, 4, 3, 2, 1 };
	if (A.Phase == 0) {
		A.Phase = 1;
		A.Legs = 0;
		A.StepsPerLeg = 3;
		A.Steps = 0;
		A.Cell = DockCell(A.Dock);
	} else {
		// Must come before the leg is advanced: a ninth leg would index past the end of the
		// nine-element route tables.
		if (A.Legs >= 8 && A.Steps >= A.StepsPerLeg) {
			A.Legs = 0;
			A.Phase = 0;
			return;
		}
		if (A.Legs == 0 || A.Steps >= A.StepsPerLeg) {
			++A.Legs;
			A.Steps = 0;
			const rPlacedBuildingRec *r = std::as_const(*links_.Grid).Record(A.Dock);
			const int variant = r != nullptr ? r->Variant : -1;
			A.LegDirection = variant == 1 ? kRouteTurned[A.Legs] : variant == 0 ? kRouteStraight[A.Legs] : 0;
		}
		++A.Steps;
		A.Cell = CellStepDir(A.Cell.X, A.Cell.Y, 1, A.LegDirection);
	}
	const GridPoint p = CellPoint(A.Dock, A.Cell);
	A.TargetX = p.X;
	A.TargetY = p.Y;
}

// ---- Students.

void TStudentManage::SpawnStudents(int Record)
{
	const rPlacedBuildingRec *r
	    = links_.Grid != nullptr ? std::as_const(*links_.Grid).Record(Record) : nullptr;
	if (r == nullptr || links_.Clock == nullptr) return;
	// Seeks a free place twice, so a building gets two students, or fewer once the six places run
	// out. Setting Home marks the place taken before the second pass.
	for (int twice = 0; twice < 2; ++twice) {
		TStudent *free = nullptr;
		for (int n = 1; n <= kStudents && free == nullptr; ++n)
			if (students_[static_cast<std::size_t>(n)].Home == 0) free = &students_[static_cast<std::size_t>(n)];
		if (free == nullptr) continue;
		TStudent &s = *free;
		s.Home = static_cast<std::uint8_t>(Record);
		const GridPoint p = links_.Grid->CellToPixel({ r->X, r->Y });
		const bool turned = r->Variant != 0;
		s.PlaceAt(p.X + (turned ? 30 : 165), p.Y + 15);
		// The base is the corner of the area Update draws targets from, 10 pixels left of and
		// above the start. For a cell pixel of (500, 200) and Variant 0 the start is (665, 215)
		// and the base (655, 205).
		s.BaseX = p.X + (turned ? 20 : 155);
		s.BaseY = p.Y + 5;
		s.Speed = 0.03;
		s.Npc = links_.Clock->Random(2) == 0 ? 14037 : 14019;
	}
}

void TStudentManage::RemoveStudentsOf(int Record)
{
	for (TStudent &s : students_)
		if (s.Home == Record && Record != 0) s = TStudent {};
}

void TStudentManage::ClearAll() { students_ = {}; }

bool TStudentManage::Shown(int N) const
{
	const TStudent &s = Student(N);
	if (N < 1 || N > kStudents || s.Home == 0 || links_.Grid == nullptr) return false;
	const rPlacedBuildingRec *r = std::as_const(*links_.Grid).Record(s.Home);
	return r != nullptr && r->State != 2;
}

void TStudentManage::Update(int Home)
{
	if (links_.Clock == nullptr) return;
	const double now = links_.Clock->FrameClock();
	for (int n = 1; n <= kStudents; ++n) {
		// Shown also rejects free places and buildings in State 2, so hidden students stand still
		// and go on from the same spot later.
		if (!Shown(n) || (Home != 0 && students_[static_cast<std::size_t>(n)].Home != Home)) continue;
		TStudent &s = students_[static_cast<std::size_t>(n)];
		if (s.WalkStep(now)) {
			s.Motion = 8;
			s.TargetX = s.BaseX + links_.Clock->Random(25);
			s.TargetY = s.BaseY + links_.Clock->Random(25);
		}
	}
}

} // namespace orvel
