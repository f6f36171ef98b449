// The player's city in the running client (composition root): the one city manager and what
// the scene, the send states and the world entry ask of it.
#pragma once

#include <cstdint>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace orvel {

class TStructManage;
class SceneCity;

// The city manager made by the manager factory; nullptr before the main window's step e10.
TStructManage *WiredCity();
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

// The building windows' classes and host; the main window's city press links; a building
// item armed for the next press on a building (mode 5 move, 6 finish).
void RegisterCityWindowClasses();
void InstallCityPressLinks(bool On);
bool ArmCityItem(int Slot, int Mode);
class TJarvo_GrBasic;
// The building information pop-up of the building windows, after each frame's hover pass.
void CityBuildingInfoHover(TJarvo_GrBasic *Under);
// The city's sends and questions, shared by the city and its windows.
void SendCityMessage(std::uint8_t Kind, std::uint8_t Sub);
void AskCityQuestion(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel);
// The texts the building windows stage for 23/147, 23/151 and 92/7.
std::string CityCompletionText();
std::string CityBuyText();
std::string CityChangeText();

class TWorldVillageManage;
namespace net {
class ReceiveRegistry;
}
// The world village manager made by the manager factory, linked to the city and the map.
TWorldVillageManage *WiredWorldVillages();
void InstallWorldVillageFactory(bool On);
void RegisterWorldVillageClasses();
void RegisterWorldVillageRoutes(net::ReceiveRegistry &Registry);
// The world entry's village reset: the village table, then the city.
void ResetVillagesForEntry();
// The city command item (34349) opens the strategic map with its bag slot as the move item.
bool OpenStrategicMapWithItem(int Slot);

} // namespace orvel
