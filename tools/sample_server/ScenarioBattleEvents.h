// The sample server's scenario of the battle's field messages: "battle-events".
#pragma once

#include "SampleScript.h"

namespace orvel::sample {

void InstallBattleEventsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
