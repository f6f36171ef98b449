// The agreement window (texts, captions, buttons) and the updater hand-off.
#include "shell/Lorvi_Agreement.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "shell/AgreementFile.h"
#include "shell/UpdateHandOff.h"
#include "support/FixtureSettings.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

class AgreementTest : public ::testing::Test {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	const platform::Size screen { 1280, 1024 };
	std::vector<std::string> noArgs;

	void WriteDat(std::string_view name, const std::vector<std::string> &lines)
	{
		dir.Write(name, EncodeAgreementFile(lines));
	}
};

TEST_F(AgreementTest, WithoutAFileTheBuiltInTextStays)
{
	TForm3 form(noArgs, screen);
	EXPECT_EQ(form.Memo1.Text(), std::string(DefaultAgreementText));
	EXPECT_TRUE(form.Memo1.ReadOnly());
	EXPECT_TRUE(form.Form().StayOnTop());
	EXPECT_TRUE(form.Form().FixedSize());
	EXPECT_EQ(form.Form().Caption(), "Orvo Licence");
	EXPECT_EQ(form.Agree.Caption(), " OK");
	EXPECT_EQ(form.DisAgree.Caption(), "Cancel");
	// Laid out on the screen: the memo 560 wide in the middle, the buttons under it.
	EXPECT_EQ(form.Memo1.Bounds().width, 560);
	EXPECT_EQ(form.Memo1.Bounds().left, 640 - 280);
	EXPECT_EQ(form.Memo1.Bounds().height, 924);
	EXPECT_EQ(form.Agree.Bounds().top, form.Memo1.Bounds().top + 924 + 10);
	EXPECT_EQ(form.DisAgree.Bounds().left, 640 + 50);
}

TEST_F(AgreementTest, ScrambledFileLinesAndTheEmptyLastRecord)
{
	std::string bytes = EncodeAgreementFile(std::vector<std::string> { "First line", "", "Third" });
	bytes.push_back('\0'); // a last record of a single length byte 0
	dir.Write("txt/Agree.dat", bytes);
	TForm3 form(noArgs, screen);
	EXPECT_EQ(form.Memo1.Lines(), (std::vector<std::string> { "First line", "", "Third" }));
}

TEST_F(AgreementTest, CutShortFileLeavesTheTextAsItWas)
{
	std::string bytes = EncodeAgreementFile(std::vector<std::string> { "Whole", "Cut off here" });
	bytes.resize(bytes.size() - 3);
	dir.Write("txt/Agree.dat", bytes);
	TForm3 form(noArgs, screen);
	EXPECT_EQ(form.Memo1.Text(), std::string(DefaultAgreementText));
}

TEST_F(AgreementTest, PlainTextFileWhenThereIsNoScrambledOne)
{
	dir.Write("txt/Agree.txt", "Line one\r\nLine \xA4\x40\r\n"); // Big5 for "one"
	TForm3 form(noArgs, screen);
	ASSERT_GE(form.Memo1.Lines().size(), 2u);
	EXPECT_EQ(form.Memo1.Lines()[0], "Line one");
	EXPECT_EQ(form.Memo1.Lines()[1], "Line \xE4\xB8\x80");
}

TEST_F(AgreementTest, SecondParameterOneChoosesTheSimplifiedFile)
{
	dir.Write("Sinfo.txt", test::SinfoFile({ true, false, "FullMemory" }));
	WriteDat("txt/Agree.dat", { "traditional" });
	WriteDat("txt/Agrees.dat", { "simplified" });
	const std::vector<std::string> args { "2", "1", "0" };
	TForm3 form(args, screen);
	EXPECT_EQ(form.Memo1.Lines(), (std::vector<std::string> { "simplified" }));
	EXPECT_EQ(AgreeTextMode, 1);
	EXPECT_EQ(form.Form().Caption(), "Orvel Online Licence Agreement");
	EXPECT_EQ(form.Agree.Caption(), " OK ");
}

TEST_F(AgreementTest, NarrowScreenMemoFollowsTheScreenWidth)
{
	TForm3 form(noArgs, { 500, 400 });
	EXPECT_EQ(form.Memo1.Bounds().width, 460);
	EXPECT_EQ(form.Memo1.Bounds().height, 300);
}

TEST_F(AgreementTest, ButtonsEndTheModalRunAndApplyTheUpdate)
{
	for (const bool agree : { true, false }) {
		dir.Write("Main.exe", "old program");
		dir.Write("Mainupdate.exe", "new program");
		TForm3 form(noArgs, screen);
		platform::QueueHeadlessModalScript(
		    [&form, agree](platform::DesktopForm &) { (agree ? form.Agree : form.DisAgree).PressClick(); });
		EXPECT_EQ(form.ShowModal(), agree ? platform::ModalResult::Ok : platform::ModalResult::Cancel);
		EXPECT_EQ(dir.Read("Main.exe"), "new program") << "agree " << agree;
		EXPECT_FALSE(platform::GameFileExists("Mainupdate.exe"));
	}
}

class HandOffTest : public ::testing::Test {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };

	static bool Exists(std::string_view name) { return platform::GameFileExists(name); }
};

TEST_F(HandOffTest, NoUpdateTouchesNothing)
{
	dir.Write("Main.exe", "old");
	dir.Write("Main.tmp", "older");
	EXPECT_EQ(UpdateMain(), UpdateOutcome::NoUpdate);
	EXPECT_EQ(dir.Read("Main.exe"), "old");
	EXPECT_EQ(dir.Read("Main.tmp"), "older");
}

TEST_F(HandOffTest, TheUpdateBecomesTheProgramAndNothingElseStays)
{
	struct Case {
		const char *what;
		const char *program; // nullptr: no such file
		const char *backup;
	} cases[] = {
		{ "the program beside it", "old", nullptr },
		{ "a backup left by an earlier run", nullptr, "old" },
		{ "both", "old", "older" },
		{ "no program yet", nullptr, nullptr },
	};
	for (const Case &c : cases) {
		for (const char *name : { "Main.exe", "Main.tmp" })
			std::filesystem::remove(dir.Path() / name);
		if (c.program != nullptr) dir.Write("Main.exe", c.program);
		if (c.backup != nullptr) dir.Write("Main.tmp", c.backup);
		dir.Write("Mainupdate.exe", "new");
		EXPECT_EQ(UpdateMain(), UpdateOutcome::Installed) << c.what;
		EXPECT_EQ(dir.Read("Main.exe"), "new") << c.what;
		EXPECT_FALSE(Exists("Main.tmp")) << c.what;
		EXPECT_FALSE(Exists("Mainupdate.exe")) << c.what;
	}
}

TEST_F(HandOffTest, UpdateThatCannotBePutInPlaceKeepsTheOldProgram)
{
	dir.Write("Mainupdate.exe", "new");
	// A folder where the program goes: neither the update nor the old program can be
	// written there.
	std::filesystem::create_directories(dir.Path() / "Main.exe" / "inside");
	dir.Write("Main.tmp", "old");
	EXPECT_EQ(UpdateMain(), UpdateOutcome::Failed);
	// The old program is still there, never an empty file in its place.
	EXPECT_EQ(dir.Read("Main.tmp"), "old");
	EXPECT_TRUE(Exists("Mainupdate.exe"));
}

} // namespace
} // namespace orvel
