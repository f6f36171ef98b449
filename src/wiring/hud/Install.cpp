// Installs the glue of the main and in-game interface and the chat at the main window's start-up steps.
#include "wiring/hud/Install.h"

#include "hud/ChatShell.h"
#include "hud/HudStart.h"
#include "hud/IngameStart.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/ShellIngameWorld.h"
#include "shell/StartupWiring.h"
#include "shell/WorldLinks.h"
#include "wiring/hud/HudWorld.h"

namespace orvel::wiring::hud {

void Install(StartupWiring &wiring)
{
	// The main button bar's pop-up the window groups hide: the bar's buttons open their
	// windows at once and its Part gives it no pop-up menu, so nothing is shown to hide.
	wiring.attach.push_back([](TForm1 &, ManagerSet &) { World().Set(WorldStep::HideMainButtonPopup, [] { }); });
	wiring.detach.push_back([](TForm1 &) { World().Set(WorldStep::HideMainButtonPopup, nullptr); });
	wiring.worlds.push_back(InstallShellHudWorld);
	wiring.worlds.push_back(InstallShellIngameWorld);
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterHudReceiveRoutes(receiver.Registry());
		RegisterChatReceiveRoutes(receiver.Registry());
		RegisterIngameRoutes(receiver.Registry());
	});
	wiring.windowClasses.push_back([] {
		RegisterHudWindowClasses();
		RegisterChatWindowClasses();
		RegisterIngameWindowClasses();
	});
}

} // namespace orvel::wiring::hud
