// The guild's part of the main window's steps (guilds subsystem): the frame, the world
// entry, the return to the login, the restored surfaces, the hot keys and the state dump.
// Each does nothing before the manager or the window it needs is made.
#pragma once

#include <string>

namespace orvel {

// Once a frame in the game: the emblem requests and the upgrade check.
void GuildFrameStep();
// Entering the world: the manager's timers start again.
void GuildResetForWorld();
// Returning to the login: the emblem cache saved and the lists cleared, the manager reset;
// the emblem editor and the alliance list's emblems; the creation window's name.
void GuildSaveEmblemsForReturn();
void GuildResetWindowsForReturn();
void GuildClearNameForReturn();
// After the display surfaces came back.
void GuildRebuildSurfaces();
// The member table and the emblem list for the state dump.
void DescribeGuild(std::string &Out);

} // namespace orvel
