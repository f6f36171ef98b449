// The "mall-games" scenario: the item mall of "mall" whose entry also opens the mall's game
// page (75/7 with the open flag 1). "mall-egg": its entry also shows the egg window with the
// kitty egg (75/10).
#include <string>

#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

void InstallMallGamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	const std::string gamePageOpen { 75, 7, 1 };
	InstallMallScenarioWith(server, config, { gamePageOpen });
}

void InstallMallEggScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	// One entry: item, count, chance (a word each but the count), the marked byte.
	std::string contents { 75, 10, 1 };
	contents += { static_cast<char>(SampleKittyEgg & 0xFF), static_cast<char>(SampleKittyEgg >> 8), 1, 100, 0, 0 };
	InstallMallScenarioWith(server, config, { contents });
}

} // namespace orvel::sample
