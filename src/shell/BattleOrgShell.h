// The battle organisation in the running client (client shell): its window classes, the
// host it asks (the local player's partners, notices, the send builder), its received
// routes, its part of the world entry and its lines of the state dump.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

namespace net {
class ReceiveDispatcher;
}

class TForm1;

void InstallBattleOrgShell(TForm1 *form);
void RegisterBattleOrgClasses();
void RegisterBattleOrgShellRoutes(net::ReceiveDispatcher &receiver);
// The world entry: the organisation forgets the last character's setup.
void ResetBattleOrgForWorld();
// The battle organisation texts the send builder appends to 86/13 and 86/12.
std::string BattleOrgLeaveText();
std::string BattleOrgListText();
// The organisation window's rows for the state dump.
void DescribeBattleOrg(std::string &out);
// The bar's shown effect icons, one line each.
void DescribeTimeEffectBar(std::string &out);

// The timed-effect status bar (BattleOrgShell_Bar.cpp): its class and host, its reset on
// entering the world, its showing by the story boxes, and the marks 5/14 and 5/20 send.
void InstallTimeEffectBar(TForm1 *form);
void RegisterTimeEffectBarClass();
void ResetTimeEffectBarForWorld();
void SetTimeEffectBarVisible(bool visible);
std::uint8_t TimeEffectBonusExpMark();
// The automatic return of auto-play pauses the EXP potion with the mark 3.
void SetTimeEffectBonusExpMark(std::uint8_t mark);
std::uint8_t TimeEffectPersonalExpMark();

// The small status windows (BattleOrgShell_Small.cpp): their host (installed with the
// main window, before any window or error log asks it), their classes, the world entry's
// reset of the icons and the drive, and the text of 94/10.
void InstallSmallWindowsHost(bool on);
void RegisterSmallWindowClasses();
void ResetStatusIconsForWorld();
std::string MemoryCardListText();

} // namespace orvel
