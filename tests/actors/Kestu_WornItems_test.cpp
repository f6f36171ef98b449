// Worn items: the slot setters' icons, tints and refusals, slot swaps, other players'
// item changes in their record and on the map, the partner item messages, the
// attribute record and the small player messages.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/ActorsTestSupport.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_WorldPlayer_Recv.h"
#include "data/DataTables.h"
#include "data/DataTestSupport.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/RecvFixture.h"
#include "sample_server/SamplePlayers.h"
#include "support/NeutralActorWorld.h"

namespace orvel {
namespace {

using net::DispatchResult;

constexpr std::uint16_t kWornHat = 501; // kind 1
constexpr std::uint16_t kWornCoat = 502; // kind 2
constexpr std::uint16_t kTwoHanded = 503; // kind 3, drawn over the body
constexpr std::uint16_t kRobotArm = 511; // kind 14: equipment slot 4
constexpr std::uint16_t kRobotBody = 518; // kind 18: slot 12
constexpr std::uint16_t kAccessory = 517; // kind 17
constexpr std::uint16_t kLookHat = 521; // kind 1, the look of another item

class WornItems : public net::testing::RecvTest {
protected:
	void SetUp() override
	{
		RecvTest::SetUp();
		std::vector<rItemRec> items;
		const auto add = [&items](std::uint16_t id, std::uint8_t kind, std::int32_t tint) {
			rItemRec r;
			r.Id = id;
			r.Kind = kind;
			r.BodyPic = { id, id, static_cast<std::uint16_t>(4000 + id % 1000), 1000 };
			for (auto &g : r.LookCodes)
				g.fill(tint);
			items.push_back(r);
			return items.size() - 1;
		};
		add(kWornHat, 1, 911444444);
		add(kWornCoat, 2, 123456789);
		items[add(kTwoHanded, 3, 555555555)].LookStyle = 0x20;
		items[add(kRobotArm, 14, 0)].NpcWord = 7; // bound to the local player
		add(kRobotBody, 18, 0);
		add(kAccessory, 17, 0);
		add(kLookHat, 1, 922444444);
		test::WriteTable(folder.Dir(), TFItem::Spec, items);
		ASSERT_TRUE(itemTable.ReadFile());
		FItem = &itemTable;
		RegisterWorldPlayerHandlers(dispatcher);
		RegisterWornItemHandlers(dispatcher);
		RegisterPlayerMessageHandlers(dispatcher);
	}
	void TearDown() override { FItem = nullptr; }

	static TEquip Item(std::uint16_t id, std::uint16_t look = 0)
	{
		TEquip e(0);
		e.ItemId = id;
		e.ModelItemId = look;
		e.Damage = 9;
		e.AttrG = 4;
		return e;
	}
	// A visitor (id 42) with a world record and a character on the map.
	TPlayers &Visitor()
	{
		sample::SamplePlayerRecord r;
		r.id = 42;
		r.name = "Visitor";
		EXPECT_EQ(Receive(sample::PlayerRecordBody(4, r)), DispatchResult::Handled);
		return *HumManage->WorldPlayerOnMap(42);
	}

	test::TableFolder folder;
	TFItem itemTable;
	test::ActorsScene scene;
};

TEST_F(WornItems, EquipmentGoesToTheSlotOfItsKindOnly)
{
	TPlayer &me = *scene.player;
	me.SetEquipItem(Item(kRobotArm), false);
	me.SetEquipItem(Item(kRobotBody), false);
	me.SetEquipItem(Item(kAccessory), false); // kind 17 needs a named slot
	me.SetEquipItem(Item(kWornHat), false); // a look item has no equipment slot
	me.SetEquipItem(Item(999), false); // unknown
	EXPECT_EQ(me.EquipSlotAt(4).ItemId, kRobotArm);
	EXPECT_EQ(me.EquipSlotAt(4).Damage, 9);
	EXPECT_EQ(me.EquipSlotAt(12).ItemId, kRobotBody);
	for (std::size_t s : { 1, 2, 3, 5, 6, 7, 8, 9, 10, 11 })
		EXPECT_EQ(me.EquipSlotAt(s).ItemId, 0) << s;
	me.SetEquipItemInSlot(Item(kAccessory), false, 9);
	me.SetEquipItemInSlot(Item(kRobotArm), false, 8); // only kind 17 goes by slot
	EXPECT_EQ(me.EquipSlotAt(9).ItemId, kAccessory);
	EXPECT_EQ(me.EquipSlotAt(9).AttrG, 4);
	EXPECT_EQ(me.EquipSlotAt(8).ItemId, 0);
}

// The status window hears of the player's robot parts (by their slot), not of a bodyless
// character's.
TEST_F(WornItems, ARobotPartReachesTheStatusWindowWithItsSlot)
{
	struct StatusWorld : orvel::test::NeutralActorWorld {
		void StatusRobotSlotChanged(bool partner, int slot, std::int32_t) override
		{
			slots.push_back(partner ? -slot : slot);
		}
		std::vector<int> slots;
	} world;
	SetActorWorld(&world);
	TPlayer &me = *scene.player;
	me.BodyType = 1;
	me.SetEquipItem(Item(kRobotArm), false);
	me.SetEquipItem(Item(kRobotBody), false);
	me.SetEquipItemInSlot(Item(kAccessory), false, 9);
	me.SetEquipItem(Item(kWornHat), false); // no robot part
	me.BodyType = 0;
	me.SetEquipItem(Item(kRobotArm), false);
	EXPECT_EQ(world.slots, (std::vector<int> { 4, 12, 9 }));
	SetActorWorld(nullptr);
}

TEST_F(WornItems, AnItemBoundToItsWearerReportsOnlyWhileTheStatusWindowShows)
{
	struct StatusWorld : orvel::test::NeutralActorWorld {
		bool StatusWindowShown() const override { return shown; }
		bool shown = false;
	} world;
	SetActorWorld(&world);
	TPlayer &me = *scene.player;
	me.SetEquipItem(Item(kRobotArm), true);
	me.SetEquipItem(Item(kRobotBody), true); // not bound: reported
	ASSERT_EQ(scene.notices.shown.size(), 1u);
	EXPECT_EQ(scene.notices.shown[0].first.rfind("[ ", 0), 0u);
	world.shown = true;
	me.SetEquipItem(Item(kRobotArm), true);
	EXPECT_EQ(scene.notices.shown.size(), 2u);
	SetActorWorld(nullptr);
}

TEST_F(WornItems, LookItemsTintTheirPartOrTheBody)
{
	TPlayer &me = *scene.player; // body type 3
	me.PartColour2.fill(4);
	me.SetLookItem(Item(kWornHat), false);
	EXPECT_EQ(me.LookSlotAt(1).ItemId, kWornHat);
	EXPECT_EQ(me.PartColour2[0], 9); // mode 1 part 1: group 1 at 0-2
	EXPECT_EQ(me.PartColour2[1], 1);
	EXPECT_EQ(me.PartColour2[3], 4);
	me.SetLookItem(Item(kTwoHanded), false); // drawn over the body: part 2
	EXPECT_EQ(me.LookSlotAt(3).ItemId, kTwoHanded);
	EXPECT_EQ(me.PartColour2[12], 5); // mode 2 part 2 writes 12-17
	EXPECT_EQ(me.PartColour2[18], 5); // mode 3 part 2 writes 18-20
	EXPECT_EQ(me.PartColour2[27], 4); // nothing of part 3
}

// While transformed (body 0 and the shape's colours) a look item tints the look the player
// keeps for his own figure; a look slot takes ExtraA to ExtraC only, ExtraD stays.
TEST_F(WornItems, ATransformedPlayersLookItemTintsTheLookHeKeeps)
{
	TPlayer &me = *scene.player;
	me.BodyType = 0;
	me.TransformNpcId = 12000;
	me.TransformBodyType = 3;
	me.TransformLook.fill(4);
	me.PartColour2.fill(4);
	me.LookSlotAt(1).AttrH = 6;
	TEquip hat = Item(kWornHat);
	hat.AttrE = 1, hat.AttrH = 3;
	me.SetLookItem(hat, false);
	EXPECT_EQ(me.TransformLook[0], 9);
	EXPECT_EQ(me.TransformLook[1], 1);
	EXPECT_EQ(me.PartColour2[0], 4);
	EXPECT_EQ(me.LookSlotAt(1).AttrE, 1);
	EXPECT_EQ(me.LookSlotAt(1).AttrH, 6);
}

TEST_F(WornItems, SwappingEquipmentSlotsLeavesTheirLastExtrasInPlace)
{
	TPlayer &me = *scene.player;
	TEquip a = Item(kAccessory);
	a.AttrE = 1;
	a.AttrH = 7;
	me.SetEquipItemInSlot(a, false, 7);
	me.EquipSlotAt(9).AttrG = 2;
	me.SwapEquipSlots(7, 9);
	EXPECT_EQ(me.EquipSlotAt(9).ItemId, kAccessory);
	EXPECT_EQ(me.EquipSlotAt(9).AttrE, 1);
	EXPECT_EQ(me.EquipSlotAt(9).AttrG, 2);
	EXPECT_EQ(me.EquipSlotAt(7).ItemId, 0);
	EXPECT_EQ(me.EquipSlotAt(7).AttrG, 4);
	EXPECT_EQ(me.EquipSlotAt(7).AttrH, 7);
	EXPECT_EQ(me.EquipSlotAt(7).Position, 7);
}

TEST_F(WornItems, AnotherPlayersLookItemsChangeItsRecordAndItsCharacter)
{
	TPlayers &v = Visitor();
	v.PartColour2.fill(4);
	ASSERT_EQ(Receive(test::Hex("05 02 2A 00 00 00 F5 01 00 00")), DispatchResult::Handled); // hat on
	const TWorldPlayer &rec = *scene.registry.FindById(42);
	EXPECT_EQ(rec.LookSlots[1].ItemId, kWornHat);
	EXPECT_EQ(rec.Look[0], 9);
	EXPECT_EQ(v.LookSlotAt(1).ItemId, kWornHat);
	EXPECT_EQ(v.LookSlotAt(1).Position, 1);
	EXPECT_EQ(v.PartColour2[0], 9);
	ASSERT_EQ(Receive(test::Hex("05 01 2A 00 00 00 F5 01 00 00")), DispatchResult::Handled); // off
	EXPECT_EQ(rec.LookSlots[1].ItemId, 0);
	EXPECT_EQ(rec.LookSlots[1].PicIndex, -1);
	EXPECT_EQ(v.LookSlotAt(1).ItemId, 0);
	// A look item without a look of its own for the body shows the item itself.
	ASSERT_EQ(Receive(test::Hex("05 02 2A 00 00 00 F5 01 09 02")), DispatchResult::Handled);
	EXPECT_EQ(v.LookSlotAt(1).ModelItemId, kLookHat);
	EXPECT_EQ(v.PartColour2[1], 2); // the look hat's colours
	// The local player's own id changes nothing here.
	ASSERT_EQ(Receive(test::Hex("05 01 07 00 00 00 F5 01 00 00")), DispatchResult::Handled);
}

TEST_F(WornItems, TakingOffATwoHandedItemGivesTheBodyItsColoursBack)
{
	TPlayers &v = Visitor();
	ASSERT_EQ(Receive(test::Hex("05 02 2A 00 00 00 F6 01 00 00")), DispatchResult::Handled); // coat
	ASSERT_EQ(Receive(test::Hex("05 02 2A 00 00 00 F7 01 00 00")), DispatchResult::Handled); // two-handed
	EXPECT_EQ(v.PartColour2[12], 5);
	ASSERT_EQ(Receive(test::Hex("05 01 2A 00 00 00 F7 01 00 00")), DispatchResult::Handled);
	EXPECT_EQ(v.PartColour2[12], 4); // the coat's group 2 digits (456) again
	EXPECT_EQ(v.PartColour2[13], 5);
	EXPECT_EQ(scene.registry.FindById(42)->Look[12], 4);
}

TEST_F(WornItems, AnotherPlayersEquipmentBySlotAndSwaps)
{
	TPlayers &v = Visitor();
	ASSERT_EQ(Receive(test::Hex("05 1E 2A 00 00 00 05 02 09")), DispatchResult::Handled); // kind 17 to slot 9
	ASSERT_EQ(Receive(test::Hex("05 1E 2A 00 00 00 FF 01")), DispatchResult::Handled); // kind 14: slot 4
	EXPECT_EQ(v.EquipSlotAt(9).ItemId, kAccessory);
	EXPECT_EQ(v.EquipSlotAt(9).Position, 17);
	EXPECT_EQ(v.EquipSlotAt(4).ItemId, kRobotArm);
	EXPECT_EQ(scene.registry.FindById(42)->EquipSlots[4].ItemId, kRobotArm);
	ASSERT_EQ(Receive(test::Hex("05 1D 2A 00 00 00 FF 01")), DispatchResult::Handled);
	EXPECT_EQ(v.EquipSlotAt(4).ItemId, 0);
	EXPECT_EQ(Receive(test::Hex("05 1E 2A 00 00 00 05 02 0D")), DispatchResult::Failed); // slot 13

	ASSERT_EQ(Receive(test::Hex("05 20 2A 00 00 00 07 05 02 00 00 08 06 02 00 00")), DispatchResult::Handled);
	EXPECT_EQ(v.EquipSlotAt(7).ItemId, 0x205);
	EXPECT_EQ(v.EquipSlotAt(8).ItemId, 0x206);
	EXPECT_EQ(v.EquipSlotAt(8).Position, 17);
	EXPECT_EQ(Receive(test::Hex("05 20 2A 00 00 00 07 00 00 01 00 08 06 02 00 00")), DispatchResult::Failed);

	// The whole equipment: every slot emptied, then the records fill theirs.
	ASSERT_EQ(Receive(test::Hex("05 1F 2A 00 00 00 FF 01 04 05 02 0A 00 00 05")), DispatchResult::Handled);
	EXPECT_EQ(v.EquipSlotAt(4).ItemId, kRobotArm);
	EXPECT_EQ(v.EquipSlotAt(10).ItemId, kAccessory);
	EXPECT_EQ(v.EquipSlotAt(7).ItemId, 0);
	EXPECT_EQ(Receive(test::Hex("05 1F 2A 00 00 00 FF 01 0D")), DispatchResult::Failed);
	EXPECT_EQ(v.EquipSlotAt(4).ItemId, kRobotArm); // a refused message changes nothing
}

// A player placed from its record makes slot records only for what it wears; the others
// read empty with their positions. Placed again without an item, the slot it filled is
// emptied, not left holding the old one.
TEST_F(WornItems, APlacedPlayerMakesRecordsOnlyForWhatItWears)
{
	sample::SamplePlayerRecord r;
	r.id = 42;
	r.looks = { { kWornHat, 0 } };
	r.equips = { { kRobotArm, 4 } };
	ASSERT_EQ(Receive(sample::PlayerRecordBody(4, r)), DispatchResult::Handled);
	TPlayers &v = *HumManage->WorldPlayerOnMap(42);
	const THuman &seen = v;
	struct Slot {
		const char *what;
		const TEquip *made;
		const TEquip &read;
		std::uint16_t item;
		std::uint8_t position;
	};
	const Slot slots[] {
		{ "the hat", v.LookSlot.Made(1), seen.LookSlotAt(1), kWornHat, 1 },
		{ "no coat", v.LookSlot.Made(2), seen.LookSlotAt(2), 0, 2 },
		{ "no mount", v.LookSlot.Made(6), seen.LookSlotAt(6), 0, 6 },
		{ "the robot arm", v.EquipSlot.Made(4), seen.EquipSlotAt(4), kRobotArm, 14 },
		{ "no robot body", v.EquipSlot.Made(12), seen.EquipSlotAt(12), 0, 12 },
	};
	for (const Slot &s : slots) {
		EXPECT_EQ(s.made != nullptr, s.item != 0) << s.what;
		EXPECT_EQ(s.read.ItemId, s.item) << s.what;
		EXPECT_EQ(s.read.Position, s.position) << s.what;
	}
	EXPECT_EQ(v.LookSlot.Made(2), nullptr) << "reading made no record";

	r.looks.clear();
	r.equips.clear();
	ASSERT_EQ(Receive(sample::PlayerRecordBody(4, r)), DispatchResult::Handled);
	EXPECT_EQ(seen.LookSlotAt(1).ItemId, 0);
	EXPECT_EQ(seen.LookSlotAt(1).PicIndex, -1);
	EXPECT_EQ(seen.EquipSlotAt(4).ItemId, 0);
	EXPECT_EQ(v.LookSlot.Made(3), nullptr);
}

TEST_F(WornItems, TheServerPutsItemsOnPartners)
{
	TPlayer &me = *scene.player;
	me.PartnerSlot[2] = std::make_unique<TFollowNpc>(2, 0);
	TFollowNpc &partner = *me.PartnerSlot[2];
	const std::string instance = "09 01 02 00 00 00 00 00 00 00 00 00 00 03 04 00 00";
	ASSERT_EQ(Receive(test::Hex("17 18 02 F5 01 " + instance)), DispatchResult::Handled);
	EXPECT_EQ(partner.LookSlotAt(1).ItemId, kWornHat);
	EXPECT_EQ(partner.LookSlotAt(1).Damage, 9);
	EXPECT_EQ(partner.LookSlotAt(1).PlusLevel, 3);
	ASSERT_EQ(Receive(test::Hex("17 CF 02 05 02 " + instance + " 03")), DispatchResult::Handled);
	EXPECT_EQ(partner.EquipSlotAt(3).ItemId, 0); // an accessory in slot 3: nothing
	ASSERT_EQ(Receive(test::Hex("17 CF 02 05 02 " + instance + " 07")), DispatchResult::Handled);
	EXPECT_EQ(partner.EquipSlotAt(7).ItemId, kAccessory);
	ASSERT_EQ(Receive(test::Hex("17 CF 02 FF 01 " + instance + " 00")), DispatchResult::Handled);
	EXPECT_EQ(partner.EquipSlotAt(4).ItemId, kRobotArm);
	EXPECT_EQ(Receive(test::Hex("17 18 0B F5 01 " + instance)), DispatchResult::Failed); // partner 11
}

// 23/170 and 23/171: a pet's code 123456789 puts its groups on look triples 13, 1 and 2.
TEST_F(WornItems, PetsTakeTheirColoursByOwnerAndKind)
{
	const auto colours = [](const THuman &pet) {
		const auto &d = pet.PartColour2;
		return std::to_string(d[39]) + std::to_string(d[40]) + std::to_string(d[41]) + std::to_string(d[3])
		    + std::to_string(d[4]) + std::to_string(d[5]) + std::to_string(d[6]) + std::to_string(d[7])
		    + std::to_string(d[8]);
	};
	TPlayer &me = *scene.player;
	me.PartnerSlot[2] = std::make_unique<TFollowNpc>(2, 0);
	TFollowNpc &mine = *me.PartnerSlot[2];
	mine.Id = 12004; // pet kind 2
	const std::string before = colours(mine);
	// Owner 7, code 123456789, NPC 13000 (no pet kind), slot 2: nothing.
	ASSERT_EQ(Receive(test::Hex("17 AA 07 00 00 00 15 CD 5B 07 C8 32 00 00 02 00 00")), DispatchResult::Handled);
	EXPECT_EQ(colours(mine), before);
	ASSERT_EQ(Receive(test::Hex("17 AA 07 00 00 00 15 CD 5B 07 E4 2E 00 00 02 00 00")), DispatchResult::Handled);
	EXPECT_EQ(colours(mine), "123456789");
	EXPECT_EQ(me.PetCodes[2], 123456789);
	EXPECT_EQ(me.PetCodes[1], 444444444);

	// Another player's partner of that NPC; the second flag keeps it as the record's second
	// pet code.
	TPlayers &visitor = Visitor();
	visitor.PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
	visitor.PartnerSlot[1]->Id = 12004;
	// A second partner of that NPC, not named by the slot byte, keeps its colours until it is
	// the follower of the slot named.
	visitor.PartnerSlot[3] = std::make_unique<TFollowNpc>(3, 0);
	visitor.PartnerSlot[3]->Id = 12004;
	const std::string second = colours(*visitor.PartnerSlot[3]);
	const std::int32_t firstPetCode = WHumManage->FindById(42)->ValueA;
	ASSERT_EQ(Receive(test::Hex("17 AA 2A 00 00 00 15 CD 5B 07 E4 2E 00 00 01 00 01")), DispatchResult::Handled);
	EXPECT_EQ(colours(*visitor.PartnerSlot[1]), "123456789");
	EXPECT_EQ(colours(*visitor.PartnerSlot[3]), second);
	EXPECT_EQ(WHumManage->FindById(42)->ValueA, firstPetCode);
	EXPECT_EQ(WHumManage->FindById(42)->ValueB, 123456789);
	visitor.ActivePartner = 3;
	ASSERT_EQ(Receive(test::Hex("17 AA 2A 00 00 00 15 CD 5B 07 E4 2E 00 00 03 00 00")), DispatchResult::Handled);
	EXPECT_EQ(colours(*visitor.PartnerSlot[3]), "123456789");

	// All nine codes of the local player: kind 2 is the second code.
	std::string nine = "17 AB";
	for (int kind = 1; kind <= 9; ++kind)
		nine += kind == 2 ? " B1 68 DE 3A" : " 1C AF 7D 1A"; // 987654321, 444444444
	ASSERT_EQ(Receive(test::Hex(nine)), DispatchResult::Handled);
	EXPECT_EQ(colours(mine), "987654321");
	EXPECT_EQ(me.PetCodes[9], 444444444);
	EXPECT_EQ(Receive(test::Hex("17 AB 01 00")), DispatchResult::Failed); // cut short
}

TEST_F(WornItems, TheAttributeRecordIsStoredWhole)
{
	TPlayer &me = *scene.player;
	std::string body = "05 03 07 64 00 32 00";
	for (int i = 0; i < 5; ++i)
		body += " 01 00";
	body += " 09 10 27 00 00 02 00 03 00 C8 00 64 00";
	for (int i = 0; i < 6; ++i)
		body += " 05 00 00 00";
	body += " 01 02 03 00 04 06 00 00 00 E9 03 00 00";
	body += " 01 00 0A 00 05 01 02 03 04"; // one learned skill: number 10
	body += " 00 00 00 00 01 08 00 00 00 00 00 00 00 00 00 00";
	ASSERT_EQ(test::Hex(body).size(), 2u + 83u + 7u);
	ASSERT_EQ(Receive(test::Hex(body)), DispatchResult::Handled);
	EXPECT_EQ(me.ProfileByte, 7);
	EXPECT_EQ(me.Hp, 100);
	EXPECT_EQ(me.Sp, 50);
	EXPECT_EQ(me.Level, 9);
	EXPECT_EQ(me.Experience, 10000u);
	EXPECT_EQ(me.MaxHp, 200);
	EXPECT_EQ(me.GuildId, 1001u);
	EXPECT_EQ(me.GuildIndex, -1);
	EXPECT_EQ(me.LearnedSkills[10], (std::array<std::uint8_t, 5> { 5, 1, 2, 3, 4 }));
	EXPECT_EQ(me.SecondCareer, 1);
	EXPECT_EQ(me.Job, 8);

	SetLevelOfExp(
	    [](std::uint32_t exp, std::uint8_t second) { return static_cast<std::uint8_t>(exp / 1000 + second); });
	ASSERT_EQ(Receive(test::Hex(body)), DispatchResult::Handled);
	SetLevelOfExp(nullptr);
	EXPECT_EQ(me.Level, 11); // computed from the experience, not the level byte

	// A skill number past 500 ends the record there.
	std::string bad = test::Hex(body);
	bad[2 + 67] = static_cast<char>(0xF5);
	bad[2 + 68] = 0x01;
	me.Job = 0;
	EXPECT_EQ(Receive(bad), DispatchResult::Failed);
	EXPECT_EQ(me.Job, 0);
}

TEST_F(WornItems, OtherPlayersLevelsJobsAndLevelUps)
{
	TPlayers &v = Visitor();
	ASSERT_EQ(Receive(test::Hex("05 12 2A 00 00 00 21")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("05 17 2A 00 00 00 08")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("05 0A 2A 00 00 00")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("05 17 07 00 00 00 03")), DispatchResult::Handled);
	EXPECT_EQ(v.Level, 33);
	EXPECT_EQ(v.Job, 8);
	EXPECT_EQ(scene.registry.FindById(42)->Job, 8);
	EXPECT_EQ(v.OverlayEffect, "LevelUP");
	EXPECT_EQ(scene.player->Job, 3);
}

TEST_F(WornItems, CompactLookCodesReachTheRecordAndTheCharacter)
{
	TPlayers &v = Visitor();
	v.PartColour2.fill(4);
	ASSERT_EQ(Receive(test::Hex("05 02 2A 00 00 00 F5 01 00 00")), DispatchResult::Handled); // hat on
	ASSERT_EQ(Receive(test::Hex("17 35 2A 00 00 00 15 CD 5B 07")), DispatchResult::Handled); // 123456789
	const TWorldPlayer &rec = *scene.registry.FindById(42);
	EXPECT_EQ(rec.Look[3], 4);
	EXPECT_EQ(rec.Look[8], 9);
	// The hat tints its part (0-2) over the new code again.
	EXPECT_EQ(v.PartColour2[0], 9);
	EXPECT_EQ(v.PartColour2[3], 4);
	EXPECT_EQ(v.PartColour2[8], 9);
	ASSERT_EQ(Receive(test::Hex("17 67 2A 00 00 00 15 CD 5B 07")), DispatchResult::Handled); // second code
	EXPECT_EQ(rec.Look[39], 4);
	EXPECT_EQ(rec.Look[44], 9);
	EXPECT_EQ(v.PartColour2[42], 7);
}

TEST_F(WornItems, TheDoubleClickActsOnThePointedCharacter)
{
	TPlayer &me = *scene.player;
	me.PartnerSlot[5] = std::make_unique<TFollowNpc>(5, 0);
	me.PartnerSlot[5]->PointerOver = 1;
	HumManage->Pointed.Active = 1;
	HumManage->Pointed.Code = 1605;
	HumManage->ClickPointed();
	EXPECT_EQ(HumManage->Chosen.Code, 1605);
	EXPECT_EQ(me.PartnerSlot[5]->PointerOver, 0);
	HumManage->Pointed.Active = 0;
	HumManage->ClickPointed();
	EXPECT_EQ(HumManage->Chosen.Code, -1);
}

TEST_F(WornItems, AChangeOfMapTakesTheOtherPlayersOff)
{
	Visitor();
	ASSERT_EQ(HumManage->PlayerCount, 1);
	dispatcher.RunMapChangeSteps();
	EXPECT_EQ(HumManage->WorldPlayerOnMap(42), nullptr);
	EXPECT_EQ(HumManage->PlayerCount, 0);
	EXPECT_NE(scene.registry.FindById(42), nullptr); // the record stays
}

} // namespace
} // namespace orvel
