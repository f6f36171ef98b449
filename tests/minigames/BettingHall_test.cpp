/*
 * Exercises the two betting halls, pipe race (game 41) and jewel swap (game 44), and the matches
 * played from them. Server messages are built as raw bytes and handed to the running game, clicks
 * go to the hall forms or the sport manager, and the results are read from public fields and from
 * the logs of two recording hosts. One fixture serves both games: Start picks the sub-code, and
 * the helpers that find the game, its form and its messages follow it. The match fixtures build on
 * it by seating both players and running the countdown out on the host's clock. Because that clock
 * moves only when a test moves it, the time limits can be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/BettingHall.h"
#include "minigames/GameBytes.h"
#include "minigames/TSportManage.h"
#include "minigames/TouchMain.h"
#include "minigames/WaterMain.h"
#include "net/BodyReader.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The opponent's id. It is entered in the games host's world, so the hall can find a name for it.
constexpr std::uint32_t kRival = 7;

using test::I32;
using test::Join;

// Both halls and their games on a recording host; game 41 or 44 started.
class HallFixture : public ::testing::Test {
protected:
	// Hosts, dialogues and the manager are in place before the forms are built, and the form
	// pointers are set before the two games are registered.
	void SetUp() override
	{
		SetSportHost(&host);
		SetServerGameHost(&games);
		games.world = { { kRival, "Rival" } };
		TalkBoxes().MainDialogue = &dialogue;
		games.boxes["Jarvo_TalkMsgFormPlus18"] = &choice;
		SportManage = &manage;
		water = std::make_unique<TWaterForm>();
		touch = std::make_unique<TTouchForm>();
		WaterForm = water.get();
		TouchForm = touch.get();
		RegisterWaterMainGame(manage.Games());
		RegisterTouchMainGame(manage.Games());
	}
	// The game ends first, while the forms and hosts it may use are still reachable. The form
	// objects themselves live on until the next SetUp replaces them or the fixture goes.
	void TearDown() override
	{
		manage.EndSport();
		WaterForm = nullptr;
		TouchForm = nullptr;
		SportManage = nullptr;
		TalkBoxes().MainDialogue = nullptr;
		SetServerGameHost(nullptr);
		SetSportHost(nullptr);
	}
	void Start(std::uint8_t game)
	{
		const std::uint8_t start[] = { 57, 1, game };
		manage.StartSport(start);
		// The halls share message 106 and differ in the sub-code: 11 for the pipe race, 10 for the
		// jewel swap. Game, Form, Sent and Receive choose by it, so Start has to run before they
		// are used for game 44.
		sub = game == 41 ? 11 : 10;
		ASSERT_NE(Game(), nullptr);
	}
	// A fresh fixture for the next case of a table.
	void Restart()
	{
		// Both calls are virtual, so in a match fixture this also seats the players and starts the
		// match again. The host objects are not rebuilt: the clock and the gold carry over, and
		// the log is emptied by hand.
		TearDown();
		host.calls.clear();
		SetUp();
	}
	hall::THallGame *Game() const { return sub == 11 ? static_cast<hall::THallGame *>(RunningWaterMain()) : RunningTouchMain(); }
	hall::THallForm &Form() const { return sub == 11 ? static_cast<hall::THallForm &>(*water) : *touch; }
	// The text ends at the operation because the host's log is searched by partial text. A
	// one-digit operation would therefore also match a longer number that begins with it.
	std::string Sent(int op) const { return "Send 106/" + std::to_string(sub) + " " + std::to_string(op); }
	// A 106/sub body from the operation on.
	void Receive(const Bytes &fromOp)
	{
		// The sub-code goes in front, so it sits at offset 0 of the body and the operation at
		// offset 1.
		std::string rest(1, static_cast<char>(sub));
		rest.append(fromOp.begin(), fromOp.end());
		net::BodyReader body(106, rest);
		if (sub == 11)
			RunningWaterMain()->RevMessage(body);
		else
			RunningTouchMain()->RevMessage(body);
	}
	void Seat(std::uint8_t table, std::uint8_t side, std::uint32_t id) { Receive(Join({ 3, table, side }, I32(static_cast<std::int32_t>(id)))); }
	// The count is two bytes, low byte first, followed by four bytes for each id.
	void Members() { Receive(Join(Join({ 1, 2, 0 }, I32(1)), I32(kRival))); }
	// The player in the first seat of table 1 against the rival, the table started.
	void Playing()
	{
		// The member list comes first because a player the hall does not know would sit down
		// without a figure. Taking the first seat also makes table 1 the hall's current table,
		// which the pipe race looks at when the start message arrives.
		Members();
		Seat(1, 1, games.id);
		Seat(1, 2, kRival);
		Receive({ 5, 1 });
		ASSERT_TRUE(Game()->InGame);
	}
	test::NeutralSportHost host;
	test::NeutralServerGameHost games;
	TJarvo_TalkMsgFormPlus dialogue, choice;
	TSportManage manage;
	std::unique_ptr<TWaterForm> water;
	std::unique_ptr<TTouchForm> touch;
	std::uint8_t sub = 11;
};

// ---- The hall.

TEST_F(HallFixture, OnlyTheFirstSeatIsAskedToStart)
{
	struct Case {
		const char *what;
		std::uint8_t game;
		bool meFirst;
		bool asked;
	} const cases[] = {
		{ "pipe race: seated first, asked", 41, true, true },
		{ "pipe race: joining, not asked", 41, false, false },
		{ "jewel swap: seated first, asked", 44, true, true },
		{ "jewel swap: joining, not asked", 44, false, false },
	};
	for (const Case &c : cases) {
		Restart();
		Start(c.game);
		// The dialogue outlives Restart, so a callback left by the case before would pass for a
		// new question.
		choice.OnOk = nullptr;
		Members();
		if (c.meFirst) {
			Seat(4, 1, games.id);
			Seat(4, 2, kRival);
		} else {
			Seat(4, 1, kRival);
			Seat(4, 2, games.id);
		}
		EXPECT_EQ(Form().CurrentTable, 4) << c.what;
		EXPECT_EQ(choice.OnOk != nullptr, c.asked) << c.what;
		if (c.asked) {
			// Calling the callbacks stands for the player's answer: OK sends operation 4 (start),
			// cancel sends operation 6 (leave).
			choice.OnOk();
			EXPECT_TRUE(host.Saw(Sent(4))) << c.what;
			choice.OnCancel();
			EXPECT_TRUE(host.Saw(Sent(6))) << c.what;
		}
	}
}

TEST_F(HallFixture, ATableStartConcernsTheCurrentTableOrTheSeat)
{
	struct Case {
		std::uint8_t game;
		std::uint8_t current; // the hall's current table, set by hand
		std::uint8_t started;
		bool inGame;
	} const cases[] = {
		// The pipe race follows the hall's current table; the jewel swap the seats' ids.
		{ 41, 3, 3, true },
		{ 41, 0, 3, false },
		{ 41, 5, 5, true },
		{ 44, 0, 3, true },
		{ 44, 5, 5, false },
	};
	for (const Case &c : cases) {
		Restart();
		Start(c.game);
		Members();
		Seat(3, 1, games.id);
		// Sitting down has just set the current table to 3. Overwriting it separates the two
		// sources: with 5 here and a start of table 5, the pipe race enters the match, while the
		// jewel swap still finds the player's id at table 3 and stays out.
		Form().CurrentTable = c.current;
		Receive({ 5, c.started });
		EXPECT_TRUE(Game()->Tables[c.started].Playing);
		EXPECT_EQ(Game()->InGame, c.inGame) << int(c.game) << " table " << int(c.started);
		if (c.inGame) {
			EXPECT_FALSE(Form().TableButtons[1]->Visible);
		}
	}
}

TEST_F(HallFixture, AnOpponentLeavingMidMatch)
{
	struct Case {
		std::uint8_t game;
		std::int32_t state; // the match state when the opponent goes
		bool notice;
	} const cases[] = { { 41, 1, true }, { 41, 3, false }, { 44, 1, true }, { 44, 2, false } };
	for (const Case &c : cases) {
		Restart();
		Start(c.game);
		Playing();
		// The state is written directly to skip the countdown. In state 1 the match is running and
		// the player is told; in the later state the notice is left out, but the end is still
		// scheduled.
		if (c.game == 41) RunningWaterMain()->State = c.state;
		if (c.game == 44) RunningTouchMain()->State = c.state;
		host.now = 5000;
		// Operation 4 empties a seat: table 1, side 2. The end pause counts from the clock at this
		// moment, hence the round 5000 above.
		Receive({ 4, 1, 2 });
		EXPECT_EQ(host.Saw("Notice Player left!"), c.notice) << int(c.game) << " state " << c.state;
		EXPECT_TRUE(Game()->EndPending);
		EXPECT_EQ(Game()->EndTicks, 5000);
		EXPECT_EQ(Game()->Tables[1].Seat2Id, 0u);
		EXPECT_EQ(Game()->Seat2Figures[1], 0u);
	}
}

TEST_F(HallFixture, ThePipeRaceHearsTheOpponentLeaveTheMatch)
{
	Start(41);
	Playing();
	// Unlike an emptied seat, this code closes the match at once, with no end pause, and the game
	// answers with its own leave message.
	Receive({ 6, 3 });
	EXPECT_TRUE(host.Saw("Notice Player left!"));
	EXPECT_TRUE(host.Saw(Sent(6)));
	EXPECT_FALSE(Game()->InGame);
	// The jewel swap's hall takes no such code.
	Restart();
	Start(44);
	Playing();
	Receive({ 6, 3 });
	EXPECT_TRUE(Game()->InGame);
}

TEST_F(HallFixture, TableClicks)
{
	Start(41);
	Members();
	// With one seat taken, a click on table 2 joins it directly instead of opening the ante
	// window.
	Seat(2, 1, kRival);
	// The server's ante changes only the label; the code sent is the one stored here.
	Receive({ 2, 2, 2 });
	EXPECT_EQ(Form().AnteLabels[2]->Text, "100");
	Form().TableClick(2);
	EXPECT_TRUE(host.Saw(Sent(3)));
	EXPECT_EQ(Form().CurrentTable, 2);
	EXPECT_EQ(Game()->Tables[2].AnteCode, 0);
	EXPECT_FALSE(Form().AnteOpen);
	// The join above logged operation 3, which would spoil the check below that nothing was sent.
	host.calls.clear();
	// An empty table opens the ante window; a second click closes it.
	Form().TableClick(5);
	EXPECT_TRUE(Form().AnteOpen);
	EXPECT_EQ(Form().PendingTable, 5);
	// The second click is on a different table, so it is the open window that decides, not the
	// table clicked.
	Form().TableClick(9);
	EXPECT_FALSE(Form().AnteOpen);
	EXPECT_FALSE(host.Saw(Sent(3)));
}

TEST_F(HallFixture, AnteOkTakesOnlyTheFiveAntes)
{
	struct Case {
		const char *typed;
		bool sent;
		std::int32_t code; // the table's code afterwards (it was 3)
		const char *field; // the field afterwards
	} const cases[] = {
		{ "    50", true, 1, "    50" },
		{ "     0", true, 0, "     0" },
		{ " 500 ", true, 4, " 500 " },
		// An amount between the antes sends the table's stored code.
		{ "75", true, 3, "75" },
		{ "600", false, 3, "500" },
		{ "-5", false, 3, "0" },
		{ "abc", false, 3, "abc" },
		{ "50x", false, 3, "50x" },
		{ "", false, 3, "" },
	};
	Start(41);
	for (const Case &c : cases) {
		host.calls.clear();
		// Starting from 3 shows whether the typed amount was looked up: 50 turns it into 1 and 500
		// into 4, while 75 matches no ante and leaves 3.
		Game()->Tables[6].AnteCode = 3;
		Form().PendingTable = 6;
		Form().AnteOpen = true;
		// Spaces around the number are accepted. An amount out of range is pulled to the nearer
		// bound, 600 to 500 and -5 to 0, but not sent, so the player has to confirm again. Text
		// that is not a number stays as typed.
		Form().AnteForm->AmountEdit->SetText(c.typed);
		Form().AnteForm->OkClick();
		EXPECT_EQ(host.Saw(Sent(3)), c.sent) << c.typed;
		EXPECT_EQ(Game()->Tables[6].AnteCode, c.code) << c.typed;
		EXPECT_EQ(Form().AnteForm->AmountEdit->Text, c.field) << c.typed;
		EXPECT_EQ(Form().AnteOpen, !c.sent) << c.typed;
		if (c.sent) {
			EXPECT_EQ(Form().CurrentTable, 6) << c.typed;
		}
	}
}

TEST_F(HallFixture, AnteOkRefusesATableTakenMeanwhile)
{
	Start(44);
	Members();
	Form().PendingTable = 6;
	Form().AnteOpen = true;
	// The window was opened for an empty table and the rival sits down before OK, so the seats
	// have to be checked again at that click. One taken seat, here the second, is enough to
	// refuse.
	Seat(6, 2, kRival);
	Form().AnteForm->OkClick();
	EXPECT_TRUE(games.Saw("Jarvo_TalkMsgFormPlus19 Players started 1200"));
	EXPECT_FALSE(host.Saw(Sent(3)));
	EXPECT_EQ(Form().CurrentTable, 0);
	EXPECT_FALSE(Form().AnteOpen);
}

TEST_F(HallFixture, AnteButtonsNeedTheGold)
{
	struct Case {
		std::int32_t gold, amount;
		const char *field;
		bool notice;
	} const cases[] = {
		{ 40, 50, "     7", true }, { 40, 0, "     0", false }, { 50, 50, "    50", false }, { 499, 500, "     7", true },
		{ 500, 500, "   500", false },
	};
	Start(41);
	for (const Case &c : cases) {
		host.calls.clear();
		games.gold = c.gold;
		// A 7 is none of the antes, so finding it afterwards proves that the field was left alone.
		// Gold equal to the ante is enough, 50 for 50, and an accepted amount is padded on the
		// left to six characters.
		Form().AnteForm->AmountEdit->SetText("     7");
		Form().AnteForm->AnteClick(c.amount);
		EXPECT_EQ(Form().AnteForm->AmountEdit->Text, c.field) << c.gold << " " << c.amount;
		EXPECT_EQ(host.Saw("Notice Not enough money!"), c.notice) << c.gold << " " << c.amount;
	}
}

TEST_F(HallFixture, ARefusalHidesTablesTwoAndThreeForAWhile)
{
	Start(41);
	games.gold = 100;
	Members();
	Seat(9, 1, kRival);
	Receive({ 2, 9, 3 });
	// Another table's start, where the player has no seat. It gives table 3 its own reason to be
	// hidden once the refusal has run out.
	Receive({ 5, 3 });
	host.now = 1000;
	Form().TableClick(9);
	EXPECT_TRUE(host.Saw("Notice Not enough money!"));
	EXPECT_FALSE(Form().TableButtons[2]->Visible);
	EXPECT_FALSE(Form().TableButtons[3]->Visible);
	EXPECT_TRUE(Form().TableButtons[9]->Visible);
	EXPECT_FALSE(host.Saw(Sent(3)));
	// The hall view leaves the buttons alone meanwhile.
	Game()->DrawHall();
	Form().Draw();
	// The refusal was at 1000. At 2300 exactly 1300 ms have passed and the buttons are still
	// hidden; they return only when more than that has passed, at 2301.
	host.now = 2300;
	Form().Draw();
	EXPECT_FALSE(Form().TableButtons[2]->Visible);
	host.now = 2301;
	Form().Draw();
	EXPECT_TRUE(Form().TableButtons[2]->Visible);
	// Table 3 plays: its button stays hidden.
	EXPECT_FALSE(Form().TableButtons[3]->Visible);
	EXPECT_FALSE(Form().Refused);
}

TEST_F(HallFixture, HallMessagesOutsideTheirBounds)
{
	// Counts are read low byte first, so the bytes 0, 1 below mean 256 and the bytes 3, 0 mean 3.
	Start(41);
	// A count above 255 drops the whole list; a list cut short keeps its whole entries.
	Receive(Join(Join({ 1, 0, 1 }, I32(kRival)), I32(8)));
	EXPECT_EQ(Game()->Members[1], 0u);
	// Three ids are announced but the body holds one whole id and two bytes of the next. The whole
	// one is stored and the fragment ignored.
	Receive(Join(Join({ 1, 3, 0 }, I32(kRival)), { 8, 0 }));
	EXPECT_EQ(Game()->Members[1], kRival);
	EXPECT_EQ(Game()->Members[2], 0u);
	// A table past 16, a seat cut before its id, a side other than 1 or 2: nothing taken.
	Seat(17, 1, kRival);
	Receive({ 3, 5, 1, 7, 0 });
	Seat(5, 3, kRival);
	for (const hall::THallTable &table : Game()->Tables)
		EXPECT_EQ(table.Seat1Id + table.Seat2Id, 0u);
	// Table 17 is out of range, and 5 is one past the last ante code, so the label of table 4
	// keeps its 0.
	Receive({ 2, 17, 1 });
	Receive({ 2, 4, 5 });
	EXPECT_EQ(Form().AnteLabels[4]->Text, "0");
	// A player the hall does not know sits down with an empty figure.
	Seat(5, 1, 99);
	EXPECT_EQ(Game()->Tables[5].Seat1Id, 99u);
	EXPECT_EQ(Game()->Seat1Figures[5], 0u);
	// All member slots taken: a further id is not recorded.
	Game()->Members.fill(1000);
	// Slot 0 is the answer for no slot, which is why the first listed member stands at index 1.
	EXPECT_EQ(Game()->MemberSlot(5), 0);
}

TEST_F(HallFixture, SeatLabelsCutNamesWhole)
{
	Start(41);
	Members();
	// "AB" and ten two-byte characters after the five-byte prefix: 22 bytes would split one.
	std::string name = "AB";
	// The second byte is 0x40, an ordinary ASCII value, so the halves of a character cannot be
	// told apart by looking at one byte; the name has to be walked from its start.
	for (int i = 0; i < 10; ++i)
		name += "\xA4\x40";
	games.name = name;
	games.world[kRival] = std::string(20, 'r');
	Seat(1, 1, games.id);
	Seat(1, 2, kRival);
	Game()->DrawHall();
	const std::string first = Form().Seat1Labels[1]->Text, second = Form().Seat2Labels[1]->Text;
	// A label holds 22 bytes, 17 of them for the name. Two letters and seven whole characters make
	// 16, and the next character would need byte 18, so the label ends at 5 + 16 = 21. The rival's
	// single-byte name fills all 22.
	EXPECT_EQ(first.size(), 21u);
	EXPECT_EQ(first.substr(5), name.substr(0, 16));
	EXPECT_EQ(second, hall::SeatName(std::string(17, 'r')));
	EXPECT_EQ(second.size(), 22u);
	Receive({ 4, 1, 2 });
	Game()->DrawHall();
	EXPECT_EQ(Form().Seat2Labels[1]->Text, "Player: wait");
	EXPECT_TRUE(Form().TableButtons[1]->Visible);
}

TEST_F(HallFixture, ASeatedPlayerWhoLeavesTheViewKeepsFigureAndName)
{
	Start(41);
	Members();
	Seat(2, 2, kRival);
	// The figure takes the rival's looks as he sits down.
	EXPECT_TRUE(games.Saw("Take " + std::to_string(hall::THallGame::kSeat2Figure + 2) + " " + std::to_string(kRival)));
	// The rival is now unknown to the world, so the name and figure drawn next can only come from
	// what the hall stored when he sat down.
	games.world.clear();
	games.calls.clear();
	Game()->DrawHall();
	EXPECT_EQ(Form().Seat2Labels[2]->Text, hall::SeatName("Rival"));
	EXPECT_TRUE(games.Saw("Figure " + std::to_string(hall::THallGame::kSeat2Figure + 2) + " " + std::to_string(kRival)));
	// Leaving the seat clears both.
	Receive({ 4, 2, 2 });
	EXPECT_EQ(Game()->Seat2Figures[2], 0u);
	EXPECT_TRUE(Game()->Seat2Names[2].empty());
}

TEST_F(HallFixture, ReturnAsksByTheAnte)
{
	struct Case {
		std::uint8_t table;
		const char *ante;
		const char *question; // empty: back at once
	} const cases[] = {
		{ 0, "", "" }, { 5, "0", "Sure back to lobby?" }, { 5, "200", "Leaving will lose bet!\nBack to lobby?" }
	};
	Start(41);
	for (const Case &c : cases) {
		host.calls.clear();
		dialogue.OnOk = nullptr;
		// Table 0 means not seated, and the leave message goes out at once. At a table the text of
		// its ante label selects the question, and nothing is sent until the player agrees.
		Form().CurrentTable = c.table;
		Form().AnteLabels[5]->SetText(c.ante);
		Form().ReturnClick();
		EXPECT_EQ(host.Saw(Sent(6)), std::string(c.question).empty()) << c.ante;
		EXPECT_EQ(dialogue.OnOk != nullptr, !std::string(c.question).empty()) << c.ante;
	}
}

TEST_F(HallFixture, CloseLeavesTheHallAndTheNextVisitStartsUnseated)
{
	Start(41);
	Members();
	Seat(3, 1, games.id);
	Form().AnteOpen = true;
	Form().CloseClick();
	// The clock moves on before the log is read, so that steps of the closing that come with a
	// delay are in it too.
	host.Advance(50);
	EXPECT_TRUE(host.Saw("Send 57/1"));
	EXPECT_TRUE(host.Saw("Hide WaterForm"));
	EXPECT_TRUE(host.Saw(Sent(2)));
	manage.EndSport();
	// Left without the close button (a battle ends the game): the next visit forgets the
	// seat, and another table 3's start is not the player's.
	Form().CurrentTable = 3;
	Form().AnteOpen = true;
	Start(41);
	EXPECT_EQ(Form().CurrentTable, 0);
	EXPECT_FALSE(Form().AnteOpen);
	Receive({ 5, 3 });
	EXPECT_FALSE(Game()->InGame);
}

// ---- The pipe race.

class PipeRaceTest : public HallFixture {
protected:
	void SetUp() override
	{
		HallFixture::SetUp();
		Start(41);
		game = RunningWaterMain();
		Playing();
	}
	// The countdown run out: play started at the host's current time.
	void Play()
	{
		// The countdown takes six frames a second apart: the opening words, 3, 2, 1, GO, and the
		// one that switches to state 1.
		for (int i = 0; i < 6; ++i) {
			manage.DrawGame();
			host.Advance(1000);
		}
		ASSERT_EQ(game->State, 1);
		// The loop has moved the clock a second past the switch; resetting the start gives the
		// tests the full 60 seconds.
		game->StartTicks = host.now;
	}
	SportRect Cell(int r, int c) const { return game->CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
	TWaterMain *game = nullptr;
};

TEST_F(PipeRaceTest, TheCountdownStartsPlayAfterGo)
{
	manage.DrawGame();
	EXPECT_TRUE(host.Saw("Word Game Start"));
	// A frame steps the countdown after drawing it: the next frame shows the new value.
	const auto nextSecond = [this] {
		host.Advance(1000);
		manage.DrawGame();
		// The draw just made still logs the old value, so it is dropped before the frame that
		// shows the new one.
		host.calls.clear();
		manage.DrawGame();
	};
	for (int shown : { 3, 2, 1 }) {
		nextSecond();
		EXPECT_TRUE(host.Saw("Number " + std::to_string(shown) + " Num_YellowRed10_1")) << shown;
		EXPECT_FALSE(host.Saw("Word Game Start")) << shown;
	}
	nextSecond();
	EXPECT_TRUE(host.Saw("Word GO"));
	EXPECT_EQ(game->State, 0);
	host.Advance(1000);
	manage.DrawGame();
	EXPECT_EQ(game->State, 1);
}

TEST_F(PipeRaceTest, TheClockRoundsToTheNearestEvenSecond)
{
	struct Case {
		double elapsedMs;
		std::int32_t shown;
	} const cases[] = { { 400, 60 }, { 500, 60 }, { 1500, 58 }, { 2500, 58 }, { 58'500, 2 }, { 59'499, 1 }, { 59'500, 0 } };
	Play();
	const double start = host.now;
	for (const Case &c : cases) {
		// Halves go to the even second: at 500 ms 59.5 s are left and 60 shows, at 1500 ms 58.5
		// gives 58, and at 2500 ms 57.5 gives 58 again. Starting from 60 keeps the value of the
		// case before from passing as the answer.
		game->SecondsLeft = 60;
		host.now = start + c.elapsedMs;
		manage.UpdateGame();
		EXPECT_EQ(game->SecondsLeft, c.shown) << c.elapsedMs;
	}
}

TEST_F(PipeRaceTest, TimeUpIsAskedEveryFrameUntilAnswered)
{
	Play();
	// At 59499 ms 0.501 s are left, which still rounds to 1. One millisecond later the half rounds
	// down to 0 and the game asks for the end.
	host.now += 59'499;
	host.calls.clear();
	manage.UpdateGame();
	EXPECT_EQ(host.Count(Sent(7)), 0);
	host.now += 1;
	manage.UpdateGame();
	// A second update at the same clock time asks again, so the request is tied to updates and not
	// to a timer.
	manage.UpdateGame();
	host.now += 30;
	manage.UpdateGame();
	EXPECT_EQ(host.Count(Sent(7)), 3);
	Receive({ 13, 4, 0 });
	host.now += 5000;
	manage.UpdateGame();
	EXPECT_EQ(host.Count(Sent(7)), 3);
}

TEST_F(PipeRaceTest, ClicksSendOnlyOnACellDuringPlay)
{
	const SportRect cell = Cell(2, 5);
	manage.MouseDown(0, 0, cell.Left, cell.Top);
	EXPECT_FALSE(host.Saw(Sent(5))) << "during the countdown";
	Play();
	// Both points miss by one pixel: one lies left of the first cell, the other on the right edge,
	// which no longer belongs to the cell. Right - 1 and Bottom - 1 is the last point inside.
	manage.MouseDown(0, 0, Cell(0, 0).Left - 1, Cell(0, 0).Top);
	manage.MouseDown(0, 0, cell.Right, cell.Top);
	EXPECT_FALSE(host.Saw(Sent(5))) << "between the cells";
	manage.MouseDown(0, 0, cell.Right - 1, cell.Bottom - 1);
	EXPECT_EQ(host.Count(Sent(5)), 1);
	EXPECT_EQ(game->MoveRow, 2);
	EXPECT_EQ(game->MoveColumn, 5);
	Receive({ 14 });
	manage.MouseDown(0, 0, cell.Left, cell.Top);
	EXPECT_EQ(host.Count(Sent(5)), 1) << "after the wait for the opponent";
	EXPECT_TRUE(game->Waiting);
}

TEST_F(PipeRaceTest, ServerPlacesAreCheckedBeforeUse)
{
	// Five kinds of four bytes each. The last one, at index 4, is the current piece, so a stored
	// queue shows as 5 there.
	const Bytes queue = Join(Join(Join(Join(I32(1), I32(2)), I32(3)), I32(4)), I32(5));
	struct Case {
		const char *what;
		Bytes body;
		std::int32_t inlet, current, cell23;
	} const cases[] = {
		{ "a queue", Join(Join({ 8 }, queue), Join(I32(3), I32(6))), 3, 5, 0 },
		{ "an inlet past column 7", Join(Join({ 8 }, queue), Join(I32(8), I32(6))), 0, 0, 0 },
		{ "a queue kind past 11", Join(Join(Join({ 8 }, I32(12)), Join(I32(1), Join(I32(1), Join(I32(1), I32(1))))), Join(I32(1), I32(1))), 0, 0, 0 },
		{ "a queue cut short", Join({ 8 }, queue), 0, 0, 0 },
		{ "a placed piece", Join(Join(Join({ 9, 1 }, I32(2)), Join(I32(3), I32(7))), queue), 0, 5, 7 },
		{ "a placed piece on row 8", Join(Join(Join({ 9, 1 }, I32(8)), Join(I32(3), I32(7))), queue), 0, 0, 0 },
		{ "a refused piece", Join(Join(Join({ 9, 0 }, I32(2)), Join(I32(3), I32(7))), queue), 0, 0, 0 },
	};
	for (const Case &c : cases) {
		// The cleared fields show whether a message was taken. One bad value drops all of it: with
		// an inlet of 8 even the valid queue is not stored, and a piece for row 8 leaves the queue
		// empty as well.
		game->InletColumn = 0;
		game->Queue = {};
		game->Cells[2][3].Kind = 0;
		Receive(c.body);
		EXPECT_EQ(game->InletColumn, c.inlet) << c.what;
		EXPECT_EQ(game->Queue[4].Kind, c.current) << c.what;
		EXPECT_EQ(game->Cells[2][3].Kind, c.cell23) << c.what;
	}
	// The flag is read from offset 10: a value the server puts after the whole column
	// counts as not zero, a zero there as zero.
	Receive(Join(Join({ 10 }, I32(4)), Join(I32(6), I32(1))));
	EXPECT_NE(game->Cells[4][6].Flag, 0);
	// With the sub-code at offset 0 and the operation at 1, the row takes offsets 2 to 5 and the
	// column 6 to 9, so the flag begins at 10.
	Receive(Join(Join({ 10 }, I32(4)), Join(I32(6), I32(0))));
	EXPECT_EQ(game->Cells[4][6].Flag, 0);
	Receive(Join(Join({ 10 }, I32(9)), Join(I32(6), I32(1))));
	// A picture for a cell with no piece in it is left as it was.
	const std::int32_t before = game->Cells[5][5].Pic;
	Receive({ 11, 1, 5, 5 });
	Receive({ 11, 2, 8, 5 });
	EXPECT_EQ(game->Cells[5][5].Pic, before);
}

TEST_F(PipeRaceTest, AWinShowsUntilTheEndPause)
{
	Play();
	host.now = 100'000;
	Receive({ 13, 3, 0 });
	EXPECT_TRUE(game->MatchOver);
	host.calls.clear();
	manage.DrawGame();
	host.Advance(100);
	EXPECT_EQ(host.Count("Sound sound\\wav0153.wav"), 1);
	EXPECT_EQ(game->ResultShown, 1);
	// The end pause is three seconds from the message at 100000: at 102999 the win is still drawn,
	// at 103000 the match is over. The sound is not repeated meanwhile, and no leave message is
	// sent when the match ends this way.
	host.now = 102'999;
	manage.DrawGame();
	EXPECT_TRUE(host.Saw("Word You Win"));
	EXPECT_TRUE(game->InGame);
	EXPECT_EQ(host.Count("Sound sound\\wav0153.wav"), 1);
	host.now = 103'000;
	manage.DrawGame();
	EXPECT_FALSE(game->InGame);
	EXPECT_EQ(game->State, 0);
	EXPECT_FALSE(host.Saw(Sent(6)));
}

TEST_F(PipeRaceTest, FinishingFirstWaitsForTheOpponent)
{
	Play();
	Receive({ 14 });
	EXPECT_TRUE(host.Saw("Notice Wait your opponent"));
	host.calls.clear();
	manage.DrawGame();
	EXPECT_TRUE(host.Saw("Word Wait"));
	// The opponent finished and won: the loss shows instead.
	Receive({ 13, 2, 1 });
	EXPECT_TRUE(host.Saw("Notice Player finished!"));
	host.calls.clear();
	manage.DrawGame();
	EXPECT_FALSE(host.Saw("Word Wait"));
	EXPECT_TRUE(host.Saw("Word You Lose"));
	// Operation 15 ends the match at once, without the three seconds that a shown result would
	// otherwise get.
	Receive({ 15 });
	EXPECT_FALSE(game->InGame);
}

// The play field measured from the board picture (400 x 500: the board's anchor is 150,100):
// only queue places 2 to 4 show, the frame stands around place 4, a flowing piece shows its
// flow picture and the pointer's cell is framed.
TEST_F(HallFixture, ThePipeFieldShowsThreeQueuePlacesAndFramesTheCurrentOne)
{
	host.AddPic("WaterBoyBG", 400, 500);
	for (const char *pic : { "WaterBJ", "WaterManChose", "WaterIn", "WaterOut", "MiniGame_Time_1" })
		host.AddPic(pic, 10, 10);
	// A piece of kind k uses the picture numbered k - 1, so the numbers 0 to 4 cover the kinds 1
	// to 5 of the queue below.
	for (int k = 0; k <= 4; ++k) {
		host.AddPic("WaterMan0" + std::to_string(k), 41, 41);
		host.AddPic("WaterFlowMan0" + std::to_string(k), 41, 41);
	}
	Start(41);
	Playing();
	const Bytes queue = Join(Join(Join(Join(I32(1), I32(2)), I32(3)), I32(4)), I32(5));
	Receive(Join(Join({ 8 }, queue), Join(I32(2), I32(5))));
	Receive(Join(Join(Join({ 9, 1 }, I32(3)), Join(I32(4), I32(3))), queue));
	Receive(Join(Join({ 10 }, I32(3)), Join(I32(4), I32(1))));
	// The point lies inside the piece drawn from 311,307. The frame picture starts five pixels
	// further left and up, at 306,302, and the queue's frame at 528,488 is offset from its piece
	// in the same way.
	manage.MouseMove(0, 315, 310);
	manage.UpdateGame();
	host.calls.clear();
	manage.DrawGame();
	for (const char *drawn : { "Draw WaterBoyBG 100,130", "Draw MiniGame_Time_1 520,150", "Number 0 Num_white4_1 552,280",
	         "Number 0 Num_white4_1 552,330", "Draw WaterIn 227,127", "Draw WaterOut 363,535",
	         "Draw WaterFlowMan02 311,307", "Draw WaterManChose 306,302", "Draw WaterMan02 533,367",
	         "Draw WaterMan03 533,418", "Draw WaterMan04 533,493", "Draw WaterManChose 528,488",
	         "Number 60 Num_YellowRed10_4 550,200" })
		EXPECT_TRUE(host.Saw(drawn)) << drawn;
	// These belong to the kinds 1 and 2 in queue places 0 and 1, which are not shown.
	EXPECT_FALSE(host.Saw("Draw WaterMan00"));
	EXPECT_FALSE(host.Saw("Draw WaterMan01"));
}

// ---- The jewel swap.

class JewelSwapTest : public HallFixture {
protected:
	void SetUp() override
	{
		HallFixture::SetUp();
		Start(44);
		game = RunningTouchMain();
		Playing();
		// The board is 49 kinds of four bytes each, row by row. It arrives after the table's start
		// and before the countdown is run out.
		Bytes board { 8 };
		for (int i = 0; i < 49; ++i)
			board = Join(board, I32(i % 6 + 1));
		Receive(board);
		for (int i = 0; i < 6; ++i) {
			manage.DrawGame();
			host.Advance(1000);
		}
		ASSERT_EQ(game->State, 1);
		game->StartTicks = host.now;
	}
	void Release(int r, int c)
	{
		const SportRect &rect = game->CellRects[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
		// Jewels are chosen on the button's release, so no press is sent. Ten pixels in from the
		// corner is clear of the cell's edges.
		manage.MouseUp(0, 0, rect.Left + 10, rect.Top + 10);
	}
	// Frames of 30 ms for ms milliseconds.
	void Frames(double ms)
	{
		// The first frame runs at the current time and the last one 30 ms before the end:
		// Frames(150) draws at 0, 30, 60, 90 and 120.
		for (double t = 0; t < ms; t += 30) {
			manage.UpdateGame();
			manage.DrawGame();
			host.Advance(30);
		}
	}
	TTouchMain *game = nullptr;
};

TEST_F(JewelSwapTest, ASwapNeedsANeighbour)
{
	struct Case {
		int r2, c2;
		bool sent;
	} const cases[] = { { 3, 5, false }, { 3, 3, false }, { 4, 4, false }, { 4, 3, true } };
	for (const Case &c : cases) {
		host.calls.clear();
		// A sent swap leaves Clicks at 2, which blocks further choices; each case starts with none
		// made.
		game->Clicks = 0;
		Release(3, 3);
		EXPECT_EQ(game->Clicks, 1);
		EXPECT_EQ(game->Cells[3][3].Selected, game->Cells[3][3].Kind);
		// Two cells away, the same cell and a diagonal are all refused, and a refusal drops the
		// first choice too, so the count returns to 0 and not to 1.
		Release(c.r2, c.c2);
		EXPECT_EQ(host.Saw(Sent(5)), c.sent) << c.r2 << "," << c.c2;
		EXPECT_EQ(game->Clicks, c.sent ? 2 : 0) << c.r2 << "," << c.c2;
		if (!c.sent) {
			EXPECT_EQ(game->Cells[3][3].Selected, touch::kEmpty);
		}
	}
	// The move is kept as raw bytes, four for each of row, column, row, column. Most of them are
	// zero, so the text is built byte by byte; a literal would end at the first zero.
	const std::string expected = [] {
		std::string s;
		for (std::int32_t v : { 3, 3, 4, 3 })
			for (std::uint8_t b : I32(v))
				s.push_back(static_cast<char>(b));
		return s;
	}();
	EXPECT_EQ(game->MoveText, expected);
	// Until the server answers, no further choice.
	Release(1, 1);
	EXPECT_EQ(game->Cells[1][1].Selected, touch::kEmpty);
	Receive({ 10 });
	Release(1, 1);
	EXPECT_EQ(game->Clicks, 1);
}

TEST_F(JewelSwapTest, AResultWaitsForTheAnimationToEnd)
{
	Release(4, 1);
	Release(4, 2);
	// In the vanish mask a 0 marks a cell that goes and a 1 one that stays. Index i is row i / 7 +
	// 1 and column i % 7 + 1, so 21 to 23 are the first three cells of row 4.
	Bytes mask { 7, 1 };
	for (int i = 0; i < 49; ++i)
		mask.push_back(i >= 21 && i <= 23 ? 0 : 1); // row 4, columns 1..3
	Receive({ 6, 4, 1, 2, 4, 2, 1 });
	Receive(mask);
	Receive({ 11, 3 });
	const double resultAt = host.now;
	// Row 4 is about to lose this column's jewel, so the one above it should be found there after
	// the fall.
	const std::int32_t above = game->Cells[3][2].Kind;
	// The phases run in order: 1 is the slide of the swapped jewels, 2 the vanishing, 3 the fall
	// and 0 rest. The result has already arrived and must stay hidden through the first three.
	Frames(150);
	EXPECT_EQ(game->Phase, 1);
	EXPECT_EQ(game->ResultShown, 0);
	Frames(300);
	EXPECT_EQ(game->Phase, 2);
	EXPECT_EQ(game->Cells[4][2].Kind, touch::kEmpty);
	EXPECT_EQ(game->ResultShown, 0);
	Frames(300);
	EXPECT_EQ(game->Phase, 3);
	EXPECT_EQ(game->ResultShown, 0);
	// The fall ends with the first step that moves nothing; only then the result shows, and
	// the board is reported settled only while the match runs.
	Frames(1200);
	EXPECT_EQ(game->Phase, 0);
	EXPECT_EQ(game->ResultShown, 1);
	EXPECT_FALSE(host.Saw(Sent(7)));
	EXPECT_EQ(game->Cells[4][2].Kind, above);
	EXPECT_TRUE(game->InGame);
	// The end pause counts from the arrival of the result, not from its showing: the animation has
	// used 1950 ms of it.
	host.now = resultAt + 3000;
	manage.DrawGame();
	EXPECT_FALSE(game->InGame);
}

TEST_F(JewelSwapTest, AFallThatMovesNothingEndsAtOnce)
{
	Receive({ 13 });
	// Operation 13 starts the vanishing without a swap before it. No cell is marked, so the fall
	// finds no gap, and the board is reported settled with one operation 7.
	Frames(330);
	EXPECT_EQ(game->Phase, 3);
	host.calls.clear();
	Frames(240);
	EXPECT_EQ(game->Phase, 0);
	EXPECT_EQ(host.Count(Sent(7)), 1);
}

TEST_F(JewelSwapTest, TheFallFillsTheGapsFromTheJewelsWaiting)
{
	// The board holds kind ((r - 1) * 7 + c - 1) % 6 + 1 at (r, c); -1 is an empty cell.
	struct Case {
		const char *what;
		std::size_t column;
		std::vector<std::size_t> vanishing;
		std::vector<std::pair<std::size_t, std::uint8_t>> waiting; // row, kind
		std::array<std::int32_t, 7> after; // rows 1..7
	};
	const Case cases[] = {
		{ "one gap, one jewel waiting", 2, { 4 }, { { 7, 5 } }, { 5, 2, 3, 4, 6, 1, 2 } },
		{ "two gaps, nothing waiting: they rise to the top and stay", 3, { 4, 5 }, {}, { -1, -1, 3, 4, 5, 2, 3 } },
		// The gap under the other gap still rises, so both waiting jewels come in.
		{ "two gaps at the top, two jewels waiting", 1, { 1, 2 }, { { 6, 4 }, { 7, 6 } }, { 4, 6, 3, 4, 5, 6, 1 } },
	};
	for (const Case &c : cases) {
		// A full restart deals the board again, since the case before has changed a column.
		Restart();
		Bytes coming(50, 0);
		coming[0] = 9;
		for (const auto &[row, kind] : c.waiting)
			coming[1 + (row - 1) * 7 + (c.column - 1)] = kind;
		Receive(coming);
		// Marking a cell with its own kind makes it vanish, as the server's mask would.
		for (std::size_t row : c.vanishing)
			game->Cells[row][c.column].Vanish = game->Cells[row][c.column].Kind;
		Receive({ 13 });
		host.calls.clear();
		// In the first case the gap at row 4 of column 2 lets 2, 3 and 4 drop one row, and the
		// waiting 5 enters at the top. Of two waiting jewels the one in row 7 comes in first and
		// lands lower, giving 4 above 6.
		Frames(2000);
		EXPECT_EQ(game->Phase, 0) << c.what;
		for (std::size_t row = 1; row <= 7; ++row) {
			EXPECT_EQ(game->Cells[row][c.column].Kind, c.after[row - 1]) << c.what << ", row " << row;
			EXPECT_EQ(game->Incoming[row][c.column], 0) << c.what << ", row " << row;
		}
		EXPECT_EQ(host.Count(Sent(7)), 1) << c.what;
	}
}

// Each jewel of a swap starts in the other's cell and moves 10 pixels a step toward its own
// (the board has no picture here: its anchor is 400,300, cell (r, c) at 331 + 51c, 322 + 51r).
TEST_F(JewelSwapTest, TheSlideMovesEachJewelFromTheOthersCellTowardItsOwn)
{
	struct Case {
		const char *what;
		int r1, c1, r2, c2;
		const char *first, *second, *firstInPlace;
	} const cases[] = {
		{ "up", 4, 1, 3, 1, "Draw -1 382,485", "Draw -1 382,516", "Draw -1 382,526" },
		{ "left", 2, 5, 2, 4, "Draw -1 545,424", "Draw -1 576,424", "Draw -1 586,424" },
	};
	for (const Case &c : cases) {
		// The previous case left its swap unanswered; this answer frees the choice again.
		Receive({ 10 });
		Release(c.r1, c.c1);
		Release(c.r2, c.c2);
		ASSERT_EQ(game->Clicks, 2) << c.what;
		Receive({ 6, static_cast<std::uint8_t>(c.r1), static_cast<std::uint8_t>(c.c1), 1,
		    static_cast<std::uint8_t>(c.r2), static_cast<std::uint8_t>(c.c2), 2 });
		// The pointer is moved off the board so that no cell is drawn as pointed at. With no
		// pictures loaded they all log as -1, and only the positions tell the jewels apart.
		manage.MouseMove(0, 0, 0);
		host.calls.clear();
		// The first frame already takes one step. For the upward swap cell (4, 1) is at 382,526
		// and (3, 1) at 382,475, so the first jewel is drawn at 475 + 10 = 485 and the second at
		// 526 - 10 = 516.
		manage.DrawGame();
		EXPECT_TRUE(host.Saw(c.first)) << c.what;
		EXPECT_TRUE(host.Saw(c.second)) << c.what;
		EXPECT_FALSE(host.Saw(c.firstInPlace)) << c.what;
		Frames(300);
		EXPECT_EQ(game->Phase, 0) << c.what;
	}
}

// The vanish sounds by the combo count, and the two combo pictures alternate during the fall.
TEST_F(JewelSwapTest, VanishSoundsAndComboPictures)
{
	struct Case {
		std::uint8_t combo;
		const char *sound;
	} const cases[] = { { 5, "Sound sound\\SEB0030.wav" }, { 4, "Sound sound\\SEB0286.wav" },
		{ 3, "Sound sound\\SEB0286.wav" }, { 2, "Sound sound\\SEB0040.wav" } };
	for (const Case &c : cases) {
		Bytes mask { 7, c.combo };
		// The mask is all ones, so no jewel goes, yet the sound and the combo count still follow.
		mask.resize(2 + 49, 1);
		Receive(mask);
		Receive({ 13 });
		host.calls.clear();
		manage.DrawGame();
		host.Advance(60);
		// The shared beginning of the three sound names is counted, which shows that one of them
		// played and no second one with it.
		EXPECT_EQ(host.Count("Sound sound\\SEB0"), 1) << int(c.combo);
		EXPECT_TRUE(host.Saw(c.sound)) << int(c.combo);
		Frames(300);
		ASSERT_EQ(game->Phase, 3) << int(c.combo);
		const bool first = game->ComboFrame;
		host.calls.clear();
		// Each draw switches the combo picture, so after two draws it is back at the one it had.
		manage.DrawGame();
		manage.DrawGame();
		EXPECT_EQ(host.Count("Draw -1 270,270"), 2) << int(c.combo);
		EXPECT_EQ(host.Count("Number " + std::to_string(c.combo) + " Num_YellowRed10_4 350,300"), 2);
		EXPECT_EQ(game->ComboFrame, first);
		// Lets the fall finish before the next case sends its mask.
		Frames(300);
	}
}

TEST_F(JewelSwapTest, TheChosenJewelBlinks)
{
	Release(2, 2);
	EXPECT_TRUE(game->BlinkOn);
	// The picture switches once half a second has passed. The frames up to 450 ms leave it on, the
	// one at 510 switches it off, and the one at 1020 switches it on again.
	Frames(480);
	EXPECT_TRUE(game->BlinkOn);
	Frames(60);
	EXPECT_FALSE(game->BlinkOn);
	Frames(510);
	EXPECT_TRUE(game->BlinkOn);
	// A dropped choice ends the blinking.
	Release(2, 2);
	EXPECT_EQ(game->Cells[2][2].Selected, touch::kEmpty);
}

TEST_F(JewelSwapTest, TimeUpWaitsForTheChoiceToBeDropped)
{
	Release(2, 2);
	host.now += 60'000;
	manage.UpdateGame();
	// The time is up, but the request for the end is held back while a jewel is chosen.
	EXPECT_EQ(game->SecondsLeft, 0);
	EXPECT_FALSE(host.Saw(Sent(8)));
	Release(2, 2);
	manage.UpdateGame();
	// The second update must not ask again; unlike the pipe race, this game sends its request
	// once. Clicks then stands at 3, past the 2 of a sent swap.
	manage.UpdateGame();
	EXPECT_EQ(host.Count(Sent(8)), 1);
	EXPECT_EQ(game->Clicks, 3);
}

TEST_F(JewelSwapTest, ServerCellsAreCheckedBeforeUse)
{
	const std::int32_t before = game->Cells[1][1].Kind;
	Bytes badBoard { 8 };
	// The first 48 kinds are valid and only the last is not. Since the first cell held another
	// kind than 2, storing the board piece by piece would show.
	for (int i = 0; i < 49; ++i)
		badBoard = Join(badBoard, I32(i == 48 ? 7 : 2));
	Receive(badBoard);
	EXPECT_EQ(game->Cells[1][1].Kind, before) << "a kind past 6 drops the whole board";
	Receive({ 6, 8, 1, 2, 1, 1, 2 });
	// The first swap names row 8, the second a kind of 0; neither may start the slide.
	Receive({ 6, 1, 1, 0, 1, 2, 2 });
	EXPECT_EQ(game->Phase, 0);
	EXPECT_EQ(game->Cells[1][1].Kind, before);
	Receive({ 7, 1, 0, 0 });
	EXPECT_EQ(game->PhaseSteps[2], 0) << "a vanish mask cut short";
	Receive({ 9, 1 });
	EXPECT_EQ(game->Incoming[1][1], 0);
	// The score should have four bytes and has one, so the 9 must not be taken for it.
	Receive({ 12, 2, 9 });
	EXPECT_EQ(game->Score2, 0);
	Receive(Join({ 12, 2 }, I32(1234)));
	EXPECT_EQ(game->Score2, 1234);
}

} // namespace
} // namespace orvel
