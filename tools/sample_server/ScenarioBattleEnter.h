// The battle manager's scenarios of the sample server: "battle-enter", "battle-watch",
// "battle-watch-next", "battle-join", "battle-lift", "battle-turn", "battle-skill", "battle-command",
// "battle-siege", "battle-leaves", "battle-heads" and "battle-default-skill".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

void InstallBattleEnterScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleWatchScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleWatchNextScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleJoinScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleLiftScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleTurnScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleCommandScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleCommandCastleScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleSiegeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleLeavesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleCommandHighFoeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBattleHeadsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The duel's entry (the local player with the entry mode, the Rival and a Slime) and the Rival
// standing beside the own character.
std::string BattleEnterEntryBody(std::uint8_t ownMode);
// A duel against another player: the local player on cell 3,14 with its HP, SP and level and that
// player (HP 100) on the other side one diagonal step above it (cell 3,13), where the plain
// attack reaches.
std::string BattleEnterDuelBody(
    std::uint32_t opponentId, std::uint32_t ownHp, std::uint16_t ownSp, std::uint8_t ownLevel = 1);
// 52/1: the start of a turn.
std::string BattleTurnStartBody(std::uint16_t turn);
// 50/1: the player's plain attack from cell 3,14 on cell 3,13, the damage in one HP loss.
std::string BattleStrikeBody(std::uint32_t damage);
SamplePlayerRecord BattleEnterRival();
void InstallBattleSkillScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "battle-default-skill": a duel with Echo of a player whose skill memory remembers Cleave.
void InstallBattleDefaultSkillScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The battle of "battle-skill": its entry (11/250: the own character on 3,14 against a
// Slime on 3,13) and the first turn (52/1).
std::vector<std::string> SlimeBattleBodies();
// What "battle-command" sends after the own record: the Rival and the partner, then the
// battle (of that battle kind; "battle-command"'s is 3) with the Rival as team mate and its
// first turn.
std::vector<std::string> BattleCommandCompany();
std::vector<std::string> BattleCommandStart(std::uint8_t battleKind);

} // namespace orvel::sample
