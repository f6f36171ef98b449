// The running client with every window made, for starting minigames by their start message;
// the game still running at the end is ended.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "minigames/TSportManage.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"

namespace orvel::test {

class MinigameWindowTest : public WorldWindowTest {
protected:
	void TearDown() override
	{
		if (SportManage != nullptr) SportManage->EndSport();
	}
	static void Start(std::uint8_t game)
	{
		ASSERT_NE(SportManage, nullptr);
		const std::uint8_t start[] = { 57, 1, game, 0, 0, 0, 0 };
		SportManage->StartSport(start);
	}
	TStartupLoader loader;
};

} // namespace orvel::test
