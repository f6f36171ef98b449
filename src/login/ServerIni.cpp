// Reading "SERVER.INI".
#include "login/ServerIni.h"

#include <charconv>

#include "base/TextLines.h"
#include "gfx/Kilpa_Chinese.h"
#include "text/ChineseCodePage.h"

namespace orvel::login {

// Parses the server list into a returned ServerIni and, along the way, into these two lookup
// tables. ReadServerIni goes over the lines twice: first it notes where each group's header
// stands, then it takes the groups in ascending number, parses the header and reads the server
// lines below it. This way the order of groups in the text does not matter. ShownServerName is
// applied separately to a stored name to split off its colour tag.
std::array<std::string, ServerNameCount> ServerNames;
std::array<std::uint16_t, ServerCodeCount> ServerCodeGroups {};

namespace {

// Counts each line looked at below a header, blank ones and ones without a '*' included.
constexpr std::size_t kMaxServerLines = 101;

// The whole text must be a number: "12" gives 12, while "12 ", "+5", an empty text or an
// overflowing value give nullopt.
std::optional<int> ServerIniNumber(std::string_view text)
{
	int value = 0;
	const char *end = text.data() + text.size();
	const auto [ptr, ec] = std::from_chars(text.data(), end, value);
	if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
	return value;
}

// The bracket must be the third character, so "05[x]" is a header and "5[x]" is not.
bool IsHeaderLine(std::string_view line) { return line.size() >= 3 && line[2] == '['; }

std::string ShownText(std::string_view text)
{
	return IsSimplifiedChineseLocale() ? ConvertChineseText(text) : std::string(text);
}

// Name, colour and code of a header; the code is nullopt when it lies outside 0..99.
struct HeaderParts {
	std::string name;
	std::optional<TColor> colour;
	std::optional<int> code;
};

// Expects a line that passed IsHeaderLine. "07[North]<G>12" gives the name "North", the colour of
// 'G' and code 12.
HeaderParts ParseHeader(std::string_view line)
{
	HeaderParts parts;
	const std::size_t close = line.find(']');
	std::string_view codeText;
	if (close == std::string_view::npos) {
		// Without a ']' the last character is the code and the one before it is dropped: "03[East
		// 4" gives "East" and 4.
		parts.name = line.size() > 5 ? std::string(line.substr(3, line.size() - 5)) : std::string();
		codeText = line.substr(line.size() - 1);
	} else {
		parts.name = std::string(line.substr(3, close - 3));
		codeText = line.substr(close + 1);
		const std::size_t lt = line.find('<');
		const std::size_t gt = line.find('>');
		if (lt != std::string_view::npos && gt != std::string_view::npos && gt == lt + 2) {
			parts.colour = TagColour(line[lt + 1]);
			codeText = codeText.size() > 3 ? codeText.substr(3) : std::string_view();
		}
	}
	// A missing or unreadable code counts as 0; only a readable number outside the range, such as
	// 100, leaves the code unset.
	const int code = codeText.empty() ? 0 : ServerIniNumber(codeText).value_or(0);
	if (code >= 0 && code < ServerCodeCount) parts.code = code;
	return parts;
}

} // namespace

std::optional<TColor> TagColour(char letter)
{
	switch (letter) {
	case 'B':
		return 0xFF0000;
	case 'G':
		return 0x8000;
	case 'R':
		return 0xFF;
	default:
		return std::nullopt;
	}
}

ShownName ShownServerName(std::string_view name)
{
	const std::size_t lt = name.find('<');
	const std::size_t gt = name.find('>');
	// Only a one-letter tag is cut: "Alpha<R>new" shows "Alpha" in red, "Alpha<Red>" stays whole.
	if (lt == std::string_view::npos || gt == std::string_view::npos || gt != lt + 2) return { std::string(name), {} };
	return { std::string(name.substr(0, lt)), TagColour(name[lt + 1]) };
}

ServerIni ReadServerIni(std::string_view text)
{
	const std::vector<std::string_view> lines = base::SplitTextLines(text);
	// The header of each group number; a later header of the same number wins.
	std::array<std::optional<std::size_t>, 100> headers;
	for (std::size_t i = 0; i < lines.size(); ++i) {
		if (!IsHeaderLine(lines[i])) continue;
		const std::optional<int> number = ServerIniNumber(lines[i].substr(0, 2));
		if (number && *number >= 1 && *number <= 99) headers[static_cast<std::size_t>(*number)] = i;
	}

	ServerIni ini;
	for (int g = 1; g <= 99; ++g) {
		const std::optional<std::size_t> at = headers[static_cast<std::size_t>(g)];
		if (!at) continue;
		HeaderParts header = ParseHeader(lines[*at]);
		// Groups read before this one stay in the result and in the tables.
		if (!header.code) {
			ini.readToEnd = false;
			return ini;
		}
		// The table keeps the name as written; only the group's own name goes through ShownText.
		ServerNames[static_cast<std::size_t>(g)] = header.name;
		ServerCodeGroups[static_cast<std::size_t>(*header.code)] = static_cast<std::uint16_t>(g);
		ServerGroup group { g, ShownText(header.name), header.colour, *header.code, {}, {} };

		for (std::size_t i = *at + 1, read = 0; i < lines.size() && read < kMaxServerLines; ++i, ++read) {
			const std::string_view line = lines[i];
			if (IsHeaderLine(line)) break;
			const std::size_t star = line.find('*');
			if (line.empty() || star == std::string_view::npos) continue;
			const std::string_view address = line.substr(star + 1);
			if (g == InterserverGroup) {
				ini.interserverAddress = std::string(address);
				continue;
			}
			// A server without an address takes no row, so it does not shift the indexes of those
			// after it.
			if (address.empty()) continue;
			const std::string name = star == 0 ? std::string("No Name") : ShownText(line.substr(0, star));
			group.names.push_back(name);
			group.addresses.emplace_back(address);
			std::size_t row = 0;
			// Finds the first row with this name, so duplicates share one table entry. The loop
			// ends because the name was just added. With code 3, a name first met at row 2 goes to
			// index 303.
			while (group.names[row] != name)
				++row;
			// A code-99 group of more than 99 servers would run past the table: the rest
			// keep no name there.
			const std::size_t index = static_cast<std::size_t>(group.code) * 100 + row + 1;
			if (index < ServerNames.size()) ServerNames[index] = name;
		}
		if (g == InterserverGroup)
			ini.interserverName = group.name;
		else
			ini.groups.push_back(std::move(group));
	}
	return ini;
}

} // namespace orvel::login
