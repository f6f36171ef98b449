// The "career-transformed" scenario: the own character, with looks of its own, is turned
// into the glade's elder by the first chat line (5/5); every later one opens the job change
// window (79/1); the line "look" changes his compact look codes.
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
	// The line "look" changes both codes of his compact look while he is transformed
	// (23/53, 23/103); it does not count as a line.
	const auto codeOf = [&self](std::uint32_t code) {
		std::string b;
		detail::PutU32(b, static_cast<std::uint32_t>(self.id));
		detail::PutU32(b, code);
		return b;
	};
	const std::vector<std::string> looks { SampleBody(23, 53, codeOf(111222333)), SampleBody(23, 103, codeOf(555666777)) };
	auto lines = std::make_shared<int>(0);
	server.Respond(scripted::Kind(2), [lines, transform, looks](std::string_view body) -> std::vector<std::string> {
		if (body.find("look") != std::string_view::npos) return looks;
		if ((*lines)++ == 0) return { SampleBody(5, 5, transform) };
		return { SampleBody(79, 1) };
	});
}

} // namespace orvel::sample
