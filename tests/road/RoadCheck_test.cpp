// The road tests' own checks: a check that passes by mistake hides every fault behind it.
#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/DisplayBmp.h"
#include "road/RoadCheck.h"

#include <zlib.h>

namespace orvel::road {
namespace {

// A pattern has to cover the whole text: "screen login" does not match "screen login2", because
// nothing in the pattern takes the trailing 2.
TEST(RoadGlob, MatchesWholeLinesOnly)
{
	// The rows pin the edges of the wildcards: "?" needs exactly one character, so "a?c" refuses
	// "ac", while "*" accepts an empty run and two stars in a row act as one.
	struct Case {
		const char *pattern, *text;
		bool match;
	} cases[] = {
		{ "screen login", "screen login", true },
		{ "screen login", "screen login2", false },
		{ "text * \"Saved to *\"", "text 285,58 \"Saved to photo\\\\1.bmp\"", true },
		{ "text * \"Saved to *\"", "text 285,58 \"Choose a server\"", false },
		{ "a?c", "abc", true },
		{ "a?c", "ac", false },
		{ "*", "", true },
		{ "**x", "yyx", true },
	};
	for (const Case &c : cases)
		EXPECT_EQ(GlobMatch(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
}

TEST(RoadLines, PatternsMatchInOrderAndNegationsNowhere)
{
	// Four lines, two of which start with "window"; the counts expected below follow from that.
	const char *dump = "screen login\nwindow A\ntext 1,1 \"x\"\nwindow B\n";
	EXPECT_TRUE(CheckLines("screen login\nwindow B\n", dump).empty());
	EXPECT_TRUE(CheckLines("# a comment\n\n!window C\n", dump).empty());
	// Out of order: B is found, A is not after it.
	EXPECT_EQ(CheckLines("window B\nwindow A\n", dump).size(), 1u);
	// A negation reports each line it matches, not just the first: window A and window B give two
	// messages.
	EXPECT_EQ(CheckLines("!window *\n", dump).size(), 2u);
	EXPECT_EQ(CheckLines("screen game\n", dump).size(), 1u);
	// A count: exactly so many lines match, wherever they are.
	EXPECT_TRUE(CheckLines("=2 window *\n=0 window C\n", dump).empty());
	// Two lines match, so a count of one fails; a surplus is as wrong as a shortage.
	EXPECT_EQ(CheckLines("=1 window *\n", dump).size(), 1u);
	// A count that cannot be read must fail the pattern; if it were skipped, a typing error would
	// switch the check off unnoticed.
	EXPECT_EQ(CheckLines("=x window *\n", dump).size(), 1u) << "a count that is no number";
	// An empty record matches "!*" and nothing else.
	EXPECT_TRUE(CheckLines("!*\n", "").empty());
	EXPECT_EQ(CheckLines("!*\n", "63/2 40 3f02\n").size(), 1u);
}

TEST(RoadCaptions, ButtonPicturesGainTheCaptionDrawnIntoThem)
{
	// The last line has no tab and so adds no entry; the final row below looks up that very name
	// and expects its line unchanged.
	const auto captions = ReadCaptionList("Btn_Close_1\tClose\nbtn_autologout\tLog out\nBtn_Say\tSay \"hi\"\nno tab\n");
	struct Case {
		const char *line, *shown;
	} cases[] = {
		{ "  button picture \"Btn_Close_1\" 10,20 40x20", "  button picture \"Btn_Close_1\" 10,20 40x20 caption \"Close\"" },
		// The client's spelling of the name need not be the file's.
		{ "    TJarvo_FixedButton picture \"BTN_AUTOLOGOUT\" 1,2 3x4",
		    "    TJarvo_FixedButton picture \"BTN_AUTOLOGOUT\" 1,2 3x4 caption \"Log out\"" },
		{ "  button picture \"menu\\skins\\Btn_Close_1.bmp\" 1,1 2x2",
		    "  button picture \"menu\\skins\\Btn_Close_1.bmp\" 1,1 2x2 caption \"Close\"" },
		{ "  button picture \"Btn_Say\" 1,1 2x2", "  button picture \"Btn_Say\" 1,1 2x2 caption \"Say \\\"hi\\\"\"" },
		// A picture that carries no caption, and lines that are no window's button.
		{ "  button picture \"Btn_Blank\" 1,1 2x2", "  button picture \"Btn_Blank\" 1,1 2x2" },
		{ "text 1,1 \" picture \"Btn_Close_1\"\"", "text 1,1 \" picture \"Btn_Close_1\"\"" },
		{ "  button \"Close\" 1,1 2x2", "  button \"Close\" 1,1 2x2" },
		{ "  button picture \"no tab\" 1,1 2x2", "  button picture \"no tab\" 1,1 2x2" },
	};
	// The inputs have no line end, yet each result ends in one: the function closes every line it
	// writes, the last included.
	for (const Case &c : cases)
		EXPECT_EQ(AddPictureCaptions(c.line, captions), std::string(c.shown) + "\n") << c.line;
	// CR LF becomes a plain LF, so dumps with either line end compare equal afterwards.
	EXPECT_EQ(AddPictureCaptions("a\r\nb", captions), "a\nb\n");
}

TEST(RoadLines, ExemptionsLeaveOnlyTheirLinesToNegations)
{
	// The three lines share the prefix "missed", so the negation hits all of them and the
	// exemptions alone decide how many remain. Exempting ZMC_* and "0" leaves Shadow_B, hence one
	// failure.
	const char *dump = "missed \"0\"\nmissed \"ZMC_Eff1\"\nmissed \"Shadow_B\"\n";
	// Only the line no exemption matches fails, wherever the exemptions stand.
	EXPECT_EQ(CheckLines("~missed \"ZMC_*\"\n!missed *\n~missed \"0\"\n", dump).size(), 1u);
	EXPECT_TRUE(CheckLines("!missed *\n~missed \"ZMC_*\"\n~missed \"0\"\n~missed \"Shadow_B\"\n", dump).empty());
	// An exemption is no expected line of its own.
	EXPECT_TRUE(CheckLines("~window A\n", "").empty());
}

TEST(RoadLines, AMessageBoxFailsADumpThatExpectsNone)
{
	const char *dump = "screen game\nmessage-box \"Music file not found\"\n";
	// Here failures is the number of messages for the same dump, which always shows one box.
	struct Case {
		const char *name;
		const char *expected;
		std::size_t failures;
	};
	// The third row shows the limit of the added bar: expected lines that mention a message box at
	// all, even in a negation for another one, get no general ban, so the music box passes.
	const Case cases[] = {
		{ "none named: the box fails the dump", "screen game", 1 },
		{ "the box expected", "screen game\nmessage-box \"Music file not found\"\n", 0 },
		{ "another box barred by name only", "!message-box \"Other\"\n", 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(CheckLines(BarUnexpectedMessageBoxes(c.expected), dump).size(), c.failures);
	}
	EXPECT_TRUE(CheckLines(BarUnexpectedMessageBoxes("screen game\n"), "screen game\n").empty());
}

TEST(RoadPixels, ParsesChecksAndRefusesMalformedLines)
{
	std::string error;
	const auto checks = ParsePixelChecks("# c\nnotice 300 40 #204080 8\nnotice-gone 300 40 !#000000\n", error);
	ASSERT_TRUE(checks) << error;
	ASSERT_EQ(checks->size(), 2u);
	EXPECT_EQ((*checks)[0].rgb, 0x204080u);
	EXPECT_EQ((*checks)[0].tolerance, 8);
	EXPECT_TRUE((*checks)[1].differs);
	EXPECT_EQ((*checks)[1].line, 3);
	// In turn: Y is missing, X is no number, the colour lacks its "#", and the colour has five
	// digits in place of six.
	for (const char *bad : { "notice 300 #204080", "notice x 40 #204080", "notice 1 2 204080", "notice 1 2 #20408" })
		EXPECT_FALSE(ParsePixelChecks(bad, error)) << bad;
}

TEST(RoadPixels, ReadsTheWrittenBitmapTopDown)
{
	// 2 x 2: red, green / blue, white (RGB565).
	const std::uint16_t pixels[] = { 0xF800, 0x07E0, 0x001F, 0xFFFF };
	// Full 5-bit and 6-bit channels must widen to 0xFF, not 0xF8 or 0xFC, or the exact colours
	// below would not hold.
	const std::string bmp = platform::EncodeBmp24({ pixels, 2, 2, 4 });
	EXPECT_EQ(BmpPixel(bmp, 0, 0), 0xFF0000u);
	EXPECT_EQ(BmpPixel(bmp, 1, 0), 0x00FF00u);
	EXPECT_EQ(BmpPixel(bmp, 0, 1), 0x0000FFu);
	EXPECT_EQ(BmpPixel(bmp, 1, 1), 0xFFFFFFu);
	// Columns run from 0 to 1, so 2 is the first one outside. The next line passes data too short
	// to hold a header.
	EXPECT_FALSE(BmpPixel(bmp, 2, 0));
	EXPECT_FALSE(BmpPixel("BM", 0, 0));

	// Against the red pixel 0xFF0000 the channels are off by 4, 3 and 3. A tolerance of 4 just
	// admits that, and 3 fails on red alone, so the bound is inclusive and applies to each
	// channel.
	PixelCheck near { 1, "p", 0, 0, 0xFB0303, false, 4 };
	EXPECT_TRUE(CheckPixel(near, bmp).empty());
	near.tolerance = 3;
	EXPECT_EQ(CheckPixel(near, bmp).size(), 1u);
	// With differs set the result turns round: white passes a check against black, and fails once
	// the named colour is white itself.
	PixelCheck differs { 1, "p", 1, 1, 0x000000, true, 0 };
	EXPECT_TRUE(CheckPixel(differs, bmp).empty());
	differs.rgb = 0xFFFFFF;
	EXPECT_EQ(CheckPixel(differs, bmp).size(), 1u);
}

TEST(RoadShots, ParsesDumpAndFileAndRefusesPaths)
{
	std::string why;
	const auto shots = ParseShots("# the README's pictures\nsnowfield sample-world.png\n\nstore sample-store.png\n", why);
	ASSERT_TRUE(shots);
	ASSERT_EQ(shots->size(), 2u);
	EXPECT_EQ((*shots)[1].dump, "store");
	EXPECT_EQ((*shots)[1].file, "sample-store.png");
	// Refused in turn: a parent path, a subfolder, another extension, a missing file name, a name
	// that is only the extension, and three words.
	for (const char *bad : { "store ../README.png", "store sub/a.png", "store a.bmp", "store", "store .png", "a b c.png" })
		EXPECT_FALSE(ParseShots(bad, why)) << bad;
}

TEST(RoadShots, APngHoldsTheBitmapsRowsTopFirst)
{
	const std::uint16_t pixels[] = { 0xF800, 0x07E0, 0x001F, 0xFFFF };
	const std::optional<std::string> png = PngFromBmp(platform::EncodeBmp24({ pixels, 2, 2, 4 }));
	ASSERT_TRUE(png);
	EXPECT_EQ(png->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
	EXPECT_EQ(png->substr(12, 4), "IHDR");
	// Width and height follow the 8-byte signature, the 4-byte length and the 4-byte type, so they
	// start at 16, high byte first. The explicit length keeps the zero bytes, at which a plain
	// literal would end.
	EXPECT_EQ(png->substr(16, 8), std::string("\0\0\0\x02\0\0\0\x02", 8)); // 2 x 2
	const std::size_t data = png->find("IDAT");
	ASSERT_NE(data, std::string::npos);
	// A chunk's length is the four bytes before its type, high byte first. Reading the last one
	// alone is enough while the compressed data stays under 256 bytes, as it does for 14 bytes of
	// pixels.
	const auto length = static_cast<uLong>(static_cast<unsigned char>((*png)[data - 1]));
	// Two rows of one filter byte and two 3-byte pixels: 2 * (1 + 6) = 14.
	std::string raw(14, '\0');
	uLongf rawSize = raw.size();
	ASSERT_EQ(uncompress(reinterpret_cast<Bytef *>(raw.data()), &rawSize,
	              reinterpret_cast<const Bytef *>(png->data() + data + 4), length),
	    Z_OK);
	// Each row opens with filter byte 0, meaning unfiltered; then come red and green, and in the
	// second row blue and white.
	EXPECT_EQ(raw, std::string("\0\xFF\0\0\0\xFF\0\0\0\0\xFF\xFF\xFF\xFF", 14));
	EXPECT_FALSE(PngFromBmp("BM"));
}

} // namespace
} // namespace orvel::road
