// The shell's links to the player state and game rules (client shell): the notice
// window, the windows by class, the picture cache, the memory mode and timer events the
// rules ask for, the real stat calculator made at start-up, and the two questions about
// the local player that the frame asks.
#pragma once

#include <string>

namespace orvel {

class TForm1;

// Fills the rules' links from the main window; nullptr clears them.
void InstallRulesLinks(TForm1 *form);
// The factory of "TCalculator": the calculator on the formula record, handed to the
// data tables.
void RegisterCalculatorFactory();

// The local player on a sky map with neither flag ignored, and in robot or flying form;
// false while there is no local player.
bool LocalPlayerOnSkyMap();
bool LocalPlayerRobotOrFlying();

// The state dump's lines of the local player's timed effects.
void DescribePlayerEffects(std::string &out);

} // namespace orvel
