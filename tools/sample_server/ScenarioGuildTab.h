// The guild tab scenario of the sample server (ScenarioGuildTab.cpp).
#pragma once

#include <string>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

// "guild": the sign-in with the sample items, a guild of eleven led by the own character
// and two guild battle entries after the entry.
// After the entry: the sample items, the guild, its battle entries and the alliance.
std::vector<std::string> GuildTabEntryBodies();
void InstallGuildTabScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
