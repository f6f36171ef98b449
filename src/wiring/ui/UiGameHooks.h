// The widget framework's questions to the game, answered by the shell (wiring): the
// hold-to-walk flag of the main window's input and the connection's in-game flag. The
// framework's other questions keep their defaults until the subsystems that own the
// answers land.
#pragma once

namespace orvel {

class TForm1;

// Answers the framework from form's flags; nullptr gives the framework its defaults back.
void InstallShellUiHooks(TForm1 *form);
// Answers the characters' questions about the map view and the main window.
void InstallShellActorWorld(TForm1 *form);
// Answers the character scene's questions and draws what it asks for.
void InstallShellSceneHost(TForm1 *form);

} // namespace orvel
