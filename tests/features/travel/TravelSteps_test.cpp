// The travel windows' steps: the world entry, the scene pass's rule for the main frame,
// the map change, the end of a battle and the state dump's lines.
#include "features/travel/TravelSteps.h"

#include <gtest/gtest.h>

#include <string>

#include "features/travel/Faspo_StageForm.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/TravelFakes.h"

namespace orvel {
namespace {

using test::FakeTravelHost;

// Runs the travel steps against a fake host and two map frames. The constructor installs the host,
// publishes the frames through the global frame pointers and describes one scene of 3200 by 1600
// with a single piece. Tests then change host fields or a frame's flags, call a step or a travel
// function, and read the result back from the frames or from the text dump.
class TravelStepsTest : public ::testing::Test {
protected:
	TravelStepsTest()
	    : scope(host)
	{
		MainMapFrame = &main;
		BattleMapFrame = &battle;
		host.player.mapNo = 100;
		host.hasScene = true;
		host.currentScene.width = 3200;
		host.currentScene.height = 1600;
		host.currentScene.mapNo = 100;
		host.AddTiled("5000", 5, 4);
		host.currentScene.pieces.push_back({ 5000, 0, 0, 0 });
	}
	~TravelStepsTest() override
	{
		// Tests point these at windows on their own stack, which are gone by now, so the pointers
		// must not outlive the test.
		Faspo_StageForm = nullptr;
		Faspo_Stage_MissionSubForm = nullptr;
		Faspo_LoadingForm = nullptr;
	}
	void Step(int n = 1)
	{
		for (int i = 0; i < n; ++i) {
			// The clock moves on before each frame step, so three steps cover 60 units of host
			// time.
			host.now += 20;
			TravelFrameStep();
		}
	}

	FakeTravelHost host;
	// Declared after host, so it is built from a live host and destroyed before it.
	test::TravelHostScope scope;
	TJarvo_MapFrame main, battle;
};

TEST_F(TravelStepsTest, EntryGivesTheFrameItsMapAndShowsItOnlyWhenWanted)
{
	battle.Visible = true;
	TravelEnterWorld(false);
	EXPECT_TRUE(main.MapView->HasMap);
	EXPECT_EQ(main.MapView->Pieces.size(), 1u);
	EXPECT_FALSE(main.Visible);
	EXPECT_FALSE(battle.Visible);
	TravelEnterWorld(true);
	EXPECT_TRUE(main.Visible);
}

TEST_F(TravelStepsTest, ScenePassShowsTheFrameOnMarkedMapsOutsideABattle)
{
	struct Case {
		bool block, hide, classOne, field;
		bool shownBefore, shownAfter;
	};
	const Case cases[] = {
		{ true, false, false, false, false, true },
		{ false, false, false, false, false, false }, // no layout block
		{ true, false, false, true, false, false }, // a battle
		{ true, true, false, false, true, true }, // hide outside a class-1 scene: kept
		{ true, true, true, false, true, false },
	};
	for (const Case &c : cases) {
		host.optionalBlock = c.block;
		// The rule may leave the frame as it was, so every case sets the earlier state; the fourth
		// stays true only because it began true.
		main.Visible = c.shownBefore;
		TravelMainFrameRule(c.hide, c.classOne, c.field);
		EXPECT_EQ(main.Visible, c.shownAfter) << c.block << c.hide << c.classOne << c.field;
	}
}

TEST_F(TravelStepsTest, MapChangeClosesTheStageWindowAndTakesTheNewMap)
{
	TFaspo_StageForm stage;
	Faspo_StageForm = &stage;
	stage.Visible = true;
	TravelEnterWorld(true);
	host.currentScene.width = 1600;
	host.currentScene.height = 1200;
	TravelMapChanged();
	EXPECT_FALSE(stage.Visible);
	// 1600 / 16 is 100, so the width comes from the new scene; the fixture's 3200 would give 200.
	EXPECT_EQ(main.MapView->FullWidth, 100);
}

TEST_F(TravelStepsTest, BattleFrameLetsGoOnceTheBattleIsOver)
{
	// A value other than -1 to start with, so that the reset after the battle shows.
	battle.NoBattleMap = 0;
	battle.Visible = true;
	host.battle.exists = true;
	Step();
	EXPECT_TRUE(battle.Visible);
	host.battle.exists = false;
	Step();
	EXPECT_FALSE(battle.Visible);
	EXPECT_EQ(battle.NoBattleMap, -1);
}

TEST_F(TravelStepsTest, DumpLines)
{
	TravelEnterWorld(true);
	std::string out;
	DescribeTravel(out);
	EXPECT_NE(out.find("map-frame Jarvo_MapFrame1 "), std::string::npos);
	EXPECT_NE(out.find(" pieces 0/1 tiles 0\n"), std::string::npos);
	EXPECT_EQ(out.find("map-cache"), std::string::npos);
	Step(3);
	// Taken before the change, so the name is that of the map being left.
	const std::string name = main.MapView->SceneCacheName();
	TravelMapChanged(); // the old map's cache is written
	out.clear();
	DescribeTravel(out);
	EXPECT_NE(out.find(" pieces 1/1 tiles 6\n"), std::string::npos) << out;
	EXPECT_NE(out.find("map-cache user\\Map\\" + name + "\n"), std::string::npos) << out;

	TFaspo_LoadingForm loading;
	Faspo_LoadingForm = &loading;
	loading.Show();
	// Emptied before each dump, so that a match can only come from the latest one.
	out.clear();
	DescribeTravel(out);
	EXPECT_NE(out.find("loading-window frame 0\n"), std::string::npos);
}

} // namespace
} // namespace orvel
