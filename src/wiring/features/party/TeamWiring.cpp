// Installs the team manager, the partner manager, the inn manager, their routes, the
// social send state and the team and partner windows at the main window's start-up steps.
#include "wiring/features/party/TeamWiring.h"

#include <memory>

#include "features/party/FNpcManage.h"
#include "features/party/INNManage.h"
#include "features/party/PartnerMenus.h"
#include "features/party/TeamHost.h"
#include "features/party/TeamManage.h"
#include "features/party/TeamWindow.h"
#include "features/party/Team_Recv.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Enters the team, partner and inn managers and the team windows in the client's start-up lists.
// InstallTeam only queues steps; the work happens when the start-up code runs each list. Managers
// and windows are registered by name as factories, each bound to the global through which the rest
// of the client reaches the object. At detach the window globals are cleared and the host is
// withdrawn.
template <typename T> void MakePartyFactory(std::string_view name, T *&global)
{
	SetManagerFactory(name, [&global] { return std::make_unique<GlobalObject<T>>(global); });
}

// The factory holds the global by reference and fills it each time it runs, so the global names
// the newest window. Ownership goes to the caller of the factory; the global is a plain pointer
// and must be cleared when the window goes.
template <class W> void RegisterTeamClass(std::string_view name, W *&global)
{
	RegisterWindowClass(name, [&global] {
		auto w = std::make_unique<W>();
		global = w.get();
		return w;
	});
}

} // namespace

void RegisterTeamClasses()
{
	RegisterTeamClass("THobra_AskTeamMenu", Hobra_AskTeamMenu);
	RegisterTeamClass("THobra_InviteTeamMenu", Hobra_InviteTeamMenu);
	RegisterTeamClass("THobra_FNpcManageMenu", Hobra_FNpcManageMenu);
	RegisterTeamClass("THobra_FNpcTeamMenu", Hobra_FNpcTeamMenu);
	RegisterTeamClass("THobra_GoFightNpcMenu", Hobra_GoFightNpcMenu);
	RegisterTeamClass("THobra_RidingMenu", Hobra_RidingMenu);
	RegisterTeamClass("THobra_GarrisonMenu", Hobra_GarrisonMenu);
	RegisterTeamClass("THobra_EditNameMenu", Hobra_EditNameMenu);
	RegisterTeamClass("TWenki_TeamForm", Wenki_TeamForm);
}

// Covers the same nine globals as RegisterTeamClasses. Afterwards the social send state finds null
// and answers 0 or empty text.
void ForgetTeamWindows()
{
	Hobra_AskTeamMenu = nullptr;
	Hobra_InviteTeamMenu = nullptr;
	Hobra_FNpcManageMenu = nullptr;
	Hobra_FNpcTeamMenu = nullptr;
	Hobra_GoFightNpcMenu = nullptr;
	Hobra_RidingMenu = nullptr;
	Hobra_GarrisonMenu = nullptr;
	Hobra_EditNameMenu = nullptr;
	Wenki_TeamForm = nullptr;
}

namespace wiring::party {

void InstallTeam(StartupWiring &wiring)
{
	// The host is set before the factories are registered, so a manager made by them already finds
	// it.
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetTeamHost(&ShellTeamHostInstance());
		MakePartyFactory("THobra_TeamManage", Hobra_TeamManage);
		MakePartyFactory("TFNpcManage", FNpcManage);
		MakePartyFactory("TINNManage", INNManage);
	});
	wiring.detach.push_back([](TForm1 &) {
		ForgetTeamWindows();
		SetTeamHost(nullptr);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterTeamReceive(receiver.Registry()); });
	// The connection keeps only a pointer. The state behind it is a static object, so it stays
	// valid for as long as the connection needs it.
	wiring.connect.push_back(
	    [](TForm1 &, net::TFConnect &connect) { connect.Sources().social = &ShellSocialSendState(); });
	wiring.windowClasses.push_back(RegisterTeamClasses);
}

} // namespace wiring::party

} // namespace orvel
