// The main interface's scenarios of the sample server.
#pragma once

#include "SampleScript.h"

namespace orvel::sample {

void InstallHudScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallDisconnectScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallUpdateScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
