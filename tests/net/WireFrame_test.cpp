// Stream scramble, frame building and frame cutting, with byte strings only.
#include "net/WireFrame.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/ByteString.h"

namespace orvel {
namespace {

using test::Bytes;

TEST(StreamScramble, EveryByteIsXoredWithTheKey)
{
	// Worked by hand for one byte: 0xF4 xor 0x5A is 0xAE.
	EXPECT_EQ(ScrambleStream(Bytes({ 0x00, 0xF4, 0x44, 0xFF }), 0x5A), Bytes({ 0x5A, 0xAE, 0x1E, 0xA5 }));
	EXPECT_EQ(ScrambleStream("", 0x33), "");
}

TEST(StreamScramble, KeyZeroSelectsTheBuiltInKey)
{
	// Were the built-in key zero, xor would change nothing and the stream would go out in plain
	// form.
	ASSERT_NE(BuiltInStreamKey(), 0);
	std::string text = Bytes({ 1, 2, 3, 0xF4, 0x44 });
	EXPECT_EQ(ScrambleStream(text, 0), ScrambleStream(text, BuiltInStreamKey()));
	EXPECT_NE(ScrambleStream(text, 0), text);
}

TEST(StreamScramble, AnySplitGivesTheSameStreamAndTwiceRestores)
{
	// Holds a normal frame, an empty one and loose bytes, so the cuts fall inside headers and
	// bodies as well as between frames.
	std::string stream = BuildFrame("hello") + BuildFrame("") + Bytes({ 0x00, 0x80, 0xFF });
	std::string whole = ScrambleStream(stream, 0x5A);
	EXPECT_EQ(ScrambleStream(whole, 0x5A), stream);
	for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
		SCOPED_TRACE(cut);
		// The key does not depend on the position in the stream, so the pieces can be scrambled
		// apart and joined.
		std::string parts = ScrambleStream(stream.substr(0, cut), 0x5A) + ScrambleStream(stream.substr(cut), 0x5A);
		EXPECT_EQ(parts, whole);
		std::string inPlace = stream;
		// The last argument is where scrambling starts; the bytes before it must stay as they
		// were.
		ScrambleInPlace(inPlace, 0x5A, cut);
		EXPECT_EQ(inPlace, stream.substr(0, cut) + whole.substr(cut));
	}
}

TEST(StreamScramble, KeySettingParses)
{
	struct Case {
		const char *text;
		std::optional<std::uint8_t> key;
	};
	// Decimal and 0x forms are both read, so "90" and "0x5a" name the same key. Zero is refused
	// because it stands for the built-in key, 256 because it does not fit a byte, and "12x"
	// because the whole text must be a number.
	const Case cases[] = {
		{ "90", 90 }, { "0x5a", 0x5A }, { "0XFF", 0xFF }, { "1", 1 }, { "255", 255 },
		{ "0", std::nullopt }, { "0x0", std::nullopt }, { "256", std::nullopt }, { "", std::nullopt },
		{ "abc", std::nullopt }, { "12x", std::nullopt }, { "-1", std::nullopt }, { "0x", std::nullopt },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(ParseStreamKey(c.text), c.key);
	}
}

TEST(BuildFrame, MarkersLittleEndianLengthAndBody)
{
	EXPECT_EQ(BuildFrame("AB"), Bytes({ 0xF4, 0x44, 0x02, 0x00, 'A', 'B' }));
	EXPECT_EQ(BuildFrame(""), Bytes({ 0xF4, 0x44, 0x00, 0x00 }));
	// 300 is 0x012C, so the length bytes 2C 01 show the order, which a length below 256 could not.
	std::string body300(300, 'x');
	EXPECT_EQ(BuildFrame(body300).substr(0, 4), Bytes({ 0xF4, 0x44, 0x2C, 0x01 }));
}

TEST(BuildFrame, LongestBodyIsFramedOneMoreIsRefused)
{
	std::string longest(65535, 'a');
	std::string frame = BuildFrame(longest);
	// The 65,535 bytes of body plus two markers and two length bytes. One byte more would not fit
	// the 16-bit length.
	EXPECT_EQ(frame.size(), 65539u);
	EXPECT_EQ(frame.substr(0, 4), Bytes({ 0xF4, 0x44, 0xFF, 0xFF }));
	EXPECT_THROW(BuildFrame(std::string(65536, 'a')), std::out_of_range);
}

// One scenario: feeds[i] is handed to the cutter and must return exactly bodiesPerFeed[i];
// pendingAfter is what stays buffered after the last feed.
struct CutCase {
	const char *name;
	std::vector<std::string> feeds;
	std::vector<std::vector<std::string>> bodiesPerFeed;
	std::string pendingAfter;
};

TEST(FrameCutter, CutsAsTheReceiveRulesSay)
{
	const std::string a = BuildFrame("A1");
	const std::string b = BuildFrame("Bee");
	// While the buffer does not start with the markers, two bytes are dropped at a time. With "z"
	// + a + "y" + b the pairs are z F4, 44 02, 00 A, 1 y, and then F4 44 starts frame b. With "z"
	// + a alone, two drops leave 00 A 1, which is under four bytes and waits.
	const CutCase cases[] = {
		{ "one and a half frames, then the rest", { a + b.substr(0, 3), b.substr(3) }, { { "A1" }, { "Bee" } }, "" },
		{ "header split before the length", { a.substr(0, 2), a.substr(2, 1), a.substr(3) }, { {}, {}, { "A1" } }, "" },
		{ "two stray bytes before a frame", { "zz" + a }, { { "A1" } }, "" },
		// One stray byte misaligns every pair; frame a is lost, a second stray byte realigns b.
		{ "one stray byte shifts the pairs", { "z" + a + "y" + b }, { { "Bee" } }, "" },
		{ "one stray byte with nothing to realign", { "z" + a }, { {} }, std::string("\x00" "A1", 3) },
		{ "length zero keeps an empty body", { BuildFrame("") + b }, { { "", "Bee" } }, "" },
		{ "fewer than four bytes wait", { "z" }, { {} }, "z" },
		{ "announced length longer than what arrived", { a.substr(0, 5) }, { {} }, a.substr(0, 5) },
		{ "markers inside a body are not a frame", { BuildFrame(Bytes({ 0xF4, 0x44, 0, 0 })) },
		  { { Bytes({ 0xF4, 0x44, 0, 0 }) } }, "" },
		{ "reversed markers are stray", { Bytes({ 0x44, 0xF4, 0, 0 }) + a }, { { "A1" } }, "" },
	};
	for (const CutCase &c : cases) {
		SCOPED_TRACE(c.name);
		// A new cutter for each case, as it keeps unread bytes between feeds.
		FrameCutter cutter;
		ASSERT_EQ(c.feeds.size(), c.bodiesPerFeed.size());
		for (std::size_t i = 0; i < c.feeds.size(); ++i)
			EXPECT_EQ(cutter.Feed(c.feeds[i]), c.bodiesPerFeed[i]) << "feed " << i;
		EXPECT_EQ(cutter.Pending(), c.pendingAfter);
	}
}

TEST(FrameCutter, LongestBodyArrivesInPieces)
{
	std::string body(65535, 'q');
	// Marks the start of the body, which would otherwise be a uniform run.
	body[0] = 23;
	std::string frame = BuildFrame(body);
	FrameCutter cutter;
	EXPECT_TRUE(cutter.Feed(frame.substr(0, 40000)).empty());
	auto bodies = cutter.Feed(frame.substr(40000));
	ASSERT_EQ(bodies.size(), 1u);
	EXPECT_EQ(bodies[0], body);
}

TEST(FrameCutter, StepLimitLeavesTheRestForTheNextFeed)
{
	const std::string a = BuildFrame("A1");
	// 65,535 drops and then the frame fit into one feed's steps.
	FrameCutter fits;
	// One feed takes at most 65,536 steps; dropping a pair is one step and cutting a frame is
	// another. 65,535 pairs leave exactly one step for the frame.
	EXPECT_EQ(fits.Feed(std::string(2 * 65535, 'z') + a), std::vector<std::string>{ "A1" });
	// 65,536 drops use every step; the frame waits and is cut by the next feed.
	FrameCutter waits;
	EXPECT_TRUE(waits.Feed(std::string(2 * 65536, 'z') + a).empty());
	EXPECT_EQ(waits.Pending(), a);
	// An empty feed still works on what is buffered, so a caller can go on cutting without new
	// data.
	EXPECT_EQ(waits.Feed(""), std::vector<std::string>{ "A1" });
}

TEST(FrameCutter, ManyFramesInOneFeedKeepTheirOrder)
{
	std::string stream;
	std::vector<std::string> expected;
	for (int i = 0; i < 1000; ++i) {
		// Lengths run from 0 to 6 and the letter changes each time, so a lost, swapped or merged
		// frame alters the list.
		expected.push_back(std::string(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26)));
		stream += BuildFrame(expected.back());
	}
	FrameCutter cutter;
	EXPECT_EQ(cutter.Feed(stream), expected);
	EXPECT_TRUE(cutter.Pending().empty());
}

TEST(FrameCutter, ResetForgetsAPartialFrame)
{
	FrameCutter cutter;
	// Five of the seven bytes: the header and the "o". Without the reset, the two bytes still owed
	// to the old body would be taken from the markers of the next frame.
	cutter.Feed(BuildFrame("old").substr(0, 5));
	cutter.Reset();
	EXPECT_TRUE(cutter.Pending().empty());
	EXPECT_EQ(cutter.Feed(BuildFrame("new")), std::vector<std::string>{ "new" });
}

TEST(FrameCutter, ScrambledStreamSplitAnywhereGivesTheSameBodies)
{
	// The last body consists of the first marker byte repeated, so cuts inside it offer many false
	// starts of a frame.
	const std::vector<std::string> bodies = { Bytes({ 201, 0 }), "", Bytes({ 2, 2, 'h', 'i' }), std::string(300, '\xF4') };
	std::string stream;
	for (const auto &body : bodies)
		stream += BuildFrame(body);
	const std::string wire = ScrambleStream(stream, 0x5A);
	for (std::size_t cut1 = 0; cut1 <= wire.size(); cut1 += 7) {
		// Starts at cut1, so the middle piece is sometimes empty.
		for (std::size_t cut2 = cut1; cut2 <= wire.size(); cut2 += 13) {
			FrameCutter cutter;
			std::vector<std::string> got;
			for (auto piece : { wire.substr(0, cut1), wire.substr(cut1, cut2 - cut1), wire.substr(cut2) }) {
				// Each piece is unscrambled by itself, as when reading a socket; only the cutter
				// carries state from one piece to the next.
				auto cut = cutter.Feed(ScrambleStream(piece, 0x5A));
				got.insert(got.end(), cut.begin(), cut.end());
			}
			ASSERT_EQ(got, bodies) << "cuts at " << cut1 << " and " << cut2;
		}
	}
}

} // namespace
} // namespace orvel
