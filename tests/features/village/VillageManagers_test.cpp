// The city's steps of the main window: before the managers exist every step is idle and a
// press walks; a placement or an armed building item waiting for its cell keeps the press
// from walking.
#include <gtest/gtest.h>

#include "features/village/VillageManagers.h"
#include "features/village/Yorva_Village.h"

namespace orvel {
namespace {

class FakeVillageManagers final : public VillageManagers {
public:
	TStructManage *City() override { return city; }
	TRoadManage *Roads() override { return nullptr; }
	TCastleEdit *CastleEdit() override { return nullptr; }
	TArchitectureMng *Architecture() override { return nullptr; }
	void NewArchitecture() override { }
	void ResetVillages() override { }
	bool PressPublicBuilding(bool) override { return false; }

	TStructManage *city = nullptr;
};

class VillageManagersTest : public ::testing::Test {
protected:
	~VillageManagersTest() override { SetVillageManagers(nullptr); }
	FakeVillageManagers managers;
};

TEST_F(VillageManagersTest, WithoutManagersEveryStepIsIdle)
{
	EXPECT_EQ(CityPlacementMode(), 0);
	EXPECT_EQ(CityPlacementSubMode(), 0);
	EXPECT_TRUE(CityAllowsWalking());
	EXPECT_FALSE(CityLeftPress(10, 10));
	EXPECT_FALSE(CityRightPress(10, 10));
	for (int mode = 1; mode <= 8; ++mode)
		CityClickMode(mode, 10, 10);
	CityConfirmPlacement(10, 10);
	CityCancelPlacement();
	MoveArchitecturePlacement(10, 10);
	BuildArchitectureManager();
	ResetVillageManagers();
	CastleEditorDraw();
	CastleEditMouseDown(0, 10, 10);
	CastleEditMouseUp(0, 10, 10);
	CastleEditMouseMove(10, 10);
	// A city not made yet lets the press walk too.
	SetVillageManagers(&managers);
	EXPECT_TRUE(CityAllowsWalking());
	EXPECT_FALSE(CityLeftPress(10, 10));
}

TEST_F(VillageManagersTest, APlacementWaitingForItsCellKeepsThePressFromWalking)
{
	struct Case {
		std::uint8_t placeMode, itemMode;
		bool walks;
	} cases[] = {
		{ 0, 0, true },
		{ 1, 0, false },
		{ 2, 0, false },
		{ 7, 0, false },
		{ 0, 5, false }, // the move item
		{ 0, 6, false }, // the finish item
		{ 0, 7, true }, // moving for points waits in its placement mode, not here
	};
	TStructManage city;
	managers.city = &city;
	SetVillageManagers(&managers);
	for (const Case &c : cases) {
		city.PlaceMode = c.placeMode;
		city.ItemMode = c.itemMode;
		EXPECT_EQ(CityAllowsWalking(), c.walks) << int(c.placeMode) << "/" << int(c.itemMode);
		EXPECT_EQ(CityPlacementMode(), c.placeMode);
		EXPECT_EQ(CityPlacementSubMode(), c.itemMode);
	}
}

} // namespace
} // namespace orvel
