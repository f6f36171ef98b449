// The sample server's map change: on the client's first keep-alive in the world it moves
// the local player onto the second sample map with a kind-12 record, on the next back.
// And the falling bag: on that keep-alive a blue herb arrives by bag below the player.
#include <cstdint>
#include <string>

#include "SampleItems.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kMapChangeKeepAlive = 201;

} // namespace

void InstallMapChangeScript(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	// The newest rule answers first: the keep-alive of the first in-game frame (sent after
	// the entry's requests) moves the player onto the snowfield, the next one (a minute
	// later) back to the harbour.
	const std::string keepAlive(1, static_cast<char>(kMapChangeKeepAlive));
	server.Answer(scripted::Kind(kMapChangeKeepAlive), { keepAlive, SampleMapChangeBody(10001, 600, 400) }, 1);
	server.Answer(scripted::Kind(kMapChangeKeepAlive), { keepAlive, SampleMapChangeBody(10002, 400, 300) }, 1);
}

void InstallFallingBagScript(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	const std::string keepAlive(1, static_cast<char>(kMapChangeKeepAlive));
	server.Answer(scripted::Kind(kMapChangeKeepAlive),
	    { keepAlive, SampleBagDropBody(SampleBlueHerb, SamplePlayerX, SamplePlayerY + 120) }, 1);
}

} // namespace orvel::sample
