// Installs the friend list, the mail windows and the ranking windows: their hosts, routes
// and window classes.
#include "wiring/features/social/Install.h"

#include <memory>

#include "features/social/Brelo_ICQList.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/Ruvo_Top100.h"
#include "features/social/SocialHost.h"
#include "features/social/Social_Recv.h"
#include "features/social/Vantu_partnerInfoForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "ui/WindowRegistry.h"
#include "wiring/features/social/SocialWiring.h"

namespace orvel {

namespace {

template <class W> void RegisterSocialClass(std::string_view name, W *&global)
{
	RegisterWindowClass(name, [&global] {
		auto w = std::make_unique<W>();
		global = w.get();
		return w;
	});
}

} // namespace

void RegisterSocialClasses()
{
	RegisterSocialClass("TBrelo_ICQList", Brelo_ICQList);
	RegisterSocialClass("TBrelo_ICQFuncJoin", Brelo_ICQFuncJoin);
	RegisterSocialClass("TJarvo_SendMailForm", Jarvo_SendMailForm);
	// The creation list makes two reading windows: the first for friend mail, the second
	// for guild mail.
	RegisterWindowClass("TJarvo_ReadMailForm", [] {
		auto w = std::make_unique<TJarvo_ReadMailForm>();
		if (Jarvo_ReadMailForm == nullptr) {
			w->Category = 0;
			Jarvo_ReadMailForm = w.get();
		} else {
			w->Category = 1;
			Jarvo_ReadArmyMailForm = w.get();
		}
		return w;
	});
	RegisterSocialClass("TVantu_partnerInfoForm", Vantu_partnerInfoForm);
	RegisterSocialClass("TRuvo_Top100Form", Ruvo_Top100Form);
	// The look-up window goes by this name in the creation list.
	RegisterSocialClass("TRuvo_Top100Form_Niska", Ruvo_Top100Form_IV);
}

void ForgetSocialWindows()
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

namespace wiring::social {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetSocialHost(&ShellSocialHostInstance());
		SetRankingHost(&ShellRankingHostInstance());
	});
	wiring.detach.push_back([](TForm1 &) {
		ForgetSocialWindows();
		ReleaseSocialFigure();
		SetSocialHost(nullptr);
		SetRankingHost(nullptr);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterSocialReceive(receiver.Registry()); });
	wiring.windowClasses.push_back(RegisterSocialClasses);
}

} // namespace wiring::social

} // namespace orvel
