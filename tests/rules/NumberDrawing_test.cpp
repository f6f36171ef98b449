// Number, icon and time-text drawing: digit-strip placement with the mark, fractions and
// styled strips, the text box cut to its picture, tiling, footprints, icon numbers and the
// duration texts.
#include <gtest/gtest.h>

#include "gfx/PicCacheTestKit.h"
#include "platform/Clock.h"
#include "rules/NumberDrawing.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

// Draws numbers, icons and boxes through a picture cache and then reads single pixels of the
// result. Skin writes a generated bitmap into the default skin folder, the drawing call finds it
// by name, and At shows which source pixel arrived or that the spot is still Untouched. ClearBack
// separates two draws within one test. The duration and percent texts need no picture, so their
// test stands outside this fixture.
class NumberDrawingTest : public testkit::PicCacheTest {
protected:
	NumberDrawingTest()
	    : testkit::PicCacheTest(40, 20)
	{
		Links() = {};
		SetPicCache(&cache);
	}
	~NumberDrawingTest() override
	{
		Links() = {};
		// This destructor runs before the base class destroys the cache, so the global pointer is
		// cleared while the cache still exists.
		SetPicCache(nullptr);
	}
	void Skin(const std::string &name, const std::string &bmp)
	{
		dir.Write("menu/skins/default/" + name + ".bmp", bmp);
	}
};

TEST_F(NumberDrawingTest, DigitsAndTheMarkAfterAnEmptyPlace)
{
	Skin("Num_MainInfo", testkit::PatternBmp(5, 66)); // glyphs 6 rows high, step 2
	DrawMainInfoNumber(0, 0, 0, true);
	EXPECT_EQ(At(0, 0), testkit::PatternPixel(0, 0));
	// 66 rows are eleven glyphs of six; the eleventh, from row 60, is the mark. It is five wide,
	// so it covers columns 4 to 8 and column 9 stays untouched.
	EXPECT_EQ(At(4, 0), testkit::PatternPixel(0, 60)); // the mark two steps after x
	EXPECT_EQ(At(8, 0), testkit::PatternPixel(4, 60));
	EXPECT_EQ(At(9, 0), testkit::Untouched);
	ClearBack();
	DrawMainInfoNumber(10, 10, 37, false);
	// A digit's first row is the digit times the glyph height: 3 starts at row 18 and 7 at row 42.
	// The step of 2 is less than the width, so the second digit is drawn over part of the first.
	EXPECT_EQ(At(10, 10), testkit::PatternPixel(0, 18)); // "3"
	EXPECT_EQ(At(12, 10), testkit::PatternPixel(0, 42)); // "7" one step on
	EXPECT_EQ(At(17, 10), testkit::Untouched);
}

TEST_F(NumberDrawingTest, FractionsStepByTheStripWidthAndStylesPickTheirStrip)
{
	Skin("Num_MainInfo", testkit::PatternBmp(10, 72)); // glyphs 6 rows high, a separator row below the eleventh
	Skin("Num_MainInfo_Red", testkit::PatternBmp(5, 66, 9));
	DrawMainInfoFraction(0, 0, 3, 12); // step 10 - 4
	EXPECT_EQ(At(0, 0), testkit::PatternPixel(0, 18)); // "3"
	// The separator is the twelfth glyph, from row 66. The digits 3, 1 and 2 and the separator
	// start at 0, 6, 12 and 18, so the last one ends at column 27.
	EXPECT_EQ(At(6, 0), testkit::PatternPixel(0, 66)); // the separator
	EXPECT_EQ(At(12, 0), testkit::PatternPixel(0, 6)); // "1"
	EXPECT_EQ(At(18, 0), testkit::PatternPixel(0, 12)); // "2"
	EXPECT_EQ(At(27, 0), testkit::PatternPixel(9, 12));
	EXPECT_EQ(At(28, 0), testkit::Untouched);
	ClearBack();
	DrawMainInfoDigits(-4, 0, 0);
	// A negative number draws nothing, not even its digits.
	EXPECT_EQ(At(0, 0), testkit::Untouched);
	DrawMainInfoDigits(45, 0, 0);
	EXPECT_EQ(At(6, 0), testkit::PatternPixel(0, 30)); // "5" one width-step on
	ClearBack();
	DrawMainInfoNumberStyled(1, 0, 0, false, 7); // the red strip, stepped by its glyph height
	// The 9 gives the red strip a pattern of its own, so this pixel proves which strip was used.
	EXPECT_EQ(At(0, 0), testkit::PatternPixel(0, 42, 9));
	DrawMainInfoNumberStyled(8, 20, 0, false, 7); // another style: the plain strip
	EXPECT_EQ(At(20, 0), testkit::PatternPixel(0, 42));
}

TEST_F(NumberDrawingTest, TextBackgroundIsCutToItsPicture)
{
	Skin("Icon_TextBgGray", testkit::SolidBmp(10, 15, { 200, 200, 200 }));
	DrawTextBackground(false, 2, 2, std::string(300, 'x'), 4);
	// The text starts at (2, 2) but the box reaches row 0. The long text would need far more than
	// ten columns, so the box ends where the picture does.
	EXPECT_NE(At(9, 0), testkit::Untouched);
	EXPECT_EQ(At(10, 0), testkit::Untouched);
	EXPECT_EQ(At(0, 15), testkit::Untouched);
	ClearBack();
	DrawTextBackground(false, 2, 2, "x", 3);
	EXPECT_EQ(At(0, 0), testkit::Untouched);
}

TEST_F(NumberDrawingTest, TilesFillBothEdges)
{
	Skin("Tile", testkit::PatternBmp(4, 3));
	const std::int32_t tile = cache.GetPicIndex("Tile");
	DrawPicTiledInclusive({ 0, 0, 9, 4 }, tile); // 10 x 5: two whole columns, a cut one of 2; a cut row of 2
	EXPECT_EQ(At(4, 0), testkit::PatternPixel(0, 0));
	// The corner is in the cut column and the cut row: 9 is column 1 of the third tile, and 4 is
	// row 1 of the second.
	EXPECT_EQ(At(9, 4), testkit::PatternPixel(1, 1));
	EXPECT_EQ(At(10, 0), testkit::Untouched);
	EXPECT_EQ(At(0, 5), testkit::Untouched);
}

TEST_F(NumberDrawingTest, LifeIconsStopAtTen)
{
	Skin("Icon_Life", testkit::SolidBmp(2, 2, { 255, 0, 0 }));
	cache.SetDrawControl(&control);
	DrawLifeIcons(12, 0, 0);
	EXPECT_NE(At(0, 0), testkit::Untouched);
	// The icons stand five to a row, 8 apart across and 14 down, so the tenth starts at 4 * 8 = 32
	// in the second row. A count of 12 gets no third row.
	EXPECT_NE(At(0, 14), testkit::Untouched);
	EXPECT_NE(At(32, 14), testkit::Untouched); // the tenth
	ClearBack();
	DrawLifeIcons(-1, 0, 0);
	EXPECT_EQ(At(0, 0), testkit::Untouched);
}

TEST_F(NumberDrawingTest, FootprintsAndIconNumbers)
{
	test::RulesTables tables;
	rItemRec big = test::ItemRecord(30001);
	big.BodyPic[0] = 777;
	big.SecondIcon = 778;
	big.BagCellsAcross = 2;
	big.BagCellsDown = 1;
	tables.Items({ big });
	tables.Dir().Write("menu/skins/default/777.bmp", testkit::SolidBmp(40, 36, { 1, 2, 3 }));
	TRect r;
	EXPECT_TRUE(ItemFootprintRect(30001, r, -1)); // centre (19, 17), 66 x 32
	// Centred on 19, a width of 66 would start at -14. The rectangle is moved to 0 and keeps its
	// width instead of being cut; vertically 17 - 16 gives 1.
	EXPECT_EQ(r, (TRect { 0, 1, 66, 33 }));
	EXPECT_FALSE(ItemFootprintRect(30002, r, -1));
	// Body types 4 and 2 take the second icon, 3 takes the first. 0 asks the local player's body
	// type, which is why the last call changes to 778 once a player is linked.
	EXPECT_EQ(GetItemIconNo(1, 4), 778);
	EXPECT_EQ(GetItemIconNo(1, 3), 777);
	EXPECT_EQ(GetItemIconNo(1, 0), 777); // no player yet
	test::FakePlayer player;
	player.self.bodyType = 2;
	Links().player = &player;
	EXPECT_EQ(GetItemIconNo(1, 0), 778);
}

TEST(TimeTextTest, DurationsPercentsAndNames)
{
	// The largest unit needed decides where the text starts, and the units below it are written
	// even when they are 0.
	EXPECT_EQ(SecondsText(3600), "1hr 0min0sec");
	EXPECT_EQ(SecondsText(59), "59sec");
	EXPECT_EQ(SecondsText(61), "1min1sec");
	// Negative durations read as zero.
	EXPECT_EQ(SecondsText(-5), "0sec");
	EXPECT_EQ(MinutesText(60), "1hr 0min");
	EXPECT_EQ(MinutesText(59), "59min");
	EXPECT_EQ(MinutesText(-1), "0min");
	EXPECT_EQ(PercentOf(5, 50), 2); // 2.5 to even
	// 3.5 goes up to 4 while 2.5 goes down to 2: halves go to the even neighbour, so adding a half
	// and cutting would give 3 for the first.
	EXPECT_EQ(PercentOf(7, 50), 4);
	EXPECT_TRUE(HasNonAlphaNumChar("ab c"));
	EXPECT_FALSE(HasNonAlphaNumChar("abC09"));
	EXPECT_EQ(FixedTextWidth("abc", 6), 18);
	test::RulesTables tables;
	test::FakePlayer player;
	player.self.attrs[attr::MaxHp] = 250;
	Links().player = &player;
	EXPECT_EQ(PercentOfAttrText(1, 10), "25(10%)");
	// Before a partner is chosen, code 3 has no amount to show and only the percentage is written.
	EXPECT_EQ(PercentOfAttrText(3, 10), "(10%)");
	test::FakeHuman partner;
	partner.attrs[attr::MaxSp] = 90;
	player.partners[4] = &partner;
	// The partner is found through this number, so it has to match the slot filled above. Half of
	// its 90 gives 45.
	player.currentPartner = 4;
	EXPECT_EQ(PercentOfAttrText(4, 50), "45(50%)");
	EXPECT_EQ(PercentOfAttrText(5, 50), "");
	platform::FakeClock clock(0, platform::EncodeDateTime({ 2026, 3, 7 }));
	platform::SetClock(&clock);
	// Month and day are padded to two digits.
	EXPECT_EQ(DateStampText(), "20260307");
	// The clock is a local of this test, so the global pointer must not be left pointing at it.
	platform::SetClock(nullptr);
}

} // namespace
} // namespace orvel
