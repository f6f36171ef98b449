// The scene events' story results in the running client: an event's result records reach
// the story-scene player through the installed port, and the player's story host marks the
// local player as in the scene while it plays.
#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/events/Yorva_AVG.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class StoryScenesTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		Player = &own;
	}
	void TearDown() override
	{
		Player = nullptr;
	}
	// One story-control result (kind 25) as the server's event sends it.
	void Story(std::uint16_t control, std::uint8_t p2, std::int32_t value)
	{
		rEventResult r;
		r.Kind = 25;
		r.P1 = control;
		r.P2 = p2;
		r.Value = value;
		EventManage->RevResult(r);
	}
	TPlayer own;
};

TEST_F(StoryScenesTest, AnEventsStoryOpensAndClosesOnThePlayer)
{
	ASSERT_NE(EventManage, nullptr);
	ASSERT_NE(AvgManage, nullptr);
	Story(1, 0, 3); // open scene 3
	EXPECT_TRUE(AvgManage->Active());
	EXPECT_EQ(Player->InStoryScene, 1);
	Story(2, 2, 0); // close in mode 2: the scene holds
	EXPECT_TRUE(AvgManage->Active());
	EXPECT_EQ(Player->InStoryScene, 1);
	AvgManage->StopStory(true);
	EXPECT_FALSE(AvgManage->Active());
	EXPECT_EQ(Player->InStoryScene, 0);
	Story(1, 0, 3);
	Story(2, 0, 0); // a plain close ends it at once
	EXPECT_FALSE(AvgManage->Active());
	EXPECT_EQ(Player->InStoryScene, 0);
}

} // namespace
} // namespace orvel
