// The "career-transformed" scenario: the own character, with looks of its own, is turned
// into the glade's elder by the first chat line (5/5); every later one opens the job change
// window (79/1).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "SampleWorld.h"

namespace orvel::sample {

void InstallCareerTransformedScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	SamplePlayerRecord self = SampleOwnCharacter();
	// Look digits other than the elder's and the models' plain 4s.
	self.lookCode1 = 123456789;
	self.lookCode2 = 987654321;
	InstallSignIn(server, false, {}, PlayerRecordBody(SampleOwnRecordKind, self));
	std::string transform;
	detail::PutU32(transform, static_cast<std::uint32_t>(self.id));
	detail::PutU16(transform, SampleElder);
	auto lines = std::make_shared<int>(0);
	server.Respond(scripted::Kind(2), [lines, transform](std::string_view) -> std::vector<std::string> {
		if ((*lines)++ == 0) return { SampleBody(5, 5, transform) };
		return { SampleBody(79, 1) };
	});
}

} // namespace orvel::sample
