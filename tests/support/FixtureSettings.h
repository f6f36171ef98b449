// Writes the plain-text settings files the client reads at start: "Sinfo.txt",
// "AmbrelLoginSet.txt" and the server list "SERVER.INI". Lines end in CR LF, as
// the files were written on the original platform.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::test {

// Lines joined with CR LF, each line ended.
std::string TextLines(std::span<const std::string> lines);

// "Sinfo.txt": screen line, text line, memory line.
struct SinfoSettings {
	bool window = true;                // "WindowScreen", else "FullScreen"
	bool simplified = false;           // "Simplified", else "Traditional"
	std::string memory = "FullMemory"; // "FullMemory", "HalfMemory", "ShortMemory"; empty: no third line
};
std::string SinfoFile(const SinfoSettings &settings = {});

// "AmbrelLoginSet.txt": the flag line as given (normally "0" or "1").
std::string AmbrelLoginSetFile(std::string_view firstLine);

// "SERVER.INI": group headers, each followed by its server lines.
struct ServerIniServer {
	std::string name;
	std::string address; // host name or dotted address
};
struct ServerIniGroup {
	int number = 1;            // 1..99, written as two digits
	std::string name;
	char colour = 0;           // 'B', 'G', 'R' or 0 for no tag
	std::optional<int> code;   // server code after the header; none: the header ends with "]"
	std::vector<ServerIniServer> servers;
};
// "NN[Name]<C>code"
std::string ServerIniHeaderLine(const ServerIniGroup &group);
// "name*address"
std::string ServerIniServerLine(const ServerIniServer &server);
std::string ServerIniFile(std::span<const ServerIniGroup> groups);

} // namespace orvel::test
