// The "star-gain" scenario: the glade's talking NPC (slot 1) clicked (20/1) says a line and
// gives the player a star (15/20, star 3 from map NPC 1) in the same answer. The star holds
// the event until the star sky is seen: a request for the next result (20/6) would end the
// event (20/8).
#include <string>
#include <vector>

#include "SampleEventResults.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kStarGlade = 10005;

// 15/20: a star gained from a map NPC's slot.
std::string StarGainBody(std::uint8_t star, std::uint8_t npcSlot)
{
	std::string b = SampleBody(15, 20);
	b.push_back(static_cast<char>(star));
	b.push_back(static_cast<char>(npcSlot));
	return b;
}

} // namespace

void InstallStarGainScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleMapChangeBody(kStarGlade, 400, 300) }; });
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 1, 3, 1, 1, 0, 10003 }), StarGainBody(3, 1) });
	server.Answer(scripted::KindSub(kEventsKind, 6), { SampleBody(kEventsKind, 8) });
}

} // namespace orvel::sample
