// The sample server's scenarios of the player state and game rules.
#include "SampleLogin.h"
#include "SamplePetBonds.h"
#include "SampleScript.h"

namespace orvel::sample {

void InstallPetBondSample(scripted::ScriptedServer &server)
{
	InstallPetBondGreeting(server, { SamplePetBondValueBody(1, 250, 1, true) });
}

void InstallRulesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server);
	// The same change twice: the second finds the value at 100 already and shows nothing.
	InstallPetBondGreeting(
	    server, { SamplePetBondValueBody(1, 250, 1, true), SamplePetBondValueBody(1, 250, 1, true) });
}

} // namespace orvel::sample
