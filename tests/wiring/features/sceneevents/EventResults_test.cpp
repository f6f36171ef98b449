// The event results that act on the scene in the running client: a result that sets a map
// NPC's show state reaches the NPC through the installed event host, as 22/1 would.
#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class EventResultsWiringTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		Player = &own;
	}
	void TearDown() override
	{
		MapNpc.FreeAll();
		Player = nullptr;
	}
	TPlayer own;
};

TEST_F(EventResultsWiringTest, AShowStateResultSetsTheNpcsState)
{
	ASSERT_NE(EventManage, nullptr);
	TMapNpc &npc = MapNpc.Make(3);
	npc.SceneFlag = 0;
	for (const std::int32_t value : { 2, 0x104 }) { // only the value's low byte is the state
		rEventResult r;
		r.Kind = 0;
		r.Op = 3;
		r.P1 = 3;
		r.P2 = 5;
		r.Value = value;
		EventManage->RevResult(r);
		EXPECT_EQ(npc.SceneFlag, value & 0xFF);
		EXPECT_EQ(EventManage->NextResultDue, 1);
	}
}

} // namespace
} // namespace orvel
