// The "mall-games" scenario: the item mall of "mall" whose entry also opens the mall's game
// page (75/7 with the open flag 1).
#include <string>

#include "SampleScript.h"

namespace orvel::sample {

void InstallMallGamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	const std::string gamePageOpen { 75, 7, 1 };
	InstallMallScenarioWith(server, config, { gamePageOpen });
}

} // namespace orvel::sample
