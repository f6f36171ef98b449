// The battle field's clock as the running client answers it: the structures' hit and blast
// times are milliseconds, so the frame time must move in them.
#include <gtest/gtest.h>

#include "battle/FightFieldParts.h"
#include "platform/Clock.h"
#include "shell/ShellBattleField.h"

namespace orvel {
namespace {

TEST(FightFieldHostClock, TheFrameTimeCountsMilliseconds)
{
	platform::FakeClock clock;
	platform::SetClock(&clock);
	const double before = ShellFightFieldHost().FrameTime();
	clock.Advance(500); // a structure hit's show time
	EXPECT_NEAR(ShellFightFieldHost().FrameTime() - before, 500.0, 0.01);
	platform::SetClock(nullptr);
}

} // namespace
} // namespace orvel
