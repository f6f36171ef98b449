// Installs the glue of the battle organisation and its status windows at the main window's start-up steps.
#include "wiring/features/battleorg/Install.h"

#include "net/Kestu_Connect_Recv.h"
#include "shell/BattleOrgShell.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupWiring.h"

namespace orvel::wiring::battleorg {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) { InstallBattleOrgShell(&form); });
	wiring.detach.push_back([](TForm1 &) { InstallBattleOrgShell(nullptr); });
	wiring.routes.push_back(RegisterBattleOrgShellRoutes);
	wiring.windowClasses.push_back(RegisterBattleOrgClasses);
}

} // namespace orvel::wiring::battleorg
