// The developer's route view: the route's points numbered 18 pixels above them and joined
// by grey lines on the back buffer, drawn with the labels while the switch is on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Player.h"
#include "gfx/GfxTypes.h"

namespace orvel::test {
namespace {

class RouteViewWorld : public RecordingWorld {
public:
	bool RouteDebugShown() const override { return shown; }
	void DrawDebugText(std::int32_t x, std::int32_t y, TColor colour, std::string_view text) override
	{
		texts.push_back(std::to_string(x) + "," + std::to_string(y) + " " + std::string(text)
		    + (colour == 0x00FFFF ? " yellow" : ""));
	}
	bool shown = true;
	std::vector<std::string> texts;
};

class RouteViewTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		SetActorWorld(&view);
		view.UseSurface();
		view.viewLeft = 100;
		view.viewTop = 200;
		npc = &MapNpc.Make(1);
		npc->RouteLength = 3;
		npc->RouteAt(1) = { 110, 230 };
		npc->RouteAt(2) = { 130, 230 };
		npc->RouteAt(3) = { 130, 250 };
	}
	static constexpr std::uint16_t kGrey = ColorToRgb565(0x808080);
	RouteViewWorld view;
	TMapNpc *npc = nullptr;
};

TEST_F(RouteViewTest, PointsAreNumberedAndJoinedOnTheBackBuffer)
{
	npc->DrawRouteDebug();
	EXPECT_EQ(view.texts, (std::vector<std::string> { "10,12 1 yellow", "30,12 2 yellow", "30,32 3 yellow" }));
	for (int x = 10; x <= 30; ++x)
		EXPECT_EQ(view.Pixel(x, 30), kGrey) << x;
	for (int y = 30; y <= 50; ++y)
		EXPECT_EQ(view.Pixel(30, y), kGrey) << y;
	EXPECT_EQ(view.Pixel(20, 40), 0);

	// A leg leaving the surface is cut at its edge.
	npc->RouteAt(3) = { 400, 230 };
	npc->DrawRouteDebug();
	EXPECT_EQ(view.Pixel(63, 30), kGrey);
}

TEST_F(RouteViewTest, TheLabelPassDrawsItOnlyWhileTheSwitchIsOn)
{
	npc->NpcType = 6; // no lines outside a battle, but the route view still comes
	npc->Draw();
	EXPECT_EQ(view.texts.size(), 3u);
	view.texts.clear();
	view.shown = false;
	npc->Draw();
	EXPECT_TRUE(view.texts.empty());
}

} // namespace
} // namespace orvel::test
