// The server's refusal of an event (20/20) as the running client shows it: the dispatcher
// hands it to the event manager, whose trigger picks the evening event named in the
// notice for 2,000 ms; a trigger with no such event shows nothing.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "features/sceneevents/Doska_EventManage.h"
#include "net/Kestu_Connect.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class EventRefusalTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	// The notice box's newest queued text and its time, "" when none is queued.
	static std::string Notice()
	{
		const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
		if (box == nullptr || box->QueueCount == 0) return {};
		const NoticeEntry &newest = box->Queue[box->QueueCount];
		return newest.Text + ":" + std::to_string(newest.DurationMs);
	}
	TStartupLoader loader;
};

TEST_F(EventRefusalTest, TheTriggerNamesTheRefusedEvent)
{
	ASSERT_NE(net::FConnect, nullptr);
	ASSERT_NE(EventManage, nullptr);
	struct Case {
		std::uint16_t npc, door;
		const char *notice; // "text:ms", "" for none
	} cases[] = {
		{ 1, 0, "" },
		{ 4, 0, "Group PVP on Sun 7:00 to 9:00 PM:2000" },
		{ 0, 8, "Sun/Wed/Fri evening events are held 7 to 9 PM:2000" },
	};
	ASSERT_NE(dynamic_cast<TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice), nullptr);
	for (const Case &c : cases) {
		static_cast<TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice)->ClearQueue();
		EventManage->TriggerNpc = c.npc;
		EventManage->TriggerDoor = c.door;
		net::FConnect->ReceiveMessage(20, std::string(1, '\x14'));
		EXPECT_EQ(Notice(), c.notice) << c.npc << "/" << c.door;
	}
}

} // namespace
} // namespace orvel
