// The battle field's received routes and its life in the running client (battle engine).
#pragma once

#include <cstdint>

#include "battle/FightFieldParts.h"

namespace orvel::net {
class BodyReader;
class ReceiveRegistry;
} // namespace orvel::net

namespace orvel {

// Registers the field's handlers of kinds 11, 53 and 86.
void RegisterFightFieldReceive(net::ReceiveRegistry &Registry);
// Makes the one field (when none exists) from the entry's kind number, army number and flags.
void MakeBattleField(FightFieldHost &Host, std::uint8_t KindNo, std::uint8_t Army, bool ViewOnly, bool MapBattle);
// Frees the running field and clears FightField. Within the field's own work (its frame
// step, its actions, its routes) FightField is cleared at once and the field itself goes
// when that work has returned: an action or a route that ends the battle never runs on,
// or frees its performance against, a field already gone.
void FreeBattleField();

// The field's own work, for as long as it lives: a field freed meanwhile waits for its end.
class BattleFieldWork {
public:
	BattleFieldWork();
	~BattleFieldWork();
	BattleFieldWork(const BattleFieldWork &) = delete;
	BattleFieldWork &operator=(const BattleFieldWork &) = delete;
};

} // namespace orvel
