// The local player's route walking and chat log in the running client (wiring): what
// the walking reads of the map, the characters and the managers, the travel family's send
// answers, and the chat log's frame and session steps.
// The scene routes come from the door-link table; the house and city paths from their
// own path finders.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "features/events/Wenki_ActivityForm.h"
#include "features/events/Wenki_ForumForm.h"
#include "actors/Fivra_TrafficManage.h"
#include "features/events/Wenki_MissionList.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventSteps.h"
#include "actors/Kestu_HumManage.h"
#include "actors/MovingHost.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "features/housing/HousingFrame.h"
#include "data/TFItem.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/TRelateTblMng.h"
#include "features/travel/TSightSeeForm.h"
#include "features/travel/Travel_Recv.h"
#include "features/travel/Yorva_Menu.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Travel.h"
#include "platform/Clock.h"
#include "rules/CharacterRules.h"
#include "rules/ChatLog.h"
#include "rules/EquipChecks.h"
#include "rules/Fishing.h"
#include "rules/RouteWalk.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "shell/ItemShell.h"
#include "shell/ShellRoute.h"
#include "shell/StartupLoader.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "world/Kestu_Map.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

// Lets the route walker, the travel sends and the chat log work on the live client without knowing
// its globals. InstallRouteWorld lends one world object to PlayerRoute(), which pulls map, player
// and manager state through it and hands walks, messages and notices back. The frame functions do
// nothing while no world is set; otherwise they first bring the coarse grid in line with the
// loaded map and then step the route. The travel send answers are likewise read from the windows
// and the route when asked. The remaining functions are thin entry points that change or report
// the same shared route and chat log.
class ShellRouteCells final : public PlannerMap {
public:
	std::uint8_t FineEntry(std::int32_t x, std::int32_t y) const override
	{
		// Cells count from 1, so on a map with 100 columns x runs from 1 to 100, and 0 or 101
		// answers 0. The bounds are tested before Cell is called, and a missing map gives the same
		// 0 as a cell outside it.
		const TMap *map = SceneMap();
		return map != nullptr && x >= 1 && y >= 1 && x <= map->CellCols && y <= map->CellRows ? map->Cell(x, y) : 0;
	}
};

// Answers come from the client's globals at the moment of each call, and most fall back to 0,
// false or empty while the object behind them is null. The only state kept here is the key of the
// map the coarse grid was built for.
class ShellRouteWorld final : public RouteWorld {
public:
	TPlayer *Player() override { return orvel::Player; }
	std::int32_t ViewLeft() const override { return MapView().X; }
	std::int32_t ViewTop() const override { return MapView().Y; }
	std::int32_t OriginX() const override { return MapOrigin().X; }
	std::int32_t OriginY() const override { return MapOrigin().Y; }
	const PlannerMap &Cells() const override { return cells_; }
	std::uint8_t SceneClass(std::uint16_t map) const override
	{
		return FSceneData != nullptr ? FSceneData->GetSceneClass(map) : 0;
	}
	std::uint8_t SceneFlags(std::uint16_t map) const override
	{
		return FSceneData != nullptr ? FSceneData->GetSceneFlags(map) : 0;
	}

	bool SceneReady() const override { return HumManage != nullptr && HumManage->SceneReady != 0; }
	bool EventRunning() const override { return EventBusyNow(); }
	bool PlayerInEventArea() const override { return EventManage != nullptr && EventManage->IsOnEventDoor(); }
	int EventNpcCount() const override { return EventNpcCountNow(); }
	bool InBattle() const override { return LocalFightState() != 0; }
	// Asks whether the battle object exists, while InBattle asks for the local fight state; the
	// two are read from different places and need not change together.
	bool BattleFieldExists() const override { return FightField != nullptr; }
	bool StarSkyActive() const override { return StarSkyPhase() != 0; }
	bool PlayerLocked() const override
	{
		return World().Is(WorldValue::PlayerMoveLock) || World().Is(WorldValue::PlayerMoveLock2);
	}
	// The walk's free-move flag: the walk only tests it, and nothing among the characters'
	// state or the received messages sets such a flag (searched "free move", "free-move"
	// and the player's movement fields), so a walk is always planned.
	bool FreeMove() const override { return false; }
	bool RobotOrFlying() const override
	{
		// Reads the player through the rules' links, which InstallRulesLinks fills and clears, so
		// the answer is false while no link is set even if the global Player exists.
		const RulePlayer *player = Links().player;
		return player != nullptr && IsRobotOrFlying(*player);
	}
	std::uint8_t VehicleMoveClass() const override
	{
		// The link is tested as well as the player because InstallRulesLinks empties it when the
		// form goes away. Without either, the vehicle class is 0.
		const auto &rideClass = Links().rideClassOfVehicleItem;
		return orvel::Player != nullptr && rideClass ? rideClass(orvel::Player->VehicleItem) : 0;
	}

	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		// Without a connection the message is dropped and the caller is not told, so code that
		// clears a state before sending has still cleared it.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	void Notice(std::string_view text, int ms) override { RuleNotice(text, ms); }
	void TalkToNpc(int slot, bool showMessages) override
	{
		TMapNpc *npc = MapNpc.At(slot);
		if (npc == nullptr || HumManage == nullptr) return;
		// The target is named by the NPC's MapObjectCode, not by its slot, and is chosen before
		// the interaction starts.
		HumManage->SetChosenTarget(npc->MapObjectCode);
		npc->Interact(showMessages);
	}
	bool MapNpcPresent(int slot) const override
	{
		const TMapNpc *npc = slot >= 0 && slot <= MaxMapNpcs ? MapNpc.At(slot) : nullptr;
		// An NPC whose CountdownState is 2 or 4 still fills its slot but does not count as
		// present; MapNpcFilled answers true for it.
		return npc != nullptr && npc->CountdownState != 2 && npc->CountdownState != 4;
	}
	bool MapNpcFilled(int slot) const override { return slot >= 0 && slot <= MaxMapNpcs && MapNpc.At(slot) != nullptr; }
	// The pointer is not moved: the local player walks to the point the virtual pointer names.
	void WalkToPointer(std::int32_t x, std::int32_t y) override
	{
		if (orvel::Player == nullptr) return;
		orvel::Player->WalkToPointer(x, y);
	}
	bool FindSceneRoute(std::uint16_t from, std::uint16_t to, SceneRouteList &route) override
	{
		// Emptied first, so a failed search never leaves the caller with the legs of an earlier
		// route.
		route = {};
		if (RelateTblMng == nullptr || !RelateTblMng->FindSceneRoute(from, to)) return false;
		// The table's route can be longer than the list holds; the legs beyond MaxLegs are cut off
		// and the answer is still true.
		route.LegCount = std::min(RelateTblMng->RouteLen, SceneRouteList::MaxLegs);
		// Legs count from 1 in both the table and the list, so a route of three legs fills entries
		// 1, 2 and 3 and leaves entry 0 as it was reset.
		for (int k = 1; k <= route.LegCount; ++k) {
			const TSceneLink &link = RelateTblMng->Route[static_cast<std::size_t>(k)];
			route.Legs[static_cast<std::size_t>(k)] = { link.FromScene, link.DoorX, link.DoorY, link.ToScene };
		}
		return true;
	}
	// A walk cancels the player's two pending guild requests (39/50, 39/51).
	void EndPendingStates() override
	{
		if (orvel::Player == nullptr) return;
		orvel::Player->CancelGuildRequestA();
		orvel::Player->CancelGuildRequestB();
	}
	// A walk to a point ends the work item (its icon, slot and grade with it), the
	// gathering and the busy byte.
	void EndWorkStates() override
	{
		if (orvel::Player == nullptr) return;
		TPlayer &p = *orvel::Player;
		if (p.Fishing != 0) PlayerFishing().CancelWorkItem();
		if (p.Collecting != 0) {
			p.Collecting = 0;
			p.CollectNpc = 0;
			// Sent only when gathering was really on; a second walk finds Collecting at 0 and
			// sends nothing.
			Send(23, 73);
		}
		p.Mining = 0;
		// Without the fourth content expansion a walk to a point marks the once-only
		// missing-expansion notice as shown, saying nothing, so no later walk says it either.
		if (ExpansionFlags[3] == 0) ExpansionNoticeShown = 1;
	}
	std::vector<PlannerCell> HousePath(std::int32_t x, std::int32_t y) override
	{
		if (orvel::Player == nullptr) return {};
		std::vector<PlannerCell> cells;
		// The qualifier is needed: inside this method the plain name would find the member
		// HousePath, which hides the free function. The finder also takes the view position and
		// the player's house area, which the city path does without.
		for (const GridPixel &p : orvel::HousePath(
		         orvel::Player->MapX, orvel::Player->MapY, x, y, MapView().X, MapView().Y, orvel::Player->HouseArea))
			cells.push_back({ p.X, p.Y });
		return cells;
	}
	std::vector<PlannerCell> CityPath(std::int32_t x, std::int32_t y) override
	{
		if (orvel::Player == nullptr) return {};
		std::vector<PlannerCell> cells;
		for (const GridPoint &p : CityWalkPath(orvel::Player->MapX, orvel::Player->MapY, x, y))
			cells.push_back({ p.X, p.Y });
		return cells;
	}
	void Ask(std::string_view text, std::function<void()> onOk) override
	{
		// With no dialogue box the question is dropped and onOk never runs, so a caller must not
		// count on being answered.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->ShowMessage(text, false, std::move(onOk), {});
	}
	void HideStatusWindow() override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
	}
	bool TeleportBlocked() override { return IsTeleportBlocked(); }
	std::string ItemName(std::uint16_t itemId) const override
	{
		return FItem != nullptr ? FItem->GetItemName(itemId) : std::string {};
	}
	std::uint16_t ItemWord429(std::uint16_t itemId) const override
	{
		return FItem != nullptr ? FItem->GetItemWord429(itemId) : 0;
	}
	// The bag thing keeps a vehicle's wear in AttrB and its driven state in Deployed.
	ShoreBagItem BagVehicle(int slot) const override
	{
		if (slot < 1 || slot > TPlayerItems::kBagSlots) return {};
		const TThing &t = Items().Lists().Bag(slot);
		// Three kinds of answer come from here: a slot outside the bag gives a default record, an
		// empty slot or an ordinary item gives its id alone, and only a vehicle has the other
		// fields filled.
		if (t.ItemId == 0 || !IsVehicleItem(t.ItemId)) return { .itemId = t.ItemId };
		const std::uint8_t kind = RideKindOfVehicleItem(t.ItemId);
		// The values are matched to the fields by position, so their order must follow the
		// declaration of ShoreBagItem.
		return { t.ItemId, t.AttrB, t.Deployed, RideClassOfKind(kind), VehicleSeatsOfKind(kind),
			VehicleWearLimit(t.ItemId) };
	}
	int ParkedVehicleCount() const override { return TrafficManage != nullptr ? TrafficManage->VehicleCount : 0; }
	bool VehicleDeployed(std::uint32_t ownerId, std::uint16_t itemId) const override
	{
		return TrafficManage != nullptr && TrafficManage->IsVehicleDeployed(ownerId, itemId);
	}
	void SetVehicleRequest(std::uint8_t slot, std::uint16_t itemId) override
	{
		if (TrafficManage == nullptr) return;
		// Slot and item id are written as a pair and nothing is sent here; they wait in the
		// manager for whoever reads the request.
		TrafficManage->PendingBagSlot = slot;
		TrafficManage->PendingItemId = itemId;
	}
	void StowOversizedItem(int slot) override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->DeployOversizedItem(slot);
	}

	// The coarse grid follows the map that is loaded.
	void FollowMap()
	{
		const TMap *map = SceneMap();
		if (map == nullptr) return;
		// The size belongs to the key along with the number, so a map that keeps its number but
		// loads with other dimensions still gets a new grid.
		const MapKey key { map->MapNo, map->CellCols, map->CellRows };
		if (built_ && *built_ == key) return;
		built_ = key;
		PlayerRoute().BuildCoarseGrid(map->CellCols, map->CellRows);
	}

private:
	struct MapKey {
		std::uint16_t no = 0;
		std::int32_t cols = 0, rows = 0;
		// Compares every field, so a field added to the key also becomes a reason to rebuild.
		bool operator==(const MapKey &) const = default;
	};
	ShellRouteCells cells_;
	// Empty until the first map is seen, which makes that map build its grid whatever its number
	// and size.
	std::optional<MapKey> built_;
};

// The travel family: the route's, the recorded-point window's and the instance windows'
// answers.
class ShellTravelSendState final : public net::TravelSendState {
public:
	std::uint8_t GpsPoint() override { return GPSForm != nullptr ? GPSForm->PointSlot : 0; }
	std::string TakeGpsText() override
	{
		if (GPSForm == nullptr) return {};
		// Reading empties the window's text, so one request goes out once: a second call gets an
		// empty string until the window writes a new one. The other text answers here that read a
		// window's field copy it and leave it standing.
		return std::exchange(GPSForm->UpgradeRequest, std::string {});
	}
	std::uint8_t InstancePage() override { return DupMisForm != nullptr ? DupMisForm->RoomPage : 0; }
	std::string InstanceCreation() override { return CreateDupMisForm != nullptr ? CreateDupMisForm->RequestBody : std::string {}; }
	std::string InstanceRoomText() override
	{
		return DupMisForm != nullptr ? DupMisForm->RoomList->RequestBody : std::string {};
	}
	// Taken from the detail window's record; InstanceListChoice reads the field of the same name
	// from the list window, so the two can name different instances.
	std::uint16_t DetailInstance() override { return DupDetailForm != nullptr ? DupDetailForm->Detail.RoomMap : 0; }
	std::uint8_t SecondListPage() override { return DupMisForm != nullptr ? DupMisForm->MemberPage : 0; }
	net::InstanceChoice InstanceListChoice() override
	{
		if (DupMisForm == nullptr) return {};
		return { DupMisForm->Room.RoomMap, DupMisForm->KickTargetId };
	}
	std::uint8_t SightseeingPlace() override { return SightSeeForm != nullptr ? SightSeeForm->Choice : 0; }
	std::int32_t MapFrameTarget() override { return TravelMapFrameTarget(); }
	void StopWalking() override { PlayerRoute().StopWalking(); }
	std::optional<net::StageHistoryEntry> PopStageHistory() override { return TravelPopStageHistory(); }
	std::uint16_t TeleportTarget() override { return PlayerRoute().RouteItemId; }
	std::uint16_t RouteStep() override { return PlayerRoute().RouteStep; }
	std::string ActivityText() override { return Wenki_ActivityForm != nullptr ? Wenki_ActivityForm->GoRequest : std::string {}; }
	net::QuestValues QuestDetail() override
	{
		if (Wenki_MissonSubInfo == nullptr) return {};
		return { Wenki_MissonSubInfo->TravelPoint, Wenki_MissonSubInfo->TravelSlot };
	}
	std::uint8_t ForumByte() override { return Wenki_ForumForm != nullptr ? Wenki_ForumForm->ClickedTopic : 0; }
	std::string PointForgeText() override { return CraftingPointForgeText(); }
	std::int32_t TravelTargetPlayer() override { return PlayerRoute().FollowId; }
	std::string RecruitText() override { return Wenki_LFGMsgForm != nullptr ? Wenki_LFGMsgForm->Posting : std::string {}; }
	std::string LookForGroupEntry() override
	{
		return Wenki_LookForGroupForm != nullptr ? Wenki_LookForGroupForm->RequestTail : std::string {};
	}
};

// Both objects live as long as the program, so the plain pointers handed out by the two install
// functions never outlast them.
ShellRouteWorld gShellRouteWorld;
ShellTravelSendState gShellTravelSendState;

} // namespace

// Passing false takes the world away, which also turns PlayerRouteFrame and PlayerWalkFrame into
// no-ops.
void InstallRouteWorld(bool on) { PlayerRoute().SetWorld(on ? &gShellRouteWorld : nullptr); }

void InstallTravelSendState(net::TFConnect &connect) { connect.Sources().travel = &gShellTravelSendState; }

void PlayerRouteFrame()
{
	if (PlayerRoute().World() == nullptr) return;
	// Must come before the step, or the first frame on a new map would plan on the previous map's
	// grid.
	gShellRouteWorld.FollowMap();
	PlayerRoute().StepRoute();
}

void PlayerWalkFrame()
{
	if (PlayerRoute().World() == nullptr) return;
	gShellRouteWorld.FollowMap();
	// The stored route's walk goes straight to its path's last point, so standing there
	// means the whole path is walked; a walk by the pointer steps its own route.
	if (PlayerRoute().RouteActive != 0 && Player != nullptr && Player->Standing != 0
	    && Player->MapX == Player->WalkTargetX && Player->MapY == Player->WalkTargetY)
		Player->RouteIndex = Player->RouteLength;
	PlayerRoute().ContinueAutoTravel();
}

// Called per frame with the current tick; whether a save is due is decided in the chat log.
// ResetPlayerChatLog passes the same clock, so the two times can be compared.
void PlayerChatLogFrame() { PlayerChatLog().SaveChatLogTimed(platform::TickCount()); }

void ResetPlayerChatLog() { PlayerChatLog().ResetChatLog(platform::TickCount()); }

void SavePlayerChatLog() { PlayerChatLog().SaveChatLog(); }

void EndPlayerSession()
{
	// Takes no tick, so the end of a session does not depend on the timed save coming due.
	PlayerChatLog().SaveChatLog();
	PlayerRoute().ClearRoute();
}

// Only the walking mark is dropped; RouteActive and the travel target stay, so PlayerWalksRoute
// can still answer true afterwards.
void EndPointWalk() { PlayerRoute().RouteWalking = 0; }

// Goes further than EndPointWalk by forgetting the destination as well, yet leaves RouteActive and
// RouteStep alone. Ending a session uses ClearRoute instead.
void ClearAutoTravelTarget()
{
	TPlayerRoute &route = PlayerRoute();
	route.RouteWalking = 0;
	route.TravelTargetMap = route.TravelTargetX = route.TravelTargetY = 0;
}

// Tests RouteActive, not RouteWalking, so a walk to a point that only sets the walking mark is not
// reported here.
bool PlayerWalksRoute() { return PlayerRoute().RouteActive != 0; }

// Appends to the text already in out, one name and value per line: an active route at step 2 with
// no point walk adds route-active 1, route-step 2 and route-walking 0.
void DescribePlayerRoute(std::string &out)
{
	const TPlayerRoute &route = PlayerRoute();
	out += "route-active " + std::to_string(route.RouteActive) + "\nroute-step " + std::to_string(route.RouteStep)
	    + "\nroute-walking " + std::to_string(route.RouteWalking) + "\n";
}

void ResetPlayerWalkState() { PlayerRoute().ResetWalkState(); }

} // namespace orvel
