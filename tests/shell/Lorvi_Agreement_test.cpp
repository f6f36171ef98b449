// The agreement window (texts, captions, buttons) and the updater hand-off with its
// integrity check.
#include "shell/Lorvi_Agreement.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "shell/AgreementFile.h"
#include "shell/Sha256.h"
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
		dir.Write("Mainupdate.exe.sha256", *Sha256Hex("new program") + "  Mainupdate.exe\n");
		TForm3 form(noArgs, screen);
		platform::QueueHeadlessModalScript([&form, agree](platform::DesktopForm &) {
			(agree ? form.Agree : form.DisAgree).PressClick();
		});
		EXPECT_EQ(form.ShowModal(), agree ? platform::ModalResult::Ok : platform::ModalResult::Cancel);
		EXPECT_EQ(dir.Read("Main.exe"), "new program") << "agree " << agree;
		EXPECT_FALSE(platform::GameFileExists("Mainupdate.exe"));
	}
}

TEST(Sha256Test, KnownDigestsAndDigestFiles)
{
	EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
	EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
	const std::string digest = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
	EXPECT_EQ(ParseSha256File(digest + "  Mainupdate.exe\n"), *Sha256Hex("abc"));
	EXPECT_EQ(ParseSha256File("\n" + digest), *Sha256Hex("abc"));
	EXPECT_FALSE(ParseSha256File(digest.substr(0, 63)).has_value());
	EXPECT_FALSE(ParseSha256File(digest + "0").has_value());
	EXPECT_FALSE(ParseSha256File("zz" + digest.substr(2)).has_value());
}

class HandOffTest : public ::testing::Test {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };

	void Update(std::string_view bytes, std::optional<std::string> digest)
	{
		dir.Write("Mainupdate.exe", bytes);
		if (digest)
			dir.Write("Mainupdate.exe.sha256", *digest + "  Mainupdate.exe\n");
	}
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

TEST_F(HandOffTest, VerifiedUpdateReplacesTheProgram)
{
	dir.Write("Main.exe", "old");
	Update("new", Sha256Hex("new"));
	EXPECT_EQ(UpdateMain(), UpdateOutcome::Installed);
	EXPECT_EQ(dir.Read("Main.exe"), "new");
	EXPECT_FALSE(Exists("Main.tmp"));
	EXPECT_FALSE(Exists("Mainupdate.exe"));
	EXPECT_FALSE(Exists("Mainupdate.exe.sha256"));
}

TEST_F(HandOffTest, UnverifiedUpdatesAreRefused)
{
	struct Case {
		const char *what;
		std::string update;
		std::optional<std::string> digest;
	} cases[] = {
		{ "no digest file", "new", std::nullopt },
		{ "a wrong digest", "new", Sha256Hex("other") },
		{ "a malformed digest", "new", std::string("not a digest") },
		{ "an empty update", "", Sha256Hex("") },
	};
	for (const Case &c : cases) {
		dir.Write("Main.exe", "old");
		std::filesystem::remove(dir.Path() / "Mainupdate.exe.sha256");
		Update(c.update, c.digest);
		EXPECT_EQ(UpdateMain(), UpdateOutcome::Refused) << c.what;
		EXPECT_EQ(dir.Read("Main.exe"), "old") << c.what;
		EXPECT_FALSE(Exists("Main.tmp")) << c.what;
		EXPECT_TRUE(Exists("Mainupdate.exe")) << c.what;
	}
}

TEST_F(HandOffTest, BackupLeftByAnEarlierRunIsReplacedByTheUpdate)
{
	dir.Write("Main.tmp", "old");
	Update("new", Sha256Hex("new"));
	EXPECT_EQ(UpdateMain(), UpdateOutcome::Installed);
	EXPECT_EQ(dir.Read("Main.exe"), "new");
	EXPECT_FALSE(Exists("Main.tmp"));
}

TEST_F(HandOffTest, UpdateThatCannotBePutInPlaceKeepsTheOldProgram)
{
	Update("new", Sha256Hex("new"));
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
