#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "minigames/Fivra_MiniGame.h"
#include "minigames/TSportManage.h"
#include "minigames/Tsport_SheepDream.h"
#include "support/NeutralSportHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// A game whose layout follows a kind, as the hit-mouse game's does.
class KindGame : public TBaseSport {
public:
	explicit KindGame(int kind)
	    : Kind(kind)
	{
	}
	int Kind;
};

class StartWindowsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SportManage = &manage;
		RegisterSheepDreamGame(manage.Games());
		SportRow kinds;
		kinds.create = [](const SportStart &s) { return std::make_unique<KindGame>(s.W); };
		kinds.startLayout = [](const TBaseSport *g) -> std::optional<SportStartLayout> {
			const int kind = g != nullptr ? static_cast<const KindGame *>(g)->Kind : -1;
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
		Fivra_GameStartForm = start.get();
		Fivra_GameExplain = explain.get();
	}
	void TearDown() override
	{
		manage.EndSport();
		Fivra_GameStartForm = nullptr;
		Fivra_GameExplain = nullptr;
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	// A row whose actions record their names.
	void Register(std::uint8_t game, std::string window)
	{
		SportRow row;
		row.create = [](const SportStart &) { return std::make_unique<TBaseSport>(); };
		row.startButton = [this](TBaseSport &) { actions.push_back("start"); };
		row.leave = [this](TBaseSport &) { actions.push_back("leave"); };
		row.exit = [this](TBaseSport &) { actions.push_back("exit"); };
		row.exitKeepsExplain = game == 36;
		row.buttonsNeedWindow = std::move(window);
		row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
		manage.Games().Register(game, std::move(row));
	}
	void Start(std::uint8_t game, std::uint8_t kind = 0)
	{
		const std::uint8_t body[] = { 57, 1, game, kind, 0, kind, 0 };
		manage.StartSport(body);
		start->Layout(game);
	}

	test::NeutralSportHost host;
	TSportManage manage;
	std::unique_ptr<TFivra_GameStartForm> start;
	std::unique_ptr<TFivra_GameExplain> explain;
	std::vector<std::string> actions;
};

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
	EXPECT_EQ(start->CloseButton->Left, 366);
	EXPECT_EQ(start->CloseButton->Top, 26);
}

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
		actions.clear();
		Start(c.game);
		start->Show();
		start->ButtonClick(c.tag);
		EXPECT_EQ(actions.empty() ? "" : actions.front(), std::string(c.action)) << int(c.game) << " tag " << c.tag;
		EXPECT_EQ(start->Visible, !c.hides);
	}
	manage.EndSport();
	Start(36);
	host.windows["CatchDollForm2"] = false;
	actions.clear();
	start->ButtonClick(1);
	EXPECT_EQ(actions, std::vector<std::string> { "start" });
	// Without the game's object nothing happens and the window stays.
	manage.EndSport();
	actions.clear();
	start->Show();
	start->Layout(40);
	start->ButtonClick(1);
	EXPECT_TRUE(actions.empty());
	EXPECT_TRUE(start->Visible);
}

TEST_F(StartWindowsTest, ExitButton)
{
	host.AddPic("MiniGame_Exit_Btn", 61, 62);
	Start(40);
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
	explain->GameNo = 36;
	explain->Show();
	explain->ExitClick();
	EXPECT_TRUE(explain->Visible);
	explain->GameNo = 29;
	explain->ExitClick();
	EXPECT_TRUE(explain->Visible);
	EXPECT_EQ(actions.size(), 2u);
}

} // namespace
} // namespace orvel
