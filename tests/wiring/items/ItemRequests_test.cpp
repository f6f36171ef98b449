// Item requests of the running client: the minigame menu (the server's offer 23/254 lists
// in the item model's dialogue box the games whose mark flags the player holds, and the line chosen
// sends the code of the game shown on it, 23/155), the tactics bag's cells (23/114, 116) and
// the server's warehouse and consignment lists (23/43 to 45, 23/60 to 62).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/travel/TMagicMap.h"
#include "items/Hobra_Equip.h"
#include "items/Kestu_ThingLists.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/TextCodec.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "wiring/SignedInSessionTest.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/SessionChecks.h"

namespace orvel {
namespace {

rMarkRec Mark(std::uint16_t id, std::uint16_t flag)
{
	rMarkRec r;
	r.Id = id;
	r.FlagNo = flag;
	return r;
}

class ItemRequestsTest : public test::SignedInSessionTest {
protected:
	void SetUp() override
	{
		// The robot game (first in the menu), the whack-a-mole (sixth), the bees (a mark
		// without a flag) and the ice cream (its flag not held).
		test::WriteTable<rMarkRec>(dir, TFMark::Spec,
		    std::vector<rMarkRec> { Mark(50023, 30), Mark(11001, 31), Mark(13075, 0), Mark(12003, 32) });
		rItemRec herb, sword;
		herb.Id = kHerb;
		herb.Kind = 9; // stacks
		sword.Id = kSword;
		sword.Kind = 1; // one to a slot
		for (rItemRec *r : { &herb, &sword }) {
			r->Class = 1;
			r->BagCellsAcross = 1;
			r->BagCellsDown = 1;
		}
		test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { herb, sword });
		SignIn();
	}
	// One hook counts the handled kind-23 messages: a hook stays installed for the session.
	void Push(const std::string &body)
	{
		if (!hooked) {
			hooked = true;
			net::FConnect->Receiver().Registry().AddHook(
			    23, net::HookStage::After, [this](net::BodyReader &) { ++handled; });
		}
		const std::uint64_t before = handled;
		server.SendBody(body);
		ASSERT_TRUE(Until([&] { return handled > before; }));
		headless.RunFrames(2);
	}
	bool hooked = false;
	std::uint64_t handled = 0;
	static constexpr std::uint16_t kHerb = 30001, kSword = 30002;
};

TEST_F(ItemRequestsTest, TheChosenLineSendsTheCodeOfItsGame)
{
	Player->SetMarkFlag(30, 1);
	Player->SetMarkFlag(31, 1);
	Push("\x17\xFE");
	auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(box, nullptr);
	ASSERT_TRUE(box->Visible);
	EXPECT_FALSE(TalkBoxes().MainDialogue->Visible) << "the main dialogue box stays free";
	std::string shown;
	for (const std::string &line : box->Lines)
		shown += line;
	EXPECT_NE(shown.find(platform::Utf8ToBig5("請問要玩哪一種小遊戲")), std::string::npos);
	ASSERT_EQ(box->ChoiceList->GetCount(), 2);
	EXPECT_EQ(box->ChoiceList->GetItem(0), platform::Utf8ToBig5("打倒機器人"));
	EXPECT_EQ(box->ChoiceList->GetItem(1), platform::Utf8ToBig5("打地鼠"));
	box->TakeChoice(1);
	EXPECT_TRUE(Received("\x17\x9B\x03")) << "the whack-a-mole's code, not the second game of the table";
}

// With no game's flag held the box still opens, with nothing to choose.
TEST_F(ItemRequestsTest, AnEmptyMenuStillOpensTheBox)
{
	Push("\x17\xFE");
	auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(box, nullptr);
	EXPECT_TRUE(box->Visible);
	EXPECT_EQ(box->ChoiceList->GetCount(), 0);
}

// The warehouse's load takes whole 7-byte records into their slots (none past 50), its add
// (a byte count) tops up a stack before a free slot; the consignment list has 10 slots,
// its add (a word count) drops what finds no slot, and its clear empties a slot.
TEST_F(ItemRequestsTest, TheServersWarehouseAndConsignmentListsReachThePlayer)
{
	TPlayerItems &lists = Items().Lists();
	const auto ware = [&](int slot) { return *lists.List(TThingList::Ware, slot); };
	const auto sale = [&](int slot) { return *lists.List(TThingList::Sale, slot); };
	const auto u16 = [](std::uint16_t v) { return std::string { char(v & 0xFF), char(v >> 8) }; };
	Push(std::string { 23, 43 } + std::string { 1 } + u16(kHerb) + std::string { 4, 0, 0, 0 } + std::string { 2 }
	    + u16(kSword) + std::string { 1, 7, 0, 2 } + std::string { 51 } + u16(kHerb) + std::string { 9, 0, 0, 0 }
	    + std::string { 3 });
	EXPECT_EQ(ware(1).ItemId, kHerb);
	EXPECT_EQ(ware(1).Count, 4);
	EXPECT_EQ(ware(2).ItemId, kSword);
	EXPECT_EQ(ware(2).Damage, 7);
	EXPECT_EQ(ware(2).ForgeLevel, 2);
	EXPECT_EQ(ware(3).Count, 0);
	Push(std::string { 23, 44 } + u16(kHerb) + std::string { 60, 0, 0, 0 });
	EXPECT_EQ(ware(1).Count, 50);
	EXPECT_EQ(ware(3).ItemId, kHerb);
	EXPECT_EQ(ware(3).Count, 14);
	Push(std::string { 23, 45, 1 });
	EXPECT_EQ(ware(1).Count, 0);
	EXPECT_EQ(ware(3).Count, 14);

	Push(std::string { 23, 61, 10 } + u16(kSword) + std::string { 1, 0, 0, 0 } + std::string { 11 } + u16(kSword)
	    + std::string { 1, 0, 0, 0 });
	EXPECT_EQ(sale(10).ItemId, kSword);
	EXPECT_EQ(lists.List(TThingList::Sale, 11), nullptr);
	Push(std::string { 23, 60 } + u16(kSword) + u16(12) + std::string { 5, 0, 0 });
	for (int slot = 1; slot <= 9; ++slot) {
		EXPECT_EQ(sale(slot).ItemId, kSword) << slot;
		EXPECT_EQ(sale(slot).Count, 1) << slot;
		EXPECT_EQ(sale(slot).Damage, 5) << slot;
	}
	Push(std::string { 23, 62, 10 });
	EXPECT_EQ(sale(10).Count, 0);
	EXPECT_EQ(sale(9).Count, 1);
}

// A put keeps the receiving cell a take-out set; a take-out clears both.
TEST_F(ItemRequestsTest, TheTacticsBagCellsAreClearedByTheirRequests)
{
	TEquipManage &equip = Items().Equip();
	equip.BagSlot = 5;
	equip.SlotA = 4;
	equip.SlotB = 8;
	net::FConnect->SendMessage(23, 114, 0);
	EXPECT_TRUE(Received("\x17\x72\x05\x04"));
	EXPECT_EQ(equip.SlotA, 0);
	EXPECT_EQ(equip.SlotB, 8);
	equip.SlotA = 3;
	net::FConnect->SendMessage(23, 116, 0);
	EXPECT_TRUE(Received("\x17\x74\x08\x03"));
	EXPECT_EQ(equip.SlotA, 0);
	EXPECT_EQ(equip.SlotB, 0);
}

// The magic map's two answers through the running client: 23/168 wears the bag item the
// map was used from, 23/169 frees its cell only while it carries the map's lock 16.
TEST_F(ItemRequestsTest, TheMagicMapsAnswersWearTheItemAndFreeItsCell)
{
	TThing &thing = Items().Lists().Bag(4);
	thing.ItemId = 34163;
	thing.Count = 1;
	Push(std::string { 23, char(168), 0, 1, 4 } + std::string { 30, 0, 0, 0 });
	EXPECT_EQ(Items().Lists().Bag(4).Damage, 30);
	Items().Lists().SlotState(4).LockCode = 19;
	Push(std::string { 23, char(169), 4 });
	EXPECT_EQ(Items().Lists().SlotState(4).LockCode, 19) << "another window's lock stays";
	Items().Lists().SlotState(4).LockCode = 16;
	Push(std::string { 23, char(169), 4 });
	EXPECT_EQ(Items().Lists().SlotState(4).LockCode, 0);
}

// The magic map asks the running client's player and map: a team, an open stall, a house
// map and a map without teleports each refuse the opening with their notice and leave the
// cell free; on an open
// map it opens and locks the cell; a destination on the player's own map is refused and
// nothing goes out; closing the window frees the cell.
TEST_F(ItemRequestsTest, TheMagicMapRefusesByThePlayersStateAndMap)
{
	ASSERT_NE(MagicMap, nullptr);
	TThing &thing = Items().Lists().Bag(4);
	thing.ItemId = 34163;
	thing.Count = 1;
	const std::uint16_t map = Player->MapNo;
	struct Case {
		const char *notice;
		std::uint8_t team, stall;
		std::uint16_t map;
	};
	for (const Case &c : { Case { "Can't do in team", 1, 0, map }, Case { "Using stall now", 0, 1, map },
	         Case { "Not available", 0, 0, 63501 }, Case { "Not available", 0, 0, 10004 } }) {
		test::ClearQueuedNotices();
		Player->TeamState = c.team;
		Player->ItemStallOpen = c.stall;
		Player->MapNo = c.map;
		MagicMap->OpenForItem(4, 1);
		EXPECT_TRUE(test::NoticeQueued(c.notice)) << c.notice;
		EXPECT_FALSE(MagicMap->Visible) << c.notice;
		EXPECT_EQ(Items().Lists().SlotState(4).LockCode, 0) << c.notice;
	}
	Player->TeamState = 0;
	Player->ItemStallOpen = 0;
	Player->MapNo = 12100; // Fish Village's own map
	MagicMap->OpenForItem(4, 1);
	ASSERT_TRUE(MagicMap->Visible);
	EXPECT_EQ(Items().Lists().SlotState(4).LockCode, 16);
	test::ClearQueuedNotices();
	MagicMap->DestClick(1);
	EXPECT_TRUE(test::NoticeQueued("Same map"));
	EXPECT_FALSE(TalkBoxes().MainDialogue->Visible) << "no question is asked";
	MagicMap->CloseButton->OnMouseUp();
	EXPECT_FALSE(MagicMap->Visible);
	EXPECT_EQ(Items().Lists().SlotState(4).LockCode, 0);
	headless.RunFrames(3);
	EXPECT_FALSE(server.WaitForBody([](std::string_view b) { return b.size() >= 2 && b[0] == 23 && b[1] == 89; },
	    scripted::Millis(1)))
	    << "no item use went out";
	Player->MapNo = map;
}

} // namespace
} // namespace orvel
