// "house-tv": the house-life house with a game machine whose television stands two cells
// away, and a video player with no television by it.
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "ScenarioHouseLife.h"
#include "SampleTables.h"

namespace orvel::sample {

void InstallHouseTvScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseLifeScenario(server, config);
	// Pieces 14 to 16, after the house's eight and the home life's five.
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		return HouseLifeAfterEntry(
		    { { SampleGameMachine, 30, 41 }, { SampleTelevision, 30, 43 }, { SampleVideoPlayer, 34, 39 } });
	});
}

} // namespace orvel::sample
