// The "duel" scenario: another player stands beside the own character and stays, so the
// right-click menu can be opened on it and its buttons pressed.
#include <string>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

void InstallDuelScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord rival;
	rival.id = 2;
	rival.name = "Rival";
	rival.x = 330;
	rival.y = 300;
	rival.looks = { { SampleCoatItem, 0 }, { SampleSwordItem, 0 } };
	constexpr std::uint8_t kOtherRecordKind = 4;
	server.Answer(
	    scripted::KindSub(SampleLoginKind, 2), { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, rival) });
}

} // namespace orvel::sample
