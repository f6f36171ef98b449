// "city-item": a city charter (sub-kind 180) in bag cell 1. Its first use (90/50) is
// answered by an attack on the player's city beginning (92/31), which blocks the next use.
#include <string>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

void InstallCityItemScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleBagBody({ { 1, SampleCityCharter, 1 } }) }; });
	InstallItemAnswers(server);
	server.Answer(scripted::KindSub(90, 50), { std::string { 92, 31, 1, 0 } });
}

} // namespace orvel::sample
