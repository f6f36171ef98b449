// Tests of the GB2312 <-> Big5 pair tests, indexes and whole-text conversions.
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/ByteString.h"
#include "text/ChineseCodePage.h"

namespace orvel {
namespace {

using test::ToHex;

// Checks the character conversions at three levels: whole texts in both directions, the tests that
// decide whether two bytes form a pair, and the arithmetic that turns a pair into a table index.
// The levels build on each other, since a text is converted pair by pair and a wrong range or
// index would show up as a wrong character. Tables of cases drive the first two levels, and a
// sweep over every two-byte text checks that no conversion changes the length.
enum class Direction { GbToBig5, Big5ToGb };

struct ConversionCase {
	const char *what;
	Direction direction;
	std::string_view in;
	std::string_view out;
};

using namespace std::string_view_literals;

// A pair without a counterpart becomes two spaces, which keeps the length, while bytes that form
// no pair are copied. In F8 A1 B0 A1 the F8 is copied alone, A1 B0 is then read as one pair and
// becomes A1 A7, and the last A1 is left over and copied.
constexpr ConversionCase ConversionCases[] = {
	{ "empty text", Direction::GbToBig5, ""sv, ""sv },
	{ "ASCII unchanged", Direction::GbToBig5, "abc"sv, "abc"sv },
	{ "simplified to traditional", Direction::GbToBig5, "\xB9\xFA"sv, "\xB0\xEA"sv },
	{ "pair between ASCII", Direction::GbToBig5, "\x41\xB9\xFA\x42"sv, "\x41\xB0\xEA\x42"sv },
	{ "same ideographs", Direction::GbToBig5, "\xD6\xD0\xCE\xC4"sv, "\xA4\xA4\xA4\xE5"sv },
	{ "ideographic space has no counterpart", Direction::GbToBig5, "\xA1\xA1"sv, "\x20\x20"sv },
	{ "typed 锨 becomes its HKSCS form 鍁", Direction::GbToBig5, "(\xCF\xC7)"sv, "(\xFE\x45)"sv },
	{ "typed 齄 without counterpart becomes two spaces", Direction::GbToBig5, "(\xF7\xFE)"sv, "(\x20\x20)"sv },
	{ "hiragana and katakana a to the font's kana area", Direction::GbToBig5, "\xA4\xA2\xA5\xA2"sv,
	    "\xC6\xE8\xC7\x7C"sv },
	{ "special pair 0", Direction::GbToBig5, "\xA0\x60"sv, "\xC2\x74"sv },
	{ "special pair 1", Direction::GbToBig5, "\x8A\x85"sv, "\xA9\x70"sv },
	{ "special pair 2", Direction::GbToBig5, "\xB5\x6B"sv, "\xCD\xA2"sv },
	{ "special pair then GB pair", Direction::GbToBig5, "\xB5\x6B\xB9\xFA"sv, "\xCD\xA2\xB0\xEA"sv },
	{ "lone lead byte", Direction::GbToBig5, "\xB9"sv, "\xB9"sv },
	{ "odd last byte after a pair", Direction::GbToBig5, "\xB9\xFA\xB9"sv, "\xB0\xEA\xB9"sv },
	{ "lone special lead 0xA0", Direction::GbToBig5, "\xA0"sv, "\xA0"sv },
	{ "lone special lead 0x8A", Direction::GbToBig5, "\x8A"sv, "\x8A"sv },
	{ "row 0xF8 copies its lead alone", Direction::GbToBig5, "\xF8\xA1\xB0\xA1"sv, "\xF8\xA1\xA7\xA1"sv },
	{ "row 0xFE beyond the table", Direction::GbToBig5, "\xFE\xFE"sv, "\xFE\xFE"sv },
	{ "GBK pair outside GB2312", Direction::GbToBig5, "\x81\x40"sv, "\x81\x40"sv },
	{ "Big5 low trail passes", Direction::GbToBig5, "\xB3\x5C"sv, "\xB3\x5C"sv },
	{ "Big5 high trail is read as GB2312", Direction::GbToBig5, "\xA6\xA1"sv, "\xA3\x44"sv },
	{ "zero bytes are copied", Direction::GbToBig5, "\x00\xB9\xFA\x00"sv, "\x00\xB0\xEA\x00"sv },
	{ "Big5 same ideograph", Direction::Big5ToGb, "\xA4\xA4"sv, "\xD6\xD0"sv },
	{ "Big5 traditional to simplified", Direction::Big5ToGb, "\xB0\xEA"sv, "\xB9\xFA"sv },
	{ "Big5 low trail pair", Direction::Big5ToGb, "\xB3\x5C"sv, "\xD0\xED"sv },
	{ "Big5 ideographic space", Direction::Big5ToGb, "\xA1\x40"sv, "\x20\x20"sv },
	{ "Big5 to a GBK code", Direction::Big5ToGb, "\xA9\x70"sv, "\x8A\x85"sv },
	{ "Big5 lead 0xFA is no pair", Direction::Big5ToGb, "\xFA\x40"sv, "\xFA\x40"sv },
	{ "Big5 last pair cell", Direction::Big5ToGb, "\xF9\xFE"sv, "\x20\x20"sv },
	{ "Big5 odd last byte", Direction::Big5ToGb, "a\xA4\xA4\xA4"sv, "a\xD6\xD0\xA4"sv },
	{ "Big5 has no special pairs", Direction::Big5ToGb, "\xA0\x60"sv, "\xA0\x60"sv },
};

class ConversionTest : public testing::TestWithParam<ConversionCase> { };

TEST_P(ConversionTest, ConvertsPairByPair)
{
	const auto &c = GetParam();
	std::string in(c.in);
	// Only the first direction knows the special pairs: A0 60 becomes C2 74 there but passes
	// through Big5ToGb unchanged.
	std::string out = c.direction == Direction::GbToBig5 ? ConvertChineseText(in) : Big5ToGb(in);
	EXPECT_EQ(ToHex(out), ToHex(c.out)) << c.what;
	EXPECT_EQ(in, c.in) << "argument left unchanged";
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, ConversionTest, testing::ValuesIn(ConversionCases));

TEST(ChineseConversion, EveryTextKeepsItsLength)
{
	// Every two-byte text, and each of them followed by a lone lead, in both directions.
	for (int lead = 0; lead < 256; ++lead) {
		for (int trail = 0; trail < 256; ++trail) {
			// Built from a list of two characters, so a zero byte counts like any other.
			std::string pair { static_cast<char>(lead), static_cast<char>(trail) };
			// An assertion that ends the test, since one fault could otherwise be reported for
			// thousands of pairs.
			ASSERT_EQ(ConvertChineseText(pair).size(), 2u) << ToHex(pair);
			ASSERT_EQ(Big5ToGb(pair).size(), 2u) << ToHex(pair);
			// The extra byte can also join the second one: 41 B9 followed by B9 is an ASCII letter
			// and then the pair B9 B9, so pairs at an odd offset are covered too.
			std::string three = pair + '\xB9';
			ASSERT_EQ(ConvertChineseText(three).size(), 3u) << ToHex(three);
			ASSERT_EQ(Big5ToGb(three).size(), 3u) << ToHex(three);
		}
	}
}

struct PairTestCase {
	std::string_view text;
	bool gb;
	bool big5;
};

// The rows sit on the edges of the ranges. GB2312 trails start at A1, while Big5 trails run 40 to
// 7E and A1 to FE, so A1 7F is neither and A1 A1 is both.
constexpr PairTestCase PairTestCases[] = {
	{ "\xA1\x40"sv, false, true },
	{ "\xF9\xFE"sv, true, true },
	{ "\xFA\x40"sv, false, false },
	{ "\xA1\x7E"sv, false, true },
	{ "\xA1\x7F"sv, false, false },
	{ "\xA1\xA0"sv, false, false },
	{ "\xA1\xA1"sv, true, true },
	{ "\xA0\xA1"sv, false, false },
	{ "\xA1\xFF"sv, false, false },
	{ "\xFE\xFE"sv, true, false },
	{ "\xA1\x00"sv, false, false },
	{ "\xB9"sv, false, false },
	{ ""sv, false, false },
};

TEST(ChinesePairTests, RecogniseLeadAndTrailRanges)
{
	for (const auto &c : PairTestCases) {
		EXPECT_EQ(IsGbCode(c.text), c.gb) << ToHex(c.text);
		EXPECT_EQ(IsBig5Code(c.text), c.big5) << ToHex(c.text);
		// IsBig5Pair gets a bare pointer and no length, so it is asked only about rows that hold
		// both bytes.
		if (c.text.size() == 2) {
			EXPECT_EQ(IsBig5Pair(c.text.data()), c.big5) << ToHex(c.text);
		}
	}
}

TEST(ChinesePairTests, Big5PairStopsAtTerminatingZero)
{
	// Only the terminator is readable after the lead, and a zero lead is never a pair.
	const char lead[] = "\xA4";
	EXPECT_FALSE(IsBig5Pair(lead));
	const char empty[] = "";
	EXPECT_FALSE(IsBig5Pair(empty));
	const char pair[] = "a\xA4\xA4";
	// Only the place pointed at counts: 61 A4 is no pair, but one byte further on A4 A4 is.
	EXPECT_FALSE(IsBig5Pair(pair));
	EXPECT_TRUE(IsBig5Pair(pair + 1));
}

TEST(ChineseIndexes, CountFromTheFirstCell)
{
	EXPECT_EQ(GbCodeIndex("\xA1\xA1"), 0);
	EXPECT_EQ(GbCodeIndex("\xA2\xA1"), 94);
	// A row has 94 cells, so F7 FE is 86 * 94 + 93 = 8177.
	EXPECT_EQ(GbCodeIndex("\xF7\xFE"), 8177);
	EXPECT_EQ(GbCodeIndex("\xFE\xFE"), 8835);
	EXPECT_EQ(GbCodeIndex("\xB9"), -1);

	EXPECT_EQ(Big5CodeIndex("\xA1\x40"), 0);
	EXPECT_EQ(Big5CodeIndex("\xA1\x7E"), 62);
	EXPECT_EQ(Big5CodeIndex("\xA1\xA1"), 63);
	EXPECT_EQ(Big5CodeIndex("\xA2\x40"), 157);
	// A Big5 row has 63 low and 94 high trails, 157 cells in all, so F9 FE is 88 * 157 + 63 + 93 =
	// 13972.
	EXPECT_EQ(Big5CodeIndex("\xF9\xFE"), 13972);
	// An index is given here although the pair test refuses leads above F9, so an index of 0 or
	// more does not prove a pair.
	EXPECT_EQ(Big5CodeIndex("\xFE\xFE"), 14757);
	EXPECT_EQ(Big5CodeIndex("\xA1\x7F"), -1);
	EXPECT_EQ(Big5CodeIndex("\xA1\xFF"), -1);
	EXPECT_EQ(Big5CodeIndex("\xA1"), -1);
}

TEST(ChineseSpecialPairs, RecogniseOnlyTheThreeGbkCodes)
{
	EXPECT_EQ(SpecialPairIndex("\xA0\x60"), 0);
	EXPECT_EQ(SpecialPairIndex("\x8A\x85"), 1);
	// A longer text is judged by its first two bytes.
	EXPECT_EQ(SpecialPairIndex("\xB5\x6B\x41"), 2);
	EXPECT_EQ(SpecialPairIndex("\xB5\x6C"), -1);
	EXPECT_EQ(SpecialPairIndex("\xB5"), -1);
	EXPECT_EQ(ToHex(PairFromCode(0xB0EA)), "B0 EA");
	EXPECT_EQ(ToHex(PairFromCode(0x2020)), "20 20");
}

} // namespace
} // namespace orvel
