// The "walk" scenario: the characters' entry (kind 5 after it); the walks the client reports
// (6/1) are counted: the second is answered by putting the player at a point (6/3 for its
// own id) and a move of an id nobody has (6/3, 20 pixels east of it, which the client takes
// for its own), the third by the stop order 6/2 with code 1.
// The "walk-blocked" scenario: the first walk is answered by the server's level offer that
// blocks walking (20/58 selector 1), the second by its end (selector 2).
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint32_t kUnknownPlayerId = 999;

std::string WalkPlaceBody(std::uint32_t id, std::uint16_t x, std::uint16_t y)
{
	std::string b { 6, 3 };
	detail::PutU32(b, id);
	detail::PutU16(b, x);
	detail::PutU16(b, y);
	return b;
}

} // namespace

void InstallWalkScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallCharactersScenario(server, config);
	const auto own = static_cast<std::uint32_t>(SampleOwnCharacter().id);
	auto walks = std::make_shared<std::atomic<int>>(0);
	server.Respond(scripted::KindSub(6, 1), [walks, own](std::string_view) -> std::vector<std::string> {
		const int n = ++*walks;
		if (n == 2) return { WalkPlaceBody(own, 300, 500), WalkPlaceBody(kUnknownPlayerId, 320, 500) };
		if (n == 3) return { SampleBody(6, 2, std::string(1, '\1')) };
		return {};
	});
}

void InstallWalkBlockedScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallCharactersScenario(server, config);
	auto walks = std::make_shared<std::atomic<int>>(0);
	server.Respond(scripted::KindSub(6, 1), [walks](std::string_view) -> std::vector<std::string> {
		const int n = ++*walks;
		// The level offer's selector: 1 opens it (walking blocked), 2 closes it.
		if (n == 1) return { SampleBody(20, 58, std::string(1, '\1')) };
		if (n == 2) return { SampleBody(20, 58, std::string(1, '\2')) };
		return {};
	});
}

} // namespace orvel::sample
