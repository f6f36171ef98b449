// The minigames' window classes: the games' windows and the start window's stand-in.
#include "minigames/GameStartStandIn.h"
#include "minigames/Sarni_ShootBird.h"
#include "minigames/Sarni_WaterMan.h"
#include "minigames/TSport_Clutchsheep.h"
#include "minigames/TSport_MemoryGame.h"
#include "ui/WindowRegistry.h"
#include "wiring/minigames/MinigameWiring.h"

namespace orvel::wiring::minigames {

void RegisterSportWindowClasses()
{
	RegisterWindowClassFor("TWaterManForm", WaterManForm);
	RegisterWindowClassFor("TShootBirdForm", ShootBirdForm);
	RegisterWindowClassFor("TMemoryGameForm", MemoryGameForm);
	RegisterWindowClassFor("TClutchsheepForm", ClutchsheepForm);
	// Until "Minigames, part one" registers the start window's own class.
	RegisterWindowClassFor("Fivra_GameStartForm", Fivra_GameStartForm);
}

} // namespace orvel::wiring::minigames
