// The city's inhabitants (village strategy): the farmers who walk and work the connected
// fields (`TFarmerManage`), the two flyers who circle out from a dock (`TAirManage`) and the
// students in front of the schools (`TStudentManage`). Nothing here talks to the server.
#pragma once

#include <array>
#include <cstdint>

#include "features/housing/DiamondGrid.h"
#include "features/village/Yorva_Townsfolk.h"
#include "world/CellGrid.h"

namespace orvel {

class TArchitectureMng;
class TStructManage;
struct rPlacedBuildingRec;

// The city and its grid as the inhabitants see them.
struct CityInhabitantLinks {
	CityClock *Clock = nullptr;
	TStructManage *City = nullptr;
	TArchitectureMng *Grid = nullptr;
};

struct TFarmer : TownFigure {
	double StartTime = 0;
	bool InUse = false;
	std::uint8_t FarmSlot = 0;
	std::int32_t CellX = 0, CellY = 0;
	bool Started = false;
	std::int32_t PreviousPlot = 0, CurrentPlot = 0;
	std::int32_t CameFrom = 0, StayCount = 0;
	std::uint8_t Number = 0;
	bool Working = false;
	double WorkStart = 0;
};

class TFarmerManage {
public:
	static constexpr int kFarmers = 16, kPlots = 15;
	static constexpr std::uint32_t kLook = 13521;

	void SetLinks(const CityInhabitantLinks &Links) { links_ = Links; }
	void Rebuild();
	void AddFarm(int Slot);
	void RemoveFarm(int Slot);
	void UpdateAll();
	// Before the farmer is drawn: its reset for a field that went, its work motion and the
	// end of its work spell; false when it is not drawn.
	bool PrepareDraw(int N);
	TFarmer &Farmer(int N) { return farmers_[static_cast<std::size_t>(N >= 1 && N <= kFarmers ? N : 0)]; }
	const TFarmer &Farmer(int N) const { return farmers_[static_cast<std::size_t>(N >= 1 && N <= kFarmers ? N : 0)]; }
	int Count() const { return count_; }
	// The plot of a city slot; 0 when the slot has none.
	int PlotOf(int Slot) const;
	GridPoint PlotPoint(int Plot) const;
	std::uint8_t GroupOf(int Slot) const;

private:
	struct Plot {
		std::uint8_t Slot = 0;
		std::int32_t X = 0, Y = 0;
		bool Busy = false;
	};
	struct Group {
		std::uint8_t Slot = 0, Number = 0;
	};
	void Regroup();
	void Respawn();
	void Spawn(int Slot);
	void SendToField(TFarmer &F);
	void Free(TFarmer &F);
	void Step(TFarmer &F);
	void ChooseNextPlot(TFarmer &F);
	const rPlacedBuildingRec *RecordOfSlot(int Slot) const;

	CityInhabitantLinks links_;
	std::array<TFarmer, kFarmers + 1> farmers_ {};
	std::array<Group, kFarmers + 1> groups_ {};
	std::array<Plot, kPlots + 1> plots_ {};
	int count_ = 0;
};

struct TAirHum : TownFigure {
	std::int32_t Number = 0;
	bool Started = false;
	std::int32_t Dock = 0; // a placement record index
	double StartTime = 0;
	std::uint8_t Phase = 0; // 0 at the dock, 1 flying
	std::uint8_t LegDirection = 0, Legs = 0, StepsPerLeg = 3, Steps = 0;
	GridCell Cell {};
};

class TAirManage {
public:
	static constexpr int kFlyers = 2;
	static constexpr std::uint32_t kLook = 13520;

	void SetLinks(const CityInhabitantLinks &Links) { links_ = Links; }
	void Reset();
	int AddDock(int Record);
	void RemoveDock(int Record);
	void UpdateAll();
	int ActiveCount() const { return kFlyers; }
	TAirHum &Flyer(int N) { return flyers_[static_cast<std::size_t>(N >= 1 && N <= kFlyers ? N : 0)]; }
	const TAirHum &Flyer(int N) const { return flyers_[static_cast<std::size_t>(N >= 1 && N <= kFlyers ? N : 0)]; }
	bool Shown(int N) const;
	// The depth key: y - 25 at the dock, y + 99999 while flying.
	std::int32_t DepthKey(int N) const;
	int DockAt(int N) const { return docks_[static_cast<std::size_t>(N >= 1 && N <= kFlyers ? N : 0)]; }

private:
	bool ValidDock(int Record) const;
	void DropInvalidDocks();
	GridPoint CellPoint(int Dock, GridCell Cell) const;
	GridCell DockCell(int Dock) const;
	void Step(TAirHum &A);
	void NextLeg(TAirHum &A);

	CityInhabitantLinks links_;
	bool setUp_ = false, resetPending_ = true, respawnPending_ = false;
	std::array<TAirHum, kFlyers + 1> flyers_ {};
	std::array<int, kFlyers + 1> docks_ {};
};

struct TStudent : TownFigure {
	std::uint8_t Home = 0; // the school's placement record index
	std::int32_t BaseX = 0, BaseY = 0;
};

class TStudentManage {
public:
	static constexpr int kStudents = 6;

	void SetLinks(const CityInhabitantLinks &Links) { links_ = Links; }
	void SpawnStudents(int Record);
	void RemoveStudentsOf(int Record);
	void ClearAll();
	// Steps the students of the shown schools (of one school, given its record); the caller
	// draws those Shown answers true for.
	void Update(int Home = 0);
	bool Shown(int N) const;
	TStudent &Student(int N) { return students_[static_cast<std::size_t>(N >= 1 && N <= kStudents ? N : 0)]; }
	const TStudent &Student(int N) const { return students_[static_cast<std::size_t>(N >= 1 && N <= kStudents ? N : 0)]; }

private:
	CityInhabitantLinks links_;
	std::array<TStudent, kStudents + 1> students_ {};
};

} // namespace orvel
