// What the two halves of game-folder file access share (platform layer, not for other
// folders): the folder indexes' notes of the client's own changes (Files.cpp) and the saves
// handed to the writer's thread, not yet on the disk (Files_Save.cpp).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::platform::files_detail {

// After the client itself changed what a folder holds: its index is dropped.
void ForgetFolder(const std::filesystem::path &folder);
// After the client handed over a save: lasting misses end, no index is dropped.
void NoteClientChange();

// Whether any save handed over is not on the disk yet; no lock.
bool AnySavePending();
// The bytes of the newest save of path not on the disk yet.
std::optional<std::string> PendingSave(const std::filesystem::path &path);
// Before another change of path: waits for its save being written and, for a save still
// queued, drops it when the change removes the file (superseded), else writes it
// on the calling thread, so the change comes after it.
void SettleSave(const std::filesystem::path &path, bool superseded);
// The names of the files of folder with a save not on the disk yet that match pattern.
std::vector<std::string> PendingNamesIn(const std::filesystem::path &folder, std::string_view pattern);

} // namespace orvel::platform::files_detail
