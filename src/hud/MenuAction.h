// The action routines of other subsystems that the in-game menus start (main interface):
// the player menu's entries, the trade kinds, the status bar's team bottles, the developer
// menu's and the star sky's. An enumerator, not a routine's name as text, so a routine the
// wiring does not run fails the build.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

enum class MenuAction : std::uint8_t {
	ApplyPK,
	ApplySpectate,
	ApplyJoinBattle,
	ApplyPartnerFight,
	ApplyNpcFight,
	RequestPlayerTrade,
	RequestPartnerTrade,
	RequestUtensilTrade,
	UseEquipSlot,
	AddFriendFromMenu,
	ApplyToJoinTeam,
	InviteToTeam,
	ClearTeam,
	TeamHealFromBottles,
	GuildInviteFromMenu,
	AllyInviteFromMenu,
	PlaySkillList46,
	RefreshTaskView,
	StarSkyPictureClosed,
};

// The routine's name as the game names it (what a test records).
constexpr std::string_view MenuActionName(MenuAction action)
{
	switch (action) {
	case MenuAction::ApplyPK: return "TFightManage.ApplyPK";
	case MenuAction::ApplySpectate: return "TFightManage.ApplySpectate";
	case MenuAction::ApplyJoinBattle: return "TFightManage.ApplyJoinBattle";
	case MenuAction::ApplyPartnerFight: return "TFightManage.ApplyPartnerFight";
	case MenuAction::ApplyNpcFight: return "TFightManage.ApplyNpcFight";
	case MenuAction::RequestPlayerTrade: return "TTradeManage.RequestTrade";
	case MenuAction::RequestPartnerTrade: return "TTradeFNpcManage.RequestTrade";
	case MenuAction::RequestUtensilTrade: return "TTradeUtensilManage.RequestTrade";
	case MenuAction::UseEquipSlot: return "TJarvo_EquipForm2.UseSlot";
	case MenuAction::AddFriendFromMenu: return "TBrelo_ICQList.AddFriendFromMenu";
	case MenuAction::ApplyToJoinTeam: return "THobra_TeamManage.ApplyToJoin";
	case MenuAction::InviteToTeam: return "THobra_TeamManage.InviteToTeam";
	case MenuAction::ClearTeam: return "THobra_TeamManage.ClearTeam";
	case MenuAction::TeamHealFromBottles: return "TeamHealFromBottles";
	case MenuAction::GuildInviteFromMenu: return "THobra_OrganManage.InviteFromMenu";
	case MenuAction::AllyInviteFromMenu: return "THobra_OrganManage.InviteAllyFromMenu";
	case MenuAction::PlaySkillList46: return "THobra_SkillListMenu.Play46";
	case MenuAction::RefreshTaskView: return "TGormi_TaskView.Refresh";
	case MenuAction::StarSkyPictureClosed: return "StarSkyPictureClosed";
	}
	return {};
}

} // namespace orvel
