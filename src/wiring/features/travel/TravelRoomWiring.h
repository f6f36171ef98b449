// The instance and GPS windows' host in the running client, and their window classes.
#pragma once

#include "features/travel/RoomHost.h"

namespace orvel {

TravelRoomHost &TravelRoomWiringHost();
void RegisterTravelRoomWindowClasses();

} // namespace orvel
