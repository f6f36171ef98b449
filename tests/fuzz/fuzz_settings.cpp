// The plain-text files read at start-up: "Sinfo.txt" with the three readers of the launch
// settings, "AmbrelLoginSet.txt" and the music list through the control object, the
// server list "SERVER.INI" and the text filters' word lists.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/LaunchSettings.h"
#include "login/ServerIni.h"
#include "shell/WordLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint8_t choice = input.Byte() % 5;
	const std::string arg(input.Part());
	const std::string_view text = input.Rest();
	const std::vector<std::string> args { "orvel", arg, arg };
	switch (choice) {
	case 0: {
		orvel::fuzz::WriteGameFile("Sinfo.txt", text);
		const std::optional<std::vector<std::string>> sinfo = orvel::ReadSinfoLines();
		(void)orvel::AgreementLaunchSettings(args, sinfo);
		(void)orvel::LauncherLaunchSettings(args, sinfo);
		(void)orvel::MainLaunchSettings(args, sinfo, {});
		(void)orvel::ParseIntParameter(text);
		break;
	}
	case 1:
	case 2: {
		orvel::fuzz::WriteGameFile(choice == 1 ? "AmbrelLoginSet.txt" : "sound\\soundtabel.txt", text);
		orvel::TFCtrl ctrl(nullptr, orvel::BuiltInWordLists());
		ctrl.LoadMusicTable();
		break;
	}
	case 3:
		(void)orvel::login::ReadServerIni(text);
		break;
	case 4: {
		orvel::fuzz::WriteGameFile(orvel::WordListsFile, text);
		(void)orvel::LoadWordLists();
		break;
	}
	}
	return 0;
}
