// An ended minigame that repeats its result: once the first result has gone out, every
// further frame sends it again, and the server's end (EndSport) stops it; a send still
// waiting for its pause when the end comes never goes out.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel::test {

inline void ExpectResultEveryFrameUntilTheEnd(
    NeutralSportHost &host, TSportManage &manage, const std::function<void()> &frame, int maxFrames = 400)
{
	for (int f = 0; f < maxFrames && host.Count("Send 57/1") == 0; ++f)
		frame();
	const int first = host.Count("Send 57/1");
	ASSERT_GE(first, 1) << "no result";
	constexpr int kFrames = 10;
	for (int f = 0; f < kFrames; ++f)
		frame();
	EXPECT_EQ(host.Count("Send 57/1"), first + kFrames);
	manage.EndSport();
	host.Advance(500);
	EXPECT_EQ(host.Count("Send 57/1"), first + kFrames);
}

} // namespace orvel::test
