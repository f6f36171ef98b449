// The drag item: the drop reaches the owner's handler once and the drag item goes idle.
#include <gtest/gtest.h>

#include "items/Jarvo_item.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::test {
namespace {

TEST(DragItemTest, AReleaseOverNothingCallsTheHandlerWithNoTargetAndClearsTheDrag)
{
	TJarvo_HInputDevice router;
	TJarvo_DragItem drag;
	drag.Input = &router;
	TJarvo_GrBasic source;
	drag.Source = &source;
	drag.ItemId = 1001;
	drag.Visible = true;
	drag.Dragging = true;
	int calls = 0;
	TJarvo_GrBasic *seen = &source;
	drag.OnDrop = [&](TJarvo_DragItem &, TJarvo_GrBasic *target) {
		++calls;
		seen = target;
	};
	drag.MouseUp(platform::ssLeft, 10, 10);
	EXPECT_EQ(calls, 1);
	EXPECT_EQ(seen, nullptr);
	EXPECT_FALSE(drag.Visible);
	EXPECT_EQ(drag.ItemId, 0);
	EXPECT_EQ(drag.Source, nullptr);
	EXPECT_FALSE(static_cast<bool>(drag.OnDrop));
	drag.MouseUp(platform::ssLeft, 10, 10);
	EXPECT_EQ(calls, 1);
}

TEST(DragItemTest, ItFollowsThePointerByItsGrabOffsetWhilePressedAndHidesAMapSource)
{
	TJarvo_DragItem drag;
	TJarvo_itemObject mapObject;
	drag.Source = &mapObject;
	drag.GrabX = 5;
	drag.GrabY = 7;
	drag.MouseMove(0, 100, 100);
	EXPECT_FALSE(mapObject.Visible);
	EXPECT_FALSE(drag.Visible);
	drag.Dragging = true;
	drag.MouseMove(0, 100, 100);
	EXPECT_EQ(drag.Left, 95);
	EXPECT_EQ(drag.Top, 93);
	EXPECT_TRUE(drag.Visible);
}

TEST(DragItemTest, FurnitureIsWhatTheBagKindCallsFurniture)
{
	TJarvo_DragItem drag;
	const auto kind = [](std::int32_t id) -> std::uint8_t { return id == 39001 ? 0 : 1; };
	drag.Visible = true;
	drag.ItemId = 39001;
	EXPECT_TRUE(drag.DraggingFurniture(kind));
	drag.ItemId = 1001;
	EXPECT_FALSE(drag.DraggingFurniture(kind));
	drag.Clear();
	EXPECT_FALSE(drag.DraggingFurniture(kind));
}

} // namespace
} // namespace orvel::test
