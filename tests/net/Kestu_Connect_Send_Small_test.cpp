// Tests of the small window requests, prepared texts and map-change messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Small.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks the bodies of kinds 5, 8 and 12, most of which are a header with at most one short field
// or text. The fake is constant, so the table's rows do not affect one another. The attribute
// points text has a layout of its own and is also tested directly through its builder and encoder.
class FakeSmall : public SmallSendState {
public:
	std::uint8_t FriendOnlineState() override { return 2; }
	std::string BookCaseText() override { return "case"; }
	std::string BookDeskText() override { return ""; }
	std::uint8_t TimeEffectFirstSwitch() override { return 1; }
	// Above 1 on purpose: the byte arrives as 81, so it is not reduced to 0 or 1.
	std::uint8_t TimeEffectSecondSwitch() override { return 0x81; }
	std::uint8_t SystemMenuChoice() override { return 3; }
	// A one-character text, sent as the single byte 05 without a length.
	std::string SkillRecordCode() override { return std::string(1, '\x05'); }
	std::string AttributePointsText() override { return BuildAttributePointsText({ 0, 0, 3, 0, 0 }); }
	std::string DebugCommandText() override { return "go"; }
};

TEST(SmallEncoders, AttributePointsText)
{
	// The second byte counts the nonzero values, so five zeros leave just 00 00.
	EXPECT_EQ(test::ToHex(BuildAttributePointsText({ 0, 0, 0, 0, 0 })), "00 00");
	// Zero values are skipped and each other one goes as a code byte plus four bytes: 1 becomes 1C
	// 01 00 00 00, and -2 becomes 1E FE FF FF FF.
	EXPECT_EQ(test::ToHex(BuildAttributePointsText({ 1, 0, 0, 0, -2 })), "00 02 1C 01 00 00 00 1E FE FF FF FF");
	EXPECT_EQ(
	    test::ToHex(EncodePreparedText(PreparedTextSub::AttributePoints, BuildAttributePointsText({ 0, 0, 3, 0, 0 }))),
	    "08 01 00 01 1B 03 00 00 00");
}

class SmallMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().small = &state;
	}
	FakeSmall state;
};

TEST_F(SmallMessages, EverySubCodeReadsItsField)
{
	// Sub-codes 13 and 21 lie inside the used range of kind 5 yet send nothing, as do those just
	// outside it.
	CheckSends({
	    { 5, 7, Hex("05 07 02") },
	    { 5, 8, Hex("05 08") },
	    { 5, 9, Hex("05 09 63 61 73 65") },
	    { 5, 10, Hex("05 0A 63 61 73 65") },
	    { 5, 11, Hex("05 0B") }, // empty book text still sends the header
	    { 5, 12, Hex("05 0C") },
	    { 5, 14, Hex("05 0E 01") },
	    { 5, 15, Hex("05 0F") },
	    { 5, 16, Hex("05 10") },
	    { 5, 17, Hex("05 11 03") },
	    { 5, 18, Hex("05 12 05") },
	    { 5, 19, Hex("05 13") },
	    { 5, 20, Hex("05 14 81") },
	    { 5, 22, Hex("05 16") },
	    { 5, 0, "" },
	    { 5, 13, "" },
	    { 5, 21, "" },
	    { 5, 23, "" },
	    { 8, 1, Hex("08 01 00 01 1B 03 00 00 00") },
	    { 8, 2, Hex("08 02 67 6F") },
	    { 8, 0, "" },
	    { 8, 3, "" },
	    { 12, 1, Hex("0C 01") },
	    { 12, 0, "" },
	    { 12, 2, "" },
	});
}

} // namespace
} // namespace orvel::net
