// Points, minigame move and result, betting, chess and lotto messages (kinds 34,
// 57, 59, 60 and 61; server protocol): body encoders, the chess move text, and
// the client state their builder reads.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class PointsSub : std::uint8_t { Balance = 1, Account = 2 };

// Kind 57: the result, then one sub-code per game; Param is the game's command.
enum class MinigameSub : std::uint8_t {
	Result = 1,
	TestPullbar = 6,
	Riddle = 8,
	CardGuess = 9,
	Melon = 10,
	Gobang = 11,
	DodgeMissile = 12,
	ShootBird = 13,
	TurnGame = 14,
};

enum class ChessSub : std::uint8_t { Move = 1, Result = 2 };

inline constexpr std::int32_t kMinigameLastSeat = 16;
inline constexpr std::int32_t kMinigameLastBird = 30;

struct RiddlePick {
	std::uint8_t index = 0;
	std::uint16_t value = 0;
};

// The player figure of the dodging and shooting games.
struct GameFigure {
	std::int32_t value = 0;
	std::uint8_t state = 0;
};

std::string EncodePointsBalance(std::uint8_t mode);
std::string EncodePointsAccount();
std::string EncodeMinigameResult(std::uint8_t result);
std::string EncodeMinigameHeader(MinigameSub sub);
// A game's command with nothing after it.
std::string EncodeGameCommand(MinigameSub sub, std::uint8_t command);
std::string EncodeRiddleAnswer(const RiddlePick &pick);
std::string EncodeCardGuess(std::uint8_t card);
std::string EncodeGobangSeat(std::uint8_t seat, std::uint8_t stake);
std::string EncodeGobangCell(std::uint8_t cell);
std::string EncodeDodgeFigure(const GameFigure &figure);
// The shoot-bird game's start request with the client's tick count.
std::string EncodeBirdStart(double tickCount);
std::string EncodeBirdShot(std::uint8_t shot, std::int32_t figureValue);
std::string EncodeBirdHit(std::uint8_t bird, std::int32_t birdValue, double tickStamp);
std::string EncodeTurnState(std::uint8_t turnState);
// The big/small bet: kind 58, the side (1 big, 2 small) and the stake.
std::string EncodeDiceBet(std::uint8_t side, std::int32_t stake);
// Kinds 59 and 61 carry whatever sub-code the caller gives.
std::string EncodeBettingStake(std::uint8_t sub, std::int32_t stake);
std::string EncodeChessMove(std::string_view move);
std::string EncodeChessResult();
std::string EncodeLotto(std::uint8_t sub, std::span<const std::uint8_t, 5> numbers);

// The chess move text: commands 1 to 4 alone, 5 with the piece, 8 with five
// bytes of the board.
std::string BuildChessCommand(std::uint8_t command);
std::string BuildChessPieceMove(std::uint8_t piece);
std::string BuildChessBoardMove(std::span<const std::uint8_t, 5> board);

class MinigameSendState {
public:
	virtual ~MinigameSendState() = default;
	virtual std::uint8_t SportResult() = 0; // SportManage.Result
	virtual RiddlePick RiddleAnswer() = 0; // TConundrumGame.PickIndex, PickValue
	virtual std::uint8_t PokeCard() = 0; // TPokeForm.CardIndex
	virtual std::int32_t GobangSeat() = 0; // TGobangForm.Seat
	virtual std::int32_t GobangStake(std::int32_t seat) = 0; // the board's stake entry
	virtual std::uint8_t GobangLastCell() = 0; // TGobang.LastCell
	virtual GameFigure DodgeFigure() = 0; // TSport_DodgeMissile's player figure
	virtual std::uint8_t BirdShotNo() = 0; // TSportShootBird.ShotNo
	virtual std::int32_t BirdFigureValue() = 0; // the shooting game's player figure
	virtual std::int32_t BirdIndex() = 0; // TSportShootBird.BirdIndex
	virtual std::int32_t BirdValue(std::int32_t bird) = 0; // that bird's entry
	virtual double BirdTickStamp() = 0; // TSportShootBird.TickStamp
	virtual std::uint8_t TurnState() = 0; // TTurnGameForm.TurnState
	virtual std::int32_t BettingStake() = 0; // TShiBaDoMain: the stake
	virtual std::string TakeChessMove() = 0; // the ZMChess action text, cleared after the call
	virtual std::array<std::uint8_t, 5> LottoNumbers() = 0; // TLottoMain: the numbers picked
};

} // namespace orvel::net
