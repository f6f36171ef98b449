// The "stall-and-house" scenario: a neighbour stands beside the own character after the
// entry; the player's first walk (6/1) is answered by the player's item stall opening
// (23/30, with one bag slot on sale) and the neighbour's battleship and house beside the
// player (65/3, the battleship first); the player's first chat line names the house in a
// removal (65/4), which takes the neighbour's first camp, the battleship, away.
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kStallNeighbourId = 3;
constexpr std::uint16_t kStallHomeItem = 36003, kStallShipItem = 36002;

std::string StallOpenedBody()
{
	std::string b { 23, 30 };
	detail::PutStr8(b, "Sample wares");
	b.push_back(1); // the first design
	b.push_back(1); // bag slot 1 for 250 gold
	detail::PutU32(b, 250);
	return b;
}

// One camp record of the neighbour (65/1 and 65/3 share the layout).
void PutNeighbourCamp(std::string &b, std::uint16_t item, std::int32_t x)
{
	detail::PutU32(b, static_cast<std::uint32_t>(kStallNeighbourId));
	detail::PutU16(b, item);
	detail::PutU32(b, static_cast<std::uint32_t>(x));
	detail::PutU32(b, 260); // y
	b.push_back(1); // the first shape of set 1
	b.push_back(0);
}

std::string NeighbourCampsBody()
{
	std::string b { 65, 3 };
	PutNeighbourCamp(b, kStallShipItem, 640); // seen by its owner only
	PutNeighbourCamp(b, kStallHomeItem, 560); // right of the player
	return b;
}

// The removal names the house, yet takes the owner's first camp.
std::string NeighbourRemovalBody()
{
	std::string b { 65, 4 };
	detail::PutU32(b, static_cast<std::uint32_t>(kStallNeighbourId));
	detail::PutU16(b, kStallHomeItem);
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
	server.Answer(scripted::KindSub(6, 1), { StallOpenedBody(), NeighbourCampsBody() }, 1);
	server.Answer(scripted::KindSub(2, 2), { NeighbourRemovalBody() }, 1);
}

} // namespace orvel::sample
