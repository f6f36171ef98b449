// Character id kinds at every range boundary, the folding of second-block ids, and the
// action table by kind.
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "world/IdKinds.h"

namespace orvel {
namespace {

// Checks the sorting of character ids into kinds by number range, and the two questions that build
// on it: which actions an id may take, and whether it is a game master's. Ids of the second block
// fold back onto the first before they are sorted, so the same rules must hold for both.
TEST(IdKindsTest, KindAtEveryRangeBoundary)
{
	struct Case {
		std::int32_t id;
		std::uint8_t kind;
	};
	// Every range is tried at its first and last id and just outside. Folding takes off 4500000:
	// 4500150 counts as 150 and gives 105. From 9000000 on nothing is folded, so 9000150 is 0 and
	// not 105.
	const Case cases[] = {
		{ INT_MIN, 0 },
		{ -1, 0 },
		{ 0, 0 },
		{ 1, 2 },
		{ 80, 2 },
		{ 81, 0 },
		{ 89, 0 },
		{ 90, 8 },
		{ 93, 8 },
		{ 94, 0 },
		{ 99, 0 },
		{ 100, 105 },
		{ 200, 105 },
		{ 201, 106 },
		{ 350, 106 },
		{ 351, 107 },
		{ 500, 107 },
		{ 501, 0 },
		{ 1000, 0 },
		{ 1001, 9 },
		{ 1057, 9 },
		{ 1058, 10 },
		{ 1119, 10 },
		{ 1120, 0 },
		{ 1200, 0 },
		{ 1201, 14 },
		{ 2000, 14 },
		{ 2001, 0 },
		{ 64005, 0 },
		{ 64006, 10 },
		{ 64007, 10 },
		{ 64008, 0 },
		{ INT_MAX, 0 },
		// The second server block counts by its local part.
		{ 4500000, 0 },
		{ 4500001, 2 },
		{ 4500080, 2 },
		{ 4500150, 105 },
		{ 4564006, 10 },
		{ 8999999, 0 },
		{ 9000000, 0 },
		{ 9000001, 0 },
		{ 9000150, 0 },
	};
	for (const Case &c : cases)
		EXPECT_EQ(IdKindOf(c.id), c.kind) << c.id;
}

TEST(IdKindsTest, ActionsAllowedByKind)
{
	// One id of every kind.
	const std::int32_t developer = 1, monitor = 90, gm105 = 100, gm106 = 201, gm107 = 351;
	// 4500001 folds to 1, so it must be allowed exactly what the developer id is.
	const std::int32_t everyone[] = { 0, developer, monitor, gm105, gm106, gm107, 1001, 1058, 1201, 4500001 };
	struct Case {
		std::uint8_t action;
		// The full list: an id from everyone that is missing here must be refused.
		std::set<std::int32_t> allowed;
	};
	const Case cases[] = {
		{ 1, { developer, gm105, gm106, gm107, 4500001 } },
		{ 103, { developer, gm105, gm106, gm107, 4500001 } },
		{ 4, { developer, gm105, 4500001 } },
		{ 33, { developer, gm105, 4500001 } },
		{ 8, { developer, gm105, gm106, 4500001 } },
		{ 20, { gm105, gm106, gm107 } },
		{ 22, { gm105, gm106, gm107 } },
		{ 50, { developer, 4500001 } },
		{ 106, { developer, 4500001 } },
		{ 0, {} },
		{ 34, {} },
		{ 41, {} },
		{ 49, {} },
		{ 52, {} },
		{ 69, {} },
		{ 74, {} },
		{ 99, {} },
		{ 107, {} },
		{ 255, {} },
	};
	for (const Case &c : cases)
		for (std::int32_t id : everyone)
			EXPECT_EQ(IdAllowsAction(id, c.action), c.allowed.count(id) == 1)
			    << "action " << int(c.action) << " id " << id;
}

TEST(IdKindsTest, OrdinaryIdsAreRefusedEveryAction)
{
	// The action counts in an int, since a std::uint8_t would wrap at 255 and never end the loop.
	for (std::int32_t id : { 0, 81, 1001, 1058, 1201, 64006, 9000150 })
		for (int action = 0; action <= 255; ++action)
			ASSERT_FALSE(IdAllowsAction(id, static_cast<std::uint8_t>(action))) << id << " " << action;
}

TEST(IdKindsTest, GameMasterIdsAreTheThreeStaffKinds)
{
	EXPECT_FALSE(IsGameMasterId(99));
	EXPECT_TRUE(IsGameMasterId(100));
	EXPECT_TRUE(IsGameMasterId(350));
	EXPECT_TRUE(IsGameMasterId(500));
	EXPECT_FALSE(IsGameMasterId(501));
	EXPECT_FALSE(IsGameMasterId(80));
	// Folds to 200, the last id of kind 105.
	EXPECT_TRUE(IsGameMasterId(4500200));
}

} // namespace
} // namespace orvel
