// The character manager's look-ups by id, the map object codes of the pointed and chosen
// targets, a click on the map and the per-frame update pass (characters subsystem).
#include <algorithm>

#include "actors/ActorWorld.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/SceneHost.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "platform/Clock.h"
#include "world/Zello_CampManage.h"

namespace orvel {

namespace {

// Decodes a map object code into a target; reserved ranges keep the index.
void DecodeMapCode(MapTarget &target, std::int32_t code)
{
	target.Code = code;
	target.Active = code >= 0 ? 1 : 0;
	target.Kind = 0;
	if (code < 0) return;
	auto set = [&target](std::uint8_t kind, std::int32_t index) {
		target.Kind = kind;
		target.Index = index;
	};
	if (code == 0)
		set(KindLocalPlayer, 0);
	else if (code <= 1500)
		set(KindOtherPlayer, code);
	else if (code <= 1600)
		set(KindMapNpc, code - 1500);
	else if (code <= 1900)
		set(5, code - 1600);
	else if (code <= 2030)
		return;
	else if (code <= 3399)
		set(17, code - 2030);
	else if (code <= 3449)
		set(KindVehicle, code - 3399);
	else if (code <= 3459)
		set(KindFollower, code - 3449);
	else if (code <= 4959)
		set(KindFollower, code - 3459);
	else if (code <= 5259)
		set(20, code - 4959);
	else if (code <= 8999)
		return;
	else if (code == 9000)
		set(KindFirstSiegeMarker, 0);
	else
		set(KindSiegeMarker, code - 9000);
}

} // namespace

std::int32_t THumManage::IndexOfId(std::uint32_t id) const
{
	const std::int32_t slot = Players.SlotOfId(id);
	return slot <= std::min(PlayerCount, MaxOtherPlayers) ? slot : 0;
}

std::int32_t THumManage::FindSlotForId(std::uint32_t id) const
{
	// The index holds every slot's id, so an id it lacks is in no slot.
	if (id != 0)
		if (const std::int32_t slot = Players.SlotOfId(id); slot != 0) return slot;
	for (std::int32_t slot = 1; slot <= MaxOtherPlayers; ++slot)
		if (const TPlayers *player = Players.At(slot); player == nullptr || player->Id == 0) return slot;
	return 0;
}

void THumManage::SetPointedTarget(std::int32_t code) { DecodeMapCode(Pointed, code); }

void THumManage::SetChosenTarget(std::int32_t code) { DecodeMapCode(Chosen, code); }

void THumManage::RecountPlayers()
{
	PlayerCount = 0;
	for (std::int32_t slot = MaxOtherPlayers; slot >= 1; --slot) {
		const TPlayers *player = Players.At(slot);
		if (player != nullptr && player->Id != 0) {
			PlayerCount = slot;
			return;
		}
	}
}

void THumManage::ActOnPointedTarget()
{
	const ActorWorld &world = ActorsWorld();
	if (!world.InGame()) return;
	ClearChosenMarks();
	if (Pointed.Active == 0 || world.MinigameRunning()) return;
	const std::int32_t code = Pointed.Code;
	SetChosenTarget(code);
	THuman *target = nullptr;
	if (code == 0) {
		target = Player;
	} else if (code <= 1500) {
		target = Players.At(code);
	} else if (code <= 1600) {
		TMapNpc *npc = MapNpc.At(code - 1500);
		if (npc == nullptr || FNpc == nullptr || npc->Id > 65535
		    || FNpc->IndexOfId(static_cast<std::uint16_t>(npc->Id)) == 0)
			return;
		if (FNpc->GetNpcType(static_cast<std::uint16_t>(npc->Id)) == 10 && npc->PlayedOnce == 1) {
			Chosen.Active = 0;
			return;
		}
		target = npc;
	} else if (code >= 3400 && code <= 3449) {
		if (TrafficManage == nullptr) return;
		TrafficManage->ChosenVehicle = static_cast<std::uint8_t>(code - 3399);
		if (TrafficManage->ChosenVehicle <= MaxParkedVehicles) target = &TrafficManage->VehicleAt(TrafficManage->ChosenVehicle);
	} else if (code >= 3450 && code <= 3459) {
		if (Player != nullptr) target = Player->PartnerSlot.at(static_cast<std::size_t>(code - 3449)).get();
	} else if (code >= 3460 && code <= 4959) {
		if (TPlayers *owner = Players.At(code - 3459)) target = owner->PartnerSlot.at(1).get();
	} else if (code >= 4960 && code <= 5259) {
		// A camp is no character of its own: its owner and item are all the click needs.
		if (const TZello_Camp *camp = CampManage != nullptr ? CampManage->At(code - 4959) : nullptr)
			InteractCamp(camp->OwnerId, camp->Id);
		return;
	} else if (code >= 9000 && code <= 9002) {
		target = Scene().BattleMarker(code - 9000);
	}
	if (target != nullptr) target->Interact(true);
}

void THumManage::UpdateAll()
{
	if (ActorsWorld().Paused()) return;
	if (Player != nullptr) {
		Player->UpdateAndMove();
		// Partners by their number in the list; slot 0 stands in for a number no slot has.
		for (std::uint8_t order = 1; order <= Player->PartnerCount; ++order)
			if (TFollowNpc *partner = Player->PartnerSlot[Player->PartnerSlotByNo(order)].get())
				partner->UpdateAndMove();
	}
	const std::int32_t last = std::min(PlayerCount, MaxOtherPlayers);
	for (std::int32_t slot = 1; slot <= last; ++slot) {
		// Among a crowd the pass waits on the players' memory, not on its work: the lines
		// the idle test reads are asked for two players ahead.
		if (slot + 2 <= last)
			if (const TPlayers *next = Players.At(slot + 2)) {
				for (const void *line : { static_cast<const void *>(&next->Id), static_cast<const void *>(&next->MapX),
				         static_cast<const void *>(&next->Speed), static_cast<const void *>(&next->Motion),
				         static_cast<const void *>(&next->TeamState), static_cast<const void *>(&next->ActivePartner),
				         static_cast<const void *>(&next->Trail) })
					__builtin_prefetch(line);
			}
		TPlayers *player = Players.At(slot);
		if (player == nullptr || player->Id == 0) continue;
		if (player->StandsIdle())
			player->LastMoveTick = platform::TickCount();
		else
			player->UpdateAndMove();
		if (player->ActivePartnerId != 0 && player->PartnerSlot[1]) player->PartnerSlot[1]->UpdateAndMove();
	}
	for (std::int32_t slot = 1; slot <= std::min(MapNpc.Count, MaxMapNpcs); ++slot)
		if (TMapNpc *npc = MapNpc.At(slot)) npc->UpdateAndMove();
	// The castle maps' battle markers walk to their points like any figure.
	SceneHost &scene = Scene();
	for (int n = 0; n < 3; ++n)
		if (THuman *marker = scene.BattleMarkerToWalk(n)) marker->UpdateAndMove();
}

} // namespace orvel
