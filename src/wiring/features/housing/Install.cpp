// Installs the glue of housing and furniture at the main window's start-up steps.
#include "wiring/features/housing/Install.h"

#include "features/housing/HousingStart.h"
#include "shell/StartupWiring.h"
#include "wiring/features/housing/HousingHost.h"

namespace orvel::wiring::housing {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) { AttachHousing(); });
	wiring.detach.push_back([](TForm1 &) { DetachHousing(); });
	wiring.windowClasses.push_back(RegisterHousingWindowClasses);
}

} // namespace orvel::wiring::housing
