// The sample server's scenario of the battle test windows: "fight-test".
#pragma once

#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

void InstallFightTestScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
