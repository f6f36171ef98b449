// The battle field's scenario of the sample server, "battle-field": after the ordinary
// sign-in and the entry of slot 1 the server starts a battle (11/250: the header and the
// records of the local player and one enemy), begins side 1's turn (53/13), closes three
// cells (11/19) and sends a win and a lose goal (86/3).
#include "ScenarioBattleField.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kFieldEnterSub = 2; // the choice of a character slot
constexpr std::int32_t kFieldEnemyId = 5001;

std::string FieldBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

void PutU32(std::string &b, std::uint32_t v)
{
	for (int i = 0; i < 4; ++i)
		b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// One 46-byte entrant: entry mode, kind, id, sub-number, owner, cell, the values block
// with its side byte at 16.
std::string FieldEntrant(std::uint8_t kind, std::int32_t id, std::uint8_t x, std::uint8_t y, std::uint8_t side)
{
	std::string r = FieldBytes({ 1, kind });
	PutU32(r, static_cast<std::uint32_t>(id));
	r += FieldBytes({ 0, 0 });
	PutU32(r, 0);
	r += FieldBytes({ x, y });
	std::string values(32, '\0');
	values[16] = static_cast<char>(side);
	return r + values;
}

// 11/250: kind number 1, army 0, battle map 59001, plain entry, battle kind 1, default music.
std::string FieldEntryBody()
{
	std::string b = FieldBytes({ 11, 250, 1, 0 });
	PutU32(b, 59001);
	b += FieldBytes({ 0, 0, 0, 1, 0, 0, 0 });
	b += FieldEntrant(2, SampleOwnCharacter().id, 8, 14, 1);
	b += FieldEntrant(6, kFieldEnemyId, 9, 15, 2);
	return b;
}

// 86/3 list kind 1: "Kill Foe" to win, "All Players Killed" to lose.
std::string FieldGoalsBody()
{
	std::string b = FieldBytes({ 86, 3, 1, 2 });
	for (const int kind : { 2, 3 })
		b += FieldBytes({ kind, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
	return b;
}

} // namespace

void InstallBattleFieldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, kFieldEnterSub),
	    { SampleOwnRecordBody(), FieldEntryBody(), FieldBytes({ 53, 13, 1 }),
	        FieldBytes({ 11, 19, 3, 7, 10, 8, 10, 9, 10 }), FieldGoalsBody() });
}

} // namespace orvel::sample
