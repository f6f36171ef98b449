// Writers of the quest list's files.
#include "support/FixtureQuests.h"

namespace orvel::test {

namespace {

// Builds the quest list's two files: strokes as packed binary records with numbers lowest byte
// first, and cells as tab-separated text under a fixed heading.
void PutStrokeU32(std::string &b, std::uint32_t v)
{
	for (int i = 0; i < 4; ++i)
		b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

std::string MissionLineFile(const std::vector<MissionStrokeRecord> &records)
{
	std::string b;
	// A record is 4 + 1 + 4 + 4 + 1 + 1 = 15 bytes, with no count before the records.
	for (const MissionStrokeRecord &r : records) {
		PutStrokeU32(b, r.piece);
		b.push_back(static_cast<char>(r.repeat));
		PutStrokeU32(b, static_cast<std::uint32_t>(r.x));
		PutStrokeU32(b, static_cast<std::uint32_t>(r.y));
		b.push_back(static_cast<char>(r.page));
		b.push_back(static_cast<char>(r.tab));
	}
	return b;
}

std::string MissionCellFile(const std::vector<std::string> &lines)
{
	std::string text = "Quest\tPage\tColumn\tRow\tPre1\tPre2\tPre3\tPre4\tTravel\tLevel\tGroup\r\n";
	// Lines come without an ending, which is added here.
	for (const std::string &line : lines)
		text += line + "\r\n";
	return text;
}

} // namespace orvel::test
