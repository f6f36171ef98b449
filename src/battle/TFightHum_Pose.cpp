// The fighter's screen point, its cell lift, its still poses and its animation states.
#include <cmath>

#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

// Places a fighter on the screen and chooses the motion it shows. Screen coordinates add the
// scroll-corrected step offset, and vertically the cell lift, to the field position. The
// still-pose setters derive Motion from Heading and, outside view-only fields, either record a
// held pose or clear it for NPCs with battle effects. Animation runs separately: SetFighterState
// resets the phase and time stamp, then repeated StepAnimState calls advance that state once
// enough time has passed. PointAlongFacing supplies the displaced points, and floating numbers
// take the current scroll as their base.
bool ViewOnlyField() { return FightField != nullptr && FightField->LayoutFlag != 0; }

// A non-player whose NPC record has battle effects keeps no held pose.
bool HasBattleEffects(const TFightHum &F)
{
	return !F.IsPlayer() && FNpc != nullptr && FNpc->IsNpcByte89Active(static_cast<std::uint16_t>(F.Id));
}

// Motion and IdleVariant stay as they are, so callers must have chosen a usable Motion before
// clearing.
void ClearHeldPose(TFightHum &F)
{
	F.PoseHeld = 0;
	F.HeldPoseMotion = 0;
	F.HeldPoseVariant = 0;
}

bool IsSkill14033Group(std::uint16_t Skill) { return Skill == 14033 || Skill == 14052 || Skill == 14060; }

constexpr std::int32_t kIdleStepMs = 80;
constexpr std::int32_t kTrailStepMs = 40;
constexpr std::int32_t kSlideStepMs = 20;
// Phases 0 to 20 make 21 steps of at least 20 ms, so a full slide lasts 420 ms or more.
constexpr std::int32_t kSlideSteps = 21;
constexpr std::int32_t kRecoilDistance = 50;

} // namespace

std::int32_t TFightHum::ScrollOffsetX() const { return FightField != nullptr ? StepOffsetX - FightField->ScrollX : 0; }

std::int32_t TFightHum::ScreenX() const { return PosX + ScrollOffsetX(); }

// StepLift is cached in the fighter, which is why this method is not const. The start cell's lift
// is taken first; the current cell's lift replaces it once the position equals that cell's centre
// exactly. If neither test passes, the previous StepLift still applies.
std::int32_t TFightHum::LiftY()
{
	if (FightField == nullptr) return 0;
	if (FromCellX != 0 && FromCellY != 0)
		StepLift = FightField->GetCellLift(static_cast<std::int32_t>(FromCellX), static_cast<std::int32_t>(FromCellY));
	if (const rFightCell *c = FightField->Cell(CellX, CellY); c != nullptr && PosX == c->CenterX && PosY == c->CenterY)
		StepLift = FightField->GetCellLift(CellX, CellY);
	return StepOffsetY - FightField->ScrollY + StepLift;
}

// The 15-pixel lift of the drawing component's alternate display mode is left out: the
// Parts give only that mode's true or false answer and nothing that turns it on.
std::int32_t TFightHum::ScreenY() { return PosY + LiftY(); }

std::int32_t TFightHum::CellLift() const { return FightField != nullptr ? FightField->GetCellLift(CellX, CellY) : 0; }

// A missing field or a cell outside 0..50 by 0..100 changes nothing. Position, target and draw
// point all move to the centre together, so no leftover walk target remains. MotionSets[0] must
// already exist.
void TFightHum::StandOnCell(std::int32_t X, std::int32_t Y)
{
	if (FightField == nullptr || X < 0 || X > 50 || Y < 0 || Y > 100) return;
	const rFightCell &c = FightField->Cells.At(X, Y);
	CellX = static_cast<std::uint8_t>(X);
	CellY = static_cast<std::uint8_t>(Y);
	TargetX = PosX = DrawX = c.CenterX;
	TargetY = PosY = DrawY = c.CenterY;
	Active = 1;
	AttackBusy = 1;
	BeingHit = 1;
	Fivra_TBattleMotion &m = MotionSets[0]->Motion;
	m.ScreenX = c.CenterX;
	m.ScreenY = c.CenterY;
	m.TargetX = m.ScreenX;
	m.TargetY = m.ScreenY;
}

// The order of the tests is the priority: DeadPose wins over the collapse for zero Hp, and both
// win over the side-based facing of a view-only field.
void TFightHum::SetIdlePose()
{
	if (DeadPose != 0) {
		SetOutPose();
		return;
	}
	if (Hp <= 0 && IsSkill14033Group(ExtraStatusSkill2)) {
		SetCollapsePose();
		return;
	}
	if (ViewOnlyField()) {
		FaceFixedBySide(*this, Side);
		return;
	}
	// These four ids take the stand pose even when the form test is false.
	if (DrawFormTest(true) || Id == 12061 || Id == 12065 || Id == 12069 || Id == 12075) {
		SetStandPose();
		return;
	}
	Motion = TurnMotion(8, Heading);
}

void TFightHum::SetStandPose()
{
	const std::uint8_t d = MotionDir(Heading);
	// Set before the early returns, so a view-only field or an NPC with battle effects keeps a
	// plain turned motion.
	Motion = TurnMotion(8, Heading);
	if (ViewOnlyField()) return;
	if (HasBattleEffects(*this)) {
		ClearHeldPose(*this);
		return;
	}
	static constexpr std::uint8_t kStand[4] = { 9, 11, 13, 15 };
	// Directions pair up: 4 and 5 both give index 2 and motion 13. The modulo keeps the index
	// inside the table.
	Motion = kStand[(d / 2) % 4];
	HeldPoseMotion = Motion;
	HeldPoseVariant = static_cast<std::uint8_t>(IdleVariant + 4);
	PoseHeld = 1;
}

// EntryKind 3 keeps the standing turn motion. Kinds 2 and 4 go to the out pose and other kinds
// collapse, but a fighter failing the form test uses turn motions from base 48 or 80 instead.
void TFightHum::SetFallenPose()
{
	const bool composed = DrawFormTest(true);
	if (EntryKind == 3) {
		Motion = TurnMotion(8, Heading);
	} else if (EntryKind == 2 || EntryKind == 4) {
		if (composed)
			SetOutPose();
		else
			Motion = TurnMotion(48, Heading);
	} else if (composed) {
		SetCollapsePose();
	} else {
		Motion = TurnMotion(80, Heading);
	}
}

void TFightHum::SetCollapsePose()
{
	const std::uint8_t d = MotionDir(Heading);
	// The side-based motion is what remains after the early returns; otherwise the direction
	// replaces it below, for example direction 5 gives 26 + 2 = 28.
	Motion = Side == 2 ? 27 : 26;
	if (ViewOnlyField()) return;
	if (HasBattleEffects(*this)) {
		ClearHeldPose(*this);
		return;
	}
	HeldPoseMotion = static_cast<std::uint8_t>(26 + d / 2);
	Motion = HeldPoseMotion;
	IdleVariant = 5;
	HeldPoseVariant = 6;
	PoseHeld = 1;
}

void TFightHum::SetOutPose()
{
	const std::uint8_t d = MotionDir(Heading);
	// Run first so that Motion is valid if one of the next two checks returns. The held values it
	// sets are then overwritten here, including IdleVariant 5 by 4.
	SetCollapsePose();
	if (ViewOnlyField()) return;
	if (HasBattleEffects(*this)) {
		ClearHeldPose(*this);
		return;
	}
	HeldPoseMotion = static_cast<std::uint8_t>(26 + d / 2);
	// Folds the four collapse motions into two: 26 and 27 become 27, 28 and 29 become 28.
	// Direction 6 gives 26 + 3 = 29 and so ends as 28.
	const auto lying = [](std::uint8_t m) -> std::uint8_t {
		if (m == 26 || m == 27) return 27;
		if (m == 28 || m == 29) return 28;
		return m;
	};
	if (!IsPlayer() && FNpc != nullptr && FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id)).Dword136 != 0
	    && EntryMark == '0')
		HeldPoseMotion = lying(HeldPoseMotion);
	if (DeadPose != 0) HeldPoseMotion = lying(HeldPoseMotion);
	Motion = HeldPoseMotion;
	IdleVariant = 4;
	HeldPoseVariant = 5;
	PoseHeld = 1;
	PoseOverride = 255;
}

TFightHum::FallLook TFightHum::FallEffect() const
{
	FallLook look;
	if (DrawFormTest(true)) {
		// Without the NPC table the byte counts as 0, which selects S10557 just as a player does.
		const std::uint8_t b89 = FNpc != nullptr ? FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id)).Byte89 : 0;
		look.Effect = IsPlayer() || b89 == 0 || b89 == 2 ? "S10557" : "S10556";
		look.Frames = 10;
	} else if (NpcLookA == 289 || NpcLookA == 293) {
		look.Effect = "S10540";
		look.Frames = 6;
	} else {
		look.Effect = "S10130";
		look.Frames = 10;
	}
	return look;
}

// ---- Facing by side.

std::uint8_t SideOfColumn(std::int32_t X)
{
	if (X == 1 || X == 2) return 2;
	if (X == 3 || X == 4) return 1;
	return 0;
}

// Direction 1 gives motion 8, 2 gives 15, and so on down to 8 giving 9; other values change
// nothing. Heading receives the motion number here, while FaceFixedBySide stores a small direction
// number.
void SetFacingDirection(TFightHum &F, std::uint8_t Direction)
{
	static constexpr std::uint8_t kMotion[9] = { 0, 8, 15, 14, 13, 12, 11, 10, 9 };
	if (Direction < 1 || Direction > 8) return;
	F.Motion = kMotion[Direction];
	F.Heading = F.Motion;
}

// A nonzero Direction overrides the side, and one above 8 leaves the facing unchanged rather than
// falling back. Otherwise side and layout decide: side 1 with layout 6 gives direction 2, hence
// motion 15.
void FaceBySide(TFightHum &F, std::uint8_t Side, std::uint8_t Direction, std::uint8_t FacingLayout)
{
	if (Direction != 0) {
		SetFacingDirection(F, Direction);
		return;
	}
	if (Side != 1 && Side != 2) return;
	std::uint8_t d = Side == 1 ? 8 : 4;
	switch (FacingLayout) {
	case 2: d = Side == 1 ? 6 : 2; break;
	case 4: d = Side == 1 ? 8 : 4; break;
	case 6: d = Side == 1 ? 2 : 6; break;
	case 8: d = Side == 1 ? 4 : 8; break;
	default: break;
	}
	SetFacingDirection(F, d);
}

void FaceFixedBySide(TFightHum &F, std::uint8_t Side)
{
	const bool alternative = F.DrawFormTest(true);
	if (Side == 1) {
		F.Motion = alternative ? 16 : 9;
		F.Heading = alternative ? 0 : 1;
	} else if (Side == 2 || Side == 4) {
		F.Motion = alternative ? 17 : 13;
		F.Heading = alternative ? 0 : 5;
	}
}

// ---- Animation states.

RoutePoint PointAlongFacing(const TFightHum &F, std::int32_t Direction, std::int32_t Distance)
{
	// The facing comes from Motion, not Heading, so a pose change can alter the result.
	const std::uint8_t dir = THuman::MotionDir(F.Motion);
	const bool eightWay = F.DrawFormTest(true);
	const bool groupTwo = (eightWay ? dir >= 4 : dir != 0) || F.Mounted == 16;
	const auto r = [](double v) { return static_cast<std::int32_t>(std::lround(v)); };
	const std::int32_t x = F.PosX, y = F.PosY;
	// The factors keep a diagonal close to Distance in length, with twice as much horizontal as
	// vertical travel: 50 gives 45 across and 22 down or up.
	const std::int32_t dx = r(0.894 * Distance), dy = r(0.447 * Distance);
	const std::int32_t s = groupTwo ? -1 : 1;
	switch (Direction) {
	case 1: return { x - s * Distance, y };
	case 2: return { x + s * Distance, y };
	case 3: return { x - s * dx, y + s * dy };
	case 4: return { x + s * dx, y - s * dy };
	default: return {};
	}
}

void SetFighterState(TFightHum &F, std::uint8_t State)
{
	// A fighter in state 9 with no Hp left accepts state 7 and nothing else.
	if (State != 7 && F.AnimState == 9 && F.Hp < 1) return;
	// State 7 cannot be left or restarted through this function.
	if (F.AnimState == 7) return;
	if (F.AnimState == 3) F.TrailPoints = {};
	F.AnimState = State;
	F.AnimPhase = 0;
	F.AnimPhase2 = 0;
	F.AnimStamp = FighterNowMs();
	switch (State) {
	case 2:
		F.AltDrawX = F.PosX;
		F.AltDrawY = F.PosY;
		break;
	case 6:
		F.AltDrawX = F.PosX;
		F.AltDrawY = F.PosY;
		break;
	// The state and its counters are already set when the step method gets true; StepAnimState
	// later calls it with false.
	case 7: F.StepLeaveAnimation(true); break;
	case 8: F.StepFallenState(true); break;
	default: break;
	}
}

// Returns true when the pose is refused and false when it was applied. A negative MotionCheck
// skips the test.
bool SetFighterPose(TFightHum &F, std::uint8_t Action, std::uint8_t Pose, std::int32_t MotionCheck)
{
	// A check value of 0 or more must name a known motion; a refused one changes nothing.
	if (MotionCheck >= 0 && (FightField == nullptr || FightField->Host().MotionIndex(MotionCheck) == 0)) return true;
	F.SetActionKeepFacing(Action);
	F.EntryPose = Pose;
	return false;
}

void TFightHum::StepAnimState()
{
	const double now = FighterNowMs();
	const double since = now - AnimStamp;
	switch (AnimState) {
	case 1:
		if (since >= kIdleStepMs) {
			// The stamp moves to now, not by one step, so a late call advances one phase and does
			// not catch up.
			AnimStamp = now;
			const std::uint8_t group = MotionGroup(Motion);
			const std::uint8_t frames = MotionDir(Motion) == 2 || MotionDir(Motion) == 6 ? 2 : 8;
			AnimPhase = static_cast<std::uint8_t>((AnimPhase + 1) % frames);
			FrameNo = static_cast<std::uint8_t>(AnimPhase);
			(void)group;
		}
		break;
	case 2:
		if (since >= kIdleStepMs) {
			AnimStamp = now;
			AnimPhase ^= 1;
			const RoutePoint p = AnimPhase != 0 ? PointAlongFacing(*this, 2, 12) : RoutePoint { PosX, PosY };
			AltDrawX = p.X;
			AltDrawY = p.Y;
		}
		break;
	case 3:
		// The first call fills the whole trail with the current position, so no cleared points are
		// left in it.
		if (AnimPhase == 0) {
			TrailPoints.fill(RoutePoint { PosX, PosY });
			AnimPhase = 1;
		}
		if (Walking != 0 && since >= kTrailStepMs) {
			AnimStamp = now;
			// Shifting from the tail keeps each older point from being overwritten before it is
			// copied.
			for (std::size_t i = TrailPoints.size() - 1; i > 0; --i)
				TrailPoints[i] = TrailPoints[i - 1];
			TrailPoints[0] = { PosX, PosY };
		}
		break;
	case 4:
		if (AnimPhase < kSlideSteps && since >= kSlideStepMs) {
			AnimStamp = now;
			// The distance grows from 15 at phase 0 to 55 at phase 20; after that the draw point
			// stays put.
			const RoutePoint p = PointAlongFacing(*this, 2, 2 * AnimPhase + 15);
			DrawX = p.X;
			DrawY = p.Y;
			++AnimPhase;
		}
		break;
	case 5:
		if (since >= kTrailStepMs && FightField != nullptr) {
			AnimStamp = now;
			if (const rFightCell *c = FightField->Cell(ReturnCellX, ReturnCellY); c != nullptr) {
				const auto toward = [](std::int32_t from, std::int32_t to) {
					const std::int32_t d = to - from;
					// Halves the gap per step and lands exactly once it is 8 or less: from 100 to
					// 130 the values run 115, 122, 130.
					return from + (std::abs(d) <= 8 ? d : d / 2);
				};
				PosX = toward(PosX, c->CenterX);
				PosY = toward(PosY, c->CenterY);
			}
		}
		break;
	case 6:
		if (since >= kTrailStepMs) {
			AnimStamp = now;
			++AnimPhase;
			// The first step shows the recoil of 50 pixels; the second restores the position and
			// ends the state by writing AnimState directly.
			if (AnimPhase == 1) {
				const RoutePoint p = PointAlongFacing(*this, 1, kRecoilDistance);
				AltDrawX = p.X;
				AltDrawY = p.Y;
			} else {
				AltDrawX = PosX;
				AltDrawY = PosY;
				AnimState = 0;
			}
		}
		break;
	case 7: StepLeaveAnimation(false); break;
	case 8: StepFallenState(false); break;
	default: break;
	}
}

namespace {

NumberPoint FieldNumberBase()
{
	return FightField != nullptr ? NumberPoint { FightField->ScrollX, FightField->ScrollY } : NumberPoint {};
}

} // namespace

void AddFighterNumber(TFightHum &F, const FighterNumber &Number, std::int32_t Tag)
{
	auto n = std::make_unique<TNumber>();
	// The text is started against the same kind of scroll base that UpdateFighterNumbers passes
	// later; the list then takes ownership.
	n->Start(Number.Text, Number.Kind, Number.Style, Number.Speed, Number.From, Number.To, FieldNumberBase());
	AddNumber(F.NumberList, std::move(n), Tag);
}

void UpdateFighterNumbers(TFightHum &F) { UpdateNumbers(F.NumberList, FieldNumberBase()); }

} // namespace orvel
