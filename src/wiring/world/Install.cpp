// Installs the glue of the map and its effects at the main window's start-up steps.
#include "wiring/world/Install.h"

#include "net/Kestu_Connect_Recv.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "shell/WorldScene.h"
#include "wiring/world/LightHost.h"

namespace orvel::wiring::world {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &managers) {
		InstallShellLightHost(true);
		InstallWorldScene(form, managers);
	});
	wiring.detach.push_back([](TForm1 &) {
		InstallShellLightHost(false);
		UninstallWorldScene();
	});
	wiring.routes.push_back(RegisterWorldSceneRoutes);
}

} // namespace orvel::wiring::world
