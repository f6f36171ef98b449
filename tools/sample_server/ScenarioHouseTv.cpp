// "house-tv": the house-life house with a game machine whose television stands two cells
// away, and a video player with no television by it; "house-video": a video player with a
// television beside it.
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

void InstallHouseVideoScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseLifeScenario(server, config);
	// Pieces 14 and 15, after the house's eight and the home life's five.
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		return HouseLifeAfterEntry({ { SampleVideoPlayer, 34, 39 }, { SampleTelevision, 35, 39 } });
	});
}

} // namespace orvel::sample
