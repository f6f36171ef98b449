// The battle organisation's scenario of the sample server: after the world entry three
// partners join the player (Guard brought out as the main pet), then the server announces
// two allies (Pony forced, Slime offered), a forbidden list and opens the organisation for
// a team of two. "battle-organisation-event" does the same on the event map 10507.
#pragma once

#include "SampleScript.h"

namespace orvel::sample {

void InstallBattleOrgScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleOrgEventScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
