// Battle action objects (battle fighters and actions): every fighter slot owns one TAttack.
// The battle manager starts an action kind on it (an attack or skill, an entry, an escape,
// a leave, a dodge); the field's update steps it once a frame and clears it the frame after
// it reports that it has finished, which frees its player and returns the fighters to rest.
#pragma once

#include <cstdint>
#include <memory>

namespace orvel {

class TAttack;
class TFightHum;
class TFightField;

// Action kinds of TAttack::Start.
inline constexpr std::uint16_t ActionNone = 0;
inline constexpr std::uint16_t ActionSkill = 1; // the fighter's chosen skill
inline constexpr std::uint16_t ActionEnter = 38;
inline constexpr std::uint16_t ActionEscape = 39;
inline constexpr std::uint16_t ActionDodge = 160;
inline constexpr std::uint16_t ActionFixed60002 = 257;
inline constexpr std::uint16_t ActionLeave = 258;
inline constexpr std::uint16_t ActionFixed60001 = 259;
inline constexpr std::uint16_t ActionFixed60047 = 260;

// What the action objects ask of the running battle. The field answers it; tests fake it.
class AttackField {
public:
	virtual ~AttackField() = default;
	// The fighter of a slot 0..100; null for none.
	virtual TFightHum *Fighter(std::int32_t Slot) = 0;
	// The action object of a slot 0..100; null for none.
	virtual TAttack *Action(std::int32_t Slot) = 0;
	// Set while an entry light plays the entry sound, so fighters entering together play
	// it once; the fighter's light step clears it.
	virtual std::uint8_t &EntrySoundPlaying() = 0;
	virtual std::int32_t BattleMapId() const = 0;
	// The skill record's energy word (offset 122) is not 0.
	virtual bool SkillCostsEnergy(std::uint16_t SkillId) const = 0;
	// The NPC record's type is 2.
	virtual bool IsNpcType2(std::uint32_t NpcId) const = 0;
	// The field pixel point of a cell.
	virtual void CellPoint(std::int32_t X, std::int32_t Y, std::int32_t &PixelX, std::int32_t &PixelY) const = 0;
	// The battle field these actions belong to; null for actions without one.
	virtual TFightField *BattleField() = 0;
};

// The performance of an attack, skill, escape or leave: the skill performance, installed
// behind this face at start-up.
class SkillPerformance {
public:
	virtual ~SkillPerformance() = default;
	virtual void Update() = 0;
	virtual bool Done() const = 0;
	virtual bool Active() const = 0;
	virtual std::uint16_t SkillId() const = 0;
	virtual std::int32_t SkillIndex() const = 0;
	virtual std::uint8_t Phase() const = 0;
	// Before an escape or leave performance is freed: the actor leaves the battle.
	virtual void BeforeFree() = 0;
};

// Makes the performance of Skill for the actor against the target slot; the action object
// frees it, and its destruction returns its fighters to rest.
using PerformanceMaker = std::unique_ptr<SkillPerformance> (*)(
    AttackField &Field, std::int32_t Actor, std::int32_t Target, std::uint16_t Skill);
// The maker in use: the skill performance once installed, before that the one done at once.
PerformanceMaker PerformanceFactory();
void SetPerformanceFactory(PerformanceMaker Maker);
// A performance that is done at once and only returns its fighters to rest.
std::unique_ptr<SkillPerformance> MakeDonePerformance(
    AttackField &Field, std::int32_t Actor, std::int32_t Target, std::uint16_t Skill);

// Puts a fighter back on its cell in its kept pose (landing first when it hovers).
void ReturnFighterToRest(AttackField &Field, std::int32_t Slot);

// The base of an action: its actor slot, its kind and the effect flag.
class TSkill {
public:
	explicit TSkill(std::int32_t Slot);
	virtual ~TSkill() = default;
	TSkill(const TSkill &) = delete;
	TSkill &operator=(const TSkill &) = delete;

	// The effect request: no effect is drawn; the values are not used.
	void StartEffect(std::int32_t EffectSlot, std::int32_t EffectId);
	void SetEffectSlot(std::int32_t EffectSlot);

	std::uint8_t ActorSlot = 0;
	std::uint16_t Kind = ActionNone;
	std::uint8_t EffectFlag = 1;
};

// A fighter entering the battle: finished in its third step.
class TEnterFight {
public:
	TEnterFight(AttackField &Field, std::int32_t Slot);
	~TEnterFight();
	TEnterFight(const TEnterFight &) = delete;
	TEnterFight &operator=(const TEnterFight &) = delete;
	void Step();

	std::int32_t FighterSlot = 0;
	std::uint8_t StepNo = 1;

private:
	AttackField &field_;
};

// A dodge of the dodging slot against the attacking slot.
class TAvoid {
public:
	TAvoid(AttackField &Field, std::int32_t Dodger, std::int32_t Attacker);
	~TAvoid();
	TAvoid(const TAvoid &) = delete;
	TAvoid &operator=(const TAvoid &) = delete;
	void Step();

	std::uint8_t Finished = 0;
	std::int32_t DodgingSlot = 0;
	std::int32_t AttackingSlot = 0;
	double StartTime = 0;
	std::int32_t WaitMs = 800;
	std::uint8_t StepNo = 1;

private:
	void Request(std::int32_t EffectSlot, std::int32_t EffectId);

	AttackField &field_;
};

class TAttack final : public TSkill {
public:
	TAttack(AttackField &Field, std::int32_t Slot);
	~TAttack() override;

	// Replaces the current action with Kind against the target slot (0..100).
	void Start(std::int32_t NewKind, std::int32_t Target);
	// The per-frame entry: a finished action is cleared, then the action is stepped.
	void Update();
	bool IsFinished() const;
	void StepAction();
	// Frees the player of the current kind; the kind becomes 0.
	void Clear();

	TAvoid *Dodge() const { return dodge_.get(); }
	TEnterFight *Entry() const { return entry_.get(); }
	SkillPerformance *Performance() const { return performance_.get(); }

private:
	AttackField &field_;
	std::unique_ptr<TAvoid> dodge_;
	std::unique_ptr<TEnterFight> entry_;
	std::unique_ptr<SkillPerformance> performance_;
};

} // namespace orvel
