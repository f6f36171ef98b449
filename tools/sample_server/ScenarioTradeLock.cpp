// The "trade-lock" scenario: the player's own trade switch arrives locked with the entry
// (33/2, switch 6 at 2) and Trader stands beside the character. His request (25/1) on the
// first keep-alive in the world is turned down by the client.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

void InstallTradeLockScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::vector<std::string> entry = TraderEntry();
	// 33/2: PK switch on, switch 2 on, the trade switch locked, every chat channel on.
	entry.push_back(SampleBody(33, 2, std::string { 1, 1, 2, 0x3f }));
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
	std::string request = SampleBody(25, 1);
	detail::PutU32(request, 2); // Trader
	const std::string keepAlive(1, static_cast<char>(201));
	server.Answer(scripted::Kind(201), { keepAlive, request }, 1);
}

} // namespace orvel::sample
