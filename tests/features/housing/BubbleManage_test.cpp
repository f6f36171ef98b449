// The fish bowl's bubble manager as its construction leaves it.
#include <gtest/gtest.h>

#include "features/housing/BubbleManage.h"
#include "features/housing/FishBowl.h"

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
