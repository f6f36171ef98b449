// "battle-events": the duel of "battle-enter" (a click on the Rival beside the own character)
// opens a battle in which the server switches on the blue weather, lays a red and a blue herb
// on two cells and starts the three-minute battle clock.
#include "ScenarioBattleEvents.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "ScenarioBattleEnter.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kOtherRecordKind = 4;

std::string Bytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

// 11/13/1: each entry an item id, its cell and two bytes the client passes over.
std::string FieldItems()
{
	std::string b = Bytes({ 11, 13, 1, 2 });
	for (const auto &[id, x, y] : { std::array<int, 3> { SampleRedHerb, 4, 13 }, std::array<int, 3> { SampleBlueHerb, 5, 15 } })
		b += Bytes({ id & 0xFF, id >> 8, x, y, 1, 0 });
	return b;
}

} // namespace

void InstallBattleEventsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, BattleEnterRival()) });
	// The weather of kind 2 without a skill for 5 turns, the items, the short clock.
	server.Answer(scripted::KindSub(11, 2),
	    { BattleEnterEntryBody(1), Bytes({ 53, 26, 2, 0, 0, 5 }), FieldItems(), Bytes({ 81, 3, 1 }) }, 1);
}

} // namespace orvel::sample
