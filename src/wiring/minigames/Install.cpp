// Installs the glue of the minigames: the host, the manager's factory with the games' rows,
// the rules' view of the managers, the received routes, the send state and the windows.
#include "wiring/minigames/Install.h"

#include <memory>

#include "minigames/Fivra_MiniGame.h"
#include "minigames/Conundrum.h"
#include "minigames/BettingHall_Recv.h"
#include "minigames/Gobang.h"
#include "minigames/TouchMain.h"
#include "minigames/WaterMain.h"
#include "minigames/Ruvo_DigHoleGame.h"
#include "minigames/Ruvo_PokeGame.h"
#include "minigames/SportCatAndDog.h"
#include "minigames/WaterMelon.h"
#include "minigames/Sarni_ShootBird.h"
#include "minigames/IceCreamGame.h"
#include "minigames/Sarni_WaterMan.h"
#include "minigames/SportBoating.h"
#include "minigames/SportBoxing.h"
#include "minigames/SportBoxing2.h"
#include "minigames/SportCatchDoll2.h"
#include "minigames/SportDDR.h"
#include "minigames/SportLuckey.h"
#include "minigames/SportPumpkin.h"
#include "minigames/SportRacingCar.h"
#include "minigames/TSport_Clutchsheep.h"
#include "minigames/Ktree.h"
#include "minigames/TSport_MemoryGame.h"
#include "minigames/SportGames.h"
#include "minigames/ServerGames_Recv.h"
#include "minigames/Sport_Recv.h"
#include "minigames/Machine_Recv.h"
#include "minigames/SportCatchDoll.h"
#include "minigames/SportTrunEgg.h"
#include "minigames/SportTurnGame.h"
#include "minigames/TSportManage.h"
#include "minigames/Yorva_MarioGame.h"
#include "minigames/tables/Tables_Recv.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "wiring/minigames/MinigameWiring.h"

namespace orvel::wiring::minigames {

namespace {

// The manager the creation step e8 makes; it lives until the program ends, and its end
// ends a running game.
class SportManageObject final : public ManagerObject {
public:
	// The rows go into the manager's game table before the global points at it, so code reaching
	// the manager through SportManage finds them registered.
	SportManageObject()
	{
		RegisterSportGames(manage_.Games());
		SportManage = &manage_;
	}
	~SportManageObject() override
	{
		// Runs while the global is still set and manage_ is still whole, so whatever ending a game
		// calls can still reach the manager. Clearing the global first would take that away.
		manage_.EndSport();
		// Cleared only while it still names this object's manager. If a second object was built
		// before this one ended, the global already points at the newer manager and has to stay.
		if (SportManage == &manage_) SportManage = nullptr;
	}

private:
	TSportManage manage_;
};

} // namespace

// Only appends callbacks to the wiring's lists; no host, route or window class is installed until
// those lists are run. The lambdas capture nothing, so they stay valid after this function
// returns, and whatever they need comes in as arguments.
void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) {
		InstallSportHost(&form);
		InstallServerGameHost(&form);
		InstallRuleManagers(true);
		InstallMachineHost(true);
		InstallTableGames(true);
		// Registered after the hosts, so a manager made through this factory finds them already
		// set. The manager is built inside the lambda, when the factory is called, not here.
		SetManagerFactory("TSportManage", [] { return std::make_unique<SportManageObject>(); });
	});
	wiring.detach.push_back([](TForm1 &) {
		// A game still running at the teardown goes while its hosts are there: its objects'
		// going asks them.
		if (SportManage != nullptr) SportManage->DropGame();
		// The same calls as in the attach step, now with false or nullptr. A host added there
		// needs its counterpart here, below the dropping of the game.
		InstallRuleManagers(false);
		InstallMachineHost(false);
		InstallTableGames(false);
		InstallSportHost(nullptr);
		InstallServerGameHost(nullptr);
		// The send state tests globals such as GobangForm, ConundrumGame and TurnGameForm for null
		// before reading them, so once cleared they make it answer 0 or an empty value. A new
		// window global of this kind belongs in this list too.
		GobangForm = nullptr;
		WaterForm = nullptr;
		TouchForm = nullptr;
		ConundrumGame = nullptr;
		PokeForm = nullptr;
		DigHoleForm = nullptr;
		WaterMelonGame = nullptr;
		Sport_CatAndDogForm = nullptr;
		WaterManForm = nullptr;
		IceCreamGameForm = nullptr;
		ShootBirdForm = nullptr;
		MemoryGameForm = nullptr;
		KtreeForm = nullptr;
		ClutchsheepForm = nullptr;
		Fivra_GameStartForm = nullptr;
		Fivra_GameExplain = nullptr;
		CatchDollForm2 = nullptr;
		Sport_Boating_Form = nullptr;
		CDDR_Form = nullptr;
		LuckeyForm = nullptr;
		BoxingForm2 = nullptr;
		PumpkinForm = nullptr;
		Sport_RacingCar_Form = nullptr;
		CatchDollForm = nullptr;
		TrunEggForm = nullptr;
		TurnGameForm = nullptr;
		MarioForm = nullptr;
		BoxingForm = nullptr;
		MarioSecForm = nullptr;
		MarioThirdForm = nullptr;
	});
	// The receive families register separately, each into the registry of the dispatcher handed to
	// the callback.
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterSportReceive(receiver.Registry()); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterMachineReceive(receiver.Registry()); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterServerGameReceive(receiver.Registry()); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterTableGameReceive(receiver.Registry()); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterBettingHallReceive(receiver.Registry()); });
	wiring.connect.push_back([](TForm1 &, net::TFConnect &connect) { InstallMinigameSendState(connect); });
	wiring.windowClasses.push_back(RegisterSportWindowClasses);
	wiring.windowClasses.push_back(RegisterTableWindowClasses);
}

} // namespace orvel::wiring::minigames
