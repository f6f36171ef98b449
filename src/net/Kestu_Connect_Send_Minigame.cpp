// Points, minigame, betting, chess and lotto messages (server protocol).
#include "net/Kestu_Connect_Send_Minigame.h"

#include <initializer_list>

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"
#include "platform/Clock.h"

namespace orvel::net {

// Builds and queues the points, minigame, betting, chess and lotto messages. The encoders fix the
// byte order, and the TFConnect methods choose among them by sub-code and, for minigames, by the
// command in param. Values come from the caller, from sources_.minigame or, for the start of the
// bird game, from the platform clock. The chess Build functions produce the inner move text that
// EncodeChessMove later wraps with a header. Unmatched sub-codes in the switches queue nothing.
std::string EncodePointsBalance(std::uint8_t mode) { return HeaderAndBytes(MsgKind::Points, PointsSub::Balance, mode); }

std::string EncodePointsAccount() { return HeaderOnly(MsgKind::Points, PointsSub::Account); }

std::string EncodeMinigameResult(std::uint8_t result)
{
	return HeaderAndBytes(MsgKind::Minigame, MinigameSub::Result, result);
}

std::string EncodeMinigameHeader(MinigameSub sub) { return HeaderOnly(MsgKind::Minigame, sub); }

std::string EncodeGameCommand(MinigameSub sub, std::uint8_t command)
{
	return HeaderAndBytes(MsgKind::Minigame, sub, command);
}

// The fixed 3 is the command SendMinigame matched. Index 2 with value 500 gives 3, 2 and then 500
// as a 16-bit number.
std::string EncodeRiddleAnswer(const RiddlePick &pick)
{
	return StartBody(MsgKind::Minigame, MinigameSub::Riddle).U8(3).U8(pick.index).U16(pick.value).Take();
}

std::string EncodeCardGuess(std::uint8_t card)
{
	return HeaderAndBytes(MsgKind::Minigame, MinigameSub::CardGuess, 3, card);
}

std::string EncodeGobangSeat(std::uint8_t seat, std::uint8_t stake)
{
	return HeaderAndBytes(MsgKind::Minigame, MinigameSub::Gobang, 3, seat, stake);
}

std::string EncodeGobangCell(std::uint8_t cell)
{
	return HeaderAndBytes(MsgKind::Minigame, MinigameSub::Gobang, 5, cell);
}

std::string EncodeDodgeFigure(const GameFigure &figure)
{
	return StartBody(MsgKind::Minigame, MinigameSub::DodgeMissile).U8(3).I32(figure.value).U8(figure.state).Take();
}

std::string EncodeBirdStart(double tickCount)
{
	return StartBody(MsgKind::Minigame, MinigameSub::ShootBird).U8(2).F64(tickCount).Take();
}

std::string EncodeBirdShot(std::uint8_t shot, std::int32_t figureValue)
{
	return StartBody(MsgKind::Minigame, MinigameSub::ShootBird).U8(3).U8(shot).I32(figureValue).Take();
}

// The three bird bodies share one sub-code and are told apart by their first byte: 2 start, 3
// shot, 4 hit.
std::string EncodeBirdHit(std::uint8_t bird, std::int32_t birdValue, double tickStamp)
{
	return StartBody(MsgKind::Minigame, MinigameSub::ShootBird).U8(4).U8(bird).I32(birdValue).F64(tickStamp).Take();
}

std::string EncodeTurnState(std::uint8_t turnState)
{
	return HeaderAndBytes(MsgKind::Minigame, MinigameSub::TurnGame, 2, turnState);
}

// The side takes the place of the sub-code, so the stake is the only field after it.
std::string EncodeDiceBet(std::uint8_t side, std::int32_t stake)
{
	return StartBody(MsgKind::DiceBet, side).I32(stake).Take();
}

std::string EncodeBettingStake(std::uint8_t sub, std::int32_t stake)
{
	return StartBody(MsgKind::BettingGame, sub).I32(stake).Take();
}

std::string EncodeChessMove(std::string_view move) { return HeaderAndText(MsgKind::ChessGame, ChessSub::Move, move); }

std::string EncodeChessResult() { return HeaderOnly(MsgKind::ChessGame, ChessSub::Result); }

// The span's fixed size makes the compiler insist on five numbers, so no count is written.
std::string EncodeLotto(std::uint8_t sub, std::span<const std::uint8_t, 5> numbers)
{
	auto w = StartBody(MsgKind::Lotto, sub);
	for (std::uint8_t n : numbers)
		w.U8(n);
	return w.Take();
}

// The count-and-character constructor gives exactly one byte, even for a command of 0.
std::string BuildChessCommand(std::uint8_t command) { return std::string(1, static_cast<char>(command)); }

std::string BuildChessPieceMove(std::uint8_t piece) { return base::ByteWriter().U8(5).U8(piece).Take(); }

// The text is six bytes long: the command 8, then the five board bytes in the order given.
std::string BuildChessBoardMove(std::span<const std::uint8_t, 5> board)
{
	base::ByteWriter w;
	w.U8(8);
	for (std::uint8_t b : board)
		w.U8(b);
	return w.Take();
}

void TFConnect::SendPoints(std::uint8_t sub, std::int32_t param)
{
	switch (static_cast<PointsSub>(sub)) {
	case PointsSub::Balance:
		Queue(EncodePointsBalance(Low8(param)));
		return;
	case PointsSub::Account:
		Queue(EncodePointsAccount());
		return;
	}
}

// Param is the game's command: some go alone, some with the game's fields, any
// other sends nothing.
void TFConnect::SendMinigame(std::uint8_t sub, std::int32_t param)
{
	using S = MinigameSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.minigame, MsgKind::Minigame); };
	// Returns true once the command has been queued, which lets a case stop before its commands
	// with fields. For Gobang, 4 is in the list and goes alone, 3 returns false and reaches the
	// seat branch, and 7 matches nothing. The whole param is compared before narrowing, so 257
	// cannot pass for 1.
	const auto sendAlone = [&](std::initializer_list<std::int32_t> commands) {
		for (std::int32_t c : commands)
			if (c == param) {
				Queue(EncodeGameCommand(s, Low8(param)));
				return true;
			}
		return false;
	};
	switch (s) {
	case S::Result:
		if (auto *st = state()) Queue(EncodeMinigameResult(st->SportResult()));
		return;
	case S::TestPullbar:
		Queue(EncodeMinigameHeader(s));
		return;
	case S::Riddle:
		if (sendAlone({ 1, 2 })) return;
		if (param == 3)
			if (auto *st = state()) Queue(EncodeRiddleAnswer(st->RiddleAnswer()));
		return;
	case S::CardGuess:
		if (sendAlone({ 1, 2, 4 })) return;
		if (param == 3)
			if (auto *st = state()) Queue(EncodeCardGuess(st->PokeCard()));
		return;
	case S::Melon:
		// The result is not needed, as this game has no command with fields to try next.
		sendAlone({ 1, 2 });
		return;
	case S::Gobang:
		if (sendAlone({ 0, 1, 2, 4, 6 })) return;
		if (param == 3) {
			if (auto *st = state()) {
				const std::int32_t seat = st->GobangSeat();
				// The check, 0 to 16 inclusive, precedes both the stake lookup by seat and the
				// narrowing to a byte.
				CheckRange(seat, 0, kMinigameLastSeat, "five-in-a-row seat");
				Queue(EncodeGobangSeat(Low8(seat), Low8(st->GobangStake(seat))));
			}
		} else if (param == 5) {
			if (auto *st = state()) Queue(EncodeGobangCell(st->GobangLastCell()));
		}
		return;
	case S::DodgeMissile:
		if (sendAlone({ 0, 2 })) return;
		if (param == 3)
			if (auto *st = state()) Queue(EncodeDodgeFigure(st->DodgeFigure()));
		return;
	case S::ShootBird:
		// No command of this game goes alone. The start takes the tick count at the moment of
		// sending and needs no state; the shot and the hit read theirs from the state.
		if (param == 2) {
			Queue(EncodeBirdStart(platform::TickCount()));
		} else if (param == 3) {
			if (auto *st = state()) Queue(EncodeBirdShot(st->BirdShotNo(), st->BirdFigureValue()));
		} else if (param == 4) {
			if (auto *st = state()) {
				const std::int32_t bird = st->BirdIndex();
				// The index is checked against 0 to 30 inclusive before it selects the bird's
				// entry. The stamp sent with it is the one the state holds, not a new clock
				// reading.
				CheckRange(bird, 0, kMinigameLastBird, "bird");
				Queue(EncodeBirdHit(Low8(bird), st->BirdValue(bird), st->BirdTickStamp()));
			}
		}
		return;
	case S::TurnGame:
		if (sendAlone({ 1, 3 })) return;
		if (param == 2)
			if (auto *st = state()) Queue(EncodeTurnState(st->TurnState()));
		return;
	}
}

// Side and stake both come from the caller, so no state is read, unlike SendBettingGame, which
// fetches its stake.
void TFConnect::SendDiceBet(std::uint8_t side, std::int32_t stake) { Queue(EncodeDiceBet(side, stake)); }

void TFConnect::SendBettingGame(std::uint8_t sub)
{
	if (auto *state = Source(sources_.minigame, MsgKind::BettingGame))
		Queue(EncodeBettingStake(sub, state->BettingStake()));
}

void TFConnect::SendChessGame(std::uint8_t sub)
{
	switch (static_cast<ChessSub>(sub)) {
	case ChessSub::Move:
		// Taking the move also clears it, so it must be called once per message; a second call
		// would no longer find the same text.
		if (auto *st = Source(sources_.minigame, MsgKind::ChessGame)) Queue(EncodeChessMove(st->TakeChessMove()));
		return;
	case ChessSub::Result:
		Queue(EncodeChessResult());
		return;
	}
}

void TFConnect::SendLotto(std::uint8_t sub)
{
	// LottoNumbers returns a temporary array that the span merely views. It lives until the end of
	// this full expression, long enough for EncodeLotto to copy the bytes; a span stored for later
	// use would dangle.
	if (auto *state = Source(sources_.minigame, MsgKind::Lotto)) Queue(EncodeLotto(sub, state->LottoNumbers()));
}

} // namespace orvel::net
