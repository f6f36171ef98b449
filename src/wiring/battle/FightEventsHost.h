// The battle messages' host in the running client (wiring).
#pragma once

namespace orvel {

// Hands the battle manager its host of the battle messages; after the manager is made.
void InstallShellFightEvents();

} // namespace orvel
