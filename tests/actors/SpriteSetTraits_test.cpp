// The name families a sprite set works out once when it is made.
#include <gtest/gtest.h>

#include "actors/SpriteSetTraits.h"

namespace orvel::test {
namespace {

// No files or catalogue are made here, so the traits have to come from the name alone. A shared
// prefix is not enough: "004w" is in group 4 but "004w1j_d01" is in none, while "005w_01" stays in
// group 5.
TEST(SpriteSetTraitsTest, NamesFallInTheirFamilies)
{
	struct Case {
		const char *name;
		// Rows fill these by position, so swapping two flags still compiles and changes what each
		// row expects. They can overlap: "001" sets four of them.
		bool body, family002, composeBody, weapon, shadow, fallback, fewRanges;
		// 0 in the rows whose set belongs to no highlight group.
		std::uint8_t group;
		// 1000 unless the row is a 002 or 003 body: "003_d01" expects 3491, yet "003w" and "003t"
		// keep 1000.
		std::int32_t base;
	};
	const Case cases[] = {
		{ "001", true, false, true, false, true, true, false, 0, 1000 },
		{ "001_b05", true, false, true, false, true, true, false, 0, 1000 },
		{ "002_d02", false, true, false, false, true, true, false, 0, 2000 },
		{ "003", false, false, true, false, true, true, false, 0, 3400 },
		{ "003j_c01", false, false, true, false, true, true, false, 0, 3985 },
		{ "003_d01", false, false, true, false, true, true, false, 0, 3491 },
		{ "003w", false, false, false, true, false, false, false, 3, 1000 },
		{ "003t", false, false, false, false, true, false, false, 3, 1000 },
		{ "004", false, false, false, false, true, false, false, 4, 1000 },
		{ "004w", false, false, false, true, false, false, false, 4, 1000 },
		{ "004w1j_d01", false, false, false, true, false, false, false, 0, 1000 },
		{ "005w_01", false, false, false, true, false, false, false, 5, 1000 },
		{ "005f", false, false, false, false, false, false, true, 0, 1000 },
		{ "004Sh", false, false, false, false, false, false, true, 0, 1000 },
		{ "009", false, false, false, false, false, true, false, 0, 1000 },
		{ "009_1", false, false, false, false, true, false, false, 0, 1000 },
		// A set the catalogue does not list draws its shadow; a near name is no family's.
		{ "zz_test", false, false, false, false, true, false, false, 0, 1000 },
		{ "001 ", false, false, false, false, true, false, false, 0, 1000 },
	};
	for (const Case &c : cases) {
		const SpriteSetTraits t = SpriteSetTraitsOf(c.name);
		EXPECT_EQ(t.BodyFamily, c.body) << c.name;
		EXPECT_EQ(t.Family002, c.family002) << c.name;
		EXPECT_EQ(t.ComposeBody, c.composeBody) << c.name;
		EXPECT_EQ(t.WeaponSet, c.weapon) << c.name;
		EXPECT_EQ(t.ShadowListed, c.shadow) << c.name;
		EXPECT_EQ(t.MotionFallback, c.fallback) << c.name;
		EXPECT_EQ(t.FewColourRanges, c.fewRanges) << c.name;
		EXPECT_EQ(t.HighlightGroup, c.group) << c.name;
		EXPECT_EQ(t.MotionBase, c.base) << c.name;
	}
}

TEST(SpriteSetTraitsTest, HighlightGroupsListTheirSets)
{
	// Each listed name must give its group back. An empty list would pass unchecked; the size
	// check below rules that out for group 5.
	for (std::uint8_t group : { 3, 4, 5 })
		for (std::string_view name : HighlightGroupSets(group))
			EXPECT_EQ(SpriteSetTraitsOf(name).HighlightGroup, group) << name;
	// A number without a group gives an empty list, not an error.
	EXPECT_TRUE(HighlightGroupSets(2).empty());
	// An exact count, so adding a set to group 5 means changing it here too.
	EXPECT_EQ(HighlightGroupSets(5).size(), 8u);
}

} // namespace
} // namespace orvel::test
