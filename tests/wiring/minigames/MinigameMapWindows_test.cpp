// The map overview windows around a minigame in the running client (every window made): its
// end shows the minimap window when the scene map carries its optional block and the world
// minimap window when the player's scene is of class 1, and the next start hides what it
// showed.
#include <cstdint>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "data/TFSceneData.h"
#include "features/travel/Fivra_MiniMapForm.h"
#include "minigames/TSportManage.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "world/Kestu_Map.h"

namespace orvel {
namespace {

constexpr std::uint16_t ClassOneMap = 10001, PlainMap = 10002;

class MinigameMapWindowsTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		rSceneRec classOne;
		classOne.Id = ClassOneMap;
		classOne.Name = "Plaza";
		classOne.Class = 1;
		rSceneRec plain = classOne;
		plain.Id = PlainMap;
		plain.Name = "Field";
		plain.Class = 0;
		test::WriteTable<rSceneRec>(dir, TFSceneData::Spec, { classOne, plain });
		Create(&loader);
	}
	void TearDown() override
	{
		if (SportManage != nullptr) SportManage->EndSport();
		SetSceneMap(nullptr);
	}
	static void Start()
	{
		const std::uint8_t start[] = { 57, 1, 44, 0, 0, 0, 0 };
		SportManage->StartSport(start);
	}
	TStartupLoader loader;
};

TEST_F(MinigameMapWindowsTest, TheEndShowsTheOverviewWindowsTheMapAsksFor)
{
	ASSERT_NE(SportManage, nullptr);
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(MiniMapForm, nullptr);
	ASSERT_NE(MiniMapForm_World, nullptr);
	TMap map("", nullptr, nullptr);
	SetSceneMap(&map);
	const struct {
		std::uint8_t block;
		std::uint16_t mapNo;
		bool mini, world;
	} cases[] = {
		{ 0, PlainMap, false, false },
		{ 1, PlainMap, true, false },
		{ 0, ClassOneMap, false, true },
		{ 1, ClassOneMap, true, true },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(testing::Message() << "block " << int(c.block) << " map " << c.mapNo);
		map.OptionalBlock = c.block;
		Player->MapNo = c.mapNo;
		ClearMinimapWindows();
		Start();
		SportManage->EndSport();
		EXPECT_EQ(MiniMapForm->Visible, c.mini);
		EXPECT_EQ(MiniMapForm_World->Visible, c.world);
		// The next game's start hides them again.
		Start();
		EXPECT_FALSE(MiniMapForm->Visible);
		EXPECT_FALSE(MiniMapForm_World->Visible);
		SportManage->EndSport();
	}
}

} // namespace
} // namespace orvel
