// Installs the glue of the player state and the game rules at the main window's start-up steps.
#include "wiring/rules/Install.h"

#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "rules/InterfaceHooks.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "rules/Rules_Recv.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellRoute.h"
#include "shell/ShellRules.h"
#include "shell/StartupWiring.h"
#include "shell/WorldLinks.h"

namespace orvel::wiring::rules {

namespace {

// The player's walk-blocking flags are the two the server sets and clears (20/58 and
// 20/65) that the blocking-window rule reads (only 20/58's is kept: see BlockingFlag); the
// frame's list counts four walk-blocking flags and names none of the other two.
bool PlayerWalkBlocked()
{
	const RulePlayer *player = Links().player;
	return player != nullptr && (player->BlockingFlag(1) || player->BlockingFlag(2));
}

void InstallRulesWorldEntries(bool on)
{
	WorldLinks &world = World();
	if (!on) {
		world.Set(WorldValue::PlayerWalkBlocked, nullptr);
		world.Set(WorldStep::InterfaceHideStep, nullptr);
		return;
	}
	world.Set(WorldValue::PlayerWalkBlocked, [](std::int32_t) { return PlayerWalkBlocked() ? 1 : 0; });
	// The interface's hide step hides the windows the main window's HUD hide already hides
	// (the input, status, button and hot-key bars and the chat box); nothing is left to it.
	world.Set(WorldStep::InterfaceHideStep, [] { });
}

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) {
		InstallRulesLinks(&form);
		RegisterCalculatorFactory();
		InstallRulesWorldEntries(true);
	});
	wiring.detach.push_back([](TForm1 &) {
		InstallRulesWorldEntries(false);
		InstallRulesLinks(nullptr);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterRulesReceive(receiver.Registry());
		// A scene change drops the dragged item and closes the service windows.
		receiver.AddMapChangeStep(CloseServiceWindows);
	});
	wiring.connect.push_back([](TForm1 &, net::TFConnect &connect) { InstallTravelSendState(connect); });
}

} // namespace orvel::wiring::rules
