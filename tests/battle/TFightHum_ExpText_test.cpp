// The experience text over a fighter lasts exactly 2000 ms.
#include <gtest/gtest.h>

#include "battle/TFightHum.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

TEST(FighterExpTextTest, TheTextGoesTwoSecondsAfterTheGain)
{
	platform::FakeClock clock { 50000 };
	platform::SetClock(&clock);
	TFightHum fighter(1);
	fighter.ExpGainAmount = 120;
	fighter.ExpGainShown = 1;
	fighter.ExpGainTick = clock.TickCount();
	const struct {
		std::uint32_t after;
		std::uint8_t shown;
	} steps[] = { { 0, 1 }, { 1999, 1 }, { 1, 0 }, { 5000, 0 } };
	for (const auto &s : steps) {
		clock.Advance(s.after);
		fighter.DrawExpText(0, 0);
		EXPECT_EQ(fighter.ExpGainShown, s.shown) << s.after;
	}
	platform::SetClock(nullptr);
}

} // namespace
} // namespace orvel
