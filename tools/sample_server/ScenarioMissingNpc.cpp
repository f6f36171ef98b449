// The "missing-npc" scenario: right after the entry the server turns the own character into
// an NPC number the sample NPC table lacks (5/5), as a figure of an expansion the game
// folder does not hold would be.
#include <string>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

void InstallMissingNpcScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	constexpr std::uint16_t kUnknownNpc = 64999;
	std::string transform;
	detail::PutU32(transform, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	detail::PutU16(transform, kUnknownNpc);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), { SampleOwnRecordBody(), SampleBody(5, 5, transform) });
}

} // namespace orvel::sample
