// Installs the glue of the battle at the main window's start-up steps.
#include "wiring/battle/Install.h"

#include "battle/TFightField_Recv.h"
#include "battle/TFightManage.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Platform.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellBattleBar.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellBattlePresent.h"
#include "shell/ShellFightManage.h"
#include "shell/StartupWiring.h"
#include "wiring/battle/FightAutoHost.h"

namespace orvel::wiring::battle {

// Adds the battle's callbacks to five start-up lists: attach, detach, routes, connect and
// windowClasses. Nothing is installed while this runs; each lambda does its work when its own list
// is run. Detach mirrors attach, passing nullptr and false where attach passed the form and true.
void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) {
		InstallBattlePresentation(&form);
		InstallShellFightManage(true);
	});
	// InstallBattlePresentation(nullptr) empties the presentation services before freeing the
	// picture objects they point to, and takes back the motion store's factory.
	wiring.detach.push_back([](TForm1 &) {
		InstallBattlePresentation(nullptr);
		InstallShellFightManage(false);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterFightFieldReceive(receiver.Registry());
		RegisterFightManageReceive(receiver.Registry());
		RegisterFieldEventReceive(receiver.Registry());
		RegisterFightEventsReceive(receiver.Registry());
		InstallShellBattleBar(receiver.Registry());
	});
	wiring.connect.push_back([](TForm1 &form, net::TFConnect &connect) {
		InstallShellBattleField(connect, form.GetPlatform().GetLoop());
		InstallShellBattleReach();
	});
	wiring.windowClasses.push_back([] {
		RegisterBattlePresentationClasses();
		RegisterBattleCommandClasses();
	});
}

} // namespace orvel::wiring::battle
