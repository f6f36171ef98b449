// Settings file writers.
#include "support/FixtureSettings.h"

#include <cstdio>

namespace orvel::test {

// Builds each settings file as a list of lines and hands it to one joiner, so CR LF is added in a
// single place and an empty list gives an empty string. The server list is flattened first, each
// group's header going directly before its own servers.
std::string TextLines(std::span<const std::string> lines)
{
	std::string out;
	for (const auto &line : lines)
		out += line + "\r\n";
	return out;
}

std::string SinfoFile(const SinfoSettings &settings)
{
	std::vector<std::string> lines = { settings.window ? "WindowScreen" : "FullScreen",
		settings.simplified ? "Simplified" : "Traditional" };
	if (!settings.memory.empty())
		lines.push_back(settings.memory);
	return TextLines(lines);
}

std::string AmbrelLoginSetFile(std::string_view firstLine)
{
	const std::string line(firstLine);
	return TextLines(std::span(&line, 1));
}

std::string ServerIniHeaderLine(const ServerIniGroup &group)
{
	char number[16];
	std::snprintf(number, sizeof number, "%02d", group.number);
	std::string line = std::string(number) + "[" + group.name + "]";
	// Colour and code are independent: number 7, name "East", colour 'R' and code 12 give
	// "07[East]<R>12". A code of 0 is still written.
	if (group.colour != 0)
		line += std::string("<") + group.colour + ">";
	if (group.code)
		line += std::to_string(*group.code);
	return line;
}

std::string ServerIniServerLine(const ServerIniServer &server) { return server.name + "*" + server.address; }

std::string ServerIniFile(std::span<const ServerIniGroup> groups)
{
	std::vector<std::string> lines;
	for (const auto &group : groups) {
		lines.push_back(ServerIniHeaderLine(group));
		for (const auto &server : group.servers)
			lines.push_back(ServerIniServerLine(server));
	}
	return TextLines(lines);
}

} // namespace orvel::test
