// The program's start: the start-up list scan, the agreement and launcher in front of
// the main window, and a whole headless start that reaches the server choice.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "platform/Forms.h"
#include "platform/Headless.h"
#include "platform/Registry.h"
#include "shell/Kestu_Game.h"
#include "shell/Lorvi_Boardcast.h"
#include "shell/ProgramStart.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureSettings.h"
#include "support/TempDir.h"
#include "wiring/Startup.h"

namespace orvel {
namespace {

class StartTest : public ::testing::Test {
protected:
	~StartTest() override { platform::ClearHeadlessModalScripts(); }

	void Registry(std::string_view text) { dir.Write("user/registry.ini", text); }

	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	// The login background's picture, which the creation reads.
	bool loginPicture = (dir.Write("pic/LogPic1.jpg", test::LoginPictureFile()), true);
	test::RecordingMessageBox boxes;
};

TEST_F(StartTest, NoStartUpListShowsNothing)
{
	platform::RegistryStore store;
	EXPECT_FALSE(CheckRunKeyMalware(store));
	EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartTest, SuspiciousEntriesAreReportedByNameOrByProgram)
{
	Registry("[HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\r\n"
	         "kavoHelper=C:\\tools\\helper.exe\r\n"
	         "Updater=C:\\kavo.exe\r\n"
	         "Agent=C:\\KAVO.EXE /silent\r\n"
	         "Safe=C:\\prog.d\\kavo.exe\r\n"
	         "Other=C:\\other.exe\r\n"
	         "kavaDup=C:\\kavo.exe\r\n"
	         "[HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\r\n"
	         "KAVAx=anything\r\n"
	         "kavoBoth=C:\\kavo.exe\r\n");
	platform::RegistryStore store;
	EXPECT_TRUE(CheckRunKeyMalware(store));
	const std::vector<std::string> expected {
		"Suspicious app detectedkavoHelper\rPlease restart after check",
		"Suspicious app detectedC:\\kavo.exe\rPlease restart after check",
		"Suspicious app detectedC:\\KAVO.EXE /silent\rPlease restart after check",
		"Suspicious app detectedkavaDup\rPlease restart after check", // once: removed by its name
		"Suspicious app detectedKAVAx\rPlease restart after check",
		"Suspicious app detectedkavoBoth\rPlease restart after check",
		"Suspicious app detectedC:\\kavo.exe\rPlease restart after check",
	};
	EXPECT_EQ(boxes.shown, expected);
	// The current user's caught entries are removed; the machine's stay.
	EXPECT_EQ(store.ValueNames(platform::RegistryRoot::CurrentUser, RunKey),
	    (std::vector<std::string> { "Safe", "Other" }));
	EXPECT_EQ(store.ValueNames(platform::RegistryRoot::LocalMachine, RunKey)->size(), 2u);
}

TEST_F(StartTest, RefusingTheAgreementEndsBeforeAnyGameWindow)
{
	platform::HeadlessPlatform headless;
	test::RecordingHooks hooks;
	ClientRun run;
	run.wiring = &wiring::Startup();
	run.hooks = &hooks;
	// Nobody answers: the agreement window is closed, which refuses it.
	EXPECT_EQ(RunOrvelClient(headless, run), 0);
	EXPECT_FALSE(headless.Screen().IsOpen());
	EXPECT_EQ(Form1, nullptr);
	EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(StartTest, LauncherClosedAnyWayCountsAsPlay)
{
	TForm4 launcher({}, { 1920, 1080 });
	EXPECT_FALSE(launcher.Form().CloseButtonEnabled());
	EXPECT_EQ(launcher.Form().Bounds().left, 560);
	EXPECT_EQ(launcher.Form().Bounds().top, 120);
	EXPECT_EQ(launcher.WebBrowser1.Address(), "index1.html");
	EXPECT_EQ(launcher.Button1.Bounds().top, 600 - 65);
	EXPECT_EQ(launcher.ShowModal(), platform::ModalResult::Ok); // closed by nobody
	platform::QueueHeadlessModalScript([&](platform::DesktopForm &) { launcher.Button1.PressClick(); });
	EXPECT_EQ(launcher.ShowModal(), platform::ModalResult::Ok);

	dir.Write("Sinfo.txt", test::SinfoFile({ false, true, "FullMemory" }));
	TForm4 simplified({}, { 640, 480 });
	EXPECT_EQ(simplified.WebBrowser1.Address(), "index1s.html");
	EXPECT_EQ(simplified.Form().Caption(), "Orvel Online Launcher");
	EXPECT_TRUE(simplified.Form().StayOnTop()); // full screen
	EXPECT_EQ(simplified.Form().Bounds().left, 0); // a screen smaller than the window
}

TEST_F(StartTest, HeadlessStartReachesTheServerChoice)
{
	dir.Write("SERVER.INI",
	    test::ServerIniFile(
	        std::vector<test::ServerIniGroup> { { 1, "Local", 'G', 1, { { "Sample server", "127.0.0.1" } } } }));
	dir.Write("Sinfo.txt", test::SinfoFile({ true, false, "FullMemory" }));
	platform::HeadlessPlatform headless;
	test::RecordingHooks hooks;
	ClientRun run;
	run.wiring = &wiring::Startup();
	run.hooks = &hooks;
	run.autoAccept = true;
	run.frames = 3;
	run.standInLoadPauseMs = 0;
	run.screenshot = (dir.Path() / "shot.bmp").string();
	EXPECT_EQ(RunOrvelClient(headless, run), 0);
	EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "WindowsPaint"), 3);
	EXPECT_EQ(hooks.listedServers, std::vector<std::string> { "Sample server" }); // the server window shown
	EXPECT_TRUE(headless.Screen().IsOpen());
	EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shot.bmp"));
	EXPECT_EQ(Form1, nullptr); // torn down at the end
}

} // namespace
} // namespace orvel
