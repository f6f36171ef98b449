// The widget framework's questions to the game, answered by the shell (wiring) from the
// objects that own each answer.
#pragma once

namespace orvel {

class TForm1;

// Answers the framework from form and the game's objects; nullptr uninstalls the answers.
void InstallShellUiHooks(TForm1 *form);
// Answers the characters' questions about the map view and the main window.
void InstallShellActorWorld(TForm1 *form);
// Answers the character scene's questions and draws what it asks for.
void InstallShellSceneHost(TForm1 *form);

} // namespace orvel
