// Installs the glue of the player state and the game rules at the main window's start-up steps.
#include "wiring/rules/Install.h"

#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "rules/Rules_Recv.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellRoute.h"
#include "shell/ShellRules.h"
#include "shell/StartupWiring.h"

namespace orvel::wiring::rules {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) {
		InstallRulesLinks(&form);
		RegisterCalculatorFactory();
	});
	wiring.detach.push_back([](TForm1 &) { InstallRulesLinks(nullptr); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterRulesReceive(receiver.Registry()); });
	wiring.connect.push_back([](TForm1 &, net::TFConnect &connect) { InstallTravelSendState(connect); });
}

} // namespace orvel::wiring::rules
