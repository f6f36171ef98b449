// "fight-test": the battle of "battle-command" as a plain battle (kind 1), for a developer:
// the own character stands on map 51, whose developer rules hold, with the victory medal in
// bag slot 3 and on the first hot key, and the escape rope in bag slot 4 and on the second
// hot key. A chat line starts the battle (the test windows are opened before it); the fight
// test panel's "Win" (11/0) is answered with the battle's end, then with a new item pair
// for bag slot 3 (23/82).
#include "ScenarioFightTest.h"

#include <string>
#include <utility>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBattleEnter.h"
#include "ScenarioBattleEvents.h"
#include "ScenarioHud.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kFightTestMap = 51;
constexpr std::uint16_t kVictoryMedal = 34165;
constexpr std::uint8_t kMedalBagSlot = 3;
// The rope that leaves the battle, in bag slot 4.
constexpr std::uint16_t kEscapeRope = 34164;
constexpr std::uint8_t kRopeBagSlot = 4;
// A plain battle: the medal is barred from the kind of "battle-command"'s battle.
constexpr std::uint8_t kFightTestBattleKind = 1;
// The pair 0xA3: -2 and 3.
constexpr std::uint8_t kMedalPair = 0xA3;
constexpr std::uint8_t kFightTestChatKind = 2;

} // namespace

void InstallFightTestScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord own = SampleOwnCharacter();
	own.map = kFightTestMap;
	std::vector<std::string> entry { PlayerRecordBody(SampleOwnRecordKind, own),
		SampleBagBody({ { 1, SampleWoodSword, 1 }, { kMedalBagSlot, kVictoryMedal, 1 }, { kRopeBagSlot, kEscapeRope, 1 } }),
		SampleHotKeysBody({ { 1, kVictoryMedal, 1, 1 }, { 1, kEscapeRope, 1, 2 } }) };
	for (std::string &b : BattleCommandCompany())
		entry.push_back(std::move(b));
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
	server.Answer(scripted::Kind(kFightTestChatKind), BattleCommandStart(kFightTestBattleKind), 1);
	std::vector<std::string> end = BattleEventsEnd();
	end.push_back(std::string { static_cast<char>(SampleItemKind), 82, static_cast<char>(kMedalBagSlot),
		static_cast<char>(kMedalPair) });
	server.Answer(scripted::KindSub(11, 0), end, 1);
}

} // namespace orvel::sample
