// Game-folder name resolution: separators, letter case and refusal of escaping names.
#include "platform/Files.h"

#include <gtest/gtest.h>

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
