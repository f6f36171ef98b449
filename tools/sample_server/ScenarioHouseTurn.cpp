// "house-turn": the house of "house-life" whose pieces move, turn and go back into the bag as
// asked: a move or turn (62/3) comes back as the same 62/3, a take-back (62/2) as the piece
// removed (62/2 with its number).
#include <string>
#include <string_view>
#include <vector>

#include "ScenarioHouseLife.h"
#include "ScenarioHouseObjects.h"

namespace orvel::sample {

void InstallHouseTurnScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseLifeScenario(server, config);
	InstallHouseObjectAnswers(server);
	server.Respond(scripted::KindSub(62, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 4) return {};
		return { std::string(body.substr(0, 4)) };
	});
}

} // namespace orvel::sample
