// Installs the glue of the guilds at the main window's start-up steps.
#include "wiring/features/guild/Install.h"

#include "net/Kestu_Connect_Recv.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupWiring.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "wiring/features/guild/GuildAnswers.h"

namespace orvel::wiring::guild {

// Queues the guild and castle steps on the start-up lists without running them. Attach hands both
// shells the main window and detach hands them null in the same order, while the route and
// window-class registrars are appended as plain functions.
void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) {
		InstallGuildShell(&form);
		InstallCastleShell(&form);
	});
	wiring.detach.push_back([](TForm1 &) {
		InstallGuildShell(nullptr);
		InstallCastleShell(nullptr);
	});
	wiring.routes.push_back(RegisterGuildShellRoutes);
	wiring.routes.push_back(RegisterCastleShellRoutes);
	wiring.windowClasses.push_back(RegisterGuildClasses);
	wiring.windowClasses.push_back(RegisterCastleClasses);
}

} // namespace orvel::wiring::guild
