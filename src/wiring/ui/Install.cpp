// Installs the glue of the widget framework at the main window's start-up steps.
#include "wiring/ui/Install.h"

#include "shell/Kestu_Game.h"
#include "shell/StartupWiring.h"
#include "wiring/ui/UiGameHooks.h"

namespace orvel::wiring::ui {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) { InstallShellUiHooks(&form); });
	wiring.detach.push_back([](TForm1 &) { InstallShellUiHooks(nullptr); });
}

} // namespace orvel::wiring::ui
