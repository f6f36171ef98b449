// What a click on a character does (characters subsystem): the branch by the chosen
// target's kind, its refusals and the subsystem each branch hands over to; and the right
// click on map targets, which opens the target menu or asks to collect a parked vehicle.
#include <cstdlib>

#include "actors/ActorWorld.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingHost.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "net/Kestu_Connect.h"
#include "rules/CharacterRules.h"
#include "rules/MapNumberRules.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Any one of the three stall kinds counts. Gathering, riding and opening a camp house all refuse
// through this test.
bool InteractAnyStall(const TPlayer &p)
{
	return p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0;
}

// In battle the pending skill target is kept, so a click there cannot cancel it.
void InteractDropSkill()
{
	if (!ActorsWorld().InBattle()) MovingHosts().CancelSkillTarget();
}

void InteractNotice(const char *text, std::uint32_t ms) { ActorsWorld().ShowNotice(text, ms); }

// Two early branches pass the click straight on without a distance test. Otherwise the click drops
// the pending skill and, by distance, talks to the NPC, starts a walk or gives up; a gathering
// attempt may follow.
void InteractMapNpc(THuman &npc, TPlayer &p, bool report)
{
	MovingHost &host = MovingHosts();
	const ActorWorld &world = ActorsWorld();
	auto *mapNpc = dynamic_cast<TMapNpc *>(&npc);
	// On this map an NPC stops answering once its PlayedOnce is 1, and nothing further down
	// applies, neither the reach test nor gathering.
	if (p.MapNo == 10136) {
		if (npc.PlayedOnce != 1 && mapNpc != nullptr) host.ClickNpc(*mapNpc);
		return;
	}
	if (p.InStoryScene != 0) {
		if (mapNpc != nullptr) host.ClickNpc(*mapNpc);
		return;
	}
	InteractDropSkill();
	// For these id kinds the click ends here: it has cancelled a pending skill target but offers
	// no battle, talk, walk or gathering.
	const std::uint8_t idKind = IdKindOf(static_cast<std::int32_t>(p.Id));
	if (idKind >= IdKindGm105 && idKind <= IdKindGm107) return;
	// Reach is a square, tested on each axis by itself. With 170, an NPC 170 right and 170 down is
	// in reach, while one 171 right on the same row is not.
	const std::int32_t limit = p.MapNo == 10991 ? 250 : 170;
	bool near = std::abs(npc.MapX - p.MapX) <= limit && std::abs(npc.MapY - p.MapY) <= limit;
	if (p.MapNo == 12064) near = true;
	if (IsHouseMap(p.MapNo) && IsOrdinaryHouseArea(p.HouseArea)) near = true;
	if (near) {
		// The battle offer comes first and the pending action is read after it, so an action
		// pending by then keeps the click from the NPC. The walk target is cleared only when the
		// click goes through; a player still moving keeps it.
		host.OfferNpcBattle(npc);
		if (host.PendingPlayerAction() == 0 && p.Standing != 0 && p.NpcTalkLock == 0) {
			if (mapNpc != nullptr) host.ClickNpc(*mapNpc);
			if (p.SpecialActionOn != 0) p.EndAction();
			p.NpcWalkTarget = 0;
		}
	} else if (p.NpcWalkTarget == 0) {
		// Pointed codes of map NPCs start at 1501, so code 1503 gives slot 3. A code of 1500 or
		// less gives no positive slot, and no walk starts.
		const std::int32_t slot = HumManage != nullptr ? HumManage->Pointed.Code - 1500 : 0;
		if (slot > 0) {
			p.NpcWalkTarget = static_cast<std::uint32_t>(slot);
			p.WalkToNpc(slot);
		}
	} else {
		// The walk has ended and the NPC is still out of reach.
		if (report) InteractNotice("Too far away", 1500);
		// Clearing the target lets the next click out of reach start a new walk; while it is set,
		// such a click only ends the attempt.
		p.NpcWalkTarget = 0;
	}
	if (npc.Id > 65535 || !IsGatherNpc(static_cast<std::int32_t>(npc.Id)) || p.Collecting != 0 || p.Mining != 0
	    || p.RemoteControlFlag() != 0 || p.Fishing != 0 || InteractAnyStall(p) || p.OnRidePet != 0)
		return;
	// An unmade slot reads as item 0 and ends the attempt. The item must also be found in the
	// table before its sub-kind is asked for.
	const std::uint16_t tool = p.LookSlot[6] ? p.LookSlot[6]->ItemId : 0;
	if (FItem == nullptr || tool == 0 || FItem->IndexOfId(tool) == 0 || FItem->GetItemSubKind(tool) != 117) return;
	p.CollectNpc = static_cast<std::uint8_t>(HumManage != nullptr ? HumManage->Chosen.Index : 0);
	p.StartCollecting();
	(void)world;
}

// The click runs through separate stages: a hot key outside a fight, then a greeting or a pending
// skill, then the partner fight offer for an own follower, and last the ride request with its
// refusals.
void InteractFollower(THuman &follower, TPlayer &p)
{
	MovingHost &host = MovingHosts();
	const bool battle = ActorsWorld().InBattle();
	if (follower.FightState == 0) host.HotKeyToTarget(follower);
	const bool own = follower.MasterId == p.Id;
	// For an own follower the skill branch below is reached only while another player action is
	// pending; otherwise the greeting takes the click. The one greeted is the active partner,
	// which need not be the follower clicked.
	if (own && host.PendingPlayerAction() == 0) {
		TFollowNpc *active = p.ActivePartner < p.PartnerSlot.size() ? p.PartnerSlot[p.ActivePartner].get() : nullptr;
		if (active != nullptr) {
			p.FacePoint(active->MapX, active->MapY);
			active->FacePoint(p.MapX, p.MapY);
			bool greet = false;
			// PartnerGreeted lets the greet flag be true once until it is reset. The id bound
			// comes before the cast, as 65536 would turn into id 0.
			if (p.PartnerGreeted == 0 && FNpc != nullptr && active->Id <= 65535
			    && FNpc->GetNpcRecord(static_cast<std::uint16_t>(active->Id)).Byte89 == 0) {
				greet = true;
				p.PartnerGreeted = 1;
			}
			host.GreetPartner(*active, greet);
		}
	} else if (!battle && host.SkillPending()) {
		if (own) {
			const std::size_t slot = HumManage != nullptr ? static_cast<std::size_t>(HumManage->Chosen.Index) : 0;
			if (slot < p.PartnerSlot.size() && p.PartnerSlot[slot])
				host.UseSkillOn(4, p.PartnerSlot[slot]->Id, p.PartnerSlot[slot]->MasterId);
		} else if (HumManage != nullptr) {
			// On another player's follower the skill goes to that owner's active partner, not to
			// the one clicked. An owner who is not found, or has no active partner, gets nothing.
			const std::int32_t ownerSlot = HumManage->IndexOfId(follower.MasterId);
			if (TPlayers *owner = ownerSlot > 0 ? Players.At(ownerSlot) : nullptr) {
				if (owner->ActivePartner < owner->PartnerSlot.size() && owner->PartnerSlot[owner->ActivePartner])
					host.UseSkillOn(4, owner->PartnerSlot[owner->ActivePartner]->Id, follower.MasterId);
			}
		}
	}
	if (own) host.OfferPartnerFight(follower);
	const auto *asFollower = dynamic_cast<const TFollowNpc *>(&follower);
	// When the cast gives null, the tests on Ridden and OwnerCode are skipped and the remaining
	// refusals still apply.
	if (follower.NpcType != 9 || !p.KnowsSkill14023() || (asFollower != nullptr && asFollower->Ridden != 0)) return;
	if (p.Mounted != 0) return InteractNotice("Turn ride off and on", 1500);
	if (asFollower != nullptr && asFollower->OwnerCode == 0 && p.ActivePartnerId == follower.Id)
		return InteractNotice("Can't change ride!", 1500);
	if (p.BodyType == 0) return InteractNotice("Unable to ride!", 1500);
	if (InteractAnyStall(p)) return InteractNotice("Can't ride now", 1500);
	host.AskToRide(static_cast<std::uint8_t>(HumManage != nullptr ? HumManage->Chosen.Index : 0), follower);
}

// The refusals come before the skill is dropped, so a refused click leaves a pending skill target
// in place.
void InteractVehicle(TPlayer &p)
{
	if (p.RemoteControlFlag() != 0) return InteractNotice("Can't use during remote control", 1500);
	if (p.OnRidePet == 1) return InteractNotice("Can't use while riding", 1500);
	if (p.TeamState == 1 && p.TeamMemberCount > 0) {
		// Team members are counted from 1 but stored from 0, and no more than three are read: a
		// count of 5 still reads entries 0 to 2. A member with no character here is passed over
		// and blocks nothing.
		for (std::size_t m = 1; m <= std::min<std::size_t>(p.TeamMemberCount, 3); ++m) {
			const TPlayers *member = Players.At(p.TeamMember[m - 1].Slot);
			if (member == nullptr) continue;
			if (member->OnRidePet == 1) return InteractNotice("Can't use vehicle when riding", 1500);
			if (member->TransformNpcId != 0) return InteractNotice("Teammate can't use", 1500);
		}
	}
	InteractDropSkill();
	if (TrafficManage != nullptr) TrafficManage->UseVehicle(TrafficManage->ChosenVehicle);
}

// Here the skill is dropped before any refusal. The order of the tests decides which notice shows:
// with a stall open while fishing, only the stall is named.
void InteractCampOf(std::int32_t OwnerId, std::uint16_t ItemId, TPlayer &p)
{
	MovingHost &host = MovingHosts();
	InteractDropSkill();
	if (host.EventWaitingReply() || p.InStoryScene != 0 || host.EventBusy()) return;
	if (InteractAnyStall(p)) return InteractNotice("Close stall to use house", 1500);
	if (p.Fishing != 0) return InteractNotice("Fishing. Can't use house", 1500);
	if (p.Collecting != 0) return InteractNotice("Stop collecting to use House", 1500);
	if (p.Mining != 0) {
		const std::string name = FItem != nullptr ? FItem->GetItemName(ItemId) : "";
		const std::string text = "Mining, can't use " + name;
		return InteractNotice(text.c_str(), 1500);
	}
	const ActorWorld &world = ActorsWorld();
	// Both the player's own ground and the cell one right and one down must be of kind 0. Cells
	// are 20 pixels wide, so with CellX 5 and an origin of 0 the point asked for is x 120, the
	// start of cell 6.
	if (p.GroundKind != 0
	    || world.CellKindAt((p.CellX + 1) * 20 + world.GridOriginX(), (p.CellY + 1) * 20 + world.GridOriginY()) != 0)
		return InteractNotice("Cant open house here", 1500);
	host.OpenCampHouse(OwnerId, ItemId);
}

} // namespace

// A camp is no THuman, so it has this entry of its own. It keeps the same first refusals as
// THuman::Interact but sets no chosen mark and leaves the mouse click alone.
void InteractCamp(std::int32_t OwnerId, std::uint16_t ItemId)
{
	const ActorWorld &world = ActorsWorld();
	if (MovingHosts().PetChoiceShown() || world.MinigameRunning() || MovingHosts().QuizShown()) return;
	if (Player != nullptr) InteractCampOf(OwnerId, ItemId, *Player);
}

// The branch follows the manager's chosen kind, not this object's own Kind, so the character must
// already be the chosen target when this is called. Report matters only for map NPCs.
void THuman::Interact(bool Report)
{
	MovingHost &host = MovingHosts();
	const ActorWorld &world = ActorsWorld();
	if (host.PetChoiceShown() || world.MinigameRunning() || host.QuizShown()) return;
	Chosen = 1;
	// A held button must not go on walking past the character it reached.
	host.DropMouseClick();
	if (HumManage == nullptr || Player == nullptr) return;
	TPlayer &p = *Player;
	const bool battle = world.InBattle();
	switch (HumManage->Chosen.Kind) {
	case KindLocalPlayer: {
		if (!battle && host.SkillPending()) host.UseSkillOn(2, p.Id, 0);
		if (p.VehicleState == 2) {
			const std::uint16_t item = p.VehicleItem;
			// Other items give 0 and open no window.
			const std::uint8_t variant = item == 48013 ? 1 : item == 48017 ? 2 : item == 48018 ? 3 : 0;
			if (variant != 0) host.ShowTransportWindow(variant);
		}
		host.HotKeyToSelf();
		break;
	}
	case KindOtherPlayer: {
		if (!battle && host.SkillPending()) host.UseSkillOn(2, Id, 0);
		// Each offer is made in this order whatever became of the one before. The hot key offer
		// stands between the two groups and needs a target out of battle.
		for (const PlayerClickOffer offer :
		    { PlayerClickOffer::Trade, PlayerClickOffer::PartnerTrade, PlayerClickOffer::UtensilTrade,
		        PlayerClickOffer::AddFriend, PlayerClickOffer::GmAction1, PlayerClickOffer::GmAction2,
		        PlayerClickOffer::GmAction3, PlayerClickOffer::GuildInvite, PlayerClickOffer::AllianceInvite }) {
			host.OfferPlayerClick(offer, *this);
		}
		if (FightState == 0 && host.HotKeyPending()) host.OfferPlayerClick(PlayerClickOffer::HotKeyToPlayer, *this);
		for (const PlayerClickOffer offer : { PlayerClickOffer::AskToJoinTeam, PlayerClickOffer::InviteToTeam,
		         PlayerClickOffer::Duel, PlayerClickOffer::JoinBattle, PlayerClickOffer::WatchBattle })
			host.OfferPlayerClick(offer, *this);
		break;
	}
	case KindMapNpc:
		InteractMapNpc(*this, p, Report);
		break;
	case KindFollower:
		InteractFollower(*this, p);
		break;
	case KindVehicle:
		InteractVehicle(p);
		break;
	case KindSiegeMarker:
	case KindFirstSiegeMarker:
		host.OfferSiegeMarker(*this);
		break;
	default:
		break;
	}
}

void THuman::OpenTargetMenu()
{
	MovingHost &host = MovingHosts();
	const ActorWorld &world = ActorsWorld();
	if (world.MinigameRunning() || host.QuizShown()) return;
	// States 0 and 4 both count as free. During a city war a free target is refused here, before
	// it is marked or the mouse click is dropped.
	const bool free = FightState == 0 || FightState == 4;
	if (free && host.InCityWar()) return;
	Chosen = 1;
	host.DropMouseClick();
	if (HumManage == nullptr) return;
	switch (HumManage->Chosen.Kind) {
	case KindOtherPlayer:
		host.OpenTargetMenu(Id, free ? 1 : 2);
		break;
	case KindMapNpc:
		if (FightState == 0) host.OpenTargetMenu(Id, 5);
		break;
	case KindFollower:
		// Only the player's own follower has a menu.
		if (FightState == 0 && Player != nullptr && MasterId == Player->Id) host.OpenTargetMenu(Id, 3);
		break;
	case KindVehicle: {
		if (TrafficManage == nullptr) break;
		const std::uint8_t slot = TrafficManage->ChosenVehicle;
		// Slots count from 1; the range must hold before the vehicle is looked up.
		if (slot < 1 || slot > MaxParkedVehicles) break;
		const Fivra_TTrafficTool &vehicle = TrafficManage->VehicleAt(slot);
		if (vehicle.VehicleShown != 1) break;
		// Any parked vehicle, the player's own or another's: the server decides.
		TrafficManage->PendingBagSlot = vehicle.VehicleBagSlot;
		// The message's arguments name neither bag slot nor item, so both pending fields are
		// filled before it is sent.
		TrafficManage->PendingItemId = static_cast<std::uint16_t>(vehicle.Id);
		if (net::FConnect != nullptr) net::FConnect->SendMessage(15, 10, 0);
		break;
	}
	case KindSiegeMarker:
	case KindFirstSiegeMarker:
		host.OpenTargetMenu(Id, 2);
		break;
	default:
		break;
	}
}

// Takes the mark off every kind of target held here, so that the next choice is the only one
// marked. Slots start at 1, and each loop is bounded by the capacity as well as the count.
void THumManage::ClearChosenMarks()
{
	SetChosenTarget(-1);
	if (Player != nullptr) {
		Player->Chosen = 0;
		for (std::size_t slot = 1; slot <= Player->PartnerCount && slot < Player->PartnerSlot.size(); ++slot)
			if (Player->PartnerSlot[slot]) Player->PartnerSlot[slot]->Chosen = 0;
	}
	for (std::int32_t slot = 1; slot <= std::min(PlayerCount, MaxOtherPlayers); ++slot)
		if (TPlayers *player = Players.At(slot)) player->Chosen = 0;
	for (std::int32_t slot = 1; slot <= std::min(MapNpc.Count, MaxMapNpcs); ++slot)
		if (TMapNpc *npc = MapNpc.At(slot)) npc->Chosen = 0;
	// Camps carry no mark of their own here: a camp is no character of this build.
	if (TrafficManage != nullptr)
		for (std::size_t slot = 1; slot <= MaxParkedVehicles; ++slot)
			if (TrafficManage->VehicleAt(slot).VehicleShown != 0) TrafficManage->VehicleAt(slot).Chosen = 0;
}

// Old marks go even when nothing is pointed at. The new choice must be set before the menu opens,
// because OpenTargetMenu branches on the chosen kind and, for vehicles, reads ChosenVehicle.
void THumManage::RightClickTarget()
{
	const ActorWorld &world = ActorsWorld();
	if (!world.InGame()) return;
	ClearChosenMarks();
	if (Pointed.Active == 0 || world.MinigameRunning()) return;
	const std::int32_t code = Pointed.Code;
	SetChosenTarget(code);
	THuman *target = nullptr;
	switch (Pointed.Kind) {
	case KindOtherPlayer:
		if (code >= 1 && code <= MaxOtherPlayers) target = Players.At(code);
		break;
	case KindMapNpc: {
		// Codes 1501 to 1600 stand for slots 1 to 100.
		TMapNpc *npc = code >= 1501 && code <= 1600 ? MapNpc.At(code - 1500) : nullptr;
		if (npc == nullptr) break;
		// Such an NPC, once played, gets no menu, and the choice just made is withdrawn.
		if (FNpc != nullptr && npc->Id <= 65535 && FNpc->GetNpcType(static_cast<std::uint16_t>(npc->Id)) == 10
		    && npc->PlayedOnce == 1) {
			Chosen.Active = 0;
			return;
		}
		target = npc;
		break;
	}
	case KindFollower:
		// Code 3450 is partner slot 1 and 3459 is slot 10. An empty slot gives null and so no
		// menu.
		if (code >= 3450 && code <= 3459 && Player != nullptr)
			target = Player->PartnerSlot.at(static_cast<std::size_t>(code - 3449)).get();
		break;
	case KindVehicle:
		if (TrafficManage == nullptr) break;
		// Code 3400 is vehicle 1. Clamping before the cast keeps a large code out of range: 3700
		// gives 301, held at 255, where a bare cast would wrap to 45.
		TrafficManage->ChosenVehicle = static_cast<std::uint8_t>(std::clamp(code - 3399, 0, 255));
		if (TrafficManage->ChosenVehicle >= 1 && TrafficManage->ChosenVehicle <= MaxParkedVehicles)
			target = &TrafficManage->VehicleAt(TrafficManage->ChosenVehicle);
		break;
	case KindSiegeMarker:
		// Markers 1 and 2 belong to this kind and marker 0 to the next; any other index finds no
		// target.
		if (Pointed.Index == 1 || Pointed.Index == 2) target = Scene().BattleMarker(Pointed.Index);
		break;
	case KindFirstSiegeMarker:
		if (Pointed.Index == 0) target = Scene().BattleMarker(0);
		break;
	default:
		break;
	}
	// Without a target the choice set above stays, but no menu opens.
	if (target != nullptr) target->OpenTargetMenu();
}

} // namespace orvel
