// The overlay pass of the character manager (characters subsystem): after every figure,
// and before the windows are painted, each character's labels, balloon, stall title and
// guild emblem, in the order of the house grid, the city list or the sorted draw list.
#include <cstdint>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "actors/SceneRules.h"
#include "rules/MapNumberRules.h"
#include "text/Big5Cut.h"

namespace orvel {

void HouseOverlayPass(THumManage &manager);

namespace {

constexpr std::size_t kDefenceNameBytes = 16;

// The display modes' tables: whether an overlay shows for this mode and column.
bool OtherPlayerShows(std::uint8_t mode, const TPlayers &other, const TPlayer &local)
{
	const bool pointed = other.PointerOver != 0;
	switch (mode) {
	case 3:
		return pointed;
	case 4:
		return pointed || (other.TeamLeaderId != 0 && other.TeamLeaderId == local.TeamLeaderId);
	case 5:
		return pointed || (other.TeamLeaderId != 0 && other.Id == other.TeamLeaderId);
	default:
		return true;
	}
}

bool OwnPartnerShows(std::uint8_t mode, const THuman &partner) { return mode >= 4 ? partner.PointerOver != 0 : true; }

bool OtherPartnerShows(std::uint8_t mode, const THuman &partner)
{
	if (mode == 2 || mode == 5) return false;
	return mode >= 3 ? partner.PointerOver != 0 : true;
}

// Among a crowd the labels wait on each player's cold lines: those their draw reads (the
// head with the name and place, the heights, the states, the made-as flags beside the
// reaction state, the balloon and the PVP values) are asked for two entries ahead.
void PrefetchLabelLines(const std::vector<DrawListEntry> &list, std::size_t at)
{
	if (at >= list.size() || list[at].Kind != KindOtherPlayer) return;
	const TPlayers *p = Players.At(list[at].Index);
	if (p == nullptr) return;
	const auto *head = reinterpret_cast<const char *>(p);
	for (std::size_t line = 0; line < 4; ++line)
		__builtin_prefetch(head + 64 * line);
	for (const void *line : { static_cast<const void *>(&p->FigureHeight), static_cast<const void *>(&p->FightState),
	         static_cast<const void *>(&p->PointerOver), static_cast<const void *>(&p->UtensilInUse),
	         static_cast<const void *>(&p->ReactState), static_cast<const void *>(&p->BubbleText),
	         static_cast<const void *>(&p->BubbleTime) })
		__builtin_prefetch(line);
}

void PrefetchStallLine(const std::vector<DrawListEntry> &list, std::size_t at)
{
	if (at >= list.size() || list[at].Kind != KindOtherPlayer) return;
	if (const TPlayers *p = Players.At(list[at].Index)) __builtin_prefetch(&p->ItemStallOpen);
}

void OrdinaryOverlays(THumManage &manager)
{
	SceneHost &host = Scene();
	TPlayer &local = *Player;
	const std::uint16_t map = local.MapNo;
	const bool floorArea = IsHouseMap(map) && SpecialFloorMapOfHouseArea(local.HouseArea) != 0;
	int defenceCount = 0;
	const std::vector<DrawListEntry> &list = manager.DrawList;
	for (std::size_t at = 0; at < list.size(); ++at) {
		const DrawListEntry &e = list[at];
		PrefetchLabelLines(list, at + 2);
		if (map == 10136 && e.Kind != KindMapNpc) continue;
		switch (e.Kind) {
		case KindLocalPlayer:
			local.Draw();
			host.DrawSpecialFloorLabel();
			local.DrawBubble();
			break;
		case KindOtherPlayer: {
			if ((map >= 10011 && map <= 10020) || manager.PlayerCount < 1) break;
			TPlayers *other = Players.At(e.Index);
			if (other == nullptr || (floorArea && other->HouseArea != local.HouseArea)) break;
			if (OtherPlayerShows(host.PlayerInfoMode(), *other, local)) other->Draw();
			other->DrawBubble();
			break;
		}
		case KindMapNpc: {
			if (MapNpc.Count <= 0) break;
			TMapNpc *npc = MapNpc.At(e.Index);
			if (npc == nullptr) break;
			if ((map == 10065 || map == 10066 || map == 10068) && host.IsCastleDefenceNpc(npc->Id)
			    && npc->CountdownState == 1) {
				const std::string own = npc->Name;
				npc->Name = CutBig5(host.DefenderGuildName(++defenceCount) + own, kDefenceNameBytes);
				npc->Draw();
				npc->Name = own;
			} else {
				npc->Draw();
				if (npc->PointerOver != 0) npc->Draw();
			}
			break;
		}
		case KindFollower: {
			if ((map >= 10011 && map <= 10020) || IsNoInteractionMap(map) || (IsHouseMap(map) && local.HouseArea == 7))
				break;
			if (e.Index > 10) {
				TPlayers *owner = Players.At(e.Index - 10);
				if (owner == nullptr || owner->ActivePartnerId == 0) break;
				if (floorArea && owner->HouseArea != local.HouseArea) break;
				TFollowNpc &partner = owner->PartnerAt(1);
				if (OtherPartnerShows(host.PartnerInfoMode(), partner)) partner.Draw();
			} else if (e.Index >= 1 && local.PartnerCount > 0) {
				TFollowNpc &partner = local.PartnerAt(static_cast<std::size_t>(e.Index));
				if (partner.Shown == 0 || (partner.GroundKind == 2 && !host.IsRobotOrFlying(local))
				    || host.PartnerJobRunning())
					break;
				if (OwnPartnerShows(host.PartnerInfoMode(), partner)) partner.Draw();
			}
			break;
		}
		case KindCamp:
			if (manager.ShowCharacters != 0 && !IsNoInteractionMap(map)) host.DrawCampLabel(e.Index);
			break;
		default:
			break;
		}
	}
	// Stall titles lie over every other overlay.
	for (std::size_t at = 0; at < list.size(); ++at) {
		if (map == 10136) break;
		const DrawListEntry &e = list[at];
		PrefetchStallLine(list, at + 2);
		if (e.Kind == KindLocalPlayer)
			local.DrawStallTitle();
		else if (e.Kind == KindOtherPlayer)
			if (TPlayers *other = Players.At(e.Index)) other->DrawStallTitle();
	}
}

} // namespace

void THumManage::LateCharacterPass()
{
	if (Player == nullptr) return;
	SceneHost &host = Scene();
	if (host.OverlayBlocked()) return;
	if (MapNpc.Count < 0) MapNpc.Count = 0;
	const std::uint16_t map = Player->MapNo;
	if (IsHouseMap(map) && IsOrdinaryHouseArea(Player->HouseArea)) {
		HouseOverlayPass(*this);
		return;
	}
	if (IsCityMap(map)) {
		CityOverlayPass();
		// The city layout's overlays leave out the emblems; they follow them here.
		CityGuildEmblems();
		return;
	}
	if (host.StarSkyModeZero() && ShowCharacters != 0 && !DrawList.empty()) OrdinaryOverlays(*this);
}

} // namespace orvel
