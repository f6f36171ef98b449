// The battle presentation in the running client (client shell): the skill motion store
// made at start-up, the picture cache, sound player and main-loop timer the presentation
// draws and plays through, and its window classes.
#pragma once

#include <cstdint>

namespace orvel {

class TForm1;

// The manager factory of the skill motion store and the presentation's services.
void InstallBattlePresentation(TForm1 *form);
void RegisterBattlePresentationClasses();
// The motion records that loaded (the state dump's count).
std::int32_t LoadedMotionRecords();

} // namespace orvel
