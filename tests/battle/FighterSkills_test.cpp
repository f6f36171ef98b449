// A fighter's skill level, skill usability with its answer cache, and the skill and item
// choice with the fighter look-ups.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeAutoHost.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightManage.h"

namespace orvel {
namespace {

using test::FakeAutoHost;
using test::FakeFieldHost;
using test::ReachTest;

using test::kHome;

// Adds a skill record maker to the reach fixture. The tests place fighters by slot, cell, side and
// kind, set what autoHost answers about learning, NPC records, partners and items, then ask the
// fighter or the field. Table tests that need a fresh field for each row call SetUp and TearDown
// themselves inside the loop.
class FighterSkillTest : public ReachTest {
protected:
	// learnTop is the highest learnable grade; low and top bound the level used in battle. The
	// record comes back by reference so that a test can set one more field on the same line, as
	// with Byte114 or TargetKind.
	rSkillRec &Skill(std::uint16_t id, std::uint8_t learnTop, std::uint8_t low, std::uint8_t top)
	{
		rSkillRec &r = AddSkill(id, 0);
		r.MaxGrade = learnTop;
		r.Byte110 = low;
		r.MaxBattleLevel = top;
		// Learned grades are looked up by this key, not by the skill id: 12001 gives 1, 21053
		// gives 53, 12412 gives 412. Two skills of one test whose ids differ by a multiple of 500
		// would share a learned grade.
		r.Key = static_cast<std::uint16_t>(id % 500);
		return r;
	}
};

// ---- Skill level.

TEST_F(FighterSkillTest, APlayersLevelScalesItsLearnedLevel)
{
	TFightHum &f = Place(1, kHome.X, kHome.Y, 1, 1);
	Skill(12001, 10, 1, 5);
	Skill(21053, 10, 3, 5);
	// The two skills differ in rule, not just in numbers. Plain scaling would give 21053 at grade
	// 9 a level of 5 x 9 div 10 = 4, yet 3 is expected: this skill gives its battle low until it
	// is fully learned.
	const struct {
		std::uint16_t skill;
		std::uint8_t learned;
		std::uint8_t level;
	} cases[] = {
		{ 12001, 7, 3 }, // 5 x 7 div 10
		{ 12001, 1, 1 }, // 0 raised to the battle low
		{ 12001, 10, 5 },
		{ 21053, 9, 3 }, // below the learn top: the battle low
		{ 21053, 10, 5 },
	};
	for (const auto &c : cases) {
		// The trace number joins both inputs, so a failure in the first row shows 1200107.
		SCOPED_TRACE(c.skill * 100 + c.learned);
		autoHost.learned[autoHost.skills[c.skill].Key] = c.learned;
		EXPECT_EQ(f.SkillLevelOf(c.skill, false), c.level);
	}
}

TEST_F(FighterSkillTest, LowHpAddsLevelsToTheLastStandSkills)
{
	TFightHum &f = Place(1, kHome.X, kHome.Y, 1, 1);
	Skill(12412, 10, 1, 5);
	autoHost.learned[12412 % 500] = 10;
	// The bonus goes on top of the full level 5 and may pass the battle top. It does not follow
	// from the share of HP alone: 250 of 1250 and 400 of 2000 are both 20%, but add 3 and 2. At
	// 40% one level is added, at 51% none, and a maximum of 0 must give the plain level.
	const struct {
		std::int32_t hp, maxHp;
		std::uint8_t level;
	} cases[] = { { 250, 1250, 8 }, { 400, 2000, 7 }, { 400, 1000, 6 }, { 510, 1000, 5 }, { 10, 0, 5 } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.hp * 10000 + c.maxHp);
		f.Hp = c.hp;
		f.MaxHp = c.maxHp;
		EXPECT_EQ(f.SkillLevelOf(12412, false), c.level);
	}
}

TEST_F(FighterSkillTest, ShownAndMapBattlesFixTheLevelUnlessKept)
{
	TFightHum &f = Place(1, kHome.X, kHome.Y, 1, 1);
	Skill(12001, 10, 1, 5);
	// Byte114 replaces the fixed level of 20 that the first skill gets, here with 10.
	Skill(12002, 10, 1, 5).Byte114 = 10;
	field->LayoutFlag = 1;
	EXPECT_EQ(f.SkillLevelOf(12001, false), 20); // even unlearned
	EXPECT_EQ(f.SkillLevelOf(12002, false), 10);
	// With true the ordinary rule holds even in such a battle: nothing is learned, so 5 x 0 div 10
	// = 0 is raised to the battle low of 1.
	EXPECT_EQ(f.SkillLevelOf(12001, true), 1);
	field->LayoutFlag = 0;
	// LayoutFlag is back at 0, so this shows that SideView fixes the level by itself.
	field->SideView = 1;
	EXPECT_EQ(f.SkillLevelOf(12001, false), 20);
}

TEST_F(FighterSkillTest, MonstersPartnersAndClonesTakeTheirOwnRules)
{
	// All the fighters below use this record, so the levels can be compared: a full grade gives 8
	// x 10 div 10 = 8, half of the learn top gives 8 x 5 div 10 = 4.
	Skill(21007, 10, 1, 8);
	TFightHum &monster = Place(2, 30, 40, 2, 7);
	monster.Id = 3300;
	monster.NpcTableIndex = 7;
	autoHost.npcsAt[7].LevelClass = 0; // half the learn top
	EXPECT_EQ(monster.SkillLevelOf(21007, false), 4);
	autoHost.npcsAt[7].LevelClass = 1;
	EXPECT_EQ(monster.SkillLevelOf(21007, false), 8);
	// Another player has no NPC index: the blank record 0 gives it half the learn top too.
	autoHost.npcsAt[0] = {};
	TFightHum &other = Place(4, 26, 40, 2, 2);
	other.Id = 501;
	EXPECT_EQ(other.SkillLevelOf(21007, false), 4);

	TFightHum &partner = Place(3, 22, 40, 1, 24);
	partner.Id = 12004;
	partner.OwnerId = 500;
	partner.PartnerNo = 2;
	autoHost.partnerIds[2] = 12004;
	// A partner's grade is found in two steps: its record must hold the skill, and the place in
	// that record, counted from 1, together with the partner number picks the grade. The skill
	// comes first here, hence the key { 2, 1 }.
	autoHost.npcs[12004].Skills = { 21007, 0, 0, 0, 0, 0 };
	autoHost.partnerLevels[{ 2, 1 }] = 10;
	EXPECT_EQ(partner.SkillLevelOf(21007, false), 8);
	autoHost.partnerEquip[{ 2, 9 }] = 25044; // two more, past the battle top
	EXPECT_EQ(partner.SkillLevelOf(21007, false), 10);

	// This takes over slot 4 from the other player above. The clone gets no NPC index of its own
	// here; the blank record 0 would give 4, so the expected 8 shows that the level comes from the
	// monster with the same Id, whose class is 1 by now.
	TFightHum &clone = Place(4, 24, 40, 2, 32);
	clone.Id = 3300; // a copy of the monster: its level
	EXPECT_EQ(clone.SkillLevelOf(21007, false), 8);
}

// ---- The partner guard.

// The local player (slot 1, at home) with its current partner, the NPC 12345 in slot 3, whose
// guard skill 25012 reaches one step; a pet of the player stands in slot 2.
class GuardTest : public FighterSkillTest {
protected:
	// The partner has to be described twice and alike: in the player's own partner slot and in the
	// answers of autoHost. Id 12345 and partner number 1 tie the two together, so change them in
	// both places.
	void SetUp() override
	{
		FighterSkillTest::SetUp();
		Skill(25012, 10, 1, 1).TargetKind = 1; // the own side
		player_.Id = autoHost.playerId;
		player_.ActivePartner = 1;
		player_.PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
		player_.PartnerSlot[1]->Id = 12345;
		Player = &player_;
		autoHost.activePartner = 1;
		autoHost.partnerIds[1] = 12345;
		autoHost.npcs[12345].Skills = { 25012, 0, 0, 0, 0, 0 };
		autoHost.partnerLevels[{ 1, 1 }] = 10;
		me = &Place(1, kHome.X, kHome.Y, 1, 1);
		me->Id = autoHost.playerId;
		// 112 is the status under which the player is guarded; it is set to 0 when the guard is
		// given up.
		me->Statuses[0].Code = 112;
		// The pet has the same owner and a lower slot than the partner, so a search that took the
		// first fighter owned by the player would answer 2 instead of 3.
		TFightHum &pet = Place(2, CellStepLB(kHome, 1).X, CellStepLB(kHome, 1).Y, 1, 24);
		pet.Id = 12004;
		pet.OwnerId = me->Id;
		partner = &Place(3, CellStepRT(kHome, 1).X, CellStepRT(kHome, 1).Y, 1, 4);
		partner->Id = 12345;
		partner->OwnerId = me->Id;
	}
	void TearDown() override
	{
		// Player is a global pointer to a member of this fixture. Left set, it would dangle once
		// the fixture is destroyed and reach into the next test.
		Player = nullptr;
		FighterSkillTest::TearDown();
	}
	TFightHum *me = nullptr;
	TFightHum *partner = nullptr;

private:
	TPlayer player_;
};

TEST_F(GuardTest, TheCurrentPartnerGuardsThePlayerWhileItCoversHim)
{
	// The two questions are judged apart, which the last two rows show. A fallen partner still
	// covers the player by reach but no longer guards him, and his status is cleared. A fallen
	// player is not covered, yet slot 3 stays his guard. Being out of reach gives no guard but
	// keeps the status.
	struct Case {
		const char *name;
		std::int32_t steps; // from the player to the partner, toward RT
		std::int32_t partnerHp, playerHp;
		std::int32_t guard; // the slot guarding the player
		std::uint8_t statusAfter;
		bool covers; // the partner's guard reaches the player
	} cases[] = {
		{ "next to him: the partner, not the pet before it", 1, 100, 100, 3, 112, true },
		{ "beyond its reach", 2, 100, 100, 0, 112, false },
		{ "the partner fallen: the guard is given up", 1, 0, 100, 0, 0, true },
		{ "the player fallen", 1, 100, 0, 3, 112, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// Rows change HP and status, so each starts from a new field. The test framework has
		// already called SetUp once and calls TearDown again at the end, so both must bear being
		// run twice in a row.
		SetUp();
		const GridCell at = CellStepRT(kHome, c.steps);
		field->EnterCell(3, at.X, at.Y);
		partner->Hp = c.partnerHp;
		me->Hp = c.playerHp;
		// Asked before GuardingPartnerSlot, because that call can clear the status as well as
		// answer; the status is therefore compared last.
		EXPECT_EQ(field->PartnerCanGuardPlayer(3), c.covers);
		EXPECT_EQ(me->GuardingPartnerSlot(), c.guard);
		EXPECT_EQ(me->Statuses[0].Code, c.statusAfter);
		TearDown();
	}
}

// ---- Skill usability.

TEST_F(FighterSkillTest, TheAnswerCacheIsEmptiedWhenTheFighterMoves)
{
	Place(1, kHome.X, kHome.Y, 1);
	const GridCell next = CellStepRT(kHome, 1);
	Place(2, next.X, next.Y, 2);
	autoHost.skills[10001].Byte29 = 3; // a use kind the cache answers
	EXPECT_TRUE(field->SkillUsable(1, 10001));
	// The target is taken away without emptying the cache, so a fresh search would now find
	// nobody. A true answer can only be the stored one.
	field->LeaveCell(next.X, next.Y);
	field->Fighter(2).Id = 0;
	EXPECT_TRUE(field->SkillUsable(1, 10001)); // the stored answer
	// The asking fighter itself moves now. That drops the stored answer, and the new search finds
	// no target.
	field->LeaveCell(kHome.X, kHome.Y);
	field->EnterCell(1, 21, 40);
	EXPECT_FALSE(field->SkillUsable(1, 10001));
}

TEST_F(FighterSkillTest, ALargeTargetIsReachedThroughItsFootprint)
{
	Place(1, kHome.X, kHome.Y, 1);
	// Two steps away is one too far for skill 10001 against a fighter of ordinary size. Size 3
	// brings a part of the body into reach, size 2 does not.
	const GridCell two = CellStepRB(kHome, 2);
	Place(2, two.X, two.Y, 2);
	EXPECT_FALSE(field->SkillUsable(1, 10001));
	// The position stays the same and only the size changes, so the cache is emptied by hand
	// before each new question; otherwise an earlier answer could be given again.
	field->ResetSkillMemo();
	field->Fighter(2).BodySize = 3;
	EXPECT_TRUE(field->SkillUsable(1, 10001));
	field->ResetSkillMemo();
	field->Fighter(2).BodySize = 2;
	EXPECT_FALSE(field->SkillUsable(1, 10001));
}

TEST_F(FighterSkillTest, TheOwnerSkillAndTheStatusGroupPickTheirTargets)
{
	TFightHum &a = Place(1, kHome.X, kHome.Y, 1, 24);
	a.OwnerId = 777;
	TFightHum &owner = Place(2, 30, 40, 1, 1); // far away
	owner.Id = 777;
	const GridCell next = CellStepRT(kHome, 1);
	Place(3, next.X, next.Y, 1, 4); // an ally in reach, not the owner
	AddSkill(21087, 0).TargetKind = 1;
	EXPECT_TRUE(field->SkillUsable(1, 21087)); // the owner wherever it stands
	field->ResetSkillMemo();
	// With the Id changed nobody on the field is the owner 777 any more. The ally in slot 3 is in
	// reach and on the right side, but does not stand in for him.
	owner.Id = 778;
	EXPECT_FALSE(field->SkillUsable(1, 21087)); // and nobody else

	field->ResetSkillMemo();
	a.Kind = field->Fighter(3).Kind = 7; // fighters of their own level
	TFightHum &foe = field->Fighter(3);
	foe.Side = 2;
	AddSkill(14076, 0);
	EXPECT_TRUE(field->SkillUsable(1, 14076));
	// One status at a time is set and then cleared again, so each of the three slots is shown to
	// block the skill by itself.
	for (const std::size_t slot : { 1u, 2u, 3u }) {
		SCOPED_TRACE(slot);
		field->ResetSkillMemo();
		foe.Statuses[slot].Code = 9;
		EXPECT_FALSE(field->SkillUsable(1, 14076));
		foe.Statuses[slot].Code = 0;
	}
}

// With no fighter in reach a structure can make a skill usable: a standing, enabled one the
// skill may target, cell by cell; the first cell that fails the target test gives the whole
// structure up, and the status-group skills never look at structures.
TEST_F(FighterSkillTest, AStructureInReachMakesASkillUsable)
{
	// The far cell is out of reach and the near one in reach. The footprint lists the far cell
	// first, so a structure is usable only if the search goes on past a cell that is merely too
	// far.
	const GridCell far = CellStepRT(kHome, 6), next = CellStepRB(kHome, 1);
	struct Case {
		const char *name;
		std::uint16_t skill;
		std::uint8_t side, broken, live, solid;
		bool firstCellFails;
		bool usable;
	} cases[] = {
		{ "a foe's structure reached by its second cell", 10001, 2, 0, 1, 0, false, true },
		{ "a broken one", 10001, 2, 1, 1, 0, false, false },
		{ "one not enabled", 10001, 2, 0, 0, 0, false, false },
		{ "a suppressed one", 10001, 2, 0, 1, 1, false, false },
		{ "the own side's", 10001, 1, 0, 1, 0, false, false },
		{ "one whose first cell fails the target test", 10001, 2, 0, 1, 0, true, false },
		{ "a status-group skill", 14076, 2, 0, 1, 0, false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		AddSkill(14076, 0);
		Place(1, kHome.X, kHome.Y, 1);
		field->ElementCount = 1;
		FieldElement &e = field->Elements[1];
		e.Present = 1;
		e.Live = c.live;
		e.Broken = c.broken;
		e.Solid = c.solid;
		e.Side = c.side;
		e.BuildingId = 122;
		e.Footprint = { far, next };
		// Makes the far cell fail the target test rather than the reach test. The search then
		// gives up the structure without looking at the near cell, which would have passed.
		if (c.firstCellFails) field->Cells.At(far.X, far.Y).Kind = 0;
		EXPECT_EQ(field->SkillUsable(1, c.skill), c.usable);
		TearDown();
	}
}

TEST_F(FighterSkillTest, ThePlayerIsOfferedLearnedSkillsItCanPayFor)
{
	Place(1, kHome.X, kHome.Y, 1, 1);
	field->ActingSlot = 1;
	// The rows sit on both sides of this amount: a cost of 10 can be paid, 11 cannot. The class 0
	// skill is offered at a cost of 50, so neither cost nor learning holds it back.
	autoHost.playerSp = 10;
	struct Case {
		std::uint16_t skill;
		std::uint8_t skillClass;
		bool learned;
		std::uint16_t sp;
		bool offered;
	} cases[] = {
		{ 21100, 0, false, 50, true }, // class 0: always
		{ 21101, 8, false, 10, true }, // class 8 needs no learning
		{ 21102, 1, false, 5, false },
		{ 21103, 1, true, 10, true },
		{ 21104, 1, true, 11, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.skill);
		rSkillRec &r = AddSkill(c.skill, 0);
		r.Class = c.skillClass;
		r.SpCost = c.sp;
		// Each skill gets its own key, 100 to 104, so learning one does not teach the next. The
		// row with a cost of 5 is thus refused for want of learning, not of SP.
		r.Key = static_cast<std::uint16_t>(c.skill - 21000);
		if (c.learned) autoHost.learned[r.Key] = 1;
		EXPECT_EQ(field->CanOfferSkill(c.skill), c.offered);
	}
}

TEST_F(FighterSkillTest, TheRuleCheckAnswersItsReasons)
{
	Place(1, kHome.X, kHome.Y, 1, 1);
	field->ActingSlot = 1;
	// The skill is passed by reference and set to 0 on a refusal, so it must be filled in again
	// before the next call. The answers are 254 for no skill, 255 for a refusal and 0 for a skill
	// that may be used.
	std::uint16_t skill = 0;
	EXPECT_EQ(field->CheckFighterSkill(1, skill, true), 254);
	skill = 10001;
	// No fighter was placed in slot 9.
	EXPECT_EQ(field->CheckFighterSkill(9, skill, true), 255);
	EXPECT_EQ(skill, 0);
	skill = 10001;
	EXPECT_EQ(field->CheckFighterSkill(1, skill, true), 0);

	rSkillRec &call = AddSkill(14500, 0);
	// Names the partner this skill calls for. He is on the field and belongs to the player, so the
	// distance reported by autoHost is the one thing left to refuse.
	call.Word56 = 12017;
	TFightHum &partner = Place(2, 30, 40, 1, 4);
	partner.Id = 12017;
	partner.OwnerId = field->Fighter(1).Id;
	autoHost.partnerNear = false;
	skill = 14500;
	EXPECT_EQ(field->CheckFighterSkill(1, skill, true), 255); // too far counts as a refusal
	EXPECT_EQ(skill, 0);
	EXPECT_EQ(autoHost.reachNotices, 1);
}

TEST_F(FighterSkillTest, GlazeSkillsNeedOneOfTheirItems)
{
	Place(1, kHome.X, kHome.Y, 1, 1).ChosenSkill = 12513;
	field->ActingSlot = 1;
	autoHost.bag[4] = { 33034, 1 };
	EXPECT_EQ(field->CheckSkillConsumable(12513, true), 0);
	// Passing the check also stores the bag slot where the item was found.
	EXPECT_EQ(field->Fighter(1).ConsumableSlot, 4);
	autoHost.bag.clear();
	// A failed check does more than answer 1: it shows a notice and drops the fighter's chosen
	// skill. Skill 10001 needs no item and passes with the same empty bag.
	EXPECT_EQ(field->CheckSkillConsumable(12513, true), 1);
	EXPECT_EQ(host.notices.back(), "Cant use without water glaze");
	EXPECT_EQ(field->Fighter(1).ChosenSkill, 0);
	EXPECT_EQ(field->CheckSkillConsumable(10001, true), 0);
}

TEST_F(FighterSkillTest, ItemCommandsAndItemTargets)
{
	TFightHum &f = Place(1, kHome.X, kHome.Y, 1, 1);
	autoHost.items[30001].Kind = 8;
	autoHost.items[30002].SubKind = 118;
	EXPECT_EQ(f.ItemSkill(30001), 60021);
	// Once the fighter has moved, the same item gives 10001 from ItemSkill but 10024 from
	// ItemSkillOrUse. An unknown item gives 0.
	f.Moved = 1;
	EXPECT_EQ(f.ItemSkill(30001), 10001);
	EXPECT_EQ(f.ItemSkillOrUse(30001), 10024);
	EXPECT_EQ(f.ItemSkill(999), 0);

	const GridCell c = CellStepRB(kHome, 1);
	TFightHum &t = Place(2, c.X, c.Y, 1);
	// Item 30002 wants a dead target and 30001 a living one. The same fighter is refused for the
	// first while standing and for the second once DeadPose is set.
	EXPECT_FALSE(field->CheckItemTarget(30002, c.X, c.Y));
	EXPECT_EQ(host.notices.back(), "Can use only on dead");
	t.DeadPose = 1;
	EXPECT_FALSE(field->CheckItemTarget(30001, c.X, c.Y));
	EXPECT_EQ(host.notices.back(), "Can't use on dead");
}

TEST_F(FighterSkillTest, APartnerIsOfferedOnlyTheSkillsOfItsRecord)
{
	TFightHum &p = Place(1, kHome.X, kHome.Y, 1, 4);
	p.Id = 12017;
	field->ActingSlot = 1;
	autoHost.partnerIds[3] = 12017;
	autoHost.npcs[12017].Skills = { 21000, 0, 0, 0, 0, 0 };
	AddSkill(21000, 0).SpCost = 5;
	// Known to the host and just as cheap as 21000, so its refusal comes from the partner's record
	// and not from its cost.
	AddSkill(21001, 0).SpCost = 5;
	EXPECT_TRUE(field->CanOfferSkill(21000));
	EXPECT_FALSE(field->CanOfferSkill(21001));
	autoHost.partnerSp = 4;
	EXPECT_FALSE(field->CanOfferSkill(21000));
}

// ---- Skill and item choice and the look-ups.

TEST_F(FighterSkillTest, ChoosingSkillZeroClearsTheChoiceAndLeavesCursorAndWindows)
{
	TFightHum &f = Place(1, kHome.X, kHome.Y, 1, 1);
	field->ActingSlot = 1;
	f.ChosenSkill = 10001;
	f.ChosenItem = 30001;
	f.MoveMode = 1;
	// 3 is a marker: no choice that reaches aiming sets this cursor in these tests, so finding it
	// afterwards means the cursor was left alone.
	host.cursor = 3;
	field->ChooseSkill(0, true, 0);
	EXPECT_EQ(f.ChosenSkill, 0);
	EXPECT_EQ(f.ChosenItem, 0);
	EXPECT_EQ(f.MoveMode, 0);
	EXPECT_EQ(host.cursor, 3);
	EXPECT_TRUE(autoHost.hidden.empty());
}

TEST_F(FighterSkillTest, APlayersSkillIsTestedForLearning)
{
	TFightHum &f = Place(1, kHome.X, kHome.Y, 1, 1);
	field->ActingSlot = 1;
	rSkillRec &s = AddSkill(12100, 0);
	s.Key = 0;
	host.cursor = 3;
	field->ChooseSkill(12100, true, 0); // no learn number: stored, nothing else
	EXPECT_EQ(f.ChosenSkill, 12100);
	EXPECT_EQ(host.cursor, 3);
	s.Key = 100;
	field->ChooseSkill(12100, true, 0);
	EXPECT_EQ(host.notices.back(), "Can't learn");
	// The refusal shows its notice but leaves the skill stored by the earlier call.
	EXPECT_EQ(f.ChosenSkill, 12100);
	autoHost.learned[100] = 1;
	field->ChooseSkill(12100, true, 0);
	EXPECT_EQ(host.cursor, 7);
	EXPECT_EQ(autoHost.hidden.back(), false); // auto-play runs: the skill windows stay
}

// A partner's skill is learned when its NPC record holds it or the partner's equipment
// grants it; the clone skill is not refused then but given up silently while a copy is out,
// the side is full or the partner is under timed status 53.
TEST_F(FighterSkillTest, APartnersSkillIsTestedAgainstItsRecordAndTheClonesLimits)
{
	// Static constants can be used in the lambdas below without a capture; a lambda with a capture
	// would not convert to the plain function pointer in Case.
	static constexpr std::uint16_t kPartnerSkill = 12110, kClone = 21018;
	struct Case {
		const char *name;
		std::uint8_t kind;
		std::uint16_t skill;
		void (*change)(FakeAutoHost &host, TFightField &f, TFightHum &p);
		std::vector<std::string> notices;
		std::uint8_t cursor;
	} cases[] = {
		{ "a partner whose record lacks the skill", 4, kPartnerSkill, [](FakeAutoHost &, TFightField &, TFightHum &) {},
		    { "Can't learn" }, 3 },
		{ "a partner whose record holds it", 4, kPartnerSkill,
		    [](FakeAutoHost &h, TFightField &, TFightHum &p) { h.npcs[static_cast<std::uint16_t>(p.Id)].Skills[2] = kPartnerSkill; },
		    {}, 7 },
		{ "the active partner's equipment grants it", 4, kPartnerSkill,
		    [](FakeAutoHost &h, TFightField &, TFightHum &) { h.equipLevels[{ 3, kPartnerSkill }] = 1; }, {}, 7 },
		{ "a listed partner's equipment grants it", 24, kPartnerSkill,
		    [](FakeAutoHost &h, TFightField &, TFightHum &p) {
			    // A fighter of kind 24 is matched with equipment by its own PartnerNo, one of kind
			    // 4 by the host's active partner, which is 3 here. The next row but one grants the
			    // skill to partner 3 and is refused for partner 5.
			    p.PartnerNo = 5;
			    h.equipLevels[{ 5, kPartnerSkill }] = 1;
		    },
		    {}, 7 },
		{ "the grant of another partner", 24, kPartnerSkill,
		    [](FakeAutoHost &h, TFightField &, TFightHum &p) {
			    p.PartnerNo = 5;
			    h.equipLevels[{ 3, kPartnerSkill }] = 1;
		    },
		    { "Can't learn" }, 3 },
		{ "the clone with no copy out", 4, kClone, [](FakeAutoHost &, TFightField &, TFightHum &) {}, {}, 7 },
		{ "the clone with a copy out", 4, kClone,
		    [](FakeAutoHost &, TFightField &f, TFightHum &p) {
			    // A copy is recognised by the same Id, owner and side as the partner; its kind is
			    // not set here.
			    TFightHum &copy = f.Fighter(6);
			    copy.Id = p.Id;
			    copy.OwnerId = p.OwnerId;
			    copy.Side = p.Side;
		    },
		    {}, 3 },
		{ "the clone on a full side", 4, kClone,
		    [](FakeAutoHost &, TFightField &f, TFightHum &p) {
			    // Slots 10 to 57 add 48 fighters to the two already placed, which makes the fifty
			    // that fill a side.
			    for (std::int32_t s = 10; s < 58; ++s) { // fifty with the two fighters
				    f.Fighter(s).Id = 3000 + static_cast<std::uint32_t>(s);
				    f.Fighter(s).Side = p.Side;
			    }
		    },
		    {}, 3 },
		{ "the clone under timed status 53", 4, kClone,
		    [](FakeAutoHost &, TFightField &, TFightHum &p) { p.TimedStatusCode[7] = 53; }, {}, 3 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		for (const std::uint16_t id : { kPartnerSkill, kClone })
			AddSkill(id, 0).Key = 100; // a learn number the player holds does not count for a partner
		autoHost.learned[100] = 1;
		autoHost.activePartner = 3;
		Place(1, kHome.X, kHome.Y, 1, 1);
		TFightHum &p = Place(2, CellStepRB(kHome, 2).X, CellStepRB(kHome, 2).Y, 1, c.kind);
		p.Id = 12009;
		autoHost.npcs[12009].Skills = { 21000, 0, 0, 0, 0, 0 };
		field->ActingSlot = 2;
		// Has to come after the Id and the NPC record are set: one row looks the record up by that
		// Id, and writing the record later would wipe the skill it adds.
		c.change(autoHost, *field, p);
		host.cursor = 3;
		field->ChooseSkill(c.skill, true, 0);
		// The whole list is compared, so the clone rows with cursor 3 also prove that the choice
		// was given up without any notice.
		EXPECT_EQ(host.notices, c.notices);
		EXPECT_EQ(host.cursor, c.cursor);
		EXPECT_EQ(p.ChosenSkill, c.skill) << "the choice stays stored";
		TearDown();
	}
}

// Choosing a skill rebuilds the siege reach while the side's keep wall stands strong enough
// in a city war, and the guard reach on a castle map while its guard stands; never for the
// attacking side.
TEST_F(FighterSkillTest, AChosenSkillRebuildsTheSiegeAndGuardReach)
{
	// Each kind of reach has its own conditions. The wall needs a strength of at least 1000, so
	// 999 just fails. A guard is known by its element name, which must belong to the map: "21090"
	// counts on map 10066 but not on 10065.
	struct Case {
		const char *name;
		std::uint8_t battleKind, side;
		std::int32_t map, buildingId, wallStrength;
		const char *elementName;
		std::uint8_t broken;
		bool rebuilt;
	} cases[] = {
		{ "a city war with the keep wall strong enough", 5, 1, 1, 130, 1000, "", 0, true },
		{ "a city war with the keep wall too weak", 5, 1, 1, 130, 999, "", 0, false },
		{ "the attacking side of a city war", 12, 2, 1, 130, 1000, "", 0, false },
		{ "another battle with the keep wall", 1, 1, 1, 130, 1000, "", 0, false },
		{ "a castle map's standing guard", 1, 1, 10066, 120, 0, "21090", 0, true },
		{ "a castle map's second guard", 1, 1, 10066, 120, 0, "21010", 0, true },
		{ "a castle map's broken guard", 1, 1, 10066, 120, 0, "21090", 1, false },
		{ "another castle's guard name", 1, 1, 10065, 120, 0, "21090", 0, false },
		{ "the attacking side on a castle map", 1, 2, 10068, 120, 0, "21120", 0, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		AddSkill(12120, 0).Byte29 = 10; // aimed without a learn test
		TFightHum &f = Place(1, kHome.X, kHome.Y, c.side, 1);
		field->ActingSlot = 1;
		field->BattleKind = c.battleKind;
		autoHost.mapNo = c.map;
		field->ElementCount = 1;
		FieldElement &e = field->Elements[1];
		e.Present = e.Live = 1;
		e.BuildingId = c.buildingId;
		e.MaxDamage = c.wallStrength;
		e.Name = c.elementName;
		e.Broken = c.broken;
		// The structure is put on the chooser's own side in each row, so the attacking rows do not
		// fail merely because it belongs to the other side.
		e.Side = c.side;
		const GridCell at = CellStepRT(kHome, 6);
		e.Footprint = { at };
		e.CellX = static_cast<std::uint8_t>(at.X);
		e.CellY = static_cast<std::uint8_t>(at.Y);
		field->ChooseSkill(12120, true, 0);
		// The rebuilt reach is seen through the fighter's ReachRange: one cell that is not zero is
		// enough.
		const bool rebuilt = std::any_of(f.ReachRange.begin(), f.ReachRange.end(), [](std::uint8_t v) { return v != 0; });
		EXPECT_EQ(rebuilt, c.rebuilt);
		TearDown();
	}
}

TEST_F(FighterSkillTest, TheAimingCursorFollowsTheSkillsUseKind)
{
	Place(1, kHome.X, kHome.Y, 1, 1);
	field->ActingSlot = 1;
	autoHost.learned[100] = 1;
	// Uses 10 and 12 give cursor 0 and use 11 gives 8. For use 1 the class decides: class 0 gives
	// 6, class 1 gives 7. All rows share one learned key, so none is stopped by the learn test.
	const struct {
		std::uint16_t skill;
		std::uint8_t use, byte21;
		std::uint8_t cursor;
	} cases[] = {
		{ 12101, 10, 1, 0 },
		{ 12102, 12, 1, 0 },
		{ 12103, 11, 1, 8 },
		{ 25012, 1, 1, 7 },
		{ 12104, 1, 0, 6 },
		{ 12105, 1, 1, 7 }, // a learned skill of any other use
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.skill);
		rSkillRec &s = AddSkill(c.skill, 0);
		s.Byte29 = c.use;
		s.Class = c.byte21;
		s.Key = 100;
		host.cursor = 3;
		field->ChooseSkill(c.skill, true, 0);
		EXPECT_EQ(host.cursor, c.cursor);
	}
}

TEST_F(FighterSkillTest, ItemChoiceRefusalsComeInTheirOrder)
{
	TFightHum &f = Place(1, kHome.X, kHome.Y, 1, 1);
	field->ActingSlot = 1;
	rItemRec &usable = autoHost.items[30001];
	usable.Kind = 8;
	usable.EffectKind[0] = 1;
	// A full copy of a usable item, so the last row can be refused only for its id and the place.
	// On map 10066 the same item is accepted further down.
	autoHost.items[33036] = usable;
	autoHost.items[30003].Kind = 5;
	autoHost.items[30004].SubKind = 127;
	// The first two rows hold the same item and differ in count alone: with none in the bag the
	// count is reported, with one the ban on the item itself.
	const struct {
		std::uint16_t item;
		AutoItemSlot bag;
		const char *notice;
	} cases[] = {
		{ 30004, { 30004, 0 }, "Not enough items" }, // before any other test
		{ 30004, { 30004, 1 }, "Can't use here" },
		{ 30003, { 30003, 1 }, "Unavailable" },
		{ 33036, { 33036, 1 }, "Can't use here" },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.item);
		autoHost.bag[5] = c.bag;
		field->ChooseItem(c.item, 5);
		EXPECT_EQ(host.notices.back(), c.notice);
		EXPECT_EQ(f.ChosenItem, 0);
	}
	autoHost.mapNo = 10066;
	// The bag still holds item 33036 from the last row; only the map has changed since it was
	// refused.
	field->ChooseItem(33036, 5);
	EXPECT_EQ(f.ChosenItem, 33036);
	EXPECT_EQ(f.ChosenItemSlot, 5);
	EXPECT_EQ(host.cursor, 7);
}

// An item that performs a skill needs its skill known and with a motion, and then skips the
// usable-item tests; any item is refused while the acting fighter stands in a safe area.
TEST_F(FighterSkillTest, ASkillItemIsJudgedByItsSkillAndNoItemIsChosenInASafeArea)
{
	static constexpr std::uint16_t kSkillItem = 30010, kPlainItem = 30011;
	struct Case {
		const char *name;
		std::uint16_t item;
		void (*change)(FakeAutoHost &autoHost, FakeFieldHost &host);
		const char *notice; // none: the item is chosen
	} cases[] = {
		{ "a skill item whose skill is known", kSkillItem, [](FakeAutoHost &, FakeFieldHost &) {}, nullptr },
		{ "a skill item whose skill is missing", kSkillItem,
		    [](FakeAutoHost &h, FakeFieldHost &) { h.items[kSkillItem].SkillWord = 20099; }, "Unavailable" },
		{ "a skill item whose skill has no motion", kSkillItem,
		    [](FakeAutoHost &h, FakeFieldHost &) { h.noMotionSkills.insert(20030); }, "Unavailable" },
		{ "a plain usable item", kPlainItem, [](FakeAutoHost &, FakeFieldHost &) {}, nullptr },
		{ "a skill item in a safe area", kSkillItem, [](FakeAutoHost &, FakeFieldHost &h) { h.entry.CellCount = 1; },
		    "Can't use, safe area" },
		{ "a plain item in a safe area", kPlainItem, [](FakeAutoHost &, FakeFieldHost &h) { h.entry.CellCount = 1; },
		    "Can't use, safe area" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		AddSkill(20030, 0);
		// The skill item is not of the usable kind and has no effect: only its skill counts.
		rItemRec &skillItem = autoHost.items[kSkillItem];
		// Class 24 together with SkillWord makes this an item that performs a skill.
		skillItem.Class = 24;
		skillItem.SkillWord = 20030;
		rItemRec &plain = autoHost.items[kPlainItem];
		plain.Kind = 8;
		plain.EffectKind[0] = 1;
		TFightHum &f = Place(1, kHome.X, kHome.Y, 1, 1);
		field->ActingSlot = 1;
		// A safe-area map whose entry record lists the fighter's cell once counted.
		field->BattleMap = 59250;
		field->EntryRecord = 1;
		host.entry.Cells[0] = { static_cast<std::uint8_t>(kHome.X), static_cast<std::uint8_t>(kHome.Y), 1 };
		host.entry.CellCount = 0;
		autoHost.bag[5] = { c.item, 1 };
		// Runs after the default items, skill and entry record are in place, so each row changes
		// one thing in a setup that would otherwise be accepted.
		c.change(autoHost, host);
		field->ChooseItem(c.item, 5);
		if (c.notice == nullptr) {
			EXPECT_TRUE(host.notices.empty());
			EXPECT_EQ(f.ChosenItem, c.item);
		} else {
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice });
			EXPECT_EQ(f.ChosenItem, 0);
		}
		TearDown();
	}
}

TEST_F(FighterSkillTest, LookUpsFindTheirFighters)
{
	Place(1, 1, 10, 1, 1).Id = 500;
	Place(2, 1, 12, 1).Hp = 40;
	Place(3, 2, 14, 1).Hp = 20;
	Place(4, 3, 16, 2).Hp = 0;
	EXPECT_EQ(field->IndexOfPlayer(500), 1);
	host.battleState = 0;
	// With battleState 0 the player is no longer found, though he still stands in slot 1. The
	// look-ups below run in that same state and do answer.
	EXPECT_EQ(field->IndexOfPlayer(500), 0);
	EXPECT_EQ(field->FindSideFighter(1, 1, 1, true, 0), 2); // the first wounded, not the most
	// Side 1 has two wounded, in slots 2 and 3. Asking with 9 gives the last of them rather than
	// nothing.
	EXPECT_EQ(field->FindSideFighter(1, 9, 1, true, 0), 3);
	EXPECT_EQ(field->FindSideFighter(2, 1, 3, true, 0), 4);
	EXPECT_EQ(field->FindSideFighter(3, 1, 0, true, 0), 0);
	EXPECT_EQ(field->FindColumnFighter(2, 1), 1);
	EXPECT_EQ(field->FindColumnFighter(2, 3), 3);
	// A number past the end again settles on a fighter: 9 gives the same slot as 3.
	EXPECT_EQ(field->FindColumnFighter(2, 9), 3);
}

TEST_F(FighterSkillTest, TheTwinOfAFighterIsACopyOfItsOwnSide)
{
	TFightHum &partner = Place(2, 1, 12, 1, 4);
	partner.Id = 12004;
	partner.OwnerId = 500;
	TFightHum &copy = Place(5, 1, 14, 1, 32);
	copy.Id = 12004;
	copy.OwnerId = 500;
	// Stands in a lower slot than the true copy and has the same Id, so a search by Id alone would
	// stop here.
	Place(3, 2, 14, 2, 32).Id = 12004; // the other side's copy
	const struct {
		const char *name;
		std::int32_t asked, twin;
	} cases[] = {
		{ "the partner's copy, not the other side's before it", 2, 5 },
		{ "a copy asked about itself", 5, 5 },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(field->IndexOfTwin(c.asked), c.twin);
	}
}

TEST_F(FighterSkillTest, AFighterMadeFromItsPlayerForgetsTheLastCommands)
{
	TFightHum &f = Place(1, 1, 10, 1, 1);
	// Two records that are not neighbours are filled, so clearing just the first or the latest one
	// would be noticed.
	f.CommandRecords[1] = { 4, 2, 31500 };
	f.CommandRecords[3] = { 7, 5, 12001 };
	THuman source { 0 };
	source.Kind = 7;
	f.CopyFrom(source);
	for (const TFightHum::CommandRecord &r : f.CommandRecords)
		EXPECT_EQ(r.Kind + r.Target + r.Id, 0);
}

} // namespace
} // namespace orvel
