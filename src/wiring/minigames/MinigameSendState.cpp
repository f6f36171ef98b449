// The shell's one adapter of the minigame send family and of the machine-game family (kinds
// 71, 106): the manager's result; the windows of the other minigames, table games and paid
// machines answer what an empty window sends until they land.
#include <array>
#include <cstdint>
#include <string>

#include "minigames/Conundrum.h"
#include "minigames/Gobang.h"
#include "minigames/Ruvo_DigHoleGame.h"
#include "minigames/Ruvo_PokeGame.h"
#include "minigames/SportBoxing.h"
#include "minigames/SportCatchDoll.h"
#include "minigames/SportTrunEgg.h"
#include "minigames/SportTurnGame.h"
#include "minigames/TSportManage.h"
#include "minigames/TouchMain.h"
#include "minigames/WaterMain.h"
#include "minigames/Yorva_MarioGame.h"
#include "minigames/tables/Vantu_Lotto.h"
#include "minigames/tables/Vantu_ShiBaDou.h"
#include "minigames/tables/ZMChess.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Machine.h"
#include "net/Kestu_Connect_Send_Minigame.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/minigames/MinigameWiring.h"

namespace orvel::wiring::minigames {

namespace {

// Two stateless adapters let the network senders read the running minigames without knowing their
// windows. Each answer is looked up when a message is built: from the manager's current game, from
// a window global or from a table game's global object. Where a game or window can be absent, the
// answer is 0, false or empty, so a message can still be formed. InstallMinigameSendState hands
// both adapters to a connection, which must happen before its senders ask for them.
class ShellMinigameSendState final : public net::MinigameSendState {
public:
	std::uint8_t SportResult() override { return SportManage != nullptr ? SportManage->Result : 0; }
	net::RiddlePick RiddleAnswer() override
	{
		return ConundrumGame != nullptr ? net::RiddlePick { ConundrumGame->Chosen, ConundrumGame->QuestionNo } : net::RiddlePick {};
	}
	std::uint8_t PokeCard() override
	{
		const TPoke *game = RunningPoke();
		return game != nullptr ? game->ChosenCard : 0;
	}
	std::int32_t GobangSeat() override { return GobangForm != nullptr ? GobangForm->CurrentTable : 0; }
	std::int32_t GobangStake(std::int32_t seat) override
	{
		const TGobang *game = RunningGobang();
		// Seat kTables itself is accepted, so Tables must hold kTables + 1 entries; a negative
		// seat or kTables + 1 answers 0. The check precedes the cast, which would turn -1 into a
		// huge index.
		return game != nullptr && seat >= 0 && seat <= gobang::kTables ? game->Tables[static_cast<std::size_t>(seat)].StakeCode : 0;
	}
	std::uint8_t GobangLastCell() override
	{
		const TGobang *game = RunningGobang();
		return game != nullptr ? game->SelectedCell : 0;
	}
	// No game sends the dodging figure or the birds' shots and hits.
	net::GameFigure DodgeFigure() override { return {}; }
	std::uint8_t BirdShotNo() override { return 0; }
	std::int32_t BirdFigureValue() override { return 0; }
	std::int32_t BirdIndex() override { return 0; }
	std::int32_t BirdValue(std::int32_t) override { return 0; }
	double BirdTickStamp() override { return 0; }
	// The same PayMode that GameByte returns for the Wheel kind, so a change to that field reaches
	// both message families.
	std::uint8_t TurnState() override { return TurnGameForm != nullptr ? TurnGameForm->PayMode : 0; }
	std::int32_t BettingStake() override { return ShiBaDou.Bet; }
	std::string TakeChessMove() override { return ZMChessGame.TakeOutText(); }
	std::array<std::uint8_t, 5> LottoNumbers() override
	{
		// The picks are stored from index 1, so entry 0 is left out and Pick[1] becomes the first
		// byte of the array.
		return { Lotto.Pick[1], Lotto.Pick[2], Lotto.Pick[3], Lotto.Pick[4], Lotto.Pick[5] };
	}
};

ShellMinigameSendState gMinigameSendState;

// Asks the manager for the game under its current number as a T. The result can be null, with no
// manager or no matching game, so callers test it before reading.
template <class T> const T *Running()
{
	return SportManage != nullptr ? SportManage->GameAs<T>(SportManage->GameNo) : nullptr;
}

class ShellMachineGameSendState final : public net::MachineGameSendState {
public:
	bool EggSecondPayment() override
	{
		const TPrizeMachine *m = Running<TPrizeMachine>();
		// Only pay mode 2 counts as the second payment; any other mode, or no prize machine
		// running, answers false.
		return m != nullptr && m->RequestPayMode() == 2;
	}
	net::CraneFields Crane() override
	{
		const TSportCatchDoll *crane = Running<TSportCatchDoll>();
		if (crane == nullptr) return {};
		return { crane->PayKind, static_cast<std::uint8_t>(crane->Catcher.GrabKind), crane->Catcher.DollIndex };
	}
	std::int32_t DollValue(std::int32_t dollIndex) override
	{
		const TSportCatchDoll *crane = Running<TSportCatchDoll>();
		// Here the upper bound is exclusive, unlike the table seats: dolls run from 0 to kDolls -
		// 1, and an index outside that answers 0.
		if (crane == nullptr || dollIndex < 0 || dollIndex >= TDollManage::kDolls) return 0;
		return crane->DollManage.Dolls[static_cast<std::size_t>(dollIndex)].Kind;
	}
	std::uint8_t GameByte(net::MachineGameSub sub) override
	{
		// The kind of message picks which game is read. Kinds that share a game share its byte:
		// both picture kinds read the reels' PayMode, and the three slot kinds ask the prize
		// machine's RequestPayMode. A kind not listed sends 0.
		switch (sub) {
		case net::MachineGameSub::Wheel:
			return TurnGameForm != nullptr ? TurnGameForm->PayMode : 0;
		case net::MachineGameSub::PicturesSecond:
		case net::MachineGameSub::PicturesThird: {
			const TSportMario *reels = Running<TSportMario>();
			return reels != nullptr ? reels->PayMode : 0;
		}
		case net::MachineGameSub::CardGame: {
			const TPoke *game = RunningPoke();
			return game != nullptr ? game->PayMode : 0;
		}
		case net::MachineGameSub::SlotFirst:
		case net::MachineGameSub::SlotSecond:
		case net::MachineGameSub::SlotThird: {
			const TPrizeMachine *m = Running<TPrizeMachine>();
			return m != nullptr ? m->RequestPayMode() : 0;
		}
		default:
			return {};
		}
	}
	bool EggFormFlag() override { return TrunEggForm != nullptr && TrunEggForm->StarMode != 0; }
	net::MachineBytePair GameBytes(net::MachineGameSub sub) override
	{
		switch (sub) {
		case net::MachineGameSub::Dig: {
			const TDigHole *game = RunningDigHole();
			// This kind fills only the first byte; the second stays 0. Boxing below uses both, for
			// the pay kind and the play result.
			return { game != nullptr ? game->DigMode : std::uint8_t { 0 }, 0 };
		}
		case net::MachineGameSub::Boxing: {
			const TSportBoxing *boxing = Running<TSportBoxing>();
			if (boxing == nullptr) return {};
			return { boxing->PayKind, boxing->PlayResult };
		}
		default:
			return {};
		}
	}
	std::string ResetText() override { return CraftingResetRequest(); }
	// The hall's current table and that table's ante code as this client stores it.
	std::int32_t LobbySeat(net::LobbyGameSub sub) override
	{
		const hall::THallForm *form = HallOf(sub);
		return form != nullptr ? form->CurrentTable : 0;
	}
	std::int32_t LobbySeatValue(net::LobbyGameSub sub, std::int32_t seat) override
	{
		const hall::THallForm *form = HallOf(sub);
		const hall::THallGame *game = form != nullptr ? form->Game() : nullptr;
		// The form can exist without a game, so both are tested. As with GobangStake, seat kTables
		// is allowed and the next one answers 0.
		if (game == nullptr || seat < 0 || seat > hall::kTables) return 0;
		return game->Tables[static_cast<std::size_t>(seat)].AnteCode;
	}
	std::string TouchGameText() override
	{
		const TTouchMain *game = RunningTouchMain();
		return game != nullptr ? game->MoveText : std::string {};
	}
	net::WaterValues WaterGameValues() override
	{
		const TWaterMain *game = RunningWaterMain();
		return game != nullptr ? net::WaterValues { game->MoveRow, game->MoveColumn } : net::WaterValues {};
	}

private:
	// Maps the two lobby kinds to their window globals, seen through the common hall base. Another
	// kind, or a window not open, gives null, which LobbySeat and LobbySeatValue turn into 0.
	static const hall::THallForm *HallOf(net::LobbyGameSub sub)
	{
		if (sub == net::LobbyGameSub::Water) return WaterForm;
		if (sub == net::LobbyGameSub::Touch) return TouchForm;
		return nullptr;
	}
};

ShellMachineGameSendState gMachineGameSendState;

} // namespace

void InstallMinigameSendState(net::TFConnect &connect) {
	// The connection receives plain addresses and owns nothing. Both adapters are namespace-level
	// objects that last until the program ends, so a later connection can be given the same ones.
	connect.Sources().minigame = &gMinigameSendState;
	connect.Sources().machineGame = &gMachineGameSendState;
}

} // namespace orvel::wiring::minigames
