// Shared small functions: bits from 1, the curve's ends, item-grid neighbours, the
// tilted projection, the tick difference across the wrap, look-ups and texts.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"
#include "rules/SmallFunctions.h"

namespace orvel {
namespace {

// Checks a set of free functions by value, each test standing alone. Functions that need the world
// around them read it through Links() or the installed clock, so those tests plug in a lambda, a
// fake guild, a fake player or a fake clock before asking. Refused or failed look-ups are pinned
// as well: false with the output untouched, or 0 for no slot or cell.
TEST(SmallFunctionsTest, BitsNumberedFromOne)
{
	std::int32_t byte = 0;
	std::uint8_t bit = 0;
	EXPECT_FALSE(SplitBitNumber(0, byte, bit));
	// Byte and bit both count from 1: 8 is the last bit of byte 1, and 9 wraps to bit 1 of byte 2.
	ASSERT_TRUE(SplitBitNumber(8, byte, bit));
	EXPECT_EQ(byte, 1);
	EXPECT_EQ(bit, 8);
	ASSERT_TRUE(SplitBitNumber(9, byte, bit));
	EXPECT_EQ(byte, 2);
	EXPECT_EQ(bit, 1);
	std::uint8_t b = 0;
	EXPECT_TRUE(SetBitOfByte(8, 1, b));
	EXPECT_EQ(b, 0x80);
	// A byte has no bit 9, so the call answers false and b keeps 0x80.
	EXPECT_FALSE(SetBitOfByte(9, 1, b));
	EXPECT_EQ(b, 0x80);
	EXPECT_TRUE(SetBitOfByte(8, 0, b));
	EXPECT_EQ(b, 0);
	EXPECT_EQ(GetBitOfByte(1, 0x01), 1);
	EXPECT_EQ(GetBitOfByte(0, 0xFF), 0);
}

TEST(SmallFunctionsTest, RectanglesAndTheCurve)
{
	const TRect r { 10, 20, 30, 40 };
	EXPECT_TRUE(PointInRectInclusive({ 30, 40 }, r));
	EXPECT_FALSE(PointInRectInclusive({ 31, 40 }, r));
	// The edges may come in reverse order: from 30 back to 10 is 20 apart, and counting both end
	// pixels gives 21.
	EXPECT_EQ(RectWidthInclusive({ 30, 0, 10, 0 }), 21);
	EXPECT_EQ(RectHeightInclusive(r), 21);
	RulePoint p;
	// The third point is the control point. Step 10 of 10 lands exactly on the end point, and a
	// negative step stays at the start.
	QuadBezierPoint({ 0, 0 }, { 100, 7 }, { 50, 90 }, 10, 10, p);
	EXPECT_EQ(p, (RulePoint { 100, 7 }));
	QuadBezierPoint({ 0, 0 }, { 100, 7 }, { 50, 90 }, 10, -1, p);
	EXPECT_EQ(p, (RulePoint { 0, 0 }));
	// Halfway the weights are 1/4, 1/2 and 1/4: X = 25 + 25 = 50, and Y = 100 / 2 = 50.
	QuadBezierPoint({ 0, 0 }, { 100, 0 }, { 50, 100 }, 2, 1, p);
	EXPECT_EQ(p, (RulePoint { 50, 50 }));
	QuadBezierPoint({ 0, 0 }, { -3, -3 }, { 0, 0 }, 2, 1, p);
	EXPECT_EQ(p, (RulePoint { 0, 0 })); // -0.75 truncates toward zero
}

TEST(SmallFunctionsTest, GridNeighbours)
{
	struct Case {
		int cell, dir, expected;
	};
	// Cells count from 1, five to a row here, and directions run 1 to 9 row by row with 5 as the
	// cell itself: from 7, direction 1 is 1 and 9 is 13. Stepping off an edge or asking for
	// direction 0 or 10 gives 0, while direction 5 hands back even 16, which lies past the 15
	// cells.
	const Case cases[] = { { 1, 1, 0 }, { 7, 8, 12 }, { 5, 6, 0 }, { 16, 5, 16 }, { 7, 1, 1 }, { 7, 3, 3 }, { 7, 4, 6 },
		{ 7, 9, 13 }, { 12, 8, 0 }, { 7, 0, 0 }, { 7, 10, 0 }, { 16, 4, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(GridNeighbourCell(c.cell, 3, 5, c.dir), c.expected) << c.cell << " " << c.dir;
	EXPECT_EQ(GridNeighbourCell(4, 3, 3, 2), 0); // column 4 of a three-column grid
}

TEST(SmallFunctionsTest, PerspectiveProjection)
{
	test::RulesTables tables;
	RulePoint r;
	PerspectivePoint({ 400, 600 }, r); // the middle of the bottom row stays put
	EXPECT_EQ(r, (RulePoint { 400, 0 }));
	PerspectivePoint({ 0, 600 }, r); // w = 450 there: (0 - 175) x 800 / 450
	EXPECT_EQ(r.X, -311);
	std::uint8_t mode = 1;
	// Mode 1 works Y out differently: a = Y + 299 is split by 29 into quotient q and remainder r.
	Links().perspectiveMode = [&mode] { return mode; };
	PerspectivePoint({ 400, -299 }, r); // q = 0, r = 0: 104, then k = 1
	EXPECT_EQ(r.Y, 105);
	PerspectivePoint({ 400, 30 }, r); // a = 329: q = 11, r = 10: round(110 / 29) + 104 + 1 + ... + 12
	EXPECT_EQ(r.Y, 4 + 104 + 78);
	PerspectivePoint({ 400, 426 }, r); // a = 725: q = 25: round(0) + 104 + (1 + .. + 24) + 26 + 27
	EXPECT_EQ(r.Y, 104 + 300 + 26 + 27);
	// One pixel higher a would be -1, and the answer is 0 instead of the 104 base.
	PerspectivePoint({ 400, -300 }, r);
	EXPECT_EQ(r.Y, 0);
}

TEST(SmallFunctionsTest, TicksWrapAround)
{
	platform::FakeClock clock(100);
	platform::SetClock(&clock);
	EXPECT_TRUE(TickPassed(100, 0));
	EXPECT_FALSE(TickPassed(101, 0));
	clock.SetTick(50); // 200 ms after 4294967146
	// The clock has wrapped: 150 ms up to 2^32 plus the 50 now on it make 200. The wait counts as
	// over at exactly that many ms, not one sooner.
	EXPECT_TRUE(TickPassed(200, 4294967146.0));
	EXPECT_FALSE(TickPassed(201, 4294967146.0));
	// The clock is a local, so its pointer must be taken out before the test returns.
	platform::SetClock(nullptr);
}

class FakeGuild : public RuleGuildList {
public:
	// Slots other than 7 answer id 0 and slots other than 9 an empty name, so a look-up has a
	// single match to find.
	std::int32_t MemberId(int slot) const override { return slot == 7 ? 555 : 0; }
	std::string MemberName(int slot) const override { return slot == 9 ? "Ann" : ""; }
};

TEST(SmallFunctionsTest, LookUps)
{
	test::RulesTables tables;
	FakeGuild guild;
	Links().guild = &guild;
	EXPECT_EQ(GuildMemberSlotById(555), 7);
	EXPECT_EQ(GuildMemberSlotById(556), 0);
	EXPECT_EQ(GuildMemberSlotByName("Ann"), 9);
	EXPECT_EQ(GuildMemberSlotByName("ann"), 0);
	test::FakePlayer player;
	Links().player = &player;
	player.vending[130] = 39001;
	EXPECT_EQ(FindPlayerThingSlot(39001), 130);
	EXPECT_EQ(FindPlayerThingSlot(0), 0);
	player.pathDone = true;
	player.pathCount = 3;
	// The done flag alone is not enough; the index must also have reached the count of 3.
	EXPECT_FALSE(IsPathDone(player));
	player.pathIndex = 3;
	EXPECT_TRUE(IsPathDone(player));
	EXPECT_EQ(ThingDrawOffset(39078), (RulePoint { 0, 25 }));
	EXPECT_EQ(ThingDrawOffset(39079), (RulePoint {}));
	// Answers for one file number, so the 4 below shows that kind 1 asks for file 21441 and kind 2
	// for another.
	Links().sceneElementIndex = [](std::uint16_t file) { return file == 21441 ? 4 : 0; };
	EXPECT_EQ(SceneElementIndexOfKind(1), 4);
	EXPECT_EQ(SceneElementIndexOfKind(2), 0);
}

TEST(SmallFunctionsTest, TextsAndTheScramble)
{
	EXPECT_EQ(IpTextOfValue(0x01020304), "1.2.3.4");
	std::string t = "name::rest";
	// The cut ends one character past the start of the separator, so the second colon stays in the
	// text.
	CutThroughSeparator(t, "::");
	EXPECT_EQ(t, ":rest");
	std::string none = "plain";
	CutThroughSeparator(none, "|");
	EXPECT_EQ(none, "plain");
	EXPECT_EQ(TextBeforeSeparator("a=b=c", "="), "a");
	EXPECT_EQ(TextBeforeSeparator("abc", "="), "");
	EXPECT_EQ(ScrambleText("", 0), "");
	// Each character is XORed with the key: 0x41 becomes 0x40 and 0x42 becomes 0x43. Applying the
	// same key twice therefore restores the text.
	EXPECT_EQ(ScrambleText("AB", 0x01), "@C");
	EXPECT_EQ(ScrambleText(ScrambleText("user text", 0), 0), "user text");
	// Key 0 stands for UserTextKey(), not for leaving the text unchanged.
	EXPECT_EQ(ScrambleText("x", 0), std::string(1, static_cast<char>('x' ^ UserTextKey())));
	EXPECT_EQ(ScrambleSettingsText("x", 0), ScrambleText("x", 0));
}

} // namespace
} // namespace orvel
