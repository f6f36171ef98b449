// The characters' part of the sample server: the scene is announced ready (kind 5) with
// the entry, and a jump (kind 7) is answered with the half-price mini-games notice (88/73)
// and the riding-pet placement file's reload (1/32).
#include <string>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

void InstallCharacters(scripted::ScriptedServer &server)
{
	// Slot 1 enters the world; the scene is ready right after the own record.
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view body) -> std::vector<std::string> {
		const std::uint8_t slot = body.size() > 2 ? static_cast<std::uint8_t>(body[2]) : 0;
		if (slot != 1) return { SampleBody(1, 3) };
		return { SampleOwnRecordBody(), SampleBody(5, 4) };
	});
	server.Answer(scripted::Kind(7), { SampleBody(88, 73, std::string(1, '\1')), SampleBody(1, 32) });
}

void InstallCharactersScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallCharacters(server);
}

} // namespace orvel::sample
