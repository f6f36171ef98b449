// The player's city in the running client (composition root): the one city manager and what
// the scene, the send states and the world entry ask of it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/housing/DiamondGrid.h"
#include "world/CellGrid.h"

namespace orvel {

class TStructManage;
class SceneCity;
class TArchitectureMng;

// The city manager made by the manager factory; nullptr before the main window's step e10.
TStructManage *WiredCity();
// The same without setting its tables again: for reads of its own buildings only, which
// the depth list makes for each of the 100 positions every frame.
TStructManage *WiredCityBuildings();
// The local player's city-protection flags of 92/33/1 (item 34210): running, and its
// second state.
struct CityProtection {
	bool active = false, second = false;
};
CityProtection CityProtectionFlags();
// The city scene's view of the city while the player stands on a city map, else nullptr.
SceneCity *WiredSceneCity();
// The city's share of the scene's manager passes.
void CityManagerPasses();
// The current and full durability of the building in a slot 1..100; none for an empty slot.
std::optional<std::pair<std::int32_t, std::int32_t>> CityBuildingDurability(std::int32_t Slot);
// The parameter bytes of the city's kind-92 requests.
std::string CityRequestBody();
// The city's share of the world entry's village reset.
void ResetCityForEntry();
// The local player's building placement manager, and the world entry's fresh one.
TArchitectureMng *WiredArchitecture();
void RenewArchitecture();
// The main window's steps reach these managers (VillageManagers).
void InstallVillageManagers(bool On);
// The player's walk through the city between two map points: the map points of the path's
// cells, empty when there is none.
std::vector<GridPoint> CityWalkPath(std::int32_t FromX, std::int32_t FromY, std::int32_t ToX, std::int32_t ToY);

// The building windows' classes and host; a building item armed for the next press on a
// building (mode 5 move, 6 finish).
void RegisterCityWindowClasses();
bool ArmCityItem(int Slot, int Mode);
// A city card item used from the bag: the city card window for its slot.
bool OpenVillageCard(int Slot);
class TJarvo_GrBasic;
// The building information pop-up of the building windows, after each frame's hover pass.
void CityBuildingInfoHover(TJarvo_GrBasic *Under);
// The city's sends and questions, shared by the city and its windows.
void SendCityMessage(std::uint8_t Kind, std::uint8_t Sub);
void AskCityQuestion(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel);
// The dialogue boxes the strategy questions use besides the main one, by their globals.
inline constexpr std::string_view kStrategyDialog = "StrategyDialog";
inline constexpr std::string_view kRansomDialog = "RansomDialog";
inline constexpr std::string_view kMoveForPointsDialog = "MoveForPointsDialog";
inline constexpr std::string_view kSecondDialogue = "Jarvo_TalkMsgFormPlus18";
class TJarvo_TalkMsgFormPlus;
// The dialogue box of that global; throws when the windows never made it.
TJarvo_TalkMsgFormPlus &NamedTalkBox(std::string_view Global);
// A question with OK and Cancel in the box of that global.
void AskInCityBox(std::string_view Global, std::string_view Text, std::function<void()> OnOk,
    std::function<void()> OnCancel);
class TJarvo_FixedButton;
// A shown question's button takes another picture of the same size.
void SetTalkButtonPicture(TJarvo_FixedButton *Button, std::string_view Picture);
// The texts the building windows stage for 23/147, 23/151 and 92/7.
std::string CityCompletionText();
std::string CityBuyText();
std::string CityChangeText();

class TWorldVillageManage;
class TRoadManage;
namespace net {
class BodyReader;
class ReceiveRegistry;
}
// The road manager made by its factory, linked to the city, its grid and the tables.
TRoadManage *WiredRoads();
void InstallRoadManagerFactory(bool On);
// 92/12 to 92/15.
void ReceiveRoadMessage(net::BodyReader &Body);
// The scene's per-frame road work: the refresh timer, then the townspeople.
void StepRoads();
// The road pieces and townsperson N drawn with the map view's origin; the edit mode's prompt.
void DrawRoads(std::int32_t ViewLeft, std::int32_t ViewTop);
void DrawRoadWalker(int N, std::int32_t ViewLeft, std::int32_t ViewTop);
void DrawRoadModePrompt(std::uint8_t EditMode);
class THuman;
struct TownFigure;
// A townsperson drawn with the figure kept for it (made on first use).
// A road worker at work is drawn lifted (TRoadManage::WorkOffsetY).
void DrawTownFigure(std::unique_ptr<THuman> &Figure, const TownFigure &F, std::int32_t ViewLeft, std::int32_t ViewTop,
    bool RoadWorker = false);

class CityClock;
// The townspeople's frame clock, tick count and one seeded source of draws.
CityClock &CityTownClock();
class TFarmerManage;
class TAirManage;
class TStudentManage;
// The inhabitants' managers made by their factories, linked to the city and its grid.
TFarmerManage *WiredFarmers();
TAirManage *WiredAirUnits();
TStudentManage *WiredStudents();
void InstallInhabitantFactories(bool On);
// Inhabitant N of a kind drawn in the city scene; the students of the school at a position.
void DrawFarmer(int N, std::int32_t ViewLeft, std::int32_t ViewTop);
void DrawAirUnit(int N, std::int32_t ViewLeft, std::int32_t ViewTop);
void DrawStudentsOf(int Position, std::int32_t ViewLeft, std::int32_t ViewTop);

class TCastleEdit;
// The castle layout editor made by its factory, linked to the tables; its creation-step
// factory, its two windows, 70/8, the ground pass's cell marks, the map
// view's drag pan of this frame and the editor window's chosen castle map (70/10).
TCastleEdit *WiredCastleEdit();
void InstallCastleEditor(bool On);
void RegisterCastleEditorWindows();
void ReceiveCastleEditMessage(net::BodyReader &Body);
void DrawCastleCellMarks();
std::optional<ScreenPoint> CastleEditPanStep();
std::uint8_t CastleEditWindowTarget();
// The world village manager made by the manager factory, linked to the city and the map.
TWorldVillageManage *WiredWorldVillages();
void InstallWorldVillageFactory(bool On);
void RegisterWorldVillageClasses();
void RegisterWorldVillageRoutes(net::ReceiveRegistry &Registry);
// The world entry's village reset: the village table, then the city.
void ResetVillagesForEntry();
// The city command item (34349) opens the strategic map with its bag slot as the move item.
bool OpenStrategicMapWithItem(int Slot);
class TDrobi_VillageCardManage;
// The village card manager made by its factory; its answers 92/56 to 92/58.
TDrobi_VillageCardManage *WiredVillageCards();
void InstallVillageCardFactory(bool On);
void ReceiveVillageCardMessage(net::BodyReader &Body);

struct CityPart;
// The city's public building: placed after each city load, its layers in the scene's depth
// list and their drawing, its hover test at the pointer (screen pixels), its name label, and
// a press on it (true when it took the press). The blueprint window shown or hidden, and
// its window class.
void PlacePublicBuilding();
std::vector<CityPart> PublicBuildingParts();
void PaintPublicBuilding(std::int32_t PointerX, std::int32_t PointerY);
void DrawPublicBuilding(std::uint8_t Layer);
bool PointerOnPublicBuilding();
void DrawPublicBuildingLabel();
bool PressPublicBuilding(bool Right);
void ToggleBluePrintWindow();
void RegisterBluePrintWindow();

} // namespace orvel
