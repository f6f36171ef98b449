// The Escape key of the main window: it closes the top closable window of the main
// window handler, passes over the button bars, the hot-key bar, the chat box and the
// waymark window, and stops at the minimap; the main window's closing block, a battle and
// some minigames keep it from closing anything.
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "actors/Kestu_Player.h"
#include "platform/Keys.h"
#include "shell/CharacterStart.h"
#include "shell/WindowDirectory.h"
#include "support/SportProbe.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {
namespace {

class EscapeKeyTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		FCtrl->InGame = 1;
	}
	// A shown window registered with the main handler (which owns it), under its global.
	TJarvo_Form &Shown(const std::string &global)
	{
		auto *w = new TJarvo_Form(nullptr);
		MainUIHandler()->AddWindow(w);
		Windows().Add({ global, "T" + global, 0, w, nullptr, true });
		w->Show();
		return *w;
	}
	void Escape()
	{
		std::uint16_t key = platform::VK_ESCAPE;
		form->FormKeyDown(key, 0);
	}
};

TEST_F(EscapeKeyTest, PassesOverTheBarsTheChatBoxAndTheWaymarksAndStopsAtTheMinimap)
{
	ASSERT_NE(MainUIHandler(), nullptr);
	TJarvo_Form &closable = Shown("Cirva_channelForm");
	TJarvo_Form &minimap = Shown("Fivra_TMiniMapForm");
	std::vector<TJarvo_Form *> kept;
	for (const char *global :
	    { "Zello_MainBtnForm", "Zello_FuncBtnForm", "Jarvo_HotKeyForm", "TalkMsgForm", "WaymarkForm" })
		kept.push_back(&Shown(global));
	Escape();
	EXPECT_TRUE(minimap.Visible);
	EXPECT_TRUE(closable.Visible) << "the minimap found first stops Escape";
	minimap.Hide();
	Escape();
	EXPECT_FALSE(closable.Visible);
	for (const TJarvo_Form *w : kept)
		EXPECT_TRUE(w->Visible);
}

// The main window's closing block and a battle keep Escape from closing anything.
TEST_F(EscapeKeyTest, TheClosingBlockAndABattleKeepTheWindows)
{
	ASSERT_NE(MainUIHandler(), nullptr);
	TJarvo_Form &closable = Shown("Cirva_channelForm");
	form->WindowClosingBlock = 1;
	Escape();
	EXPECT_TRUE(closable.Visible);
	form->WindowClosingBlock = 0;
	LocalPlayer().FightState = 1;
	Escape();
	EXPECT_TRUE(closable.Visible);
	LocalPlayer().FightState = 0;
	Escape();
	EXPECT_FALSE(closable.Visible);
}

// Games 18, 41, 42 and 44 leave the keys to the windows but swallow Escape; the others
// take every key themselves.
TEST_F(EscapeKeyTest, AMinigameKeepsEscape)
{
	ASSERT_NE(MainUIHandler(), nullptr);
	for (const std::uint8_t game : { 18, 41, 42, 44, 25 }) {
		std::vector<std::string> trace;
		test::SportProbe sport(trace);
		sport.Run(game);
		TJarvo_Form &closable = Shown("Cirva_channelForm");
		Escape();
		EXPECT_TRUE(closable.Visible) << int(game);
		closable.Hide();
	}
}

} // namespace
} // namespace orvel
