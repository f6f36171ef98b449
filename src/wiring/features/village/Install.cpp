// Installs the glue of the player's city at the main window's start-up steps: the city
// manager's factory, its received kinds 92 and 89, and its share of the world entry.
#include "wiring/features/village/Install.h"

#include "features/village/Yorva_Architecture.h"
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
		// The roads' and the air units' resets join this step when they land.
		World().Set(WorldStep::ResetVillageManagers, ResetVillagesForEntry);
		World().Set(WorldStep::BuildArchitectureManager, BuildArchitectureManager);
		// The scene lights' cells: (x | y << 16).
		World().Set(WorldValue::BuildingCellInGrid, [](std::int32_t cell) -> std::int32_t {
			const TDiamondGrid &g = WiredArchitecture()->Grid();
			const std::int32_t x = cell & 0xFFFF, y = cell >> 16 & 0xFFFF;
			return x >= 1 && x <= g.XCount && y >= 1 && y <= g.YCount ? 1 : 0;
		});
		World().Set(WorldValue::BuildingCellPixelX, [](std::int32_t cell) {
			return WiredArchitecture()->CellToPixel({ cell & 0xFFFF, cell >> 16 & 0xFFFF }).X;
		});
		World().Set(WorldValue::BuildingCellPixelY, [](std::int32_t cell) {
			return WiredArchitecture()->CellToPixel({ cell & 0xFFFF, cell >> 16 & 0xFFFF }).Y;
		});
		InstallCityPressLinks(true);
	});
	wiring.detach.push_back([](TForm1 &) {
		World().Set(WorldStep::ResetVillageManagers, nullptr);
		World().Set(WorldStep::BuildArchitectureManager, nullptr);
		World().Set(WorldValue::BuildingCellInGrid, nullptr);
		World().Set(WorldValue::BuildingCellPixelX, nullptr);
		World().Set(WorldValue::BuildingCellPixelY, nullptr);
		InstallCityPressLinks(false);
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
