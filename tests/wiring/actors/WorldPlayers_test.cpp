// Another player's record in the running client: a level the server changes (8/3) goes into
// the guild member rows of that player, a value too big for its field is refused, the local
// player's guild is looked up in the guild manager's list, and an item the player puts on
// or takes off (5/1, 5/2, 5/29, 5/30) reaches its fighter in the local player's battle.
#include <cstdint>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/guild/Hobra_Organ.h"
#include "net/Kestu_Connect.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"

namespace orvel {
namespace {

class WorldPlayerWiringTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		rItemRec helm;
		helm.Id = kHelm;
		helm.Name = "Helm";
		helm.Kind = 1;
		helm.BodyPic = { 1000, 1000, 1000, 1000 };
		helm.LookWord = 1000;
		rItemRec arm = helm;
		arm.Id = kArm;
		arm.Name = "Arm";
		arm.Kind = 14;
		test::WriteTable<rItemRec>(dir, TFItem::Spec, { helm, arm });
		CreateBare();
		ASSERT_NE(net::FConnect, nullptr);
		saved = WHumManage;
		WHumManage = &world;
		TWorldPlayer record;
		record.Id = kOther;
		record.BodyType = 1;
		record.Look[30] = 7;
		world.Store(record);
	}
	void TearDown() override
	{
		WHumManage = saved;
		for (rGuildMemberRec &row : GuildMembers)
			row = {};
	}
	// 8/3: the id, the code, sign 1 and the value, then a second value of 0.
	static net::DispatchResult SetAttr(std::uint8_t code, std::uint32_t value)
	{
		std::string body { '\x03' };
		const auto put = [&body](std::uint32_t v) {
			for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
		};
		put(static_cast<std::uint32_t>(kOther));
		body.push_back(static_cast<char>(code));
		body.push_back(1);
		put(value);
		put(0);
		return net::FConnect->ReceiveMessage(8, body);
	}

	static net::DispatchResult Worn(std::uint8_t sub, std::uint16_t item, std::uint16_t second)
	{
		std::string body { static_cast<char>(sub), static_cast<char>(kOther & 0xFF), static_cast<char>(kOther >> 8), 0, 0,
			static_cast<char>(item & 0xFF), static_cast<char>(item >> 8), static_cast<char>(second & 0xFF),
			static_cast<char>(second >> 8) };
		return net::FConnect->ReceiveMessage(5, body);
	}

	static constexpr std::int32_t kOther = 300;
	static constexpr std::uint16_t kHelm = 21002, kArm = 21014;
	TWHumManage world;
	TWHumManage *saved = nullptr;
};

TEST_F(WorldPlayerWiringTest, ALevelGoesIntoEveryGuildRowOfThePlayer)
{
	GuildMembers[7].Id = kOther;
	GuildMembers[8].Id = kOther + 1;
	GuildMembers[100].Id = kOther; // the last row too
	EXPECT_EQ(SetAttr(35, 42), net::DispatchResult::Handled);
	EXPECT_EQ(world.FindById(kOther)->Level, 42);
	EXPECT_EQ(GuildMembers[7].Level, 42);
	EXPECT_EQ(GuildMembers[100].Level, 42);
	EXPECT_EQ(GuildMembers[8].Level, 0);
}

// Only the HP is held to its field; any other value that does not fit is refused whole.
TEST_F(WorldPlayerWiringTest, AValueTooBigForItsFieldIsRefused)
{
	GuildMembers[7].Id = kOther;
	ASSERT_EQ(SetAttr(35, 42), net::DispatchResult::Handled);
	struct Case {
		std::uint8_t code;
		std::uint32_t value;
	};
	for (const Case c : { Case { 35, 256 }, Case { 31, 300 }, Case { 26, 65536 }, Case { 48, 0xFFFFFFFFu } })
		EXPECT_EQ(SetAttr(c.code, c.value), net::DispatchResult::Failed) << int(c.code);
	const TWorldPlayer &p = *world.FindById(kOther);
	EXPECT_EQ(p.Level, 42);
	EXPECT_EQ(GuildMembers[7].Level, 42);
	EXPECT_EQ(p.Job, 0);
	EXPECT_EQ(p.Attr26, 0);
	EXPECT_EQ(p.Attr48, 0);
	EXPECT_EQ(SetAttr(25, 70000), net::DispatchResult::Handled);
	EXPECT_EQ(p.Attr25, 65535);
	EXPECT_EQ(SetAttr(26, 65535), net::DispatchResult::Handled);
	EXPECT_EQ(p.Attr26, 65535);
}

TEST_F(WorldPlayerWiringTest, TheGuildIndexIsTheGuildManagersListPlace)
{
	THobra_OrganManage *before = Hobra_OrganManage;
	THobra_OrganManage organ;
	Hobra_OrganManage = &organ;
	organ.GuildList.resize(3);
	organ.GuildList[2].GuildId = 77;
	EXPECT_EQ(ActorsWorld().GuildIndexOf(77), 2);
	EXPECT_EQ(ActorsWorld().GuildIndexOf(78), -1);
	Hobra_OrganManage = before;
}

TEST_F(WorldPlayerWiringTest, AWornItemReachesThePlayersFighterInTheLocalBattle)
{
	ASSERT_NE(Player, nullptr);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	TPlayers other(5);
	other.Id = kOther;
	other.Kind = KindOtherPlayer;
	FighterValues v;
	v.MaxHp = v.Hp = 100;
	v.Side = 2;
	std::uint8_t entry = 1;
	const std::int32_t slot = field.AddFighter(other, 3, 10, 0, false, v, entry);
	ASSERT_NE(slot, 0);
	TFightHum &fighter = field.Fighter(slot);
	fighter.Kind = KindOtherPlayer;

	// Outside battle the fighter is left alone.
	ASSERT_EQ(Worn(2, kHelm, 0), net::DispatchResult::Handled);
	EXPECT_EQ(fighter.LookSlotAt(1).ItemId, 0);
	Player->FightState = 1;
	ASSERT_EQ(Worn(2, kHelm, 0), net::DispatchResult::Handled);
	EXPECT_EQ(fighter.LookSlotAt(1).ItemId, kHelm);
	EXPECT_EQ(fighter.LookSlotAt(1).Position, 1);
	EXPECT_EQ(fighter.PartColour2, world.FindById(kOther)->Look);
	ASSERT_EQ(Worn(1, kHelm, 0), net::DispatchResult::Handled);
	EXPECT_EQ(fighter.LookSlotAt(1).ItemId, 0);

	// An arm (kind 14) goes into equipment slot 4, whatever the slot byte says.
	fighter.PartColour2.fill(4);
	ASSERT_EQ(Worn(30, kArm, 9), net::DispatchResult::Handled);
	EXPECT_EQ(fighter.EquipSlotAt(4).ItemId, kArm);
	EXPECT_EQ(fighter.EquipSlotAt(4).Position, 14);
	EXPECT_EQ(fighter.PartColour2[30], 7);
	ASSERT_EQ(Worn(29, kArm, 9), net::DispatchResult::Handled);
	EXPECT_EQ(fighter.EquipSlotAt(4).ItemId, 0);
	EXPECT_EQ(fighter.EquipSlotAt(4).PicIndex, -1);
	Player->FightState = 0;
}

} // namespace
} // namespace orvel
