// The city's managers as the main window's steps reach them (composition root): each linked
// by its own accessor when handed out.
#include "features/village/VillageManagers.h"

#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

class WiredVillageManagers final : public VillageManagers {
public:
	TStructManage *City() override { return WiredCity(); }
	TRoadManage *Roads() override { return WiredRoads(); }
	TCastleEdit *CastleEdit() override { return WiredCastleEdit(); }
	TArchitectureMng *Architecture() override { return WiredArchitecture(); }
	void NewArchitecture() override { RenewArchitecture(); }
	void ResetVillages() override { ResetVillagesForEntry(); }
	bool PressPublicBuilding(bool Right) override { return orvel::PressPublicBuilding(Right); }
};

WiredVillageManagers gWiredVillageManagers;

} // namespace

void InstallVillageManagers(bool On) { SetVillageManagers(On ? &gWiredVillageManagers : nullptr); }

} // namespace orvel
