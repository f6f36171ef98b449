// Tests of the machine minigame, lobby game and item reset messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Machine.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks the exact bytes connect sends for message kinds 71 and 106. The fake answers each state
// query with a fixed or settable value, the fixture plugs it into connect.Sources(), and
// CheckSends compares one body per row of kind, sub-code, expected bytes and optional param. An
// empty expected body means nothing may be sent. Connect holds a pointer to the fake, so a field
// changed between two calls shows up in the next body.
class FakeMachine : public MachineGameSendState {
public:
	bool EggSecondPayment() override { return secondPayment; }
	CraneFields Crane() override { return crane; }
	// The offset pushes the value past one byte, so the body proves the truncation: doll 9 gives
	// 0x109 and travels as 09.
	std::int32_t DollValue(std::int32_t doll) override { return 0x100 + doll; }
	// Ties the byte to the sub-code asked for: 8 gives 108, sent as 6C.
	std::uint8_t GameByte(MachineGameSub sub) override { return static_cast<std::uint8_t>(sub) + 100; }
	bool EggFormFlag() override { return true; }
	MachineBytePair GameBytes(MachineGameSub sub) override { return { static_cast<std::uint8_t>(sub), 2 }; }
	std::string ResetText() override { return Hex("0A 0B"); }
	std::int32_t LobbySeat(LobbyGameSub sub) override { return sub == LobbyGameSub::Touch ? touchSeat : 3; }
	std::int32_t LobbySeatValue(LobbyGameSub, std::int32_t seat) override { return 0x200 + seat; }
	std::string TouchGameText() override { return Hex("01 02"); }
	WaterValues WaterGameValues() override { return { 1, -1 }; }

	bool secondPayment = false;
	CraneFields crane { 4, 2, 9 };
	std::int32_t touchSeat = 16;
};

class MachineMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().machineGame = &state;
	}
	FakeMachine state;
};

TEST_F(MachineMessages, MachinePlays)
{
	CheckSends({
	    { 71, 6, Hex("47 06 01") },
	    { 71, 37, Hex("47 25 01") },
	    { 71, 7, Hex("47 07 04 09") },
	    { 71, 8, Hex("47 08 6C 01") },
	    { 71, 9, Hex("47 09 09 02") },
	    { 71, 10, Hex("47 0A 6E 01") },
	    { 71, 11, Hex("47 0B") },
	    { 71, 12, Hex("47 0C 70") },
	    { 71, 14, Hex("47 0E 72") },
	    { 71, 16, Hex("47 10 74") },
	    { 71, 19, Hex("47 13 77 01") },
	    { 71, 20, Hex("47 14 14 02") },
	    { 71, 30, Hex("47 1E 82") },
	    { 71, 5, "" },
	    { 71, 13, "" },
	    { 71, 15, "" },
	    { 71, 21, "" },
	    { 71, 36, "" },
	    { 71, 38, "" },
	});
	state.secondPayment = true;
	state.crane = { 4, 2, 10 }; // no doll held past index 9
	CheckSends({ { 71, 6, Hex("47 06 02") }, { 71, 7, Hex("47 07 04 00") } });
	// Doll index 3 is in range, but the middle field is 1 instead of 2, so the doll byte is 0
	// again.
	state.crane = { 4, 1, 3 };
	CheckSends({ { 71, 7, Hex("47 07 04 00") } });
}

TEST_F(MachineMessages, LobbyGamesByParam)
{
	// The param picks the layout within a sub-code. Under sub-code 10, param 3 adds seat 16 and
	// the low byte of 0x210, hence 10 10, while param 5 adds the game text.
	CheckSends({
	    { 106, 2, Hex("6A 02 01 0A 0B"), 1 },
	    { 106, 2, "", 0 },
	    { 106, 10, Hex("6A 0A 00"), 0 },
	    { 106, 10, Hex("6A 0A 08"), 8 },
	    { 106, 10, Hex("6A 0A 03 10 10"), 3 },
	    { 106, 10, Hex("6A 0A 05 01 02"), 5 },
	    { 106, 10, "", 9 },
	    { 106, 11, Hex("6A 0B 07"), 7 },
	    { 106, 11, Hex("6A 0B 03 03 03"), 3 },
	    { 106, 11, Hex("6A 0B 05 01 00 00 00 FF FF FF FF"), 5 },
	    { 106, 11, "", 8 },
	    { 106, 11, "", -1 },
	    { 106, 12, "", 0 },
	});
	// Seat 16 passed above; 17 is the first one refused, and it throws before a body reaches the
	// sink.
	state.touchSeat = 17;
	EXPECT_THROW(connect.SendMessage(MsgKind::LobbyGame, LobbyGameSub::Touch, 3), RangeError);
	EXPECT_TRUE(sink.bodies.empty());
}

} // namespace
} // namespace orvel::net
