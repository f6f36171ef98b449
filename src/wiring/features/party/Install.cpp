// Installs the glue of the partner and pet windows at the main window's start-up steps.
#include "wiring/features/party/Install.h"

#include "features/party/PartyHost.h"
#include "features/party/Party_Recv.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "wiring/features/party/PartyWiring.h"
#include "wiring/features/party/TeamWiring.h"

namespace orvel::wiring::party {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetPartyHost(&ShellPartyHostInstance());
	});
	wiring.detach.push_back([](TForm1 &) {
		SetPartyHost(nullptr);
		ForgetPartyWindows();
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterPartyReceive(receiver.Registry()); });
	wiring.windowClasses.push_back(RegisterPartyClasses);
	InstallTeam(wiring);
}

} // namespace orvel::wiring::party
