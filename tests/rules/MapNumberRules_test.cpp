// Map-number rules at the edges of their ranges, the sky-map conditions, the order of
// the teleport bar, the restriction kind and the two id blocks.
#include <gtest/gtest.h>

#include "rules/MapNumberRules.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

using Predicate = bool (*)(std::uint16_t);

// One row of the table below. The rule is a plain function pointer, so one loop can run them all;
// the name is only printed on failure, to tell rows with the same map apart.
struct MapCase {
	const char *name;
	Predicate test;
	std::uint16_t map;
	bool expected;
};

TEST(MapNumberRulesTest, PredicatesAtTheirEdges)
{
	// Rows stand on both sides of a limit: houses run from 63501 to 65000 and cities from 61001 to
	// 61501, ends included. Some groups are not one range: 10053 is outside group 10041 although
	// 10052 and 10054 are in it, and 10209 is in group 10127 although 10131 is not.
	const MapCase cases[] = {
		{ "house", IsHouseMap, 63500, false },
		{ "house", IsHouseMap, 63501, true },
		{ "house", IsHouseMap, 65000, true },
		{ "house", IsHouseMap, 65001, false },
		{ "city", IsCityMap, 61000, false },
		{ "city", IsCityMap, 61001, true },
		{ "city", IsCityMap, 61501, true },
		{ "city", IsCityMap, 61502, false },
		{ "castle edit", IsCastleEditMap, 10503, false },
		{ "castle edit", IsCastleEditMap, 10506, true },
		{ "castle edit", IsCastleEditMap, 10507, false },
		{ "10041", IsMapGroup10041, 10040, false },
		{ "10041", IsMapGroup10041, 10052, true },
		{ "10041", IsMapGroup10041, 10053, false },
		{ "10041", IsMapGroup10041, 10054, true },
		{ "10041", IsMapGroup10041, 10057, false },
		{ "10073", IsMapGroup10073, 10078, true },
		{ "10073", IsMapGroup10073, 10079, false },
		{ "10127", IsMapGroup10127, 10130, true },
		{ "10127", IsMapGroup10127, 10131, false },
		{ "10127", IsMapGroup10127, 10209, true },
		{ "10129", IsMapGroup10129, 10127, false },
		{ "10129", IsMapGroup10129, 10139, true },
		{ "10507", IsMapGroup10507, 10511, true },
		{ "10507", IsMapGroup10507, 10512, false },
		{ "10508", IsMapGroup10508, 10510, false },
		{ "no interaction", IsNoInteractionMap, 10095, true },
		{ "no interaction", IsNoInteractionMap, 10094, false },
		{ "10004", IsMapGroup10004, 12064, true },
		{ "63251", IsMapGroup63251, 63400, true },
		{ "63251", IsMapGroup63251, 63401, false },
		{ "special draw", IsSpecialDrawMap, 10510, true },
		{ "special draw", IsSpecialDrawMap, 10068, true },
		{ "special draw", IsSpecialDrawMap, 10067, false },
	};
	for (const MapCase &c : cases)
		EXPECT_EQ(c.test(c.map), c.expected) << c.name << " " << c.map;
}

// Answers the manager questions with fixed values, so that only the minigame number varies between
// steps. The instance range 63001..63005 is what gives map 63003 its restriction kind; castle,
// owner and placed piece always answer "none".
class MinigameState : public RuleManagers {
public:
	std::uint8_t MinigameNumber() const override { return minigame; }
	bool IsInstanceMap(std::uint16_t map) const override { return map >= 63001 && map <= 63005; }
	bool IsCastleMap(std::uint16_t) const override { return false; }
	std::int32_t HouseOwnerId() const override { return 0; }
	std::uint16_t PlacedPieceItem(int) const override { return 0; }
	std::uint8_t minigame = 0;
};

class MapRulesWithStateTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		Links().player = &player;
		Links().managers = &managers;
	}
	test::RulesTables tables;
	test::FakePlayer player;
	MinigameState managers;
};

TEST_F(MapRulesWithStateTest, SkyMapNeedsFlightAndNoBattleUnlessIgnoredAndNeverDuringAMinigame)
{
	player.self.lookItems[6].ItemId = 25019; // a flying mount
	EXPECT_TRUE(IsSkyMap(58002, false, false));
	EXPECT_FALSE(IsSkyMap(58003, false, false));
	managers.minigame = 3;
	// A minigame number other than 0 refuses a map that was just allowed, and the two flags that
	// lift the other conditions do not lift this one.
	EXPECT_FALSE(IsSkyMap(58002, false, false));
	EXPECT_FALSE(IsSkyMap(58002, true, true));
	managers.minigame = 0;
	player.self.lookItems[6].ItemId = 0;
	player.battle = 1;
	// Now there is no mount and a battle is on. Each flag lifts only one of the two obstacles, so
	// one alone still fails and both together pass.
	EXPECT_FALSE(IsSkyMap(60016, false, true));
	EXPECT_FALSE(IsSkyMap(60016, true, false));
	EXPECT_TRUE(IsSkyMap(60016, true, true));
	player.battle = 0;
	player.self.robot = true;
	// The robot flag replaces the mount: slot 6 is empty and no condition is ignored here.
	EXPECT_TRUE(IsSkyMap(60016, false, false));
}

TEST_F(MapRulesWithStateTest, NoTeleportMapsIncludeTheSceneRuleBit)
{
	rSceneRec barred;
	barred.Id = 20001;
	// Only the bit 4 bars teleporting. The open scene has 0x83, with bits set on both sides of it,
	// so a test for a non-zero value would fail there.
	barred.Rules = 4;
	rSceneRec open;
	open.Id = 20002;
	open.Rules = 0x80 | 3;
	tables.Scenes({ barred, open });
	const std::pair<std::uint16_t, bool> cases[]
	    = { { 20001, true }, { 20002, false }, { 20003, false }, { 10009, true }, { 64000, true }, { 10075, true },
		      { 10041, true }, { 10053, false }, { 10072, true }, { 10079, true }, { 10504, false } };
	for (auto [map, barredThere] : cases)
		EXPECT_EQ(IsNoTeleportMap(map), barredThere) << map;
}

TEST_F(MapRulesWithStateTest, RestrictionKindTakesTheLastRuleThatHolds)
{
	struct Case {
		std::uint16_t map;
		std::int32_t id;
		int kind;
	};
	// The same map 12064 is kind 1 for id 0 and free for 11197005, so the id can lift the rule.
	// 11829 and 11830 mark an upper end, 63003 is kind 2 through the instance answer of the
	// manager above, and 63300 is kind 3.
	const Case cases[] = { { 12064, 11197005, 0 }, { 12064, 0, 1 }, { 10200, 0, 1 }, { 11829, 0, 1 }, { 11830, 0, 0 },
		{ 63003, 0, 2 }, { 63300, 0, 3 }, { 10001, 0, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(MapRestrictionKind(c.map, c.id), c.kind) << c.map;
}

TEST(MapNumberRulesTest, HouseAreasAndIdBlocks)
{
	// 0 means that the area has no special floor map, and such an area is ordinary; area 7 has map
	// 10084 and is not.
	EXPECT_EQ(SpecialFloorMapOfHouseArea(5), 0);
	EXPECT_TRUE(IsOrdinaryHouseArea(5));
	EXPECT_EQ(SpecialFloorMapOfHouseArea(2), 10081);
	EXPECT_EQ(SpecialFloorMapOfHouseArea(7), 10084);
	EXPECT_FALSE(IsOrdinaryHouseArea(7));
	const std::pair<std::int32_t, std::int32_t> local[]
	    = { { 4500000, 4500000 }, { 4500001, 1 }, { 9000000, 0 }, { 9000001, 9000001 }, { -5, -5 }, { 0, 0 } };
	for (auto [v, r] : local)
		EXPECT_EQ(LocalPartOfId(v), r) << v;
	// The blocks change one id earlier than the local part does: 4500000 is already block 2 here,
	// though LocalPartOfId leaves it alone. The values fit the quotient by 4500000, cut towards
	// zero, plus one: -4499999 gives 1 and -4500000 gives 0. 9000000 is past the second block and
	// gives 0.
	const std::pair<std::int32_t, int> blocks[] = { { 4500000, 2 }, { 4499999, 1 }, { 9000000, 0 }, { 0, 1 },
		{ -4499999, 1 }, { -4500000, 0 }, { 8999999, 2 } };
	for (auto [v, b] : blocks)
		EXPECT_EQ(IdBlockOf(v), b) << v;
}

} // namespace
} // namespace orvel
