// The "return-paced" scenario: right after the entry the server gives two return reasons of
// auto-play at once (104/6): no supplies left (1), then the timed logout (6). The second
// comes within five seconds of the first, so the client drops it whole and stays in the world.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

void InstallReturnPacedScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	constexpr std::uint8_t kReturnKind = 104, kReturnSub = 6, kNoSupplies = 1, kTimedLogout = 6;
	const std::vector<std::string> entry { SampleOwnRecordBody(), SampleServerTimeBody(), SampleAttributesBody(),
		SampleBody(kReturnKind, kReturnSub, std::string(1, static_cast<char>(kNoSupplies))),
		SampleBody(kReturnKind, kReturnSub, std::string(1, static_cast<char>(kTimedLogout))) };
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
}

} // namespace orvel::sample
