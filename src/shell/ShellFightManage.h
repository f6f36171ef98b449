// The battle manager in the running client (client shell).
#pragma once

#include <string>

namespace orvel {

// The state dump's battle manager lines: "battle-state N control C" (the local player's battle state, the main
// control's battle state),
// and with a field "battle-slots N" and one "battle-entrant S kind K side D hp H/M at X,Y"
// per fighter slot in use.
void DescribeBattleManager(std::string &Out);

// The connection control's battle phase: 0 outside battles, 2 while one is entered, 3 and 4
// as its leave runs; back to 0 after the battle and after a map change.
std::uint8_t BattleControlPhase();
void ClearBattleControlPhase();

// Registers (or, with false, takes back) the factory of the start-up object "TFightManage".
void InstallShellFightManage(bool Install);

} // namespace orvel
