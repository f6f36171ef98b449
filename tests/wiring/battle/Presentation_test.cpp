// The battle's pictures as the running client loads them into the main window's cache.
#include <gtest/gtest.h>

#include "battle/TShowChip.h"
#include "gfx/Kilpa_texmgr.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"

namespace orvel {
namespace {

class BattlePicturesTest : public test::WorldWindowTest { };

// A cell marker the cache lacks comes from the archives colour-keyed, so its black stays
// see-through over the ground.
TEST_F(BattlePicturesTest, AMarkerFromTheArchivesIsColourKeyed)
{
	CreateBare();
	dir.Write("mark.BMg",
	    test::FixtureArchive(1).Add("Chip_Mark.bmp", test::BmpFile24(2, 2, test::SolidPixels(2, 2, { 0, 0, 0 }))).Build());
	TJarvo_CachePicDB *cache = GetPicCache();
	ASSERT_NE(cache, nullptr);
	ASSERT_TRUE(cache->AddArchiveFile("mark.BMg"));
	ASSERT_NE(MarkerPictures(), nullptr);
	MarkerPictures()->LoadFromArchives("Chip_Mark");
	const std::int32_t index = MarkerPictures()->PicIndex("Chip_Mark");
	ASSERT_GE(index, 0);
	EXPECT_EQ(cache->GetEntry(index)->Tint, 1u);
}

} // namespace
} // namespace orvel
