// The characters' entries of the shell's table (shell/WorldLinks.h): the local player's
// values and resets and the character manager's steps; off removes them again.
#pragma once

namespace orvel::wiring::actors {

void InstallPlayerWorldEntries(bool on);

} // namespace orvel::wiring::actors
