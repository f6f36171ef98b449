// Installs the glue of housing and furniture at the main window's start-up steps.
#include "wiring/features/housing/Install.h"

#include "features/housing/HousingStart.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "wiring/features/housing/HousingHost.h"

namespace orvel::wiring::housing {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		AttachHousing();
		InstallChangeBody();
		InstallMaidManager();
	});
	wiring.detach.push_back([](TForm1 &) { DetachHousing(); });
	wiring.windowClasses.push_back(RegisterHousingWindowClasses);
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterHousingRoutes(receiver.Registry());
		RegisterChangeBodyRoutes(receiver.Registry());
		RegisterFurMailRoutes(receiver.Registry());
		RegisterMaidRoutes(receiver.Registry());
	});
}

} // namespace orvel::wiring::housing
