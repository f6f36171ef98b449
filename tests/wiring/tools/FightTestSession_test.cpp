// The fight test panel in the running client, against the scripted server: the equipment
// window's victory-medal hand-over stores the medal's slot in the panel, its OK sends
// 23/106 with the outcome and the slot and its Cancel clears the slot; a battle-only item's
// question keeps its slot in the panel until its Cancel.
#include <string>

#include "actors/Kestu_Player.h"
#include "items/windows/ItemWindowHost.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "tools/Hobra_FightForm1.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class FightTestSessionTest : public test::WorldWindowTest {
protected:
	~FightTestSessionTest() override { net::MaySend = 0; }
	void Enter(scripted::ScriptedServer &server)
	{
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
		ASSERT_TRUE(
		    test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Player != nullptr && Player->Id == 1; }));
		ASSERT_NE(FightForm1, nullptr);
	}
	bool Received(scripted::ScriptedServer &server, const char *hex)
	{
		const std::string bytes = test::Hex(hex);
		return test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] {
			    return server.WaitForBody([&](std::string_view b) { return b == bytes; }, scripted::Millis(1))
			        .has_value();
		    });
	}
	TStartupLoader loader;
};

TEST_F(FightTestSessionTest, TheEquipmentWindowsMedalGoesThroughThePanel)
{
	scripted::ScriptedServer server;
	Enter(server);
	ItemWindowHost &host = *ItemWindows().Host;
	EXPECT_TRUE(host.HandTo(ItemHandOff::VictoryMedal, 3, 0)); // asked: the slot waits
	EXPECT_EQ(FightForm1->PendingItemSlot, 3);
	EXPECT_FALSE(FightForm1->Visible);
	host.HandTo(ItemHandOff::VictoryMedal, 3, 1); // OK
	EXPECT_TRUE(Received(server, "17 6A 01 03"));
	EXPECT_EQ(FightForm1->PendingItemSlot, 3);
	host.HandTo(ItemHandOff::VictoryMedal, 0, 0); // Cancel
	EXPECT_EQ(FightForm1->PendingItemSlot, 0);
}

TEST_F(FightTestSessionTest, ABattleItemsQuestionKeepsItsSlotInThePanel)
{
	scripted::ScriptedServer server;
	Enter(server);
	ItemWindowHost &host = *ItemWindows().Host;
	EXPECT_TRUE(host.HandTo(ItemHandOff::BattleItemAsk, 7, 34397));
	EXPECT_EQ(FightForm1->PendingItemSlot, 7);
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	ASSERT_TRUE(box->OnOk && box->OnCancel);
	box->OnOk(); // the use goes to the inventory's own rules; the slot stays
	EXPECT_EQ(FightForm1->PendingItemSlot, 7);
	box->OnCancel();
	EXPECT_EQ(FightForm1->PendingItemSlot, 0);
	EXPECT_FALSE(host.HandTo(ItemHandOff::BattleItemAsk, 0, 34397)); // no slot to keep
}

} // namespace
} // namespace orvel
