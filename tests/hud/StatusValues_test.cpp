// The status bar's value drawing: where the digits of values and pairs go, the bar fills,
// the text pieces, the rank names and the selection screen's EXP fraction.
#include "hud/StatusValues.h"

#include <gtest/gtest.h>

namespace orvel::hud {
namespace {

std::vector<std::int32_t> Glyphs(const std::vector<GlyphPlace> &places)
{
	std::vector<std::int32_t> glyphs;
	for (const GlyphPlace &p : places)
		glyphs.push_back(p.glyph);
	return glyphs;
}

TEST(StatusValuesTest, APairPutsItsSeparatorAfterTheFirstValue)
{
	const std::vector<GlyphPlace> pair = ValueGlyphs(123, 4567, 100, 20, 6);
	EXPECT_EQ(Glyphs(pair), (std::vector<std::int32_t> { 1, 2, 3, 10, 4, 5, 6, 7 }));
	EXPECT_EQ(pair[3].x, 100 + 3 * 6); // the separator
	EXPECT_EQ(pair[4].x, 100 + 4 * 6); // the second value one pitch further
	EXPECT_EQ(pair[4].y, 20);
	EXPECT_EQ(Glyphs(ValueGlyphs(0, std::nullopt, 0, 0, 6)), std::vector<std::int32_t> { 0 });
}

TEST(StatusValuesTest, ANegativeValueStopsTheCallAtItsSign)
{
	EXPECT_TRUE(ValueGlyphs(-5, 10, 0, 0, 6).empty()); // nothing after it either
	EXPECT_EQ(Glyphs(ValueGlyphs(12, -3, 0, 0, 6)), (std::vector<std::int32_t> { 1, 2, 10 }));
}

TEST(StatusValuesTest, BarFills)
{
	struct Case {
		std::int32_t max, value, width;
	} cases[] = { { 0, 5, 80 }, { 100, 150, 80 }, { 100, 0, 0 }, { 100, 50, 40 }, { 3, 1, 26 } };
	for (const Case &c : cases)
		EXPECT_EQ(BarFillWidth(c.max, c.value, 80), c.width) << c.max << " " << c.value;
}

TEST(StatusValuesTest, TextPiecesOfBytes)
{
	EXPECT_EQ(TextPieces(std::string(25, 'a'), 10),
	    (std::vector<std::string> { std::string(10, 'a'), std::string(10, 'a'), std::string(5, 'a') }));
	EXPECT_EQ(TextPieces(std::string(20, 'b'), 10),
	    (std::vector<std::string> { std::string(10, 'b'), std::string(10, 'b'), "" }));
}

TEST(StatusValuesTest, RankNames)
{
	EXPECT_EQ(RankName(1), "Recruit");
	EXPECT_EQ(RankName(11), "Colonel");
	EXPECT_EQ(RankName(0), "");
	EXPECT_EQ(RankName(12), "");
}

class TableRules final : public ExpRules {
public:
	std::optional<std::uint32_t> TotalExpOfLevel(std::uint8_t level, std::uint8_t) const override
	{
		return level * 100u;
	}
	std::optional<std::uint32_t> ExpOfLevel(std::uint8_t, std::uint8_t) const override { return 100u; }
};

TEST(StatusValuesTest, ExpFractionWithinTheLevel)
{
	const TableRules rules;
	EXPECT_EQ(ExpFraction(&rules, 3, 350, 0), std::optional<double>(0.5));
	EXPECT_EQ(ExpFraction(&rules, 3, 100, 0), std::optional<double>(0.0)); // below the level's base
	EXPECT_EQ(ExpFraction(&rules, 3, 900, 0), std::optional<double>(1.0));
	EXPECT_FALSE(ExpFraction(&rules, 255, 900, 0)); // no next level: the call ends
	EXPECT_FALSE(ExpFraction(nullptr, 3, 350, 0));
}

TEST(StatusValuesTest, ANegativeNumberLeavesTheLockIconWhereItWas)
{
	StatusValues values;
	values.LockIconPos = { 7, 9 };
	values.DrawNumberBox(-20, { 50, 60 }, false);
	EXPECT_EQ(values.LockIconPos, (TPoint { 7, 9 }));
	values.DrawNumberBox(20, { 50, 60 }, false);
	EXPECT_NE(values.LockIconPos, (TPoint { 7, 9 }));
}

} // namespace
} // namespace orvel::hud
