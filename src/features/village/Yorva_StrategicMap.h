// The strategic map window `TVillageStrategicMap` (village subsystem): the 50 by 50 world
// drawn from one fixed map picture with its minimap, a marker for every village and NPC
// base, the reservation flags, the obstacle grid, the target menu with the attack
// planning, the player's three army slots with their marches and the attacker figures.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

class THuman;
class TOccupyImage;
class TStructManage;
class TWorldVillageManage;
class WorldVillageHost;

// Half a cell: added to a cell's corner to reach its centre.
inline constexpr std::int32_t kCellCenterX = 40, kCellCenterY = 32;
inline constexpr std::int32_t kMapPicWidth = 4032, kMapPicHeight = 3200;
inline constexpr std::int32_t kMiniWidth = 252, kMiniHeight = 200;
inline constexpr std::int32_t kViewWidth = 448, kViewHeight = 464;
inline constexpr std::int32_t kMapTileCols = 63, kMapTileRows = 50;
inline constexpr double kMarchStep = 5.0 / 6.0;
// TColor keeps red in the low byte.
inline constexpr TColor kWhite = 0xFFFFFF, kBlue = 0xFF0000, kRed = 0x0000FF, kBlack = 0;

// A picture of the cache drawn whole by its name, black transparent.
void DrawNamedPic(std::string_view Name, std::int32_t X, std::int32_t Y);

// A village or base marker: its cell on the map picture and how the view cuts it.
struct TMapVillage {
	std::uint16_t PixelX = 0, PixelY = 0, MiniX = 0, MiniY = 0;
	std::int32_t VillageIndex = 0;
	std::uint8_t Marked = 0;
	std::uint8_t ClipX = 0, ClipY = 0, ClipMode = 0;
	std::int32_t Left = 0, Top = 0, Width = 79, Height = 63;
	bool Visible = false, Hover = false;
	std::string PicName = "Icon_Village";

	void SetCell(int CellX, int CellY);
	bool Over(std::int32_t X, std::int32_t Y) const
	{
		return Visible && X >= Left && X < Left + Width && Y >= Top && Y < Top + Height;
	}
};

// Where the view puts a 79 by 63 marker whose cell corner is at (Px, Py): its clip mode 0..8
// and amounts and its screen place, or hidden.
struct MarkerPlace {
	bool Visible = false;
	std::uint8_t Mode = 0, ClipX = 0, ClipY = 0;
	std::int32_t Left = 0, Top = 0;
};
MarkerPlace PlaceMarkerInView(
    std::int32_t Px, std::int32_t Py, std::int32_t Vx, std::int32_t Vy, std::int32_t Sx0, std::int32_t Sy0);
// The width, height and source rectangle (left, top, right, bottom) a clip mode draws of a
// picture of the base size W0 by H0.
struct MarkerCut {
	std::int32_t Width = 0, Height = 0, SrcLeft = 0, SrcTop = 0, SrcRight = 0, SrcBottom = 0;
};
MarkerCut CutMarker(std::uint8_t Mode, std::uint8_t ClipX, std::uint8_t ClipY, std::int32_t W0, std::int32_t H0);

// The route between two markers' corners by the edge rule: start and end map positions.
struct MarchRoute {
	std::int32_t StartX = 0, StartY = 0, EndX = 0, EndY = 0;
};
MarchRoute EdgeRoute(std::int32_t Ox, std::int32_t Oy, std::int32_t Tx, std::int32_t Ty);
// Seconds a march of that route lasts at 5/6 map pixel a second.
std::int32_t MarchSecondsOf(double Dx, double Dy);
// The arrow-key direction after a key goes down or up (codes 37..40).
std::uint8_t ScrollDirAfterKeyDown(std::uint8_t Dir, std::uint16_t Key);
std::uint8_t ScrollDirAfterKeyUp(std::uint8_t Dir, std::uint16_t Key);

// One march towards a village or a base, moving once a second, shown by a small figure that
// plays an attack pose on arrival.
struct TVillageAttacker {
	TVillageAttacker();
	~TVillageAttacker();
	TVillageAttacker(TVillageAttacker &&) noexcept;
	TVillageAttacker &operator=(TVillageAttacker &&) noexcept;

	std::int32_t Owner = 0; // the village or base it belongs to
	// Written by SetRoute and Stop only: a route puts the attacker on its map's march list.
	std::uint8_t Idle = 1;
	std::int32_t Origin = 0, Target = 0;
	std::uint8_t Threat = 0, Kind = 0, ToBase = 0, FromBase = 0;
	// 1: the figure is drawn from picture 19009, else from 19043; read on the first route.
	std::uint8_t FigureKind = 0;
	double PosX = 0, PosY = 0;
	std::int32_t StartX = 0, StartY = 0, EndX = 0, EndY = 0;
	std::int32_t TotalSteps = 0, StepsDone = 0;
	std::uint32_t LastStep = 0;
	bool Arrived = false;
	bool Ended = false;
	std::int32_t ArrivalFrames = 0;
	std::int32_t FigureX = 0, FigureY = 0; // screen
	// Made on the first route and kept for the marker's life.
	std::unique_ptr<THuman> Figure;
	// The map's list of attackers on the march (the only ones its frame steps), and whether
	// this one is on it; an attacker without a list is stepped by whoever holds it.
	std::vector<TVillageAttacker *> *Marching = nullptr;
	bool Listed = false;

	static constexpr std::int32_t FigurePicture = 19009, OtherFigurePicture = 19043;

	// Starts a march from the source corner (or, FromCentre, the reported centre position) to
	// the target corner; a route whose ends coincide changes nothing.
	void SetRoute(std::int32_t Sx, std::int32_t Sy, std::int32_t Tx, std::int32_t Ty, std::int32_t TargetIndex,
	    std::uint8_t RouteByte, bool FromCentre, std::uint32_t Now);
	void Stop();
	// One step when more than a second has passed since the last.
	void Tick(std::uint32_t Now);
	// The attack pose of the frames after arrival: up into the attack group for 28 frames,
	// then back; true on the frames the strike is heard (0 and 10).
	bool StepAttackPose();
	// The figure's and the marker's screen place from the map window's corner and view.
	void UpdateScreenPos(std::int32_t WindowX, std::int32_t WindowY, std::int32_t ViewLeftPx, std::int32_t ViewTopPx);
	// The arrived figure; who attacks is the map's hover caption.
	void DrawArrived() const;
	bool PointerOverFigure(std::int32_t PointerX, std::int32_t PointerY) const;
	std::int32_t Remaining() const { return TotalSteps - StepsDone; }
	std::string RemainingText() const;
};

// One of the player's three armies.
struct ArmySlot {
	std::uint8_t Active = 0, Mode = 0, ToBase = 0, Forces = 0, EntryMark = 0, Arrived = 0;
	std::uint16_t Target = 0;
	std::int32_t Timers = 0;
	double PosX = 0, PosY = 0;
	std::int32_t Seconds = 0, Elapsed = 0;
	std::int32_t FigX = 0, FigY = 0, WalkX = 0, WalkY = 0; // map pixels
	std::int32_t ScreenX = 0, ScreenY = 0;
	std::uint8_t Stopped = 1;
	// The marching figure (the attackers' look 19043), made with the window; its motion is
	// the action code the orders and the arrival's strike set.
	std::shared_ptr<THuman> Figure;
};

class TVillageStrategicMap : public TJarvo_Form {
public:
	TVillageStrategicMap();
	~TVillageStrategicMap() override;

	static void SetHost(WorldVillageHost *Host);
	static WorldVillageHost *Host();

	// ---- The picture files (read at creation; the map window works without them).
	void LoadMapPicture(std::string_view Path);
	void LoadBlockGrid(std::string_view Path);
	// Written to a temporary file renamed over the old, so a failed save changes nothing.
	bool SaveBlockGrid(std::string_view Path) const;
	std::string MapPicturePath, BlockGridPath;

	// ---- Framework slots.
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;
	void Click() override;
	// A double click on a village whispers to its owner.
	void DblClick() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	bool PaintsWhileHidden() const override { return true; }

	// ---- View and navigation.
	void ScrollKeyDown(std::uint16_t Key);
	void ScrollKeyUp(std::uint16_t Key);
	void ScrollStep();
	void UpdateViewRect();
	std::int32_t ViewLeftPx() const { return ViewRectLeft * 16; }
	std::int32_t ViewTopPx() const { return ViewRectTop * 16; }
	void CentreOnOwnVillage();
	void CentreOnVillage(int Village);
	bool IsBlocked(int CellX, int CellY) const;
	bool TimePassed(std::uint32_t Ms, std::uint32_t &Last) const;
	void ResetOnLogout();
	void ClearMarks();
	void ToggleManagement() { ManagementMode = ManagementMode != 0 ? 0 : 1; }
	void SetSearchHighlight(int Village);
	void UpdateAllianceChecks();
	void ToggleAllianceCheck(int Index);

	// ---- Markers.
	void PlaceAllMarkers();
	void PlaceMarker(int Village);
	void PlaceVillages();
	void MarkVillage(int Village, int Flag);
	void MarkNpcBase(int Base, int Flag);
	void ReservationPopup(int CellX, int CellY);

	// ---- City placement and map editing.
	bool CanPlaceCity(int CellX, int CellY);
	void StartCityPlacement(std::uint16_t Kind, std::uint8_t Slot);
	void BarrierClick();
	void NewCityClick();
	void DeleteVillageClick();
	void MoveCityClick();

	// ---- Attack planning.
	void ShowTargetMenu(int Kind, int Index);
	void CloseTargetMenu() { ShowTargetMenu(0, 0); }
	void VillageOrderClick(int Tag);
	void BaseOrderClick(int Tag);
	void WatchClick();
	void RobTownClick();
	void SendMailClick();
	void VillageCancelClick();
	void BaseCancelClick();
	void ArmyFigureClick();
	void OrderOnVillage(int Order, bool FromTroopMenu);
	void OrderOnReservation(int Order, bool FromTroopMenu);
	void OrderOnNpcBase(bool FromTroopMenu);
	void ConfirmDefend();
	void VisitNpcBase(int Base);
	void CancelVillageArmies();
	void CancelBaseArmies();
	void CancelCurrentArmy();
	void RetreatFromVillage();
	void RetreatFromBase();
	int FreeArmySlot() const;
	bool HasPersonalArmy() const;
	void ClearArmy(int Slot);
	void StartArmy(int Origin, int Target, int Force, int Kind, int Slot, bool ToBase);
	void ResumeArmy(int Slot, int Origin, int Force, std::int32_t X, std::int32_t Y, int Target, bool ToBase);

	// ---- Marches.
	void BeginMarch(int Slot, bool FromReportedPosition);
	void UpdateArmies();
	// The other villages' and the bases' attackers: their steps, arrival and end.
	void TickAttackers();
	void PlaceArmyFigures();
	// The attackers that have reached their targets, with who attacks under the pointer.
	void DrawArrivedAttackers() const;
	void ShowAttacker(int From, int Target, bool ToBase, int Kind, int Slot);
	void ShowBaseAttacker(int Base, int Village);
	void ShowAttackerAt(int From, int Target, bool ToBase, int Force, int Slot, std::int32_t X, std::int32_t Y);
	void ShowBaseAttackerAt(int Base, int Village, int Slot, std::int32_t X, std::int32_t Y);
	// The incoming armies and the bases' armies on the way to the own city, to the chat.
	void ListIncomingToChat();
	void ListBaseAttacksToChat();
	void ResetVillageAttackers(int Village);
	void ResetBaseAttackers(int Base);
	// The attacker of a village 1..2000 or base 1..10 and slot 1..3.
	TVillageAttacker &Attacker(int Village, int Slot) { return villageAttackers_[Idx(Village, Slot)]; }
	TVillageAttacker &BaseAttacker(int Base, int Slot) { return baseAttackers_[(Base - 1) * 3 + Slot - 1]; }
	// Seconds left before the next attack on a village or base marker.
	std::int32_t AttackSecondsLeft(int Index, bool IsBase) const;

	// ---- State.
	std::array<std::uint8_t, 51 * 51> BlockGrid {}; // [X * 51 + Y]
	std::uint8_t &Block(int X, int Y) { return BlockGrid[static_cast<std::size_t>(X * 51 + Y)]; }
	std::uint8_t Block(int X, int Y) const { return BlockGrid[static_cast<std::size_t>(X * 51 + Y)]; }
	std::vector<std::uint16_t> MapBits, MiniMapBits;
	std::array<TMapVillage, 2001> VillageMarkers {};
	std::array<TMapVillage, 11> NpcBaseMarkers {};
	std::array<ArmySlot, 4> Armies {};
	std::int32_t ViewCenterX = 98, ViewCenterY = 62;
	std::int32_t ViewRectLeft = 84, ViewRectTop = 48;
	std::uint8_t EditBordersMode = 0, AddVillageMode = 0, DeleteVillageMode = 0, MoveCityMode = 0;
	std::uint8_t PlacingCity = 0, CardPlacing = 0, ManagementMode = 0;
	std::uint8_t SearchHighlight = 0;
	std::int32_t HighlightVillage = 0;
	std::uint8_t ShowCellGrid = 0, ShowBlocks = 0, ShowGuildVillages = 0;
	std::array<std::uint8_t, 3> AllyChecks {}, AllyAvailable {};
	std::uint16_t PendingCellX = 0, PendingCellY = 0, PlaceKind = 0;
	std::uint8_t PlaceSlot = 0;
	std::uint16_t SelectedVillage = 0, SelectedNpcBase = 0;
	std::uint8_t ReservationX = 0, ReservationY = 0;
	std::uint8_t ScrollDir = 0, MiniMapDragging = 0;
	std::uint8_t BlinkA = 0, BlinkB = 0;
	std::uint32_t BlinkTime = 0, ArmyStepTime = 0;
	std::uint8_t CityUnderAttack = 0;
	std::uint16_t OwnVillage = 0;
	std::uint8_t CurrentArmy = 0, DefendFromTroopMenu = 0, OpenedForAttack = 0, RecenterOnShow = 1;
	// The bag slot of the move item the city was opened with (0 = none).
	std::uint8_t MoveItemSlot = 0;
	// The texts the last frame's list passes wrote (threats first, then own armies).
	std::vector<std::string> ThreatLines, ArmyLines;

	// The target menu's buttons.
	TJarvo_Button *RobTownBtn = nullptr, *AttackBtn = nullptr, *WatchBtn = nullptr, *DefendBtn = nullptr;
	TJarvo_Button *GuestBtn = nullptr, *AllianceBtn = nullptr, *CancelBtn = nullptr;
	TJarvo_Button *BaseAttackBtn = nullptr, *BaseGuestBtn = nullptr, *BaseCancelBtn = nullptr;
	TJarvo_Button *RetreatBtn = nullptr, *BaseRetreatBtn = nullptr, *MoveBtn = nullptr;
	TJarvo_FixedButton *MailBtn = nullptr;
	TJarvo_Button *BarrierBtn = nullptr, *BarriersBtn = nullptr, *NewCityBtn = nullptr, *DelVilBtn = nullptr;
	TJarvo_Button *NewVillageBtn = nullptr;
	std::array<TJarvo_FixedButton *, 3> CheckBoxes {};
	std::array<TJarvo_FixedButton *, 3> AllyBoxes {};
	// Drawn over fully shown villages that are built and protected, looping.
	TMLight VillageEffect;
	// The pointer as the last paint saw it.
	std::int32_t PointerX = 0, PointerY = 0;
	// The flag of world cell (1..50, 1..50).
	TOccupyImage &OccupyImage(int X, int Y) { return *occupyImages_[static_cast<std::size_t>((X - 1) * 50 + Y - 1)]; }

	static constexpr std::int32_t MapViewX = 27, MapViewY = 53, MiniMapX = 496, MiniMapY = 47;

private:
	static std::size_t Idx(int Village, int Slot) { return static_cast<std::size_t>((Village - 1) * 3 + Slot - 1); }
	TWorldVillageManage *Villages() const;
	TStructManage *CityOf() const;
	bool BranchCheck() const;
	bool CityCheck() const;
	bool FortCheck() const;
	bool FoodCheck(std::int32_t Troops, bool InPerson) const;
	bool AllyCheck() const;
	bool InView(std::int32_t X, std::int32_t Y) const;
	bool InMiniMap(std::int32_t X, std::int32_t Y) const;
	void CentreMini(std::int32_t X, std::int32_t Y, std::int32_t MaxX, std::int32_t MaxY);
	void PlaceMenuButton(TJarvo_GrBasic *B, std::int32_t X, std::int32_t Y);
	void HideMenuButtons();
	void FlipCheck(int Box);
	void SendVillageOrder(int Slot, int Kind);
	void DrawMapView() const;
	void DrawVillagesPass();
	void DrawBasesPass();
	void DrawReservations();
	void DrawCaptions();
	void DrawArmies();
	void DrawCellGrid() const;
	void DrawBlocks() const;
	void AttackerArrivalSound(bool Strike) const;
	std::int32_t SecondsTo(const TMapVillage &From, const TMapVillage &To) const;

	std::vector<std::unique_ptr<TOccupyImage>> occupyImages_;
	// The router of the paint pass under way, for the flags drawn by it.
	TJarvo_HInputDevice *paintInput_ = nullptr;
	std::vector<TVillageAttacker> villageAttackers_;
	std::vector<TVillageAttacker> baseAttackers_;
	// The attackers routed since they last stood idle: the frame's march step walks these,
	// not all 6,030 slots, and nothing while none marches.
	std::vector<TVillageAttacker *> marching_;
};

extern TVillageStrategicMap *VillageStrategicMap;

} // namespace orvel
