// Character queries: the accessories the stat formulas leave out, skills from worn items,
// mount speeds and frame intervals, the equipment change reports and turning towards a
// clicked point.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "actors/ActorsTestSupport.h"
#include "actors/Kestu_EquipReport.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/DataTestSupport.h"
#include "support/NeutralActorWorld.h"

namespace orvel {
namespace {

using Notices = std::vector<std::pair<std::string, std::int32_t>>;

// Fixture that writes small item, skill and NPC tables into a temporary folder, reads them back
// through the table classes and publishes them in the globals FItem, FSkill and FNpc. A test may
// build its characters once SetUp has run, since the queries look up records through those
// pointers. An id not added here, such as 25091, serves as an unknown item.
class CharacterQueries : public ::testing::Test {
protected:
	// Each table is written, read and only then published. A failed ASSERT_TRUE leaves SetUp at
	// once, and gtest then skips the test body but still runs TearDown.
	void SetUp() override
	{
		std::vector<rItemRec> items;
		// The name is built from the id, so the report tests can expect text such as "[ Item25090
		// ]". An item given no skill keeps skill word 0.
		const auto add = [&items](std::uint16_t id, std::uint8_t grade, std::uint16_t skill = 0) {
			rItemRec r;
			r.Id = id;
			r.Name = "Item" + std::to_string(id);
			r.Kind = 17;
			r.Grade = grade;
			r.SkillWord = skill;
			items.push_back(r);
		};
		for (std::uint16_t id : { 25090, 25120, 25121, 25160, 25207, 25208, 25300, 25075, 25098, 25099, 25025 })
			add(id, 1);
		// These three differ from the rest in grade, 3 against 5 and 5 against 5, which gives the
		// outranking cases both a lower and an equal rival.
		add(25112, 3);
		add(25195, 5);
		add(25196, 5);
		add(601, 1, 14500); // grants skill 14500
		add(602, 1, 14501); // grants a skill of level byte 0
		test::WriteTable(folder.Dir(), TFItem::Spec, items);
		ASSERT_TRUE(itemTable.ReadFile());
		FItem = &itemTable;

		// Key is the row in the player's LearnedSkills, so skill 14500 is learned through row 40.
		// Its MaxGrade of 3 is the level a worn item gives, not the item's own grade of 1.
		std::vector<rSkillRec> skills(2);
		skills[0].Id = 14500;
		skills[0].Key = 40;
		skills[0].MaxGrade = 3;
		skills[1].Id = 14501;
		skills[1].Key = 41;
		test::WriteTable(folder.Dir(), TFSkill::Spec, skills);
		ASSERT_TRUE(skillTable.ReadFile());
		FSkill = &skillTable;

		// 12009 has 14500 as its own first skill, so a partner with this id can either have
		// learned it or borrow it from an item.
		std::vector<rNpcRec> npcs(2);
		npcs[0].Id = 12009;
		npcs[0].Skills[0] = 14500;
		npcs[1].Id = 12010;
		npcs[1].Level = 5; // byte 37
		test::WriteTable(folder.Dir(), TFNpc::Spec, npcs);
		ASSERT_TRUE(npcTable.ReadFile());
		FNpc = &npcTable;
	}
	void TearDown() override
	{
		// The tables are members of the fixture and die with it, so the globals must let go of
		// them here or they would dangle into the next test.
		FItem = nullptr;
		FSkill = nullptr;
		FNpc = nullptr;
	}

	// Sets only the slots named and leaves the others as they were, so a second call on the same
	// character adds to what it wears.
	static void Wear(THuman &h, std::initializer_list<std::pair<std::size_t, std::uint16_t>> slots)
	{
		for (auto [slot, id] : slots)
			h.EquipSlotAt(slot).ItemId = id;
	}

	// Declared before the tables, so it is built before them and destroyed after them.
	test::TableFolder folder;
	TFItem itemTable;
	TFSkill skillTable;
	TFNpc npcTable;
};

// The classes an object was made as answer as casts to them do, for each kind of figure.
TEST(CharacterMadeAs, AnswersAsACastWould)
{
	std::vector<std::unique_ptr<THuman>> made;
	made.push_back(std::make_unique<THuman>(1));
	made.push_back(std::make_unique<TFollowNpc>(-1, 0));
	made.push_back(std::make_unique<TMapNpc>(1501));
	made.push_back(std::make_unique<TPlayers>(3));
	made.push_back(std::make_unique<TPlayer>());
	made.push_back(std::make_unique<Fivra_TTrafficTool>(4));
	// A cast to a base class also succeeds for the classes derived from it, so one object may have
	// to answer yes to more than one question. The typeid in the message names the real class of
	// the object that failed.
	for (const auto &h : made) {
		const THuman &c = *h;
		EXPECT_EQ(c.IsMadeAs(THuman::MadeFollower), dynamic_cast<const TFollowNpc *>(&c) != nullptr) << typeid(c).name();
		EXPECT_EQ(c.IsMadeAs(THuman::MadeMapNpc), dynamic_cast<const TMapNpc *>(&c) != nullptr) << typeid(c).name();
		EXPECT_EQ(c.IsMadeAs(THuman::MadeBasePlayer), dynamic_cast<const TBasePlayer *>(&c) != nullptr)
		    << typeid(c).name();
		EXPECT_EQ(c.IsMadeAs(THuman::MadeOtherPlayer), dynamic_cast<const TPlayers *>(&c) != nullptr)
		    << typeid(c).name();
	}
}

TEST_F(CharacterQueries, AccessoriesLeftOutOfTheStatFormulas)
{
	struct Case {
		const char *what;
		std::vector<std::pair<std::size_t, std::uint16_t>> worn;
		// The slot asked about. The same pair of items is asked from both sides: with 25112 of
		// grade 3 in slot 7 and 25195 of grade 5 in slot 8, slot 7 is outranked and slot 8 is not.
		std::size_t slot;
		bool repeated, outranked;
	} cases[] = {
		{ "the lower of two equal accessories counts", { { 8, 25090 }, { 10, 25090 } }, 8, false, false },
		{ "the higher of two equal accessories is repeated", { { 8, 25090 }, { 10, 25090 } }, 10, true, false },
		{ "25207 and 25208 repeat each other", { { 7, 25207 }, { 9, 25208 } }, 9, true, false },
		{ "a lower grade of its category is outranked", { { 7, 25112 }, { 8, 25195 } }, 7, false, true },
		{ "the higher grade is not", { { 7, 25112 }, { 8, 25195 } }, 8, false, false },
		{ "equal grades keep each other", { { 7, 25195 }, { 8, 25196 } }, 7, false, false },
		{ "an item that is not repeatable", { { 7, 25300 }, { 8, 25300 } }, 8, false, false },
		{ "slot 6 is no accessory slot", { { 6, 25090 }, { 7, 25090 } }, 6, false, false },
		{ "slot 12 is no accessory slot", { { 7, 25090 }, { 12, 25090 } }, 12, false, false },
		{ "an unknown item", { { 7, 25091 }, { 8, 25091 } }, 8, false, false },
	};
	for (const Case &c : cases) {
		// A new character for each case, so nothing worn in one case can repeat or outrank an item
		// in the next.
		THuman h(1);
		for (auto [slot, id] : c.worn)
			h.EquipSlotAt(slot).ItemId = id;
		EXPECT_EQ(h.IsRepeatedAccessory(c.slot), c.repeated) << c.what;
		EXPECT_EQ(h.IsOutrankedAccessory(c.slot), c.outranked) << c.what;
	}
}

TEST_F(CharacterQueries, AccessoryPairsAndSlotSearches)
{
	test::ActorsScene scene;
	TPlayer &me = *scene.player;
	// The partner argument 0 means the player itself; other values index PartnerSlot. 25120 is
	// completed by 25208, and putting 25207 in slot 11 instead breaks the pair, while 25121
	// further down is completed by 25207.
	Wear(me, { { 7, 25120 }, { 11, 25208 } });
	EXPECT_TRUE(me.IsAccessoryPairComplete(0, 7));
	me.EquipSlotAt(11).ItemId = 25207;
	EXPECT_FALSE(me.IsAccessoryPairComplete(0, 7));
	EXPECT_EQ(me.FindAccessorySlot(25207), 11u);
	EXPECT_EQ(me.FindAccessorySlot(25091), 0u); // unknown item

	me.PartnerSlot[2] = std::make_unique<TFollowNpc>(2, 0);
	EXPECT_EQ(me.FindPartnerAccessorySlot(2, 25121), 0u); // a partner without an id
	me.PartnerSlot[2]->Id = 12009;
	Wear(*me.PartnerSlot[2], { { 9, 25121 }, { 10, 25207 } });
	EXPECT_EQ(me.FindPartnerAccessorySlot(2, 25121), 9u);
	EXPECT_TRUE(me.IsAccessoryPairComplete(2, 9));
	// The player does wear 25120 in slot 7, yet position 0 finds nothing: this search looks at
	// partners only. The result 0 can stand for "not found" because accessory slots start at 7.
	EXPECT_EQ(me.FindPartnerAccessorySlot(0, 25120), 0u);
	EXPECT_EQ(me.FindPartnerAccessorySlot(11, 25120), 0u);
}

TEST_F(CharacterQueries, SkillsFromWornItems)
{
	test::ActorsScene scene;
	TPlayer &me = *scene.player;
	me.EquipSlotAt(3).ItemId = 601;
	EXPECT_EQ(me.EquipSkillLevel(0, 14500), 3);
	me.LearnedSkills[40][0] = 1; // learned itself: the item adds nothing
	EXPECT_EQ(me.SkillNoIfLearned(14500), 40);
	EXPECT_EQ(me.EquipSkillLevel(0, 14500), 0);
	// Look slots grant skills as equipment slots do.
	me.LookSlotAt(2).ItemId = 602;
	EXPECT_EQ(me.EquipSkillLevel(0, 14501), 1); // a level byte of 0 counts as 1
	EXPECT_EQ(me.EquipSkillLevel(0, 0), 0);
	EXPECT_EQ(me.EquipSkillLevel(0, 14999), 0); // not in the skill table

	me.PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
	TFollowNpc &partner = *me.PartnerSlot[1];
	partner.Id = 12009;
	partner.EquipSlotAt(5).ItemId = 601;
	EXPECT_EQ(me.EquipSkillLevel(1, 14500), 3);
	// SkillLearned counts from 1 where the record's Skills counts from 0, so entry 1 belongs to
	// Skills[0], which is 14500 for NPC 12009.
	partner.SkillLearned[1] = 1; // its own first skill, learned
	EXPECT_EQ(me.EquipSkillLevel(1, 14500), 0);
}

TEST_F(CharacterQueries, MountSpeedsAndFrameIntervals)
{
	struct Speed {
		std::int32_t ride;
		std::uint8_t kind;
		std::uint32_t npc;
		// The bonus is a signed fraction. With ride 0 the kind decides: 1 and 20 give -0.02, 3 and
		// 19 give -0.08, 21 gives nothing. Ride 1010 is tried with NPC 12010, whose level is 5.
		double bonus;
	} speeds[] = { { 1010, 0, 12010, 0.04 }, { 1091, 0, 0, 0.02 }, { 1133, 0, 0, 0.02 }, { 1000, 0, 0, 0 },
		{ 0, 1, 0, -0.02 }, { 0, 20, 0, -0.02 }, { 0, 3, 0, -0.08 }, { 0, 19, 0, -0.08 }, { 0, 21, 0, 0 } };
	for (const Speed &c : speeds)
		EXPECT_DOUBLE_EQ(MountSpeedBonusOf(c.ride, c.kind, c.npc), c.bonus) << c.ride << " kind " << int(c.kind);

	// A rider's own battle state counts, not the local player's; a partner takes its
	// master's ride while the master rides.
	test::ActorsScene scene;
	TPlayer &me = *scene.player;
	me.OnRidePet = 1;
	me.RideNo = 1091;
	me.PartnerSlot[2] = std::make_unique<TFollowNpc>(1602, 0);
	TFollowNpc &partner = *me.PartnerSlot[2];
	partner.Kind = KindFollower;
	TPlayers other(3);
	other.OnRidePet = 1;
	other.RideNo = 1133;
	// The fight suspends the player's own 0.02 but not the partner's, which still comes from ride
	// 1091.
	me.FightState = 1;
	EXPECT_DOUBLE_EQ(me.MountSpeedBonus(), 0);
	EXPECT_DOUBLE_EQ(other.MountSpeedBonus(), 0.02);
	EXPECT_DOUBLE_EQ(partner.MountSpeedBonus(), 0.02);
	me.FightState = 0;
	EXPECT_DOUBLE_EQ(me.MountSpeedBonus(), 0.02);
	// RideNo stays 1091, so it is OnRidePet that ends the partner's bonus.
	me.OnRidePet = 0;
	EXPECT_DOUBLE_EQ(partner.MountSpeedBonus(), 0);
	other.FightState = 4;
	EXPECT_DOUBLE_EQ(other.MountSpeedBonus(), 0);

	struct Interval {
		std::uint16_t figure;
		std::uint8_t kind;
		// The figure can override the kind: kind 3 gives 100 with figure 0, but 50 with figure 10
		// and 40 with figure 91. Figure 5 leaves the choice to the kind.
		std::int32_t ms;
	} intervals[]
	    = { { 0, 3, 100 }, { 91, 3, 40 }, { 133, 0, 40 }, { 10, 3, 50 }, { 5, 1, 200 }, { 5, 9, 300 }, { 5, 21, 100 } };
	for (const Interval &c : intervals)
		EXPECT_EQ(THuman::MountFrameInterval(c.figure, c.kind), c.ms) << c.figure << " kind " << int(c.kind);

	// A ridden mount steps at that interval while its rider walks, at its own while the rider stands.
	TFollowNpc mount(0, 4);
	mount.Kind = KindFollower;
	mount.Ridden = 1;
	// Ties the mount to its rider. The mount's own Standing stays 1 throughout, so the change from
	// 40 to 230 below comes from the rider's Standing alone.
	mount.OwnerId = me.Id;
	mount.LookNo = 91;
	mount.NpcType = 3;
	mount.Standing = 1;
	me.Standing = 0;
	EXPECT_EQ(mount.FrameInterval(), 40u);
	me.Standing = 1;
	EXPECT_EQ(mount.FrameInterval(), 230u);
}

TEST_F(CharacterQueries, EquipmentChangeReportsCompareWithTheSavedAttributes)
{
	test::ActorsScene scene;
	TPlayer &me = *scene.player;
	me.Attack = 10;
	me.Defence = 10;
	me.MagicDefence = 10;
	me.MaxHp = 100;
	me.MaxSp = 50;
	// The snapshot must be taken before the attributes change, as the reports show the difference
	// from it. Attack going from 10 to 22 reads "risen 12", and Defence from 10 to 7 reads "drops
	// 3".
	SaveEquipAttrs(me);
	me.ReportEquipChange(25090, 1, false);
	me.Attack = 22;
	me.Defence = 7;
	me.MagicDefence = 5;
	me.MaxHp = 140;
	me.MaxSp = 55;
	// This report and the next list the same changes, so reporting does not renew the snapshot.
	// The first report, made with nothing changed, holds only the item line. The uneven spacing is
	// part of the text compared.
	me.ReportEquipChange(25090, 1, false);
	me.ReportEquipChange(25090, 2, true);
	me.ReportEquipChange(9999, 1, false); // not in the item table: nothing
	const std::string changes
	    = "\rAttack risen 12\rDefense drops  3\rMagic Def. drops  5\rMaxHp  risen40\rMaxSp  risen5";
	EXPECT_EQ(scene.notices.shown,
	    (Notices { { "[ Item25090 ] equipped", 3000 }, { "[ Item25090 ] equipped" + changes, 3000 },
	        { "[ Item25090 ] Removedto store" + changes, 3000 } }));
}

TEST_F(CharacterQueries, PartnerAccessoryBonusReports)
{
	test::ActorsScene scene;
	TPlayer &me = *scene.player;
	me.Name = "Me";
	me.PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
	TFollowNpc &partner = *me.PartnerSlot[1];
	partner.Id = 12009;
	partner.LookSlotAt(6).ItemId = 25049; // back item number 8: half to attack and defence
	me.ActivePartner = 1;
	const std::uint16_t accessory2 = 25076; // accessory number 2: bonus 8

	// The last argument picks the wording: 1 reports a rise, 2 a drop. Half of the bonus 8 gives
	// the 4 shown for attack and for defence. The text carries the player's name, not the
	// partner's.
	me.ReportPartnerAccessoryBonus(1, accessory2, 1);
	partner.EquipSlotAt(9).ItemId = 25075;
	me.ReportPartnerAccessoryBonus(1, accessory2, 2);
	partner.EquipSlotAt(10).ItemId = 25098; // two accessories worn: no report
	me.ReportPartnerAccessoryBonus(1, accessory2, 1);
	me.ReportPartnerAccessoryBonus(2, accessory2, 1); // not the active partner
	EXPECT_EQ(scene.notices.shown,
	    (Notices { { "MeAttack risen4\rMeDefense risen4", 3000 }, { "MeAttack drops 4\rMeDefense drops 4", 3000 } }));
}

TEST_F(CharacterQueries, TurningTowardsAClickedPoint)
{
	test::ActorsScene scene;
	TPlayer &me = *scene.player;
	// Directions are taken from this point on the screen, where y grows downwards, so (400, 400)
	// lies straight below.
	me.ScreenX = 400;
	me.ScreenY = 300;
	me.ActionCode = 0;
	me.Motion = 2;
	me.TurnToScreenPoint(400, 400);
	EXPECT_EQ(me.Motion, 4); // straight below: down

	struct Case {
		std::int32_t x, y;
		std::uint8_t motion;
	} twoFacing[] = { { 500, 400, 29 }, { 400, 200, 28 } };
	for (const Case &c : twoFacing) {
		// Action 28 has just two facings, motions 28 and 29. Both fields are reset for each case
		// because turning overwrites Motion. The action code stays 28 for the furniture checks
		// that follow.
		me.ActionCode = 28;
		me.Motion = 28;
		me.TurnToScreenPoint(c.x, c.y);
		EXPECT_EQ(me.Motion, c.motion) << c.x << "," << c.y;
	}
	// The furniture pieces come from the house's placed pieces: number 4 is the one piece
	// that turns (39116), number 3 another.
	struct FurnitureWorld : test::NeutralActorWorld {
		PlacedUtensil PlacedUtensilOf(std::uint16_t number) const override
		{
			if (number == 3) return { true, 39101 };
			if (number == 4) return { true, 39116 };
			return {};
		}
	} furniture;
	// The world is installed by pointer to a local object, so it has to be unset again before this
	// test ends.
	SetActorWorld(&furniture);
	me.RidingFlag = 3; // on furniture that does not turn
	me.Motion = 28;
	me.TurnToScreenPoint(500, 400);
	EXPECT_EQ(me.Motion, 28);
	me.RidingFlag = 9; // a number no piece holds
	me.TurnToScreenPoint(500, 400);
	EXPECT_EQ(me.Motion, 28);
	// Piece 4 may turn, so the same click that left Motion at 28 twice now gives 29, as it did
	// without furniture.
	me.RidingFlag = 4;
	me.TurnToScreenPoint(500, 400);
	SetActorWorld(nullptr);
	EXPECT_EQ(me.Motion, 29);
}

} // namespace
} // namespace orvel
