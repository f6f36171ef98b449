// The "stall-and-house" scenario: a neighbour stands beside the own character after the
// entry; the player's first walk (6/1) is answered by the player's item stall opening
// (23/30, with one bag slot on sale) and the neighbour's house beside the player (65/3);
// the player's first chat line takes the house away again (65/4).
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kStallNeighbourId = 3;
constexpr std::uint16_t kStallHomeItem = 36003;

std::string StallOpenedBody()
{
	std::string b { 23, 30 };
	detail::PutStr8(b, "Sample wares");
	b.push_back(1); // the first design
	b.push_back(1); // bag slot 1 for 250 gold
	detail::PutU32(b, 250);
	return b;
}

std::string NeighbourCampBody(std::uint8_t sub)
{
	std::string b { 65, static_cast<char>(sub) };
	detail::PutU32(b, static_cast<std::uint32_t>(kStallNeighbourId));
	detail::PutU16(b, kStallHomeItem);
	if (sub == 4) return b;
	detail::PutU32(b, 560); // x: right of the player
	detail::PutU32(b, 260); // y
	b.push_back(1); // the first shape of set 1
	b.push_back(0);
	return b;
}

} // namespace

void InstallStallHouseScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord neighbour;
	neighbour.id = kStallNeighbourId;
	neighbour.name = "Neighbour";
	neighbour.x = 240;
	neighbour.y = 300;
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), SampleBody(5, 4), PlayerRecordBody(4, neighbour) });
	server.Answer(scripted::KindSub(6, 1), { StallOpenedBody(), NeighbourCampBody(3) }, 1);
	server.Answer(scripted::KindSub(2, 2), { NeighbourCampBody(4) }, 1);
}

} // namespace orvel::sample
