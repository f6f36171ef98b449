// The townspeople on the city's roads: their looks, the start schedule, the walk from road
// to road and the fire brigade.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/TFBuilding.h"
#include "features/village/CityHost.h"
#include "features/village/Yorva_Architecture.h"
#include "features/village/Yorva_Road.h"
#include "features/village/Yorva_Village.h"

namespace orvel {

namespace {

// Walks the city's townspeople along the roads, up to 20 ordinary ones plus specials in slots 21
// to 25. UpdateWalkers hands out looks once, then each call runs Schedule, which sets start times,
// and StepWalker, which moves a walker and picks its next road on arrival. All of them share
// walkers_ and the flags resetPending_ and respawnPending_, which Schedule uses up. The fire
// brigade is an extra special that halts beside burning buildings and, once nothing burns and it
// reaches the station, clears the fire flag and has the specials placed again.
struct WalkerLook {
	std::uint32_t Npc;
	double Speed;
};
// Row 0 is a filler, so that walkers 1 to 13 can use their own number as the row.
constexpr std::array<WalkerLook, 14> kWalkerLooks { { { 0, 0 }, { 14037, 0.03 }, { 14038, 0.02 }, { 14039, 0.02 },
	{ 14005, 0.025 }, { 14004, 0.028 }, { 13512, 0.09 }, { 13513, 0.08 }, { 13514, 0.095 }, { 13515, 0.085 },
	{ 13516, 0.06 }, { 13517, 0.06 }, { 13518, 0.05 }, { 13519, 0.05 } } };
// Buildings that bring a townsperson of their own, in the order they are placed.
struct BuildingWalker {
	std::uint16_t Building;
	std::uint32_t Npc;
};
constexpr std::array<BuildingWalker, 3> kBuildingWalkers { { { 136, 13522 }, { 105, 13518 }, { 108, 13519 } } };
constexpr double kSpecialSpeed = 0.05;
constexpr std::uint16_t kFireStation = 136;
constexpr std::uint32_t kEndOrCorner[] = { 20270, 20271, 20280, 20281, 20290, 20291, 20292, 20293, 20300 };

// Directions 1 to 4 pair up as 1 with 4 and 2 with 3, so 2 gives 3.
int Opposite(int dir) { return 5 - dir; }

} // namespace

int TRoadManage::WalkerCount() const
{
	const float people = city_ != nullptr ? city_->People : 0;
	// One walker per ten people: 57 people give 5, and 200 or more give 20.
	return std::clamp(static_cast<int>(std::trunc(people)) / 10, 0, kOrdinary);
}

bool TRoadManage::WalkerShown(int N) const
{
	if (N >= 1 && N <= WalkerCount()) return true;
	return N >= kFirstSpecial && N <= kWalkers && walkers_[static_cast<std::size_t>(N)].Npc != 0;
}

void TRoadManage::UpdateWalkers()
{
	if (!WalkersShown || host_ == nullptr) return;
	if (!looksSet_) {
		looksSet_ = true;
		for (int i = 1; i <= kOrdinary; ++i) {
			const int row = i <= 13 ? i : host_->Random(13) + 1;
			TRoadHum &w = walkers_[static_cast<std::size_t>(i)];
			w.Npc = kWalkerLooks[static_cast<std::size_t>(row)].Npc;
			w.Speed = kWalkerLooks[static_cast<std::size_t>(row)].Speed;
			w.DrawForm = host_->NpcIn9500s(w.Npc) ? 0 : 6;
		}
		PlaceSpecialWalkers(false);
	}
	ScheduleAndStep();
}

// Walker 20 is an ordinary one only, stepped once a frame; the specials are 21 to 25.
void TRoadManage::ScheduleAndStep()
{
	// Runs before the stepping, so a walker restarted here already waits for its new start time in
	// this same pass.
	Schedule();
	const int count = WalkerCount();
	for (int i = 1; i <= count; ++i)
		StepWalker(walkers_[static_cast<std::size_t>(i)]);
	for (int i = kFirstSpecial; i <= kWalkers; ++i)
		if (walkers_[static_cast<std::size_t>(i)].Npc != 0) StepWalker(walkers_[static_cast<std::size_t>(i)]);
}

// The specials from slot 21 on: a townsperson per fire station, school and hall the city
// has, then the fire brigade while it is out.
void TRoadManage::PlaceSpecialWalkers(bool WithBrigade)
{
	for (int i = kFirstSpecial; i <= kWalkers; ++i) {
		TRoadHum &w = walkers_[static_cast<std::size_t>(i)];
		w.Npc = 0;
		w.Speed = 0;
		w.DrawForm = 6;
	}
	int next = kFirstSpecial;
	// Slots are packed: a city without building 136 but with 105 gets walker 13518 in slot 21.
	for (const auto &[building, npc] : kBuildingWalkers) {
		if (grid_ == nullptr || grid_->FindBuildingById(building, 0, 0) == 0) continue;
		TRoadHum &w = walkers_[static_cast<std::size_t>(next++)];
		w.Npc = npc;
		w.Speed = kSpecialSpeed;
	}
	if (WithBrigade && host_ != nullptr && host_->FireFlag() && next <= kWalkers) {
		TRoadHum &w = walkers_[static_cast<std::size_t>(next)];
		w.Npc = kFireBrigade;
		w.Speed = kSpecialSpeed;
		w.PreviousRoad = 0;
		w.CameFrom = 0;
		w.StayCount = 0;
		PlaceWalker(w, RoadAt(fireStart_.X, fireStart_.Y));
		// Being started with the current time spares the brigade the staggered delay and the
		// random start road.
		w.Started = true;
		w.StartTime = host_->FrameClock();
	}
}

void TRoadManage::RespawnWalkers()
{
	PlaceSpecialWalkers(true);
	ScheduleAndStep();
}

void TRoadManage::Schedule()
{
	const double now = host_ != nullptr ? host_->FrameClock() : 0;
	const auto restart = [now](TRoadHum &w) {
		w.Started = false;
		// Spreads the starts: walker 3 waits 1500 clock units, walker 4 waits 2000.
		w.StartTime = now + 500.0 * w.Number;
	};
	// A reset restarts everybody and so covers a pending respawn too; a respawn alone restarts
	// just those whose road is unset or gone.
	if (resetPending_) {
		for (int i = 1; i <= kWalkers; ++i)
			restart(walkers_[static_cast<std::size_t>(i)]);
		resetPending_ = respawnPending_ = false;
	} else if (respawnPending_) {
		for (int i = 1; i <= kWalkers; ++i) {
			TRoadHum &w = walkers_[static_cast<std::size_t>(i)];
			if (w.CurrentRoad == 0 || RoadCell(w.CurrentRoad) == GridPoint {}) restart(w);
		}
		respawnPending_ = false;
	}
}

void TRoadManage::StepWalker(TRoadHum &W)
{
	if (host_ == nullptr) return;
	const double now = host_->FrameClock();
	if (now < W.StartTime) return;
	if (!W.Started) {
		W.Started = true;
		W.LastStep = now;
		if (W.CurrentRoad == 0) PickStartRoad(W);
	}
	// The road may have been removed under the walker. It then stands still until Schedule clears
	// Started, since a start road is picked only at that point.
	if (W.CurrentRoad != 0 && RoadCell(W.CurrentRoad) == GridPoint {}) W.CurrentRoad = 0;
	if (W.CurrentRoad == 0) return;
	if (W.WalkStep(now)) {
		W.Motion = 8;
		ChooseNextRoad(W);
	}
}

void TRoadManage::PickStartRoad(TRoadHum &W)
{
	int choice = 0;
	for (int s = 1; s <= kSlots; ++s) {
		if (std::ranges::find(kEndOrCorner, Picture(s)) == std::end(kEndOrCorner)) continue;
		// The first matching road is kept as a fallback; each later match replaces it until a draw
		// above 50 ends the search. With no match the walker stays unplaced.
		if (choice != 0 && host_ != nullptr && host_->Random(100) > 50) break;
		choice = s;
	}
	if (choice != 0) PlaceWalker(W, choice);
}

void TRoadManage::PlaceWalker(TRoadHum &W, int Road)
{
	if (!InSlots(Road) || RoadCell(Road) == GridPoint {}) return;
	W.CurrentRoad = Road;
	const GridPoint p = RoadPoint(Road);
	W.PlaceAt(p.X, p.Y);
}

void TRoadManage::MoveTo(TRoadHum &W, int Road, int Direction)
{
	// Stored as seen from the new road: a step in direction 1 leaves 4 here, which keeps
	// ChooseNextRoad from turning straight back.
	W.CameFrom = Opposite(Direction);
	W.PreviousRoad = W.CurrentRoad;
	W.CurrentRoad = Road;
	W.StayCount = 0;
	const GridPoint p = RoadPoint(Road);
	W.TargetX = p.X;
	W.TargetY = p.Y;
	W.Arrived = false;
}

void TRoadManage::ChooseNextRoad(TRoadHum &W)
{
	if (W.CurrentRoad == 0) return;
	if (W.Npc == kFireBrigade && host_ != nullptr && host_->FireFlag() && FireCheck(W)) return;
	const bool junction = Picture(W.CurrentRoad) == 20300;
	for (int dir = 1; dir <= 4; ++dir) {
		if (junction && host_ != nullptr && host_->Random(100) > 50) continue;
		const int q = RoadInGrid(Neighbour(W.CurrentRoad, dir));
		if (q == 0) continue;
		if (q != W.PreviousRoad) {
			if (W.CameFrom == dir) continue;
			return MoveTo(W, q, dir);
		}
		// Turning back takes two passes: at a dead end the first only raises StayCount to 1, and
		// the second returns to the previous road.
		if (W.StayCount > 0) return MoveTo(W, q, dir);
		W.StayCount = std::min(W.StayCount + 1, 2);
	}
	if (const int east = RoadInGrid(Neighbour(W.CurrentRoad, 4)); east != 0) {
		const GridPoint p = RoadPoint(east);
		W.TargetX = p.X;
		W.TargetY = p.Y;
	}
}

bool TRoadManage::FireCheck(TRoadHum &W)
{
	if (grid_ == nullptr || host_ == nullptr) return false;
	for (int dir = 1; dir <= 4; ++dir) {
		const int v = grid_->GetGridCell(Neighbour(W.CurrentRoad, dir), grid_->CityFloor(), false);
		rPlacedBuildingRec *r = v >= 1 && v <= 100 ? grid_->Record(v) : nullptr;
		if (r == nullptr) continue;
		if (!AnyBuildingBurning() && r->Id == kFireStation) {
			// The flag must drop before the respawn, because PlaceSpecialWalkers reads it to
			// decide whether the brigade is out. The respawn also rewrites the slots, so W is not
			// used afterwards.
			host_->SetFireFlag(false);
			respawnPending_ = true;
			RespawnWalkers();
			return true;
		}
		if (r->Fire == 'c') {
			r->Fire = 'b';
			W.ExtinguishTimer = host_->TickCount();
			return true;
		}
		if (r->Fire == 'b' && W.ExtinguishTimer != 0) {
			// Fire goes from 'c' to 'b' to 0: a timer begun at tick 20000 puts it out from tick
			// 25000 on. Returning true meanwhile holds the brigade on its road.
			if (host_->TickCount() - W.ExtinguishTimer >= 5000) {
				W.ExtinguishTimer = 0;
				r->Fire = 0;
				if (city_ != nullptr && city_->Host() != nullptr && buildings_ != nullptr) {
					std::string line = buildings_->GetBuildingRecord(r->Id).Name + " fire has been extinguished";
					if (line.size() > 40) line.resize(40);
					city_->Host()->ChatLine(line);
				}
			}
			return true;
		}
	}
	return false;
}

} // namespace orvel
