// The motion of one fighter through an action.
#include "battle/Fivra_BattleMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/Fivra_BattleGround.h"
#include "battle/PresentationPorts.h"
#include "platform/Clock.h"
#include "world/Facings.h"

namespace orvel {

namespace {

// An index outside the table, negative ones included, gives a zero value instead of reading past
// the array. So a frame or key number that has run past its table reads as speed 0, wait 0, pose 0
// or the point (0, 0).
template <typename T, std::size_t N> T MotionTableAt(const std::array<T, N> &table, std::int32_t k)
{
	return k >= 0 && static_cast<std::size_t>(k) < N ? table[static_cast<std::size_t>(k)] : T {};
}

// Whether a walk toward grid direction d still has the target on d's side of pos.
bool TargetOnSide(std::uint8_t d, MotionPoint pos, MotionPoint target)
{
	// Ground y grows downward, so a smaller target y means the target is above. The diagonal
	// directions need both axes to be still open: once either coordinate is reached, the test
	// turns false.
	const bool above = target.y<pos.y, below = target.y> pos.y;
	const bool left = target.x<pos.x, right = target.x> pos.x;
	switch (d) {
	case 0:
		return above;
	case 1:
		return left && above;
	case 2:
		return left;
	case 3:
		return left && below;
	case 4:
		return below;
	case 5:
		return right && below;
	case 6:
		return right;
	case 7:
		return right && above;
	default:
		return false;
	}
}

} // namespace

Fivra_TBattleMotion::Fivra_TBattleMotion()
    : Fivra_TBattleMotion(platform::TickCount())
{
}

Fivra_TBattleMotion::Fivra_TBattleMotion(std::uint32_t stamp)
{
	YSeg = 1;
	StepStamp = WaitStamp = StartStamp = TrailStamp = stamp;
}

// Clears the progress of a run but not the route: key points, frame tables, positions and the
// final point stay. WaitingAtKey, LastElapsed, TrailArmed and TrailStamp are not touched either.
// FollowCamera is cleared, so a caller that wants the camera has to set it after this call.
void Fivra_TBattleMotion::Reset()
{
	Arrived = Started = Gliding = Finished = KeysDone = FollowCamera = Phase = 0;
	KeyPos = Frame = YPathPos = 0;
	for (MotionTrail &t : Trail)
		t = {};
	TrailExtra = {};
	Counter1 = Counter2 = 0;
	SequenceStamp = 0;
	YSeg = 1;
	StepStamp = WaitStamp = StartStamp = platform::TickCount();
}

double Fivra_TBattleMotion::SpeedAt(std::int32_t frame) const { return MotionTableAt(StepSpeed, frame); }
std::int32_t Fivra_TBattleMotion::WaitAt(std::int32_t frame) const { return MotionTableAt(StepWait, frame); }
std::uint8_t Fivra_TBattleMotion::PoseAt(std::int32_t frame) const { return MotionTableAt(FramePoses, frame); }
std::uint8_t Fivra_TBattleMotion::ActionAt(std::int32_t frame) const { return MotionTableAt(FrameActions, frame); }

// Between key points the record's frame speed rules; the way there and the way back have fixed
// speeds, the same two numbers LegPose sets as animation speed. At 0.6, a step of 30 ticks covers
// 18 units.
double Fivra_TBattleMotion::GlideSpeed() const
{
	if (Phase == 1) return SpeedAt(Frame);
	const std::uint8_t kind = Phase == 2 ? LeaveKind : ApproachKind;
	return kind == 0 ? 0.6 : 0.8;
}

void Fivra_TBattleMotion::StartGlide(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY)
{
	// Callers ask for a glide every frame; only the first call of a leg counts. Spans and length
	// must keep describing the whole leg, since the step split, the arrival test and the jump arc
	// are measured against them. Clearing Gliding opens the next leg.
	if (Gliding != 0) return;
	SpanX = std::abs(toX - fromX);
	SpanY = std::abs(toY - fromY);
	GlideLength = MotionDistance({ fromX, fromY }, { toX, toY });
	TargetX = toX;
	TargetY = toY;
	Gliding = 1;
}

// Returns the travel time since the previous step and restarts the clock. FrameStep leaves the
// time spent standing at a key point in LastElapsed, and it is taken off once: 100 ticks since the
// last step with 70 waited leave 30 to travel. Without this the fighter would leap ahead after
// each wait.
std::uint32_t Fivra_TBattleMotion::TakeStepTime()
{
	const std::uint32_t now = platform::TickCount();
	double e = platform::TicksSince(now, StepStamp);
	StepStamp = now;
	// A key-point wait is not travel time; after the key points it is dropped unused.
	if (LastElapsed > 0 && Phase != 2) e = std::max(0.0, e - LastElapsed);
	LastElapsed = 0;
	return static_cast<std::uint32_t>(e);
}

void Fivra_TBattleMotion::ApplyStepCamera()
{
	if (Fivra_BattleGround == nullptr) return;
	Fivra_BattleGround->FollowSpeed = SpeedAt(Frame);
	Fivra_BattleGround->FollowSpanX = SpanX;
	Fivra_BattleGround->FollowSpanY = SpanY;
	ScrollX = Fivra_BattleGround->ViewX;
	ScrollY = Fivra_BattleGround->ViewY;
}

void Fivra_TBattleMotion::MoveAlong(bool withCamera)
{
	Fivra_TBattleGround *ground = withCamera ? Fivra_BattleGround : nullptr;
	// Both values are saved before TakeStepTime, which overwrites the stamp and zeroes the wait;
	// the ground's follow step needs the old ones.
	const std::uint32_t stamp = StepStamp;
	const double wait = LastElapsed;
	const std::uint32_t e = TakeStepTime();
	const GlideStepSize d = GlideSteps(SpanX, SpanY, std::llround(e * GlideSpeed()));
	const PresentField *field = Presentation().field;
	const bool edge = field != nullptr && field->EdgeFlag();
	bool followX = false, followY = false;
	if (Fivra_BattleGround != nullptr) {
		ScrollX = Fivra_BattleGround->ViewX;
		ScrollY = Fivra_BattleGround->ViewY;
	}
	// The ground must have this step's speed and spans before it is asked to move the fighter.
	// Each axis is decided by itself, so the camera can follow in x while the fighter crosses the
	// view in y.
	if (ground != nullptr) {
		ApplyStepCamera();
		followX = ground->ShouldFollowX(GroundX, TargetX, edge);
		followY = ground->ShouldFollowY(GroundY, TargetY);
	}
	const int kind = Phase;
	const int fast = (Phase == 2 ? LeaveKind : ApproachKind) != 0 ? 1 : 0;
	if (followX) {
		GroundX = ground->FollowStepX(GroundX, TargetX, stamp, wait, kind, fast);
		FollowX = 0;
	} else {
		GroundX = GlideToward(GroundX, TargetX, d.x);
		// 0 marks an axis the camera follows, 1 and 2 the left and right half of the view, and 3
		// and 4 the upper and lower half on the y axis. PlaceForFollow reads the 0 as "centred".
		if (ground != nullptr) FollowX = GroundX - ground->ViewX < ground->ViewWidth / 2 ? 1 : 2;
	}
	if (followY) {
		GroundY = ground->FollowStepY(GroundY, TargetY, stamp, wait, kind, fast);
		FollowY = 0;
	} else {
		GroundY = GlideToward(GroundY, TargetY, d.y);
		if (ground != nullptr) FollowY = GroundY - ground->ViewY < ground->ViewHeight / 2 ? 3 : 4;
	}
	// A followed axis puts the fighter in the middle of the view: ground x 1000 in a view 800 wide
	// asks for view x 600. The scroll is then read back from the ground, so the screen position
	// matches the view it really holds.
	if (ground != nullptr && (followX || followY)) {
		ground->SetViewPos(followX ? GroundX - ground->ViewWidth / 2 : ground->ViewX,
		    followY ? GroundY - ground->ViewHeight / 2 : ground->ViewY);
		ScrollX = ground->ViewX;
		ScrollY = ground->ViewY;
	}
	ScreenX = GroundX - ScrollX;
	ScreenY = GroundY - ScrollY;
	// Arrival is judged on the longer axis alone, x when the spans are equal. A leg of 30 by 100
	// ends when y reaches its target. A leg of no length arrives at once.
	Arrived = (SpanX < SpanY ? GroundY == TargetY : GroundX == TargetX) ? 1 : 0;
}

void Fivra_TBattleMotion::StepWithoutCamera() { MoveAlong(false); }

void Fivra_TBattleMotion::StepWithCamera() { MoveAlong(true); }

// Shared by the way to the first key point and the way back. Kind 0 is walked, any other kind is
// jumped. The facing comes from the leg's two ends, not the current position, so it stays the same
// for the whole leg.
void Fivra_TBattleMotion::LegPose(bool setPose, std::uint8_t kind, float arc, MotionPoint from, MotionPoint to)
{
	if (Fighter == nullptr) return;
	Fighter->SetDrawnPos(ScreenX, ScreenY);
	if (kind == 0) {
		if (!setPose) return;
		Fighter->SetAction(255);
		Fighter->SetAnimSpeed(0.6);
		const std::uint8_t d = FacingToward8(from.x, from.y, to.x, to.y);
		// For a posed walk this replaces the Arrived that MoveAlong set: the walk ends as soon as
		// the target no longer lies on the side walked toward, on a diagonal when either axis is
		// reached.
		if (TargetOnSide(d, { GroundX, GroundY }, to)) {
			Fighter->SetFacing(d);
			Arrived = 0;
		} else {
			Fighter->SetFacing(static_cast<std::uint8_t>(Fighter->BaseFacing() + 8));
			Arrived = 1;
		}
		return;
	}
	// The lift is updated even when no pose is wanted, since the height changes with every step.
	JumpArc(arc);
	if (!setPose) return;
	Fighter->SetAnimSpeed(0.8);
	if (Fighter->AcceptsJumpPose()) {
		Fighter->SetAction(0);
		Fighter->SetFacing(static_cast<std::uint8_t>(Fighter->BaseFacing() + 8));
	} else {
		Fighter->SetAction(4);
		Fighter->SetFacing(Fighter->BaseFacing());
	}
}

// Runs the way back from the last key point to the final position. It does not set Phase itself,
// and GlideSpeed uses LeaveKind only in phase 2. When both points coincide there is nothing to
// travel and the fighter is told of its arrival directly.
void Fivra_TBattleMotion::MoveToTarget(bool setPose)
{
	const MotionPoint last = MotionTableAt(KeyPoints, KeyCount);
	const MotionPoint final { FinalX, FinalY };
	if (last == final) {
		Arrived = 1;
		if (Fighter != nullptr) Fighter->Arrived();
		return;
	}
	StartGlide(GroundX, GroundY, FinalX, FinalY);
	if (FollowCamera != 0)
		StepWithCamera();
	else
		StepWithoutCamera();
	LegPose(setPose, LeaveKind, LeaveArc, last, final);
}

// Sets only the pose and lift of the way in; the movement itself comes from FollowKeyPoints. A
// first key point equal to the final position needs no approach, so the fighter is left as it is.
void Fivra_TBattleMotion::ApproachPose(bool setPose)
{
	const MotionPoint first = KeyPoints[1];
	if (first == MotionPoint { FinalX, FinalY }) return;
	LegPose(setPose, ApproachKind, ApproachArc, { FinalX, FinalY }, first);
}

void Fivra_TBattleMotion::FollowKeyPoints()
{
	// KeyPos counts the key points already reached, so the next target is KeyPos + 1. The second
	// test keeps that index inside the array.
	if (KeyPos >= KeyCount || KeyPos >= static_cast<std::int32_t>(KeyPoints.size()) - 1) return;
	// While standing at a key point the fighter keeps its ground position, but the view may move,
	// so the screen position is still worked out anew. FrameStep ends the wait.
	if (WaitingAtKey != 0 && Phase == 1) {
		if (Fivra_BattleGround != nullptr) {
			ScrollX = Fivra_BattleGround->ViewX;
			ScrollY = Fivra_BattleGround->ViewY;
		}
		ScreenX = GroundX - ScrollX;
		ScreenY = GroundY - ScrollY;
		return;
	}
	const MotionPoint next = KeyPoints[static_cast<std::size_t>(KeyPos + 1)];
	StartGlide(GroundX, GroundY, next.x, next.y);
	const PresentField *field = Presentation().field;
	if (FollowCamera != 0 && field != nullptr && field->CameraFollows(FighterSlot))
		StepWithCamera();
	else
		StepWithoutCamera();
	if (Arrived == 0) return;
	WaitStamp = platform::TickCount();
	WaitingAtKey = 1;
	Arrived = 0;
	Gliding = 0;
	// The first arrival turns the approach into the action proper. Reset drops the approach's
	// counters, and KeyPos then goes from 0 to 1 below, equal to Frame, which lets FrameStep start
	// timing frame 1. Reset must come before these assignments, or it would wipe them.
	if (Started == 0) {
		Reset();
		Started = 1;
		Phase = 1;
		Frame = 1;
	}
	++KeyPos;
	if (KeyPos >= KeyCount) KeysDone = 1;
}

void Fivra_TBattleMotion::FrameStep()
{
	// Also on the way to the first key point: frame 0's wait (usually none) moves the
	// counter to 1 there, so frame 1's cues and speed come before the first arrival.
	if (Frame != KeyPos) return;
	// The frame counter moves on only once its key point is reached and its wait is over; a wait
	// of 0 or less passes at once. The whole time stood, say 210 ticks for a wait of 200, goes to
	// LastElapsed for TakeStepTime to deduct.
	const std::uint32_t waited = MotionTicksSince(WaitStamp);
	const std::int32_t wait = WaitAt(Frame);
	if (wait > 0 && waited < static_cast<std::uint32_t>(wait)) return;
	if (Phase != 2) LastElapsed = waited;
	++Frame;
	WaitingAtKey = 0;
	if (Frame > LastFrame) {
		// With all key points reached the counter rests one past the last frame, which is why
		// RecordTrail steps back by one. Otherwise it is held at the last frame while the
		// remaining points are travelled.
		Frame = KeysDone != 0 ? LastFrame + 1 : LastFrame;
		Finished = 1;
	}
}

void Fivra_TBattleMotion::UpdateDrawY()
{
	DrawX = ScreenX;
	DrawY = ScreenY;
	// Finds y on the line from a to b by the share of x covered. From (100, 50) to (300, 90) at
	// ground x 150 the share is a quarter, so y is 60 before the scroll is taken off. The 0.0001
	// avoids a division by zero when both points have the same x.
	const auto between = [this](MotionPoint a, MotionPoint b) {
		const double share = std::abs(GroundX - a.x) / (std::abs(b.x - a.x) + 0.0001);
		const std::int64_t move = std::llround(share * std::abs(b.y - a.y));
		return GlideToward(a.y - ScrollY, b.y - ScrollY, move);
	};
	// Mode 0 never draws higher on the screen than the first key point's row; a fighter below that
	// row keeps its own y.
	if (YMode == 0) {
		const std::int32_t y = KeyPoints[1].y - ScrollY;
		if (y > ScreenY) DrawY = y;
	} else if (YMode == 1) {
		if (YSeg < 1 || YSeg > 20) return;
		const std::int32_t a = YKeyFrom[YSeg], b = YKeyTo[YSeg];
		// A segment starting at key 0 is an unused entry and ends the list; keys past KeyCount are
		// refused as well.
		if (a == 0 || a > KeyCount || b > KeyCount) return;
		if (KeyPos >= b) {
			DrawY = KeyPoints[static_cast<std::size_t>(b)].y - ScrollY;
			++YSeg;
		} else if (a <= KeyPos) {
			DrawY = between(KeyPoints[static_cast<std::size_t>(a)], KeyPoints[static_cast<std::size_t>(b)]);
		}
	} else if (YMode == 2) {
		const std::int32_t count = std::min<std::int32_t>(YPathCount, 200);
		if (YPathPos < 1 || YPathPos >= count) return;
		const MotionPoint a = YPath[static_cast<std::size_t>(YPathPos)];
		const MotionPoint b = YPath[static_cast<std::size_t>(YPathPos + 1)];
		DrawY = between(a, b);
		// The crossing test follows the segment's own x direction, and at most one path point is
		// passed per call. At the last point no segment is left and the draw position is the plain
		// screen position again.
		if ((b.x >= a.x && GroundX >= b.x) || (b.x < a.x && GroundX <= b.x)) ++YPathPos;
	}
}

void Fivra_TBattleMotion::RecordTrail()
{
	// The interval is worked out once per trail image and kept until that image is due. A speed of
	// 0.5 gives 60 ticks; speed 1 would give 30 and is raised to 40.
	if (TrailArmed == 0) {
		if (Phase == 1) {
			// Past the last key point the frame's own speed is the next glide's, never set.
			double speed = SpeedAt(KeysDone != 0 ? Frame - 1 : Frame);
			if (speed == 0) speed = 1.0;
			TrailInterval = std::max<std::int32_t>(40, static_cast<std::int32_t>(std::lround(30 / speed)));
		} else {
			const std::uint8_t kind = Phase == 2 ? LeaveKind : ApproachKind;
			TrailInterval = kind == 0 ? 50 : 38;
		}
		TrailArmed = 1;
	}
	if (MotionTicksSince(TrailStamp) < static_cast<std::uint32_t>(TrailInterval)) return;
	TrailStamp = platform::TickCount();
	TrailArmed = 0;
	// Slot 0 is not used. When every other slot is taken this image is dropped, and the next one
	// waits a full interval, as the stamp has already been restarted.
	auto free = std::find_if(Trail.begin() + 1, Trail.end(), [](const MotionTrail &t) { return t.used == 0; });
	if (free == Trail.end()) return;
	const PresentField *field = Presentation().field;
	const MotionPoint scroll = field != nullptr ? field->Scroll() : MotionPoint {};
	MotionTrail &t = *free;
	t.x = GroundX - scroll.x;
	t.y = GroundY - scroll.y;
	if (Phase == 1) {
		const std::int32_t frame = Finished != 0 && KeysDone != 0 ? Frame - 1 : Frame;
		t.pose = PoseAt(frame);
		t.action = ActionAt(frame);
	} else if (Fighter != nullptr) {
		t.pose = Fighter->Facing();
		t.action = Fighter->Action();
	}
	t.opacity = 200;
	// Images that come quicker also fade quicker: an interval of 60 gives a step of 25, one of 50
	// a step of 28.
	t.fadeStep = static_cast<std::uint8_t>(std::lround(30 / (TrailInterval / 30.0)) + 10);
	t.used = 1;
}

void Fivra_TBattleMotion::JumpArc(float scale)
{
	// The height depends on the leg's full length and the distance still to go, so GlideLength
	// must be the one StartGlide took for this leg.
	const std::int32_t h
	    = JumpArcHeight(GlideLength, MotionDistance({ GroundX, GroundY }, { TargetX, TargetY }), scale);
	if (Fighter != nullptr) Fighter->SetLift(h, true);
}

void Fivra_TBattleMotion::SetScreenPos(std::int32_t x, std::int32_t y)
{
	ScreenX = x;
	ScreenY = y;
}

void Fivra_TBattleMotion::SetScroll(std::int32_t x, std::int32_t y)
{
	ScrollX = x;
	ScrollY = y;
}

void Fivra_TBattleMotion::SetTarget(std::int32_t x, std::int32_t y)
{
	TargetX = x;
	TargetY = y;
}

void Fivra_TBattleMotion::PlaceForFollow(std::int32_t x, std::int32_t y)
{
	// Without a battle ground the halves of the default 800 by 600 view are used. On a followed
	// axis the passed coordinate is ignored: the fighter stands at the view's centre and its
	// ground position is derived from that.
	const std::int32_t halfW = Fivra_BattleGround != nullptr ? Fivra_BattleGround->ViewWidth / 2 : 400;
	const std::int32_t halfH = Fivra_BattleGround != nullptr ? Fivra_BattleGround->ViewHeight / 2 : 300;
	ScreenX = FollowX == 0 ? halfW : x - ScrollX;
	ScreenY = FollowY == 0 ? halfH : y - ScrollY;
	GroundX = ScreenX + ScrollX;
	GroundY = ScreenY + ScrollY;
}

// Every record turns as an ordinary one: the direction-free codes of a mode-4 record need a
// per-direction table that nothing gives (searched "MotionCodeForDirection" and mode 4).
std::uint8_t TurnFramePose(const TSkillMotionRec &rec, int frame, std::uint8_t facing, bool Mirror)
{
	if (frame < 1 || static_cast<std::size_t>(frame) >= rec.Frames.size()) return 0;
	const std::uint8_t pose = rec.Frames[static_cast<std::size_t>(frame)].FramePose;
	const int dir = pose & 7;
	// The low three bits of a pose are its direction, recorded for facing 6, which leaves it
	// unchanged. For facing 4, direction 6 becomes (6 + 8 - 2) % 8 = 4.
	int turned = (dir + 8 - (6 - facing % 8)) % 8;
	// Inside the mirror range, both ends included, the rotation is replaced: facings 4 to 7 keep
	// the recorded direction and 0 to 3 reflect it, so 2 becomes 6. A 0 at either end switches the
	// range off.
	if (Mirror && rec.MirrorFrom != 0 && rec.MirrorTo != 0 && frame >= rec.MirrorFrom && frame <= rec.MirrorTo)
		turned = facing % 8 >= 4 ? dir : (8 - dir) % 8;
	return static_cast<std::uint8_t>((pose & ~7) | turned);
}

void BuildMotionFromRecord(Fivra_TBattleMotion &m, const TSkillMotionRec &rec, std::uint8_t facing, MotionPoint start,
    MotionPoint ownFinal, MotionPoint targetFinal, bool Mirror)
{
	m.Reset();
	m.Facing = facing % 8;
	const auto &offsets = rec.KeyOffsets[m.Facing];
	const int keys = std::min<int>(rec.KeyCount, static_cast<int>(offsets.size()) - 1);
	// A zero first offset means the action starts on the fighter's own spot, so all key points are
	// laid out from its final position; otherwise they are laid out around the target's.
	const MotionPoint base = keys >= 1 && offsets[1] == MotionPoint {} ? ownFinal : targetFinal;
	m.KeyCount = std::max(keys, 0);
	for (int k = 1; k <= m.KeyCount; ++k)
		m.KeyPoints[static_cast<std::size_t>(k)]
		    = { base.x + offsets[static_cast<std::size_t>(k)].x, base.y + offsets[static_cast<std::size_t>(k)].y };
	const int frames = std::min<int>(rec.FrameCount, static_cast<int>(rec.Frames.size()) - 1);
	m.LastFrame = frames;
	for (int k = 1; k <= frames; ++k) {
		const SkillMotionFrame &f = rec.Frames[static_cast<std::size_t>(k)];
		// The wait is unsigned in the record. Capping it keeps a huge value from turning negative,
		// which FrameStep would take as no wait at all.
		m.StepWait[static_cast<std::size_t>(k)]
		    = static_cast<std::int32_t>(std::min<std::uint32_t>(f.FrameWait, 0x7FFFFFFF));
		m.StepSpeed[static_cast<std::size_t>(k)] = f.FrameSpeed;
		m.FramePoses[static_cast<std::size_t>(k)] = TurnFramePose(rec, k, m.Facing, Mirror);
		m.FrameActions[static_cast<std::size_t>(k)] = f.FrameAction;
	}
	m.ApproachKind = rec.ApproachKind;
	m.LeaveKind = rec.LeaveKind;
	m.ApproachArc = rec.ApproachArc;
	m.LeaveArc = rec.LeaveArc;
	m.GroundX = start.x;
	m.GroundY = start.y;
	m.FinalX = ownFinal.x;
	m.FinalY = ownFinal.y;
	m.YMode = rec.HeightMode;
	m.YPathCount = std::min<int>(rec.HeightPointCount, static_cast<int>(rec.HeightPoints.size()) - 1);
	for (int k = 1; k <= m.YPathCount; ++k) {
		const MotionPoint p = rec.HeightPoints[static_cast<std::size_t>(k)];
		m.YPath[static_cast<std::size_t>(k)] = { 2 * ownFinal.x - p.x, p.y }; // x mirrored around the final position
	}
	// A path needs two points to form a segment; position 0 makes UpdateDrawY skip it.
	m.YPathPos = m.YPathCount >= 2 ? 1 : 0;
	const int segs = std::min<int>(rec.HeightSegCount, static_cast<int>(rec.HeightSegs.size()) - 1);
	for (int k = 1; k <= segs && k <= 20; ++k) {
		m.YKeyFrom[static_cast<std::size_t>(k)] = rec.HeightSegs[static_cast<std::size_t>(k)].HeightSegFrom;
		m.YKeyTo[static_cast<std::size_t>(k)] = rec.HeightSegs[static_cast<std::size_t>(k)].HeightSegTo;
	}
	// Reset leaves WaitingAtKey and LastElapsed alone, so a reused object has to drop them here,
	// or the new motion's first step would lose time to an old wait.
	m.Gliding = 0;
	m.WaitingAtKey = 0;
	m.LastElapsed = 0;
}

// Effect 42 with code 5 gives "S42U", and 100012 with code 1 gives "AJ12L". Codes above 10 add no
// direction.
std::string MakeEffectPicName(std::int64_t effectNo, std::uint8_t dirCode)
{
	static constexpr const char *kTokens[] = { "", "L", "R", "F", "B", "U", "D", "RU", "RD", "LU", "LD" };
	const std::string token = dirCode <= 10 ? kTokens[dirCode] : "";
	if (effectNo > 99999) return "AJ" + std::to_string(effectNo - 100000) + token;
	return "S" + std::to_string(effectNo) + token;
}

SpriteDir DirCodeToSpriteDir(std::uint8_t code)
{
	static constexpr std::uint8_t kDirs[] = { 8, 2, 6, 8, 8, 0, 4, 7, 5, 1, 3 };
	return SpriteDir { code <= 10 ? kDirs[code] : std::uint8_t { 8 } };
}

// Undoes DirCodeToSpriteDir for the codes that have a direction of their own. Codes 0, 3 and 4
// share the value 8 there, so they come back as 0.
std::uint8_t SpriteDirToDirCode(SpriteDir dir)
{
	static constexpr std::uint8_t kCodes[] = { 5, 9, 1, 10, 6, 8, 2, 7 };
	return DirValue(dir) < 8 ? kCodes[DirValue(dir)] : 0;
}

} // namespace orvel
