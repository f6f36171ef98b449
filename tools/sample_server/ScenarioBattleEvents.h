// The sample server's scenario of the battle's field messages: "battle-events".
#pragma once

#include <string>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

// The end of a duel by the player's chat line: the experience, the fighter's leave and 11/0.
std::vector<std::string> BattleEventsEnd();
void InstallBattleEventsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
