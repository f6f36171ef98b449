// "npc-sale": the sample bag (the wood sword in slot 1, five red herbs in slot 2); the chat
// line "sell" opens the sell-to-NPC window of a goods buyer (27/3). The sale (27/2) is only
// recorded.
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"

namespace orvel::sample {

void InstallNpcSaleScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleBagBody(), SampleServerTimeBody() }; });
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(2) == "sell") return { SampleBody(27, 3) };
		return {};
	});
}

} // namespace orvel::sample
