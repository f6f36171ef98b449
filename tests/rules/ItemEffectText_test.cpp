// Item effect text: the summary and totals with forge, plus and set bonuses, the
// attribute adjustments and negative values.
#include <gtest/gtest.h>

#include <vector>

#include "rules/ItemEffectText.h"
#include "rules/RulesTables.h"

namespace orvel {
namespace {

// Stored values carry an offset of 100: 110 means +10, 95 means -5 and 100 means no value. A
// second code left at 0 means the item has one effect only.
rItemRec Item(std::uint16_t id, std::uint8_t kind, std::uint16_t code1, std::int32_t stored1, std::uint16_t code2 = 0,
    std::int32_t stored2 = 0)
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
		// The set piece that one test passes as the last argument. With its grade of 3 it gives
		// the bonus of 6 seen there.
		rItemRec gem = test::ItemRecord(40001);
		gem.Class = 52;
		gem.Grade = 3;
		tables.Items({ Item(21001, 3, 210, 110), Item(21002, 3, 210, 110, 211, 120), Item(21003, 1, 211, 95),
		    Item(21004, 2, 100, 103), Item(21005, 6, 210, 110, 250, 130), Item(21006, 9, 64, 105, 26, 100), gem });
	}
	// Starts from a fresh result each time, so no part of an earlier text can show up in the next
	// one.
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
	// Forge level 2 is worth 4 points. A single effect takes all of them, while the item with two
	// effects below gets 2 on each.
	EXPECT_EQ(one.Text, "ATK:+10+4");
	// Results are kept from place 1, like the effect lines they describe.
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
	// Forge and plus are both 3 here, yet neither adds anything, because the effect lowers its
	// value: 95 - 100 = -5.
	const TItemEffectText low = Build(21003, 3, 3);
	EXPECT_EQ(low.Text, "DEF:-5");
	// The detail puts its plus sign in front of the value whatever the sign of the value is.
	EXPECT_EQ(low.Detail[1], "+-5");
	EXPECT_EQ(low.Total[1], -5);
	EXPECT_EQ(Build(21004, 0, 0).Text, "Bulletproof:+3%");
	const TItemEffectText skipped = Build(21005, 0, 0);
	EXPECT_EQ(skipped.Text, "ATK:+10");
	// Code 250 is kept in the result though the text passes over it, so the codes and the text
	// must not be assumed to match one to one.
	EXPECT_EQ(skipped.Code[2], 250);
	// The second effect is stored as 100, which is a value of 0, so only its name appears.
	EXPECT_EQ(Build(21006, 0, 0).Text, "Friend:+5, Sp");
}

TEST_F(ItemEffectTextTest, PlusSetAndAttributeParts)
{
	const TItemEffectText plus = Build(21001, 0, 8);
	EXPECT_EQ(plus.Text, "ATK:+10+18");
	// Unlike the detail, the total does take in the plus bonus: 10 + 18 = 28.
	EXPECT_EQ(plus.Total[1], 28);
	EXPECT_EQ(plus.Detail[1], "+10"); // the plus bonus is not in the detail
	EXPECT_EQ(Build(21001, 0, 15).PlusBonus, 32);
	// The 18 points of level 8 are shared between two effects, 9 for each.
	EXPECT_EQ(Build(21002, 0, 8).PlusBonus, 9);
	const TItemEffectText set = Build(21001, 1, 1, 0, 40001);
	EXPECT_EQ(set.Text, "ATK:+10+6+2+2"); // set, forge, plus
	// 10 from the item, 6 from the set, 2 from the forge and 2 from the plus.
	EXPECT_EQ(set.Total[1], 20);
	// The result agrees with one half of the byte for each effect, the top bit of a half being its
	// sign: 9 gives -1 and 3 gives +3. The shown values become 10 - 1 = 9 and 20 + 3 = 23.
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
	// Among these codes the sets grow from left to right: Friend appears from the item text on,
	// EXP from the recipe on, and Lives and Hate in the stat lines alone.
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
		// Compares the characters, not the pointers, and a null pointer would not match "". A code
		// without a name must therefore give an empty string.
		EXPECT_STREQ(ItemEffectName(c.code, Stats), c.stats) << c.code;
		EXPECT_STREQ(ItemEffectName(c.code, ItemText), c.itemText) << c.code;
		EXPECT_STREQ(ItemEffectName(c.code, Recipe), c.recipe) << c.code;
		EXPECT_STREQ(ItemEffectName(c.code, StatLines), c.statLines) << c.code;
	}
	EXPECT_STREQ(ItemEffectName(64), "Friend") << "the item effect text's own set by default";
}

// One routine writes every window's effects; the styles keep the windows' differences.
TEST(ItemEffectsTextTest, EachWindowsStyle)
{
	// The stored values have the same offset of 100 as the item records, and the adjustment is
	// added after it: 102 - 100 - 2 = 0 for the crafting row, 102 - 100 - 3 = -1 for the auction
	// row.
	struct Case {
		const char *what;
		// A reference to one of the shared styles, so a row always runs with the very settings the
		// window uses.
		const EffectTextStyle &style;
		// Fields a row does not name keep their defaults, so each row spells out only what it is
		// about. Bonuses are written in list order with zeros left out: 6, 0, 2 reads +6+2.
		std::vector<ShownEffect> effects;
		// The styles differ most on stored 0 and on missing names. Stored 0 leaves a bare name in
		// the goods text, drops the effect in the hot key text and reads -100 in the store. An
		// unnamed effect shows its value in the hot key text but is dropped in the store.
		const char *text;
	} const cases[] = {
		{ "positive", kCraftingEffectStyle, { { .Code = 210, .Stored = 112 } }, "ATK:+12" },
		{ "negative", kCraftingEffectStyle, { { .Code = 211, .Stored = 95 } }, "DEF:-5" },
		{ "adjusted to zero", kCraftingEffectStyle, { { .Code = 211, .Stored = 102, .Adjust = -2 } }, "DEF:+0" },
		{ "percent", kCraftingEffectStyle, { { .Code = 100, .Stored = 103 } }, "Bulletproof:+3%" },
		{ "bonuses in order, positive only", kCraftingEffectStyle,
		    { { .Code = 210, .Stored = 110, .Bonus = { 6, 0, 2 } } }, "ATK:+10+6+2" },
		{ "no bonus on a lowering effect", kCraftingEffectStyle,
		    { { .Code = 210, .Stored = 90, .Bonus = { 6, 4, 2 } } }, "ATK:-10" },
		{ "several, a valueless name kept", kCraftingEffectStyle,
		    { { .Code = 64, .Stored = 105 }, { .Code = 26, .Stored = 100 } }, "Friend:+5, Sp" },
		{ "unnamed after a separator", kCraftingEffectStyle,
		    { { .Code = 210, .Stored = 110 }, { .Code = 5, .Stored = 103 } }, "ATK:+10, :+3" },
		{ "absent, 73 and 250 passed over", kCraftingEffectStyle,
		    { { .Code = 0, .Stored = 0 }, { .Code = 73, .Stored = 110 }, { .Code = 250, .Stored = 110 } }, "" },
		{ "goods: no separator before no name", kGoodsEffectStyle,
		    { { .Code = 210, .Stored = 110 }, { .Code = 73, .Stored = 103 } }, "ATK:+10:+3" },
		{ "goods: two bonuses", kGoodsEffectStyle,
		    { { .Code = 25, .Stored = 120, .Bonus = { 3, 4 } }, { .Code = 26, .Stored = 0 } }, "Hp:+20+3+4, Sp" },
		{ "hot key: space joined", kHotKeyEffectStyle,
		    { { .Code = 25, .Stored = 150 }, { .Code = 100, .Stored = 90 } }, "Hp: +50 Bulletproof: -10%" },
		{ "hot key: unnamed by value, no value dropped", kHotKeyEffectStyle,
		    { { .Code = 64, .Stored = 104 }, { .Code = 25, .Stored = 0 } }, "+4" },
		{ "stat line: space before bonuses", kStatLineEffectStyle,
		    { { .Code = 210, .Stored = 130, .Bonus = { 1, 2, 3 } } }, "ATK: +30 +1+2+3" },
		{ "stat line: percent by sub-kind", kStatLineEffectStyle,
		    { { .Code = 36, .Stored = 150, .SubKind = 113 } }, "EXP: +50% " },
		{ "stat line: Bulletproof of another sub-kind", kStatLineEffectStyle,
		    { { .Code = 100, .Stored = 103, .SubKind = 113 } }, "Bulletproof: +3 " },
		{ "stat line: no value, no line", kStatLineEffectStyle, { { .Code = 210, .Stored = 100 } }, "" },
		{ "auction: adjusted, percent by sub-kind", kAuctionEffectStyle,
		    { { .Code = 36, .Stored = 102, .Adjust = -3, .SubKind = 113 } }, "EXP: -1%" },
		{ "stall: EXP unnamed, no separator before it", kStallEffectStyle,
		    { { .Code = 70, .Stored = 104, .Bonus = { 0, 2, 1 } }, { .Code = 36, .Stored = 105 } }, "Fatigue:+4+2+1:+5" },
		{ "stall: 73 passed over", kStallEffectStyle, { { .Code = 73, .Stored = 104 } }, "" },
		{ "recipe", kRecipeEffectStyle, { { .Code = 100, .Stored = 95, .SubKind = 119 } }, "Bulletproof: -5%" },
		{ "store: unnamed dropped, stored 0 shown", kStoreEffectStyle,
		    { { .Code = 64, .Stored = 110 }, { .Code = 211, .Stored = 0 } }, "DEF: -100" },
		{ "store: several", kStoreEffectStyle,
		    { { .Code = 100, .Stored = 104 }, { .Code = 210, .Stored = 107 } }, "Bulletproof: +4%, ATK: +7" },
	};
	// The percent sign is also a matter of style: the stat lines print EXP of sub-kind 113 as
	// +50%, yet Bulletproof of that sub-kind without the sign, while crafting prints Bulletproof
	// with it and needs no sub-kind.
	for (const Case &c : cases)
		EXPECT_EQ(ItemEffectsText(c.effects, c.style), c.text) << c.what;
}

} // namespace
} // namespace orvel
