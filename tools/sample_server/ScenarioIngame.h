// The in-game interface's scenarios of the sample server: "ingame" answers the system
// menu's switches (33/x) and the password change (35/1); "interserver" moves the player
// to the interserver on the first in-game keep-alive, and that second listener (the
// sample game's group 95 at 127.0.0.2) takes the sign-in and moves the player back;
// "interserver-names" stays there, where a player of another server is known.
#pragma once

#include <string_view>

#include "SampleScript.h"

namespace orvel::sample {

// The system menu's switches answered with 33/2, every password change with success.
void InstallIngameAnswers(scripted::ScriptedServer &server);
void InstallIngameScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallInterserverScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallInterserverNamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The rules of the interserver's own listener; false for a scenario that has none.
bool InstallInterserverListener(
    std::string_view scenario, scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
