// Picture archives: directory reading of both kinds, look-up rules, and archives whose
// directory is cut short or points outside the file.
#include <gtest/gtest.h>

#include "gfx/Jarvo_MrgData.h"
#include "support/FixtureArchive.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

class MrgDataTest : public ::testing::Test {
protected:
	test::TempDir dir;
	test::ScopedGameFolder game { dir.Path() };

	std::unique_ptr<TJarvo_MrgData> Open(const std::string &name, const std::string &bytes, std::uint8_t kind = 1)
	{
		dir.Write(name, bytes);
		auto archive = TJarvo_MrgData::Create(name, kind);
		EXPECT_TRUE(archive.ok()) << (archive.ok() ? "" : archive.error().Describe());
		return archive.ok() ? std::move(archive.value()) : nullptr;
	}

	static std::string ExtractOr(TJarvo_MrgData &archive, std::string_view name, std::string fallback = "<none>")
	{
		std::string out = fallback;
		archive.Extract(name, out);
		return out;
	}
};

TEST_F(MrgDataTest, ExtractsEntriesByBareNameWithoutCase)
{
	auto archive = Open("pic\\a.BMg",
	    test::FixtureArchive(1).Add("Hero.bmp", "HERO-BYTES").Add("tree.bmp", "TREE").Add("sky.jpg", "JPEG").Build());
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(archive->GetPicType(), PicType::Bmp);
	EXPECT_EQ(archive->Directory().size(), 3u);
	EXPECT_EQ(ExtractOr(*archive, "hero"), "HERO-BYTES");
	EXPECT_EQ(ExtractOr(*archive, "TREE"), "TREE");
	// A BMP archive looks for ".bmp" entries only, and a miss leaves the destination alone.
	EXPECT_EQ(ExtractOr(*archive, "sky"), "<none>");
	EXPECT_EQ(ExtractOr(*archive, "missing"), "<none>");
}

TEST_F(MrgDataTest, EmptyArchiveOpensAndFindsNothing)
{
	auto archive = Open("e.JMg", test::FixtureArchive(1).Build());
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(archive->GetPicType(), PicType::Jpg);
	EXPECT_TRUE(archive->Directory().empty());
	EXPECT_EQ(ExtractOr(*archive, ""), "<none>");
}

TEST_F(MrgDataTest, FirstOfTwoEqualNamesWins)
{
	auto archive = Open("d.BMg", test::FixtureArchive(1).Add("Dup.bmp", "first").Add("DUP.BMP", "second").Build());
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(ExtractOr(*archive, "dup"), "first");
}

TEST_F(MrgDataTest, Kind36NamesKeepTwentyCharacters)
{
	const std::string longName = "abcdefghijklmnop.bmp"; // 20 characters, then more below
	auto archive = Open("k.BMeg",
	    test::FixtureArchive(2).AddWithLengthByte(longName + "xy", 22, "LONG").Add("short.bmp", "SHORT").Build(), 2);
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(archive->Directory()[0].Name, longName);
	EXPECT_EQ(ExtractOr(*archive, "abcdefghijklmnop"), "LONG");
	EXPECT_EQ(ExtractOr(*archive, "short"), "SHORT");
}

TEST_F(MrgDataTest, Kind32NameLengthAbove23IsCut)
{
	auto archive
	    = Open("c.BMg", test::FixtureArchive(1).AddWithLengthByte("abcdefghijklmnopqrs.bmp", 200, "X").Build());
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(archive->Directory()[0].Name, "abcdefghijklmnopqrs.bmp");
	EXPECT_EQ(ExtractOr(*archive, "abcdefghijklmnopqrs"), "X");
}

TEST_F(MrgDataTest, DirectoryCutShortIsRefused)
{
	std::string whole = test::FixtureArchive(1).Add("a.bmp", "AAAA").Add("b.bmp", "BBBB").Build();
	struct Case {
		std::size_t keep;
		const char *what;
	};
	for (const Case &c :
	    { Case { 0, "empty file" }, Case { 1, "half a count" }, Case { 2 + 32 + 10, "second entry cut" } }) {
		dir.Write("cut.BMg", whole.substr(0, c.keep));
		auto archive = TJarvo_MrgData::Create("cut.BMg", 1);
		ASSERT_FALSE(archive.ok()) << c.what;
		EXPECT_EQ(archive.error().reason, base::LoadReason::Truncated) << c.what;
	}
	auto missing = TJarvo_MrgData::Create("nowhere.BMg", 1);
	ASSERT_FALSE(missing.ok());
	EXPECT_EQ(missing.error().reason, base::LoadReason::NotFound);
}

TEST_F(MrgDataTest, EntriesPointingOutsideTheFileAreSkipped)
{
	// Data of the good entry sits right after a directory of five entries: 2 + 5 x 32.
	const std::int32_t fileSize = 2 + 5 * 32 + 4;
	auto archive = Open("lie.BMg",
	    test::FixtureArchive(1)
	        .AddLying("past.bmp", fileSize, 1)
	        .AddLying("long.bmp", 2, fileSize)
	        .AddLying("neg.bmp", -4, 2)
	        .AddLying("good.bmp", 2, -1)
	        .Add("good.bmp", "GOOD")
	        .Build());
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(archive->BadEntries(), 4);
	for (const char *name : { "past", "long", "neg" })
		EXPECT_EQ(ExtractOr(*archive, name), "<none>") << name;
	// A lying entry does not hide a later good one of the same name.
	EXPECT_EQ(ExtractOr(*archive, "good"), "GOOD");
}

TEST_F(MrgDataTest, AnEntryEndingExactlyAtTheFileEndIsRead)
{
	auto archive = Open("end.BMg", test::FixtureArchive(1).Add("last.bmp", "TAIL").Build());
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(archive->BadEntries(), 0);
	EXPECT_EQ(ExtractOr(*archive, "last"), "TAIL");
}

TEST(MrgExtensionTest, ExtensionAndKindChooseThePictureType)
{
	struct Case {
		const char *file;
		std::uint8_t kind;
		std::optional<PicType> type;
	};
	const Case cases[] = {
		{ "a.BMg", 1, PicType::Bmp },
		{ "a.BMG", 1, PicType::Bmp },
		{ "a.jmg", 1, PicType::Jpg },
		{ "a.TMg", 1, PicType::Tga },
		{ "a.BMeg", 2, PicType::Bmp },
		{ "a.INI", 2, PicType::Jpg },
		{ "a.tmeg", 2, PicType::Tga },
		{ "a.ini", 1, std::nullopt },
		{ "a.BMg", 2, std::nullopt },
		{ "a.x.BMg", 1, PicType::Bmp },
		{ "a.BMg.bak", 1, std::nullopt },
		{ "noext", 1, std::nullopt },
	};
	for (const Case &c : cases)
		EXPECT_EQ(ArchiveTypeForName(c.file, c.kind), c.type) << c.file << " kind " << int(c.kind);
}

TEST_F(MrgDataTest, ArchiveOfUnknownExtensionHoldsBitmaps)
{
	auto archive = Open("odd.dat", test::FixtureArchive(1).Add("x.bmp", "X").Build());
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(archive->GetPicType(), PicType::Bmp);
	EXPECT_EQ(ExtractOr(*archive, "x"), "X");
}

TEST_F(MrgDataTest, ListSearchesTheLastRegisteredArchiveFirst)
{
	dir.Write("one.BMg", test::FixtureArchive(1).Add("shared.bmp", "OLD").Add("only1.bmp", "ONE").Build());
	dir.Write("two.BMg", test::FixtureArchive(1).Add("shared.bmp", "NEW").Build());
	TMrgDataList list;
	EXPECT_FALSE(list.AddArchive("one.BMg"));
	EXPECT_FALSE(list.AddArchive("two.BMg"));
	EXPECT_TRUE(list.AddArchive("absent.BMg").has_value());
	EXPECT_EQ(list.Count(), 2);
	std::string out;
	ASSERT_TRUE(list.ExtractLatest("shared", out));
	EXPECT_EQ(out, "NEW");
	ASSERT_TRUE(list.ExtractLatest("only1", out));
	EXPECT_EQ(out, "ONE");
	EXPECT_FALSE(list.ExtractLatest("nothing", out));
}

} // namespace
} // namespace orvel
