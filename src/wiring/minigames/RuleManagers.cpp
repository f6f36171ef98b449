// The shell's one view of the managers for the rules: the running minigame, the instance
// and castle maps and the furniture of the house shown.
#include "features/guild/Castle_Manage.h"
#include "features/housing/HousingFrame.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Zello_Furniture.h"
#include "features/sceneevents/EventSteps.h"
#include "items/Kestu_UtensilManage.h"
#include "minigames/TSportManage.h"
#include "rules/RulesLinks.h"
#include "wiring/minigames/MinigameWiring.h"

namespace orvel::wiring::minigames {

namespace {

class ShellRuleManagers final : public RuleManagers {
public:
	std::uint8_t MinigameNumber() const override { return SportManage != nullptr ? SportManage->GameNo : 0; }
	bool IsInstanceMap(std::uint16_t map) const override { return IsInstanceMapNo(map); }
	bool IsCastleMap(std::uint16_t map) const override { return TCastleManage::IsCastleMap(map); }
	std::int32_t HouseOwnerId() const override { return orvel::HouseOwnerId(); }
	std::uint16_t PlacedPieceItem(int piece) const override
	{
		const TUtensilManage *utensils = HousingWindows().Utensils;
		if (utensils == nullptr || !utensils->HasFurniture() || piece < 1 || piece > TZello_FurnitureMng::kPieces)
			return 0;
		return utensils->Furniture().Record(piece).ItemId();
	}
};

ShellRuleManagers gRuleManagers;

} // namespace

void InstallRuleManagers(bool on)
{
	if (on)
		Links().managers = &gRuleManagers;
	else if (Links().managers == &gRuleManagers)
		Links().managers = nullptr;
}

} // namespace orvel::wiring::minigames
