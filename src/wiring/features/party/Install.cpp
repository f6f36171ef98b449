// Installs the glue of the partner and pet windows at the main window's start-up steps.
#include "wiring/features/party/Install.h"

#include "features/party/PartyHost.h"
#include "features/party/Party_Recv.h"
#include "features/party/PetTrainHost.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "wiring/features/party/PartyWiring.h"
#include "wiring/features/party/PetTrainWiring.h"
#include "wiring/features/party/TeamWiring.h"

namespace orvel::wiring::party {

// Only appends steps to the start-up lists; nothing is attached or registered until those lists
// are run. The lambdas capture nothing, so they do not depend on this call's variables.
void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetPartyHost(&ShellPartyHostInstance());
		SetPetTrainHost(&ShellPetTrainHostInstance());
	});
	// Undoes the attach step and also clears the window globals, so that later null tests do not
	// meet pointers to windows that are gone.
	wiring.detach.push_back([](TForm1 &) {
		SetPartyHost(nullptr);
		SetPetTrainHost(nullptr);
		ForgetPartyWindows();
		ForgetPetTrainWindows();
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterPartyReceive(receiver.Registry());
		RegisterPetTrainReceive(receiver.Registry());
	});
	wiring.windowClasses.push_back(RegisterPartyClasses);
	wiring.windowClasses.push_back(RegisterPetTrainClasses);
	InstallTeam(wiring);
}

} // namespace orvel::wiring::party
