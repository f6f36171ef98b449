// The bodies the timed-effect bar, the battle organisation and the small status windows
// send that need no client state: each built from its kind, sub-code and parameter.
#include <gtest/gtest.h>

#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

class EffectBarSendTest : public testing::SendTest { };

TEST_F(EffectBarSendTest, BodiesWithoutState)
{
	CheckSends({
	    { 5, 15, Hex("05 0f") },
	    { 5, 16, Hex("05 10") },
	    { 5, 19, Hex("05 13") },
	    { 15, 16, Hex("0f 10") },
	    { 19, 2, Hex("13 02") },
	    { 23, 79, Hex("17 4f") },
	    { 23, 110, Hex("17 6e 01"), 1 },
	    { 34, 1, Hex("22 01 01"), 1 },
	    { 70, 3, Hex("46 03") },
	    { 70, 4, Hex("46 04") },
	    { 70, 9, Hex("46 09") },
	    { 74, 3, Hex("4a 03 01"), 1 },
	    { 74, 4, Hex("4a 04") },
	    { 86, 14, Hex("56 0e") },
	    { 88, 21, Hex("58 15") },
	    { 90, 13, Hex("5a 0d") },
	    { 90, 14, Hex("5a 0e") },
	    { 92, 2, Hex("5c 02") },
	    { 92, 36, Hex("5c 24") },
	    { 92, 32, Hex("5c 20 01"), 1 },
	    { 94, 22, Hex("5e 16") },
	    { 94, 28, Hex("5e 1c") },
	});
}

} // namespace
} // namespace orvel::net
