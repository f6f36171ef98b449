// The shell's one adapter of the minigame send family: the manager's result; the windows
// of the other minigames and table games answer what an empty window sends until they land.
#include <array>
#include <cstdint>
#include <string>

#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Minigame.h"
#include "wiring/minigames/MinigameWiring.h"

namespace orvel::wiring::minigames {

namespace {

class ShellMinigameSendState final : public net::MinigameSendState {
public:
	std::uint8_t SportResult() override { return SportManage != nullptr ? SportManage->Result : 0; }
	net::RiddlePick RiddleAnswer() override { return {}; } // awaits: TConundrumGame
	std::uint8_t PokeCard() override { return 0; } // awaits: TPokeForm
	std::int32_t GobangSeat() override { return 0; } // awaits: TGobangForm
	std::int32_t GobangStake(std::int32_t) override { return 0; } // awaits: TGobangForm
	std::uint8_t GobangLastCell() override { return 0; } // awaits: TGobang
	// No game sends the dodging figure or the birds' shots and hits.
	net::GameFigure DodgeFigure() override { return {}; }
	std::uint8_t BirdShotNo() override { return 0; }
	std::int32_t BirdFigureValue() override { return 0; }
	std::int32_t BirdIndex() override { return 0; }
	std::int32_t BirdValue(std::int32_t) override { return 0; }
	double BirdTickStamp() override { return 0; }
	std::uint8_t TurnState() override { return 0; } // awaits: TTurnGameForm
	std::int32_t BettingStake() override { return 0; } // awaits: TShiBaDoMain
	std::string TakeChessMove() override { return {}; } // awaits: TZello_ZMChessWait
	std::array<std::uint8_t, 5> LottoNumbers() override { return {}; } // awaits: TLottoMain
};

ShellMinigameSendState gMinigameSendState;

} // namespace

void InstallMinigameSendState(net::TFConnect &connect) { connect.Sources().minigame = &gMinigameSendState; }

} // namespace orvel::wiring::minigames
