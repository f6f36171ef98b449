// Skill table: loading, keys, SP costs, skill experience and the skill rules.
#include <functional>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFSkill.h"
#include "data/TableServices.h"

namespace orvel {
namespace {

// The fill step runs last, so it can override the id and name set here. It may be left out: an
// empty std::function tests false, and calling one would throw.
rSkillRec Skill(std::uint16_t id, const std::function<void(rSkillRec &)> &fill = {})
{
	rSkillRec r;
	r.Id = id;
	r.Name = "skill" + std::to_string(id);
	if (fill) fill(r);
	return r;
}

// Many values repeat the byte offset of their field, such as 2424 at byte 24 and 128128128 at byte
// 128, so a value read into the wrong field can be recognised. Name and description fill their 20
// and 30 stored characters exactly.
rSkillRec EveryFieldSkill()
{
	rSkillRec r;
	r.Name = "TwentyCharacterName!";
	r.Class = 21;
	r.Id = 2222;
	r.SpCost = 2424;
	r.Word27 = 2727;
	r.Byte29 = 29;
	r.TargetCount = 31;
	r.Basic = 48;
	r.WeatherStrength = 51;
	r.StatusCode = 52;
	r.LearnCost = 53;
	r.Prereq1 = 5454;
	r.Word56 = 5656;
	r.Power = 5858;
	r.Word64 = 6464;
	r.Description = std::string(30, 'x');
	r.Key = 497;
	r.TargetKind = 99;
	r.IconNo = 10000;
	r.Word102 = 10202;
	r.Byte104 = 104;
	r.MaxGrade = 105;
	r.StatusStrength = 106;
	r.FlagByte = 109;
	r.Byte110 = 110;
	r.GrowthMode = 112;
	r.Byte114 = 114;
	r.MaxBattleLevel = 115;
	r.Byte116 = 116;
	r.SpPercent = 117;
	r.MotionNo = 12020;
	r.Energy = 12222;
	r.Prereq2 = 12424;
	r.SePerGrade = 128128128;
	r.Source = 132132132;
	return r;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and an
// unloaded table. Load has to come before the look-ups, since it writes the file and then reads it
// back.
class SkillTableTest : public ::testing::Test {
protected:
	void Load(const std::vector<rSkillRec> &skills)
	{
		test::WriteTable(folder.Dir(), TFSkill::Spec, skills);
		// A failed ASSERT leaves only this helper, not the test that called it. The test body goes
		// on, so further failures after a failed load may just be consequences of it.
		ASSERT_TRUE(table.ReadFile());
	}

	test::TableFolder folder;
	TFSkill table;
};

TEST_F(SkillTableTest, EveryFieldReadsBackAndKeysMapBothWays)
{
	rSkillRec full = EveryFieldSkill();
	// Skills 1 and 5 share key 3 and lie on either side of the full record; the reverse look-up by
	// key must settle on skill 1.
	Load({ Skill(1, [](rSkillRec &r) { r.Key = 3; }), full, Skill(5, [](rSkillRec &r) { r.Key = 3; }) });
	EXPECT_EQ(table.GetSkillRecord(2222), full);
	EXPECT_EQ(table.GetSkillRecord(999), rSkillRec {});
	EXPECT_EQ(table.GetSkillKey(2222), 497);
	EXPECT_EQ(table.SkillIdOfKey(497), 2222);
	EXPECT_EQ(table.SkillIdOfKey(3), 1); // the first skill of a key
	// Key 0 is what a skill without a key holds, so it leads to no skill.
	EXPECT_EQ(table.SkillIdOfKey(0), 0);
	EXPECT_EQ(table.SkillIdOfKey(501), 0);
	EXPECT_EQ(table.GetSkillName(999), "");
}

// The cost is a percentage of the maximum SP when both numbers are present, and the fixed cost
// otherwise. The result never exceeds 65535 here, which is also the answer for an unknown skill.
TEST_F(SkillTableTest, SpCost)
{
	Load({ Skill(1,
	           [](rSkillRec &r) {
		           r.SpCost = 40;
		           r.SpPercent = 15;
	           }),
	    Skill(2, [](rSkillRec &r) { r.SpCost = 40; }) });
	struct Case {
		std::uint16_t id;
		std::int32_t maxSp;
		int cost;
	};
	const Case cases[] = {
		{ 1, 999, 149 }, // 999 x 15 / 100, integer division
		{ 1, 0, 40 }, // no maximum: the fixed cost
		{ 2, 999, 40 }, // no percentage: the fixed cost
		{ 1, 2000000000, 65535 }, { 999, 999, 65535 }, // unknown skill
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.id);
		EXPECT_EQ(table.GetSkillSpCost(c.id, c.maxSp), c.cost);
	}
}

class GradeFactorCalculator : public TableCalculator {
public:
	std::int32_t ScaleByLevel(std::int32_t base, std::int32_t, double, double) const override { return base; }
	// The factors for grades 1 to 3 are 1.25, 2.25 and 3.25. They are exact in binary, so the
	// scaled totals can be compared without a rounding margin.
	double SkillGradeFactor(int grade) const override { return 0.25 + grade; }
};

TEST_F(SkillTableTest, SkillExperienceByGrade)
{
	GradeFactorCalculator calculator;
	Load({ Skill(1,
	           [](rSkillRec &r) {
		           r.SePerGrade = 100;
		           r.MaxGrade = 5;
	           }),
	    Skill(2, [](rSkillRec &r) {
		    // Two grades at this rate come to 8000000000, beyond the 32-bit maximum of 4294967295.
		    // It exercises the cap both for a single grade and for the running total.
		    r.SePerGrade = 4000000000u;
		    r.MaxGrade = 3;
	    }) });
	EXPECT_EQ(table.SeForGrade(1, 3), 300u);
	EXPECT_EQ(table.TotalSeForGrade(1, 3), 600u); // 100 + 200 + 300
	EXPECT_EQ(table.TotalSeForGrade(1, 0), 0u);
	// Each grade adds the base amount of 100 times its factor, and the grade number itself does
	// not multiply: 3 x 100 = 300 while the factor is 1.
	EXPECT_EQ(table.TotalSeForGradeScaled(1, 3), 300u); // factor 1 without a calculator
	// The table gets the address of the calculator, which therefore has to live through the scaled
	// calls that follow. From here each grade's factor comes from it.
	table.SetCalculator(&calculator);
	EXPECT_EQ(table.TotalSeForGradeScaled(1, 3), 675u); // 125 + 225 + 325
	EXPECT_EQ(table.SeForGrade(2, 2), 4294967295u); // capped, not wrapped
	EXPECT_EQ(table.TotalSeForGrade(2, 3), 4294967295u);

	// The totals needed for grades 1 to 5 are 100, 300, 600, 1000 and 1500. So 599 still gives
	// grade 2 and 600 gives 3, and beyond 1500 the maximum grade of 5 holds. The calculator set
	// above has no influence: scaled, grade 1 would need 125, yet 100 is enough.
	const std::pair<std::uint32_t, int> grades[]
	    = { { 0, 0 }, { 99, 0 }, { 100, 1 }, { 599, 2 }, { 600, 3 }, { 1500, 5 }, { 999999, 5 } };
	for (auto [exp, grade] : grades) {
		SCOPED_TRACE(exp);
		EXPECT_EQ(table.GradeForSe(1, exp), grade);
	}
	EXPECT_EQ(table.SeForGrade(999, 3), 0u);
}

TEST_F(SkillTableTest, SkillTests)
{
	// Skill 4 sets nothing but class 9, and that alone makes it passive. Skills 2 and 3 have keys
	// 32 and 35, one inside and one just past the range 31 to 34, though both count as keyed.
	Load({ Skill(1, [](rSkillRec &r) { r.StatusCode = 4; }),
	    Skill(2,
	        [](rSkillRec &r) {
		        r.StatusCode = 4;
		        r.TargetKind = 3;
		        r.Byte114 = 5;
		        r.Key = 32;
	        }),
	    Skill(3,
	        [](rSkillRec &r) {
		        r.Word64 = 1;
		        r.Energy = 1;
		        r.Key = 35;
	        }),
	    Skill(4, [](rSkillRec &r) { r.Class = 9; }), Skill(14020),
	    Skill(14076, [](rSkillRec &r) { r.TargetKind = 1; }) });
	struct Case {
		std::uint16_t id;
		// The columns follow the order of the checks in the loop. The last one, word122, is the
		// Energy field, stored at byte 122.
		bool byte52, passive, keyed, kind3, byte114, key31to34, word122;
	};
	const Case cases[] = {
		{ 1, true, false, false, false, false, false, false },
		{ 2, false, false, true, true, true, true, false }, // a target kind other than 0 has no status test
		{ 3, false, true, true, false, false, false, true }, { 4, false, true, false, false, false, false, false },
		{ 14020, false, true, false, false, false, false, false }, // fixed passive list
		{ 14076, true, false, false, false, false, false, false },
		{ 10008, true, false, false, false, false, false, false }, // named even without a record
		{ 14021, false, false, false, false, false, false, false }, // listed but unknown
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.id);
		EXPECT_EQ(table.HasSkillByte52(c.id), c.byte52);
		EXPECT_EQ(table.IsPassiveSkill(c.id), c.passive);
		EXPECT_EQ(table.IsKeyedBattleSkill(c.id), c.keyed);
		EXPECT_EQ(table.IsTargetKind3(c.id), c.kind3);
		EXPECT_EQ(table.IsSkillByte114Kind(c.id), c.byte114);
		EXPECT_EQ(table.IsKey31To34Skill(c.id), c.key31to34);
		EXPECT_EQ(table.HasSkillWord122(c.id), c.word122);
	}
}

// These records hold just an id and a name, so a passive result can come only from the fixed id
// list. The rows sit on both sides of its gaps: 14032 and 14034 are passive, 14033 between them is
// not.
TEST_F(SkillTableTest, FixedPassiveListHasItsGaps)
{
	const std::pair<std::uint16_t, bool> ids[] = { { 12710, true }, { 12711, true }, { 12712, false },
		{ 13708, true }, { 13709, true }, { 14013, false }, { 14014, true }, { 14032, true }, { 14033, false },
		{ 14034, true }, { 14051, true }, { 14052, false }, { 14053, true }, { 14056, true }, { 14057, false },
		{ 14058, false }, { 14059, true }, { 14060, false }, { 14061, true }, { 14062, true }, { 14063, false },
		{ 14064, true }, { 14065, true }, { 14066, false }, { 14067, true }, { 14070, true }, { 14071, false },
		{ 21052, true }, { 21077, true }, { 21078, false } };
	// A listed id without a record is not passive, so each id needs a loaded record before the
	// list can be tested.
	std::vector<rSkillRec> skills;
	for (auto [id, passive] : ids)
		skills.push_back(Skill(id));
	Load(skills);
	for (auto [id, passive] : ids) {
		SCOPED_TRACE(id);
		EXPECT_EQ(table.IsPassiveSkill(id), passive);
	}
}

TEST(SkillRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rSkillRec>;
	// Each one-byte and two-byte value occurs once and has its top bit set, which reveals both a
	// swapped field and a signed read. The two four-byte values differ in their last digit and lie
	// above the signed 32-bit maximum.
	const F ints[] = {
		{ "class", 21, 1, 0xF1, [](const rSkillRec &r) { return r.Class; } },
		{ "id", 22, 2, 0xC3F1, [](const rSkillRec &r) { return r.Id; } },
		{ "SP cost", 24, 2, 0xC3F2, [](const rSkillRec &r) { return r.SpCost; } },
		{ "word 27", 27, 2, 0xC3F3, [](const rSkillRec &r) { return r.Word27; } },
		{ "byte 29", 29, 1, 0xF2, [](const rSkillRec &r) { return r.Byte29; } },
		{ "target count", 31, 1, 0xF3, [](const rSkillRec &r) { return r.TargetCount; } },
		{ "basic", 48, 1, 0xF4, [](const rSkillRec &r) { return r.Basic; } },
		{ "weather strength", 51, 1, 0xF5, [](const rSkillRec &r) { return r.WeatherStrength; } },
		{ "status code", 52, 1, 0xF6, [](const rSkillRec &r) { return r.StatusCode; } },
		{ "learning cost", 53, 1, 0xF7, [](const rSkillRec &r) { return r.LearnCost; } },
		{ "first requirement", 54, 2, 0xC3F4, [](const rSkillRec &r) { return r.Prereq1; } },
		{ "word 56", 56, 2, 0xC3F5, [](const rSkillRec &r) { return r.Word56; } },
		{ "power", 58, 2, 0xC3F6, [](const rSkillRec &r) { return r.Power; } },
		{ "word 64", 64, 2, 0xC3F7, [](const rSkillRec &r) { return r.Word64; } },
		{ "key", 97, 2, 0xC3F8, [](const rSkillRec &r) { return r.Key; } },
		{ "target kind", 99, 1, 0xF8, [](const rSkillRec &r) { return r.TargetKind; } },
		{ "icon", 100, 2, 0xC3F9, [](const rSkillRec &r) { return r.IconNo; } },
		{ "word 102", 102, 2, 0xC3FA, [](const rSkillRec &r) { return r.Word102; } },
		{ "byte 104", 104, 1, 0xF9, [](const rSkillRec &r) { return r.Byte104; } },
		{ "maximum grade", 105, 1, 0xFA, [](const rSkillRec &r) { return r.MaxGrade; } },
		{ "status strength", 106, 1, 0xFB, [](const rSkillRec &r) { return r.StatusStrength; } },
		{ "flag byte", 109, 1, 0xFC, [](const rSkillRec &r) { return r.FlagByte; } },
		{ "byte 110", 110, 1, 0xFD, [](const rSkillRec &r) { return r.Byte110; } },
		{ "growth mode", 112, 1, 0xFE, [](const rSkillRec &r) { return r.GrowthMode; } },
		{ "byte 114", 114, 1, 0xE1, [](const rSkillRec &r) { return r.Byte114; } },
		{ "highest battle level", 115, 1, 0xE2, [](const rSkillRec &r) { return r.MaxBattleLevel; } },
		{ "byte 116", 116, 1, 0xE3, [](const rSkillRec &r) { return r.Byte116; } },
		{ "SP percentage", 117, 1, 0xE4, [](const rSkillRec &r) { return r.SpPercent; } },
		{ "motion", 120, 2, 0xC3FB, [](const rSkillRec &r) { return r.MotionNo; } },
		{ "energy", 122, 2, 0xC3FC, [](const rSkillRec &r) { return r.Energy; } },
		{ "second requirement", 124, 2, 0xC3FD, [](const rSkillRec &r) { return r.Prereq2; } },
		{ "experience per grade, unsigned", 128, 4, 0xF1E2D3C4, [](const rSkillRec &r) { return r.SePerGrade; } },
		{ "source, unsigned", 132, 4, 0xF1E2D3C5, [](const rSkillRec &r) { return r.Source; } },
	};
	test::ExpectStoredInts<rSkillRec>(ints);
	using T = test::StoredText<rSkillRec>;
	const T texts[] = {
		{ "name", 0, 20, [](const rSkillRec &r) { return r.Name; } },
		{ "description", 66, 30, [](const rSkillRec &r) { return r.Description; } },
	};
	test::ExpectStoredTexts<rSkillRec>(texts);
}

TEST(SkillGroups, Membership)
{
	// Only the pair of 2 and 13708 is translated here. With another first argument or another id,
	// the id comes back unchanged.
	EXPECT_EQ(TFSkill::MapStudySkillId(2, 13708), 12710);
	EXPECT_EQ(TFSkill::MapStudySkillId(1, 13708), 13708);
	EXPECT_EQ(TFSkill::MapStudySkillId(2, 13709), 13709);
	// The second number names the expected group, with 0 for none. Each id is put to all five
	// tests, so a row also proves that the id belongs to no second group. Group 1 has 12513 and
	// 13514 but not 12515, so its members do not form one unbroken range.
	const std::pair<std::uint16_t, int> members[] = { { 12513, 1 }, { 13514, 1 }, { 12515, 0 }, { 14052, 2 },
		{ 25230, 3 }, { 21090, 4 }, { 21089, 0 }, { 60047, 5 } };
	for (auto [id, group] : members) {
		SCOPED_TRACE(id);
		EXPECT_EQ(TFSkill::IsSkill12512Group(id), group == 1);
		EXPECT_EQ(TFSkill::IsSkill14033Group(id), group == 2);
		EXPECT_EQ(TFSkill::IsSkill14076Group(id), group == 3);
		EXPECT_EQ(TFSkill::IsSkill14079Group(id), group == 4);
		EXPECT_EQ(TFSkill::IsSkill60001Group(id), group == 5);
	}
}

} // namespace
} // namespace orvel
