// A fixture with the event manager in a small world: the fake clock, the recording host,
// the local player and the character manager with its scene ready.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "RecordingEventHost.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "platform/Clock.h"

namespace orvel {

class EventWorldTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		SetEventHost(&host);
		player = std::make_unique<TPlayer>();
		Player = player.get();
		manage = std::make_unique<THumManage>();
		HumManage = manage.get();
		HumManage->SceneReady = 1;
		EventManage = &events;
	}
	void TearDown() override
	{
		MapNpc.FreeAll();
		EventManage = nullptr;
		HumManage = nullptr;
		Player = nullptr;
		SetEventHost(nullptr);
		platform::SetClock(nullptr);
	}
	platform::FakeClock clock { 1000 };
	RecordingEventHost host;
	TEventManage events { false };
	std::unique_ptr<TPlayer> player;
	std::unique_ptr<THumManage> manage;
};

} // namespace orvel
