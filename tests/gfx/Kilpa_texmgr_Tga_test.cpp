// TGA records: the folder scan of base names, look-up without case, use counts from the
// archives, and draws of records that nothing fills.
#include "PicCacheTestKit.h"
#include "gfx/Kilpa_texmgr.h"

namespace orvel {
namespace {

class TgaTest : public testkit::PicCacheTest { };

TEST_F(TgaTest, FolderScanKeepsOneRecordPerBaseName)
{
	for (const char *file :
	    { "SkillLight/b.tga", "SkillLight/A.tga", "SkillLight/a.glow.tga", "SkillLight/c.TGA", "SkillLight/notes.txt" })
		dir.Write(file, "x");
	cache.ScanTgaFolder("SkillLight\\");
	EXPECT_EQ(cache.TgaRecordCount(), 3);
	EXPECT_EQ(cache.FindTgaPic("a"), 0);
	EXPECT_EQ(cache.FindTgaPic("B"), 1);
	EXPECT_EQ(cache.FindTgaPic("c"), 2);
	EXPECT_EQ(cache.FindTgaPic("notes"), -1);
	EXPECT_EQ(cache.GetTgaWidth(1), 0);
	EXPECT_EQ(cache.GetTgaHeight(7), 0);

	// A scanned name asked of the archives only counts a use.
	dir.Write("s.TMg", test::FixtureArchive(1).Add("b.tga", "TGA").Build());
	cache.AddArchiveFile("s.TMg");
	cache.LoadPicFromArchives("b", 2, 0, false);
	cache.LoadPicFromArchives("b", 2, 0, false);
	EXPECT_EQ(cache.GetTgaUseCount(1), 2);

	// Records are empty: drawing them changes nothing.
	cache.DrawTgaPic(1, 0, 0, { 0, 0, 4, 4 }, 32);
	cache.DrawTgaPic(-1, 0, 0, { 0, 0, 4, 4 }, 32);
	EXPECT_TRUE(std::all_of(back.begin(), back.end(), [](std::uint16_t p) { return p == testkit::Untouched; }));

	// A second scan replaces the names and records.
	dir.Write("Other/z.tga", "x");
	cache.ScanTgaFolder("Other\\");
	EXPECT_EQ(cache.TgaRecordCount(), 1);
	EXPECT_EQ(cache.FindTgaPic("b"), -1);
	EXPECT_EQ(cache.FindTgaPic("Z"), 0);
	cache.FreeTgaPics();
	EXPECT_EQ(cache.TgaRecordCount(), 0);
}

} // namespace
} // namespace orvel
