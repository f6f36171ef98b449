// The widget framework's sounds and hover mark on the running client's hosts: clicks and
// closes reach the sound module (a press's sound after its wait on the main loop's clock),
// and the battle manager learns each frame whether the pointer rests on a window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/TFightManage.h"
#include "platform/Audio.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "sound/Pulvi_sound.h"
#include "support/FixtureSound.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

class UiHooksTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		const std::vector<std::int16_t> samples(4410 * 2, 1000);
		for (const char *file : { "sound/wav0151.wav", "sound/wav0154.wav" })
			dir.Write(file, test::PcmWaveFile(2, 44100, samples));
		audio = &device;
		CreateBare();
		window = new TJarvo_Form();
		window->Setup("", 100, 100, 200, 150);
		window->PixelHitTest = false; // no picture: hit by its rectangle
		MainUIHandler()->AddWindow(window);
		window->Show();
		button = new TJarvo_Component(window);
		button->Setup("", 10, 40, 50, 20);
	}
	// The window plays on the device until it goes.
	void TearDown() override { form.reset(); }
	// The file names the effect channels hold.
	static std::vector<std::string> Loaded()
	{
		std::vector<std::string> files;
		for (int i = FirstEffectChannel; i <= LastEffectChannel; ++i)
			if (const std::string &f = SoundPlayer->Channels[static_cast<std::size_t>(i)]->FileName(); !f.empty())
				files.push_back(f);
		return files;
	}
	void Pass(std::uint32_t ms)
	{
		headless.AdvanceTime(ms);
		headless.GetLoop().RunPending();
	}

	platform::SilentAudioDevice device;
	TJarvo_Form *window = nullptr;
	TJarvo_Component *button = nullptr;
};

TEST_F(UiHooksTest, ClicksAndClosesReachTheSoundModule)
{
	struct Case {
		const char *what;
		void (*act)(TJarvo_Component &button);
		std::vector<std::string> atOnce, after50;
	};
	const std::vector<std::string> none, press { "sound\\wav0151.wav" }, release { "sound\\wav0154.wav" };
	const Case cases[] = {
		{ "left press", [](TJarvo_Component &b) { b.MouseDown(0, 110, 140); }, none, press },
		{ "release with the release sound",
		    [](TJarvo_Component &b) {
			    b.ReleaseSound = true;
			    b.MouseUp(0, 110, 140);
		    },
		    release, release },
		{ "right release with the right-release sound",
		    [](TJarvo_Component &b) {
			    b.RightUpSound = b.RightReleaseSound = true;
			    b.RightMouseUp(0, 110, 140);
		    },
		    none, release },
		{ "Escape closes the top window", [](TJarvo_Component &) { MainUIHandler()->CloseTopWindow(); }, release,
		    release },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		StopEffectChannel(0);
		for (int i = FirstEffectChannel; i <= LastEffectChannel; ++i)
			SoundPlayer->Channels[static_cast<std::size_t>(i)]->SetFileName({});
		button->ReleaseSound = button->RightUpSound = button->RightReleaseSound = false;
		window->Show();
		c.act(*button);
		EXPECT_EQ(Loaded(), c.atOnce);
		Pass(49);
		EXPECT_EQ(Loaded(), c.atOnce) << "before the wait is over";
		Pass(2);
		EXPECT_EQ(Loaded(), c.after50);
	}
}

TEST_F(UiHooksTest, TheBattleManagerKnowsWhetherThePointerRestsOnAWindow)
{
	form->Managers().Create("TFightManage");
	ASSERT_NE(FightManage, nullptr);
	struct Case {
		const char *what;
		std::int32_t x, y;
		std::uint8_t mark;
	};
	const Case cases[] = {
		{ "on the window", 150, 120, 1 },
		{ "on its button", 115, 145, 1 },
		{ "on the map", 600, 500, 0 },
		{ "back on the window", 299, 249, 1 },
		{ "just past its corner", 300, 250, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		MainInputDevice()->ClearStopObject();
		MainInputDevice()->SetMousePos(c.x, c.y);
		MainUIHandler()->Paint();
		EXPECT_EQ(FightManage->PointerOnWindow, c.mark);
	}
}

} // namespace
} // namespace orvel
