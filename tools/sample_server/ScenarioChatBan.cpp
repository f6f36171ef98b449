// "chat-ban": "friends", where the chat line "ban" brings the player's own chat ban (16/7:
// a ban of 5 minutes on whispers), "lift" its end (16/8) and "wolf ban" the notice that
// another player, Wolf (id 3), was muted (16/3: Wolf muted by Wolf, a kind-1 mute).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

namespace {
// The guild scenario's Wolf, who stands beside the player.
constexpr char kChatBanWolfId = 3;
} // namespace

void InstallChatBanScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallFriendsScenario(server, config);
	// The newest rule answers: "ban", "lift" and "wolf ban" here, every other line as in "friends".
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) {
		const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
		if (line == "ban") return std::vector<std::string> { std::string { 16, 7, 2, 4, 5, 0, 0, 0 } };
		if (line == "lift") return std::vector<std::string> { std::string { 16, 8 } };
		if (line == "wolf ban")
			return std::vector<std::string> { std::string { 16, 3, kChatBanWolfId, 0, 0, 0, 1, kChatBanWolfId, 0, 0, 0 } };
		return FriendsChatAnswer(body).value_or(std::vector<std::string> {});
	});
}

} // namespace orvel::sample
