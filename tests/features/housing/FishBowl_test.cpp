// The fish bowl: the fish's targets, chase and dive, the food search and eating with their
// reports, the fish list; the bowl window's answers and feeding; the buy and discard
// window's arrows, placement and requests; the edges the bowl and the piano keep while
// dragged.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "features/housing/FishBowl.h"
#include "features/housing/TFishBoxForm.h"
#include "features/housing/TPianoForm.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

// A fish of the given frame at a point, heading for a target.
TFish FishAt(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty)
{
	TFish f;
	f.Alive = 1;
	f.RangeX = 500;
	f.RangeY = 290;
	f.X = x, f.Y = y, f.TargetX = tx, f.TargetY = ty;
	return f;
}

TEST(FishMove, NewTargetsStayInsideTheLimitsAndResidentsDeep)
{
	// A fixed seed makes the 500 random targets the same on each run.
	SeedFishBowl(7);
	for (const std::int32_t depth : { 0, 100 }) {
		TFish f = FishAt(50, 200, 50, 120);
		f.MinDepth = depth;
		for (int i = 0; i < 500; ++i) {
			// Only X is put on the target; reaching it across is enough for a new one, wherever Y
			// stands.
			f.X = f.TargetX; // a new target each move
			f.Move();
			EXPECT_GE(f.TargetX, 10);
			EXPECT_LE(f.TargetY, 250);
			// A fish without a depth may go up to 10, one with MinDepth 100 no higher than 100.
			EXPECT_GE(f.TargetY, depth == 0 ? 10 : 100) << depth;
		}
	}
}

TEST(FishMove, StepsByDistanceAndChase)
{
	struct Case {
		std::int32_t dx, dy, boost;
		std::int32_t movedX, movedY;
	};
	// Five across the longer axis, cut to 3 and 2; halves round to even; a chase adds 2.
	const Case cases[] {
		{ 100, 0, 0, 3, 0 },
		{ 100, 0, 2, 5, 0 },
		{ 1, 100, 2, 0, 4 },
		{ 100, 50, 0, 3, 2 },
		{ 100, 50, 2, 5, 4 },
		{ 100, 30, 0, 3, 2 },
		{ 100, 10, 2, 5, 0 },
		{ 40, 100, 0, 2, 2 },
	};
	// For 100,50 the shorter axis gets 5 * 50 / 100 = 2.5, which rounds to 2; for 100,30 it is
	// 1.5, also 2; for 100,10 it is 0.5, so 0. The chase adds its 2 only to an axis that moves,
	// which is why the 100,10 row stays at 0 down even with the boost.
	for (const Case &c : cases) {
		TFish f = FishAt(200, 100, 200 + c.dx, 100 + c.dy);
		f.BoostX = f.BoostY = c.boost;
		f.Move();
		EXPECT_EQ(f.X - 200, c.movedX) << c.dx << "," << c.dy << " boost " << c.boost;
		EXPECT_EQ(f.Y - 100, c.movedY) << c.dx << "," << c.dy << " boost " << c.boost;
	}
}

TEST(FishMove, ADiverSinksForASecondAfterAHundredPixels)
{
	platform::FakeClock clock(1000);
	platform::SetClock(&clock);
	TFish f = FishAt(100, 50, 400, 50);
	f.Diver = 1;
	f.Travel = 99;
	// The hundred is tested before the step is added: at 99 the fish still swims 3 and reaches
	// 102, and only the next Move starts the dive.
	f.Move();
	EXPECT_EQ(f.Travel, 102) << "swims on below a hundred";
	f.Move();
	EXPECT_EQ(f.Diving, 1);
	EXPECT_EQ(f.Travel, 0);
	// Taken once the dive has begun, so the counts below hold nothing but sinking.
	const std::int32_t x = f.X, y = f.Y;
	// 33 frames of 30 ms make 990 ms, just short of the second; the 34th reaches 1020. Each sinks
	// one pixel, and the frame that ends the dive still sinks.
	for (int frame = 0; frame < 33; ++frame) {
		clock.Advance(30);
		f.Move();
	}
	EXPECT_EQ(f.X, x) << "nothing but sinking";
	EXPECT_EQ(f.Y, y + 33);
	EXPECT_EQ(f.Diving, 1);
	clock.Advance(30);
	f.Move();
	EXPECT_EQ(f.Y, y + 34);
	EXPECT_EQ(f.Diving, 0) << "a second has passed";
	// The clock is a local, so the global pointer must be cleared before it goes out of scope.
	platform::SetClock(nullptr);
}

class FishFood : public ::testing::Test {
protected:
	TFishManage fishes;
	TFoodManage food;
	// Each entry is a mode and the holder of the fish concerned, or -1 where no fish took part.
	std::vector<std::pair<int, int>> reports;
	FishFood()
	{
		food.Report = [this](std::uint8_t mode, std::int32_t fish) { reports.emplace_back(mode, fish); };
		// Holders start empty, so only the fish a test lists can chase or eat.
		for (TFish &f : fishes.Fish)
			f.Alive = 0;
	}
	TFish &Listed(std::size_t holder, std::int32_t x, std::int32_t y)
	{
		TFish &f = fishes.Fish[holder];
		// The target equals the position, so a target that has moved to a pellet can only come
		// from the search.
		f = FishAt(x, y, x, y);
		f.FrameWidth = 20;
		f.FrameHeight = 10;
		return f;
	}
	void Pellet(std::size_t n, std::int32_t x, std::int32_t y)
	{
		food.Pellets[n].Active = true;
		food.Pellets[n].X = x;
		food.Pellets[n].Y = y;
	}
};

TEST_F(FishFood, AFishChasesOnlyPelletsCloserThan150)
{
	struct Case {
		std::int32_t px, py;
		bool chased;
	};
	// 150 exactly, and about 149.97 (149 across, 17 down).
	const Case cases[] { { 350, 100, false }, { 349, 117, true }, { 201, 100, true } };
	for (const Case &c : cases) {
		// A fresh fish and an empty bowl for each case; a boost or target gained in the one before
		// would hide a miss.
		TFish &f = Listed(3, 200, 100);
		food.ClearAll();
		Pellet(4, c.px, c.py);
		fishes.SeekFood(food);
		EXPECT_EQ(f.BoostX == 2 && f.TargetX == c.px && f.TargetY == c.py, c.chased) << c.px << "," << c.py;
	}
}

TEST_F(FishFood, ResidentsIgnorePelletsAboveTheirDepthAndTheNearestWins)
{
	TFish &resident = Listed(1, 200, 150);
	resident.MinDepth = 100;
	// About 51 pixels away and so well within reach; it is passed over only because 99 lies one
	// pixel above the fish's depth of 100.
	Pellet(5, 205, 99);
	fishes.SeekFood(food);
	EXPECT_EQ(resident.BoostX, 0);
	Pellet(6, 230, 160);
	Pellet(2, 230, 140); // as near, but a lower number
	// Both new pellets are 30 across and 10 up or down, about 31.6 away, so the tie goes to pellet
	// 2 at y 140.
	fishes.SeekFood(food);
	EXPECT_EQ(resident.TargetY, 140);
}

TEST_F(FishFood, EatingTakesEveryPelletInTheFrameBoxEdgesIncluded)
{
	// The frame of 20 by 10 covers 100 to 120 across and 100 to 110 down. Pellets 0 and 1 lie on
	// opposite corners, 2 and 3 one pixel outside.
	Listed(4, 100, 100);
	Pellet(0, 120, 110);
	Pellet(1, 100, 100);
	Pellet(2, 121, 110);
	Pellet(3, 120, 111);
	fishes.CheckEating(food);
	// One report for each pellet eaten, even when the same fish takes both in one check.
	EXPECT_EQ(reports, (std::vector<std::pair<int, int>> { { 1, 4 }, { 1, 4 } }));
	EXPECT_EQ(food.ActiveCount(), 2);
}

TEST_F(FishFood, APelletPastTheBottomIsReportedAndOneOutsideTheBowlIsNot)
{
	Pellet(0, 50, 250);
	Pellet(1, 50, 249);
	// The pellet at 250 is reported and the one at 249 is not, which fixes the limit to the pixel.
	food.StepAll();
	EXPECT_EQ(reports, (std::vector<std::pair<int, int>> { { 6, -1 } }));
	Pellet(2, 600, 10);
	// x 600 lies past the width of 560: drawing drops the pellet without a report.
	food.DrawAll(0, 0, 560, 360);
	EXPECT_FALSE(food.Pellets[2].Active);
	EXPECT_EQ(reports.size(), 1u);
	// There are 51 pellets, so at least nine of the sixty drops find none free.
	for (int i = 0; i < 60; ++i)
		food.DropFood(10);
	EXPECT_EQ(food.ActiveCount(), 51) << "a drop with every pellet falling is ignored";
}

TEST_F(FishFood, TheFishListSetsItsHoldersAfreshAndAddFishTakesTheNextFree)
{
	// Three head bytes, then the kinds for holder 3 onwards: 6 in 3, 3 in 4, 0 in 5, 9 in 6, 3 in
	// 7 and 5 in 8. KindList names each valid kind once, in the order it first appears.
	fishes.LoadFishList(std::string { 23, static_cast<char>(160), 9, 6, 3, 0, 9, 3, 5 });
	EXPECT_EQ(fishes.KindList, (std::vector<std::string> { "6", "3", "5" }));
	EXPECT_EQ(fishes.Fish[3].Diver, 1);
	EXPECT_EQ(fishes.Fish[3].Alive, 1);
	EXPECT_EQ(fishes.Fish[5].Alive, 0) << "kind 0";
	EXPECT_EQ(fishes.Fish[6].Alive, 0) << "kind 9";
	EXPECT_EQ(fishes.Fish[9].Alive, 0) << "past the short list";
	fishes.LoadFishList(std::string { 23, static_cast<char>(160), 9, 4 });
	EXPECT_EQ(fishes.Fish[3].Diver, 0) << "another kind no longer dives";
	EXPECT_EQ(fishes.KindList, (std::vector<std::string> { "4" }));
	// Kind 4 already has holder 3, so seven of the nine calls fill holders 4 to 10 and the last
	// two change nothing.
	for (int i = 0; i < 9; ++i)
		fishes.AddFish(7);
	EXPECT_EQ(fishes.NextFreeHolder, 11u) << "holders 3 to 10, then no more";
	EXPECT_EQ(fishes.KindList, (std::vector<std::string> { "4", "7" }));
}

class FishBowlWindows : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	FishBowlWindows()
	    : OwnHouseWorld({}, {})
	{
		// Sub 97 carries the mode alone, the other requests a mode and a parameter. Both are read
		// from the bowl, also for what the buy window sends.
		host.bodyOf = [this](std::uint8_t sub) {
			return sub == 97 ? net::EncodeFishBox(bowl.FishMode)
			                 : net::EncodeFishBoxRequest({ bowl.FishMode, bowl.FishParam });
		};
		bowl.Left = 120;
		bowl.Top = 100;
		bowl.Width = 560;
		bowl.Height = 360;
	}
	void Answer(std::initializer_list<int> bytes)
	{
		// The sub code 160 leads the bytes, while the main code 23 goes to the reader apart.
		std::string rest { static_cast<char>(160) };
		for (int b : bytes)
			rest.push_back(static_cast<char>(b));
		net::BodyReader reader(23, rest);
		bowl.RevAnswer(reader);
	}
	std::vector<std::string> Bodies()
	{
		std::vector<std::string> out;
		for (const test::Sent &s : host.sent)
			out.push_back(s.body);
		// Emptied on reading, so each call returns only what was sent since the last one.
		host.sent.clear();
		return out;
	}
	TFishBoxForm bowl;
	TFishBuyForm buy;
	TFishAnnotate help;
};

TEST_F(FishBowlWindows, TheBowlAndThePianoKeepTenPixelsAtTheTopAndFiftyAtTheBottomWhileDragged)
{
	TPianoForm piano;
	for (TJarvo_FixedForm *window : { static_cast<TJarvo_FixedForm *>(&bowl), static_cast<TJarvo_FixedForm *>(&piano) }) {
		const std::int32_t w = window->Width, h = window->Height;
		struct Case {
			std::int32_t left, top, wantLeft, wantTop;
		};
		// A top of 9 snaps to 0 and 10 stays; a right edge at 795 snaps to 800 and 790 stays. Down
		// below the border is 560: a bottom edge at 551 goes there and 550 stays.
		for (const Case &c : { Case { 5, 5, 0, 0 }, Case { 100, 9, 100, 0 }, Case { 100, 10, 100, 10 },
		         Case { 795 - w, 100, 800 - w, 100 }, Case { 790 - w, 100, 790 - w, 100 },
		         Case { 100, 551 - h, 100, 560 - h }, Case { 100, 550 - h, 100, 550 - h } }) {
			window->Left = 200, window->Top = 100;
			// The press is one pixel inside the corner, so moving to left + 1, top + 1 brings the
			// corner exactly to the case's point.
			window->MouseDown({}, 201, 101);
			window->MouseMove({}, c.left + 1, c.top + 1);
			window->MouseUp({}, c.left + 1, c.top + 1);
			EXPECT_EQ(window->Left, c.wantLeft) << window->ClassText << " " << c.left << "," << c.top;
			EXPECT_EQ(window->Top, c.wantTop) << window->ClassText << " " << c.left << "," << c.top;
		}
	}
}

TEST_F(FishBowlWindows, FeedingNeedsTheServersArmingAndDropsOnItsAnswer)
{
	bowl.Show();
	bowl.MouseDown({}, 300, 200);
	EXPECT_TRUE(host.sent.empty()) << "not armed";
	Answer({ 1 });
	// An armed press only asks. Its x is kept until answer 2, which drops the pellet there and
	// brings the food left.
	bowl.MouseDown({}, 300, 200);
	EXPECT_EQ(Bodies(), (std::vector<std::string> { std::string { 23, 97, 2 } }));
	EXPECT_EQ(bowl.Food.ActiveCount(), 0) << "nothing falls before the answer";
	Answer({ 2, 9 });
	EXPECT_EQ(bowl.FoodCount, 9);
	ASSERT_EQ(bowl.Food.ActiveCount(), 1);
	EXPECT_EQ(bowl.Food.Pellets[0].X, 180) << "the press's x in the bowl";
	EXPECT_EQ(host.sounds, (std::vector<std::string> { "sound\\9911.wav" }));
	// Answer 3 takes the arming back, so the same press sends nothing.
	Answer({ 3 });
	bowl.MouseDown({}, 300, 200);
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(FishBowlWindows, TheAnswersCounts)
{
	// Answer 5 both arms feeding and sets the food count, here to 4.
	Answer({ 5, 4 });
	EXPECT_EQ(bowl.FeedArmed, 1);
	EXPECT_EQ(bowl.FoodCount, 4);
	Answer({ 4 });
	Answer({ 12 });
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Fish food added", "Can't use food", "Fish tank full" }));
	Answer({ 7, 80 });
	EXPECT_EQ(bowl.FishCoins, 80);
	// The last byte is the new coin count; the fish goes to holder 3, the first free one. The bowl
	// stays shut until answer 11 opens it.
	Answer({ 6, 5, 70 });
	EXPECT_EQ(bowl.FishCoins, 70);
	EXPECT_EQ(bowl.Fishes.Fish[3].Alive, 1);
	EXPECT_FALSE(bowl.Visible);
	Answer({ 11, 33, 2 });
	EXPECT_EQ(bowl.FishCoins, 33);
	EXPECT_EQ(bowl.FoodCount, 2);
	EXPECT_TRUE(bowl.Visible);
}

TEST_F(FishBowlWindows, AnEatenPelletAndOneOnTheBottomGiveTwoReportsInAFrame)
{
	for (TFish &f : bowl.Fishes.Fish)
		f.Alive = 0;
	TFish &f = bowl.Fishes.Fish[4];
	f = FishAt(100, 100, 300, 100);
	f.FrameWidth = 20;
	f.FrameHeight = 10;
	bowl.Food.Pellets[0] = { 104, 100, 0, true, 1, 0 };
	bowl.Food.Pellets[1] = { 50, 250, 0, true, 1, 0 };
	bowl.StepSimulation();
	// The report from the bottom comes first although that pellet has the higher number: pellets
	// fall before the fish eat. With no fish to name, its body ends in 0, while the other ends in
	// holder 4.
	EXPECT_EQ(Bodies(), (std::vector<std::string> { std::string { 23, 98, 6, 0 }, std::string { 23, 98, 1, 4 } }));
}

// Nothing swims, falls or is reported while the bowl is shut; the next frame shown goes on.
TEST_F(FishBowlWindows, AHiddenBowlStandsStillAndSendsNothing)
{
	for (TFish &f : bowl.Fishes.Fish)
		f.Alive = 0;
	TFish &f = bowl.Fishes.Fish[4];
	f = FishAt(100, 100, 300, 100);
	bowl.Food.Pellets[0] = { 50, 250, 0, true, 1, 0 };
	TJarvo_HInputDevice input;
	bowl.Hide();
	// Cleared after Hide, and again after Show, so that only what Paint sends is counted.
	host.sent.clear();
	bowl.Paint(input);
	EXPECT_EQ(f.X, 100);
	EXPECT_EQ(bowl.Food.Pellets[0].Y, 250);
	EXPECT_TRUE(Bodies().empty());
	bowl.Show();
	host.sent.clear();
	bowl.Paint(input);
	EXPECT_GT(f.X, 100);
	EXPECT_FALSE(bowl.Food.Pellets[0].Active);
	EXPECT_EQ(Bodies(), (std::vector<std::string> { std::string { 23, 98, 6, 0 } }));
}

// A fish whose frame sticks out past the bowl's right edge turns to face right.
TEST(FishDraw, AFishPastTheRightEdgeFacesRight)
{
	struct Case {
		std::int32_t x;
		std::uint8_t row;
	};
	// The right edge is 550: 530 + 20 just touches it and keeps row 0, 531 + 20 = 551 is past it
	// and gives row 1.
	for (const Case &c : { Case { 530, 0 }, Case { 531, 1 } }) {
		TFish f = FishAt(c.x, 100, 10, 100);
		f.FrameWidth = 20;
		f.Row = 0;
		f.Draw(0, 0, 550);
		EXPECT_EQ(f.Row, c.row) << c.x;
	}
}

// The swimming picture turns a frame every half second, 0 to 3 and round again.
TEST(FishDraw, TheFrameAdvancesEveryHalfSecond)
{
	platform::FakeClock clock(1000);
	platform::SetClock(&clock);
	TFish f = FishAt(100, 100, 10, 100);
	f.LastFrameChange = 1000;
	f.Frame = 2;
	clock.Advance(499);
	f.Draw(0, 0, 550);
	EXPECT_EQ(f.Frame, 2);
	clock.Advance(1);
	f.Draw(0, 0, 550);
	EXPECT_EQ(f.Frame, 3);
	// The half second counts from the last change, at 1500, so at 2000 frame 3 goes round to 0.
	clock.Advance(500);
	f.Draw(0, 0, 550);
	EXPECT_EQ(f.Frame, 0);
	platform::SetClock(nullptr);
}

TEST_F(FishBowlWindows, TheBuyArrowsCycleThreeToSevenAndOkAsks)
{
	Answer({ 8 });
	EXPECT_TRUE(buy.Visible);
	EXPECT_EQ(buy.BuyKind, 3);
	std::vector<int> kinds;
	for (int i = 0; i < 6; ++i) {
		buy.NextClick();
		kinds.push_back(buy.BuyKind);
	}
	EXPECT_EQ(kinds, (std::vector<int> { 4, 5, 6, 7, 3, 4 }));
	// From 4 back to 3, then round to 7, the other end of the range.
	buy.PrevClick();
	buy.PrevClick();
	EXPECT_EQ(buy.BuyKind, 7);
	buy.OkClick();
	EXPECT_EQ(Bodies(), (std::vector<std::string> { std::string { 23, 98, 2, 7 } }));
	EXPECT_TRUE(buy.Visible) << "buying keeps the window";
	EXPECT_EQ(FishPrice(7), 150);
	// Kind 1 is outside the 3 to 7 the arrows offer, and its price is 0.
	EXPECT_EQ(FishPrice(1), 0);
}

TEST_F(FishBowlWindows, DiscardingWalksTheKindListAndRemovesTheChoice)
{
	Answer({ 10 });
	EXPECT_FALSE(buy.Visible) << "an empty kind list opens nothing";
	// Kinds 5, 3, 5, 7 leave the list 5, 3, 7, as a repeated kind is named once; the arrows walk
	// that order and not the numbers.
	Answer({ 9, 5, 3, 5, 7 });
	Answer({ 10 });
	ASSERT_TRUE(buy.Visible);
	EXPECT_EQ(buy.BuyKind, 5);
	buy.PrevClick();
	EXPECT_EQ(buy.BuyKind, 7) << "before the first comes the last";
	buy.NextClick();
	buy.NextClick();
	EXPECT_EQ(buy.BuyKind, 3);
	buy.OkClick();
	EXPECT_EQ(Bodies(), (std::vector<std::string> { std::string { 23, 98, 5, 3 } }));
	// The kind leaves the list on OK itself, with no answer awaited, and the window closes, unlike
	// after buying.
	EXPECT_EQ(bowl.Fishes.KindList, (std::vector<std::string> { "5", "7" }));
	EXPECT_FALSE(buy.Visible);
}

TEST_F(FishBowlWindows, TheBuyWindowStandsBesideTheBowl)
{
	struct Case {
		std::int32_t bowlLeft, bowlWidth;
		std::int32_t buyLeft, bowlLeftAfter;
	};
	const Case cases[] {
		{ 300, 300, 57, 300 }, // room on the left
		{ 100, 300, 400, 100 }, // none: on the right
		{ 100, 500, 537, 37 }, // past x 800: both move left until the buy window ends at 780
		{ 240, 520, 537, 17 },
	};
	// The buy window is 243 wide, so it fits on the left from 300 (300 - 243 = 57) but not from
	// 240. In the third row the right side would end at 600 + 243 = 843, so it moves to 780 - 243
	// = 537 and the bowl to 537 - 500 = 37.
	for (const Case &c : cases) {
		bowl.Left = c.bowlLeft;
		bowl.Width = c.bowlWidth;
		buy.OpenBeside(bowl, 1);
		EXPECT_EQ(buy.Left, c.buyLeft) << c.bowlLeft << "+" << c.bowlWidth;
		EXPECT_EQ(bowl.Left, c.bowlLeftAfter) << c.bowlLeft << "+" << c.bowlWidth;
		EXPECT_EQ(buy.Top, bowl.Top);
	}
}

} // namespace
} // namespace orvel
