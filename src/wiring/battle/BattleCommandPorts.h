// The battle's command input in the running client (wiring).
#pragma once

namespace orvel {

// Installs the ports the battle's command input asks (windows, options, the 50 messages).
void InstallShellBattleCommand();

} // namespace orvel
