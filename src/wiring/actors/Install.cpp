// Installs the glue of the characters at the main window's start-up steps.
#include "wiring/actors/Install.h"

#include "actors/Actors_Recv.h"
#include "actors/Figures_Recv.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_WorldPlayer_Recv.h"
#include "actors/LookDigits.h"
#include "actors/MovingRoutes.h"
#include "actors/Ruvo_RobotStyle.h"
#include "actors/Walking_Recv.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Kestu_Game.h"
#include "shell/MovingShell.h"
#include "shell/StartupWiring.h"
#include "shell/WalkingShell.h"
#include "shell/WorldPlayers.h"
#include "wiring/actors/WorldEntries.h"
#include "wiring/ui/UiGameHooks.h"

namespace orvel::wiring::actors {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) {
		InstallShellActorWorld(&form);
		InstallMovingHost(true);
		InstallShellSceneHost(&form);
		InstallWalkingShell(&form);
		InstallPlayerWorldEntries(true);
		// A look code that cannot be split is noted in the main window's hidden debug memo.
		SetLookDebugSink([&form](std::string_view line) { form.AddMemoLine(line); });
		// The sign-in flag that would send the player state bytes (5/8) to the friend list is
		// set by no message the client is told of (searched the friend list, social window and
		// sign-in messages), so the states go to the world records.
		PlayerLinks().statesToFriends = [] { return false; };
	});
	wiring.detach.push_back([](TForm1 &) {
		InstallPlayerWorldEntries(false);
		SetLookDebugSink(nullptr);
		PlayerLinks().statesToFriends = nullptr;
		InstallShellActorWorld(nullptr);
		InstallMovingHost(false);
		InstallShellSceneHost(nullptr);
		InstallWalkingShell(nullptr);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterWorldPlayerHandlers(receiver);
		RegisterActionHandlers(receiver);
		RegisterPlayerStateHandlers(receiver);
		RegisterWornItemHandlers(receiver);
		RegisterPlayerMessageHandlers(receiver);
		RegisterActorRoutes(receiver.Registry());
		RegisterMovingRoutes(receiver);
		RegisterFigureRoutes(receiver);
		RegisterWalkingRoutes(receiver.Registry());
	});
	wiring.connect.push_back([](TForm1 &form, net::TFConnect &connect) {
		InstallWorldPlayers(form);
		InstallMovingSendStates(connect);
		InstallWalkingSendStates(connect);
	});
	wiring.windowClasses.push_back(RegisterFigureWindowClasses);
}

} // namespace orvel::wiring::actors
