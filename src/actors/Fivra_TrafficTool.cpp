// Vehicles (characters subsystem): a vehicle's data by kind, set up from its item, getting
// in and out with the team as passengers, the speed bonus while riding, and the drawing of
// a driven vehicle under and over its riders and of a parked one.
#include <algorithm>
#include <array>
#include <cmath>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "actors/SpriteCatalogue.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSceneData.h"
#include "rules/SmallFunctions.h"
#include "world/Kestu_Light.h"

namespace orvel {

namespace {

// Turns an item id into a ridable vehicle, seats a rider and the rider's team, and draws the
// vehicle around them. SetVehicle fills the vehicle from its item and the kind table; Board then
// puts the rider in, and a team leader's members each get a vehicle copy of their own. Such a copy
// carries the driver's owner id, so Owner leads back from it to the driver. The draw methods for a
// driven vehicle take place and motion from that owner on each call, so nothing appears when the
// owner is not found. GetOff undoes Board for the rider and the team.
constexpr std::array<VehicleKindData, 19> kVehicleKinds { {
	{ 0, 0.00, 0, 0 },
	{ 2, 0.03, 1, 1 },
	{ 1, 0.02, 0, 1 },
	{ 2, 0.04, 1, 1 },
	{ 2, 0.03, 0, 0 },
	{ 1, 0.02, 0, 0 },
	{ 1, 0.02, 1, 1 },
	{ 2, 0.03, 1, 0 },
	{ 2, 0.03, 1, 1 },
	{ 2, 0.04, 1, 1 },
	{ 4, 0.04, 0, 0 },
	{ 4, 0.04, 1, 1 },
	{ 4, 0.04, 0, 0 },
	{ 1, 0.06, 1, 1 },
	{ 1, 0.03, 1, 1 },
	{ 1, 0.00, 1, 0 },
	{ 4, 0.02, 0, 0 },
	{ 4, 0.04, 0, 1 },
	{ 2, 0.03, 1, 1 },
} };
// A standing player's idle test leaves the speed bonus out when its own speed is not
// negative (THuman::WalkIsIdle).
static_assert(std::ranges::all_of(kVehicleKinds, [](const VehicleKindData &k) { return k.Speed >= 0; }));

// DrawBody switches the shadow off for these kinds.
bool IsWaterKind(std::uint8_t kind)
{
	return kind == 4 || kind == 5 || kind == 7 || kind == 10 || kind == 12 || kind == 15 || kind == 16;
}

// A team member found as the local player or among the other players.
TBasePlayer *MemberWithId(std::uint32_t id)
{
	// Id 0 ends here, so an empty team entry cannot match a character whose id is still 0.
	if (id == 0) return nullptr;
	if (Player != nullptr && Player->Id == id) return Player;
	return HumManage != nullptr ? HumManage->WorldPlayerOnMap(static_cast<std::int32_t>(id)) : nullptr;
}

// A member other than the driver. The team list comes from the server and may name the
// driver itself: leaving its seat would free the vehicle being worked on.
bool IsPassenger(const TBasePlayer &leader, const TBasePlayer *member, const Fivra_TTrafficTool *vehicle)
{
	// The test compares addresses, so a null member must be ruled out by callers through this
	// function before they use it.
	return member != nullptr && member != &leader && member != vehicle;
}

// Puts a passenger back on foot. The last step destroys the member's own vehicle copy, so this
// must not be called for the character whose vehicle is running the call.
void LeaveSeat(TBasePlayer &member)
{
	member.VehicleState = 0;
	member.TeamPosition = 0;
	member.ShadowOn = 1;
	member.SetMotion(8);
	member.VehicleItem = 0;
	member.Vehicle.reset();
}

// The picture set is chosen by the vehicle's sprite number, while action selects the picture
// inside it and may differ, as for the front layer. Callers set the screen place, motion and
// shadow on the vehicle first, because the vehicle itself is handed to the set. False means that
// no set was found and nothing was drawn.
bool DrawVehicleSprite(Fivra_TTrafficTool &v, std::int32_t action, std::uint8_t motion, std::uint8_t forcedFrame)
{
	Trole_show *set = RoleShowForPicNo(static_cast<std::int32_t>(v.VehicleSprite), "001");
	if (set == nullptr) return false;
	return set->Draw(action, motion, v.FrameCount, v.FrameNo, v, 1, forcedFrame, 1, 255, 0, false, 0, 0);
}

} // namespace

// A kind past the table falls back to row 0, which has no seats and no speed: 18 is the last real
// row, and 19 gives row 0.
const VehicleKindData &VehicleKindOf(std::uint8_t kind)
{
	return kVehicleKinds[kind < kVehicleKinds.size() ? kind : 0];
}

void Fivra_TTrafficTool::SetVehicle(std::int32_t OwnerId, std::int32_t ItemId)
{
	Id = static_cast<std::uint32_t>(ItemId);
	VehicleOwnerId = OwnerId;
	VehicleKind = RideKindOfVehicleItem(static_cast<std::uint32_t>(ItemId));
	const VehicleKindData &data = VehicleKindOf(VehicleKind);
	// Kind 0 leaves the front flag as it was, while seats and speed below are still overwritten
	// from row 0.
	if (VehicleKind != 0) VehicleHasFront = data.Front;
	Kind = KindVehicle;
	VehicleSprite = 0;
	// The range is tested before the id is narrowed to 16 bits: 65537 would otherwise be looked up
	// as item 1. An item that is not in the table keeps sprite 0.
	if (FItem != nullptr && ItemId > 0 && ItemId <= 65535 && FItem->IndexOfId(static_cast<std::uint16_t>(ItemId)) != 0)
		VehicleSprite = FItem->GetItemRecord(static_cast<std::uint16_t>(ItemId)).BodyPic[0];
	VehicleSeats = data.Seats;
	VehicleSpeed = data.Speed;
	VehicleClass = RideClassOfKind(VehicleKind);
}

// The rider must already own this vehicle, since the riding pose is read from the vehicle the
// rider sits in.
void Fivra_TTrafficTool::Board(THuman &Rider)
{
	Rider.SetRidingPose(); // by the kind of the vehicle sat in, this one
	Rider.VehicleState = 2;
	// A seat that was already given is kept; only a rider without one becomes number 1.
	if (Rider.TeamPosition == 0) Rider.TeamPosition = 1;
	// Team state 1 marks the leader, and only a leader brings passengers. A figure that is not a
	// TBasePlayer has no team list, so the cast leaves it alone.
	if (Rider.TeamState == 1)
		if (auto *leader = dynamic_cast<TBasePlayer *>(&Rider)) SeatPassengers(*leader);
}

// Gives members 1 to 3 of the team the seats 2 to 4, seat 1 being the driver's. The seat follows
// from the place in the list: if member 1 is not on the map, member 2 still gets seat 3.
void Fivra_TTrafficTool::SeatPassengers(TBasePlayer &Leader)
{
	const std::size_t count = std::min<std::size_t>(Leader.TeamMemberCount, 3);
	for (std::size_t k = 1; k <= count; ++k) {
		TBasePlayer *member = MemberWithId(Leader.TeamMemberAt(k).Id);
		if (!IsPassenger(Leader, member, this)) continue;
		// With 2 seats, member 1 takes seat 2, but member 2 would need seat 3 and is put on foot
		// instead.
		if (k + 1 > VehicleSeats) {
			LeaveSeat(*member);
			LastPassengerId = 0;
			continue;
		}
		member->TeamPosition = static_cast<std::uint8_t>(k + 1);
		member->VehicleState = 2;
		member->VehicleItem = static_cast<std::uint16_t>(Id);
		LastPassengerId = static_cast<std::int32_t>(member->Id);
		// Each passenger owns a separate copy, so one leaving does not free the vehicle of the
		// others. A copy the member already has is filled again.
		if (member->Vehicle == nullptr) member->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
		Fivra_TTrafficTool &seat = *member->Vehicle;
		seat.Id = Id;
		// The copy names the driver's owner, not the passenger, so its Owner gives the driver.
		seat.VehicleOwnerId = VehicleOwnerId;
		seat.LastPassengerId = LastPassengerId;
		seat.VehicleSprite = VehicleSprite;
		seat.VehicleKind = VehicleKind;
		seat.VehicleSpeed = VehicleSpeed;
		seat.VehicleSeats = VehicleSeats;
		seat.VehicleHasFront = VehicleHasFront;
	}
}

// Members that are found are reset whether or not they held a seat, under the same limit of three
// that seating uses.
void Fivra_TTrafficTool::DropPassengers(TBasePlayer &Leader)
{
	const std::size_t count = std::min<std::size_t>(Leader.TeamMemberCount, 3);
	for (std::size_t k = 1; k <= count; ++k)
		if (TBasePlayer *member = MemberWithId(Leader.TeamMemberAt(k).Id); IsPassenger(Leader, member, this)) {
			LeaveSeat(*member);
			LastPassengerId = 0;
		}
}

// The rider's Vehicle pointer is left in place, because this object may be the one it owns and
// freeing it would destroy the vehicle in the middle of the call.
void Fivra_TTrafficTool::GetOff(THuman &Rider)
{
	Rider.VehicleState = 0;
	Rider.TeamPosition = 0;
	Rider.SetMotion(8);
	Rider.VehicleItem = 0;
	// The walk target becomes the present cell, so the rider does not walk on to where the ride
	// was heading.
	Rider.WalkTargetX = Rider.MapX;
	Rider.WalkTargetY = Rider.MapY;
	Rider.ShadowOn = 1;
	if (Rider.TeamState == 1)
		if (auto *leader = dynamic_cast<TBasePlayer *>(&Rider)) DropPassengers(*leader);
}

// Owner id -1 means the owner is given directly by pointer; other ids are looked up anew on each
// call. The result is null once the owner is not on the map, so callers must test it.
THuman *Fivra_TTrafficTool::Owner() const
{
	if (VehicleOwnerId == -1) return VehicleOwner;
	if (Player != nullptr && static_cast<std::int32_t>(Player->Id) == VehicleOwnerId) return Player;
	return HumManage != nullptr ? HumManage->WorldPlayerOnMap(VehicleOwnerId) : nullptr;
}

// Works from the vehicle's own Motion, so the draw methods copy the owner's motion before calling
// it. With direction 3 it gives 11 while the owner stands and 3 otherwise.
std::uint8_t Fivra_TTrafficTool::CurrentMotion() const
{
	const THuman *owner = Owner();
	if (owner == nullptr) return 0;
	return static_cast<std::uint8_t>((owner->Standing != 0 ? 8 : 0) + MotionDir(Motion));
}

// Kinds 1 and 18 lose their front layer while the owner is in one of the four motions below; the
// other kinds go by the flag alone.
bool Fivra_TTrafficTool::HasFrontLayer() const
{
	const THuman *owner = Owner();
	if (VehicleHasFront == 0 || owner == nullptr) return false;
	if (VehicleKind != 1 && VehicleKind != 18) return true;
	const std::uint8_t m = owner->Motion;
	return m != 19 && m != 20 && m != 24 && m != 25;
}

std::int32_t Fivra_TTrafficTool::DrawBody()
{
	THuman *owner = Owner();
	if (owner == nullptr) return 0;
	ScreenX = owner->ScreenX;
	ScreenY = owner->ScreenY;
	Motion = owner->Motion;
	DrawScaleX = owner->DrawScaleX;
	std::uint8_t m = CurrentMotion();
	ShadowOn = IsWaterKind(VehicleKind) ? 0 : 1;
	std::int32_t action = static_cast<std::int32_t>(VehicleSprite);
	std::uint8_t forced = 255;
	if (VehicleKind == 3 && owner->Standing != 0) forced = 0;
	// Kind 17 uses the same picture standing and moving, held at frame 0. Taking 8 off cannot go
	// below zero, because CurrentMotion has just added 8 for a standing owner: 11 becomes 3.
	if (VehicleKind == 17 && owner->Standing != 0) {
		m = static_cast<std::uint8_t>(m - 8);
		forced = 0;
	}
	// Only the action changes on such a scene; the set is still found by the vehicle's own sprite.
	if (VehicleKind == 16 && FSceneData != nullptr && Player != nullptr
	    && FSceneData->GetSceneClass(Player->MapNo) == 14)
		action = 6027;
	DrawVehicleSprite(*this, action, m, forced);
	return 0;
}

// Draws the action after the body's from the same set. HasFrontLayer is not asked here, so that
// choice is the caller's.
void Fivra_TTrafficTool::DrawFront()
{
	THuman *owner = Owner();
	if (owner == nullptr) return;
	ScreenX = owner->ScreenX;
	ScreenY = owner->ScreenY;
	Motion = owner->Motion;
	// DrawBody handles the shadow under the riders; a second one here would fall over them.
	ShadowOn = 0;
	DrawVehicleSprite(*this, static_cast<std::int32_t>(VehicleSprite) + 1, CurrentMotion(), 255);
}

void Fivra_TTrafficTool::DrawParked()
{
	if (VehicleLight != nullptr && VehicleLight->Active != 0) return;
	ActorWorld &world = ActorsWorld();
	if (world.IsSkyMap(true, false)) {
		const std::int32_t s = VehicleDepthY - world.ViewTop();
		RulePoint p;
		PerspectivePoint({ VehicleMapX - world.ViewLeft(), s }, p);
		ScreenX = p.X;
		ScreenY = p.Y;
		// Vehicles far off the view leave before the scale is worked out, which keeps the value
		// within the 8 bits it is stored in on common screen heights.
		if (s <= -300 || s >= 1000) return;
		const double h = world.ScreenHeight() / 2.0;
		// With a screen height of 600, s = 150 gives 150 / 300 * 300 + 299 = 449, and 449 / 29 *
		// 100 / 29 rounds to a scale of 53.
		const double a1 = std::nearbyint(s / h * 300 + 299);
		DrawScaleX = static_cast<std::uint8_t>(std::nearbyint(a1 / 29 * 100 / 29));
		// The screen place stays updated even when the picture is left out here.
		if (ScreenY < 100 || !world.IsSkyMap(false, false)) return;
	} else {
		ScreenX = VehicleMapX - world.ViewLeft();
		ScreenY = VehicleDepthY - world.ViewTop();
	}
	if (Player != nullptr && Player->FightState != 0) return;
	ShadowOn = 1;
	// Both values face direction 3; kind 17 goes without the added 8, as DrawBody does for a
	// standing owner.
	DrawVehicleSprite(*this, static_cast<std::int32_t>(VehicleSprite), VehicleKind == 17 ? 3 : 11, 255);
}

std::uint8_t THuman::RiddenVehicleKind() const { return Vehicle != nullptr ? Vehicle->VehicleKind : VehicleKind; }

// A team member (state 2) moves at the speed of the leader's vehicle, not of its own copy. Where
// the leader or the player cannot be found the bonus is 0.
double THuman::VehicleSpeedBonus() const
{
	const auto ownSpeed = [](const THuman &h) { return h.Vehicle != nullptr ? h.Vehicle->VehicleSpeed : 0.0; };
	if (IsLocalPlayer() || this == Player) {
		if (TeamState != 2) return ownSpeed(*this);
		const auto *self = static_cast<const TBasePlayer *>(this);
		const TPlayers *leader = HumManage != nullptr
		    ? HumManage->WorldPlayerOnMap(static_cast<std::int32_t>(self->TeamLeaderId))
		    : nullptr;
		return leader != nullptr ? ownSpeed(*leader) : 0.0;
	}
	// The player is looked up by id, so a figure that only carries a player's id gets that
	// player's bonus.
	const TPlayers *other = HumManage != nullptr ? HumManage->WorldPlayerOnMap(static_cast<std::int32_t>(Id)) : nullptr;
	if (other == nullptr) return 0.0;
	if (other->TeamState != 2) return ownSpeed(*other);
	// Among other players' team members, only those led by the local player get a bonus here.
	if (Player != nullptr && other->TeamLeaderId == Player->Id) return ownSpeed(*Player);
	return 0.0;
}

} // namespace orvel
