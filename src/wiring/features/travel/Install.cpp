// Installs the glue of the travel windows at the main window's start-up steps.
#include "wiring/features/travel/Install.h"

#include "features/travel/Elko_Menu.h"
#include "features/travel/TravelSteps.h"
#include "features/travel/Yorva_Menu.h"
#include "features/travel/Travel_Recv.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "wiring/features/travel/TravelHost.h"
#include "wiring/features/travel/TravelRoomWiring.h"
#include "wiring/features/travel/TravelWindows.h"

namespace orvel::wiring::travel {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetTravelHost(&TravelWiringHost());
		SetTravelRoomHost(&TravelRoomWiringHost());
	});
	wiring.detach.push_back([](TForm1 &) {
		SetTravelHost(nullptr);
		SetTravelRoomHost(nullptr);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterTravelRoutes(receiver.Registry());
		RegisterLookForGroupRoutes(receiver.Registry());
		RegisterInstanceRoutes(receiver.Registry());
		RegisterGpsRoutes(receiver.Registry());
		receiver.AddMapChangeStep(TravelMapChanged);
	});
	wiring.windowClasses.push_back(RegisterTravelWindowClasses);
}

} // namespace orvel::wiring::travel
