// The shell's one adapter of the minigame send family and of the machine-game family (kinds
// 71, 106): the manager's result; the windows of the other minigames, table games and paid
// machines answer what an empty window sends until they land.
#include <array>
#include <cstdint>
#include <string>

#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Machine.h"
#include "net/Kestu_Connect_Send_Minigame.h"
#include "wiring/features/crafting/CraftingWiring.h"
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

class ShellMachineGameSendState final : public net::MachineGameSendState {
public:
	bool EggSecondPayment() override { return false; } // awaits: TTrunEggForm
	net::CraneFields Crane() override { return {}; } // awaits: TSportCatchDoll
	std::int32_t DollValue(std::int32_t) override { return 0; } // awaits: TDollManage
	std::uint8_t GameByte(net::MachineGameSub) override { return 0; } // awaits: TSlotMachineForm
	bool EggFormFlag() override { return false; } // awaits: TTrunEggForm
	net::MachineBytePair GameBytes(net::MachineGameSub) override { return {}; } // awaits: TBoxingMachine
	std::string ResetText() override { return CraftingResetRequest(); }
	std::int32_t LobbySeat(net::LobbyGameSub) override { return 0; } // awaits: TTouchForm
	std::int32_t LobbySeatValue(net::LobbyGameSub, std::int32_t) override { return 0; } // awaits: TTouchForm
	std::string TouchGameText() override { return {}; } // awaits: TTouchMain
	net::WaterValues WaterGameValues() override { return {}; } // awaits: TWaterMain
};

ShellMachineGameSendState gMachineGameSendState;

} // namespace

void InstallMinigameSendState(net::TFConnect &connect) {
	connect.Sources().minigame = &gMinigameSendState;
	connect.Sources().machineGame = &gMachineGameSendState;
}

} // namespace orvel::wiring::minigames
