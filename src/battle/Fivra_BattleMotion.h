// The motion of one fighter through an attack or skill (battle motion layer): to its
// first key point by walking or jumping, along the key points with a wait at each, and on
// to its final position, with the camera following, the drawing height on its path,
// afterimages behind it and the frame counter the effects and sound cues wait on. Also
// the effect picture names and the direction codes of effects.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/MotionGeometry.h"

namespace orvel {

class PresentFighter;

struct MotionTrail {
	std::int32_t x = 0, y = 0;
	std::uint8_t pose = 0, action = 0, opacity = 0, fadeStep = 0, used = 0;
};

class Fivra_TBattleMotion {
public:
	Fivra_TBattleMotion();
	// A motion whose clocks read `stamp`, as if it had been made then.
	explicit Fivra_TBattleMotion(std::uint32_t stamp);

	std::int32_t ScreenX = 0, ScreenY = 0;
	std::uint8_t Arrived = 0;
	std::uint8_t FollowX = 0, FollowY = 0; // x: 0, 1 left of centre, 2 right; y: 0, 3 above, 4 below
	std::array<std::int32_t, 101> StepWait {};
	std::array<double, 101> StepSpeed {};
	std::uint32_t StepStamp = 0, WaitStamp = 0, StartStamp = 0;
	std::int32_t Counter1 = 0, Counter2 = 0;
	std::int32_t GroundX = 0, GroundY = 0;
	std::int32_t ScrollX = 0, ScrollY = 0;
	std::int32_t TargetX = 0, TargetY = 0;
	std::int32_t SpanX = 0, SpanY = 0, GlideLength = 0;
	std::uint8_t Gliding = 0;
	std::int32_t KeyCount = 0, KeyPos = 0;
	std::array<MotionPoint, 201> KeyPoints {};
	std::int32_t LastFrame = 0, Frame = 0;
	std::uint8_t Finished = 0, KeysDone = 0;
	std::int32_t FinalX = 0, FinalY = 0;
	std::uint8_t Started = 0, ApproachKind = 0, LeaveKind = 0, Phase = 0;
	float ApproachArc = 0, LeaveArc = 0;
	std::uint8_t FollowCamera = 0;
	std::uint8_t FighterSlot = 0;
	std::uint8_t YMode = 0;
	std::array<MotionPoint, 201> YPath {};
	std::int32_t YPathCount = 0, YPathPos = 0;
	std::array<std::uint8_t, 21> YKeyFrom {}, YKeyTo {};
	std::uint8_t YSeg = 1;
	std::int32_t DrawX = 0, DrawY = 0;
	std::uint8_t WaitingAtKey = 0;
	double LastElapsed = 0;
	std::array<std::uint8_t, 101> FramePoses {}, FrameActions {};
	std::uint8_t Facing = 0;
	std::array<MotionTrail, 11> Trail {}; // 1..10
	MotionTrail TrailExtra;
	std::uint32_t TrailStamp = 0;
	std::int32_t TrailInterval = 0;
	std::uint8_t TrailArmed = 0;
	// The strike flags and times the battle actions keep on the motion.
	std::uint8_t StrikeReached1 = 0, StrikeReached2 = 0;
	std::uint32_t StrikeTime = 0;
	std::uint32_t SequenceStamp = 0; // when a reaction's sequence frames began, 0 not yet

	// The fighter this motion moves (its drawn position, facing, pose and lift).
	PresentFighter *Fighter = nullptr;

	void Reset();
	void StartGlide(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
	void ApplyStepCamera();
	void StepWithCamera();
	void StepWithoutCamera();
	void MoveToTarget(bool setPose);
	void ApproachPose(bool setPose);
	void FollowKeyPoints();
	void FrameStep();
	void UpdateDrawY();
	void RecordTrail();
	void JumpArc(float scale);
	void SetScreenPos(std::int32_t x, std::int32_t y);
	void SetScroll(std::int32_t x, std::int32_t y);
	void SetTarget(std::int32_t x, std::int32_t y);
	// The screen and ground positions from the follow kinds.
	void PlaceForFollow(std::int32_t x, std::int32_t y);

	// The table entries of the current frame, 0 outside the tables.
	double SpeedAt(std::int32_t frame) const;
	std::int32_t WaitAt(std::int32_t frame) const;
	std::uint8_t PoseAt(std::int32_t frame) const;
	std::uint8_t ActionAt(std::int32_t frame) const;
	// The frame whose codes show: the last one once the motion has run past its end.
	std::int32_t ShownFrame() const { return KeysDone != 0 && Finished != 0 && Frame > LastFrame ? Frame - 1 : Frame; }
	// The glide speed of the current phase.
	double GlideSpeed() const;

private:
	std::uint32_t TakeStepTime();
	void MoveAlong(bool withCamera);
	void LegPose(bool setPose, std::uint8_t kind, float arc, MotionPoint from, MotionPoint to);
};

// Builds a fighter's motion from a record: facing f, key points from the offsets of f
// added to the fighter's own final position when the first offset is (0, 0), else to the
// target's; the frames' waits, speeds and poses turned by the facing.
// The record's mirror range holds only for the actor's own skill motion (Mirror).
void BuildMotionFromRecord(Fivra_TBattleMotion &motion, const TSkillMotionRec &rec, std::uint8_t facing,
    MotionPoint start, MotionPoint ownFinal, MotionPoint targetFinal, bool Mirror = true);
// The pose of frame k turned for facing f (the record's own direction in the mirror range).
std::uint8_t TurnFramePose(const TSkillMotionRec &rec, int frame, std::uint8_t facing, bool Mirror = true);

// "AJ" + (number - 100,000) for tiled JPEG effects above 99,999, else "S" + number, then
// the direction token of the code.
std::string MakeEffectPicName(std::int64_t effectNo, std::uint8_t dirCode);
SpriteDir DirCodeToSpriteDir(std::uint8_t code);
std::uint8_t SpriteDirToDirCode(SpriteDir dir);

} // namespace orvel
