// The cache-backed world pictures: the name test the drawn objects ask every frame
// answers as comparing the cache's name would, for pictures, other names and no picture;
// a ground object asking every frame for a picture it lacks gets it once it comes.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "gfx/PicCacheTestKit.h"
#include "support/FixtureArchive.h"
#include "support/TempDir.h"
#include "world/Kestu_Map.h"
#include "world/TGroundObj.h"
#include "world/WorldPics.h"

namespace orvel::test {
namespace {

// A picture cache on a game folder of its own, drawing onto a small screen.
struct FolderCache {
	FolderCache()
	{
		cache.SetDrawControl(&control);
		cache.SetBackBuffer(control.screen.data());
	}
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	testkit::FakeHost host;
	testkit::FakeDrawControl control { 64, 64 };
	TJarvo_CachePicDB cache { &host };
};

TEST(CachePicsTest, PicNameIsComparesAsTheCachesName)
{
	FolderCache fixture;
	TempDir &dir = fixture.dir;
	TJarvo_CachePicDB &cache = fixture.cache;
	for (const char *name : { "10001", "S10682" }) {
		dir.Write(std::string("pic/") + name + ".bmp", testkit::SolidBmp(4, 4, { 200, 10, 10 }));
		cache.LoadPicFile("pic\\", name, 0, true);
	}
	CachePics pics { cache, fixture.control.screen.data() };
	const std::int32_t first = pics.GetPicIndex("10001");
	const std::int32_t second = pics.GetPicIndex("S10682");
	ASSERT_GE(first, 0);
	ASSERT_GE(second, 0);
	for (const std::int32_t index : { first, second, -1, -7, 1000 })
		for (const char *name : { "10001", "S10682", "1000", "100011", "s10682", "" }) {
			SCOPED_TRACE(std::to_string(index) + " " + name);
			EXPECT_EQ(pics.PicNameIs(index, name), pics.GetPicName(index) == name);
		}
	EXPECT_TRUE(pics.PicNameIs(first, "10001"));
	EXPECT_TRUE(pics.PicNameIs(-1, ""));
}

// The name is either released (listed by an earlier load) or was never found; the object
// asks on three frames before the picture comes, then once more.
TEST(CachePicsTest, AGroundObjectGetsItsMissingPictureOnceItComes)
{
	struct Case {
		const char *how;
		bool released;
		std::function<void(TempDir &, TJarvo_CachePicDB &)> bring;
	};
	const auto addArchive
	    = [](TempDir &, TJarvo_CachePicDB &cache) { ASSERT_TRUE(cache.AddArchiveFile("pic\\late.BMg")); };
	const Case cases[] = {
		{ "a released picture registered again", true,
		    [](TempDir &, TJarvo_CachePicDB &cache) { cache.LoadPicFile("pic\\", "7001", 0, true); } },
		{ "a released picture in an archive added", true, addArchive },
		{ "a missing picture written to the skin", false,
		    [](TempDir &dir, TJarvo_CachePicDB &) {
		        dir.Write("menu/skins/default/7001.bmp", testkit::SolidBmp(4, 4, { 10, 200, 10 }));
		        LetOutsideChangesShow();
		    } },
		{ "a missing picture in an archive added", false, addArchive },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.how);
		FolderCache fixture;
		TempDir &dir = fixture.dir;
		TJarvo_CachePicDB &cache = fixture.cache;
		cache.SetSkinDirs("menu\\skins\\default\\", "menu\\skins\\white\\");
		dir.Write("pic/late.BMg", FixtureArchive(1).Add("7001.bmp", testkit::SolidBmp(4, 4, { 10, 10, 200 })).Build());
		dir.Write("menu/skins/default/other.bmp", testkit::SolidBmp(2, 2, { 1, 1, 1 }));
		if (c.released) {
			dir.Write("pic/7001.bmp", testkit::SolidBmp(4, 4, { 200, 10, 10 }));
			cache.LoadPicFile("pic\\", "7001", 0, true);
			cache.FreePicData(cache.GetPicIndex("7001"));
		}
		for (const char *sub : { "", "menu", "menu/skins", "menu/skins/default", "pic" })
			AgeFolder(dir.Path() / sub);
		LetOutsideChangesShow();
		CachePics pics { cache, fixture.control.screen.data() };
		SetWorldPics(&pics);
		TMap map { "", nullptr, nullptr };
		TGroundObj obj;
		obj.PicName = "7001";
		for (int frame = 0; frame < 3; ++frame) {
			obj.ResolvePicture(map);
			EXPECT_EQ(obj.PicIndex, -1) << frame;
		}
		c.bring(dir, cache);
		obj.ResolvePicture(map);
		EXPECT_GE(obj.PicIndex, 0);
		EXPECT_EQ(obj.PicIndex, cache.GetPicIndex("7001"));
		SetWorldPics(nullptr);
	}
}

} // namespace
} // namespace orvel::test
