// The status bar's value drawing: where the digits of values and pairs go, the bar fills,
// the text pieces, the rank names and the selection screen's EXP fraction.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "hud/StatusValues.h"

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

// The glyphs of the values drawn lately are kept; any change of a value or place gives
// the glyphs anew, however many values were drawn in between.
TEST(StatusValuesTest, KeptGlyphsFollowEveryChange)
{
	StatusValues values;
	struct Ask {
		std::int64_t first;
		std::optional<std::int64_t> second;
		std::int32_t x, y, pitch;
	};
	std::vector<Ask> asks = { { 12, 30, 5, 6, 7 }, { 12, 30, 5, 6, 7 }, { 12, std::nullopt, 5, 6, 7 }, { 13, 30, 5, 6, 7 },
		{ 12, 31, 5, 6, 7 }, { 12, 30, 9, 6, 7 }, { 12, 30, 5, 9, 7 }, { 12, 30, 5, 6, 9 }, { -4, 30, 5, 6, 7 } };
	for (int n = 0; n < 40; ++n) // more values than are kept, then the first ones again
		asks.push_back({ 1000 + n, std::nullopt, 0, 0, 6 });
	asks.push_back(asks[0]);
	asks.push_back(asks[3]);
	for (int round = 0; round < 2; ++round)
		for (const Ask &a : asks) {
			const std::vector<GlyphPlace> expected = ValueGlyphs(a.first, a.second, a.x, a.y, a.pitch);
			const std::vector<GlyphPlace> &got = values.GlyphsOf(a.first, a.second, a.x, a.y, a.pitch);
			ASSERT_EQ(got.size(), expected.size()) << a.first;
			for (std::size_t i = 0; i < got.size(); ++i) {
				EXPECT_EQ(got[i].glyph, expected[i].glyph) << a.first;
				EXPECT_EQ(got[i].x, expected[i].x) << a.first;
				EXPECT_EQ(got[i].y, expected[i].y) << a.first;
			}
		}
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

TEST(StatusValuesTest, ExpPairNumbersAreInsideTheLevel)
{
	const TableRules rules;
	const std::optional<ExpProgress> below = ExpProgressOf(&rules, 3, 100, 0);
	ASSERT_TRUE(below);
	EXPECT_EQ(below->reached, 0u); // below the base shows 0 and an empty bar
	EXPECT_EQ(below->need, 100u);
	EXPECT_EQ(ExpProgressOf(&rules, 3, 340, 0)->reached, 40u);
}

TEST(StatusValuesTest, PowerGaugeTiersAndGlows)
{
	enum { A, B, C, D };
	struct Case {
		std::int32_t power;
		std::uint8_t element;
		std::vector<GaugeTier> tiers;
		std::optional<GaugeGlow> glow;
	};
	const Case cases[] = {
		{ 50, 1, { { "Main_En_100", 50 } }, std::nullopt },
		{ 100, 1, { { "Main_En_100", 100 } }, GaugeGlow { B, { 48, 73 } } },
		{ 100, 2, { { "Main_En_100", 100 } }, GaugeGlow { D, { 48, 73 } } },
		{ 150, 1, { { "Main_En_100", 100 }, { "Main_En_200", 50 } }, GaugeGlow { B, { 48, 73 } } },
		{ 150, 2, { { "Main_En_100", 100 }, { "Main_En_300", 50 } }, GaugeGlow { D, { 48, 73 } } },
		{ 200, 1, { { "Main_En_100", 100 }, { "Main_En_200", 100 } }, GaugeGlow { A, { 50, 73 } } },
		{ 200, 2, { { "Main_En_100", 100 }, { "Main_En_300", 100 } }, GaugeGlow { C, { 53, 80 } } },
		{ 250, 1, { { "Main_En_200", 100 }, { "Main_En_300", 50 } }, std::nullopt },
		{ 400, 1, { { "Main_En_200", 100 }, { "Main_En_300", 100 } }, std::nullopt },
	};
	for (const Case &c : cases) {
		const PowerGaugeLook look = PowerGaugeLayers(c.power, c.element);
		EXPECT_EQ(std::vector(look.tiers().begin(), look.tiers().end()), c.tiers) << c.power << " " << int(c.element);
		EXPECT_EQ(look.glow, c.glow) << c.power << " " << int(c.element);
	}
}

TEST(StatusValuesTest, PowerGaugeHoverFollowsTheArc)
{
	const TPoint gauge { 100, 100 };
	EXPECT_TRUE(PowerGaugeHovered(gauge, { 101, 99 })); // the arc's left column starts one above
	EXPECT_TRUE(PowerGaugeHovered(gauge, { 140, 65 + 100 - 1 }));
	EXPECT_FALSE(PowerGaugeHovered(gauge, { 112, 99 })); // right of the left column
	EXPECT_FALSE(PowerGaugeHovered(gauge, { 150, 120 })); // inside the arc's hollow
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
