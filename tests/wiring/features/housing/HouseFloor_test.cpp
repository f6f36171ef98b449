// The housing host in the running client: the floor change moves the furniture grid to
// the floor's origin, the upper floors' one or the ground floors'; taking a piece back
// closes the scene's window group, as a map change does.
#include "actors/Kestu_Player.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Kestu_UtensilManage.h"
#include "shell/CharacterStart.h"
#include "shell/UtensilShell.h"
#include "shell/WorldTestSupport.h"
#include "shell/WindowGroups.h"

namespace orvel {
namespace {

class HouseFloorTest : public test::WorldWindowTest { };

TEST_F(HouseFloorTest, AFloorChangeMovesTheGridToThatFloorsOrigin)
{
	CreateBare();
	HousingContext &c = HousingWindows();
	ASSERT_NE(c.Host, nullptr);
	ASSERT_TRUE(Utensils().HasFurniture());
	const TZello_FurnitureMng &m = Utensils().Furniture();
	const GridPoint a = m.OriginA, b = m.OriginB;
	ASSERT_NE(a, b);
	struct Case {
		std::uint8_t floor;
		GridPoint origin;
	};
	for (const Case &k : { Case { 1, b }, Case { 2, a }, Case { 0, b }, Case { 7, a }, Case { 5, a } }) {
		c.Host->SetHouseFloor(k.floor);
		EXPECT_EQ(LocalPlayer().HouseArea, k.floor);
		EXPECT_EQ((GridPoint { m.Grid().OX, m.Grid().OY }), k.origin) << int(k.floor);
	}
	c.Host->SetHouseFloor(0);
}

TEST_F(HouseFloorTest, TakingAPieceBackHidesTheSceneGroup)
{
	CreateBare();
	HousingContext &c = HousingWindows();
	ASSERT_NE(c.Host, nullptr);
	ASSERT_NE(AllFormManager(), nullptr);
	// Two windows of the scene group and one outside every group.
	TJarvo_Form &beer = AddWindow("BeerForm", true);
	TJarvo_Form &notice = AddWindow("NoticeBoardForm", true);
	TJarvo_Form &status = AddWindow("Jarvo_StatusInfoForm", true);
	c.Host->HideSceneWindows();
	EXPECT_FALSE(beer.Visible);
	EXPECT_FALSE(notice.Visible);
	EXPECT_TRUE(status.Visible);
}

} // namespace
} // namespace orvel
