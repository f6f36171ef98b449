// A minigame as the running client wires it (every window made): the start window, while it
// waits for the player, takes away each frame the feature windows opened beside it, and the
// ice-cream shop's bins and trash can sound through the client's sound module.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/Fivra_MiniGame.h"
#include "minigames/IceCreamGame.h"
#include "minigames/TSportManage.h"
#include "platform/Audio.h"
#include "shell/Kestu_Game.h"
#include "support/FixtureSound.h"
#include "support/HeardEffects.h"
#include "ui/Gormi_Cursor.h"
#include "wiring/minigames/MinigameWindowTest.h"

namespace orvel {
namespace {

using MinigameSessionTest = test::MinigameWindowTest;

TEST_F(MinigameSessionTest, TheWaitingStartWindowKeepsTheFeatureWindowsAway)
{
	Create(&loader);
	Start(26);
	ASSERT_NE(Fivra_GameStartForm, nullptr);
	ASSERT_TRUE(Fivra_GameStartForm->Visible);
	TJarvo_GrBasic *skills = Windows().FindClass("TZello_SkillForm");
	ASSERT_NE(skills, nullptr);
	skills->Show();
	headless.RunFrames(1);
	EXPECT_FALSE(skills->Visible);
	// Start hands the game over and the start window goes: the windows may stay again.
	Fivra_GameStartForm->ButtonClick(1);
	ASSERT_FALSE(Fivra_GameStartForm->Visible);
	skills->Show();
	headless.RunFrames(1);
	EXPECT_TRUE(skills->Visible);
}

TEST_F(MinigameSessionTest, TheIceCreamBinsAndTrashSoundThroughTheSoundModule)
{
	platform::SilentAudioDevice device;
	for (const char *file : { "sound/wav0154.wav", "sound/SEB0036.wav" })
		dir.Write(file, test::PcmWaveFile(2, 44100, std::vector<std::int16_t>(4410 * 2, 1000)));
	audio = &device;
	Create(&loader);
	Start(icecream::kGame);
	auto *game = dynamic_cast<TIceCreamGame *>(SportManage->Game(icecream::kGame));
	ASSERT_NE(game, nullptr);
	ASSERT_NE(SoundPlayer, nullptr);
	ASSERT_NE(form->MouseInfo, nullptr);
	const auto heard = test::TakeHeardEffects;
	const auto pointAt = [this](std::int32_t x, std::int32_t y) {
		form->MouseInfo->X = x;
		form->MouseInfo->Y = y;
	};
	heard();
	struct Step {
		const char *what;
		std::int32_t x, y;
		bool trash;
		std::vector<std::string> sounds;
	};
	const std::vector<Step> steps {
		{ "a red scoop before the cone adds nothing", 380, 330, false, {} },
		{ "the cone", 480, 420, false, { "sound\\wav0154.wav" } },
		{ "a second cone adds nothing", 480, 420, false, {} },
		{ "a red scoop", 380, 330, false, { "sound\\wav0154.wav" } },
		{ "the trash without dragging", 50, 500, true, {} },
	};
	for (const Step &s : steps) {
		SCOPED_TRACE(s.what);
		pointAt(s.x, s.y);
		if (s.trash)
			game->TrashCan.Drop(*game);
		else
			game->Materials.MouseDown(*game);
		EXPECT_EQ(heard(), s.sounds);
	}
	EXPECT_EQ(game->Model.Value, 27);
	game->Model.Dragging = 1;
	pointAt(50, 500);
	game->TrashCan.Drop(*game);
	EXPECT_EQ(heard(), std::vector<std::string> { "sound\\SEB0036.wav" });
	EXPECT_EQ(game->Model.Value, 0);
	SportManage->EndSport();
	form.reset(); // the client plays on the device until it goes
}

} // namespace
} // namespace orvel
