// The skill-use check: its result codes with their notices through the player, partner
// and final branches, the generic attack's resolution, and the skill rules it shares.
#include <functional>

#include <gtest/gtest.h>

#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"
#include "rules/SkillUseCheck.h"

namespace orvel {
namespace {

// Motion number m has index m + 1 up to 10; motion 2 permits no weapon group, motion 3
// only group A, every other motion all groups.
class FakeMotions : public SkillMotionData {
public:
	// 0 is the answer for a missing motion: skill 20004 with motion 99 gets it and ends in code
	// 253. Motion 10 gives 11, the count returned below.
	int MotionIndexOf(std::uint16_t motionNo) const override { return motionNo <= 10 ? motionNo + 1 : 0; }
	int MotionCount() const override { return 11; }
	std::uint8_t WeaponPermission(int index, int group) const override
	{
		// The index runs one ahead of the motion number, so 3 is the motion of skill 20002 and 4
		// that of skill 20007.
		if (index == 3) return 0;
		if (index == 4) return group == 0 ? 1 : 0;
		return 1;
	}
};

// A battle whose counts and status a test changes between calls. With the defaults, skill 21018
// passes; the order and zoom answers are fixed.
class FakeField : public SkillBattleField {
public:
	int CountFighterCopies() const override { return copies; }
	int CountSideFighters() const override { return side; }
	std::uint8_t CurrentFighterStatus() const override { return status; }
	bool CurrentFighterTransformed() const override { return transformed; }
	int OrderCounter() const override { return 0; }
	int FighterOrder(int) const override { return -1; }
	bool ZoomSkillFlag() const override { return false; }
	int copies = 1, side = 1;
	std::uint8_t status = 0;
	bool transformed = false;
};

// Fields that are not passed keep the record's defaults, so a test adds just the cost or flag it
// is about. The key is the number under which the player's skillLevels holds the skill.
rSkillRec Skill(std::uint16_t id, std::uint8_t cls, std::uint16_t motion, std::uint16_t key = 0)
{
	rSkillRec r;
	r.Id = id;
	r.Name = "s";
	r.Class = cls;
	r.MotionNo = motion;
	r.Key = key;
	return r;
}

// The links point at members of this fixture. tables is declared first, so its constructor clears
// the links before SetUp fills them, and its destructor, running last, clears them again.
class SkillUseTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::vector<rSkillRec> skills;
		// Plain attacks need rows of their own because a generic attack is turned into another
		// one: the expected results 10001, 10010, 10026 and 10056 are all listed here.
		for (std::uint16_t attack : { 10001, 10002, 10003, 10010, 10018, 10020, 10023, 10026, 10056, 21015, 21018 })
			skills.push_back(Skill(attack, 0, 1));
		skills.push_back(Skill(12412, 1, 1, 12));
		skills.push_back(Skill(12712, 1, 1, 13));
		rSkillRec costly = Skill(20001, 1, 1, 5);
		// The cost of 50 is tried on both sides of its limit: 49 SP gives code 2, 50 SP passes.
		costly.SpCost = 50;
		skills.push_back(costly);
		skills.push_back(Skill(20002, 1, 2, 6));
		rSkillRec free = Skill(20003, 1, 1, 7);
		// Byte29 of 11 lifts the SP cost, so 999 is not asked even with 0 SP. Key 7 is not among
		// the learned numbers either, and the skill still passes.
		free.Byte29 = 11;
		free.SpCost = 999;
		skills.push_back(free);
		skills.push_back(Skill(20004, 1, 99, 8));
		rSkillRec energy = Skill(20005, 1, 1, 10);
		energy.Energy = 5;
		skills.push_back(energy);
		rSkillRec percent = Skill(20006, 0, 1);
		// A share of the maximum: 10 percent of 1000 is 100 SP, so 100 is enough and 99 is not.
		percent.SpPercent = 10;
		skills.push_back(percent);
		skills.push_back(Skill(20007, 1, 3, 9));
		skills.push_back(Skill(21079, 0, 1));
		skills.push_back(Skill(21102, 1, 1));
		tables.Skills(skills);

		// The row says class 2, yet an attack with this sword is expected to become 10026, the
		// skill of class 250: the item number outweighs the stored class.
		rItemRec sword = test::ItemRecord(20037);
		sword.Kind = 3;
		sword.Grade = 1;
		sword.Class = 2;
		rItemRec hat = test::ItemRecord(21001);
		hat.Kind = 1;
		rItemRec staff = test::ItemRecord(20061);
		staff.Kind = 3;
		staff.Grade = 1;
		staff.Class = 0;
		rItemRec bow = test::ItemRecord(20058);
		bow.Kind = 15;
		bow.Grade = 2;
		bow.Class = 11;
		tables.Items({ sword, hat, staff, bow });

		rNpcRec wolf = test::NpcRecord(12061);
		wolf.Byte89 = 0;
		// The position in this list picks the enable flag, counted from 1: 20001 stands second, so
		// it needs skillEnable[2].
		wolf.Skills = { 21102, 20001, 0, 0, 0, 0 };
		rNpcRec form = test::NpcRecord(14100);
		form.Byte89 = 1;
		// This form is what turns the transformed player's 10001 into 10010.
		form.AttackForm = 2;
		rNpcRec special = test::NpcRecord(40519);
		special.Skills = { 21102, 0, 0, 0, 0, 0 };
		tables.Npcs({ wolf, form, special });

		Links().motions = &motions;
		Links().player = &player;
		Links().notice = &notice;
		player.self.attrs = { { attr::Sp, 100 }, { attr::MaxSp, 1000 } };
		// Keyed by the records' Key values, so 5 makes 20001 learned.
		player.skillLevels = { { 5, 1 }, { 6, 1 }, { 9, 1 }, { 10, 1 }, { 12, 1 }, { 13, 1 } };
	}

	std::uint8_t Use(const RuleHuman &who, std::uint16_t &skill, std::uint8_t energy = 0)
	{
		// Cleared so that the notices seen after a call come from that call alone.
		notice.shown.clear();
		// The skill is passed by reference and rewritten: in the player cases a refusal leaves 0
		// and a resolved attack leaves its new number. Callers set it again before each use.
		return CheckSkillUse(who, skill, energy, true);
	}

	test::RulesTables tables;
	FakeMotions motions;
	test::FakePlayer player;
	test::FakeNotice notice;
};

TEST_F(SkillUseTest, PlayerResultCodesAndTheirNotices)
{
	// set changes a fresh player and may be empty; after is the skill number left behind; an empty
	// notice means that nothing may be shown.
	struct Case {
		const char *what;
		std::function<void(test::FakePlayer &)> set;
		std::uint16_t skill;
		std::uint8_t energy;
		int code;
		std::uint16_t after;
		const char *notice;
	};
	const Case cases[] = {
		{ "no skill", {}, 0, 0, 254, 0, "" },
		{ "motion missing", {}, 20004, 0, 253, 0, "Skill file doesn't exist" },
		{ "not in the table", {}, 29999, 0, 252, 0, "Wrong EXCEL file" },
		{ "use-kind 11 needs no SP", [](auto &p) { p.self.attrs[attr::Sp] = 0; }, 20003, 0, 0, 20003, "" },
		{ "plain attack without weapon", {}, 10002, 0, 0, 10001, "" },
		{ "attack with a class-250 weapon", [](auto &p) { p.self.equip[5].ItemId = 20037; }, 10002, 0, 0, 10026, "" },
		{ "the look-slot weapon when drawn from sprites",
		    [](auto &p) {
		        // With this flag on, the look slot's sword decides and the hat in the equipment
		        // slot is ignored; otherwise the hat would lead to a refusal of weapon skills.
		        p.self.drawForm = true;
		        p.self.equip[5].ItemId = 21001;
		        p.self.lookItems[3].ItemId = 20037;
		    },
		    10001, 0, 0, 10026, "" },
		{ "a hat is no weapon", [](auto &p) { p.self.equip[5].ItemId = 21001; }, 20001, 0, 255, 0, "Can't use this" },
		{ "unknown weapon", [](auto &p) { p.self.equip[5].ItemId = 29999; }, 20001, 0, 255, 0, "Can't use this" },
		{ "not learned", [](auto &p) { p.skillLevels.clear(); }, 20001, 0, 255, 0, "Can't use this" },
		{ "transformed, class skill", [](auto &p) { p.self.transformNpc = 14100; }, 20001, 0, 255, 0,
		    "Can't use this" },
		{ "transformed attack by form", [](auto &p) { p.self.transformNpc = 14100; }, 10001, 0, 0, 10010, "" },
		{ "transformed into an unknown NPC", [](auto &p) { p.self.transformNpc = 19999; }, 10001, 0, 255, 0,
		    "Can't use this" },
		{ "motion refuses every weapon", {}, 20002, 0, 1, 0, "Incompatible weapon" },
		{ "group A only: no weapon passes", {}, 20007, 0, 0, 20007, "" },
		{ "SP short", [](auto &p) { p.self.attrs[attr::Sp] = 49; }, 20001, 0, 2, 0, "Insufficient SP" },
		{ "SP exact", [](auto &p) { p.self.attrs[attr::Sp] = 50; }, 20001, 0, 0, 20001, "" },
		{ "energy short", {}, 20005, 4, 3, 0, "Not enough energy" },
		{ "energy enough", {}, 20005, 5, 0, 20005, "" },
		{ "STR 99 above INT",
		    [](auto &p) {
		        // 199 - 100 is 99, one short of the required lead.
		        p.self.attrs[attr::Str] = 199;
		        p.self.attrs[attr::Int] = 100;
		    },
		    12412, 0, 7, 0, "STR must be higher than INT by 100 to use this skill" },
		{ "STR 100 above INT",
		    [](auto &p) {
		        // 200 - 100 is exactly 100, which is enough.
		        p.self.attrs[attr::Str] = 200;
		        p.self.attrs[attr::Int] = 100;
		    },
		    12412, 0, 0, 12412, "" },
		{ "INT not above STR",
		    [](auto &p) {
		        // 109 - 10 is 99, again one short, this time for INT over STR.
		        p.self.attrs[attr::Str] = 10;
		        p.self.attrs[attr::Int] = 109;
		    },
		    12712, 0, 8, 0, "INT must be higher than STR by 100 pts to use this skill" },
		{ "equipment grants the skill",
		    [](auto &p) {
		        p.skillLevels.clear();
		        // No skill is learned any more, so the level in equipment slot 0 is what lets
		        // 20001 pass.
		        p.equipSkill[0] = 1;
		    },
		    20001, 0, 0, 20001, "" },
	};
	for (const Case &c : cases) {
		// A new player for each case keeps one case's changes out of the next. Only the attributes
		// and skill levels are taken over from the fixture.
		test::FakePlayer p;
		p.self.attrs = player.self.attrs;
		p.skillLevels = player.skillLevels;
		if (c.set) c.set(p);
		Links().player = &p;
		std::uint16_t skill = c.skill;
		EXPECT_EQ(Use(p, skill, c.energy), c.code) << c.what;
		EXPECT_EQ(skill, c.after) << c.what;
		if (*c.notice == '\0')
			EXPECT_TRUE(notice.shown.empty()) << c.what;
		else {
			// An assertion, because the next line reads element 0; a failure here ends the whole
			// test, not just this case.
			ASSERT_EQ(notice.shown.size(), 1u) << c.what;
			EXPECT_EQ(notice.shown[0], std::make_pair(std::string(c.notice), 1500)) << c.what;
		}
	}
}

TEST_F(SkillUseTest, PartnerBranch)
{
	test::FakeHuman wolf;
	wolf.kind = 24;
	wolf.npcId = 12061;
	wolf.partnerNumber = 2;
	wolf.attrs = { { attr::Sp, 100 }, { attr::MaxSp, 100 } };
	// Stored under the same number as partnerNumber. The player borrows the pointer, and wolf
	// lives until the test ends.
	player.partners[2] = &wolf;
	std::uint16_t skill = 10001;
	EXPECT_EQ(Use(wolf, skill), 0); // no weapon: the generic partner attack
	EXPECT_EQ(skill, 10001);
	// The bow is class 11, which normally gives 10018 in this mode; NPC 12061 together with item
	// 20058 gives 10056.
	wolf.lookItems[3].ItemId = 20058; // NPC 12061 takes its look-slot bow
	skill = 10001;
	EXPECT_EQ(Use(wolf, skill), 0);
	EXPECT_EQ(skill, 10056);
	skill = 20001; // listed second, its enable byte clear
	EXPECT_EQ(Use(wolf, skill), 255);
	EXPECT_EQ(notice.shown.back().first, "Can't use this");
	wolf.skillEnable[2] = true;
	skill = 20001;
	EXPECT_EQ(Use(wolf, skill), 0);
	EXPECT_EQ(skill, 20001);
	test::FakeHuman stranger;
	stranger.kind = 4;
	// No NPC row has this number, so even the plain attack is refused.
	stranger.npcId = 19999;
	skill = 10001;
	EXPECT_EQ(Use(stranger, skill), 255);
}

TEST_F(SkillUseTest, SpecialPartnerSkillsNeedTheirWeapons)
{
	test::FakeHuman partner;
	partner.kind = 24;
	partner.npcId = 40519;
	partner.partnerNumber = 1;
	partner.skillEnable[1] = true;
	partner.attrs = { { attr::Sp, 100 }, { attr::MaxSp, 100 } };
	player.partners[1] = &partner;
	std::uint16_t skill = 21102;
	EXPECT_EQ(Use(partner, skill), 1);
	EXPECT_EQ(notice.shown.back().first, "Incompatible weapon");
	// This partner's weapon is read from equipment slot 5, while the wolf's bow was put in look
	// slot 3.
	partner.equip[5].ItemId = 20061;
	skill = 21102;
	EXPECT_EQ(Use(partner, skill), 0);
	EXPECT_FALSE(PartnerSkillWeaponOk(40519, 21145, 0)); // any listed skill needs its own row's weapons
	EXPECT_FALSE(PartnerSkillWeaponOk(40535, 21102, 0));
	// NPC 12061 has the same skill but no weapon demand on it, so weapon 0 passes.
	EXPECT_TRUE(PartnerSkillWeaponOk(12061, 21102, 0));
	// The pair counts as a whole: the same item with NPC 40520 is refused.
	EXPECT_TRUE(IsPartnerWeaponPair(40519, 20059));
	EXPECT_FALSE(IsPartnerWeaponPair(40520, 20059));
}

TEST_F(SkillUseTest, FinalChecksOfTheBattleSkills)
{
	FakeField field;
	// The link is a callable that hands out the field. It captures a local by reference, so it is
	// good only while this test runs.
	Links().battle = [&field] { return &field; };
	test::FakeHuman npc; // kind 3: final checks only
	npc.attrs = { { attr::Sp, 0 }, { attr::MaxSp, 0 } };
	std::uint16_t skill = 21018;
	EXPECT_EQ(Use(npc, skill), 0);
	// Only the side count has changed since the passing call, so code 5 comes from it.
	field.side = 50;
	skill = 21018;
	EXPECT_EQ(Use(npc, skill), 5);
	EXPECT_EQ(notice.shown.back().first, "Skill is used");
	// Put back to 1 so that the status is the sole cause of the next refusal.
	field.side = 1;
	field.status = 53;
	skill = 21018;
	EXPECT_EQ(Use(npc, skill), 6);
	EXPECT_EQ(notice.shown.back().first, "Invisible can't use");
	// The same status 53 refuses this skill with code 5, where 21018 gets 6.
	skill = 21015;
	EXPECT_EQ(Use(npc, skill), 5);
	field.status = 0;
	npc.npcId = 12052;
	skill = 21079;
	EXPECT_EQ(Use(npc, skill), 4);
	EXPECT_EQ(notice.shown.back().first, "Transform to use it");
	field.transformed = true;
	skill = 21079;
	EXPECT_EQ(Use(npc, skill), 0);
	skill = 20006;
	// Called directly because Use always passes true as the last argument. Ten percent of a
	// maximum of 0 is 0, which 0 SP covers.
	EXPECT_EQ(CheckSkillUse(npc, skill, 0, false), 0);
}

TEST_F(SkillUseTest, SpAndEnergyRules)
{
	EXPECT_TRUE(HasEnoughSPForSkill(100, 20006, 1000));
	EXPECT_FALSE(HasEnoughSPForSkill(99, 20006, 1000));
	// A skill without a row fails however much SP there is.
	EXPECT_FALSE(HasEnoughSPForSkill(9999, 29999, 1000));
	rSkillRec one = Skill(30001, 0, 1);
	one.Energy = 1;
	rSkillRec area = Skill(30002, 0, 1);
	area.Byte116 = 3;
	area.Byte114 = 1;
	rSkillRec area2 = Skill(30003, 0, 1);
	area2.Byte116 = 3;
	rSkillRec attack = Skill(10001, 0, 1);
	attack.Byte116 = 2;
	// This replaces the whole skill table, so 20006 is gone from here on and the SP checks have to
	// come first.
	tables.Skills({ one, area, area2, attack });
	EXPECT_FALSE(MeetsSkillRequirement(0, 30001));
	EXPECT_TRUE(MeetsSkillRequirement(1, 30001));
	EXPECT_TRUE(MeetsSkillRequirement(0, 30002));
	EXPECT_FALSE(MeetsSkillRequirement(0, 29999));
	// Byte116 of 3 sets the flag, and Byte114 of 1 keeps it from being active: 30002 is set but
	// not active, 30003 is active. Byte116 of 2, as in 10001, does not set it.
	EXPECT_TRUE(SkillTableFlagSet(30002));
	EXPECT_FALSE(SkillTableFlagActive(30002));
	EXPECT_TRUE(SkillTableFlagActive(30003));
	EXPECT_FALSE(SkillTableFlagSet(10001));
	EXPECT_FALSE(SkillTableFlagSet(30001));
}

TEST(SkillRulesTest, SpecialSkillCodesAgainstBodyAndLookOfCode)
{
	// A code of 0 means that the body and look have no special skill. Code 4 appears twice, for
	// body 3 look 4 and for body 4 look 2.
	const struct {
		int body, look, code;
	} codes[] = { { 3, 0, 6 }, { 3, 4, 4 }, { 3, 5, 0 }, { 4, 0, 10 }, { 4, 2, 4 }, { 4, 6, 11 }, { 4, 7, 0 },
		{ 1, 0, 0 }, { 2, 3, 0 } };
	for (const auto &c : codes)
		EXPECT_EQ(SpecialSkillCode(static_cast<std::uint8_t>(c.body), static_cast<std::uint8_t>(c.look)), c.code)
		    << c.body << " " << c.look;
	EXPECT_EQ(SpecialSkillId(3, 3), 65503);
	EXPECT_EQ(SpecialSkillId(1, 3), 0);
	EXPECT_TRUE(IsSpecialSkillId(65513));
	EXPECT_FALSE(IsSpecialSkillId(65500));
	// Not inverses: code 3 is body 1 look 3, which has no special skill of its own, and
	// code 4 comes back as body 4 look 2 although body 3 look 4 also gives it.
	std::uint8_t body = 9, look = 9;
	ASSERT_EQ(BodyAndLookOfCode(3, body, look), 0);
	EXPECT_EQ(body, 1);
	EXPECT_EQ(look, 3);
	EXPECT_EQ(SpecialSkillCode(body, look), 0);
	// Codes 1 to 13 are accepted, but the way back need not return the same code: 13 comes back as
	// 9.
	ASSERT_EQ(BodyAndLookOfCode(13, body, look), 0);
	EXPECT_EQ(SpecialSkillCode(body, look), 9);
	// Set to a value of its own so that the check below can tell that a refused code leaves body
	// untouched.
	body = look = 9;
	EXPECT_EQ(BodyAndLookOfCode(0, body, look), -1);
	EXPECT_EQ(BodyAndLookOfCode(14, body, look), -1);
	EXPECT_EQ(body, 9);
	EXPECT_EQ(SpecialSkillTableWord(6, 3), 21002);
	EXPECT_EQ(SpecialSkillTableWord(5, 3), 21001);
	EXPECT_EQ(SpecialSkillTableWord(0, 3), 0);
}

TEST(SkillRulesTest, DefaultAttackSkills)
{
	// The three class 11 rows in mode 1 show that 10056 needs both NPC 12061 and look 20058;
	// changing either one gives 10018. A skill of 0 means no attack for that class or mode.
	const struct {
		int cls, mode;
		std::uint16_t npc, look, skill;
	} cases[] = { { 0, 0, 0, 0, 10001 }, { 56, 1, 0, 0, 10002 }, { 4, 0, 0, 0, 10019 }, { 4, 1, 0, 0, 10020 },
		{ 4, 2, 0, 0, 0 }, { 11, 0, 0, 0, 10007 }, { 11, 1, 12061, 20058, 10056 }, { 11, 1, 12062, 20058, 10018 },
		{ 11, 1, 12061, 20057, 10018 }, { 59, 1, 0, 0, 10006 }, { 250, 0, 0, 0, 10026 }, { 250, 1, 0, 0, 10027 },
		{ 12, 0, 0, 0, 0 } };
	for (const auto &c : cases)
		EXPECT_EQ(
		    DefaultAttackSkill(static_cast<std::uint8_t>(c.cls), static_cast<std::uint8_t>(c.mode), c.npc, c.look),
		    c.skill)
		    << c.cls << " " << c.mode;
	// Both items are passed with class 3: 20038 is turned into 250, while 20039 keeps its own
	// class.
	EXPECT_EQ(WeaponClassOfItem(20038, 3), 250);
	EXPECT_EQ(WeaponClassOfItem(20039, 3), 3);
}

} // namespace
} // namespace orvel
