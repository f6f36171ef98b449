// The camp manager in the running client: placing the player's own camp takes the item
// out of the player's hands.
#include "items/Jarvo_item.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Form.h"
#include "world/Zello_CampManage.h"

namespace orvel {
namespace {

class CampShellTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		LocalPlayer().Id = 77;
	}
};

TEST_F(CampShellTest, PlacingTheOwnCampHidesTheBagAndEndsTheDrag)
{
	TJarvo_Form &bag = AddWindow("Jarvo_EquipForm2", true);
	TJarvo_DragItem &drag = Items().Drag(0);
	drag.ItemId = 36003;
	drag.Visible = true;
	ASSERT_NE(CampManage, nullptr);
	// Another player's camp leaves the player's hands alone.
	EXPECT_NE(CampManage->AddCamp(5, 36003, 0, 0, 0, 0, 0), 0);
	EXPECT_TRUE(bag.Visible);
	EXPECT_EQ(drag.ItemId, 36003);
	EXPECT_NE(CampManage->AddCamp(77, 36003, 0, 0, 0, 0, 0), 0);
	EXPECT_FALSE(bag.Visible);
	EXPECT_EQ(drag.ItemId, 0);
	EXPECT_FALSE(drag.Visible);
	CampManage->Clear();
}

} // namespace
} // namespace orvel
