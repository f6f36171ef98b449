// The action routines the in-game menus name.
#include "wiring/hud/PlayerMenuActions.h"

#include <array>
#include <string>

#include "base/Log.h"
#include "battle/TFightManage.h"
#include "features/social/Brelo_ICQList.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/events/Gormi_TaskView.h"
#include "features/travel/Fivra_StarSystem.h"
#include "hud/IngameWindows.h"
#include "hud/PlayerMenus.h"
#include "items/windows/Hobra_Trade.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "features/guild/Hobra_Organ.h"
#include "features/party/TeamManage.h"
#include "tools/Hobra_TestSoundSkillLists.h"
#include "wiring/features/guild/GuildAnswers.h"

namespace orvel {

namespace {

// The menu a routine was started from: the main one unless only the second is open.
const TPlayerRBForm *ActingMenu()
{
	const IngameWindowSet &w = IngameWindows();
	if (w.PlayerMenu != nullptr && w.PlayerMenu->FromMenu) return w.PlayerMenu;
	if (w.PlayerMenu2 != nullptr && w.PlayerMenu2->FromMenu) return w.PlayerMenu2;
	return w.PlayerMenu;
}

std::int32_t MenuTarget()
{
	const TPlayerRBForm *menu = ActingMenu();
	return menu != nullptr ? menu->TargetId : 0;
}

template <class Manage> void RequestTrade(Manage *manage)
{
	if (manage == nullptr) return;
	manage->TargetId = MenuTarget();
	manage->RequestTrade();
}

struct MenuRoutine {
	std::string_view name;
	void (*run)();
};

// The fight applications ask the character manager's chosen target, which the right-click
// that opened the menu has set.
constexpr std::array kRoutines {
	MenuRoutine { "TFightManage.ApplyPK",
	    [] {
	        if (FightManage) FightManage->ApplyPK();
	    } },
	MenuRoutine { "TFightManage.ApplySpectate",
	    [] {
	        if (FightManage) FightManage->ApplySpectate();
	    } },
	MenuRoutine { "TFightManage.ApplyJoinBattle",
	    [] {
	        if (FightManage) FightManage->ApplyJoinBattle();
	    } },
	MenuRoutine { "TFightManage.ApplyPartnerFight",
	    [] {
	        if (FightManage) FightManage->ApplyPartnerFight();
	    } },
	MenuRoutine { "TFightManage.ApplyNpcFight",
	    [] {
	        if (FightManage) FightManage->ApplyNpcFight();
	    } },
	MenuRoutine { "TTradeManage.RequestTrade", [] { RequestTrade(TradeManage); } },
	MenuRoutine { "TTradeFNpcManage.RequestTrade", [] { RequestTrade(TradeFNpcManage); } },
	MenuRoutine { "TTradeUtensilManage.RequestTrade", [] { RequestTrade(TradeUtensilManage); } },
	// The tactics set worn from the item menu's slot.
	MenuRoutine { "TJarvo_EquipForm2.UseSlot",
	    [] {
	        const TPlayerRBForm *menu = ActingMenu();
	        if (Jarvo_EquipForm2 != nullptr && menu != nullptr && menu->ItemSlot >= 1 && menu->ItemSlot <= 50)
		        Jarvo_EquipForm2->UseCellItem(menu->ItemSlot);
	    } },
	MenuRoutine { "TBrelo_ICQList.AddFriendFromMenu",
	    [] {
	        if (Brelo_ICQList != nullptr) Brelo_ICQList->AddFriendFromMenu();
	    } },
	MenuRoutine { "THobra_TeamManage.ApplyToJoin",
	    [] {
	        if (Hobra_TeamManage != nullptr) Hobra_TeamManage->ApplyToJoin();
	    } },
	MenuRoutine { "THobra_TeamManage.InviteToTeam",
	    [] {
	        if (Hobra_TeamManage != nullptr) Hobra_TeamManage->InviteToTeam();
	    } },
	// The debug menu's team reset: the local player's team state cleared.
	MenuRoutine { "THobra_TeamManage.ClearTeam",
	    [] {
	        if (Hobra_TeamManage != nullptr) Hobra_TeamManage->ClearTeamOf(0);
	    } },
	// The main status bar's team bottles: HP first, then SP.
	MenuRoutine { "TeamHealFromBottles",
	    [] {
	        if (Tuskel_TestForm == nullptr) return;
	        Tuskel_TestForm->UseTeamHpBottle();
	        Tuskel_TestForm->UseTeamSpBottle();
	    } },
	MenuRoutine { "THobra_OrganManage.InviteFromMenu", [] { WiredGuildManager().InviteFromMenu(); } },
	MenuRoutine { "THobra_OrganManage.InviteAllyFromMenu", [] { WiredGuildManager().InviteAllyFromMenu(); } },
	MenuRoutine { "THobra_SkillListMenu.Play46",
	    [] {
		    if (SkillListMenu != nullptr) SkillListMenu->PlayEntry(46);
	    } },
	MenuRoutine { "TGormi_TaskView.Refresh",
	    [] {
	        if (Gormi_TaskView != nullptr) Gormi_TaskView->Refresh();
	    } },
	MenuRoutine { "StarSkyPictureClosed",
	    [] {
	        if (StarSystem != nullptr) StarSystem->CharacterPageHidden();
	    } },
};

} // namespace

void RunMenuAction(std::string_view routine)
{
	for (const MenuRoutine &r : kRoutines)
		if (r.name == routine) return r.run();
	base::LogWarn("unknown menu routine: " + std::string(routine));
}

} // namespace orvel
