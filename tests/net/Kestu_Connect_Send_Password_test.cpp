// Tests of the password and security code messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Password.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks kind 35 bodies, in which texts follow one another, each behind its own length byte. The
// fake returns short codes of different lengths, so a swapped or missing text changes the bytes.
// Only the four codes of sub-code 1 can be set by a test.
class FakePassword : public PasswordSendState {
public:
	std::array<std::string, 4> ChangePasswordTexts() override { return codes; }
	std::string SecondPasswordText1() override { return "ab"; }
	std::string SecondPasswordText2() override { return "c"; }
	std::string RefillNumberText() override { return "12"; }
	std::string RefillPasswordText() override { return "x"; }
	// A plain byte with no length before it; it closes the body after both refill texts.
	std::uint8_t RefillRewardChoice() override { return 4; }
	std::string TradeLockNewCode() override { return "code55"; }
	std::string TradeUnlockCode() override { return "code66"; }
	std::string ExchangeLockCode() override { return "old"; }
	// An empty new code still sends its length 00 after the old one.
	std::string ExchangeLockNewCode() override { return ""; }
	std::string ExchangeCancelCode() override { return "c8"; }

	std::array<std::string, 4> codes {};
};

class PasswordMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().password = &state;
	}
	FakePassword state;
};

TEST_F(PasswordMessages, EveryTextTravelsAfterItsLengthByte)
{
	// Sub-code 2 puts the param before the two texts, so its rows differ in the third byte alone.
	CheckSends({
	    { 35, 1, Hex("23 01 00 00 00 00") }, // four empty editors
	    { 35, 2, Hex("23 02 01 02 61 62 01 63"), 1 },
	    { 35, 2, Hex("23 02 02 02 61 62 01 63"), 2 },
	    { 35, 3, Hex("23 03 02 31 32 01 78 04") },
	    { 35, 5, Hex("23 05 06 63 6F 64 65 35 35") },
	    { 35, 6, Hex("23 06 06 63 6F 64 65 36 36") },
	    { 35, 7, Hex("23 07 03 6F 6C 64 00") },
	    { 35, 8, Hex("23 08 02 63 38") },
	    { 35, 9, Hex("23 09") },
	    { 35, 0, "" },
	    { 35, 4, "" },
	    { 35, 10, "" },
	    { 35, 255, "" },
	});
	// The empty third code keeps its place as 00, so the fourth is still read as the fourth.
	state.codes = { "a", "bb", "", "ccc" };
	CheckSends({ { 35, 1, Hex("23 01 01 61 02 62 62 00 03 63 63 63") } });
}

} // namespace
} // namespace orvel::net
