// The scene events' story results in the running client: an event's result records reach
// the story-scene player through the installed port, and the player's story host marks the
// local player as in the scene while it plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFTalk.h"
#include "features/events/Yorva_AVG.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_TalkVariants.h"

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
	void Story(std::uint16_t control, std::uint8_t p2, std::int32_t value, std::uint16_t p3 = 0)
	{
		rEventResult r;
		r.Kind = 25;
		r.P1 = control;
		r.P2 = p2;
		r.Value = value;
		r.P3 = p3;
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

// Where the player's actor stands, and which controls leave the event waiting for the
// scene: a pause or shake waits for its end, a leave of an actor not in the scene goes on
// at once, an effect of no kind waits for a click, a pointer group past 255 is an error.
TEST_F(StoryScenesTest, ActorsStandBySlotAndTimedControlsHoldTheEvent)
{
	ASSERT_NE(EventManage, nullptr);
	ASSERT_NE(AvgManage, nullptr);
	Story(1, 0, 3);
	struct Place {
		std::int32_t value;
		std::uint16_t slot;
		std::int32_t x;
	};
	for (const Place &c : { Place { 0, 2, 400 }, Place { 250, 2, 250 }, Place { 0, 4, 600 } }) {
		Story(5, 1, c.value, c.slot);
		const TAvgHuman &actor = AvgManage->Actor(c.slot);
		EXPECT_TRUE(actor.Shown) << c.slot;
		EXPECT_EQ(actor.SlotX, c.x) << c.value;
		EXPECT_EQ(actor.SlotY, 571);
		EXPECT_EQ(EventManage->NextResultDue, 1);
	}
	Story(8, 2, 0); // a pause of 1,000 ms
	EXPECT_TRUE(AvgManage->WaitTimerOn());
	EXPECT_EQ(EventManage->NextResultDue, 0);
	headless.AdvanceTime(999);
	AvgManage->UpdateTimers();
	EXPECT_EQ(EventManage->NextResultDue, 0);
	headless.AdvanceTime(2);
	AvgManage->UpdateTimers();
	EXPECT_FALSE(AvgManage->WaitTimerOn());
	EXPECT_EQ(EventManage->NextResultDue, 1);
	Story(9, 3, 0, 777); // no actor shows NPC 777
	EXPECT_EQ(EventManage->NextResultDue, 1);
	Story(8, 5, 0);
	EXPECT_FALSE(AvgManage->ShakeTimerOn());
	EXPECT_EQ(EventManage->NextResultDue, 0);
	Story(12, 1, 1256);
	EXPECT_EQ(EventManage->NextResultDue, 1);
	AvgManage->StopStory(true);
}

// A story line the player speaks waits for its click in the story box, marking the actor
// place it names (at most 255); a prepared story scene starts only for P2 1, and one the
// pack lacks is told in the dialogue box and lets the event go on at once.
TEST_F(StoryScenesTest, ThePlayersStoryLineAndThePreparedScenes)
{
	ASSERT_NE(EventManage, nullptr);
	ASSERT_NE(AvgManage, nullptr);
	test::WriteTable(dir, TFTalk::Spec, std::vector<rTalkRec> { { 10003, "I came by the river." } });
	TFTalk talk;
	ASSERT_TRUE(talk.ReadFile());
	TFTalk *const kept = FTalk;
	FTalk = &talk;
	auto box = std::make_unique<TAvgMsgForm>(nullptr);
	auto main = std::make_unique<TJarvo_TalkMsgFormPlus>(nullptr);
	TalkBoxes().Story = box.get();
	TalkBoxes().MainDialogue = main.get();
	EventManage->NpcLine = "old";
	EventManage->SpeakingNpc = 4;
	rEventResult line;
	line.Kind = 24;
	line.Op = 1;
	line.P1 = 10003;
	line.P3 = 300;
	EventManage->NextResultDue = 1;
	EventManage->RevResult(line);
	EXPECT_EQ(EventManage->NextResultDue, 0);
	EXPECT_TRUE(EventManage->NpcLine.empty());
	EXPECT_EQ(EventManage->SpeakingNpc, 0);
	EXPECT_EQ(EventManage->PlayerLine, "I came by the river.");
	EXPECT_TRUE(box->Visible);
	EXPECT_EQ(box->FaceNumber, 254); // place 255
	box->Hide();
	line.Op = 3; // no such speaker: only the reset
	EventManage->PlayerLine = "before";
	EventManage->RevResult(line);
	EXPECT_TRUE(EventManage->PlayerLine.empty());
	EXPECT_FALSE(box->Visible);

	rEventResult cg;
	cg.Kind = 31;
	cg.Value = 5;
	cg.P2 = 0;
	EventManage->NextResultDue = 0;
	EventManage->RevResult(cg);
	headless.GetLoop().RunPending();
	EXPECT_EQ(EventManage->NextResultDue, 0); // waits for a click
	EXPECT_FALSE(main->Visible);
	cg.P2 = 1;
	EventManage->RevResult(cg);
	headless.GetLoop().RunPending();
	EXPECT_EQ(EventManage->NextResultDue, 1);
	EXPECT_TRUE(main->Visible); // the missing scene is told in the dialogue box
	TalkBoxes().Story = nullptr;
	TalkBoxes().MainDialogue = nullptr;
	FTalk = kept;
}

} // namespace
} // namespace orvel
