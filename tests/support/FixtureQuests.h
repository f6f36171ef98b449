// Writers of the quest list's files: a cell file line and the 15-byte stroke records of
// "data\MissionLine.dat".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvel::test {

struct MissionStrokeRecord {
	std::uint32_t piece = 0;
	std::uint8_t repeat = 0;
	std::int32_t x = 0, y = 0;
	std::uint8_t page = 0, tab = 0;
};

std::string MissionLineFile(const std::vector<MissionStrokeRecord> &records);
// A cell file: the header line, then the given lines, CR LF after each.
std::string MissionCellFile(const std::vector<std::string> &lines);

} // namespace orvel::test
