// Battle action objects: the entry, the dodge, the performance done at once and the return
// of fighters to rest.
#include "battle/TAttack.h"

#include <stdexcept>
#include <utility>

#include "battle/TFightHum.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

namespace {

// Runs one action per fighter slot. Start frees whatever ran before and builds the player its kind
// needs: an entry, a dodge or a performance. Update first clears an action that has reported its
// end, then steps what is left. The players do their closing work in their destructors, which put
// the fighters back on their cells in a kept pose through ReturnFighterToRest. Fighters and
// actions are looked up by slot in the AttackField each time and may be null, so work on an empty
// slot is skipped.
constexpr std::int32_t kMaxSlot = 100;
constexpr std::uint8_t kLieDownMotion = 26;
constexpr std::uint8_t kDodgeMotion = 42;
constexpr std::uint8_t kKeepPlaceEntryPose = 241;
constexpr std::int32_t kNoLandingMap = 40000;

// The entry flash, and the landing flash of a hovering fighter.
constexpr const char *kEntryLight = "S10154";
constexpr const char *kEntrySound = "SEB0066.wav";
constexpr const char *kLandingLight = "S10013";
constexpr const char *kLandingSound = "SEB0312.WAV";

// Hands the slot back so the check can stand inside an initialiser or argument. Both ends are
// allowed: with kMaxSlot 100 passes and 101 throws.
std::int32_t CheckedSlot(std::int32_t Slot, std::int32_t Max)
{
	if (Slot < 0 || Slot > Max) throw std::out_of_range("action slot out of range");
	return Slot;
}

// The listed kinds carry their own skill id whatever the fighter chose. Every other kind takes
// ChosenSkill as it stands at the start of the action, or 0 without a fighter.
std::uint16_t SkillOfKind(std::uint16_t Kind, const TFightHum *Actor)
{
	switch (Kind) {
	case ActionEscape: return 60041;
	case ActionFixed60002: return 60002;
	case ActionLeave: return 60040;
	case ActionFixed60001: return 60001;
	case ActionFixed60047: return 60047;
	default: return Actor != nullptr ? Actor->ChosenSkill : 0;
	}
}

// The performance made while no other maker is installed (the client installs the skill
// performance): done at once, and its fighters go back to rest when it is freed.
class DonePerformance final : public SkillPerformance {
public:
	DonePerformance(AttackField &Field, std::int32_t Actor, std::int32_t Target, std::uint16_t Skill)
	    : field_(Field)
	    , actor_(Actor)
	    , target_(Target)
	    , skill_(Skill)
	{
	}
	~DonePerformance() override
	{
		ReturnFighterToRest(field_, actor_);
		// An action aimed at the actor itself has one fighter to return, so it is returned once.
		if (target_ != actor_) ReturnFighterToRest(field_, target_);
	}
	void Update() override { }
	bool Done() const override { return true; }
	bool Active() const override { return false; }
	std::uint16_t SkillId() const override { return skill_; }
	std::int32_t SkillIndex() const override { return 0; }
	std::uint8_t Phase() const override { return 0; }
	void BeforeFree() override
	{
		if (TFightHum *actor = field_.Fighter(actor_)) actor->LeaveBattle();
	}

private:
	AttackField &field_;
	std::int32_t actor_, target_;
	std::uint16_t skill_;
};

// Never null, since SetPerformanceFactory puts the default maker in place of a null one; Start
// therefore calls it without a test.
PerformanceMaker gPerformanceMaker = &MakeDonePerformance;

// ChosenSkill is read when the action is freed, so the skill must still be set then for the
// fighter to land.
bool LandsAfterAction(AttackField &Field, const TFightHum &F)
{
	const bool ownKind = F.Kind == 1 || F.Kind == 4 || F.Kind == 14 || F.Kind == 24;
	if (!ownKind && !Field.IsNpcType2(F.Id)) return false;
	return F.Hovering != 0 && Field.SkillCostsEnergy(F.ChosenSkill) && Field.BattleMapId() != kNoLandingMap;
}

} // namespace

PerformanceMaker PerformanceFactory() { return gPerformanceMaker; }
void SetPerformanceFactory(PerformanceMaker Maker) { gPerformanceMaker = Maker != nullptr ? Maker : &MakeDonePerformance; }

std::unique_ptr<SkillPerformance> MakeDonePerformance(
    AttackField &Field, std::int32_t Actor, std::int32_t Target, std::uint16_t Skill)
{
	return std::make_unique<DonePerformance>(Field, Actor, Target, Skill);
}

void ReturnFighterToRest(AttackField &Field, std::int32_t Slot)
{
	TFightHum *f = Field.Fighter(Slot);
	if (f == nullptr) return;
	if (LandsAfterAction(Field, *f)) {
		f->Hovering = 0;
		TMLight &landing = f->Light(FighterLight::Landing);
		landing.Start(kLandingLight, 8, 1, 15);
		landing.SetSound(1, kLandingSound);
		landing.Percent = 200; // drawn at twice its size
	}
	// Entry pose 241 leaves the fighter where it stands. Otherwise it is set on its cell's point,
	// and the target follows the position so that no distance is left to walk.
	if (f->EntryPose != kKeepPlaceEntryPose) {
		Field.CellPoint(f->CellX, f->CellY, f->PosX, f->PosY);
		f->TargetX = f->PosX;
		f->TargetY = f->PosY;
	}
	// A fighter without HP ends here in its fallen or out pose; going on would give it back a
	// standing motion.
	if (f->Hp <= 0) {
		if (f->DeadPose == 0)
			f->SetFallenPose();
		else
			f->SetOutPose();
		return;
	}
	if (f->ControlA == 0 && f->EntryPose == 0) {
		// The set-up pose, kept as the pose to come back to.
		f->Speed = f->SavedSpeed;
		// The pose fields below are read back from the fighter after these setters, so they hold
		// the facing and state that resulted. Copying them earlier would keep the values of the
		// action just ended.
		f->SetActionKeepFacing(f->SavedFacing);
		f->Motion = f->SavedMotion;
		SetFighterState(*f, f->SavedDrawMode);
		f->SavedFacing2 = f->Facing;
		f->PoseSpeed = f->Speed;
		f->PoseMotion = f->Motion;
		f->PoseDrawMode = f->AnimState;
	} else {
		f->Speed = f->PoseSpeed;
		f->SetActionKeepFacing(f->SavedFacing2);
		f->Motion = f->PoseMotion;
		SetFighterState(*f, f->PoseDrawMode);
	}
}

// ---- TSkill.

TSkill::TSkill(std::int32_t Slot)
    : ActorSlot(static_cast<std::uint8_t>(CheckedSlot(Slot, 255)))
{
}

void TSkill::StartEffect(std::int32_t EffectSlot, std::int32_t)
{
	EffectFlag = 1;
	SetEffectSlot(CheckedSlot(EffectSlot, 255));
}

void TSkill::SetEffectSlot(std::int32_t) { }

// ---- TEnterFight.

TEnterFight::TEnterFight(AttackField &Field, std::int32_t Slot)
    : FighterSlot(Slot)
    , field_(Field)
{
	// A fighter entering without HP lies down.
	if (TFightHum *f = field_.Fighter(Slot); f != nullptr && f->Hp == 0) f->SetMotion(kLieDownMotion);
}

TEnterFight::~TEnterFight() { ReturnFighterToRest(field_, FighterSlot); }

void TEnterFight::Step()
{
	// StepNo begins at 1, so two steps reach 3, where IsFinished answers true and the third Update
	// frees the entry before stepping it again.
	if (StepNo < 3) ++StepNo;
}

// ---- TAvoid.

TAvoid::TAvoid(AttackField &Field, std::int32_t Dodger, std::int32_t Attacker)
    : DodgingSlot(Dodger)
    , AttackingSlot(Attacker)
    , field_(Field)
{
}

// Runs inside TAttack::Clear or the destructor of the action that owns the dodge. While
// FieldActionSet closes, its lookups answer null and nothing is touched.
TAvoid::~TAvoid()
{
	ReturnFighterToRest(field_, DodgingSlot);
	ReturnFighterToRest(field_, AttackingSlot);
	if (TAttack *action = field_.Action(DodgingSlot)) {
		action->SetEffectSlot(1);
		action->SetEffectSlot(2);
	}
}

void TAvoid::Request(std::int32_t EffectSlot, std::int32_t EffectId)
{
	if (TAttack *action = field_.Action(DodgingSlot)) action->StartEffect(EffectSlot, EffectId);
}

// Step 1 sets the motion and starts the clock, step 2 waits out the 800 ms over as many frames as
// that takes, and step 3 reports the end one frame later. TAttack then frees the dodge on its
// following Update.
void TAvoid::Step()
{
	switch (StepNo) {
	case 1:
		if (TFightHum *f = field_.Fighter(DodgingSlot)) f->SetMotion(kDodgeMotion);
		Request(1, 10077);
		StartTime = platform::Now();
		WaitMs = 800;
		StepNo = 2;
		break;
	case 2:
		if (IsTimeElapsedMs(WaitMs, StartTime)) {
			Request(2, 10137);
			StepNo = 3;
		}
		break;
	case 3:
		// The dodge ends the frame after its second effect.
		StepNo = 4;
		Finished = 1;
		break;
	default: Finished = 1; break;
	}
}

// ---- TAttack.

TAttack::TAttack(AttackField &Field, std::int32_t Slot)
    : TSkill(Slot)
    , field_(Field)
{
}

TAttack::~TAttack() { Clear(); }

void TAttack::Start(std::int32_t NewKind, std::int32_t Target)
{
	// All range checks come before Clear, so a refused call leaves the running action as it was.
	// The constructor accepts an actor slot up to 255, but only 0 to 100 can start an action.
	if (NewKind < 0 || NewKind > 65535) throw std::out_of_range("action kind out of range");
	CheckedSlot(Target, kMaxSlot);
	const std::int32_t actor = CheckedSlot(ActorSlot, kMaxSlot);
	// The old player must go before the new one is made: its destructor resets pose and position,
	// which would undo the motion a new entry sets in its constructor.
	Clear();
	Kind = static_cast<std::uint16_t>(NewKind);
	switch (Kind) {
	case ActionNone: break;
	case ActionEnter: {
		entry_ = std::make_unique<TEnterFight>(field_, actor);
		TFightHum *f = field_.Fighter(actor);
		if (f == nullptr || IsSpecialNpcFighter(*f)) break;
		TMLight &light = f->Light(FighterLight::Entry);
		light.Start(kEntryLight, 2, 0, 100);
		std::uint8_t &playing = field_.EntrySoundPlaying();
		if (playing == 0) {
			light.SetSound(1, kEntrySound);
			playing = 1;
		}
		break;
	}
	case ActionDodge: dodge_ = std::make_unique<TAvoid>(field_, actor, Target); break;
	default:
		performance_ = gPerformanceMaker(field_, actor, Target, SkillOfKind(Kind, field_.Fighter(actor)));
		break;
	}
}

void TAttack::Update()
{
	// An action that ends in this frame's step stays until the next Update. After Clear the kind
	// is 0 and StepAction does nothing.
	if (IsFinished()) Clear();
	StepAction();
}

bool TAttack::IsFinished() const
{
	switch (Kind) {
	case ActionNone: return false;
	case ActionEnter: return entry_ != nullptr && entry_->StepNo == 3;
	case ActionDodge: return dodge_ != nullptr && dodge_->Finished != 0;
	// The default performance is done from the start, so the first Update frees it without
	// stepping it.
	default: return performance_ != nullptr && performance_->Done();
	}
}

void TAttack::StepAction()
{
	switch (Kind) {
	case ActionNone: break;
	case ActionEnter:
		if (entry_) entry_->Step();
		break;
	case ActionDodge:
		if (dodge_) dodge_->Step();
		break;
	default:
		if (performance_) performance_->Update();
		break;
	}
}

void TAttack::Clear()
{
	if (Kind == ActionNone) return;
	const std::uint16_t kind = Kind;
	// Taken out first: freeing a player may reach this object again (a fighter leaving
	// clears its slot).
	Kind = ActionNone;
	// The players die with these locals at the end of the function. BeforeFree thus still has a
	// living performance, and the return to rest comes after the actor has left the battle.
	auto dodge = std::move(dodge_);
	auto entry = std::move(entry_);
	auto performance = std::move(performance_);
	if ((kind == ActionEscape || kind == ActionLeave) && performance) performance->BeforeFree();
}

} // namespace orvel
