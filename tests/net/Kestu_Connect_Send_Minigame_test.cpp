// Tests of the points, minigame, betting, chess and lotto messages.
#include <utility>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Minigame.h"
#include "net/SendFixture.h"
#include "platform/Clock.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks the bodies of kinds 34 and 57 to 61, where the param often decides which state fields
// follow the sub-code. The fake supplies fixed values plus a settable seat, bird and chess move.
// The limits are tested from both sides: the defaults 16 and 30 are accepted, and one more throws.
// The chess move is consumed by sending it, so its test refills the field before each further
// move.
class FakeMinigame : public MinigameSendState {
public:
	std::uint8_t SportResult() override { return 2; }
	RiddlePick RiddleAnswer() override { return { 4, 0x0102 }; }
	std::uint8_t PokeCard() override { return 8; }
	std::int32_t GobangSeat() override { return seat; }
	// The stake depends on the seat: seat 16 gives 0x110, whose low byte 10 follows the seat byte
	// 10 in the body.
	std::int32_t GobangStake(std::int32_t s) override { return 0x100 + s; }
	std::uint8_t GobangLastCell() override { return 77; }
	GameFigure DodgeFigure() override { return { -2, 1 }; }
	std::uint8_t BirdShotNo() override { return 5; }
	std::int32_t BirdFigureValue() override { return 0x0A0B; }
	std::int32_t BirdIndex() override { return bird; }
	// Bird 30 gives 60, sent as 3C 00 00 00 after the bird byte 1E and before the eight-byte
	// stamp.
	std::int32_t BirdValue(std::int32_t b) override { return b * 2; }
	double BirdTickStamp() override { return 1.0; }
	std::uint8_t TurnState() override { return 1; }
	std::int32_t BettingStake() override { return 1000; }
	// Empties the field as it is read, so a second send without a new move finds an empty text.
	std::string TakeChessMove() override { return std::exchange(move, {}); }
	std::array<std::uint8_t, 5> LottoNumbers() override { return { 1, 9, 17, 25, 33 }; }

	std::int32_t seat = 16;
	std::int32_t bird = 30;
	std::string move = BuildChessCommand(3);
};

class MinigameMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().minigame = &state;
	}
	FakeMinigame state;
};

TEST_F(MinigameMessages, PointsAndGameMovesByParam)
{
	// The param is the third byte throughout. Some params end the body there, others append
	// fields: under sub-code 12, param 2 stops, while param 3 adds -2 as FE FF FF FF and the byte
	// 01.
	CheckSends({
	    { 34, 1, Hex("22 01 00"), 0 },
	    { 34, 1, Hex("22 01 01"), 1 },
	    { 34, 2, Hex("22 02") },
	    { 34, 3, "" },
	    { 57, 1, Hex("39 01 02") },
	    { 57, 6, Hex("39 06") },
	    { 57, 8, Hex("39 08 01"), 1 },
	    { 57, 8, Hex("39 08 02"), 2 },
	    { 57, 8, Hex("39 08 03 04 02 01"), 3 },
	    { 57, 9, Hex("39 09 01"), 1 },
	    { 57, 9, Hex("39 09 02"), 2 },
	    { 57, 9, Hex("39 09 04"), 4 },
	    { 57, 9, Hex("39 09 03 08"), 3 },
	    { 57, 10, Hex("39 0A 01"), 1 },
	    { 57, 10, Hex("39 0A 02"), 2 },
	    { 57, 11, Hex("39 0B 00"), 0 },
	    { 57, 11, Hex("39 0B 01"), 1 },
	    { 57, 11, Hex("39 0B 06"), 6 },
	    { 57, 11, Hex("39 0B 03 10 10"), 3 },
	    { 57, 11, Hex("39 0B 05 4D"), 5 },
	    { 57, 12, Hex("39 0C 02"), 2 },
	    { 57, 12, Hex("39 0C 03 FE FF FF FF 01"), 3 },
	    { 57, 13, Hex("39 0D 03 05 0B 0A 00 00"), 3 },
	    { 57, 13, Hex("39 0D 04 1E 3C 00 00 00 00 00 00 00 00 00 F0 3F"), 4 },
	    { 57, 14, Hex("39 0E 01"), 1 },
	    { 57, 14, Hex("39 0E 03"), 3 },
	    { 57, 14, Hex("39 0E 02 01"), 2 },
	});
}

TEST_F(MinigameMessages, ParamsAndSubCodesWithoutARowSendNothing)
{
	CheckSends({
	    { 57, 11, "", 7 },
	    { 57, 8, "", 4 },
	    { 57, 10, "", 3 },
	    { 57, 14, "", 4 },
	    { 57, 0, "" },
	    { 57, 2, "" },
	    { 57, 3, "" },
	    { 57, 15, "" },
	    { 60, 0, "" },
	    { 60, 3, "" },
	});
}

// The shoot-bird game's start request carries the client's tick count as a double.
TEST_F(MinigameMessages, BirdStartCarriesTheTickCount)
{
	// 1000 as a little-endian double is 00 00 00 00 00 40 8F 40, the eight bytes after the param.
	platform::FakeClock clock(1000);
	platform::SetClock(&clock);
	CheckSends({ { 57, 13, Hex("39 0D 02 00 00 00 00 00 40 8F 40"), 2 } });
	// The fake clock is a local variable, so the global pointer to it has to be dropped before the
	// test returns.
	platform::SetClock(nullptr);
}

TEST_F(MinigameMessages, SeatAndBirdOutsideTheirTablesSendNothing)
{
	state.seat = 17;
	EXPECT_THROW(connect.SendMessage(MsgKind::Minigame, MinigameSub::Gobang, 3), RangeError);
	// The bad seat stays set, but sub-code 13 with param 4 reads the bird fields, so this throw
	// comes from bird 31.
	state.bird = 31;
	EXPECT_THROW(connect.SendMessage(MsgKind::Minigame, MinigameSub::ShootBird, 4), RangeError);
	EXPECT_TRUE(sink.bodies.empty());
}

TEST_F(MinigameMessages, BettingChessAndLotto)
{
	// Kind 59 takes its stake from the fake and kind 58 from the param. Both are 1000 in the first
	// rows; the row with 10 shows that the param is what counts for kind 58.
	CheckSends({
	    { 59, 1, Hex("3B 01 E8 03 00 00") },
	    { 59, 7, Hex("3B 07 E8 03 00 00") }, // whatever sub-code it is given
	    { 60, 1, Hex("3C 01 03") },
	    { 60, 2, Hex("3C 02") },
	    { 61, 1, Hex("3D 01 01 09 11 19 21") },
	    { 61, 4, Hex("3D 04 01 09 11 19 21") },
	    // The big/small bet: the side in the sub-code's place, the stake from the param.
	    { 58, 1, Hex("3A 01 E8 03 00 00"), 1000 },
	    { 58, 2, Hex("3A 02 0A 00 00 00"), 10 },
	});
	CheckSends({ { 60, 1, Hex("3C 01") } }); // the move step clears its move after the call
	// Each builder puts its own leading byte before the data: 05 before the piece cell 12, 08
	// before the five board bytes.
	state.move = BuildChessPieceMove(12);
	CheckSends({ { 60, 1, Hex("3C 01 05 0C") } });
	const std::uint8_t board[] = { 1, 2, 3, 4, 5 };
	state.move = BuildChessBoardMove(board);
	CheckSends({ { 60, 1, Hex("3C 01 08 01 02 03 04 05") } });
}

} // namespace
} // namespace orvel::net
