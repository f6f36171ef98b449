// The role preview's layer orders and the draws they give: the head once, the second
// weapon set, the NPC pictures drawn in place of others.
#include <gtest/gtest.h>

#include "login/RoleImage.h"

namespace orvel::login {
namespace {

// For body type 3 the order here is (class - 4) % 4: class 13 gives 9 % 4 = 1. Class 5 gives 1
// there but 0 for body types 4 and 0, so the body type has to be looked at first.
TEST(RoleImageTest, SlotTwosClassPicksTheLayerOrder)
{
	struct Case {
		std::uint8_t bodyType, weaponClass;
		int order;
	} cases[] = { { 3, 4, 0 }, { 3, 5, 1 }, { 3, 6, 2 }, { 3, 7, 3 }, { 3, 8, 0 }, { 3, 13, 1 }, { 3, 15, 3 },
		{ 4, 9, 1 }, { 4, 11, 3 }, { 4, 5, 0 }, { 4, 14, 2 }, { 0, 5, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(RoleLayerOrder(c.bodyType, c.weaponClass), c.order) << int(c.bodyType) << " " << int(c.weaponClass);
	// Each sequence starts with layer 6 and ends with 1 and 3; the order moves 2, 4 and 5 between
	// them.
	EXPECT_EQ(RoleLayerSequence(0), (std::array<int, 6> { 6, 5, 4, 2, 1, 3 }));
	EXPECT_EQ(RoleLayerSequence(1), (std::array<int, 6> { 6, 5, 2, 4, 1, 3 }));
	EXPECT_EQ(RoleLayerSequence(2), (std::array<int, 6> { 6, 4, 2, 5, 1, 3 }));
	EXPECT_EQ(RoleLayerSequence(3), (std::array<int, 6> { 6, 2, 5, 4, 1, 3 }));
}

TEST(RoleImageTest, ABodyTypeThreeFigureWithAClassFiveWeapon)
{
	RoleFigure figure;
	figure.bodyType = 3;
	figure.bodyModel = 2;
	figure.headModel = 1;
	figure.weaponClass = 5; // order B
	// Layers run 6, 5, 2, 4, 1, 3. Layer 6 holds 1000, below the base 4000, and draws nothing. The
	// body is 4000 + 2, the head 4100 + 1 and goes in just before layer 1, and layer 3 draws its
	// picture less one: 4020 gives 4019.
	figure.slotPictures = { 1000, 4240, 4010, 4020, 4030, 4040, 1000 };
	EXPECT_EQ(RolePreviewDraws(figure),
	    (std::vector<RoleSpriteDraw> { { "004", 4002 }, { "004s", 4040 }, { "004e", 4010 }, { "004a", 4030 },
	        { "004h", 4101 }, { "004c_1", 4240 }, { "004w", 4019 } }));
}

TEST(RoleImageTest, TheHeadIsDrawnOnceWithOrWithoutLayersOneAndThree)
{
	RoleFigure figure;
	figure.bodyType = 4;
	EXPECT_EQ(RolePreviewDraws(figure), (std::vector<RoleSpriteDraw> { { "005", 5000 }, { "005h", 5100 } }));
	figure.slotPictures[3] = 5000; // a layer-3 picture not above the base draws nothing
	// Layer 1 now draws, and the head still appears once, ahead of it.
	figure.slotPictures[1] = 5100;
	EXPECT_EQ(RolePreviewDraws(figure),
	    (std::vector<RoleSpriteDraw> { { "005", 5000 }, { "005h", 5100 }, { "005c", 5100 } }));
}

TEST(RoleImageTest, OtherBodyTypesAndPictures)
{
	RoleFigure model;
	model.bodyType = 0;
	model.bodyModel = 7;
	EXPECT_EQ(RolePreviewDraws(model), (std::vector<RoleSpriteDraw> { { "001", 1007 } }));
	model.bodyType = 2;
	EXPECT_TRUE(RolePreviewDraws(model).empty());
	EXPECT_EQ(NpcModelPicture(8004), 8181);
	EXPECT_EQ(NpcModelPicture(8001), 8172);
	// A picture without a replacement comes back unchanged.
	EXPECT_EQ(NpcModelPicture(8050), 8050);
	EXPECT_EQ(UtensilPicture(3), 9054);
	EXPECT_EQ(UtensilPicture(12), 9105);
	EXPECT_EQ(UtensilPicture(0), 9087);
}

} // namespace
} // namespace orvel::login
