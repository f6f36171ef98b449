// NPC table: loading, missing ids, the NPC rules and the fixed NPC lists.
#include <functional>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFNpc.h"

namespace orvel {
namespace {

// Only the last three digits of the id go into the name, so 20499 becomes "npc499" and ids 1 and
// 1001 would share one. Tests that depend on names set their own through fill, which runs last.
rNpcRec Npc(std::uint16_t id, const std::function<void(rNpcRec &)> &fill = {})
{
	rNpcRec r;
	r.Id = id;
	r.Name = "npc" + std::to_string(id % 1000);
	if (fill) fill(r);
	return r;
}

// As with the items, most values echo the offset of their field: 11 at byte 11, 1212 at 12, 383838
// at 38. Both texts fill their stored widths of 10 and 20 characters.
rNpcRec EveryFieldNpc()
{
	rNpcRec r;
	r.Name = "TenLetters";
	r.Type = 11;
	r.Id = 1212;
	r.PicWord = 1414;
	r.PicWord2 = 1616;
	// The signs alternate, so the test notices both a lost sign and swapped neighbours.
	r.LookCodes = { -18, 22, -26, 30 };
	r.Byte34 = 34;
	r.Model = 35;
	r.WeaponClass = 36;
	r.Level = 37;
	r.MaxHp = 383838;
	r.MaxSp = -424242;
	r.BaseStats = { 46, 48, 50, 52, 54 };
	r.Byte56 = 56;
	r.Element = 57;
	// Skill numbers have to be above 10000, because SkillSlotOf never matches anything lower. The
	// last two digits are the offsets 58 to 68.
	r.Skills = { 10058, 10060, 10062, 10064, 10066, 10068 };
	r.Shadow = 80;
	r.ClassCode = 8181;
	r.PosePics = { 8383, 8585, 8787 };
	r.Byte89 = 89;
	r.WeaponPic = 9090;
	r.AttackForm = 92;
	r.Byte93 = 93;
	r.HeadPic = 9494;
	r.SoundNo = 9898;
	r.FixedSkill = 10202;
	r.WeaponSwitch = 104;
	r.Byte105 = 105;
	r.NoFight = 106;
	r.Byte109 = 109;
	r.VoiceNo = 110;
	r.LevelClass = 111;
	r.Byte112 = 112;
	r.MercenaryCode = -116;
	r.PosePic1 = 11818;
	r.Word120 = 12020;
	r.Word122 = 12222;
	r.BaseNpcId = 12424;
	r.WeaponItem = 128128;
	r.Dword132 = 132132;
	// The lowest byte, 0x0A, differs from the other three, so GetNpcByte136 can be seen to take
	// the byte stored first.
	r.Dword136 = 0x1234560A;
	r.OverlayKind = 140;
	r.OverlayPic = 14141;
	r.Byte144 = 144;
	r.Tradeable = 149;
	r.PicFile = "twenty_characters_ok";
	return r;
}

class NpcTableTest : public ::testing::Test {
protected:
	// No header is passed, since these tests don't look at a version. The first NPC still gets
	// index 1.
	void Load(const std::vector<rNpcRec> &npcs)
	{
		test::WriteTable(folder.Dir(), TFNpc::Spec, npcs);
		ASSERT_TRUE(table.ReadFile());
	}

	test::TableFolder folder;
	TFNpc table;
};

TEST_F(NpcTableTest, EveryFieldReadsBackAndMissingIdsAnswerRecord0)
{
	rNpcRec full = EveryFieldNpc();
	// A small record goes first, so the full one is found at index 2 by its id and not by chance.
	Load({ Npc(1), full });
	EXPECT_EQ(table.GetNpcRecord(1212), full);
	EXPECT_EQ(table.IndexOfId(1212), 2);
	// An unknown id gives a blank record, so callers get default fields and need no check for
	// null.
	EXPECT_EQ(table.GetNpcRecord(999), rNpcRec {});
	EXPECT_EQ(table.GetNpcByte136(1212), 0x0A);

	struct Case {
		const char *name;
		std::function<long(const TFNpc &, std::uint16_t)> call;
		long present;
		long missing;
	};
	// The missing column is what callers see for an unknown id. It is 0 except for byte 109, which
	// answers 1, so code relying on that default must not treat it like the others. Slots count
	// from 1, so skill 10064, the fourth in the array, gives 4 and leaves 0 free to mean "not
	// held". The mercenary code must stay negative when widened to long.
	const Case cases[] = {
		{ "type", [](const TFNpc &t, std::uint16_t id) { return t.GetNpcType(id); }, 11, 0 },
		{ "model", [](const TFNpc &t, std::uint16_t id) { return t.GetNpcModel(id); }, 35, 0 },
		{ "byte 37", [](const TFNpc &t, std::uint16_t id) { return t.GetNpcByte37(id); }, 37, 0 },
		{ "byte 56", [](const TFNpc &t, std::uint16_t id) { return t.GetNpcByte56(id); }, 56, 0 },
		{ "byte 57", [](const TFNpc &t, std::uint16_t id) { return t.GetNpcByte57(id); }, 57, 0 },
		{ "byte 80", [](const TFNpc &t, std::uint16_t id) { return t.GetNpcByte80(id); }, 80, 0 },
		{ "byte 105", [](const TFNpc &t, std::uint16_t id) { return t.GetNpcByte105(id); }, 105, 0 },
		{ "byte 109 (1 missing)", [](const TFNpc &t, std::uint16_t id) { return t.GetNpcByte109(id); }, 109, 1 },
		{ "dword 132", [](const TFNpc &t, std::uint16_t id) { return t.GetNpcDword132(id); }, 132132, 0 },
		{ "mercenary", [](const TFNpc &t, std::uint16_t id) { return t.GetMercenaryCode(id); }, -116, 0 },
		{ "skill slot", [](const TFNpc &t, std::uint16_t id) { return t.SkillSlotOf(id, 10064); }, 4, 0 },
		{ "type 11", [](const TFNpc &t, std::uint16_t id) { return t.IsNpcType11(id); }, 1, 0 },
		{ "byte 89 active", [](const TFNpc &t, std::uint16_t id) { return t.IsNpcByte89Active(id); }, 1, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.call(table, 1212), c.present);
		EXPECT_EQ(c.call(table, 999), c.missing);
	}
	EXPECT_EQ(table.GetNpcName(1212), "TenLetters");
	EXPECT_EQ(table.GetNpcName(999), "");
}

TEST(NpcRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rNpcRec>;
	// The rows have the same columns as in the item test: label, offset, width, stored value and
	// getter. Unsigned values again have the top bit set and signed fields are negative; the
	// mercenary code is the one signed word among them, so -2 must not come back as 65534. Words
	// at odd offsets such as 81 and 141 show that the record is packed. Bytes without a row, such
	// as 70 to 79, aren't checked here.
	const F ints[] = {
		{ "type", 11, 1, 0xF1, [](const rNpcRec &r) { return r.Type; } },
		{ "id", 12, 2, 0xC3F1, [](const rNpcRec &r) { return r.Id; } },
		{ "picture word", 14, 2, 0xC3F2, [](const rNpcRec &r) { return r.PicWord; } },
		{ "picture number", 16, 2, 0xC3F3, [](const rNpcRec &r) { return r.PicWord2; } },
		{ "look code 1, signed", 18, 4, -10000001, [](const rNpcRec &r) { return r.LookCodes[0]; } },
		{ "look code 2, signed", 22, 4, -10000002, [](const rNpcRec &r) { return r.LookCodes[1]; } },
		{ "look code 3, signed", 26, 4, -10000003, [](const rNpcRec &r) { return r.LookCodes[2]; } },
		{ "look code 4, signed", 30, 4, -10000004, [](const rNpcRec &r) { return r.LookCodes[3]; } },
		{ "byte 34", 34, 1, 0xF2, [](const rNpcRec &r) { return r.Byte34; } },
		{ "model", 35, 1, 0xF3, [](const rNpcRec &r) { return r.Model; } },
		{ "weapon class", 36, 1, 0xF4, [](const rNpcRec &r) { return r.WeaponClass; } },
		{ "level", 37, 1, 0xF5, [](const rNpcRec &r) { return r.Level; } },
		{ "maximum HP, signed", 38, 4, -3838383, [](const rNpcRec &r) { return r.MaxHp; } },
		{ "maximum SP, signed", 42, 4, -4242424, [](const rNpcRec &r) { return r.MaxSp; } },
		{ "STR", 46, 2, 0xC3F4, [](const rNpcRec &r) { return r.BaseStats[0]; } },
		{ "CON", 48, 2, 0xC3F5, [](const rNpcRec &r) { return r.BaseStats[1]; } },
		{ "INT", 50, 2, 0xC3F6, [](const rNpcRec &r) { return r.BaseStats[2]; } },
		{ "WIS", 52, 2, 0xC3F7, [](const rNpcRec &r) { return r.BaseStats[3]; } },
		{ "AGI", 54, 2, 0xC3F8, [](const rNpcRec &r) { return r.BaseStats[4]; } },
		{ "byte 56", 56, 1, 0xF6, [](const rNpcRec &r) { return r.Byte56; } },
		{ "element", 57, 1, 0xF7, [](const rNpcRec &r) { return r.Element; } },
		{ "skill 1", 58, 2, 0xB1C1, [](const rNpcRec &r) { return r.Skills[0]; } },
		{ "skill 2", 60, 2, 0xB1C2, [](const rNpcRec &r) { return r.Skills[1]; } },
		{ "skill 3", 62, 2, 0xB1C3, [](const rNpcRec &r) { return r.Skills[2]; } },
		{ "skill 4", 64, 2, 0xB1C4, [](const rNpcRec &r) { return r.Skills[3]; } },
		{ "skill 5", 66, 2, 0xB1C5, [](const rNpcRec &r) { return r.Skills[4]; } },
		{ "skill 6", 68, 2, 0xB1C6, [](const rNpcRec &r) { return r.Skills[5]; } },
		{ "shadow", 80, 1, 0xF8, [](const rNpcRec &r) { return r.Shadow; } },
		{ "class code", 81, 2, 0xC3F9, [](const rNpcRec &r) { return r.ClassCode; } },
		{ "pose picture 83", 83, 2, 0xC3FA, [](const rNpcRec &r) { return r.PosePics[0]; } },
		{ "pose picture 85", 85, 2, 0xC3FB, [](const rNpcRec &r) { return r.PosePics[1]; } },
		{ "pose picture 87", 87, 2, 0xC3FC, [](const rNpcRec &r) { return r.PosePics[2]; } },
		{ "byte 89", 89, 1, 0xF9, [](const rNpcRec &r) { return r.Byte89; } },
		{ "weapon picture", 90, 2, 0xC3FD, [](const rNpcRec &r) { return r.WeaponPic; } },
		{ "attack form", 92, 1, 0xFA, [](const rNpcRec &r) { return r.AttackForm; } },
		{ "byte 93", 93, 1, 0xFB, [](const rNpcRec &r) { return r.Byte93; } },
		{ "head picture", 94, 2, 0xC3FE, [](const rNpcRec &r) { return r.HeadPic; } },
		{ "sound", 98, 2, 0xD1E1, [](const rNpcRec &r) { return r.SoundNo; } },
		{ "fixed skill", 102, 2, 0xD1E2, [](const rNpcRec &r) { return r.FixedSkill; } },
		{ "weapon switch", 104, 1, 0xFC, [](const rNpcRec &r) { return r.WeaponSwitch; } },
		{ "byte 105", 105, 1, 0xFD, [](const rNpcRec &r) { return r.Byte105; } },
		{ "no fight", 106, 1, 0xFE, [](const rNpcRec &r) { return r.NoFight; } },
		{ "byte 109", 109, 1, 0xE1, [](const rNpcRec &r) { return r.Byte109; } },
		{ "voice", 110, 1, 0xE2, [](const rNpcRec &r) { return r.VoiceNo; } },
		{ "level class", 111, 1, 0xE3, [](const rNpcRec &r) { return r.LevelClass; } },
		{ "byte 112", 112, 1, 0xE4, [](const rNpcRec &r) { return r.Byte112; } },
		{ "mercenary code, signed", 116, 2, -2, [](const rNpcRec &r) { return r.MercenaryCode; } },
		{ "first pose picture", 118, 2, 0xD1E3, [](const rNpcRec &r) { return r.PosePic1; } },
		{ "word 120", 120, 2, 0xD1E4, [](const rNpcRec &r) { return r.Word120; } },
		{ "word 122", 122, 2, 0xD1E5, [](const rNpcRec &r) { return r.Word122; } },
		{ "base NPC", 124, 2, 0xD1E6, [](const rNpcRec &r) { return r.BaseNpcId; } },
		{ "weapon item, signed", 128, 4, -1282828, [](const rNpcRec &r) { return r.WeaponItem; } },
		{ "dword 132, signed", 132, 4, -1323232, [](const rNpcRec &r) { return r.Dword132; } },
		{ "dword 136, signed", 136, 4, -1363636, [](const rNpcRec &r) { return r.Dword136; } },
		{ "overlay kind", 140, 1, 0xE5, [](const rNpcRec &r) { return r.OverlayKind; } },
		{ "overlay picture", 141, 2, 0xD1E7, [](const rNpcRec &r) { return r.OverlayPic; } },
		{ "byte 144", 144, 1, 0xE6, [](const rNpcRec &r) { return r.Byte144; } },
		{ "tradeable", 149, 1, 0xE7, [](const rNpcRec &r) { return r.Tradeable; } },
	};
	test::ExpectStoredInts<rNpcRec>(ints);
	using T = test::StoredText<rNpcRec>;
	// The name covers bytes 0 to 9, with the type at 11, and the picture file name covers 151 to
	// 170.
	const T texts[] = {
		{ "name", 0, 10, [](const rNpcRec &r) { return r.Name; } },
		{ "picture file", 151, 20, [](const rNpcRec &r) { return r.PicFile; } },
	};
	test::ExpectStoredTexts<rNpcRec>(texts);

	// The tradeable value read as a 16-bit word at 149: its high byte is no other field.
	rNpcRec r = EveryFieldNpc();
	// All other fields stay filled, so a neighbour that spilled into byte 150 would show up as
	// something other than 0.
	r.Tradeable = 1;
	std::string bytes = data::EncodeRecord(r);
	EXPECT_EQ(bytes[149], 1);
	EXPECT_EQ(bytes[150], 0);
}

TEST_F(NpcTableTest, TypeWordAndSkillRules)
{
	// The picture words sit on the edges of the ranges tested below. 2000 is the first of the
	// 2000s and 3000 the first beyond them; 9499 is just under the 9500s and 9999 is their last.
	Load({ Npc(1,
	           [](rNpcRec &r) {
		           r.Type = 6;
		           r.PicWord = 2000;
	           }),
	    Npc(2,
	        [](rNpcRec &r) {
		        r.Type = 10;
		        r.PicWord = 9999;
		        r.Byte89 = 8;
	        }),
	    Npc(3,
	        [](rNpcRec &r) {
		        r.Type = 23;
		        r.PicWord = 3000;
		        r.Tradeable = 1;
	        }),
	    Npc(4,
	        [](rNpcRec &r) {
		        r.Type = 2;
		        r.PicWord = 9499;
		        // Skill 10001 is in slots 2 and 6 with empty slots between, which shows which one
		        // is reported.
		        r.Skills = { 10000, 10001, 0, 0, 0, 10001 };
	        }),
	    Npc(20499) });
	EXPECT_TRUE(table.IsNpcType6Or9Or10(1));
	// NPC 1 has type 6, so only its word of 2000 can make this true.
	EXPECT_TRUE(table.IsNpcType11OrWord14In2000s(1));
	EXPECT_TRUE(table.IsNpcType6Or9Or10(2));
	EXPECT_TRUE(table.IsNpcWord14In9500s(2));
	EXPECT_FALSE(table.IsNpcByte89Active(2)); // 8 counts as inactive
	EXPECT_TRUE(table.IsBattleSpecialNpc(3));
	EXPECT_FALSE(table.IsNpcType11OrWord14In2000s(3));
	// NPC 3 is tradeable through its own byte, while NPC 4, with the byte unset, is not.
	EXPECT_TRUE(table.IsNpcTradeable(3));
	EXPECT_TRUE(table.IsNpcType2(4));
	EXPECT_FALSE(table.IsNpcWord14In9500s(4));
	EXPECT_FALSE(table.IsNpcTradeable(4));
	// This record leaves the tradeable byte unset, so the answer has to come from a fixed list of
	// ids.
	EXPECT_TRUE(table.IsNpcTradeable(20499));
	EXPECT_TRUE(table.IsNpcTradeable(20500)); // listed even without a record
	// Slot 1 does hold 10000, so this checks the limit itself and not a skill that is absent.
	EXPECT_EQ(table.SkillSlotOf(4, 10000), 0); // at most 10000 never matches
	EXPECT_EQ(table.SkillSlotOf(4, 10001), 2); // the first slot holding it
	// Slots 3 to 5 hold 0. Without the limit this would return 3 and make an empty slot look like
	// a skill.
	EXPECT_EQ(table.SkillSlotOf(4, 0), 0);
	// The blank record behind a missing id must not pass any of the type tests.
	EXPECT_FALSE(table.IsNpcType9(999));
	EXPECT_FALSE(table.IsNpcType6Or9Or10(999));
}

TEST_F(NpcTableTest, MaidsAreNamedByTheirRecords)
{
	// The three names separate the two conditions for a match: being on the maid list and having a
	// record. Bob has a record but isn't on the list.
	Load({ Npc(12002, [](rNpcRec &r) { r.Name = "Amy"; }), Npc(12028, [](rNpcRec &r) { r.Name = "Zoe"; }),
	    Npc(12003, [](rNpcRec &r) { r.Name = "Bob"; }) });
	EXPECT_EQ(table.MaidIdOfName("Amy"), 12002);
	EXPECT_EQ(table.MaidIdOfName("Zoe"), 12028);
	EXPECT_EQ(table.MaidIdOfName("Bob"), 0); // not a maid
	// Maids that aren't in this file would all match an empty name, so the search has to refuse it
	// and not return the first of them.
	EXPECT_EQ(table.MaidIdOfName(""), 0); // maids without a record have empty names
	EXPECT_EQ(table.MaidNameOfId(12028), "Zoe");
	// The lookup by id applies the same rule: 12003 has the name Bob in its record, but the answer
	// stays empty.
	EXPECT_EQ(table.MaidNameOfId(12003), "");
	EXPECT_EQ(table.MaidNameOfId(12004), "");
}

TEST(NpcFixedLists, Membership)
{
	// The flags a and b belong to the two fixed lists, and the other three to the groups named
	// after 14272 and 17252.
	struct Case {
		std::uint16_t id;
		bool a, b, g14272, g17252a, g17252b;
	};
	// The rows are chosen where the answers differ. 12052 is in list B only, while its neighbour
	// 12053 is in both. 14108 is in group A of 17252 but not in group B, and 17303 is in both
	// groups and in neither list. 12067, 40533 and 0 belong to nothing, so a range made too wide
	// at those points would fail.
	const Case cases[] = {
		{ 12052, false, true, false, false, false },
		{ 12053, true, true, false, false, false },
		{ 12065, true, true, false, false, false },
		{ 12067, false, false, false, false, false },
		{ 14108, true, true, false, true, false },
		{ 14276, true, true, true, false, false },
		{ 17303, false, false, false, true, true },
		{ 40531, true, true, false, false, false },
		{ 40533, false, false, false, false, false },
		{ 0, false, false, false, false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.id);
		// These checks are static and depend on the id alone, so the test needs no loaded table.
		EXPECT_EQ(TFNpc::IsNpcFixedListA(c.id), c.a);
		EXPECT_EQ(TFNpc::IsNpcFixedListB(c.id), c.b);
		EXPECT_EQ(TFNpc::IsNpc14272Group(c.id), c.g14272);
		EXPECT_EQ(TFNpc::IsNpc17252GroupA(c.id), c.g17252a);
		EXPECT_EQ(TFNpc::IsNpc17252GroupB(c.id), c.g17252b);
	}
}

} // namespace
} // namespace orvel
