// Look digits: where each look code's groups land by mode and part selector, and the
// refusal of negative digits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/LookDigits.h"

namespace orvel {
namespace {

// A row of 45 nines, so untouched digits show.
LookDigits Nines()
{
	LookDigits d {};
	d.fill(9);
	return d;
}

// One character per digit keeps the string's columns equal to the array's indexes. A value above 9
// becomes '#', since two characters would shift all that follows.
std::string Row(const LookDigits &d)
{
	std::string s;
	for (std::uint8_t v : d)
		s += v <= 9 ? static_cast<char>('0' + v) : '#';
	return s;
}

// A code is split as nine digits with leading zeros, in three groups of three: 7 gives 000, 000
// and 007. Part -1 writes all the groups its mode places, another selector only some. Mode 3 puts
// 123456789 at 18-26, where part 2 writes 123 at 18-20 and part 5 writes 456789 at 21-26. A
// written 9 looks the same as an untouched digit.
TEST(SeparatePatt, GroupsLandByModeAndPart)
{
	struct Case {
		std::int32_t code;
		std::uint32_t mode;
		std::int8_t part;
		const char *row; // 45 digits after writing into nines
	} cases[] = {
		{ 123456789, 1, -1, "123456789999999999999999999999999999999999999" },
		{ 123456789, 1, 1, "123999999999999999999999999999999999999999999" },
		{ 7, 2, -1, "999999999000000007999999999999999999999999999" },
		{ 123456789, 2, 2, "999999999999456789999999999999999999999999999" },
		{ 123456789, 3, -1, "999999999999999999123456789999999999999999999" },
		{ 123456789, 3, 2, "999999999999999999123999999999999999999999999" },
		{ 123456789, 3, 5, "999999999999999999999456789999999999999999999" },
		{ 123456789, 4, -1, "999999999999999999999999999123456789999999999" },
		{ 123456789, 4, 3, "999999999999999999999999999123456999999999999" },
		{ 123456789, 4, 4, "999999999999999999999999999999999789999999999" },
		{ 123456789, 5, -1, "999999999123999999999999999999999999999456789" },
		{ 123456789, 5, 5, "999999999999999999999999999999999999999999789" },
		{ 123456789, 6, -1, "999999999999999999999999999999999789999999999" },
		{ 123456789, 6, 6, "999999999999999999999999999999999789999999999" },
		// Selectors a mode does not know, mode 0 and modes past 6 write nothing.
		{ 123456789, 1, 2, "999999999999999999999999999999999999999999999" },
		{ 123456789, 2, 1, "999999999999999999999999999999999999999999999" },
		{ 123456789, 6, 5, "999999999999999999999999999999999999999999999" },
		{ 123456789, 0, -1, "999999999999999999999999999999999999999999999" },
		{ 123456789, 7, -1, "999999999999999999999999999999999999999999999" },
		// The neutral code writes fours.
		{ 444444444, 3, -1, "999999999999999999444444444999999999999999999" },
	};
	for (const Case &c : cases) {
		// A fresh row for each case, so digits written by an earlier one cannot show up here.
		LookDigits d = Nines();
		SeparatePatt(d, c.code, c.mode, c.part);
		EXPECT_EQ(Row(d), c.row) << c.code << " mode " << c.mode << " part " << int(c.part);
	}
}

// 1500000000 divided by 100000000 is 15, and that is stored whole in the first digit, not cut to
// 5.
TEST(SeparatePatt, TenDigitCodeKeepsItsFirstDigitAboveNine)
{
	LookDigits d = Nines();
	SeparatePatt(d, 1500000000, 1, -1);
	EXPECT_EQ(d[0], 15);
	EXPECT_EQ(d[1], 0);
	EXPECT_EQ(d[2], 0);
	for (std::size_t i = 3; i < 9; ++i)
		EXPECT_EQ(d[i], 0) << i;
	// Index 9 is the first one past the nine digits of mode 1.
	EXPECT_EQ(d[9], 9);
}

// For -5 the first eight digits come out as 0 and are written. The ninth would be -5, so index 8
// keeps its nine and one line goes to the sink.
TEST(SeparatePatt, NegativeCodeStopsAtItsFirstNegativeDigitAndNotesIt)
{
	std::vector<std::string> lines;
	SetLookDebugSink([&lines](std::string_view line) { lines.emplace_back(line); });
	LookDigits d = Nines();
	SeparatePatt(d, -5, 1, -1);
	// The sink's lambda holds a reference to the local lines, so it must be removed before the
	// test returns.
	SetLookDebugSink({});
	EXPECT_EQ(Row(d), "000000009999999999999999999999999999999999999");
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_NE(lines[0].find("In THumManage.SeparatePatt Procedure "), std::string::npos);
}

TEST(CompactLookCode, ReadsBackTheCodesTheWholeWritingPlaced)
{
	LookDigits d = Nines();
	SeparatePatt(d, 123456789, 1, -1);
	// Mode 5 uses 9-11 and 39-44, clear of mode 1's 0-8, so both codes fit in one row.
	SeparatePatt(d, 987654321, 5, -1);
	EXPECT_EQ(CompactLookCode(d, 1), 123456789);
	EXPECT_EQ(CompactLookCode(d, 2), 987654321);
	EXPECT_EQ(CompactLookCode(NeutralLookDigits(), 1), kNeutralLookCode);
	// 30 followed by 23456789 makes 3023456789, above 2147483647, and the result stops at that
	// limit.
	d[0] = 30; // a first digit far above 9 runs past the 32-bit range
	EXPECT_EQ(CompactLookCode(d, 1), INT32_MAX);
}

} // namespace
} // namespace orvel
