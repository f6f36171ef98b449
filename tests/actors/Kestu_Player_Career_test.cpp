// The job mirror's refusals in their order, and the auto-play accessors of the battle
// side members: settings by number or slot, targets taken, the extra partner list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WalkingTestKit.h"

namespace orvel::test {
namespace {

class SuitWorld final : public GridWorld {
public:
	std::int32_t BagSlotOfItem(std::uint16_t item) const override { return item == suit ? 9 : 0; }
	std::uint16_t suit = 0;
};

class FreeSlotsHost final : public RecordingWalkingHost {
public:
	std::int32_t FreeBagSlots() const override { return free; }
	std::int32_t free = 1;
};

class CareerTest : public WalkingTest {
protected:
	void SetUp() override
	{
		WalkingTest::SetUp();
		SetActorWorld(&suits);
		SetWalkingHost(&host);
		Player->SecondCareer = 1;
		Player->Job = 7;
	}
	SuitWorld suits;
	FreeSlotsHost host;
};

TEST_F(CareerTest, TheMirrorRefusesInItsOrder)
{
	struct Case {
		const char *what;
		std::uint8_t fight, secondCareer, job;
		std::uint16_t suitInBag, worn;
		std::int32_t free;
		std::string shown;
	} cases[] = {
		{ "in battle first", 1, 0, 3, 0, 0, 0, "notice Can't use here 1500" },
		{ "no job", 0, 0, 7, 21192, 0, 1, "notice #rhas no job/#r and can't use mirror 1500" },
		{ "a first-career job", 0, 1, 3, 21192, 0, 1, "notice #rhas no job/#r and can't use mirror 1500" },
		{ "full and no suit", 0, 1, 7, 0, 0, 0,
		    "notice #RInventory/#R is full or #RJob Suit/#R is not in the inventory 1500" },
		{ "full", 0, 1, 7, 21192, 0, 0, "notice #RInventory/#R is full, can't switch job 1500" },
		{ "no suit", 0, 1, 8, 21192, 0, 1,
		    "notice Can't change job class. #RJob suit/#R is not in your #Rinventory/#R 1500" },
		{ "wearing the suit", 0, 1, 7, 21192, 21192, 1, "notice Can't convert Job suit to change job 3000" },
		{ "the job page", 0, 1, 10, 21194, 0, 1, "career 1" },
	};
	for (const Case &c : cases) {
		host.log.clear();
		Player->FightState = c.fight;
		Player->SecondCareer = c.secondCareer;
		Player->Job = c.job;
		suits.suit = c.suitInBag;
		host.free = c.free;
		Player->LookSlot[2].reset();
		if (c.worn != 0) {
			Player->LookSlot[2] = std::make_unique<TEquip>();
			Player->LookSlot[2]->ItemId = c.worn;
		}
		Player->UseJobMirror();
		EXPECT_EQ(host.log, (std::vector<std::string> { c.shown })) << c.what;
	}
}

TEST_F(CareerTest, TheServerOpensTheCareerWindowOnItsFirstPage)
{
	Receive(79, Body(1));
	EXPECT_EQ(host.log, (std::vector<std::string> { "career 0" }));
}

TEST_F(CareerTest, AutoPlaySettingsByNumberOrSlot)
{
	Player->AddPartnerQuiet(3, 12002);
	Player->PartnerSlot[3]->PartnerNo = 5;
	Player->PartnerAutoPlaySets[3].Options[2] = 1;
	Player->OwnAutoPlaySet.MoveMode = 4;
	// The battle reads the record by offset: MoveMode at 73, Options[2] at 8.
	EXPECT_EQ(ToBytes(Player->GetAutoPlaySet(0, false))[73], 4);
	EXPECT_EQ(ToBytes(Player->GetAutoPlaySet(5, false))[8], 1);
	EXPECT_EQ(Player->GetAutoPlaySet(3, true).Options[2], 1);
	EXPECT_EQ(Player->GetAutoPlaySet(6, false), TPlayer::AutoPlaySet {}); // no such partner
	// An empty slot keeps its defaults when read by slot; a slot past 10 reads as zeros.
	EXPECT_EQ(Player->GetAutoPlaySet(7, true), DefaultAutoPlaySet());
	EXPECT_EQ(Player->GetAutoPlaySet(11, true), TPlayer::AutoPlaySet {});
}

TEST_F(CareerTest, AutoTargetsIgnoreTheMembersOwn)
{
	EXPECT_EQ(Player->SetAutoTarget(1, 7, 0), 7);
	EXPECT_EQ(Player->SetAutoTarget(4, 9, 2), 9);
	EXPECT_EQ(Player->SetAutoTarget(4, 9, 0), 3); // slot 0 stores nothing
	EXPECT_FALSE(Player->IsAutoTargetTaken(1, 7, 0));
	EXPECT_TRUE(Player->IsAutoTargetTaken(1, 9, 0));
	EXPECT_FALSE(Player->IsAutoTargetTaken(4, 9, 2));
	EXPECT_TRUE(Player->IsAutoTargetTaken(4, 7, 2));
	EXPECT_TRUE(Player->IsAutoTargetTaken(4, 9, 3));
	EXPECT_FALSE(Player->IsAutoTargetTaken(4, 0, 3)); // empty partner targets are not compared
	EXPECT_FALSE(Player->IsAutoTargetTaken(4, 7, 0));
	Player->ClearAutoTargets();
	EXPECT_FALSE(Player->IsAutoTargetTaken(1, 9, 0));
	Player->AutoPlayValues[0] = 11;
	Player->AutoPlayValues[4] = 12;
	EXPECT_EQ(Player->MemberAutoValue(1, 4), 11);
	EXPECT_EQ(Player->MemberAutoValue(4, 4), 12);
	EXPECT_EQ(Player->MemberAutoValue(4, 0), 0);
}

TEST_F(CareerTest, TheExtraPartnerList)
{
	Player->AddPartnerQuiet(2, 0); // an empty partner of id 0
	Player->ExtraPartners = { 0, 2, 0, 0, 0 };
	EXPECT_EQ(Player->FreeExtraPartnerIndex(), 2);
	EXPECT_EQ(Player->IndexOfExtraPartner(2), 1);
	EXPECT_EQ(Player->IndexOfExtraPartner(5), 0);
	EXPECT_EQ(Player->ExtraPartnerSlotById(0), 0);
	Player->PartnerSlot[2]->Id = 12002;
	EXPECT_EQ(Player->ExtraPartnerSlotById(12002), 2);
	Player->ExtraPartners = { 0, 1, 2, 3, 4 };
	EXPECT_EQ(Player->FreeExtraPartnerIndex(), 0);
}

// The side list records what the battle window is handed, in order.
class SideListLog final : public TPlayer::BattleSideBar {
public:
	void AddSideMember(std::uint8_t kind, std::uint8_t no) override
	{
		log.push_back("add " + std::to_string(kind) + " " + std::to_string(no));
	}
	void TakeMoveMode(std::uint8_t kind, std::uint8_t no, std::uint8_t mode) override
	{
		log.push_back("mode " + std::to_string(kind) + " " + std::to_string(no) + " " + std::to_string(mode));
	}
	std::vector<std::string> log;
};

TEST_F(CareerTest, TheSideListGoesByPartnerNumber)
{
	// Slot 2 holds number 3 (the active partner), slot 5 number 1, slot 7 number 2 (not in
	// use, so not present); the player and the partner in slot 5 have their movement switch.
	Player->AddPartnerQuiet(2, 12002);
	Player->AddPartnerQuiet(5, 12005);
	Player->AddPartnerQuiet(7, 12007);
	Player->PartnerSlot[2]->PartnerNo = 3;
	Player->PartnerSlot[5]->PartnerNo = 1;
	Player->PartnerSlot[7]->PartnerNo = 2;
	Player->PartnerSlot[7]->PartnerInUse = 0;
	Player->ActivePartner = 2;
	Player->OwnAutoPlaySet.Options[2] = 1;
	Player->OwnAutoPlaySet.MoveMode = 2;
	Player->PartnerAutoPlaySets[5].Options[2] = 1;
	Player->PartnerAutoPlaySets[5].MoveMode = 1;
	Player->PartnerAutoPlaySets[2].MoveMode = 2; // no switch: no mode
	struct Case {
		std::uint8_t autoPlayOn;
		std::vector<std::string> handed;
	} cases[] = {
		{ 0, { "add 1 0", "add 24 1", "add 4 3" } },
		{ 1, { "add 1 0", "mode 1 0 2", "add 24 1", "mode 24 1 1", "add 4 3" } },
	};
	for (const Case &c : cases) {
		Player->AutoPlay.AutoPlayOn = c.autoPlayOn;
		SideListLog bar;
		Player->FillBattleSideBar(bar);
		EXPECT_EQ(bar.log, c.handed) << "auto-play " << int(c.autoPlayOn);
	}
}

} // namespace
} // namespace orvel::test
