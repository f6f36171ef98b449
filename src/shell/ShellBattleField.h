// The battle field in the running client (client shell): the host it asks, the battle send
// family over it, and the frame and input calls the main window makes on it.
#pragma once

#include <cstdint>
#include <string>

namespace orvel::net {
class TFConnect;
}
namespace orvel::platform {
class MainLoop;
}

namespace orvel {

class FightFieldHost;

// The one host of the field (pictures, sound, the player and the connection of the client).
FightFieldHost &ShellFightFieldHost();
// Installs the battle send family over the field and runs the field's timer events from the
// main loop.
void InstallShellBattleField(net::TFConnect &Connect, platform::MainLoop &Loop);
// The field's layers after the character passes.
void DrawBattleFieldLateLayers();
// The pointer moved over the field: a drag with the right button scrolls it.
void BattleFieldMouseMoveAt(std::int32_t X, std::int32_t Y);
// The battle application window's kind byte that 11/1 carries (3 leaves watching).
void SetBattleStateChoice(std::uint8_t Choice);
// The next click on the field picks the town tactics' private target, under cursor kind 7.
void StartTownTargetPick();
// The field's lines of the state dump.
void DescribeBattleField(std::string &Out);

} // namespace orvel
