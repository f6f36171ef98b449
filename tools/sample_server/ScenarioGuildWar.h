// The guild-war scenario of the sample server (ScenarioGuildWar.cpp).
#pragma once

#include <string>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

// The weekly war's first announcement (70/1 code 4).
std::string GuildWarAnnouncement();
// A battle application (11/2) answered with the war's result: the Hawks own the castle.
void InstallGuildWarAnswers(scripted::ScriptedServer &server);
// "guild-war": the own character moved onto the castle city 10065; the war announced and
// started, the defender guild and names, the castle owner, two mercenary battles, the
// monster siege and two bulletin lines; an application ends the war.
void InstallGuildWarScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
