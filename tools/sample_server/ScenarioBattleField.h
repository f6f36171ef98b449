// The battle field's scenario of the sample server.
#pragma once

#include "SampleScript.h"

namespace orvel::sample {

// Like the eight installers below, puts the base sample script in first, then ties its whole
// battle to one request, the choice of a character slot, sending the own record before the battle
// entry.
void InstallBattleFieldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleStructuresScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleStructureTipScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleExpGainScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleGoalsHiddenScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// Passes 100 HP for the enemy, since the entry's default of 0 brings it in fallen.
void InstallBattleGoalMarkScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleWarResultScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// Own side 2 puts the enemy on side 1.
void InstallBattleSpecialGoalsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleSceneMapScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
