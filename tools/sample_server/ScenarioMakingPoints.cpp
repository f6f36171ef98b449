// "making-bought": the "making" scenario, with the points purchase of a formula's missing
// resources (23/152) answered by what the points bought (88/30 with 4): two Reborn Scrolls
// for 2 points.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

void InstallMakingBoughtScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMakingScenario(server, config);
	server.Respond(scripted::KindSub(23, 152), [](std::string_view) -> std::vector<std::string> {
		std::string bought = SampleBody(88, 30, std::string(1, '\x04'));
		detail::PutU32(bought, 2);
		bought.push_back(1);
		bought.push_back(static_cast<char>(SampleRebornScroll & 0xFF));
		bought.push_back(static_cast<char>(SampleRebornScroll >> 8));
		bought.push_back(2);
		bought.push_back(0);
		return { bought };
	});
}

} // namespace orvel::sample
