/*
 * Checks the start window and the explain window against the manager's table of game rows. The
 * first fixture registers a few small rows of its own, which isolate single rules: which layout
 * applies, what a button does, when a window hides. The second registers the real rows and
 * compares each layout, printed price, music stop and closing step with tables kept here. A usual
 * case ends the last game, sends a start packet, lays the window out for a number and reads its
 * fields. The window object is kept from case to case, so rows that change nothing show what the
 * row before them left.
 */
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/Fivra_MiniGame.h"
#include "minigames/SportGames.h"
#include "minigames/TSportManage.h"
#include "minigames/Tsport_SheepDream.h"
#include "support/NeutralMachineHost.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// A game whose layout follows a kind, as the hit-mouse game's does.
class KindGame : public TBaseSport {
public:
	// The kind is fixed when the game is built, from the packet's 16-bit value, and the row's
	// layout function reads it back later.
	explicit KindGame(int kind)
	    : Kind(kind)
	{
	}
	int Kind;
};

// Works with hand-made rows, besides the real sheep game, so that each rule of the windows can be
// seen alone. Members are destroyed in reverse order: the windows first, then the manager, then
// the guard that unsets the host, and the host last.
class StartWindowsTest : public ::testing::Test {
protected:
	// Game 3 chooses its layout by kind, 24 hides its window, 40 has plain buttons and 36 has
	// buttons that need a window.
	void SetUp() override
	{
		SetSportHost(&host);
		SportManage = &manage;
		RegisterSheepDreamGame(manage.Games());
		SportRow kinds;
		kinds.create = [](const SportStart &s) { return std::make_unique<KindGame>(s.W); };
		// The layout is asked for with the current game, which may be null; the kind is then -1
		// and no layout comes back. An empty result leaves the window as it was.
		kinds.startLayout = [](const TBaseSport *g) -> std::optional<SportStartLayout> {
			const int kind = g != nullptr ? static_cast<const KindGame *>(g)->Kind : -1;
			// No Left or Top is given here: centring works them out, (800 - 388) / 2 = 206 and
			// (600 - 512) / 2 = 44.
			if (kind == 0)
				return SportStartLayout { .Picture = "HitMouse_Exp_Form", .Width = 388, .Height = 512, .Centred = true };
			if (kind == 1 || kind == 2)
				return SportStartLayout { .Picture = kind == 1 ? "HitRabit_Exp_Form" : "HitTurtle_Exp_Form",
					.Left = 245, .Width = 331, .Height = 483, .StartLeft = 96, .LeaveLeft = 175, .ButtonTop = 445 };
			return std::nullopt;
		};
		manage.Games().Register(3, std::move(kinds));
		SportRow hidden;
		hidden.create = [](const SportStart &) { return std::make_unique<TBaseSport>(); };
		hidden.startWindowHidden = true;
		manage.Games().Register(24, std::move(hidden));
		Register(40, "");
		Register(36, "CatchDollForm2");
		start = std::make_unique<TFivra_GameStartForm>();
		explain = std::make_unique<TFivra_GameExplain>();
		// The globals only point at the windows; the fixture's unique_ptrs own them.
		Fivra_GameStartForm = start.get();
		Fivra_GameExplain = explain.get();
	}
	// The globals are cleared after the game has ended and before the windows are freed. The host
	// stays set here, because the manager is destroyed later.
	void TearDown() override
	{
		manage.EndSport();
		Fivra_GameStartForm = nullptr;
		Fivra_GameExplain = nullptr;
		SportManage = nullptr;
	}
	// A row whose actions record their names.
	void Register(std::uint8_t game, std::string window)
	{
		SportRow row;
		row.create = [](const SportStart &) { return std::make_unique<TBaseSport>(); };
		// The actions write to the fixture's list, so a test can tell which one ran and that no
		// other did.
		row.startButton = [this](TBaseSport &) { actions.push_back("start"); };
		row.leave = [this](TBaseSport &) { actions.push_back("leave"); };
		row.exit = [this](TBaseSport &) { actions.push_back("exit"); };
		// Among these rows, only 36 leaves the explain window open on exit.
		row.exitKeepsExplain = game == 36;
		// An empty name means that the buttons need no window. The string is moved, so it must not
		// be read after this.
		row.buttonsNeedWindow = std::move(window);
		row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
		manage.Games().Register(game, std::move(row));
	}
	// The kind is sent twice, because the games read it from different bytes: game 3's row takes
	// the 16-bit value, and the sheep game takes the byte after it.
	void Start(std::uint8_t game, std::uint8_t kind = 0)
	{
		const std::uint8_t body[] = { 57, 1, game, kind, 0, kind, 0 };
		manage.StartSport(body);
		start->Layout(game);
	}

	test::NeutralSportHost host;
	// Unset after the manager: its games leave their windows through the host as they go.
	struct HostUnset {
		~HostUnset() { SetSportHost(nullptr); }
	} unset;
	TSportManage manage;
	std::unique_ptr<TFivra_GameStartForm> start;
	std::unique_ptr<TFivra_GameExplain> explain;
	std::vector<std::string> actions;
};

// The order of the rows matters: game 3's kind 3 has no layout of its own and must follow kind 2,
// whose turtle picture and places it keeps. Kind 0 names no button places, so 123 and 483 are what
// the window uses when a row leaves them out.
TEST_F(StartWindowsTest, LayoutRows)
{
	struct Case {
		std::uint8_t game, kind;
		const char *picture;
		std::int32_t left, top, startLeft, buttonTop;
	};
	// Game 3's kind 3 keeps the layout before it; the sheep game's kind 1 is the sheep.
	const Case cases[] = {
		{ 3, 0, "HitMouse_Exp_Form", 206, 44, 123, 483 },
		{ 3, 2, "HitTurtle_Exp_Form", 245, 60, 96, 445 },
		{ 3, 3, "HitTurtle_Exp_Form", 245, 60, 96, 445 },
		{ 5, 1, "Sheep_Exp_Form", 215, 60, 123, 483 },
		{ 5, 2, "Pig_Exp_Form", 215, 60, 123, 483 },
		{ 5, 0, "Pig_Exp_Form", 215, 60, 123, 483 },
	};
	for (const Case &c : cases) {
		manage.EndSport();
		Start(c.game, c.kind);
		EXPECT_EQ(start->GameNo, c.game);
		EXPECT_EQ(start->PicName, c.picture) << int(c.game) << " kind " << int(c.kind);
		EXPECT_EQ(start->Left, c.left);
		EXPECT_EQ(start->Top, c.top);
		EXPECT_EQ(start->StartButton->Left, c.startLeft);
		EXPECT_EQ(start->StartButton->Top, c.buttonTop);
		EXPECT_EQ(start->LeaveButton->Top, c.buttonTop);
	}
	// Read after the loop, so these are the cross's places under the sheep game's layout.
	EXPECT_EQ(start->CloseButton->Left, 366);
	EXPECT_EQ(start->CloseButton->Top, 26);
}

// 0, 33, 46 and 200 have no row here, and 40 has a row without a layout. In both cases the number
// is taken over while the sheep's picture stays and the window remains visible.
TEST_F(StartWindowsTest, NumbersWithoutLayoutChangeOnlyTheNumber)
{
	Start(5, 1);
	for (std::uint8_t number : { 0, 33, 46, 200, 40 }) {
		start->Show();
		start->Layout(number);
		EXPECT_EQ(start->GameNo, number);
		EXPECT_EQ(start->PicName, "Sheep_Exp_Form");
		EXPECT_TRUE(start->Visible);
	}
	// The telescope has no start window: it is hidden at once.
	start->Show();
	Start(24);
	EXPECT_FALSE(start->Visible);
}

// A price is halved when the event flags share at least one bit with its HalfWhen mask. The wheel
// and the egg machine together still give 10, as the egg machine's bit is enough. A text with no
// half price prints its full one whatever the flags, even with all four low bits set (15).
TEST_F(StartWindowsTest, PriceTexts)
{
	const SportStartText egg { .Full = "20", .Half = "10", .HalfWhen = kHalfPriceMiniGames | kHalfPriceEggMachine };
	const SportStartText fixed { .Full = "12" };
	struct Case {
		std::uint8_t flags;
		const char *egg;
	};
	const Case cases[] = {
		{ 0, "20" },
		{ kHalfPriceMiniGames, "10" },
		{ kHalfPriceEggMachine, "10" },
		{ kHalfPriceWheel, "20" },
		{ kHalfPriceNewEggMachine, "20" },
		{ kHalfPriceWheel | kHalfPriceEggMachine, "10" },
		{ 15, "10" },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(SportPriceText(egg, c.flags), c.egg) << int(c.flags);
		EXPECT_EQ(SportPriceText(fixed, c.flags), "12");
	}
}

// Tag 1 starts, 2 and 3 both leave, and another tag does nothing. The window hides only when an
// action has run, so a refused press leaves it open for the player.
TEST_F(StartWindowsTest, ButtonsDispatchByNumber)
{
	struct Case {
		std::uint8_t game;
		std::int32_t tag;
		const char *action; // "" none
		bool hides;
	};
	const Case cases[] = {
		{ 40, 1, "start", true },
		{ 40, 2, "leave", true },
		{ 40, 3, "leave", true },
		{ 40, 4, "", false },
		// Game 36's buttons need its window too.
		{ 36, 1, "", false },
		{ 24, 1, "", false },
	};
	for (const Case &c : cases) {
		manage.EndSport();
		// Whatever ending and starting recorded is dropped, so the list holds only what the button
		// did.
		actions.clear();
		Start(c.game);
		start->Show();
		start->ButtonClick(c.tag);
		EXPECT_EQ(actions.empty() ? "" : actions.front(), std::string(c.action)) << int(c.game) << " tag " << c.tag;
		EXPECT_EQ(start->Visible, !c.hides);
	}
	manage.EndSport();
	Start(36);
	// The entry says that the window exists but is not visible. That is enough for the buttons, so
	// the rule asks for existence, not visibility.
	host.windows["CatchDollForm2"] = false;
	actions.clear();
	start->ButtonClick(1);
	EXPECT_EQ(actions, std::vector<std::string> { "start" });
	// Without the game's object nothing happens and the window stays.
	manage.EndSport();
	actions.clear();
	start->Show();
	// The number 40 has a row, but the game has ended. The row alone must not be enough to run an
	// action.
	start->Layout(40);
	start->ButtonClick(1);
	EXPECT_TRUE(actions.empty());
	EXPECT_TRUE(start->Visible);
}

TEST_F(StartWindowsTest, ExitButton)
{
	host.AddPic("MiniGame_Exit_Btn", 61, 62);
	Start(40);
	// The number is set by hand, since Start lays out only the start window.
	explain->GameNo = 40;
	explain->SetExitButton();
	EXPECT_EQ(explain->ExitButton->Left, 720);
	EXPECT_EQ(explain->ExitButton->Top, 520);
	explain->Show();
	explain->ExitClick();
	EXPECT_EQ(actions, std::vector<std::string> { "exit" });
	EXPECT_FALSE(explain->Visible);
	// Game 36's exit leaves the window to the game; a number without a row does nothing.
	manage.EndSport();
	Start(36);
	// CatchDollForm2 is not among the host's windows here. The exit works all the same, as that
	// condition holds for the start window's buttons.
	explain->GameNo = 36;
	explain->Show();
	explain->ExitClick();
	EXPECT_TRUE(explain->Visible);
	// No row is registered for 29 in this fixture.
	explain->GameNo = 29;
	explain->ExitClick();
	EXPECT_TRUE(explain->Visible);
	// One exit from game 40 and one from 36; the number without a row added nothing.
	EXPECT_EQ(actions.size(), 2u);
}

// Every game's start window as the real rows lay it out and print it.
class StartWindowTableTest : public ::testing::Test {
protected:
	// All three hosts are set before a game starts, because some games read from them while they
	// are being built.
	void SetUp() override
	{
		SetSportHost(&host);
		// The paid machines read their prizes and the server's games their points as they start.
		SetMachineHost(&machines);
		SetServerGameHost(&serverGames);
		SportManage = &manage;
		RegisterSportGames(manage.Games());
		start = std::make_unique<TFivra_GameStartForm>();
		Fivra_GameStartForm = start.get();
	}
	// The game is ended while every host is still set. The hosts can then be cleared here, as the
	// manager has no game left when it is destroyed.
	void TearDown() override
	{
		manage.EndSport();
		Fivra_GameStartForm = nullptr;
		SportManage = nullptr;
		SetServerGameHost(nullptr);
		SetMachineHost(nullptr);
		SetSportHost(nullptr);
	}
	// The printed numbers as "TEXT X,Y box colour/colour2 style", one after another.
	std::string Texts(std::uint8_t flags) const
	{
		std::string line;
		for (const auto &t : start->PrintedTexts(flags)) {
			char look[64];
			std::snprintf(
			    look, sizeof look, " %d %06X/%06X %d", t.Look.BoxWidth, t.Look.Colour, t.Look.Colour2, t.Look.Style);
			line += (line.empty() ? "" : " | ") + (t.Picture.empty() ? t.Text : t.Picture) + " " + std::to_string(t.X)
			    + "," + std::to_string(t.Y) + (t.Picture.empty() ? std::string(look) : std::string {});
		}
		return line;
	}

	test::NeutralSportHost host;
	test::NeutralMachineHost machines;
	test::NeutralServerGameHost serverGames;
	TSportManage manage;
	std::unique_ptr<TFivra_GameStartForm> start;
};

struct Box {
	const char *picture;
	std::int32_t left, top, width, height;
};
// Both buttons share one top and one size; only their left edges differ.
struct Buttons {
	const char *start, *leave;
	std::int32_t startLeft, leaveLeft, top, width, height;
};

// Walks the real rows one by one and compares the whole window: picture, place, size, both
// buttons, the cross and the printed texts with and without half price. The start goes through the
// manager, so the packet's values can change both the layout and the number of the window that
// opens.
TEST_F(StartWindowTableTest, EveryGamesLayoutButtonsCrossAndTexts)
{
	constexpr Buttons kMid { "btn_Start_1", "btn_Leave_1", 123, 204, 483, 67, 25 };
	constexpr Buttons kMidCaps { "Btn_Start_1", "Btn_Leave_1", 123, 204, 483, 67, 25 };
	constexpr Buttons kWide458 { "btn_Start_1", "btn_Leave_1", 119, 234, 458, 56, 20 };
	constexpr Buttons kWide475 { "btn_Start_1", "btn_Leave_1", 119, 234, 475, 56, 20 };
	constexpr Box kCross23 { "btn_close_s_1", 366, 23, 17, 17 }, kCross24 { "btn_close_s_1", 366, 24, 18, 18 },
	    kCross26 { "btn_close_s_1", 366, 26, 17, 17 }, kCross359 { "btn_close_s_1", 359, 26, 18, 18 };
	// The explanation windows of 409x525 at 215,60, of 388x512 at 206,59 and at 215,60, and
	// the centred machines (206,44 on 800x600).
	const auto big = [](const char *p) { return Box { p, 215, 60, 409, 525 }; };
	const auto small = [](const char *p) { return Box { p, 206, 59, 388, 512 }; };
	const auto narrow = [](const char *p) { return Box { p, 215, 60, 388, 512 }; };
	const auto centred = [](const char *p) { return Box { p, 206, 44, 388, 512 }; };
	// The tails of a printed text, from the box width onward; they begin with a space because they
	// follow the place directly.
	constexpr const char *kWhiteOnBlue = " 24 FFFFFF/FF0000 2", *kBlue = " 24 FF0000/000000 0";
	// Two numbers are printed. Half price changes the first from 20 to 10, while the 12 stays the
	// same.
	const std::string egg = std::string("20 501,131") + kWhiteOnBlue + " | 12 412,364 16 FFFFFF/FF0000 2";
	const std::string eggHalf = std::string("10 501,131") + kWhiteOnBlue + " | 12 412,364 16 FFFFFF/FF0000 2";
	// The game's number and the window's are kept apart because they can differ: game 31 at stage
	// 11000 opens window 32, with the pillow picture instead of the snow one.
	struct Case {
		std::uint8_t game;
		std::uint16_t w;
		std::uint8_t b5, window;
		Box look;
		Buttons buttons;
		Box cross;
		std::string texts, halfTexts; // halfTexts under the minigames' half price; "=" the same
	};
	// Keep game 45 last: the checks after the loop expect its picture to be still in the window.
	const Case cases[] = {
		{ 1, 0, 0, 1, { "Throw_Exp_Form", 225, 60, 388, 507 }, { "btn_Start_1", "btn_Leave_1", 122, 210, 465, 56, 20 },
		    { "btn_close_s_1", 338, 26, 18, 18 }, "", "=" },
		{ 2, 0, 0, 2, big("MiniGame_Explan_Form"), { "btn_Start_1", "btn_Leave_1", 144, 209, 488, 56, 20 }, kCross359,
		    "", "=" },
		// The whack game's creature by its stage: 11000 the mouse, 17928 the turtle, else the rabbit.
		{ 3, 11000, 0, 3, centred("HitMouse_Exp_Form"), kMid, kCross23, "", "=" },
		{ 3, 1, 0, 3, { "HitRabit_Exp_Form", 245, 60, 331, 483 },
		    { "btn_Start_1", "btn_Leave_1", 96, 175, 445, 56, 20 }, { "btn_close_s_1", 281, 26, 18, 18 },
		    "HitMouse_40s 307,474", "=" },
		{ 3, 17928, 0, 3, { "HitTurtle_Exp_Form", 245, 60, 331, 483 },
		    { "btn_Start_1", "btn_Leave_1", 96, 175, 445, 56, 20 }, { "btn_close_s_1", 281, 26, 18, 18 },
		    "HitMouse_40s 307,474", "=" },
		{ 4, 0, 0, 4, { "Hunt_Exp_Form", 235, 60, 345, 483 }, { "btn_Start_1", "btn_Leave_1", 107, 184, 440, 56, 20 },
		    { "btn_close_s_1", 295, 26, 18, 18 }, "", "=" },
		{ 5, 0, 1, 5, { "Sheep_Exp_Form", 215, 60, 409, 507 }, kMid, kCross26, "", "=" },
		{ 5, 0, 2, 5, { "Pig_Exp_Form", 215, 60, 409, 507 }, kMid, kCross26, "", "=" },
		{ 6, 0, 0, 6, centred("TrunEgg_Exp_Form"), kMid, kCross26, egg, eggHalf },
		{ 7, 0, 0, 7, big("Doll_Exp_Form"), kWide458, kCross359, std::string("20 323,131") + kBlue, "=" },
		{ 8, 0, 0, 8, centred("Slotmach_Exp_Form"), kMid, kCross23, std::string("5 356,134") + kWhiteOnBlue,
		    std::string("3 356,134") + kWhiteOnBlue },
		{ 9, 0, 0, 9, big("Boxing_Exp_Form"), kWide475, kCross359,
		    std::string("30 440,171") + kBlue + " | 800 510,249" + kBlue, "=" },
		{ 10, 0, 0, 10, centred("Slotmach_Exp_Form"), kMid, kCross23, std::string("3 356,134") + kWhiteOnBlue,
		    std::string("2 356,134") + kWhiteOnBlue },
		{ 11, 0, 0, 11, big("Mario_Exp_Form"), kWide475, kCross359, std::string("25 390,119") + kBlue, "=" },
		{ 12, 0, 0, 12, big("Mario_Exp_Form"), kWide475, kCross359, std::string("100 390,119") + kBlue, "=" },
		{ 13, 17043, 0, 13, narrow("MiniGame_Lucky_Form"), kMid, kCross24, "npc 17043 302,135 100 0000FF/000000 0",
		    "=" },
		{ 14, 0, 0, 14, big("Mario_Exp_Form"), kWide475, kCross359, std::string("5 390,119") + kBlue, "=" },
		{ 15, 0, 0, 15, { "MemGame_Exp", 235, 60, 388, 512 }, kMidCaps, { "btn_close_s_3", 366, 24, 18, 18 },
		    "3 415,260 24 0000FF/000000 0 | 12 405,478 24 0000FF/000000 0", "=" },
		{ 16, 0, 0, 16, big("MiniGame_Poke_Form"), kMid, kCross23, "10 370,332 24 00FFFF/000000 0",
		    "5 370,332 24 00FFFF/000000 0" },
		{ 17, 0, 0, 17, big("MiniGame_Pumpkin_Form"), { "btn_Start_1", "btn_Leave_1", 95, 210, 430, 56, 20 },
		    { "btn_close_s_1", 295, 26, 18, 18 }, "", "=" },
		{ 18, 0, 0, 18, big("MiniGame_Gobang_Form"), kMid, kCross23, "", "=" },
		{ 19, 0, 0, 19, big("Slotmach_Exp_Form"), kWide458, kCross359, std::string("10 358,139") + kBlue, "=" },
		{ 20, 0, 0, 20, big("MiniGame_DigHole_Form"), kMid, kCross23, "2 368,312 24 00FFFF/000000 0",
		    "1 368,312 24 00FFFF/000000 0" },
		{ 21, 0, 0, 21, { "background5", 235, 60, 409, 525 }, { "Btn_Start_1", "Btn_Leave_1", 107, 216, 440, 56, 20 },
		    { "btn_close_s_3", 359, 26, 18, 18 }, std::string("3 380,347") + kBlue + " | 12 548,466" + kBlue, "=" },
		{ 22, 0, 0, 22, small("MiniGame_IceCream_Form"), kMid, kCross23, "", "=" },
		{ 23, 0, 0, 23, small("Robotgame_Exp_Form"), kMid, kCross23, "", "=" },
		{ 25, 0, 0, 25, { "MiniGame_IceCream_Form", 206, 59, 388, 482 },
		    { "btn_Start_1", "btn_Leave_1", 123, 204, 453, 67, 25 }, kCross23, "", "=" },
		{ 26, 0, 0, 26, small("Form_Exp_TuskelBoom"), kMid, kCross23, "", "=" },
		{ 27, 0, 0, 27, small("Robotgame_Exp_Form"), kMid, kCross23, "", "=" },
		{ 28, 0, 0, 28, small("Robotgame_Exp_Form"), kMid, kCross23, "", "=" },
		{ 29, 0, 0, 29, narrow("QuiboTEST_Exp_Form"), kMid, kCross24, "", "=" },
		{ 30, 0, 0, 30, big("MiniGame_TG_Form"), kMidCaps, { "btn_close_s_3", 366, 20, 18, 18 },
		    "10 348,368 24 0000FF/000000 0", "5 348,368 24 0000FF/000000 0" },
		{ 31, 0, 0, 31, small("Form_Exp_SnowGame"), kMid, kCross23, "", "=" },
		{ 31, 11000, 0, 32, small("Form_Exp_PillowGame"), kMid, kCross23, "", "=" },
		{ 34, 0, 0, 34, small("RacingCar_Exp_Form"), kMid, kCross23, "", "=" },
		{ 35, 0, 0, 35, big("Boxing_Exp_Form"), kMid, kCross23, "", "=" },
		{ 36, 0, 0, 36, big("CatchDoll2_Form"), kMid, kCross23, "", "=" },
		{ 37, 0, 0, 37, centred("TrunEgg2_Exp_Form"), kMid, kCross26, egg, eggHalf },
		{ 38, 0, 0, 38, big("Beer_Exp_Form"), kMid, kCross23, "", "=" },
		{ 39, 0, 0, 39, big("Puzzle_Exp_Form"), kMid, kCross23, "", "=" },
		{ 40, 0, 0, 40, narrow("MiniGame_DDR_Form"), kMid, kCross24, "", "=" },
		{ 41, 0, 0, 41, narrow("MiniGame_WaterBoy_Form"), kMid, kCross24, "", "=" },
		{ 42, 0, 0, 42, narrow("MiniGame_CatAndDog_Form"), kMid, kCross24, "", "=" },
		{ 43, 0, 0, 43, big("Ski_Exp_Form"), kMid, kCross23, "", "=" },
		{ 44, 0, 0, 44, narrow("Form_TouchGame"), kMid, kCross24, "", "=" },
		{ 45, 0, 0, 45, small("BoatingGame_Exp_Form"), kMid, kCross23, "", "=" },
	};
	for (const Case &c : cases) {
		manage.EndSport();
		// The record is emptied first, so the StartWindow entry found below comes from this start
		// and not from an earlier row.
		host.calls.clear();
		// The 16-bit value is split low byte first: 17928 becomes 8, 70.
		const std::uint8_t body[]
		    = { 57, 1, c.game, static_cast<std::uint8_t>(c.w), static_cast<std::uint8_t>(c.w >> 8), c.b5, 0 };
		manage.StartSport(body);
		ASSERT_TRUE(host.Saw("StartWindow " + std::to_string(c.window))) << int(c.game);
		start->Show();
		// The layout follows the window's number, not the game's, which matters for the pillow
		// stage.
		start->Layout(c.window);
		SCOPED_TRACE("game " + std::to_string(c.game) + " window " + std::to_string(c.window));
		EXPECT_TRUE(start->Visible);
		EXPECT_EQ(start->PicName, c.look.picture);
		EXPECT_EQ((std::vector<std::int32_t> { start->Left, start->Top, start->Width, start->Height }),
		    (std::vector<std::int32_t> { c.look.left, c.look.top, c.look.width, c.look.height }));
		EXPECT_EQ(start->StartButton->PicName, c.buttons.start);
		EXPECT_EQ(start->LeaveButton->PicName, c.buttons.leave);
		EXPECT_EQ((std::vector<std::int32_t> { start->StartButton->Left, start->LeaveButton->Left,
		              start->StartButton->Top, start->LeaveButton->Top, start->StartButton->Width,
		              start->StartButton->Height, start->LeaveButton->Width, start->LeaveButton->Height }),
		    (std::vector<std::int32_t> { c.buttons.startLeft, c.buttons.leaveLeft, c.buttons.top, c.buttons.top,
		        c.buttons.width, c.buttons.height, c.buttons.width, c.buttons.height }));
		EXPECT_EQ(start->CloseButton->PicName, c.cross.picture);
		EXPECT_EQ((std::vector<std::int32_t> { start->CloseButton->Left, start->CloseButton->Top,
		              start->CloseButton->Width, start->CloseButton->Height }),
		    (std::vector<std::int32_t> { c.cross.left, c.cross.top, c.cross.width, c.cross.height }));
		EXPECT_EQ(Texts(0), c.texts);
		// The "=" in the table stands for prices that this event leaves alone, so such rows are
		// still checked under the flag.
		EXPECT_EQ(Texts(kHalfPriceMiniGames), c.halfTexts == "=" ? c.texts : c.halfTexts);
	}
	// The telescope has no start window; 33 keeps the layout before it.
	manage.EndSport();
	const std::uint8_t telescope[] = { 57, 1, 24, 0, 0, 0, 0 };
	manage.StartSport(telescope);
	// Shown by hand, so that being hidden is due to the layout call. The picture stays game 45's,
	// as the telescope brings none.
	start->Show();
	start->Layout(24);
	EXPECT_FALSE(start->Visible);
	EXPECT_EQ(start->PicName, "BoatingGame_Exp_Form");
	start->Show();
	start->Layout(33);
	EXPECT_TRUE(start->Visible);
	EXPECT_EQ(start->PicName, "BoatingGame_Exp_Form");
	EXPECT_EQ(Texts(0), "");
}

// Each price listens to its own flag. The two egg machines, 6 and 37, show it best: either one's
// event halves its own price from 20 to 10 and leaves the other's at 20. Game 30 follows the
// wheel's flag, while 8 and 16 keep the full price under the flags tried here.
TEST_F(StartWindowTableTest, EachMachineFollowsItsOwnHalfPriceEvent)
{
	struct Case {
		std::uint8_t game, flags;
		const char *price;
	};
	const Case cases[] = {
		{ 6, kHalfPriceEggMachine, "10" },
		{ 6, kHalfPriceNewEggMachine, "20" },
		{ 6, kHalfPriceWheel, "20" },
		{ 37, kHalfPriceEggMachine, "20" },
		{ 37, kHalfPriceNewEggMachine, "10" },
		{ 30, kHalfPriceWheel, "5" },
		{ 30, kHalfPriceEggMachine, "10" },
		{ 8, kHalfPriceEggMachine, "5" },
		{ 16, kHalfPriceWheel, "10" },
	};
	for (const Case &c : cases) {
		manage.EndSport();
		const std::uint8_t body[] = { 57, 1, c.game, 0, 0, 0, 0 };
		manage.StartSport(body);
		start->Layout(c.game);
		const auto texts = start->PrintedTexts(c.flags);
		ASSERT_FALSE(texts.empty()) << int(c.game);
		// The first text is the price; further ones, such as the egg machine's 12, are left out.
		EXPECT_EQ(texts.front().Text, c.price) << int(c.game) << " flags " << int(c.flags);
	}
}

// The manager stops the music 50 ms after opening the start window only for the rows so
// marked; the machines stop it from their own construction instead.
TEST_F(StartWindowTableTest, MusicStopsAtTheStartWhereTheRowOrTheGameSaysSo)
{
	const std::vector<int> managerStops { 7, 9, 11, 12, 14, 16, 20, 25, 28, 30, 35, 36, 39, 43 };
	for (int game = 1; game <= 45; ++game) {
		// 32 is a window number for game 31, and 33 changes no layout, so neither is looked up.
		if (game == 32 || game == 33) continue;
		const SportRow *row = manage.Games().Find(static_cast<std::uint8_t>(game));
		ASSERT_NE(row, nullptr) << game;
		// Compared in both directions: a listed game must carry the mark, and an unlisted one must
		// not.
		EXPECT_EQ(row->stopsMusic, std::find(managerStops.begin(), managerStops.end(), game) != managerStops.end())
		    << game;
	}
	// Heard: the machines and the wheel stop it after the pause; the lucky game leaves it.
	for (const std::uint8_t game : { 6, 8, 10, 19, 30, 37, 13 }) {
		manage.EndSport();
		// Lets a stop still pending from the game before run out, so that clearing the record
		// removes it and it cannot be taken for this game's.
		host.Advance(1000);
		host.calls.clear();
		const std::uint8_t body[] = { 57, 1, game, 0, 0, 0, 0 };
		manage.StartSport(body);
		// 49 ms is one short of the pause, so nothing may be heard yet; the single millisecond
		// after it brings the stop. Game 30 has it from its row, while 6, 8, 10, 19 and 37 are not
		// marked and stop the music themselves.
		host.Advance(49);
		EXPECT_FALSE(host.Saw("StopMusic")) << int(game);
		host.Advance(1);
		EXPECT_EQ(host.Saw("StopMusic"), game != 13) << int(game);
	}
}

// What the end hides besides the game's own windows: the start window and the explain
// window, as each game's row says.
TEST_F(StartWindowTableTest, TheEndHidesTheWindowsEachRowNames)
{
	// Both lists name the exceptions: games whose end leaves that window alone. Every other number
	// checked in the loop must hide it.
	const std::vector<int> explainStays { 2, 4, 5, 23, 24, 26, 27, 34, 39, 42, 43, 45 }, startStays { 3, 20, 24 };
	const auto has = [](const std::vector<int> &v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); };
	for (int game = 1; game <= 45; ++game) {
		if (game == 32 || game == 33) continue;
		// No object: only the manager's own hides are seen, not a destructor's.
		manage.GameNo = static_cast<std::uint8_t>(game);
		host.calls.clear();
		manage.EndSport();
		EXPECT_EQ(host.Saw("Hide Fivra_GameStartForm"), !has(startStays, game)) << game;
		EXPECT_EQ(host.Saw("Hide Fivra_GameExplain"), !has(explainStays, game)) << game;
	}
	// The brawl and the puzzle hide it themselves when the end frees them.
	for (const std::uint8_t game : { 2, 39 }) {
		const std::uint8_t body[] = { 57, 1, game, 0, 0, 0, 0 };
		manage.StartSport(body);
		// Cleared after the start, so only what the end itself hides can be found.
		host.calls.clear();
		manage.EndSport();
		EXPECT_TRUE(host.Saw("Hide Fivra_GameExplain")) << int(game);
	}
	// A number without an end row: the display comes back, nothing is hidden.
	for (const std::uint8_t game : { 32, 33 }) {
		manage.GameNo = game;
		host.calls.clear();
		manage.EndSport();
		// The input bar coming back shows that the end ran in full, so the missing hides are not
		// just an early return.
		EXPECT_TRUE(host.Saw("Show Jarvo_InputBar")) << int(game);
		EXPECT_FALSE(host.Saw("Hide")) << int(game);
	}
}

} // namespace
} // namespace orvel
