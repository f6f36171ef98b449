// The glue of skills and careers: its host over the main window and the other subsystems.
#pragma once

namespace orvel {

// Installs the host (on) or takes it away.
void InstallSkillsHost(bool on);

} // namespace orvel
