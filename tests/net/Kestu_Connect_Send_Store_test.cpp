// Tests of the NPC store, money account, item bank and partner inn messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Store.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Source for kinds 27, 29, 30 and 31. Two different amounts, 1000 and 70000, show which of them a
// money sub-code reads.
class FakeStore : public StoreSendState {
public:
	std::string NpcStoreBody() override { return Hex("01 05 02"); }
	std::string SaleToNpcBody() override { return saleBody; }
	std::int32_t MoneyAccountAmount() override { return 1000; }
	std::int32_t AtmDepositAmount() override { return 70000; }
	std::string AtmTransferBody() override { return BuildTransferText(9, 500); }
	std::string BankItemBody() override { return Hex("02 07"); }
	std::array<std::uint8_t, 10> InnListA() override { return listA; }
	std::array<std::uint8_t, 10> InnListB() override { return listB; }

	// Holds the complete body with its own 1B 02, unlike NpcStoreBody, which leaves the two
	// leading bytes to the sender.
	std::string saleBody = Hex("1B 02 01 02 02");
	// A 0 ends the list, so the 6 behind it must not be sent: sub-code 2 of kind 31 gives 04 05.
	std::array<std::uint8_t, 10> listA { 4, 5, 0, 6 };
	std::array<std::uint8_t, 10> listB {};
};

TEST(StoreTexts, PreparedTextsOfTheWindows)
{
	std::array<StoreLine, 10> lines {};
	lines[1] = { 7, 258 };
	lines[4] = { 9, 1 };
	lines[8] = { 3, 2 };
	EXPECT_EQ(test::ToHex(BuildStoreBuyText(2, lines)), "02 07 02 09 01"); // stops after two lines

	// Cells holding 3 are listed by one-based number: indexes 0, 4 and 49 become 01 05 32, and
	// index 5, holding 2, is skipped. The second argument limits how many are listed, so 1 leaves
	// just 01. The third argument ends the body.
	std::array<std::uint8_t, 50> cells {};
	cells[0] = 3;
	cells[4] = 3;
	cells[5] = 2;
	cells[49] = 3;
	EXPECT_EQ(test::ToHex(BuildSaleToNpcBody(cells, 3, 2)), "1B 02 01 05 32 02");
	EXPECT_EQ(test::ToHex(BuildSaleToNpcBody(cells, 1, 0)), "1B 02 01 00");

	// Slot numbers are one-based here too: indexes 2 and 49 give 03 32.
	std::array<bool, 50> marked {};
	marked[2] = marked[49] = true;
	EXPECT_EQ(test::ToHex(BuildBankSlotsText(marked)), "03 32");
	EXPECT_EQ(test::ToHex(BuildTransferText(-1, 2)), "FF FF FF FF 02 00 00 00");
}

class StoreMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().store = &state;
	}
	FakeStore state;
};

TEST_F(StoreMessages, EverySubCode)
{
	// Sub-codes just outside a kind's range expect an empty body, meaning nothing is sent. For
	// 31/4, list B goes first with its count and then list A: 00, then 02 04 05.
	CheckSends({
	    { 27, 1, Hex("1B 01 01 05 02") },
	    { 27, 2, Hex("1B 02 01 02 02") }, // the prepared body unchanged
	    { 27, 0, "" },
	    { 27, 3, "" },
	    { 29, 1, Hex("1D 01 E8 03 00 00") },
	    { 29, 2, Hex("1D 02 E8 03 00 00") },
	    { 29, 3, Hex("1D 03 70 11 01 00") },
	    { 29, 4, Hex("1D 04 70 11 01 00") },
	    { 29, 5, Hex("1D 05 09 00 00 00 F4 01 00 00") },
	    { 29, 0, "" },
	    { 29, 6, "" },
	    { 30, 1, Hex("1E 01 02 07") },
	    { 30, 2, Hex("1E 02 02 07") },
	    { 30, 3, "" },
	    { 31, 1, Hex("1F 01") },
	    { 31, 2, Hex("1F 02 04 05") }, // stops at the first 0
	    { 31, 3, Hex("1F 03") }, // empty list: two bytes
	    { 31, 4, Hex("1F 04 00 02 04 05") },
	    { 31, 0, "" },
	    { 31, 5, "" },
	});
	// Reverses the case: list A is empty, and list B is full with no 0 to end it, so reading must
	// stop after ten entries (count 0A).
	state.listA = {};
	state.listB = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
	CheckSends({ { 31, 4, Hex("1F 04 0A 01 02 03 04 05 06 07 08 09 0A 00") }, { 31, 2, Hex("1F 02") } });
}

// The sale window prepares the whole body; with none prepared no empty frame goes out.
TEST_F(StoreMessages, NoSalePreparedSendsNothing)
{
	state.saleBody.clear();
	CheckSends({ { 27, 2, "" } });
}

} // namespace
} // namespace orvel::net
