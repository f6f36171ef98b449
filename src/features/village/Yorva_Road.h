// The roads of the player's city (village strategy): `TRoadManage`, up to 100 road pieces on
// the building grid with their durability and the picture their neighbours choose, the
// server's road messages, the delete and repair clicks, and the townspeople `TRoadHum` who
// walk the roads, among them the fire brigade.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "features/housing/DiamondGrid.h"
#include "features/village/Yorva_Townsfolk.h"

namespace orvel {

namespace net {
class BodyReader;
}
class TArchitectureMng;
class TFBuilding;
class TGdRoad;
class TStructManage;
class TSwmData;

// What the roads ask of the running client beyond the city and its grid.
class RoadHost : public CityClock {
public:
	// The building-grid cell under the pointer.
	virtual GridPoint PointerCell() const = 0;
	virtual bool CityUnderAttack() const = 0;
	virtual bool FireFlag() const = 0;
	virtual void SetFireFlag(bool On) = 0;
	// The NPC's figure is one of the 9500 series.
	virtual bool NpcIn9500s(std::uint32_t Npc) const = 0;
};

// A townsperson on the roads.
struct TRoadHum : TownFigure {
	std::int32_t Number = 0;
	bool Started = false;
	std::int32_t PreviousRoad = 0, CurrentRoad = 0;
	std::int32_t CameFrom = 0; // 0..4
	std::int32_t StayCount = 0;
	double StartTime = 0; // frame clock
	double ExtinguishTimer = 0; // tick count, 0 idle
};

class TRoadManage {
public:
	static constexpr int kSlots = 100, kWalkers = 25, kOrdinary = 20, kFirstSpecial = 21;
	static constexpr std::uint32_t kFireBrigade = 13522;
	// How far up a worker's figure is drawn while it works: the worker look with the raised
	// drawing (14006) in motion group 5 or 6 stands 66 pixels higher facing 2, else 70.
	static std::int32_t WorkOffsetY(std::uint32_t Look, std::uint8_t MotionGroup, std::uint8_t MotionDir)
	{
		if (Look != 14006 || (MotionGroup != 5 && MotionGroup != 6)) return 0;
		return MotionDir == 2 ? -66 : -70;
	}

	TRoadManage();
	~TRoadManage();
	TRoadManage(const TRoadManage &) = delete;
	TRoadManage &operator=(const TRoadManage &) = delete;

	void SetLinks(RoadHost *Host, TStructManage *City, TArchitectureMng *Grid, const TFBuilding *Buildings, TSwmData *Elements);

	// The server's road messages, from the sub-code on.
	void ReceiveMessage(std::uint8_t Sub, net::BodyReader &Body);

	void Reset();
	bool AddRoad(int Slot, int X, std::uint16_t Durability, int Y);
	void RemoveRoad(int Slot);
	int RoadAt(int X, int Y) const;
	int FreeSlot() const;
	int Count() const { return count_; }
	GridPoint RoadCell(int Slot) const;
	std::uint16_t Durability(int Slot) const;
	std::uint32_t Picture(int Slot) const;
	TGdRoad *RoadObject(int Slot);

	void DeleteRoadClick() { EditClick(13); }
	void RepairRoadClick() { EditClick(15); }
	// The prompt lines at the pointer for the city's edit mode 2 (delete) or 4 (repair).
	struct PromptLine {
		std::string_view Text;
		std::int32_t X = 0, Y = 0;
	};
	std::array<PromptLine, 2> ModePrompt(std::uint8_t EditMode, std::int32_t PointerX, std::int32_t PointerY) const;
	// The scene point (map pixels) each road is drawn at.
	GridPoint RoadDrawPoint(int Slot) const;

	void RefreshTick();
	void RequestRefresh(std::int32_t DelayMs);
	void UpdateWalkers();
	void RespawnWalkers();
	void PickStartRoad(TRoadHum &Walker);
	void PlaceWalker(TRoadHum &Walker, int Road);
	void ChooseNextRoad(TRoadHum &Walker);
	int WalkerCount() const;
	TRoadHum &Walker(int N) { return walkers_[static_cast<std::size_t>(N >= 1 && N <= kWalkers ? N : 0)]; }
	const TRoadHum &Walker(int N) const { return walkers_[static_cast<std::size_t>(N >= 1 && N <= kWalkers ? N : 0)]; }
	// Walker N takes part in the scene: an ordinary one within the count, a special one with a look.
	bool WalkerShown(int N) const;
	void SetFireStart(int X, int Y) { fireStart_ = { X, Y }; }
	GridPoint FireStart() const { return fireStart_; }
	bool WalkersShown = true;

private:
	struct Road {
		std::uint8_t X = 0, Y = 0;
		std::uint16_t Durability = 0;
	};
	static bool InSlots(int Slot) { return Slot >= 1 && Slot <= kSlots; }
	int RoadInGrid(GridPoint Cell) const;
	GridPoint Neighbour(int Slot, int Direction) const;
	void SetPicture(int Slot, std::uint32_t Id);
	void UpdatePicture(int Slot);
	void ApproachCheck(int Slot);
	void RecomputePictures();
	GridPoint RoadPoint(int Slot) const;
	void Schedule();
	void ScheduleAndStep();
	void PlaceSpecialWalkers(bool WithBrigade);
	void StepWalker(TRoadHum &Walker);
	bool FireCheck(TRoadHum &Walker);
	void MoveTo(TRoadHum &Walker, int Road, int Direction);
	void EditClick(std::uint8_t Sub);
	bool AnyBuildingBurning() const;
	std::int32_t FullDurability() const;

	RoadHost *host_ = nullptr;
	TStructManage *city_ = nullptr;
	TArchitectureMng *grid_ = nullptr;
	const TFBuilding *buildings_ = nullptr;
	TSwmData *elements_ = nullptr;
	int count_ = 0;
	std::array<Road, kSlots + 1> roads_ {};
	std::array<std::uint32_t, kSlots + 1> pictures_ {};
	std::array<std::unique_ptr<TGdRoad>, kSlots + 1> objects_;
	std::array<TRoadHum, kWalkers + 1> walkers_ {};
	bool looksSet_ = false, respawnPending_ = true, resetPending_ = false;
	GridPoint fireStart_ {};
	bool refreshPending_ = false;
	double refreshStart_ = 0;
	std::int32_t refreshDelay_ = 0;
};

} // namespace orvel
