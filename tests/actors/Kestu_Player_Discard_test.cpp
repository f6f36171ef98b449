// Getting rid of worn items: the order of the refusals, the warnings in front of the
// question, the drops sent without asking, and Cancel sending nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FixtureTables.h"
#include "WalkingTestKit.h"
#include "data/DataTables.h"
#include "data/TFItem.h"

namespace orvel::test {
namespace {

// Each test calls one of the local player's Ask methods and then compares two records: the host's
// log of notices, questions and pending slots, and the messages caught by the sink. A question
// leaves its continuation in pendingOk, so a test answers OK by calling it. Item names and flags
// come from a small table that SetUp writes and reads back. The player starts with the sword in
// equipment slot 3 and look slot 2, and partner 1 wears one as well.
constexpr std::uint16_t kDiscardSword = 1001;
constexpr std::uint16_t kBound = 1002; // may not be discarded
constexpr std::uint16_t kAsking = 1003; // dropping always asks
constexpr std::uint16_t kTacticsBag = 25154;

class DiscardHost final : public RecordingWalkingHost {
public:
	// Goes into the same log as notices and questions, so one comparison covers both what was
	// reported and its order.
	void SetPendingEquip(std::uint8_t slot, std::uint8_t partnerSlot) override
	{
		log.push_back("pending " + std::to_string(slot) + " " + std::to_string(partnerSlot));
	}
};

class DiscardTest : public WalkingTest {
protected:
	void SetUp() override
	{
		WalkingTest::SetUp();
		SetWalkingHost(&rid);
		std::vector<rItemRec> items;
		// Flag 0x80 forbids discarding and 0x01 forces the question. The names are built from the
		// ids, which is why the expected texts contain Item1001 or Item25154.
		for (auto [id, flags] : { std::pair<std::uint16_t, std::uint16_t> { kDiscardSword, 0 }, { kBound, 0x80 },
		         { kAsking, 0x01 }, { kTacticsBag, 0 } }) {
			rItemRec r;
			r.Id = id;
			r.Name = "Item" + std::to_string(id);
			r.Flags = flags;
			items.push_back(r);
		}
		WriteTable(folder.Dir(), TFItem::Spec, items);
		ASSERT_TRUE(table.ReadFile());
		FItem = &table;
		// Level 30 and the online time reached keep both warnings away, so a test that wants one
		// changes a single field.
		Player->Level = 30;
		Player->OnlineTimeReached = 1;
		Player->EquipSlotAt(3).ItemId = kDiscardSword;
		Player->LookSlotAt(2).ItemId = kDiscardSword;
		Player->AddPartnerQuiet(1, 500);
		// Slot and number are both 1, so the partner argument 1 fits either reading.
		Player->PartnerSlot[1]->PartnerNo = 1;
		Player->PartnerSlot[1]->PartnerInUse = 1;
		Player->PartnerSlot[1]->EquipSlotAt(3).ItemId = kDiscardSword;
	}
	void TearDown() override
	{
		// The table is a member of the fixture and dies with it, so the global pointer must not
		// outlive the test.
		FItem = nullptr;
		WalkingTest::TearDown();
	}
	std::vector<std::string> Log() const { return rid.log; }
	// An empty log gives an empty text, because back() on an empty vector is undefined.
	std::string LastLog() const { return rid.log.empty() ? std::string() : rid.log.back(); }

	DiscardHost rid;
	TableFolder folder;
	TFItem table;
};

const std::string kQuestion = "ask Want #RItem1001/#R to be destroyed?";

TEST_F(DiscardTest, TheFloorTakesAtMost255Items)
{
	rid.groundItems = 255;
	Player->AskDropEquipItem(3, 0);
	EXPECT_EQ(Log(), (std::vector<std::string> { "notice Max number of items on floor 1500" }));
	rid.log.clear();
	// With 254 items the plain sword goes without a question. The single 23/113 also shows that
	// the refused attempt before it sent nothing.
	rid.groundItems = 254;
	Player->AskDropEquipItem(3, 0);
	EXPECT_EQ(Sent(), (std::vector<std::string> { "23/113" }));
}

TEST_F(DiscardTest, InBattleADiscardIsRefusedAndADropDoesNothing)
{
	Player->FightState = 1;
	Player->AskDiscardEquipItem(3, 0);
	EXPECT_EQ(Log(), (std::vector<std::string> { "notice Can't remove equip now 2000" }));
	rid.log.clear();
	Player->AskDropEquipItem(3, 0);
	EXPECT_TRUE(Log().empty());
	EXPECT_TRUE(Sent().empty());
}

TEST_F(DiscardTest, AHouseMapRefusesDrops)
{
	Player->MapNo = 63600;
	Player->AskDropLookItem(2, 0);
	EXPECT_EQ(LastLog(), "notice Can't drop items in house 1500");
	EXPECT_TRUE(Sent().empty());
}

TEST_F(DiscardTest, DropsAskOrGoAtOnceByTheirCase)
{
	struct Case {
		const char *what;
		bool look;
		std::uint8_t level, online, forge;
		// In the worn slot, limit is stored in SocketItemId and lookItem in ModelItemId. A limit
		// of 5 makes a look item ask but lets equipment go at once.
		std::uint16_t item, limit, lookItem;
		std::string expect; // the question asked, empty when sent at once
	} cases[] = {
		{ "plain equipment", false, 30, 1, 0, kDiscardSword, 0, 0, "" },
		{ "a level-9 player", false, 9, 1, 0, kDiscardSword, 0, 0,
		    "ask Player LV below 10!Want #RItem1001/#R to be destroyed?" },
		{ "too little time online", false, 30, 0, 0, kDiscardSword, 0, 0,
		    "ask Lacking online time" + kQuestion.substr(4) },
		{ "the always-ask flag", false, 30, 1, 0, kAsking, 0, 0, "ask Want #RItem1003/#R to be destroyed?" },
		{ "a forged item", false, 30, 1, 2, kDiscardSword, 0, 0, kQuestion },
		{ "a look item with a limit", true, 30, 1, 0, kDiscardSword, 5, 0, kQuestion },
		{ "equipment with a limit", false, 30, 1, 0, kDiscardSword, 5, 0, "" },
		{ "a look override", false, 30, 1, 0, kDiscardSword, 0, 2000, kQuestion },
	};
	for (const Case &c : cases) {
		// Both records accumulate, so they are emptied before each case.
		rid.log.clear();
		sink.bodies.clear();
		Player->Level = c.level;
		Player->OnlineTimeReached = c.online;
		TEquip &slot = c.look ? Player->LookSlotAt(2) : Player->EquipSlotAt(3);
		slot.ItemId = c.item;
		slot.ForgeLevel = c.forge;
		slot.SocketItemId = c.limit;
		slot.ModelItemId = c.lookItem;
		if (c.look)
			Player->AskDropLookItem(2, 0);
		else
			Player->AskDropEquipItem(3, 0);
		if (c.expect.empty()) {
			EXPECT_EQ(Sent(), (std::vector<std::string> { c.look ? "23/13" : "23/113" })) << c.what;
			continue;
		}
		EXPECT_EQ(LastLog(), c.expect) << c.what;
		EXPECT_TRUE(Sent().empty()) << c.what;
		// Calling the continuation is the OK; until then nothing may have been sent.
		rid.pendingOk();
		EXPECT_EQ(Sent(), (std::vector<std::string> { c.look ? "23/13" : "23/113" })) << c.what;
		slot = TEquip(slot.Position);
	}
}

TEST_F(DiscardTest, APartnersDropGetsNoLevelWarningAndCarriesItsSlot)
{
	// Level 9 would bring the warning for the player's own item. Here the whole log is one pending
	// entry, slot 3 of partner 1, so no question was asked.
	Player->Level = 9;
	Player->AskDropEquipItem(3, 1);
	EXPECT_EQ(Log(), (std::vector<std::string> { "pending 3 1" }));
	EXPECT_EQ(Sent(), (std::vector<std::string> { "23/119" }));
}

TEST_F(DiscardTest, RefusalsOfTheItemItself)
{
	Player->EquipSlotAt(3).ItemId = kBound;
	Player->AskDiscardEquipItem(3, 0);
	EXPECT_EQ(LastLog(), "dialogue Can't discard 1500");
	Player->EquipSlotAt(4).ItemId = kTacticsBag;
	// With AttrH at 2 the bag counts as still filled and is refused.
	Player->EquipSlotAt(4).AttrH = 2;
	Player->AskDiscardEquipItem(4, 0);
	EXPECT_EQ(LastLog(), "dialogue Empty item firstItem25154 1500");
	rid.tradeSlot = 1;
	Player->AskDiscardEquipItem(3, 1);
	EXPECT_EQ(LastLog(), "notice Trading, can't equip 2000");
	EXPECT_TRUE(Sent().empty());
}

TEST_F(DiscardTest, ADiscardAsksAndCancelSendsNothing)
{
	Player->AskDiscardLookItem(2, 0);
	EXPECT_EQ(LastLog(), kQuestion);
	rid.pendingOk = nullptr; // Cancel
	EXPECT_TRUE(Sent().empty());
	EXPECT_EQ(Player->LookSlotAt(2).ItemId, kDiscardSword);
	// Only this second discard is confirmed, so the single 23/128 also shows that the cancelled
	// one stayed unsent.
	Player->AskDiscardEquipItem(3, 1);
	rid.pendingOk();
	EXPECT_EQ(Sent(), (std::vector<std::string> { "23/128" }));
	// Out-of-range slots and partner numbers do nothing at all.
	rid.log.clear();
	Player->AskDiscardLookItem(7, 0);
	Player->AskDiscardEquipItem(3, 11);
	EXPECT_TRUE(Log().empty());
}

} // namespace
} // namespace orvel::test
