// Motion, look and voice rules: the action-code conversions, the remap and mirror
// tables at their rows and states, the look draw flags, the sprite families and voices.
#include <map>

#include <gtest/gtest.h>

#include "rules/MotionRules.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

// Checks the rules that turn a motion, look, voice or sprite choice into another one, mostly by
// tables of rows. This row type serves the three motion-code tests: each copies code and state
// into bytes, calls the rule, and compares what the rule left in them. Look, voice and pose rules
// read records that a test loads into test::RulesTables beforehand. The sprite family rule asks a
// set object handed to it, which is faked here.
struct MotionCase {
	int code, state, newCode, newState;
};

TEST(MotionRulesTest, ReducedMotionOfAction)
{
	// Different codes can end on the same one: 37, 55 and 87 all become 29 and are told apart by
	// their new states 2, 4 and 5. A row may also keep the code and change only the state, as 13
	// does, or keep both, as 3 and 88 do.
	const MotionCase cases[] = { { 3, 2, 3, 2 }, { 13, 1, 13, 5 }, { 8, 0, 9, 4 }, { 19, 3, 35, 5 }, { 31, 6, 65, 7 },
		{ 37, 2, 29, 2 }, { 45, 0, 32, 4 }, { 55, 9, 29, 4 }, { 62, 0, 39, 0 }, { 70, 1, 6, 4 }, { 79, 1, 7, 4 },
		{ 87, 0, 29, 5 }, { 88, 3, 88, 3 } };
	for (const MotionCase &c : cases) {
		// Both values are passed by reference and rewritten, so every row needs fresh copies.
		auto code = static_cast<std::uint8_t>(c.code), state = static_cast<std::uint8_t>(c.state);
		ReducedMotionOfAction(code, state);
		EXPECT_EQ(code, c.newCode) << c.code;
		EXPECT_EQ(state, c.newState) << c.code;
	}
}

TEST(MotionRulesTest, RemapMotionCode)
{
	// The state takes part in the choice: 36 becomes 21 in state 4 but stays in state 9, and 26
	// becomes 81 in state 5 but keeps its code in state 3, where only the state is reset. Some
	// rows undo ReducedMotionOfAction: it turns 55 into 29 with state 4, and 29 with state 4 goes
	// back to 55 here, starting again at state 0.
	const MotionCase cases[] = {
		{ 3, 4, 67, 0 },
		{ 3, 3, 3, 3 },
		{ 36, 9, 36, 9 },
		{ 9, 6, 9, 2 },
		{ 10, 6, 10, 6 },
		{ 16, 2, 10, 2 },
		{ 20, 1, 10, 1 },
		{ 26, 5, 81, 0 },
		{ 26, 3, 26, 0 },
		{ 27, 5, 83, 0 },
		{ 29, 4, 55, 0 },
		{ 32, 3, 18, 3 },
		{ 33, 4, 47, 0 },
		{ 34, 5, 17, 3 },
		{ 35, 2, 22, 2 },
		{ 36, 4, 21, 1 },
		{ 37, 2, 77, 0 },
		{ 37, 5, 23, 3 },
		{ 38, 3, 18, 3 },
		{ 39, 1, 71, 0 },
		{ 40, 6, 9, 2 },
		{ 43, 1, 13, 1 },
		{ 43, 8, 43, 8 },
		{ 44, 1, 26, 1 },
		{ 46, 1, 48, 1 },
		{ 61, 3, 15, 0 },
		{ 62, 5, 25, 1 },
		{ 62, 2, 62, 2 },
		{ 63, 0, 30, 0 },
		{ 64, 3, 2, 3 },
		{ 65, 4, 31, 0 },
		{ 70, 2, 94, 0 },
		{ 74, 4, 74, 4 },
	};
	for (const MotionCase &c : cases) {
		auto code = static_cast<std::uint8_t>(c.code), state = static_cast<std::uint8_t>(c.state);
		RemapMotionCode(code, state);
		EXPECT_EQ(code, c.newCode) << c.code << "/" << c.state;
		EXPECT_EQ(state, c.newState) << c.code << "/" << c.state;
	}
}

TEST(MotionRulesTest, MirrorMotionCode)
{
	// Code 26 mirrors by its state: to 27 in state 2, to 29 in state 5, and not at all in state 3.
	// Mirroring goes both ways, as 26 and 29 in state 5 show. The fourth number only repeats the
	// state and is not compared.
	const MotionCase cases[] = { { 1, 0, 7, 0 }, { 0, 0, 8, 0 }, { 47, 0, 53, 0 }, { 18, 0, 26, 0 }, { 73, 0, 67, 0 },
		{ 16, 9, 17, 9 }, { 45, 0, 44, 0 }, { 26, 2, 27, 2 }, { 26, 5, 29, 5 }, { 26, 3, 26, 3 }, { 29, 5, 26, 5 },
		{ 31, 4, 32, 4 }, { 31, 5, 31, 5 }, { 33, 4, 30, 4 }, { 36, 3, 37, 3 }, { 65, 5, 62, 5 }, { 40, 7, 43, 7 },
		{ 43, 6, 40, 6 }, { 62, 2, 62, 2 }, { 63, 4, 64, 4 }, { 74, 0, 74, 0 } };
	for (const MotionCase &c : cases) {
		auto code = static_cast<std::uint8_t>(c.code);
		// The state goes in by value, so this rule can change the code but not the state.
		MirrorMotionCode(code, static_cast<std::uint8_t>(c.state));
		EXPECT_EQ(code, c.newCode) << c.code << "/" << c.state;
	}
	EXPECT_EQ(MotionGroupSize(54), 8);
	EXPECT_EQ(MotionGroupSize(64), 2);
	// 9 is in no group, which gives size 0.
	EXPECT_EQ(MotionGroupSize(9), 0);
}

TEST(MotionRulesTest, LooksByItemAndDirection)
{
	test::RulesTables tables;
	rItemRec hidden = test::ItemRecord(21001);
	hidden.BodyPic = { 1000, 5, 5, 5 };
	hidden.LookStyle = 128;
	rItemRec backOnly = test::ItemRecord(21002);
	backOnly.LookStyle = 32;
	tables.Items({ hidden, backOnly });
	// Of the first arguments 1, 2 and 5 only 2 puts item 21001 in place of look 7. Without an item
	// look 7 stays even there.
	EXPECT_EQ(LookIdWithItem(1, 7, 21001), 7);
	EXPECT_EQ(LookIdWithItem(2, 7, 21001), 21001);
	EXPECT_EQ(LookIdWithItem(5, 7, 21001), 7);
	EXPECT_EQ(LookIdWithItem(2, 7, 0), 7);
	EXPECT_TRUE(IsLookDrawnInDirection(1, 7, 21001, 0)); // look 7 has no item record
	// With 2 the item's own record decides: it is hidden in direction 2 and drawn in direction 1.
	EXPECT_FALSE(IsLookDrawnInDirection(2, 7, 21001, 2));
	EXPECT_TRUE(IsLookDrawnInDirection(2, 7, 21001, 1));
	// Look 0 is no look, so item 21002 decides even with first argument 1; it is hidden in
	// direction 5 and drawn again in 6.
	EXPECT_FALSE(IsLookDrawnInDirection(1, 0, 21002, 5));
	EXPECT_TRUE(IsLookDrawnInDirection(1, 0, 21002, 6));
}

TEST(MotionRulesTest, NpcsAndVoices)
{
	test::RulesTables tables;
	rNpcRec classed = test::NpcRecord(30001);
	// 5999 and 6000 stand on the two sides of the upper limit of class 5.
	classed.ClassCode = 5999;
	classed.VoiceNo = 216;
	rNpcRec other = test::NpcRecord(30002);
	other.ClassCode = 6000;
	other.VoiceNo = 202;
	tables.Npcs({ classed, other });
	EXPECT_TRUE(IsNpcClass4Or5(30001));
	EXPECT_FALSE(IsNpcClass4Or5(30002));
	EXPECT_FALSE(IsNpcClass4Or5(0));
	EXPECT_EQ(NpcVoiceNo(30002), 202);
	// The npc's voice 216 becomes player voice 5, while 202 has no player voice and gives 0;
	// NpcVoiceNo returns the record's number unchanged.
	EXPECT_EQ(NpcPlayerVoiceNo(30001), 5);
	EXPECT_EQ(NpcPlayerVoiceNo(30002), 0);
	EXPECT_EQ(NpcVoiceNo(39999), 0);
	EXPECT_EQ(PlayerVoiceNo(0), 2);
	EXPECT_EQ(PlayerVoiceNo(11), 0);
	EXPECT_EQ(PlayerVoiceNo(3), 1);
	EXPECT_DOUBLE_EQ(MoveSpeedOf(4, 0.16), 0.08);
	test::FakeHuman pet;
	pet.kind = 4;
	pet.npcId = 12052;
	pet.state = 1;
	pet.equip[12].ItemId = 19071;
	EXPECT_TRUE(IsPet12052WithItem19071(pet));
	// Only the kind changes here, so npc id, state and item together are not enough.
	pet.kind = 2;
	EXPECT_FALSE(IsPet12052WithItem19071(pet));
	pet.npcId = 18087;
	EXPECT_FALSE(IsCharacterNpcGroup18082(pet));
	pet.kind = 3;
	EXPECT_TRUE(IsCharacterNpcGroup18082(pet));
}

// Stands in for the loaded sprite sets: a name maps to its first picture number, and a name that
// is not there gives -1. The view is turned into a string because the map is keyed by strings.
class FakeSets : public RuleSpriteSets {
public:
	bool Loaded() const override { return loaded; }
	std::int32_t FirstPicNo(std::string_view name) const override
	{
		auto it = first.find(std::string(name));
		return it == first.end() ? -1 : it->second;
	}
	bool loaded = true;
	std::map<std::string, std::int32_t> first;
};

TEST(MotionRulesTest, SpriteFamiliesPickTheLastFittingVariant)
{
	FakeSets sets;
	// The first numbers are out of step with the order in which the variants are tried, so the
	// test can tell "last in order" from "highest start".
	sets.first = { { "004c_b02", 500 }, { "004c_c01", 0 }, { "004c_d01", 900 }, { "004c1", 700 } };
	EXPECT_EQ(RoleShowForPicNo(sets, 0, "004c"), "");
	// 499 is below 500, 700 and 900, and the set starting at 0 does not win either, so the family
	// name itself comes back.
	EXPECT_EQ(RoleShowForPicNo(sets, 499, "004c"), "004c");
	EXPECT_EQ(RoleShowForPicNo(sets, 800, "004c_1"), "004c1");
	// The sets from 500, 700 and 900 all fit 1000; 004c1 wins although 004c_d01 starts higher.
	EXPECT_EQ(RoleShowForPicNo(sets, 1000, "004c"), "004c1"); // the order's last fitting set wins
	EXPECT_EQ(RoleShowForPicNo(sets, 1000, "003w2"), "003w2");
	EXPECT_EQ(RoleShowForPicNo(sets, 1000, "002_b01"), ""); // chosen only through its family
	EXPECT_EQ(RoleShowForPicNo(sets, 1000, "unknown"), "");
	sets.loaded = false;
	EXPECT_EQ(RoleShowForPicNo(sets, 1000, "004c"), "");
}

TEST(MotionRulesTest, NpcPosePictures)
{
	test::RulesTables tables;
	rNpcRec npc = test::NpcRecord(30005);
	npc.PosePic1 = 11;
	npc.PosePics = { 22, 33, 0 };
	tables.Npcs({ npc });
	const struct {
		int pose;
		std::uint16_t picture;
		int sub;
	} cases[] = { { 1, 11, 0 }, { 3, 11, 2 }, { 13, 11, 0 }, { 5, 22, 1 }, { 9, 33, 2 }, { 10, 0, 0 } };
	for (const auto &c : cases) {
		const NpcPosePicture p = NpcPosePictureOf(30005, c.pose);
		EXPECT_EQ(p.Picture, c.picture) << c.pose;
		// The sub-index is compared only when there is a picture.
		if (p.Picture != 0) {
			EXPECT_EQ(p.SubIndex, c.sub) << c.pose;
		}
	}
	EXPECT_EQ(NpcPosePictureOf(30005, 14).Picture, 0);
}

} // namespace
} // namespace orvel
