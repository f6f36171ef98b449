// The battle field's received routes and its life in the running client (battle engine).
#pragma once

#include "battle/FightFieldParts.h"

namespace orvel::net {
class BodyReader;
class ReceiveRegistry;
} // namespace orvel::net

namespace orvel {

// Registers the field's handlers of kinds 11, 53 and 86, and the stand-in entry 11/250 that
// makes the field from the entry header until the battle manager lands.
void RegisterFightFieldReceive(net::ReceiveRegistry &Registry, FightFieldHost &Host);
// The stand-in entry: the field (when none exists) from an 11/250 body, its fighters from the
// entrant records and the local player's battle state from its own record.
void CreateBattleField(FightFieldHost &Host, net::BodyReader &Body);
// Frees the running field and clears FightField.
void FreeBattleField();

} // namespace orvel
