// The numbered games this client builds, each registering its own row (minigames).
#pragma once

namespace orvel {

class SportRegistry;

void RegisterSportGames(SportRegistry &games);

} // namespace orvel
