// Tests of the assorted service messages (kind 94).
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Assorted.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks the bodies of kind 94, sub-code by sub-code, against a fake state. Some sub-codes are
// built from a small record of two bytes and a number, some take a ready text from a window, and a
// few use the parameter given with the send. The fake's values differ enough to show which field
// went where.
class FakeAssorted : public AssortedSendState {
public:
	// 0x101 is wider than the byte that is sent: the body of 94/1 carries its low byte, 01.
	AssortedBytes PetEggPets() override { return { 0x101, 2, 0 }; }
	AssortedBytes MagicBottle() override { return { 3, 4, 0 }; }
	// Follows the second byte of the magic bottle record, so 94/3 reads 04 05 06 after its header.
	std::string BottleRefillText() override { return Hex("05 06"); }
	AssortedBytes LuckyStar() override { return { 7, 8, 0 }; }
	AssortedBytes MagicSpar() override { return { 9, 10, 0 }; }
	// Here the number is sent and the second byte is not: 0B, then 04 03 02 01. The record of 94/9
	// sends both bytes and its number.
	AssortedBytes SkillTreeView() override { return { 11, 0, 0x01020304 }; }
	AssortedBytes SkillNpcView() override { return { 12, 13, -1 }; }
	std::uint8_t PlayerMenuByte() override { return 14; }
	std::string WindowText(AssortedSub sub) override
	{
		if (sub == AssortedSub::TradeLock) return lock;
		// Answers with the sub-code itself, so a body such as 5E 0B 0B proves that the window was
		// asked for the right one.
		return std::string(1, static_cast<char>(sub));
	}

	std::string lock = BuildTradeLockQuery();
};

class AssortedMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().assorted = &state;
	}
	FakeAssorted state;
};

TEST_F(AssortedMessages, AssortedBodies)
{
	CheckSends({
	    { 94, 1, Hex("5E 01 01 02") },
	    { 94, 2, Hex("5E 02 03 04") },
	    { 94, 3, Hex("5E 03 04 05 06") },
	    { 94, 4, Hex("5E 04 07 08") },
	    { 94, 5, Hex("5E 05") },
	    { 94, 6, Hex("5E 06") },
	    { 94, 7, Hex("5E 07 09 0A") },
	    { 94, 8, Hex("5E 08 0B 04 03 02 01") },
	    { 94, 9, Hex("5E 09 0C 0D FF FF FF FF") },
	    { 94, 10, Hex("5E 0A 0A") },
	    { 94, 11, Hex("5E 0B 0B") },
	    { 94, 12, Hex("5E 0C 2A 00 00 00"), 42 },
	    { 94, 13, Hex("5E 0D 0D") },
	    { 94, 14, Hex("5E 0E 0E") },
	    { 94, 15, Hex("5E 0F 0F") },
	    { 94, 16, Hex("5E 10 01") }, // asking for the lock state: exactly three bytes
	    { 94, 17, Hex("5E 11 11") },
	    { 94, 18, Hex("5E 12 05"), 0x105 },
	    { 94, 19, Hex("5E 13 13") },
	    { 94, 20, Hex("5E 14 14") },
	    { 94, 21, Hex("5E 15 15") },
	    { 94, 22, Hex("5E 16") },
	    { 94, 27, Hex("5E 1B 1B") },
	    { 94, 28, Hex("5E 1C") },
	    { 94, 0, "" },
	    { 94, 23, "" },
	    { 94, 24, "" },
	    { 94, 29, "" },
	});
	// Nine flags follow the leading 02, one byte for each, and the true ones at positions 0, 2 and
	// 8 must show as 01 in those places.
	const bool options[kTradeLockFlags] = { true, false, true, false, false, false, false, false, true };
	state.lock = BuildTradeLockOptions(options);
	CheckSends({ { 94, 16, Hex("5E 10 02 01 00 01 00 00 00 00 00 01") } });
	EXPECT_EQ(test::ToHex(BuildAssortedGiftText(-2, 1)), "FE FF FF FF 01");
	EXPECT_EQ(test::ToHex(BuildRidePetExpText(1, 2, 3)), "01 02 03 00 00 00");
}

} // namespace
} // namespace orvel::net
