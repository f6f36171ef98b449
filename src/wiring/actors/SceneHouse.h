// The house scene's view of the running client (wiring).
#pragma once

#include <cstdint>

namespace orvel {

class SceneHouse;
class TGdUtensil;

// The one house view the scene host hands out.
SceneHouse &ShellHouseForScene();
// The number in the name of a placed utensil's picture (odd numbers are mirrored).
std::int64_t UtensilPictureNumber(const TGdUtensil &utensil);

} // namespace orvel
