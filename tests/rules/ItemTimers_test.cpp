// Item timers: a new list against more entries, slots outside 1..30, the count of entries
// over many updates, and the once-a-second countdown with its ten-day cap.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "net/BodyReader.h"
#include "platform/Clock.h"
#include "rules/ItemTimers.h"

namespace orvel {
namespace {

// Feeds hand-built message bodies through a BodyReader into TItemTimers and runs its countdown at
// explicit times. Entry packs one timer, Feed puts the sub-number in front, and the tests read the
// slots and the count directly. Clock times are in days, so one second is this fraction.
constexpr double kSecond = 1.0 / 86400;

// Eleven bytes: the slot, the item id low byte first (500 is F4 01), then the double's raw bytes.
std::string Entry(int slot, int item, double seconds)
{
	std::string e { static_cast<char>(slot), static_cast<char>(item & 0xFF), static_cast<char>(item >> 8) };
	char bytes[8];
	std::memcpy(bytes, &seconds, sizeof bytes);
	return e + std::string(bytes, sizeof bytes);
}

class ItemTimersTest : public ::testing::Test {
protected:
	void SetUp() override { platform::SetClock(&clock); }
	// The clock is a fixture member, so the global pointer must be dropped before it goes.
	void TearDown() override { platform::SetClock(nullptr); }
	void Feed(int sub, const std::string &entries)
	{
		const std::string body = std::string(1, static_cast<char>(sub)) + entries;
		net::BodyReader reader(66, body, 2);
		timers.RevItemTimers(reader);
	}
	platform::FakeClock clock { 0, 1000.0 };
	TItemTimers timers;
};

TEST_F(ItemTimersTest, ANewListReplacesAndMoreEntriesAdd)
{
	Feed(1, Entry(3, 500, 60) + Entry(31, 501, 60) + Entry(0, 502, 60));
	// Slots 31 and 0 are ignored and not counted, leaving one of three.
	EXPECT_EQ(timers.ItemTimerCount, 1);
	EXPECT_EQ(timers.ItemTimers[3].ItemId, 500);
	Feed(2, Entry(30, 503, 10) + "\x05\x01"); // a cut entry stays unread
	EXPECT_EQ(timers.ItemTimerCount, 2);
	EXPECT_EQ(timers.ItemTimers[5].ItemId, 0);
	Feed(1, Entry(7, 504, 5));
	EXPECT_EQ(timers.ItemTimerCount, 1);
	EXPECT_EQ(timers.ItemTimers[3].ItemId, 0);
}

TEST_F(ItemTimersTest, EveryEntryRaisesTheCountUpToItsByte)
{
	Feed(2, Entry(4, 600, 100) + Entry(4, 601, 50));
	// The count follows entries, not occupied slots: both went to slot 4.
	EXPECT_EQ(timers.ItemTimerCount, 2);
	EXPECT_EQ(timers.ItemTimers[4].ItemId, 601);
	for (int i = 0; i < 300; ++i)
		Feed(2, Entry(4, 602, 100));
	// 2 + 300 would be 302; the count stops at 255 and does not wrap.
	EXPECT_EQ(timers.ItemTimerCount, 255);
	Feed(2, Entry(4, 0, 0)); // emptied, still taken
	EXPECT_EQ(timers.ItemTimerCount, 255);
	EXPECT_EQ(timers.ItemTimers[4].ItemId, 0);
}

TEST_F(ItemTimersTest, TheCountdownRunsOnceASecondAndStopsAtZero)
{
	Feed(1, Entry(1, 700, 10) + Entry(2, 701, 2000000));
	timers.TickItemTimers(1000.0); // the first call only starts the second
	timers.TickItemTimers(1000.0 + 0.5 * kSecond);
	EXPECT_DOUBLE_EQ(timers.ItemTimers[1].Seconds, 10);
	timers.TickItemTimers(1000.0 + 4 * kSecond);
	// Four seconds came off in one call. The tolerance covers rounding of a tiny fraction added to
	// 1000 days.
	EXPECT_NEAR(timers.ItemTimers[1].Seconds, 6, 1e-3);
	// The result is exactly the cap, so the elapsed seconds are not taken off the capped value.
	EXPECT_DOUBLE_EQ(timers.ItemTimers[2].Seconds, TItemTimers::MaxSeconds);
	timers.TickItemTimers(1000.0 + 60 * kSecond);
	// 56 more seconds pass with 6 left; the rest is not carried below zero.
	EXPECT_DOUBLE_EQ(timers.ItemTimers[1].Seconds, 0);
}

} // namespace
} // namespace orvel
