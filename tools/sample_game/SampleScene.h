// The sample folder's ground objects of the character scene (sample game maker).
#pragma once

#include <string>
#include <vector>

#include "support/FixtureSound.h"
#include "support/FixtureWorld.h"

namespace orvel::sample {

// The rug (layer 0) and the arch (layer 5) placed on the harbour, and their entries.
void PlaceSceneGroundObjects(std::vector<test::MapGroundObjSpec> &placed);
void AddSceneGroundObjects(std::vector<test::PackMember> &objects);
// An inner map of 1600 by 1200 pixels in 80 by 60 cells on the harbour's ground, with a
// black colour key: the house's and the city's (SampleHouse.cpp).
test::MapEntrySpec SampleInnerMapSpec(std::string label);
// The scene elements of the sample city's buildings (SampleCity.cpp).
void AddCityElements(std::vector<test::PackMember> &elements);
// The castle-editing map 10504 (the house's background, 1,600 x 1,200).
std::string SampleCastleMapBytes();

} // namespace orvel::sample
