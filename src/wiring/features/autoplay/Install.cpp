// Installs the glue of auto-play at the main window's start-up steps.
#include "wiring/features/autoplay/Install.h"

#include "net/Kestu_Connect_Recv.h"
#include "shell/AutoPlayShell.h"
#include "shell/StartupWiring.h"

namespace orvel::wiring::autoplay {

void Install(StartupWiring &wiring)
{
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterAutoPlayShellRoutes(receiver.Registry()); });
	wiring.windowClasses.push_back(InstallAutoPlayWindows);
}

} // namespace orvel::wiring::autoplay
