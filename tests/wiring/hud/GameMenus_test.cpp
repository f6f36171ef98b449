// The menus and the options window as the running client makes them: the system menu's
// volume entry flips only the volume window's visible flag, so the window in front stays in
// front and active; the options window's third switch opens and closes the channel window;
// the main bar's Team button opens the party window on its first page; the root menu's
// entries open their menus at the pointer and keep them on the surface; the Team menu's
// "Leave" and the pose menu's actions reach the server.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"

#include "features/party/TeamWindow.h"
#include "hud/GameMenus.h"
#include "hud/Hobra_OptionForm.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "hud/Zello_MainBtnForm.h"
#include "net/Kestu_Connect.h"
#include "platform/Audio.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/ShellTestSupport.h"
#include "sound/Pulvi_sound.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {
namespace {

class GameMenusTest : public test::WorldWindowTest {
protected:
	~GameMenusTest() override { net::MaySend = 0; }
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

// "Sys" and "Ally" near the corner land at the pointer, pulled back onto the surface, and a
// second choice closes them; "Team" puts "Joined" under the pointer; "Log out" closes three.
TEST_F(GameMenusTest, TheRootMenusEntriesOpenTheirMenusAtThePointer)
{
	auto *root = dynamic_cast<TDoska_GamePopupMenu *>(Windows().Find("Doska_GamePopupMenu"));
	auto *system = dynamic_cast<TDoska_GameSystem *>(Windows().Find("Doska_GameSystem"));
	auto *friends = dynamic_cast<TBrelo_ICQSystem *>(Windows().Find("Brelo_ICQSystem"));
	auto *team = dynamic_cast<THobra_SystemTeam *>(Windows().Find("Hobra_SystemTeam"));
	auto *fight = dynamic_cast<TDoska_GameFight *>(Windows().Find("Doska_GameFight"));
	ASSERT_TRUE(root && system && friends && team && fight && MainInputDevice() != nullptr);
	MainUIHandler()->SetAutoFocus(false);
	const auto choose = [&](std::size_t entry) {
		root->Show();
		root->Buttons[entry]->OnMouseUp();
		EXPECT_FALSE(root->Visible) << entry;
	};
	MainInputDevice()->X = ScreenWidth - 10;
	MainInputDevice()->Y = ScreenHeight - 10;
	struct Case {
		std::size_t entry;
		TJarvo_Form *menu;
	};
	for (const Case &c : { Case { 5, system }, Case { 3, friends } }) {
		choose(c.entry);
		EXPECT_TRUE(c.menu->Visible) << c.entry;
		EXPECT_EQ(c.menu->Left, ScreenWidth - c.menu->Width) << c.entry;
		EXPECT_EQ(c.menu->Top, ScreenHeight - c.menu->Height) << c.entry;
		choose(c.entry);
		EXPECT_FALSE(c.menu->Visible) << c.entry;
	}
	MainInputDevice()->X = 200;
	MainInputDevice()->Y = 300;
	choose(2);
	EXPECT_TRUE(team->Visible);
	EXPECT_EQ(team->Left + team->JoinButton->Left + team->JoinButton->Width / 2, 200);
	EXPECT_EQ(team->Top + team->JoinButton->Top + team->JoinButton->Height / 2, 300);
	for (TJarvo_Form *menu : std::initializer_list<TJarvo_Form *> { root, system, fight })
		menu->Show();
	system->Buttons[1]->OnMouseUp();
	EXPECT_FALSE(root->Visible || system->Visible || fight->Visible);
	EXPECT_TRUE(team->Visible);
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

// The options window's arrows colour the main chat box's channels and step its background,
// both round; its sound mode button sets the music mode and shows the music bar only in
// mode 2; its switches and bars set the sound player's volumes.
class OptionsWindowTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		static platform::SilentAudioDevice device; // outlives every window the tests make
		audio = &device;
		Create(&loader);
	}
	TStartupLoader loader;
};

TEST_F(OptionsWindowTest, TheArrowsModeAndVolumesReachTheChatBoxAndTheSoundPlayer)
{
	auto *options = dynamic_cast<THobra_OptionForm *>(Windows().Find("Hobra_OptionForm"));
	TTalkMsgForm *chat = HudWindows().TalkMsgForm;
	ASSERT_TRUE(options != nullptr && chat != nullptr);
	const auto saved = ChatChannelColorIndex;
	struct Case {
		std::int32_t row;
		std::uint8_t channel, from, to;
		bool next;
	} cases[] = { { 0, 2, 9, 0, true }, { 0, 2, 0, 9, false }, { 5, 1, 3, 4, true }, { 4, 7, 0, 9, false } };
	for (const Case &c : cases) {
		ChatChannelColorIndex[c.channel] = c.from;
		c.next ? options->ColorNext(c.row) : options->ColorPrev(c.row);
		EXPECT_EQ(ChatChannelColorIndex[c.channel], c.to) << c.row << " " << int(c.from);
		EXPECT_EQ(chat->Pane->ChannelColors[c.channel], ChatColorTable[c.to]) << c.row;
	}
	ChatChannelColorIndex = saved;
	chat->SetBackground(2);
	options->ColorNext(6);
	EXPECT_EQ(chat->BackGroundNo, 0);
	EXPECT_EQ(options->BackPanel->PicIndex, chat->BackPics[0]);
	options->ColorPrev(6);
	EXPECT_EQ(chat->BackGroundNo, 2);
	for (const std::uint8_t mode : { 2, 1 }) {
		options->SoundModeClick();
		EXPECT_EQ(MusicMode, mode);
		EXPECT_EQ(options->VolumeBars[0]->Visible, mode == 2);
		EXPECT_EQ(options->VolumeBtns[1]->Visible, mode == 2);
	}
	ASSERT_TRUE(SoundInitialised != 0 && SoundPlayer != nullptr);
	options->VolumeStep(1); // music 8 -> 7
	options->VolumeStep(2); // sound 9 -> 10
	options->OnOffClick(1);
	EXPECT_EQ(SoundPlayer->EffectVolume, -10000);
	options->OnOffClick(1);
	EXPECT_EQ(SoundPlayer->EffectVolume, 0);
	EXPECT_EQ(SoundPlayer->MusicVolume, 7 * 300 - 3000);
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

// "Close" hides the system menu and the main window asks before it ends; No keeps it running.
TEST_F(GameMenusTest, TheSystemMenusCloseAsksBeforeQuitting)
{
	auto *system = dynamic_cast<TDoska_GameSystem *>(Windows().Find("Doska_GameSystem"));
	ASSERT_NE(system, nullptr);
	test::RecordingMessageBox boxes;
	system->Show();
	system->Buttons[2]->OnMouseUp();
	EXPECT_FALSE(system->Visible);
	ASSERT_TRUE(test::PumpUntil([this] { headless.GetLoop().RunPending(); }, [&] { return !boxes.asked.empty(); }));
	EXPECT_EQ(boxes.asked, std::vector<std::string> { "Want to quit?" });
	EXPECT_FALSE(headless.GetLoop().QuitRequested());
}

// A member's "Leave" goes out as 13/4 with the leader's id; a pose sends the player's 32/2
// and the pose menu stays open.
TEST_F(GameMenusTest, TheTeamAndPoseMenusEntriesReachTheServer)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
	ASSERT_TRUE(
	    test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Player != nullptr && Player->Id == 1; }));
	const auto received = [&](const std::string &head) {
		const auto starts = [&](std::string_view b) { return b.substr(0, head.size()) == head; };
		return test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] { return server.WaitForBody(starts, scripted::Millis(1)).has_value(); });
	};
	auto *team = dynamic_cast<THobra_SystemTeam *>(Windows().Find("Hobra_SystemTeam"));
	auto *pose = dynamic_cast<THobra_ActPose *>(Windows().Find("Hobra_ActPose"));
	ASSERT_TRUE(team && pose);
	Player->TeamState = 2;
	Player->TeamLeaderId = 0x4D;
	team->Show();
	team->LeaveButton->OnMouseUp();
	EXPECT_TRUE(received(test::Hex("0D 04 4D 00 00 00")));
	EXPECT_FALSE(team->Visible);
	Player->TeamState = 0;
	pose->Show();
	pose->LayButton->OnMouseUp();
	EXPECT_TRUE(received(test::Hex("20 02")));
	EXPECT_TRUE(pose->Visible);
}

} // namespace
} // namespace orvel
