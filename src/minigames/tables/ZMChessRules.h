// The ZMChess rules engine (minigames): the local seat's record, the evaluation of a hand
// of five pieces, the points of the win patterns and the gold each seat wins or loses.
// Piece codes are colour x 10 + kind (colour 1 or 2, kind 1 to 7); 0 is no piece.
// Positions keep the table's 1-based numbering: entry 0 of each array is unused.
#pragma once

#include <array>
#include <cstdint>

namespace orvel::zmchess {

inline constexpr int kChessSeats = 4;
inline constexpr int kChessHand = 5;

using ChessPatterns = std::array<std::uint8_t, 4>; // entries 1..3, 0 ends the list
using SeatAmounts = std::array<std::int32_t, kChessSeats + 1>; // seats 1..4
using HandCodes = std::array<std::uint8_t, kChessHand + 1>; // positions 1..5

class TZello_ZMChessPlayer {
public:
	std::int32_t Seat = 0;
	std::uint8_t LastAction = 0;
	std::uint8_t DiscardIndex = 0;
	std::uint8_t Count = 0;
	ChessPatterns WinPatterns {};
	std::uint8_t Meld = 0;
	std::uint8_t Pair = 0; // 1: the kind-1 pieces of both colours
	HandCodes Hand {};
	std::array<std::uint8_t, 6> ButtonState { 2, 2, 2, 2, 2, 2 }; // 1..5: 2 off, 1 on
};

// Fills WinPatterns, Meld and Pair (the caller clears them first). A hand that is not
// four or five valid pieces never wins.
void Evaluate(TZello_ZMChessPlayer &player, std::uint8_t discardCount, std::uint8_t lastDiscard,
    std::uint8_t wallCount, std::uint8_t banker, std::uint8_t turn);
std::uint8_t Points(const ChessPatterns &p);
std::uint8_t Multiplier(const ChessPatterns &p);
// Giver 0: the winner drew the winning piece. Seats outside 1..4 change nothing.
void SettleWin(int winner, int giver, const ChessPatterns &p, std::int32_t stake, SeatAmounts &change);
void SettleFoul(int seat, std::int32_t stake, SeatAmounts &change);
// The house fee of a self-drawn win at that stake.
std::int32_t SelfDrawFee(std::int32_t stake);
// Ascending, the empty entries last.
void SortHand(HandCodes &hand);

} // namespace orvel::zmchess
