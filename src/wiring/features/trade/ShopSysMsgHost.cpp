// The notice strip's view of the running client: the clock, what freezes it and what
// moves it up or down.
#include "wiring/features/trade/TradeWiring.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/Zello_BattleMainForm.h"
#include "features/events/StorySteps.h"
#include "features/skills/ShopSysMsgForm.h"
#include "hud/HudWindows.h"
#include "hud/Zello_FuncBtnForm.h"
#include "minigames/TSportManage.h"
#include "platform/Clock.h"
#include "rules/MapNumberRules.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/WorldLinks.h"

namespace orvel {

namespace {

class ShellShopSysMsgHost final : public ShopSysMsgHost {
public:
	std::uint32_t Now() const override { return platform::TickCount(); }
	bool Frozen() const override
	{
		return (FCtrl != nullptr && FCtrl->IsActionLocked()) || StoryScenePlaying()
		    || SportGameNo() != 0;
	}
	bool InBattle() const override { return Player != nullptr && Player->FightState != 0; }
	bool OnCityMap() const override { return Player != nullptr && IsCityMap(Player->MapNo); }
	bool BattleBarRaised() const override
	{
		return FightField != nullptr && Zello_BattleMainForm != nullptr && Zello_BattleMainForm->TeamFrameCount > 1;
	}
	// The bar's second row: the battle list button under its buttons.
	bool FuncBarSecondRow() const override
	{
		const TZello_FuncBtnForm *bar = HudWindows().FuncBtnForm;
		return bar != nullptr && bar->IsShown() && bar->BattleListButton != nullptr && bar->BattleListButton->Visible;
	}
};

} // namespace

ShopSysMsgHost &ShellShopSysMsgHostInstance()
{
	static ShellShopSysMsgHost host;
	return host;
}

} // namespace orvel
