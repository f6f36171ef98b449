// Followers (characters subsystem): a partner's or pet's walk behind its owner and its
// work at a crafting furniture, its place at the owner's follow point, when it is shown,
// and its figure beside the owner.
#include <cmath>

#include "actors/ActorWorld.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "platform/Clock.h"
#include "rules/CharacterRules.h"
#include "rules/MotionRules.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// Moves a partner or pet along its route or to its crafting place, and decides when and how it is
// drawn beside its owner. Update changes the walk target and motion first and then hands over to
// THuman::Update. PlaceAtFollowPoint skips walking and sets the follower directly on the owner's
// trail. Draw and DrawPartner have separate visibility tests, MayDraw and PartnerVisible, which
// share OwnerHidesPartners but differ in detail, so a new hiding rule may be needed in both. Both
// treat the local player's followers differently from those of others.
constexpr std::uint16_t kPetArenaMap = 10072;
constexpr std::uint16_t kFollowerFlightMap = 11099;

bool IsCastleMapNo(std::uint16_t map) { return map == 10065 || map == 10066 || map == 10068; }

bool StallOpen(const TBasePlayer &p) { return p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0; }

std::uint16_t LocalMapNo() { return Player != nullptr ? Player->MapNo : 0; }

} // namespace

// Code 0 is the local player and 1 to 1500 are slots in the player table. The range is tested
// first because the table throws on a slot outside it; an empty slot gives null.
TBasePlayer *TFollowNpc::Owner() const
{
	if (OwnerCode == 0) return Player;
	return OwnerCode >= 1 && OwnerCode <= 1500 ? Players.At(OwnerCode) : nullptr;
}

// The last test matters when no partner is working: two ids of 0 would otherwise count as a match.
bool TFollowNpc::IsCraftingPartner() const
{
	return Player != nullptr && MasterId == Player->Id && Player->CraftingPartnerId == Id && Id != 0;
}

void TFollowNpc::Update()
{
	ActorWorld &world = ActorsWorld();
	// Away from its own house the working partner stays hidden: it is still at work there.
	if (IsCraftingPartner() && world.OwnsLoadedHouse()) {
		const CraftingWork work = world.Crafting();
		Shown = work.Area == Player->HouseArea && world.InOrdinaryHouseArea() ? 1 : 0;
		// On reaching the furniture the partner starts its work action and turns to the work;
		// until then it faces its walk target.
		if (MapX == WalkTargetX && MapY == WalkTargetY) {
			Standing = 0;
			StartAction(46, 255);
			Motion = DirectionBetween(MapX, MapY, work.FaceX, work.FaceY);
		} else {
			Motion = DirectionBetween(MapX, MapY, WalkTargetX, WalkTargetY);
		}
		THuman::Update();
		// The working partner returns here, so neither the route nor the hiding step below can
		// move or hide it.
		return;
	}
	// With a route length of 4 the index goes from 0 to 2, then to 3 and 4 as each point is
	// reached. At 4 this block stops running, but the last target stays set and is still walked
	// to.
	if (RouteIndex != RouteLength) {
		if (RouteIndex == 0) {
			RouteIndex = 2;
			WalkTargetX = RouteAt(2).X;
			WalkTargetY = RouteAt(2).Y;
		} else if (MapX == WalkTargetX && MapY == WalkTargetY) {
			++RouteIndex;
			const RoutePoint &point = RouteAt(static_cast<std::size_t>(RouteIndex));
			WalkTargetX = point.X;
			WalkTargetY = point.Y;
		}
		Standing = 0;
		Motion = DirectionBetween(MapX, MapY, WalkTargetX, WalkTargetY);
	}
	// This comes after the route step: if that has just set a new target the follower has not
	// arrived, and it stays visible until the last point.
	if (MapX == WalkTargetX && MapY == WalkTargetY && Returning != 0) {
		Returning = 0;
		Shown = 0;
	}
	THuman::Update();
}

// Position, walk target and last position are set together, so the follower does not walk back
// towards an old target. It can hide the follower but does not show a hidden one.
void TFollowNpc::PlaceAtFollowPoint()
{
	TBasePlayer *owner = Owner();
	if (owner == nullptr) return;
	const RoutePoint at = owner->TrailAt(PartnerNo);
	MapX = WalkTargetX = LastPosX = at.X;
	MapY = WalkTargetY = LastPosY = at.Y;
	SetSpeed(owner->Speed);
	LastMoveTick = platform::TickCount();
	Motion = DirectionBetween(at.X, at.Y, owner->MapX, owner->MapY);
	if (owner->TeamState != 0) Shown = 0;
}

void TFollowNpc::SetMark(std::int32_t value)
{
	StallMark = 1;
	StallPrice = value;
}

void TFollowNpc::ClearMark()
{
	StallMark = 0;
	StallPrice = 0;
}

// The ground test is optional: MayDraw asks for it for all owners, DrawPartner only for the
// followers of other players. It spares owners in a vehicle and those in robot or flying form.
bool TFollowNpc::OwnerHidesPartners(const TBasePlayer &owner, bool withWater) const
{
	ActorWorld &world = ActorsWorld();
	if (withWater && owner.GroundKind == 8 && owner.VehicleState == 0 && !IsRobotOrFlying(HumanRuleView(owner)))
		return true;
	if (owner.Bathing != 0) return true;
	if (owner.UtensilInUse != 0) {
		const PlacedUtensil u = world.PlacedUtensilOf(owner.UtensilInUse);
		if (u.Found && (u.ItemId == 39105 || world.IsGradedSeatUtensil(u.ItemId))) return true;
	}
	return false;
}

bool TFollowNpc::MayDraw() const
{
	ActorWorld &world = ActorsWorld();
	const TBasePlayer *owner = Owner();
	if (owner == nullptr || OwnerHidesPartners(*owner, true)) return false;
	const std::uint16_t map = LocalMapNo();
	// Followers of other players need options 2 and 3 and are dropped in short memory mode; the
	// local player's depend on option 1.
	if (OwnerCode != 0) {
		if (owner->FightState != 0 && owner->FightState != 4) return false;
		if (!world.HumInfoOption(2) || !world.HumInfoOption(3)) return false;
		if (owner->PartnersSuppressed != 0 || StallOpen(*owner) || map == kPetArenaMap) return false;
		if (IsCastleMapNo(map) && owner->PictureFormB != 0) return false;
		if (world.ShortMemoryMode()) return false;
	} else {
		if (!world.HumInfoOption(1)) return false;
		if (owner->PartnersSuppressed != 0 || StallOpen(*owner)) return false;
		if (map == kPetArenaMap && owner->PictureFormA != 0 && owner->RidePet != nullptr && owner->RidePet->Id == Id)
			return false;
		if (IsCastleMapNo(map) && owner->PictureFormB != 0) return false;
	}
	// This looks at the follower's own ground but at the owner's form: a flying or robot owner
	// keeps its follower visible there.
	if ((GroundKind == 2 || GroundKind == 8) && !IsRobotOrFlying(HumanRuleView(*owner))) return false;
	return Ridden == 0;
}

void TFollowNpc::Draw()
{
	if (MayDraw()) THuman::Draw();
}

bool TFollowNpc::PartnerVisible(const TBasePlayer &owner) const
{
	ActorWorld &world = ActorsWorld();
	const std::uint16_t map = LocalMapNo();
	if (OwnerCode == 0) {
		// A preview figure is shown even while its owner fights.
		if (owner.FightState != 0 && owner.FightState != 4 && PreviewFigure == 0) return false;
		if (owner.PartnersSuppressed != 0 || StallOpen(owner)) return false;
		if (map == kPetArenaMap && owner.PictureFormA != 0 && owner.RidePet != nullptr && owner.RidePet->Id == Id)
			return false;
		return !(IsCastleMapNo(map) && owner.PictureFormB != 0);
	}
	const bool ridePet = owner.RidePet != nullptr && owner.RidePet->Id == Id;
	// With option 3 off, only the owner's ride pet gets past this line.
	if (owner.RidePet == nullptr ? !world.HumInfoOption(3) : !(world.HumInfoOption(3) || ridePet)) return false;
	if (owner.PartnersSuppressed != 0 || StallOpen(owner)) return false;
	if (map == kPetArenaMap && (!ridePet || owner.PictureFormA != 0)) return false;
	if (IsCastleMapNo(map) && owner.PictureFormB != 0) return false;
	return !world.ShortMemoryMode();
}

void TFollowNpc::DrawPartner()
{
	ActorWorld &world = ActorsWorld();
	ShadowOn = 1;
	TBasePlayer *owner = Owner();
	if (owner == nullptr) return;
	const bool crafting = IsCraftingPartner();
	// A partner at work skips this test, so its owner's bathing or seat does not hide it.
	if (!crafting && OwnerHidesPartners(*owner, OwnerCode != 0)) return;
	if (OwnerCode != 0 && owner->FightState != 0 && owner->FightState != 4) return;
	// The number is drawn before the visibility test, so it can still appear for a partner that
	// PartnerVisible hides.
	DrawFloatingNumber();
	if (!PartnerVisible(*owner)) return;
	const HumanRuleView ownerView(*owner);
	const bool r = IsRobotOrFlying(ownerView);
	const bool a = owner->RobotForm != 0;
	const bool b = owner->SkyRideFlag != 0;
	const bool w = WearsItem25041(ownerView);
	const bool localFlying = Player != nullptr && IsRobotOrFlying(HumanRuleView(*Player));
	const std::uint16_t map = LocalMapNo();
	const bool strictSky = world.IsSkyMap(false, false);
	if (strictSky || map == kFollowerFlightMap || (world.IsSkyMap(false, true) && b)) {
		// When only one of the two, local player or owner, is flying, there is no bobbing or
		// projection.
		if (localFlying != r) {
			if (!a && !localFlying && b) DrawHoverPose();
			DrawScaleX = 100;
		} else if (world.BattlePhase() == 1) {
			DrawScaleX = 100;
		} else {
			const std::uint32_t now = platform::TickCount();
			// Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x30
			// it gives 64. Starting at 0, the offset moves by 3 per step and turns round at 18 and
			// -18.
			if (now - static_cast<std::uint32_t>(BobClock) > 50) {
				BobClock = now;
				BobOffset += BobFalling != 0 ? -3 : 3;
				if (BobOffset > 15) BobFalling = 1;
				if (BobOffset < -15) BobFalling = 0;
			}
			if (OwnerCode != 0) {
				RulePoint p;
				// The first call supplies X only; the second starts from that X and the still
				// unprojected Y and supplies Y.
				PerspectivePoint({ ScreenX, ScreenY }, p);
				ScreenX = p.X;
				PerspectivePoint({ ScreenX, ScreenY }, p);
				ScreenY = p.Y;
			}
			if (strictSky) {
				if (ScreenY >= 0 && ScreenY <= 1000)
					DrawScaleX = static_cast<std::uint8_t>(
					    static_cast<std::int32_t>(std::nearbyint(ScreenY * 300.0 / (world.ScreenHeight() / 2))) / 5
					    + 35);
				ScreenY += BobOffset;
				if (ScreenY > 100 && (Shown != 0 || IsRobotOrFlying(HumanRuleView(*this)))) DrawHoverPose();
				// The bob is taken off again, so it does not pile up in the screen place.
				ScreenY -= BobOffset;
			} else {
				ScreenY += BobOffset;
				if (Shown != 0) DrawHoverPose();
				ScreenY -= BobOffset;
			}
		}
	}
	if (GroundKind != 2 && Shown != 0 && map != kFollowerFlightMap) {
		if (!world.IsSkyMap(true, true)) {
			const bool plain = !a || EquipSlotAt(12).ItemId == 0 || crafting || NpcType == 11 || NpcType == 12 || w;
			if (plain) {
				DrawFigure(1, 1, 0, 255);
			} else {
				// The remap writes into Motion itself, so the old value is put back after drawing.
				// FrameNo is passed as a copy and keeps its value.
				const std::uint8_t kept = Motion;
				std::uint8_t frame = FrameNo;
				RemapMotionCode(Motion, frame);
				DrawBody(1, 1, 255, 255, 0);
				Motion = kept;
			}
		} else if (!r && !localFlying && !b) {
			DrawFigure(1, 1, 0, 255);
		}
	}
	// crafting can only be true with a local player present, which the Player access here relies
	// on.
	if (crafting && world.InOwnHouse() && world.Crafting().Area == Player->HouseArea) DrawCraftingTime();
}

void TFollowNpc::DrawHoverPose() { DrawFollowerPose(); }

} // namespace orvel
