#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "minigames/GameBytes.h"
#include "minigames/Gobang.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"
#include "support/NeutralTalkUiHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

using test::I32;
using test::Join;

class GobangTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SetServerGameHost(&games);
		games.world = { { 7, "Rival" } };
		TalkBoxes().MainDialogue = &dialogue;
		SportManage = &manage;
		form = std::make_unique<TGobangForm>();
		GobangForm = form.get();
		RegisterGobangGame(manage.Games());
		const std::uint8_t start[] = { 57, 1, 18 };
		manage.StartSport(start);
		game = RunningGobang();
		ASSERT_NE(game, nullptr);
	}
	void TearDown() override
	{
		manage.EndSport();
		GobangForm = nullptr;
		SportManage = nullptr;
		TalkBoxes().MainDialogue = nullptr;
		SetServerGameHost(nullptr);
		SetSportHost(nullptr);
	}
	// A 57/11 body from the operation on.
	void Receive(const Bytes &fromOp)
	{
		std::string rest(1, '\x0B');
		rest.append(fromOp.begin(), fromOp.end());
		net::BodyReader body(57, rest);
		game->ReceiveMessage(body);
	}
	void SitMeAt(std::uint8_t table, std::uint8_t side) { Receive(Join({ 3, table, side }, I32(games.id))); }
	// The player at table 2 side 1 against the rival, the game running.
	void Playing()
	{
		Receive(Join({ 1, 1, 0 }, I32(7)));
		SitMeAt(2, 1);
		Receive(Join({ 3, 2, 2 }, I32(7)));
		Receive({ 5, 2 });
		ASSERT_TRUE(game->Playing);
	}
	test::NeutralSportHost host;
	test::NeutralServerGameHost games;
	TJarvo_TalkMsgFormPlus dialogue;
	TSportManage manage;
	std::unique_ptr<TGobangForm> form;
	TGobang *game = nullptr;
};

TEST_F(GobangTest, BoardPointsOfThePixels)
{
	struct Case {
		std::int32_t x, y;
		bool on;
		std::uint8_t cell;
	} const cases[] = {
		{ 134, 121, true, 0 }, { 157, 121, true, 0 }, { 158, 121, true, 15 }, { 134, 145, true, 1 },
		{ 493, 480, true, 224 }, { 494, 300, false, 0 }, { 133, 300, false, 0 }, { 300, 481, false, 0 },
	};
	for (const Case &c : cases) {
		gobang::BoardPoint p;
		EXPECT_EQ(gobang::BoardPointAt(c.x, c.y, p), c.on) << c.x << "," << c.y;
		if (c.on) {
			EXPECT_EQ(p.Cell, c.cell) << c.x << "," << c.y;
		}
	}
}

TEST_F(GobangTest, StoneClicksOnlyOnTheTurnAndOnEmptyPoints)
{
	Playing();
	manage.MouseDown(0, 0, 494, 300);
	EXPECT_FALSE(host.Saw("Send 57/11 5"));
	manage.MouseDown(0, 0, 493, 300);
	EXPECT_EQ(host.Count("Send 57/11 5"), 1);
	EXPECT_EQ(game->SelectedCell, 14 * 15 + 7);
	// A second click before the echo does nothing.
	manage.MouseDown(0, 0, 300, 300);
	EXPECT_EQ(host.Count("Send 57/11 5"), 1);
	// The echo keeps the turn with the opponent; the opponent's stone gives it back.
	Receive({ 6, 1, 1, 217 });
	EXPECT_EQ(game->Tables[2].Waiting, 1);
	Receive({ 6, 1, 2, 100 });
	EXPECT_EQ(game->Tables[2].Waiting, 0);
	EXPECT_EQ(game->BeepCount, 2);
	EXPECT_EQ(game->Board[7][11], 2);
	// An occupied point sends nothing.
	manage.MouseDown(0, 0, 134 + 24 * 6 + 5, 121 + 24 * 10 + 5);
	EXPECT_EQ(host.Count("Send 57/11 5"), 1);
}

TEST_F(GobangTest, ShortAndOutOfRangeBodies)
{
	struct Case {
		const char *what;
		Bytes body;
		std::uint8_t stone; // board value at column 1, row 2 after it
		std::uint8_t table1Started;
	} const cases[] = {
		{ "a stone cell 225 is dropped", { 6, 1, 1, 225 }, 0, 0 },
		{ "a stone cut before its cell", { 6, 1, 1 }, 0, 0 },
		{ "a stone on cell 1", { 6, 1, 1, 1 }, 1, 0 },
		{ "a start at table 17", { 5, 17 }, 0, 0 },
		{ "a start cut before its table", { 5 }, 0, 0 },
		{ "a start at table 1", { 5, 1 }, 0, 1 },
	};
	for (const Case &c : cases) {
		game->Board = {};
		game->Tables[1].Started = 0;
		Receive(c.body);
		EXPECT_EQ(game->Board[1][2], c.stone) << c.what;
		EXPECT_EQ(game->Tables[1].Started, c.table1Started) << c.what;
	}
	// A seat at table 17 changes nothing; side 0 and 3 only clear Started; a cut id reads 0.
	game->Tables[3].Started = 1;
	Receive(Join({ 3, 17, 1 }, I32(7)));
	Receive(Join({ 3, 3, 0 }, I32(7)));
	EXPECT_EQ(game->Tables[3].Started, 0);
	game->Tables[3].Started = 1;
	Receive(Join({ 4, 3, 3 }, I32(7)));
	EXPECT_EQ(game->Tables[3].Started, 0);
	Receive({ 3, 3, 2, 7, 0 });
	EXPECT_EQ(game->Tables[3].Player2Id, 0u);
	// The hall list stops at its last whole entry.
	Receive(Join(Join({ 1, 3, 0 }, I32(7)), { 9, 0 }));
	EXPECT_EQ(game->HallPlayers[1], 7u);
	EXPECT_EQ(game->HallPlayers[2], 0u);
}

TEST_F(GobangTest, ResultsAndTheWinningLine)
{
	Playing();
	// A result cut after the side still ends the game.
	Receive({ 6, 2, 0 });
	EXPECT_TRUE(game->GameOver);
	EXPECT_EQ(game->ResultText, "Draw Game");
	EXPECT_EQ(game->WinLine[1].Column, 0);
	// A winning cell past the board stays unset; the rest are read.
	Receive({ 6, 2, 1, 0, 1, 2, 3, 250 });
	EXPECT_EQ(game->ResultText, "You Win ");
	EXPECT_EQ(game->WinLine[4].Row, 4);
	EXPECT_EQ(game->WinLine[5].Row, 0);
	Receive({ 6, 2, 2 });
	EXPECT_EQ(game->ResultText, "You Lose");
}

TEST_F(GobangTest, BlinkTwiceInOneModeChangesNothing)
{
	for (int r = 1; r <= 5; ++r) {
		game->Board[3][static_cast<std::size_t>(r)] = 2;
		game->WinLine[static_cast<std::size_t>(r)] = { 3, r };
	}
	game->BlinkWinLine(TGobang::Blink::Hide);
	game->BlinkWinLine(TGobang::Blink::Hide);
	EXPECT_EQ(game->Board[3][1], 3);
	EXPECT_EQ(game->Board[3][5], 3);
	game->BlinkWinLine(TGobang::Blink::Show);
	game->BlinkWinLine(TGobang::Blink::Show);
	EXPECT_EQ(game->Board[3][1], 2);
	EXPECT_EQ(game->Board[3][5], 2);
}

// After a result the board stays five seconds: the winning five still for half a second,
// then hidden and shown every 500 ms, from 3 s shown with the result in big letters and its
// sound once, and after 5 s the hall comes back once.
TEST_F(GobangTest, TheEndSequenceBlinksShowsTheResultAndReturnsOnce)
{
	Playing();
	for (std::size_t r = 1; r <= 5; ++r)
		game->Board[1][r] = 1;
	Receive({ 6, 2, 1, 0, 1, 2, 3, 4 });
	ASSERT_TRUE(game->GameOver);
	const double end = game->EndTick;
	struct Step {
		double d;
		std::uint8_t stone; // 1 shown, 4 hidden
	};
	const Step steps[] = { { 400, 1 }, { 700, 4 }, { 1000, 4 }, { 1200, 1 }, { 1700, 4 }, { 2200, 1 }, { 2700, 4 },
		{ 3000, 4 }, { 3100, 1 }, { 4000, 1 } };
	for (const Step &step : steps) {
		host.now = end + step.d;
		game->FrameDraw();
		EXPECT_EQ(game->Board[1][3], step.stone) << step.d;
		EXPECT_EQ(game->Board[1][5], step.stone) << step.d;
		EXPECT_EQ(host.Saw("Word You Win  311,248"), step.d > 3000) << step.d;
	}
	EXPECT_EQ(host.Count("Sound sound\\wav0153.wav"), 1);
	const auto backs = [this] {
		return std::count_if(host.calls.begin(), host.calls.end(),
		    [](const std::string &c) { return c.rfind("Send ", 0) == 0 && c.ends_with(" 6"); });
	};
	host.now = end + 5000;
	game->FrameDraw();
	EXPECT_EQ(backs(), 0) << "the hall waits past five seconds";
	for (const double d : { 5001.0, 5100.0 }) {
		host.now = end + d;
		game->FrameDraw();
	}
	EXPECT_EQ(backs(), 1);
	EXPECT_FALSE(game->Playing);
}

TEST_F(GobangTest, TurnBeepsAtTwoOneAndNoBarsLeft)
{
	game->TurnStart = host.now;
	game->BeepCount = 2;
	std::vector<double> beeps;
	for (int ms = 0; ms <= 21000; ms += 100) {
		const int before = host.Count("Sound sound\\wav0145.wav");
		game->DrawTurnTimer(host.now + ms);
		if (host.Count("Sound sound\\wav0145.wav") != before) beeps.push_back(ms);
	}
	// 5 seconds left (14.6 s, the half rounded to even before) are 2 bars, 3 are 1, 1 is none;
	// then the countdown stops.
	EXPECT_EQ(beeps, (std::vector<double> { 14600, 16600, 18600 }));
	EXPECT_EQ(game->TurnStart, 0);
}

TEST_F(GobangTest, StakeFlows)
{
	struct Case {
		const char *what;
		std::string label;
		bool rivalSeated;
		bool stakeWindow, sentAtOnce, asked;
	} const cases[] = {
		{ "an empty table opens the stake window", "", false, true, false, false },
		{ "stake 0 joins at once", "0", true, false, true, false },
		{ "a stake above 0 asks first", "50", true, false, false, true },
	};
	for (const Case &c : cases) {
		TearDown();
		host.calls.clear();
		SetUp();
		dialogue.OnOk = nullptr;
		if (c.rivalSeated) Receive(Join({ 3, 4, 1 }, I32(7)));
		form->StakeLabels[4]->SetText(c.label);
		form->TableClick(4);
		EXPECT_EQ(form->StakeWindowOpen, c.stakeWindow) << c.what;
		EXPECT_EQ(host.Saw("Send 57/11 3"), c.sentAtOnce) << c.what;
		EXPECT_EQ(dialogue.OnOk != nullptr, c.asked) << c.what;
		if (c.asked) {
			dialogue.OnOk();
			EXPECT_TRUE(host.Saw("Send 57/11 3")) << c.what;
			EXPECT_EQ(form->CurrentTable, 4) << c.what;
		}
	}
}

TEST_F(GobangTest, ReturnAsksByTheStakeLabel)
{
	struct Case {
		std::string label;
		const char *question; // empty: back at once
	} const cases[] = { { "", "" }, { "0", "Sure back to lobby?" }, { "100", "Leaving will lose bet!\rBack to lobby?" } };
	for (const Case &c : cases) {
		host.calls.clear();
		dialogue.OnOk = nullptr;
		form->CurrentTable = 5;
		form->StakeLabels[5]->SetText(c.label);
		form->ReturnClick();
		EXPECT_EQ(host.Saw("Send 57/11 6"), std::string(c.question).empty()) << c.label;
		EXPECT_EQ(dialogue.OnOk != nullptr, !std::string(c.question).empty()) << c.label;
	}
}

TEST_F(GobangTest, StakeWindowChecksTheGoldAndTheSeats)
{
	form->SelectedTable = 6;
	games.gold = 40;
	form->AnteForm->StakeClick(50);
	EXPECT_TRUE(host.Saw("Notice Not enough money!"));
	EXPECT_EQ(form->AnteForm->StakeField->Text, "     0");
	games.gold = 9'999'960;
	form->AnteForm->StakeClick(50);
	EXPECT_TRUE(host.Saw("Notice Money won't be able to pay off"));
	games.gold = 1000;
	form->AnteForm->StakeClick(200);
	EXPECT_EQ(form->AnteForm->StakeField->Text, "   200");
	form->StakeWindowOpen = true;
	form->AnteForm->OkClick();
	EXPECT_EQ(game->Tables[6].StakeCode, 3);
	EXPECT_FALSE(form->StakeWindowOpen);
	EXPECT_TRUE(host.Saw("Send 57/11 3"));
	// Another player took the table meanwhile: nothing is sent.
	host.calls.clear();
	Receive(Join({ 3, 8, 2 }, I32(7)));
	form->SelectedTable = 8;
	form->AnteForm->OkClick();
	EXPECT_TRUE(host.Saw("Notice Players started"));
	EXPECT_FALSE(host.Saw("Send 57/11 3"));
	EXPECT_EQ(form->CurrentTable, 0);
}

// A table's stake beyond the gold (or past the gold ceiling) warns and hides the buttons of
// tables 2 and 3 for 1.3 s, after which they come back where no game runs; a locked trade
// refuses a stake quietly; a press while the stake window is open only closes it.
TEST_F(GobangTest, TableButtonsRefuseStakesBeyondTheGold)
{
	struct Case {
		const char *what;
		std::int32_t gold;
		bool locked;
		const char *notice; // empty: no warning
	} const cases[] = {
		{ "too little gold", 40, false, "Notice Not enough money!" },
		{ "past the ceiling", 9'999'960, false, "Notice Money won't be able to pay off" },
		{ "a locked trade", 1000, true, "" },
	};
	for (const Case &c : cases) {
		host.calls.clear();
		games.gold = c.gold;
		games.tradeLocked = c.locked;
		game->Tables[3].Started = 1;
		form->StakeLabels[7]->SetText("50");
		form->TableClick(7);
		EXPECT_EQ(form->SelectedTable, 0) << c.what;
		EXPECT_FALSE(form->StakeWindowOpen) << c.what;
		EXPECT_FALSE(host.Saw("Send 57/11")) << c.what;
		const bool warned = *c.notice != '\0';
		if (warned) EXPECT_TRUE(host.Saw(c.notice)) << c.what;
		EXPECT_EQ(form->TableButtons[2]->Visible, !warned) << c.what;
		host.Advance(1250);
		form->Draw();
		EXPECT_EQ(form->TableButtons[2]->Visible, !warned) << c.what;
		host.Advance(100);
		form->Draw();
		EXPECT_TRUE(form->TableButtons[2]->Visible) << c.what;
		EXPECT_EQ(form->TableButtons[3]->Visible, !warned) << c.what << ": its game runs";
		form->TableButtons[3]->SetVisible(true);
	}
	games.gold = 1000;
	games.tradeLocked = false;
	form->StakeWindowOpen = true;
	form->AnteForm->StakeField->SetText("   100");
	form->TableClick(7);
	EXPECT_FALSE(form->StakeWindowOpen);
	EXPECT_EQ(form->SelectedTable, 0);
	EXPECT_EQ(form->AnteForm->StakeField->Text, "     0");
}

// OK corrects a typed stake past 500 or below 0 without sending; the hall's exit leaves
// after 50 ms with the result 0, the hall hidden and 57/11 2.
TEST_F(GobangTest, StakeOkCorrectsAndTheExitLeaves)
{
	form->SelectedTable = 6;
	for (const auto &[typed, corrected] : { std::pair { "700", "500" }, std::pair { "-5", "0" } }) {
		form->AnteForm->StakeField->SetText(typed);
		form->AnteForm->OkClick();
		EXPECT_EQ(form->AnteForm->StakeField->Text, corrected);
	}
	EXPECT_FALSE(host.Saw("Send 57/11"));
	form->CurrentTable = 6;
	form->ExitHall();
	EXPECT_FALSE(host.Saw("Send 57/11 2"));
	host.Advance(60);
	EXPECT_EQ(form->CurrentTable, 0);
	EXPECT_EQ(form->SelectedTable, 0);
	EXPECT_TRUE(host.Saw("Send 57/11 2"));
	EXPECT_EQ(manage.Result, 0);
	EXPECT_TRUE(host.Saw("Hide GobangForm"));
	EXPECT_TRUE(host.Saw("Hide Fivra_GameStartForm"));
}

TEST_F(GobangTest, SeatLabelsCutWithoutSplittingABig5Character)
{
	games.world[7] = "\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40\xA4\x40";
	Receive(Join({ 1, 1, 0 }, I32(7)));
	Receive(Join({ 3, 9, 2 }, I32(7)));
	const std::string label = game->SeatLabel(9, 2);
	// 17 bytes of the name end inside a character: 16 stay, and with the prefix 21 of 22.
	EXPECT_EQ(label.size(), 21u);
	EXPECT_EQ(game->SeatLabel(9, 1), "Player: wait");
	// A player missing from the hall list takes a blank look.
	Receive(Join({ 3, 10, 1 }, I32(8)));
	EXPECT_EQ(game->SeatLabel(10, 1), "Player: wait");
	EXPECT_EQ(game->Tables[10].Player1Id, 8u);
}

// A press while the pointer is on the opponent's portrait names the opponent as the
// whisper target; off it, nothing is named.
TEST_F(GobangTest, ThePointedOpponentPortraitNamesTheWhisperTarget)
{
	Playing();
	const auto pressAfterFrame = [this](int pointedSlot) {
		games.pointedSlot = pointedSlot;
		manage.DrawGame();
		form->Draw();
		games.calls.clear();
		game->MouseDown(kSportLeftButton, 0, 5, 5);
		return games.Saw("Whisper 7");
	};
	EXPECT_TRUE(pressAfterFrame(TGobang::kOpponentFigure));
	EXPECT_FALSE(pressAfterFrame(-1));
}

TEST_F(GobangTest, AnOpponentWhoStandsUpMidGameLeavesNoPortraitTimerOrThinking)
{
	host.AddPic("Icon_TimerBar", 200, 20);
	game->TimerBarPic = host.FindPic("Icon_TimerBar");
	Playing();
	game->LastMoveTick = host.now;
	const auto frame = [this] {
		games.calls.clear();
		host.calls.clear();
		manage.DrawGame();
		form->Draw();
	};
	frame();
	EXPECT_EQ(form->OpponentId(), 7u);
	EXPECT_TRUE(games.Saw("Portrait " + std::to_string(TGobang::kOpponentFigure) + " 7 "));
	EXPECT_TRUE(host.Saw("Draw Icon_TimerBar"));
	// The server's stand-up of the rival's seat (table 2, side 2).
	Receive({ 4, 2, 2 });
	frame();
	EXPECT_EQ(form->OpponentId(), 0u);
	EXPECT_FALSE(games.Saw("Portrait " + std::to_string(TGobang::kOpponentFigure)));
	EXPECT_FALSE(host.Saw("Draw Icon_TimerBar"));
	EXPECT_FALSE(form->ThinkingLabel->Visible);
	// Another table's stand-up is not the opponent's.
	Receive(Join({ 3, 2, 2 }, I32(7)));
	Receive({ 4, 5, 2 });
	EXPECT_EQ(form->OpponentId(), 7u);
}

TEST_F(GobangTest, StartConfirmedChecksMoneyAndOpponent)
{
	SitMeAt(11, 1);
	game->Tables[11].StakeCode = 4;
	form->CurrentTable = 11;
	games.gold = 499;
	game->StartConfirmed();
	EXPECT_TRUE(host.Saw("Notice Not enough money!"));
	games.gold = 1000;
	game->StartConfirmed();
	EXPECT_TRUE(host.Saw("Notice Player left"));
	EXPECT_FALSE(host.Saw("Send 57/11 4"));
	Receive(Join({ 3, 11, 2 }, I32(7)));
	game->StartConfirmed();
	EXPECT_TRUE(host.Saw("Send 57/11 4"));
}

} // namespace
} // namespace orvel
