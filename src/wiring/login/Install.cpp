// Installs the glue of the login road and the connection start at the main window's start-up steps.
#include "wiring/login/Install.h"

#include "login/LoginRoad.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupWiring.h"
#include "wiring/login/LoginHost.h"
#include "wiring/login/StartSendState.h"

namespace orvel::wiring::login {

void Install(StartupWiring &wiring)
{
	wiring.routes.push_back(orvel::login::RegisterLoginRoutes);
	wiring.connect.push_back([](TForm1 &form, net::TFConnect &connect) {
		connect.Sources().start = &StartSendAdapter();
		orvel::login::InstallLoginSendStates(&connect);
		InstallShellLoginHost(&form);
	});
	wiring.disconnect.push_back([] { InstallShellLoginHost(nullptr); });
	wiring.windowClasses.push_back(orvel::login::RegisterLoginWindowClasses);
}

} // namespace orvel::wiring::login
