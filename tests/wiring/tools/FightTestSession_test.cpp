// The fight test panel in the running client, against the scripted server: the equipment
// window's victory-medal hand-over stores the medal's slot in the panel, its OK sends
// 23/106 with the outcome and the slot and its Cancel clears the slot; a battle-only item's
// question keeps its slot in the panel until its Cancel. An item pair result (23/82) marks
// its bag slot and tells it; one cut short or past the bag marks and tells nothing and is
// noted as a failing handler. The item list window's row drops one piece through the
// inventory.
#include <cstdint>
#include <string>
#include <vector>

#include "actors/Kestu_Player.h"
#include "items/windows/ItemWindowHost.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "sample_server/SampleItems.h"
#include "tools/Hobra_DebugGetItem.h"
#include "tools/Hobra_FightForm1.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/SessionChecks.h"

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
		return test::ServerReceived(headless, server, bytes);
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

TEST_F(FightTestSessionTest, OnlyAWholeItemPairResultMarksItsSlot)
{
	scripted::ScriptedServer server;
	Enter(server);
	auto *notice = dynamic_cast<TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	ASSERT_NE(notice, nullptr);
	notice->ClearQueue();
	ASSERT_NE(net::FConnect, nullptr);
	const std::uint64_t failed = net::FConnect->Receiver().FailedCount();
	// Cut short (no pair byte, no slot) or past the bag's 50 slots; then a whole one for slot 7,
	// which arrives after them all.
	for (const char *body : { "17 52 06", "17 52", "17 52 33 11", "17 52 07 A3" })
		server.SendBody(test::Hex(body));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Items().Lists().Bag(7).AttrA == 0xA3; }));
	EXPECT_EQ(Items().Lists().Bag(6).AttrA, 0);
	EXPECT_EQ(net::FConnect->Receiver().FailedCount(), failed + 3) << "each bad one noted as a failing handler";
	std::vector<std::string> told;
	for (std::uint8_t i = 1; i <= notice->QueueCount; ++i)
		told.push_back(notice->Queue[i].Text);
	ASSERT_EQ(told.size(), 1u) << "only the whole result is told";
	EXPECT_TRUE(told[0].ends_with(" ]  -2  3")) << told[0];
}

// The item list window's row drops one piece of its item from the inventory slot that holds
// it, through the inventory's own drop and its question; a row whose item is 0 or not held
// does nothing.
TEST_F(FightTestSessionTest, AnItemListRowDropsOnePieceFromItsInventorySlot)
{
	struct Case {
		const char *name;
		std::uint16_t item;
		bool drops;
	};
	const std::vector<Case> cases {
		{ "held in inventory slot 7", sample::SampleRedHerb, true },
		{ "not held", 3333, false },
		{ "item number 0", 0, false },
	};
	scripted::ScriptedServer server;
	Enter(server);
	server.SendBody(sample::SampleBagBody({ { 7, sample::SampleRedHerb, 5 } }));
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.RunFrames(1); }, [] { return Items().Lists().Bag(7).ItemId == sample::SampleRedHerb; }));
	ASSERT_NE(ThingMenu, nullptr);
	THobra_ThingMenu &menu = *ThingMenu;
	menu.List->AddItem("row");
	menu.Show();
	// The inventory asks in the second dialogue box.
	auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(box, nullptr);
	for (const Case &k : cases) {
		SCOPED_TRACE(k.name);
		menu.ItemNos[0] = k.item;
		const std::size_t before = server.Bodies().size();
		// The list's click on its first row.
		menu.List->OnClick(0);
		headless.RunFrames(2);
		EXPECT_EQ(box->Visible && box->OnOk != nullptr, k.drops) << "the inventory's drop question";
		if (k.drops) {
			// OK drops one piece of slot 7 (23/3).
			box->ClickOk();
			EXPECT_TRUE(Received(server, "17 03 07 01 00 00 00"));
			continue;
		}
		headless.RunFrames(3);
		const std::vector<std::string> bodies = server.Bodies();
		for (std::size_t i = before; i < bodies.size(); ++i)
			EXPECT_FALSE(bodies[i].starts_with("\x17\x03")) << test::ToHex(bodies[i]);
	}
}

} // namespace
} // namespace orvel
