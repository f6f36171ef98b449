// The character scene's host in the running client: the camps and ground items the draw
// list takes in one question are the slots 1..300 and 1..255 that the per-slot questions
// find (entry 0 of the ground items is the manager's placeholder).
#include <vector>

#include "actors/SceneHost.h"
#include "items/Kestu_GdThing.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/WorldTestSupport.h"
#include "world/Zello_CampManage.h"

namespace orvel {
namespace {

class SceneHostShellTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
};

TEST_F(SceneHostShellTest, PresentCampsAndGroundItemsAreTheSlotsFoundOneByOne)
{
	ASSERT_NE(CampManage, nullptr);
	const SceneHost &host = Scene();
	std::vector<SceneCampSlot> camps { { 9, {} } }; // what the last frame left is replaced
	std::vector<SceneGroundItemSlot> items { { 9, {} } };
	host.CampsPresent(camps);
	host.GroundItemsPresent(items);
	EXPECT_TRUE(camps.empty());
	EXPECT_TRUE(items.empty());

	// The first and last slots and one between, added out of order; one taken away again.
	for (const std::uint16_t slot : { 300, 1, 41, 7 })
		ASSERT_EQ(CampManage->AddCamp(slot * 10, 36003, slot, slot * 2, 0, 0, slot), slot);
	CampManage->RemoveCamp(7);
	TGdThingManage &ground = Items().Ground();
	for (int n = 0; n < 4; ++n)
		ground.AddGroundMoney(100, 50 + n, 60 + n, 0);
	ground.RemoveGroundItem(2, false);

	host.CampsPresent(camps);
	host.GroundItemsPresent(items);
	std::vector<SceneCampSlot> campsBySlot;
	for (std::int32_t slot = 1; slot <= 300; ++slot)
		if (const SceneCamp camp = host.CampAt(slot); camp.Exists) campsBySlot.push_back({ slot, camp });
	std::vector<SceneGroundItemSlot> itemsBySlot;
	for (std::int32_t slot = 1; slot <= 255; ++slot)
		if (const SceneGroundItem item = host.GroundItemAt(slot); item.Exists) itemsBySlot.push_back({ slot, item });

	ASSERT_EQ(camps.size(), 3u);
	ASSERT_EQ(camps.size(), campsBySlot.size());
	for (std::size_t i = 0; i < camps.size(); ++i) {
		EXPECT_EQ(camps[i].Slot, campsBySlot[i].Slot);
		EXPECT_EQ(camps[i].Camp.Id, campsBySlot[i].Camp.Id);
		EXPECT_EQ(camps[i].Camp.OwnerId, campsBySlot[i].Camp.OwnerId);
		EXPECT_EQ(camps[i].Camp.MapY, campsBySlot[i].Camp.MapY);
	}
	EXPECT_EQ(camps.back().Slot, 300);
	EXPECT_EQ(camps.back().Camp.MapY, 600);

	ASSERT_EQ(items.size(), 3u);
	ASSERT_EQ(items.size(), itemsBySlot.size());
	for (std::size_t i = 0; i < items.size(); ++i) {
		EXPECT_EQ(items[i].Slot, itemsBySlot[i].Slot);
		EXPECT_EQ(items[i].Item.MapY, itemsBySlot[i].Item.MapY);
		EXPECT_EQ(items[i].Item.DepthOffset, itemsBySlot[i].Item.DepthOffset);
	}
	EXPECT_EQ(items[1].Slot, 3);

	CampManage->Clear();
	ground.Clear();
}

} // namespace
} // namespace orvel
