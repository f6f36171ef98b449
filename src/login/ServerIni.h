// The server list of "SERVER.INI" (login): server groups, each a header line
// "NN[name]<C>code" followed by "name*address" lines, and the program-wide tables that
// name servers by their code and row.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/GfxTypes.h"

namespace orvel::login {

// The colour of a "<B>", "<G>" or "<R>" tag (0x00BBGGRR); none for another letter.
std::optional<TColor> TagColour(char letter);

struct ServerGroup {
	int number = 0; // 1..99
	std::string name; // as shown
	std::optional<TColor> colour;
	int code = 0; // 0..99
	std::vector<std::string> names; // as written, colour tags kept
	std::vector<std::string> addresses;
};

struct ServerIni {
	std::vector<ServerGroup> groups; // listed groups in ascending group number
	std::string interserverName; // group 95, which is not listed
	std::string interserverAddress;
	bool readToEnd = true; // false: a header's code lay outside 0..99 and ended the reading
};

inline constexpr int ServerNameCount = 10000;
inline constexpr int ServerCodeCount = 100;
inline constexpr int InterserverGroup = 95;

// Who other subsystems name a server by: group names at their group number, server names
// at code x 100 + row + 1; the group of each code.
extern std::array<std::string, ServerNameCount> ServerNames;
extern std::array<std::uint16_t, ServerCodeCount> ServerCodeGroups;

// Reads the text and fills the two tables as it goes. Names go through the Chinese
// conversion when the locale asks for it.
ServerIni ReadServerIni(std::string_view text);

// A server name's shown part and colour: a tag and everything after it are cut.
struct ShownName {
	std::string text;
	std::optional<TColor> colour;
};
ShownName ShownServerName(std::string_view name);

} // namespace orvel::login
