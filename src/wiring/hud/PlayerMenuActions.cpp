// The action routines the in-game menus start.
#include "wiring/hud/PlayerMenuActions.h"

#include <string>

#include "base/Log.h"
#include "battle/TFightManage.h"
#include "features/social/Brelo_ICQList.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/events/Gormi_TaskView.h"
#include "features/travel/Fivra_StarSystem.h"
#include "hud/HudWorld.h"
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

} // namespace

// A switch over every routine: one the menus name but nobody runs fails the build.
void RunMenuAction(MenuAction routine)
{
	switch (routine) {
	// The fight applications ask the character manager's chosen target, which the
	// right-click that opened the menu has set.
	case MenuAction::ApplyPK:
		if (FightManage) FightManage->ApplyPK();
		return;
	case MenuAction::ApplySpectate:
		if (FightManage) FightManage->ApplySpectate();
		return;
	case MenuAction::ApplyJoinBattle:
		if (FightManage) FightManage->ApplyJoinBattle();
		return;
	case MenuAction::ApplyPartnerFight:
		if (FightManage) FightManage->ApplyPartnerFight();
		return;
	case MenuAction::ApplyNpcFight:
		if (FightManage) FightManage->ApplyNpcFight();
		return;
	case MenuAction::RequestPlayerTrade: return RequestTrade(TradeManage);
	case MenuAction::RequestPartnerTrade: return RequestTrade(TradeFNpcManage);
	case MenuAction::RequestUtensilTrade: return RequestTrade(TradeUtensilManage);
	// The tactics set worn from the item menu's slot.
	case MenuAction::UseEquipSlot: {
		const TPlayerRBForm *menu = ActingMenu();
		if (Jarvo_EquipForm2 != nullptr && menu != nullptr && menu->ItemSlot >= 1 && menu->ItemSlot <= 50)
			Jarvo_EquipForm2->WearCellItem(menu->ItemSlot);
		return;
	}
	case MenuAction::AddFriendFromMenu:
		if (Brelo_ICQList != nullptr) Brelo_ICQList->AddFriendFromMenu();
		return;
	case MenuAction::ApplyToJoinTeam:
		if (Hobra_TeamManage != nullptr) Hobra_TeamManage->ApplyToJoin();
		return;
	case MenuAction::InviteToTeam:
		if (Hobra_TeamManage != nullptr) Hobra_TeamManage->InviteToTeam();
		return;
	// The debug menu's team reset: each listed member's team state cleared, then the local
	// player's, as the team menu's dissolving does.
	case MenuAction::ClearTeam: {
		HudWorld &hud = Hud();
		for (const std::int32_t id : hud.TeamMemberIds())
			hud.ClearTeam(id);
		hud.ClearTeam(0);
		return;
	}
	// The main status bar's team bottles: HP first, then SP.
	case MenuAction::TeamHealFromBottles:
		if (Tuskel_TestForm == nullptr) return;
		Tuskel_TestForm->UseTeamHpBottle();
		Tuskel_TestForm->UseTeamSpBottle();
		return;
	case MenuAction::GuildInviteFromMenu: return WiredGuildManager().InviteFromMenu();
	case MenuAction::AllyInviteFromMenu: return WiredGuildManager().InviteAllyFromMenu();
	case MenuAction::PlaySkillList46:
		if (SkillListMenu != nullptr) SkillListMenu->PlayEntry(46);
		return;
	case MenuAction::RefreshTaskView:
		if (Gormi_TaskView != nullptr) Gormi_TaskView->Refresh();
		return;
	case MenuAction::StarSkyPictureClosed:
		if (StarSystem != nullptr) StarSystem->CharacterPageHidden();
		return;
	}
	base::LogWarn("menu routine out of range: " + std::to_string(static_cast<int>(routine)));
}

} // namespace orvel
