// The battle field's scenario of the sample server, "battle-field": after the ordinary
// sign-in and the entry of slot 1 the server starts a battle (11/250: the header and the
// records of the local player and one enemy), begins side 1's turn (53/13), closes three
// cells (11/19) and sends a win and a lose goal (86/3). "battle-structures": the same battle
// with two towers (11/251), one standing and one in ruins, a hit on the standing one
// (11/253) and its two stages played once to the last (53/22). "battle-structure-tip": the
// battle with both fighters on the map's open cells and a tower on the enemy's cell;
// "battle-exp-gain": the same two fighters, each told an experience gain (11/18).
// "battle-scene-map": the battle on the entry 59300, whose ground is a scene map with its own
// ground objects. "battle-goals-hidden": the battle on the tower map 59312001, whose goal
// window leaves out a win goal of kind 2 beside one of kind 11 and value 4. "battle-goal-mark":
// the battle of "battle-field" with a standing enemy whose death is the goal to win.
// "battle-war-result": the battle of "battle-field" with its goals and their window switched
// on, then the war result's start (11/248 step 1), which plays the victory banner and its
// two lines. "battle-special-goals": a battle on the battle map 99993 with the player on
// side 2, "Arrived (3,5)" to win and "All Players Killed" to lose.
#include "ScenarioBattleField.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

using detail::PutU16;
using detail::PutU32;

constexpr std::uint8_t kFieldEnterSub = 2; // the choice of a character slot
constexpr std::int32_t kFieldEnemyId = 5001;

// One 46-byte entrant: entry mode, kind, id, sub-number, owner, cell, the values block
// with its HP and maximum HP (0 by default: the fighter enters fallen) and its side byte at 16.
std::string FieldEntrant(
    std::uint8_t kind, std::int32_t id, std::uint8_t x, std::uint8_t y, std::uint8_t side, std::uint32_t hp = 0)
{
	std::string r = Bytes({ 1, kind });
	PutU32(r, static_cast<std::uint32_t>(id));
	r += Bytes({ 0, 0 });
	PutU32(r, 0);
	r += Bytes({ x, y });
	std::string values;
	PutU32(values, hp);
	values += Bytes({ 0, 0 });
	PutU32(values, hp);
	values.resize(32, '\0');
	values[16] = static_cast<char>(side);
	return r + values;
}

struct FieldCells {
	std::uint8_t ownX = 8, ownY = 14, enemyX = 9, enemyY = 15;
};

// 11/250: kind number 1, army 0, a battle map (59001 by default), plain entry, battle kind
// 1, default music; the player on side 1 unless OwnSide says 2 (the enemy on the other).
std::string FieldEntryBody(
    std::uint32_t Map = 59001, FieldCells Cells = {}, std::uint32_t EnemyHp = 0, std::uint8_t OwnSide = 1)
{
	std::string b = Bytes({ 11, 250, 1, 0 });
	PutU32(b, Map);
	b += Bytes({ 0, 0, 0, 1, 0, 0, 0 });
	b += FieldEntrant(2, SampleOwnCharacter().id, Cells.ownX, Cells.ownY, OwnSide);
	b += FieldEntrant(6, kFieldEnemyId, Cells.enemyX, Cells.enemyY, OwnSide == 1 ? 2 : 1, EnemyHp);
	return b;
}

// 86/3 list kind 1: the enemy's death to win (kind 2, sub-kind 2, value 1, its NPC id), which
// marks it as the one to kill.
std::string KillEnemyGoalBody()
{
	std::string b = Bytes({ 86, 3, 1, 1, 2, 2, 0, 1, 0 });
	PutU16(b, static_cast<std::uint16_t>(kFieldEnemyId));
	return b + Bytes({ 0, 0, 0, 0, 0, 0 });
}

// 86/3 list kind 1: "Kill Foe" to win, "All Players Killed" to lose.
std::string FieldGoalsBody()
{
	std::string b = Bytes({ 86, 3, 1, 2 });
	for (const int kind : { 2, 3 })
		b += Bytes({ kind, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
	return b;
}

// 86/3 list kind 1 on the tower map: a win goal of kind 11 and value 4 ("Kill Foe"), a win
// goal of kind 2 and value 3 ("Arrived (3,5)"), which that map's goal window leaves out, and
// "All Players Killed" to lose. The goal window is switched on (list kind 200) and the turn
// starts (52/1), which opens the conditions window.
std::string TowerGoalsBody()
{
	std::string b = Bytes({ 86, 3, 1, 3 });
	b += Bytes({ 11, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
	b += Bytes({ 2, 4, 0, 3, 0, 5, 0, 0, 0, 0, 0, 0, 0 });
	b += Bytes({ 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
	return b;
}

// 86/3 list kind 1: "Arrived (3,5)" to win, "All Players Killed" to lose.
std::string ArrivalGoalsBody()
{
	std::string b = Bytes({ 86, 3, 1, 2 });
	b += Bytes({ 2, 4, 0, 3, 0, 5, 0, 0, 0, 0, 0, 0, 0 });
	b += Bytes({ 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
	return b;
}

constexpr std::int32_t kTowerTemplate = 20500;

// One 23-byte structure record: slot, template, kind word, anchor, damage, side, maximum,
// building, solid, live.
std::string StructureRecord(std::uint8_t slot, std::uint8_t x, std::uint8_t y, std::uint8_t damage)
{
	std::string r = Bytes({ slot });
	PutU32(r, kTowerTemplate);
	PutU16(r, 0);
	PutU32(r, x);
	PutU32(r, y);
	r += Bytes({ damage, 2 });
	PutU16(r, 100);
	PutU16(r, 130);
	return r + Bytes({ 0, 1 });
}

// 11/251: a standing tower at (4, 12) and a destroyed one at (6, 12).
std::string StructuresBody()
{
	return Bytes({ 11, 251, 2 }) + StructureRecord(1, 4, 12, 0) + StructureRecord(2, 6, 12, 100);
}

// 11/251: one untouched tower whose cell (5, 14) is the enemy's (a tower's one cell lies a
// column left of and a row above its anchor).
std::string TowerOnEnemyBody() { return Bytes({ 11, 251, 1 }) + StructureRecord(1, 6, 15, 0); }

// 11/18: the fighter on cell (X, Y) gained Amount experience.
std::string ExpGainBody(std::uint8_t X, std::uint8_t Y, std::uint32_t Amount)
{
	std::string b = Bytes({ 11, 18, X, Y });
	PutU32(b, Amount);
	return b;
}

// 11/253: the standing tower (slot 1, its template) takes damage 60.
std::string StructureDamageBody()
{
	std::string b = Bytes({ 11, 253, 1 });
	PutU32(b, kTowerTemplate);
	return b + Bytes({ 60, 0 });
}

// 53/22: the standing tower plays its two stages once and then holds the last (play mode 3).
std::string StructureStageBody() { return Bytes({ 53, 22, 1, 3, 2 }); }

} // namespace

void InstallBattleStructuresScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub),
	    { SampleOwnRecordBody(), FieldEntryBody(), StructuresBody(), StructureDamageBody(), StructureStageBody() });
}

void InstallBattleStructureTipScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub),
	    { SampleOwnRecordBody(), FieldEntryBody(59001, { 3, 13, 5, 14 }), TowerOnEnemyBody() });
}

void InstallBattleExpGainScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub),
	    { SampleOwnRecordBody(), FieldEntryBody(59001, { 3, 13, 5, 14 }), ExpGainBody(3, 13, 120), ExpGainBody(5, 14, 80) });
}

void InstallBattleFieldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub),
	    { SampleOwnRecordBody(), FieldEntryBody(), Bytes({ 53, 13, 1 }),
	        Bytes({ 11, 19, 3, 7, 10, 8, 10, 9, 10 }), FieldGoalsBody() });
}

void InstallBattleGoalsHiddenScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub),
	    { SampleOwnRecordBody(), FieldEntryBody(59312001), TowerGoalsBody(), Bytes({ 86, 3, 200, 1 }),
	        Bytes({ 52, 1, 1, 0 }) });
}

void InstallBattleGoalMarkScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub),
	    { SampleOwnRecordBody(), FieldEntryBody(59001, {}, 100), KillEnemyGoalBody() });
}

void InstallBattleWarResultScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub),
	    { SampleOwnRecordBody(), FieldEntryBody(), Bytes({ 53, 13, 1 }), FieldGoalsBody(), Bytes({ 86, 3, 200, 1 }),
	        Bytes({ 11, 248, 1 }) });
}

void InstallBattleSpecialGoalsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub),
	    { SampleOwnRecordBody(), FieldEntryBody(99993, {}, 0, 2), ArrivalGoalsBody() });
}

void InstallBattleSceneMapScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub), { SampleOwnRecordBody(), FieldEntryBody(59300) });
}

} // namespace orvel::sample
