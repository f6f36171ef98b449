// The battle's reach, skill and automatic-play rules in the running client (wiring).
#pragma once

namespace orvel {

// Points the battle's rules at the running client's tables, player, items and connection.
void InstallShellBattleReach();

} // namespace orvel
