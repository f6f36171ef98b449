// The travel windows' host in the running client, and the small map's view of a scene map.
#pragma once

#include "features/travel/TravelHost.h"

namespace orvel {

class TMap;

// The scene map as the small map reads it: its pieces, ground objects and layout cells.
SmallMapScene TravelSceneOf(const TMap &map);
TravelHost &TravelWiringHost();

} // namespace orvel
