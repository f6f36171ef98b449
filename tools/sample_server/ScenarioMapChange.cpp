// The sample server's map change: after the world entry (the client's 37/1) it moves the
// local player onto the second sample map with a kind-12 record, and on the next
// keep-alive back onto the first.
#include <cstdint>
#include <string>

#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kMapChangeEnterMap = 12;
constexpr std::uint8_t kMapChangeEntryKind = 37;
constexpr std::uint8_t kMapChangeKeepAlive = 201;

// Kind 12 (no sub-code): the player id, the map, the position and a value word. The
// sample's own record gives no id, so the local player's id is 0.
std::string MapChangeBody(std::uint16_t map, std::uint16_t x, std::uint16_t y)
{
	std::string body(1, static_cast<char>(kMapChangeEnterMap));
	const auto u16 = [&body](std::uint16_t v) {
		body.push_back(static_cast<char>(v & 0xFF));
		body.push_back(static_cast<char>(v >> 8));
	};
	body.append(4, '\0');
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
	server.Answer(scripted::KindSub(kMapChangeEntryKind, 1), { MapChangeBody(10002, 400, 300) }, 1);
	server.Answer(scripted::Kind(kMapChangeKeepAlive),
	    { std::string(1, static_cast<char>(kMapChangeKeepAlive)), MapChangeBody(10001, 600, 400) }, 1);
}

} // namespace orvel::sample
