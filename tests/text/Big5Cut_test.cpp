// Cuts of Big5 text at a byte limit: every limit that falls on a lead or a trail byte.
#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/ByteString.h"
#include "text/Big5Cut.h"

namespace orvel {
namespace {

using namespace std::string_view_literals;

// Runs CutBig5 over a table of texts and byte limits and compares each result with the bytes
// expected. The rows hold the rule that a pair is kept whole or left out: with limit 3 the bytes
// 61 62 A4 40 63 become 61 62, since the pair A4 40 would straddle the limit. One test walks the
// table, so a new case needs only a new row.
struct CutCase {
	const char *what;
	// The sv literals carry their length, so a text with a zero byte inside does not end there.
	std::string_view in;
	// Counted in bytes: two pairs need a limit of 4.
	std::size_t limit;
	std::string_view out;
};

// "\xA4\x40" and "\xA4\x48" are two Big5 characters; "\xB0\x7E" has a trail in the low range.
constexpr CutCase CutCases[] = {
	{ "empty text", ""sv, 4, ""sv },
	{ "limit zero", "ab"sv, 0, ""sv },
	{ "short text kept whole", "ab\xA4\x40"sv, 26, "ab\xA4\x40"sv },
	{ "limit at the text's length", "ab\xA4\x40"sv, 4, "ab\xA4\x40"sv },
	{ "ASCII cut at the limit", "abcdef"sv, 4, "abcd"sv },
	{ "limit after a lead: the pair is dropped", "ab\xA4\x40"sv "c"sv, 3, "ab"sv },
	{ "limit after a trail: the pair is kept", "ab\xA4\x40"sv "c"sv, 4, "ab\xA4\x40"sv },
	{ "limit on a lead of the second pair", "\xA4\x40\xA4\x48"sv, 3, "\xA4\x40"sv },
	{ "trail byte in the ASCII range", "\xB0\x7E"sv "x"sv, 2, "\xB0\x7E"sv },
	{ "a trail never starts a character", "\xA4\xA4\xA4\xA4"sv, 3, "\xA4\xA4"sv },
	{ "a lead that ends the text stands alone", "ab\xA4"sv, 3, "ab\xA4"sv },
	{ "0x80 is a single byte", "\x80\x80\x80"sv, 2, "\x80\x80"sv },
	{ "0xFF is a single byte", "\xFF\xA4\x40"sv, 2, "\xFF"sv },
	{ "0x81 leads", "\x81\x40z"sv, 1, ""sv },
	{ "0xFE leads", "\xFE\x40z"sv, 2, "\xFE\x40"sv },
	{ "a zero byte counts as a byte", "a\0b"sv, 2, "a\0"sv },
	{ "a 26-byte hint that would end in a lead", "Learn \xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67"sv, 26,
	    "Learn \xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67"sv },
	{ "a 26-byte hint with the pair across the limit", "Learn a\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67"sv, 26,
	    "Learn a\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67\xAE\x67"sv },
};

TEST(Big5CutTest, CutsAtLeadAndTrailBytes)
{
	for (const CutCase &c : CutCases) {
		SCOPED_TRACE(c.what);
		const std::string got = CutBig5(c.in, c.limit);
		// Compared as hex, so a mismatch prints readable bytes.
		EXPECT_EQ(test::ToHex(got), test::ToHex(c.out));
		// With limit zero only an empty result passes.
		EXPECT_LE(got.size(), c.limit);
	}
}

} // namespace
} // namespace orvel
