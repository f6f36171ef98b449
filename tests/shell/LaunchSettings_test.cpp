// The launch settings as the agreement, the launcher and the main window read them.
#include "shell/LaunchSettings.h"

#include <gtest/gtest.h>

#include "support/FixtureSettings.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using Args = std::vector<std::string>;
using Lines = std::optional<std::vector<std::string>>;

TEST(LaunchSettingsTest, MainWindowSettingsByPreference)
{
	const Lines window = std::vector<std::string> { "WindowScreen", "Simplified", "ShortMemory" };
	const Lines twoLines = std::vector<std::string> { "FullScreen", "Traditional" };
	struct Case {
		Args args;
		Lines sinfo;
		std::uint8_t screen;
		std::uint16_t text;
		std::uint8_t memory;
	} cases[] = {
		{ { "2", "1", "0" }, window, 2, 0, 0 },  // the parameters win over the file
		{ { "x", "1", "0" }, window, 2, 0, 0 },  // a first parameter that is no number: window
		{ { "1", "y", "z" }, std::nullopt, 1, 1, 1 },
		{ { "3", "2", "7" }, std::nullopt, 1, 1, 2 },
		{ {}, std::nullopt, 1, 1, 0 },           // no file: full screen, traditional
		{ {}, window, 2, 0, 2 },
		{ {}, twoLines, 1, 1, 0 },               // no third line: the memory mode stays
		{ { "2", "1" }, window, 2, 0, 2 },       // two parameters do not count
		{ {}, std::vector<std::string> { "windowscreen", "simplified", "fullmemory" }, 1, 1, 0 },
	};
	for (const Case &c : cases) {
		const MainSettings s = MainLaunchSettings(c.args, c.sinfo, {});
		EXPECT_EQ(s.screenMode, c.screen);
		EXPECT_EQ(s.textMode, c.text);
		EXPECT_EQ(s.memoryMode, c.memory);
	}
}

TEST(LaunchSettingsTest, AgreementAndLauncherReadTheFirstTwo)
{
	const Lines traditional = std::vector<std::string> { "WindowScreen", "Traditional" };
	const AgreementSettings fromArgs = AgreementLaunchSettings(Args { "1", "1", "0" }, traditional);
	EXPECT_EQ(fromArgs.textMode, 1);
	EXPECT_EQ(fromArgs.baseName, "txt\\Agrees");
	EXPECT_EQ(AgreementLaunchSettings(Args { "1", "5", "0" }, traditional).baseName, "");
	EXPECT_EQ(AgreementLaunchSettings(Args { "a", "1", "0" }, traditional).textMode, 2);
	EXPECT_EQ(AgreementLaunchSettings(Args {}, std::nullopt).baseName, "txt\\Agree");
	EXPECT_EQ(AgreementLaunchSettings(Args {}, std::vector<std::string> { "", "Simplified" }).baseName, "txt\\Agrees");

	const LauncherSettings launcher = LauncherLaunchSettings(Args {}, traditional);
	EXPECT_EQ(launcher.screenMode, 2);
	EXPECT_EQ(launcher.textMode, 2);
	const LauncherSettings badArgs = LauncherLaunchSettings(Args { "2", "q", "0" }, traditional);
	EXPECT_EQ(badArgs.screenMode, 1);
	EXPECT_EQ(badArgs.textMode, 2);
}

TEST(LaunchSettingsTest, SinfoLinesComeWithoutTheirEndings)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	EXPECT_FALSE(ReadSinfoLines().has_value());
	dir.Write("Sinfo.txt", test::SinfoFile({ true, true, "HalfMemory" }));
	const Lines lines = ReadSinfoLines();
	ASSERT_TRUE(lines.has_value());
	ASSERT_GE(lines->size(), 3u);
	EXPECT_EQ((*lines)[0], "WindowScreen");
	EXPECT_EQ((*lines)[2], "HalfMemory");
	EXPECT_EQ(MainLaunchSettings({}, lines, {}).memoryMode, 1);
}

TEST(LaunchSettingsTest, IntegerParameters)
{
	EXPECT_EQ(ParseIntParameter("12"), 12);
	EXPECT_EQ(ParseIntParameter(" -3 "), -3);
	EXPECT_EQ(ParseIntParameter("+4"), 4);
	EXPECT_FALSE(ParseIntParameter("").has_value());
	EXPECT_FALSE(ParseIntParameter("1x").has_value());
	EXPECT_FALSE(ParseIntParameter("99999999999").has_value());
}

} // namespace
} // namespace orvel
