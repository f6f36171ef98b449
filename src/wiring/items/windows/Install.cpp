// Installs the glue of the item, store and trade windows at the main window's start-up steps.
#include "wiring/items/windows/Install.h"

#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellItemWindows.h"
#include "shell/ShellStoreWindows.h"
#include "shell/StartupWiring.h"

namespace orvel::wiring::itemwindows {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) { InstallTradeManagerFactories(); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterItemWindowReceive(receiver.Registry()); });
	wiring.connect.push_back([](TForm1 &, net::TFConnect &connect) { InstallItemWindowSendStates(connect); });
	wiring.windowClasses.push_back(InstallItemWindows);
}

} // namespace orvel::wiring::itemwindows
