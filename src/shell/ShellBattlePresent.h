// The battle presentation in the running client (client shell): the skill motion store
// made at start-up, the picture cache, sound player and main-loop timer the presentation
// draws and plays through, and its window classes.
#pragma once

#include <cstdint>

namespace orvel {

class TForm1;
class THuman;

// The manager factory of the skill motion store and the presentation's services.
void InstallBattlePresentation(TForm1 *form);
void RegisterBattlePresentationClasses();
// The status window's head window of its shown character (the player or a partner): a
// player form's head model with its looks, or an NPC form's picture and looks, placed
// beside the window.
void ShowEquipFigureHead(
    const THuman &figure, bool partner, std::int32_t left, std::int32_t top, std::int32_t width, bool dim);
// The motion records that loaded (the state dump's count).
std::int32_t LoadedMotionRecords();

} // namespace orvel
