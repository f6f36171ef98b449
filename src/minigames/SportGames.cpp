// The list of the games' rows.
#include "minigames/SportGames.h"

#include "minigames/Cirva_Hunter.h"
#include "minigames/Cirva_scotd.h"
#include "minigames/Fivra_HitMouseGame.h"
#include "minigames/Fivra_ThrowGame.h"
#include "minigames/Gobang.h"
#include "minigames/IceCreamGame.h"
#include "minigames/Ruvo_DigHoleGame.h"
#include "minigames/Ruvo_PokeGame.h"
#include "minigames/Sarni_ShootBird.h"
#include "minigames/SportCatAndDog.h"
#include "minigames/Sarni_WaterMan.h"
#include "minigames/SnowThrowGame.h"
#include "minigames/SportBeer.h"
#include "minigames/SportBoating.h"
#include "minigames/SportBoxing.h"
#include "minigames/SportBoxing2.h"
#include "minigames/SportCatchDoll.h"
#include "minigames/SportCatchDoll2.h"
#include "minigames/SportDDR.h"
#include "minigames/SportLuckey.h"
#include "minigames/SportObstacleRace.h"
#include "minigames/SportPumpkin.h"
#include "minigames/SportPuzzle.h"
#include "minigames/SportRacingCar.h"
#include "minigames/SportRobot.h"
#include "minigames/SportSlotmach.h"
#include "minigames/TSport_Clutchsheep.h"
#include "minigames/SportTrunEgg.h"
#include "minigames/SportTurnGame.h"
#include "minigames/Ktree.h"
#include "minigames/TSport_MemoryGame.h"
#include "minigames/Tsport_SheepDream.h"
#include "minigames/Tuskel_DodgeMissile.h"
#include "minigames/Tuskel_KBoom.h"
#include "minigames/Wenki_Telescope.h"
#include "minigames/TouchMain.h"
#include "minigames/WaterMain.h"
#include "minigames/Yorva_MarioGame.h"

namespace orvel {

// Fills the caller's registry with the minigames by handing the same reference to one registration
// function after another. Each function belongs to its game's own header, so this list needs no
// knowledge of windows, pictures or rules. A new game needs both its include above and its call
// here, otherwise its row is not added by this function. Nothing is returned, so a caller finds
// the outcome in the registry itself.
void RegisterSportGames(SportRegistry &games)
{
	RegisterSheepDreamGame(games);
	RegisterMemoryGame(games);
	RegisterKtreeGame(games);
	RegisterDodgeMissileGame(games);
	RegisterClutchsheepGame(games);
	RegisterKBoomGame(games);
	RegisterWaterManGame(games);
	RegisterIceCreamGame(games);
	RegisterShootBirdGame(games);
	RegisterCatchDoll2Game(games);
	RegisterBoatingGame(games);
	RegisterDDRGame(games);
	// Stores the row of game 13 without starting it: the row holds a create function that builds
	// the TLuckey later, along with the calls for updating, drawing and leaving. The other hooks
	// in that row show its window and lay out its start window.
	RegisterLuckeyGame(games);
	RegisterBoxing2Game(games);
	RegisterPumpkinGame(games);
	RegisterRacingCarGame(games);
	RegisterThrowGame(games);
	RegisterSnowThrowGame(games);
	RegisterHunterGame(games);
	RegisterRobotGame(games);
	RegisterBrawlGame(games);
	RegisterHitMouseGame(games);
	RegisterTelescopeGame(games);
	RegisterPuzzleGame(games);
	RegisterObstacleRaceGame(games);
	RegisterBeerGame(games);
	RegisterCatchDollGame(games);
	RegisterTrunEggGames(games);
	RegisterSlotmachGames(games);
	RegisterMarioGames(games);
	RegisterBoxingGame(games);
	RegisterTurnGame(games);
	RegisterGobangGame(games);
	RegisterWaterMainGame(games);
	RegisterTouchMainGame(games);
	RegisterPokeGame(games);
	RegisterDigHoleGame(games);
	RegisterCatAndDogGame(games);
}

} // namespace orvel
