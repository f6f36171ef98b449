// The sample folder's data tables (a few records of every table) and the sample
// character's own files.
#include "SampleGame.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "SampleTables.h"

namespace orvel::sample {

bool WriteDataTables(SampleFolder &folder, const SampleGameOptions &)
{
	for (const SampleTableFile &file : SampleTableFiles())
		if (!folder.Write(file.name, file.bytes))
			return false;
	return true;
}

namespace {

void PutU32(std::string &b, std::uint32_t v)
{
	for (int i = 0; i < 4; ++i)
		b.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

// The hot-key file of the social window: nine slots (number, kind), five quick phrases of
// a length byte and 29 characters, the heart switch. Slots 1 and 9 hold action 13, as a
// character without the file starts.
std::string HotKeyFile(std::span<const std::string_view> phrases)
{
	constexpr std::uint32_t kAction = 2, kWave = 13;
	std::string b;
	for (int slot = 1; slot <= 9; ++slot) {
		const bool wave = slot == 1 || slot == 9;
		PutU32(b, wave ? kWave : 0);
		PutU32(b, wave ? kAction : 0);
	}
	for (std::size_t i = 0; i < 5; ++i) {
		std::string record(30, '\0');
		if (i < phrases.size()) {
			const std::string_view text = phrases[i].substr(0, 29);
			record[0] = static_cast<char>(text.size());
			record.replace(1, text.size(), text);
		}
		b += record;
	}
	b.push_back('\0');
	return b;
}

} // namespace

bool WriteCharacterFiles(SampleFolder &folder, const SampleGameOptions &)
{
	// Alt+1 and Alt+2 put these into the chat line.
	constexpr std::array<std::string_view, 2> phrases { "Hello, everyone!", "Anyone for a duel?" };
	return folder.Write("user\\1hotkey", HotKeyFile(phrases));
}

} // namespace orvel::sample
