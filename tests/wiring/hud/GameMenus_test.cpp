// The menus and the options window as the running client makes them: the system menu's
// volume entry flips only the volume window's visible flag, so the window in front stays in
// front and active; the options window's third switch opens and closes the channel window;
// the main bar's Team button opens the party window on its first page.
#include <gtest/gtest.h>

#include "features/party/TeamWindow.h"
#include "hud/GameMenus.h"
#include "hud/Hobra_OptionForm.h"
#include "hud/HudWindows.h"
#include "hud/Zello_MainBtnForm.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {
namespace {

class GameMenusTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(GameMenusTest, TheVolumeEntryFlipsTheVolumeWindowWithoutRaisingIt)
{
	auto *menu = dynamic_cast<TDoska_GameSystem *>(Windows().Find("Doska_GameSystem"));
	ASSERT_NE(menu, nullptr);
	auto *volume = dynamic_cast<TJarvo_Component *>(Windows().Find("Pulvi_sound_vol_Form"));
	ASSERT_NE(volume, nullptr);
	Windows().Show("Jarvo_EquipForm2");
	TJarvo_Component *front = MainUIHandler()->ActiveWindow;
	ASSERT_NE(front, nullptr);
	ASSERT_NE(front, volume);
	for (const bool shown : { true, false }) {
		menu->ToggleVolumeWindow();
		EXPECT_EQ(volume->Visible, shown);
		EXPECT_EQ(MainUIHandler()->ActiveWindow, front) << shown;
		EXPECT_EQ(MainUIHandler()->Windows.back(), front) << shown;
	}
}

TEST_F(GameMenusTest, TheOptionsWindowsThirdSwitchTogglesTheChannelWindow)
{
	auto *options = dynamic_cast<THobra_OptionForm *>(Windows().Find("Hobra_OptionForm"));
	ASSERT_NE(options, nullptr);
	ASSERT_FALSE(Windows().Visible("Lorvi_ChannelForm"));
	for (const bool shown : { true, false }) {
		options->SwitchClick(2);
		EXPECT_EQ(Windows().Visible("Lorvi_ChannelForm"), shown);
	}
}

// The party window left on a later page comes back on its first.
TEST_F(GameMenusTest, TheMainBarsTeamButtonOpensThePartyWindowOnItsFirstPage)
{
	ASSERT_TRUE(Wenki_TeamForm != nullptr && HudWindows().MainBtnForm != nullptr);
	Wenki_TeamForm->Hide();
	Wenki_TeamForm->Page = 3;
	HudWindows().MainBtnForm->ButtonClick(3);
	EXPECT_TRUE(Wenki_TeamForm->Visible);
	EXPECT_EQ(Wenki_TeamForm->Page, 1);
	Wenki_TeamForm->Page = 2;
	HudWindows().MainBtnForm->ButtonClick(3);
	EXPECT_FALSE(Wenki_TeamForm->Visible);
	EXPECT_EQ(Wenki_TeamForm->Page, 1);
}

} // namespace
} // namespace orvel
