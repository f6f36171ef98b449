// The player's city in the running client (composition root): the one city manager and what
// the scene, the send states and the world entry ask of it.
#pragma once

#include <string>

namespace orvel {

class TStructManage;
class SceneCity;

// The city manager made by the manager factory; nullptr before the main window's step e10.
TStructManage *WiredCity();
// The city scene's view of the city while the player stands on a city map, else nullptr.
SceneCity *WiredSceneCity();
// The city's share of the scene's manager passes.
void CityManagerPasses();
// The parameter bytes of the city's kind-92 requests.
std::string CityRequestBody();
// The city's share of the world entry's village reset.
void ResetCityForEntry();

} // namespace orvel
