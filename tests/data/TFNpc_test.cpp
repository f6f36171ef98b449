// NPC table: loading, missing ids, the NPC rules and the fixed NPC lists.
#include <functional>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFNpc.h"

namespace orvel {
namespace {

rNpcRec Npc(std::uint16_t id, const std::function<void(rNpcRec &)> &fill = {})
{
	rNpcRec r;
	r.Id = id;
	r.Name = "npc" + std::to_string(id % 1000);
	if (fill) fill(r);
	return r;
}

rNpcRec EveryFieldNpc()
{
	rNpcRec r;
	r.Name = "TenLetters";
	r.Type = 11;
	r.Id = 1212;
	r.PicWord = 1414;
	r.PicWord2 = 1616;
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
	Load({ Npc(1), full });
	EXPECT_EQ(table.GetNpcRecord(1212), full);
	EXPECT_EQ(table.IndexOfId(1212), 2);
	EXPECT_EQ(table.GetNpcRecord(999), rNpcRec {});
	EXPECT_EQ(table.GetNpcByte136(1212), 0x0A);

	struct Case {
		const char *name;
		std::function<long(const TFNpc &, std::uint16_t)> call;
		long present;
		long missing;
	};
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

TEST_F(NpcTableTest, TypeWordAndSkillRules)
{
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
		        r.Skills = { 10000, 10001, 0, 0, 0, 10001 };
	        }),
	    Npc(20499) });
	EXPECT_TRUE(table.IsNpcType6Or9Or10(1));
	EXPECT_TRUE(table.IsNpcType11OrWord14In2000s(1));
	EXPECT_TRUE(table.IsNpcType6Or9Or10(2));
	EXPECT_TRUE(table.IsNpcWord14In9500s(2));
	EXPECT_FALSE(table.IsNpcByte89Active(2)); // 8 counts as inactive
	EXPECT_TRUE(table.IsBattleSpecialNpc(3));
	EXPECT_FALSE(table.IsNpcType11OrWord14In2000s(3));
	EXPECT_TRUE(table.IsNpcTradeable(3));
	EXPECT_TRUE(table.IsNpcType2(4));
	EXPECT_FALSE(table.IsNpcWord14In9500s(4));
	EXPECT_FALSE(table.IsNpcTradeable(4));
	EXPECT_TRUE(table.IsNpcTradeable(20499));
	EXPECT_TRUE(table.IsNpcTradeable(20500)); // listed even without a record
	EXPECT_EQ(table.SkillSlotOf(4, 10000), 0); // at most 10000 never matches
	EXPECT_EQ(table.SkillSlotOf(4, 10001), 2); // the first slot holding it
	EXPECT_EQ(table.SkillSlotOf(4, 0), 0);
	EXPECT_FALSE(table.IsNpcType9(999));
	EXPECT_FALSE(table.IsNpcType6Or9Or10(999));
}

TEST_F(NpcTableTest, MaidsAreNamedByTheirRecords)
{
	Load({ Npc(12002, [](rNpcRec &r) { r.Name = "Amy"; }), Npc(12028, [](rNpcRec &r) { r.Name = "Zoe"; }),
	    Npc(12003, [](rNpcRec &r) { r.Name = "Bob"; }) });
	EXPECT_EQ(table.MaidIdOfName("Amy"), 12002);
	EXPECT_EQ(table.MaidIdOfName("Zoe"), 12028);
	EXPECT_EQ(table.MaidIdOfName("Bob"), 0); // not a maid
	EXPECT_EQ(table.MaidIdOfName(""), 0); // maids without a record have empty names
	EXPECT_EQ(table.MaidNameOfId(12028), "Zoe");
	EXPECT_EQ(table.MaidNameOfId(12003), "");
	EXPECT_EQ(table.MaidNameOfId(12004), "");
}

TEST(NpcFixedLists, Membership)
{
	struct Case {
		std::uint16_t id;
		bool a, b, g14272, g17252a, g17252b;
	};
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
		EXPECT_EQ(TFNpc::IsNpcFixedListA(c.id), c.a);
		EXPECT_EQ(TFNpc::IsNpcFixedListB(c.id), c.b);
		EXPECT_EQ(TFNpc::IsNpc14272Group(c.id), c.g14272);
		EXPECT_EQ(TFNpc::IsNpc17252GroupA(c.id), c.g17252a);
		EXPECT_EQ(TFNpc::IsNpc17252GroupB(c.id), c.g17252b);
	}
}

} // namespace
} // namespace orvel
