// The chat bars' world as the running client answers it: the world channel's rate rule
// reads the house the player stands in.
#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/housing/Zello_Furniture.h"
#include "hud/ChatBarWorld.h"
#include "items/Kestu_UtensilManage.h"
#include "shell/UtensilShell.h"
#include "shell/CharacterStart.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class ChatWorldTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		Utensils().NewFurnitureManager();
	}
	void TearDown() override
	{
		LocalPlayer().MapNo = 0;
		Utensils().OwnerId = 0;
	}
};

// Only the player's own house with a piece of special level 1 (item 39070) placed counts.
TEST_F(ChatWorldTest, TheHouseRuleNeedsTheOwnHouseWithItsSpecialPiece)
{
	const std::int32_t me = static_cast<std::int32_t>(LocalPlayer().Id);
	struct Case {
		const char *what;
		std::uint16_t map;
		std::int32_t owner;
		std::uint16_t piece;
		bool held;
	} cases[] = {
		{ "own house with the piece", 63600, me, 39070, true },
		{ "another's house", 63600, me + 1, 39070, false },
		{ "no special piece", 63600, me, 39071, false },
		{ "not a house map", 10030, me, 39070, false },
	};
	for (const Case &c : cases) {
		LocalPlayer().MapNo = c.map;
		Utensils().OwnerId = c.owner;
		Utensils().Furniture().Record(7).SetItemId(c.piece);
		EXPECT_EQ(ChatWorld().HomeSpecialUtensil(), c.held) << c.what;
	}
}

} // namespace
} // namespace orvel
