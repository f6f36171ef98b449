// Installs the glue of the security lock, the auction house and the money services at the
// main window's start-up steps: the hosts, the received routes and the window classes.
#include "wiring/features/trade/Install.h"

#include "features/skills/ShopSysMsgForm.h"
#include "features/trade/Doska_LeaveWordForm.h"
#include "features/trade/EightTwelveForm.h"
#include "features/trade/InnForms.h"
#include "features/trade/InnSteps.h"
#include "features/trade/MoneyHost.h"
#include "features/trade/Money_Recv.h"
#include "features/trade/StallHost.h"
#include "features/trade/Stall_Recv.h"
#include "features/trade/TradeWindows_Recv.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "wiring/features/trade/TradeWiring.h"

namespace orvel::wiring::trade {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetMoneyHost(&ShellMoneyHostInstance());
		SetShopSysMsgHost(&ShellShopSysMsgHostInstance());
		SetBoardHost(&ShellBoardHostInstance());
		SetInnHost(&ShellInnHostInstance());
		SetSleepSceneHost(&ShellSleepSceneInstance());
		SetStallHost(&ShellStallHostInstance());
	});
	wiring.detach.push_back([](TForm1 &) {
		SetMoneyHost(nullptr);
		SetShopSysMsgHost(nullptr);
		SetBoardHost(nullptr);
		SetInnHost(nullptr);
		SetSleepSceneHost(nullptr);
		SetStallHost(nullptr);
		ForgetTradeWindows();
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterMoneyRoutes(receiver.Registry());
		RegisterTradeWindowRoutes(receiver.Registry());
		RegisterStallRoutes(receiver.Registry());
	});
	wiring.windowClasses.push_back(RegisterTradeClasses);
}

} // namespace orvel::wiring::trade
