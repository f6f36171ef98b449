// Game-folder name resolution: separators, letter case and refusal of escaping names.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include "support/FaultySaveCalls.h"
#include "support/TempDir.h"

namespace orvel::platform {
namespace {

class FilesTest : public ::testing::Test {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
};

TEST_F(FilesTest, ResolvesWindowsNamesWithoutCase)
{
	dir.Write("Data/Item.dat", "items");
	dir.Write("sound/SEB0011.wav", "wave");
	const std::pair<const char *, const char *> cases[] = {
		{ "Data\\Item.dat", "items" },
		{ "data\\item.DAT", "items" },
		{ "\\Data\\Item.dat", "items" },
		{ "DATA/ITEM.DAT", "items" },
		{ "C:\\Data\\Item.dat", "items" },
		{ ".\\sound\\seb0011.wav", "wave" },
	};
	for (auto [name, want] : cases) {
		SCOPED_TRACE(name);
		auto bytes = TryReadGameFile(name);
		ASSERT_TRUE(bytes.has_value());
		EXPECT_EQ(*bytes, want);
	}
}

TEST_F(FilesTest, MissingFileReportsNotFound)
{
	auto result = ReadGameFile("Data\\None.dat");
	ASSERT_FALSE(result.ok());
	EXPECT_EQ(result.error().reason, base::LoadReason::NotFound);
	EXPECT_EQ(GameFileSize("Data\\None.dat"), -1);
}

// A folder where a saved file goes (left by a crash, or made by hand) is no file: the read
// fails as an open does, instead of sizing its buffer by the folder's answer.
TEST_F(FilesTest, AFolderInTheFilesPlaceReadsAsAFailedOpen)
{
	dir.Write("user/LoginSave.dat/inside", "x");
	auto result = ReadGameFile("user\\LoginSave.dat");
	ASSERT_FALSE(result.ok());
	EXPECT_EQ(result.error().reason, base::LoadReason::OpenFailed);
	EXPECT_EQ(TryReadGameFile("user\\LoginSave.dat"), std::nullopt);
}

TEST_F(FilesTest, ProgramNamesNeverClimbOut)
{
	EXPECT_FALSE(ResolveGamePath("..\\etc\\passwd").has_value());
	EXPECT_FALSE(ResolveGamePath("user\\..\\..\\x").has_value());
	auto p = ResolveGamePath("/etc/passwd");
	ASSERT_TRUE(p.has_value());
	EXPECT_EQ(p->parent_path().parent_path(), dir.Path());
}

TEST_F(FilesTest, UntrustedNamesStayInTheirFolder)
{
	const std::pair<const char *, bool> cases[] = {
		{ "emblem01.bmp", true },
		{ "sub\\emblem01.bmp", true },
		{ "..\\save.dat", false },
		{ "a\\..\\..\\b", false },
		{ "\\etc\\passwd", false },
		{ "/etc/passwd", false },
		{ "C:\\Windows\\x", false },
		{ "c:x", false },
		{ "", false },
		{ "bad\x01name", false },
		{ "\\\\server\\share", false },
	};
	for (auto [name, ok] : cases) {
		SCOPED_TRACE(name);
		auto p = ResolveUntrustedName("user\\emblem", name);
		EXPECT_EQ(p.has_value(), ok);
		if (p) {
			auto rel = p->lexically_relative(dir.Path() / "user" / "emblem");
			EXPECT_FALSE(rel.empty());
			EXPECT_NE(rel.begin()->string(), "..");
		}
	}
}

TEST_F(FilesTest, WriteCreatesFoldersAndListMatchesWildcards)
{
	ASSERT_TRUE(WriteGameFile("user\\save.dat", "a=1"));
	ASSERT_TRUE(AppendGameFile("user\\save.dat", "\r\nb=2"));
	EXPECT_EQ(dir.Read("user/save.dat"), "a=1\r\nb=2");
	dir.Write("user/Mail01.dat", "");
	dir.Write("user/mail02.DAT", "");
	dir.Write("user/notes.txt", "");
	auto names = ListGameFolder("USER", "mail*.dat");
	ASSERT_EQ(names.size(), 2u);
	EXPECT_EQ(names[0], "Mail01.dat");
	EXPECT_TRUE(RenameGameFile("user\\notes.txt", "user\\notes2.txt"));
	EXPECT_TRUE(GameFileExists("User\\Notes2.TXT"));
	EXPECT_TRUE(CopyGameFile("user\\notes2.txt", "user\\notes3.txt"));
	EXPECT_TRUE(DeleteGameFile("user\\notes2.txt"));
	EXPECT_FALSE(GameFileExists("user\\notes2.txt"));
	EXPECT_TRUE(GameFileExists("user\\notes3.txt"));
}

using test::AgeFolder;
using test::LetOutsideChangesShow;

// Names in another case are looked up in an index of the folder; it must follow changes
// made by other programs and by the client itself.
// Each kind of saved file, as the client names it, through both whole-file writes: a full
// disk, a failing sync or close, a refused rename and a kill halfway through the bytes each
// leave the old file whole and readable, and the failures tell the caller.
TEST_F(FilesTest, AFailedOrInterruptedSaveKeepsTheOldFile)
{
	const char *const saved[] = {
		"user\\save1.dat", // options
		"user\\save1_2.dat", // chat layout
		"user\\LoginSave.dat",
		"user\\save.dat",
		"user\\Map\\Map12.dat", // minimap cache
		"user\\Server1\\Mail\\MailData.dat",
		"Data\\Gec.Dat", // gift cards
	};
	const std::string bigger(70000, 'n');
	for (const char *name : saved) {
		for (const bool isPrivate : { false, true }) {
			for (const auto &[fault, what] : test::kSaveFaults) {
				ASSERT_TRUE(WriteGameFile(name, "old contents"));
				bool told = false;
				{
					test::FaultySaveCalls calls(fault);
					try {
						told = !(isPrivate ? WritePrivateGameFile(name, bigger) : WriteGameFile(name, bigger));
					} catch (const test::SaveKilled &) {
						told = true; // nothing after the kill runs
					}
				}
				EXPECT_TRUE(told) << name << ": " << what;
				EXPECT_EQ(TryReadGameFile(name).value_or(""), "old contents") << name << ": " << what;
			}
			// With room again the next save replaces the file whole and leaves no temporary file.
			ASSERT_TRUE(isPrivate ? WritePrivateGameFile(name, bigger) : WriteGameFile(name, bigger)) << name;
			EXPECT_EQ(TryReadGameFile(name).value_or(""), bigger) << name;
			const auto path = ResolveGamePath(name);
			ASSERT_TRUE(path);
			EXPECT_FALSE(std::filesystem::exists(path->string() + ".tmp")) << name;
		}
	}
}

TEST_F(FilesTest, AReplacedFileKeepsItsPermissionsAndAPrivateOneStaysPrivate)
{
	dir.Write("Main.exe", "old");
	const auto program = dir.Path() / "Main.exe";
	::chmod(program.c_str(), 0755);
	ASSERT_TRUE(WriteGameFile("Main.exe", "new"));
	struct stat info { };
	ASSERT_EQ(::stat(program.c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, 0755u);
	ASSERT_TRUE(WritePrivateGameFile("Main.exe", "private"));
	ASSERT_EQ(::stat(program.c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, CaseFreeLookUpsFollowChangesToTheFolder)
{
	dir.Write("pic/Back.bmp", "b");
	for (const bool aged : { false, true }) {
		SCOPED_TRACE(aged ? "index older than the folder" : "index made just after a change");
		if (aged) AgeFolder(dir.Path() / "pic");
		EXPECT_FALSE(GameFileExists("pic\\sky_1.bmp"));
		// Another program adds a file, then renames it.
		dir.Write("pic/SKY_1.BMP", "sky");
		LetOutsideChangesShow();
		EXPECT_EQ(TryReadGameFile("PIC\\sky_1.bmp"), "sky");
		if (aged) AgeFolder(dir.Path() / "pic");
		std::filesystem::rename(dir.Path() / "pic/SKY_1.BMP", dir.Path() / "pic/Sky_2.bmp");
		LetOutsideChangesShow();
		EXPECT_FALSE(GameFileExists("pic\\sky_1.bmp"));
		EXPECT_TRUE(GameFileExists("pic\\SKY_2.BMP"));
		std::filesystem::remove(dir.Path() / "pic/Sky_2.bmp");
		LetOutsideChangesShow();
	}
	// The client's own write counts even where the folder's change time does not move.
	AgeFolder(dir.Path() / "pic");
	EXPECT_FALSE(GameFileExists("pic\\mine.bmp"));
	ASSERT_TRUE(WriteGameFile("pic\\Mine.bmp", "m"));
	AgeFolder(dir.Path() / "pic");
	EXPECT_TRUE(GameFileExists("pic\\MINE.BMP"));
	EXPECT_TRUE(DeleteGameFile("pic\\mine.bmp"));
	AgeFolder(dir.Path() / "pic");
	EXPECT_FALSE(GameFileExists("pic\\Mine.bmp"));
	EXPECT_TRUE(GameFileExists("PIC\\back.BMP"));
	// Of two names that differ in case only, the one spelt as asked.
	dir.Write("pic/a.bmp", "lower");
	dir.Write("pic/A.bmp", "upper");
	LetOutsideChangesShow();
	AgeFolder(dir.Path() / "pic");
	EXPECT_FALSE(GameFileExists("pic\\none.bmp"));
	EXPECT_EQ(TryReadGameFile("pic\\A.bmp"), "upper");
	EXPECT_EQ(TryReadGameFile("pic\\a.bmp"), "lower");
}

// A miss told by a watched folder's settled index lasts while the change count stays; each
// way the folder can gain the name moves the count.
TEST_F(FilesTest, ALastingMissHoldsUntilTheFolderChanges)
{
	dir.Write("pic/Back.bmp", "b");
	dir.Write("new/keep.bmp", "k");
	// A folder changed just now: its miss lasts too, and what another program adds next
	// shows at once, not a clock tick later.
	{
		const GameFileAnswer young = FindGameFile("new\\late.bmp");
		EXPECT_TRUE(young.MissingLasts);
		const std::uint64_t before = GameFolderChanges();
		dir.Write("new/late.bmp", "l");
		EXPECT_NE(GameFolderChanges(), before);
		EXPECT_TRUE(FindGameFile("new\\late.bmp").Exists);
	}
	struct Case {
		const char *how;
		void (*add)(const test::TempDir &dir);
	};
	const Case cases[] {
		{ "another program adds it", [](const test::TempDir &d) { d.Write("pic/late.bmp", "l"); } },
		{ "another program moves it in",
		    [](const test::TempDir &d) {
		        d.Write("elsewhere.bmp", "l");
		        std::filesystem::rename(d.Path() / "elsewhere.bmp", d.Path() / "pic/LATE.bmp");
		    } },
		{ "the client writes it", [](const test::TempDir &) { ASSERT_TRUE(WriteGameFile("pic\\late.bmp", "l")); } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.how);
		AgeFolder(dir.Path());
		AgeFolder(dir.Path() / "pic");
		LetOutsideChangesShow();
		const std::uint64_t before = GameFolderChanges();
		const GameFileAnswer miss = FindGameFile("pic\\late.bmp");
		EXPECT_FALSE(miss.Exists);
		EXPECT_TRUE(miss.MissingLasts);
		EXPECT_TRUE(FindGameFile("pic\\deeper\\late.bmp").MissingLasts);
		EXPECT_EQ(GameFolderChanges(), before);
		c.add(dir);
		LetOutsideChangesShow();
		EXPECT_NE(GameFolderChanges(), before);
		const GameFileAnswer found = FindGameFile("pic\\late.bmp");
		EXPECT_TRUE(found.Exists);
		EXPECT_FALSE(found.MissingLasts);
		std::error_code ec;
		for (const char *name : { "pic/late.bmp", "pic/LATE.bmp" })
			std::filesystem::remove(dir.Path() / name, ec);
	}
	const std::uint64_t before = GameFolderChanges();
	test::ScopedGameFolder other(dir.Path() / "pic");
	EXPECT_NE(GameFolderChanges(), before) << "another game folder";
}

// Where the main loop waits on the watches, a change wakes its wait and its read makes the
// change show; a loop that stops looking leaves the reads to the look-ups again.
TEST_F(FilesTest, TheLoopsWatchReadShowsChangesAndLapsesWhenTheLoopStops)
{
	dir.Write("pic/Back.bmp", "b");
	AgeFolder(dir.Path());
	AgeFolder(dir.Path() / "pic");
	LetOutsideChangesShow();
	ASSERT_TRUE(FindGameFile("pic\\late.bmp").MissingLasts);
	const int watches = GameFolderWatchHandle();
	ASSERT_GE(watches, 0);
	// Whatever an earlier test left is taken now, so the descriptor starts quiet.
	ReadGameFolderWatch();
	const std::uint64_t before = GameFolderChanges();
	dir.Write("pic/late.bmp", "l");
	pollfd ready { watches, POLLIN, 0 };
	EXPECT_EQ(::poll(&ready, 1, 1000), 1) << "the loop's wait ends on the change";
	ReadGameFolderWatch();
	EXPECT_NE(GameFolderChanges(), before);
	EXPECT_TRUE(FindGameFile("pic\\late.bmp").Exists);

	// The loop last looked long ago (a modal form's own loop): the look-ups read.
	const timespec lapse { 0, 150 * 1000 * 1000 };
	::nanosleep(&lapse, nullptr);
	const std::uint64_t later = GameFolderChanges();
	std::filesystem::remove(dir.Path() / "pic/late.bmp");
	dir.Write("pic/later.bmp", "l");
	LetOutsideChangesShow();
	EXPECT_NE(GameFolderChanges(), later);
	EXPECT_FALSE(FindGameFile("pic\\late.bmp").Exists);
	EXPECT_TRUE(FindGameFile("pic\\later.bmp").Exists);
}

TEST_F(FilesTest, ReaderReadsExactRangesInsideTheFileOnly)
{
	dir.Write("Data/Pack.mrg", "0123456789");
	GameFileReader file;
	ASSERT_TRUE(file.Open("data\\PACK.MRG"));
	EXPECT_EQ(file.Size(), 10);
	const struct {
		std::int64_t offset;
		std::size_t size;
		std::optional<std::string> want;
	} cases[] = {
		{ 0, 4, "0123" },
		{ 6, 4, "6789" },
		{ 0, 10, "0123456789" },
		{ 10, 0, "" },
		{ 9, 2, std::nullopt }, // runs one byte past the end
		{ 11, 0, std::nullopt },
		{ -1, 1, std::nullopt },
		{ 2, std::numeric_limits<std::size_t>::max(), std::nullopt },
		{ std::numeric_limits<std::int64_t>::max(), 1, std::nullopt },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(testing::Message() << c.offset << " + " << c.size);
		EXPECT_EQ(file.ReadAt(c.offset, c.size), c.want);
	}
	std::uint8_t four[4] = { 0xEE, 0xEE, 0xEE, 0xEE };
	EXPECT_FALSE(file.ReadAt(8, std::span(four)));
	EXPECT_TRUE(file.ReadAt(3, std::span(four)));
	EXPECT_EQ(std::string(four, four + 4), "3456");
}

TEST_F(FilesTest, ReaderReadSomeStopsAtTheEnd)
{
	dir.Write("Sound/Pack.wmg", "abcdef");
	GameFileReader file;
	ASSERT_TRUE(file.Open("sound\\pack.wmg"));
	std::uint8_t buffer[4] = {};
	EXPECT_EQ(file.ReadSome(0, std::span(buffer)), 4u);
	EXPECT_EQ(file.ReadSome(4, std::span(buffer)), 2u);
	EXPECT_EQ(std::string(buffer, buffer + 2), "ef");
	EXPECT_EQ(file.ReadSome(6, std::span(buffer)), 0u);
	EXPECT_EQ(file.ReadSome(-1, std::span(buffer)), 0u);
	EXPECT_EQ(file.ReadSome(0, std::span(buffer, 0)), 0u);
}

TEST_F(FilesTest, ReaderRefusesWhatIsNoPlainFileAndReadsNothingClosed)
{
	dir.Write("Data/Real.dat", "x");
	ASSERT_EQ(::mkfifo((dir.Path() / "Data" / "pipe").c_str(), 0600), 0);
	GameFileReader file;
	for (const char *name : { "Data\\None.dat", "Data", "Data\\pipe", "..\\Data\\Real.dat" }) {
		SCOPED_TRACE(name);
		EXPECT_FALSE(file.Open(name)); // the pipe must not block the open
		EXPECT_FALSE(file.IsOpen());
		EXPECT_EQ(file.Size(), 0);
		EXPECT_EQ(file.ReadAt(0, 0), std::nullopt);
	}
	// A failed open also closes what was open before.
	ASSERT_TRUE(file.Open("Data\\Real.dat"));
	EXPECT_FALSE(file.Open("Data\\None.dat"));
	EXPECT_EQ(file.ReadAt(0, 1), std::nullopt);
}

TEST_F(FilesTest, ReaderMovesItsOpenFile)
{
	dir.Write("Data/A.dat", "aaa");
	dir.Write("Data/B.dat", "bb");
	GameFileReader a;
	ASSERT_TRUE(a.Open("Data\\A.dat"));
	GameFileReader moved(std::move(a));
	EXPECT_FALSE(a.IsOpen());
	EXPECT_EQ(moved.ReadAt(0, 3), "aaa");
	GameFileReader b;
	ASSERT_TRUE(b.Open("Data\\B.dat"));
	moved = std::move(b);
	EXPECT_EQ(moved.Size(), 2);
	EXPECT_EQ(moved.ReadAt(0, 2), "bb");
	EXPECT_FALSE(b.IsOpen());
}

TEST(NameCase, EqualityAndOrderFoldOnlyAsciiLetters)
{
	const NoCaseLess less;
	EXPECT_TRUE(EqualsNoCase("Menu01.BMG", "menu01.bmg"));
	EXPECT_FALSE(less("Menu01.BMG", "menu01.bmg"));
	EXPECT_FALSE(less("menu01.bmg", "Menu01.BMG"));
	EXPECT_TRUE(less("ABC", "abd"));
	EXPECT_TRUE(less("ab", "ABC"));
	// '[' lies between 'Z' and 'a': letters fold to lower case, so it orders before "Z".
	EXPECT_TRUE(less("[", "Z"));
	// Bytes above 0x7F are no letters here.
	EXPECT_FALSE(EqualsNoCase("\xC4", "\xE4"));
	EXPECT_TRUE(less("\xC4", "\xE4"));
	EXPECT_FALSE(EqualsNoCase("ab", "abc"));
}

TEST(Wildcard, Patterns)
{
	struct Case {
		const char *pattern, *name;
		bool match;
	};
	const Case cases[] = {
		{ "*", "abc", true },
		{ "*.bmg", "Menu.BMG", true },
		{ "a?c", "abc", true },
		{ "a?c", "ac", false },
		{ "*.jmg", "x.bmg", false },
		{ "m*u*.b?g", "menu01.bmg", true },
	};
	for (const Case &c : cases)
		EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

} // namespace
} // namespace orvel::platform
