// Small valid data tables for a sample game folder (data tables subsystem): a few items,
// NPCs, skills, scenes and one or two records of every other table, written with the
// same record layouts the readers use. No real game data.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvel {

struct SampleTableFile {
	std::string name; // game name, such as "Data\\Item.Dat"
	std::string bytes;
};

// Every sample table file.
std::vector<SampleTableFile> SampleTableFiles();

// Writes the sample tables under `gameFolder` (its "Data" folder is made when missing);
// the current game folder is restored afterwards. False when a file could not be written.
bool WriteSampleTables(const std::filesystem::path &gameFolder);

} // namespace orvel
