// Tests of the message text markup: tag removal, span positions, substitutions, the
// limits of ten spans and 255 bytes, and the byte rules shared with the text boxes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Jarvo_UI_Markup.h"
#include "ui/Jarvo_UI_TextBytes.h"

namespace orvel {
namespace {

struct SpanWant {
	// Kinds are compared as plain numbers. A face span's kind is 7 plus the face number, so face 3
	// is expected as 10 and face 17 as 24.
	std::uint8_t Kind;
	// Positions are bytes counted from 1 in the text left after parsing, not in the marked-up
	// input. In "a #bbold/#b" the tag goes, so the span starts at 3.
	std::int32_t Start;
	// One past the last byte. Start equal to End marks a place rather than a range: "Ann" fills 1
	// to 3 and its span is 4, 4.
	std::int32_t End;
};

struct MarkupCase {
	// Becomes the test's name suffix, so it must be unique in the suite and hold nothing but
	// letters, digits and underscores.
	const char *Name;
	std::string In;
	std::string Out;
	std::vector<SpanWant> Spans;
	// Kept last with a default so that rows can leave it out. A field added before it would shift
	// the positional initialisers.
	std::string Guild = "";
};

class Markup : public ::testing::TestWithParam<MarkupCase> { };

TEST_P(Markup, TextAndSpans)
{
	const MarkupCase &c = GetParam();
	// The parser rewrites its text argument in place, so it gets a copy and the shared parameter
	// stays as it was.
	std::string text = c.In;
	TMsgSpans spans;
	ParseMessageMarkup(text, spans, { "Ann", c.Guild });
	EXPECT_EQ(text, c.Out);
	// A wrong count stops the test here, since the loop would otherwise compare slots that hold no
	// span.
	ASSERT_EQ(SpanCount(spans), c.Spans.size());
	for (std::size_t i = 0; i < c.Spans.size(); ++i) {
		EXPECT_EQ(spans[i].Kind, c.Spans[i].Kind) << "span " << i;
		EXPECT_EQ(spans[i].Start, c.Spans[i].Start) << "span " << i;
		EXPECT_EQ(spans[i].End, c.Spans[i].End) << "span " << i;
	}
}

std::string Repeated(const std::string &piece, int n)
{
	std::string s;
	for (int i = 0; i < n; ++i)
		s += piece;
	return s;
}

// A carriage return already in the input takes no position, while one made by the line break tag
// takes one. In "ab\r#Rcd/#R" the c is position 3; in "#Ba/#B#E/#E#Rb/#R" the a is 1, the new
// break 2 and the b 3. In the 255-byte row the limit falls after "#Rx", so the closing tag is out
// of reach and the tags stay, yet the text keeps its 259 bytes.
INSTANTIATE_TEST_SUITE_P(Cases, Markup,
    ::testing::Values(
        // The span covers Start up to End - 1: "big" is positions 5 to 7.
        MarkupCase { "RedWord", "the #Rbig/#R cat", "the big cat", { { SpanRed, 5, 8 } } },
        MarkupCase { "LowerCaseTag", "a #bbold/#b", "a bold", { { SpanBold, 3, 7 } } },
        MarkupCase { "CloseMustRepeatCase", "a #bbold/#B", "a #bbold/#B", {} },
        MarkupCase { "LoneClosingStays", "plain/#R text", "plain/#R text", {} },
        MarkupCase { "OpenWithoutCloseStays", "#Ropen text", "#Ropen text", {} },
        MarkupCase { "NoTagLetter", "#1 and #x", "#1 and #x", {} },
        MarkupCase { "Nested", "#B#Rx/#R/#B!", "x!", { { SpanBold, 1, 2 }, { SpanRed, 1, 2 } } },
        MarkupCase { "PlayerName", "#N/#N, welcome", "Ann, welcome", { { SpanPlayerName, 4, 4 } } },
        MarkupCase {
            "NameShiftsLaterSpans", "#N/#N #Rhi/#R", "Ann hi", { { SpanPlayerName, 4, 4 }, { SpanRed, 5, 7 } } },
        MarkupCase { "NameAfterLineBreakLandsOnItsLine", "Hi\r#N/#N!", "Hi\rAnn!", { { SpanPlayerName, 6, 6 } } },
        MarkupCase { "PositionsSkipLineBreaks", "ab\r#Rcd/#R", "ab\rcd", { { SpanRed, 3, 5 } } },
        MarkupCase { "LineBreakTag", "one#E/#Etwo", "one\rtwo", { { SpanLineBreak, 5, 5 } } },
        MarkupCase { "LineBreakShiftsLaterSpans", "#Ba/#B#E/#E#Rb/#R", "a\rb",
            { { SpanBold, 1, 2 }, { SpanLineBreak, 3, 3 }, { SpanRed, 3, 4 } } },
        MarkupCase { "NoCastleOwner", "Castle: #G/#G now", "No guild own castle", { { SpanCastleGuild, 28, 28 } } },
        MarkupCase { "NoCastleOwnerKeepsTheOtherSpans", "#Rhi/#R #G/#G", "No guild own castle",
            { { SpanRed, 1, 3 }, { SpanCastleGuild, 23, 23 } } },
        MarkupCase {
            "CastleOwner", "Castle: #G/#G now", "Castle: [ Wolves ] now", { { SpanCastleGuild, 19, 19 } }, "Wolves" },
        MarkupCase { "FaceDigit", "#F3hello/#F", "hello", { { 10, 1, 6 } } },
        MarkupCase { "FaceTwoDigits", "#F17x/#F", "x", { { 24, 1, 2 } } },
        MarkupCase { "FaceOtherCharIsFaceOne", "#Fxab/#F", "ab", { { 8, 1, 3 } } },
        MarkupCase { "SoundTag", "#SSEB0011hey/#S", "hey", { { SpanSound, 1, 4 } } },
        // A closing tag inside the sound name does not end the span there.
        MarkupCase { "ShortSoundTagStays", "#Sab/#S", "#Sab/#S", {} },
        MarkupCase { "TenSpansAtMost", Repeated("#Bx/#B", 11), Repeated("x", 10) + "#Bx/#B",
            { { 1, 1, 2 }, { 1, 2, 3 }, { 1, 3, 4 }, { 1, 4, 5 }, { 1, 5, 6 }, { 1, 6, 7 }, { 1, 7, 8 }, { 1, 8, 9 },
                { 1, 9, 10 }, { 1, 10, 11 } } },
        MarkupCase { "OnlyFirst255Bytes", std::string(252, 'a') + "#Rxy/#R", std::string(252, 'a') + "#Rxy/#R", {} }),
    [](const ::testing::TestParamInfo<MarkupCase> &info) { return std::string(info.param.Name); });

// A plain TEST can share the fixture's name because the table's tests are registered under
// Cases/Markup.
TEST(Markup, SoundSpanKeepsItsName)
{
	std::string text = "#SSEB0011hey/#S";
	TMsgSpans spans;
	ParseMessageMarkup(text, spans, {});
	// The seven bytes after "#S" are the name and leave the text, which keeps "hey".
	EXPECT_EQ(spans[0].Sound, "SEB0011");
	EXPECT_TRUE(IsPlainSoundName(spans[0].Sound));
	// A separator of either kind makes a name unfit to play, and the panel's sound test depends on
	// this rule.
	EXPECT_FALSE(IsPlainSoundName("..\\boot"));
	EXPECT_FALSE(IsPlainSoundName("a/b"));
}

TEST(TextBytes, BoundariesOverBig5)
{
	// Bytes: a, lead, trail, b.
	const std::string t = "a\xA4\xA4"
	                      "b";
	// CharStartsAt and CharEndsAt take a byte position counted from 1, so the pair is positions 2
	// and 3. The width calls take the number of bytes before the place asked about: after 1 byte
	// comes the pair, after 4 comes nothing.
	EXPECT_TRUE(uitext::CharStartsAt(t, 2));
	EXPECT_FALSE(uitext::CharStartsAt(t, 3));
	EXPECT_FALSE(uitext::CharEndsAt(t, 2));
	EXPECT_TRUE(uitext::CharEndsAt(t, 3));
	EXPECT_EQ(uitext::CharWidthBefore(t, 3), 2);
	EXPECT_EQ(uitext::CharWidthAfter(t, 1), 2);
	EXPECT_EQ(uitext::CharWidthAfter(t, 3), 1);
	EXPECT_EQ(uitext::CharWidthAfter(t, 4), 0);
	// A lead byte cut off at the end counts as one byte, so nothing reads past the text.
	EXPECT_EQ(uitext::CharWidthAfter("a\xA4", 1), 1);
}

TEST(TextBytes, CutAndBreakPoints)
{
	using uitext::TCutBreak;
	struct Case {
		std::string text;
		std::int32_t width;
		TCutBreak rule;
		// Number of leading blanks that an earlier cut put there. A break inside or right after
		// them would yield a line of blanks and no progress.
		std::int32_t indent;
		std::int32_t cut;
		const char *why;
	};
	// Literals are split after \xA4 because a following b or d would be read as a further hex
	// digit. With AfterSpace the limit itself is a good break when a two-byte character stands
	// there: "aaaa bbbbbbb" plus a pair is cut at 12, not back at the space after 5.
	const Case cases[] = {
		{ "abcdef", 4, TCutBreak::AtWidth, 0, 4, "one-byte characters cut at the width" },
		{ "abc\xA4\xA4"
		  "d",
		    4, TCutBreak::AtWidth, 0, 3, "the pair would cross the width" },
		{ "ab\xA4\xA4"
		  "d",
		    4, TCutBreak::AtWidth, 0, 4, "the pair ends at the width" },
		{ "\xA4\xA4", 1, TCutBreak::AtWidth, 0, 2, "a width too small still takes one character" },
		{ "abc", 0, TCutBreak::AtWidth, 0, 1, "no width still takes one character" },
		{ "aaaa bbbb cccc", 12, TCutBreak::AfterSpace, 0, 10, "breaks after the last space" },
		{ "aaaa bbbb cccc", 12, TCutBreak::AtWidth, 0, 12, "only the message rule looks for spaces" },
		{ "aaaaaaaaaaaaaa", 12, TCutBreak::AfterSpace, 0, 12, "no space: at the width" },
		{ "aaaa bbbbbbb\xA4\xA4", 12, TCutBreak::AfterSpace, 0, 12, "a two-byte character follows" },
		{ "aaaa bbbbbb\xA4\xA4", 12, TCutBreak::AfterSpace, 0, 11, "the pair would straddle the limit" },
		{ "    " + std::string(20, 'w'), 12, TCutBreak::AfterSpace, 4, 12, "the indent is no place to break" },
		{ "    ab " + std::string(20, 'w'), 12, TCutBreak::AfterSpace, 4, 7, "a space after the indent is" },
		{ "    \xA4\xA4"
		  "b",
		    5, TCutBreak::AtWidth, 4, 6, "never only the indent" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(uitext::WrapCutLength(c.text, c.width, c.rule, c.indent), c.cut) << c.why;
	// Blanks replace a code byte for byte, so the columns of the text behind it do not move.
	EXPECT_EQ(uitext::BlankEmoticons("a:)\xA4:)"), "a  \xA4:)") << "a trail byte never starts a code";
}

} // namespace
} // namespace orvel
