// The house objects of the sample server's house: the bag the pop-ups describe, the server's
// clock, the pillars of the main floor (65/11), goods on the vending machine (62/21), and the move of a placed piece answered as
// asked (62/3).
#pragma once

#include <string>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

std::vector<std::string> HouseObjectBodies();
// What the house's world entry answers (the own character of the given level).
// The pieces beyond the house's eight: item, cell x and y.
struct SampleHousePiece {
	std::uint16_t item, x, y;
};
std::vector<std::string> HouseAfterEntry(
    bool crafting, std::uint8_t level = 1, const std::vector<SampleHousePiece> &more = {});
// The house with or without its running stew (a player at work drags no piece).
void InstallHouseScenarioWith(scripted::ScriptedServer &server, const SampleServerConfig &config, bool crafting);
void InstallHouseObjectsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallHouseObjectAnswers(scripted::ScriptedServer &server);

} // namespace orvel::sample
