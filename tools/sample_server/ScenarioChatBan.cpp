// "chat-ban": "friends", where the chat line "ban" brings the player's own chat ban (16/7:
// a ban of 5 minutes on whispers) and "lift" its end (16/8).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

void InstallChatBanScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallFriendsScenario(server, config);
	// The newest rule answers: "ban" and "lift" here, every other line as in "friends".
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) {
		const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
		if (line == "ban") return std::vector<std::string> { std::string { 16, 7, 2, 4, 5, 0, 0, 0 } };
		if (line == "lift") return std::vector<std::string> { std::string { 16, 8 } };
		return FriendsChatAnswer(body).value_or(std::vector<std::string> {});
	});
}

} // namespace orvel::sample
