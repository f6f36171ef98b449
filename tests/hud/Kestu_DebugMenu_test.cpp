// The developer windows against a fake game: the map rule and team-role refusals, the test
// requests with the bodies they leave for 8/2 and 67/1, the editor's number checks, and the
// story player's gates.
#include <gtest/gtest.h>

#include "FakeHud.h"
#include "FakeIngame.h"
#include "hud/Kestu_DebugMenu.h"
#include "hud/StatusValues.h"
#include "support/ByteString.h"

namespace orvel {
namespace {

using Sent = std::vector<std::pair<int, int>>;

// Map numbers the id-kind rules treat as a developer's (every rule holds) and as an ordinary one.
constexpr std::uint16_t kOpenMap = 50, kClosedMap = 10001;

// Clicks the developer windows' buttons and compares what the fake game recorded with what each
// case expects. Every override here except the lock query appends to a list instead of acting, so
// a test reads the outcome and its order from events, windows, stories and bodies. The map number
// and team role in the player's record decide whether a click gets through, which is why the tests
// set them before clicking. Lists grow until cleared, so cases that share a test empty them
// between clicks.
struct DebugGame : test::FakeIngame {
	std::vector<std::string> windows;
	std::vector<std::string> stories;
	bool locked = false;
	// Stays null until the fixture's SetUp links the window; until then Send records no bodies.
	const TKestu_DebugMenu *menu = nullptr;
	std::vector<std::string> bodies; // each 8/2's body as it stood when sent
	void PlayEffect(std::string_view file) override { events.push_back("effect " + std::string(file)); }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		FakeIngame::Send(kind, sub, param);
		// The window has a single Body1, which the next 8/2 overwrites, so the bytes are copied at
		// the moment of sending. Read after the click, a run of three requests would show just the
		// last one.
		if (menu != nullptr && kind == 8 && sub == 2) bodies.push_back(test::ToHex(menu->Body1));
	}
	// The verb in front of the name lets one list tell show, toggle and flip apart and still keep
	// their order.
	void ShowWindow(std::string_view global) override { windows.push_back("show " + std::string(global)); }
	void ToggleWindow(std::string_view global) override { windows.push_back("toggle " + std::string(global)); }
	void FlipWindow(std::string_view global) override { windows.push_back("flip " + std::string(global)); }
	void AskQuit() override { events.emplace_back("quit"); }
	void FlipSignFlag() override { events.emplace_back("sign"); }
	void InvertMiningFlag() override { events.emplace_back("mining"); }
	bool ActionLocked() const override { return locked; }
	void PlayStoryFile(std::string_view path) override { stories.emplace_back(path); }
};

class DebugMenuTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Starts each test where every map rule holds, so a refusal needs a deliberate change of
		// map, role or lock.
		game.player.MapNo = kOpenMap;
		game.menu = &menu;
	}
	// Several buttons share a caption, so nth picks among them, counting from 1. A failed
	// ASSERT_NE returns from Click alone: the null button is never pressed, but the calling test
	// carries on.
	void Click(std::string_view caption, int nth = 1)
	{
		TJarvo_Button *b = menu.Button(caption, nth);
		ASSERT_NE(b, nullptr) << caption;
		b->OnMouseUp();
	}
	// Members are built in this order and destroyed in reverse, so both fakes exist before the
	// window is made and outlive it.
	DebugGame game;
	test::FakeHud hud;
	TKestu_DebugMenu menu;
};

// The window's place, a few buttons of its grid, the editor and the two small icons.
TEST_F(DebugMenuTest, LayoutOfTheDebugWindow)
{
	EXPECT_EQ(menu.Left, 0);
	EXPECT_EQ(menu.Top, 30);
	EXPECT_EQ(menu.Width, 220);
	EXPECT_EQ(menu.Height, 510);
	EXPECT_FALSE(menu.Visible);
	const struct {
		const char *caption;
		int nth;
		std::int32_t left, top;
	} cases[] = { { "close", 1, 10, 30 }, { "Spectate", 1, 150, 90 }, { "Spectate", 2, 10, 120 },
		{ "Leave", 1, 10, 90 }, { "Dissolve", 1, 10, 90 }, { "Grp PVP", 1, 0, 380 }, { "Turn off", 1, 82, 460 },
		{ "Tuskel", 1, 150, 490 }, { "Add bloo", 1, 10, 355 } };
	for (const auto &c : cases) {
		const TJarvo_Button *b = menu.Button(c.caption, c.nth);
		ASSERT_NE(b, nullptr) << c.caption;
		EXPECT_EQ(b->Left, c.left) << c.caption << c.nth;
		EXPECT_EQ(b->Top, c.top) << c.caption << c.nth;
		EXPECT_EQ(b->Width, 56) << c.caption;
	}
	// Leave and Dissolve have the same place, 10 by 90, so a hidden Dissolve leaves the spot to
	// Leave.
	EXPECT_FALSE(menu.Button("Dissolve")->Visible);
	EXPECT_EQ(menu.Editor->Left, 10);
	EXPECT_EQ(menu.Editor->Top, 430);
	EXPECT_EQ(menu.Editor->Text, "001");
	EXPECT_EQ(menu.CloseIcon->Left, 195);
	EXPECT_EQ(menu.SkinIcon->Top, 491);
	// The window starts hidden; without Show the check after the close click would pass even if
	// the icon did nothing.
	menu.Show();
	menu.CloseIcon->OnMouseUp();
	EXPECT_FALSE(menu.Visible);
}

// A closed map refuses silently, while a team role that forbids the action leaves a notice. PK on
// the open map gives mode 1 to role 1 and a notice to role 2; on the closed map it gives neither a
// mode nor a notice.
TEST_F(DebugMenuTest, MapRulesAndTeamRoleDecideTheCursorModes)
{
	const struct {
		const char *button;
		std::uint16_t map;
		std::uint8_t role;
		std::uint8_t mode; // 0: unchanged
		const char *notice;
	} cases[] = {
		{ "PK", kOpenMap, 1, 1, nullptr },
		{ "PK", kOpenMap, 2, 0, "Only the leader can PK 2000" },
		{ "PK", kClosedMap, 0, 0, nullptr },
		{ "Spectate", kOpenMap, 0, 3, nullptr },
		{ "Join", kOpenMap, 2, 0, "Can't attack 1000" },
		{ "Joined", kOpenMap, 2, 0, "Leave this team to join another 1000" },
		{ "Joined", kOpenMap, 0, 2, nullptr },
		{ "trade", kOpenMap, 0, 9, nullptr },
		{ "Easy", kClosedMap, 0, 0, nullptr },
	};
	for (const auto &c : cases) {
		// Zero stands for "unchanged" in the table, so the mode set by the row before must go
		// first: the PK row for role 1 leaves 1, and the next row expects 0.
		hud.mouseMode = 0;
		hud.cursor = 0;
		game.notices.clear();
		game.player.MapNo = c.map;
		game.player.TeamState = c.role;
		// The second "Spectate", the one at 10 by 120, is the button that sets mode 3.
		Click(c.button, std::string_view(c.button) == "Spectate" ? 2 : 1);
		EXPECT_EQ(hud.mouseMode, c.mode) << c.button << " " << int(c.role);
		// "trade" sets mouse mode 9 but leaves the cursor at 0; for the other buttons both values
		// agree.
		const bool cursorToo = std::string_view(c.button) != "trade";
		EXPECT_EQ(hud.cursor, cursorToo ? c.mode : 0) << c.button;
		EXPECT_EQ(game.notices, c.notice ? std::vector<std::string> { c.notice } : std::vector<std::string> {})
		    << c.button;
	}
}

// The buttons differ in how they refuse. "DC " ignores 0, 256 and text without a word, while
// "Upgrade" answers a number outside 2 to 195 with a notice, -5 included, yet stays silent on an
// empty field.
TEST_F(DebugMenuTest, EditorNumbersGateTheTestRequests)
{
	const struct {
		const char *button;
		const char *text;
		Sent sent;
		const char *notice;
	} cases[] = {
		{ "DC ", "7", { { 67, 1 } }, nullptr },
		{ "DC ", "0", {}, nullptr },
		{ "DC ", "256", {}, nullptr },
		{ "DC ", "x", {}, nullptr },
		{ "Upgrade", "2", { { 28, 13 } }, nullptr },
		{ "Upgrade", "196", {}, "Enter the number from 2 to 195 1000" },
		{ "Upgrade", "-5", {}, "Enter the number from 2 to 195 1000" },
		{ "Upgrade", "", {}, nullptr },
		{ "testing", "0", {}, nullptr },
		{ "testing", "12", { { 28, 7 } }, nullptr },
	};
	for (const auto &c : cases) {
		game.sent.clear();
		game.notices.clear();
		menu.Editor->SetText(c.text);
		Click(c.button);
		EXPECT_EQ(game.sent, c.sent) << c.button << " " << c.text;
		EXPECT_EQ(game.notices, c.notice ? std::vector<std::string> { c.notice } : std::vector<std::string> {})
		    << c.button << " " << c.text;
	}
	menu.Editor->SetText("7");
	Click("DC ");
	EXPECT_EQ(test::ToHex(menu.Body2), "07");
	// The 12 comes from the last "testing" row; the "DC " click with 7 wrote its number to Body2
	// and left this value alone.
	EXPECT_EQ(menu.TestValue, 12);
}

// The plain requests and player switches, each under its own map rule (or none), and the
// element the skill study requests take.
TEST_F(DebugMenuTest, RequestAndSwitchButtons)
{
	const struct {
		const char *button;
		std::uint16_t map;
		std::uint8_t role, element;
		Sent sent;
		std::vector<std::string> events;
		// Rows that leave this out expect 0. "Acquired" with element 3 sends 28/4 and keeps 3, but
		// with element 5 it sends 28/3 and keeps nothing.
		std::uint8_t kept = 0; // the element the window keeps
	} cases[] = {
		{ "close", kOpenMap, 0, 0, { { 22, 1 } }, {} },
		{ "close", kClosedMap, 0, 0, {}, {} },
		{ "Delete", kOpenMap, 0, 0, { { 10, 1 } }, {} },
		{ "Grp PVP", kClosedMap, 0, 0, { { 24, 4 } }, {} },
		{ "Leave", kOpenMap, 2, 0, { { 13, 4 } }, {} },
		{ "Leave", kOpenMap, 1, 0, {}, {} },
		{ "Del all", kClosedMap, 0, 0, { { 28, 8 } }, {} },
		{ "Some skills", kClosedMap, 0, 0, { { 28, 6 } }, {} },
		{ "Acquired", kClosedMap, 0, 3, { { 28, 4 } }, {}, 3 },
		{ "Acquired", kClosedMap, 0, 5, { { 28, 3 } }, {} },
		{ "Skill+1", kClosedMap, 0, 2, { { 28, 5 } }, {}, 2 },
		{ "Skill+1", kClosedMap, 0, 0, {}, {} },
		{ "Log out", kOpenMap, 0, 0, {}, { "reset" } },
		{ "Log out", kClosedMap, 0, 0, {}, {} },
		{ "Close", kOpenMap, 0, 0, {}, { "quit" } },
		{ "Sign", kClosedMap, 0, 0, {}, { "sign" } },
		{ "Mining", kOpenMap, 0, 0, {}, { "mining" } },
		{ "Mining", kClosedMap, 0, 0, {}, {} },
	};
	menu.Editor->SetText("x"); // no skill number
	for (const auto &c : cases) {
		game.sent.clear();
		game.events.clear();
		// Cleared for each row, as the "Skill+1" row with element 0 follows one that keeps 2 and
		// must neither send nor keep anything.
		menu.Element = 0;
		game.player.MapNo = c.map;
		game.player.TeamState = c.role;
		game.player.Element = c.element;
		menu.Show();
		Click(c.button);
		EXPECT_EQ(game.sent, c.sent) << c.button << " " << c.map;
		EXPECT_EQ(game.events, c.events) << c.button << " " << c.map;
		EXPECT_EQ(menu.Element, c.kept) << c.button;
		// Captions are case-sensitive: "close" sends 22/1, while "Close" asks to quit and hides
		// the window. The Show before the click gives this check something to hide.
		if (std::string_view(c.button) == "Close") EXPECT_FALSE(menu.Visible);
	}
}

// Each body begins with 0 for the player or with the partner's index, here 2 and 5, not the
// partner's Id. The values are little-endian 32-bit numbers: F4 01 00 00 is the player's MaxHp of
// 500, 2C 01 00 00 the MaxSp of 300. Partner places left unset produce no request.
TEST_F(DebugMenuTest, AddBloodSendsOnceForThePlayerAndOncePerPartner)
{
	game.player.MaxHp = 500;
	game.player.MaxSp = 300;
	game.partners[2] = IngamePartner { .Id = 9002, .MaxHp = 80, .MaxSp = 40 };
	game.partners[5] = IngamePartner { .Id = 9005, .MaxHp = 90, .MaxSp = 50 };
	Click("Add bloo");
	EXPECT_EQ(game.bodies, (std::vector<std::string> {
	                      "00 03 19 F4 01 00 00 1A 2C 01 00 00 42 C8 00 00 00",
	                      "02 03 19 50 00 00 00 1A 28 00 00 00 42 C8 00 00 00",
	                      "05 03 19 5A 00 00 00 1A 32 00 00 00 42 C8 00 00 00",
	                  }));
	game.bodies.clear();
	game.player.MapNo = kClosedMap;
	Click("Add bloo");
	EXPECT_TRUE(game.bodies.empty());
}

TEST_F(DebugMenuTest, ExpGainedAsksForWhatTheNextLevelStillNeeds)
{
	struct Rules final : hud::ExpRules {
		std::optional<std::uint32_t> TotalExpOfLevel(std::uint8_t level, std::uint8_t) const override
		{
			return level * 100u;
		}
		std::optional<std::uint32_t> ExpOfLevel(std::uint8_t, std::uint8_t) const override { return 100u; }
	} rules;
	// The status values are shared beyond this test and hold a plain pointer to a local object, so
	// it must be set back to null before the test ends, or later tests would reach a destroyed
	// one.
	hud::MainStatusValues().Rules = &rules;
	game.player.Level = 3;
	game.player.Exp = 350;
	Click("EXP gained ");
	EXPECT_EQ(game.sent, (Sent { { 8, 2 } }));
	// Level 3 starts at 300 and takes 100 more, so the next level is at 400; with 350 reached, 50
	// is missing, which is 32 00 00 00 in the body.
	EXPECT_EQ(test::ToHex(menu.Body1), "00 01 24 32 00 00 00");
	game.sent.clear();
	game.player.Exp = 400; // already enough
	Click("EXP gained ");
	EXPECT_TRUE(game.sent.empty());
	hud::MainStatusValues().Rules = nullptr;
}

TEST_F(DebugMenuTest, TheStoryPlaysOnlyOnAnOpenMapWhileNothingHoldsTheActionState)
{
	menu.Show();
	menu.PlayStory();
	EXPECT_EQ(game.stories, (std::vector<std::string> { "sty\\001.sty" }));
	EXPECT_FALSE(menu.Visible);
	game.locked = true;
	menu.PlayStory();
	// Each refusal is undone before the next is tried, so the lock, the closed map and the bad
	// name are each tested alone.
	game.locked = false;
	game.player.MapNo = kClosedMap;
	menu.PlayStory();
	game.player.MapNo = kOpenMap;
	menu.Editor->SetText("..\\x"); // the name stays inside "sty\"
	menu.PlayStory();
	// Still the one story from the start: none of the three refused calls reached the game.
	EXPECT_EQ(game.stories.size(), 1u);
	menu.Editor->SetText("002");
	// Enter in the editor starts the story just as PlayStory does.
	menu.Editor->OnEnter();
	EXPECT_EQ(game.stories.back(), "sty\\002.sty");
}

TEST_F(DebugMenuTest, WindowButtonsAndTheTestWindowsDebugButton)
{
	Click("volume");
	Click("equip");
	game.player.MapNo = kClosedMap;
	Click("equip"); // rule 105 fails
	Click("Compound"); // no rule
	EXPECT_EQ(game.windows,
	    (std::vector<std::string> { "toggle Pulvi_sound_vol_Form", "show Jarvo_EquipForm2", "flip Gormi_MixItem" }));
	EXPECT_EQ(game.events, (std::vector<std::string> { "effect sound\\wav0151.wav" }));
	TKestu_TestForm1 test;
	game.events.clear();
	test.LookAtButton->OnMouseUp(); // only in a battle
	game.player.BattleState = 1;
	test.LookAtButton->OnMouseUp();
	// A single entry shows that the click made outside a battle left nothing behind.
	EXPECT_EQ(game.events, std::vector<std::string> { std::string(MenuActionName(MenuAction::PlaySkillList46)) });
	game.player.BattleState = 0;
	test.DebugClick(); // rule 51 fails here
	EXPECT_FALSE(menu.Visible);
	game.player.MapNo = kOpenMap;
	// The test window is given no reference to the menu, yet its click shows and then hides the
	// fixture's one.
	test.DebugClick();
	EXPECT_TRUE(menu.Visible);
	test.DebugClick();
	EXPECT_FALSE(menu.Visible);
	EXPECT_FALSE(menu.DissolveButton->Visible);
}

// The "Yorva" button toggles the drop-down list test window by its global name, twice open
// and closed, only where the developer rule (51) holds for the map number.
TEST_F(DebugMenuTest, YorvaTogglesTheListTestWindowOnlyUnderTheDeveloperRule)
{
	struct Case {
		std::uint16_t map;
		std::vector<std::string> windows;
	};
	for (const Case &c : { Case { 5, { "toggle Yorva_TestForm1", "toggle Yorva_TestForm1" } }, Case { 500, {} } }) {
		game.windows.clear();
		game.player.MapNo = c.map;
		Click("Yorva");
		// The fake logs requests without tracking whether a window is open, so two clicks leave
		// two equal entries.
		Click("Yorva");
		EXPECT_EQ(game.windows, c.windows) << c.map;
	}
}

// The test lists' and the other windows' buttons flip their visible flags (no activation):
// "Action" for anyone, the rest only where their rule holds.
TEST_F(DebugMenuTest, TestListButtonsFlipTheirListsVisibleFlags)
{
	struct Case {
		std::uint16_t map;
		std::vector<std::string> windows;
	};
	for (const Case &c : { Case { kOpenMap,
	                           { "flip Hobra_PoseListMenu", "flip Hobra_ActionListMenu", "flip Hobra_ThingMenu",
	                               "flip Hobra_SoundListMenu", "flip Gormi_OnLineTip", "flip Gormi_TaskView",
	                               "flip Gormi_GetTask", "flip Lorvi_Agree" } },
	         Case { kClosedMap, { "flip Hobra_ActionListMenu" } } }) {
		game.windows.clear();
		game.player.MapNo = c.map;
		// The captions run in the same order as the expected names, since the lists are compared
		// element by element.
		for (const char *caption : { "Pose", "Action", "Item", "sounds", "Online help", "task", "Get Task", "Use contract" })
			Click(caption);
		EXPECT_EQ(game.windows, c.windows) << c.map;
	}
}

} // namespace
} // namespace orvel
