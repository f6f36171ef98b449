// The instance and GPS windows' host in the running client: the scene, mark, NPC and item
// tables, the local player and the other players, the rule checks, the boxes and the server.
#include "features/travel/RoomHost.h"

#include <utility>

#include <algorithm>

#include "actors/Kestu_Player.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "data/TFSceneData.h"
#include "features/housing/TMorla_MaidManager.h"
#include "features/housing/TUseApronForm.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/Doska_EventObject.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "features/party/TeamWindow.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendTable.h"
#include "features/travel/Faspo_StageForm.h"
#include "features/travel/TravelHost.h"
#include "features/skills/CareerForm.h"
#include "hud/HudShell.h"
#include "shell/DevPanel.h"
#include "hud/StatusValues.h"
#include "hud/HudWorld.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "rules/EquipChecks.h"
#include "rules/ItemSetRules.h"
#include "rules/MapNumberRules.h"
#include "rules/PetBonds.h"
#include "rules/RouteWalk.h"
#include "rules/RuleActors.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/UtensilShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/features/travel/TravelRoomWiring.h"
#include "wiring/rules/RulePlayer.h"

namespace orvel {

namespace {

// Answers the travel windows by reading the client's global managers, tables and local player at
// the moment of each call, and carries out their orders by changing those same globals or by
// sending to the server. It has no fields, so nothing is cached between calls and one shared
// instance is enough. Readers copy what they find into small Room structs, names or numbers, which
// stay as they were when the game moves on. When a manager, the player or a record is missing,
// readers mostly give back a default, zero or false, and orders mostly do nothing, so windows can
// call before the game is fully loaded.
class WiredTravelRoomHost final : public TravelRoomHost {
public:
	std::uint64_t NowMs() const override { return FrameTime(); }
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void ChatLine(std::string_view text) override { HudAddSystemLine(text, 0); }
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		// Without a main dialogue box the question is dropped and neither callback runs, so
		// callers must not rely on an answer.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void AskFor(std::string_view text, std::int32_t ms, std::function<void()> ok) override
	{
		// Only the ok callback is handed over; the caller is told nothing here if the box ends in
		// another way.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessageEx(text, ms, std::move(ok), {}, {}, false);
	}
	void AskKeepingWindows(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		// Set before the message is shown, so that the setting is already in place when
		// ShowMessage runs.
		box->SetHideUI(false);
		box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// With no connection the message is dropped without telling the caller.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	// Until the main surface is usable, the global screen size stands in. The orvel:: prefix is
	// needed because this method hides the global of the same name.
	std::int32_t ScreenWidth() const override { return MainSurface().Usable() ? MainSurface().Width : orvel::ScreenWidth; }
	std::int32_t ScreenHeight() const override
	{
		return MainSurface().Usable() ? MainSurface().Height : orvel::ScreenHeight;
	}

	// An instance map plays on its base scene, whose record it reads.
	RoomScene Scene(std::uint16_t mapNo) const override
	{
		RoomScene s;
		if (FSceneData == nullptr) return s;
		std::uint16_t map = mapNo;
		// Index 0 means the table has no such record. The map's own record wins, and the base
		// scene is asked for only when there is none: if 900 has no record and its base is 12,
		// record 12 is read.
		if (FSceneData->IndexOfId(map) == 0 && DupMisManage != nullptr) map = DupMisManage->BaseMapOf(mapNo);
		// The lookup is repeated because map may have just changed, and the base can itself be 0
		// or have no record. The scene then goes back without exists being set.
		if (map == 0 || FSceneData->IndexOfId(map) == 0) return s;
		const rSceneRec &r = FSceneData->GetSceneRecord(map);
		s.exists = true;
		s.name = r.Name;
		s.maxPlayers = r.MaxPlayers;
		s.hourlyReset = r.HourlyReset;
		// Copied as stored, with nothing subtracted, so a reader of markWord gets the raw word.
		s.markWord = r.MarkPlusOne;
		s.levelLimit = r.LevelLimit;
		s.timeLimit = r.TimeLimit;
		s.sceneClass = r.Class;
		s.rules = r.Rules;
		return s;
	}
	RoomMark Mark(std::uint16_t markId) const override
	{
		RoomMark m;
		if (FMark == nullptr || FMark->IndexOfId(markId) == 0) return m;
		// RecordAt takes a position in the table, not a mark id, hence the lookup first; position
		// 0 was ruled out above.
		const rMarkRec &r = FMark->RecordAt(FMark->IndexOfId(markId));
		m.exists = true;
		m.name = r.Name;
		m.text = r.Text;
		m.flagNo = r.FlagNo;
		return m;
	}
	std::string NpcName(std::uint16_t npcId) const override { return FNpc != nullptr ? FNpc->GetNpcName(npcId) : std::string {}; }
	std::string ItemName(std::uint16_t itemId) const override
	{
		return FItem != nullptr ? FItem->GetItemName(itemId) : std::string {};
	}

	RoomPlayer Player() const override
	{
		RoomPlayer r;
		if (orvel::Player == nullptr) return r;
		const TPlayer &p = LocalPlayer();
		r.id = static_cast<std::int32_t>(p.Id);
		r.name = p.Name;
		r.mapNo = p.MapNo;
		// This comes from the travel host's facts rather than the player record, so without a
		// travel host the player counts as out of battle.
		r.inBattle = Travel() != nullptr && Travel()->PlayerFacts().inBattle != 0;
		r.teamRole = p.TeamState;
		r.inEvent = EventManage != nullptr && EventManage->EventRunning != 0;
		r.itemStall = p.ItemStallOpen != 0;
		r.secondStall = p.PetStallOpen != 0;
		r.thirdStall = p.UtensilStallOpen != 0;
		r.inVehicle = p.VehicleState != 0;
		r.fishing = p.Fishing != 0;
		r.collecting = p.Collecting != 0;
		r.mining = p.Mining != 0;
		// Narrowed to a byte, and set before the next line, which works out the total level from
		// it.
		r.rebirths = static_cast<std::uint8_t>(p.GetAttr(attr::Rebirth));
		r.totalLevel = orvel::TotalLevel(p.Level, r.rebirths);
		// Both halves are needed: an entry still set with 0 seconds left does not count as
		// crafting.
		r.crafting = Utensils().Player().CurrentCraftEntry != 0 && Utensils().Player().CraftRemainSeconds > 0;
		r.minigame = SportGameNo() != 0;
		// Either reason is enough: the map itself is a house map, or the player's house area
		// belongs to a special floor.
		r.houseMapOrFloor = IsHouseMap(p.MapNo) || SpecialFloorMapOfHouseArea(p.HouseArea) != 0;
		r.bathing = p.Bathing != 0;
		r.vehicleItem = p.VehicleItem;
		return r;
	}
	bool HasMarkFlag(std::uint16_t flagNo) const override
	{
		// Flag numbers above 4000 read as not set and never reach the lookup; 4000 itself is still
		// looked up.
		return orvel::Player != nullptr && flagNo <= 4000 && orvel::Player->GetMarkFlag(flagNo) != 0;
	}
	bool WorldPlayerName(std::int32_t id, std::string &name) const override
	{
		const TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
		// On false the caller's name is left untouched, so it must not be read as a result.
		if (w == nullptr) return false;
		name = w->Name;
		return true;
	}
	rGpsPointRec GpsPoint(std::uint8_t slot) const override
	{
		// Only slots 1 and 2 exist for callers. Another slot, or no player, reads as a default
		// record, and the setter below ignores it.
		return orvel::Player != nullptr && (slot == 1 || slot == 2) ? orvel::Player->GpsPoints[slot] : rGpsPointRec {};
	}
	void SetGpsPoint(std::uint8_t slot, const rGpsPointRec &point) override
	{
		if (orvel::Player != nullptr && (slot == 1 || slot == 2)) orvel::Player->GpsPoints[slot] = point;
	}
	// 74/2: the world-player record's byte and the placed player's on-map flag.
	void ClearOnMapFlag(std::int32_t id) override
	{
		// The two records are looked up separately, since an id may be found in one manager and
		// not in the other.
		if (WHumManage != nullptr)
			if (TWorldPlayer *record = WHumManage->FindById(id)) record->ClearedByte = 0;
		if (HumManage != nullptr)
			if (TPlayers *placed = HumManage->WorldPlayerOnMap(id)) placed->Loaded = 0;
	}
	// The orvel:: prefix reaches the global rule; without it this method would call itself. The
	// map checks below do the same.
	bool IsTeleportBlocked() override { return orvel::IsTeleportBlocked(); }
	bool IsNoTeleportMap(std::uint16_t map) const override { return orvel::IsNoTeleportMap(map); }
	bool IsCityMap(std::uint16_t map) const override { return orvel::IsCityMap(map); }
	bool IsCastleEditMap(std::uint16_t map) const override { return orvel::IsCastleEditMap(map); }
	bool InterServer() const override { return Travel() != nullptr && Travel()->InterServer(); }
	// Without the control object there is nothing to check against, and the text passes.
	bool IsTextClean(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsTextClean(text); }
	bool WindowVisible(std::string_view name) const override { return Windows().Visible(name); }
	void HideWindow(std::string_view name) override { Windows().Hide(name); }
	void ShowWindow(std::string_view name) override { Windows().Show(name); }
	void PlaceWindow(std::string_view name, std::int32_t left, std::int32_t top) override
	{
		if (TJarvo_GrBasic *w = Windows().Find(name)) w->SetPosition(left, top);
	}
	void SwitchStagePage(bool missionPage) override
	{
		if (Faspo_StageForm == nullptr) return;
		if (missionPage)
			Faspo_StageForm->ShowMissionPage();
		else
			Faspo_StageForm->ShowInfoPage();
	}
	void GiveFocus(TJarvo_GrBasic &element) override
	{
		if (TJarvo_HInputDevice *input = MainInputDevice()) input->SetFocus(&element);
	}

	void StopWalking() override { PlayerRoute().StopWalking(); }
	void StartGpsEffect() override
	{
		if (orvel::Player != nullptr) orvel::Player->StartGpsEffect(0, 0);
	}
	void StartAutoTravel(std::string_view text) override { PlayerRoute().StartAutoTravel(text); }
	std::vector<RoomRouteStep> RouteSteps() const override
	{
		std::vector<RoomRouteStep> out;
		const TPlayerRoute &r = PlayerRoute();
		// Steps and points count from 1, and both loops stop at the array's capacity even if the
		// stored count is larger. The copied list counts from 0: PointMap 1 to 3 become maps 0 to
		// 2.
		for (int s = 1; s <= r.RouteStepCount && s <= TPlayerRoute::MaxSteps; ++s) {
			const RouteStepRec &step = r.StepAt(s);
			RoomRouteStep o;
			o.id = step.StepNo;
			for (int k = 1; k <= step.PointCount && k <= RouteStepRec::MaxPoints; ++k)
				o.maps.push_back(step.PointMap[static_cast<std::size_t>(k)]);
			out.push_back(std::move(o));
		}
		return out;
	}
	void WalkStoredRoute(std::uint16_t step, std::uint16_t mapPos) override
	{
		TPlayerRoute &r = PlayerRoute();
		// WalkStoredRoute on the route takes no arguments, so the hold, step and start point must
		// be set on the route before it is called.
		r.RouteHeld = 0;
		r.RouteStep = step;
		r.RouteStartPoint = mapPos;
		r.WalkStoredRoute();
	}

	// The event manager's map NPCs and doors.
	std::vector<RoomMapNpc> MapNpcs() const override
	{
		std::vector<RoomMapNpc> out;
		if (EventManage == nullptr) return out;
		// Reads at most 100 places and skips the empty ones. Each entry carries its own number,
		// because list position and NPC number can differ: with place 2 empty, NPC 3 is second in
		// the list.
		for (std::int32_t i = 1; i <= std::min(EventManage->Scene.NpcCount, 100); ++i)
			if (const TMapNpc *npc = EventMapNpc(i)) out.push_back({ i, npc->Name, npc->NpcLookByte, npc->MapX, npc->MapY });
		return out;
	}
	std::vector<RoomDoor> Doors() const override
	{
		std::vector<RoomDoor> out;
		if (EventManage == nullptr) return out;
		const TEventCatalogue &scene = EventManage->Scene;
		// Limited to 300 doors, again with the door number kept in the entry because missing doors
		// are skipped.
		for (int s = 1; s <= std::min<int>(scene.DoorCount, 300); ++s)
			if (const TDoor *d = scene.Door(s)) out.push_back({ s, d->Display != 0, d->Left, d->Top, d->Width, d->Height });
		return out;
	}
	void SendJump(std::uint16_t map, std::int32_t x, std::int32_t y) override
	{
		// The message itself carries only zeros after its kind, so the destination goes by way of
		// the jump holder, which must be filled before sending.
		FillJumpHolder(map, x, y);
		Send(7, 0, 0);
	}
	void SetMouseMode(std::uint8_t mode) override { Hud().SetMouseMode(mode); }
	void ShowCareerForm() override { orvel::ShowCareerForm(0); }

	// The driven vehicle: its kind by item, its bag item's grade and values.
	RoomVehicle Vehicle() const override
	{
		RoomVehicle v;
		if (orvel::Player == nullptr) return v;
		const TPlayer &p = LocalPlayer();
		v.kind = TFItem::GetItem48013Variant(p.VehicleItem);
		// The kind is set even when no bag slot is in use, while grade and values need a slot from
		// 1 to 50. Slot 0 leaves them at their defaults.
		if (p.DrivenBagSlot >= 1 && p.DrivenBagSlot <= 50) {
			const TThing &thing = Items().Lists().Bag(p.DrivenBagSlot);
			// Without the item table the grade is 0, but the two values below are still read from
			// the bag item.
			v.grade = FItem != nullptr ? FItem->GetItemRecord(thing.ItemId).Grade : 0;
			v.used = thing.AttrB;
			v.extra = thing.AttrC;
		}
		return v;
	}
	void StartTransmitEffect() override
	{
		if (orvel::Player != nullptr) orvel::Player->StartTransmitEffect();
	}
	void HideJumpPanel() override
	{
		if (TDevPanel *panel = DevPanel()) panel->JumpPanel().Hide();
	}
	std::uint16_t UtensilItem(std::uint16_t utensilNo) const override
	{
		const std::uint16_t slot = Utensils().IndexOfId(utensilNo);
		// Index 0 means the utensil was not found and gives item 0.
		return slot != 0 ? Utensils().Utensil(slot).ItemId : 0;
	}
	std::uint16_t CarCaseItem(std::uint16_t utensilNo, std::uint8_t cell) const override
	{
		for (const rStoredItemSlot &s : Utensils().GarageSlots)
			if (s.FurnitureNo == utensilNo && s.Position == cell && s.Item.ItemId() != 0) return s.Item.ItemId();
		return 0;
	}

	void ReleaseDisplayCell(std::uint8_t cell) override
	{
		if (UseApronForm != nullptr) UseApronForm->ReleasePlace(cell);
	}

	std::uint16_t BagItem(int slot) const override
	{
		// Bag slots run from 1 to 50; a number outside gives item 0 instead of reading past the
		// list.
		return slot >= 1 && slot <= 50 ? Items().Lists().Bag(slot).ItemId : 0;
	}
	bool SlotLocked(int slot) override { return Items().Things().CheckSlotLock(slot, true, 0) != 0; }
	bool SlotUsable(int slot) const override { return Items().Things().CanUseSlot(slot); }
	bool BagHasRoomFor(std::uint16_t itemId) const override { return Items().Things().FindFreeGridCell(itemId) != 0; }
	std::uint8_t CellLock(int slot) const override
	{
		return slot >= 1 && slot <= 50 ? Items().Lists().SlotState(slot).LockCode : 0;
	}
	void SetCellLock(int slot, std::uint8_t code) override
	{
		// A slot outside 1 to 50 is ignored, matching CellLock, which reads such a slot as 0.
		if (slot >= 1 && slot <= 50) Items().Lists().SlotState(slot).LockCode = code;
	}
	void RevDurability(net::BodyReader &body) override { Items().Things().RevDurability(body); }

	std::vector<std::int32_t> TeamMemberIds() const override
	{
		std::vector<std::int32_t> ids;
		if (orvel::Player == nullptr) return ids;
		// With a player present there are three ids in member order, with no place filtered out,
		// so entry 0 is member 1.
		for (std::size_t m = 1; m <= 3; ++m) ids.push_back(static_cast<std::int32_t>(orvel::Player->TeamMemberAt(m).Id));
		return ids;
	}
	std::vector<std::string> FriendNames() const override
	{
		std::vector<std::string> names;
		// Row 0 is not read, so friend k lands at position k - 1. The second bound protects the
		// table if the count exceeds it.
		for (std::int32_t k = 1; k <= FriendCount && k <= kMaxFriends; ++k) names.push_back(FriendTable[static_cast<std::size_t>(k)].Name);
		return names;
	}
	std::vector<RoomGuildMember> GuildMemberList() const override
	{
		std::vector<RoomGuildMember> members;
		for (std::int32_t k = 1; k <= GuildMemberCount && k <= kGuildRows; ++k) {
			const rGuildMemberRec &m = GuildMembers[static_cast<std::size_t>(k)];
			members.push_back({ m.Id, m.Name });
		}
		return members;
	}
	std::int32_t WorldPlayerId(std::string_view name) const override
	{
		// An empty name is not searched for and gives 0, the same answer as a name that is not
		// found.
		const TWorldPlayer *w = WHumManage != nullptr && !name.empty() ? WHumManage->FindByName(name, {}) : nullptr;
		return w != nullptr ? static_cast<std::int32_t>(w->Id) : 0;
	}
	std::uint16_t WorldPlayerMap(std::int32_t id) const override
	{
		const TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
		return w != nullptr ? w->MapNumber : std::uint16_t { 0 };
	}
	void FollowPlayer(std::int32_t id) override
	{
		// The target is stored before following is switched on, so the mode is not set while an
		// old id is still in place.
		PlayerRoute().FollowId = id;
		PlayerRoute().FollowMode = 1;
	}
	// Only the mode is cleared; FollowId keeps its last value.
	void StopFollowing() override { PlayerRoute().FollowMode = 0; }
	bool IsCastleCityMap(std::uint16_t map) const override { return TCastleManage::IsCastleMap(map); }
	std::string MapCharacterName(std::int32_t id) const override
	{
		const TPlayers *p = MapCharacter(id);
		return p != nullptr ? p->Name : std::string {};
	}
	bool StartFlower(std::int32_t id) override
	{
		// The local player is tested first, because MapCharacter searches only the table of other
		// players. True means that a light was started on someone.
		if (orvel::Player != nullptr && id == static_cast<std::int32_t>(orvel::Player->Id)) {
			orvel::Player->StartLight10105();
			return true;
		}
		TPlayers *p = MapCharacter(id);
		if (p == nullptr) return false;
		p->StartLight10105();
		return true;
	}
	bool FeatherPending() const override { return orvel::Player != nullptr && orvel::Player->FeatherPending != 0; }
	void SetFeatherPending(bool pending) override
	{
		if (orvel::Player != nullptr) orvel::Player->FeatherPending = pending ? 1 : 0;
	}
	RoomWindowRect WindowRect(std::string_view name) const override
	{
		const TJarvo_GrBasic *w = Windows().Find(name);
		// A window that is not found gives a default rectangle, which the caller cannot tell from
		// a real one with the same values.
		return w != nullptr ? RoomWindowRect { w->Left, w->Top, w->Width, w->Height } : RoomWindowRect {};
	}

	void QueueBody(std::string body) override
	{
		// The body is moved into the form's queue; with no main form it is discarded.
		if (Form1 != nullptr) Form1->Hobra_AddSedQueue(std::move(body));
	}
	bool MaidBusy() const override { return MaidManager != nullptr && MaidManager->Busy(); }
	bool SocialWindowExists() const override { return Jarvo_EmotiomForm != nullptr; }
	bool TrainingUtensilInUse() const override
	{
		// The utensil list may belong to another owner. Only when it is the local player's own
		// does looking up the utensil in use make sense.
		if (orvel::Player == nullptr || Utensils().OwnerId != static_cast<std::int32_t>(orvel::Player->Id)) return false;
		const std::uint16_t item = UtensilItem(orvel::Player->UtensilInUse);
		// A utensil that is not in the list gives item 0, which matches neither number.
		return item == 39105 || item == 39100;
	}
	void SetPartnerOrder(std::uint8_t slot, std::uint8_t order) override
	{
		// Slots count from 0 here and are checked against the array's size, unlike the bag slots
		// above.
		if (Wenki_TeamForm != nullptr && slot < Wenki_TeamForm->RowState.size()) Wenki_TeamForm->RowState[slot] = order;
	}
	void RunPartnerAction(std::uint8_t slot) override
	{
		if (Wenki_TeamForm != nullptr) Wenki_TeamForm->PartnerAction(slot);
	}
	std::int32_t PetAffection(std::uint16_t petNo, int field) const override { return PetStat(&ShellRulePlayer(), petNo, field); }
	void ReleaseEventWait() override
	{
		if (EventManage == nullptr) return;
		EventManage->WindowAnswered = 1;
		// Set together with the answered mark, so that a result left from an earlier window is not
		// taken for this one.
		EventManage->WindowResult = 0;
	}
	std::uint16_t ServerNumber() const override { return CurrentServerNumber; }
	void DrawStatusBar(std::int32_t max, std::int32_t value, std::int32_t x, std::int32_t y) override
	{
		hud::MainStatusValues().DrawBar(max, value, { x, y });
	}

private:
	static TPlayers *MapCharacter(std::int32_t id)
	{
		if (id == 0 || HumManage == nullptr) return nullptr;
		// The id is turned into a table slot, and the range check below rejects a lookup result
		// that is not a valid slot. Callers get null and must test for it.
		const std::int32_t slot = HumManage->IndexOfId(static_cast<std::uint32_t>(id));
		return slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
	}
};

} // namespace

TravelRoomHost &TravelRoomWiringHost()
{
	// Built on the first call and kept until the program ends, so callers may hold on to the
	// reference.
	static WiredTravelRoomHost host;
	return host;
}

} // namespace orvel
