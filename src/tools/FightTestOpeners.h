// The keys that bring up the battle test windows nothing else in the game opens, for the
// developer ids: Alt+F9 the fight test panel, Alt+F10 the skill animation list, Alt+F11
// the player menu and Alt+F12 the enemy menu, each showing or hiding its window.
#pragma once

#include <cstdint>

namespace orvel {

// True when the key was one of them and the rule held.
bool FightTestOpenerKey(std::uint16_t key, std::uint8_t shift);

} // namespace orvel
