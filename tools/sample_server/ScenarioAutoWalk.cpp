// The "auto-walk" scenario of the sample server: the chat line "walk" is answered with
// 23/39, which starts the player's auto-walk as the auto-play window does; the player walks
// his figure of eight from where he stands and sends the routes (6/1).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

void InstallAutoWalkScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server);
	server.Respond(scripted::Kind(kChatKind), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		if (text.find("walk") == std::string_view::npos) return {};
		return { std::string { 23, 39 } };
	});
}

} // namespace orvel::sample
