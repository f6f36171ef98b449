// The "other-player" scenario: beside the own character another player stands on the
// same map; the server puts a hat on it, has both act, gives gold, and when the player's
// action ends or starts again the other player leaves. "other-player-battle": the same visitor
// enters a battle (11/4, battle state 2) with the answer to the first keep-alive in the world,
// and leaves it (11/4, state 0) three seconds later.
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kOtherPlayerId = 2;
constexpr std::uint8_t kOtherKeepAlive = 201;
// How long the visitor's battle lasts.
constexpr scripted::Millis kOtherBattleTime { 3000 };

std::string OtherPlayerBody(std::uint8_t kind, std::uint8_t sub, std::string_view rest)
{
	std::string b { static_cast<char>(kind), static_cast<char>(sub) };
	detail::PutU32(b, static_cast<std::uint32_t>(kOtherPlayerId));
	b += rest;
	return b;
}

std::string Word(std::uint16_t v)
{
	std::string b;
	detail::PutU16(b, v);
	return b;
}

// 11/4 with one record: kind 2 (another player), its id, an unused word, the battle state
// and the battle number.
std::string BattleStateBody(std::uint8_t state, std::uint16_t battle)
{
	std::string b { 11, 4, 2 };
	detail::PutU32(b, static_cast<std::uint32_t>(kOtherPlayerId));
	detail::PutU16(b, 0);
	b.push_back(static_cast<char>(state));
	detail::PutU16(b, battle);
	return b;
}

SamplePlayerRecord Visitor()
{
	SamplePlayerRecord other;
	other.id = kOtherPlayerId;
	other.name = "Visitor";
	other.x = 330;
	other.y = 300;
	other.looks = { { SampleCoatItem, 0 }, { SampleSwordItem, 0 } };
	return other;
}

} // namespace

void InstallOtherPlayer(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	const SamplePlayerRecord other = Visitor();
	const SamplePlayerRecord own = SampleOwnCharacter();

	// Both act (32/2: the visitor, then the own character, whose record is the last one
	// the client reads: the visitor's second action after it stays unread), gold (26/1).
	std::string actions { 32, 2 };
	detail::PutU32(actions, static_cast<std::uint32_t>(kOtherPlayerId));
	actions.push_back(29);
	detail::PutU32(actions, static_cast<std::uint32_t>(own.id));
	actions.push_back(17);
	detail::PutU32(actions, static_cast<std::uint32_t>(kOtherPlayerId));
	actions.push_back(33);
	std::string gold { 26, 1 };
	detail::PutU32(gold, 100);
	// Entering the world with slot 1 (63/2) brings the visitor along.
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, other), actions, gold });
	// The visitor puts its hat on (5/2) on the first keep-alive in the world.
	const std::string keepAlive(1, static_cast<char>(kOtherKeepAlive));
	server.Answer(scripted::Kind(kOtherKeepAlive), { keepAlive, OtherPlayerBody(5, 2, Word(SampleHatItem) + Word(0)) }, 1);
	// The visitor leaves when the player's action ends (32/3) or when the player starts
	// it again (its second 32/2: the first answers the server's own 32/2).
	server.Answer(scripted::KindSub(32, 3), { OtherPlayerBody(1, 1, {}) }, 1);
	server.Answer(scripted::KindSub(32, 2), { OtherPlayerBody(1, 1, {}) }, 1);
	server.Answer(scripted::KindSub(32, 2), {}, 1);
}

void InstallOtherPlayerBattle(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, Visitor()) });
	server.Respond(
	    scripted::Kind(kOtherKeepAlive),
	    [&server](std::string_view) {
		    server.SendBodyAfter(kOtherBattleTime, BattleStateBody(0, 0));
		    const std::string keepAlive(1, static_cast<char>(kOtherKeepAlive));
		    return std::vector<std::string> { keepAlive, BattleStateBody(2, 7) };
	    },
	    1);
}

} // namespace orvel::sample
