// The glue of skills and careers: its host over the main window and the other subsystems.
#pragma once

namespace orvel {

class TJarvo_GrBasic;

// Installs the host (on) or takes it away.
void InstallSkillsHost(bool on);
// The hover work of a frame: a skill element of the skill windows under the pointer shows
// its skill (the tree's buttons and the study cells in the information pop-up, the tree
// view's cells in the skill information window).
void SkillInfoHover(TJarvo_GrBasic *under);

} // namespace orvel
