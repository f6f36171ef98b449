// The player's city `TStructManage` (village subsystem): the placed buildings with their
// records, slots and drawable objects, the city's resources and statistics, the ten
// building tasks with their timers and costs, the flags the server sets around a city
// battle, the kind-92 messages that keep it current, the city's events and notices, and the
// wall, gate and passage rules of its grid.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/village/CityHost.h"
#include "features/village/Yorva_GdStruct.h"
#include "features/village/Yorva_PubStruct.h"
#include "gfx/GfxTypes.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

class CityGrid;
class CityHost;
class TFBuilding;
class TFNpc;
struct TSceElementRec;
class TSwmData;

namespace net {
class BodyReader;
}

inline constexpr std::uint8_t kCityKind = 92;
inline constexpr std::uint8_t kBuildingTestKind = 89;

// One placed building, 41 bytes on the wire and in the city grid.
struct rPlacedBuildingRec {
	static constexpr std::size_t Size = 41;
	std::uint16_t Id = 0; // 0
	std::uint8_t X = 0, Y = 0; // 2, 3
	std::uint8_t Level = 0; // 4
	std::uint8_t Variant = 0; // 5
	std::uint8_t State = 0; // 6
	std::uint16_t Durability = 0; // 7
	std::array<std::uint8_t, 10> Kept9 {}; // 9..18, kept for the windows
	std::uint8_t Byte19 = 0; // 19, set by 92/18
	std::uint8_t Fire = 0; // 20
	std::uint8_t Kept21 = 0;
	float Ore = 0; // 22, ore mined so far
	std::uint8_t Kept26 = 0;
	std::uint16_t Word27 = 0; // 27, set by 92/71
	std::array<std::uint8_t, 12> Kept29 {}; // 29..40

	// Reads the record at a body offset; RangeError when the body is shorter.
	static rPlacedBuildingRec Read(const net::BodyReader &Body, std::size_t Offset);
	bool operator==(const rPlacedBuildingRec &) const = default;
};

// The fading ruin of a removed building, drawn for 15 seconds from its first frame.
struct rRuinMarkRec {
	std::uint8_t Active = 0;
	std::uint8_t X = 0, Y = 0;
	std::uint8_t FootA = 0, FootB = 0;
	std::int32_t Picture = -1;
	std::int32_t MapX = 0, MapY = 0;
	std::int32_t Width = 0, Height = 0;
	std::uint32_t StartTick = 0; // 0 until first drawn
};

struct rStructTaskRec {
	std::uint16_t Id = 0; // 0: a free task slot
	std::uint8_t Position = 0;
	std::array<std::uint8_t, 8> Kept {};
};

struct rTaskTimeRec {
	std::int32_t Minutes = 0;
	double Received = 0; // local date-time, days
};

constexpr bool IsCityMapNo(std::uint16_t Map) { return Map >= 61001 && Map <= 61501; }

// The protection time as days, hours and minutes, each part only when not 0.
std::string ProtectTimeText(std::int32_t Minutes);

// The city texts joined from names are cut to a byte length; a Big5 pair is never split.
std::string CutCityText(std::string_view Text, std::size_t Bytes);

class TStructManage {
public:
	static constexpr int MaxPos = 100;
	static constexpr int MaxTasks = 10;

	TStructManage();
	~TStructManage();
	TStructManage(const TStructManage &) = delete;
	TStructManage &operator=(const TStructManage &) = delete;

	// ---- What the city works with; set once at start-up (tests set fakes).
	void SetHost(CityHost *Host) { host_ = Host; }
	void SetGrid(CityGrid *Grid) { grid_ = Grid; }
	void SetTables(const TFBuilding *Buildings, const TFNpc *Npcs)
	{
		buildings_ = Buildings;
		npcs_ = Npcs;
	}
	// The building table whose availability flags 92/26 sets.
	void SetMutableBuildings(TFBuilding *Buildings) { mutableBuildings_ = Buildings; }
	void SetElements(TSwmData *Elements) { elements_ = Elements; }
	CityHost *Host() const { return host_; }
	CityGrid *Grid() const { return grid_; }
	const TFBuilding *Buildings() const { return buildings_; }
	const TFNpc *Npcs() const { return npcs_; }

	// ---- The model.
	std::int32_t OwnerId = 0;
	std::array<std::unique_ptr<TGdStruct>, 101> Structs;
	std::uint16_t StructCount = 0;
	std::array<std::uint8_t, 101> PosToSlot {};
	std::uint16_t ClickedSlot = 0;
	std::array<rStructTaskRec, 11> Tasks {};
	std::array<rTaskTimeRec, 11> TaskTimes {};
	float Gold = 0, Ore = 0, Grain = 0, People = 0;
	std::uint8_t Established = 0;
	std::array<std::uint16_t, 8> CityStats {};
	std::array<std::uint8_t, 8> Training {};
	std::uint8_t TrainingByte = 0;
	std::int32_t TrainingMinutes = 0;
	double TrainingStart = 0;
	std::uint8_t ArmyCount = 0;
	std::uint8_t Flag24 = 0;
	std::uint8_t HoldUpdates = 0;
	std::uint8_t TaxBonus = 0;
	std::uint8_t HasFort = 0;
	std::uint8_t PlaceMode = 0;
	std::string RequestBody;
	std::uint8_t MovingPos = 0;
	std::int32_t HoverSlot = 0;
	std::array<std::array<std::uint8_t, 35>, 23> ReachGrid {}; // [row][column]
	std::uint8_t TroopLevel = 0;
	std::int32_t ReturnX = 0, ReturnY = 0;
	std::uint8_t InBattle = 0;
	std::uint8_t UnderAttack = 0;
	std::uint8_t PubFortByte = 0; // the public building's fort-present byte
	TPubStruct PublicBuilding;
	TtyphoonLight TyphoonLight;
	// The task timers' pulse.
	std::uint8_t PulseDone = 0;
	std::uint32_t PulseStart = 0;
	std::int32_t TimerFramePic = -1, TimerBarPic = -1;

	std::uint16_t StatGoldRate() const { return CityStats[0]; }
	std::uint16_t StoreCap() const { return CityStats[3]; }
	std::uint16_t PeopleCap() const { return CityStats[4]; }
	std::uint16_t Prosperity() const { return CityStats[5]; }
	bool IsOwnCity() const;

	// ---- Clearing.
	void Reset();
	void ResetCity();

	// ---- Keeping buildings.
	// The slot the building went into (0: not added); Slot 0 takes the first free one.
	std::uint16_t AddStruct(const rPlacedBuildingRec &Record, int Position, int Slot, int Stage);
	bool RemoveStruct(int Position, std::uint16_t Id, bool WithRuin);
	bool UpdateStruct(int Position, const rPlacedBuildingRec &Record);

	// ---- Look-ups and predicates.
	const rPlacedBuildingRec *RecordAt(int Position) const;
	rPlacedBuildingRec *RecordAt(int Position);
	std::uint16_t SlotOfPos(int Position) const;
	std::uint16_t FreeStructSlot() const;
	TGdStruct *StructAt(int Slot) const;
	bool HasStruct(std::uint16_t Id) const;
	int CountStructs(std::uint16_t Id) const;
	int FindStructPos(std::uint16_t Id) const;
	bool CanBuildMore(std::uint16_t Id, int Count) const;
	int CountIdleDefence(std::uint16_t Id) const;
	int FortLevel() const;
	bool IsEstablished() const { return Established != 0; }
	static bool NeedsRoadRefresh(std::uint16_t Id) { return Id == 105 || Id == 108 || Id == 136; }
	static bool KeepsPlaceMode(std::uint16_t Id) { return Id == 120 || Id == 122 || Id == 140; }
	bool AnyFireState() const;
	std::uint16_t UsableGrain() const;
	float PeopleGrowth() const;
	float RateMultiplier() const;
	bool IsCityInBattle() const;
	bool CheckFortLevel2(bool Show) const;
	bool IsFlaggedVillage(std::int32_t Village) const;
	// A defence building's guard hit points at a level and durability; 0 when it has none.
	std::int32_t GetGuardHp(
	    std::uint16_t Id, std::int32_t Level, std::int32_t &MaxHp, std::int32_t &Hp, std::int32_t Durability) const;
	// The building's look (scene element number) for its id, level and variant; 0 for none.
	std::uint16_t LookOf(std::uint16_t Id, int Level, int Variant) const;
	// A building's picture fitted into a box of MaxWidth by MaxHeight: its picture index (-1
	// for none), the part of the picture and where it goes, scaled down to fit.
	void GetFittedPicture(std::uint16_t Id, int Level, int Variant, std::int32_t MaxWidth, std::int32_t MaxHeight,
	    std::int32_t &PictureIndex, TRect &SourceRect, TRect &DestRect) const;
	// The loaded scene element of a look; nullptr when not in the pack.
	TSceElement *LookElement(std::uint16_t Look) const;

	// ---- Entering the city (the main bar's city button).
	bool CanEnterCity() const;
	void AskEnterCity(bool Ask);
	void EnterCity();
	bool CanJoinCityBattle() const;
	void AskJoinCityBattle();
	void JoinCityBattle();
	// Set while the whole city is requested, cleared when it has arrived.
	std::uint8_t CityLoading = 0;

	// ---- Received messages (the body with its kind byte at offset 0).
	void ReceiveMessage(net::BodyReader &Body);
	void ReceiveKind89(net::BodyReader &Body);

	// ---- Tasks, costs and timers.
	int FreeTaskSlot() const;
	int TaskCount() const;
	int FindTask(std::uint16_t Id, int Position) const;
	bool HasTroopTask() const;
	std::int32_t TaskTimer(int Slot, int Mode) const;
	std::int32_t TrainingTimer(int Mode) const;
	std::int32_t TaskPercent(int Slot) const;
	std::int32_t StructTaskPercent(std::uint16_t Id, int Position) const;
	void UpdatePulse();
	void LoadTimerPictures();
	void DrawTaskProgress(int Slot, std::int32_t X, std::int32_t Y);
	void DrawTrainingProgress(std::int32_t X, std::int32_t Y);
	bool CheckResources(std::uint16_t Id, int Level, bool Prefixed, int Count, bool Show, bool Upgrade) const;
	bool CheckRepairResources(std::uint16_t Id, int Level, bool Show, int Durability) const;
	bool CheckSearchCost(std::uint16_t Id, int Level, bool Show) const;
	bool CanBuyMissing(std::int32_t People, std::int32_t Grain, std::int32_t Ore, std::int32_t Gold) const;
	bool CheckPrerequisites(std::uint16_t Id, bool Show, int Position) const;
	// The units of the missing resources, offered for points; 0 when nothing is missing.
	std::uint16_t BuyBuildResources(std::uint16_t Id, int Level, bool Prefixed, int Count, bool Show, bool Upgrade);
	std::uint16_t BuyRepairResources(std::uint16_t Id, int Level, int Durability);
	bool CanTrainMore(bool Show) const;

	// ---- Walls, gates and passages.
	void RefreshWallLooks();
	// After walls or gates arrive or go: their looks, then the troop buildings' refresh.
	void RefreshWallsAndTroops();
	void UpdateWallLook(int Position);
	bool ApplyGateEndLook(int Position);
	void ApplyLook(int Slot, std::uint16_t Look);
	// The look that UpdateWallLook chooses for the wall at Position (0: none applies).
	std::uint16_t WallLookFor(int Position) const;
	void FillReachGrid(bool RoadsOnly);
	// The first reach-grid cell of wave 4, column by column, to the road manager's walk.
	void HandOnWaveFourCell();
	bool MarkFootprint(const rPlacedBuildingRec &Record, std::uint8_t Value);
	bool HasPassage(const rPlacedBuildingRec &Record);
	bool CanPlaceStruct(const rPlacedBuildingRec &Record);
	bool CanReachByRoad(const rPlacedBuildingRec &A, const rPlacedBuildingRec &B);
	// The building at position B can be reached from the one at A over roads and the two
	// buildings' own cells; the reach grid is kept as it was.
	bool BuildingsConnected(int PositionA, int PositionB);
	std::uint8_t CountRoadLinked(int Position);

	// ---- City events (the handlers of the notices and the city log).
	std::string FormatCityLogEntry(const net::BodyReader &Body, std::size_t Offset, std::string_view Name) const;
	std::string BuildingName(std::uint16_t Id) const;

	// ---- The city scene: the per-frame pass and the scene's last layers.
	void FrameStep();
	void DrawTyphoon();
	// The building in the slot of a position 1..100; nullptr when none stands there.
	TGdStruct *StructOfPos(int Position) const;

	// ---- Placement, moving and demolition. The press handlers take the pointer's screen
	// position; the cell under it is the grid cell of pointer + view origin.
	struct PlaceRecord {
		std::uint16_t Id = 0;
		std::uint8_t Level = 0;
		std::uint8_t Variant = 0;
	};
	std::uint8_t ItemMode = 0; // 5 move item, 6 finish item, 7 moving for points
	std::uint8_t ItemSlot = 0;
	std::uint8_t AbortPos = 0, DemolishPos = 0;
	std::uint8_t FireReachable = 0;
	PlaceRecord PlaceRec;
	std::uint16_t PreviewLook = 0; // the look drawn at the pointer while placing
	static constexpr int MaxDefence = 20;

	GridCell CellUnderPointer(std::int32_t X, std::int32_t Y) const;
	// The position (1..100) of a training ground (building 133) on the cell; 0 for none.
	int TrainingGroundAt(GridCell Cell) const;
	// The map point of the placing preview of a look of the given size at a cell: centred on
	// the cell and standing on its foot. A building of the block flag over a training ground
	// stands 100 pixels higher, in the ground's small door light at LightX, LightY.
	struct PlacingPreview {
		std::int32_t MapX = 0, MapY = 0;
		bool OverTrainingGround = false;
		std::int32_t LightX = 0, LightY = 0;
	};
	PlacingPreview PreviewAt(GridCell Cell, std::int32_t Width, std::int32_t Height) const;
	void CancelPlacement();
	void PlaceNewStruct(std::int32_t X, std::int32_t Y);
	void PlaceMovedDefence(std::int32_t X, std::int32_t Y);
	void PlaceMovedByItem(std::int32_t X, std::int32_t Y);
	void FinishByItem(std::int32_t X, std::int32_t Y);
	void PlaceMovedForPoints(std::int32_t X, std::int32_t Y);
	// A left press with no placement: the building under the pointer is selected and the
	// press handed on as its release (`DropItem`); false when no building is there.
	bool PressBuilding(std::int32_t X, std::int32_t Y);
	void DropItem(int Slot);
	bool StartItemAction(int Position);
	bool AskAbortTask(std::int32_t X, std::int32_t Y);
	// A right press with no placement: the task question for a busy building, the action
	// question (demolish, move) for an idle one; false when it took nothing.
	bool RightPress(std::int32_t X, std::int32_t Y);
	void AskBuildingAction(int Position);
	void AbortTask();
	void StartMove();
	void SendMoveForPoints();
	void AskDemolish();
	void SendDemolish();
	void DemolishSelected();
	int FindWallNeighbour(int Position) const;
	void DemolishWallChain(int Position, int Side);
	bool HasDamagedNear(int Position) const;
	bool FootprintInRange(int Position, GridCell Corner, int Range) const;
	// The position whose building covers the cell under the pointer; 0 for none.
	int PositionUnderPointer(std::int32_t X, std::int32_t Y) const;
	// The position of the building a press reaches: the one whose picture this frame's hover
	// scan found under the pointer, else the one covering the cell there; 0 for none.
	int PressedPosition(std::int32_t X, std::int32_t Y) const;
	// The other building under the pointer when the pressed one's tall picture stands over
	// it (kept as the pressed building's AltSlot), else 0.
	int OverlappedPosition(int Pressed, std::int32_t X, std::int32_t Y);
	// "Select building" between two positions; OnChosen gets the chosen one.
	void AskWhichBuilding(int First, int Second, std::function<void(int)> OnChosen);
	// The footprint of a look (across, deep) anchored at a cell is free for a building.
	bool FootprintFree(std::uint16_t Look, GridCell Cell, int Stage, int Ignore) const;

	// ---- The city scene's hooks (pointer positions are screen positions).
	static constexpr int MaxMarks = 50;
	std::array<rRuinMarkRec, MaxMarks + 1> Marks {};
	std::array<TExplodeLight, MaxMarks + 1> MarkLights {};
	std::uint16_t RuinLook = 0;
	std::int32_t TargetPic = -1;
	std::int32_t GuideX = 0, GuideY = 0;
	// The guide arrow's picture (-2: the archives lack it) and its frame clock in draws.
	std::int32_t GuidePic = -1;
	std::int32_t GuideFrame = 0, GuideTick = 0;
	// The alpha of a ruin a number of milliseconds after it was first drawn.
	static std::uint8_t RuinAlpha(std::uint32_t Elapsed);
	void AddRuinMark(const rPlacedBuildingRec &Record);
	void ClearMark(int N);
	void DrawMarks();
	void DrawMarkLights();
	// The front-most building under the pointer, scanning the cells front to back.
	void UpdateHover(std::int32_t X, std::int32_t Y);
	void ClearSeeThrough();
	void MarkSeeThrough(GridCell Cell, int Depth);
	void UpdateSeeThrough(std::int32_t X, std::int32_t Y);
	ScreenPoint PreviewScreenPos(std::int32_t X, std::int32_t Y) const;
	void DrawTargetCell(std::int32_t X, std::int32_t Y);
	// The beginner guide's step 0..3; the production window's visibility and the road
	// manager's count of roads come from the caller. The guide runs only while the own city
	// holds its one building and no road.
	int GuideStep(bool ProductionShown, int RoadCount) const;
	// Places the guide for its step (by the cart's screen point on step 1, a fixed point on
	// step 2, the pointer on step 3) and gives the arrow's top-left corner;
	// nothing on step 0.
	std::optional<ScreenPoint> PlaceGuide(int Step, std::optional<ScreenPoint> Cart, std::int32_t X, std::int32_t Y);
	// The arrow's frame for this draw, then one draw on; two frames in turn, six draws each.
	std::int32_t NextGuideFrame();
	void DrawGuideArrow(int Step, std::optional<ScreenPoint> Cart, std::int32_t X, std::int32_t Y);
	// The cart's screen point as last drawn, when the city has one.
	std::optional<ScreenPoint> CartScreenPos() const;
	// The hint lines of the placing modes at the pointer, and the guide's text.
	std::vector<std::pair<std::string, ScreenPoint>> PlacementHints(std::int32_t X, std::int32_t Y, int Step) const;
	bool IsFarTarget(std::int32_t X, std::int32_t Y) const;
	// The walk by pointer found no path: the player may stand on the map point's cell when the
	// grid accepts it at the city's stage.
	bool AcceptsStandAt(std::int32_t MapX, std::int32_t MapY) const;
	static bool IsOffScreen(std::int32_t SX, std::int32_t SY, std::int32_t Width, std::int32_t Height);
	bool CellsFarApart(GridCell A, GridCell B) const;

private:
	// The moves' shared steps: the checks up to the moved record, the new cell's fit and the
	// request with its body.
	const rPlacedBuildingRec *MoveTarget(std::int32_t X, std::int32_t Y, int Mode, GridCell &Cell);
	bool MoveFits(const rPlacedBuildingRec &Moved, GridCell Cell);
	void SendMove(std::uint8_t Sub, bool WithItem, GridCell Cell);
	bool ActionAllowed() const;

public:

private:
	void Say(std::string_view Text, std::int32_t Ms) const;
	void Event(CityEvent E, std::int32_t Value = 0) const;
	void StartBurning(int Position);
	void DrawTimerBar(std::int32_t Width, std::int32_t X, std::int32_t Y);
	struct CityCosts {
		std::int32_t Ore = 0, Gold = 0, Grain = 0, People = 0;
	};
	CityCosts BuildCosts(std::uint16_t Id, int Level, int Count, bool Upgrade) const;
	CityCosts RepairCosts(std::uint16_t Id, int Level, int Durability) const;
	std::uint16_t OfferMissing(std::int32_t Ore, std::int32_t Gold, std::int32_t Grain, std::int32_t People);
	bool Reachable(GridCell From, GridCell To);
	std::uint16_t GateEndLookFor(int Position) const;
	std::uint8_t &Reach(int Column, int Row);
	bool Accepted(int Column, int Row) const;

	// 92/x handlers.
	void OnCityLoaded(net::BodyReader &Body);
	void OnStructAdded(net::BodyReader &Body);
	void OnTaskList(net::BodyReader &Body);
	void OnTaskStarted(net::BodyReader &Body);
	void OnTaskTimes(net::BodyReader &Body);
	void OnStructChanged(net::BodyReader &Body);
	void OnCityStage(net::BodyReader &Body);
	void OnStructRemoved(net::BodyReader &Body);
	void OnResources(net::BodyReader &Body);
	void OnStructsDestroyed(net::BodyReader &Body);
	void OnStructByte19(net::BodyReader &Body);
	void OnCityStats(net::BodyReader &Body);
	void OnTraining(net::BodyReader &Body);
	void OnMinedOre(net::BodyReader &Body);
	void OnBuildingFlags(net::BodyReader &Body);
	void OnStructState(net::BodyReader &Body);
	void OnLeaveForBattle();
	void OnReturnFromBattle();
	void OnStructMoved(net::BodyReader &Body);
	void OnMineOre(net::BodyReader &Body);
	void OnStoreWord27(net::BodyReader &Body);
	void OnCityCleared();
	void OnSub33(net::BodyReader &Body);
	// 92/x events and notices.
	void OnTaskDone(net::BodyReader &Body);
	void OnStructBroken(net::BodyReader &Body);
	void OnDisaster(net::BodyReader &Body);
	void OnRefusal(net::BodyReader &Body);
	void OnArmyCount(net::BodyReader &Body);
	void OnSearchFoundNothing(net::BodyReader &Body);
	void OnResourceGift(net::BodyReader &Body);
	void OnProtectTime(net::BodyReader &Body);
	void OnDestroyYield(net::BodyReader &Body);
	void OnTaxReceived(net::BodyReader &Body);
	void OnPopulationChange(net::BodyReader &Body);
	void OnHadesRepelled(net::BodyReader &Body);
	void OnCityLogEntry(net::BodyReader &Body);

	CityHost *host_ = nullptr;
	CityGrid *grid_ = nullptr;
	// The positions the hover scan meets, front to back and each once, kept with the grid's
	// revision and the stage they came from: the scan runs every frame over unchanged cells.
	struct HoverOrder {
		const CityGrid *Grid = nullptr;
		std::uint64_t Revision = 0;
		int Stage = 0;
		std::vector<int> Positions;
	} hoverOrder_;
	const std::vector<int> &HoverPositions(int Stage);
	const TFBuilding *buildings_ = nullptr;
	TFBuilding *mutableBuildings_ = nullptr;
	const TFNpc *npcs_ = nullptr;
	TSwmData *elements_ = nullptr;
};

} // namespace orvel
