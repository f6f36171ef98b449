// Motion codes, facing, the per-frame walking step, frame advance, the ground cell, the
// jump arc and placing of THuman (characters subsystem).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "actors/ActorWorld.h"
#include "actors/FigureReplay.h"
#include "actors/Fivra_RidePet.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/CharacterRules.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Nearest integer, halves to even, as the walking step rounds.
std::int32_t MotionRound(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

// A frame's step in pixels. A speed a server gave (up to 5 pixels a millisecond) over a
// long wait (the first update after a clock of weeks) or a speed of no bound is cut to the
// longest step an int holds, which arrives as any step past the distance does; a step that
// is not a number is none.
std::int32_t WalkStepLength(double speed, std::uint32_t elapsed)
{
	const double length = speed * elapsed;
	if (std::isnan(length)) return 0;
	constexpr double kLongest = std::numeric_limits<std::int32_t>::max();
	return MotionRound(std::clamp(length, -kLongest, kLongest));
}

// The local player's battle byte, 0 before it exists.
std::uint8_t LocalBattleState() { return Player != nullptr ? Player->FightState : 0; }

bool FreeOrWatching(std::uint8_t workState) { return workState == 0 || workState == 4; }

// Sets the drawn motion to a group, keeping the direction.
void MotionSetGroup(THuman &human, std::uint8_t group)
{
	human.ActionCode = group;
	human.Motion = static_cast<std::uint8_t>(group + THuman::MotionDir(human.Motion) % 8);
}

// The seated pose of a vehicle's rider.
void MotionSetRidingPose(THuman &human)
{
	MotionSetGroup(human, 18);
	const std::uint8_t kind = human.RiddenVehicleKind();
	if (kind >= 2 && kind <= 17 && kind != 13 && kind != 14)
		human.Motion = static_cast<std::uint8_t>(human.Motion + 28);
}

// The owner of a riding pet rider: the local player when the ids match, else the other
// player with the id.
TBasePlayer *MotionOwnerOf(std::uint32_t id)
{
	if (Player != nullptr && Player->Id == id) return Player;
	if (HumManage == nullptr) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot > 0 ? Players.At(slot) : nullptr;
}

// The riding-pet pose; false when the owner or its pet is missing.
bool MotionApplyRidePetPose(const THuman &human)
{
	TBasePlayer *owner = MotionOwnerOf(human.Id);
	if (owner == nullptr || !owner->RidePet || FNpc == nullptr) return false;
	const std::uint16_t picture = FNpc->GetNpcRecord(static_cast<std::uint16_t>(owner->RidePet->Id)).PicWord;
	if (RidePetTable != nullptr) RidePetTable->ApplyRiderPose(owner->Id, picture);
	return true;
}

} // namespace

std::uint8_t THuman::MotionGroup(std::uint8_t motion)
{
	if (motion <= 7) return 0;
	if (motion <= 15) return 8;
	if (motion <= 17) return 16;
	if (motion <= 25) return 18;
	if (motion <= 27) return 26;
	if (motion <= 45) return static_cast<std::uint8_t>(motion & ~1u);
	if (motion <= 53) return 46;
	if (motion <= 61) return 54;
	if (motion <= 65) return static_cast<std::uint8_t>(motion & ~1u);
	if (motion <= 73) return 66;
	if (motion == 99) return 99;
	return 0;
}

std::uint8_t THuman::MotionDir(std::uint8_t motion)
{
	if (motion == 26 || motion == 27 || motion == 99 || (motion >= 74 && motion != 99)) return 0;
	return static_cast<std::uint8_t>(motion - MotionGroup(motion));
}

bool THuman::IsRestMotion(std::uint8_t motion)
{
	if (motion > 71) return false;
	return motion == 0 || motion == 8 || motion == 18 || motion == 46 || motion == 54 || motion == 66;
}

std::uint8_t THuman::FacedMotion(std::uint8_t group) const
{
	if (ActionLock != 0) return Motion;
	return static_cast<std::uint8_t>(group + MotionDir(Motion));
}

std::uint8_t THuman::TurnMotion(std::uint8_t base, std::uint8_t motion)
{
	return static_cast<std::uint8_t>(base + motion % 8);
}

void THuman::PlaceAt(std::int32_t x, std::int32_t y)
{
	const ActorWorld &world = ActorsWorld();
	ScreenX = x - world.ViewLeft();
	ScreenY = y - world.ViewTop();
	MapX = x;
	MapY = y;
	WalkTargetX = x;
	WalkTargetY = y;
	Motion = 12;
	Standing = 1;
}

void TPlayer::StopWalking(std::uint8_t code)
{
	StopCode = code;
	if (Standing != 0) return;
	RouteLength = 0;
	RouteIndex = 0;
	WalkTargetX = MapX;
	WalkTargetY = MapY;
	EndMotion = Motion;
	if (net::FConnect != nullptr) net::FConnect->SendMessage(6, 2, 0);
}

std::uint8_t THuman::DirectionBetween(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) const
{
	const double dx = static_cast<double>(toX) - fromX;
	const double dy = static_cast<double>(toY) - fromY;
	const double r = std::fabs(dy) / (std::fabs(dx) + 0.001);
	const bool diagonal = r > 0.25 && r < 2.0;
	if (dx < 0 && dy > 0 && diagonal) return 3;
	if (dx < 0 && dy < 0 && diagonal) return 1;
	if (dx > 0 && dy > 0 && diagonal) return 5;
	if (dx > 0 && dy < 0 && diagonal) return 7;
	if (dx > 0 && r <= 0.25) return 6;
	if (dx < 0 && r <= 0.25) return 2;
	if (dy > 0) return 4;
	if (dy < 0) return 0;
	return Motion;
}

std::uint8_t THuman::FaceTarget()
{
	Motion = DirectionBetween(MapX, MapY, WalkTargetX, WalkTargetY);
	return Motion;
}

std::uint8_t THuman::DiagonalBetween(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY)
{
	const std::int32_t dx = toX - fromX;
	const std::int32_t dy = toY - fromY;
	if (dx >= 1 && dy >= 1) return 5;
	if (dx >= 1 && dy <= -1) return 7;
	if (dx <= -1 && dy >= 1) return 3;
	if (dx <= -1 && dy <= -1) return 1;
	return 0; // on a shared row or column: any direction keeps the motion valid
}

std::uint8_t THuman::MotionForState() const
{
	if (Mounted != 0 && GroundKind != 2) return 18;
	return Standing != 0 ? 8 : 0;
}

std::uint8_t THuman::UpdateCell()
{
	const ActorWorld &world = ActorsWorld();
	CellX = (world.ViewLeft() + ScreenX - world.GridOriginX()) / 20;
	CellY = (world.ViewTop() + ScreenY - world.GridOriginY()) / 20;
	if (CellX < 0 || CellY < 0 || CellX > world.CellCountX() || CellY > world.CellCountY()) return 0;
	return world.CellKindAt(world.ViewLeft() + ScreenX, world.ViewTop() + ScreenY);
}

void THuman::SetRidingPose() { MotionSetRidingPose(*this); }

std::uint8_t THuman::ResetSpeed()
{
	MoveMode = 1;
	Speed = 0.16;
	return MoveMode;
}

void THuman::UpdateAndMove()
{
	Update();
	ApplyStep();
}

void THuman::Update()
{
	const ActorWorld &world = ActorsWorld();
	const std::uint8_t localBattle = LocalBattleState();
	// 1. The mounted, vehicle and riding-pet poses; a rider flying over a sky map keeps its own.
	if (FreeOrWatching(localBattle) && Mounted != 0) SetMotion(18);
	if (VehicleState == 2) MotionSetRidingPose(*this);
	if (OnRidePet == 1 && RobotForm == 0) {
		const bool flies = IsFlying(HumanRuleView(*this)) && world.IsSkyMap(false, false);
		if (!flies) {
			MotionApplyRidePetPose(*this);
			if (FreeOrWatching(localBattle)) SetMotion(18);
		}
	}
	// 2. Speed bonus: the mount's and the vehicle's; a player of the special id range walks
	// at its own fixed bonus instead.
	double bonus = MountSpeedBonus() + VehicleSpeedBonus();
	if (Kind == KindLocalPlayer || Kind == KindOtherPlayer) {
		const std::uint8_t idKind = IdKindOf(static_cast<std::int32_t>(Id));
		if (idKind >= IdKindGm105 && idKind <= IdKindGm107) bonus = 0.08;
	}
	// 3. The step of this frame.
	const std::uint32_t now = platform::TickCount();
	const std::uint32_t elapsed = platform::TicksSince(now, LastMoveTick);
	LastMoveTick = now;
	const std::int32_t step = WalkStepLength(Speed + bonus, elapsed);
	// 4. Positions.
	const bool local = IsLocalPlayer();
	auto screenFromMap = [this, &world] {
		if (Kind == KindMapNpc) {
			ScreenX = MapX - world.ViewLeft() + world.GridOriginX();
			ScreenY = MapY - world.ViewTop() + world.GridOriginY();
		} else {
			ScreenX = MapX - world.ViewLeft();
			ScreenY = MapY - world.ViewTop();
		}
	};
	if (!local) {
		screenFromMap();
		if (Kind == KindMapNpc) {
			MapX = world.ViewLeft() + ScreenX - world.GridOriginX();
			MapY = world.ViewTop() + ScreenY - world.GridOriginY();
		}
	}
	if (Kind != KindMapNpc) {
		MapX = world.ViewLeft() + ScreenX;
		MapY = world.ViewTop() + ScreenY;
	}
	// 5. and 6. Arrival.
	// In 64 bits: places far apart (a server's) overflow no difference.
	const std::int64_t dx = static_cast<std::int64_t>(WalkTargetX) - MapX;
	const std::int64_t dy = static_cast<std::int64_t>(WalkTargetY) - MapY;
	auto takeGround = [this] {
		const std::uint8_t kind = UpdateCell();
		if (kind % 2 == 0) GroundKind = kind;
	};
	if (std::abs(dx) <= step && std::abs(dy) <= step) {
		StepX = 0;
		StepY = 0;
		MapX = WalkTargetX;
		MapY = WalkTargetY;
		screenFromMap();
		if (Standing == 0) {
			takeGround();
			if (Mounted != 0)
				SetMotion(18);
			else if (VehicleState == 2)
				MotionSetRidingPose(*this);
			else if (OnRidePet == 1) {
				if ((FightState == 0 || localBattle == 4) && RobotForm == 0) MotionApplyRidePetPose(*this);
			} else
				SetMotion(8);
			if (!world.MouseWalkHeld()) Standing = 1;
		}
		Jumping = 0;
		return;
	}
	// 7. A step towards the target.
	const double r = std::fabs(dy / (dx + 0.001));
	const double s = step / std::sqrt(r * r + 1);
	StepX = MotionRound(s);
	if (dx < 0) StepX = -StepX;
	StepY = MotionRound(r * s);
	if (dy < 0) StepY = -StepY;
	if (StepX == 0 && StepY == 0) return;
	takeGround();
}

bool THuman::WalkIsIdle() const
{
	if (Kind != KindOtherPlayer || IsLocalPlayer()) return false;
	const ActorWorld &world = ActorsWorld();
	if (Mounted != 0 || VehicleState == 2 || OnRidePet == 1 || Standing == 0 || Jumping != 0) return false;
	if (StepX != 0 || StepY != 0 || MapX != WalkTargetX || MapY != WalkTargetY) return false;
	if (ScreenX != MapX - world.ViewLeft() || ScreenY != MapY - world.ViewTop()) return false;
	// At the target, a step of any length but a negative one arrives (one that is not a
	// number is none); the elapsed time is never negative. No bonus is negative, so only a
	// negative speed needs it: its look-up by id would bring back a cold cell of the id
	// index for each of a crowd.
	if (!(Speed < 0)) return true;
	const std::uint8_t idKind = IdKindOf(static_cast<std::int32_t>(Id));
	const double bonus = (idKind >= IdKindGm105 && idKind <= IdKindGm107 ? 0.08 : 0.0) + VehicleSpeedBonus();
	return Speed + bonus >= 0;
}

void THuman::ApplyStep()
{
	if (Kind != KindLocalPlayer) {
		ScreenX += StepX;
		ScreenY += StepY;
	} else {
		ActorWorld &world = ActorsWorld();
		const std::uint8_t mode = world.ScrollForPlayer(StepX, StepY);
		if (mode == 3) return;
		const std::int32_t width = world.ScreenWidth();
		const std::int32_t height = world.ScreenHeight();
		if (mode == 0 || mode == 2) {
			if ((StepX > 0 && ScreenX < width - 10) || (StepX < 0 && ScreenX > 10)) ScreenX += StepX;
		}
		if (mode == 0 || mode == 1) {
			if ((StepY > 0 && ScreenY < height - 10) || (StepY < 0 && ScreenY > 10)) ScreenY += StepY;
		}
	}
	MapX += StepX;
	MapY += StepY;
}

bool THuman::FrameDue(std::uint32_t intervalMs)
{
	NoteDueTest();
	const double now = [] {
		const ExpectedFigureClockRead expected;
		return platform::Now();
	}();
	if (FrameElapsed(now, intervalMs)) {
		FrameClock = now;
		return true;
	}
	return false;
}

bool THuman::FrameElapsed(double now, std::uint32_t intervalMs) const
{
	return std::round((now - FrameClock) * 86400000.0) > static_cast<double>(intervalMs);
}

bool THuman::FrameDueNow() const { return FrameElapsed(platform::Now(), FrameInterval()); }

std::uint32_t THuman::FrameInterval() const
{
	std::uint32_t interval = Standing != 0 ? 230 : 100;
	if (ActionCode == 38) interval = 110;
	if (ActionCode == 34) {
		std::int32_t picture = 0;
		if (BodyType == 0)
			picture = LookNo + 1000;
		else if (BodyType == 3)
			picture = 4000;
		else if (BodyType == 4)
			picture = 5000;
		const Trole_show *set = picture != 0 ? SpriteSetForPicture(picture) : nullptr;
		if (set != nullptr && set->StepFrameCount(picture, Motion, false, 0) > 2) interval = 110;
	}
	if (Mining != 0) interval = ActorsWorld().IsSkyMap() ? 150 : 500;
	if (Kind == KindFollower) {
		const auto *follower = dynamic_cast<const TFollowNpc *>(this);
		if (follower != nullptr && follower->Ridden != 0) {
			const TBasePlayer *owner = MotionOwnerOf(follower->OwnerId);
			if (owner != nullptr && owner->Standing == 0) interval = static_cast<std::uint32_t>(MountFrameInterval(LookNo, NpcType));
		}
	}
	return interval;
}

std::uint8_t THuman::AdvanceFrame(std::uint8_t &frame, std::uint8_t forcedFrame, std::int32_t actionId)
{
	const std::uint8_t before = frame;
	const bool stepped = FrameDue(FrameInterval());
	if (stepped) {
		++frame;
		++FrameTick2;
		if (Mining != 0) ++FrameTick1;
	}
	const std::uint8_t group = MotionGroup(Motion);
	const bool skillCapped
	    = IsCappedAction(actionId) || actionId == 2317 || actionId == 2320 || actionId == 3493 || actionId == 3505;
	if (skillCapped && MotionDataNo != 0) {
		const std::uint8_t last = SkillFrameLimit(Motion, MotionDataNo);
		const std::uint8_t restart = SkillFrameRestart(Motion, FrameCount, MotionDataNo);
		if (last > 0 && frame > last - 1) frame = static_cast<std::uint8_t>(restart - 1);
		if (frame < restart - 1) frame = restart;
	} else if (group != 26) {
		if (frame >= FrameCount) frame = 0;
	} else if (FreeOrWatching(FightState) && frame >= 1) {
		PlayedOnce = 1;
		frame = 1;
	} else if (!FreeOrWatching(FightState)) {
		frame = 0;
	}
	if (Kind != KindLocalPlayer && Kind != KindOtherPlayer && LocalBattleState() != 0 && FNpc != nullptr
	    && FNpc->IndexOfId(static_cast<std::uint16_t>(Id)) != 0
	    && FNpc->GetNpcType(static_cast<std::uint16_t>(Id)) == 9)
		frame = 0;
	if (forcedFrame != 255) frame = forcedFrame;
	if (Mining != 0 && FrameTick1 > 3) FrameTick1 = 0;
	if (FrameTick2 > 3) FrameTick2 = 0;
	// A step of another counter than the figure's own, or a frame changed without a step.
	if (stepped ? &frame != &FrameNo : frame != before) NoteFrameIndexUse();
	return frame;
}

void THuman::JumpStep()
{
	if (JumpBlocked != 0 || Jumping == 0) return;
	if (JumpStyle != 2) {
		JumpBaseY = ScreenY;
		const double dx = static_cast<double>(WalkTargetX) - MapX;
		const double dy = static_cast<double>(WalkTargetY) - MapY;
		const double d = std::round(std::sqrt(dx * dx + dy * dy));
		double h = std::round((0.5 - std::fabs(d / (JumpLength + 0.001) - 0.5)) * 360);
		h = std::round(h - h * h * 0.003);
		JumpHeight = static_cast<std::int32_t>(h);
		ScreenY -= JumpHeight;
		JumpY = ScreenY;
	}
	if (FightState == 3) FightBaseY = ScreenY;
}

} // namespace orvel
