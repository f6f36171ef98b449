// An interface used with nothing installed is a wiring fault that shows: the test build
// stops with the interface's name; a fallback or an installed one answers instead.
#include <stdexcept>

#include <gtest/gtest.h>

#include "base/Installed.h"

namespace orvel::base {
namespace {

struct Probe {
	int answer = 0;
};

TEST(Installed, TheInstalledOneAnswersBeforeTheFallback)
{
	Installed<Probe> slot { "Probe" };
	Probe fallback { 1 }, current { 2 };
	slot.SetFallback(&fallback);
	EXPECT_EQ(slot.Get().answer, 1);
	slot.Set(&current);
	EXPECT_EQ(slot.Get().answer, 2);
	slot.Set(nullptr);
	EXPECT_EQ(slot.Get().answer, 1);
}

#ifndef NDEBUG
TEST(InstalledDeathTest, NothingInstalledStopsTheTestBuildNamingTheInterface)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	Installed<Probe> slot { "ProbeHost" };
	EXPECT_DEATH(slot.Get(), "nothing installed: ProbeHost");
}
#endif

TEST(Installed, AHarnessThatAsksForItGetsTheRunBuildsThrowInstead)
{
	Installed<Probe> slot { "ProbeHost" };
	ThrowWhenNothingInstalled(true);
	EXPECT_THROW(slot.Get(), std::logic_error);
	ThrowWhenNothingInstalled(false);
}

} // namespace
} // namespace orvel::base
