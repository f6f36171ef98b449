// The shell's answers to the main interface (wiring): the local player, the
// windows, notices and sends, the session calls of the disconnect window and the updater;
// and the story boxes' host, whose main bars are the main button bar and the chat box.
// Made and installed with the main window, removed with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace orvel {

class TForm1;

// The setting naming the updater program (an absolute path or one under the game folder).
inline constexpr const char *UpdaterVariable = "ORVEL_UPDATER";

// Installs the shell's objects for the main interface and the story boxes' host; the
// returned holder removes them again when destroyed.
std::shared_ptr<void> InstallShellHudWorld(TForm1 &form);

// The system window's server-tag option is on: chat names carry "[" + two bytes of the
// server's name + "]".
bool ChatTagsShown();
// GetPlayerTaggedName: the world player's name, tagged with its server while the option is
// on; empty when the list does not hold the id.
std::string TaggedWorldPlayerName(std::int32_t id);
// A player the world list does not name: the friend with that id, else the guild member.
std::string ListedPlayerName(std::int32_t id);

} // namespace orvel
