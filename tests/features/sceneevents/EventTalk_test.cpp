// The talk lines of an event in a small world: the speaking NPC and the player face each
// other in the talk pose, except while the player gathers from that NPC.
#include <gtest/gtest.h>

#include <vector>

#include "EventWorldTest.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFTalk.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

class EventTalkTest : public EventWorldTest {
protected:
	void SetUp() override
	{
		EventWorldTest::SetUp();
		test::WriteTable(dir, TFTalk::Spec, std::vector<rTalkRec> { { 10003, "Hello there" } });
		ASSERT_TRUE(talk.ReadFile());
		FTalk = &talk;
	}
	void TearDown() override
	{
		FTalk = nullptr;
		EventWorldTest::TearDown();
	}
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	TFTalk talk;
};

TEST_F(EventTalkTest, TheTalkPoseWaitsWhileThePlayerGathers)
{
	TMapNpc &npc = MapNpc.Make(2);
	npc.MapX = 140; // to the right of the player
	npc.MapY = 100;
	Player->MapX = 100;
	Player->MapY = 100;
	for (const std::uint8_t gathering : { 0, 1 }) {
		Player->Collecting = gathering;
		Player->Motion = 21;
		Player->ActionCode = 21;
		rEventResult r;
		r.Kind = 1;
		r.Op = 3; // the NPC of slot 2 speaks line 10003
		r.P1 = 2;
		r.P2 = 2;
		r.P3 = 10003;
		events.RevResult(r);
		EXPECT_EQ(events.NpcLine, "Hello there");
		EXPECT_EQ(Player->ActionCode, gathering != 0 ? 21 : 8) << int(gathering);
	}
}

} // namespace
} // namespace orvel
