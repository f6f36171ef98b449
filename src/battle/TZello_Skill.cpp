// The skill performance: creation, the per-frame order, the frame-or-time and window rules,
// the screen effects, the actor motion with its close-up and camera, the strike, the
// targets' reactions, the timed hit numbers and the end.
#include "battle/TZello_Skill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "actors/LookDigits.h"
#include "actors/TEquip.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/PerformanceHooks.h"
#include "battle/PresentationPorts.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "battle/TZello_Skill_Sounds.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "platform/Clock.h"
#include "rules/InterfaceHooks.h"
#include "world/Facings.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Light_Effects.h"
#include "world/MapHost.h"

namespace orvel {

namespace {

// Plays one skill action from its first frame to the return to rest. The constructor looks up the
// skill and its motion, sets up the actor's first motion set and the targets' second one, and
// takes the cost. Update then steps the camera, actor, strike, screen effects and end test in that
// order. MotionStage follows the actor (0 performing, 1 going back, 2 camera going home, 3 done)
// and PhaseNo the strike (1 waiting, 2 reactions, 3 returning, 4 over). An actor with FirstActor
// set holds the stage and drives camera and reactions; others run a shorter course. DoneFlag marks
// the end, including a refused start.
constexpr std::int32_t kMaxIndex = 2000;
constexpr std::int32_t kScreenW = 800, kScreenH = 600;

// These skills play even when the actor has no HP, and Update runs no strike for them.
bool IsSkill60001Group(std::uint16_t S) { return S == 60001 || S == 60002 || S == 60047; }

bool IsOwnKind(const TFightHum &F) { return F.Kind == 1 || F.Kind == 2 || F.Kind == 4 || F.Kind == 24; }

double NowMs() { return static_cast<double>(platform::TickCount()); }

constexpr std::uint16_t kReboundMotionA = 60011, kReboundMotionB = 65090;

// Lights of the hit fighter and of the hit back face the other way on side 1: variants
// 1 and 2 trade places.
std::uint8_t SideTurnedVariant(std::uint8_t Side, std::uint8_t Variant)
{
	return Side == 1 && (Variant == 1 || Variant == 2) ? static_cast<std::uint8_t>(3 - Variant) : Variant;
}

const rSkillRec *SkillRecordOf(std::uint32_t Id)
{
	// Ids above 65535 are refused before the cast, which would otherwise turn 65537 into skill 1.
	// A record whose own Id is 0 counts as missing.
	if (FSkill == nullptr || Id == 0 || Id > 65535) return nullptr;
	const rSkillRec &r = FSkill->GetSkillRecord(static_cast<std::uint16_t>(Id));
	return r.Id != 0 ? &r : nullptr;
}

std::uint8_t KindOf(std::uint32_t Id)
{
	const rSkillRec *r = SkillRecordOf(Id);
	return r != nullptr ? r->Byte29 : 0;
}

// How many hit moments a motion has room for in the fighters' hit lists.
std::int32_t HitMoments(const TSkillMotionRec &M)
{
	// Hit entries count from 1, so the last usable index is the size less one; the record's own
	// count is trusted no further than that or 10.
	return std::min<std::int32_t>({ M.DamageHitCount, 10, static_cast<std::int32_t>(M.DamageHits.size()) - 1 });
}

std::int32_t LightCount(const TSkillMotionRec &M)
{
	return std::min<std::int32_t>({ M.EffectCount, 10, static_cast<std::int32_t>(M.Effects.size()) - 1 });
}

void FaceTarget(TFightHum &T, std::uint8_t D)
{
	// The facing is also stored in the second motion set because SetupReactionEffects reads it
	// there for the main target. It must therefore be set before the reactions are assigned.
	T.Heading = D;
	T.MotionSets[1]->Motion.Facing = D;
}

// The motion a fighter's first set plays moves the fighter itself.
class FighterMover final : public PresentFighter {
public:
	explicit FighterMover(TFightHum &F, Fivra_TBattleMotion &M)
	    : f_(F)
	    , m_(M)
	{
	}
	void SetDrawnPos(std::int32_t, std::int32_t) override
	{
		// The drawn position passed in is ignored: the fighter stands on the ground point and its
		// height goes through SetLift.
		f_.PosX = m_.GroundX;
		f_.PosY = m_.GroundY;
	}
	std::uint8_t BaseFacing() const override { return m_.Facing; }
	// The low three bits of Motion are the direction and the rest the pose: pose 42 turned to 5
	// becomes 40 + 5 = 45.
	void SetFacing(std::uint8_t facing) override { f_.SetMotion(static_cast<std::uint8_t>((f_.Motion & ~7) | (facing % 8))); }
	std::uint8_t Facing() const override { return f_.Motion % 8; }
	// The action byte is the pose the figure is drawn with (255 running, 4 the jump).
	void SetAction(std::uint8_t action) override { f_.PoseVariant = action; }
	std::uint8_t Action() const override { return f_.PoseVariant; }
	void SetAnimSpeed(double speed) override { f_.SetSpeed(speed); }
	void SetLift(std::int32_t height, bool inAir) override
	{
		f_.AirHeight = height;
		f_.InAir = inAir ? 1 : 0;
	}
	bool AcceptsJumpPose() const override { return false; }
	void Arrived() override { }

private:
	TFightHum &f_;
	Fivra_TBattleMotion &m_;
};

// On the path while it runs along the ground, else in the air above the ground point.
void PlaceOnMotionPath(TFightHum &A, Fivra_TBattleMotion &M)
{
	// Must come first, because the lift is the difference between the drawn and the ground height
	// on screen.
	M.UpdateDrawY();
	const std::int32_t lift = M.DrawY - M.ScreenY;
	if (std::abs(lift) < 1) {
		A.PosX = M.GroundX;
		A.PosY = M.GroundY;
		A.InAir = 0;
		A.AirHeight = 0;
	} else {
		// DrawX and DrawY are screen points, so the scroll is added to get back to field
		// coordinates. AirHeight keeps the signed lift, negative when the figure is above the
		// ground.
		A.PosX = M.DrawX + M.ScrollX;
		A.PosY = M.DrawY + M.ScrollY;
		A.InAir = 1;
		A.AirHeight = lift;
	}
}

// A monster of a standing form that takes no hurt motion (NPC record byte 34 = 1, form 2, 3,
// 5 or 6).
bool HoldsNpcStance(const TFightHum &F)
{
	// Fighters of the four own kinds are ruled out before their Id is used as an NPC number.
	if (IsOwnKind(F) || FNpc == nullptr) return false;
	const rNpcRec &npc = FNpc->GetNpcRecord(static_cast<std::uint16_t>(F.Id));
	const std::uint8_t form = npc.Byte89;
	return npc.Id != 0 && npc.Byte34 == 1 && (form == 2 || form == 3 || form == 5 || form == 6);
}

} // namespace

void FollowMotionPath(TFightHum &A, Fivra_TBattleMotion &M)
{
	PlaceOnMotionPath(A, M);
	// The position is followed in every phase, but pose, override and speed come from the record
	// just while phase 1 plays.
	if (M.Phase != 1) return;
	const std::int32_t frame = M.ShownFrame();
	A.Motion = M.PoseAt(frame);
	A.PoseOverride = M.ActionAt(frame);
	A.SetSpeed(M.SpeedAt(frame));
}

void TakeReactionCodes(TFightHum &F, Fivra_TBattleMotion &M, bool NpcStance)
{
	if (M.Phase != 1) return;
	if (NpcStance) {
		// Standing monsters show one fixed pose by side, whatever the frame says: 30 for sides 1
		// and 4, 31 for side 2.
		if (F.Side == 1 || F.Side == 4) F.Motion = 30;
		else if (F.Side == 2) F.Motion = 31;
		F.PoseOverride = 255;
		return;
	}
	const std::int32_t f = M.Frame;
	const std::uint8_t code = M.PoseAt(f);
	// Codes 96 to 111 are not shown as poses. The figure keeps the previous frame's pose, and
	// SequenceCounter counts the milliseconds since such a code was first met; a stamp of 0 means
	// that count has not begun.
	if (code >= 96 && code <= 111 && f > 0) {
		F.Motion = M.PoseAt(f - 1);
		F.PoseOverride = M.ActionAt(f - 1);
		const std::uint32_t now = platform::TickCount();
		if (M.SequenceStamp == 0) M.SequenceStamp = now;
		F.SequenceCounter = static_cast<std::int32_t>(now - M.SequenceStamp);
	} else {
		// Reaction 60031 stays on the pose of frame 1 however far its frames run.
		const std::int32_t shown = F.ActionSkill == 60031 ? 1 : f;
		F.Motion = M.PoseAt(shown);
		F.PoseOverride = M.ActionAt(shown);
		F.SequenceCounter = 0;
	}
	F.SetSpeed(M.SpeedAt(f));
}

bool IsCameraFixedSkill(std::uint16_t Id, bool MapBattleZoomed)
{
	// Once the close-up is on, no skill counts as fixed and the camera may follow again.
	if (MapBattleZoomed) return false;
	static constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 12> kFixed { {
	    { 10001, 10012 }, { 10015, 10016 }, { 10018, 10020 }, { 10023, 10027 }, { 10050, 10050 }, { 12100, 12100 },
	    { 13100, 13100 }, { 15996, 15996 }, { 60001, 60002 }, { 60021, 60021 }, { 60041, 60041 }, { 60045, 60046 } } };
	// Both ends of a range belong to it: 10012 is fixed, 10013 is not.
	return std::any_of(kFixed.begin(), kFixed.end(), [Id](const auto &r) { return Id >= r.first && Id <= r.second; });
}

SkillFacings SkillPhaseFacings(const TFightHum &A, const TFightHum &T, bool Self, std::uint8_t FacingByte)
{
	// A self-cast faces only 2 or 6 on a field with a left-right flag; no field value or
	// message gives that flag (searched "left-right" and the field's values), so none has it.
	if (Self) {
		// A fighter acting on itself keeps its present direction, and as it is also the target
		// both values are equal.
		const std::uint8_t d = A.Motion % 8;
		return { d, d };
	}
	// Large fighters face by cells, diagonally.
	if (A.BodySize > 1 && FacingByte == 1)
		return { static_cast<std::uint8_t>((9 - DiagonalDirTo(A.CellX, A.CellY, T.CellX, T.CellY)) % 8),
			static_cast<std::uint8_t>((9 - DiagonalDirTo(T.CellX, T.CellY, A.CellX, A.CellY)) % 8) };
	std::uint8_t d = FacingToward8(A.PosX, A.PosY, T.PosX, T.PosY);
	// Facing byte 8 allows odd directions, so an even one moves up by one: 2 becomes 3 and the
	// target gets (3 + 4) % 8 = 7. The highest even value is 6, so the sum stays within 0 to 7.
	if (FacingByte == 8 && d % 2 == 0) d = static_cast<std::uint8_t>(d + 1);
	return { d, static_cast<std::uint8_t>((d + 4) % 8) };
}

// ---- Creation and end.

TZello_Skill::TZello_Skill(AttackField &Field, std::int32_t Actor, std::uint16_t SkillNo, std::int32_t Target)
    : field_(Field)
{
	StrikeDone = 0;
	TimedHits.fill(0);
	ActorSlot = Actor;
	TargetSlot = Target;
	Skill = SkillNo;
	// Null for an unknown skill; the index then stays 0 and the range test further down refuses
	// the action.
	skill_ = SkillRecordOf(Skill);
	SkillIdx = FSkill != nullptr && skill_ != nullptr ? FSkill->IndexOfId(Skill) : 0;
	if (skill_ != nullptr && Fivra_MotionSkill != nullptr) {
		MotionIdx = Fivra_MotionSkill->MotionIndex(skill_->MotionNo);
		motion_ = Fivra_MotionSkill->Find(skill_->MotionNo);
	}
	if (motion_ != nullptr) {
		// Param3 names the motion that hit fighters play; 0 means the skill brings no reaction of
		// its own.
		LinkedMotionId = motion_->Param3;
		LinkedMotionIndex = LinkedMotionId != 0 ? Fivra_MotionSkill->MotionIndex(LinkedMotionId) : 0;
		linked_ = LinkedMotionId != 0 ? Fivra_MotionSkill->Find(LinkedMotionId) : nullptr;
		// LayerPos is the first place, counted from 1, where the draw order holds a 1; it keeps
		// its initial value if there is none.
		for (std::size_t n = 1; n < motion_->EffectDrawOrder.size(); ++n)
			if (motion_->EffectDrawOrder[n] == 1) {
				LayerPos = static_cast<std::uint8_t>(n);
				break;
			}
	}
	TFightHum *a = ActorFighter();
	TFightHum *t = Fighter(TargetSlot);
	if (a != nullptr) ActorSide = a->Side;
	if (t != nullptr) TargetSide = t->Side;
	// Nothing on a fighter has been changed up to here, so a refused action ends without having
	// taken SP or marked targets.
	if (MotionIdx <= 0 || MotionIdx > kMaxIndex || SkillIdx <= 0 || SkillIdx > kMaxIndex || a == nullptr || motion_ == nullptr) {
		DoneFlag = 1;
		return;
	}
	// An actor without HP may still play the 60001 group and 60041.
	if (!IsSkill60001Group(Skill) && a->Hp <= 0 && Skill != 60041) {
		DoneFlag = 1;
		return;
	}
	// The actor's action lights start over, keeping the pictures they name.
	for (LazyLight &light : a->MotionSets[0]->Lights)
		light.RenewKeepingPicture(static_cast<std::uint8_t>(ActorSlot));
	a->MotionSets[0]->Sound.Clear();
	a->MotionSets[1]->Sound.Clear();
	if (Skill == 60041 && skill_->Byte29 == 12) {
		a->Fallen = 1;
		if (!IsOwnKind(*a) && FightManage != nullptr) FightManage->Host().Notice(a->Name + " escaped", 1200);
	}
	DoneFlag = 0;
	// Kept before Begin, as the motion changes the speed from then on; the destructor puts it
	// back. A refused action leaves it empty and restores nothing.
	ActorSpeedKept = a->Speed;
	// The next three calls depend on each other: Begin sets the facings, MarkTargets sets
	// AttackBusy, and AssignReactions works on the fighters that have AttackBusy and uses those
	// facings.
	Begin();
	MarkTargets(*a);
	AssignReactions();
	a->ActionBusy = 1;
	TakeCosts(*a);
	const bool zoomOn = Performance().BattleSwitch && Performance().BattleSwitch() == 0;
	// The horizontal distance at the start is the yardstick for the close-up: UpdateZoom measures
	// how much of it the actor has covered.
	if (zoomOn && HoldsStage() && t != nullptr) ApproachDistance = std::abs(a->PosX - t->PosX);
}

TZello_Skill::~TZello_Skill()
{
	// The motion drove the actor's walking speed; a fallen actor keeps its fall pose in the
	// return to rest, which would leave that speed behind.
	if (TFightHum *a = field_.Fighter(ActorSlot); a != nullptr && ActorSpeedKept) a->SetSpeed(*ActorSpeedKept);
	ReturnFighterToRest(field_, ActorSlot);
	// A fighter that acted on itself is returned to rest once, not twice.
	if (TargetSlot != ActorSlot) ReturnFighterToRest(field_, TargetSlot);
	if (TFightHum *a = Fighter(ActorSlot)) a->MotionSets[0]->Motion.Fighter = nullptr;
}

void TZello_Skill::BeforeFree()
{
	if (TFightHum *a = ActorFighter()) a->LeaveBattle();
}

TFightHum *TZello_Skill::Fighter(std::int32_t Slot) const
{
	// Inactive fighters are reported as null. The destructor, Update and Finish ask field_
	// directly for the actor where they must also reach an inactive one.
	TFightHum *f = field_.Fighter(Slot);
	return f != nullptr && f->Active != 0 ? f : nullptr;
}

bool TZello_Skill::HoldsStage() const
{
	const TFightHum *a = ActorFighter();
	// FirstActor is set while the round results are read, before the action starts. It decides
	// between StepStrike and StepStrikeClassic and who moves the camera.
	return a != nullptr && a->FirstActor != 0;
}

std::int32_t TZello_Skill::ActorFrame() const
{
	const TFightHum *a = ActorFighter();
	return a != nullptr ? a->MotionSets[0]->Motion.Frame : 0;
}

// The field marks the fighters the skill's area reaches from the result's target cell;
// each becomes a target of this action. The result's own target always is one.
void TZello_Skill::MarkTargets(TFightHum &A)
{
	TFightField *field = Battle();
	if (field == nullptr) return;
	// The call leaves its answer in HitFlag. The loop turns each mark into AttackBusy and clears
	// it, so the next action doesn't find marks of this one.
	field->CollectSkillTargets(1, A.ActionCellX, A.ActionCellY, A.ActionCellX, A.ActionCellY, A.SkillLevel, ActorSlot, SkillIdx);
	for (std::int32_t s = 0; s < FieldSlots; ++s) {
		TFightHum &f = field->Fighter(s);
		if (f.HitFlag == 0) continue;
		f.HitFlag = 0;
		f.AttackBusy = 1;
	}
	if (TFightHum *t = Fighter(TargetSlot); t != nullptr && TargetSlot != 0) t->AttackBusy = 1;
}

void TZello_Skill::TakeCosts(TFightHum &A)
{
	// Skills of class 8 cost nothing and leave attribute 66 alone as well.
	if (skill_->Class == 8) return;
	// A share of a maximum SP of 0 falls back on the record's fixed cost, as everywhere else.
	const std::int32_t sp = skill_->SpPercent != 0 ? FSkill->GetSkillSpCost(skill_->Id, A.MaxSp) : skill_->SpCost;
	// Code 26 is SP and mode 1 a loss, the counterpart of code 25 for HP in HitActorBack.
	if (sp != 0) A.ApplyAmount(26, 1, sp);
	if (!IsOwnKind(A)) return;
	if (FSkill != nullptr && FSkill->HasSkillWord122(Skill)) A.SetAttr(66, 0, 0);
}

void TZello_Skill::Begin()
{
	TFightHum *a = ActorFighter();
	TFightHum *t = Fighter(TargetSlot);
	if (a == nullptr) return;
	// Remembered so that StepActorSequence can tell an actor that falls during the action from one
	// already in a fall motion.
	SeenMotion = a->Motion;
	if (HoldsStage() && t != nullptr) t->HitMotionIndex = MotionIdx;
	if (t != nullptr) {
		SetupSkillLights(*a);
		SetupSkillSounds(*a);
		SetupSkillMotion(*a, *t);
	}
	ResetSteps();
	// ResetSteps clears this flag, so it has to be set afterwards; without it Update returns at
	// once.
	ActiveFlag = 1;
	if (HoldsStage() && Fivra_BattleGround != nullptr) {
		Fivra_BattleGround->FillScript(*motion_, a->Side == 1);
		Fivra_BattleGround->ResetScript();
	}
	// Stamped after the set-up, so values given in milliseconds don't include the time spent
	// preparing.
	StartTime = StartTime2 = NowMs();
}

void TZello_Skill::ResetSteps()
{
	ActiveFlag = DarkenIn = DarkenOut = MotionStage = 0;
	PhaseNo = 1;
	ShakeX = ShakeY = 0;
	WindowStarted.fill(0);
	// Each window gets the present time as its start. That suits windows that open by time; one
	// that opens by frame gets a new stamp when its frame comes.
	WindowStart.fill(NowMs());
	EffectState.fill(0);
	TrailState = 0;
	if (TFightHum *a = ActorFighter()) {
		a->MotionSets[0]->Sound.RestartTimers();
		for (std::int32_t i = 1; i <= LightCount(*motion_); ++i)
			a->MotionSets[0]->Lights[static_cast<std::size_t>(i)]->Restart();
	}
}

// The actor turns to the target; the record is copied into its first motion set.
void TZello_Skill::SetupSkillMotion(TFightHum &A, TFightHum &T)
{
	Fivra_TBattleMotion &m = A.MotionSets[0]->Motion;
	const SkillFacings f = SkillPhaseFacings(A, T, ActorSlot == TargetSlot, skill_->Byte114);
	const std::uint8_t d = f.Actor;
	A.Heading = d;
	m.Fighter = nullptr;
	// The path starts at the actor's own place and aims at the target's; MoveToTarget later brings
	// the actor back.
	BuildMotionFromRecord(m, *motion_, d, { A.PosX, A.PosY }, { A.PosX, A.PosY }, { T.PosX, T.PosY });
	m.FighterSlot = static_cast<std::uint8_t>(ActorSlot);
	// A target without HP is not turned, nor is an actor that is its own target.
	if (T.Hp > 0 && ActorSlot != TargetSlot) FaceTarget(T, f.Target);
	// Actor and target stop bobbing, and with them a player's partners or a partner's owner.
	for (const TFightHum *still : { &A, &T }) {
		const bool player = still->Kind == 1 || still->Kind == 2, partner = still->Kind == 4;
		for (std::int32_t s = 1; s < FieldSlots; ++s)
			if (TFightHum *g = Fighter(s); g != nullptr && ((player && g->OwnerId == still->Id) || (partner && g->Id == still->OwnerId)))
				g->NoBob = 1;
	}
	A.NoBob = 1;
	T.NoBob = 1;
}

void TZello_Skill::SetupSkillSounds(TFightHum &A)
{
	SoundSetup with;
	with.Phase = SoundPhase::Skill;
	with.Own = motion_;
	with.Self = TargetSlot == ActorSlot;
	if (const TFightHum *t = Fighter(TargetSlot)) with.TargetSameSide = t->Side == A.Side;
	with.SkillClass = skill_->Class;
	with.SkillId = skill_->Id;
	SetupActionSounds(A.MotionSets[0]->Sound, A, *motion_, with);
}

// Each light of the record at its path's first point, turned by the actor's facing.
void TZello_Skill::SetupSkillLights(TFightHum &A)
{
	TFightHum *t = Fighter(TargetSlot);
	if (t == nullptr || A.Active == 0) return;
	const SkillFacings f = SkillPhaseFacings(A, *t, ActorSlot == TargetSlot, skill_->Byte114);
	const std::uint8_t d = f.Actor;
	A.Heading = d;
	if (ActorSlot != TargetSlot) FaceTarget(*t, f.Target);
	for (std::int32_t i = 1; i <= LightCount(*motion_); ++i) {
		const SkillEffectEntry &e = motion_->Effects[static_cast<std::size_t>(i)];
		Fivra_TLight &light = *A.MotionSets[0]->Lights[static_cast<std::size_t>(i)];
		const auto &path = e.EffectPaths[d];
		// Path points count from 1 and the light holds 200 at most, so the record's count is cut
		// to both limits.
		const std::int32_t points = std::min<std::int32_t>({ e.EffectPointCount, 200, static_cast<std::int32_t>(path.size()) - 1 });
		// From 100 up the code means screen placement and its last two digits are the play mode:
		// 103 is mode 3 placed on the screen.
		const bool absolute = e.EffectModeCode >= 100;
		// Lights of a motion that starts where the actor stands go with the actor.
		const auto &steps = motion_->KeyOffsets[d];
		const bool fromActor = motion_->KeyCount >= 1 && steps.size() > 1 && steps[1] == SkillPoint {};
		// Path points are offsets from this base: the middle of the 800 x 600 screen, the actor if
		// the motion's first step for this direction is zero, or else the target.
		const MotionPoint base = absolute ? MotionPoint { 400, 300 } : fromActor ? MotionPoint { A.PosX, A.PosY } : MotionPoint { t->PosX, t->PosY };
		for (std::int32_t j = 1; j <= points; ++j)
			light.Path[static_cast<std::size_t>(j)] = A.ChosenSkill == 60003
			    ? MotionPoint { t->PosX, t->PosY - 50 }
			    : MotionPoint { base.x + path[static_cast<std::size_t>(j)].x, base.y + path[static_cast<std::size_t>(j)].y };
		light.PathCount = points;
		light.PicBaseName = MakeEffectPicName(
		    e.EffectPicNo, SkillLightVariant(e.EffectDir, d, motion_->EffectMirrorFrom, motion_->EffectMirrorTo, e.EffectDelay));
		// A light without points starts at the base itself, since Path[1] would hold nothing of
		// this skill.
		const MotionPoint at = points >= 1 ? light.Path[1] : base;
		const std::int32_t scrollX = Battle() != nullptr ? Battle()->ScrollX : 0;
		const std::int32_t scrollY = Battle() != nullptr ? Battle()->ScrollY : 0;
		light.Setup(e.EffectEndFrame, e.EffectFirstFrame, e.EffectLastFrame, at.x, at.y, scrollX, scrollY, e.EffectLevel,
		    e.EffectSpeed, e.EffectFrameTime, e.EffectPlayMode, static_cast<std::uint8_t>(e.EffectModeCode % 100),
		    e.EffectDelay, 0);
		light.TargetSlot = static_cast<std::uint8_t>(TargetSlot);
		// A light placed by its own points stands still on the screen while the camera moves.
		light.ScreenFixed = absolute ? 1 : 0;
		// The 60003 lights start 400 ms before their entry's time.
		if (A.ChosenSkill == 60003) light.Delay = e.EffectDelay - 400;
		// These two pictures start the actor's cut-in. Their path is cut to its first point, and
		// Side is 1 for directions 0 to 3 and 2 for 4 to 7.
		if (light.PicBaseName == "S60000" || light.PicBaseName == "S60001") {
			A.CutInOn = 1;
			A.CutInFrame = A.CutInShownFrame = 0;
			A.CutInStamp = 0;
			light.PathCount = 1;
			light.Side = static_cast<std::uint8_t>(d / 4 + 1);
		}
	}
	// The skill banner ("Ln" + a banner number of the skill record): no field of the record
	// holds that number (searched the record layout, "banner" and "Ln"), so no banner shows.
	A.BannerName.clear();
	if (Battle() != nullptr) Battle()->BannerOn = 0;
	// A joint attack of three turns its first three lights by the actor's half.
	if (Battle() != nullptr && Battle()->ComboCount >= 3 && Battle()->ComboCount <= 5) {
		// The interface call is made unless the skill is the one numbered 11000 plus the attacker
		// count, for example 11003 with three.
		if (Skill != 11000 + Battle()->ComboCount) ShowMainInterface(1, false);
		if (Battle()->ComboCount == 3 && LightCount(*motion_) >= 3) {
			const std::uint8_t half = static_cast<std::uint8_t>(d / 4 + 1);
			A.MotionSets[0]->Lights[1]->Side = A.MotionSets[0]->Lights[2]->Side = half;
			// The third light takes the opposite half: 3 - 1 = 2 and 3 - 2 = 1.
			A.MotionSets[0]->Lights[3]->Side = static_cast<std::uint8_t>(3 - half);
		}
	}
}

std::uint8_t LightVariantOfDirection(std::uint8_t Facing)
{
	static constexpr std::array<std::uint8_t, 8> kVariant { 5, 9, 1, 10, 6, 8, 2, 7 };
	return kVariant[Facing % 8];
}

// The inverse of LightVariantOfDirection: variant 10 gives 3, and direction 3 gives variant 10
// again. The answer 8 marks a variant without direction. Change one table and the other must
// follow.
std::uint8_t LightVariantCount(std::uint8_t Variant)
{
	switch (Variant) {
	case 1: return 2;
	case 2: return 6;
	case 5: return 0;
	case 6: return 4;
	case 7: return 7;
	case 8: return 5;
	case 9: return 1;
	case 10: return 3;
	default: return 8;
	}
}

std::uint8_t SkillLightVariant(std::uint8_t Variant, std::uint8_t Facing, std::uint8_t RangeFrom, std::uint8_t RangeTo, std::int32_t Delay)
{
	const std::uint8_t count = LightVariantCount(Variant);
	// Variants without a direction look the same from every side and are returned as they are.
	if (count >= 8) return Variant;
	if (RangeFrom != 0 && RangeTo != 0) {
		// With a range given, lights whose delay lies inside it are mirrored, and just for facings
		// 0 to 3. Variant 9 has place 1, so it becomes place 8 - 1 = 7, which is variant 7.
		if (Delay < RangeFrom || Delay > RangeTo || Facing % 8 >= 4) return Variant;
		return count == 0 ? Variant : LightVariantOfDirection(static_cast<std::uint8_t>(8 - count));
	}
	// Without a range the picture turns with the actor. Variant 2 has place 6: at facing 2 this is
	// (2 + 14 - 6) % 8 = 2, variant 1; at facing 6 it comes to 6 and stays variant 2. The 14 keeps
	// the sum from going negative.
	return LightVariantOfDirection(static_cast<std::uint8_t>((Facing % 8 + 14 - count) % 8));
}

// ---- Timing rules.

bool TZello_Skill::IsFrameOrTimeReached(std::int32_t Frame, std::int32_t Value) const
{
	// One number serves two units: 40 means frame 40, while 400 means 400 ms since the start. 0
	// lies outside 1 to 100, so it counts as a time and is reached at once.
	if (Value >= 1 && Value <= 100) return Frame >= Value;
	return NowMs() - StartTime >= Value;
}

bool TZello_Skill::IsFrameOrTimeReached2(std::int32_t Frame, std::int32_t Value) const
{
	// The same rule on the second stamp, which ApplyHits uses for the hit moments.
	if (Value >= 1 && Value <= 100) return Frame >= Value;
	return NowMs() - StartTime2 >= Value;
}

// Tells whether a screen effect's window is open. Start and end are each a frame (1 to 100) or a
// time, which gives four cases. The call can stamp the window's opening, so it changes state and
// has to be made each frame for the timing to hold.
bool TZello_Skill::IsInWindow(std::int32_t Index, std::int32_t Frame)
{
	if (motion_ == nullptr || Index < 1 || Index > 10 || Index >= static_cast<std::int32_t>(motion_->Hits.size())
	    || Index > motion_->HitCount)
		return false;
	const SkillHitEntry &h = motion_->Hits[static_cast<std::size_t>(Index)];
	const std::int32_t s = h.HitTrigger1, e = h.HitTrigger2;
	const bool sFrame = s >= 1 && s <= 100, eFrame = e >= 1 && e <= 100;
	const std::size_t i = static_cast<std::size_t>(Index);
	const double since = NowMs() - WindowStart[i];
	if (sFrame && eFrame) return s <= Frame && Frame <= e;
	if (sFrame) {
		if (Frame < s) return false;
		// The first call at or past the start frame opens the window, and the end value is then a
		// length: with start 20 and end 500 it stays open for 500 ms after frame 20 was seen.
		if (WindowStarted[i] == 0) {
			WindowStart[i] = NowMs();
			WindowStarted[i] = 1;
			return true;
		}
		return NowMs() - WindowStart[i] <= e;
	}
	// Here the window opens by time, counted from ResetSteps, and closes after the given frame.
	if (eFrame) return since >= s && Frame <= e;
	return since >= s && since <= e;
}

// ---- The per-frame order.

void TZello_Skill::Update()
{
	if (ActiveFlag == 0) return;
	TFightHum *a = field_.Fighter(ActorSlot);
	// An actor that loses its last HP ends the action, except while its rebound motion plays: that
	// motion begins in the very step that takes the HP and must still be seen.
	if (a != nullptr && !IsSkill60001Group(Skill) && a->Hp <= 0 && a->ReboundPlaying == 0 && Skill != 60041) {
		DoneFlag = 1;
		return;
	}
	if (a == nullptr || a->Active == 0) return;
	a->ActionBusy = 1;
	if (HoldsStage()) {
		StepCamera(*a);
		// Comes before the strike step, which moves the fighters that are reacting away from the
		// cells they are put on here.
		PlaceIdleFighters();
	}
	// Has to precede the strike and the screen effects, because both compare their times with the
	// frame this step advances.
	StepActorMotion(*a);
	if (!IsSkill60001Group(Skill) && skill_->Byte29 != 12) {
		if (HoldsStage()) StepStrike();
		else StepStrikeClassic();
	}
	StepScreenEffects(ActorFrame());
	CheckEnd();
}

void TZello_Skill::StepScreenEffects(std::int32_t Frame)
{
	if (motion_ == nullptr) return;
	const std::int32_t last = std::min<std::int32_t>({ motion_->HitCount, 10, static_cast<std::int32_t>(motion_->Hits.size()) - 1 });
	for (std::int32_t i = 1; i <= last; ++i) {
		const std::size_t k = static_cast<std::size_t>(i);
		const bool inside = IsInWindow(i, Frame);
		switch (motion_->Hits[k].HitKind) {
		case 1:
			if (Battle() == nullptr) break;
			if (inside) {
				Battle()->ShakeOn = 1;
				EffectState[k] = 1;
				ShakeX = 21 - WorldRandom(40);
				ShakeY = 21 - WorldRandom(40);
				Battle()->ShakeOffset = { ShakeX, ShakeY };
			} else {
				Battle()->ShakeOn = 0;
				Battle()->ShakeOffset = { 0, 0 };
				EffectState[k] = 0;
			}
			break;
		case 2:
			if (inside) {
				EffectState[k] = 2;
				if (Battle() != nullptr) Battle()->DarkenOn = 1;
				DarkenIn = 1;
				DarkenOut = 0;
				StepDarken(k);
			} else if (EffectState[k] == 2) {
				// After the window shuts, the state stays 2 and the field goes on brightening
				// until StepDarken finds it full and clears the state.
				DarkenIn = 0;
				DarkenOut = 1;
				StepDarken(k);
			}
			break;
		case 3:
			if (inside) {
				EffectState[k] = 3;
				// Old after-images are wiped once, as the window opens. State 3 is what
				// StepActorMotion looks for, and as that step ran earlier in this frame, recording
				// starts with the next one.
				if (TrailState != 2) {
					if (TFightHum *a = ActorFighter()) {
						for (MotionTrail &t : a->MotionSets[0]->Motion.Trail)
							t = {};
						a->MotionSets[0]->Motion.TrailStamp = platform::TickCount();
					}
					TrailState = 2;
				}
			} else if (EffectState[k] == 3) {
				EffectState[k] = 0;
				TrailState = 0;
			}
			break;
		default: break;
		}
	}
}

void TZello_Skill::StepDarken(std::size_t I)
{
	TFightField *field = Battle();
	if (EffectState[I] != 2 || field == nullptr) return;
	std::uint8_t &b = field->Brightness;
	// Closes the effect on the call after brightness reached 255. From 140 that is 23 steps of 5
	// and one more call.
	if (DarkenOut != 0 && b >= 255) {
		EffectState[I] = 0;
		b = 255;
		DarkenIn = DarkenOut = 0;
		field->DarkenOn = 0;
		return;
	}
	if (DarkenIn != 0) b = static_cast<std::uint8_t>(std::max(0, b - (7 + WorldRandom(5))));
	else if (DarkenOut != 0) b = static_cast<std::uint8_t>(std::min(255, b + 5));
	// 140 is the floor. While the window is open the caller sets DarkenIn again each frame, so
	// brightness is pulled back to 140; once it shuts, DarkenOut leads it up.
	if (DarkenIn != 0 && b < 140) {
		b = 140;
		DarkenIn = 0;
		DarkenOut = 1;
	}
}

void TZello_Skill::PlaceIdleFighters()
{
	TFightField *field = Battle();
	if (field == nullptr) return;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		TFightHum *f = Fighter(s);
		// Fighters busy with their own action are left alone, as their motion places them.
		if (f == nullptr || f->ActionBusy != 0 || (f->Side != 1 && f->Side != 2 && f->Side != 4)) continue;
		// A fighter whose reaction has passed its second strike stands; any other idles.
		if (f->MotionSets[1]->Motion.StrikeReached2 != 0)
			f->SetActionKeepFacing(0);
		else
			f->SetIdlePose();
		field->PutOnCell(*f);
	}
}

// ---- Actor motion, close-up and camera.

bool TZello_Skill::UpdateZoom(std::int32_t A, std::int32_t B)
{
	CloseUpView &view = BattleCloseUp();
	const std::int32_t d = A - B;
	// Covering the distance raises the zoom: starting 200 apart and now 50 apart gives (200 - 50)
	// / 200 = 0.75. Outside this case the view goes back to the full screen.
	if (d < ApproachDistance && ApproachDistance > 0) {
		// An actor further off than it started gets no zoom rather than a view wider than the screen.
		view.Zoom = std::max(0.0f, static_cast<float>(ApproachDistance - std::abs(d)) / static_cast<float>(ApproachDistance));
		return true;
	}
	view.Rect = { 0, 0, kScreenW, kScreenH };
	view.Zoomed = false;
	view.Zoom = 0;
	return false;
}

void TZello_Skill::ApplyZoom()
{
	CloseUpView &view = BattleCloseUp();
	// Insets of 100 and 75 at zoom 1 leave 600 x 450, the same 4:3 shape as the screen.
	const std::int32_t dx = static_cast<std::int32_t>(std::nearbyint(100 * view.Zoom));
	const std::int32_t dy = static_cast<std::int32_t>(std::nearbyint(75 * view.Zoom));
	TRect r { dx, dy, kScreenW - dx, kScreenH - dy };
	if (TFightHum *a = ActorFighter(); a != nullptr && Fivra_BattleGround != nullptr) {
		const std::int32_t y = a->ScreenY();
		const std::int32_t g = Fivra_BattleGround->CloseUpPoint.y + Fivra_BattleGround->CloseUpBand;
		// An actor standing below this line shifts the view up by the difference: y 430 against
		// 400 turns top 75 and bottom 525 into 45 and 495.
		if (g > 0 && y > g) {
			if (r.Top > 0) r.Top += g - y;
			if (r.Bottom < kScreenH) r.Bottom += g - y;
		}
	}
	// Back inside the screen on each side that leaves it.
	if (r.Left < 0) {
		// The opposite edge moves by the same amount, so the view keeps its size instead of being
		// squeezed.
		r.Right -= r.Left;
		r.Left = 0;
	}
	if (r.Top < 0) {
		r.Bottom -= r.Top;
		r.Top = 0;
	}
	if (r.Right > kScreenW) {
		r.Left -= r.Right - kScreenW;
		r.Right = kScreenW;
	}
	if (r.Bottom > kScreenH) {
		r.Top -= r.Bottom - kScreenH;
		r.Bottom = kScreenH;
	}
	view.Rect = r;
	view.Zoomed = true;
}

void TZello_Skill::StepCamera(TFightHum &A)
{
	if (Battle() == nullptr || Battle()->CameraMode != 0) return;
	// Once a hit back has set StrikeDone, the camera goes home and the motion's own camera steps
	// are dropped.
	if (StrikeDone != 0) {
		GlideCameraHome(0.15);
		return;
	}
	if (motion_->CameraMode == 2) {
		if (Fivra_BattleGround != nullptr && Fivra_BattleGround->ScriptStep <= Fivra_BattleGround->ScriptCount)
			Fivra_BattleGround->RunCameraScript(ActorFrame());
		return;
	}
	// Mode 2 was handled above; of the rest, modes 0 and 1 use the step list and higher ones leave
	// the camera alone.
	if (motion_->CameraMode > 1) return;
	const std::int32_t steps = std::min<std::int32_t>({ motion_->CameraStepCount, 20, static_cast<std::int32_t>(motion_->CameraSteps.size()) - 1 });
	if (CameraStep > steps || steps < 1) return;
	const SkillCameraStep &s = motion_->CameraSteps[static_cast<std::size_t>(CameraStep)];
	if (const std::optional<ScreenPoint> focus = CameraFocusPoint(A, s.CameraStepFlag)) FocusCamera(*focus);
	// The focus is applied before the test, so each step is shown for at least one frame even if
	// its wait is already over.
	if (IsFrameOrTimeReached(ActorFrame(), s.CameraWait)) ++CameraStep;
}

// 0 and 1 the actor, 2 the target, 3..12 the actor's light (kind - 2), each raised by its
// cell's lift; a kind past 12 names nothing and leaves the camera where it is.
std::optional<ScreenPoint> TZello_Skill::CameraFocusPoint(const TFightHum &A, std::uint8_t Kind) const
{
	if (Kind == 2) {
		const TFightHum *t = Fighter(TargetSlot);
		if (t == nullptr) return std::nullopt;
		return ScreenPoint { t->PosX, t->PosY + t->CellLift() };
	}
	if (Kind >= 3 && Kind <= 12) {
		const Fivra_TLight *light = A.MotionSets[0]->Lights[static_cast<std::size_t>(Kind - 2)].get();
		if (light == nullptr) return std::nullopt;
		return ScreenPoint { light->Pos.x, light->Pos.y + A.CellLift() };
	}
	if (Kind > 12) return std::nullopt;
	return ScreenPoint { A.PosX, A.PosY + A.CellLift() };
}

bool TZello_Skill::CameraAtHome() const
{
	const Fivra_TBattleGround *g = Fivra_BattleGround;
	// Without a battle ground the camera counts as home; otherwise stage 2 would wait for a glide
	// that can't happen.
	return g == nullptr || (g->ViewX == g->RestX && g->ViewY == g->RestY);
}

void TZello_Skill::GlideCameraHome(double Speed)
{
	Fivra_TBattleGround *g = Fivra_BattleGround;
	if (g == nullptr) return;
	// A script glide toward another point gives way to the one home.
	if (g->Gliding != 0 && (g->GlideToX != g->RestX || g->GlideToY != g->RestY)) g->Gliding = 0;
	if (g->Gliding == 0) g->GlideStampX = g->GlideStampY = platform::TickCount();
	g->StartGlide(g->ViewX, g->ViewY, g->RestX, g->RestY);
	g->GlideStep(Speed);
	if (g->GlideDone()) g->Gliding = 0;
}

void TZello_Skill::PointCameraAtActor(const TFightHum &A, const Fivra_TBattleMotion &M)
{
	if (Battle() == nullptr) return;
	const ScreenPoint at = Battle()->ViewOnly() && Fivra_BattleGround != nullptr
	    ? ScreenPoint { Fivra_BattleGround->CloseUpPoint.x, Fivra_BattleGround->CloseUpPoint.y }
	    : ScreenPoint { M.GroundX, M.GroundY + A.CellLift() };
	FocusCamera(at);
}

void TZello_Skill::FocusCamera(ScreenPoint At)
{
	if (Battle() == nullptr) return;
	// Outside a map battle the camera follows freely. In one, a fixed skill holds it still until
	// the close-up is on.
	if (!Battle()->MapBattle() || !IsCameraFixedSkill(Skill, BattleCloseUp().Zoomed)) Battle()->FocusCameraOnPoint(At, ActorSlot);
}

void TZello_Skill::StepActorMotion(TFightHum &A)
{
	Fivra_TBattleMotion &m = A.MotionSets[0]->Motion;
	FighterMover mover(A, m);
	// The mover lives on this call's stack, so the pointer must be cleared again at the end. The
	// cases below leave by break for that reason; a return among them would leave the motion
	// pointing at a dead object.
	m.Fighter = &mover;
	const TFightHum *t = Fighter(TargetSlot);
	const bool zoomOn = Performance().BattleSwitch && Performance().BattleSwitch() == 0;
	if (zoomOn && HoldsStage() && skill_->Word27 == 1 && t != nullptr && UpdateZoom(A.PosX, t->PosX)) ApplyZoom();
	// Each trail window that is open leaves an after-image step.
	for (std::size_t k = 1; k < EffectState.size(); ++k)
		if (EffectState[k] == 3) m.RecordTrail();
	switch (MotionStage) {
	case 0:
		if (m.Phase < 2) {
			m.FollowKeyPoints();
			m.FrameStep();
		}
		FollowMotionPath(A, m);
		StepActorSequence(A);
		// The performance is over when both the path and the frames have run out, whichever takes
		// longer.
		if (m.KeysDone != 0 && m.Finished != 0) {
			m.StrikeReached1 = m.StrikeReached2 = 1;
			MotionStage = 1;
			m.StrikeTime = platform::TickCount();
			A.InAir = 0;
			A.SetIdlePose();
			A.PoseOverride = 255;
			// After the strike the camera's next point is home.
			if (Fivra_TBattleGround *g = Fivra_BattleGround) {
				g->ReturnToRest = 1;
				// Rewrites the script's next point, if there is one, so a camera script still
				// running heads home too.
				if (const std::size_t next = g->ScriptStep + 1u; next < g->ScriptTargetX.size()) {
					g->ScriptTargetX[next] = g->RestX;
					g->ScriptTargetY[next] = g->RestY;
				}
			}
			if (HoldsStage()) {
				for (std::int32_t s = 1; s < FieldSlots; ++s) {
					TFightHum *f = Fighter(s);
					if (f == nullptr || f->LinkSet == 0) continue;
					// Amounts held back until the actor's motion ended are booked now. Clearing
					// LinkSet afterwards makes each count once.
					f->ApplyAmount(f->LinkByteA, f->LinkByteB, f->LinkWord);
					if (f->LinkByteA == 25 || f->LinkByteA == 26) {
						FighterNumber n;
						n.Text = std::to_string(f->LinkWord);
						n.Kind = 3;
						// Of the full-size numbers, style 8 is drawn in the yellow-red font and
						// style 9 in the blue one, so HP and SP can be told apart.
						n.Style = f->LinkByteA == 25 ? 8 : 9;
						n.From = { f->PosX, f->PosY };
						n.To = { f->PosX, f->PosY - 150 };
						AddFighterNumber(*f, n, f->Slot);
					}
					f->LinkSet = 0;
				}
			}
		}
		break;
	case 1:
		// These two skills have no way back: the actor skips the return and the camera wait.
		if (Skill == 60041 || Skill == 60047) {
			if (Skill == 60047) A.HitFlash = 1;
			ActorMotionDone = 1;
			MotionStage = 3;
			break;
		}
		if (CameraAtHome()) m.FollowCamera = 0;
		m.Phase = 2;
		// Phase 3 takes a fighter without the stage out of StepStrikeClassic, which acts in phases
		// 1 and 2.
		if (!HoldsStage() && PhaseNo != 3) PhaseNo = 3;
		m.MoveToTarget(false);
		A.PosX = m.GroundX;
		A.PosY = m.GroundY;
		if (m.Arrived != 0) {
			A.SetIdlePose();
			A.InAir = 0;
			A.AirHeight = 0;
			// The final point is set exactly, as the last step of the way back need not land on
			// it.
			A.PosX = m.FinalX;
			A.PosY = m.FinalY;
			A.PoseOverride = 255;
			MotionStage = 2;
			// Without the stage there is no camera to wait for, so the action finishes here and
			// skips stage 2.
			if (!HoldsStage()) {
				ActorMotionDone = 1;
				MotionStage = 3;
				A.ApplyLookChange(3);
				Finish();
			}
		}
		break;
	case 2:
		if (CameraAtHome()) {
			ActorMotionDone = 1;
			A.ApplyLookChange(3);
			MotionStage = 3;
			break;
		}
		GlideCameraHome(0.6);
		PlaceIdleFighters();
		PointCameraAtActor(A, m);
		break;
	default: break;
	}
	// Counted from ActorRecord because a rebound puts another record's lights into this set,
	// possibly a different number of them.
	for (std::int32_t i = 1; i <= LightCount(*ActorRecord()); ++i)
		A.MotionSets[0]->Lights[static_cast<std::size_t>(i)]->Update(m.Frame);
	A.MotionSets[0]->Sound.Update(m.Frame);
	StepGuardLook(A);
	m.Fighter = nullptr;
}

// The 60001 group counts its frames in steps of 20; the frame that takes the actor into a
// fall motion (87 and on) flashes it once, with the knock-down light except for the escape.
void TZello_Skill::StepActorSequence(TFightHum &A)
{
	A.SequenceCounter = IsSkill60001Group(Skill) ? A.SequenceCounter + 20 : 0;
	// Looks for the step into the fall range: from 80 to 88 flashes, from 88 to 90 does not.
	const bool falls = A.Motion >= 87 && SeenMotion < 87;
	SeenMotion = A.Motion;
	if (!falls || A.HitFlash != 0) return;
	if (Skill == 60041) {
		A.HitFlash = 1;
	} else if (IsSkill60001Group(Skill)) {
		A.HitFlash = 1;
		const TFightHum::FallLook look = A.FallEffect();
		A.Light(FighterLight::KnockDown).Start(look.Effect, look.Frames, look.FirstFrame, look.Interval);
	}
}

void StepGuardLook(TFightHum &F)
{
	constexpr std::uint16_t kGuardItem = 34031;
	if (!IsOwnKind(F)) return;
	TEquip &hand = F.LookSlotAt(3);
	const bool guarding = F.Motion >= 40 && F.Motion <= 43 && F.PoseOverride >= 4 && F.PoseOverride <= 7;
	// The guard item goes into an empty hand alone. A fighter holding something of its own keeps
	// it, and the removal below tests for the guard item's number.
	if (hand.ItemId == 0 && guarding) {
		if (F.Kind == 1 || F.Kind == 2) {
			hand.ItemId = kGuardItem;
			// The guard item's look code for the fourth model (record offset 108).
			if (FItem != nullptr) SeparatePatt(F.PartColour2, FItem->GetItemRecord(kGuardItem).LookCodes[3][3], 4, 3);
		}
		TMLight &light = *F.ActionLight; // drawn by the figure as its action light
		// Its 15 frames from the first, 10 ms each.
		if (light.IsFinished()) light.Start("S10080", 15, 1, 10);
	} else if (hand.ItemId == kGuardItem && !guarding) {
		hand.Clear();
	}
}

// ---- Reactions, strike and hits.

// The status a reaction answers to: a first status other than 111 under skill 14013 or on
// the armed partner 12002.
bool TZello_Skill::ReactsToStatus(const TFightHum &F) const
{
	const std::uint8_t status = F.Statuses[0].Code;
	if (status == 0) return false;
	// A status other than 111 counts under any skill. Status 111 counts too, unless the skill is
	// 14013 or the fighter is that armed partner.
	return status != 111 || (Skill != 14013 && !F.IsPartner12002Armed());
}

// The linked motion of the variant a 14079-group skill takes on a fighter with a variant
// selector; none for other skills or fighters without one.
std::optional<std::uint16_t> TZello_Skill::VariantLinkedMotion(const TFightHum &F) const
{
	if (!TFSkill::IsSkill14079Group(Skill) || F.VariantLevel == -1) return std::nullopt;
	const rSkillRec *variant = SkillRecordOf(TFSkill::SkillVariant(Skill, F.VariantLevel));
	const TSkillMotionRec *m = variant != nullptr && Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->Find(variant->MotionNo) : nullptr;
	// An empty result means no variant has a say; 0 means a variant decides and gives no reaction
	// motion. AssignReactions treats the two differently.
	return m != nullptr ? m->Param3 : 0;
}

// Chooses the motion each marked fighter answers with, stores its number in ActionSkill and copies
// it into the second motion set. It runs at creation and again from Strike after a hit back or
// rebound, so it has to cope with fighters whose hit is already pending.
void TZello_Skill::AssignReactions()
{
	TFightHum *actor = ActorFighter();
	if (actor == nullptr) return;
	const std::uint8_t targetKind = skill_->TargetKind;
	const bool linkedValid = LinkedMotionIndex >= 1 && LinkedMotionIndex <= kMaxIndex;
	const auto statusReaction = [](const TFightHum &F) -> std::uint16_t {
		const rSkillRec *st = SkillRecordOf(F.Statuses[0].Skill);
		return st != nullptr ? st->Word102 : 0;
	};
	for (std::int32_t s = 0; s < FieldSlots; ++s) {
		TFightHum *f = field_.Fighter(s);
		if (f == nullptr || f->Active == 0 || f->AttackBusy == 0 || f->WaitsNextTurn != 0) continue;
		// Effects are held back while a rebound is pending. Strike clears those flags and calls
		// this method again, and the effects are applied then.
		if (actor->ReboundA == 0 && actor->ReboundB == 0) actor->ApplyEffectAt(f->CellX, f->CellY, 1);
		const TSkillMotionRec *reaction = nullptr;
		const auto findReaction = [&] {
			reaction = f->ActionSkill > 0 && Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->Find(f->ActionSkill) : nullptr;
		};
		if (f->Side == ActorSide) {
			// Fighters on the actor's side react to target kinds 1, 2, 3 and 5, the other side to
			// 0 and 2; kind 2 reaches both.
			if (targetKind != 1 && targetKind != 2 && targetKind != 3 && targetKind != 5) continue;
			f->ActionSkill = linkedValid ? LinkedMotionId : 0;
			if (HoldsStage()) {
				f->ReactionSource = static_cast<std::uint8_t>(ActorSlot);
				findReaction();
				if (reaction != nullptr) SetupReactionEffects(s, *reaction);
			}
			DecideTimedHits(s, *f);
			continue;
		}
		if (targetKind != 0 && targetKind != 2) continue;
		const bool pending = f->HitPending != 0;
		const std::optional<std::uint16_t> variant = VariantLinkedMotion(*f);
		if (pending) {
			// A hit already waiting keeps its reaction unless a variant or a status decides it.
			if (variant) f->ActionSkill = *variant;
			else if (ReactsToStatus(*f)) f->ActionSkill = statusReaction(*f);
		} else if (ReactsToStatus(*f)) {
			// With a status present, the order is: no linked motion leaves the status reaction,
			// then the variant, then the rebound, and last the status reaction again.
			if (LinkedMotionId == 0) {
				f->ActionSkill = statusReaction(*f);
			} else if (variant) {
				f->ActionSkill = *variant;
			} else if (actor->ReboundB != 0) {
				f->ActionSkill = 15090;
				f->BeingHit = 1;
			} else {
				f->ActionSkill = statusReaction(*f);
			}
		} else if (LinkedMotionId == 0) {
			f->ActionSkill = 0;
		} else if (actor->ReboundA != 0) {
			f->ActionSkill = 15996;
			f->BeingHit = 1;
		} else {
			f->ActionSkill = LinkedMotionId;
		}
		// Monsters in a standing form get reaction 60011 in place of whatever was chosen above,
		// except under skills of kind 11 or when a hit was already pending.
		if (!pending && HoldsNpcStance(*f) && skill_->Byte29 != 11) f->ActionSkill = 60011;
		if (HoldsStage()) f->ReactionSource = static_cast<std::uint8_t>(ActorSlot);
		findReaction();
		// For a fighter with a hit pending, the stage holder alone may set the reaction up anew;
		// another actor would restart a motion that is already playing.
		if (reaction != nullptr && (!pending || HoldsStage())) SetupReactionEffects(s, *reaction);
		DecideTimedHits(s, *f);
	}
}

void TZello_Skill::DecideTimedHits(std::int32_t Slot, const TFightHum &F)
{
	std::uint8_t &timed = TimedHits[static_cast<std::size_t>(Slot)];
	const std::uint8_t first = F.Statuses[0].Code;
	// Decides whether ApplyHits books this fighter's hits at their set moments. A first status
	// outside the ones named here leaves the flag as it was.
	if (first == 101 || first == 103 || first == 112) timed = 0;
	else if (first == 104) timed = 1;
	else if (first == 0) {
		if (F.HitsToOwner != 0) timed = 0;
		else if (KindOf(static_cast<std::uint32_t>(F.ActionSkill)) == 10) timed = 1;
		else if (F.ActionSkill == 60031) timed = 0;
		else {
			const std::uint8_t k = skill_->Byte29;
			timed = k == 1 || k == 2 || k == 6 || k == 7 || k == 13 || k == 14 || k == 17 ? 1 : 0;
		}
	}
	// Comes last because a miss, or an attacker with a rebound pending, overrules the choice
	// above.
	if (F.MissedBy[static_cast<std::size_t>(ActorSlot)] != 0) timed = 0;
	if (const TFightHum *src = field_.Fighter(F.ReactionSource); src != nullptr && (src->ReboundA != 0 || src->ReboundB != 0))
		timed = 0;
}

void TZello_Skill::Strike()
{
	// Checked each frame in phase 1 until the strike time in Param4 comes; the method then sets
	// phase 2, so a strike happens once.
	if (!IsFrameOrTimeReached(ActorFrame(), static_cast<std::int32_t>(motion_->Param4))) return;
	TFightHum *a = ActorFighter();
	if (a == nullptr) return;
	// An actor without the stage and without a hit back just moves on, leaving marks and numbers
	// to the stage holder.
	if (!HoldsStage() && a->ReboundA == 0 && a->SelfHitPending == 0) {
		PhaseNo = 2;
		return;
	}
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		TFightHum *f = Fighter(s);
		if (f == nullptr || f->AttackBusy == 0 || f->WaitsNextTurn != 0) continue;
		if (f->MissedBy[static_cast<std::size_t>(ActorSlot)] != 0) {
			FighterNumber n;
			n.Text = "Miss";
			n.Kind = 3;
			n.Style = 8;
			n.From = { f->PosX, f->PosY + f->CellLift() };
			// The word climbs 150 pixels from the target's place, though it goes into the actor's
			// list.
			n.To = { f->PosX, f->PosY + f->CellLift() - 150 };
			AddFighterNumber(*a, n, f->Slot);
			continue;
		}
		if (f->HitPending == 0 || f->ActionSkill == 60021) {
			const std::uint8_t code = skill_->StatusCode;
			// The mark is set just when the status is really on the fighter: codes 1 to 50 are
			// looked for in status 1, codes 171 to 240 in 2 and 3.
			if (skill_->StatusStrength != 0
			    && ((code >= 1 && code <= 50 && f->Statuses[1].Code == code)
			        || (code >= 171 && code <= 240 && (f->Statuses[2].Code == code || f->Statuses[3].Code == code)))) {
				f->ShownStatusCode = skill_->StatusStrength;
				f->ShownStatusSkill = Skill;
			}
			// Statuses 172 and 55 form a pair: if the fighter already has the other one the mark
			// is cleared, else it shows 2 for 172 or 1 for 55.
			if (code == 172) f->PairMark = f->TimedStatusCode[7] == 55 ? 0 : 2;
			if (code == 55) f->PairMark = f->Statuses[2].Code == 172 ? 0 : 1;
		}
		// Skills of kinds 5 and 16 take away the status they name: its mark goes.
		if (skill_->Byte29 == 5 || skill_->Byte29 == 16) {
			const std::uint8_t code = skill_->StatusCode;
			if (const rSkillRec *shown = SkillRecordOf(f->ShownStatusSkill); shown != nullptr && shown->StatusCode == code) {
				f->ShownStatusCode = 0;
				f->ShownStatusSkill = 0;
			}
			if ((code == f->Statuses[2].Code || code == 80) && f->PairMark == 2) f->PairMark = 0;
		}
	}
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		TFightHum *f = Fighter(s);
		// Fighters already being hit keep their running reaction; the others start theirs from the
		// first frame.
		if (f == nullptr || f->AttackBusy == 0 || f->BeingHit != 0 || f->WaitsNextTurn != 0) continue;
		f->MotionSets[1]->Motion.Reset();
		f->MotionSets[1]->Sound.RestartTimers();
	}
	if (a->SelfHitPending != 0) {
		a->SelfHitPending = 0;
		HitActorBack(*a);
		AssignReactions();
	}
	// A target standing in the rebound status throws the strike back at the actor.
	bool rebounded = false;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum *f = Fighter(s);
		if (f == nullptr || f->AttackBusy == 0 || f->WaitsNextTurn != 0 || f->Statuses[0].Code != 103) continue;
		if (a->ReboundA != 0) {
			// Cleared before the new AssignReactions below, which would otherwise pick the rebound
			// reaction again and keep holding back the effects.
			a->ReboundA = 0;
			StartRebound(*a, kReboundMotionA);
			rebounded = true;
		}
		if (a->ReboundB != 0) {
			a->ReboundB = 0;
			StartRebound(*a, kReboundMotionB);
			rebounded = true;
		}
	}
	if (rebounded) AssignReactions();
	PhaseNo = 2;
}

// The actor's own HP loss of the hit back, as its first hit, and the camera's script ends.
void TZello_Skill::HitActorBack(TFightHum &A)
{
	A.HitHp[1] = A.ReboundValue;
	A.HitHpPos[1] = { A.PosX, A.PosY };
	A.HitHpView[1] = Battle() != nullptr ? Battle()->ScrollX : 0;
	A.HitHpMark[1] = 0;
	A.HitState[1] = 1;
	// Marked as applied, so neither ApplyOneHit nor the leftover pass in StepStrike takes this
	// loss a second time.
	A.HitApplied[1] = 1;
	A.ApplyAmount(25, 1, A.ReboundValue);
	A.ReboundValue = 0;
	StrikeDone = 1;
	if (Fivra_BattleGround != nullptr) Fivra_BattleGround->ScriptOn = 0;
}

// The rebound motion replaces the actor's first set: played where the actor stands, its
// lights from the record's direction-6 points around the actor, its rebound sounds.
void TZello_Skill::StartRebound(TFightHum &A, std::uint16_t MotionNo)
{
	FighterMotionSet &set = *A.MotionSets[0];
	A.ReboundPlaying = 1;
	set.Sound.Clear();
	set.Motion.Reset();
	for (std::size_t i = 1; i < set.Lights.size(); ++i)
		set.Lights[i]->State = 0;
	// If the motion is not found there is nothing to play, but the HP loss at the end is still
	// booked.
	rebound_ = Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->Find(MotionNo) : nullptr;
	if (rebound_ != nullptr) {
		const MotionPoint at { A.PosX, A.PosY };
		// All three points are the actor's own place, so the motion does not travel.
		BuildMotionFromRecord(set.Motion, *rebound_, static_cast<std::uint8_t>(A.Motion % 8), at, at, at);
		// The hit back plays the record's own codes, turned about on side 1 only.
		for (std::int32_t k = 1; k <= set.Motion.LastFrame; ++k) {
			const std::uint8_t pose = rebound_->Frames[static_cast<std::size_t>(k)].FramePose;
			// Poses come in pairs that differ in the last bit, and side 1 takes the other of the
			// pair: 42 becomes 43 and 43 becomes 42.
			set.Motion.FramePoses[static_cast<std::size_t>(k)]
			    = static_cast<std::uint8_t>(A.Side != 1 ? pose : pose % 2 == 0 ? pose + 1 : pose - 1);
		}
		set.Motion.FighterSlot = static_cast<std::uint8_t>(ActorSlot);
		SetupLightsAroundFighter(set.Lights, *rebound_, A);
		SoundSetup with;
		with.Phase = SoundPhase::Rebound;
		with.Own = motion_;
		with.Attacker = Fighter(TargetSlot); // the blow thrown back is the target's
		SetupActionSounds(set.Sound, A, *rebound_, with);
		set.Sound.RestartTimers();
	}
	HitActorBack(A);
}

std::int32_t MotionLightCount(const TSkillMotionRec &M) { return LightCount(M); }

void SetupLightsAroundFighter(FighterLightSet &Lights, const TSkillMotionRec &R, const TFightHum &F)
{
	const MotionPoint scroll = FightField != nullptr ? MotionPoint { FightField->ScrollX, FightField->ScrollY } : MotionPoint {};
	for (std::int32_t i = 1; i <= LightCount(R); ++i) {
		const SkillEffectEntry &e = R.Effects[static_cast<std::size_t>(i)];
		Fivra_TLight &light = *Lights[static_cast<std::size_t>(i)];
		// Direction 6 is used whatever way the fighter faces; x is mirrored when the points are
		// placed.
		const auto &path = e.EffectPaths[6];
		const std::int32_t points = std::min<std::int32_t>({ e.EffectPointCount, 200, static_cast<std::int32_t>(path.size()) - 1 });
		for (std::int32_t j = 1; j <= points; ++j)
			light.Path[static_cast<std::size_t>(j)]
			    = { F.PosX - path[static_cast<std::size_t>(j)].x + scroll.x, F.PosY + path[static_cast<std::size_t>(j)].y + scroll.y };
		light.PathCount = points;
		light.PicBaseName = MakeEffectPicName(e.EffectPicNo, SideTurnedVariant(F.Side, e.EffectDir));
		const MotionPoint first = points >= 1 ? light.Path[1] : MotionPoint { F.PosX, F.PosY };
		light.Setup(e.EffectEndFrame, e.EffectFirstFrame, e.EffectLastFrame, first.x, first.y, scroll.x, scroll.y, e.EffectLevel,
		    e.EffectSpeed, e.EffectFrameTime, e.EffectPlayMode, static_cast<std::uint8_t>(e.EffectModeCode % 100), e.EffectDelay, 0);
		light.Restart();
	}
}

const TSkillMotionRec *TZello_Skill::ActorRecord() const
{
	const TFightHum *a = ActorFighter();
	// While the rebound plays, the first set holds its lights and frames, not those of the skill's
	// motion.
	return a != nullptr && a->ReboundPlaying != 0 && rebound_ != nullptr ? rebound_ : motion_;
}

void TZello_Skill::StepReaction(std::int32_t Slot, TFightHum &F)
{
	const TSkillMotionRec *r = F.ActionSkill > 0 && Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->Find(F.ActionSkill) : nullptr;
	if (r == nullptr) {
		// Without a reaction motion the fighter just takes pose 40; an actor that is its own
		// target is left to its own motion.
		if (Slot != ActorSlot) {
			F.SetActionKeepFacing(40);
			F.PoseOverride = 255;
		}
		return;
	}
	Fivra_TBattleMotion &m = F.MotionSets[1]->Motion;
	if (m.Phase < 2) {
		m.FollowKeyPoints();
		m.FrameStep();
	}
	// The actor's position and pose were already set by StepActorMotion in this frame, so here
	// just its reaction time advances.
	if (Slot != ActorSlot) {
		PlaceOnMotionPath(F, m);
		TakeReactionCodes(F, m, HoldsNpcStance(F));
	}
	// StepStrike waits for both flags on each hit fighter before it lets the reactions return.
	if (m.KeysDone != 0 && m.Finished != 0) m.StrikeReached1 = m.StrikeReached2 = 1;
}

void TZello_Skill::EndReaction(std::int32_t Slot, TFightHum &F)
{
	const std::size_t s = static_cast<std::size_t>(Slot);
	Fivra_TBattleMotion &m = F.MotionSets[1]->Motion;
	const bool moves = F.ActionSkill > 0 && Fivra_MotionSkill != nullptr && Fivra_MotionSkill->Find(F.ActionSkill) != nullptr;
	if (moves && ReactionDone[s] == 0) {
		m.Phase = 2;
		m.MoveToTarget(false);
		if (Slot != ActorSlot) {
			F.PosX = m.GroundX;
			F.PosY = m.GroundY;
		}
		// Still on the way back: AttackBusy and BeingHit stay set, and by these StepStrike sees
		// that phase 3 must go on.
		if (m.Arrived == 0) return;
	}
	ReactionDone[s] = 1;
	F.AttackBusy = 0;
	F.BeingHit = 0;
	if (Slot != ActorSlot) {
		if (moves) {
			F.SetIdlePose();
			// The target point is set with the position, so the fighter has no distance left to
			// walk.
			F.PosX = F.TargetX = m.FinalX;
			F.PosY = F.TargetY = m.FinalY;
		} else {
			F.SetActionKeepFacing(40);
		}
		F.PoseOverride = 255;
	}
	// A first answer, as other fighters may still be returning; StepStrike sets it back to 3 if
	// so.
	PhaseNo = 4;
}

// The reaction motion of a fighter is copied into its second set: its motion from its own
// place, its lights on its path and its sounds.
void TZello_Skill::SetupReactionEffects(std::int32_t Slot, const TSkillMotionRec &R)
{
	TFightHum *f = Fighter(Slot);
	TFightHum *actor = ActorFighter();
	if (f == nullptr || actor == nullptr) return;
	FighterMotionSet &set = *f->MotionSets[1];
	std::uint8_t d = set.Motion.Facing;
	// The main target was already turned by FaceTarget; any other fighter turns toward the actor
	// here.
	if (Slot != 0 && Slot != TargetSlot) {
		d = FacingToward8(f->PosX, f->PosY, actor->PosX, actor->PosY);
		f->Heading = d;
	}
	BuildMotionFromRecord(set.Motion, R, d, { f->PosX, f->PosY }, { f->PosX, f->PosY }, { f->PosX, f->PosY }, false);
	// Marks the reaction as open, which keeps CheckEnd from finishing before it has played and
	// returned.
	ReactionDone[static_cast<std::size_t>(Slot)] = 0;
	for (std::int32_t i = 1; i <= LightCount(R); ++i) {
		const SkillEffectEntry &e = R.Effects[static_cast<std::size_t>(i)];
		Fivra_TLight &light = *set.Lights[static_cast<std::size_t>(i)];
		const auto &path = e.EffectPaths[d % 8];
		const std::int32_t points = std::min<std::int32_t>({ e.EffectPointCount, 200, static_cast<std::int32_t>(path.size()) - 1 });
		for (std::int32_t j = 1; j <= points; ++j)
			light.Path[static_cast<std::size_t>(j)]
			    = { f->PosX + path[static_cast<std::size_t>(j)].x, f->PosY + path[static_cast<std::size_t>(j)].y + 18 };
		light.PathCount = points;
		light.PicBaseName = MakeEffectPicName(e.EffectPicNo, SideTurnedVariant(f->Side, e.EffectDir));
		const MotionPoint at = points >= 1 ? light.Path[1] : MotionPoint { f->PosX, f->PosY };
		light.Setup(e.EffectEndFrame, e.EffectFirstFrame, e.EffectLastFrame, at.x, at.y, Battle() != nullptr ? Battle()->ScrollX : 0,
		    Battle() != nullptr ? Battle()->ScrollY : 0, e.EffectLevel, e.EffectSpeed, e.EffectFrameTime, e.EffectPlayMode,
		    static_cast<std::uint8_t>(e.EffectModeCode % 100), e.EffectDelay, 0);
		if (i == 2 && (LinkedMotionId == 61054 || LinkedMotionId == 61056 || LinkedMotionId == 61057))
			StartSpecialReactionLight(Slot, *f, e);
	}
	SoundSetup with;
	with.Phase = SoundPhase::Reaction;
	with.Own = motion_;
	with.Attacker = Fighter(f->ReactionSource);
	SetupActionSounds(set.Sound, *f, R, with);
	set.Sound.RestartTimers();
}

// The special reactions' own light: light 2's picture without its direction, 50 pixels
// off the fighter toward its foes (the reaction light pass keeps it there).
void TZello_Skill::StartSpecialReactionLight(std::int32_t Slot, const TFightHum &F, const SkillEffectEntry &E)
{
	const std::int32_t dx = F.Side == 1 || F.Side == 4 ? -50 : F.Side == 2 ? 50 : 0;
	const std::int32_t x = F.PosX + dx, y = dx != 0 ? F.PosY - 50 : F.PosY;
	ReactionLights[static_cast<std::size_t>(Slot)].StartSkillLight(MakeEffectPicName(E.EffectPicNo, 0), 70, E.EffectFirstFrame,
	    E.EffectLastFrame, E.EffectEndFrame, 2, x, y, 30, false, 0, x, y, 0.36);
}

bool TZello_Skill::Collapses(const TFightHum &F) const
{
	const std::uint8_t kind = skill_->Byte29;
	// The first case needs a fighter without HP under a skill of kind 8 or 13; the second, a
	// fallen one under 14052 or 14060.
	if (F.Hp < 1 && (kind == 8 || kind == 13) && TFSkill::IsSkill14033Group(F.ExtraStatusSkill2)) return true;
	return F.IsFallen() && (Skill == 14052 || Skill == 14060);
}

void TZello_Skill::StepStrike()
{
	if (PhaseNo == 1) Strike();
	// Not an else: when Strike has just set phase 2, the reactions start in the same frame as the
	// blow.
	if (PhaseNo == 2) {
		bool allReached = true;
		for (std::int32_t s = 1; s < FieldSlots; ++s) {
			TFightHum *f = Fighter(s);
			if (f == nullptr) continue;
			for (const std::size_t part : { 1u, 2u, 4u, 5u, 6u })
				f->ApplyLookChange(part);
			if (f->AttackBusy == 0 || f->BeingHit == 0) continue;
			// A fighter this skill fells collapses where it stands and holds nothing back.
			if (f->DeadPose == 0 && Collapses(*f)) {
				f->SetCollapsePose();
				continue;
			}
			if (f->DeadPose != 0) f->SetOutPose();
			else StepReaction(s, *f);
			const Fivra_TBattleMotion &m2 = f->MotionSets[1]->Motion;
			// One fighter still in its reaction holds all of them in phase 2, so the returns begin
			// together.
			if (m2.StrikeReached1 == 0 || m2.StrikeReached2 == 0) allReached = false;
		}
		if (allReached) PhaseNo = 3;
	} else if (PhaseNo == 3) {
		for (std::int32_t s = 0; s < FieldSlots; ++s) {
			TFightHum *f = Fighter(s);
			if (f == nullptr || f->AttackBusy == 0 || f->BeingHit == 0) continue;
			// Skill 10008 takes its targets off the field, so they have no way back to play.
			if (Skill == 10008 && Battle() != nullptr) {
				Battle()->RemoveFighter(s);
				continue;
			}
			EndReaction(s, *f);
			// The hits still left land as HP numbers under the first value code alone: no SP
			// number joins them at the return.
			const std::int32_t viewX = Battle() != nullptr ? Battle()->ScrollX : 0;
			for (std::size_t i = 1; i < kHitMoments; ++i) {
				// Hits whose moment didn't come during the motion are booked now, so no HP amount
				// is lost; those applied earlier are passed over.
				if (f->HitApplied[i] != 0 || f->HitHp[i] == 0) continue;
				f->HitState[i] = 1;
				f->HitHpPos[i] = { f->PosX, f->PosY };
				f->HitHpView[i] = viewX;
				f->HitApplied[i] = 1;
				f->ApplyAmount(f->HitCode[0], f->HitModes[0], f->HitHp[i]);
			}
		}
		// The phase waits for every reaction still on its way back.
		for (std::int32_t s = 0; s < FieldSlots && PhaseNo == 4; ++s)
			if (const TFightHum *f = Fighter(s); f != nullptr && f->AttackBusy != 0 && f->BeingHit != 0) PhaseNo = 3;
	}
	if (PhaseNo <= 1) return;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		TFightHum *f = Fighter(s);
		if (f == nullptr || f->AttackBusy == 0 || f->BeingHit == 0) continue;
		StepReactionLights(s, *f);
		std::int32_t first = 0;
		if (Skill == kGuardSkill) first = f->GuardingPartnerSlot();
		else if (Skill == 10053 && Battle() != nullptr) first = Battle()->IndexOfPlayer(static_cast<std::int32_t>(f->OwnerId));
		// Under the guard skill or 10053 the amounts may be booked on the guard or owner rather
		// than on the fighter shown being hit. A slot out of range falls back on the fighter
		// itself.
		const std::int32_t who = first > 0 && first < FieldSlots ? first : s;
		if (const TFightHum *h = Fighter(who); h != nullptr && (TimedHits[static_cast<std::size_t>(who)] != 0 || h->TimedHitFlag != 0))
			ApplyHits(who);
	}
}

// The reactions 61054, 61056 and 61057 carry the slot's own reaction light 50 pixels off
// the fighter toward its foes, and their second light stands still.
void TZello_Skill::StepReactionLights(std::int32_t Slot, TFightHum &F)
{
	FighterMotionSet &set = *F.MotionSets[1];
	if (const TSkillMotionRec *r = F.ActionSkill > 0 && Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->Find(F.ActionSkill) : nullptr) {
		const bool special = F.ActionSkill == 61054 || F.ActionSkill == 61056 || F.ActionSkill == 61057;
		for (std::int32_t i = 1; i <= LightCount(*r); ++i) {
			if (special) {
				TLight &light = ReactionLights[static_cast<std::size_t>(Slot)];
				const std::int32_t dx = F.Side == 1 || F.Side == 4 ? -50 : F.Side == 2 ? 50 : 0;
				light.X = F.PosX + dx;
				light.Y = dx != 0 ? F.PosY - 50 : F.PosY;
				light.UpdateAndDraw(true);
				if (i == 2) continue;
			}
			set.Lights[static_cast<std::size_t>(i)]->Update(set.Motion.Frame);
		}
	}
	set.Sound.Update(set.Motion.Frame);
}

void TZello_Skill::StepStrikeClassic()
{
	if (PhaseNo == 1) {
		Strike();
		return;
	}
	if (PhaseNo != 2) return;
	std::int32_t stage = 0;
	for (std::int32_t s = 1; s < FieldSlots && stage == 0; ++s)
		if (const TFightHum *f = Fighter(s); f != nullptr && f->FirstActor != 0) stage = s;
	const TAttack *action = field_.Action(stage);
	const SkillPerformance *p = action != nullptr ? action->Performance() : nullptr;
	// Once the stage holder has struck, it steers the reactions, and this action stops putting
	// fighters into pose 40.
	if (p != nullptr && p->Phase() > 1) return;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		TFightHum *f = Fighter(s);
		if (f == nullptr || s == ActorSlot || f->AttackBusy == 0 || f->BeingHit == 0) continue;
		f->SetActionKeepFacing(40);
		f->PoseOverride = 255;
	}
}

// The value codes and their loss modes come from Codes, the fighter the result named; the
// amounts were booked on Booked, which shows and takes them.
void TZello_Skill::ApplyOneHit(const TFightHum &Codes, TFightHum &Booked, std::size_t Hit)
{
	// Callers try each hit again every frame; this flag makes it count once.
	if (Hit >= kHitMoments || Booked.HitApplied[Hit] != 0) return;
	const std::uint8_t kind = skill_->Byte29;
	const bool restoring = kind == 6 || kind == 7 || kind == 13 || kind == 14;
	Booked.HitApplied[Hit] = 1;
	Booked.HitState[Hit] = 1;
	const std::int32_t viewX = Battle() != nullptr ? Battle()->ScrollX : 0;
	for (std::size_t j = 0; j < kEffectEntries; ++j) {
		const std::uint8_t code = Codes.HitCode[j];
		// A restoring skill that gives SP alone shows no HP number: with HP 0 and SP 30 code 25 is
		// passed over and code 26 booked. The SP branch does the same the other way round, while
		// other skill kinds book a 0 too.
		if (code == 25 && !(restoring && Booked.HitHp[Hit] == 0 && Booked.HitSp[Hit] != 0)) {
			Booked.HitHpPos[Hit] = { Booked.PosX, Booked.PosY };
			Booked.HitHpView[Hit] = viewX;
			Booked.ApplyAmount(25, Codes.HitModes[j], Booked.HitHp[Hit]);
			Booked.HitHpMark[Hit] = restoring ? 1 : 0;
		} else if (code == 26 && !(restoring && Booked.HitSp[Hit] == 0 && Booked.HitHp[Hit] != 0)) {
			Booked.HitSpPos[Hit] = { Booked.PosX, Booked.PosY };
			Booked.HitSpView[Hit] = viewX;
			Booked.ApplyAmount(26, Codes.HitModes[j], Booked.HitSp[Hit]);
			Booked.HitSpMark[Hit] = restoring ? 1 : 0;
		}
	}
}

// A status 111 turns a skill of the 14079 group into its variant for the fighter: the hits
// follow the variant's record from here on.
void TZello_Skill::SwitchToVariant(const TFightHum &F)
{
	if (F.Statuses[0].Code != 111 || !TFSkill::IsSkill14079Group(Skill) || FSkill == nullptr || Fivra_MotionSkill == nullptr) return;
	const rSkillRec *variant = SkillRecordOf(TFSkill::SkillVariant(Skill, F.VariantLevel));
	const TSkillMotionRec *m = variant != nullptr ? Fivra_MotionSkill->Find(variant->MotionNo) : nullptr;
	// After the first switch this comparison ends later calls early. Skill keeps the original
	// number, so the group test above goes on passing.
	if (m == nullptr || variant == skill_) return;
	skill_ = variant;
	motion_ = m;
	SkillIdx = FSkill->IndexOfId(variant->Id);
	MotionIdx = Fivra_MotionSkill->MotionIndex(variant->MotionNo);
}

// The fighter whose result carries the value codes of a slot's hits: the performance's
// target when the slot guards it, or under skill 10053 owns it; else the slot itself.
TFightHum *TZello_Skill::ValueHolder(std::int32_t Slot) const
{
	TFightHum *t = Fighter(TargetSlot);
	if (t != nullptr && Slot != TargetSlot) {
		// A guarded target's result holds the codes while the guard's slot holds the amounts,
		// which is why ApplyOneHit takes two fighters.
		if (t->GuardingPartnerSlot() == Slot) return t;
		if (Skill == 10053 && Battle() != nullptr && Battle()->IndexOfPlayer(static_cast<std::int32_t>(t->OwnerId)) == Slot) return t;
	}
	return Fighter(Slot);
}

void TZello_Skill::ApplyHits(std::int32_t Slot)
{
	TFightHum *f = Fighter(Slot);
	if (f == nullptr) return;
	// Must come before the count and the times are read, since both are taken from the motion it
	// may replace.
	SwitchToVariant(*f);
	const TFightHum *holder = ValueHolder(Slot);
	if (holder == nullptr) return;
	const std::int32_t n = HitMoments(*motion_);
	const std::int32_t frame = ActorFrame();
	const auto timeOf = [&](std::int32_t i) { return motion_->DamageHits[static_cast<std::size_t>(i)].DamageHitTrigger; };
	if (n < 1) return;
	// Mode 0 books hit 1 alone, mode 1 books all hits at the first one's time, and mode 2 each at
	// its own. With times 10, 20 and 30, mode 1 books three hits at frame 10 and mode 2 one at
	// each.
	switch (motion_->DamageSplitMode) {
	case 0:
		if (IsFrameOrTimeReached2(frame, timeOf(1))) ApplyOneHit(*holder, *f, 1);
		break;
	case 1:
		if (IsFrameOrTimeReached2(frame, timeOf(1)))
			for (std::int32_t i = 1; i <= n; ++i)
				ApplyOneHit(*holder, *f, static_cast<std::size_t>(i));
		break;
	case 2:
		for (std::int32_t i = 1; i <= n; ++i)
			if (IsFrameOrTimeReached2(frame, timeOf(i))) ApplyOneHit(*holder, *f, static_cast<std::size_t>(i));
		break;
	default: break;
	}
}

void TZello_Skill::CheckEnd()
{
	if (ActorMotionDone == 0) return;
	// With no reaction to wait for, or when another actor holds the stage, the end of the actor's
	// own motion is enough.
	if (LinkedMotionId == 0 || !HoldsStage()) {
		Finish();
		return;
	}
	bool open = false;
	for (std::int32_t s = 1; s < FieldSlots && !open; ++s) {
		TFightHum *f = Fighter(s);
		if (f == nullptr || f->AttackBusy == 0 || f->BeingHit == 0) continue;
		// A fighter without a reaction motion has nothing left to play.
		if (f->ActionSkill > 0 && ReactionDone[static_cast<std::size_t>(s)] == 0) {
			open = true;
			f->SequenceCounter = 0;
		}
	}
	TFightHum *a = ActorFighter();
	if (a != nullptr && a->ChosenSkill == 60047) a->HitFlash = 1;
	// 60041 and 60047 end even while reactions are open.
	if (!open || (a != nullptr && (a->ChosenSkill == 60041 || a->ChosenSkill == 60047))) Finish();
}

// Can run twice in one Update, from the actor's arrival without the stage and again from CheckEnd,
// so each step here must bear repeating.
void TZello_Skill::Finish()
{
	if (TFightHum *a = field_.Fighter(ActorSlot)) {
		a->MotionSets[0]->Motion.Phase = 0;
		a->ActionBusy = 0;
		a->CloseUp = 0;
		a->ReboundPlaying = 0; // the hit back ends with its performance
	}
	if (TFightField *field = Battle()) {
		// The skill's light set-up may have hidden the main interface with its minimap frame.
		field->Host().ShowMainMinimapFrame();
		field->BannerOn = 0;
	}
	ActiveFlag = 0;
	MotionStage = 0;
	PhaseNo = 0;
	// ActiveFlag stops further updates of this object; DoneFlag is the mark that the action is
	// over.
	DoneFlag = 1;
}

// ---- The factory.

std::unique_ptr<SkillPerformance> MakeSkillPerformance(
    AttackField &Field, std::int32_t Actor, std::int32_t Target, std::uint16_t Skill)
{
	// The factory takes target before skill and the constructor skill before target. Both are
	// integers, so swapping them would still compile.
	return std::make_unique<TZello_Skill>(Field, Actor, Skill, Target);
}

void InstallSkillPerformance() { SetPerformanceFactory(&MakeSkillPerformance); }

} // namespace orvel
