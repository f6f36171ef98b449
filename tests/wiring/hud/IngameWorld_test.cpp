// The shell's answers to the in-game windows come from the item model and the item table.
#include <array>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "hud/IngameWorld.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "shell/ItemShell.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class IngameAnswersTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override { Items().Lists().Bag(3).Clear(); }
};

TEST_F(IngameAnswersTest, TheBagAndTheMapItemComeFromTheItemModel)
{
	TThing &slot = Items().Lists().Bag(3);
	slot.ItemId = 34004;
	slot.Count = 2;
	IngameWorld &game = Ingame();
	EXPECT_EQ(game.BagItem(3), (std::optional<std::pair<std::uint16_t, std::uint8_t>> { { 34004, 2 } }));
	EXPECT_FALSE(game.BagItem(4).has_value());
	EXPECT_FALSE(game.BagItem(51).has_value());
	EXPECT_EQ(game.ItemSlotOf(34004), 3);
	EXPECT_EQ(game.ItemSlotOf(0), 0);
	// The map word holds 58001 in its sixteen bits.
	EXPECT_EQ(game.ItemMapLink(34004), 58001);
	EXPECT_EQ(game.ItemMapLink(34005), 0);
}

TEST_F(IngameAnswersTest, TheMenusUseFieldsAreTheItemModels)
{
	Ingame().SetItemUseParams(7, 2, 1, 5);
	const TThingManage &things = Items().Things();
	EXPECT_EQ((std::array { things.UseSlot, things.UseCount, things.UseTarget, things.UseMode }),
	    (std::array<std::uint8_t, 4> { 7, 2, 1, 5 }));
}

} // namespace
} // namespace orvel
