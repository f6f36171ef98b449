// The minigames' window classes: the games' windows and the start and explain windows.
#include "minigames/Fivra_MiniGame.h"
#include "minigames/Conundrum.h"
#include "minigames/Gobang.h"
#include "minigames/IceCreamGame.h"
#include "minigames/Ruvo_DigHoleGame.h"
#include "minigames/Ruvo_PokeGame.h"
#include "minigames/SportCatAndDog.h"
#include "minigames/WaterMelon.h"
#include "minigames/Sarni_ShootBird.h"
#include "minigames/Sarni_WaterMan.h"
#include "minigames/SportBoating.h"
#include "minigames/SportBoxing.h"
#include "minigames/SportBoxing2.h"
#include "minigames/SportCatchDoll.h"
#include "minigames/SportTrunEgg.h"
#include "minigames/SportTurnGame.h"
#include "minigames/SportCatchDoll2.h"
#include "minigames/SportDDR.h"
#include "minigames/SportLuckey.h"
#include "minigames/SportPumpkin.h"
#include "minigames/SportRacingCar.h"
#include "minigames/TSport_Clutchsheep.h"
#include "minigames/Ktree.h"
#include "minigames/TSport_MemoryGame.h"
#include "minigames/TouchMain.h"
#include "minigames/WaterMain.h"
#include "minigames/Yorva_MarioGame.h"
#include "ui/WindowRegistry.h"
#include "wiring/minigames/MinigameWiring.h"

namespace orvel::wiring::minigames {

// Ties each minigame window's class name to the global pointer that the games use to reach that
// window, including the shared start and explain windows. It only makes the registrations and
// builds no window itself, so it has to run before a window is created by one of these names.
void RegisterSportWindowClasses()
{
	// The names are plain strings that the compiler cannot compare with the variables beside them,
	// so a misspelled or swapped pair still builds. A new game window needs a line of its own here
	// with the exact class name its creator asks for.
	RegisterWindowClassFor("TWaterManForm", WaterManForm);
	RegisterWindowClassFor("TIceCreamGameForm", IceCreamGameForm);
	RegisterWindowClassFor("TShootBirdForm", ShootBirdForm);
	RegisterWindowClassFor("TMemoryGameForm", MemoryGameForm);
	RegisterWindowClassFor("TKtreeForm", KtreeForm);
	RegisterWindowClassFor("TClutchsheepForm", ClutchsheepForm);
	// The sport host reaches this pointer and the next one directly when it prepares the start and
	// explain windows, and skips the work while they are null.
	RegisterWindowClassFor("Fivra_GameStartForm", Fivra_GameStartForm);
	RegisterWindowClassFor("Fivra_GameExplain", Fivra_GameExplain);
	RegisterWindowClassFor("TCatchDollForm2", CatchDollForm2);
	RegisterWindowClassFor("TSport_Boating_Form", Sport_Boating_Form);
	// This name has no leading T, unlike its neighbours; the string has to stay exactly as the
	// lookup spells it.
	RegisterWindowClassFor("CDDR_Form", CDDR_Form);
	RegisterWindowClassFor("TLuckeyForm", LuckeyForm);
	RegisterWindowClassFor("TBoxingForm2", BoxingForm2);
	RegisterWindowClassFor("TPumpkinForm", PumpkinForm);
	RegisterWindowClassFor("TSport_RacingCar_Form", Sport_RacingCar_Form);
	RegisterWindowClassFor("TCatchDollForm", CatchDollForm);
	RegisterWindowClassFor("TTrunEggForm", TrunEggForm);
	RegisterWindowClassFor("TTurnGameForm", TurnGameForm);
	RegisterWindowClassFor("TMarioForm", MarioForm);
	RegisterWindowClassFor("TBoxingForm", BoxingForm);
	RegisterWindowClassFor("TMarioSecForm", MarioSecForm);
	RegisterWindowClassFor("TMarioThirdForm", MarioThirdForm);
	RegisterWindowClassFor("TGobangForm", GobangForm);
	RegisterWindowClassFor("TWaterForm", WaterForm);
	RegisterWindowClassFor("TTouchForm", TouchForm);
	RegisterWindowClassFor("TConundrumGame", ConundrumGame);
	RegisterWindowClassFor("TPokeForm", PokeForm);
	RegisterWindowClassFor("TDigHoleForm", DigHoleForm);
	RegisterWindowClassFor("TWaterMelonGame", WaterMelonGame);
	RegisterWindowClassFor("TSport_CatAndDogForm", Sport_CatAndDogForm);
}

} // namespace orvel::wiring::minigames
