// "scene-maps": the own character on the harbour is moved by its chat lines, one scene a
// line: into an instance of the meadow (63001), its house (63501), its city (61001) and a
// stronghold of the second instance range (63251, sent at (100, 100): the client puts the
// player at its fixed point) that the own guild, the Hawks, holds (39/9 and 43/4 first),
// the stronghold's scene then announced ready (kind 5) so its title shows. Each lies on a map of its own kind, drawn from the maps a game folder holds.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioGuildTab.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kChatKind = 2;
constexpr std::uint16_t kInstance = 63001, kHouse = 63501, kCity = 61001, kStronghold = 63251;

} // namespace

void InstallSceneMapsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	// The newest rule answers first: so the chat lines' answers stand here last to first.
	std::vector<std::string> stronghold = HawksHoldingBodies(kStronghold);
	stronghold.push_back(SampleMapChangeBody(kStronghold, 100, 100));
	stronghold.push_back(SampleBody(5, 4));
	server.Answer(scripted::Kind(kChatKind), stronghold, 1);
	server.Answer(scripted::Kind(kChatKind), { SampleMapChangeBody(kCity, 1300, 700) }, 1);
	server.Answer(scripted::Kind(kChatKind), { SampleMapChangeBody(kHouse, 592, 619) }, 1);
	server.Answer(scripted::Kind(kChatKind), { SampleMapChangeBody(kInstance, 400, 300) }, 1);
}

} // namespace orvel::sample
