// The teleport piece: the daily limit's notice, the departure of 750 ms before the request,
// a player standing up in between, and the arrival that starts 1,500 ms after the move.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "HousingTestSupport.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/housing/TTransmitFurForm.h"
#include "gfx/RecordedTexts.h"
#include "support/NeutralLightHost.h"
#include "world/FrameClock.h"

namespace orvel {
namespace {

class TeleportTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	TeleportTest()
	    : OwnHouseWorld({ test::FurnitureRecord(kTeleportPiece, "Teleporter", 5001) }, { kTeleportPiece })
	{
	}
	TPlayer player;
	TTransmitFurForm window;

	void SetUp() override
	{
		Player = &player;
		FrameClock = 10000;
		host.bodyOf = [this](std::uint8_t) { return std::to_string(window.TeleportTarget); };
		u.RecycleSlot = 1;
		player.UtensilInUse = 1;
		window.TeleportAllowed = 1;
	}
	void TearDown() override { Player = nullptr; }
	// Frames of 51 ms, each stepping the effect.
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i) {
			FrameClock += 51;
			window.StepEffect();
		}
	}
};

TEST_F(TeleportTest, TheLimitShowsItsNoticeOncePerSitting)
{
	window.TeleportAllowed = 0;
	window.Opening(true);
	window.Opening(false); // still seated: no second notice
	EXPECT_EQ(host.notices, std::vector<std::string> { "Max teleport per day reached!" });
	EXPECT_FALSE(window.Visible);
	window.Opening(true);
	EXPECT_EQ(host.notices.size(), 2u);
	window.TeleportAllowed = 1;
	window.Opening(false);
	EXPECT_TRUE(window.Visible);
	EXPECT_EQ(window.List->GetCount(), 15);
}

TEST_F(TeleportTest, TheRequestGoesOutWhenTheDepartureEnds)
{
	window.ChooseDestination(14);
	EXPECT_EQ(window.TeleportPhase, 1);
	EXPECT_FALSE(window.Visible);
	Frames(14);
	EXPECT_TRUE(host.sent.empty());
	Frames(3);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 65);
	EXPECT_EQ(host.sent[0].body, "15");
	EXPECT_EQ(window.TeleportTarget, 0);
	Frames(5); // still seated: nothing more goes out
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(TeleportTest, StandingUpDuringTheDepartureSendsNothing)
{
	window.ChooseDestination(2);
	Frames(5);
	player.UtensilInUse = 0;
	Frames(20);
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(window.TeleportPhase, 0);
	window.ChooseDestination(15); // beyond the list
	EXPECT_EQ(window.TeleportPhase, 0);
}

TEST_F(TeleportTest, TheArrivalWaitsAndThenPlaysBackToItsHoldFrame)
{
	window.ChooseDestination(0);
	Frames(17);
	window.Arrived();
	EXPECT_EQ(window.TeleportPhase, 2);
	Frames(25); // 1,275 ms: the arrival has not started
	EXPECT_EQ(window.Effect.CurrentFrame, 15);
	Frames(30);
	EXPECT_EQ(window.TeleportPhase, 0);
	EXPECT_EQ(player.UtensilInUse, 0);
}

TEST_F(TeleportTest, TheDestinationsScrollWithTheirBarBetweenTheArrows)
{
	window.Opening(false);
	ASSERT_EQ(window.List->GetCount(), 15);
	// Rows of 32 with a gap of 2 in 188 pixels: five shown, so ten more lines to scroll.
	test::ExpectListScrollsWithBar(*window.List, window.ScrollBar, *window.Down, { { 213, 67 }, { 17, 171 }, 5, 10 });
}

TEST_F(TeleportTest, DestinationNamesSitInsetInTheirRows)
{
	window.Opening(false);
	std::vector<std::uint16_t> back(800 * 600);
	std::vector<DrawnText> drawn;
	{
		test::RecordedTexts texts(back.data());
		window.List->Draw();
		drawn = TakeDrawnTexts();
	}
	const TPoint list = window.List->GetScreenPos();
	std::vector<TPoint> places;
	for (const DrawnText &t : drawn)
		places.push_back({ t.X, t.Y });
	ASSERT_GE(places.size(), 2u);
	// The list's own 2 pixels, then 5 across; 6 down, and a row every 34.
	EXPECT_EQ(places[0], (TPoint { list.X + 2 + 5, list.Y + 6 }));
	EXPECT_EQ(places[1], (TPoint { list.X + 2 + 5, list.Y + 34 + 6 }));
}

} // namespace
} // namespace orvel
