// The sample folder's travel maps (sample game maker): the meadow and the pass, scene maps
// carrying the layout block that shows the minimap frame, with their background pictures.
#pragma once

#include <vector>

#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSound.h"

namespace orvel::sample {

// A picture whose rows go from one colour to another (SampleWorld.cpp).
std::vector<test::Rgb> WorldGradient(int width, int height, test::Rgb top, test::Rgb bottom);

// Adds "10003.Map" and "10004.Map" to the ground pack and their pictures to the map archive.
void AddTravelMaps(std::vector<test::PackMember> &maps, test::FixtureArchive &pictures);

} // namespace orvel::sample
