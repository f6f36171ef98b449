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
// Frees the running field and clears FightField.
void FreeBattleField();

} // namespace orvel
