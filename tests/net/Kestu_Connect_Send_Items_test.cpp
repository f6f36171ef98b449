// Tests of the inventory, bag, equipment, hot-key, ground and work-item messages
// of kind 23, and of the sub-codes of kind 23 that send nothing.
#include <utility>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Items.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

class FakeItems : public ItemSendState {
public:
	std::uint16_t GroundPickIndex() override { return groundIndex; }
	ItemDrop DropRequest() override { return drop; }
	ItemMove MoveRequest() override { return { 4, 7, 9 }; }
	ItemUse UseRequest() override { return use; }
	std::uint16_t InventoryItemNo(std::uint8_t slot) override { return static_cast<std::uint16_t>(0x1100 + slot); }
	EquipFormUse EquipFormUseFields() override { return { 21, 2, 3 }; }
	std::string DropGoldText() override { return goldText; }
	std::string BagRequest(int bag) override { return BuildBagRequest(static_cast<std::uint8_t>(bag), 12, 30); }
	PointerUse TakePointerUseRequest() override
	{
		const PointerUse use = pointer;
		pointer.slot = 0;
		return use;
	}
	EquipRequest EquipFields() override { return { 2, 5, 3, 1, 4, 8 }; }
	// The equipment manager fills the cells again before each call.
	EquipRequest TakeTacticsBagRequest(bool takeOut) override
	{
		++tacticsTaken;
		takeOuts += takeOut ? 1 : 0;
		return EquipFields();
	}
	HotKeyTarget HotKeyRequest() override { return { 6, 0xFFFF, 3, 4, 2, 0x0102 }; }
	std::uint8_t RemoteSlot() override { return 55; }
	std::int32_t TakeDivorceSlot() override { return std::exchange(divorceSlot, 0); }
	WorkItem FishingWork() override { return { 51, 9 }; }
	std::uint8_t CollectCode() override { return 0; }
	std::string GameCode() override { return gameCode; }
	DebugItemRequest DebugGetItem() override { return debug; }

	std::uint16_t groundIndex = 300;
	ItemDrop drop { 5, 2, false, 0 };
	ItemUse use { 7, 1, 2, 0 };
	std::string goldText = "500";
	PointerUse pointer { 9, 1000, 2000, 15, 25 };
	std::int32_t divorceSlot = 12;
	int tacticsTaken = 0;
	int takeOuts = 0;
	std::string gameCode = "\x1A";
	DebugItemRequest debug { "40001", "5", 1, "-3", "2" };
};

class ItemMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().item = &state;
	}
	FakeItems state;
};

TEST_F(ItemMessages, InventoryBagAndWorkBodies)
{
	CheckSends({
	    { 23, 1, Hex("17 01") },
	    { 23, 2, Hex("17 02 2C 01") }, // the whole ground index, not its low byte
	    { 23, 3, Hex("17 03 05 02 00 00 00") },
	    { 23, 124, Hex("17 7C 05 02") },
	    { 23, 8, Hex("17 08 04 09") },
	    { 23, 10, Hex("17 0A 04 07 09") },
	    { 23, 15, Hex("17 0F 07 01 02 00") },
	    { 23, 82, Hex("17 52 07 01 02 00 07 11") },
	    { 23, 83, Hex("17 53 07 01 02 02") },
	    { 23, 85, Hex("17 55 07 01 02 02 03") },
	    { 23, 16, Hex("17 10 F4 01 00 00") },
	    { 23, 141, Hex("17 8D 02 01 0C 1E"), 2 },
	    { 23, 142, Hex("17 8E 03 02 0C 1E"), 3 },
	    { 23, 143, Hex("17 8F 04 03 0C 1E"), 0x104 },
	    { 23, 144, Hex("17 90 09 F7 03 E9 07") },
	    { 23, 170, Hex("17 AA 07") },
	    { 23, 171, Hex("17 AB 07") },
	    { 23, 180, Hex("17 B4 07") },
	    { 23, 181, Hex("17 B5 07") },
	    { 23, 20, Hex("17 14 06 FF FF 03 04 02 02 01 00 00") },
	    { 23, 96, Hex("17 60 15") },
	    { 23, 74, Hex("17 4A 15") },
	    { 23, 75, Hex("17 4B 15 02") },
	    { 23, 76, Hex("17 4C 37") },
	    { 23, 107, Hex("17 6B 2A"), 42 },
	    { 23, 108, Hex("17 6C 01"), 0x101 },
	    { 23, 123, Hex("17 7B 32"), 50 },
	    { 23, 176, Hex("17 B0 0C") },
	    { 23, 51, Hex("17 33") },
	    { 23, 52, Hex("17 34") },
	    { 23, 53, Hex("17 35 33 09") },
	    { 23, 54, Hex("17 36") },
	    { 23, 73, Hex("17 49 00") },
	    { 23, 77, Hex("17 4D") },
	    { 23, 81, Hex("17 51") },
	    { 23, 155, Hex("17 9B 1A") },
	    { 23, 4, Hex("17 04 41 9C 05 00 01 B2") },
	});
}

TEST_F(ItemMessages, EquipmentPairsDifferOnlyByTheOwnerByte)
{
	CheckSends({
	    { 23, 11, Hex("17 0B 05") },
	    { 23, 17, Hex("17 11 02 05") },
	    { 23, 12, Hex("17 0C 03 05 01") },
	    { 23, 18, Hex("17 12 02 03 05 01") },
	    { 23, 13, Hex("17 0D 03") },
	    { 23, 19, Hex("17 13 02 03") },
	    { 23, 125, Hex("17 7D 03") },
	    { 23, 126, Hex("17 7E 02 03") },
	    { 23, 111, Hex("17 6F 05") },
	    { 23, 117, Hex("17 75 02 05") },
	    { 23, 112, Hex("17 70 03 05") },
	    { 23, 118, Hex("17 76 02 03 05") },
	    { 23, 113, Hex("17 71 03") },
	    { 23, 119, Hex("17 77 02 03") },
	    { 23, 127, Hex("17 7F 03") },
	    { 23, 128, Hex("17 80 02 03") },
	    { 23, 114, Hex("17 72 05 04") },
	    { 23, 115, Hex("17 73 02 05 04") },
	    { 23, 116, Hex("17 74 08 04") },
	    { 23, 120, Hex("17 78 02 08 04") },
	});
}

// The slots and cells that their windows clear after the call go once.
TEST_F(ItemMessages, ClearedFieldsAreTakenByTheirCall)
{
	CheckSends({
	    { 23, 144, Hex("17 90 09 F7 03 E9 07") },
	    { 23, 144, Hex("17 90 00 F7 03 E9 07") },
	    { 23, 176, Hex("17 B0 0C") },
	    { 23, 176, "" },
	    { 23, 11, Hex("17 0B 05") },
	});
	EXPECT_EQ(state.tacticsTaken, 0);
	CheckSends({ { 23, 114, Hex("17 72 05 04") }, { 23, 115, Hex("17 73 02 05 04") }, { 23, 116, Hex("17 74 08 04") },
	    { 23, 120, Hex("17 78 02 08 04") } });
	EXPECT_EQ(state.tacticsTaken, 4);
	EXPECT_EQ(state.takeOuts, 2) << "only a take-out clears the receiving cell";
}

// A drop confirmed after a destroy must not go out as a destroy of the old item.
TEST_F(ItemMessages, DropCarriesNoDestroyLeftBehind)
{
	state.drop = { 3, 1, false, 0x4321 };
	CheckSends({ { 23, 3, Hex("17 03 03 01 00 00 00") } });
	state.drop = { 3, 1, true, 0x4321 };
	CheckSends({ { 23, 3, Hex("17 03 03 01 01 21 43") } });
}

TEST_F(ItemMessages, RangeChecksLeaveBeforeAnythingIsQueued)
{
	state.use.slot = 51;
	EXPECT_THROW(connect.SendMessage(MsgKind::Item, ItemSub::UseConfirmed), RangeError);
	state.pointer = { 9, 65530, 0, 6, 0 };
	EXPECT_THROW(connect.SendMessage(MsgKind::Item, ItemSub::UseAtPointer), RangeError);
	state.pointer = { 9, 0, -20, 0, 5 };
	EXPECT_THROW(connect.SendMessage(MsgKind::Item, ItemSub::UseAtPointer), RangeError);
	state.debug.countText = "65536";
	EXPECT_THROW(connect.SendMessage(MsgKind::Item, ItemSub::DebugCreate), RangeError);
	state.goldText = "ten";
	EXPECT_THROW(connect.SendMessage(MsgKind::Item, ItemSub::DropGold), ConvertError);
	EXPECT_TRUE(sink.bodies.empty());
}

TEST_F(ItemMessages, DivorceSlotOutsideTheInventorySendsNothing)
{
	for (std::int32_t slot : { 0, 51, -1 }) {
		state.divorceSlot = slot;
		CheckSends({ { 23, 176, "" } });
	}
	state.gameCode.clear();
	CheckSends({ { 23, 155, "" } });
}

TEST(ItemDebugAttribute, SignAndMagnitudeNibbles)
{
	struct Case {
		int high, low;
		std::uint8_t expected;
	};
	for (const Case &c :
	    { Case { 0, 0, 0x00 }, Case { 7, -7, 0x7F }, Case { -1, 1, 0x91 }, Case { 8, -8, 0x00 }, Case { -3, 2, 0xB2 } })
		EXPECT_EQ(DebugItemAttribute(c.high, c.low), c.expected) << c.high << " " << c.low;
}

TEST_F(ItemMessages, DebugAttributeOfTwoTensIsDrawnAtRandom)
{
	state.debug = { "1", "2", 0, "10", "10" };
	random.values = { 0, 14 }; // -7 and +7
	CheckSends({ { 23, 4, Hex("17 04 01 00 02 00 00 F7") } });
	EXPECT_EQ(random.maxima, (std::vector<std::uint8_t> { 14, 14 }));
}

TEST(ItemGameMenu, ListsHeldMarksInOrderWithTheirOwnCodes)
{
	const auto lines = GameMenuFor([](std::int32_t mark) { return mark == 13077 || mark == 50023 || mark == 21295; });
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0].gameCode, 26);
	EXPECT_EQ(lines[1].gameCode, 23); // the second line is the shooting room, whatever is missing before it
	EXPECT_STREQ(lines[2].line, "Skiing");
	EXPECT_EQ(lines[2].gameCode, 43);
}

TEST_F(ItemMessages, SubCodesWithoutABranchSendNothing)
{
	for (int sub :
	    { 0, 5, 6, 7, 9, 21, 27, 39, 46, 50, 58, 59, 64, 87, 101, 102, 104, 166, 167, 175, 182, 189, 191, 255 })
		CheckSends({ { 23, sub, "" } });
}

TEST(ItemMessagesUnwired, OnlyFieldlessBodiesGoWithoutTheirState)
{
	testing::RecordingSink sink;
	testing::RecordingNotice notice;
	testing::ScriptedRandom random;
	TFConnect connect { sink, notice, random };
	MaySend = 1;
	for (int sub : { 1, 2, 3, 11, 30, 14, 55, 90, 54, 107 })
		connect.SendMessage(23, static_cast<std::uint8_t>(sub), 2);
	MaySend = 0;
	EXPECT_EQ(sink.bodies, (std::vector<std::string> { Hex("17 01"), Hex("17 36"), Hex("17 6B 02") }));
}

} // namespace
} // namespace orvel::net
