// The "debug-panels" scenario: the sample character enters on map 40, a map number whose
// developer rules hold, for the developer test panels; their test requests are only
// recorded. The chat line "fight" starts the battle against a Slime, for the tuning window.
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "ScenarioBattleEnter.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

void InstallDebugPanelsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		SamplePlayerRecord self = SampleOwnCharacter();
		self.map = SampleDeveloperMap;
		self.x = 600;
		self.y = 400;
		return std::vector<std::string> { PlayerRecordBody(SampleOwnRecordKind, self), SampleBody(5, 4) };
	});
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(2) == "fight") return SlimeBattleBodies();
		return {};
	});
}

} // namespace orvel::sample
