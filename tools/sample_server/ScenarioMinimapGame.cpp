// The "minimap-game" scenario of the sample server: the own character, at level 20, enters
// the meadow (10003), the scene ready (5/4), whose minimap frame shows the large shortcut
// panel with its game button.
#include <string>
#include <vector>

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
	// The scene ready (5/4) right after the own record, as a real server's world entry.
	InstallSignIn(
	    server, false, [] { return std::vector<std::string> { SampleBody(5, 4) }; }, PlayerRecordBody(SampleOwnRecordKind, own));
}

} // namespace orvel::sample
