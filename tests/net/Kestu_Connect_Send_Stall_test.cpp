// Tests of the stall, warehouse, sale and money messages of kind 23.
#include <utility>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Stall.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Stall data source for the messages of kind 23. Most answers are fixed; the public fields are the
// ones the tests change between sends to steer the next message.
class FakeStall : public StallSendState {
public:
	StallOpening<StallItemEntry> ItemStallOpening() override { return itemStall; }
	std::vector<StallItemEntry> ItemStallSecondList() override { return secondList; }
	std::string ItemStallName() override { return "Bob"; }
	// Goes out as 01 50 (name length and name), then 02, then one byte and four bytes per entry:
	// {3, 100} becomes 03 64 00 00 00. No entry count is sent.
	StallOpening<StallPetEntry> PetStallOpening() override { return { "P", 2, { { 3, 100 }, { 4, 1 } } }; }
	// An empty name is sent as length byte 00, and 256 shows the byte order: 00 01 00 00.
	StallOpening<StallUtensilEntry> UtensilStallOpening() override { return { "", 1, { { 8, 256 } } }; }
	std::int32_t VenderOwnerId() override { return 0x01020304; }
	// Hands the prepared text over and leaves the field empty, so a second purchase message finds
	// nothing to send. ItemStallPurchaseIsNotRepeated depends on this.
	std::string TakeItemStallPurchase() override { return std::exchange(itemPurchase, std::string()); }
	std::string PetStallPurchase() override
	{
		const std::uint8_t pets[] = { 1, 3 };
		return BuildPetStallPurchase(7, pets);
	}
	std::string UtensilStallPurchase() override
	{
		const StallPurchaseUtensil utensils[] = { { 2, 1 } };
		return BuildUtensilStallPurchase(7, utensils);
	}
	// The player marks the slots again before each call.
	std::vector<std::uint8_t> TakeWareSlotList() override
	{
		// Counts the calls, because the list itself is not emptied here and taking it twice would
		// otherwise go unnoticed.
		++wareTaken;
		return wareSlots;
	}
	std::vector<std::uint8_t> SaleCellList(int grid) override
	{
		// Different lists per grid show which one a message asks for: sub-code 40 must send 01 32
		// (grid 1) and 41 must send 0A.
		return grid == 1 ? std::vector<std::uint8_t> { 1, 50 } : std::vector<std::uint8_t> { 10 };
	}
	std::string SaleNetRequest() override
	{
		const std::uint8_t cells[] = { 2, 3 };
		return BuildSaleNetText(1000, cells);
	}
	// Decimal text from an editor; sub-code 109 sends it as a four-byte number, 4D 00 00 00.
	std::string ExchangeAmountText() override { return "77"; }
	std::string PiggyRequest() override { return BuildPiggyText(1, 2, 500); }
	std::string PurseRequest() override { return purse; }
	std::string PuppetRequest() override { return puppet; }
	std::string GoldItemRequest() override { return "\x05"; }

	// The first entry is sent as 03, E8 03 00 00, 02, 01. The -1 in the second checks that a
	// negative number keeps its four bytes, FF FF FF FF.
	StallOpening<StallItemEntry> itemStall { "Shop", 1, { { 3, 1000, 2, 1 }, { 9, -1, 1, 0 } } };
	std::vector<StallItemEntry> secondList { { 4, 5, 6, 0 } };
	std::string itemPurchase;
	std::vector<std::uint8_t> wareSlots { 3, 17 };
	int wareTaken = 0;
	// Gives 01 04 0C 2C 01: the item form starts with 01 and writes 300 in two bytes, while the
	// silver form used later writes 20000 in four.
	std::string purse = BuildPurseItemText(4, 12, 300);
	std::string puppet = BuildPuppetPutText(6);
};

class StallMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		// Registers a pointer to the member, so a change a test makes to state is seen by the next
		// message.
		connect.Sources().stall = &state;
		// Prepared as 0A 00 00 00 for the first argument, then 02 03, 0x1234 in two bytes and
		// 70000 in four (70 11 01 00).
		const StallPurchaseItem items[] = { { 2, 3, 0x1234, 70000 } };
		state.itemPurchase = BuildItemStallPurchase(0x0A, items);
	}
	FakeStall state;
};

TEST_F(StallMessages, StallStorageSaleAndMoneyBodies)
{
	// A row holds kind, sub-code and expected body, whose first two bytes repeat kind and
	// sub-code: 23 and 30 give 17 1E. The purchase row can appear once, since sending it uses up
	// the prepared text.
	CheckSends({
	    { 23, 30, Hex("17 1E 04 53686F70 01 03 E8 03 00 00 02 01 09 FF FF FF FF 01 00") },
	    { 23, 28, Hex("17 1C") },
	    { 23, 29, Hex("17 1D 04 05 00 00 00 06 00") },
	    { 23, 57, Hex("17 39 03 426F62") },
	    { 23, 31, Hex("17 1F") },
	    { 23, 60, Hex("17 3C 01 50 02 03 64 00 00 00 04 01 00 00 00") },
	    { 23, 61, Hex("17 3D") },
	    { 23, 65, Hex("17 41 00 01 08 00 01 00 00") },
	    { 23, 66, Hex("17 42") },
	    { 23, 32, Hex("17 20 04 03 02 01") },
	    { 23, 62, Hex("17 3E 04 03 02 01") },
	    { 23, 67, Hex("17 43 04 03 02 01") },
	    { 23, 33, Hex("17 21 0A 00 00 00 02 03 34 12 70 11 01 00") },
	    { 23, 63, Hex("17 3F 07 00 00 00 01 03") },
	    { 23, 68, Hex("17 44 07 00 00 00 02 01") },
	    { 23, 34, Hex("17 22 03 11") },
	    { 23, 35, Hex("17 23 03 11") },
	    { 23, 40, Hex("17 28 01 32") },
	    { 23, 41, Hex("17 29 0A") },
	    { 23, 42, Hex("17 2A") },
	    { 23, 44, Hex("17 2C") },
	    { 23, 43, Hex("17 2B E8 03 00 00 02 03") },
	    { 23, 109, Hex("17 6D 4D 00 00 00") },
	    { 23, 133, Hex("17 85 01 02 F4 01 00 00") },
	    { 23, 140, Hex("17 8C 01 04 0C 2C 01") },
	    { 23, 172, Hex("17 AC 01 06") },
	    { 23, 174, Hex("17 AE 05") },
	});
	// Swaps in the other form of both texts. The sub-codes stay 140 and 172; the leading bytes 03
	// and 02 come from the builders.
	state.purse = BuildPurseSilverText(3, 1, 20000);
	state.puppet = BuildPuppetTakeText();
	CheckSends({ { 23, 140, Hex("17 8C 03 01 20 4E 00 00") }, { 23, 172, Hex("17 AC 02") } });
}

// A purchase is sent once, as prepared for it; a menu that prepared none sends
// nothing rather than the purchase window's last request again.
TEST_F(StallMessages, ItemStallPurchaseIsNotRepeated)
{
	connect.SendMessage(MsgKind::Item, ItemSub::BuyFromItemStall);
	connect.SendMessage(MsgKind::Item, ItemSub::BuyFromItemStall);
	EXPECT_EQ(sink.bodies.size(), 1u);
}

// The warehouse window clears its marks after the call.
TEST_F(StallMessages, WarehouseMarksAreTakenByTheirCall)
{
	CheckSends({ { 23, 34, Hex("17 22 03 11") }, { 23, 35, Hex("17 23 03 11") }, { 23, 40, Hex("17 28 01 32") } });
	// Sub-codes 34 and 35 take the marks once apiece. The sale message 40 reads its cells from
	// SaleCellList and must leave the count at 2.
	EXPECT_EQ(state.wareTaken, 2);
}

TEST_F(StallMessages, EmptyMarkedListsSendNothingButAnEmptyStallStillOpens)
{
	state.wareSlots.clear();
	state.secondList.clear();
	// The name and the byte after it stay set, so the stall still has a header to send: 04
	// 53686F70 01 with no entries behind it.
	state.itemStall.entries.clear();
	CheckSends({
	    { 23, 34, "" },
	    { 23, 35, "" },
	    { 23, 29, "" },
	    { 23, 30, Hex("17 1E 04 53686F70 01") },
	});
}

} // namespace
} // namespace orvel::net
