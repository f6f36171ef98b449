// The battle manager's scenarios of the sample server: "battle-enter", "battle-watch",
// "battle-turn" and "battle-command".
#pragma once

#include "SampleScript.h"

namespace orvel::sample {

void InstallBattleEnterScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleWatchScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleTurnScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleCommandScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
