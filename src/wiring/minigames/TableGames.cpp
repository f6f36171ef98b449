// The table games' glue: their host over the local player's gold routines, the characters
// on the map and the chat box, their window classes and their received routes.
#include <memory>
#include <string>

#include "actors/GoldChange.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/WalkingHost.h"
#include "minigames/tables/TableGameHost.h"
#include "minigames/tables/Vantu_Lotto.h"
#include "minigames/tables/Vantu_ShiBaDou.h"
#include "minigames/tables/ZMChess.h"
#include "minigames/tables/Zello_SGame_BiDaXiao.h"
#include "ui/WindowRegistry.h"
#include "wiring/minigames/MinigameWiring.h"

namespace orvel::wiring::minigames {

namespace {

// Gives the table games the few things they need from the world: changing the player's gold,
// finding a character's name by id and writing a system line to the chat. The host keeps no state,
// so one static instance serves throughout and InstallTableGames merely sets or clears the pointer
// to it. The window classes are registered separately.
class ShellTableGameHost final : public TableGameHost {
public:
	void ChangePlayerGold(std::int32_t change) override { ApplyGoldChange(change); }
	std::string MapCharacterName(std::uint32_t id) const override
	{
		if (id == 0 || HumManage == nullptr) return {};
		const std::int32_t slot = HumManage->IndexOfId(id);
		// Slot 0 means the id is not on the map; that case and an empty slot both give an empty
		// name.
		const TPlayers *p = slot > 0 ? Players.At(slot) : nullptr;
		return p != nullptr ? p->Name : std::string {};
	}
	void AddSystemLine(std::string_view text) override { WalkingHosts().AddChatLine(0, text, 0); }
};

ShellTableGameHost gTableGameHost;

} // namespace

void InstallTableGames(bool on)
{
	SetTableGameHost(on ? &gTableGameHost : nullptr);
	if (on) return;
	// Switching off also clears the window pointers so that nothing follows them afterwards. The
	// windows are not deleted here.
	BackGround = nullptr;
	BiDaXiaoHelp = nullptr;
	ShiBaDoMain = nullptr;
	StakesMoeny = nullptr;
	ShiBaDouHelp = nullptr;
	LottoMain = nullptr;
	LottoMachineMain = nullptr;
	ZMChessBackGrd = nullptr;
	ZMChessResult = nullptr;
	ZMChessWait = nullptr;
	SGHelp = nullptr;
}

void RegisterTableWindowClasses()
{
	// Each pointer filled through these names is also one that InstallTableGames clears, so a
	// window added here needs its line there too.
	RegisterWindowClassFor("TVantu_ShiBaDouHelp", ShiBaDouHelp);
	RegisterWindowClassFor("TStakesMoeny", StakesMoeny);
	RegisterWindowClassFor("TShiBaDoMain", ShiBaDoMain);
	RegisterWindowClassFor("TLottoMain", LottoMain);
	RegisterWindowClassFor("TLottoMachineMain", LottoMachineMain);
	RegisterWindowClassFor("TZello_BackGround", BackGround);
	RegisterWindowClassFor("TZello_BiDaXiaoHelp", BiDaXiaoHelp);
	RegisterWindowClassFor("TZello_ZMChessBackGrd", ZMChessBackGrd);
	RegisterWindowClassFor("TZello_ZMChessResult", ZMChessResult);
	RegisterWindowClassFor("TZello_ZMChessWait", ZMChessWait);
	RegisterWindowClassFor("TZello_SGHelp", SGHelp);
}

} // namespace orvel::wiring::minigames
