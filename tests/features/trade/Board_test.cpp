// The message board: its rows from 36/4 and 36/5 (cut bodies, the row limit), paging,
// the name search, the own-row rules and the time text.
#include "TradeWindowKit.h"

#include <cstring>

#include "features/trade/Doska_ChartForms.h"
#include "gfx/DrawFont.h"
#include "gfx/Kilpa_Chinese.h"
#include "platform/Clipboard.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel::test {
namespace {

// Sends the raw bits of the double out low byte first by shifting, so the result is the same
// whatever the byte order of the machine. The shift binds tighter than the mask, so each turn
// takes byte i.
std::string Le64(double v)
{
	std::uint64_t bits = 0;
	std::memcpy(&bits, &v, sizeof bits);
	std::string s;
	for (int i = 0; i < 8; ++i)
		s.push_back(static_cast<char>(bits >> (8 * i) & 0xFF));
	return s;
}

// One row as 36/4 carries it: four zero bytes, name length and name, two look bytes, two four-byte
// look codes, the time as a double, then text length and text. Both lengths are a single byte, so
// a name or text over 255 bytes can't be built here. The fixed time 46357.5 is noon on 2026/12/1.
std::string Record(const std::string &name, const std::string &text)
{
	return Le32(0) + Bytes({ static_cast<int>(name.size()) }) + name + Bytes({ 3, 1 }) + Le32(111111111)
	    + Le32(222222222) + Le64(46357.5) + Bytes({ static_cast<int>(text.size()) }) + text;
}

class BoardTest : public ::testing::Test {
protected:
	// Declared before the form, so the world exists while the form is built and is still there
	// when the form is destroyed.
	TradeWindowWorld w;
	std::unique_ptr<TDoska_LeaveWordForm> board = std::make_unique<TDoska_LeaveWordForm>();
	void All(const std::string &records)
	{
		TradeBody body(36, Bytes({ 4 }) + records);
		board->RevAllLeaveWord(body.Reader());
	}
	// A single new message, 36/5. Unlike a row of the full board it has no text length, so the
	// text runs to the end of the body, and it names its sender by id, which the board must turn
	// into a name and a look itself.
	void One(std::int32_t sender, const std::string &text)
	{
		TradeBody body(36, Bytes({ 5 }) + Le32(sender) + Le64(46357.25) + text);
		board->RevLeaveWord(body.Reader());
	}
	// Replaces the whole board with n rows and shows it. The paging tests depend on the Show,
	// since they expect the page position to be worked out afresh each time.
	void Rows(int n, const std::string &name = "Ann")
	{
		std::string records;
		for (int i = 0; i < n; ++i)
			records += Record(name, "row " + std::to_string(i));
		All(records);
		board->Show();
	}
	std::vector<std::string> &Names() { return board->MessageList->Names; }
};

// Day 2 is 1900/1/1, so day 0 is 1899/12/30. Minutes are rounded, not cut: 0.999 of a day is
// 1438.56 minutes, which becomes 1439 and reads PM11:59. Midnight and noon both print as hour 12,
// told apart by the AM or PM mark.
TEST(BoardTime, CalendarArithmeticWithoutATimeZone)
{
	struct Case {
		double when;
		const char *text;
	};
	const Case cases[] {
		{ 46357.5 + 5.0 / 1440, "2026/12/1 PM12:05" },
		{ 46357.0, "2026/12/1 AM12:00" },
		{ 36526.75, "2000/1/1 PM06:00" },
		{ 2.0 + 9.5 / 24, "1900/1/1 AM09:30" },
		{ 46446.999, "2027/2/28 PM11:59" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(BoardTimeText(c.when, "AM", "PM"), c.text) << c.when;
}

TEST_F(BoardTest, RowsOfTheFullBoardAndACutRecord)
{
	// Cy's full record is 30 bytes. The first 20 hold everything up to the look codes and three
	// bytes of the time, so the reading fails in the middle of a field and the half-read row must
	// not be added.
	All(Record("Ann", "hello") + Record("Bob", std::string(70, 'x')) + Record("Cy", "gone").substr(0, 20));
	EXPECT_EQ(Names(), (std::vector<std::string> { "Ann", "Bob" })) << "the cut record stops the reading";
	EXPECT_EQ(board->MessageList->GetItem(1).size(), 60u) << "texts are cut to 60 bytes";
	EXPECT_EQ(board->MessageList->SecondTexts[0], "2026/12/1 PM12:00");
	EXPECT_EQ(board->MessageList->Looks[0], (TRoleLook { 3, 1, 111111111, 222222222 }));
	ASSERT_EQ(w.board.debug.size(), 1u);
	EXPECT_NE(w.board.debug[0].find("In <procedure TDoska_LeaveWordForm.RevAllLeaveWord>"), std::string::npos);
}

TEST_F(BoardTest, ACutNeverSplitsADoubleByteCharacter)
{
	// The text is 61 bytes. A plain cut at 60 would keep the lead byte A7 without its second byte,
	// so the whole character goes and 59 bytes remain.
	std::string text(59, 'a');
	text += "\xA7\x41"; // a Big5 character across bytes 60 and 61
	All(Record("Ann", text));
	EXPECT_EQ(board->MessageList->GetItem(0), std::string(59, 'a'));
}

TEST_F(BoardTest, TheFiveHundredAndFirstMessageDropsTheOldest)
{
	// The first record alone is named Old, so its absence from the front shows which row was
	// dropped. Bob is found through the world list by id 9, while id 55 is not in it and gives
	// Unknown.
	std::string records;
	for (int i = 0; i < 500; ++i)
		records += Record(i == 0 ? "Old" : "Ann", "m");
	All(records);
	w.board.world["Bob"] = 9;
	One(9, "new");
	ASSERT_EQ(Names().size(), 500u);
	EXPECT_EQ(Names().front(), "Ann");
	EXPECT_EQ(Names().back(), "Bob");
	One(55, "who?");
	EXPECT_EQ(Names().back(), "Unknown");
}

TEST_F(BoardTest, ANewRowCarriesItsSendersLookAndOwnRowsFollowALookChange)
{
	// Hero is the player's own name and 7 the player's own id in this world. Row 0 comes from the
	// full board and row 1 from a single message, so the two own rows arrive by different ways.
	All(Record("Hero", "old"));
	w.board.world["Bob"] = 9;
	One(7, "mine");
	One(9, "his");
	One(55, "who?");
	const std::vector<TRoleLook> &looks = board->MessageList->Looks;
	ASSERT_EQ(looks.size(), 4u);
	EXPECT_EQ(looks[1], w.board.ownLook);
	EXPECT_EQ(looks[2], w.board.worldLook);
	EXPECT_EQ(looks[3], TRoleLook {}) << "a sender out of the world list has no figure";
	board->UpdateLookCode1(9, 5) /* another player's change */;
	board->UpdateLookCode2(7, 987654321);
	// Both own rows take the new code, the one known by its name and the one that came with the
	// sender id. Row 2 belongs to Bob and keeps the look it was given on arrival.
	EXPECT_EQ(looks[0].LookCode2, 987654321);
	EXPECT_EQ(looks[1].LookCode2, 987654321);
	EXPECT_EQ(looks[2], w.board.worldLook);
	// Every shown row's figure is drawn in the figure box at the row's left.
	board->Show();
	board->MessageList->Draw();
	ASSERT_EQ(w.board.figures.size(), 4u);
	const TPoint at = board->MessageList->GetScreenPos();
	// 28 is half of the 52 wide figure box plus 2. Row 1 starts one 60 high box down, so its
	// figure stands at 60 + 24 = 84.
	EXPECT_EQ(w.board.figures[1].x, at.X + 28);
	EXPECT_EQ(w.board.figures[1].y, at.Y + 60 + 24);
	EXPECT_EQ(w.board.figures[1].look.LookCode2, 987654321);
}

TEST_F(BoardTest, PagesOfFive)
{
	Rows(3);
	EXPECT_EQ(board->MessageList->TopIndex, 0);
	EXPECT_EQ(board->PageCount, 1);
	EXPECT_EQ(board->CurrentPage, 1);
	// Twelve rows make three pages, and the last one starts at 12 - 5 = 7 so that it is full.
	// Going back then gives 7, 2 and 0: the second step stops at the top instead of reaching -3.
	Rows(12);
	EXPECT_EQ(board->MessageList->TopIndex, 7) << "the last page shows";
	EXPECT_EQ(board->CurrentPage, 3);
	board->PrevPage();
	board->PrevPage();
	EXPECT_EQ(board->MessageList->TopIndex, 0);
	EXPECT_EQ(board->CurrentPage, 1);
	board->NextPage();
	EXPECT_EQ(board->MessageList->TopIndex, 5);
	Rows(0);
	EXPECT_EQ(board->PageCount, 0);
}

TEST_F(BoardTest, TheSearchWalksTheMatchesAndStartsAgain)
{
	// Annie matches too, so a name need not equal the search text. The third search runs out of
	// matches, clears the selection and gives the notice, and the fourth begins again at row 0.
	All(Record("Ann", "1") + Record("Bob", "2") + Record("Annie", "3") + Record("Cy", "4"));
	board->Show();
	board->FindNameEdit->SetText("Ann");
	std::vector<std::int32_t> found;
	for (int i = 0; i < 4; ++i) {
		board->DoForwardFind();
		found.push_back(board->MessageList->SelectedLine);
	}
	EXPECT_EQ(found, (std::vector<std::int32_t> { 0, 2, -1, 0 }));
	EXPECT_EQ(w.board.notices.back(), (ShownText { "No messages found", 3000 }));
}

TEST_F(BoardTest, OwnRowsAloneAreSelectedDeletedAndCounted)
{
	All(Record("Hero", "a") + Record("Bob", "b") + Record("Hero", "c") + Record("Hero", "d"));
	board->Show();
	board->SelectOwnRow(1);
	EXPECT_EQ(board->MessageList->SelectedLine, -1) << "another player's row is not taken";
	board->SelectOwnRow(2);
	board->DoClearLeaveWord();
	EXPECT_EQ(w.board.sent, (std::vector<std::string> { "36/2" }));
	EXPECT_EQ(board->Busy, 1);
	// The delete request set Busy to 1, and CloseClick leaves the window open while it is set. The
	// 36/6 answer below carries the row number 2, removes a row and clears the selection.
	board->CloseClick();
	EXPECT_TRUE(board->Visible) << "closing waits for the answer";
	TradeBody cleared(36, Bytes({ 6 }) + Le16(2));
	board->RevClearLeaveWord(cleared.Reader());
	EXPECT_EQ(Names(), (std::vector<std::string> { "Hero", "Bob", "Hero" }));
	EXPECT_EQ(board->MessageList->SelectedLine, -1);
	board->MessageEdit->SetText("hi");
	board->DoLeaveWord();
	EXPECT_EQ(board->Busy, 2);
	// This message from the player's own id is the third own row on the board, after rows 0 and 2.
	// The next attempt therefore meets the limit of three.
	One(7, "hi");
	board->DoLeaveWord();
	EXPECT_EQ(w.board.notices.back(), (ShownText { "3 messages at max", 3000 }));
	// The board still holds three own rows here, yet the notice is about the words, so the word
	// check comes before the count.
	board->MessageEdit->SetText("bad words");
	board->DoLeaveWord();
	EXPECT_EQ(w.board.notices.back(), (ShownText { "Illegal words in message", 2000 }));
}

TEST_F(BoardTest, AWhisperGoesToAnOnlineSenderOnly)
{
	w.board.world["Bob"] = 9;
	// Only Bob is in the world list. The row's name is looked up there when the whisper is asked
	// for: Hero is refused as the player, Bob gives id 9, and Cy is not found and counts as
	// offline.
	All(Record("Hero", "a") + Record("Bob", "b") + Record("Cy", "c"));
	board->WhisperToSender(0);
	EXPECT_EQ(w.board.notices.back(), (ShownText { "Can't self talk", 2000 }));
	board->WhisperToSender(1);
	EXPECT_EQ(w.board.whispers, (std::vector<std::int32_t> { 9 }));
	board->WhisperToSender(2);
	EXPECT_EQ(w.board.notices.back(), (ShownText { "Player offline, can't talk", 2000 }));
}

TEST_F(BoardTest, TheBanNoticeEndsTheRequest)
{
	// 2 is the value DoLeaveWord sets while a message waits for its answer; left standing, it
	// would block later requests and closing.
	board->Busy = 2;
	TradeBody banned(36, Bytes({ 7, 1, 7 }));
	board->RevRequestDone(banned.Reader());
	EXPECT_EQ(board->Busy, 0);
	EXPECT_EQ(w.board.notices.back(), (ShownText { "Banned", 2000 }));
}

// ---- The ranking and the announcement.

std::string Ranked(const std::string &name, int level)
{
	// A ranking row: four zero bytes, name length and name, the level, two look bytes and two look
	// codes. For Cy that is 18 bytes, so the first 10 used in the test end exactly before the look
	// codes.
	return Le32(0) + Bytes({ static_cast<int>(name.size()) }) + name + Bytes({ level, 2, 1 }) + Le32(123456789)
	    + Le32(987654321);
}

TEST_F(BoardTest, TheRankingListAndACutRecord)
{
	TDoska_ChartOrderForm chart;
	TradeBody body(36, Bytes({ 8 }) + Ranked("Ann", 45) + Ranked("Bob", 30) + Ranked("Cy", 9).substr(0, 10));
	chart.RevAllChartOrder(body.Reader());
	EXPECT_EQ(chart.RankList->GetItem(0), "Ann");
	EXPECT_EQ(chart.RankList->Names, (std::vector<std::string> { "Lv.", "Lv." }));
	EXPECT_EQ(chart.RankList->SecondTexts, (std::vector<std::string> { "45", "30" }));
	EXPECT_EQ(chart.RankList->Looks[1], (TRoleLook { 2, 1, 123456789, 987654321 }));
	EXPECT_NE(w.board.debug.back().find("In <procedure TDoska_ChartOrderForm.RevAllChartOrder>"), std::string::npos);
	// A body without rows is a valid answer and must empty the list, not leave the earlier ranking
	// in place.
	TradeBody empty(36, Bytes({ 8 }));
	chart.RevAllChartOrder(empty.Reader());
	EXPECT_EQ(chart.RankList->GetCount(), 0);
	EXPECT_EQ(TDoska_ChartOrderForm::RankStyle(1), 5);
	EXPECT_EQ(TDoska_ChartOrderForm::RankStyle(4), 4);
}

TEST_F(BoardTest, EachListDrawsItsFiguresInItsOwnFigureBox)
{
	TDoska_ChartOrderForm chart;
	TradeBody ranked(36, Bytes({ 8 }) + Ranked("Ann", 45) + Ranked("Bob", 30));
	chart.RevAllChartOrder(ranked.Reader());
	chart.Show();
	Rows(2);
	struct Case {
		const char *name;
		TDoska_RoleImgList *list;
		std::int32_t dx; // the box's half width and 2
	};
	// The offset follows from the box width: 52 / 2 + 2 = 28 and 145 / 2 + 2 = 74, with the half
	// rounded down. The vertical offsets are the same in both lists.
	const Case cases[] {
		{ "message board, 52 wide", board->MessageList, 28 },
		{ "ranking, 145 wide: clear of the rank number", chart.RankList, 74 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		w.board.figures.clear();
		c.list->Draw();
		ASSERT_EQ(w.board.figures.size(), 2u);
		const TPoint at = c.list->GetScreenPos();
		EXPECT_EQ(w.board.figures[0].x, at.X + c.dx);
		EXPECT_EQ(w.board.figures[0].y, at.Y + 24);
		EXPECT_EQ(w.board.figures[1].y, at.Y + 84) << "one figure box further down";
	}
}

TEST_F(BoardTest, TheFiguresAreDrawnOverTheNamesAndUnderTheRowTexts)
{
	Rows(2);
	// A font without glyphs still notes every text it is asked to draw.
	struct NotingFont {
		TDrawFont font { "Font" };
		// Read before the constructor body installs the noting font, so the destructor can put the
		// earlier one back. That also happens when an ASSERT leaves the test early.
		TDrawFont *before = DrawFontInstance();
		NotingFont()
		{
			SetDrawFontInstance(&font);
			SetTextRecording(true);
		}
		~NotingFont()
		{
			SetTextRecording(false);
			SetDrawFontInstance(before);
		}
	} noting;
	const std::uint64_t mark = DrawnTextsNoted();
	w.board.figures.clear();
	board->MessageList->Draw();
	const std::vector<DrawnText> texts = DrawnTextsSince(mark);
	ASSERT_EQ(w.board.figures.size(), 2u);
	std::vector<std::string> under, over;
	// textsBefore is on the same running count as mark, so mark + i is the number of text i. Texts
	// numbered below the first figure's count were drawn before it.
	for (std::size_t i = 0; i < texts.size(); ++i)
		(mark + i < w.board.figures[0].textsBefore ? under : over).push_back(texts[i].Text);
	EXPECT_EQ(under, (std::vector<std::string> { "Ann", "Ann" })) << "the names under the figures";
	EXPECT_EQ(over.size(), 4u) << "the messages and their times over them";
}

TEST_F(BoardTest, TheMessageBoxAloneTakesAPastedLine)
{
	// Both boxes get the same Ctrl+V with the same clipboard, and the key is set anew for each, so
	// the difference comes from the boxes themselves.
	platform::SetClipboardText("Meet at the well");
	for (TJarvo_Editor *box : { board->MessageEdit, board->FindNameEdit }) {
		box->SetText("");
		std::uint16_t key = 'V';
		box->KeyDown(key, platform::ssCtrl);
	}
	EXPECT_EQ(board->MessageEdit->Text, "Meet at the well");
	EXPECT_EQ(board->FindNameEdit->Text, "") << "the name search takes typing only";
}

TEST_F(BoardTest, AnAnnouncementShownBeforeItsTextIsEmptyAndANewTextReplacesIt)
{
	TDoska_AnnounceForm announce;
	EXPECT_FALSE(announce.PixelHitTest); // the frame is hit by its rectangle
	// Without any text yet the memo holds one empty line, not zero lines. The later text takes the
	// place of that line instead of being added under it.
	announce.Show();
	EXPECT_EQ(announce.TextMemo->Lines, (std::vector<std::string> { "" }));
	TradeBody text(36, Bytes({ 2 }) + "Market day");
	announce.RevAnnounceText(text.Reader());
	EXPECT_EQ(announce.TextMemo->Lines, (std::vector<std::string> { "Market day" }));
	announce.CloseClick();
	EXPECT_FALSE(announce.Visible);
	EXPECT_EQ(w.board.held, 1);
}

} // namespace
} // namespace orvel::test
