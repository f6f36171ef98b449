// The castle manager's glue (wiring/features/guild): its host, factory, routes and windows,
// and the answers the other subsystems' hosts take from it.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

class TForm1;
class TCastleManage;
struct TownTacticFields;
namespace net {
class ReceiveDispatcher;
}

TCastleManage &WiredCastleManager();
// Installs the manager's host and factory (nullptr uninstalls).
void InstallCastleShell(TForm1 *Form);
void RegisterCastleClasses();
void RegisterCastleShellRoutes(net::ReceiveDispatcher &Receiver);

bool CastlePlayerInCityWar();
bool CastleWarOn();
bool CastleIsEnemyPlayer(std::uint32_t PlayerId);
std::string CastleDefenderName(std::uint16_t MapNo, int N);
std::string CastleOwnerGuild();
// The tactics window's host (false uninstalls) and its target-pick fields (null while the
// window does not exist).
void InstallTownTacticShell(bool On);
TownTacticFields *WiredTownTactic();
// The summoning window's 70/13 body.
std::string SummonMercenaryRequest();

} // namespace orvel
