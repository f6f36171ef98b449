// The sample server's map change: on the client's first keep-alive in the world it moves
// the local player onto the second sample map with a kind-12 record, on the next back.
#include <cstdint>
#include <string>

#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kMapChangeEnterMap = 12;
constexpr std::uint8_t kMapChangeKeepAlive = 201;

// Kind 12 (no sub-code): the player id, the map, the position and a value word.
std::string MapChangeBody(std::uint16_t map, std::uint16_t x, std::uint16_t y)
{
	std::string body(1, static_cast<char>(kMapChangeEnterMap));
	const auto u16 = [&body](std::uint16_t v) {
		body.push_back(static_cast<char>(v & 0xFF));
		body.push_back(static_cast<char>(v >> 8));
	};
	const auto id = static_cast<std::uint32_t>(SampleOwnCharacter().id);
	u16(static_cast<std::uint16_t>(id & 0xFFFF));
	u16(static_cast<std::uint16_t>(id >> 16));
	u16(map);
	u16(x);
	u16(y);
	u16(0);
	return body;
}

} // namespace

void InstallMapChangeScript(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	// The newest rule answers first: the keep-alive of the first in-game frame (sent after
	// the entry's requests) moves the player onto the snowfield, the next one (a minute
	// later) back to the harbour.
	const std::string keepAlive(1, static_cast<char>(kMapChangeKeepAlive));
	server.Answer(scripted::Kind(kMapChangeKeepAlive), { keepAlive, MapChangeBody(10001, 600, 400) }, 1);
	server.Answer(scripted::Kind(kMapChangeKeepAlive), { keepAlive, MapChangeBody(10002, 400, 300) }, 1);
}

} // namespace orvel::sample
