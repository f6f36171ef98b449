// "house-storage": the sample house with a bookcase, the home computer, a door plate, a
// bed and a teleport piece beside its cupboard, a Blue Herb stack and a hand cart in the bag and a Guard partner.
// The cupboard's put and take (62/41, 62/42) and the door plate (62/45, 62/46) come back
// as their echoes, "park" opens the parking (23/157), a park (23/92) is answered with the
// four places (23/153), a house shape (65/12) with its result (23/158), and the
// computer's order (64/2) runs to its end: the partner assigned (64/10), started, done.
#pragma once

#include "SampleScript.h"
#include "scripted_server/ScriptedServer.h"

namespace orvel::sample {

void InstallHouseStorageScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-doorplates": "house-storage" answering a door plate text with a list of three plates
// whose second names nobody (ScenarioHouseDoorplates.cpp).
void InstallHouseDoorplatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
