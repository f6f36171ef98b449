// The shell's answers to the dialogue box (client shell): the questions whose owners have
// landed; the others keep the dialogue box's defaults.
#pragma once

namespace orvel {

// install false restores the defaults.
void InstallShellTalkHost(bool install);

} // namespace orvel
