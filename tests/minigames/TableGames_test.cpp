/*
 * Tests the table games in two layers: the ZMChess rules on plain hands and amounts, then the
 * tables themselves, driven by message bodies through the receive registry and by the click
 * routines of their windows. Each table keeps its record in globals such as ZMChessGame or Lotto,
 * which message handlers and windows share. A test sends a body or sets a field, then checks the
 * record, the window and the calls kept by the recording hosts. The fixture resets the globals and
 * puts the hosts in place before the windows are made, and takes them away after the windows are
 * gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gfx/DigitFonts.h"
#include "minigames/GameBytes.h"
#include "minigames/tables/TableGameHost.h"
#include "minigames/tables/Tables_Recv.h"
#include "minigames/tables/Vantu_Lotto.h"
#include "minigames/tables/Vantu_ShiBaDou.h"
#include "minigames/tables/ZMChess.h"
#include "minigames/tables/ZMChessRules.h"
#include "minigames/tables/Zello_SGame_BiDaXiao.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"
#include "support/NeutralStoreWindowHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiTestKit.h"

namespace orvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

using test::I32;
using test::Join;

// ---- The rules engine. ----

struct EvaluateCase {
	const char *name;
	std::array<std::uint8_t, 5> hand;
	// A lastAction of 3 is a draw and turns the win code in patterns from 6 into 5. With four
	// pieces in hand, lastDiscard is tried as the fifth, but not when discardCount is 0.
	std::uint8_t count, discardCount, lastDiscard, wall, lastAction;
	// Slot 0 is unused. Slot 1 is 0 for no win, 5 for a win on an own draw and 6 for another win;
	// slot 2 holds an extra pattern or 0.
	zmchess::ChessPatterns patterns;
	// The meld is named by the lowest piece of its run. The pair is named by its piece, or by the
	// shared last digit when the two differ in tens: 11 and 21 give 1.
	std::uint8_t meld, pair;
};

class EvaluateTest : public ::testing::TestWithParam<EvaluateCase> {};

TEST_P(EvaluateTest, FindsTheShapeAndItsPatterns)
{
	const EvaluateCase &c = GetParam();
	zmchess::TZello_ZMChessPlayer p;
	p.Seat = 2;
	p.Count = c.count;
	p.LastAction = c.lastAction;
	// Hands count from 1, so the five codes go to slots 1 to 5 and slot 0 stays empty.
	for (std::size_t i = 0; i < 5; ++i)
		p.Hand[i + 1] = c.hand[i];
	// Banker 1 and turn 3: the banker's and the last-piece patterns only where a case asks.
	const std::uint8_t banker = c.wall == 15 ? 2 : 1;
	zmchess::Evaluate(p, c.discardCount, c.lastDiscard, c.wall, banker, 3);
	EXPECT_EQ(p.WinPatterns, c.patterns);
	// Without a win the meld and pair are not compared; the zeros in those cases are fillers.
	if (c.patterns[1] != 0) {
		EXPECT_EQ(p.Meld, c.meld);
		EXPECT_EQ(p.Pair, c.pair);
	}
}

// LoneFour contains the run 12, 13, 14, but the 12 and 13 left over are no pair, so it does not
// win. WithTheDiscard and NoDiscardOnTheRow hold the same four pieces and differ in the discard
// count, 2 against 0.
INSTANTIATE_TEST_SUITE_P(Hands, EvaluateTest,
    ::testing::Values(EvaluateCase { "RunAndPair", { 11, 12, 13, 27, 27 }, 5, 3, 0, 20, 0, { 0, 6 }, 11, 27 },
        EvaluateCase { "RunAndPairAfterADraw", { 27, 13, 11, 27, 12 }, 5, 3, 0, 20, 3, { 0, 5 }, 11, 27 },
        EvaluateCase { "KindOnePair", { 11, 21, 14, 15, 16 }, 5, 3, 0, 20, 0, { 0, 6, 1 }, 14, 1 },
        EvaluateCase { "FiveSevens", { 17, 17, 17, 17, 17 }, 5, 3, 0, 20, 0, { 0, 6, 2 }, 0, 0 },
        EvaluateCase { "FiveSevensDrawn", { 17, 17, 17, 17, 17 }, 5, 3, 0, 20, 3, { 0, 5, 2 }, 0, 0 },
        EvaluateCase { "LoneFour", { 12, 12, 13, 13, 14 }, 5, 3, 0, 20, 0, {}, 0, 0 },
        EvaluateCase { "WithTheDiscard", { 24, 25, 26, 22, 0 }, 4, 2, 22, 20, 0, { 0, 6, 1 }, 24, 22 },
        EvaluateCase { "NoDiscardOnTheRow", { 24, 25, 26, 22, 0 }, 4, 0, 22, 20, 0, {}, 0, 0 },
        EvaluateCase { "BankersFirstHand", { 11, 12, 13, 27, 27 }, 5, 0, 0, 15, 0, { 0, 6, 4 }, 11, 27 },
        EvaluateCase { "LastPieceOfTheWall", { 11, 12, 13, 27, 27 }, 5, 16, 0, 0, 0, { 0, 6, 3 }, 11, 27 },
        EvaluateCase { "OneColour", { 21, 22, 23, 25, 25 }, 5, 3, 0, 20, 0, { 0, 6, 1 }, 21, 25 },
        // Codes the server sends outside the pieces, or a hand not yet dealt, never win.
        EvaluateCase { "CodeOutsideThePieces", { 11, 12, 13, 35, 35 }, 5, 3, 0, 20, 0, {}, 0, 0 },
        EvaluateCase { "EmptyHand", { 0, 0, 0, 0, 0 }, 0, 3, 0, 20, 0, {}, 0, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ZMChessScoring, PointsMultiplierAndSettlements)
{
	struct PointCase {
		zmchess::ChessPatterns p;
		// In these cases a 5 in slot 1 is worth 2 points alone, 3 with pattern 1 and 5 with
		// pattern 4. The multiplier follows slot 1: 3 for a 5, 1 for a 6, 0 without a win.
		std::uint8_t points, multiplier;
	};
	for (const PointCase &c : { PointCase { { 0, 5, 4 }, 5, 3 }, PointCase { { 0, 5, 1 }, 3, 3 },
	         PointCase { { 0, 6, 2 }, 5, 1 }, PointCase { { 0, 5 }, 2, 3 }, PointCase { { 0, 6, 1 }, 2, 1 },
	         PointCase { {}, 0, 0 } }) {
		EXPECT_EQ(zmchess::Points(c.p), c.points) << int(c.p[1]) << "," << int(c.p[2]);
		EXPECT_EQ(zmchess::Multiplier(c.p), c.multiplier) << int(c.p[1]);
	}
	struct SettleCase {
		int winner, giver;
		zmchess::ChessPatterns p;
		std::int32_t stake;
		zmchess::SeatAmounts change;
	};
	// With giver 0 each other seat pays points times stake, while the winner gets points times
	// multiplier times stake, less half the stake: 2 x 3 x 100 - 50 = 550, and 1 x 1 x 1000 - 500
	// = 500. With a giver that seat alone pays, and nothing is taken off: 2 x 1000.
	for (const SettleCase &c : { SettleCase { 1, 0, { 0, 5 }, 100, { 0, 550, -200, -200, -200 } },
	         SettleCase { 2, 3, { 0, 6, 1 }, 1000, { 0, 0, 2000, -2000, 0 } },
	         SettleCase { 4, 0, { 0, 6 }, 1000, { 0, -1000, -1000, -1000, 500 } } }) {
		zmchess::SeatAmounts change {};
		zmchess::SettleWin(c.winner, c.giver, c.p, c.stake, change);
		EXPECT_EQ(change, c.change) << c.winner << " from " << c.giver;
	}
	zmchess::SeatAmounts foul {};
	// A foul pays the stake to each of the other three seats, so the amounts add up to zero.
	zmchess::SettleFoul(2, 100, foul);
	EXPECT_EQ(foul, (zmchess::SeatAmounts { 0, 100, -300, 100, 100 }));
}

TEST(ZMChessScoring, SortHandPutsTheGapsLast)
{
	// A 0 is a gap, not a low piece. A plain ascending sort would bring the gap to the front and
	// move the real pieces off their positions from 1 on.
	zmchess::HandCodes hand { 0, 15, 0, 12, 27, 11 };
	zmchess::SortHand(hand);
	EXPECT_EQ(hand, (zmchess::HandCodes { 0, 11, 12, 15, 27, 0 }));
}

// ---- The tables, through their received routes. ----

class FakeTableHost : public TableGameHost {
public:
	std::vector<std::int32_t> goldChanges;
	std::vector<std::string> lines;
	std::map<std::uint32_t, std::string> onMap;
	void ChangePlayerGold(std::int32_t change) override { goldChanges.push_back(change); }
	// An empty name means the character is not on the map; the tables then fall back on the seat,
	// as in Player 4.
	std::string MapCharacterName(std::uint32_t id) const override
	{
		const auto it = onMap.find(id);
		return it != onMap.end() ? it->second : std::string {};
	}
	void AddSystemLine(std::string_view text) override { lines.emplace_back(text); }
};

// Sends record the ZMChess action text the connection would take at that moment.
class ChessSportHost : public test::NeutralSportHost {
public:
	std::vector<std::string> chessTexts;
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		NeutralSportHost::Send(kind, sub, param);
		// Other sends, such as the 60/2 from ContinueClick, must not take the text.
		if (kind == 60 && sub == 1) chessTexts.push_back(ZMChessGame.TakeOutText());
	}
};

class TablesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&sport);
		SetServerGameHost(&games);
		SetTableGameHost(&table);
		SetStoreWindowHost(&store); // the stake prompt is the money menu's
		// The records outlive a test, so what an earlier one left behind is cleared before the
		// windows are built on them.
		ZMChessGame = TZMChessGame {};
		BiDaXiao = TBiDaXiaoState {};
		ShiBaDou = TShiBaDouState {};
		Lotto = TLottoState {};
		LottoMachine = TLottoMachineState {};
		board = std::make_unique<TZello_ZMChessBackGrd>();
		result = std::make_unique<TZello_ZMChessResult>();
		wait = std::make_unique<TZello_ZMChessWait>();
		bigSmall = std::make_unique<TZello_BackGround>();
		shiBaDou = std::make_unique<TShiBaDoMain>();
		stakes = std::make_unique<TStakesMoeny>();
		lottoMain = std::make_unique<TLottoMain>();
		RegisterTableGameReceive(registry);
	}
	void TearDown() override
	{
		// Windows go in the reverse order of their making and before the hosts, so a window being
		// destroyed still finds its host.
		lottoMain.reset();
		stakes.reset();
		shiBaDou.reset();
		bigSmall.reset();
		wait.reset();
		result.reset();
		board.reset();
		SetStoreWindowHost(nullptr);
		SetTableGameHost(nullptr);
		SetServerGameHost(nullptr);
		SetSportHost(nullptr);
	}
	// A body from the sub-code on; false when the handler ended it early.
	bool Receive(std::uint8_t kind, const Bytes &fromSub)
	{
		const std::string rest(fromSub.begin(), fromSub.end());
		net::BodyReader body(kind, rest, 2);
		try {
			// The first byte is the sub-code that picks the handler. An empty list makes at()
			// throw and counts as ended early too. What a handler stored before it threw stays in
			// the record, and ValuesOutsideTheRecordEndTheMessage relies on that.
			registry.SubSlot(kind, fromSub.at(0))->handler(body);
		} catch (const std::exception &) {
			return false;
		}
		return true;
	}
	std::vector<std::string> Sends() const
	{
		std::vector<std::string> out;
		for (const std::string &c : sport.calls)
			if (c.starts_with("Send ")) out.push_back(c);
		return out;
	}
	// Compares the start of the call only, so a test may leave off the number that follows the
	// text or include it to have it checked.
	bool Noticed(std::string_view text) const
	{
		return std::any_of(sport.calls.begin(), sport.calls.end(),
		    [&](const std::string &c) { return c.starts_with("Notice " + std::string(text)); });
	}

	ChessSportHost sport;
	test::NeutralServerGameHost games;
	FakeTableHost table;
	test::NeutralStoreWindowHost store;
	net::ReceiveRegistry registry;
	std::unique_ptr<TZello_ZMChessBackGrd> board;
	std::unique_ptr<TZello_ZMChessResult> result;
	std::unique_ptr<TZello_ZMChessWait> wait;
	std::unique_ptr<TZello_BackGround> bigSmall;
	std::unique_ptr<TShiBaDoMain> shiBaDou;
	std::unique_ptr<TStakesMoeny> stakes;
	std::unique_ptr<TLottoMain> lottoMain;
};

// ---- ZMChess. ----

class ZMChessTest : public TablesTest {
protected:
	// The player at seat 1 of a full table at stake 100, the game started.
	void SeatAndStart()
	{
		ZMChessGame.Stake = 100;
		// After sub-code 1 and action 11 comes the player's own seat, then entries of seat, id and
		// gold: seat 2 is id 7 with 500, seat 3 is id 8 with 600.
		ASSERT_TRUE(Receive(60, Join(Join(Join(Bytes { 1, 11, 1, 2 }, I32(7)), I32(500)),
		    Join(Join(Bytes { 3 }, I32(8)), I32(600)))));
		ASSERT_TRUE(Receive(60, { 3, 1, 1 }));
	}
};

TEST_F(ZMChessTest, SeatListStopsAtASeatOutsideTheTable)
{
	table.onMap = { { 7, "Rival" } };
	const Bytes body = Join(Join(Join(Bytes { 1, 11, 2, 3 }, I32(7)), I32(500)), Join(Join(Bytes { 9 }, I32(8)), I32(600)));
	// Seat 9 ends the list without an exception, so the body counts as handled and the entry for
	// seat 3 before it is kept.
	EXPECT_TRUE(Receive(60, body));
	const TZMChessGame &g = ZMChessGame;
	EXPECT_EQ(g.Player.Seat, 2);
	EXPECT_EQ(g.Names[2], "Me");
	EXPECT_EQ(g.Ids[3], 7u);
	EXPECT_EQ(g.Gold[3], 500);
	EXPECT_EQ(g.Names[3], "Rival");
	// The player and seat 3; the entry for seat 9 is not counted.
	EXPECT_EQ(g.JoinedCount, 2);
	// The interrupted list leaves the waiting window as it was; shown, it counts the free seats.
	EXPECT_FALSE(wait->Visible);
	wait->Show();
	wait->Advance(sport.now);
	// Four seats less the two joined leave the 2 in the text.
	EXPECT_EQ(wait->ShownText(), "Waiting for players2Rank");
	// Each 500 on the clock adds a dot, and after three the text starts again without one.
	for (const char *dots : { ".", "..", "...", "" }) {
		sport.now += 500;
		wait->Advance(sport.now);
		EXPECT_EQ(wait->ShownText(), "Waiting for players2Rank" + std::string(dots));
	}
	// An entry without a name on the map is named by its seat.
	EXPECT_TRUE(Receive(60, Join(Join(Bytes { 2, 9, 4 }, I32(77)), I32(0))));
	EXPECT_EQ(g.Names[4], "Player 4");
	EXPECT_TRUE(Noticed("Player 4joined"));
}

TEST_F(ZMChessTest, DealTurnAndDiscardOfferTheRightActions)
{
	SeatAndStart();
	EXPECT_TRUE(board->Visible);
	for (std::uint8_t piece : { 11, 12, 14, 27 }) {
		// Each message builds on the one before, as the next count is read from the record. The
		// first has a wall of 31, counts of 1, 0, 0, 0 and the piece 11.
		const std::uint8_t n = static_cast<std::uint8_t>(ZMChessGame.Player.Count + 1);
		ASSERT_TRUE(Receive(60, { 1, 7, static_cast<std::uint8_t>(32 - n), n, 0, 0, 0, piece }));
	}
	// On turn with four pieces, an empty discard row and a wall left: only the draw.
	ASSERT_TRUE(Receive(60, { 3, 3, 1 }));
	ASSERT_TRUE(Receive(60, { 2, 7, 16, 4, 4, 4, 4 }));
	EXPECT_EQ(ZMChessGame.LastCode, 3);
	// 1 is offered and 2 is off. Slot 3 is the draw, the one action left here; the window's
	// buttons follow, with Mode 1 for an offered one and Row 3 for one that is off.
	EXPECT_EQ(ZMChessGame.Player.ButtonState, (std::array<std::uint8_t, 6> { 2, 2, 2, 1, 2, 2 }));
	EXPECT_EQ(board->ActionButton[3].Mode, 1);
	EXPECT_EQ(board->ActionButton[1].Row, 3);
	board->ActionButton[3].Hover = 1;
	ZMChessGame.ActionClick(1); // off
	ZMChessGame.ActionClick(3);
	// A single text shows that the click on action 1, which was off, sent nothing.
	ASSERT_EQ(sport.chessTexts, (std::vector<std::string> { std::string("\x03") }));
	// The drawn piece makes five: a discard is offered, and the hovered second piece goes.
	ASSERT_TRUE(Receive(60, { 1, 3, 15, 5, 4, 4, 4, 25 }));
	EXPECT_EQ(ZMChessGame.Player.ButtonState[5], 1);
	board->PieceButton[2].Hover = 1;
	ZMChessGame.DiscardClick();
	// The text is the action 5 and then the position in the hand, not the code of the piece.
	ASSERT_EQ(sport.chessTexts.back(), std::string("\x05\x02", 2));
	// The server takes it: the shown row keeps the gap, the record is sorted.
	ASSERT_TRUE(Receive(60, { 1, 5, 1, 4, 4, 4, 4, 12, 2, 2 }));
	// Shown keeps the places on screen while Hand is sorted again, so positions differ between the
	// two: 25 is fifth in Shown and third in Hand.
	EXPECT_EQ(ZMChessGame.Shown[1], (std::array<std::uint8_t, 6> { 0, 11, 0, 14, 27, 25 }));
	EXPECT_EQ(board->PieceButton[2].Code, 0);
	EXPECT_EQ(ZMChessGame.Player.Hand, (zmchess::HandCodes { 0, 11, 14, 25, 27, 0 }));
	EXPECT_EQ(ZMChessGame.Turn, 2);
	EXPECT_EQ(ZMChessGame.Discards[1], 12);
}

TEST_F(ZMChessTest, ValuesOutsideTheRecordEndTheMessage)
{
	SeatAndStart();
	EXPECT_FALSE(Receive(60, { 1, 1, 33, 1, 1, 1, 1, 11 })); // a discard count past 32
	EXPECT_EQ(ZMChessGame.DiscardCount, 0);
	EXPECT_FALSE(Receive(60, { 1, 3, 20, 1, 6, 1, 1, 11 })); // a count past 5
	// Values are stored as they are read: the wall of 20 and the first count remain, and the 6 for
	// seat 2 is refused before it is stored.
	EXPECT_EQ(ZMChessGame.WallCount, 20);
	EXPECT_EQ(ZMChessGame.Counts[1], 1);
	EXPECT_EQ(ZMChessGame.Counts[2], 0);
	EXPECT_FALSE(Receive(60, { 1, 5, 1, 4, 4, 4, 4, 12, 2, 6 })); // a hand position past 5
	EXPECT_FALSE(Receive(60, { 1, 7 })); // cut short
}

TEST_F(ZMChessTest, WinsFoulsAndTheSettlement)
{
	SeatAndStart();
	// An own-seat foul is ignored and leaves the last course code.
	ASSERT_TRUE(Receive(60, { 3, 3, 2 }));
	ASSERT_TRUE(Receive(60, { 3, 8, 1, 0, 0, 0, 0 }));
	EXPECT_EQ(ZMChessGame.LastCode, 3);
	EXPECT_EQ(result->PageCount, 0);
	// Seat 3 wins on its own draw: the fee line of a self-drawn win at stake 100.
	ASSERT_TRUE(Receive(60, { 2, 2, 3, 0, 6 }));
	ASSERT_EQ(result->PageCount, 1);
	const zmchess::TZello_Page &page = *result->Pages[1];
	EXPECT_EQ(page.Lines[10].Cols[1].Text, "Money      50gold");
	EXPECT_EQ(page.Lines[9].Cols[1].Text, "(       100gold");
	// One point at stake 100 costs each other seat 100, and the winner's 100 is cut by half the
	// stake to 50.
	EXPECT_EQ(ZMChessGame.Change, (zmchess::SeatAmounts { 0, -100, -100, 50, -100 }));
	// Seat 2 wins three points on the player's piece: the player's change is -300 more.
	ASSERT_TRUE(Receive(60, { 2, 2, 2, 1, 3 }));
	// Changes add up over the wins of a game: -100 from seat 3's win and -300 from this one.
	EXPECT_EQ(ZMChessGame.Change[1], -400);
	// Set by hand, so the settlement below has to use what the record holds at the click, not the
	// -400 summed before.
	ZMChessGame.Change[1] = -300;
	// The game over shows the result window; settling goes through the gold routine once.
	ASSERT_TRUE(Receive(60, { 3, 5, 0, 0, 0, 0 }));
	EXPECT_TRUE(result->Visible);
	EXPECT_EQ(result->Summary->Lines[1].Cols[1].Text, "Player 2"); // the winners first, by seat
	// Seat 2 lost 100 to seat 3's win and then gained 300.
	EXPECT_EQ(result->Summary->Lines[1].Cols[3].Text, "200");
	ZMChessGame.SettleClick();
	EXPECT_EQ(table.goldChanges, (std::vector<std::int32_t> { -300 }));
	// The amounts are cleared once paid, and the window moves to Mode 2, in which the continue
	// button shows.
	EXPECT_EQ(ZMChessGame.Change, zmchess::SeatAmounts {});
	EXPECT_EQ(result->Mode, 2);
	EXPECT_TRUE(result->ContinueButton->Visible);
	ZMChessGame.ContinueClick();
	EXPECT_EQ(Sends().back(), "Send 60/2 0");
	EXPECT_FALSE(result->Visible);
	EXPECT_EQ(result->PageCount, 0);
}

TEST_F(ZMChessTest, ResultPagesStopAtThree)
{
	for (int i = 0; i < 4; ++i)
		result->AddPage();
	// The fourth AddPage is ignored.
	EXPECT_EQ(result->PageCount, 3);
	result->CurrentPage = 3;
	result->NextPage();
	EXPECT_EQ(result->CurrentPage, 3);
	result->PreviousPage();
	EXPECT_EQ(result->CurrentPage, 2);
	EXPECT_FALSE(TZello_ZMChessResult::SetLine(*result->Pages[1], "a", "b", 11, "c"));
	result->ClearPages();
	result->AddPage();
	result->CurrentPage = 1;
	result->NextPage();
	// NextPage stops at the pages in use, not at the limit of three: with one page left after
	// clearing, it stays on page 1.
	EXPECT_EQ(result->CurrentPage, 1);
}

// The result window drawn on a real back buffer: the page numbers in their digit font,
// 12 by 14 a digit beside the "/", and a cell aligned by the window's size.
class ChessResultDrawTest : public uitest::UiFrameTest {
protected:
	void SetUp() override
	{
		std::vector<std::uint16_t> glyphs;
		for (std::uint16_t d = 0; d < 10; ++d)
			glyphs.push_back(Glyph(d));
		StripPic("Num_White3_2", 8, 10, glyphs);
		// Comes after the strip is made, as the digit fonts are set up from that picture.
		InitDigitFonts();
		SetSportHost(&sport);
		result = std::make_unique<TZello_ZMChessResult>();
	}
	void TearDown() override
	{
		result.reset();
		SetSportHost(nullptr);
		// The fonts are global and would otherwise still refer to this test's pictures in the next
		// one.
		DigitFonts = {};
	}
	// Each digit has a colour of its own, such as 0x3002 for 2 and 0x3803 for 3, so one pixel
	// tells which digit was drawn.
	static std::uint16_t Glyph(std::uint16_t d) { return static_cast<std::uint16_t>(0x2000 + d * 0x0801); }
	test::NeutralSportHost sport;
	std::unique_ptr<TZello_ZMChessResult> result;
};

TEST_F(ChessResultDrawTest, PageDigitsAndAlignedCells)
{
	result->AddPage();
	result->AddPage();
	result->AddPage();
	result->CurrentPage = 2;
	// A picture wider than its column (a quarter of the page), right-aligned and centred.
	const std::int32_t pic = SolidPic("wide", 100, 10, uitest::Red);
	zmchess::TZello_Col &cell = result->Pages[2]->Lines[1].Cols[3];
	// In a cell of Kind 1 the text is the number of a picture, not words to print.
	cell.Kind = 1;
	cell.Text = std::to_string(pic);
	result->Visible = true;
	result->Draw();
	// The window at (235, 145); the indicator's row 3 below the arrows' top (270).
	const int y = 145 + 270 + 3;
	// The 2 covers x 382 to 393, so 394 is background again; the 3 starts at 411, right of the
	// slash.
	EXPECT_EQ(At(400 - 18, y), Glyph(2));
	EXPECT_EQ(At(400 - 18 + 11, y + 13), Glyph(2));
	EXPECT_EQ(At(400 - 18 + 12, y), uitest::Background);
	EXPECT_EQ(At(400 + 11, y), Glyph(3));
	EXPECT_EQ(At(400 + 11 + 11, y + 13), Glyph(3));
	// Column 3 at 20 + 216, 72 wide: the picture ends at the column's right edge, and
	// sits centred in the 24-pixel line.
	const int left = 235 + 236 + 72 - 100, top = 145 + 20 + 7;
	EXPECT_EQ(At(left, top), uitest::Red);
	EXPECT_EQ(At(left - 1, top), uitest::Background);
	EXPECT_EQ(At(left + 99, top + 9), uitest::Red);
	EXPECT_EQ(At(left, top - 1), uitest::Background);
}

TEST_F(ZMChessTest, ButtonFramesFollowModeAndHover)
{
	zmchess::TZello_SGBtn &piece = board->PieceButton[1];
	piece.Hover = 1;
	// A hovered piece is raised 15 above its row at 460.
	EXPECT_EQ(piece.CurrentFrame().Y, 460 - 15);
	zmchess::TZello_SGBtn &action = board->ActionButton[2];
	action.Mode = 0;
	action.Row = 3;
	// Rows count from 1 and are 90 high, so row 3 starts at 180.
	EXPECT_EQ(action.CurrentFrame().Src.Top, 2 * 90);
	// The fifth piece stands half a step further right than the spacing of 62 gives: 160 + 310 +
	// 31 = 501.
	EXPECT_EQ(board->PieceButton[5].X, 160 + 62 * 5 + 31);
}

// ---- The big/small table. ----

// The big/small and the ShiBaDou rules scroll with the same thumb.
TEST_F(TablesTest, HelpWindowsScrollBarHasItsThumb)
{
	// These two locals hide the fixture's members of the same names, which are the tables
	// themselves.
	TZello_BiDaXiaoHelp bigSmall;
	TVantu_ShiBaDouHelp shiBaDou;
	for (const TJarvo_Memo *memo : { bigSmall.Memo, shiBaDou.Memo }) {
		ASSERT_NE(memo->ScrollBar, nullptr);
		const TJarvo_ScrollButton &bar = *memo->ScrollBar;
		EXPECT_EQ(bar.ThumbSrcW, 100);
		EXPECT_EQ(bar.ThumbSrcH, 9);
		EXPECT_EQ(bar.ThumbCap, 9);
		EXPECT_EQ(bar.TrackCap, 9);
	}
}

TEST_F(TablesTest, BigSmallStakeChecks)
{
	struct StakeCase {
		std::int32_t cash, stake;
		const char *refusal;
	};
	// Stakes run from 10 to 1000, both included. Cash plus stake may reach 9999999 but not
	// 10000000, so 9999989 passes with 10 and 9999990 does not.
	for (const StakeCase &c : { StakeCase { 5000, 9, "Reset the bet" }, StakeCase { 5000, 10, nullptr },
	         StakeCase { 5000, 1000, nullptr }, StakeCase { 5000, 1001, "Reset the bet" },
	         StakeCase { 9999989, 10, nullptr }, StakeCase { 9999990, 10, "Too many bet" },
	         StakeCase { 5, 10, "Low cash!" } }) {
		sport.calls.clear();
		BiDaXiao.Cash = c.cash;
		EXPECT_EQ(TZello_BackGround::StakeCheck(c.stake), c.refusal == nullptr) << c.cash << " " << c.stake;
		if (c.refusal != nullptr) {
			EXPECT_TRUE(Noticed(std::string(c.refusal) + " 1000")) << c.refusal;
		}
	}
}

TEST_F(TablesTest, BigSmallBetsOnlyWhileBettingIsOpen)
{
	games.gold = 5000;
	bigSmall->Open();
	bigSmall->StakeBoxClick();
	ASSERT_TRUE(stakes->Visible);
	stakes->AmountEdit->Text = "1000";
	stakes->StakeOk();
	EXPECT_EQ(BiDaXiao.Bet, 1000);
	bigSmall->ChooseSide(1);
	EXPECT_EQ(Sends(), (std::vector<std::string> { "Send 58/1 1000" }));
	EXPECT_EQ(BiDaXiao.Side, 1);
	// The dice 3, 5 and 6 give the sum 14, and the last four bytes are the money. The message also
	// puts the table in phase 5, where no side can be chosen.
	ASSERT_TRUE(Receive(58, Join({ 1, 3, 5, 6, 1 }, I32(1000))));
	EXPECT_EQ(BiDaXiao.Sum, 14);
	EXPECT_EQ(BiDaXiao.Phase, 5);
	EXPECT_EQ(BiDaXiao.Money, 1000);
	bigSmall->ChooseSide(2); // betting closed
	EXPECT_EQ(Sends().size(), 1u);
	EXPECT_EQ(BiDaXiao.Side, 1);
	// In these phases Leave changes nothing; from phase 5 it goes to 11.
	for (std::uint8_t phase : { 4, 6, 7, 12 }) {
		BiDaXiao.Phase = phase;
		bigSmall->Leave();
		EXPECT_EQ(BiDaXiao.Phase, phase);
	}
	BiDaXiao.Phase = 5;
	bigSmall->Leave();
	EXPECT_EQ(BiDaXiao.Phase, 11);
}

TEST(BigSmallDice, DiceOnTopOfEachOtherArePushedApart)
{
	using bidaxiao::DiePos;
	struct DiceCase {
		DiePos second;
		std::int32_t x;
	};
	// The second die moves 15 away from the first, to the side it already lies on: 100 - 15 = 85
	// and 111 + 15 = 126. The first die and the distant third keep their places.
	for (const DiceCase &c : { DiceCase { { 100, 105 }, 85 }, DiceCase { { 111, 100 }, 126 } }) {
		std::array<DiePos, 4> dice { { {}, { 110, 100 }, c.second, { 500, 500 } } };
		bidaxiao::PushDiceApart(dice);
		EXPECT_EQ(dice[2].X, c.x);
		EXPECT_EQ(dice[1].X, 110);
		EXPECT_EQ(dice[3].X, 500);
	}
}

// ---- ShiBaDou. ----

TEST_F(TablesTest, ShiBaDouStakePrompt)
{
	struct PromptCase {
		const char *typed;
		std::int32_t gold;
		const char *notice;
		std::int32_t bet;
		bool staysOpen;
	};
	// Bets run from 100 to 10000, and a bet of all the gold is allowed. Gold of 50000 in the 10001
	// case leaves the maximum as the one reason to refuse. Text that is no number keeps the prompt
	// open and sets it to 0; a refused amount closes it.
	for (const PromptCase &c : { PromptCase { "1x", 5000, nullptr, 0, true },
	         PromptCase { "99", 5000, "Min bet is 100Gold", 0, false },
	         PromptCase { "10001", 50000, "Max bet is 10000Gold", 0, false },
	         PromptCase { "6000", 5000, "Not enough money!", 0, false },
	         PromptCase { "10000", 10000, nullptr, 10000, false } }) {
		ShiBaDou.Bet = 0;
		sport.calls.clear();
		games.gold = c.gold;
		stakes->ToggleFor(TStakesMoeny::For::ShiBaDou);
		ASSERT_TRUE(stakes->Visible);
		EXPECT_EQ(stakes->AmountEdit->Text, "100");
		stakes->AmountEdit->Text = c.typed;
		stakes->StakeOk();
		EXPECT_EQ(ShiBaDou.Bet, c.bet) << c.typed;
		EXPECT_EQ(stakes->Visible, c.staysOpen) << c.typed;
		if (c.staysOpen) {
			EXPECT_EQ(stakes->AmountEdit->Text, "0");
		}
		if (c.notice != nullptr) {
			EXPECT_TRUE(Noticed(std::string(c.notice) + " 1200")) << c.notice;
		}
		// The first case leaves the prompt open, and ToggleFor in the next one would then close
		// it.
		stakes->Hide();
	}
}

TEST_F(TablesTest, ShiBaDouThrowChecksTheGoldCap)
{
	struct ThrowCase {
		std::int32_t gold, bet;
		const char *notice;
	};
	// A win pays four times the bet, and gold plus that win must stay below 9999999: 9959999 +
	// 40000 reaches it, 9959998 + 40000 does not. Gold of 99 is under the least bet of 100 and 400
	// only under the bet of 500, which gives two different notices.
	for (const ThrowCase &c : { ThrowCase { 9960000, 10000, "Money exceeds max" },
	         ThrowCase { 9959999, 10000, "Money exceeds max" }, ThrowCase { 9959998, 10000, nullptr },
	         ThrowCase { 5000, 0, "Bet again" }, ThrowCase { 99, 100, "Not enough money!" },
	         ThrowCase { 400, 500, "Not enough gold! Stop!" } }) {
		sport.calls.clear();
		games.gold = c.gold;
		ShiBaDou.Bet = c.bet;
		ShiBaDou.Turn = 2;
		shiBaDou->Throw();
		if (c.notice == nullptr) {
			EXPECT_EQ(Sends(), (std::vector<std::string> { "Send 59/1 0" })) << c.gold;
		} else {
			EXPECT_TRUE(Noticed(c.notice)) << c.gold << " " << c.notice;
		}
	}
	sport.calls.clear();
	// On turn 1 Throw returns before its checks; the gold of 400 and bet of 500 left from the last
	// case would otherwise give a notice.
	ShiBaDou.Turn = 1;
	shiBaDou->Throw();
	EXPECT_TRUE(sport.calls.empty());
}

TEST_F(TablesTest, ShiBaDouThrowsAndOutcome)
{
	ShiBaDou.Turn = 2;
	ShiBaDou.Bet = 500;
	ASSERT_TRUE(Receive(59, { 2, 3, 0, 5, 6 })); // a face outside 1..6 ends the throw
	// The throw goes to the side whose turn it is. The 3 read before the bad face stays, and
	// Rolled is not set.
	EXPECT_EQ(ShiBaDou.Throw[2].Face, (std::array<std::int32_t, 4> { 0, 3, 0, 0 }));
	EXPECT_EQ(ShiBaDou.Rolled, 0);
	ASSERT_TRUE(Receive(59, { 3, 3 })); // no throw in between: the win stays
	// An outcome counts only after a finished throw, so a stray one pays nothing.
	EXPECT_EQ(ShiBaDou.Win, 0);
	ASSERT_TRUE(Receive(59, { 2, 4, 4, 2, 7 }));
	EXPECT_EQ(ShiBaDou.Seven, 1);
	EXPECT_FALSE(shiBaDou->DiceButton->Visible);
	EXPECT_TRUE(Noticed("Player roll"));
	ASSERT_TRUE(Receive(59, { 1, 1 }));
	ASSERT_TRUE(Receive(59, { 2, 1, 1, 3, 3 }));
	EXPECT_EQ(ShiBaDou.PlayerDone, 1);
	// The byte after the three faces is the score.
	EXPECT_EQ(ShiBaDou.Throw[1].Score, 3);
	ASSERT_TRUE(Receive(59, { 3, 3 }));
	// Four times the bet of 500. The outcome also clears Rolled, which frees the dice button and
	// the stake box for the next game.
	EXPECT_EQ(ShiBaDou.Win, 2000);
	EXPECT_EQ(ShiBaDou.Rolled, 0);
	EXPECT_TRUE(shiBaDou->DiceButton->Visible);
	// The stake box does nothing during a game.
	ShiBaDou.Rolled = 1;
	shiBaDou->StakeBoxClick();
	EXPECT_FALSE(stakes->Visible);
}

// ---- The lotto. ----

TEST_F(TablesTest, LottoPurchaseRefusalsInOrder)
{
	struct BuyCase {
		std::int32_t gold;
		std::uint8_t state, tickets, picked;
		const char *notice;
	};
	// The checks run in the order of the rows. The first row would fail on gold, ticket state and
	// ticket count together, yet only the gold notice is expected; each later row gets one check
	// further.
	for (const BuyCase &c : { BuyCase { 99, 2, 20, 5, "Not enough money!" },
	         BuyCase { 100, 2, 20, 5, "Place bet on ticket of prev draw" },
	         BuyCase { 100, 0, 20, 5, "Max limit, can't buy more!" },
	         BuyCase { 100, 0, 19, 4, "Wrong number, try again" } }) {
		sport.calls.clear();
		games.gold = c.gold;
		Lotto.TicketState = c.state;
		Lotto.TicketCount = c.tickets;
		Lotto.PickCount = c.picked;
		lottoMain->BuyTicket();
		EXPECT_TRUE(Noticed(std::string(c.notice) + " 1200")) << c.notice;
		EXPECT_TRUE(Sends().empty());
	}
	Lotto = TLottoState {};
	sport.calls.clear();
	// QuickPick adds 1 to each random number and draws again on a repeat: the second 4 is dropped,
	// so six draws fill five picks. They keep the order drawn.
	sport.randoms = { 4, 4, 40, 41, 0, 9 };
	lottoMain->QuickPick();
	EXPECT_EQ(Lotto.Pick, (lotto::LottoTicket { 0, 5, 41, 42, 1, 10 }));
	lottoMain->BuyTicket();
	EXPECT_EQ(Sends(), (std::vector<std::string> { "Send 61/1 0" }));
	ASSERT_TRUE(Receive(61, { 3, 3 }));
	// The ticket is stored when the server accepts it, not at the click, and the picks are then
	// cleared for the next one.
	EXPECT_EQ(Lotto.TicketCount, 1);
	EXPECT_EQ(Lotto.Ticket[1], (lotto::LottoTicket { 0, 5, 41, 42, 1, 10 }));
	EXPECT_EQ(Lotto.PickCount, 0);
	EXPECT_TRUE(Noticed("Bet success. Good luck!"));
}

TEST_F(TablesTest, LottoTicketCountStopsPastTheList)
{
	for (int i = 0; i < 300; ++i)
		ASSERT_TRUE(Receive(61, { 1, 1, 1, 2, 3, 4, static_cast<std::uint8_t>(1 + i % 42) }));
	// The count rests at 21, one past the 20 tickets the list takes, however many more arrive. The
	// 300 messages go beyond 255, where a count kept in one byte would wrap round.
	EXPECT_EQ(Lotto.TicketCount, 21);
	EXPECT_EQ(Lotto.Ticket[0], lotto::LottoTicket {});
	// Message 20 has i = 19 and so ends in 20; later messages did not write over it.
	EXPECT_EQ(Lotto.Ticket[20][5], 20);
	Lotto.TicketCount = 20;
	ASSERT_TRUE(Receive(61, { 3, 3 }));
	EXPECT_EQ(Lotto.TicketCount, 21);
	sport.calls.clear();
	Lotto.PickCount = 5;
	lottoMain->BuyTicket();
	EXPECT_TRUE(Noticed("Max limit, can't buy more!"));
}

TEST_F(TablesTest, LottoShortBodiesKeepWhatTheyLack)
{
	Lotto.Ticket[1] = { 0, 9, 9, 9, 9, 9 };
	Lotto.TicketCount = 0;
	ASSERT_TRUE(Receive(61, { 1, 2, 7, 8 }));
	// The body carries two numbers after the state, so the other three places keep their old 9.
	EXPECT_EQ(Lotto.Ticket[1], (lotto::LottoTicket { 0, 7, 8, 9, 9, 9 }));
	EXPECT_EQ(Lotto.TicketState, 2);
	LottoMachine.Ball = { 0, 33, 33, 33, 33, 33, 33 };
	ASSERT_TRUE(Receive(61, { 9, 0, 5, 43, 7, 42, 1 }));
	// Balls must lie in 1 to 42: the 0 and the 43 are passed over, leaving 33 in their places, and
	// the balls after them are still read.
	EXPECT_EQ(LottoMachine.Ball, (std::array<std::uint8_t, 7> { 0, 33, 5, 33, 7, 42, 1 }));
	LottoMachine.DrawMark = 0;
	ASSERT_TRUE(Receive(61, { 9, 20 }));
	EXPECT_EQ(LottoMachine.Ball[1], 20);
	// One ball is enough to start the draw; the missing five do not stop it.
	EXPECT_EQ(LottoMachine.DrawMark, 100);
	EXPECT_EQ(LottoMachine.DrawFlag1, 1);
}

TEST_F(TablesTest, LottoPrizeClassesNoticesAndLines)
{
	ASSERT_TRUE(Receive(61, Join(Join({ 8, 2 }, I32(0)), I32(5000))));
	// With no winners the share is 0 rather than a division by zero, but the class's 5000 still
	// counts in the total.
	EXPECT_EQ(LottoMachine.PerWinner[2], 0);
	EXPECT_EQ(LottoMachine.Total, 5000);
	ASSERT_TRUE(Receive(61, Join(Join({ 8, 1 }, I32(4)), I32(1000))));
	// The class's money is split evenly among its winners: 1000 / 4 = 250.
	EXPECT_EQ(LottoMachine.PerWinner[1], 250);
	EXPECT_EQ(LottoMachine.Total, 6000);
	ASSERT_TRUE(Receive(61, Join(Join({ 8, 6 }, I32(4)), I32(1000))));
	// Class 6 is outside the list, so its 1000 is not added.
	EXPECT_EQ(LottoMachine.Total, 6000);
	ASSERT_TRUE(Receive(61, { 5, 1 }));
	ASSERT_TRUE(Receive(61, { 5, 9 }));
	ASSERT_TRUE(Receive(61, { 5, 10 }));
	EXPECT_TRUE(Noticed("Time to redeem from 20:00 to 18:00 next day 2200"));
	EXPECT_TRUE(Noticed("Reissue tomorrow 1200"));
	ASSERT_TRUE(Receive(61, { 4 }));
	ASSERT_TRUE(Receive(61, { 10, 'A', 'n', 'n' }));
	// A body without a name still adds its line, with nothing after the colon.
	ASSERT_TRUE(Receive(61, { 10 }));
	EXPECT_EQ(table.lines, (std::vector<std::string> { "Lottery has been drawn!", "Congrats to winners: Ann",
	                           "Congrats to winners: " }));
	ASSERT_TRUE(Receive(61, Join({ 2 }, I32(15000))));
	EXPECT_EQ(Lotto.Pool, 15000);
}

} // namespace
} // namespace orvel
