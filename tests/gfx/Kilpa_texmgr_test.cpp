// The picture cache: archive registration, picture registration from folders, archives
// and preload lists, look-up by name without case and in the right order, release and
// reuse of entries, and the retint.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PicCacheTestKit.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Files.h"

namespace orvel {
namespace {

using testkit::PatternBmp;
using testkit::PatternPixel;
using testkit::SolidBmp;

// Reads back single pixels on top of the base fixture. GoogleTest builds a new fixture for every
// test, so each one starts with an empty cache, an empty game folder and entry indexes that count
// from 0.
class TexmgrTest : public testkit::PicCacheTest {
protected:
	std::uint16_t FirstPixel(std::int32_t index)
	{
		const std::uint16_t *pixels = cache.GetPicPixels(index);
		// The marker stands for "no pixels" and turns a missing picture into a failed comparison
		// instead of a null read. None of the colours expected in this file equals it.
		return pixels == nullptr ? 0xDEAD : pixels[0];
	}
};

// Full-intensity colours as decoded to RGB565: five bits of red at the top, six of green, five of
// blue. A solid 255, 0, 0 bitmap gives 31 << 11 = 0xF800.
constexpr std::uint16_t Red = 0xF800, Blue = 0x001F, White = 0xFFFF;

// Each source holds its own colour, so the first pixel tells which one answered. "both" lies in
// the two skins and the first wins; "second" lies in a skin and an archive and the skin wins;
// "packed" lies in two archives and the one added last wins.
TEST_F(TexmgrTest, LookUpOrderIsSkinOneSkinTwoThenTheLatestArchive)
{
	dir.Write("menu/skins/default/both.bmp", SolidBmp(2, 2, { 255, 0, 0 }));
	dir.Write("menu/skins/white/both.bmp", SolidBmp(2, 2, { 0, 0, 255 }));
	dir.Write("menu/skins/white/second.bmp", SolidBmp(2, 2, { 0, 0, 255 }));
	dir.Write("pic/old.BMg",
	    test::FixtureArchive(1)
	        .Add("both.bmp", SolidBmp(2, 2, { 255, 255, 255 }))
	        .Add("second.bmp", SolidBmp(2, 2, { 255, 255, 255 }))
	        .Add("packed.bmp", SolidBmp(2, 2, { 255, 0, 0 }))
	        .Build());
	dir.Write("pic/new.BMg", test::FixtureArchive(1).Add("packed.bmp", SolidBmp(2, 2, { 255, 255, 255 })).Build());
	ASSERT_TRUE(cache.AddArchiveFile("pic\\old.BMg"));
	ASSERT_TRUE(cache.AddArchiveFile("pic\\new.BMg"));
	struct Case {
		const char *name;
		std::uint16_t pixel;
		const char *dir;
	};
	for (const Case &c : { Case { "both", Red, "menu\\skins\\default\\" },
	         Case { "second", Blue, "menu\\skins\\white\\" }, Case { "packed", White, "" } }) {
		const std::int32_t index = cache.GetPicIndex(c.name);
		ASSERT_GE(index, 0) << c.name;
		EXPECT_EQ(FirstPixel(index), c.pixel) << c.name;
		// An entry that came from an archive has an empty Dir, one from a skin has that skin's
		// folder.
		EXPECT_EQ(cache.GetEntry(index)->Dir, c.dir) << c.name;
		// The look-up itself registers the picture with LoadNow set, which is why its pixels can
		// be read above without a call to PreparePic.
		EXPECT_TRUE(cache.GetEntry(index)->LoadNow) << c.name;
	}
	// The names were registered as both, second, packed, which is not alphabetical, so the check
	// covers a name that has to go in before an earlier one.
	EXPECT_TRUE(cache.NameListInOrder());
}

TEST_F(TexmgrTest, NamesAreComparedWithoutCase)
{
	dir.Write("pic/Hero.bmp", PatternBmp(3, 2));
	cache.LoadPicFile("pic\\", "Hero", 0, true);
	const std::int32_t index = cache.GetPicIndex("HERO");
	ASSERT_GE(index, 0);
	EXPECT_EQ(cache.GetPicIndex("hero"), index);
	// The stored name keeps the spelling it was registered with, whatever case a look-up uses.
	EXPECT_EQ(cache.GetPicName(index), "Hero");
	EXPECT_EQ(cache.GetPicWidth(index), 3);
	EXPECT_EQ(cache.GetPicHeight(index), 2);
	EXPECT_EQ(FirstPixel(index), PatternPixel(0, 0));
}

TEST_F(TexmgrTest, MissingPicturesAreNotErrorsAndAreLookedForAgain)
{
	EXPECT_EQ(cache.GetPicIndex(""), -1);
	EXPECT_EQ(cache.GetPicIndex("later"), -1);
	EXPECT_EQ(cache.EntryCount(), 0);
	// With no entries at all, index 0 is as far out of range as -1 and 5. The getters answer such
	// an index with 0, an empty name or null.
	for (std::int32_t i : { -1, 0, 5 }) {
		EXPECT_EQ(cache.GetPicWidth(i), 0);
		EXPECT_EQ(cache.GetPicHeight(i), 0);
		EXPECT_EQ(cache.GetPicName(i), "");
		EXPECT_EQ(cache.GetPicPixels(i), nullptr);
	}
	EXPECT_EQ(cache.GetPicIndex("gone"), -1);
	// Misses are listed in the order they were asked for. The empty name was asked for too but is
	// not listed.
	EXPECT_EQ(cache.PicsNeverFound(), (std::vector<std::string> { "later", "gone" }));
	// Once the file is there, the same look-up finds it, and it is no longer listed as missed.
	dir.Write("menu/skins/white/later.bmp", PatternBmp(2, 2));
	// The picture gets index 0 because the earlier misses left no entries behind.
	EXPECT_EQ(cache.GetPicIndex("later"), 0);
	EXPECT_EQ(cache.PicsNeverFound(), (std::vector<std::string> { "gone" }));
}

// A name missing from settled folders is remembered as missing; whatever could bring it
// forgets that, so the picture is found once it is there.
TEST_F(TexmgrTest, AMissIsFoundOnceTheFoldersTheArchivesOrTheSkinsChange)
{
	struct Case {
		const char *how;
		std::function<void()> add;
	};
	// The order matters: an added archive is not taken away again, so it would answer the look-up
	// in any case that came after it. An ASSERT inside one of these lambdas leaves just the
	// lambda; the loop body goes on to the final look-up.
	const Case cases[] {
		{ "another program adds it to the first skin",
		    [&] { dir.Write("menu/skins/default/late.bmp", PatternBmp(2, 2)); } },
		{ "the client writes it to the second skin",
		    [&] { ASSERT_TRUE(platform::WriteGameFile("menu\\skins\\white\\late.bmp", PatternBmp(2, 2))); } },
		{ "the skin folders change to one holding it",
		    [&] { cache.SetSkinDirs("menu\\skins\\blue\\", "menu\\skins\\white\\"); } },
		{ "an archive holding it is added", // last: the archive stays
		    [&] { ASSERT_TRUE(cache.AddArchiveFile("pic\\late.BMg")); } },
	};
	// Both sources exist before the loop but stay out of reach until a case switches the skin
	// folder or adds the archive.
	dir.Write("menu/skins/blue/late.bmp", PatternBmp(2, 2));
	dir.Write("pic/late.BMg", test::FixtureArchive(1).Add("late.bmp", PatternBmp(2, 2)).Build());
	for (const Case &c : cases) {
		SCOPED_TRACE(c.how);
		// Undoes the previous case: its registered picture is dropped, and the skin folders go
		// back from "blue" to the usual pair.
		cache.FreeAllPics();
		cache.SetSkinDirs("menu\\skins\\default\\", "menu\\skins\\white\\");
		// An unrelated file makes sure both skin folders exist, so the miss concerns a name absent
		// from a real folder.
		dir.Write("menu/skins/default/other.bmp", PatternBmp(2, 2));
		dir.Write("menu/skins/white/other.bmp", PatternBmp(2, 2));
		// The error code overload does not throw when there is nothing to remove, as on the first
		// pass.
		std::error_code ec;
		for (const char *name : { "menu/skins/default/late.bmp", "menu/skins/white/late.bmp" })
			std::filesystem::remove(dir.Path() / name, ec);
		// Ageing has to come after the writes and removals above, since those change a folder's
		// modification time and a miss is remembered just for settled folders.
		for (const char *folder : { "", "menu", "menu/skins", "menu/skins/default", "menu/skins/white", "pic" })
			test::AgeFolder(dir.Path() / folder);
		test::LetOutsideChangesShow();
		EXPECT_EQ(cache.GetPicIndex("late"), -1);
		EXPECT_EQ(cache.GetPicIndex("late"), -1) << "asked again, as every frame does";
		c.add();
		test::LetOutsideChangesShow();
		const std::int32_t index = cache.GetPicIndex("late");
		ASSERT_GE(index, 0);
		EXPECT_EQ(cache.GetPicWidth(index), 2);
	}
}

TEST_F(TexmgrTest, FirstRegistrationKeepsItsTintAndFolder)
{
	dir.Write("pic/a.bmp", SolidBmp(1, 1, { 100, 100, 100 }));
	dir.Write("other/a.bmp", SolidBmp(1, 1, { 0, 0, 255 }));
	cache.LoadPicFile("pic\\", "a", 0x100000, true);
	cache.LoadPicFile("other\\", "a", 0, true);
	const std::int32_t index = cache.GetPicIndex("a");
	EXPECT_EQ(cache.GetEntry(index)->Tint, 0x100000u);
	EXPECT_EQ(cache.GetEntry(index)->Dir, "pic\\");
	// The tint adds 0x10 to red alone: 100 + 16 = 116, so the fields are 14, 25 and 12 and the
	// pixel is 0x732C. Without the tint it would be 0x632C, and the picture in "other" would be
	// plain blue.
	EXPECT_EQ(FirstPixel(index), ((116 >> 3) << 11) | ((100 >> 2) << 5) | (100 >> 3));
}

TEST_F(TexmgrTest, WhicheverRegistrationOfANameRunsFirstKeepsIt)
{
	// The same name in a skin folder (red) and in an archive (blue).
	dir.Write("menu/skins/default/dual.bmp", SolidBmp(1, 1, { 255, 0, 0 }));
	dir.Write("p.BMg", test::FixtureArchive(1).Add("dual.bmp", SolidBmp(1, 1, { 0, 0, 255 })).Build());
	struct Case {
		bool archiveFirst;
		std::uint16_t pixel;
		const char *dir;
	};
	for (const Case &c : { Case { true, Blue, "" }, Case { false, Red, "menu\\skins\\default\\" } }) {
		// A new cache for each order, since a name registered in one pass would decide the next.
		// It shares the fixture's host and game folder.
		TJarvo_CachePicDB pics(&host);
		pics.SetSkinDirs("menu\\skins\\default\\", "menu\\skins\\white\\");
		pics.AddArchiveFile("p.BMg");
		auto fromArchive = [&] { pics.LoadPicFromArchives("dual", 0, 0, true); };
		auto fromFolder = [&] { pics.LoadPicFile("menu\\skins\\default\\", "dual", 0, true); };
		if (c.archiveFirst) {
			fromArchive();
			fromFolder();
		} else {
			fromFolder();
			fromArchive();
		}
		// The look-up finds the registered name and does not look again.
		const std::int32_t index = pics.GetPicIndex("dual");
		// Stops the test before the pixel pointer below is read without a null check.
		ASSERT_EQ(index, 0) << c.archiveFirst;
		EXPECT_EQ(pics.EntryCount(), 1) << c.archiveFirst;
		EXPECT_EQ(pics.GetPicPixels(index)[0], c.pixel) << c.archiveFirst;
		EXPECT_EQ(pics.GetEntry(index)->Dir, c.dir) << c.archiveFirst;
	}
}

// The look-up gives up on an empty name before it reaches the folders. PreloadPicList differs: it
// does register an empty name that an archive holds.
TEST_F(TexmgrTest, AnEmptyNameIsNotLookedForOnDisk)
{
	// Were the empty name looked for, these files would be found as SkinDir + "" + ".bmp".
	dir.Write("menu/skins/default/.bmp", SolidBmp(1, 1, { 255, 0, 0 }));
	dir.Write("menu/skins/white/.bmp", SolidBmp(1, 1, { 255, 0, 0 }));
	EXPECT_EQ(cache.GetPicIndex(""), -1);
	EXPECT_EQ(cache.EntryCount(), 0);
}

TEST_F(TexmgrTest, ReleasedEntryKeepsItsIndexAndNameUntilRegisteredAgain)
{
	dir.Write("pic/a.bmp", PatternBmp(2, 2));
	dir.Write("pic/b.bmp", PatternBmp(2, 2, 5));
	cache.LoadPicFile("pic\\", "a", 0, true);
	cache.LoadPicFile("pic\\", "b", 0, true);
	const std::int64_t memoryWithBoth = host.pictureMemory;
	// Each 2 x 2 picture counts 8 bytes of pixels plus 16 more, so the two together make 48, and
	// releasing one leaves 24.
	EXPECT_EQ(memoryWithBoth, 2 * (2 * 2 * 2 + 16));
	cache.FreePicData(0);
	EXPECT_EQ(cache.GetPicIndex("a"), -1); // listed but released
	EXPECT_EQ(cache.GetPicPixels(0), nullptr);
	EXPECT_EQ(cache.GetPicName(0), "a");
	EXPECT_EQ(host.pictureMemory, memoryWithBoth / 2);
	// Registering a released name fills its old entry again, so the index stays 0, the count stays
	// 2 and the memory returns to 48.
	cache.LoadPicFile("pic\\", "a", 0, true);
	EXPECT_EQ(cache.GetPicIndex("a"), 0);
	EXPECT_EQ(FirstPixel(0), PatternPixel(0, 0));
	EXPECT_EQ(cache.EntryCount(), 2);
	EXPECT_EQ(host.pictureMemory, memoryWithBoth);
	// Registered again without LoadNow, it has no pixels until it is drawn.
	cache.FreePicData(1);
	cache.LoadPicFile("pic\\", "b", 0, false);
	EXPECT_EQ(cache.GetPicIndex("b"), 1);
	EXPECT_EQ(cache.GetPicPixels(1), nullptr);
	// PreparePic decodes from the folder kept in the entry. Seed 5 gives this file a red field of
	// 6 where the other has 1, so the wrong file would show.
	EXPECT_TRUE(cache.PreparePic(1));
	EXPECT_EQ(FirstPixel(1), PatternPixel(0, 0, 5));
	EXPECT_TRUE(cache.NameListInOrder());
}

TEST_F(TexmgrTest, UndecodableBitmapsAreNotRegistered)
{
	// This one has the right signature but is too short for the headers; the next is long enough
	// for them but has the wrong signature.
	dir.Write("pic/bad.bmp", "BM not really");
	cache.LoadPicFile("pic\\", "bad", 0, true);
	cache.LoadBmpFromStream(std::string(60, 'x'), "junk", "", 0, false);
	EXPECT_EQ(cache.EntryCount(), 0);
	EXPECT_EQ(cache.GetPicIndex("bad"), -1);
}

TEST_F(TexmgrTest, ArchiveRegistrationByExtensionAndFailures)
{
	const std::string good = test::FixtureArchive(1).Add("x.bmp", SolidBmp(1, 1, { 255, 0, 0 })).Build();
	dir.Write("pic/UPPER.BMG", good);
	dir.Write("pic/cut.BMg", good.substr(0, 10));
	dir.Write("pic/list.ini", test::FixtureArchive(2).Add("j.jpg", "not decoded here").Build());
	dir.Write("pic/cut.BMeg", good.substr(0, 10));

	EXPECT_TRUE(cache.AddArchiveFile("pic\\UPPER.BMG"));
	EXPECT_FALSE(cache.AddArchiveFile("pic\\cut.BMg")); // unreadable: skipped, no error
	EXPECT_FALSE(cache.AddArchiveFile("pic\\list.ini")); // not a kind-1 extension
	EXPECT_FALSE(cache.AddArchiveFile("pic\\gone.BMg"));
	// Just the file that does not exist leaves a memo line; the truncated one and the one with the
	// wrong extension return false silently.
	EXPECT_EQ(host.memo, (std::vector<std::string> { "Not found: pic\\gone.BMg" }));

	// The result is an optional error, so an empty one means nothing to report. That holds for a
	// missing file as well as for a loaded one, and the missing file adds no memo line here.
	EXPECT_FALSE(cache.AddArchiveFile36("pic\\gone.BMeg").has_value());
	EXPECT_FALSE(cache.AddArchiveFile36("pic\\list.ini").has_value());
	auto error = cache.AddArchiveFile36("pic\\cut.BMeg");
	ASSERT_TRUE(error.has_value());
	EXPECT_EQ(error->reason, base::LoadReason::Truncated);
	EXPECT_EQ(host.memo.size(), 1u);

	EXPECT_EQ(FirstPixel(cache.GetPicIndex("x")), Red);
	// The ".ini" archive became a JPEG archive: its entry is found as a tiled picture.
	cache.LoadPicFromArchives("j", 1, 0, false);
	EXPECT_EQ(cache.FindJpgPic("j"), 0);
}

// Unlike the picture look-up, where the latest archive wins, the size comes from the archive added
// first. "late" is only in the second JPEG archive and so gives 0.
TEST_F(TexmgrTest, ArchiveEntrySizeComesFromTheFirstArchiveOnly)
{
	dir.Write("a.JMg", test::FixtureArchive(1).Add("map.jpg", "12345").Build());
	dir.Write("b.JMg", test::FixtureArchive(1).Add("map.jpg", "1234567").Add("late.jpg", "1").Build());
	dir.Write("c.BMg", test::FixtureArchive(1).Add("icon.bmp", "123").Build());
	cache.AddArchiveFile("a.JMg");
	cache.AddArchiveFile("b.JMg");
	cache.AddArchiveFile("c.BMg");
	struct Case {
		// These numbers differ from those of LoadPicFromArchives: here 1 and 3 read the JPEG
		// archive and 2 the bitmap one, while there 2 asks for a TGA.
		std::uint8_t kind;
		const char *name;
		std::int32_t size;
	};
	for (const Case &c : { Case { 1, "map", 5 }, Case { 3, "MAP", 5 }, Case { 2, "icon", 3 }, Case { 1, "late", 0 },
	         Case { 2, "map", 0 }, Case { 0, "map", 0 }, Case { 4, "icon", 0 } })
		EXPECT_EQ(cache.GetArchiveEntrySize(c.kind, c.name), c.size) << int(c.kind) << " " << c.name;
}

TEST_F(TexmgrTest, ArchivePicturesByKind)
{
	dir.Write("p.TMg", test::FixtureArchive(1).Add("glow.tga", "TGA BYTES").Build());
	dir.Write("p.BMg", test::FixtureArchive(1).Add("icon.bmp", PatternBmp(2, 1)).Build());
	cache.AddArchiveFile("p.TMg");
	cache.AddArchiveFile("p.BMg");
	// A TGA picture from an archive is found and dropped.
	cache.LoadPicFromArchives("glow", 2, 0, true);
	EXPECT_EQ(cache.EntryCount(), 0);
	EXPECT_EQ(cache.FindTgaPic("glow"), -1);
	cache.LoadPicFromArchives("icon", 0, 0, false);
	cache.LoadPicFromArchives("icon", 7, 0, false);
	ASSERT_EQ(cache.EntryCount(), 1);
	EXPECT_FALSE(cache.GetEntry(0)->LoadNow);
	EXPECT_FALSE(cache.GetEntry(0)->HasPixels());
	// The width is known although no pixels are held, so registration has already read the
	// bitmap's header.
	EXPECT_EQ(cache.GetEntry(0)->Width, 2);
}

TEST_F(TexmgrTest, PreloadListRegistersItsNamesInOrder)
{
	dir.Write("p.BMg",
	    test::FixtureArchive(1)
	        .Add("one.bmp", PatternBmp(1, 1))
	        .Add("two.bmp", PatternBmp(1, 1))
	        .Add(".bmp", PatternBmp(1, 1))
	        .Build());
	cache.AddArchiveFile("p.BMg");
	// The title and count lines are skipped; an empty name is looked up like any other.
	dir.Write("pic/1.bls", "title\r\n3\r\ntwo\r\nmissing\r\n\r\none\r\n");
	cache.PreloadPicList("pic\\1.bls", 0, false);
	ASSERT_EQ(cache.EntryCount(), 3);
	EXPECT_EQ(cache.GetPicName(0), "two");
	EXPECT_EQ(cache.GetPicName(1), "");
	EXPECT_EQ(cache.GetPicName(2), "one");

	TJarvo_CachePicDB other(&host);
	// The archive does hold "one", so an empty cache below is due to the list itself: a count that
	// is no number, a wrong extension, or no count line.
	other.AddArchiveFile("p.BMg");
	struct Case {
		const char *file;
		const char *text;
	};
	for (const Case &c : { Case { "pic/bad.bls", "title\nthree\none\n" }, Case { "pic/list.txt", "t\n1\none\n" },
	         Case { "pic/short.bls", "title only" } }) {
		dir.Write(c.file, c.text);
		other.PreloadPicList(c.file, 0, false);
		EXPECT_EQ(other.EntryCount(), 0) << c.file;
	}
	other.PreloadPicList("pic/none.BLS", 0, false);
	EXPECT_EQ(other.EntryCount(), 0);
}

TEST_F(TexmgrTest, RetintDecodesTheArchivePictureAgain)
{
	dir.Write("p.BMg", test::FixtureArchive(1).Add("icon.bmp", SolidBmp(1, 1, { 100, 100, 100 })).Build());
	cache.AddArchiveFile("p.BMg");
	const std::int32_t index = cache.GetPicIndex("icon");
	EXPECT_EQ(FirstPixel(index), ((100 >> 3) << 11) | ((100 >> 2) << 5) | (100 >> 3));
	// Registering a known name again would keep its old tint; RetintPic replaces it in place,
	// under the same index. Red goes from 100 to 116, so its field rises from 12 to 14.
	cache.RetintPic("icon", 0, 0x100000);
	EXPECT_EQ(cache.GetEntry(index)->Tint, 0x100000u);
	EXPECT_EQ(FirstPixel(index), ((116 >> 3) << 11) | ((100 >> 2) << 5) | (100 >> 3));
	cache.RetintPic("unknown", 0, 0); // names the cache does not know are left
	EXPECT_EQ(cache.EntryCount(), 1);
}

} // namespace
} // namespace orvel
