// "scene-maps": the own character on the harbour is moved by its chat lines, one scene a
// line: into an instance of the meadow (63001), its house (63502; its contents, none, and
// its owner, the own character, arrive first by 62/4), its city (61001) and a stronghold
// of the second instance range (63251, sent at (100, 100): the client puts the player at
// its fixed point) that the own guild, the Hawks, holds (39/9 and 43/4 first). The house
// and the stronghold are then announced ready (kind 5) so their titles show. Each lies on
// a map of its own kind, drawn from the maps a game folder holds. A fifth line brings it to
// the peak (10006), whose title is a banner picture.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"
#include "ScenarioGuildTab.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kInstance = 63001, kHouse = 63502, kCity = 61001, kStronghold = 63251, kPeak = 10006;

} // namespace

void InstallSceneMapsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	// The newest rule answers first: so the chat lines' answers stand here last to first.
	server.Answer(scripted::Kind(kChatKind), { SampleMapChangeBody(kPeak, 400, 300), SampleBody(5, 4) }, 1);
	std::vector<std::string> stronghold = HawksHoldingBodies(kStronghold);
	stronghold.push_back(SampleMapChangeBody(kStronghold, 100, 100));
	stronghold.push_back(SampleBody(5, 4));
	server.Answer(scripted::Kind(kChatKind), stronghold, 1);
	server.Answer(scripted::Kind(kChatKind), { SampleMapChangeBody(kCity, 1300, 700) }, 1);
	// 62/4: the house's contents (none) with its owner, the own character.
	std::string house = SampleBody(62, 4);
	detail::PutU32(house, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	server.Answer(scripted::Kind(kChatKind), { house, SampleMapChangeBody(kHouse, 592, 619), SampleBody(5, 4) }, 1);
	server.Answer(scripted::Kind(kChatKind), { SampleMapChangeBody(kInstance, 400, 300) }, 1);
}

} // namespace orvel::sample
