// The battle messages' host in the running client (client shell).
#pragma once

namespace orvel {

// Hands the battle manager its host of the battle messages; after the manager is made.
void InstallShellFightEvents();

} // namespace orvel
