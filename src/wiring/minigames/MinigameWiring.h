// The glue of the minigames (wiring): their host, their send state, the rules' view of the
// managers, and the window classes.
#pragma once

namespace orvel {

class TForm1;
class THuman;

namespace net {
class TFConnect;
}

namespace wiring::minigames {

// The host over the main window (nullptr: forgotten).
void InstallSportHost(TForm1 *form);
// The server games' host over the main window (nullptr: forgotten).
void InstallServerGameHost(TForm1 *form);
void InstallMinigameSendState(net::TFConnect &connect);
void InstallRuleManagers(bool on);
void InstallMachineHost(bool on);
void RegisterSportWindowClasses();
// The table games' host and globals (off: forgotten), and their window classes.
void InstallTableGames(bool on);
void RegisterTableWindowClasses();
// Ends the transformation a game's copy of a player took over (TChangeBody.RestoreBody
// with no message).
void RestoreSportBody(THuman &copy);

} // namespace wiring::minigames

} // namespace orvel
