/*
 * Plays the card-pair game from both sides: Game and Prize hand it server messages as bytes, while
 * the form's mouse methods and the dialogue's choices act as the player. Its answers are read from
 * the game and form fields and from the calls the two hosts record. Time stands still except in
 * Frames and host.Advance, so flips, deals and delayed sends need one of them before they can be
 * checked. Most card tests begin with Dealt, which leaves the board ready for a press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "minigames/Ruvo_PokeGame.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"
#include "support/NeutralTalkUiHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class PokeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SetServerGameHost(&games);
		TalkBoxes().MainDialogue = &dialogue;
		SportManage = &manage;
		// The form and the dialogue are in place before the start message creates the game that
		// works with them.
		form = std::make_unique<TPokeForm>();
		PokeForm = form.get();
		RegisterPokeGame(manage.Games());
		const std::uint8_t start[] = { 57, 1, 16 };
		manage.StartSport(start);
		host.HideWindow("Fivra_GameStartForm");
		game = RunningPoke();
		ASSERT_NE(game, nullptr);
	}
	void TearDown() override
	{
		// The game is ended while the form, dialogue and hosts it may use are still installed.
		manage.EndSport();
		PokeForm = nullptr;
		SportManage = nullptr;
		TalkBoxes().MainDialogue = nullptr;
		SetServerGameHost(nullptr);
		SetSportHost(nullptr);
	}
	// fromOp begins with the operation byte: 3 shows one card (card, face, stage), 4 opens the
	// board with eight faces, 5 starts a hand.
	void Game(const std::string &fromOp)
	{
		const std::string rest = "\x09" + fromOp;
		net::BodyReader body(57, rest);
		game->HandleGameMessage(body);
	}
	// The 0x10 is game number 16, as in the start message; fromAnswer begins with the answer byte.
	void Prize(const std::string &fromAnswer)
	{
		const std::string rest = "\x10" + fromAnswer;
		net::BodyReader body(71, rest);
		game->HandlePrize(body);
	}
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i) {
			manage.UpdateGame();
			manage.DrawGame();
			host.Advance(30);
		}
	}
	// The hand started by the server and dealt.
	void Dealt()
	{
		Game("\x05");
		// 50 frames of 30 ms give the deal 1.5 s to finish.
		Frames(50);
		ASSERT_EQ(game->Dealing, 0);
	}
	test::NeutralSportHost host;
	test::NeutralServerGameHost games;
	TJarvo_TalkMsgFormPlus dialogue;
	TSportManage manage;
	std::unique_ptr<TPokeForm> form;
	TPoke *game = nullptr;
};

TEST_F(PokeTest, CardGeometry)
{
	// The four corners fix the layout: cards 1 to 4 in the upper row, 5 to 8 in the lower.
	const std::pair<int, poke::CardPlace> cases[] = { { 1, { 56, 35 } }, { 4, { 584, 35 } }, { 5, { 56, 281 } },
		{ 8, { 584, 281 } } };
	for (const auto &[card, at] : cases) {
		EXPECT_EQ(poke::CardAt(card).X, at.X) << card;
		EXPECT_EQ(poke::CardAt(card).Y, at.Y) << card;
	}
}

TEST_F(PokeTest, BadOrCutCardMessagesAreDroppedWhole)
{
	Dealt();
	// Cards run from 1 to 8 and faces from 1 to 13. The lengths are given explicitly because a
	// zero byte inside a literal would otherwise end the string early.
	struct Case {
		const char *what;
		std::string body;
	} const cases[] = {
		{ "card 9", std::string("\x03\x09\x05\x01", 4) },
		{ "card 0", std::string("\x03\x00\x05\x01", 4) },
		{ "face 14", std::string("\x03\x01\x0E\x01", 4) },
		{ "face 0", std::string("\x03\x01\x00\x01", 4) },
		{ "stage 5", std::string("\x03\x01\x05\x05", 4) },
		{ "cut before the stage", std::string("\x03\x01\x05", 3) },
		{ "cut before the face", std::string("\x03\x01", 2) },
		{ "an open board with face 14", std::string("\x04\x01\x02\x03\x04\x05\x06\x07\x0E", 9) },
		{ "an open board cut short", std::string("\x04\x01\x02\x03\x04\x05\x06\x07", 8) },
	};
	for (const Case &c : cases) {
		Game(c.body);
		EXPECT_EQ(form->Stage, 0) << c.what;
		// The bad open boards carry seven good faces before the fault, so this also shows that
		// nothing is stored until the whole message has been checked.
		for (int i = 1; i <= 8; ++i)
			EXPECT_EQ(form->CardValues[static_cast<std::size_t>(i)], 0) << c.what << " card " << i;
	}
	Game(std::string("\x04\x01\x02\x03\x04\x05\x06\x07\x0D", 9));
	EXPECT_EQ(form->CardValues[8], 13);
}

TEST_F(PokeTest, PricesAtHalfPriceAndTheTokenText)
{
	struct Case {
		bool half;
		std::int32_t tokens;
		const char *text;
	} const cases[] = {
		{ false, 0, "Points:20\rPrice per game is 10 Points! Continue?" },
		{ true, 0, "Points:20\rPrice per game is 5 Points! Continue?" },
		{ true, 6, "Tokens:6pcs \rPrice per game is 10Points\rContinue?" },
	};
	for (const Case &c : cases) {
		host.halfPrice = c.half ? kHalfPriceMiniGames : 0;
		games.bag = { { poke::kTokenItemA, c.tokens } };
		game->Points = 20;
		game->AskHowToPlay();
		// With tokens in the bag the first question is a choice; row 1 takes tokens, and advancing
		// by 0 ms runs the question queued behind it. The token price stays at 10 under the
		// half-price flag.
		if (c.tokens > 0) {
			dialogue.TakeChoice(1);
			host.Advance(0);
		}
		std::string shown;
		for (const std::string &line : dialogue.Lines)
			shown += (shown.empty() ? "" : "\r") + line;
		EXPECT_EQ(shown, c.text) << c.half << " " << c.tokens;
	}
	// Both payment checks compare with the halved price.
	host.calls.clear();
	// The last case left half price on, so 5 points are exactly enough: 10 / 2 = 5.
	game->Points = 5;
	game->PayWithPoints();
	EXPECT_TRUE(host.Saw("Send 71/16"));
	EXPECT_EQ(game->PayMode, 1);
	host.halfPrice = 0;
	host.calls.clear();
	game->PayWithPoints();
	EXPECT_TRUE(host.Saw("Notice Insufficient points!"));
	EXPECT_FALSE(host.Saw("Send 71/16"));
}

// With tokens the player's own question offers both ways; the chosen way's question that
// follows keeps its OK, which pays.
TEST_F(PokeTest, TheChosenPaymentsQuestionPays)
{
	struct Case {
		std::int32_t choice;
		std::uint8_t payMode, running;
	} const cases[] = { { 0, 1, 0 }, { 1, 2, 1 } };
	// Choice 0 pays with points (mode 1) and leaves Running at 0 after the OK; choice 1 pays with
	// tokens (mode 2) and sets Running at once.
	for (const Case &c : cases) {
		game->Reset();
		games.bag = { { poke::kTokenItemA, 10 } };
		games.calls.clear();
		host.calls.clear();
		game->Points = 20;
		game->AskHowToPlay();
		EXPECT_EQ(std::count(games.calls.begin(), games.calls.end(), "Speaker player"), 1);
		dialogue.TakeChoice(c.choice);
		host.Advance(0);
		ASSERT_TRUE(dialogue.OnOk) << c.choice;
		dialogue.ClickOk();
		EXPECT_TRUE(host.Saw("Send 71/16")) << c.choice;
		EXPECT_EQ(game->PayMode, c.payMode);
		EXPECT_EQ(game->Running, c.running);
	}
}

TEST_F(PokeTest, NoFreeCellsNoPayment)
{
	games.freeCells = 1;
	// Ample points leave the single free cell as the reason for the refusal.
	game->Points = 100;
	game->AskHowToPlay();
	EXPECT_TRUE(host.Saw("Notice Clear at least 2 inv cells to get rewards! 1300"));
}

TEST_F(PokeTest, AMatchedFirstTryIsDealtAnew)
{
	Dealt();
	form->CardMouseDown(1);
	EXPECT_TRUE(host.Saw("Send 57/9 3"));
	EXPECT_EQ(game->ChosenCard, 1);
	// A press while the first card flips does nothing.
	form->CardMouseDown(2);
	EXPECT_EQ(host.Count("Send 57/9 3"), 1);
	Game(std::string("\x03\x01\x07\x01", 4));
	// 240 ms let the first flip end; until then a second press is ignored.
	Frames(8);
	form->CardMouseDown(2);
	// Card 2 shows face 7 like card 1, and stage 2 marks the second card of the try, so the pair
	// is judged here.
	Game(std::string("\x03\x02\x07\x02", 4));
	EXPECT_EQ(game->PairMatched, 1);
	EXPECT_EQ(game->ShowingResult, 1);
	EXPECT_TRUE(host.Saw("Notice Remain 1 time"));
	Frames(70);
	// About two seconds later the board is dealt anew with all faces cleared.
	EXPECT_EQ(game->ShowingResult, 0);
	Frames(50);
	EXPECT_EQ(game->Dealing, 0);
	for (int i = 1; i <= 8; ++i)
		EXPECT_EQ(form->CardValues[static_cast<std::size_t>(i)], 0);
}

TEST_F(PokeTest, AMissedFirstTryGivesTheCardsBackHoweverLateItsNextFrame)
{
	// The first frame after the judgement comes 1.1 s or (a stalled tick) 2.1 s later.
	for (const double late : { 1100.0, 2100.0 }) {
		SCOPED_TRACE(late);
		Dealt();
		form->CardMouseDown(1);
		Game("\x03\x01\x07\x01");
		Frames(8);
		form->CardMouseDown(2);
		Game("\x03\x02\x09\x02");
		ASSERT_EQ(game->PairMatched, 0);
		// The clock jumps in one go instead of by frames, so a single late frame has to catch up
		// on everything due since the judgement.
		host.Advance(late);
		Frames(8);
		EXPECT_EQ(game->ShowingResult, 0);
		EXPECT_EQ(game->Waiting, 0);
		EXPECT_TRUE(form->CardButtons[3]->Visible);
		// Calls pile up over both rounds, so the press is measured as a difference.
		const int sent = host.Count("Send 57/9 3");
		form->CardMouseDown(3);
		EXPECT_EQ(host.Count("Send 57/9 3"), sent + 1);
	}
}

TEST_F(PokeTest, LeavingAfterAPairGetsTheConsolationPrize)
{
	games.items = { { 1003, "Straw Hat" } };
	Dealt();
	// Set by hand to stand for a pair already found, without playing one.
	form->Stage = 2;
	form->ExitMouseDown();
	ASSERT_TRUE(dialogue.OnOk != nullptr);
	dialogue.OnOk();
	host.Advance(60);
	EXPECT_TRUE(host.Saw("Send 57/1"));
	EXPECT_TRUE(host.Saw("Send 57/9 2"));
	// A prize with 3 shows nothing; with 4 after such a leave it is named.
	Prize(std::string("\x03\xEB\x03\x00\x00\x01", 6));
	EXPECT_FALSE(host.Saw("Sound sound\\wav0152.wav"));
	// EB 03 00 00 is item 1003, low byte first. The id is cut short here, and the next message
	// holds 65536, which is not in the item table; neither may sound the prize.
	Prize(std::string("\x04\xEB\x03\x00", 4));
	EXPECT_FALSE(host.Saw("Sound sound\\wav0152.wav"));
	Prize(std::string("\x04\x00\x00\x01\x00", 5));
	EXPECT_FALSE(host.Saw("Sound sound\\wav0152.wav"));
	Prize(std::string("\x04\xEB\x03\x00\x00", 5));
	EXPECT_TRUE(host.Saw("Sound sound\\wav0152.wav"));
}

TEST_F(PokeTest, PrizeTextKeepsBig5Whole)
{
	// Twenty bytes make ten double-byte characters, more than the text has room for.
	const std::string name(20, '\xA4');
	const std::string text = TPoke::PrizeText(name);
	// 29 bytes of prefix leave 14 for the name, 7 whole characters, then " ]".
	EXPECT_EQ(text.size(), 29u + 14u + 2u);
	EXPECT_EQ(TPoke::PrizeText("Hat").substr(29), "Hat ]");
	// After the single-byte A, six pairs reach 13 bytes; a seventh would end at 15, past the limit
	// of 14, so it is dropped whole.
	EXPECT_EQ(TPoke::PrizeText("A" + std::string(14, '\xA4')).size(), 29u + 13u + 2u);
}

} // namespace
} // namespace orvel
