// Character attributes: the setter's clamps and refusals, the lives and skill notices, the
// combat values 41 to 45 from the formula record, and the kind-8 messages that carry them.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Figures_Recv.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "data/TFormula.h"
#include "net/Kestu_Connect_Recv.h"
#include "rules/TCalculator.h"
#include "support/ByteString.h"
#include "support/FixtureTables.h"

namespace orvel::test {
namespace {

void PutU32(std::string &b, std::uint32_t v)
{
	for (int i = 0; i < 4; ++i)
		b.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

class AttrTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		player->Name = "Hero";
	}
	void TearDown() override
	{
		Calculator = nullptr;
		Formula = nullptr;
		FSkill = nullptr;
		ActorsTest::TearDown();
	}
	void UseFormula(const rFormulaRec &rec)
	{
		WriteTable(dir, TFormula::Spec, std::vector<rFormulaRec> {}, rec);
		ASSERT_TRUE(formula.ReadFile());
		Formula = &formula;
		calculator = std::make_unique<TCalculator>(formula.Record());
		Calculator = calculator.get();
	}
	void UseSkills(const std::vector<rSkillRec> &records)
	{
		WriteTable(dir, TFSkill::Spec, records);
		ASSERT_TRUE(skills.ReadFile());
		FSkill = &skills;
	}
	static rSkillRec Skill(std::uint16_t id, std::uint16_t key, std::uint8_t maxGrade, const char *name)
	{
		rSkillRec r;
		r.Id = id;
		r.Key = key;
		r.MaxGrade = maxGrade;
		r.Name = name;
		return r;
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	TFormula formula;
	TFSkill skills;
	std::unique_ptr<TCalculator> calculator;
};

TEST_F(AttrTest, StoredValuesAreClampedOrRefusedByTheirWidth)
{
	struct Case {
		const char *what;
		std::uint8_t code;
		std::int32_t before, value, extra;
		std::int32_t read;
	} cases[] = {
		{ "HP above the maximum", 25, 50, 150, 0, 100 },
		{ "HP below 0", 25, 50, -5, 0, 0 },
		{ "SP at most the maximum", 26, 10, 500, 0, 300 },
		{ "SP past 16 bits stops at the field's end, whatever the maximum", 26, 10, 70000, 0, 65535 },
		{ "lives at most 5", 65, 2, 9, 0, 5 },
		{ "lives at least 0", 65, 2, -3, 0, 0 },
		{ "code 66 at most 200", 66, 0, 250, 0, 200 },
		{ "code 69 at most 1,990,541", 69, 0, 2000000, 0, 1990541 },
		{ "an 8-bit level refuses 300", 35, 12, 300, 0, 12 },
		{ "a 16-bit statistic refuses 70,000", 27, 40, 70000, 0, 40 },
		{ "code 36 refuses a negative value", 36, 9, -1, 0, 9 },
		{ "code 54 is read back", 54, 0, 77, 0, 77 },
		{ "code 214 is read back", 214, 0, 88, 5, 88 },
		{ "no field behind code 50", 50, 0, 4, 0, 0 },
		{ "codes above 216", 217, 0, 4, 0, 0 },
	};
	for (const Case &c : cases) {
		player->MaxHp = 100;
		player->MaxSp = 300;
		player->SetAttr(c.code, c.before, 0);
		player->SetAttr(c.code, c.value, c.extra);
		EXPECT_EQ(player->GetAttr(c.code), c.read) << c.what;
	}
	// The maximum HP takes its extra part, and the HP follows it down.
	player->Hp = 500;
	player->SetAttr(205, 100, 20);
	EXPECT_EQ(player->MaxHp, 120);
	EXPECT_EQ(player->Hp, 120);
	// A sum past the 32-bit range stops at its end instead of overflowing.
	player->SetAttr(205, 0x57575757, 0x57575757);
	EXPECT_EQ(player->MaxHp, INT32_MAX);
	player->SetAttr(205, INT32_MIN, -1);
	EXPECT_EQ(player->MaxHp, INT32_MIN);
}

// The five base statistics read back by the codes they are stored by (INT, STR, CON, AGI,
// WIS), each its own field.
TEST_F(AttrTest, TheBaseStatisticsReadBackByTheirCodes)
{
	const std::pair<std::uint8_t, std::int32_t> stats[] = { { 27, 11 }, { 28, 12 }, { 29, 13 }, { 30, 14 }, { 33, 15 } };
	for (const auto &[code, value] : stats)
		player->SetAttr(code, value, 0);
	for (const auto &[code, value] : stats)
		EXPECT_EQ(player->GetAttr(code), value) << int(code);
}

// Code 39 is the second-career flag the world records and 5/3 fill: one field, whichever
// writes it, so the EXP curves and the level cap read what the server sent.
TEST_F(AttrTest, CodeThirtyNineIsTheSecondCareerFlag)
{
	player->SetAttr(39, 1, 0);
	EXPECT_EQ(player->SecondCareer, 1);
	player->SecondCareer = 0;
	EXPECT_EQ(player->GetAttr(39), 0);
	player->SecondCareer = 1;
	EXPECT_EQ(player->GetAttr(39), 1);
	player->SetAttr(39, 300, 0); // an 8-bit field refuses it
	EXPECT_EQ(player->SecondCareer, 1);
	player->SecondCareer = 0;
}

TEST_F(AttrTest, LivesNoticeAddsOrDrops)
{
	player->SetAttr(65, 2, 0);
	world.notices.clear();
	player->SetAttr(65, 2, 0); // unchanged still reads as added
	player->SetAttr(65, 1, 0);
	player->SetAttr(65, 9, 0);
	EXPECT_EQ(world.notices,
	    (std::vector<std::string> { "Hero Lives adds  0 2000", "Hero Lives drops 1 2000", "Hero Lives adds  4 2000" }));
	// Not while the player is in a battle.
	world.notices.clear();
	player->FightState = 2;
	player->SetAttr(65, 3, 0);
	EXPECT_TRUE(world.notices.empty());
	EXPECT_EQ(player->GetAttr(65), 3);
}

TEST_F(AttrTest, CombatValuesRoundHalfUpAndAddTheJobShare)
{
	rFormulaRec rec;
	for (auto &coef : rec.AttrCoef)
		coef = { 0.5, 1.0, 2.0 }; // statistic, level, bonus
	UseFormula(rec);
	player->Level = 10;
	player->SetAttr(28, 5, 0); // attribute 41's statistic
	// first = 10 x 1 + 5 x 0.5 = 12.5, taken up to 13.
	EXPECT_EQ(player->GetAttr(41), 13);
	player->SetAttr(210, 3, 0);
	player->SetAttr(57, 1, 0);
	EXPECT_EQ(player->GetAttr(41), 20); // 12.5 + 3 x 2 + 1 = 19.5
	// A job-7 fighter (total level 130) whose strength leads by 100 adds a tenth of
	// 130 + 205 x 0.5: first 239.5 -> 240, share 23.25 -> 23.
	player->Job = 7;
	player->SetAttr(28, 205, 0);
	EXPECT_EQ(player->GetAttr(41), 263);
	// The share is for the code's own job only.
	player->Job = 9;
	EXPECT_EQ(player->GetAttr(41), 240);
	// The local player's timed bonus counts, another player's character has none.
	player->Job = 0;
	player->TimedStatBonuses[0] = 4;
	EXPECT_EQ(player->GetAttr(41), 124); // 10 + 102.5 + 6 + 1 + 4
	// Values 42 to 45 read their own statistics.
	struct Case {
		std::uint8_t code, stat;
	} cases[] = { { 42, 29 }, { 43, 27 }, { 44, 33 }, { 45, 30 } };
	for (const Case &c : cases) {
		player->SetAttr(c.stat, 7, 0);
		EXPECT_EQ(player->GetAttr(c.code), 14) << int(c.code); // 10 + 3.5 -> 14
	}
}

TEST_F(AttrTest, SpeedCountsItsTwoSkillsCapped)
{
	UseFormula(rFormulaRec {});
	UseSkills({ Skill(14020, 20, 15, "Swift"), Skill(14025, 25, 11, "Dash") });
	struct Case {
		std::uint8_t swift, dash;
		std::int32_t speed;
	} cases[] = { { 12, 0, 18 }, { 0, 0, 0 }, { 3, 11, 6 + 33 }, { 16, 0, 0 }, { 0, 12, 0 } };
	for (const Case &c : cases) {
		player->LearnedSkills[20][0] = c.swift;
		player->LearnedSkills[25][0] = c.dash;
		EXPECT_EQ(player->GetAttr(45), c.speed) << int(c.swift) << " " << int(c.dash);
	}
}

TEST_F(AttrTest, SkillLevelNoticesAndUnknownSkills)
{
	UseSkills({ Skill(11001, 3, 10, "Fire") });
	player->SetAttr(110, 1, 11001);
	player->SetAttr(110, 3, 11001);
	player->SetAttr(110, 3, 11001); // not a rise
	player->SetAttr(110, 2, 11001);
	EXPECT_EQ(world.notices, (std::vector<std::string> { "Learned: Fire 3000", "Skill[ Fire ] risen to : 3 3000" }));
	EXPECT_EQ(player->LearnedSkills[3][0], 2);
	player->SetAttr(111, 0x01020304, 11001);
	EXPECT_EQ(player->LearnedSkills[3][1], 4);
	EXPECT_EQ(player->LearnedSkills[3][4], 1);
	// A skill the table lacks reads the blank record 0: its slot 0 takes the level and the
	// experience, and no other slot changes.
	auto expected = player->LearnedSkills;
	expected[0] = { 5, 7, 0, 0, 0 };
	player->SetAttr(110, 5, 12345);
	player->SetAttr(111, 7, 12345);
	EXPECT_EQ(player->LearnedSkills, expected);
	EXPECT_EQ(world.notices.back(), "Learned:  3000");
}

class AttrRoutesTest : public AttrTest {
protected:
	void SetUp() override
	{
		AttrTest::SetUp();
		RegisterFigureRoutes(receiver);
	}
	// Kind 8: sub-code, code, sign, value, extra and the optional quiet byte.
	static std::string Record(std::uint8_t sub, std::uint8_t code, std::uint8_t sign, std::int32_t value,
	    std::int32_t extra, std::string tail = {})
	{
		std::string b { static_cast<char>(sub) };
		b.push_back(static_cast<char>(code));
		b.push_back(static_cast<char>(sign));
		PutU32(b, static_cast<std::uint32_t>(value));
		PutU32(b, static_cast<std::uint32_t>(extra));
		return b + tail;
	}
	net::ReceiveDispatcher receiver;
};

TEST_F(AttrRoutesTest, KindEightSetsThePlayerAndItsPartners)
{
	player->MaxHp = 500;
	receiver.ReceiveMessage(8, Record(1, 25, 1, 300, 0));
	EXPECT_EQ(player->Hp, 300);
	receiver.ReceiveMessage(8, Record(4, 25, 2, 300, 0)); // sign 2: -300
	EXPECT_EQ(player->Hp, 0);
	// The twelfth byte sets the quiet flag.
	receiver.ReceiveMessage(8, Record(4, 35, 1, 20, 0, std::string(1, '\1')));
	EXPECT_EQ(player->Level, 20);
	EXPECT_EQ(player->QuietAttr, 1);
	// 8/5 sets only code 36.
	receiver.ReceiveMessage(8, Record(5, 35, 1, 30, 0));
	receiver.ReceiveMessage(8, Record(5, 36, 1, 44, 0));
	EXPECT_EQ(player->Level, 20);
	EXPECT_EQ(player->GetAttr36(), 44);
	// 8/2 names the partner's slot first; an empty or out-of-range slot is ignored.
	TFollowNpc &partner = *player->PartnerSlot[3];
	partner.MaxHp = 80;
	for (std::uint8_t slot : { 3, 0, 11 }) {
		std::string body = Record(2, 25, 1, 50 + slot, 0);
		body.insert(1, 1, static_cast<char>(slot));
		receiver.ReceiveMessage(8, body);
	}
	EXPECT_EQ(partner.Hp, 53);
	// A record cut short changes nothing.
	player->Hp = 40;
	receiver.ReceiveMessage(8, Record(1, 25, 1, 10, 0).substr(0, 9));
	EXPECT_EQ(player->Hp, 40);
}

} // namespace
} // namespace orvel::test
