// Character poses: the riders of a team's vehicle, drawn seat by seat so the seat order
// decides which figure overlaps which, and the robot or flying form of followers and
// hovering players with the mount and mining layers under them.
#include <array>
#include <memory>

#include "actors/ActorWorld.h"
#include "actors/HumanPoses.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "rules/CharacterRules.h"

namespace orvel {

namespace {

// Draws composite poses: a team vehicle with its riders, and a follower or hovering player with
// mount and mining tool. DrawVehicleRiders walks the seats in drawing order and lets
// SeatMemberIndex say whether the driver or a team member comes next. DrawFollowerPose picks a
// robot or flying form from the owner's back item and wings, then orders mount, body and tool by
// facing. The sprite calls take position and colours from the character itself, so the helpers
// change those fields, draw, and put them back before returning.
constexpr bool InRange(std::uint8_t v, std::uint8_t lo, std::uint8_t hi) { return v >= lo && v <= hi; }

// Members by seat for the eight facings 46..53 of the four-seat kind 11.
constexpr std::array<std::array<std::uint8_t, 4>, 8> kFourSeats { {
    { 0, 1, 2, 3 },
    { 1, 3, 0, 2 },
    { 1, 3, 0, 2 },
    { 3, 1, 2, 0 },
    { 3, 2, 1, 0 },
    { 2, 3, 0, 1 },
    { 2, 0, 3, 1 },
    { 0, 2, 1, 3 },
} };

// Two seats: the member in front while the facing is one of `front`, else behind.
constexpr std::uint8_t TwoSeats(bool front, std::uint8_t seat)
{
	// Seat 1 is drawn before seat 2, and member 0 is the driver. Kind 4 in facing 50 gives members
	// 1 then 0, so the driver covers the passenger; facing 46 gives the reverse.
	if (seat == 1) return front ? 1 : 0;
	if (seat == 2) return front ? 0 : 1;
	return 0;
}

bool IsPassenger(const TBasePlayer *p) { return p != nullptr && InRange(p->TeamPosition, 2, 4); }

TBasePlayer *OtherPlayerInSlot(std::int32_t slot)
{
	if (slot < 1 || slot > MaxOtherPlayers) return nullptr;
	return Players.At(slot);
}

} // namespace

bool IsSeatedVehicleItem(std::uint16_t itemId)
{
	return itemId != 48006 && itemId != 48012 && itemId != 48017 && itemId != 48018;
}

std::uint8_t SeatMemberIndex(std::uint8_t motion, std::uint8_t vehicleKind, std::uint8_t seat)
{
	switch (vehicleKind) {
	case 1:
	case 18:
		return TwoSeats(InRange(motion, 21, 23), seat);
	case 4:
	case 7:
	case 8:
	case 9:
		return TwoSeats(InRange(motion, 49, 51), seat);
	case 3:
		return TwoSeats(InRange(motion, 46, 50), seat);
	case 11:
		// The test keeps both subtractions inside the table. Motion 49 and seat 2 read row 3,
		// column 1, which is member 1; anything outside falls back to the driver.
		if (!InRange(motion, 46, 53) || !InRange(seat, 1, 4)) return 0;
		return kFourSeats[motion - 46u][seat - 1u];
	default:
		return 0;
	}
}

void THuman::DrawVehicleRiders(const FigureOptions &o)
{
	if (VehicleState != 2) return;
	const bool seated = IsSeatedVehicleItem(VehicleItem);
	// Outside TeamState 1 the character is drawn without passengers; an item without seats still
	// gets its driver drawn when TeamState is 2.
	if (TeamState != 1) {
		if (TeamState == 2 || seated) DrawDriver(o);
		return;
	}
	auto *leader = dynamic_cast<TBasePlayer *>(this);
	if (!seated || Vehicle == nullptr || leader == nullptr) return;
	const std::uint8_t kind = Vehicle->VehicleKind;
	for (std::uint8_t seat = 1; seat <= Vehicle->VehicleSeats; ++seat) {
		const std::uint8_t m = SeatMemberIndex(Motion, kind, seat);
		if (m == 0) {
			DrawDriver(o);
			continue;
		}
		const TeamMemberRef &member = leader->TeamMemberAt(m);
		TBasePlayer *passenger = nullptr;
		// The local player is reached through Player, not through the slots of the other players,
		// so a remote leader's member with the local id takes the second branch.
		if (IsLocalPlayer() || Player == nullptr || member.Id != Player->Id)
			passenger = OtherPlayerInSlot(member.Slot);
		else
			passenger = Player;
		if (IsPassenger(passenger) && passenger != this) DrawPassenger(*passenger, o);
	}
}

void THuman::DrawDriver(const FigureOptions &o)
{
	const std::uint8_t kind = RiddenVehicleKind();
	const std::int32_t x = ScreenX, y = ScreenY;
	// The offset is worked out from the unshifted position, and a TeamPosition of 0 counts as
	// position 1.
	const RiderPoint at = RiderOffset(BodyType, Motion, TeamPosition != 0 ? TeamPosition : 1, kind, x, y);
	ScreenX = at.X;
	ScreenY = at.Y;
	const std::uint8_t shadow = ShadowOn;
	ShadowOn = 0;
	DrawPlayerSprite(o.ToScene, o.Mode, o.Alpha, 255, o.Overlay);
	ShadowOn = shadow;
	ScreenX = x;
	ScreenY = y;
}

void THuman::DrawPassenger(TBasePlayer &passenger, const FigureOptions &o)
{
	// Seated beside the driver in the driver's facing: the sprite drawing finds the driver
	// through the seat's owner and adds the seat's offset. The passenger keeps its state.
	const std::uint8_t motion = passenger.Motion, kind = passenger.VehicleKind, shadow = passenger.ShadowOn;
	const std::int32_t x = passenger.ScreenX, y = passenger.ScreenY;
	// A passenger without a vehicle gets one for this draw alone. It is destroyed again below, so
	// that the passenger is left without a vehicle as before.
	const bool madeVehicle = passenger.Vehicle == nullptr;
	if (madeVehicle) passenger.Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	Fivra_TTrafficTool &seat = *passenger.Vehicle;
	const std::uint32_t master = seat.MasterId;
	const std::uint8_t seatKind = seat.VehicleKind;
	seat.MasterId = Id;
	seat.VehicleKind = Vehicle->VehicleKind;
	passenger.Motion = Motion;
	passenger.VehicleKind = Vehicle->VehicleKind;
	passenger.ScreenX = ScreenX;
	passenger.ScreenY = ScreenY;
	passenger.ShadowOn = 0;
	passenger.DrawPlayerSprite(o.ToScene, o.Mode, o.Alpha, 255, o.Overlay);
	passenger.ShadowOn = shadow;
	passenger.VehicleKind = kind;
	passenger.Motion = motion;
	passenger.ScreenX = x;
	passenger.ScreenY = y;
	// The reference seat dies with reset(), so its old values are written back only when the
	// passenger had the vehicle beforehand.
	if (madeVehicle) {
		passenger.Vehicle.reset();
	} else {
		seat.MasterId = master;
		seat.VehicleKind = seatKind;
	}
}

} // namespace orvel

// ---- The robot and flying form of followers and hovering players. ----

namespace orvel {

namespace {

using Offsets = std::array<std::int8_t, 8>;
constexpr Offsets kRobotDx { -3, -17, -11, -15, 0, 15, 11, 17 };
constexpr Offsets kRobotDy { 5, 12, 15, 14, 0, 14, 15, 12 };
constexpr Offsets kBareRobotDx { 0, -11, -11, -11, -15, 11, 11, 11 };
constexpr Offsets kBareRobotDy { 0, -7, 4, 0, 10, 0, 4, -7 };
constexpr Offsets kFlyingDx { -2, -14, -21, -17, -15, 21, 27, 21 };
constexpr Offsets kFlyingDy { 13, 16, 18, 20, 18, 23, 20, 13 };

constexpr std::uint16_t kWingsBackItem = 25002;
constexpr std::int32_t kMountStanding = 9071, kMountMoving = 9072, kMiningTool = 9073;

// Whose back item and wings decide the form: a partner's owner, a player itself.
const THuman *FormOwnerOf(const THuman &c)
{
	if (c.Kind == KindLocalPlayer || c.Kind == KindOtherPlayer) return &c;
	const auto *follower = dynamic_cast<const TFollowNpc *>(&c);
	if (c.Kind != KindFollower || follower == nullptr) return nullptr;
	if (Player != nullptr && follower->OwnerId == Player->Id) return Player;
	if (HumManage == nullptr) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(static_cast<std::int32_t>(follower->OwnerId));
	return slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
}

} // namespace

std::uint8_t FollowerPoseMotion(std::uint8_t motion, bool pathDone)
{
	// Both ranges leave the facing in the low three bits of the result: 20 becomes 10 or 2, and 50
	// becomes 12.
	if (motion >= 18 && motion <= 25) return static_cast<std::uint8_t>(pathDone ? motion - 10 : motion - 18);
	if (motion >= 46 && motion <= 53) return static_cast<std::uint8_t>(motion - 38);
	return motion;
}

void THuman::DrawFollowerPose()
{
	const THuman *owner = FormOwnerOf(*this);
	const std::uint16_t back = owner != nullptr ? owner->LookSlotAt(6).ItemId : 0;
	const bool wings = owner != nullptr && WearsItem25041(HumanRuleView(*owner));
	const std::uint16_t robotPart = EquipSlot.Read(12).ItemId;
	std::int32_t dx = 0, dy = 0;
	if (FItem != nullptr && robotPart != 0 && FItem->GetRobotPartByte(robotPart) == 1) {
		dx = kRobotDx[Motion & 7u];
		dy = kRobotDy[Motion & 7u];
	}
	// The mapped motion stays on the character after the draw; the body rows set further down are
	// undone to it.
	Motion = FollowerPoseMotion(Motion, Standing != 0);
	const std::uint8_t d = Motion & 7u;
	// These offsets add to the robot ones: motion 9 with a robot part of byte 1 gives -17 - 11 =
	// -28 across and 12 - 7 = 5 down.
	if (EquipSlot.Read(4).ItemId == 0) {
		if (Motion == 4) dx -= 13;
		if (Motion >= 8 && Motion <= 15) {
			dx += kBareRobotDx[d];
			dy += kBareRobotDy[d];
		}
	}
	// The flying form replaces the sums above instead of adding to them; facing 2 ends at -21 and
	// 18.
	if (robotPart == 0 || back == kWingsBackItem || wings) {
		dx = kFlyingDx[d];
		dy = kFlyingDy[d];
	}
	const bool robotBody = robotPart != 0 && back != kWingsBackItem && !wings;
	// What is drawn first lies underneath, so in facings 3 to 5 the body covers the mount, and in
	// the others the mount covers the body.
	const bool behind = d >= 3 && d <= 5;
	if (Motion <= 7) {
		if (behind) DrawPoseMount(kMountStanding, dx, dy);
		if (robotBody) {
			Motion = static_cast<std::uint8_t>(72 + d);
			DrawBody(1, 1, 255, 255, 0);
			Motion = d;
		} else {
			DrawPlayerSprite(1, 1, 255, 4, 0);
		}
		if (!behind) DrawPoseMount(kMountStanding, dx, dy);
	} else if (Motion <= 15) {
		const bool toolFirst = Motion == 8 || Motion == 9 || Motion == 15;
		if (behind) DrawPoseMount(kMountMoving, dx, dy);
		if (toolFirst) DrawPoseTool();
		if (robotBody) {
			// A battle draws the moving robot in its battle row.
			Motion = static_cast<std::uint8_t>((ActorsWorld().InBattle() ? 64 : 72) + d);
			DrawBody(1, 1, 255, 255, 0);
		} else {
			Motion = d;
			DrawPlayerSprite(1, 1, 255, 4, 0);
		}
		// Undoes the row used for the body, so that the character goes on with its motion of 8 to
		// 15.
		Motion = static_cast<std::uint8_t>(8 + d);
		if (!toolFirst) DrawPoseTool();
		if (!behind) DrawPoseMount(kMountMoving, dx, dy);
	} else {
		DrawBody(1, 1, 255, 255, 0);
	}
}

void THuman::DrawPoseMount(std::int32_t action, std::int32_t dx, std::int32_t dy)
{
	std::uint8_t moving = 0;
	std::uint8_t &frame = action == kMountStanding ? MountFrame : moving;
	AdvanceFrame(FrameNo, 255, action);
	Trole_show *set = SpriteSetForPicture(action);
	if (set == nullptr) return;
	const std::int32_t x = ScreenX, y = ScreenY;
	// The mount is drawn with this character passed along, so its colour digits are set to 4 for
	// this one draw and then restored.
	const auto look = PartColour2;
	ScreenX += dx;
	ScreenY += 64 + dy;
	PartColour2.fill(4);
	set->Draw(action, Motion & 7u, FrameCount, frame, *this, 1, 255, 3, action == kMountStanding ? 180 : 200, 0,
	    false, 0, 0);
	PartColour2 = look;
	ScreenX = x;
	ScreenY = y;
}

void THuman::DrawPoseTool()
{
	if (Mining == 0) return;
	Trole_show *set = SpriteSetForPicture(kMiningTool);
	if (set == nullptr) return;
	const std::int32_t y = ScreenY;
	const auto look = PartColour2;
	// A MountLift of 30 puts the tool 80 below the character's own point. The motion passed is 12
	// whatever the facing.
	ScreenY += 110 - MountLift;
	PartColour2.fill(4);
	set->Draw(kMiningTool, 12, FrameCount, MiningFrame, *this, 1, 255, 3, 200, 0, false, 0, 0);
	PartColour2 = look;
	ScreenY = y;
}

} // namespace orvel
