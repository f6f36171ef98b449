// The small shared helpers: elapsed time on date-times, rounding, bit fields and the
// walking gate of the mouse state.
#include "shell/ShellHelpers.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "support/NeutralUiHooks.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

// The clock member is built before the constructor body installs it and destroyed after the
// destructor body uninstalls it, so the global clock pointer never dangles.
class HelpersClockTest : public ::testing::Test {
protected:
	HelpersClockTest() { platform::SetClock(&clock); }
	~HelpersClockTest() override { platform::SetClock(nullptr); }
	platform::FakeClock clock { 1000, 45000.25 };
};

TEST_F(HelpersClockTest, TimeHasPassedCountsWholeUnits)
{
	const double start = platform::Now();
	EXPECT_TRUE(TimeHasPassed(0, 2, start));
	clock.Advance(3199);
	EXPECT_FALSE(TimeHasPassed(3200, 0, start));
	clock.Advance(1);
	EXPECT_TRUE(TimeHasPassed(3200, 0, start));
	EXPECT_TRUE(TimeHasPassed(3200, 7, start)); // any other unit counts milliseconds
	EXPECT_TRUE(TimeHasPassed(3, TimeUnitSeconds, start));
	EXPECT_FALSE(TimeHasPassed(4, TimeUnitSeconds, start));
	// With the earlier 3200 ms this makes 7203.2 seconds since start: just over 120 minutes and 2
	// hours, well short of a day.
	clock.Advance(2 * 3600000);
	EXPECT_TRUE(TimeHasPassed(120, TimeUnitMinutes, start));
	EXPECT_TRUE(TimeHasPassed(2, TimeUnitHours, start));
	EXPECT_FALSE(TimeHasPassed(1, TimeUnitDays, start));
}

TEST_F(HelpersClockTest, MouseGateOpensMoreThanNMillisecondsAfterThePress)
{
	TfMouse mouse;
	EXPECT_FALSE(mouse.Elapsed(400)); // no button held
	mouse.Pressed = 1;
	mouse.PressTime = platform::Now();
	clock.Advance(400);
	EXPECT_FALSE(mouse.Elapsed(400));
	clock.Advance(1);
	EXPECT_TRUE(mouse.Elapsed(400));
	// 801 ms after the press the gate is shut again, because an opening restarts the wait: only
	// 400 ms have passed since then.
	clock.Advance(400);
	EXPECT_FALSE(mouse.Elapsed(400));
	clock.Advance(1);
	EXPECT_TRUE(mouse.Elapsed(400));

	// Hold-to-walk opens the gate without a held button.
	class HoldToWalkHooks final : public test::NeutralUiHooks {
	public:
		bool HoldToWalk() const override { return true; }
	} holding;
	mouse.Pressed = 0;
	SetUiHooks(&holding);
	clock.Advance(500);
	EXPECT_TRUE(mouse.Elapsed(400));
	// The hooks object is local, so it is unregistered before it goes out of scope. The next 500
	// ms would satisfy the wait, so the refusal comes from the missing button.
	SetUiHooks(nullptr);
	clock.Advance(500);
	EXPECT_FALSE(mouse.Elapsed(400));
}

TEST(HelpersTest, RoundHalfUp)
{
	// Negative fractions go down whatever their size (-1.3 gives -2), and values beyond the
	// integer range are clamped.
	struct Case {
		double x;
		std::int32_t rounded;
	} cases[] = { { 2.5, 3 }, { 2.4, 2 }, { 2.0, 2 }, { -1.3, -2 }, { -1.7, -2 }, { -1.5, -2 }, { 0.5, 1 },
		{ 1e20, INT32_MAX } };
	for (const Case &c : cases)
		EXPECT_EQ(RoundHalfUp(c.x), c.rounded) << c.x;
}

TEST(HelpersTest, BitFields)
{
	// Arguments are value, field width and field number, counted from 1 at the low end: nibble 2
	// of 0xABCD is bits 4 to 7.
	EXPECT_EQ(GetBitField(0xABCD, 4, 2), 0xC);
	EXPECT_EQ(GetBitField(0xABCD, 8, 1), 0xCD);
	EXPECT_EQ(GetBitField(0xABCD, 4, 4), 0xA);
	EXPECT_EQ(GetBitField(0xFFFFFFFF, 30, 1), 0x3FFFFFFF);
	EXPECT_EQ(GetBitField(0xFFFFFFFF, 31, 1), 0); // would not fit the integer result
	EXPECT_EQ(GetBitField(0xABCD, 8, 5), 0); // past the 32 bits
	EXPECT_EQ(GetBitField(0xABCD, 4, 0), 0);
}

TEST(HelpersTest, CursorTableAndFolders)
{
	CursorTable.fill(3);
	ResetCursorTable();
	for (std::int8_t value : CursorTable)
		ASSERT_EQ(value, -1);
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	dir.Write("Photo/x.bmp", "x");
	// The lookup ignores letter case and takes a leading backslash as relative to the game folder.
	EXPECT_TRUE(DirExists("\\photo"));
	EXPECT_FALSE(DirExists("User"));
	EXPECT_FALSE(DirExists("Photo\\x.bmp"));
}

} // namespace
} // namespace orvel
