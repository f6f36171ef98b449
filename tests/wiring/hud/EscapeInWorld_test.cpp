// Escape on the windows the world entry shows, every one made as the running client makes
// it: with no window open it closes nothing, however often it is pressed; an open window
// closes and the interface stays.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {
namespace {

class EscapeInWorldTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		Windows().Hide("Jarvo_SelectServer"); // the sign-in's way leaves it closed
		form->EnterWorld();
		ASSERT_EQ(FCtrl->InGame, 1);
	}
	void Escape()
	{
		std::uint16_t key = platform::VK_ESCAPE;
		form->FormKeyDown(key, 0);
	}
	// The windows shown, in no order (hiding the top window raises the next).
	static std::vector<std::string> Shown()
	{
		std::vector<std::string> shown;
		for (const TJarvo_Component *w : MainUIHandler()->Windows)
			if (w->Visible) shown.push_back(w->ClassText);
		std::sort(shown.begin(), shown.end());
		return shown;
	}

	TStartupLoader loader;
};

TEST_F(EscapeInWorldTest, WithNoWindowOpenEscapeClosesNothing)
{
	ASSERT_NE(MainUIHandler(), nullptr);
	for (const char *global : { "Jarvo_MainStatus", "Jarvo_InputBar", "TalkMsgForm", "Jarvo_HotKeyForm",
	         "Zello_MainBtnForm", "Zello_FuncBtnForm", "TimeEffectStatusForm" })
		EXPECT_TRUE(Windows().Visible(global)) << global << " after the world entry";
	const std::vector<std::string> before = Shown();
	for (int i = 0; i < 3; ++i)
		Escape();
	EXPECT_EQ(Shown(), before);
	// The status panel and the chat line stay while the interface hides for a dialogue box.
	for (const char *global : { "Jarvo_MainStatus", "TalkMsgForm" })
	{
		const auto *window = dynamic_cast<const TJarvo_Component *>(Windows().Find(global));
		ASSERT_NE(window, nullptr) << global;
		EXPECT_TRUE(window->ShowInHideUI) << global;
	}
}

// The minimap on top stops Escape; below it the open window closes.
TEST_F(EscapeInWorldTest, AnOpenWindowClosesAndTheInterfaceStays)
{
	const std::vector<std::string> before = Shown();
	Windows().Show("Jarvo_SystemForm");
	ASSERT_TRUE(Windows().Visible("Jarvo_SystemForm"));
	Windows().Show("Fivra_TMiniMapForm");
	ASSERT_TRUE(Windows().Visible("Fivra_TMiniMapForm"));
	Escape();
	EXPECT_TRUE(Windows().Visible("Jarvo_SystemForm"));
	EXPECT_TRUE(Windows().Visible("Fivra_TMiniMapForm"));
	Windows().Hide("Fivra_TMiniMapForm");
	Escape();
	EXPECT_FALSE(Windows().Visible("Jarvo_SystemForm"));
	Escape();
	EXPECT_EQ(Shown(), before);
}

// The windows made so that Escape passes over them stay open under it, and those that stay
// drawn while the interface hides are marked so.
TEST_F(EscapeInWorldTest, WindowsEscapeNeverClosesStayOpen)
{
	struct Case {
		const char *global;
		bool keptInHideUI;
	} cases[] = {
		{ "Elko_Compute", false },
		{ "Elko_TestForm1", false },
		{ "Drobi_CastleEditForm", true },
		{ "Drobi_CastleResourceForm", true },
		{ "SoldierInfoForm", true },
		{ "SelectedStructForm", true },
		{ "Faspo_MenuForm", false },
		{ "Jarvo_MapFrame1", false },
		{ "ShopSysMsgForm", false },
	};
	for (const Case &c : cases) {
		auto *window = dynamic_cast<TJarvo_Component *>(Windows().Find(c.global));
		ASSERT_NE(window, nullptr) << c.global;
		window->Show();
		window->Visible = true; // the travel test panel shows only where the map's rules allow

		Escape();
		EXPECT_TRUE(window->Visible) << c.global << " closed by Escape";
		if (c.keptInHideUI) EXPECT_TRUE(window->ShowInHideUI) << c.global;
		window->Hide();
	}
}

} // namespace
} // namespace orvel
