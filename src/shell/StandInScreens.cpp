// The stand-in server choice.
#include "shell/StandInScreens.h"

#include "gfx/Kilpa_Chinese.h"
#include "platform/Files.h"

namespace orvel {

std::vector<std::string> ServerNamesOf(std::string_view serverIni)
{
	std::vector<std::string> names;
	while (!serverIni.empty()) {
		const std::size_t end = serverIni.find('\n');
		std::string_view line = serverIni.substr(0, end);
		if (!line.empty() && line.back() == '\r')
			line.remove_suffix(1);
		if (const std::size_t star = line.find('*'); star != std::string_view::npos && star > 0)
			names.emplace_back(line.substr(0, star));
		if (end == std::string_view::npos)
			break;
		serverIni.remove_prefix(end + 1);
	}
	return names;
}

void StandInScreens::ShowFirstScreen()
{
	if (const std::optional<std::string> ini = platform::TryReadGameFile("SERVER.INI"))
		servers_ = ServerNamesOf(*ini);
	shown_ = true;
}

void StandInScreens::WindowsPaint()
{
	ShellHooks::WindowsPaint();
	if (!shown_)
		return;
	constexpr TColor kTitle = 0x0040C0F0;
	constexpr TColor kText = 0x00FFFFFF;
	TKilpa_Chinese::DrawTextBox(320, 200, 0, kTitle, 0, 400, 20, "Choose a server");
	int y = 240;
	for (const std::string &name : servers_) {
		TKilpa_Chinese::DrawTextBox(340, y, 0, kText, 0, 400, 20, name);
		y += 24;
	}
	if (servers_.empty())
		TKilpa_Chinese::DrawTextBox(340, y, 0, kText, 0, 400, 20, "(no servers in SERVER.INI)");
}

} // namespace orvel
