// The battle manager's host as the running client makes it: the end of the player's battle
// lets the event that asked for it go on.
#include <memory>

#include <gtest/gtest.h>

#include "battle/TFightManage.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "shell/Managers.h"
#include "shell/ShellFightManage.h"

namespace orvel {
namespace {

TEST(FightManageHostEvents, TheBattleAnEventAskedForResumesItOnce)
{
	InstallShellFightManage(true);
	std::unique_ptr<ManagerObject> manager = MakeManager("TFightManage");
	ASSERT_NE(FightManage, nullptr);
	TEventManage events(false);
	EventManage = &events;
	const TFight fight;
	events.EventRunning = 1;
	events.PendingFight = &fight;
	events.WaitingServer = 1;
	FightManage->Host().ResumeWaitingEvent();
	EXPECT_EQ(events.WaitingServer, 0);
	EXPECT_EQ(events.NextResultDue, 1);
	EXPECT_EQ(events.PendingFight, nullptr);
	// A second battle that no event asked for asks the server for nothing.
	events.NextResultDue = 0;
	events.WaitingServer = 1;
	FightManage->Host().ResumeWaitingEvent();
	EXPECT_EQ(events.WaitingServer, 1);
	EXPECT_EQ(events.NextResultDue, 0);
	EventManage = nullptr;
	manager.reset();
	InstallShellFightManage(false);
}

} // namespace
} // namespace orvel
