// Tests of the money windows' send fields as the running client's send families read them:
// the security codes, the lock's settings, the auction's offer and bid, the teller, the
// money boxes, the web sale listing, the points store, the lottery and the guild board's kind.
#include <gtest/gtest.h>

#include "features/guild/OrgNoticeForm.h"
#include "features/social/NoticeBoardForm.h"
#include "features/trade/ATMForms.h"
#include "features/trade/EightTwelveForm.h"
#include "features/trade/Hobra_SaleMenu.h"
#include "features/trade/LuckyStar.h"
#include "features/trade/PiggyForm.h"
#include "features/trade/Ruvo_AuctionManage.h"
#include "features/trade/SecurityLock.h"
#include "net/Kestu_Connect_Send_Board.h"
#include "net/SendFixture.h"
#include "shell/ShellStoreWindows.h"
#include "ui/Jarvo_UI_Edit.h"
#include "wiring/SharedSendStates.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks the bytes the client sends for money, auction and board messages. Each test makes its
// windows as locals, fills their fields, then asks the fixture's connection for a message number
// and sub-number. The windows are not passed to the send, so they have to stay alive until the
// check is over. Each expected body starts with those two numbers as bytes, followed by what the
// windows hold.
class TradeSends : public testing::SendTest {
protected:
	void SetUp() override
	{
		// The base set-up comes first, as the two installs work on the fixture's connection.
		SendTest::SetUp();
		InstallSharedSendStates(connect);
		InstallStoreSendStates(connect);
	}
};

TEST_F(TradeSends, SecurityCodesGoAsTyped)
{
	TDrobi_SaveTradePassSetForm set;
	TDrobi_SaveTradeUnLockForm unlock;
	TExchangeLockChangForm change;
	TExchangeLockCancelForm cancel;
	set.Fields[2]->SetText("ABC123");
	unlock.CodeField->SetText("ZZ9999");
	change.Fields[1]->SetText("OLD111");
	change.Fields[2]->SetText("NEW2222");
	cancel.CodeField->SetText("QQ1234");
	// Each code goes behind its own length byte. The change message carries two, old before new,
	// and their different lengths (06 and 07) would expose a shared or fixed length.
	CheckSends({
	    { 35, 5, Hex("23 05 06") + "ABC123" },
	    { 35, 6, Hex("23 06 06") + "ZZ9999" },
	    { 35, 7, Hex("23 07 06") + "OLD111" + Hex("07") + "NEW2222" },
	    { 35, 8, Hex("23 08 06") + "QQ1234" },
	});
}

TEST_F(TradeSends, WindowFieldsOfTheMoneyMessages)
{
	TExchangeLockForm lock;
	lock.SettingsText = Hex("02 01 01 01 01 00 01 01 00 00");
	TATMDepositForm deposit;
	// A number field goes out as four bytes, low byte first: 500 is 0x01F4, so F4 01 00 00.
	deposit.TellerAmount = 500;
	TATMTransferForm transfer;
	// Here the window holds ready-made bytes, which follow the two message numbers unchanged.
	transfer.TransferBody = Hex("05 00 00 00 2C 01 00 00");
	TPiggyForm piggy;
	piggy.Command = Hex("01 03 E8 03 00 00");
	TPurseForm purse;
	purse.Command = Hex("03 04 2C 01 00 00");
	THobra_SaleNetMenu saleList;
	saleList.Request = Hex("E8 03 00 00 02 03");
	TExchange exchange;
	// The typed text is sent as a number, not as characters: "12" becomes 0C 00 00 00.
	exchange.PointsEditor->SetText("12");
	TEightTwelveForm store;
	store.PurchaseText = Hex("02 04 0C 07 01");
	TOrvelLuckyStarBet bet;
	bet.SignClick(3);
	bet.GradeClick(2);
	CheckSends({
	    { 94, 16, Hex("5E 10 02 01 01 01 01 00 01 01 00 00") },
	    { 29, 3, Hex("1D 03 F4 01 00 00") },
	    { 29, 5, Hex("1D 05 05 00 00 00 2C 01 00 00") },
	    { 23, 133, Hex("17 85 01 03 E8 03 00 00") },
	    { 23, 140, Hex("17 8C 03 04 2C 01 00 00") },
	    { 23, 43, Hex("17 2B E8 03 00 00 02 03") },
	    { 23, 109, Hex("17 6D 0C 00 00 00") },
	    { 80, 1, Hex("50 01 02 04 0C 07 01") },
	    { 94, 4, Hex("5E 04 03 02") },
	});
}

TEST_F(TradeSends, AuctionOfferAndBid)
{
	TRuvo_AuctionManage auction;
	auction.SelectedSlot = 1;
	auction.OfferBagSlot = 2;
	auction.SellForm->PriceEditor->SetText("300");
	// This has to be the slot selected above, since the bid takes its price and item from there.
	TRuvo_AucInlet &slot = *auction.Slot(1);
	slot.Price = 500;
	slot.BidItemId = 1001;
	// One above the slot's price. 501 goes out as F5 01 00 00, then item 1001 as the two bytes E9
	// 03.
	auction.BidForm->BidEditor->SetText("501");
	CheckSends({
	    { 95, 1, Hex("5F 01 01 02 2C 01 00 00") },
	    { 95, 2, Hex("5F 02 01 F5 01 00 00 E9 03") },
	});
	// Now the bid merely equals the price of 500, the boundary just below the bid above.
	auction.BidForm->BidEditor->SetText("500");
	CheckSends({ { 95, 2, "" } });
}

// The guild board's requests carry its kind, 2; in 82/7 it is the last byte.
TEST_F(TradeSends, GuildBoardKindInItsRequests)
{
	TOrgNoticeForm board;
	EXPECT_EQ(board.BoardKind, 2);
	EXPECT_EQ(board.RequestedPage, 1);
	EXPECT_EQ(board.MemberSlots, (std::array<std::uint8_t, 7> {}));
	connect.SendMessage(82, 7, 0);
	ASSERT_EQ(sink.bodies.size(), 1u);
	EXPECT_EQ(sink.bodies[0].substr(0, 2), Hex("52 07"));
	EXPECT_EQ(sink.bodies[0].back(), '\x02');
	// The sink keeps earlier bodies, so without clearing it index 0 would still be the 82/7
	// request.
	sink.bodies.clear();
	connect.SendMessage(82, 8, 0);
	EXPECT_EQ(test::ToHex(sink.bodies.at(0)), test::ToHex(Hex("52 08 01 02")));
	sink.bodies.clear();
	connect.SendMessage(82, 2, 0);
	// Ends in 1 although the only board made here has kind 2, so this byte is not the guild
	// board's.
	EXPECT_EQ(sink.bodies.at(0).back(), '\x01');
}

// With both boards made, every request that ends in a board byte carries its own board's
// kind: the two boards never share one.
TEST_F(TradeSends, EachBoardRequestEndsInItsBoardsKind)
{
	TNoticeBoardForm publicBoard;
	// The public board's global is set by hand, while the guild board's is expected to be set by
	// its construction.
	NoticeBoardForm = &publicBoard;
	TOrgNoticeForm guildBoard;
	ASSERT_EQ(OrgNoticeForm, &guildBoard);
	const struct {
		std::uint8_t sub;
		char board;
	} cases[] = { { 2, '\x01' }, { 3, '\x01' }, { 5, '\x01' }, { 7, '\x02' }, { 8, '\x02' }, { 9, '\x02' },
		{ 10, '\x02' }, { 11, '\x02' } };
	for (const auto &c : cases) {
		// The cast makes the trace print a number; an 8-bit value would print as a character.
		SCOPED_TRACE(static_cast<int>(c.sub));
		sink.bodies.clear();
		connect.SendMessage(82, c.sub, 0);
		// Stops here on an empty sink, before the body is indexed.
		ASSERT_EQ(sink.bodies.size(), 1u);
		EXPECT_EQ(static_cast<std::uint8_t>(sink.bodies[0][1]), c.sub);
		EXPECT_EQ(sink.bodies[0].back(), c.board);
	}
}

} // namespace
} // namespace orvel::net
