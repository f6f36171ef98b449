// The main and function button bars and the chat channel switches.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "FakeHud.h"
#include "hud/Lorvi_ChannelForm.h"
#include "hud/TalkMsgForm.h"
#include "hud/Zello_FuncBtnForm.h"
#include "hud/Zello_MainBtnForm.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

// Buttons stand 43 pixels apart. Mode 1 adds button 8 in fourth place, so the row starts one step
// further left (302 + 43 from the right edge) and button 4 moves to the fifth place.
TEST(MainBtnForm, ArrangingPlacesTheRowByMode)
{
	test::FakeHud hud;
	TZello_MainBtnForm bar;
	// Read before any arranging: the constructor leaves the row one pixel to the right of where
	// ArrangeButtons(0) puts it.
	EXPECT_EQ(bar.Buttons[1]->Left, ScreenWidth - 301);
	bar.ArrangeButtons(0);
	EXPECT_EQ(bar.Buttons[1]->Left, ScreenWidth - 302);
	EXPECT_FALSE(bar.Buttons[8]->Visible);
	bar.ArrangeButtons(1);
	EXPECT_EQ(bar.Buttons[1]->Left, ScreenWidth - 302 - 43);
	EXPECT_EQ(bar.Buttons[8]->Left, bar.Buttons[1]->Left + 3 * 43); // City fourth
	EXPECT_EQ(bar.Buttons[4]->Left, bar.Buttons[1]->Left + 4 * 43); // Social moves on
	// Shown by hand, so that the last check proves mode 0 hides the button again and does not just
	// find it hidden.
	bar.Buttons[8]->Visible = true;
	bar.ArrangeButtons(0);
	EXPECT_FALSE(bar.Buttons[8]->Visible);
}

// Arranging lays the chat bar out again for the chat box's mode: with the chat in the
// separate window (mode 2) the bar stays folded.
TEST(MainBtnForm, ArrangingRelaysTheChatBarForTheChatBoxMode)
{
	// Notes the mode handed over at each arranging, so the test sees both the value and the number
	// of calls.
	struct SwitchHud : test::FakeHud {
		std::vector<std::uint8_t> modes;
		void UpdateSwitchButton(std::uint8_t mode, bool) override { modes.push_back(mode); }
	} hud;
	TZello_MainBtnForm bar;
	bar.ArrangeButtons(1);
	EXPECT_EQ(hud.modes, (std::vector<std::uint8_t> { 0 })); // no chat box
	{
		// The chat box lives only inside this block. Its mode 2 is reported although the bar is
		// arranged with 0, and earlier 0 was reported for ArrangeButtons(1): the value follows the
		// chat box, not the argument.
		TTalkMsgForm chat;
		chat.FormMode = 2;
		bar.ArrangeButtons(0);
	}
	EXPECT_EQ(hud.modes, (std::vector<std::uint8_t> { 0, 2 }));
}

// The width is the value's share of the maximum, scaled to the full width: 5000 of 10000 on a 120
// pixel bar gives 60. Both ends are met exactly, 0 and 120.
TEST(MainBtnForm, MasteryBarWidth)
{
	EXPECT_EQ(TZello_MainBtnForm::MasteryWidth(0, 10000, 120), 0);
	EXPECT_EQ(TZello_MainBtnForm::MasteryWidth(10000, 10000, 120), 120);
	EXPECT_EQ(TZello_MainBtnForm::MasteryWidth(5000, 10000, 120), 60);
}

TEST(MainBtnForm, MallOpensAndSendsOnlyWhenItOpens)
{
	// The flag stands for the arrival of the mall's list and can be turned off between clicks.
	struct MallHud : test::FakeHud {
		bool listed = true;
		bool MallListReceived() const override { return listed; }
	} hud;
	TZello_MainBtnForm bar;
	// The first click opens the mall and sends one request, the second closes it and sends
	// nothing, so two clicks leave a single entry.
	bar.ButtonClick(6);
	bar.ButtonClick(6);
	EXPECT_EQ(hud.sent, (std::vector<std::tuple<int, int, int>> { { 34, 1, 0 } }));
	// The mall is closed again here, so the third click is an opening one. Without the list it
	// gives a notice and sends kind 75 instead of 34.
	hud.listed = false;
	bar.ButtonClick(6);
	EXPECT_EQ(hud.notices, std::vector<std::string> { "List not taken" });
	EXPECT_EQ(std::get<0>(hud.sent.back()), 75);
}

TEST(MainBtnForm, StageButtonOpensTheMissionPageOrHidesTheStageWindows)
{
	struct StageHud : test::FakeHud {
		bool introDone = false;
		bool IntroQuestDone() const override { return introDone; }
	} hud;
	TZello_MainBtnForm bar;
	// While the intro quest is open the click must not reach the mission page, so no event may be
	// noted.
	bar.ButtonClick(5);
	EXPECT_TRUE(hud.events.empty()); // "Finish intro quest!" first
	hud.introDone = true;
	bar.ButtonClick(5);
	EXPECT_EQ(hud.events, std::vector<std::string> { "OpenStageMissionPage" });
	// With the stage window shown, the button hides it (and the instance windows).
	bar.ButtonClick(5);
	// Still the one event from the click before: hiding does not ask for the mission page again.
	EXPECT_EQ(hud.events.size(), 1u);
	EXPECT_FALSE(hud.windows["Faspo_StageForm"]);
}

TEST(MainBtnForm, Refusals)
{
	test::FakeHud hud;
	TZello_MainBtnForm bar;
	hud.playerId = 150; // a game-master id
	// Team is refused for this id while settings passes. The notice list is compared as a whole,
	// so a second refusal from button 7 would fail the test.
	bar.ButtonClick(3);
	bar.ButtonClick(7); // settings still opens
	EXPECT_EQ(hud.notices, std::vector<std::string> { "Unable to use" });
	EXPECT_TRUE(hud.WindowVisible("Jarvo_SystemForm"));
}

// Status, Team and Social go through their windows' own toggles (the status window's
// enhance button, the party window's first page, the social window's marriage page).
TEST(MainBtnForm, StatusTeamAndSocialGoThroughTheirWindowsOwnToggles)
{
	const std::pair<std::int32_t, const char *> cases[]
	    = { { 1, "ToggleStatusWindow" }, { 3, "ToggleTeamWindow" }, { 4, "ToggleSocialWindow" } };
	for (const auto &[tag, toggle] : cases) {
		// A new HUD and bar for each button keep the toggle noted for one from showing up in the
		// check of the next.
		test::FakeHud hud;
		TZello_MainBtnForm bar;
		bar.ButtonClick(tag);
		EXPECT_EQ(hud.events, std::vector<std::string> { toggle }) << tag;
		EXPECT_TRUE(hud.windows.empty()) << tag << ": not the plain show and hide";
	}
}

TEST(MainBtnForm, ButtonClickRefusals)
{
	// One click with the player's id and the city war state that decide whether it is refused.
	struct Case {
		std::int32_t player;
		bool cityWar;
		std::int32_t choice;
		std::string notice; // empty: the choice goes through
	};
	// The rows also fix the order of the tests. Player 400 in a city war with choice 4 fails both,
	// and the expected notice is the one for the id, not the one for spectators.
	const std::vector<Case> cases {
		{ 1000, true, 7, "" }, // settings open while watching a city war
		{ 1000, true, 1, "Can't use in spectator mode" },
		{ 150, false, 1, "" }, // status is never refused as a game-master id
		{ 250, false, 3, "Unable to use" }, // kind 106
		{ 400, true, 4, "Unable to use" }, // the id test comes first
		{ 400, false, 2, "Unable to use" }, // kind 107
		{ 1000, false, 3, "" },
		{ 1000, true, 8, "Can't use in spectator mode" },
		{ 1000, false, 9, "" }, // no such button
	};
	for (const Case &c : cases) {
		test::FakeHud hud;
		hud.playerId = c.player;
		hud.cityWar = c.cityWar;
		TZello_MainBtnForm bar;
		bar.ButtonClick(c.choice);
		// No notice at all is read as an empty string, so a row with "" also fails when an
		// unexpected notice appears.
		EXPECT_EQ(hud.notices.empty() ? std::string {} : hud.notices.front(), c.notice)
		    << "choice " << c.choice << " player " << c.player;
	}
}

TEST(MainBtnForm, PickupButtonByHouseArea)
{
	// Lets each row choose the house area the player stands in.
	struct AreaHud : test::FakeHud {
		std::uint8_t area = 0;
		std::uint8_t PlayerHouseArea() const override { return area; }
	} hud;
	TZello_MainBtnForm bar;
	struct Case {
		std::uint8_t area;
		bool shownBefore, shownAfter;
		std::string notice;
	};
	const Case cases[] = {
		{ 1, false, true, "" },
		{ 1, true, false, "" }, // a second click closes it, whatever the area
		{ 2, false, false, "Can't claim it here" },
		{ 9, false, false, "" },
	};
	// One bar and one HUD serve all rows, so area, window state and notices are set anew before
	// each click. Area 1 opens the window, area 2 only gives the notice, and area 9 does neither.
	for (const Case &c : cases) {
		hud.area = c.area;
		hud.windows["Zello_RetainFurForm"] = c.shownBefore;
		hud.notices.clear();
		bar.PickupFurniture();
		EXPECT_EQ(hud.WindowVisible("Zello_RetainFurForm"), c.shownAfter) << int(c.area);
		EXPECT_EQ(hud.notices.empty() ? std::string {} : hud.notices.back(), c.notice) << int(c.area);
	}
}

TEST(MainBtnForm, CityButtonAsksOrOpensTheTownLog)
{
	// Notes which of the two questions is asked, with the pending state under the test's control.
	struct CityHud : test::FakeHud {
		bool pending = false;
		bool CityEntryPending() const override { return pending; }
		void AskEnterOrDefendCity() override { events.emplace_back("enter or defend"); }
		void AskEnterCity() override { events.emplace_back("enter"); }
	} hud;
	TZello_MainBtnForm bar;
	// Three calls, but only two events: without blinking the button opens the town log and asks
	// nothing. Once it blinks, the pending state picks the question, "enter" without it and "enter
	// or defend" with it.
	bar.OpenCity();
	bar.Buttons[8]->Blinking = true;
	bar.OpenCity();
	hud.pending = true;
	bar.OpenCity();
	EXPECT_EQ(hud.events, (std::vector<std::string> { "enter", "enter or defend" }));
	EXPECT_TRUE(hud.WindowVisible("TownRecordForm"));
}

TEST(FuncBtnForm, ArrangingAndMinimising)
{
	test::FakeHud hud;
	TZello_FuncBtnForm bar;
	bar.ArrangeButtons(0);
	// Seven places of 41 pixels, the last one starting 41 pixels from the right edge. Mode 1 has
	// eight places: the row starts at x - 41 and button 7 takes the last place, again at
	// ScreenWidth - 41.
	const std::int32_t x = ScreenWidth - 6 * 41 - 41;
	EXPECT_EQ(bar.Buttons[1]->Left, x);
	EXPECT_EQ(bar.Buttons[8]->Left, x + 6 * 41); // Mining at position 7
	EXPECT_FALSE(bar.Buttons[7]->Visible);
	bar.ArrangeButtons(1);
	EXPECT_EQ(bar.Buttons[1]->Left, x - 41);
	EXPECT_EQ(bar.Buttons[7]->Left, x - 41 + 7 * 41);
	bar.ArrangeButtons(0);
	// Folding and unfolding must bring back only the buttons that belong to the mode, not the
	// whole row.
	bar.ToggleMinimised();
	bar.ToggleMinimised();
	EXPECT_FALSE(bar.Buttons[7]->Visible); // never Recruit in mode 0
	EXPECT_TRUE(bar.Buttons[8]->Visible);
}

TEST(FuncBtnForm, ButtonsByTeamRole)
{
	// A click by team role and team mode, with the notice and the mouse mode it must leave.
	struct Case {
		std::int32_t tag;
		std::uint8_t role;
		std::uint8_t teamMode;
		std::string notice;
		std::uint8_t mode;
	};
	// Button 4 depends on both values: role 2 is refused in team mode 1 but gets mouse mode 16 in
	// team mode 2, while role 0 gets 2 in team mode 1 and nothing, not even a notice, in team mode
	// 0.
	const Case cases[] = {
		{ 1, 2, 1, "Only the leader can PK", 0 },
		{ 1, 1, 1, "", 1 },
		{ 3, 2, 1, "Not allowed", 0 },
		{ 3, 0, 1, "", 3 },
		{ 4, 2, 1, "Leave this team to join another", 0 },
		{ 4, 0, 1, "", 2 },
		{ 4, 2, 2, "", 16 },
		{ 4, 0, 0, "", 0 },
	};
	for (const Case &c : cases) {
		test::FakeHud hud;
		TZello_FuncBtnForm bar;
		// Role and team mode must be in place before the click, which decides by them.
		hud.teamRole = c.role;
		bar.SetTeamMode(c.teamMode);
		bar.ButtonClick(c.tag);
		EXPECT_EQ(hud.notices.empty() ? std::string {} : hud.notices.back(), c.notice) << c.tag;
		EXPECT_EQ(hud.mouseMode, c.mode) << c.tag << " role " << int(c.role);
	}
}

TEST(ChannelForm, SwitchesGateReceivedChat)
{
	test::FakeHud hud;
	TLorvi_ChannelForm channels;
	EXPECT_TRUE(channels.ChatPasses(2, 1));
	// Switch numbers are not channel numbers: switch 0 holds channel 2, and switch 5 holds channel
	// 1.
	channels.SwitchClick(0);
	EXPECT_FALSE(channels.ChatPasses(2, 1));
	channels.SwitchClick(5);
	EXPECT_FALSE(channels.ChatPasses(1, 1));
	EXPECT_TRUE(channels.ChatPasses(1, kHeadsetMap)); // world chat passes on the headset map
	// The headset map's exception is for world chat; channel 7 is still held back there.
	EXPECT_FALSE(channels.ChatPasses(7, kHeadsetMap));
	EXPECT_TRUE(channels.ChatPasses(4, 1)); // game-master chat has no switch
}

TEST(ChannelForm, HeadsetMapKeepsWorldChatOn)
{
	test::FakeHud hud;
	// Set before the window is built, so the window knows this map from its start.
	hud.map = kHeadsetMap;
	TLorvi_ChannelForm channels;
	channels.SwitchClick(5);
	EXPECT_TRUE(channels.SwitchOn[5]);
	EXPECT_EQ(hud.notices, std::vector<std::string> { "Can't off, headset is on" });
	// Cleared directly, without a click, so that the server's call has something to turn on. It
	// must set both the flag and the button's picture.
	channels.SwitchOn[4] = false;
	channels.SwitchOnByServer(4);
	EXPECT_TRUE(channels.SwitchOn[4]);
	EXPECT_EQ(channels.SwitchBtns[4]->PicName, "btn_on");
}

} // namespace
} // namespace orvel
