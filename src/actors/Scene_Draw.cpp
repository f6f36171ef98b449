// The scene drawing pass of the character manager (characters subsystem): the entry work
// and guards, the choice between the house, city and ordinary scenes, the sorted list's
// entries by kind and the layers drawn over the characters of an ordinary map. Every
// drawing goes through the installed scene host; an index out of range throws to the
// frame guard.
#include <cmath>
#include <cstdint>

#include "actors/ActorWorld.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "actors/SceneRules.h"
#include "rules/MapNumberRules.h"
#include "rules/SmallFunctions.h"
#include "world/IdKinds.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Map.h"

namespace orvel {

// Draws one frame of the character scene. DrawScene resets per-frame marks, paints what lies under
// the figures, then hands over to the house scene or the city scene, or walks the sorted DrawList
// itself. For an ordinary map SceneDrawPass draws the entries one by one, and AfterList adds the
// layers above them. The pass remembers what the entries did, so AfterList must run after the
// whole list. Some figures are deliberately skipped in the list and drawn in AfterList, so both
// places have to change together.
void DrawHouseScene(THumManage &manager);

namespace {

// On this map DrawEntry drops every kind but map NPCs, and AfterList stops right after its first
// step.
constexpr std::uint16_t kOnlyNpcsMap = 10136;
constexpr std::uint32_t kCityGuardNpc = 12085;

bool IsCastleCityMap(std::uint16_t map) { return map == 10065 || map == 10066 || map == 10068; }
bool IsPlayersOffMap(std::uint16_t map) { return map >= 10011 && map <= 10020; }
// State 4 counts as not busy, just like 0.
bool IsBusy(const THuman &c) { return c.FightState != 0 && c.FightState != 4; }
// A ridden partner is drawn under its rider; drawn again here it would cover the rider.
bool RiddenUnderOwner(const THuman &owner, std::size_t slot)
{
	return owner.Mounted != 0 && owner.Horse != nullptr && owner.Horse->PartnerNo == slot;
}

// A team member carried in its leader's vehicle is not drawn on its own.
bool CarriedBy(const TBasePlayer &leader, const TBasePlayer &member)
{
	const std::uint8_t p = member.TeamPosition;
	if (leader.VehicleState != 2 || leader.TeamState != 1 || leader.Id != member.TeamLeaderId || p < 2 || p > 4)
		return false;
	// Positions 2 to 4 map to elements 0 to 2, and the range test above keeps the index valid. The
	// leader's own list must name the member too; a matching leader id is not enough.
	return leader.TeamMember[p - 2].Id == member.Id;
}

// Lives for one DrawScene call. Its members dereference Player as they are initialised, so it may
// be built only after the null test.
struct SceneDrawPass {
	THumManage &manager;
	SceneHost &host = Scene();
	TPlayer &player = *Player;
	std::uint16_t map = Player->MapNo;
	// Means that the local player's entry has been dealt with, not that it was drawn. It stays
	// false when the list has no such entry, and AfterList then draws the player.
	bool localDone = false;
	// Slot of the guard NPC met in the list, 0 for none; with several the last one counts.
	std::int32_t guardSlot = 0;

	void DrawLocal()
	{
		if (manager.ShowCharacters == 0) return;
		if (SceneIsHiddenKind(player)) {
			// Marked as done without drawing, because AfterList draws the hidden kinds above
			// everything in the list.
			localDone = true;
			return;
		}
		if (player.TeamState == 2) {
			const std::int32_t leaderSlot = manager.IndexOfId(player.TeamLeaderId);
			const TPlayers *leader = leaderSlot != 0 ? Players.At(leaderSlot) : nullptr;
			if (leader != nullptr && leader->VehicleState == 2 && player.TeamPosition >= 2
			    && player.TeamPosition <= 4) {
				// A passenger is not drawn separately; the flag keeps AfterList from adding it
				// after all.
				localDone = true;
				return;
			}
		}
		if (SceneIsFlying(player)) {
			// AfterList draws a flying player over the ground figures, unless its TeamState is 2.
			localDone = true;
			return;
		}
		// The pose is set before the effects step and the drawing, so both see it in this frame.
		if (player.VehicleState == 2 && player.Standing != 0) player.SetRidingPose();
		host.StepPlayerEffects(0);
		host.DrawLocalPlayer(player);
		if (player.VehicleLightOn != 0 && player.Vehicle && player.Vehicle->VehicleLight) {
			TLight &light = *player.Vehicle->VehicleLight;
			// The light is stepped and drawn first and its switch cleared afterwards, so a light
			// that ends still gets this frame's Draw call.
			light.Update();
			light.Draw(true);
			if (light.Active == 0) player.VehicleLightOn = 0;
		}
		host.DrawEmote(player);
		localDone = true;
	}

	void DrawOther(std::int32_t slot)
	{
		if (IsPlayersOffMap(map)) return;
		TPlayers *other = Players.At(slot);
		if (other == nullptr || SceneIsHiddenKind(*other)) return;
		if (manager.PlayerCount == 0 || manager.ShowCharacters == 0) return;
		if (other->TeamState == 2) {
			const std::int32_t leaderSlot = manager.IndexOfId(other->TeamLeaderId);
			// Slot 0 means the leader is not among the other players, so the local player is tried
			// instead. CarriedBy compares the ids and rejects it if it is not the leader.
			const TBasePlayer *leader
			    = leaderSlot != 0 ? static_cast<const TBasePlayer *>(Players.At(leaderSlot)) : Player;
			if (leader != nullptr && CarriedBy(*leader, *other)) return;
		}
		if (SceneIsFlying(*other)) return;
		if (other->VehicleState == 2 && other->Standing != 0) other->SetRidingPose();
		// In a house area with a special floor map, only players of the same area are shown.
		if (IsHouseMap(map) && SpecialFloorMapOfHouseArea(player.HouseArea) != 0
		    && other->HouseArea != player.HouseArea)
			return;
		host.StepPlayerEffects(slot);
		host.DrawOtherPlayer(*other);
		host.DrawEmote(*other);
	}

	void DrawNpc(std::int32_t slot)
	{
		if (manager.ShowCharacters == 0 || MapNpc.Count == 0 || slot == 0) return;
		TMapNpc *npc = MapNpc.At(slot);
		if (npc == nullptr) return;
		if (ActorsWorld().IsSkyMap(true, false) && host.IsRobotOrFlying(player)) {
			// Drawn at its perspective point with a scale by its row; its position stays.
			const std::int32_t x = npc->ScreenX, y = npc->ScreenY;
			RulePoint seen;
			PerspectivePoint({ x, y }, seen);
			npc->ScreenX = seen.X;
			npc->ScreenY = seen.Y;
			// Rows outside 0 to 1000 are not drawn, and the scale is left as it was.
			if (y >= 0 && y <= 1000) {
				npc->DrawScaleX = static_cast<std::uint8_t>(SceneNpcScale(y, host.ScreenHeight() / 2));
				npc->ScreenY -= 20;
				// Tested after the lift of 20, so the perspective row itself must be above 120.
				if (npc->ScreenY > 100) host.StepNpc(*npc);
			}
			// The true screen point is put back, so later users of the NPC do not see the
			// perspective one.
			npc->ScreenX = x;
			npc->ScreenY = y;
		} else {
			host.StepNpc(*npc);
			host.DrawEmote(*npc);
		}
		// Noted even if the sky view did not draw the NPC.
		if (npc->Id == kCityGuardNpc) guardSlot = slot;
	}

	void DrawPartnerEntry(std::int32_t index)
	{
		if (IsPlayersOffMap(map) || manager.ShowCharacters == 0 || IsNoInteractionMap(map)) return;
		const bool area7 = IsHouseMap(map) && player.HouseArea == 7;
		// 1 to 10 are the local player's partners; from 11 on the index is a player's slot plus
		// 10, and only that player's first partner is drawn.
		if (index >= 1 && index <= 10) {
			TFollowNpc &partner = player.PartnerAt(static_cast<std::size_t>(index));
			if (player.PartnerCount == 0 || partner.Shown == 0 || area7) return;
			if (RiddenUnderOwner(player, static_cast<std::size_t>(index))) return;
			if (player.VehicleState != 2) host.DrawPartner(partner);
			return;
		}
		TPlayers *owner = Players.At(index - 10);
		if (owner == nullptr || owner->ActivePartnerId == 0 || area7 || owner->VehicleState == 2) return;
		if (RiddenUnderOwner(*owner, 1)) return;
		if (IsHouseMap(map) && SpecialFloorMapOfHouseArea(player.HouseArea) != 0
		    && owner->HouseArea != player.HouseArea)
			return;
		host.DrawPartner(owner->PartnerAt(1));
	}

	void DrawEntry(const DrawListEntry &e)
	{
		if (map == kOnlyNpcsMap && e.Kind != KindMapNpc) return;
		switch (e.Kind) {
		case KindLocalPlayer:
			DrawLocal();
			break;
		case KindOtherPlayer:
			DrawOther(e.Index);
			break;
		case KindMapNpc:
			DrawNpc(e.Index);
			break;
		case KindFollower:
			DrawPartnerEntry(e.Index);
			break;
		case KindGroundObject: {
			const TMap *m = host.Map();
			if (host.SceneHasEffect3() || m == nullptr || m->GroundObjCount == 0 || e.Index == 0) break;
			// Only layer 3 is sorted among the figures. Lower layers are painted before the list
			// and higher ones after it by DrawGroundObjects. Indexes count from 1, the array from
			// 0, and at() throws for an index past the end.
			if (m->GroundObjs.at(static_cast<std::size_t>(e.Index - 1)).Layer == 3) host.DrawGroundObject(e.Index);
			break;
		}
		case KindLargeTile: {
			const TMap *m = host.Map();
			if (m == nullptr || m->LayoutObjs.empty() || e.Index == 0) break;
			const TMapLayoutObj &tile = m->LayoutObjs.at(static_cast<std::size_t>(e.Index - 1));
			// The small map draws no tile of its own: what its view would draw is said nowhere
			// (searched the small map's drawing for "DrawViewTile").
			host.DrawTile(tile.Row, tile.Col);
			break;
		}
		case KindVehicle: {
			if (manager.ShowCharacters == 0 || IsNoInteractionMap(map) || e.Index < 1 || e.Index > 50) break;
			if (TrafficManage == nullptr || TrafficManage->VehicleCount == 0) break;
			Fivra_TTrafficTool &vehicle = TrafficManage->VehicleAt(static_cast<std::size_t>(e.Index));
			if (vehicle.VehicleShown == 1) vehicle.DrawParked();
			break;
		}
		case KindCamp:
			if (manager.ShowCharacters == 0 || IsNoInteractionMap(map) || e.Index < 1 || e.Index > 300) break;
			// Camps with id 36003 take their place by depth; those with id 36002 wait for the end
			// of AfterList.
			if (host.CampAt(e.Index).Id == 36003) host.DrawCamp(e.Index);
			break;
		case KindGroundItem:
			if (manager.ShowCharacters == 0 || e.Index < 1 || e.Index > 255) break;
			if (host.GroundItemAt(e.Index).Exists) host.PaintGroundItem(e.Index);
			break;
		default:
			break;
		}
	}

	// With over false this paints layers 0 to 2, with true layers 4 and up. Layer 3 is left out
	// both times because the list draws it.
	void DrawGroundObjects(bool over)
	{
		const TMap *m = host.Map();
		if (host.SceneHasEffect3() || m == nullptr) return;
		const std::int32_t count = std::min<std::int32_t>(m->GroundObjCount, MapMaxGroundObjs);
		for (std::int32_t slot = 1; slot <= count; ++slot) {
			const std::uint8_t layer = m->GroundObjs.at(static_cast<std::size_t>(slot - 1)).Layer;
			if (over ? layer > 3 : layer < 3) host.DrawGroundObject(slot);
		}
	}

	// Paints fighting players a second time, over what was drawn since. Their effects are not
	// stepped here, so they do not advance twice in a frame.
	void RedrawBusyPlayers()
	{
		for (std::int32_t slot = 1; slot <= std::min(manager.PlayerCount, MaxOtherPlayers); ++slot)
			if (TPlayers *other = Players.At(slot); other != nullptr && IsBusy(*other)) host.DrawOtherPlayer(*other);
	}

	void RedrawNpc(std::int32_t slot)
	{
		// A slot of 0 or less means no NPC, so AfterList can pass the war slots on unchecked.
		if (MapNpc.Count <= 0 || slot <= 0) return;
		if (TMapNpc *npc = MapNpc.At(slot)) {
			host.StepNpc(*npc);
			host.DrawEmote(*npc);
		}
	}

	void AfterList()
	{
		const auto &list = manager.DrawList;
		host.SceneStep("CastleOwnerEmblem");
		if (map == kOnlyNpcsMap) return;
		// Reached when the list held no entry for the local player.
		if (!localDone && manager.ShowCharacters != 0) host.DrawLocalPlayer(player);
		manager.DrawClickLight();
		DrawGroundObjects(true);
		if (ActorsWorld().IsSkyMap(true, false) && host.IsRobotOrFlying(player))
			if (const std::int32_t sky = host.PicIndex("Sky_2"); sky >= 0)
				host.DrawPicRectAdd(sky, 0, 0, 20, TRect { 0, 0, host.ScreenWidth(), 200 });
		// Flyers are painted after the upper ground objects and the sky, so they cover both. The
		// list is walked again to keep their depth order.
		for (const DrawListEntry &e : list) {
			if (e.Kind == KindLocalPlayer && SceneIsFlying(player) && player.TeamState != 2)
				host.DrawLocalPlayer(player);
			else if (e.Kind == KindOtherPlayer)
				if (TPlayers *other = Players.At(e.Index);
				    other != nullptr && SceneIsFlying(*other) && other->TeamState != 2)
					host.DrawOtherPlayer(*other);
		}
		// The hidden kinds follow the flyers and so lie above them. The other players are found by
		// slot, not through the list, so one without an entry is drawn too.
		if (SceneIsHiddenKind(player)) host.DrawLocalPlayer(player);
		for (std::int32_t slot = 1; slot <= std::min(manager.PlayerCount, MaxOtherPlayers); ++slot)
			if (TPlayers *other = Players.At(slot); other != nullptr && SceneIsHiddenKind(*other))
				host.DrawOtherPlayer(*other);
		host.SceneStep("CentreIcon");
		manager.DrawEffectLights();
		if (manager.SceneLight) host.SceneStep("SceneLight");
		if (IsCastleCityMap(map)) {
			if (host.CastleWar()) {
				if (guardSlot != 0) RedrawNpc(guardSlot);
				for (int war = 1; war <= 4; ++war)
					RedrawNpc(host.WarNpcSlot(war));
			}
			RedrawBusyPlayers();
		}
		if (map == 10208 || map == 10210 || IsCastleCityMap(map) || IsMapGroup10127(map) || IsMapGroup10507(map))
			RedrawBusyPlayers();
		if (player.BusyCountFlag != 0) host.SceneStep("FloatingNumber");
		host.SceneStep("GroundItemLights");
		host.SceneStep("CenterNotice");
		// Last of all, so these camps lie over the figures, the lights and the notices.
		for (const DrawListEntry &e : list)
			if (e.Kind == KindCamp && manager.ShowCharacters != 0 && !IsNoInteractionMap(map)
			    && host.CampAt(e.Index).Id == 36002)
				host.DrawCamp(e.Index);
	}
};

} // namespace

bool SceneIsHiddenKind(const THuman &c)
{
	const std::uint8_t kind = IdKindOf(static_cast<std::int32_t>(c.Id));
	return kind == IdKindGm105 || kind == IdKindGm106 || kind == IdKindGm107;
}

// The scale of an NPC seen from the sky: A1 = S / H x 300 + 299, A2 = A1 / 29 x 100 / 29,
// each rounded halves to even.
std::int32_t SceneNpcScale(std::int32_t screenY, std::int32_t halfHeight)
{
	// The division is done in double, so rows above the middle do not collapse to 0; halfHeight
	// must not be 0. With halfHeight 300, row 0 gives 299 and a scale of 36, row 150 gives 449 and
	// 53, row 300 gives 599 and 71.
	const double a1 = std::nearbyint(static_cast<double>(screenY) / halfHeight * 300 + 299);
	return static_cast<std::int32_t>(std::nearbyint(a1 / 29 * 100 / 29));
}

void THumManage::DrawScene()
{
	if (Player == nullptr) return;
	SceneHost &host = Scene();
	// Done before the early return below, so the marks of players who are not busy are cleared
	// even in a frame that draws nothing.
	for (std::int32_t slot = 1; slot <= std::min(PlayerCount, MaxOtherPlayers); ++slot)
		if (TPlayers *other = Players.At(slot); other != nullptr && !IsBusy(*other)) other->WarRequestMark = 0;
	host.SceneStep("ClearWarNpcSlots");
	// A ground object lies under the pointer only by this frame's paint, as an element does.
	for (std::int32_t slot = 1; slot <= MaxMapNpcs; ++slot)
		if (TMapNpc *npc = MapNpc.At(slot); npc != nullptr && npc->GroundItem) npc->GroundItem->MouseInside = 0;
	if (Player->SceneHidden != 0 || host.SceneBlocked()) return;
	if (MapNpc.Count < 0) MapNpc.Count = 0;
	SceneDrawPass pass { *this };
	// The lower ground layers come first, so vehicles, flat NPCs and figures all paint over them.
	pass.DrawGroundObjects(false);
	if (TrafficManage != nullptr) TrafficManage->StepVehicles();
	DrawFlatNpcs();
	host.ManagerPasses();
	if (TrafficManage != nullptr) TrafficManage->DrawLights();
	host.PillarPass();
	const std::uint16_t map = Player->MapNo;
	// The castle city's battle markers stand at fixed map points and lie under every
	// figure of the scene.
	if (Player->FightState == 0 && IsCastleCityMap(map)) {
		const ActorWorld &world = ActorsWorld();
		for (int n = 0; n < 3; ++n)
			if (THuman *marker = host.BattleMarker(n)) {
				// Recomputed from the fixed map point each frame because the view moves: MapX 1200
				// with the view's left at 1000 gives 200.
				marker->ScreenX = marker->MapX - world.ViewLeft();
				marker->ScreenY = marker->MapY - world.ViewTop();
				marker->DrawFigure(1, 1, 0, 255);
			}
	}
	// This return and the city's leave out the DrawList walk and AfterList, so neither scene gets
	// the upper layers from here.
	if (IsHouseMap(map) && IsOrdinaryHouseArea(Player->HouseArea)) {
		DrawHouseScene(*this);
		return;
	}
	if (IsCityMap(map)) {
		BuildCityDrawList();
		DrawCityScene();
		return;
	}
	// Has to come before the list is walked, since the entry guards read ShowCharacters. The value
	// stays 0 after this frame until something sets it again.
	if (IsCastleEditMap(map) && CastleEditShowsCharacters == 0) ShowCharacters = 0;
	host.UpdateDragItem(IsHouseMap(map));
	// Walked by index because the loop looks two entries ahead; near the end next is null and
	// nothing is fetched.
	for (std::size_t i = 0; i < DrawList.size(); ++i) {
		// Among a crowd the pass waits on the players' memory: the head of a player two
		// entries ahead and its last draw's record are asked for now.
		if (const DrawListEntry *next = i + 2 < DrawList.size() ? &DrawList[i + 2] : nullptr;
		    next != nullptr && next->Kind == KindOtherPlayer && next->Index >= 0 && next->Index <= MaxOtherPlayers)
			if (const TPlayers *ahead = Players.At(next->Index)) {
				__builtin_prefetch(ahead);
				__builtin_prefetch(&ahead->DrawReplay);
			}
		pass.DrawEntry(DrawList[i]);
	}
	pass.AfterList();
}

// Steps the local player's effects (slot 0, as in DrawLocal) without drawing anything.
void THumManage::MinimisedStep()
{
	if (Player != nullptr && ShowCharacters != 0) Scene().StepPlayerEffects(0);
}

} // namespace orvel
