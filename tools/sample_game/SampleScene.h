// The sample folder's ground objects of the character scene (sample game maker).
#pragma once

#include <vector>

#include "support/FixtureSound.h"
#include "support/FixtureWorld.h"

namespace orvel::sample {

// The rug (layer 0) and the arch (layer 5) placed on the harbour, and their entries.
void PlaceSceneGroundObjects(std::vector<test::MapGroundObjSpec> &placed);
void AddSceneGroundObjects(std::vector<test::PackMember> &objects);
// The scene elements of the sample city's buildings (SampleCity.cpp).
void AddCityElements(std::vector<test::PackMember> &elements);

} // namespace orvel::sample
