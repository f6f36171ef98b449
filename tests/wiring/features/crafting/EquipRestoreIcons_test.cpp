// The equipment restore window in the running client: the materials of the placed item's
// recipe show the icons the local player's body type gives them (the second icon for body
// types 2 and 4).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/EquipRestoreForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureBmp.h"
#include "support/FixtureTables.h"

namespace orvel {
namespace {

// Writes a small item table, a one-recipe table and four icon files, starts the client on them,
// then drops the ring into the restore window once per body type. After each drop the names of the
// two material pictures are read back from the picture cache. Herb has a second icon and Pebble
// has none, so a single recipe covers both the switch of icon and the case where there is nothing
// to switch to.
constexpr std::uint16_t Ring = 1501, Herb = 2001, Pebble = 2002;

class EquipRestoreIconsTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		rItemRec ring;
		ring.Id = Ring;
		ring.Name = "Ring";
		ring.Class = 1;
		ring.Kind = 5;
		ring.BodyPic = { 1501, 1501, 1501, 1501 };
		rItemRec herb = ring;
		herb.Id = Herb;
		herb.Name = "Herb";
		herb.Class = 3;
		herb.Kind = 9;
		herb.BodyPic = { 2001, 2001, 2001, 2001 };
		herb.SecondIcon = 2005;
		// The copy brings Herb's second icon along, so SecondIcon has to go back to 0 below; left
		// at 2005, the pebble would no longer stand for a material without one.
		rItemRec pebble = herb;
		pebble.Id = Pebble;
		pebble.Name = "Pebble";
		pebble.BodyPic = { 2002, 2002, 2002, 2002 };
		pebble.SecondIcon = 0;
		test::WriteTable<rItemRec>(dir, TFItem::Spec, { ring, herb, pebble });
		rCompound2Rec recipe;
		recipe.MainId = Ring;
		recipe.Yield = 1;
		recipe.Materials[0] = { Herb, 2 };
		recipe.Materials[1] = { Pebble, 1 };
		recipe.MaterialCount = 2;
		test::WriteTable<rCompound2Rec>(dir, TFCompound2::Spec, { recipe });
		for (const char *name : { "1501", "2001", "2002", "2005" })
			dir.Write(std::string("menu/skins/default/") + name + ".bmp", test::BmpFile24(4, 4, test::SolidPixels(4, 4, { 200, 40, 40 })));
		// Comes last, so that the tables and pictures are already in the folder when the client
		// starts.
		Create(&loader);
	}
	TStartupLoader loader;
};

TEST_F(EquipRestoreIconsTest, TheMaterialsShowTheIconsOfThePlayersBodyType)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(EquipRestoreForm, nullptr);
	ASSERT_NE(ItemWindows().Lists, nullptr);
	TJarvo_CachePicDB *cache = GetPicCache();
	ASSERT_NE(cache, nullptr);
	TThing &bag = ItemWindows().Lists->Bag(5);
	bag.ItemId = Ring;
	bag.Count = 1;
	const struct {
		std::uint8_t body;
		const char *herb, *pebble;
	} cases[] = {
		{ 1, "2001", "2002" },
		{ 2, "2005", "2002" }, // the pebble has no second icon
		{ 3, "2001", "2002" },
		{ 4, "2005", "2002" },
	};
	const std::uint8_t body = Player->BodyType;
	for (const auto &c : cases) {
		SCOPED_TRACE(int(c.body));
		Player->BodyType = c.body;
		EquipRestoreForm->OpenWithTool(6);
		EquipRestoreForm->DropEquipment(5, Ring);
		// Stops the test if the window did not take slot 5, since the icons below would then say
		// nothing about the recipe.
		ASSERT_EQ(EquipRestoreForm->EquipSlot, 5);
		// PicIndex is only a place in the cache, so it is turned back into the picture's name
		// before comparing.
		EXPECT_EQ(cache->GetPicName(EquipRestoreForm->MaterialIcons[0]->PicIndex), c.herb);
		EXPECT_EQ(cache->GetPicName(EquipRestoreForm->MaterialIcons[1]->PicIndex), c.pebble);
		EquipRestoreForm->Hide();
	}
	Player->BodyType = body;
	bag.ItemId = 0;
	bag.Count = 0;
}

} // namespace
} // namespace orvel
