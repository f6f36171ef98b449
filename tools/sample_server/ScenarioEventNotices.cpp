// The "event-notices" scenario of the sample server: the player enters the glade (10005),
// whose NPC slot 1 stands by the gate. Chat lines bring the server's event notices: "hop"
// makes the NPC of slot 1 hop (20/46), "tgc" answers a contest registration with result 3
// (20/42 code 2), "level" tells the player's new level 12 (20/42 code 5), "meadow" moves the
// player onto the meadow (10003), whose minimap frame shows, and "news" makes the minimap's
// forum button blink (88/25 with 0).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleEventResults.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kNoticesGlade = 10005, kMeadow = 10003;

std::string EventNoticeBody(std::uint8_t code, std::uint32_t value)
{
	std::string b = Head(kEventsKind, 42);
	b.push_back(static_cast<char>(code));
	PutLe(b, value, 4);
	return b;
}

} // namespace

void InstallEventNoticesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleMapChangeBody(kNoticesGlade, 400, 300) }; });
	server.Respond(scripted::KindSub(kChatKind, 2), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view word = body.substr(std::min<std::size_t>(2, body.size()));
		if (word == "hop") {
			std::string b = Head(kEventsKind, 46);
			Put16(b, 1);
			return { b };
		}
		if (word == "tgc") return { EventNoticeBody(2, 3) };
		if (word == "level") return { EventNoticeBody(5, 12) };
		if (word == "meadow") return { SampleMapChangeBody(kMeadow, 400, 300) };
		if (word == "news") return { Bytes({ 88, 25, 0 }) };
		return {};
	});
}

} // namespace orvel::sample
