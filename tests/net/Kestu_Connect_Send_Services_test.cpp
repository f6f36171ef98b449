// Tests of the item service and crafting messages of kind 23.
#include <utility>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Services.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks the bodies of kind 23, whose sub-codes cover many item windows. Some fake answers are
// field structs that the send step encodes, others are texts made by the real Build functions, and
// the compound text is a whole body with its header included. The Take methods clear what they
// return, so repeating a row gives different bytes. Separate tests call two builders directly and
// cover input that cannot be sent.
class FakeServices : public ItemServiceSendState {
public:
	std::string CompoundBody() override { return compound; }
	// The count is passed as text and converted while sending: "0" goes as 1, "12" as 0C 00, and
	// "many" throws ConvertError.
	MakeRequest MakeFields() override { return { 0x0203, countText }; }
	// Values above one byte show the truncation: 0x1FF goes as FF and 0x101 as 01. Sub-code 150
	// sends the fifth field, sub-code 38 leaves it out.
	DyeFields DyeWindowFields() override { return { 4, 0x1FF, 2, 3, 0x101 }; }
	ItemToolFields TakeRepairFields() override { return std::exchange(repair, {}); }
	PlierFields TakePlierWindowFields() override
	{
		// The copy has to be taken before the slot is cleared, or the first body would already
		// carry 00. The other two fields stay, so a second send gives 00 0A 02.
		const PlierFields fields = plier;
		plier.itemSlot = 0;
		return fields;
	}
	std::string EnhanceRequest() override { return Hex("01 02 03"); }
	ItemToolFields TakeEnhanceRecoverFields() override { return std::exchange(recover, {}); }
	PotentialFields PotentialWindowFields() override { return { 2, 5 }; }
	// The first field is cut to 16 bits, 0x12345 becoming 45 23, and the last to 8 bits, 0x10F
	// becoming 0F.
	PotentialRestoreFields PotentialRestoreWindowFields() override { return { 0x12345, 3, 0x10F }; }
	SewingFields SewingKitFields() override { return { 20, 0x201, 3 }; }
	std::string PackingRequest() override { return BuildToolItemText(14, 1); }
	std::string OvenRequest() override
	{
		const CookingCell cells[] = { { 0x0102, 3, 4 } };
		// Yields 01, the cell as 02 01 03 04, then the last argument as 06 05.
		return BuildOvenText(1, cells, 0x0506);
	}
	std::string WasherRequest() override { return washer; }
	// The middle number takes four bytes: 300 is 2C 01 00 00.
	std::string BalanceRequest() override { return BuildTransfusionText(2, 300, 1); }
	std::string CopyRequest() override { return BuildToolItemText(0x105, 6); }
	std::string RestoreRequest() override { return BuildToolItemText(7, 8); }
	std::string BodyOffRequest() override { return BuildBodyPartText(3, 0x0102, 0x0304); }
	ForageFields ForageWindowFields() override { return { 1, 2, 0x0304, 5, 6 }; }
	// The third field is not sent for this sub-code; the body ends after 09.
	ItemToolFields ReferMaterialFields() override { return { 0x0A0B, 9, 0 }; }

	std::string compound;
	std::string countText = "0";
	std::string washer;
	ItemToolFields repair { 0x0506, 7, 8 };
	PlierFields plier { 9, 10, 2 };
	ItemToolFields recover { 0x3039, 11, 12 };
};

class ServiceMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().itemService = &state;
		const CompoundMaterial materials[] = { { 3, 10 }, { 4, 20 } };
		// Gives 01, the material count 02, a zero each for the absent catalyst and book, then the
		// pairs 03 0A and 04 14.
		state.compound = BuildCompoundBody(1, std::nullopt, std::nullopt, materials);
	}
	FakeServices state;
};

TEST_F(ServiceMessages, ServiceBodies)
{
	CheckSends({
	    { 23, 14, Hex("17 0E 01 02 00 00 03 0A 04 14") }, // no catalyst: 0 and 0, never nothing
	    { 23, 152, Hex("17 98 03 02 01 00") }, // a count reading 0 goes as 1
	    { 23, 38, Hex("17 26 04 FF 02 03") },
	    { 23, 150, Hex("17 96 04 FF 02 03 01") },
	    { 23, 84, Hex("17 54 06 05 07 08") },
	    { 23, 86, Hex("17 56 09 0A 02") },
	    { 23, 135, Hex("17 87 01 02 03") },
	    { 23, 153, Hex("17 99 01 02 03") },
	    { 23, 159, Hex("17 9F 39 30 0B 0C") },
	    { 23, 131, Hex("17 83 02 05") },
	    { 23, 163, Hex("17 A3 45 23 03 0F") },
	    { 23, 105, Hex("17 69 02 14 01 03"), 2 },
	    { 23, 157, Hex("17 9D 01 0E 01"), 1 },
	    { 23, 164, Hex("17 A4 01 02 01 03 04 06 05") },
	    { 23, 165, Hex("17 A5") }, // a text nobody filled goes empty after the header
	    { 23, 169, Hex("17 A9 02 2C 01 00 00 01") },
	    { 23, 177, Hex("17 B1 05 06") },
	    { 23, 178, Hex("17 B2 07 08") },
	    { 23, 179, Hex("17 B3 03 02 01 04 03") },
	    { 23, 88, Hex("17 58 01 02 04 03 05 06") },
	    { 23, 103, Hex("17 67 0B 0A 09") },
	});
	state.countText = "12";
	CheckSends({ { 23, 152, Hex("17 98 03 02 0C 00") } });
}

// The repair and recovery windows clear their fields after the call, the plier
// window its item slot.
TEST_F(ServiceMessages, ClearedFieldsAreTakenByTheirCall)
{
	CheckSends({
	    { 23, 84, Hex("17 54 06 05 07 08") },
	    { 23, 84, Hex("17 54 00 00 00 00") },
	    { 23, 86, Hex("17 56 09 0A 02") },
	    { 23, 86, Hex("17 56 00 0A 02") },
	    { 23, 159, Hex("17 9F 39 30 0B 0C") },
	    { 23, 159, Hex("17 9F 00 00 00 00") },
	});
}

TEST(ServiceTexts, CompoundCatalystBookAndCookingCells)
{
	const CompoundMaterial one[] = { { 7, 1 } };
	// A present catalyst takes two bytes, 01 and 0C, where an absent one takes a single 00; book
	// 33 follows as 21.
	EXPECT_EQ(test::ToHex(BuildCompoundBody(0, 12, 33, one)), test::ToHex(Hex("17 0E 00 01 01 0C 21 07 01")));
	const CookingCell cells[] = { { 0x3039, 2, 0 }, { 1, 1, 9 } };
	// The leading 05 is the first argument, not a cell count: two cells follow, each with a
	// two-byte item and two single bytes.
	EXPECT_EQ(test::ToHex(BuildCookingText(5, cells)), test::ToHex(Hex("05 39 30 02 00 01 00 01 09")));
}

TEST_F(ServiceMessages, AnUnpreparedCompoundSendsNothing)
{
	// An empty compound text means no message, whereas the empty washer text above still sends its
	// header.
	state.compound.clear();
	CheckSends({ { 23, 14, "" } });
	state.countText = "many";
	EXPECT_THROW(connect.SendMessage(MsgKind::Item, ItemSub::MakeFromFormula), ConvertError);
}

} // namespace
} // namespace orvel::net
