// Installs the glue of the item model, the utensils and the house objects at the main window's start-up steps.
#include "wiring/items/Install.h"

#include "net/Kestu_Connect_Recv.h"
#include "shell/HouseObjectsShell.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupWiring.h"
#include "shell/UtensilShell.h"

namespace orvel::wiring::items {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) {
		InstallItemFactories();
		InstallUtensilFactory();
		InstallHouseObjectsFactory();
		Items().Attach(&form);
	});
	wiring.detach.push_back([](TForm1 &) { Items().Attach(nullptr); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterItemShellRoutes(receiver);
		RegisterUtensilShellRoutes(receiver);
		RegisterHouseObjectShellRoutes(receiver);
	});
}

} // namespace orvel::wiring::items
