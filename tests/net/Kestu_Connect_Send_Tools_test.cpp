// Tests of the game-master, monitor, debug, building test, transport, player
// request and battle party messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Tools.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Source for the tool, transport, request and party messages. The two ids have different bytes, so
// a body shows which one was used and in what order.
class FakeTools : public ToolsSendState {
public:
	std::int32_t GmTarget() override { return 0x0A; }
	std::int32_t PlayerId() override { return 0x01020304; }
	std::int32_t GmRecordIndex() override { return recordIndex; }
	// Builds the record from the index asked for, so the body proves which one was read: 1500
	// appears as DC 05. The 1.0 is sent as an eight-byte double, 00 00 00 00 00 00 F0 3F.
	GmRecord GmRecordAt(std::int32_t index) override { return { static_cast<std::uint16_t>(index), -1, 1.0, "ok" }; }
	std::string MonitorText() override { return monitor; }
	std::string DebugMenuText() override { return "\x07"; }
	std::string BuildingTestText() override { return Hex("01 02"); }
	std::int32_t TransportItemNo() override { return transportItem; }
	// The transport message is sent when the item's variant equals this kind; 48017 fits, and the
	// items in TransportNeedsTheMatchingItem do not.
	std::uint8_t RequiredTransportKind() override { return 2; }
	std::uint8_t PlayerRequestByte() override { return 42; }
	std::string PartyText() override { return "\x01"; }
	std::string PartyOrderText() override { return Hex("03 00 01"); }
	std::string ReviewText() override { return Hex("05 00"); }
	std::string SummonText() override { return Hex("09"); }

	// The highest index the record message accepts; 1501 raises.
	std::int32_t recordIndex = 1500;
	std::string monitor = "\x03";
	std::int32_t transportItem = 48017;
};

class ToolMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().tools = &state;
	}
	FakeTools state;
};

TEST_F(ToolMessages, ToolBodies)
{
	// Both monitor rows send the same text behind whatever sub-code was passed. For kind 86, five
	// sub-codes carry a prepared text, and the others listed, 40 included, send just the two
	// leading bytes.
	CheckSends({
	    { 199, 1, Hex("C7 01 0A 00 00 00 04 03 02 01") },
	    { 199, 3, Hex("C7 03 04 03 02 01 DC 05 FF FF FF FF 000000000000F03F 6F6B") },
	    { 199, 2, "" },
	    { 200, 201, Hex("C8 C9 03") },
	    { 200, 7, Hex("C8 07 03") },
	    { 67, 1, Hex("43 01 07") },
	    { 67, 2, "" },
	    { 89, 200, Hex("59 C8 01 02") },
	    { 89, 201, Hex("59 C9 01 02") },
	    { 89, 2, "" },
	    { 69, 5, Hex("45 05") },
	    { 77, 9, Hex("4D 2A") }, // the player's value where the sub-code would stand
	    { 86, 11, Hex("56 0B 01") },
	    { 86, 13, Hex("56 0D 01") },
	    { 86, 12, Hex("56 0C 03 00 01") },
	    { 86, 15, Hex("56 0F 05 00") },
	    { 86, 16, Hex("56 10 09") },
	    { 86, 2, Hex("56 02") },
	    { 86, 14, Hex("56 0E") },
	    { 86, 17, Hex("56 11") },
	    { 86, 40, Hex("56 28") },
	});
	// An empty monitor text does not suppress the message: kind and sub-code still go out.
	state.monitor.clear();
	CheckSends({ { 200, 2, Hex("C8 02") } });
}

TEST_F(ToolMessages, TransportNeedsTheMatchingItem)
{
	// Variants 1 and 3 lie on either side of the required 2, and 12345 is not a matching item at
	// all; none of them may send.
	for (std::int32_t item : { 48013, 48018, 12345 }) {
		state.transportItem = item;
		CheckSends({ { 69, 5, "" } });
	}
	EXPECT_EQ(TransportItemVariant(48013), 1);
	EXPECT_EQ(TransportItemVariant(48018), 3);
}

TEST_F(ToolMessages, GmRecordOutsideTheTableSendsNothing)
{
	state.recordIndex = 1501;
	// The index is checked before a body is queued, so the failed call leaves the sink empty.
	EXPECT_THROW(connect.SendMessage(MsgKind::GameMaster, GameMasterSub::Record), RangeError);
	EXPECT_TRUE(sink.bodies.empty());
}

// Four parts of 0 to 255 are an address; a missing, non-numeric or too large part is an
// error the window reports, an empty part (two dots together) stops without a word.
TEST(ToolMonitorAddress, DottedPartsOfAtMost255)
{
	using O = MonitorAddress::Outcome;
	struct Case {
		const char *text;
		O outcome;
		std::array<std::uint8_t, 4> parts;
	};
	// A fifth part is ignored. The place of an empty part matters: a dot at the very end counts as
	// a missing part and is Invalid, while an empty part at the start or in the middle is Empty.
	for (const Case &c : {
	         Case { "192.168.0.1", O::Parsed, { 192, 168, 0, 1 } },
	         Case { "1.20.0.255", O::Parsed, { 1, 20, 0, 255 } },
	         Case { "1.2.3.4.5", O::Parsed, { 1, 2, 3, 4 } },
	         Case { "192.168.0", O::Invalid, {} },
	         Case { "300.1.1.1", O::Invalid, {} },
	         Case { "1.2.3.256", O::Invalid, {} },
	         Case { "a.b.c.d", O::Invalid, {} },
	         Case { "1.2.3.", O::Invalid, {} },
	         Case { "", O::Invalid, {} },
	         Case { "192..0.1", O::Empty, {} },
	         Case { ".1.2.3", O::Empty, {} },
	     }) {
		const MonitorAddress address = ParseMonitorAddress(c.text);
		EXPECT_EQ(address.outcome, c.outcome) << c.text;
		// The parts are compared after a successful parse alone; what they hold otherwise is not
		// fixed by this test.
		if (c.outcome == O::Parsed) {
			EXPECT_EQ(address.parts, c.parts) << c.text;
		}
	}
}

} // namespace
} // namespace orvel::net
