// The battle command interface in the running client (client shell): its world over the
// battle field, the local player and the tables, the skill record window's pending text
// that 5/18 carries, and the shell's direct calls into the command bar.
#pragma once

#include <cstdint>
#include <string>

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

// The window classes of the command interface.
void RegisterBattleCommandClasses();
// Installs the command windows' world, and the hook after every kind-5 body that refills
// the skill window when the player's skills change.
void InstallShellBattleBar(net::ReceiveRegistry &Registry);
// The text 5/18 carries after kind and sub-code.
std::string SkillRecordPendingText();
void SetSkillRecordPendingText(std::uint8_t Code);

// The world entry's resets: the command bar's layout file and a closed bar, and the skill
// window emptied.
void ResetBattleBarForWorld();
void ResetBattleSkillWindow();
// A quick right click in battle: the command buttons show again, the menus close.
void BattleBarCancelCommand();
void BattleBarDoubleClick();
void BattleBarMouseMove(std::int32_t X, std::int32_t Y);
// The command bar's layout as the layout settings window reads and rebuilds it.
std::uint8_t BattleBarMode();
void BuildBattleBarLayout(std::uint8_t Mode);
// The text dump's lines of the shown command bar: its mode, commanding slot and the acting
// fighter's chosen skill, then each shown command button with its picture and screen place.
void DescribeBattleBar(std::string &Out);

} // namespace orvel
