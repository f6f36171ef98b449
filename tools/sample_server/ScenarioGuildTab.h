// The guild tab scenario of the sample server (ScenarioGuildTab.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

// "guild": the sign-in with the sample items, a guild of eleven led by the own character
// and two guild battle entries after the entry.
// After the entry: the sample items, the guild, its battle entries and the alliance.
std::vector<std::string> GuildTabEntryBodies();
// The own character's guild tag (the Hawks, 39/9) and the alliance list (43/4) with the
// Hawks holding Stronghold.
std::vector<std::string> HawksHoldingBodies(std::uint16_t stronghold);
void InstallGuildTabScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
