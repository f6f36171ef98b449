// Tests of the skill study, emote, settings, message board, world entry, hot key,
// partner upgrade and cafe code messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Actions.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Sends messages by kind and sub-code and compares the exact bytes that leave. The fake state
// below supplies fixed values in place of the client's windows, and the fixture hangs it on the
// connection's sources, from which the senders read at the moment of sending. Tests can therefore
// change a field between two sends and see the next body change.
class FakeActions : public ActionsSendState {
public:
	std::string SkillStudyBody() override { return BuildSkillStudyText(0x0305, 2); }
	std::uint8_t EmoteNo() override { return 11; }
	std::uint8_t PlayerActionNo() override { return 22; }
	std::uint8_t SystemSwitch1() override { return 1; }
	std::uint8_t SystemSwitch2() override { return 0; }
	std::uint8_t SystemSwitch6() override { return 6; }
	std::uint8_t ChannelMask() override { return 5; } // channels 1 and 3
	std::string BoardEditorText() override { return "hey"; }
	// The message carries the index plus one as a 16-bit little-endian word: 4 goes out as 05 00
	// and -1, no selection, as 00 00.
	std::int32_t BoardSelectedIndex() override { return boardIndex; }
	// Sent as plain characters without a length, so an empty text leaves just the two header
	// bytes.
	std::string PeerAddress() override { return peerAddress; }
	std::string HotKeyBody() override { return BuildHotKeyText(3, 0x1234, 1, 2); }
	std::uint8_t UpgradeSlot() override { return 9; }
	std::string CafeCodeText() override { return "C1"; }

	std::int32_t boardIndex = 4;
	std::string peerAddress = "10.0.0.2";
};

class ActionMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().actions = &state;
	}
	FakeActions state;
};

TEST_F(ActionMessages, EverySubCode)
{
	CheckSends({
	    { 28, 1, Hex("1C 01 05 03 02") }, { 28, 5, "" }, { 28, 3, "" }, { 28, 13, "" }, { 32, 1, Hex("20 01 0B") },
	    { 32, 2, Hex("20 02 16") }, { 32, 3, Hex("20 03") }, { 32, 4, "" }, { 33, 1, Hex("21 01 01") },
	    { 33, 2, Hex("21 02 00") }, { 33, 3, Hex("21 03 05") }, { 33, 4, Hex("21 04 06") }, { 33, 0, "" },
	    { 33, 5, "" }, { 36, 1, Hex("24 01 68 65 79") }, { 36, 2, Hex("24 02 05 00") }, { 36, 3, "" },
	    { 37, 1, Hex("25 01 31 30 2E 30 2E 30 2E 32") }, { 37, 2, "" }, { 40, 1, Hex("28 01 03 34 12 01 02") },
	    { 40, 2, "" }, { 44, 1, Hex("2C 01 09") }, { 44, 0, "" }, { 55, 1, Hex("37 01 43 31") },
	    { 55, 7, Hex("37 07 43 31") }, // no sub-code test
	});
	state.peerAddress.clear();
	state.boardIndex = -1; // nothing selected
	CheckSends({ { 37, 1, Hex("25 01") }, { 36, 2, Hex("24 02 00 00") } });
	// One more makes 65536, which no longer fits the word. The send must throw instead of wrapping
	// to 0, which would read as no selection.
	state.boardIndex = 65535;
	// Emptied so that the check below speaks for the refused delete alone.
	sink.bodies.clear();
	EXPECT_THROW(connect.SendMessage(MsgKind::MessageBoard, MessageBoardSub::Delete), RangeError);
	EXPECT_TRUE(sink.bodies.empty());
}

} // namespace
} // namespace orvel::net
