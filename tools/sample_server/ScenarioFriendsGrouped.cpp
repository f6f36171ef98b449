// The "friends-grouped" scenario: "friends" on server 1012, a server of a group (the flag
// byte of 1/9 set), where the friend list keeps the levels and jobs the server reports.
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

void InstallFriendsGroupedScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallFriendsScenario(server, config);
	// The newest rule answers: this server information replaces the sign-in's.
	server.Answer(scripted::Kind(0), { SampleServerInfoBody(1012, "Sample server", true) });
}

} // namespace orvel::sample
