// The fish bowl's bubble manager as its construction leaves it.
#include <gtest/gtest.h>

#include "features/housing/BubbleManage.h"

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

} // namespace
} // namespace orvel
