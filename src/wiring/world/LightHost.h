// The lights' and short effects' view of the game, answered by the running client.
#pragma once

namespace orvel {

// Installs the running client's answers to the lights and short effects (false restores
// the default ones).
void InstallShellLightHost(bool install);

} // namespace orvel
