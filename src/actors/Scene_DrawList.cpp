// The scene's draw list (characters subsystem): everything drawn in depth order among the
// characters, collected once a frame in a fixed group order and sorted by the bottom edge
// on screen, so that equal keys keep the collection order.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "actors/ActorWorld.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "actors/SceneHost.h"
#include "actors/SceneRules.h"
#include "rules/CharacterRules.h"
#include "rules/MapNumberRules.h"
#include "world/Kestu_Map.h"

namespace orvel {

namespace {

constexpr std::int32_t kFlyingDepthLift = 600;
constexpr std::int32_t kNpcGroupLift = 50;
constexpr std::uint8_t kFlatNpcType = 10;
constexpr std::uint16_t kMountItem25002 = 25002;

// A partner that cannot fly is left out on a sky map while its owner flies.
bool PartnerHiddenOnSkyMap(std::uint32_t npc, const THuman &owner)
{
	SceneHost &host = Scene();
	const ActorWorld &world = ActorsWorld();
	if (IsFlyingPartnerNpc(npc)) return false;
	if (world.IsSkyMap(false, false) && host.IsRobotOrFlying(owner) && !WearsItem25041(HumanRuleView(owner))
	    && owner.LookSlotAt(6).ItemId != kMountItem25002)
		return true;
	return owner.SkyRideFlag != 0 && world.IsSkyMap(false, true);
}

std::int32_t RiderDepth(const THuman &c)
{
	if (c.VehicleState == 2 && RideClassOfKind(c.RiddenVehicleKind()) == 3) return c.ScreenY + kFlyingDepthLift;
	return c.ScreenY;
}

} // namespace

bool SceneIsFlying(const THuman &c) { return c.VehicleState == 2 && RideClassOfKind(c.RiddenVehicleKind()) == 3; }

bool SceneSkipsList(const TPlayer &player)
{
	return (IsHouseMap(player.MapNo) && IsOrdinaryHouseArea(player.HouseArea)) || IsCityMap(player.MapNo);
}

void THumManage::BuildDrawList()
{
	if (Player == nullptr || SceneSkipsList(*Player)) return;
	if (MapNpc.Count < 0) MapNpc.Count = 0;
	SceneHost &host = Scene();
	TMap *map = host.Map();
	const std::int32_t viewTop = map != nullptr ? map->ViewTop : ActorsWorld().ViewTop();
	DrawList.clear();
	DrawList.reserve(DrawListCapacity);
	const auto add = [this](std::int32_t index, std::uint8_t kind, std::int32_t key) {
		if (DrawList.size() >= DrawListCapacity) throw std::out_of_range("draw list full");
		DrawList.push_back({ index, kind, key });
	};
	const std::int32_t players = std::min(PlayerCount, MaxOtherPlayers);

	std::int32_t localKey = RiderDepth(*Player);
	std::int32_t seatY = 0;
	if (Player->VehicleState != 2 && Player->SittingUtensil >= 1 && Player->SittingUtensil <= 130
	    && host.SeatDepthY(Player->SittingUtensil, seatY))
		localKey = seatY - viewTop + 1;
	add(Player->MapObjectCode, KindLocalPlayer, localKey);

	for (std::int32_t slot = 1; slot <= players; ++slot)
		if (const TPlayers *other = Players.At(slot)) add(other->MapObjectCode, KindOtherPlayer, RiderDepth(*other));

	for (std::int32_t slot = 1; slot <= std::min(MapNpc.Count, MaxMapNpcs); ++slot) {
		const TMapNpc *npc = MapNpc.At(slot);
		if (npc == nullptr || host.NpcType(npc->Id) == kFlatNpcType) continue;
		std::int32_t key = npc->ScreenY + host.NpcDepthAdjust(slot);
		if (npc->Id >= 18082 && npc->Id <= 18087) key -= kNpcGroupLift;
		add(slot, KindMapNpc, key);
	}

	if (map != nullptr) {
		const std::int32_t objects = std::min<std::int32_t>(map->GroundObjCount, MapMaxGroundObjs);
		for (std::int32_t slot = 1; slot <= objects; ++slot) {
			const TGroundObj &obj = map->GroundObjs.at(static_cast<std::size_t>(slot - 1));
			if (obj.Layer != 3) continue;
			add(slot, KindGroundObject, obj.Y - viewTop + obj.Depth);
		}
		for (std::size_t record = 1; record <= map->LayoutObjs.size(); ++record) {
			const TMapLayoutObj &tile = map->LayoutObjs[record - 1];
			add(static_cast<std::int32_t>(record), KindLargeTile, map->LayoutCell(tile.Row, tile.Col).Depth - viewTop);
		}
	}

	// The pass draws a vehicle only while the manager counts one: with none counted, the
	// 50 slots (each a large object of its own) are not walked.
	if (TrafficManage != nullptr && TrafficManage->VehicleCount != 0)
		for (std::size_t slot = 1; slot <= MaxParkedVehicles; ++slot) {
			const Fivra_TTrafficTool &vehicle = TrafficManage->VehicleAt(slot);
			if (vehicle.VehicleShown == 1) add(vehicle.VehicleIndex, KindVehicle, vehicle.VehicleDepthY - viewTop);
		}

	for (std::size_t slot = 1; slot <= 10; ++slot) {
		const TFollowNpc &partner = Player->PartnerAt(slot);
		if (partner.PartnerInUse == 0 || PartnerHiddenOnSkyMap(partner.Id, *Player)) continue;
		add(static_cast<std::int32_t>(slot), KindFollower, partner.ScreenY);
	}
	for (std::int32_t slot = 1; slot <= players; ++slot) {
		const TPlayers *other = Players.At(slot);
		if (other == nullptr || other->ActivePartnerId == 0 || PartnerHiddenOnSkyMap(other->ActivePartnerId, *other))
			continue;
		add(other->MapObjectCode + 10, KindFollower, other->PartnerAt(1).ScreenY);
	}

	const bool campsOfOwnerOnly = ActorsWorld().IsSkyMap(false, true) && Player->RobotForm != 0 && !host.HumInfo(9);
	host.CampsPresent(CampsSeen);
	for (const auto &[slot, camp] : CampsSeen) {
		if (!camp.Exists || (campsOfOwnerOnly && camp.OwnerId != Player->Id)) continue;
		add(slot, KindCamp, camp.MapY - viewTop);
	}

	host.GroundItemsPresent(GroundItemsSeen);
	for (const auto &[slot, item] : GroundItemsSeen)
		if (item.Exists) add(slot, KindGroundItem, item.MapY - viewTop + item.DepthOffset);

	// Only a strictly greater key moves an entry: equal keys keep the order they were gathered in.
	SortByDepth(DrawList, DrawListScratch);
}

void SortByDepth(std::vector<DrawListEntry> &List, std::vector<DrawListEntry> &Scratch)
{
	constexpr std::size_t kRun = 16;
	const std::size_t n = List.size();
	DrawListEntry *const list = List.data();
	// Runs ordered in place (an entry moves past strictly greater keys only), then merged
	// pairwise; a merge takes the left run's entry on equal keys.
	for (std::size_t start = 0; start < n; start += kRun) {
		const std::size_t end = std::min(start + kRun, n);
		for (std::size_t i = start + 1; i < end; ++i) {
			const DrawListEntry e = list[i];
			std::size_t j = i;
			for (; j > start && list[j - 1].Depth > e.Depth; --j)
				list[j] = list[j - 1];
			list[j] = e;
		}
	}
	if (n <= kRun) return;
	if (Scratch.size() < n) Scratch.resize(n);
	const auto less = [](const DrawListEntry &a, const DrawListEntry &b) { return a.Depth < b.Depth; };
	DrawListEntry *from = list;
	DrawListEntry *to = Scratch.data();
	for (std::size_t width = kRun; width < n; width *= 2) {
		for (std::size_t low = 0; low < n; low += 2 * width) {
			const std::size_t mid = std::min(low + width, n);
			const std::size_t high = std::min(low + 2 * width, n);
			std::merge(from + low, from + mid, from + mid, from + high, to + low, less);
		}
		std::swap(from, to);
	}
	if (from != list) std::copy(from, from + n, list);
}

} // namespace orvel
