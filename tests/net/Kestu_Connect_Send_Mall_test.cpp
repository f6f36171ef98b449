// Tests of the mall, calculator, job change, points store, tactics bag and share
// card messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Mall.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks the bodies of kinds 75, 78, 79, 80, 99 and 100 against a fake state. Several fake answers
// are made by the real Build functions, so those rows cover both the text builder and the send
// step that puts the header in front. The cart is built in SetUp, the rest when connect asks for
// it. Cart, bag and share amount are plain fields, which lets a test empty or overfill them and
// send again.
class FakeMall : public MallSendState {
public:
	std::string CartText() override { return cart; }
	std::uint8_t ForgeSlot() override { return 12; }
	// The id 0x0A takes four bytes, then comes a byte 01 that no argument supplies, then the
	// entry: 02 01, 03, 04, 06 05.
	std::string GiftText() override { return BuildMallGiftText(0x0A, { 0x0102, 3, 4, 0x0506 }); }
	std::uint16_t TryOnItem() override { return 0x0708; }
	// The last two numbers tell the sub-codes apart: sub-code 1 sends the 3 and sub-code 2 the 4.
	// The body of this kind carries no sub-code byte.
	CalculatorFields Calculator() override { return { 1.0, 2.0, 3, 4 }; }
	CareerChoice Career() override { return { 5, 6, 7 }; }
	std::string PointsPurchaseText() override
	{
		// The goods keep their array order after a count byte, giving 02, then 02 09, then 01 03.
		const PointsGoods goods[] = { { 2, 9 }, { 1, 3 } };
		return BuildPointsPurchaseText(goods);
	}
	std::string DepotWithdrawText() override { return BuildDepotWithdrawText(200, 0x0102, 5); }
	std::string TacticsBagText() override { return bag; }
	std::int32_t ToShareAmount() override { return shareAmount; }
	ExpExchange PartnerExpExchange() override { return { 0x0102, 3 }; }
	// 70000 does not fit 16 bits, which shows that this amount travels in four bytes (70 11 01
	// 00), unlike the two-byte partner amount.
	ExpExchange RedExpExchange() override { return { 70000, 4 }; }

	std::string cart;
	std::string bag = Hex("01 02 03 00");
	std::int32_t shareAmount = 65535;
};

class MallMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().mall = &state;
		const MallCartEntry entries[] = { { 0x0102, 1, 2, 0x0304 }, { 0x0506, 1, 0, 0 } };
		state.cart = BuildCartText(2, entries);
	}
	FakeMall state;
};

TEST_F(MallMessages, MallCalculatorJobStoreBagAndShareCardBodies)
{
	CheckSends({
	    // the count byte is the whole entry count; the empty entry is left out
	    { 75, 1, Hex("4B 01 02 02 01 01 02 04 03") },
	    { 75, 5, Hex("4B 05 02 02 01 01 02 04 03") },
	    { 75, 6, Hex("4B 06 02 02 01 01 02 04 03") },
	    { 75, 3, Hex("4B 03 0C") },
	    { 75, 4, Hex("4B 04 13"), 19 },
	    { 75, 7, Hex("4B 07 0A 00 00 00 01 02 01 03 04 06 05") },
	    { 75, 8, Hex("4B 08 0A 00 00 00 01 02 01 03 04 06 05") },
	    { 75, 9, Hex("4B 09 0A 00 00 00 01 02 01 03 04 06 05") },
	    { 75, 10, Hex("4B 0A 08 07") },
	    { 75, 11, Hex("4B 0B 08 07") },
	    { 75, 12, Hex("4B 0C") },
	    { 75, 0, "" },
	    { 75, 2, "" },
	    { 75, 13, "" },
	    { 78, 1, Hex("4E 0000000000 00F03F 0000000000000040 03 00 00 00") },
	    { 78, 2, Hex("4E 0000000000 00F03F 0000000000000040 04 00 00 00") },
	    { 78, 3, "" },
	    { 79, 1, Hex("4F 01 05") },
	    { 79, 2, Hex("4F 02 05 06 07") },
	    { 79, 3, "" },
	    { 80, 1, Hex("50 01 02 02 09 01 03") },
	    { 80, 2, Hex("50 02") },
	    { 80, 3, Hex("50 03") },
	    { 80, 21, Hex("50 15 C8 02 01 05") },
	    { 80, 4, "" },
	    { 99, 3, Hex("63 03 01 02 03 00") },
	    { 100, 1, Hex("64 01 FF FF") },
	    { 100, 2, Hex("64 02 02 01 03") },
	    { 100, 3, Hex("64 03 70 11 01 00 04") },
	    { 100, 4, "" },
	});
	// Empty texts are treated differently by kind: an empty bag still sends its two header bytes,
	// an empty cart sends nothing.
	state.bag.clear();
	state.cart.clear();
	CheckSends({ { 99, 6, Hex("63 06") }, { 75, 1, "" } });
}

TEST_F(MallMessages, ShareCardAmountOverSixteenBitsSendsNothing)
{
	// One above the 65535 that the table sends as FF FF; the amount is refused, not cut to 16
	// bits.
	state.shareAmount = 65536;
	EXPECT_THROW(connect.SendMessage(MsgKind::ShareCard, ShareCardSub::SkillExp), RangeError);
	EXPECT_TRUE(sink.bodies.empty());
	// One kind byte, two eight-byte doubles and a four-byte number make 21.
	EXPECT_EQ(EncodeCalculator(0, 0, 0).size(), 21u);
}

} // namespace
} // namespace orvel::net
