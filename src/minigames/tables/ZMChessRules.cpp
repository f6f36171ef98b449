/*
 * Judges a five-piece hand and turns a win into gold. Evaluate completes a four-piece hand with
 * the last discard, has RegularShape split it into a pair and a set, and writes the result to the
 * player's WinPatterns. Points and Multiplier read such a list, and SettleWin combines them with
 * the stake into amounts added to the seats' running totals, as SettleFoul does for a foul.
 */
#include "minigames/tables/ZMChessRules.h"

#include <algorithm>

namespace orvel::zmchess {

namespace {

// Also guards the count table in Evaluate, which is indexed by colour and kind: 18 and 31 are
// refused.
bool ValidPiece(std::uint8_t code)
{
	const int c = code / 10, k = code % 10;
	return (c == 1 || c == 2) && k >= 1 && k <= 7;
}

// The regular shape: one pair and one set of three, taken off the sorted hand left to
// right. Counts are of the whole hand; entries taken away are not counted off.
bool RegularShape(TZello_ZMChessPlayer &player, std::array<std::uint8_t, 6> &h, const std::array<std::array<int, 8>, 3> &count)
{
	// Sorting puts equal pieces and the kinds of a run side by side, so take can clear neighbours.
	std::sort(h.begin() + 1, h.end());
	for (int i = 1; i <= kChessHand; ++i) {
		if (h[static_cast<std::size_t>(i)] == 0) continue;
		const int c = h[static_cast<std::size_t>(i)] / 10, k = h[static_cast<std::size_t>(i)] % 10;
		const int n = count[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
		const auto take = [&h, i](int pieces) {
			for (int j = 0; j < pieces; ++j)
				h[static_cast<std::size_t>(i + j)] = 0;
		};
		// The next two kinds occur once each, so they sit at i + 1 and i + 2. Meld keeps the
		// lowest code: 14 stands for 14-15-16 as well as for three 14s.
		const auto run = [&](int first) {
			if (count[static_cast<std::size_t>(c)][static_cast<std::size_t>(first + 1)] != 1
			    || count[static_cast<std::size_t>(c)][static_cast<std::size_t>(first + 2)] != 1 || i > 3)
				return false;
			take(3);
			player.Meld = static_cast<std::uint8_t>(c * 10 + first);
			return true;
		};
		if (n == 1) {
			// This pair need not be adjacent: in 11 14 15 16 21 the 21 is found and cleared here,
			// and the walk later skips it.
			if (k == 1 && c == 1 && count[2][1] == 1) {
				if (i > 4) return false;
				const auto other = std::find(h.begin() + 1, h.end(), std::uint8_t { 21 });
				if (other != h.end()) *other = 0;
				player.Pair = 1;
			} else if (k == 1 || k == 4) {
				if (!run(k)) return false;
			} else {
				return false;
			}
		} else if (n == 2) {
			if (i > 4) return false;
			take(2);
			player.Pair = static_cast<std::uint8_t>(c * 10 + k);
		} else if (n == 3) {
			if (i > 3) return false;
			take(3);
			player.Meld = static_cast<std::uint8_t>(c * 10 + k);
		} else {
			return false;
		}
	}
	// Pieces leave only in twos and threes, so five used up mean exactly one pair and one set.
	return true;
}

} // namespace

void Evaluate(TZello_ZMChessPlayer &player, std::uint8_t discardCount, std::uint8_t lastDiscard,
    std::uint8_t wallCount, std::uint8_t banker, std::uint8_t turn)
{
	const int handCount = player.Count;
	if (handCount == 4 && discardCount == 0) return;
	if (handCount != 4 && handCount != kChessHand) return;
	if (discardCount == 0) lastDiscard = 0;
	std::array<std::uint8_t, 6> h {};
	for (int i = 1; i <= handCount; ++i) {
		h[static_cast<std::size_t>(i)] = player.Hand[static_cast<std::size_t>(i)];
		if (!ValidPiece(h[static_cast<std::size_t>(i)])) return;
	}
	if (handCount == 4) {
		if (!ValidPiece(lastDiscard)) return;
		h[kChessHand] = lastDiscard;
	}
	std::array<std::array<int, 8>, 3> count {};
	for (int i = 1; i <= kChessHand; ++i) {
		const int c = h[static_cast<std::size_t>(i)] / 10, k = h[static_cast<std::size_t>(i)] % 10;
		++count[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
		++count[static_cast<std::size_t>(c)][0];
	}
	const bool fiveSame = count[1][7] == 5 || count[2][7] == 5;
	// A failed split may already have written Meld or Pair; only WinPatterns tells a win.
	if (!fiveSame && !RegularShape(player, h, count)) return;

	std::size_t j = 1;
	// Slot 1 must hold 5 or 6, because Multiplier looks only there and Points weighs it by slot 2.
	player.WinPatterns[j++] = player.LastAction == 3 ? 5 : 6;
	if (player.Seat == banker && wallCount == 15 && handCount == kChessHand) player.WinPatterns[j++] = 4;
	if (fiveSame) player.WinPatterns[j++] = 2;
	if (j > 3) return;
	if (wallCount == 0
	    && ((discardCount == 15 && turn == player.Seat && player.LastAction == 3) || discardCount == 16))
		player.WinPatterns[j++] = 3;
	if (j > 3 || fiveSame) return;
	// One colour throughout, or the mixed kind-1 pair.
	if (count[1][0] == 5 || count[2][0] == 5 || (count[1][1] == 1 && count[2][1] == 1)) player.WinPatterns[j] = 1;
}

std::uint8_t Points(const ChessPatterns &p)
{
	int sum = 0;
	for (std::size_t i = 1; i <= 3; ++i) {
		switch (p[i]) {
		case 1:
			sum += 1;
			break;
		case 2:
		case 4:
			sum += 5;
			break;
		case 3:
			sum += 3;
			break;
		case 5:
			// The base points shrink beside a bigger pattern: 5 then 1 gives 2 + 1 = 3, 5 then 2
			// gives 1 + 5 = 6, and 5 then 4 gives 0 + 5 = 5.
			sum += p[2] == 4 ? 0 : (p[2] == 0 || p[2] == 1 ? 2 : 1);
			break;
		case 6:
			sum += p[2] == 0 || p[2] == 1 ? 1 : 0;
			break;
		default:
			return static_cast<std::uint8_t>(sum);
		}
	}
	return static_cast<std::uint8_t>(sum);
}

std::uint8_t Multiplier(const ChessPatterns &p)
{
	if (p[1] == 0) return 0;
	// Pattern 5 collects from three seats, so it goes with giver 0 in SettleWin.
	return p[1] == 5 ? 3 : 1;
}

std::int32_t SelfDrawFee(std::int32_t stake)
{
	if (stake == 100) return 50;
	if (stake == 1000) return 500;
	return 0;
}

void SettleWin(int winner, int giver, const ChessPatterns &p, std::int32_t stake, SeatAmounts &change)
{
	if (winner < 1 || winner > kChessSeats || giver < 0 || giver > kChessSeats) return;
	const std::int32_t amount = Points(p) * stake;
	std::int32_t fee = 0;
	if (giver == 0) {
		fee = SelfDrawFee(stake);
		for (int s = 1; s <= kChessSeats; ++s)
			if (s != winner) change[static_cast<std::size_t>(s)] -= amount;
	} else {
		change[static_cast<std::size_t>(giver)] -= amount;
	}
	// Patterns 5 and 1 at stake 100 with giver 0: the others lose 300 each and the winner gets 900
	// - 50 = 850.
	change[static_cast<std::size_t>(winner)] += amount * Multiplier(p) - fee;
}

void SettleFoul(int seat, std::int32_t stake, SeatAmounts &change)
{
	if (seat < 1 || seat > kChessSeats) return;
	// At stake 100 the fouling seat loses 300 and the others gain 100 each.
	for (int s = 1; s <= kChessSeats; ++s) {
		if (s == seat) continue;
		change[static_cast<std::size_t>(s)] += stake;
		change[static_cast<std::size_t>(seat)] -= stake;
	}
}

void SortHand(HandCodes &hand)
{
	// An empty entry never moves left past a piece, so 0 21 0 11 0 becomes 11 21 0 0 0.
	for (int pass = 0; pass < kChessHand; ++pass)
		for (std::size_t i = 1; i < kChessHand; ++i)
			if (hand[i + 1] != 0 && (hand[i] == 0 || hand[i] > hand[i + 1])) std::swap(hand[i], hand[i + 1]);
}

} // namespace orvel::zmchess
