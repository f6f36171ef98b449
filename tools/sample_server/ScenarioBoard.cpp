// The "board" scenario: the message board opens with the first keep-alive in the world
// (36/4 with no rows, 36/3). A message left (36/1) comes back as the player's own row
// (36/5); the chat line "look" changes the player's first look code (23/53), which the
// own row's figure follows. The chat line "news" sets an announcement (36/2) and shows it (36/1).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

void InstallBoardScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	const std::string keepAlive(1, static_cast<char>(201));
	server.Answer(scripted::Kind(201), { keepAlive, SampleBody(36, 4), SampleBody(36, 3) }, 1);
	server.Respond(scripted::KindSub(36, 1), [](std::string_view body) -> std::vector<std::string> {
		std::string row = SampleBody(36, 5);
		detail::PutU32(row, static_cast<std::uint32_t>(SampleOwnCharacter().id));
		const double when = 46357.5 + 5.0 / 1440.0; // 2026/12/1 PM12:05
		std::uint64_t bits = 0;
		std::memcpy(&bits, &when, sizeof bits);
		for (int i = 0; i < 8; ++i)
			row.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
		row += body.substr(std::min<std::size_t>(2, body.size()));
		return { row };
	});
	server.Respond(scripted::Kind(2), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view said = body.substr(std::min<std::size_t>(2, body.size()));
		if (said == "news") return { SampleBody(36, 2) + "Harbour closed at dusk", SampleBody(36, 1) };
		if (said != "look") return {};
		std::string change = SampleBody(23, 53);
		detail::PutU32(change, static_cast<std::uint32_t>(SampleOwnCharacter().id));
		detail::PutU32(change, 111111111);
		return { change };
	});
}

} // namespace orvel::sample
