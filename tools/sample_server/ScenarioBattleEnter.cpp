// The battle manager's scenarios of the sample server.
// "battle-enter": a second player stands beside the own character; 11/2 (the duel its right-click
// menu asks for) is answered with 11/250: the local player, that player and a Slime on their
// cells of the battle entry 59001.
// "battle-watch": the server puts the local player into a battle as a watcher (entry mode 4)
// right after the entry; the player's chat line is answered with 11/0 naming the player,
// which ends the battle for it.
// "battle-watch-next": right after the entry the local player fights the duel; the player's
// chat line is answered with the entry of another battle in which the player only watches.
// "battle-join": as "battle-watch", but the watcher's chat line is answered with the Rival's
// invitation 11/22 to join its battle; the application to join (11/2) is answered with a
// second Slime joining the battle (11/5) on cell 6,16.
// "battle-turn": the same duel is answered with 11/250 (the local player, its partner
// and a Slime beside the player) and at once with 52/1, the first turn: the client takes
// commands and sends them as 50/1 to 50/3; the partner's move (50/3) is answered with 53/12,
// the partner walking from its cell 3,16 to 4,16.
// "battle-command": the own character has its partner (15/1, 19/1); the same battle, with the
// Rival as a team mate, and its first turn come right after the entry; the first command
// (50/1) is answered with the next turn (52/1). "battle-command-castle": the same after the own
// character has moved to the castle city 10065.
// "battle-command-high-foe": as "battle-command", with the Slime far above the own
// character (cell 1,6), where the battle window's frame lies over it on the screen.
// "battle-lift": as "battle-watch", with the server's lift of the local player's figure
// (53/8, 40 pixels) right after the entry.
// "battle-heads": right after the entry the own character and the Rival (a team mate) stand
// against a second player, the Foe, and the Slime; the Foe's record comes before the Rival's,
// and the first turn starts at once.
// "battle-leaves": right after the entry the own character fights the Slime and the Kitty
// (a pet, NPC type 11) and the first turn starts; the player's chat line is answered with
// both having been dead too long (53/3).
// "battle-siege": right after the entry the own character stands on the attacking side (2)
// of a castle battle (kind 5), a castle defence NPC (20158) one diagonal step above it
// (cell 3,13) and a city guard (12083) beside that; the first turn comes at once.
#include "ScenarioBattleEnter.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kRivalId = 2;
constexpr std::int32_t kFoeId = 3;
constexpr std::uint16_t kSlimeNpc = 10003;

constexpr std::uint16_t kPartnerNpc = 10004;
constexpr std::uint8_t kPartnerKind = 4;

// One 46-byte entrant: entry mode, kind, id, sub-number, owner, cell, then the values block
// (HP and SP full, by default 100 and 10, level 1, the side).
std::string Entrant(std::uint8_t mode, std::uint8_t kind, std::uint32_t id, std::uint8_t x, std::uint8_t y,
    std::uint8_t side, std::uint32_t owner = 0, std::uint32_t hp = 100, std::uint16_t sp = 10, std::uint8_t level = 1)
{
	std::string r = Bytes({ mode, kind });
	detail::PutU32(r, id);
	detail::PutU16(r, 0);
	detail::PutU32(r, owner);
	r += Bytes({ x, y });
	std::string values;
	detail::PutU32(values, hp);
	detail::PutU16(values, sp);
	detail::PutU32(values, hp);
	detail::PutU16(values, sp);
	values += Bytes({ level, 0, 0, 0, side, 0 });
	values.resize(32, '\0');
	return r + values;
}

// 11/250: kind number 1, army 0, the battle map 59001 (its own entry), battle kind 3.
std::string EntryHead(std::uint8_t battleKind = 3)
{
	std::string b = Bytes({ 11, 250, 1, 0 });
	detail::PutU32(b, 59001);
	b += Bytes({ 0, 0, 0, battleKind, 0, 0, 0 });
	return b;
}

std::string EntryBody(std::uint8_t ownMode, std::uint32_t opponent = kRivalId)
{
	std::string b = EntryHead();
	b += Entrant(ownMode, 2, OwnId(), 3, 14, 1);
	b += Entrant(0, 2, opponent, 3, 16, 1);
	b += Entrant(0, 6, kSlimeNpc, 6, 14, 2);
	return b;
}

// The turn battle: the own partner below the player (cell 3,16), the Slime one diagonal step
// above it (cell 3,13), where the player's plain attack reaches.
std::string TurnEntryBody(std::uint8_t battleKind = 3)
{
	std::string b = EntryHead(battleKind);
	b += Entrant(1, 2, OwnId(), 3, 14, 1);
	b += Entrant(0, kPartnerKind, kPartnerNpc, 3, 16, 1, OwnId());
	b += Entrant(0, 6, kSlimeNpc, 3, 13, 2);
	return b;
}

// The command battle: the turn battle with the Rival as the player's team mate beside the
// player (cell 2,15), whose head the command bar shows.
std::string CommandEntryBody(std::uint8_t battleKind = 3)
{
	return TurnEntryBody(battleKind) + Entrant(0, 2, kRivalId, 2, 15, 1);
}

// The partner joins the own character (15/1: owner, partner NPC, one byte) and comes out as
// its active partner (19/1), so the partner fighter of the turn battle has its record.
std::vector<std::string> OwnPartnerBodies()
{
	std::string joins = Bytes({ 15, 1 });
	detail::PutU32(joins, OwnId());
	detail::PutU32(joins, kPartnerNpc);
	joins.push_back(1);
	std::string out = Bytes({ 19, 1 });
	detail::PutU32(out, kPartnerNpc);
	return { joins, out };
}

// 52/1: the turn number 1.
std::string TurnStartBody() { return BattleTurnStartBody(1); }

SamplePlayerRecord Rival()
{
	SamplePlayerRecord r;
	r.id = kRivalId;
	r.name = "Rival";
	r.x = 520;
	r.y = 300;
	r.looks = { { SampleCoatItem, 0 }, { SampleSwordItem, 0 } };
	return r;
}

} // namespace

std::string BattleEnterEntryBody(std::uint8_t ownMode) { return EntryBody(ownMode); }
std::string BattleEnterDuelBody(
    std::uint32_t opponentId, std::uint32_t ownHp, std::uint16_t ownSp, std::uint8_t ownLevel)
{
	std::string b = EntryHead();
	b += Entrant(1, 2, OwnId(), 3, 14, 1, 0, ownHp, ownSp, ownLevel);
	b += Entrant(0, 2, opponentId, 3, 13, 2);
	return b;
}
std::string BattleTurnStartBody(std::uint16_t turn)
{
	std::string b = Bytes({ 52, 1 });
	detail::PutU16(b, turn);
	return b;
}
SamplePlayerRecord BattleEnterRival() { return Rival(); }

void InstallBattleEnterScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, Rival()) });
	server.Answer(scripted::KindSub(11, 2), { EntryBody(1) }, 1);
}

void InstallBattleWatchScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, Rival()), EntryBody(4) });
	std::string leave = Bytes({ 11, 0 });
	detail::PutU32(leave, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	detail::PutU16(leave, 0);
	server.Answer(scripted::Kind(kChatKind), { leave }, 1);
}

void InstallBattleWatchNextScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, Rival()), EntryBody(1) });
	server.Answer(scripted::Kind(kChatKind), { EntryBody(4) }, 1);
}

void InstallBattleLiftScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallBattleWatchScenario(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, Rival()), EntryBody(4), Bytes({ 53, 8, 40, 0 }) });
}

void InstallBattleJoinScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, Rival()), EntryBody(4) });
	std::string invite = Bytes({ 11, 22 });
	detail::PutU32(invite, static_cast<std::uint32_t>(kRivalId));
	server.Answer(scripted::Kind(kChatKind), { invite }, 1);
	// A second Slime joins the running battle (11/5: the mode byte, then a record without one).
	server.Answer(scripted::KindSub(11, 2), { Bytes({ 11, 5, 0 }) + Entrant(0, 6, kSlimeNpc, 6, 16, 2).substr(1) }, 1);
}

void InstallBattleTurnScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, Rival()) });
	server.Answer(scripted::KindSub(11, 2), { TurnEntryBody(), TurnStartBody() }, 1);
	server.Answer(scripted::KindSub(50, 3), { Bytes({ 53, 12, 3, 16, 4, 16 }) }, 1);
}

std::vector<std::string> BattleCommandCompany()
{
	std::vector<std::string> bodies { PlayerRecordBody(kOtherRecordKind, Rival()) };
	for (std::string &b : OwnPartnerBodies())
		bodies.push_back(std::move(b));
	return bodies;
}

std::vector<std::string> BattleCommandStart(std::uint8_t battleKind)
{
	return { CommandEntryBody(battleKind), TurnStartBody() };
}

namespace {

// The battle of "battle-command", on the map the own character stands on (0: where it entered).
void InstallBattleCommandOn(scripted::ScriptedServer &server, const SampleServerConfig &config, std::uint16_t Map)
{
	InstallSampleScript(server, config);
	std::vector<std::string> entry { SampleOwnRecordBody() };
	if (Map != 0) entry.push_back(SampleMapChangeBody(Map, 400, 300));
	for (std::string &b : BattleCommandCompany())
		entry.push_back(std::move(b));
	for (std::string &b : BattleCommandStart(3))
		entry.push_back(std::move(b));
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
	// The first command is answered with the next turn.
	server.Answer(scripted::KindSub(50, 1), { TurnStartBody() }, 1);
}

} // namespace

void InstallBattleCommandScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallBattleCommandOn(server, config, 0);
}

void InstallBattleCommandCastleScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallBattleCommandOn(server, config, 10065);
}

void InstallBattleCommandHighFoeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::vector<std::string> entry { SampleOwnRecordBody() };
	for (std::string &b : BattleCommandCompany())
		entry.push_back(std::move(b));
	std::string battle = EntryHead(3);
	battle += Entrant(1, 2, OwnId(), 3, 14, 1);
	battle += Entrant(0, kPartnerKind, kPartnerNpc, 3, 16, 1, OwnId());
	battle += Entrant(0, 6, kSlimeNpc, 1, 6, 2);
	battle += Entrant(0, 2, kRivalId, 2, 15, 1);
	entry.push_back(battle);
	entry.push_back(TurnStartBody());
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
}

void InstallBattleHeadsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord foe = Rival();
	foe.id = kFoeId;
	foe.name = "Foe";
	foe.x = 440;
	std::string battle = EntryHead();
	battle += Entrant(1, 2, OwnId(), 3, 14, 1);
	battle += Entrant(0, 2, kFoeId, 6, 14, 2);
	battle += Entrant(0, 6, kSlimeNpc, 6, 16, 2);
	battle += Entrant(0, 2, kRivalId, 2, 15, 1);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kOtherRecordKind, Rival()), PlayerRecordBody(kOtherRecordKind, foe),
	        battle, TurnStartBody() });
}

void InstallBattleLeavesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	constexpr std::uint16_t kKittyNpc = 12002; // the sample's Kitty, of NPC type 11
	std::string battle = EntryHead();
	battle += Entrant(1, 2, OwnId(), 3, 14, 1);
	battle += Entrant(0, 6, kSlimeNpc, 6, 14, 2);
	battle += Entrant(0, 6, kKittyNpc, 3, 13, 2);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), { SampleOwnRecordBody(), battle, TurnStartBody() });
	server.Answer(scripted::Kind(kChatKind), { Bytes({ 53, 3, 3, 13 }), Bytes({ 53, 3, 6, 14 }) }, 1);
}

void InstallBattleSiegeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::string battle = EntryHead(5);
	battle += Entrant(1, 2, OwnId(), 3, 14, 2);
	battle += Entrant(0, 7, 20158, 3, 13, 1);
	battle += Entrant(0, 7, 12083, 4, 13, 1);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), { SampleOwnRecordBody(), battle, TurnStartBody() });
}

} // namespace orvel::sample
