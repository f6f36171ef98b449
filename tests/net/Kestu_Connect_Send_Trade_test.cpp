// Tests of the trade, express delivery and gold messages.
#include <array>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Trade.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Source for kinds 25 and 26. The player, partner and utensil trades have separate ids and
// amounts, so a body built from the wrong window's data would not match.
class FakeTrade : public TradeSendState {
public:
	std::int32_t TradeTargetId() override { return 0x101; }
	std::string TradeGoldText() override { return goldText; }
	std::vector<std::uint8_t> TradeOfferSlots() override { return offer; }
	std::uint8_t TradeState() override { return 1; }
	std::int32_t PartnerTradeTargetId() override { return 0x202; }
	std::string PartnerTradeGoldText() override { return "300"; }
	std::uint8_t PartnerTradePartner() override { return 4; }
	std::uint8_t PartnerTradeState() override { return 2; }
	std::int32_t UtensilTradeTargetId() override { return 0x303; }
	std::string UtensilTradeBody() override { return utensilBody; }
	std::uint8_t UtensilTradeState() override { return 1; }
	std::string ExpressRequest() override
	{
		// Sent after the two four-byte arguments 1 and 2, as byte pairs without a count: 03 01 0C
		// 14.
		const ExpressItem items[] = { { 3, 1 }, { 12, 20 } };
		return BuildExpressRequest(1, 2, items);
	}
	std::int32_t LoverReceiverId() override { return 0x404; }
	std::uint8_t TradeUseSlot() override { return 50; }
	// A negative amount is sent as it is, FB FF FF FF, by 26/1 and 26/2; the above-zero rule
	// applies to the sale amounts.
	std::int32_t GoldFormAmount() override { return -5; }
	std::string SaleAmountText1() override { return sale1; }
	std::string SaleAmountText2() override { return sale2; }

	std::string goldText;
	std::vector<std::uint8_t> offer { 1, 2, 3 };
	// Gives the whole body including 19 29, then 10 in four bytes and the slots 07 08. The sender
	// adds nothing, so an empty text means there is nothing to send.
	std::string utensilBody = BuildUtensilOfferBody(10, std::array<std::uint8_t, 2> { 7, 8 });
	std::string sale1 = "1000";
	std::string sale2 = "";
};

class TradeMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().trade = &state;
	}
	FakeTrade state;
};

TEST_F(TradeMessages, TradeSubCodes)
{
	// Gold is read from text and sent in four bytes: "300" in 25/11 becomes 2C 01 00 00, followed
	// by the partner byte 04. Gaps between the groups of sub-codes, such as 4, 22 and 81, send
	// nothing.
	CheckSends({
	    { 25, 1, Hex("19 01 01 01 00 00") },
	    { 25, 2, Hex("19 02 00 00 00 00 01 02 03") }, // empty gold editor counts as 0
	    { 25, 3, Hex("19 03 01") },
	    { 25, 10, Hex("19 0A 02 02 00 00") },
	    { 25, 11, Hex("19 0B 2C 01 00 00 04") },
	    { 25, 12, Hex("19 0C 02") },
	    { 25, 20, Hex("19 14 01 00 00 00 02 00 00 00 03 01 0C 14") },
	    { 25, 21, Hex("19 15") },
	    { 25, 31, Hex("19 1F 04 04 00 00") },
	    { 25, 40, Hex("19 28 03 03 00 00") },
	    { 25, 41, Hex("19 29 0A 00 00 00 07 08") },
	    { 25, 42, Hex("19 2A 01") },
	    { 25, 80, Hex("19 50 32") },
	    { 25, 0, "" },
	    { 25, 4, "" },
	    { 25, 22, "" },
	    { 25, 81, "" },
	});
	// With no slots offered the message still goes out with the gold alone: 2500 is C4 09 00 00.
	state.goldText = "2500";
	state.offer.clear();
	CheckSends({ { 25, 2, Hex("19 02 C4 09 00 00") } });
	// Empty text counts as 0, but text that is not a number raises.
	state.goldText = "lots";
	EXPECT_THROW(connect.SendMessage(MsgKind::Trade, TradeSub::Offer), ConvertError);
}

// The utensil window prepares the whole body; with none prepared no empty frame goes out.
TEST_F(TradeMessages, NoUtensilOfferPreparedSendsNothing)
{
	state.utensilBody.clear();
	CheckSends({ { 25, 41, "" } });
}

TEST_F(TradeMessages, GoldAmountsAndSaleAmountsAboveZero)
{
	// Sub-codes 3 and 4 each read their own editor: "1000" is sent as E8 03 00 00, and the empty
	// one counts as 0 and is held back.
	CheckSends({
	    { 26, 1, Hex("1A 01 FB FF FF FF") },
	    { 26, 2, Hex("1A 02 FB FF FF FF") },
	    { 26, 3, Hex("1A 03 E8 03 00 00") },
	    { 26, 4, "" }, // empty editor: 0, nothing sent
	    { 26, 0, "" },
	    { 26, 5, "" },
	});
	// A negative sale amount is held back just like 0, not sent as a signed number.
	state.sale2 = "-3";
	CheckSends({ { 26, 4, "" } });
}

} // namespace
} // namespace orvel::net
