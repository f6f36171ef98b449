// The cache-backed world pictures: the name test the drawn objects ask every frame
// answers as comparing the cache's name would, for pictures, other names and no picture.
#include <string>

#include <gtest/gtest.h>

#include "gfx/PicCacheTestKit.h"
#include "support/TempDir.h"
#include "world/WorldPics.h"

namespace orvel::test {
namespace {

TEST(CachePicsTest, PicNameIsComparesAsTheCachesName)
{
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	testkit::FakeHost host;
	testkit::FakeDrawControl control { 64, 64 };
	TJarvo_CachePicDB cache { &host };
	cache.SetDrawControl(&control);
	cache.SetBackBuffer(control.screen.data());
	for (const char *name : { "10001", "S10682" }) {
		dir.Write(std::string("pic/") + name + ".bmp", testkit::SolidBmp(4, 4, { 200, 10, 10 }));
		cache.LoadPicFile("pic\\", name, 0, true);
	}
	CachePics pics { cache, control.screen.data() };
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

} // namespace
} // namespace orvel::test
