// Item effect text: the summary and totals with forge, plus and set bonuses, the
// attribute adjustments and negative values.
#include <gtest/gtest.h>

#include "rules/ItemEffectText.h"
#include "rules/RulesTables.h"

namespace orvel {
namespace {

rItemRec StoredEffectItem(std::uint16_t id, std::uint8_t kind, std::uint16_t code1, std::int32_t stored1,
    std::uint16_t code2 = 0, std::int32_t stored2 = 0)
{
	rItemRec r = test::ItemRecord(id);
	r.Kind = kind;
	r.EffectKind = { code1, code2 };
	r.EffectValue = { stored1, stored2 };
	return r;
}

class ItemEffectTextTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		rItemRec gem = test::ItemRecord(40001);
		gem.Class = 52;
		gem.Grade = 3;
		tables.Items({ StoredEffectItem(21001, 3, 210, 110), StoredEffectItem(21002, 3, 210, 110, 211, 120),
		    StoredEffectItem(21003, 1, 211, 95), StoredEffectItem(21004, 2, 100, 103),
		    StoredEffectItem(21005, 6, 210, 110, 250, 130), StoredEffectItem(21006, 9, 64, 105, 26, 100), gem });
	}
	TItemEffectText Build(std::uint16_t id, int forge, int plus, std::uint8_t attrByte = 0, std::uint16_t second = 0)
	{
		TItemEffectText r;
		BuildItemEffectText(id, forge, plus, r, attrByte, second);
		return r;
	}
	test::RulesTables tables;
};

TEST_F(ItemEffectTextTest, ForgeBonusOnOneOrTwoPositiveEffects)
{
	const TItemEffectText one = Build(21001, 2, 0);
	EXPECT_EQ(one.Text, "ATK:+10+4");
	EXPECT_EQ(one.Total[1], 14);
	EXPECT_EQ(one.Detail[1], "+10+4");
	EXPECT_EQ(one.ForgeBonus, 4);
	const TItemEffectText two = Build(21002, 2, 0);
	EXPECT_EQ(two.Text, "ATK:+10+2, DEF:+20+2");
	EXPECT_EQ(two.Total[2], 22);
	EXPECT_EQ(two.Base[2], 20);
}

TEST_F(ItemEffectTextTest, NegativeValuesPercentAndSkippedCodes)
{
	const TItemEffectText low = Build(21003, 3, 3);
	EXPECT_EQ(low.Text, "DEF:-5");
	EXPECT_EQ(low.Detail[1], "+-5");
	EXPECT_EQ(low.Total[1], -5);
	EXPECT_EQ(Build(21004, 0, 0).Text, "Bulletproof:+3%");
	const TItemEffectText skipped = Build(21005, 0, 0);
	EXPECT_EQ(skipped.Text, "ATK:+10");
	EXPECT_EQ(skipped.Code[2], 250);
	EXPECT_EQ(Build(21006, 0, 0).Text, "Friend:+5, Sp");
}

TEST_F(ItemEffectTextTest, PlusSetAndAttributeParts)
{
	const TItemEffectText plus = Build(21001, 0, 8);
	EXPECT_EQ(plus.Text, "ATK:+10+18");
	EXPECT_EQ(plus.Total[1], 28);
	EXPECT_EQ(plus.Detail[1], "+10"); // the plus bonus is not in the detail
	EXPECT_EQ(Build(21001, 0, 15).PlusBonus, 32);
	EXPECT_EQ(Build(21002, 0, 8).PlusBonus, 9);
	const TItemEffectText set = Build(21001, 1, 1, 0, 40001);
	EXPECT_EQ(set.Text, "ATK:+10+6+2+2"); // set, forge, plus
	EXPECT_EQ(set.Total[1], 20);
	const TItemEffectText adjusted = Build(21002, 0, 0, 0x93);
	EXPECT_EQ(adjusted.Attr[1], -1);
	EXPECT_EQ(adjusted.Attr[2], 3);
	EXPECT_EQ(adjusted.Text, "ATK:+9, DEF:+23");
}

// Each window names its own set of effect codes; a code outside a window's set shows by
// value only there.
TEST(ItemEffectNameTest, EachWindowsSetNamesItsCodes)
{
	using enum EffectNameSet;
	struct Case {
		std::int32_t code;
		const char *stats, *itemText, *recipe, *statLines;
	} const cases[] = {
		{ 25, "Hp", "Hp", "Hp", "Hp" },
		{ 217, "Shooting", "Shooting", "Shooting", "Shooting" },
		{ 100, "Bulletproof", "Bulletproof", "Bulletproof", "Bulletproof" },
		{ 64, "", "Friend", "Friend", "Friend" },
		{ 72, "", "Trust", "Trust", "Trust" },
		{ 36, "", "", "EXP", "EXP" },
		{ 65, "", "", "", "Lives" },
		{ 71, "", "", "", "Hate" },
		{ 73, "", "", "", "" },
		{ 250, "", "", "", "" },
		{ 0, "", "", "", "" },
	};
	for (const Case &c : cases) {
		EXPECT_STREQ(ItemEffectName(c.code, Stats), c.stats) << c.code;
		EXPECT_STREQ(ItemEffectName(c.code, ItemText), c.itemText) << c.code;
		EXPECT_STREQ(ItemEffectName(c.code, Recipe), c.recipe) << c.code;
		EXPECT_STREQ(ItemEffectName(c.code, StatLines), c.statLines) << c.code;
	}
	EXPECT_STREQ(ItemEffectName(64), "Friend") << "the item effect text's own set by default";
}

} // namespace
} // namespace orvel
