// The skill performance (battle fighters and actions): one attack, skill, escape or leave
// of one actor against one main target, played from the skill's record and its motion
// record as the server's result already decided it. The action object of the actor's slot
// makes it, steps it once a frame and frees it the frame after it reports Done. One
// performance at a time holds the stage (its actor is the first actor): it plays the
// camera, the close-up, the screen effects and the timed strike; the others play their
// actor motion and show their targets hurt once the stage holder's strike has passed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/Fivra_Light.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/TAttack.h"
#include "world/CellGrid.h"
#include "world/Kestu_Light.h"

namespace orvel {

class Fivra_TBattleMotion;
class TFightHum;
struct rSkillRec;

class TZello_Skill final : public SkillPerformance {
public:
	// Create: always an object, Done at once for an unknown skill, a missing motion or a dead actor.
	TZello_Skill(AttackField &Field, std::int32_t Actor, std::uint16_t Skill, std::int32_t Target);
	~TZello_Skill() override;

	void Update() override;
	bool Done() const override { return DoneFlag != 0; }
	bool Active() const override { return ActiveFlag != 0; }
	std::uint16_t SkillId() const override { return Skill; }
	std::int32_t SkillIndex() const override { return SkillIdx; }
	std::uint8_t Phase() const override { return PhaseNo; }
	void BeforeFree() override;

	void Finish();
	void SetDone(std::uint8_t Value) { DoneFlag = Value; }

	// Frame-or-time: 1..100 a frame of the actor motion, any other value milliseconds since
	// the start (so 0 and below are reached at once).
	bool IsFrameOrTimeReached(std::int32_t Frame, std::int32_t Value) const;
	bool IsFrameOrTimeReached2(std::int32_t Frame, std::int32_t Value) const;
	// The screen-effect window of sub-step Index (1..10) at the actor motion's frame.
	bool IsInWindow(std::int32_t Index, std::int32_t Frame);
	// The close-up of the stage holder: the zoom from the distance left to the target.
	bool UpdateZoom(std::int32_t A, std::int32_t B);
	void ApplyZoom();
	void StepScreenEffects(std::int32_t Frame);
	// The first position of the motion's light draw list that holds light 1.
	std::uint8_t LayerPosition() const { return LayerPos; }
	const TSkillMotionRec *Motion() const { return motion_; }
	const TSkillMotionRec *LinkedMotion() const { return linked_; }
	// The record the actor's first set plays: the rebound motion while the actor is hit
	// back, else the skill's.
	const TSkillMotionRec *ActorRecord() const;
	bool HoldsStage() const;
	// Where a camera step of focus kind Kind points, none for a kind that names nothing.
	std::optional<ScreenPoint> CameraFocusPoint(const TFightHum &A, std::uint8_t Kind) const;

	// ---- State (names as the battle actions use them).
	std::uint8_t DoneFlag = 0, ActiveFlag = 0;
	std::uint16_t Skill = 0;
	std::int32_t MotionIdx = 0, SkillIdx = 0;
	std::uint16_t LinkedMotionId = 0;
	std::int32_t LinkedMotionIndex = 0;
	std::uint8_t MotionStage = 0;
	std::uint8_t ActorSide = 0, TargetSide = 0;
	std::int32_t ActorSlot = 0, TargetSlot = 0;
	std::uint8_t PhaseNo = 0;
	std::array<std::uint8_t, 11> EffectState {};
	std::int32_t ShakeX = 0, ShakeY = 0;
	double StartTime = 0, StartTime2 = 0;
	std::array<double, 11> WindowStart {};
	std::array<std::uint8_t, 11> WindowStarted {};
	std::uint8_t TrailState = 0;
	std::uint8_t DarkenIn = 0, DarkenOut = 0;
	std::array<std::uint8_t, 101> TimedHits {};
	std::int32_t ApproachDistance = 0;
	std::uint8_t StrikeDone = 0;
	std::uint8_t LayerPos = 0;
	// The actor motion has finished (its return leg done, or ended at the strike).
	std::uint8_t ActorMotionDone = 0;
	std::int32_t CameraStep = 1; // the scripted camera's step, 1..count
	std::array<std::uint8_t, 101> ReactionDone {}; // per slot: its reaction has returned
	std::uint8_t SeenMotion = 0; // the actor's motion code of the last frame
	std::optional<double> ActorSpeedKept; // the actor's walking speed before its motion
	std::array<TLight, 101> ReactionLights; // per slot, for the special reactions

private:
	TFightHum *Fighter(std::int32_t Slot) const;
	// The field the performance plays on: the one its actions belong to.
	TFightField *Battle() const { return field_.BattleField(); }
	TFightHum *ActorFighter() const { return Fighter(ActorSlot); }
	std::int32_t ActorFrame() const;
	void Begin();
	void ResetSteps();
	void TakeCosts(TFightHum &Actor);
	void MarkTargets(TFightHum &Actor);
	void SetupSkillMotion(TFightHum &Actor, TFightHum &Target);
	void SetupSkillSounds(TFightHum &Actor);
	void SetupSkillLights(TFightHum &Actor);
	void StepCamera(TFightHum &Actor);
	void PlaceIdleFighters();
	bool CameraAtHome() const;
	void GlideCameraHome(double Speed);
	// The target falls into its collapse pose instead of reacting.
	bool Collapses(const TFightHum &F) const;
	void PointCameraAtActor(const TFightHum &Actor, const Fivra_TBattleMotion &M);
	// Points the camera at a field point; in a map battle the camera-fixed skills leave it.
	void FocusCamera(ScreenPoint At);
	void StepActorMotion(TFightHum &Actor);
	void StepActorSequence(TFightHum &Actor);
	void StepDarken(std::size_t I);
	void AssignReactions();
	void DecideTimedHits(std::int32_t Slot, const TFightHum &F);
	void Strike();
	void StepStrike();
	void StepStrikeClassic();
	void StepReaction(std::int32_t Slot, TFightHum &F);
	void StepReactionLights(std::int32_t Slot, TFightHum &F);
	void StartSpecialReactionLight(std::int32_t Slot, const TFightHum &F, const SkillEffectEntry &E);
	void EndReaction(std::int32_t Slot, TFightHum &F);
	void SetupReactionEffects(std::int32_t Slot, const TSkillMotionRec &R);
	bool ReactsToStatus(const TFightHum &F) const;
	std::optional<std::uint16_t> VariantLinkedMotion(const TFightHum &F) const;
	void ApplyHits(std::int32_t Slot);
	void ApplyOneHit(const TFightHum &Codes, TFightHum &Booked, std::size_t Hit);
	void SwitchToVariant(const TFightHum &F);
	TFightHum *ValueHolder(std::int32_t Slot) const;
	void HitActorBack(TFightHum &A);
	void StartRebound(TFightHum &A, std::uint16_t MotionNo);
	void CheckEnd();

	AttackField &field_;
	const rSkillRec *skill_ = nullptr;
	const TSkillMotionRec *motion_ = nullptr;
	const TSkillMotionRec *linked_ = nullptr;
	const TSkillMotionRec *rebound_ = nullptr;
};

// A skill light's variant turned with the actor's facing: variants without a direction
// stay; with both range bytes set only lights whose start delay lies in the range turn,
// and only for facings 0..3.
std::uint8_t SkillLightVariant(std::uint8_t Variant, std::uint8_t Facing, std::uint8_t RangeFrom, std::uint8_t RangeTo, std::int32_t Delay);
std::uint8_t LightVariantOfDirection(std::uint8_t Facing);
std::uint8_t LightVariantCount(std::uint8_t Variant);

// The lights a motion record gives, standing around a fighter: the record's points of
// facing 6 (x turned) from the fighter's place and the field scroll; the hit back and the
// status motions set theirs so.
void SetupLightsAroundFighter(FighterLightSet &Lights, const TSkillMotionRec &R, const TFightHum &F);
// The lights of a record a fighter's set has room for (at most 10).
std::int32_t MotionLightCount(const TSkillMotionRec &M);

// The guard look of an acting player, partner or pet in a guard motion (40..43, pose
// 4..7): players show the guard item in the hand, each such fighter its guard light; the
// item goes once the fighter leaves that motion.
void StepGuardLook(TFightHum &F);

// A fighter following its motion's path: on the path while it runs along the ground, else
// in the air above the ground point; from the first key point on with the frame's motion
// and pose codes.
void FollowMotionPath(TFightHum &F, Fivra_TBattleMotion &M);
// A reacting fighter's codes of the frame its second motion shows, and that frame's walking
// speed: a sequence frame (codes 96..111) keeps the frame before on show and counts the
// milliseconds since the sequence began; reaction 60031 holds frame 1. A monster that holds
// its stance (NpcStance) stands in its guard motion instead.
void TakeReactionCodes(TFightHum &F, Fivra_TBattleMotion &M, bool NpcStance);

// The directions the skill phase turns the actor and its target to: a fighter casting on
// itself keeps its facing; a large fighter of a cell-facing skill (facing byte 1) faces
// diagonally by cells; else the actor faces the target, on an odd direction for facing
// byte 8, and the target faces back.
struct SkillFacings {
	std::uint8_t Actor = 0, Target = 0;
};
SkillFacings SkillPhaseFacings(const TFightHum &A, const TFightHum &T, bool Self, std::uint8_t FacingByte);

// Skills whose camera stays put on a map battle; none while a map battle is zoomed.
bool IsCameraFixedSkill(std::uint16_t Id, bool MapBattleZoomed);

// Makes the skill performance for the action objects.
std::unique_ptr<SkillPerformance> MakeSkillPerformance(
    AttackField &Field, std::int32_t Actor, std::int32_t Target, std::uint16_t Skill);
// Installs it as the action objects' performance.
void InstallSkillPerformance();

} // namespace orvel
