// Installs the friend list, the mail windows and the ranking windows: their hosts, routes
// and window classes.
#include "wiring/features/social/FriendMailWiring.h"

#include <memory>

#include "features/social/Brelo_ICQList.h"
#include "features/social/Brelo_ICQList_Recv.h"
#include "features/social/FriendHost.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/Ruvo_Top100.h"
#include "features/social/Vantu_partnerInfoForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "shell/WindowCreation.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

template <class W> void RegisterFriendMailClass(std::string_view name, W *&global)
{
	RegisterWindowClass(name, [&global] {
		auto w = std::make_unique<W>();
		global = w.get();
		return w;
	});
}

} // namespace

void RegisterFriendMailClasses()
{
	RegisterFriendMailClass("TBrelo_ICQList", Brelo_ICQList);
	RegisterFriendMailClass("TBrelo_ICQFuncJoin", Brelo_ICQFuncJoin);
	RegisterFriendMailClass("TJarvo_SendMailForm", Jarvo_SendMailForm);
	RegisterWindowClass("TJarvo_ReadMailForm", [] { return std::make_unique<TJarvo_ReadMailForm>(); });
	// The creation list makes two reading windows: the first for friend mail, the second
	// for guild mail.
	SetWindowSetUp("TJarvo_ReadMailForm", [](TJarvo_GrBasic &window, int instance) {
		auto *w = dynamic_cast<TJarvo_ReadMailForm *>(&window);
		if (w == nullptr) return;
		w->Category = instance == 1 ? 0 : 1;
		(instance == 1 ? Jarvo_ReadMailForm : Jarvo_ReadArmyMailForm) = w;
	});
	RegisterFriendMailClass("TVantu_partnerInfoForm", Vantu_partnerInfoForm);
	RegisterFriendMailClass("TRuvo_Top100Form", Ruvo_Top100Form);
	// The look-up window goes by this name in the creation list.
	RegisterFriendMailClass("TRuvo_Top100Form_Niska", Ruvo_Top100Form_IV);
}

void ForgetFriendMailWindows()
{
	Brelo_ICQList = nullptr;
	Brelo_ICQFuncJoin = nullptr;
	Jarvo_SendMailForm = nullptr;
	Jarvo_ReadMailForm = nullptr;
	Jarvo_ReadArmyMailForm = nullptr;
	Vantu_partnerInfoForm = nullptr;
	Ruvo_Top100Form = nullptr;
	Ruvo_Top100Form_IV = nullptr;
}

void InstallFriendMail(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetFriendHost(&ShellFriendHostInstance());
		SetRankingHost(&ShellRankingHostInstance());
	});
	wiring.detach.push_back([](TForm1 &) {
		ForgetFriendMailWindows();
		ReleaseFriendFigures();
		SetFriendHost(nullptr);
		SetRankingHost(nullptr);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterFriendMailReceive(receiver.Registry()); });
	wiring.windowClasses.push_back(RegisterFriendMailClasses);
}

} // namespace orvel
