// The sample server's scenarios of the player state and game rules.
#include "SampleLogin.h"
#include "SamplePetBonds.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

void InstallPetBondSample(scripted::ScriptedServer &server)
{
	// Slot 1's entry keeps the characters' answer (the record, then the scene ready) and
	// adds the bond table and one change.
	server.Answer(scripted::Prefix(std::string { static_cast<char>(SampleLoginKind), 2, 1 }),
	    { SampleOwnRecordBody(), SampleBody(5, 4), SamplePetBondTableBody(), SamplePetBondValueBody(1, 250, 1, true) });
}

void InstallRulesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server);
	// The Kitty (pet kind 1) joins first, so the notice names it. The same change twice:
	// the second finds the value at 100 already and shows nothing.
	InstallPetBondGreeting(server,
	    { PartnerJoins(SampleKitty), SamplePetBondValueBody(1, 250, 1, true), SamplePetBondValueBody(1, 250, 1, true) });
}

} // namespace orvel::sample
