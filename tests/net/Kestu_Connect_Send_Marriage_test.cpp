// Tests of the marriage messages (kind 45).
#include <utility>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Marriage.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks kind 45 bodies, and the two conditions that hold a message back: no pending proposal, or
// a zero marry token. The fake keeps those two as settable fields and answers the rest with
// constants whose bytes are easy to spot. Rows in one CheckSends table run against the same fake,
// so an earlier row can use up state that a later one reads.
class FakeMarriage : public MarriageSendState {
public:
	// Hands the target over and leaves nullopt behind, so the sub-code 1 row can succeed once per
	// fake unless proposal is set again.
	std::optional<std::int32_t> TakeProposalTarget() override { return std::exchange(proposal, std::nullopt); }
	std::int32_t MarryToken() override { return token; }
	std::int32_t PlayerId() override { return 0x01020304; }
	CouplePair WeddingPair() override { return { 5, 6 }; }
	CouplePair DivorcePair() override { return { 7, 8 }; }
	CashGiftFields CashGift() override { return { 0x11, 2147483647 }; }
	std::string EventInputText() override { return "ok"; }
	// The first text goes after its length byte and the second runs to the end of the body: 02 42
	// 6F, then 68 69.
	SpouseMailFields SpouseMail() override { return { "Bo", "hi" }; }

	std::optional<std::int32_t> proposal = 0x0A0B;
	std::int32_t token = 9;
};

class MarriageMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().marriage = &state;
	}
	FakeMarriage state;
};

TEST_F(MarriageMessages, MarriageBodies)
{
	// For sub-codes 9, 11 and 12 the param becomes the last byte; 11 and 12 put two four-byte ids
	// before it.
	CheckSends({
	    { 45, 1, Hex("2D 01 0B 0A 00 00") },
	    { 45, 2, Hex("2D 02 11 00 00 00 FF FF FF 7F") },
	    { 45, 3, Hex("2D 03") },
	    { 45, 4, Hex("2D 04") },
	    { 45, 5, Hex("2D 05 6F 6B") },
	    { 45, 6, Hex("2D 06 04 03 02 01 02 42 6F 68 69") },
	    { 45, 7, Hex("2D 07") },
	    { 45, 8, Hex("2D 08 04 03 02 01") },
	    { 45, 9, Hex("2D 09 01"), 1 },
	    { 45, 9, Hex("2D 09 00"), 0 },
	    { 45, 10, Hex("2D 0A") },
	    { 45, 11, Hex("2D 0B 05 00 00 00 06 00 00 00 01"), 1 },
	    { 45, 12, Hex("2D 0C 07 00 00 00 08 00 00 00 00"), 0 },
	    { 45, 13, Hex("2D 0D") },
	    { 45, 14, Hex("2D 0E") },
	    { 45, 15, Hex("2D 0F") },
	    { 45, 100, Hex("2D 64") },
	    { 45, 16, "" },
	});
}

// A second call without a new choice proposes to nobody.
TEST_F(MarriageMessages, AProposalGoesOnlyWhenOneWasMade)
{
	CheckSends({ { 45, 1, Hex("2D 01 0B 0A 00 00") }, { 45, 1, "" } });
}

TEST_F(MarriageMessages, SpouseRequestsNeedASpouse)
{
	// A zero token blocks sub-codes 7 to 10, while 4 still goes out, so the check belongs to those
	// requests and not to the whole kind.
	state.token = 0;
	CheckSends({ { 45, 7, "" }, { 45, 8, "" }, { 45, 9, "", 1 }, { 45, 10, "" }, { 45, 4, Hex("2D 04") } });
}

} // namespace
} // namespace orvel::net
