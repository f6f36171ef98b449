// The fish bowl's bubble manager as its construction leaves it.
#include <gtest/gtest.h>

#include "features/housing/BubbleManage.h"
#include "features/housing/FishBowl.h"
#include "gfx/Kilpa_texmgr.h"
#include "gfx/PicCacheTestKit.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

TEST(BubbleManageTest, TheBubblesStartIdleAtTheirPlaces)
{
	const TBubbleManage manager;
	struct Start {
		std::int32_t x, y;
	};
	const Start starts[] = { { 0, 0 }, { 100, 210 }, { 450, 160 } };
	for (std::size_t i = 0; i < manager.Bubbles.size(); ++i) {
		const TBubble &b = *manager.Bubbles[i];
		EXPECT_EQ(b.StartX, starts[i].x) << i;
		EXPECT_EQ(b.StartY, starts[i].y) << i;
		EXPECT_FALSE(b.Rising);
		EXPECT_FALSE(b.Shown);
		EXPECT_EQ(b.Frame, 0);
		EXPECT_EQ(b.RiseStep, 2);
	}
}

// The bubble's picture is read from the program's "default" folder, where no skin folder
// holds it; its four frames stack in its height.
TEST(BubbleManageTest, TheBubblePictureComesFromTheDefaultFolder)
{
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	testkit::FakeHost host;
	testkit::FakeDrawControl control { 16, 16 };
	TJarvo_CachePicDB cache { &host };
	cache.SetDrawControl(&control);
	cache.SetBackBuffer(control.screen.data());
	SetPicCache(&cache);
	dir.Write("default/Icon_Bubble_2.bmp", testkit::SolidBmp(8, 32, { 200, 230, 250 }));
	const TBubbleManage manager;
	SetPicCache(nullptr);
	for (const auto &bubble : manager.Bubbles) {
		EXPECT_GE(bubble->PicIndex, 0);
		EXPECT_EQ(bubble->FrameWidth, 8);
		EXPECT_EQ(bubble->FrameHeight, 8);
	}
}

// An idle bubble starts again at its origin now and then, rises 2 a frame and is gone at
// the top (y 10).
TEST(BubbleManageTest, ABubbleRisesFromItsOriginAndVanishesAtTheTop)
{
	SeedFishBowl(3);
	TBubbleManage manager;
	TBubble &b = *manager.Bubbles[2];
	int frames = 0;
	while (!b.Rising && frames < 10000) {
		manager.StepAll();
		++frames;
	}
	ASSERT_TRUE(b.Rising);
	EXPECT_EQ(b.X, 450);
	EXPECT_EQ(b.Y, 160);
	EXPECT_EQ(b.TopLimit, 10);
	manager.StepAll();
	EXPECT_EQ(b.Y, 158);
	while (b.Y > 10)
		manager.StepAll();
	EXPECT_EQ(b.Y, 10);
	EXPECT_TRUE(b.Rising);
	manager.StepAll();
	EXPECT_FALSE(b.Rising);
	EXPECT_EQ(b.Y, 10);
}

} // namespace
} // namespace orvel
