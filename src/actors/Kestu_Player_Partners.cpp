// Partner slots and the active partner (characters subsystem): the slot searches, the
// partner that walks with its owner, riding a partner, putting a player down with its
// partners, a team leader's trail and drag; and partners joining and leaving.
#include <algorithm>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "rules/CharacterRules.h"
#include "sound/Pulvi_sound.h"
#include "text/Big5Cut.h"
#include "world/Kestu_Light.h"

namespace orvel {

namespace {

// Keeps a figure's partners in slots 1 to 10, moves them with it, and steers team members behind a
// leader. The slot searches return 0 for no match, so 0 must be ruled out before the result is
// used as a slot. ActivePartnerId and ActivePartner name the same partner by id and by slot, and
// SetActivePartner changes both together. Update records positions in Trail, from which the active
// partner or the team members get their route ends. Partners arrive through JoinPartner;
// RemovePartner ends riding and active state before RecreatePartner replaces the follower.
constexpr std::size_t kFirstPartner = 1, kLastPartner = 10;
constexpr std::uint8_t kMaxPartners = 10;
constexpr std::int32_t kTrailStep = 20;

// A follower sent along a two-point route to one point.
void RouteTo(THuman &h, std::int32_t x, std::int32_t y)
{
	h.RouteIndex = 0;
	h.RouteLength = 2;
	h.RouteAt(2) = { x, y };
}

} // namespace

std::uint8_t TBasePlayer::FreePartnerSlot() const
{
	for (std::size_t s = kFirstPartner; s <= kLastPartner; ++s)
		if (PartnerSlot[s] == nullptr || PartnerSlot[s]->PartnerInUse == 0) return static_cast<std::uint8_t>(s);
	return 0;
}

std::uint8_t TBasePlayer::PartnerSlotById(std::uint32_t id) const
{
	for (std::size_t s = kFirstPartner; s <= kLastPartner; ++s)
		if (PartnerSlot[s] != nullptr && PartnerSlot[s]->PartnerInUse == 1 && PartnerSlot[s]->Id == id)
			return static_cast<std::uint8_t>(s);
	return 0;
}

std::uint8_t TBasePlayer::PartnerSlotByNo(std::uint8_t no) const
{
	// PartnerNo is the place in joining order, not the slot: after the partner in slot 2 of three
	// leaves, the one in slot 3 has number 2.
	for (std::size_t s = kFirstPartner; s <= kLastPartner; ++s)
		if (PartnerSlot[s] != nullptr && PartnerSlot[s]->PartnerInUse != 0 && PartnerSlot[s]->PartnerNo == no)
			return static_cast<std::uint8_t>(s);
	return 0;
}

std::uint8_t TBasePlayer::RiddenPartnerSlot() const
{
	for (std::size_t s = kFirstPartner; s <= kLastPartner; ++s)
		if (PartnerSlot[s] != nullptr && PartnerSlot[s]->PartnerInUse != 0 && PartnerSlot[s]->Ridden != 0)
			return static_cast<std::uint8_t>(s);
	return 0;
}

TFollowNpc *TBasePlayer::ActivePartnerFollower() const
{
	if (ActivePartner == 0 || ActivePartner > kLastPartner) return nullptr;
	TFollowNpc *p = PartnerSlot[ActivePartner].get();
	return p != nullptr && p->Id != 0 ? p : nullptr;
}

void TBasePlayer::SetActivePartner(std::uint16_t id)
{
	const bool local = Kind == KindLocalPlayer;
	// In these fight states ShowOnlyActivePartner hides all ten slots, as its own test for showing
	// one needs FightState 0 or 4.
	if (FightState != 0 && FightState != 4) {
		ShowOnlyActivePartner();
	} else if (TFollowNpc *old = ActivePartnerId != 0 ? ActivePartnerFollower() : nullptr) {
		// The old partner walks back into its owner.
		old->Returning = 1;
		old->WalkTargetX = old->MapX;
		old->WalkTargetY = old->MapY;
		RouteTo(*old, MapX, MapY);
	}
	// Cleared only now, because ActivePartnerFollower above still needs the old slot. An id of 0,
	// or one not found, ends with no active partner.
	ActivePartnerId = 0;
	ActivePartner = 0;
	if (local) ActorsWorld().RefreshPartnerWindows();
	const std::uint8_t slot = id != 0 ? PartnerSlotById(id) : 0;
	if (slot == 0) return;
	ActivePartnerId = id;
	ActivePartner = slot;
	if (local) ActorsWorld().RefreshPartnerWindows();
	TFollowNpc &partner = *PartnerSlot[slot];
	if (TeamState == 0) {
		partner.Shown = 1;
		partner.Returning = 0;
		partner.MapX = MapX;
		partner.MapY = MapY;
		partner.WalkTargetX = TrailAt(2).X;
		partner.WalkTargetY = TrailAt(2).Y;
		if (Player != nullptr && ActorsWorld().PartnersStayOnPlayer()) {
			// The trail point is moved as well, since UpdateActivePartner routes the partner to
			// TrailAt(2) and would otherwise lead it off the player.
			TrailAt(2) = { Player->MapX, Player->MapY };
			partner.MapX = partner.WalkTargetX = Player->MapX;
			partner.MapY = partner.WalkTargetY = Player->MapY;
		}
	}
	if (Player != nullptr && partner.MasterId == Player->Id && Player->AuxFigure != nullptr) {
		if (Player->UtensilInUse != 0) Player->AuxFigure->CopyFrom(partner);
		if (Player->TeamState == 0 && Player->UtensilMark != 0) Player->AuxFigure->CopyFrom(partner);
	}
}

void TBasePlayer::ShowOnlyActivePartner()
{
	for (std::size_t s = kFirstPartner; s <= kLastPartner; ++s)
		if (PartnerSlot[s] != nullptr) PartnerSlot[s]->Shown = 0;
	if ((FightState == 0 || FightState == 4) && TeamState == 0 && ActivePartner <= kLastPartner
	    && PartnerSlot[ActivePartner] != nullptr)
		PartnerSlot[ActivePartner]->Shown = 1;
}

void TBasePlayer::ShowPartnerAtOwner(std::uint16_t id)
{
	if (FightState != 0 || id == 0) return;
	const std::uint8_t slot = PartnerSlotById(id);
	if (slot == 0) return;
	TFollowNpc &p = *PartnerSlot[slot];
	p.Shown = 1;
	p.Returning = 0;
	p.MapX = MapX;
	p.MapY = MapY;
	p.WalkTargetX = TrailAt(1).X;
	p.WalkTargetY = TrailAt(1).Y;
}

void TBasePlayer::MountPartner(std::uint32_t id)
{
	// The search comes before any change, so an unknown id leaves motion, mount and partner as
	// they were.
	const std::uint8_t slot = PartnerSlotById(id);
	if (slot == 0) return;
	SetMotion(18);
	Mounted = 1;
	TFollowNpc &p = *PartnerSlot[slot];
	p.Ridden = 1;
	p.SetMotion(8);
	p.OwnerId = Id;
	Horse = std::make_unique<THorse>();
	Horse->PartnerNo = slot;
	Horse->SetNpc(id);
}

void TBasePlayer::DismountPartner()
{
	if (Mounted == 0) return;
	if (const std::uint8_t slot = RiddenPartnerSlot(); slot != 0) {
		Mounted = 0;
		PartnerSlot[slot]->Ridden = 0;
		Horse.reset();
	}
	SetMotion(0);
}

TFollowNpc &TBasePlayer::RecreatePartner(std::size_t slot)
{
	auto &entry = PartnerSlot.at(slot);
	// The code is read while the old follower still exists, since the assignment below destroys
	// it. A first follower of the local player gets 3450 for slot 1, up to 3459 for slot 10.
	const std::int32_t code = entry != nullptr ? entry->MapObjectCode
	    : Kind == KindLocalPlayer              ? 3449 + static_cast<std::int32_t>(slot)
	                                           : -1;
	entry = std::make_unique<TFollowNpc>(code, MapObjectCode);
	return *entry;
}

void TBasePlayer::RenumberPartners(std::uint8_t no)
{
	for (std::size_t s = kFirstPartner; s <= kLastPartner; ++s) {
		TFollowNpc *p = PartnerSlot[s].get();
		// With number 2 leaving, 3 and 4 become 2 and 3; the strict comparison leaves the leaver's
		// own number alone.
		if (p != nullptr && p->PartnerInUse == 1 && p->PartnerNo > no) --p->PartnerNo;
	}
}

void TBasePlayer::PlaceWithPartners(std::int32_t x, std::int32_t y)
{
	ActorWorld &world = ActorsWorld();
	SetMotion(8);
	GroundKind = world.CellKindAt(x, y);
	// The whole trail is rewritten around the new point, so that later routes do not lead back to
	// the old place.
	for (RoutePoint &point : Trail)
		point = { x + world.RandomBelow(30), y + world.RandomBelow(30) };
	for (std::size_t s = 0; s < PartnerSlot.size(); ++s) {
		TFollowNpc *p = PartnerSlot.Made(s);
		const PartnerSlots::Placement placement { Trail[s].X, Trail[s].Y, Speed, LastMoveTick, Motion };
		if (p == nullptr) {
			// A follower still to be made has master and id 0.
			if (Player != nullptr && Player->Id == 0 && Player->CraftingPartnerId == 0) continue;
			PartnerSlot.PlaceUnmade(s, placement);
			continue;
		}
		// The local player's partner whose id is CraftingPartnerId keeps its place. The test above
		// is the same one, with 0 standing for both ids of an unmade follower.
		if (Player != nullptr && p->MasterId == Player->Id && p->Id == Player->CraftingPartnerId) continue;
		PartnerSlots::Place(*p, placement);
	}
}

void TBasePlayer::UpdateActivePartner()
{
	TFollowNpc *p = ActivePartnerFollower();
	if (p == nullptr) return;
	// Here the partner is pinned to its owner's position instead of walking after it.
	if ((GroundKind == 2 || p->Ridden != 0) && !IsRobotOrFlying(HumanRuleView(*this))) {
		p->MapX = MapX;
		p->MapY = MapY;
		return;
	}
	RouteTo(*p, TrailAt(2).X, TrailAt(2).Y);
}

bool TBasePlayer::UpdateIsIdle() const
{
	// Mirrors the work of Update: the route is finished, the figure is within 20 pixels of the
	// newest trail point on both axes, and there is no team or active partner to move. Work added
	// to Update needs its condition here too.
	return RouteLength <= RouteIndex && std::abs(MapX - Trail[0].X) < kTrailStep
	    && std::abs(MapY - Trail[0].Y) < kTrailStep && TeamState == 0 && ActivePartnerFollower() == nullptr
	    && WalkIsIdle();
}

void TBasePlayer::Update()
{
	StepRoutePoint();
	// The trail keeps the recent positions 20 pixels or more apart.
	if (std::abs(MapX - Trail[0].X) >= kTrailStep || std::abs(MapY - Trail[0].Y) >= kTrailStep) {
		// std::copy_backward is needed because the ranges overlap while shifting towards the end;
		// the oldest point drops out. From (100, 100), reaching (119, 100) records nothing and
		// (120, 100) does.
		std::copy_backward(Trail.begin(), Trail.end() - 1, Trail.end());
		Trail[0] = { MapX, MapY };
	}
	if (TeamState == 0) {
		UpdateActivePartner();
		THuman::Update();
		return;
	}
	if (TeamState == 2 || Standing == 0 || TeamMemberCount < 1) {
		THuman::Update();
		return;
	}
	// A standing leader draws its members to its trail.
	const std::size_t count = std::min<std::size_t>(TeamMemberCount, 3);
	for (std::size_t i = 1; i <= count; ++i) {
		const TeamMemberRef &member = TeamMemberAt(i);
		// In vehicle state 2 each member is sent to the leader's own position; otherwise it gets
		// the trail point of its own number.
		const RoutePoint to = VehicleState == 2 ? RoutePoint { MapX, MapY } : TrailAt(i);
		if (Player != nullptr && member.Id == Player->Id) {
			RouteTo(*Player, to.X, to.Y);
			continue;
		}
		// A slot above 1500 ends the loop for the members after it as well, while one below 1
		// skips only that member.
		if (member.Slot > 1500) break;
		if (member.Slot < 1) continue;
		if (TPlayers *p = Players.At(member.Slot)) RouteTo(*p, to.X, to.Y);
	}
	THuman::Update();
}

std::uint8_t TBasePlayer::AddPartner(std::uint32_t id)
{
	if (PartnerSlotById(id) != 0) return 0;
	const bool local = Kind == KindLocalPlayer;
	std::uint8_t slot = FreePartnerSlot();
	// A figure other than the local player may only use slot 1, so it takes no second partner
	// here.
	if (!local && slot != 1) slot = 0;
	if (slot == 0) return 0;
	JoinPartner(slot, id);
	TFollowNpc &p = *PartnerSlot[slot];
	ActorWorld &world = ActorsWorld();
	if (local) {
		world.RefreshPartnerWindows();
		p.Hp = p.MaxHp;
		p.Sp = p.MaxSp;
	}
	// The partner joins unseen; SetActivePartner or ShowPartnerAtOwner can set Shown later.
	p.Shown = 0;
	if (local) {
		if (!world.PlayJoinLight(p.MapX, p.MapY)) {
			const std::string text = p.Name + " joins team";
			world.ShowNotice(text.c_str(), 1500);
		}
		PlaySoundEffect("sound\\wav0152.wav");
	}
	return slot;
}

void TBasePlayer::JoinPartner(std::uint8_t slot, std::uint32_t id)
{
	// The count is raised before it becomes PartnerNo, so the newcomer goes to the end of the
	// order. Callers must have checked the slot's range and that the id is not in use already.
	if (PartnerCount < kMaxPartners) ++PartnerCount;
	TFollowNpc &p = PartnerSlot[slot] != nullptr ? *PartnerSlot[slot] : RecreatePartner(slot);
	p.SetNpc(id);
	p.Id = id;
	p.PartnerInUse = 1;
	p.PartnerNo = PartnerCount;
	p.PlaceAtFollowPoint();
	p.MasterId = Id;
}

bool TBasePlayer::AddPartnerQuiet(std::uint8_t slot, std::uint32_t id)
{
	if (PartnerSlotById(id) != 0 || slot == 0 || slot > kLastPartner) return false;
	JoinPartner(slot, id);
	if (TeamState != 0) PartnerSlot[slot]->Shown = 0;
	return true;
}

void TBasePlayer::SetPartnerName(std::uint8_t slot, const std::string &text)
{
	if (slot < kFirstPartner || slot > kLastPartner || PartnerSlot[slot] == nullptr) return;
	PartnerSlot[slot]->Name = CutBig5(text, 16);
}

void TBasePlayer::RecopyRidePet(const THuman &partner)
{
	if (RidePet != nullptr && OnRidePet != 0 && RidePet->Id == partner.Id) RidePet->CopyFrom(partner);
}

void TBasePlayer::RemovePartner(std::uint8_t slot)
{
	if (slot < kFirstPartner || slot > kLastPartner || PartnerSlot[slot] == nullptr) return;
	const bool local = Kind == KindLocalPlayer;
	if (!local && slot == 1) SetActivePartner(0);
	TFollowNpc &p = *PartnerSlot[slot];
	// Riding ends while the follower is still in its slot, because DismountPartner finds it by its
	// Ridden flag.
	if (p.Ridden != 0) DismountPartner();
	if (local && slot == ActivePartner) SetActivePartner(0);
	if (RidePet != nullptr && OnRidePet != 0 && RidePetSlot == slot && RidePet->Id == p.Id) {
		RidePet.reset();
		OnRidePet = 0;
		RideMode = 0;
		SetMotion(8);
		FigureLift = 0;
		ShadowOn = 1;
	}
	// The leaving number is passed on before RenumberPartners hands it to the next partner.
	if (local) ActorsWorld().PartnerLeaving(p.PartnerNo);
	RenumberPartners(p.PartnerNo);
	const std::string name = p.Name;
	if (local) {
		if (PartnerCount != 0) --PartnerCount;
		ActorsWorld().RefreshPartnerWindows();
		const std::string text = name + " leaves team";
		ActorsWorld().ShowNotice(text.c_str(), 1500);
		PlaySoundEffect("sound\\wav0152.wav");
	} else if (PartnerCount > 0 && slot == 1) {
		--PartnerCount;
	}
	// This comes last because it destroys the follower that p refers to.
	RecreatePartner(slot);
}

void TBasePlayer::StartAppearLight()
{
	// The light object is made on first use and restarted after that.
	if (AppearLight == nullptr) AppearLight = std::make_unique<TLight>();
	AppearLight->Start("S10882", 200, 1, 10, 10, 2, ScreenX, ScreenY, 255, false, 0, 0, 0, 0);
	AppearLightDone = 0;
}

void TBasePlayer::StepAppearLight()
{
	if (AppearLightDone != 0 || AppearLight == nullptr) return;
	TLight &light = *AppearLight;
	if (light.Active == 0) return;
	// A light without frames is marked done but still drawn this once; otherwise it ends when Draw
	// returns false.
	if (light.FrameCount == 0) AppearLightDone = 1;
	light.X = ScreenX;
	light.Y = ScreenY - 15;
	if (!light.Draw(true)) AppearLightDone = 1;
}

} // namespace orvel
