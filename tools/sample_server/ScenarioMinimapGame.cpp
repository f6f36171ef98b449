// The "minimap-game" scenario of the sample server: the own character, at level 20, enters
// the meadow (10003), whose minimap frame shows the large shortcut panel with its game
// button.
#include <string>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

void InstallMinimapGameScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	SamplePlayerRecord own = SampleOwnCharacter();
	own.map = 10003;
	own.level = 20;
	InstallSignIn(server, false, {}, PlayerRecordBody(SampleOwnRecordKind, own));
}

} // namespace orvel::sample
