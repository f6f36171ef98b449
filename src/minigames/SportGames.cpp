// The list of the games' rows.
#include "minigames/SportGames.h"

#include "minigames/Sarni_ShootBird.h"
#include "minigames/Sarni_WaterMan.h"

namespace orvel {

void RegisterSportGames(SportRegistry &games)
{
	RegisterWaterManGame(games);
	RegisterShootBirdGame(games);
}

} // namespace orvel
