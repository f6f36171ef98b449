// Tests of the battle entry, battle command and out-of-battle skill messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Battle.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Covers battle entry, battle commands and skills used outside battle, first through the encoders
// alone and then through the connection with a fake state. A battle command joins the acting
// fighter's cell with a target cell and two random check bytes, so the fixture's scripted random
// source decides those bytes and records the limit of each draw. Slots and skill numbers outside
// their range must throw before anything is queued.
class FakeBattle : public BattleSendState {
public:
	std::uint8_t BattleStateChoice() override { return 2; }
	BattleApplication Application() override { return application; }
	std::int32_t ActingSlot() override { return actingSlot; }
	std::optional<ActingFighter> FighterAt(std::int32_t slot) override
	{
		// Slot 0 is in range but empty. For -1 and 101 this fake would return a fighter, so the
		// RangeError seen for those slots comes from the sender's own range check.
		if (slot == 0) return std::nullopt;
		return fighter;
	}
	// The command's caller writes the cell again before each call.
	BattleCell TakeTargetCell() override
	{
		// Counted because taking the cell is meant for commands that need it; the test of the
		// commands expects exactly two.
		++targetTaken;
		return { 7, 8 };
	}
	SkillWindowFields SkillWindow() override { return skill; }
	bool ConnectionToSelf() override { return toSelf; }

	BattleApplication application { 4, 1000, 0 };
	std::int32_t actingSlot = 3;
	// Two cell bytes, the skill word, the item word, a byte for the item, a byte for the skill,
	// then the cell to move to. The single bytes stand in the opposite order to the words: 50/1
	// ends in 06 and 50/2 in 05.
	ActingFighter fighter { 10, 20, 0x0201, 0x0403, 5, 6, 11, 21 };
	SkillWindowFields skill { 1, 2, 1000, -1, 0x1234 };
	int targetTaken = 0;
	bool toSelf = false;
};

TEST(BattleEncoders, ExactBodies)
{
	// Eleven bytes in all: two of header, four of cells, the word low byte first, two check bytes
	// and the last byte.
	FightCommand command { 1, 2, 3, 4, 0x1234, 0xAA, 0xBB, 9 };
	EXPECT_EQ(
	    test::ToHex(EncodeBattleApplication(BattleEntrySub::Apply, { 4, 1000, 0 })), "0B 02 04 E8 03 00 00 00 00");
	EXPECT_EQ(test::ToHex(EncodeBattleApplyTarget(-1, 0xFFFF)), "0B 03 FF FF FF FF FF FF");
	EXPECT_EQ(test::ToHex(EncodeBattleStateChoice(BattleEntrySub::StateChoiceA, 1)), "0B 00 01");
	EXPECT_EQ(test::ToHex(EncodeBattleTest()), "0B FA");
	EXPECT_EQ(test::ToHex(EncodeFightCommand(FightCommandSub::Skill, command)), "32 01 01 02 03 04 34 12 AA BB 09");
	EXPECT_EQ(EncodeFightCommand(FightCommandSub::UseItem, command).size(), 11u);
	EXPECT_EQ(test::ToHex(EncodeFightMove(1, 2, 3, 4)), "32 03 01 02 03 04");
	EXPECT_EQ(test::ToHex(EncodeFightEndTurn(1, 2)), "32 05 01 02");
	EXPECT_EQ(test::ToHex(EncodeFightLeave()), "32 04");
	EXPECT_EQ(test::ToHex(EncodeSkillOutside({ 1, 2, 1000, -1, 0x1234 })), "33 01 01 02 E8 03 00 00 FF FF FF FF 34 12");
}

class BattleMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().battle = &state;
	}
	FakeBattle state;
};

TEST_F(BattleMessages, EntrySubCodes)
{
	// 11/2, 11/10 and 11/11 send the whole record, 15 4D 00 00 00 03 00, while 11/3 leaves out the
	// first byte.
	state.application = { 21, 77, 3 };
	CheckSends({
	    { 11, 0, Hex("0B 00 02") },
	    { 11, 1, Hex("0B 01 02") },
	    { 11, 2, Hex("0B 02 15 4D 00 00 00 03 00") },
	    { 11, 3, Hex("0B 03 4D 00 00 00 03 00") },
	    { 11, 10, Hex("0B 0A 15 4D 00 00 00 03 00") },
	    { 11, 11, Hex("0B 0B 15 4D 00 00 00 03 00") },
	    { 11, 250, Hex("0B FA") },
	    { 11, 5, "" },
	    { 11, 4, "" },
	    { 11, 251, "" },
	});
}

TEST_F(BattleMessages, CommandsCarryTheActingFighterAndTheTargetCell)
{
	// Per message: the first check byte's bound, the byte itself (no draw for a bound of 0),
	// then the second check byte.
	random.values = { 0xC8, 0xA1, 0xB2, 0xC8, 0xA3, 0xB4 };
	CheckSends({
	    { 50, 1, Hex("32 01 0A 14 07 08 01 02 A1 B2 06") },
	    { 50, 2, Hex("32 02 0A 14 07 08 03 04 A3 B4 05") },
	    { 50, 3, Hex("32 03 0A 14 0B 15") },
	    { 50, 4, Hex("32 04") },
	    { 50, 5, Hex("32 05 0A 14") },
	    { 50, 0, "" },
	    { 50, 6, "" },
	});
	// The two scripted commands use three draws each, 6 in all. The other five sends have a bound
	// of 0, hence no draw for the byte, and use two each: 6 + 10 = 16.
	EXPECT_EQ(random.maxima.size(), 16u); // the check bytes are drawn for every sub-code
	EXPECT_EQ(state.targetTaken, 2); // the skill and the item take the target cell
}

TEST_F(BattleMessages, FirstCheckByteDrawsItsBoundFirst)
{
	struct Case {
		bool toSelf;
		std::uint8_t boundDraw;
		std::uint8_t boundMax; // the bound's draw: Random(220), or 200 + Random(56)
		int byteMax; // the byte's draw: Random(bound); -1 none
	};
	// A draw of 1 gives Random(1), whose largest result is 0. To oneself, a draw of 55 gives the
	// bound 200 + 55 = 255 and so a largest byte of 254.
	const Case cases[] = {
		{ false, 0, 219, -1 }, // Random(0) is 0 without a draw
		{ false, 1, 219, 0 },
		{ false, 219, 219, 218 },
		{ true, 0, 55, 199 },
		{ true, 55, 55, 254 },
	};
	for (const Case &c : cases) {
		testing::ScriptedRandom r;
		// The 7 is handed back as scripted even where the recorded limit is 0, so the limits are
		// checked apart from the value.
		r.values = { c.boundDraw, 7 };
		const std::uint8_t a = FightFillerA(r, c.toSelf);
		ASSERT_FALSE(r.maxima.empty());
		EXPECT_EQ(r.maxima[0], c.boundMax) << int(c.boundDraw);
		if (c.byteMax < 0) {
			EXPECT_EQ(r.maxima.size(), 1u);
			EXPECT_EQ(a, 0);
		} else {
			ASSERT_EQ(r.maxima.size(), 2u);
			EXPECT_EQ(r.maxima[1], c.byteMax);
			EXPECT_EQ(a, 7);
		}
	}
}

TEST_F(BattleMessages, ActingSlotOutOfRangeOrEmptyLeavesBeforeQueueing)
{
	for (std::int32_t slot : { -1, 101, 0 }) {
		state.actingSlot = slot;
		// Sub-code 4 is missing from this loop because leaving needs no fighter and works with a
		// bad slot too.
		for (int sub : { 1, 2, 3, 5 })
			EXPECT_THROW(connect.SendMessage(50, static_cast<std::uint8_t>(sub), 0), RangeError) << slot << "/" << sub;
	}
	connect.SendMessage(MsgKind::FightCommand, FightCommandSub::Leave); // reads no fighter
	// This list holds the leave message alone, which also proves that the twelve refused sends
	// before it queued nothing.
	EXPECT_EQ(SentHex(), Expect({ Hex("32 04") }));
	// 100 is the highest slot accepted, next to the 101 refused above.
	state.actingSlot = 100;
	connect.SendMessage(MsgKind::FightCommand, FightCommandSub::EndTurn);
	EXPECT_EQ(sink.bodies.size(), 2u);
}

TEST_F(BattleMessages, SkillOutsideBattleChecksTheSkillNumber)
{
	CheckSends({
	    { 51, 1, Hex("33 01 01 02 E8 03 00 00 FF FF FF FF 34 12") },
	    { 51, 0, "" },
	    { 51, 2, "" },
	});
	// The skill number travels as a 16-bit word, so 65535 is the last that fits and goes out as FF
	// FF.
	state.skill.skillToUse = 65536;
	EXPECT_THROW(connect.SendMessage(MsgKind::SkillOutside, SkillOutsideSub::Use), RangeError);
	state.skill.skillToUse = 65535;
	connect.SendMessage(MsgKind::SkillOutside, SkillOutsideSub::Use);
	EXPECT_EQ(SentHex(), Expect({ Hex("33 01 01 02 E8 03 00 00 FF FF FF FF FF FF") }));
}

} // namespace
} // namespace orvel::net
