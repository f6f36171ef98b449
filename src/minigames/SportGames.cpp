// The list of the games' rows.
#include "minigames/SportGames.h"

#include "minigames/Gobang.h"
#include "minigames/Ruvo_DigHoleGame.h"
#include "minigames/Ruvo_PokeGame.h"
#include "minigames/Sarni_ShootBird.h"
#include "minigames/SportCatAndDog.h"
#include "minigames/Sarni_WaterMan.h"
#include "minigames/SportBoating.h"
#include "minigames/SportBoxing2.h"
#include "minigames/SportCatchDoll2.h"
#include "minigames/SportDDR.h"
#include "minigames/SportLuckey.h"
#include "minigames/SportPumpkin.h"
#include "minigames/SportRacingCar.h"
#include "minigames/TSport_Clutchsheep.h"
#include "minigames/TSport_MemoryGame.h"
#include "minigames/Tsport_SheepDream.h"
#include "minigames/Tuskel_DodgeMissile.h"
#include "minigames/Tuskel_KBoom.h"

namespace orvel {

void RegisterSportGames(SportRegistry &games)
{
	RegisterSheepDreamGame(games);
	RegisterMemoryGame(games);
	RegisterDodgeMissileGame(games);
	RegisterClutchsheepGame(games);
	RegisterKBoomGame(games);
	RegisterWaterManGame(games);
	RegisterShootBirdGame(games);
	RegisterCatchDoll2Game(games);
	RegisterBoatingGame(games);
	RegisterDDRGame(games);
	RegisterLuckeyGame(games);
	RegisterBoxing2Game(games);
	RegisterPumpkinGame(games);
	RegisterRacingCarGame(games);
	RegisterGobangGame(games);
	RegisterPokeGame(games);
	RegisterDigHoleGame(games);
	RegisterCatAndDogGame(games);
}

} // namespace orvel
