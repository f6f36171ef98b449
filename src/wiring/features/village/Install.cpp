// Installs the glue of the player's city at the main window's start-up steps: the city
// manager's factory, its received kinds 92 and 89, and its share of the world entry.
#include "wiring/features/village/Install.h"

#include "features/village/Yorva_Road.h"
#include "features/village/Yorva_Village.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/ReceiveRegistry.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "shell/WorldLinks.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {
void InstallCityManagerFactory();
}

namespace orvel::wiring::village {

namespace {
constexpr std::uint8_t kCastleEditKind = 70, kCastleEditorSub = 8;
}

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		InstallCityManagerFactory();
		InstallRoadManagerFactory(true);
		InstallCastleEditor(true);
		InstallInhabitantFactories(true);
		InstallWorldVillageFactory(true);
		InstallVillageCardFactory(true);
		InstallVillageManagers(true);
		// The automatic village window the entry resets: no village or castle Part builds
		// such a window (searched the strategy windows and the village managers), so the
		// reset has nothing to reset.
		World().Set(WorldStep::ResetBattleOrganAndTownWindows, [] { });
	});
	wiring.detach.push_back([](TForm1 &) {
		World().Set(WorldStep::ResetBattleOrganAndTownWindows, nullptr);
		InstallVillageManagers(false);
		SetManagerFactory("TStructManage", nullptr);
		InstallRoadManagerFactory(false);
		InstallCastleEditor(false);
		InstallInhabitantFactories(false);
		InstallWorldVillageFactory(false);
		InstallVillageCardFactory(false);
	});
	wiring.windowClasses.push_back(RegisterWorldVillageClasses);
	wiring.windowClasses.push_back(RegisterCastleEditorWindows);
	wiring.windowClasses.push_back(RegisterCityWindowClasses);
	wiring.windowClasses.push_back(RegisterBluePrintWindow);
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		net::ReceiveRegistry &r = receiver.Registry();
		r.RegisterKind(kCityKind, [](net::BodyReader &body) {
			if (TStructManage *city = WiredCity()) city->ReceiveMessage(body);
		});
		r.RegisterKind(kBuildingTestKind, [](net::BodyReader &body) {
			if (TStructManage *city = WiredCity()) city->ReceiveKind89(body);
		});
		RegisterWorldVillageRoutes(r);
		r.Register(kCastleEditKind, kCastleEditorSub, [](net::BodyReader &body) { ReceiveCastleEditMessage(body); });
	});
}

} // namespace orvel::wiring::village
