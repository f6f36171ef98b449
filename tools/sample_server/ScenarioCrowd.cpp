// The "crowd" scenarios: the world entry brings 200 (or 60) other players standing in rows
// over the harbour, around the own character, in a few looks, so a crowded frame can be
// seen and measured; in "crowd-arrive" the 200 come all at once later, with the answer to
// the first keep-alive in the world. "crowd-battle": the crowd of "crowd", where a plain click
// on a player (the duel it asks for, 11/2) is answered with the duel of "battle-enter" against
// Crowd89, standing right of the own character and a little lower.
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBattleEnter.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kCrowdRecordKind = 4;
constexpr std::uint8_t kCrowdKeepAlive = 201;
constexpr int kCrowdColumns = 20;
// Ordinary players' ids: those up to 500 are staff kinds, and game masters are not drawn.
constexpr std::int32_t kCrowdFirstId = 5001;

// The crowd's records after the bodies given.
std::vector<std::string> CrowdOf(int count, std::vector<std::string> bodies)
{
	for (int i = 0; i < count; ++i) {
		SamplePlayerRecord r;
		r.id = kCrowdFirstId + i;
		r.name = "Crowd" + std::to_string(i + 1);
		// Rows 60 pixels apart over the 1,300 x 700 harbour; the own character stands at
		// (400, 300), between two of them.
		r.x = static_cast<std::uint16_t>(40 + (i % kCrowdColumns) * 64);
		r.y = static_cast<std::uint16_t>(80 + (i / kCrowdColumns) * 60);
		r.figure = static_cast<std::uint8_t>(i % 3 == 0 ? 3 : 1);
		switch (i % 4) {
		case 0:
			r.looks = { { SampleCoatItem, 0 }, { SampleSwordItem, 0 } };
			break;
		case 1:
			r.looks = { { SampleHatItem, 0 }, { SampleCoatItem, 0 } };
			break;
		case 2:
			r.looks = { { SampleHatItem, 0 } };
			break;
		default:
			break;
		}
		bodies.push_back(PlayerRecordBody(kCrowdRecordKind, r));
	}
	return bodies;
}

void InstallCrowdOf(scripted::ScriptedServer &server, const SampleServerConfig &config, int count)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), CrowdOf(count, { SampleOwnRecordBody() }));
}

} // namespace

void InstallCrowdScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallCrowdOf(server, config, 200);
}

void InstallCrowd60Scenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallCrowdOf(server, config, 60);
}

void InstallCrowdBattleScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallCrowdOf(server, config, 200);
	constexpr std::uint32_t kOpponentId = kCrowdFirstId + 88; // Crowd89, at (552, 320)
	server.Answer(scripted::KindSub(11, 2), { BattleEnterDuelBody(kOpponentId, 100, 10) }, 1);
}

void InstallCrowdArriveScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	const std::string keepAlive(1, static_cast<char>(kCrowdKeepAlive));
	server.Answer(scripted::Kind(kCrowdKeepAlive), CrowdOf(200, { keepAlive }), 1);
}

} // namespace orvel::sample
