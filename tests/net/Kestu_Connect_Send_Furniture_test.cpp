// Tests of the home furniture messages (kind 62).
#include <utility>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Furniture.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks the bodies of kind 62 for placing furniture, its windows, stalls, beds and machines. Much
// of the state is one shared request record and one shared request text, which tests rewrite
// between sends because several sub-codes read them differently. Most sends yield at most one
// body, but the bed messages yield a series, and an index outside its table throws with nothing
// queued.
class FakeFurniture : public FurnitureSendState {
public:
	FurnitureRequest Request() override { return request; }
	// The number depends on the index, so a body reveals which index was looked up.
	std::uint16_t FurnitureNoAt(std::int32_t index) override { return static_cast<std::uint16_t>(0x100 + index); }
	FurnitureStoreMove StoreTake() override { return { 3, 4, 5 }; }
	std::uint16_t GarageStoreNo() override { return 0x0607; }
	std::string DoorPlateText() override { return "Home"; }
	std::uint8_t PianoKey() override { return 7; }
	std::int32_t MusicTrack() override { return track; }
	std::vector<std::string> MusicTrackList() override { return { "a.mp3", "song" }; }
	std::int32_t TransmitChoice() override { return 0x102; }
	// One more than the number asked for: 62/66 with number 130 sends 82 00 and then 83.
	std::uint8_t FurnitureRecordState(std::uint16_t no) override { return static_cast<std::uint8_t>(no + 1); }
	// The text is built at the call, so setting stallSlot later adds the slot byte at the end.
	// 62/21 is sent without it and 62/24 with 06.
	std::string StallInFurBody() override { return BuildStallItemInFurText(1, 0x0203, 4, 5, 100, stallSlot); }
	std::string ReqBody() override { return reqBody; }
	std::string SellEggMachineBody() override { return BuildFurnitureTwoBytesText(9, 1, 2); }
	EggMachineBuyFields EggMachineBuy() override { return { 0x0A, 50 }; }
	std::string BuyEggMachineBody() override { return BuildEggMachineOpenText(0x0B, 0x0C); }
	std::uint8_t EquipFormUseSlot() override { return 17; }
	std::string CupboardBody() override { return BuildFurnitureTwoBytesText(2, 30, 4); }
	std::uint16_t BedFurnitureNo() override { return 0x0102; }
	std::vector<std::uint8_t> BedEntries() override { return bed; }
	std::string CarCaseBody() override { return BuildFurnitureByteText(3, 6); }
	std::uint16_t CarCaseFurnitureNo() override { return 0x0D; }
	std::string ApronBody() override { return BuildApronStopText(4, 0); }
	std::uint16_t ApronFurnitureNo() override { return 0x0E; }
	FurnitureIceBox IceBox() override { return { 0x105, 2, 3 }; }
	// Hands out the text and leaves an empty one behind, as a window does that clears its tail. A
	// second send in a row then has just the header and the parameter.
	std::string TakeStallCaseBody() override { return std::exchange(stallCase, {}); }

	// 0x0120 shows the width of its field: 62/1, 62/10 and 62/11 send the low byte 20, others such
	// as 62/2 the whole word 20 01. The 100 and -2 are signed 32-bit numbers.
	FurnitureRequest request { 0x11223344, 5, 0x0109, 100, -2, 1, 1, 0x0120, 0x0203, 0x0101, 1, 1, 14 };
	// An index into the two-name list. 62/61 sends it as a 32-bit number, followed by the name it
	// points to without a length: 01 00 00 00, then "song".
	std::int32_t track = 1;
	std::optional<std::uint8_t> stallSlot;
	std::string reqBody = BuildFurnitureWordText(0x0304);
	// The 0 ends the list, so the 4 after it must not be sent.
	std::vector<std::uint8_t> bed { 1, 2, 0, 4 };
	std::string stallCase = Hex("0A 0B");
};

class FurnitureMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().furniture = &state;
	}
	FakeFurniture state;
};

TEST_F(FurnitureMessages, PlacingMovingAndUsingPieces)
{
	CheckSends({
	    { 62, 1, Hex("3E 01 20 64 00 00 00 FE FF FF FF 01 00 00 00 01") }, // the bag slot is one byte
	    { 62, 2, Hex("3E 02 20 01") },
	    { 62, 3, Hex("3E 03 20 01 64 00 00 00 FE FF FF FF 01 00 00 00 01") },
	    { 62, 5, Hex("3E 05 20 01 03 02") },
	    { 62, 6, Hex("3E 06 20 01 03 02") },
	    { 62, 9, Hex("3E 09 03 04 05 07 06") },
	    { 62, 10, Hex("3E 0A 20") },
	    { 62, 11, Hex("3E 0B 20") },
	    { 62, 12, Hex("3E 0C 20 01 03 02 07 06") },
	    { 62, 14, Hex("3E 0E 20 01") },
	    { 62, 45, Hex("3E 2D") },
	    { 62, 46, Hex("3E 2E 486F6D65") },
	    { 62, 50, Hex("3E 32") },
	    { 62, 53, Hex("3E 35 01 01") },
	    { 62, 54, Hex("3E 36 05 8B 98 09 0E") },
	    { 62, 56, Hex("3E 38") },
	    { 62, 57, Hex("3E 39 07") },
	    { 62, 60, Hex("3E 3C") },
	    { 62, 61, Hex("3E 3D 01 00 00 00 736F6E67") },
	    { 62, 62, Hex("3E 3E 0A 01"), 0x10A },
	    { 62, 63, Hex("3E 3F 20 01") },
	    { 62, 64, Hex("3E 40 20 01") },
	    { 62, 65, Hex("3E 41 20 01 02") },
	});
	// The last number 62/66 accepts; 131 is refused in the test of the indexes.
	state.request.reqNo = 130;
	CheckSends({ { 62, 66, Hex("3E 42 82 00 83") } });
}

TEST_F(FurnitureMessages, FurnitureWindows)
{
	// The parameter of 62/52 selects the form: 1 sends the low byte of the piece and both other
	// values, 05 02 03, and 2 drops the last one. A 3 is no valid choice there, while 62/58 simply
	// passes it on.
	CheckSends({
	    { 62, 21, Hex("3E 15 01 00 03 02 04 05 64 00 00 00") },
	    { 62, 22, Hex("3E 16 04 03") },
	    { 62, 25, Hex("3E 19 04 03") },
	    { 62, 31, Hex("3E 1F 09 00 01 02") },
	    { 62, 32, Hex("3E 20 09 00 01 02") },
	    { 62, 35, Hex("3E 23 09 00 01 02") },
	    { 62, 33, Hex("3E 21 44 33 22 11 0A 00 32 00 00 00") },
	    { 62, 36, Hex("3E 24 0B 00 0C 00 00 00") },
	    { 62, 34, Hex("3E 22 11") },
	    { 62, 41, Hex("3E 29 02 00 1E 04") },
	    { 62, 42, Hex("3E 2A 02 00 1E 04") },
	    { 62, 47, Hex("3E 2F 03 00 06") },
	    { 62, 48, Hex("3E 30 03 00 06") },
	    { 62, 51, Hex("3E 33 0D 00") },
	    { 62, 49, Hex("3E 31 04 00 00 00 00 00 00 00 00 00") },
	    { 62, 55, Hex("3E 37 0E 00") },
	    { 62, 52, Hex("3E 34 01 05 02 03"), 1 },
	    { 62, 52, Hex("3E 34 02 05 02"), 2 },
	    { 62, 52, "", 3 },
	    { 62, 58, Hex("3E 3A 03 0A 0B"), 3 },
	});
	state.stallSlot = 6;
	// The same request text serves 62/22 and 62/25 as a bare word above and the stall messages
	// here in a longer form. The sender copies it unchanged after the header, so the text must be
	// set to fit the sub-code before sending.
	state.reqBody = BuildFurnitureStallBuyText(0x11, 2, 3, 0x0405, 0x01020304);
	CheckSends({
	    { 62, 24, Hex("3E 18 01 00 03 02 04 05 64 00 00 00 06") },
	    { 62, 23, Hex("3E 17 11 00 00 00 02 00 03 05 04 04 03 02 01") },
	    { 62, 26, Hex("3E 1A 11 00 00 00 02 00 03 05 04 04 03 02 01") },
	});
	state.reqBody = BuildFurnitureStallValueText(0x11, 2, 3, -1);
	CheckSends({ { 62, 59, Hex("3E 3B 11 00 00 00 02 00 03 FF FF FF FF") } });
}

TEST_F(FurnitureMessages, BedSendsOneMessagePerEntryUpToTheFirstEmpty)
{
	// One body for each entry: the furniture number 02 01, then the entry. Entries 1 and 2 go out
	// and the series stops at the 0.
	connect.SendMessage(MsgKind::Furniture, FurnitureSub::BedPut);
	EXPECT_EQ(SentHex(), Expect({ Hex("3E 2B 02 01 01"), Hex("3E 2B 02 01 02") }));
	sink.bodies.clear();
	// Three filled entries with no 0 to stop at, so it is the limit of two for taking out that
	// ends the series.
	state.bed = { 1, 2, 3 };
	connect.SendMessage(MsgKind::Furniture, FurnitureSub::BedTake);
	EXPECT_EQ(sink.bodies.size(), 2u); // at most two come out
	sink.bodies.clear();
	// Twelve equal entries: repeats are not merged, and putting in stops at ten bodies.
	state.bed.assign(12, 9);
	connect.SendMessage(MsgKind::Furniture, FurnitureSub::BedPut);
	EXPECT_EQ(sink.bodies.size(), 10u);
}

TEST_F(FurnitureMessages, IndexesOutsideTheirTablesSendNothing)
{
	// The list has two names, so 2 is the first index past its end; -1 is refused as well.
	state.track = 2;
	EXPECT_THROW(connect.SendMessage(MsgKind::Furniture, FurnitureSub::MusicTrack), RangeError);
	state.track = -1;
	EXPECT_THROW(connect.SendMessage(MsgKind::Furniture, FurnitureSub::MusicTrack), RangeError);
	// Two different fields are bounded at the same point: the pointed index for the game and the
	// request number for use with state. Each refuses 131.
	state.request.pointedIndex = 131;
	EXPECT_THROW(connect.SendMessage(MsgKind::Furniture, FurnitureSub::TvGame), RangeError);
	state.request.reqNo = 131;
	EXPECT_THROW(connect.SendMessage(MsgKind::Furniture, FurnitureSub::UseWithState), RangeError);
	// Checked once after the four refused sends, since none of them may have queued a body.
	EXPECT_TRUE(sink.bodies.empty());
	CheckSends(
	    { { 62, 0, "" }, { 62, 4, "" }, { 62, 7, "" }, { 62, 8, "" }, { 62, 13, "" }, { 62, 40, "" }, { 62, 67, "" } });
}

// The stall case window clears its tail after the call.
TEST_F(FurnitureMessages, StallCaseTailGoesOnce)
{
	CheckSends({ { 62, 58, Hex("3E 3A 01 0A 0B"), 1 }, { 62, 58, Hex("3E 3A 01"), 1 } });
}

TEST(FurnitureTvGame, ChoiceLinesToActionCodes)
{
	// The position is the line chosen and the value is the code sent for it. The values are all
	// different, so two swapped lines would be noticed.
	const int codes[] = { 9, 8, 6, 14, 16, 7, 19, 37 };
	for (int i = 0; i < 8; ++i)
		EXPECT_EQ(TvGameActionCode(i), codes[i]) << i;
	// A line on either side of the eight gives 0 and does not throw, unlike the table indexes
	// above.
	EXPECT_EQ(TvGameActionCode(8), 0);
	EXPECT_EQ(TvGameActionCode(-1), 0);
}

} // namespace
} // namespace orvel::net
