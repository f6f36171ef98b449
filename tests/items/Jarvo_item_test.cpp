// The drag item: the drop reaches the owner's handler once and the drag item goes idle.
#include <string>
#include <vector>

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
	// Starts at the source rather than null, so the null check below passes only if the handler
	// really ran and was given no target.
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
	// The first release has already emptied OnDrop, so a second one finds nothing to call and the
	// count stays at 1. Without that clearing, one drag could be dropped twice.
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
	// Dragging is still false here: the move already hides the map object the drag came from, but
	// the drag item itself stays hidden until the button counts as pressed.
	drag.MouseMove(0, 100, 100);
	EXPECT_FALSE(mapObject.Visible);
	EXPECT_FALSE(drag.Visible);
	drag.Dragging = true;
	drag.MouseMove(0, 100, 100);
	// The grab offset is subtracted from the pointer: 100 - 5 = 95 across and 100 - 7 = 93 down,
	// so the picture keeps the point it was grabbed by under the pointer.
	EXPECT_EQ(drag.Left, 95);
	EXPECT_EQ(drag.Top, 93);
	EXPECT_TRUE(drag.Visible);
}

TEST(DragItemTest, AUtensilStripFrameByTheScenesFrameNumbers)
{
	struct Case {
		std::int32_t item, a, b, x, width;
	};
	// The item id takes part in choosing the frame, not just the two numbers: 1/3 gives x 60 and
	// width 30 for 39001, but x 30 and width 60 for 37202.
	for (const Case c : { Case { 39001, 1, 1, 120, 60 }, { 39001, 2, 2, 120, 30 }, { 39001, 3, 1, 210, 30 },
	         { 39001, 1, 3, 60, 30 }, { 37202, 1, 3, 30, 60 }, { 37202, 2, 3, 90, 30 } }) {
		const StripFrame f = UtensilStripFrame(c.item, c.a, c.b);
		EXPECT_EQ(f.X, c.x) << c.item << " " << c.a << "/" << c.b;
		EXPECT_EQ(f.Width, c.width) << c.item << " " << c.a << "/" << c.b;
	}
}

TEST(DragItemTest, FurnitureIsWhatTheBagKindCallsFurniture)
{
	TJarvo_DragItem drag;
	// Kind 0 is what counts as furniture, so 39001 qualifies and any other id, answered with 1,
	// does not.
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

#include "items/Kestu_VenderItem.h"

namespace orvel::test {
namespace {

// Stands in for the game around a stall plate: the flags are inputs a test sets, while shown, sent
// and ownerId record what the plate asked for. Player 10 is the local one; any other id gets the
// flags in other.
class FakeStalls : public StallPlateHost {
public:
	bool InfoWindowShown() const override { return infoShown; }
	std::uint32_t LocalPlayerId() const override { return 10; }
	std::array<bool, 3> StallFlags(std::uint32_t id) const override { return id == 10 ? own : other; }
	void ShowStallWindow(int kind) override { shown.push_back(kind); }
	bool TradeLocked() override { return locked; }
	void SetStallOwnerId(std::uint32_t id) override { ownerId = id; }
	void Send(std::uint8_t kind, std::uint8_t sub) override { sent.emplace_back(kind, sub); }
	TJarvo_HInputDevice *Input() const override { return input; }

	bool infoShown = false, locked = false;
	std::array<bool, 3> own {}, other {};
	std::vector<int> shown;
	std::vector<std::pair<int, int>> sent;
	std::uint32_t ownerId = 0;
	TJarvo_HInputDevice *input = nullptr;
};

TEST(StallPlateTest, AnOwnPlateOpensTheOpenStallsWindowsAndSendsNothing)
{
	FakeStalls stalls;
	// The position of a set flag is the window kind: only index 1 is set, so window 1 opens.
	stalls.own = { false, true, false };
	TVenderItem plate(stalls);
	plate.Setup(10);
	plate.DblClick();
	EXPECT_EQ(stalls.shown, std::vector<int> { 1 });
	EXPECT_TRUE(stalls.sent.empty());
}

TEST(StallPlateTest, AnotherPlayersPlateAsksForEachOpenStallUnlessTradingIsLocked)
{
	FakeStalls stalls;
	stalls.other = { true, false, true };
	// A non-zero start value shows that the locked double click returns before it touches the
	// owner id, not merely before it sends.
	stalls.ownerId = 3;
	TVenderItem plate(stalls);
	plate.Setup(77);
	stalls.locked = true;
	plate.DblClick();
	EXPECT_TRUE(stalls.sent.empty());
	EXPECT_EQ(stalls.ownerId, 3u);
	stalls.locked = false;
	plate.DblClick();
	// Indexes 0 and 2 are open, giving 23/32 and 23/67 in that order; the closed stall at index 1
	// sends nothing.
	EXPECT_EQ(stalls.sent, (std::vector<std::pair<int, int>> { { 23, 32 }, { 23, 67 } }));
	EXPECT_EQ(stalls.ownerId, 77u);
}

TEST(StallPlateTest, APlateLeavesNoFocusBehindAndIsNotPointedAtBehindTheInfoWindow)
{
	FakeStalls stalls;
	// Declared outside the inner scope so that the router outlives the plate and can be inspected
	// after the plate is destroyed.
	TJarvo_HInputDevice router;
	stalls.input = &router;
	{
		TVenderItem plate(stalls);
		plate.PicIndex = 3;
		plate.Width = plate.Height = 20;
		router.SetMousePos(5, 5);
		stalls.infoShown = true;
		plate.Paint(router);
		EXPECT_EQ(router.FStopObject, nullptr);
		stalls.infoShown = false;
		plate.Paint(router);
		EXPECT_EQ(router.FStopObject, &plate);
		router.FFocusedObject = &plate;
	}
	// The router holds plain pointers, so a destroyed plate must take itself out of both the focus
	// and the pointed-at slot, or the next input event would follow a dangling pointer.
	EXPECT_EQ(router.FFocusedObject, nullptr);
	EXPECT_EQ(router.FStopObject, nullptr);
}

// The router hands a plate its left press (its press events fire) and takes the press
// from the map; a right press reaches it too.
TEST(StallPlateTest, TheRouterHandsThePlateItsPresses)
{
	FakeStalls stalls;
	TJarvo_HInputDevice router;
	stalls.input = &router;
	TVenderItem plate(stalls);
	plate.Width = plate.Height = 20;
	std::vector<std::string> fired;
	plate.OnMouseDown = [&] { fired.emplace_back("down"); };
	plate.OnMouseDownTag = [&](std::int32_t) { fired.emplace_back("down tag"); };
	plate.OnRightMouseDown = [&] { fired.emplace_back("right down"); };
	router.FStopObject = &plate; // as the stall's paint found it under the pointer
	EXPECT_TRUE(router.MouseDown(0, 0, 5, 5));
	router.FStopObject = &plate;
	EXPECT_TRUE(router.MouseDown(1, 0, 5, 5));
	// A left press fires the plain handler before the tagged one, and a right press fires its own
	// handler only.
	EXPECT_EQ(fired, (std::vector<std::string> { "down", "down tag", "right down" }));
}

} // namespace
} // namespace orvel::test
