// Tests of the notice board, ranking and auction messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Board.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks notice board, ranking and auction bodies against a fake state that answers differently
// for the guild board and the ordinary one. That difference shows which of the two a sub-code
// asked for. Prices and bids reach the state as text and leave as 32-bit numbers, so refusal and
// conversion errors are tested as well.
class FakeBoard : public BoardSendState {
public:
	NoticePostFields NoticePost(bool guild) override
	{
		// The board byte here reaches the ordinary post, 82/1, which ends in 03. The guild post,
		// 82/7, ends in 07 from the guild view and not in this 9.
		return { BuildNoticePostText("T", "x"), static_cast<std::uint8_t>(guild ? 9 : 3) };
	}
	NoticeBoardView NoticeBoard(bool guild) override
	{
		return guild ? NoticeBoardView { 2, 7, 5, 1, 1.0 } : NoticeBoardView { 1, 4, 0x10, 2, 0.0 };
	}
	// 82/4 ends in this 06 where 82/3 ends in the view's 04. The guild pair 82/9 and 82/10 both
	// end in 07.
	std::uint8_t ReadNoticeBoard() override { return 6; }
	std::string PosterName(bool guild) override { return guild ? "G" : ""; }
	std::int32_t PlayerId() override { return 0x01020304; }
	std::string NoticeMailText() override { return Hex("01 05 00 00 00"); }
	RankingPage Ranking() override { return { 3, 2 }; }
	AuctionOfferFields AuctionOffer() override { return { 1, 12, "5000" }; }
	AuctionBidFields AuctionBid() override { return bid; }

	// The final 100 is the current price: it is compared with the bid but not sent. 101 passes and
	// goes out as 65 00 00 00.
	AuctionBidFields bid { 2, "101", 0x0304, 100 };
};

class BoardMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().board = &state;
	}
	FakeBoard state;
};

TEST_F(BoardMessages, NoticeRankingAndAuctionBodies)
{
	CheckSends({
	    { 82, 1, Hex("52 01 01 00 00 00 54 01 00 00 00 78 03") },
	    { 82, 2, Hex("52 02 01 04") },
	    { 82, 3, Hex("52 03 10 00 00 00 02 00 00 00 0000000000000000 04") },
	    { 82, 4, Hex("52 04 10 00 00 00 02 00 00 00 0000000000000000 06") }, // the read window's board
	    { 82, 5, Hex("52 05 04") },
	    { 82, 6, Hex("52 06 04 03 02 01 00 01 05 00 00 00") }, // an empty name: length 0, then the mail
	    { 82, 7, Hex("52 07 01 00 00 00 54 01 00 00 00 78 07") },
	    { 82, 8, Hex("52 08 02 07") },
	    { 82, 9, Hex("52 09 05 00 00 00 01 00 00 00 000000000000F03F 07") },
	    { 82, 10, Hex("52 0A 05 00 00 00 01 00 00 00 000000000000F03F 07") },
	    { 82, 11, Hex("52 0B 07") },
	    { 82, 12, Hex("52 0C 04 03 02 01 01 47 01 05 00 00 00") },
	    { 82, 0, "" },
	    { 82, 13, "" },
	    { 84, 1, Hex("54 01 03 02") },
	    { 84, 2, "" },
	    { 95, 1, Hex("5F 01 01 0C 88 13 00 00") },
	    { 95, 2, Hex("5F 02 02 65 00 00 00 04 03") },
	    { 95, 3, "" },
	});
}

TEST_F(BoardMessages, ABidMustExceedTheCurrentPrice)
{
	// An equal bid is dropped quietly, whereas text that is no number throws.
	state.bid.bidText = "100";
	CheckSends({ { 95, 2, "" } });
	state.bid.bidText = "lots";
	EXPECT_THROW(connect.SendMessage(MsgKind::Auction, AuctionSub::Bid), ConvertError);
}

TEST(BoardPostText, TrimsBlanksAndControlCharactersAndCountsWhatIsSent)
{
	// Trimming comes before counting: the five characters of the first text become "Hi" with
	// length 2. The expected side also goes through Hex and ToHex so that spacing in the literal
	// does not matter.
	EXPECT_EQ(test::ToHex(BuildNoticePostText(" Hi \t", "\r\nok\x01")),
	    test::ToHex(Hex("02 00 00 00 4869 02 00 00 00 6F6B")));
	EXPECT_EQ(test::ToHex(BuildNoticePostText("   ", "")), test::ToHex(Hex("00 00 00 00 00 00 00 00")));
}

} // namespace
} // namespace orvel::net
