// The shell's answers to the dialogue boxes come from the connection control, the world
// table and the local player; the frame's minimap hiding acts on the registered windows.
#include <gtest/gtest.h>

#include "features/travel/Fivra_MiniMapForm.h"
#include "WorldTestSupport.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "shell/Kestu_Ctrl.h"
#include "ui/Jarvo_UI_TalkHost.h"

#include "support/SportProbe.h"

namespace orvel {
namespace {

class ShellHostAnswersTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	test::WorldRecorder world;
};

TEST_F(ShellHostAnswersTest, TheTalkHostReadsTheControlTheTableAndThePlayer)
{
	ASSERT_NE(FCtrl, nullptr);
	TalkUiHost &host = TalkHost();
	FCtrl->DisplayMode = 3;
	FCtrl->InGame = 1;
	EXPECT_EQ(host.ControlState(), 3);
	EXPECT_TRUE(host.InGame());
	FCtrl->InGame = 0;
	EXPECT_FALSE(host.InGame());

	EXPECT_FALSE(host.MinigameRunning());
	{
		std::vector<std::string> trace;
		test::SportProbe sport(trace);
		sport.Run(4);
		EXPECT_TRUE(host.MinigameRunning());
	}

	if (Player != nullptr) {
		Player->Id = 5123;
		Player->Name = "Arlen";
		EXPECT_EQ(host.LocalPlayerId(), 5123);
		EXPECT_EQ(host.LocalPlayerName(), "Arlen");
	}
	// No voice packs are open in a bare window.
	EXPECT_FALSE(host.IsVoiceInPacks("1234.ogg"));
}

TEST_F(ShellHostAnswersTest, FaceNumbersMapToThePortraitsPoseAndEyes)
{
	struct Case {
		std::int32_t face;
		bool secondLayer;
		std::uint8_t pose, eyes;
	};
	// Pose 9 and eyes 7 stand for "left unchanged".
	constexpr Case cases[] {
		{ 1, false, 2, 3 }, { 3, false, 2, 4 }, { 4, false, 5, 0 }, { 16, false, 17, 0 }, { 17, false, 2, 1 },
		{ 0, false, 9, 7 }, { 18, false, 9, 7 }, { 2, true, 3, 2 }, { 4, true, 20, 0 }, { 16, true, 32, 0 },
		{ 17, true, 9, 7 }, { 0, true, 9, 7 },
	};
	for (const Case &c : cases) {
		std::uint8_t pose = 9, eyes = 7;
		if (c.secondLayer)
			TalkHost().CodeToPair(c.face, pose, eyes);
		else
			TalkHost().FaceToPose(c.face, pose, eyes);
		EXPECT_EQ(pose, c.pose) << c.face << " second layer " << c.secondLayer;
		EXPECT_EQ(eyes, c.eyes) << c.face << " second layer " << c.secondLayer;
	}
}

TEST_F(ShellHostAnswersTest, TheFrameHidesTheMinimapWindows)
{
	Fivra_TMiniMapForm minimap;
	Fivra_TMiniMapForm_World worldMap;
	MiniMapForm = &minimap;
	MiniMapForm_World = &worldMap;
	minimap.Visible = true;
	worldMap.Visible = true;
	hooks.ShellHooks::HideMinimapWindows();
	EXPECT_FALSE(worldMap.Visible);
	EXPECT_FALSE(minimap.Visible);
}

} // namespace
} // namespace orvel
