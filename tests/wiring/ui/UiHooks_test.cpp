// The widget framework's sounds and hover mark on the running client's hosts: clicks and
// closes reach the sound module (a press's sound after its wait on the main loop's clock),
// the battle manager learns each frame whether the pointer rests on a window, and the
// walking gate of the mouse state opens on the main window's hold-to-walk.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/TFightManage.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "hud/IngameWindows.h"
#include "hud/PlayerMenus.h"
#include "items/Kestu_GdThing.h"
#include "items/windows/Hobra_EquipImage.h"
#include "platform/Audio.h"
#include "shell/ItemShell.h"
#include "shell/ShellHelpers.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "sound/Pulvi_sound.h"
#include "support/FixtureSound.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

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

// The router's presses on the running client: any press closes the player menu unless it is
// on one of the menu's items; a right press on an item lying on the map leaves the press to
// the map, a left one does not.
TEST_F(UiHooksTest, RouterPressesReachThePlayerMenuAndTheGround)
{
	auto *menu = new TPlayerRBForm();
	MainUIHandler()->AddWindow(menu);
	ASSERT_EQ(IngameWindows().PlayerMenu, menu);
	TJarvo_HInputDevice &router = *MainInputDevice();
	const auto frameAt = [&](std::int32_t x, std::int32_t y) {
		router.ClearStopObject();
		router.SetMousePos(x, y);
		MainUIHandler()->Paint();
	};
	menu->OpenFor(7, 3, 400, 300); // one entry, item 7, at (425, 288)
	frameAt(0, 0);
	const TJarvo_FixedButton *item = menu->Buttons[7];
	ASSERT_TRUE(item->Visible);
	const TPoint at = item->GetScreenPos();

	frameAt(at.X + 2, at.Y + 2);
	EXPECT_TRUE(router.MouseDown(0, 0, at.X + 2, at.Y + 2));
	EXPECT_TRUE(menu->Visible) << "a press on its item";
	frameAt(150, 120);
	EXPECT_TRUE(router.MouseDown(1, 0, 150, 120));
	EXPECT_FALSE(menu->Visible) << "a right press on another window";

	TGdThing thing(&Items().Ground(), 5);
	for (const std::uint8_t button : { 0, 1 }) {
		SCOPED_TRACE(button == 0 ? "left" : "right");
		Items().Ground().GroundClicked = false;
		router.ClearStopObject();
		router.FStopObject = &thing; // as the scene's paint finds it under the pointer
		EXPECT_TRUE(router.MouseDown(button, 0, 600, 500));
		EXPECT_EQ(Items().Ground().GroundClicked, button == 1);
	}
	router.ClearStopObject();
	router.Forget(&thing);
}

// The utensil stall window's icon of the chosen utensil draws no hint box; another icon of
// the window draws its own (framed in blue at its top-left corner).
TEST_F(UiHooksTest, TheUtensilStallsChosenIconDrawsNoHint)
{
	auto *stall = new TCirva_UtensilStallForm();
	MainUIHandler()->AddWindow(stall);
	ASSERT_EQ(Cirva_UtensilStallForm, stall);
	stall->Setup("", 300, 200, 300, 300);
	stall->Visible = true;
	auto *other = new THobra_EquipImage(stall);
	struct Case {
		const char *what;
		TJarvo_GrBasic *icon;
		bool drawn;
	};
	for (const Case &c :
	    { Case { "the chosen utensil", stall->CurrentImage, false }, Case { "another icon", other, true } }) {
		SCOPED_TRACE(c.what);
		for (TJarvo_GrBasic *icon :
		    { static_cast<TJarvo_GrBasic *>(stall->CurrentImage), static_cast<TJarvo_GrBasic *>(other) })
			icon->Visible = icon == c.icon;
		c.icon->Setup("", 100, 100, 24, 24);
		c.icon->PixelHitTest = false;
		c.icon->SetHint("Chair");
		const UiSurface &surface = MainSurface();
		ASSERT_TRUE(surface.Usable());
		std::fill(surface.Bits, surface.Bits + surface.Width * surface.Height, std::uint16_t { 0 });
		MainInputDevice()->ClearStopObject();
		MainInputDevice()->SetMousePos(405, 305);
		MainUIHandler()->Paint();
		ASSERT_EQ(MainInputDevice()->FStopObject, c.icon);
		// The box's frame at (screen left - 1, screen top - 26).
		EXPECT_EQ(surface.Bits[std::size_t(300 - 26) * std::size_t(surface.Width) + 399] == 0x001F, c.drawn);
	}
}

// The gate paces walking by mouse: with no button held it opens only while the main window
// walks on by itself, and then no sooner than 400 ms after the last step.
TEST_F(UiHooksTest, TheWalkingGateOpensOnTheMainWindowsHoldToWalk)
{
	ASSERT_NE(fMouse, nullptr);
	fMouse->Pressed = 0;
	fMouse->PressTime = platform::Now();
	struct Case {
		const char *what;
		std::uint8_t holding;
		std::uint32_t after;
		bool opens;
	} cases[] = {
		{ "neither held nor walking on", 0, 500, false },
		{ "walking on, 500 ms after the step", 1, 500, true },
		{ "walking on, right after that step", 1, 400, false },
		{ "walking on, past the pace again", 1, 1, true },
	};
	for (const Case &c : cases) {
		form->WalkCursorFlag = c.holding;
		headless.AdvanceTime(c.after);
		EXPECT_EQ(fMouse->Elapsed(400), c.opens) << c.what;
	}
	form->WalkCursorFlag = 0;
}

} // namespace
} // namespace orvel
