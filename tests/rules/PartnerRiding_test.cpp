// Partner looks and riding as every client sees them: mounting a partner and the robot,
// the ride character's looks, leaving, the rider list's records, the partner's look and
// equipment items of the local and of another player, and short bodies of every message.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "net/BodyReader.h"
#include "rules/PartnerRiding.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

constexpr std::uint16_t kHorse = 20001; // an NPC of model 0
constexpr std::uint16_t kPet = 12002; // pet kind 1, model 1
constexpr std::uint16_t kHat = 30001; // look slot 1
constexpr std::uint16_t kCoat = 30002; // look slot 2
constexpr std::uint16_t kRobotArm = 30011; // equipment kind 11: slot 1
constexpr std::uint32_t kLocalId = 7, kOtherId = 8, kAbsentId = 9;

using Bytes = test::BodyBytes;

using Handler = void (*)(net::BodyReader &);

class RidingTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		rItemRec hat = test::ItemRecord(kHat);
		hat.Kind = 1;
		rItemRec coat = test::ItemRecord(kCoat);
		coat.Kind = 2;
		rItemRec arm = test::ItemRecord(kRobotArm);
		arm.Kind = 11;
		tables.Items({ hat, coat, arm });
		rNpcRec pet = test::NpcRecord(kPet);
		pet.Model = 1;
		tables.Npcs({ test::NpcRecord(kHorse), pet });
		player = std::make_unique<TPlayer>();
		player->Id = kLocalId;
		player->MapObjectCode = 50;
		Player = player.get();
		HumManage = &manage;
		WHumManage = &world;
		TPlayers &o = Players.Make(1);
		o.Id = kOtherId;
		o.MapObjectCode = 61;
		manage.PlayerCount = 1;
		other = &o;
		TWorldPlayer record;
		record.Id = static_cast<std::int32_t>(kOtherId);
		world.Store(record);
	}
	void TearDown() override
	{
		Players.FreeAll();
		Player = nullptr;
		HumManage = nullptr;
		WHumManage = nullptr;
	}
	static void Feed(std::uint8_t kind, Handler handler, const std::string &body)
	{
		net::BodyReader reader(kind, body, 2);
		handler(reader);
	}
	TFollowNpc &GivePartner(TBasePlayer &owner, std::size_t slot, std::uint32_t npc)
	{
		owner.PartnerSlot[slot] = std::make_unique<TFollowNpc>(static_cast<std::int32_t>(100 + slot), 0);
		owner.PartnerSlot[slot]->Id = npc;
		return *owner.PartnerSlot[slot];
	}

	test::RulesTables tables;
	std::unique_ptr<TPlayer> player;
	THumManage manage;
	TWHumManage world;
	TPlayers *other = nullptr;
};

TEST_F(RidingTest, AMountMakesTheRideCharacterAndTheDismountFreesIt)
{
	TFollowNpc &ridden = GivePartner(*other, 3, kPet);
	Feed(15, RevRidePartner, Bytes(16).U8(3).I32(kOtherId).I32(kPet).I32(123456789).Text());
	ASSERT_TRUE(other->RidePet);
	EXPECT_EQ(other->RidePet->MapObjectCode, 1903);
	EXPECT_EQ(other->RidePet->OwnerId, kOtherId);
	EXPECT_EQ(other->RidePet->Id, kPet);
	EXPECT_EQ(other->RidePet->Ridden, 1);
	EXPECT_EQ(other->RidePet->OnRidePet, 1);
	EXPECT_EQ(other->OnRidePet, 1);
	EXPECT_EQ(other->RideMode, 3);
	EXPECT_EQ(other->RidePetSlot, 3);
	EXPECT_EQ(other->ShadowOn, 0);
	// Another rider's pet look is kept in its world record and split into the look digits.
	EXPECT_EQ(world.FindById(kOtherId)->PetLookCode, 123456789);
	EXPECT_EQ(other->RidePet->PartColour2[39], 1);
	EXPECT_EQ(other->RidePet->PartColour2[8], 9);
	// The same player mounting again keeps its ride character.
	const TFollowNpc *first = other->RidePet.get();
	Feed(15, RevRidePartner, Bytes(16).U8(3).I32(kOtherId).I32(kPet).I32(0).Text());
	EXPECT_EQ(other->RidePet.get(), first);

	ridden.Ridden = 1;
	Feed(15, RevRideEnd, Bytes(17).I32(kOtherId).Text());
	EXPECT_FALSE(other->RidePet);
	EXPECT_EQ(other->OnRidePet, 0);
	EXPECT_EQ(other->RideMode, 0);
	EXPECT_EQ(other->RidePetSlot, 0);
	EXPECT_EQ(other->ShadowOn, 1);
	EXPECT_EQ(other->LabelHeight, 0);
	EXPECT_EQ(ridden.Ridden, 0);

	// A player who is not riding: the flags are cleared, nothing is freed, it stands.
	ridden.Ridden = 1;
	Feed(15, RevRideEnd, Bytes(17).I32(kOtherId).Text());
	EXPECT_EQ(ridden.Ridden, 0);
	EXPECT_EQ(other->ActionCode, 8);
}

TEST_F(RidingTest, TheLocalRiderDressesItsRideCharacterFromTheRiddenPartner)
{
	TFollowNpc &ridden = GivePartner(*player, 2, kHorse);
	ridden.LookSlotAt(1).ItemId = kHat;
	Feed(15, RevRidePartner, Bytes(16).U8(2).I32(kLocalId).I32(kHorse).I32(0).Text());
	ASSERT_TRUE(player->RidePet);
	EXPECT_EQ(ridden.Ridden, 1);
	EXPECT_EQ(player->RidePet->LookSlotAt(1).ItemId, kHat);
	EXPECT_EQ(player->RidePet->LookSlotAt(2).ItemId, 0);

	// The robot: NPC 11500, ride code 1900, ride state 2, no ridden partner.
	Feed(15, RevRideEnd, Bytes(17).I32(kLocalId).Text());
	ridden.Ridden = 1;
	Feed(15, RevRideRobot, Bytes(25).I32(kLocalId).Text());
	ASSERT_TRUE(player->RidePet);
	EXPECT_EQ(player->RidePet->MapObjectCode, 1900);
	EXPECT_EQ(player->RidePet->OnRidePet, 2);
	EXPECT_EQ(player->OnRidePet, 1);
	EXPECT_EQ(player->RideMode, 0);
	EXPECT_EQ(ridden.Ridden, 0);
}

TEST_F(RidingTest, TheRiderListMountsUntilARiderIsMissing)
{
	TPlayers &third = Players.Make(2);
	third.Id = 10;
	manage.PlayerCount = 2;
	Bytes list(116);
	list.U8(0).I32(kOtherId).U16(11500).I32(0); // the robot, slot 0
	list.U8(0).I32(10).U16(kHorse).I32(0); // slot 0 without the robot: skipped
	list.U8(4).I32(kAbsentId).U16(kHorse).I32(0); // not on the map: the list ends
	list.U8(5).I32(10).U16(kHorse).I32(0);
	list.U8(1); // a short tail is no record
	Feed(23, RevRiderList, list.Text());
	ASSERT_TRUE(other->RidePet);
	EXPECT_EQ(other->RidePet->MapObjectCode, 1900);
	EXPECT_EQ(other->RidePet->OnRidePet, 2);
	EXPECT_FALSE(third.RidePet);
	EXPECT_EQ(other->ShadowOn, 1); // the list leaves the shadow alone
}

TEST_F(RidingTest, AnotherRidersRideLooksNeedItsRiddenSlot)
{
	GivePartner(*other, 2, kHorse);
	Feed(15, RevRidePartner, Bytes(16).U8(2).I32(kOtherId).I32(kHorse).I32(0).Text());
	TFollowNpc &ride = *other->RidePet;
	Feed(15, RevRideLookItems, Bytes(26).U8(2).I32(kOtherId).I32(kHorse).U16(kHat).U16(0).U16(kCoat).U16(0).Text());
	EXPECT_EQ(ride.LookSlotAt(1).ItemId, kHat);
	EXPECT_EQ(ride.LookSlotAt(2).ItemId, kCoat);
	// Only the fixed fields: the looks are cleared and none is set.
	Feed(15, RevRideLookItems, Bytes(26).U8(2).I32(kOtherId).I32(kHorse).Text());
	EXPECT_EQ(ride.LookSlotAt(1).ItemId, 0);
	EXPECT_EQ(ride.LookSlotAt(2).ItemId, 0);
	struct Case {
		const char *name;
		Handler handler;
		std::string body;
		std::uint16_t slot1;
	} cases[] = {
		{ "one look", RevRideLookItem, Bytes(27).U8(2).I32(kOtherId).I32(0).U16(kHat).U16(0).Text(), kHat },
		{ "item 0 is ignored", RevRideLookItem, Bytes(27).U8(2).I32(kOtherId).I32(0).U16(0).U16(0).Text(), kHat },
		{ "another slot", RevRideLookOff, Bytes(28).U8(3).I32(kOtherId).I32(0).U8(1).Text(), kHat },
		{ "look slot 0", RevRideLookOff, Bytes(28).U8(2).I32(kOtherId).I32(0).U8(0).Text(), kHat },
		{ "look slot 7", RevRideLookOff, Bytes(28).U8(2).I32(kOtherId).I32(0).U8(7).Text(), kHat },
		{ "emptied", RevRideLookOff, Bytes(28).U8(2).I32(kOtherId).I32(0).U8(1).Text(), 0 },
	};
	for (const Case &c : cases) {
		Feed(15, c.handler, c.body);
		EXPECT_EQ(ride.LookSlotAt(1).ItemId, c.slot1) << c.name;
	}
	// The local player's own ride character is not changed by these.
	GivePartner(*player, 2, kHorse);
	Feed(15, RevRidePartner, Bytes(16).U8(2).I32(kLocalId).I32(kHorse).I32(0).Text());
	Feed(15, RevRideLookItem, Bytes(27).U8(2).I32(kLocalId).I32(0).U16(kHat).U16(0).Text());
	EXPECT_EQ(player->RidePet->LookSlotAt(1).ItemId, 0);
}

TEST_F(RidingTest, PartnerItemsOnAndOff)
{
	TFollowNpc &theirs = GivePartner(*other, 1, kHorse);
	// Body model 0: the look slot is the item's own kind; the furniture copy follows.
	other->UtensilInUse = 5;
	other->AuxFigure = std::make_unique<THuman>(0);
	other->AuxFigure->Id = kHorse;
	const auto before = theirs.PartColour2;
	Feed(23, RevPartnerLookItem, Bytes(69).I32(kOtherId).U16(kCoat).U16(kHat).Text());
	EXPECT_EQ(theirs.LookSlotAt(2).ItemId, kCoat);
	EXPECT_EQ(theirs.LookSlotAt(2).ModelItemId, kHat);
	EXPECT_EQ(theirs.PartColour2, before);
	EXPECT_EQ(other->AuxFigure->LookSlotAt(2).ItemId, kCoat);
	// Off by the slot of the item worn there.
	Feed(23, RevPartnerLookOff, Bytes(70).I32(kOtherId).U8(2).Text());
	EXPECT_EQ(theirs.LookSlotAt(2).ItemId, 0);
	EXPECT_EQ(theirs.LookSlotAt(2).ModelItemId, 0);

	// The local player: its active partner and the slot the message names.
	TFollowNpc &mine = GivePartner(*player, 4, kHorse);
	player->ActivePartner = 4;
	mine.LookSlotAt(5).ItemId = kHat;
	mine.LookSlotAt(5).AttrE = 3;
	mine.LookSlotAt(5).AttrG = 6;
	Feed(23, RevPartnerLookOff, Bytes(70).I32(kLocalId).U8(5).Text());
	EXPECT_EQ(mine.LookSlotAt(5).ItemId, 0);
	EXPECT_EQ(mine.LookSlotAt(5).AttrE, 0);
	EXPECT_EQ(mine.LookSlotAt(5).AttrG, 6);

	// Equipment: on by the item's kind, off by the slot.
	Feed(23, RevPartnerEquipItem, Bytes(215).I32(kOtherId).U16(kRobotArm).Text());
	EXPECT_EQ(theirs.EquipSlotAt(1).ItemId, kRobotArm);
	Feed(23, RevPartnerEquipItem, Bytes(215).I32(kOtherId).U16(kHat).Text()); // no equipment slot
	EXPECT_EQ(theirs.EquipSlotAt(1).ItemId, kRobotArm);
	Feed(23, RevPartnerEquipOff, Bytes(216).I32(kOtherId).U8(1).Text());
	EXPECT_EQ(theirs.EquipSlotAt(1).ItemId, 0);
}

// Short bodies, unknown players and slots out of range change nothing.
TEST_F(RidingTest, BadBodiesChangeNothing)
{
	TFollowNpc &theirs = GivePartner(*other, 1, kHorse);
	GivePartner(*other, 3, kHorse);
	theirs.LookSlotAt(2).ItemId = kCoat;
	theirs.EquipSlotAt(1).ItemId = kRobotArm;
	struct Case {
		const char *name;
		std::uint8_t kind;
		Handler handler;
		std::string body;
	} cases[] = {
		{ "short mount", 15, RevRidePartner, Bytes(16).U8(3).I32(kOtherId).I32(kHorse).I32(0).Cut(1) },
		{ "mount slot 0", 15, RevRidePartner, Bytes(16).U8(0).I32(kOtherId).I32(kHorse).I32(0).Text() },
		{ "mount slot 11", 15, RevRidePartner, Bytes(16).U8(11).I32(kOtherId).I32(kHorse).I32(0).Text() },
		{ "unknown rider", 15, RevRidePartner, Bytes(16).U8(3).I32(kAbsentId).I32(kHorse).I32(0).Text() },
		{ "short robot", 15, RevRideRobot, Bytes(25).I32(kOtherId).Cut(1) },
		{ "short look item", 23, RevPartnerLookItem, Bytes(69).I32(kOtherId).U16(kHat).U16(0).Cut(1) },
		{ "look item of an unknown player", 23, RevPartnerLookItem, Bytes(69).I32(kAbsentId).U16(kHat).U16(0).Text() },
		{ "look slot 7", 23, RevPartnerLookOff, Bytes(70).I32(kOtherId).U8(7).Text() },
		{ "short look off", 23, RevPartnerLookOff, Bytes(70).I32(kOtherId).Text() },
		{ "equipment slot 13", 23, RevPartnerEquipOff, Bytes(216).I32(kOtherId).U8(13).Text() },
		{ "short equipment", 23, RevPartnerEquipItem, Bytes(215).I32(kOtherId).U16(kRobotArm).Cut(1) },
	};
	for (const Case &c : cases) {
		Feed(c.kind, c.handler, c.body);
		EXPECT_FALSE(other->RidePet) << c.name;
		EXPECT_EQ(other->OnRidePet, 0) << c.name;
		EXPECT_EQ(theirs.LookSlotAt(1).ItemId, 0) << c.name;
		EXPECT_EQ(theirs.LookSlotAt(2).ItemId, kCoat) << c.name;
		EXPECT_EQ(theirs.EquipSlotAt(1).ItemId, kRobotArm) << c.name;
	}
	// A partner whose NPC id is 0 wears nothing.
	theirs.Id = 0;
	Feed(23, RevPartnerLookItem, Bytes(69).I32(kOtherId).U16(kHat).U16(0).Text());
	EXPECT_EQ(theirs.LookSlotAt(1).ItemId, 0);
}

} // namespace
} // namespace orvel
