// The city scene's hooks: the hovered building, the see-through buildings, the ruins' fading
// on the frame clock, the guide and hints, and the distance rules of walking.
#include <optional>
#include <string>
#include <vector>

#include "features/village/CityFixture.h"

namespace orvel::test {
namespace {

// Both buildings get the same 100 by 100 square at 0,0, so the pointer at 50,50 lies in both and
// only their cells can decide. The smithy on 31,31 stands in front of the market on 30,30 and
// wins.
TEST_F(CityTest, TheFrontBuildingUnderThePointerIsHoveredAndTheOneBehindIsNot)
{
	Load(7, { { 1, PlacedBytes(kMarket, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kSmithy, 31, 31, 1, 1, 100) } });
	for (int p : { 1, 2 }) {
		TGdStruct *s = city.StructOfPos(p);
		s->DrawX = s->DrawY = 0;
		s->Width = s->Height = 100;
		// Both flags start set, so the check on building 1 shows that UpdateHover also clears the
		// flag of a building that lost the pointer.
		s->MouseIn = 1;
	}
	city.UpdateHover(50, 50);
	EXPECT_EQ(city.HoverSlot, city.SlotOfPos(2));
	EXPECT_EQ(city.StructOfPos(1)->MouseIn, 0);
	// While placing nothing is hovered.
	city.PlaceMode = 1;
	city.UpdateHover(50, 50);
	// Slot 0 stands for no building. Slots in use are found through SlotOfPos.
	EXPECT_EQ(city.HoverSlot, 0);
	EXPECT_EQ(city.StructOfPos(2)->MouseIn, 0);
}

TEST_F(CityTest, TheHoverFollowsTheCellsOnceTheGridsRevisionMovesOn)
{
	grid.revision = 1;
	Load(7, { { 1, PlacedBytes(kMarket, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kSmithy, 31, 31, 1, 1, 100) } });
	for (int p : { 1, 2 }) {
		TGdStruct *s = city.StructOfPos(p);
		s->DrawX = s->DrawY = 0;
		s->Width = s->Height = 100;
	}
	city.UpdateHover(50, 50);
	EXPECT_EQ(city.HoverSlot, city.SlotOfPos(2));
	// The front building leaves its cells: the one behind is in front now.
	grid.Forget(2);
	// The test raises the revision itself once the cells have changed, so the next UpdateHover has
	// a new number to notice. The pointer and the drawn squares stay as they were, which leaves
	// the cells as the only reason for a new answer.
	++grid.revision;
	city.UpdateHover(50, 50);
	EXPECT_EQ(city.HoverSlot, city.SlotOfPos(1));
}

TEST_F(CityTest, BuildingsInFrontOfTheCellTurnSeeThroughButRoadsNever)
{
	Load(7, { { 1, PlacedBytes(kMarket, 31, 31, 1, 1, 100) }, { 2, PlacedBytes(kRoad, 32, 32, 1, 1, 100) },
	            { 3, PlacedBytes(kSmithy, 33, 33, 1, 1, 100) }, { 4, PlacedBytes(kMine, 36, 36, 1, 1, 100) } });
	for (int p : { 1, 2, 3, 4 })
		city.StructOfPos(p)->Element.ExtraD = 1; // one cell high
	// This height overrides the 1 set in the loop: at six cells away a height of 9 still covers
	// the cell, while the smithy's height of 1 falls short at three.
	city.StructOfPos(4)->Element.ExtraD = 9;
	city.MarkSeeThrough({ 30, 30 }, 10);
	EXPECT_EQ(city.StructOfPos(1)->Element.Translucent, 1) << "one cell in front";
	EXPECT_EQ(city.StructOfPos(2)->Element.Translucent, 0) << "a road piece";
	EXPECT_EQ(city.StructOfPos(3)->Element.Translucent, 0) << "one cell high, three in front";
	EXPECT_EQ(city.StructOfPos(4)->Element.Translucent, 1) << "nine cells high, six in front";
	// Building 4 was see-through a moment ago, so a 0 here proves the flag was taken back.
	city.ClearSeeThrough();
	EXPECT_EQ(city.StructOfPos(4)->Element.Translucent, 0);
}

TEST_F(CityTest, ARuinFadesOnTheFrameClockAndGoesAfterFifteenSeconds)
{
	struct Case {
		std::uint32_t elapsed;
		std::uint8_t alpha;
	};
	// Each limit belongs to the stronger step: 5000 still gives 255 and 5001 gives 180, 10000
	// still 180 and 10001 gives 100.
	for (const Case &c : std::vector<Case> { { 0, 255 }, { 5000, 255 }, { 5001, 180 }, { 10000, 180 }, { 10001, 100 },
	         { 15000, 100 } })
		EXPECT_EQ(TStructManage::RuinAlpha(c.elapsed), c.alpha) << c.elapsed;
	Load(7, { { 1, PlacedBytes(kMarket, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kSupport, 32, 30, 1, 1, 100) } });
	// The message 92/9 carries the position and then the building's id, and the position also
	// picks the entry in Marks that is checked below.
	Receive(Body(92, 9).U8(1).U16(kMarket));
	Receive(Body(92, 9).U8(2).U16(kSupport)); // a farm field leaves no ruin
	EXPECT_EQ(city.Marks[1].Active, 1);
	EXPECT_EQ(city.Marks[2].Active, 0);
	cityHost.tick = 20000;
	city.DrawMarks();
	EXPECT_EQ(city.Marks[1].StartTick, 20000u) << "the clock starts at the first drawing";
	// 35000 - 20000 is exactly 15000, which still counts as alive. One tick more ends the ruin.
	cityHost.tick = 35000;
	city.DrawMarks();
	EXPECT_EQ(city.Marks[1].Active, 1);
	cityHost.tick = 35001;
	city.DrawMarks();
	EXPECT_EQ(city.Marks[1].Active, 0);
	EXPECT_EQ(city.Marks[1].Picture, -1);
}

TEST_F(CityTest, AFiftyFirstRuinIsNotShown)
{
	Load(7, { { 1, PlacedBytes(kMarket, 30, 30, 1, 1, 100) } });
	// Marks are counted from 1. Filling them by hand leaves each X at 0, so a message that reused
	// a taken mark would show up as a changed X.
	for (int n = 1; n <= TStructManage::MaxMarks; ++n)
		city.Marks[static_cast<std::size_t>(n)].Active = 1;
	Receive(Body(92, 9).U8(1).U16(kMarket));
	for (int n = 1; n <= TStructManage::MaxMarks; ++n)
		EXPECT_EQ(city.Marks[static_cast<std::size_t>(n)].X, 0) << n;
}

TEST_F(CityTest, TheGuideLeadsTheFirstBuildingAndTheHintsFollowTheModes)
{
	Load(7, { { 1, PlacedBytes(kMarket, 30, 30, 1, 1, 100) } });
	EXPECT_EQ(city.GuideStep(false, 0), 1);
	EXPECT_EQ(city.GuideStep(true, 0), 2);
	EXPECT_EQ(city.GuideStep(false, 1), 0) << "a road: the guide is done";
	city.PlaceMode = 1;
	EXPECT_EQ(city.GuideStep(false, 0), 3);
	// PlaceMode is still 1 here, so the second building ends the guide even ahead of the placing
	// step.
	Place(2, kSmithy, 34, 30);
	EXPECT_EQ(city.GuideStep(false, 0), 0) << "two buildings: the guide is done";
	city.PlaceMode = 7;
	const auto hints = city.PlacementHints(100, 200, 0);
	ASSERT_EQ(hints.size(), 2u);
	EXPECT_EQ(hints[0].first, "Select new location");
	// The text stands beside the given point: 100 - 45 = 55 and 200 + 20 = 220.
	EXPECT_EQ(hints[0].second, (ScreenPoint { 55, 220 }));
	EXPECT_EQ(hints[1].first, "RMB to abort");
	city.PlaceMode = 0;
	city.ItemMode = 6;
	EXPECT_EQ(city.PlacementHints(100, 200, 0)[0].first, "Choose to finish");
}

// The guide's text hangs under its arrow: each step places both, and the first keeps the
// cart's last place when no cart was drawn.
TEST_F(CityTest, TheGuideArrowAndItsTextStandWhereTheirStepPutsThem)
{
	struct Case {
		int step;
		std::optional<ScreenPoint> cart;
		ScreenPoint arrow;
		const char *text;
		ScreenPoint textAt;
	};
	// Step 1 puts the arrow 50 left of the cart, 300 - 50 = 250. The second row passes no cart and
	// relies on the place kept from the first, so these two must stay in this order. Step 3 goes
	// 75 left of the point, 100 - 75 = 25. Each text hangs 45 below its arrow, as in 265 + 45 =
	// 310.
	const Case cases[] = {
		{ 1, ScreenPoint { 300, 200 }, { 250, 200 }, "Click on cart", { 250, 245 } },
		{ 1, std::nullopt, { 250, 200 }, "Click on cart", { 250, 245 } },
		{ 2, std::nullopt, { 550, 265 }, "Select the building", { 550, 310 } },
		{ 3, std::nullopt, { 25, 200 }, "Select free space", { 25, 245 } },
	};
	for (const Case &c : cases) {
		// PlaceGuide has to run before PlacementHints, which is given no cart and takes the text's
		// place from the arrow set here.
		const std::optional<ScreenPoint> arrow = city.PlaceGuide(c.step, c.cart, 100, 200);
		ASSERT_TRUE(arrow) << c.step;
		EXPECT_EQ(*arrow, c.arrow) << c.step;
		const auto hints = city.PlacementHints(100, 200, c.step);
		ASSERT_FALSE(hints.empty());
		EXPECT_EQ(hints[0].first, c.text);
		EXPECT_EQ(hints[0].second, c.textAt) << c.step;
	}
	// Step 0 yields no arrow even when a cart is at hand, and without a mode it yields no hint
	// either.
	EXPECT_FALSE(city.PlaceGuide(0, ScreenPoint { 300, 200 }, 100, 200));
	EXPECT_TRUE(city.PlacementHints(100, 200, 0).empty());
}

TEST_F(CityTest, TheGuideArrowTurnsBetweenTwoFramesEverySixDraws)
{
	std::string frames;
	// 26 draws cover two full turns of twelve and the start of a third, so both changes of frame
	// are seen twice.
	for (int draw = 0; draw < 26; ++draw) frames += static_cast<char>('0' + city.NextGuideFrame());
	EXPECT_EQ(frames, "00000011111100000011111100");
}

TEST_F(CityTest, FarTargetsAndCellsAreFarOnlyBeyondTheirLimits)
{
	cityHost.x = 1000;
	cityHost.y = 1000;
	// The limits are 700 across and 600 down, and both are still near when met exactly. The next
	// two checks pass one of them by a single pixel, the second towards smaller coordinates.
	EXPECT_FALSE(city.IsFarTarget(1700, 1600));
	EXPECT_TRUE(city.IsFarTarget(1701, 1000));
	EXPECT_TRUE(city.IsFarTarget(1000, 399));
	EXPECT_FALSE(TStructManage::IsOffScreen(800, 600, 800, 600)) << "on the edge counts as on screen";
	EXPECT_TRUE(TStructManage::IsOffScreen(801, 0, 800, 600));
	EXPECT_TRUE(TStructManage::IsOffScreen(-1, 0, 800, 600));
	// The fake grid's cells are 10 pixels apart.
	EXPECT_FALSE(city.CellsFarApart({ 0, 0 }, { 70, 60 }));
	// 71 cells make 710 pixels, past the 700 across. Below, 61 cells make 610, past the 600 down.
	EXPECT_TRUE(city.CellsFarApart({ 0, 0 }, { 71, 0 }));
	EXPECT_TRUE(city.CellsFarApart({ 0, 0 }, { 0, 61 }));
}

} // namespace
} // namespace orvel::test
