// The waymark: its place by house area, the hit test's edges, the hover, and the press that
// leaves by the exit unless the player may not.
#include "features/travel/TWaymarkForm.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orvel {
namespace {

// Tests the waymark through a host that stands in for the game. The camera is fixed at 100, 50, so
// a screen point is a map point less these two numbers. Tests set the house area or the block on
// the host, place the sign with SetPosition, then send presses and mouse moves; each exit taken is
// recorded in exits.
class FakeWaymarkHost : public WaymarkHost {
public:
	std::int32_t CameraLeft() const override { return 100; }
	std::int32_t CameraTop() const override { return 50; }
	std::uint8_t HouseArea() const override { return area; }
	bool DrawBlocked() const override { return false; }
	bool UseBlocked() const override { return blocked; }
	void LeaveByExit(std::int32_t x, std::int32_t y) override { exits.emplace_back(x, y); }

	std::uint8_t area = 0;
	bool blocked = false;
	std::vector<std::pair<std::int32_t, std::int32_t>> exits;
};

struct WaymarkTest : ::testing::Test {
	WaymarkTest()
	{
		SetWaymarkHost(&host);
		mark.FrameWidth = 40;
		mark.FrameHeight = 30;
		mark.Show();
	}
	~WaymarkTest() override { SetWaymarkHost(nullptr); }
	FakeWaymarkHost host;
	TWaymarkForm mark;
};

TEST_F(WaymarkTest, ThePlaceAndTheExitPointByHouseArea)
{
	struct Case {
		std::uint8_t area;
		std::int32_t markX, markY;
	} cases[] = { { 0, 237, 127 }, { 1, 237, 127 }, { 5, 208, 106 }, { 2, 208, 106 } };
	for (const Case &c : cases) {
		host.area = c.area;
		host.exits.clear();
		// An accepted press hides the sign, so each round has to show it again.
		mark.Show();
		mark.SetPosition(200, 100);
		EXPECT_EQ(mark.MarkX, c.markX) << int(c.area);
		EXPECT_EQ(mark.MarkY, c.markY) << int(c.area);
		// The mark is in map coordinates and the press in screen ones: for area 0 that is 237 -
		// 100 + 5 = 142 and 127 - 50 + 5 = 82, five pixels inside the corner.
		mark.MapPress(c.markX - 100 + 5, c.markY - 50 + 5);
		ASSERT_EQ(host.exits.size(), 1u) << int(c.area);
		EXPECT_EQ(host.exits[0], std::make_pair(200, 100)) << int(c.area);
		EXPECT_FALSE(mark.Visible);
	}
}

TEST_F(WaymarkTest, TheHitTestLeavesOutTheLeftAndTopEdges)
{
	mark.SetPosition(200, 100); // on screen at 137, 77
	// With a frame of 40 by 30 the hits run from 138 to 176 and from 78 to 106; 137 + 40 = 177 and
	// 77 + 30 = 107 are already outside.
	struct Case {
		std::int32_t x, y;
		bool hit;
	} cases[] = { { 137, 80, false }, { 140, 77, false }, { 138, 78, true }, { 176, 106, true }, { 177, 90, false },
		{ 150, 107, false } };
	for (const Case &c : cases) {
		mark.MouseMove({}, c.x, c.y);
		EXPECT_EQ(mark.Hover, c.hit ? 1 : 0) << c.x << "," << c.y;
	}
}

TEST_F(WaymarkTest, APlayerWhoMayNotLeaveKeepsTheSign)
{
	mark.SetPosition(200, 100);
	host.blocked = true;
	mark.MapPress(150, 90);
	EXPECT_TRUE(host.exits.empty());
	EXPECT_TRUE(mark.Visible);
	host.blocked = false;
	// The hover is set first, so that the miss has something to end.
	mark.MouseMove({}, 150, 90);
	mark.MapPress(10, 10); // a miss: the hover ends
	EXPECT_EQ(mark.Hover, 0);
	EXPECT_TRUE(host.exits.empty());
}

} // namespace
} // namespace orvel
