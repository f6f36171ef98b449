// The battle's command input in the running client (wiring).
#pragma once

namespace orvel {

// Installs the ports the battle's command input asks (windows, options, the 50 messages).
void InstallShellBattleCommand();
// A hidden conditions window opens and its banners start to slide in (the player's own
// fighter set up, a command phase begun).
void OpenJudgeWindow();

} // namespace orvel
