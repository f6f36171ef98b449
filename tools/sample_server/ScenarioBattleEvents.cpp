// "battle-events": the duel of "battle-enter" (the menu's duel on the Rival beside the own character)
// opens a battle in which the server starts the first turn, gives the Slime a status, switches
// on the blue weather, lays a red and a blue herb on two cells and starts the three-minute
// battle clock. The player's chat line ends it: 51/1 and 8/1 raise the experience of the
// player's fighter and of the player by 50, 11/1 takes the fighter off and 11/0 ends the
// battle for the player.
#include "ScenarioBattleEvents.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SamplePlayers.h"
#include "SampleLogin.h"
#include "ScenarioBattleEnter.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kAttrExp = 36;

// 11/13/1: each entry an item id, its cell and two bytes the client passes over.
std::string FieldItems()
{
	std::string b = Bytes({ 11, 13, 1, 2 });
	for (const auto &[id, x, y] : { std::array<int, 3> { SampleRedHerb, 4, 13 }, std::array<int, 3> { SampleBlueHerb, 5, 15 } })
		b += Bytes({ id & 0xFF, id >> 8, x, y, 1, 0 });
	return b;
}

std::string Le32(std::uint32_t v) { return Bytes({ int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF), int(v >> 24) }); }

// The end: the experience, the fighter's leave from its cell 3,14 and the battle's end.
std::vector<std::string> BattleEnd()
{
	const std::uint32_t own = static_cast<std::uint32_t>(SampleOwnCharacter().id);
	// The own record carries no experience: the player starts at 0.
	const std::uint32_t exp = 50;
	// The fighter's value by 51/1, the player's own by its attribute message 8/1.
	return { Bytes({ 51, 1, 3, 14, kAttrExp }) + Le32(exp), Bytes({ 8, 1, kAttrExp, 1 }) + Le32(exp) + Le32(0) + Bytes({ 1 }),
		Bytes({ 11, 1, 3, 14 }), Bytes({ 11, 0 }) + Le32(own) + Bytes({ 0, 0 }) };
}

} // namespace

std::vector<std::string> BattleEventsEnd() { return BattleEnd(); }

void InstallBattleEventsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, BattleEnterRival()) });
	// The weather of kind 2 without a skill for 5 turns, the items, the short clock.
	// Turn 1, a status on the Slime (cell 6,14), the weather of kind 2 without a skill for 5
	// turns, the items, the short clock.
	server.Answer(scripted::KindSub(11, 2),
	    { BattleEnterEntryBody(1), Bytes({ 52, 1, 1, 0 }), Bytes({ 53, 1, 6, 14, 3, 0xCC, 0x42 }),
	        Bytes({ 53, 26, 2, 0, 0, 5 }), FieldItems(), Bytes({ 81, 3, 1 }) },
	    1);
	server.Answer(scripted::Kind(kChatKind), BattleEnd(), 1);
}

} // namespace orvel::sample
