// Tests of the marriage messages (kind 45).
#include <utility>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Marriage.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

class FakeMarriage : public MarriageSendState {
public:
	std::optional<std::int32_t> TakeProposalTarget() override { return std::exchange(proposal, std::nullopt); }
	std::int32_t MarryToken() override { return token; }
	std::int32_t PlayerId() override { return 0x01020304; }
	CouplePair WeddingPair() override { return { 5, 6 }; }
	CouplePair DivorcePair() override { return { 7, 8 }; }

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
	CheckSends({
	    { 45, 1, Hex("2D 01 0B 0A 00 00") },
	    { 45, 2, Hex("2D 02") },
	    { 45, 4, Hex("2D 04") },
	    { 45, 8, Hex("2D 08 04 03 02 01") },
	    { 45, 9, Hex("2D 09 01"), 1 },
	    { 45, 9, Hex("2D 09 00"), 0 },
	    { 45, 11, Hex("2D 0B 05 00 00 00 06 00 00 00 01"), 1 },
	    { 45, 12, Hex("2D 0C 07 00 00 00 08 00 00 00 00"), 0 },
	    { 45, 13, Hex("2D 0D") },
	    { 45, 14, Hex("2D 0E") },
	    { 45, 15, Hex("2D 0F") },
	    { 45, 3, "" },
	    { 45, 10, "" },
	    { 45, 16, "" },
	});
}

// A call with no proposal pending (the wedding invitation's) proposes to nobody.
TEST_F(MarriageMessages, AProposalGoesOnlyWhenOneWasMade)
{
	CheckSends({ { 45, 1, Hex("2D 01 0B 0A 00 00") }, { 45, 1, "" } });
}

TEST_F(MarriageMessages, CoupleRequestsNeedTheMarriageToken)
{
	state.token = 0;
	CheckSends({ { 45, 8, "" }, { 45, 9, "", 1 } });
}

} // namespace
} // namespace orvel::net
