// Points, minigame, betting, chess and lotto messages (server protocol).
#include "net/Kestu_Connect_Send_Minigame.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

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

std::string EncodeBirdShot(std::uint8_t shot, std::int32_t figureValue)
{
	return StartBody(MsgKind::Minigame, MinigameSub::ShootBird).U8(3).U8(shot).I32(figureValue).Take();
}

std::string EncodeBirdHit(std::uint8_t bird, std::int32_t birdValue, double tickStamp)
{
	return StartBody(MsgKind::Minigame, MinigameSub::ShootBird).U8(4).U8(bird).I32(birdValue).F64(tickStamp).Take();
}

std::string EncodeTurnState(std::uint8_t turnState)
{
	return HeaderAndBytes(MsgKind::Minigame, MinigameSub::TurnGame, 2, turnState);
}

std::string EncodeBettingStake(std::uint8_t sub, std::int32_t stake)
{
	return StartBody(MsgKind::BettingGame, sub).I32(stake).Take();
}

std::string EncodeChessMove(std::string_view move) { return HeaderAndText(MsgKind::ChessGame, ChessSub::Move, move); }

std::string EncodeChessResult() { return HeaderOnly(MsgKind::ChessGame, ChessSub::Result); }

std::string EncodeLotto(std::uint8_t sub, std::span<const std::uint8_t, 5> numbers)
{
	auto w = StartBody(MsgKind::Lotto, sub);
	for (std::uint8_t n : numbers)
		w.U8(n);
	return w.Take();
}

std::string BuildChessCommand(std::uint8_t command) { return std::string(1, static_cast<char>(command)); }

std::string BuildChessPieceMove(std::uint8_t piece) { return base::ByteWriter().U8(5).U8(piece).Take(); }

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
	if (static_cast<PointsSub>(sub) == PointsSub::Balance) Queue(EncodePointsBalance(Low8(param)));
	if (static_cast<PointsSub>(sub) == PointsSub::Account) Queue(EncodePointsAccount());
}

void TFConnect::SendMinigame(std::uint8_t sub, std::int32_t param)
{
	using S = MinigameSub;
	const auto s = static_cast<S>(sub);
	if (s == S::TestPullbar) {
		Queue(EncodeMinigameHeader(s));
		return;
	}
	// The commands that go alone, by game.
	const bool plain = (s == S::Riddle && param == 2) || (s == S::CardGuess && (param == 2 || param == 4))
	    || (s == S::Melon && param == 2) || (s == S::Gobang && (param == 0 || param == 2 || param == 4 || param == 6))
	    || (s == S::DodgeMissile && (param == 0 || param == 2)) || (s == S::TurnGame && (param == 1 || param == 3));
	if (plain) {
		Queue(EncodeGameCommand(s, Low8(param)));
		return;
	}
	const bool withFields = s == S::Result || (s == S::Riddle && param == 3) || (s == S::CardGuess && param == 3)
	    || (s == S::Gobang && (param == 3 || param == 5)) || (s == S::DodgeMissile && param == 3)
	    || (s == S::ShootBird && (param == 3 || param == 4)) || (s == S::TurnGame && param == 2);
	if (!withFields) return;
	auto *state = Source(sources_.minigame, MsgKind::Minigame);
	if (state == nullptr) return;
	switch (s) {
	case S::Result:
		Queue(EncodeMinigameResult(state->SportResult()));
		break;
	case S::Riddle:
		Queue(EncodeRiddleAnswer(state->RiddleAnswer()));
		break;
	case S::CardGuess:
		Queue(EncodeCardGuess(state->PokeCard()));
		break;
	case S::Gobang:
		if (param == 5) {
			Queue(EncodeGobangCell(state->GobangLastCell()));
		} else {
			const std::int32_t seat = state->GobangSeat();
			CheckRange(seat, 0, kMinigameLastSeat, "five-in-a-row seat");
			Queue(EncodeGobangSeat(Low8(seat), Low8(state->GobangStake(seat))));
		}
		break;
	case S::DodgeMissile:
		Queue(EncodeDodgeFigure(state->DodgeFigure()));
		break;
	case S::ShootBird:
		if (param == 3) {
			Queue(EncodeBirdShot(state->BirdShotNo(), state->BirdFigureValue()));
		} else {
			const std::int32_t bird = state->BirdIndex();
			CheckRange(bird, 0, kMinigameLastBird, "bird");
			Queue(EncodeBirdHit(Low8(bird), state->BirdValue(bird), state->BirdTickStamp()));
		}
		break;
	case S::TurnGame:
		Queue(EncodeTurnState(state->TurnState()));
		break;
	default:
		break;
	}
}

void TFConnect::SendBettingGame(std::uint8_t sub)
{
	if (auto *state = Source(sources_.minigame, MsgKind::BettingGame))
		Queue(EncodeBettingStake(sub, state->BettingStake()));
}

void TFConnect::SendChessGame(std::uint8_t sub)
{
	if (static_cast<ChessSub>(sub) == ChessSub::Result) {
		Queue(EncodeChessResult());
		return;
	}
	if (static_cast<ChessSub>(sub) != ChessSub::Move) return;
	if (auto *state = Source(sources_.minigame, MsgKind::ChessGame)) Queue(EncodeChessMove(state->ChessMove()));
}

void TFConnect::SendLotto(std::uint8_t sub)
{
	if (auto *state = Source(sources_.minigame, MsgKind::Lotto)) Queue(EncodeLotto(sub, state->LottoNumbers()));
}

} // namespace orvel::net
