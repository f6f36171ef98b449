// Tests of the castle editing, strategic map, city building and city shop
// messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Village.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Plays the client state that the builder reads through Sources().village. The fixed values differ
// from one getter to the next wherever a mix-up could hide, so an expected byte can be traced to
// the getter that supplied it. The village and mill texts are members because tests change them
// between sends.
class FakeVillage : public VillageSendState {
public:
	CastleEditorBytes CastleEditor() override { return { 1, 2 }; }
	std::uint8_t CastleEditWindowByte() override { return 3; }
	std::string CastleText() override { return Hex("04 05"); }
	std::string SummonText() override { return Hex("06 07 08"); }
	std::string VillageRequest() override { return village; }
	std::string TacticText() override { return Hex("0A"); }
	std::string RetreatText() override { return Hex("0B"); }
	// Packed little-endian as one byte, two words and a 32-bit integer: 9, 0x0102, 0x0304, -1
	// become 09 02 01 04 03 FF FF FF FF.
	VillageCard CardInUse() override { return { 9, 0x0102, 0x0304, -1 }; }
	std::uint8_t ThingSlot() override { return 14; }
	std::int32_t PlayerId() override { return 0x01020304; }
	std::string StructRequest() override { return Hex("0C 00 01"); }
	std::string StructChangeText() override { return Hex("0D"); }
	// The amount arrives as text and is cut to one byte on the wire: 300 is 0x012C, so the body
	// carries 2C, followed by the 5.
	MillFields Mill() override { return { millText, 5 }; }
	std::string ShopText() override { return BuildCityShopText(1, 2); }
	std::string SaleText() override { return BuildCityShopText(-1, 0); }

	std::string village = Hex("10 00 20 00");
	std::string millText = "300";
};

class VillageMessages : public testing::SendTest {
protected:
	// The base SetUp opens the send gate; without it no body would be queued and every non-empty
	// row would fail.
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().village = &state;
	}
	FakeVillage state;
};

TEST_F(VillageMessages, CastleAndStrategicMapBodies)
{
	CheckSends({
	    { 70, 4, Hex("46 04") },
	    { 70, 7, Hex("46 07") },
	    { 70, 8, Hex("46 08 01 02") },
	    { 70, 10, Hex("46 0A 03") },
	    { 70, 11, Hex("46 0B 04 05") },
	    { 70, 12, Hex("46 0C") },
	    { 70, 13, Hex("46 0D 06 07 08") },
	    { 70, 5, "" },
	    { 70, 6, "" },
	    { 70, 2, "" },
	    { 70, 14, "" },
	    { 90, 1, Hex("5A 01") },
	    { 90, 2, Hex("5A 02 10 00 20 00") },
	    { 90, 9, Hex("5A 09 10 00 20 00") },
	    { 90, 36, Hex("5A 24 10 00 20 00") },
	    { 90, 102, Hex("5A 66 10 00 20 00") },
	    { 90, 14, Hex("5A 0E") },
	    { 90, 21, Hex("5A 15 0A") },
	    { 90, 33, Hex("5A 21 0B") },
	    { 90, 37, Hex("5A 25 09 02 01 04 03 FF FF FF FF") },
	    { 90, 50, Hex("5A 32 0E") },
	    { 90, 103, Hex("5A 67 07"), 7 },
	    { 90, 0, "" },
	    { 90, 22, "" },
	    { 90, 38, "" },
	    { 90, 51, "" },
	    { 90, 104, "" },
	});
	// Emptied only after the table, whose kind 90 rows need the four bytes.
	state.village.clear();
	CheckSends({ { 90, 5, Hex("5A 05") } }); // a text left empty: the header alone
}

TEST_F(VillageMessages, CityBuildingAndShopBodies)
{
	CheckSends({
	    { 92, 1, Hex("5C 01 04 03 02 01") },
	    { 92, 11, Hex("5C 0B") },
	    { 92, 213, Hex("5C D5") },
	    { 92, 3, Hex("5C 03 0C 00 01") },
	    { 92, 44, Hex("5C 2C 0C 00 01") },
	    { 92, 200, Hex("5C C8 0C 00 01") },
	    { 92, 7, Hex("5C 07 0D") },
	    { 92, 32, Hex("5C 20 02"), 2 },
	    { 92, 43, Hex("5C 2B 2C 05") },
	    { 92, 0, "" },
	    { 92, 17, "" },
	    { 92, 34, "" },
	    { 92, 204, "" },
	    { 92, 251, "" },
	    { 93, 1, Hex("5D 01 01 00 00 00 02 00 00 00") },
	    { 93, 2, Hex("5D 02 FF FF FF FF 00 00 00 00") },
	    { 93, 3, "" },
	});
	// A mill text that is not a number must raise while the body is being built.
	state.millText = "x";
	EXPECT_THROW(connect.SendMessage(MsgKind::CityBuilding, CityBuildingSub::Restock), ConvertError);
	// Eleven is the length of the whole 90/37 body: two header bytes, then 1 + 2 + 2 + 4.
	EXPECT_EQ(EncodeVillageCard({}).size(), 11u);
}

} // namespace
} // namespace orvel::net
