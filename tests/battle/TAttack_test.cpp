// Battle action objects: kinds and their players, the clearing a frame after the end, the
// entry (its three frames, the lying fighter, one entry sound for fighters entering
// together), the dodge, the performance's skill by kind and the leave before it is freed,
// fighters back at rest, and slots and kinds out of range.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFieldHost.h"
#include "battle/TAttack.h"
#include "battle/TAttack_Field.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "platform/Clock.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {
namespace {

// Eight fighters, each with an action object that refers back to this field. The other members are
// the answers an action can ask for, and tests set them directly.
class FakeAttackField final : public AttackField {
public:
	FakeAttackField()
	{
		for (std::int32_t s = 0; s < 8; ++s) {
			fighters[static_cast<std::size_t>(s)] = std::make_unique<TFightHum>(static_cast<std::uint8_t>(s));
			// The fighters start out alive; a fighter entering with 0 Hp would lie down.
			fighters[static_cast<std::size_t>(s)]->Hp = 10;
			actions[static_cast<std::size_t>(s)] = std::make_unique<TAttack>(*this, s);
		}
	}
	~FakeAttackField() override
	{
		// The actions are freed while the fighters and the other members still exist. Left to
		// member order, the members declared after the actions would already be gone, though an
		// action being freed may still ask the field for them.
		for (auto &a : actions)
			a.reset();
	}
	TFightHum *Fighter(std::int32_t Slot) override
	{
		return Slot >= 0 && Slot < 8 ? fighters[static_cast<std::size_t>(Slot)].get() : nullptr;
	}
	TAttack *Action(std::int32_t Slot) override
	{
		return Slot >= 0 && Slot < 8 ? actions[static_cast<std::size_t>(Slot)].get() : nullptr;
	}
	std::uint8_t &EntrySoundPlaying() override { return entrySound; }
	std::int32_t BattleMapId() const override { return mapId; }
	bool SkillCostsEnergy(std::uint16_t SkillId) const override { return SkillId == energySkill; }
	bool IsNpcType2(std::uint32_t NpcId) const override { return NpcId == type2Npc; }
	void CellPoint(std::int32_t X, std::int32_t Y, std::int32_t &PixelX, std::int32_t &PixelY) const override
	{
		// Different factors for the two axes make a swapped pair visible: cell (4, 7) gives (400,
		// 175).
		PixelX = X * 100;
		PixelY = Y * 25;
	}
	TFightField *BattleField() override { return nullptr; }

	std::array<std::unique_ptr<TFightHum>, 8> fighters;
	std::array<std::unique_ptr<TAttack>, 8> actions;
	std::uint8_t entrySound = 0;
	std::int32_t mapId = 59001;
	std::uint16_t energySkill = 0;
	std::uint32_t type2Npc = 0;
};

// What the recording performances did, in order.
std::vector<std::string> gLog;

// Writes its creation, steps, leave and freeing to gLog, so a test can compare the exact order of
// calls. It is done after two steps.
class RecordingPerformance final : public SkillPerformance {
public:
	RecordingPerformance(std::int32_t Actor, std::int32_t Target, std::uint16_t Skill)
	    : skill_(Skill)
	{
		gLog.push_back("make " + std::to_string(Actor) + ">" + std::to_string(Target) + " " + std::to_string(Skill));
	}
	~RecordingPerformance() override { gLog.push_back("free " + std::to_string(skill_)); }
	void Update() override
	{
		++steps;
		gLog.push_back("step " + std::to_string(skill_));
	}
	bool Done() const override { return steps >= 2; }
	bool Active() const override { return true; }
	std::uint16_t SkillId() const override { return skill_; }
	std::int32_t SkillIndex() const override { return 0; }
	std::uint8_t Phase() const override { return 0; }
	// Logged apart from the destructor, so a test can tell whether the leave was called and that
	// it came before the freeing.
	void BeforeFree() override { gLog.push_back("leave " + std::to_string(skill_)); }

	int steps = 0;

private:
	std::uint16_t skill_;
};

// Matches the form SetPerformanceFactory takes. The field is left unnamed since the recording
// needs only the two slots and the skill.
std::unique_ptr<SkillPerformance> MakeRecording(AttackField &, std::int32_t Actor, std::int32_t Target, std::uint16_t Skill)
{
	return std::make_unique<RecordingPerformance>(Actor, Target, Skill);
}

class AttackTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		gLog.clear();
		field = std::make_unique<FakeAttackField>();
	}
	void TearDown() override
	{
		// The field goes first, while the clock and the factory are still installed, because
		// freeing its actions runs their code. Both settings are global and would otherwise carry
		// over into the next test, with the clock pointing at a destroyed member.
		field.reset();
		SetPerformanceFactory(nullptr);
		platform::SetClock(nullptr);
	}
	TAttack &Action(std::int32_t slot) { return *field->Action(slot); }
	TFightHum &Fighter(std::int32_t slot) { return *field->Fighter(slot); }

	platform::FakeClock clock { 5000 };
	std::unique_ptr<FakeAttackField> field;
};

TEST_F(AttackTest, ANewActionObjectIsIdle)
{
	const TAttack &a = Action(3);
	EXPECT_EQ(a.ActorSlot, 3);
	EXPECT_EQ(a.Kind, ActionNone);
	EXPECT_EQ(a.EffectFlag, 1);
}

TEST_F(AttackTest, KindZeroClearsAndStartsNothing)
{
	TAttack &a = Action(2);
	// An entry is started first so that kind 0 has something to clear. With no action running,
	// IsFinished is false, and stepping or updating changes nothing.
	a.Start(ActionEnter, 2);
	a.Start(ActionNone, 0);
	EXPECT_EQ(a.Kind, ActionNone);
	EXPECT_EQ(a.Entry(), nullptr);
	EXPECT_FALSE(a.IsFinished());
	a.StepAction();
	a.Update();
	EXPECT_EQ(a.Kind, ActionNone);
}

TEST_F(AttackTest, EachKindHasItsPlayer)
{
	SetPerformanceFactory(&MakeRecording);
	Fighter(4).ChosenSkill = 10123;
	struct Case {
		std::int32_t kind;
		// Kind 77 stands for an unlisted number and plays the actor's chosen skill just as
		// ActionSkill does. The other performances use a fixed skill and ignore the 10123 chosen
		// above.
		const char *made; // the performance made, "" for the entry or the dodge
	} const cases[] = { { ActionSkill, "make 4>6 10123" }, { 77, "make 4>6 10123" }, { ActionEscape, "make 4>6 60041" },
		{ ActionFixed60002, "make 4>6 60002" }, { ActionLeave, "make 4>6 60040" },
		{ ActionFixed60001, "make 4>6 60001" }, { ActionFixed60047, "make 4>6 60047" }, { ActionEnter, "" },
		{ ActionDodge, "" } };
	for (const Case &c : cases) {
		TAttack &a = Action(4);
		a.Start(c.kind, 6);
		EXPECT_EQ(a.Kind, c.kind);
		EXPECT_EQ(a.Entry() != nullptr, c.kind == ActionEnter) << c.kind;
		EXPECT_EQ(a.Dodge() != nullptr, c.kind == ActionDodge) << c.kind;
		EXPECT_EQ(a.Performance() != nullptr, std::string(c.made) != "") << c.kind;
		if (a.Performance() != nullptr) {
			EXPECT_EQ(gLog.back(), c.made);
		}
		a.Clear();
		// Emptied after Clear, which itself logs the freeing; otherwise that line would still be
		// in the log for the next case.
		gLog.clear();
	}
}

TEST_F(AttackTest, AFinishedPerformanceIsClearedOnTheNextFrame)
{
	SetPerformanceFactory(&MakeRecording);
	Fighter(1).ChosenSkill = 10010;
	TAttack &a = Action(1);
	a.Start(ActionSkill, 2);
	a.Update();
	a.Update(); // done after this step
	EXPECT_TRUE(a.IsFinished());
	EXPECT_EQ(a.Kind, ActionSkill);
	// The third update clears before it would step, so the log below holds two steps, not three.
	// The frame between finishing and clearing lets others still see the finished action with its
	// kind.
	a.Update();
	EXPECT_EQ(a.Kind, ActionNone);
	EXPECT_EQ(gLog, (std::vector<std::string> { "make 1>2 10010", "step 10010", "step 10010", "free 10010" }));
}

TEST_F(AttackTest, TheStandInPerformanceIsDoneAtOnce)
{
	TAttack &a = Action(1);
	// No factory is set here, so the built-in performance is used. It is finished without a single
	// step, and the first update already clears it.
	a.Start(ActionSkill, 2);
	ASSERT_NE(a.Performance(), nullptr);
	EXPECT_TRUE(a.IsFinished());
	a.Update();
	EXPECT_EQ(a.Kind, ActionNone);
}

TEST_F(AttackTest, ASecondStartFreesTheFirstActionBeforeMakingTheNext)
{
	SetPerformanceFactory(&MakeRecording);
	TAttack &a = Action(1);
	a.Start(ActionFixed60001, 1);
	a.Start(ActionFixed60002, 3);
	// The old performance is freed before the new one is made, so the two never exist side by side
	// for one actor.
	EXPECT_EQ(gLog, (std::vector<std::string> { "make 1>1 60001", "free 60001", "make 1>3 60002" }));
}

TEST_F(AttackTest, ClearingAnEscapeOrALeaveMakesTheActorLeaveFinishedOrNot)
{
	SetPerformanceFactory(&MakeRecording);
	struct Case {
		std::int32_t kind;
		bool leaves;
	} const cases[] = { { ActionEscape, true }, { ActionLeave, true }, { ActionSkill, false },
		{ ActionFixed60047, false } };
	for (const Case &c : cases) {
		gLog.clear();
		TAttack &a = Action(5);
		a.Start(c.kind, 5);
		// Read before Clear, since the performance that knows its skill is gone afterwards.
		const std::string skill = std::to_string(a.Performance()->SkillId());
		a.Clear();
		// The first log line is the making of the performance. No update has run, so the leave
		// does not depend on the action having finished.
		std::vector<std::string> expected { gLog.front() };
		if (c.leaves) expected.push_back("leave " + skill);
		expected.push_back("free " + skill);
		EXPECT_EQ(gLog, expected) << c.kind;
		EXPECT_EQ(a.Kind, ActionNone);
	}
}

TEST_F(AttackTest, AnEntryEndsOnTheThirdFrame)
{
	TAttack &a = Action(2);
	a.Start(ActionEnter, 2);
	a.Update();
	EXPECT_EQ(a.Entry()->StepNo, 2);
	a.Update();
	EXPECT_EQ(a.Entry()->StepNo, 3);
	EXPECT_TRUE(a.IsFinished());
	// StepNo 3 already counts as finished, so the third update only clears. The entry object is
	// freed with it.
	a.Update();
	EXPECT_EQ(a.Kind, ActionNone);
	EXPECT_EQ(a.Entry(), nullptr);
}

TEST_F(AttackTest, AFighterEnteringWithoutHpLiesDown)
{
	struct Case {
		std::int32_t hp;
		// Only exactly 0 Hp lays the fighter down; a negative value does not.
		bool liesDown;
	} const cases[] = { { 0, true }, { 1, false }, { -3, false } };
	for (const Case &c : cases) {
		TFightHum &f = Fighter(2);
		f.Hp = c.hp;
		// The same fighter serves all the cases, so a 26 left by the first one would make the
		// later ones look as if they had lain down too.
		f.ActionCode = 0;
		Action(2).Start(ActionEnter, 2);
		EXPECT_EQ(f.ActionCode == 26, c.liesDown) << c.hp;
		Action(2).Start(ActionNone, 0);
	}
}

TEST_F(AttackTest, FightersEnteringTogetherPlayTheEntrySoundOnce)
{
	for (std::int32_t s = 1; s <= 3; ++s)
		Action(s).Start(ActionEnter, s);
	for (std::int32_t s = 1; s <= 3; ++s) {
		const TMLight &light = Fighter(s).Light(FighterLight::Entry);
		EXPECT_EQ(light.Code, "S10154") << s;
		EXPECT_EQ(light.FrameCount, 2);
		// Fighter 1 finds the flag at 0, takes the sound and sets the flag. Fighters 2 and 3 find
		// it set and get the same light with no sound name.
		EXPECT_EQ(light.SoundName, s == 1 ? "SEB0066.wav" : "") << s;
	}
	EXPECT_EQ(field->entrySound, 1);
	// Once the first entry light has finished its step clears the flag: the next entry
	// plays the sound again.
	field->entrySound = 0;
	Action(4).Start(ActionEnter, 4);
	EXPECT_EQ(Fighter(4).Light(FighterLight::Entry).SoundName, "SEB0066.wav");
}

TEST_F(AttackTest, ADodgeTurnsWaitsItsEightHundredMsAndEnds)
{
	TAttack &a = Action(3);
	a.Start(ActionDodge, 5);
	// A new action object already has 1 here, so it is put to 0 to show that the first dodge step
	// sets it.
	a.EffectFlag = 0;
	a.Update();
	EXPECT_EQ(Fighter(3).ActionCode, 42);
	EXPECT_EQ(a.EffectFlag, 1);
	EXPECT_EQ(a.Dodge()->StepNo, 2);
	// The wait is counted from the update that turned the fighter. After 799 ms the step holds,
	// and at exactly 800 ms it moves on to 3.
	clock.Advance(799);
	a.Update();
	EXPECT_EQ(a.Dodge()->StepNo, 2);
	clock.Advance(1);
	a.Update();
	EXPECT_EQ(a.Dodge()->StepNo, 3);
	// Step 3 is not yet the end: one more update finishes the dodge, and the one after that clears
	// it.
	EXPECT_FALSE(a.IsFinished());
	a.Update();
	EXPECT_TRUE(a.IsFinished());
	a.Update();
	EXPECT_EQ(a.Kind, ActionNone);
}

TEST_F(AttackTest, ALivingFighterReturnsToItsSetUpPoseOrItsKeptPose)
{
	TFightHum &f = Fighter(2);
	f.CellX = 4;
	f.CellY = 7;
	f.SavedSpeed = 0.5;
	f.SavedMotion = 17;
	f.SavedDrawMode = 1;
	ReturnFighterToRest(*field, 2);
	EXPECT_EQ(f.PosX, 400);
	EXPECT_EQ(f.PosY, 175);
	EXPECT_EQ(f.TargetX, 400);
	EXPECT_EQ(f.TargetY, 175);
	EXPECT_DOUBLE_EQ(f.Speed, 0.5);
	EXPECT_EQ(f.Motion, 17);
	EXPECT_EQ(f.AnimState, 1);
	// With no control byte set, the set-up values also overwrite the kept pose, so both agree
	// after the return.
	EXPECT_EQ(f.PoseMotion, 17);
	EXPECT_DOUBLE_EQ(f.PoseSpeed, 0.5);
	EXPECT_EQ(f.PoseDrawMode, 1);
	// With a control byte set the kept pose comes back instead of the set-up pose.
	f.ControlA = 1;
	// 20 differs from the 17 in use and from the kept 33, so the result shows which of the three
	// sources was taken.
	f.SavedMotion = 20;
	f.PoseMotion = 33;
	f.PoseSpeed = 0.25;
	f.PoseDrawMode = 2;
	ReturnFighterToRest(*field, 2);
	EXPECT_EQ(f.Motion, 33);
	EXPECT_DOUBLE_EQ(f.Speed, 0.25);
	EXPECT_EQ(f.AnimState, 2);
}

TEST_F(AttackTest, AFighterHoldingItsPlaceKeepsItsPosition)
{
	TFightHum &f = Fighter(2);
	f.CellX = 4;
	f.PosX = 123;
	// This entry pose holds the fighter in place. Without it, cell column 4 would move PosX to
	// 400.
	f.EntryPose = 241;
	ReturnFighterToRest(*field, 2);
	EXPECT_EQ(f.PosX, 123);
}

TEST_F(AttackTest, ADeadFighterTakesADownPoseEvenWithAKeptPose)
{
	TFightHum &f = Fighter(2);
	f.Hp = 0;
	f.SavedMotion = 17;
	f.SavedDrawMode = 1;
	// The set-up pose and the kept pose both hold 17, so a motion other than 17 can have come from
	// neither. The kept pose itself must stay as it was.
	f.PoseMotion = 17;
	ReturnFighterToRest(*field, 2);
	EXPECT_NE(f.Motion, 17);
	EXPECT_NE(f.AnimState, 1);
	EXPECT_EQ(f.PoseMotion, 17);
}

TEST_F(AttackTest, AHoveringFighterLandsAfterAnEnergySkill)
{
	struct Case {
		std::uint8_t kind;
		std::uint32_t id;
		bool energy;
		std::int32_t map;
		// A landing needs the energy skill, map 59001 and a fitting fighter all at once. Kinds 1,
		// 4, 14 and 24 fit by themselves, while kind 7 fits only with the NPC id the field reports
		// as type 2, here 900.
		bool lands;
	} const cases[] = { { 1, 0, true, 59001, true }, { 4, 0, true, 59001, true }, { 14, 0, true, 59001, true },
		{ 24, 0, true, 59001, true }, { 2, 0, true, 59001, false }, { 7, 900, true, 59001, true },
		{ 7, 901, true, 59001, false }, { 1, 0, false, 59001, false }, { 1, 0, true, 40000, false } };
	for (const Case &c : cases) {
		TFightHum &f = Fighter(2);
		f.Kind = c.kind;
		f.Id = c.id;
		f.Hovering = 1;
		f.ChosenSkill = 10050;
		f.Light(FighterLight::Landing).Reset();
		// The fighter and its light are reused for each case. A code left from an earlier landing
		// would otherwise pass for a new one, or spoil a case that must not land.
		f.Light(FighterLight::Landing).Code.clear();
		field->energySkill = c.energy ? 10050 : 0;
		field->mapId = c.map;
		field->type2Npc = 900;
		ReturnFighterToRest(*field, 2);
		EXPECT_EQ(f.Hovering == 0, c.lands) << int(c.kind) << " " << c.id << " " << c.map;
		const TMLight &landing = f.Light(FighterLight::Landing);
		EXPECT_EQ(landing.Code == "S10013", c.lands);
		if (c.lands) {
			EXPECT_EQ(landing.SoundName, "SEB0312.WAV");
			EXPECT_EQ(landing.Percent, 200);
		}
	}
}

TEST_F(AttackTest, SlotsAndKindsOutOfRangeStopWithAnError)
{
	EXPECT_THROW(Action(1).Start(ActionSkill, 101), std::out_of_range);
	EXPECT_THROW(Action(1).Start(ActionSkill, -1), std::out_of_range);
	// 65536 is one more than 16 bits can hold, and 256 below is one more than a byte can. Both
	// must be refused before they are narrowed, as they would turn into 0.
	EXPECT_THROW(Action(1).Start(65536, 1), std::out_of_range);
	EXPECT_THROW(TSkill(256), std::out_of_range);
	EXPECT_THROW(Action(1).StartEffect(300, 1), std::out_of_range);
	// An action object may be built for a slot out of range; the error comes when it is started.
	TAttack high(*field, 101);
	EXPECT_THROW(high.Start(ActionSkill, 1), std::out_of_range);
	// The refused starts above have left the object idle, with no half-started action.
	EXPECT_EQ(Action(1).Kind, ActionNone);
}

// The field's own set: its fighters, its entry-sound flag and its cell centres.
TEST(FieldActionSetTest, TheEntryOfAFieldFighterUsesTheFieldsFlagAndCells)
{
	platform::FakeClock clock { 100 };
	platform::SetClock(&clock);
	test::FakeFieldHost host;
	{
		TFightField field(host, 0, false, false, 0);
		// Declared after the field and therefore destroyed before it. The inner block ends both
		// while the clock is still installed.
		FieldActionSet actions(field);
		TFightHum &f = field.Fighter(3);
		f.Hp = 5;
		f.CellX = 2;
		f.CellY = 4;
		actions.StartEntry(3);
		actions.StartEntry(4);
		EXPECT_EQ(field.EntrySoundPlaying, 1);
		EXPECT_EQ(f.Light(FighterLight::Entry).SoundName, "SEB0066.wav");
		EXPECT_EQ(field.Fighter(4).Light(FighterLight::Entry).SoundName, "");
		// Two updates bring the entry to its last step and the third clears it, which puts the
		// fighter on the centre of cell (2, 4).
		for (int frame = 0; frame < 3; ++frame)
			actions.Update(3);
		EXPECT_EQ(actions.Action(3)->Kind, ActionNone);
		EXPECT_EQ(f.PosX, field.Cell(2, 4)->CenterX);
		EXPECT_EQ(f.PosY, field.Cell(2, 4)->CenterY);
		// The set answers a slot out of range with null or does nothing, where TAttack::Start
		// throws for one.
		EXPECT_EQ(actions.Action(101), nullptr);
		actions.Start(101, ActionSkill, 1); // passed over
		actions.Clear(-1);
		// A running action freed with the set touches no fighter (checked by the sanitizers).
		actions.Start(3, ActionEscape, 3);
	}
	platform::SetClock(nullptr);
}

} // namespace
} // namespace orvel
