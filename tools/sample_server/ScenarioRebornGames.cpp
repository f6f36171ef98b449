// The "reborn-games" scenario of the sample server: the own character at level 5 of a
// reborn job (the rules count 120 levels more), online long enough for the social window's
// game buttons.
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

void InstallRebornGamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	SamplePlayerRecord own = SampleOwnCharacter();
	own.level = 5;
	own.job = 7;
	InstallSignIn(
	    server, false, [] { return std::vector<std::string> { SampleOnlineTimeBody() }; },
	    PlayerRecordBody(SampleOwnRecordKind, own));
}

} // namespace orvel::sample
