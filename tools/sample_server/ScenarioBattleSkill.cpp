// "battle-skill": right after the entry the server opens a battle of the local player
// against one Slime on the cell above the player's and starts the first turn; the player's
// attack command (50/1) is answered with the round's result: the player's basic attack on
// the Slime taking 60 HP, which the attack's motion shows as three hits.
#include "ScenarioBattleEnter.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kSkillSlime = 10003;
constexpr std::uint16_t kBasicAttack = 10001;
constexpr std::uint32_t kStrikeDamage = 60;

std::string SkillBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

std::string SkillEntrant(std::uint8_t kind, std::uint32_t id, std::uint8_t x, std::uint8_t y, std::uint8_t side)
{
	std::string r = SkillBytes({ 1, kind });
	detail::PutU32(r, id);
	detail::PutU16(r, 0);
	detail::PutU32(r, 0);
	r += SkillBytes({ x, y });
	std::string values;
	detail::PutU32(values, 100);
	detail::PutU16(values, 10);
	detail::PutU32(values, 100);
	detail::PutU16(values, 10);
	values += SkillBytes({ 1, 0, 0, 0, side, 0 });
	values.resize(32, '\0');
	return r + values;
}

// One result record: the actor on 3,14 strikes the Slime on 3,13 (one HP loss of 60).
std::string StrikeResult(std::uint32_t damage = kStrikeDamage)
{
	std::string outcome = SkillBytes({ 3, 13, 1, 0, 1, 25 });
	detail::PutU32(outcome, damage);
	outcome += SkillBytes({ 1 });
	std::string b = SkillBytes({ 50, 1 });
	detail::PutU16(b, static_cast<std::uint16_t>(6 + outcome.size()));
	b += SkillBytes({ 3, 14 });
	detail::PutU16(b, kBasicAttack);
	b += SkillBytes({ 0, 1 });
	return b + outcome;
}

} // namespace

std::string BattleStrikeBody(std::uint32_t damage) { return StrikeResult(damage); }

std::vector<std::string> SlimeBattleBodies()
{
	std::string entry = SkillBytes({ 11, 250, 1, 0 });
	detail::PutU32(entry, 59001);
	entry += SkillBytes({ 0, 0, 0, 3, 0, 0, 0 });
	entry += SkillEntrant(2, static_cast<std::uint32_t>(SampleOwnCharacter().id), 3, 14, 1);
	entry += SkillEntrant(6, kSkillSlime, 3, 13, 2);
	std::string turn = SkillBytes({ 52, 1 });
	detail::PutU16(turn, 1);
	return { entry, turn };
}

void InstallBattleSkillScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::vector<std::string> bodies { SampleOwnRecordBody() };
	for (std::string &b : SlimeBattleBodies())
		bodies.push_back(std::move(b));
	server.Answer(scripted::KindSub(SampleLoginKind, 2), bodies);
	server.Answer(scripted::KindSub(50, 1), { StrikeResult() }, 1);
}

} // namespace orvel::sample
