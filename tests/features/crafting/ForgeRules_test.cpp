// The forging rules' order, the forging bonus and the repair kinds, on fixture records.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "data/TFItem.h"
#include "features/crafting/ForgeRules.h"

namespace orvel {
namespace {

using namespace test;

// Checks the forging and repair rules as plain functions over fixture item records, with no window
// or bag involved. CheckForgeItem and CheckRepairKind return a verdict together with the notice to
// show, and a refusal may carry an empty text, so the flags and the text are compared separately.
// ForgeBonus turns a record and a level into a number, while RepairKindOf maps a tool id to the
// kind that the repair rules and texts depend on.
TEST(ForgeRules, CheckForgeItemRefusesInItsOrder)
{
	test::CraftItems items;
	struct Case {
		const char *what;
		std::uint16_t id;
		std::uint8_t level;
		CraftRefusal refusal; // empty text and 0 ms with refused: silent
		bool refused;
	} cases[] = {
		{ "not in the table", 999, 0, {}, true },
		{ "a firearm, before its kind", Musket, 0, { "Cant upgrade guns", 1000 }, true },
		{ "kind 0", Charm, 0, { "Can't forge this", 1000 }, true },
		{ "word 413 set, not listed", UnlistedRing, 0, { "Can't forge this", 1000 }, true },
		{ "word 413 set, listed", ListedRing, 0, {}, false },
		{ "a job suit", JobSuit, 0, { "Can't forge this", 1000 }, true },
		{ "flag 0x200", Excluded, 0, { "Can't forge this", 1000 }, true },
		{ "an effect of 217 only does not count", Tiara, 0, { "Can't forge this", 1000 }, true },
		{ "an effect stored at 100 is not positive", Drained, 0, { "Can't forge this", 1000 }, true },
		{ "level 9 may go on", Blade, 9, {}, false },
		{ "level 10 is the highest", Blade, 10, { "Blade forged to max", 2000 }, true },
	};
	for (const Case &c : cases) {
		const ForgeCheck check = CheckForgeItem(*items.Table(), c.id, c.level);
		EXPECT_EQ(check.Refused, c.refused) << c.what;
		EXPECT_EQ(check.Why, c.refusal) << c.what;
	}
}

TEST(ForgeRules, ForgedToMaxIsCutToTwentySixBytesWithoutSplittingACharacter)
{
	// The name and " forged to max" have 14 bytes each, 28 together, so the cut at 26 drops the
	// last two letters.
	EXPECT_EQ(ForgedToMaxText("Fourteen chars"), "Fourteen chars forged to m");
	// Eleven bytes and eight Big5 pairs: the eighth would end at byte 27 and is left out.
	std::string pairs;
	// Seven pairs after the 11 bytes end at byte 25. The result stays at 25, one below the limit,
	// because byte 26 would be half a character.
	for (int i = 0; i < 7; ++i)
		pairs += "\xA4\xD1";
	EXPECT_EQ(ForgedToMaxText("Eleven byte" + pairs + "\xA4\xD1"), "Eleven byte" + pairs);
}

TEST(ForgeRules, BonusByLevelHalvedWhenBothEffectsTakeIt)
{
	test::CraftItems items;
	const TFItem &t = *items.Table();
	// Indexed by forge level: it rises by 2 up to level 7, then by 4, 6 and 8.
	const int table[] = { 0, 2, 4, 6, 8, 10, 12, 14, 18, 24, 32 };
	for (std::uint8_t level = 0; level <= 10; ++level) {
		EXPECT_EQ(ForgeBonus(t.GetItemRecord(Blade), level), table[level]) << int(level);
		// The robe has both effects, so each gets half: at level 9 that is 24 / 2 = 12.
		EXPECT_EQ(ForgeBonus(t.GetItemRecord(Robe), level), table[level] / 2) << int(level);
	}
	// 217 counts for the bonus though not for the forging check.
	EXPECT_EQ(ForgeBonus(t.GetItemRecord(Tiara), 8), 18);
	EXPECT_EQ(ForgeBonus(t.GetItemRecord(Drained), 8), 0);
	EXPECT_EQ(ForgeBonus(t.GetItemRecord(Charm), 8), 0);
}

TEST(ForgeRules, RepairKindsAndTheirTexts)
{
	struct Case {
		std::uint16_t tool;
		std::uint8_t kind;
		std::uint8_t wear;
		const char *text;
	} cases[] = {
		{ PlainKit, 0, 200, "Blade fixed" },
		{ GeneralKit, 1, 200, "Blade fixed" },
		{ 34293, 1, 1, "Blade fixed" },
		{ GunKit, 2, 200, "Bladeequipped" },
		{ 34424, 2, 1, "Bladeequipped" },
		{ FineKit, 3, 7, "Blade fixed" },
		{ 34434, 3, 8, "Blade fixed3" },
	};
	// In these rows the wear changes the text for kind 3 alone, between 7 and 8; kinds 0 and 1
	// keep the plain text even at 200.
	for (const Case &c : cases) {
		EXPECT_EQ(RepairKindOf(c.tool), c.kind) << c.tool;
		EXPECT_EQ(RepairDoneText(c.kind, "Blade", c.wear), c.text) << c.tool;
	}
}

TEST(ForgeRules, RepairKindRules)
{
	test::CraftItems items;
	const TFItem &t = *items.Table();
	struct Case {
		const char *what;
		std::uint8_t kind;
		std::uint16_t item;
		// The two flags are separate outcomes: a firearm under a general kit sets stop and brings
		// a text, while the wand sets refused and stays silent.
		bool stop, refused;
		const char *text;
	} cases[] = {
		{ "any kit takes a firearm", 0, LoadedMusket, false, false, "" },
		{ "general kit: no firearm", 1, Musket, true, false, "Unable to repair gun" },
		{ "general kit: no uses count", 1, Wand, false, true, "" },
		{ "gun kit: firearms only", 2, Blade, true, false, "Repair only firearms" },
		{ "gun kit: a firearm with uses", 2, LoadedMusket, false, false, "" },
		{ "fine kit as the general", 3, Musket, true, false, "Unable to repair gun" },
		{ "fine kit takes a blade", 3, Blade, false, false, "" },
	};
	for (const Case &c : cases) {
		const RepairKindCheck check = CheckRepairKind(c.kind, t.GetItemRecord(c.item));
		EXPECT_EQ(check.Stop, c.stop) << c.what;
		EXPECT_EQ(check.Refused, c.refused) << c.what;
		EXPECT_EQ(check.Why.Text, c.text) << c.what;
	}
}

} // namespace
} // namespace orvel
