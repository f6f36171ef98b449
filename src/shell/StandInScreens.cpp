// The stand-in server choice.
#include "shell/StandInScreens.h"

#include "base/TextLines.h"
#include "gfx/Kilpa_Chinese.h"
#include "platform/Files.h"
#include "shell/ShellHelpers.h"

namespace orvel {

// Fills in for the server choice: ShowFirstScreen reads the server names, and WindowsPaint draws
// them on each pass after that.
std::vector<std::string> ServerNamesOf(std::string_view serverIni)
{
	std::vector<std::string> names;
	for (const std::string_view line : base::SplitTextLines(serverIni)) {
		// A line such as Alpha*x gives Alpha; a line without a star, or starting with one, is
		// skipped.
		if (const std::size_t star = line.find('*'); star != std::string_view::npos && star > 0)
			names.emplace_back(line.substr(0, star));
	}
	return names;
}

void StandInScreens::ShowFirstScreen()
{
	// Without the file the list stays as it was, and the screen is still shown.
	if (const std::optional<std::string> ini = platform::TryReadGameFile("SERVER.INI")) servers_ = ServerNamesOf(*ini);
	shown_ = true;
}

void StandInScreens::WindowsPaint()
{
	// The ordinary windows are painted first, so this text lands on top of them.
	ShellHooks::WindowsPaint();
	if (!shown_) return;
	constexpr TColor kTitle = 0x0040C0F0;
	constexpr TColor kText = 0x00FFFFFF;
	TKilpa_Chinese::DrawTextBox(320, 200, 0, kTitle, 0, 400, 20, "Choose a server");
	int y = 240;
	for (const std::string &name : servers_) {
		TKilpa_Chinese::DrawTextBox(340, y, 0, kText, 0, 400, 20, name);
		y += 24;
	}
	if (servers_.empty()) TKilpa_Chinese::DrawTextBox(340, y, 0, kText, 0, 400, 20, "(no servers in SERVER.INI)");
}

} // namespace orvel
