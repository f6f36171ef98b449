// The received stall and camp messages: the own stalls with their sale marks, other
// players' stalls, renames and closings with the purchase windows, and the kind-65 camp
// list, removal and shapes as the dispatcher hands them over.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WalkingTestKit.h"
#include "support/NeutralCampHost.h"
#include "world/Zello_CampManage.h"

namespace orvel::test {
namespace {

class StallRoutesTest : public WalkingTest { };

TEST_F(StallRoutesTest, TheOwnItemStallMarksItsBagSlotsAndHidesItsWindow)
{
	EXPECT_EQ(Receive(23, Body(30).Str8("Twenty characters!!!").U8(2).U8(3).U32(500).U8(50).U32(7).U8(9)),
	    net::DispatchResult::Handled);
	EXPECT_EQ(Player->ItemStallOpen, 1);
	EXPECT_EQ(Player->StallTitle, "Twenty charact");
	EXPECT_EQ(Player->StallKind, 2);
	// The stray byte after the records is dropped.
	EXPECT_EQ(walking.log, (std::vector<std::string> { "sale 3 500", "sale 50 7", "hide item stall" }));
	// No records: the stall opens with nothing marked; a slot past 50 ends the handler.
	walking.log.clear();
	Receive(23, Body(30).Str8("Empty").U8(1));
	EXPECT_EQ(walking.log, (std::vector<std::string> { "hide item stall" }));
	walking.log.clear();
	EXPECT_EQ(Receive(23, Body(30).Str8("Bad").U8(1).U8(51).U32(1)), net::DispatchResult::Failed);
	EXPECT_TRUE(walking.log.empty());
}

TEST_F(StallRoutesTest, TheOwnPetStallMarksPartnersAndItsClosingLeavesTheBag)
{
	Player->AddPartnerQuiet(1, 12002);
	Player->PartnerSlot[1]->PartnerNo = 1;
	Receive(23, Body(110).Str8("Pets").U8(1).U8(1).U32(900));
	EXPECT_EQ(Player->PetStallOpen, 1);
	EXPECT_EQ(Player->PartnerSlot[1]->StallMark, 1);
	EXPECT_EQ(Player->PartnerSlot[1]->StallPrice, 900);
	walking.log.clear();
	world.partnerRefreshes = 0;
	Receive(23, Body(112).U32(Player->Id));
	EXPECT_EQ(Player->PetStallOpen, 0);
	EXPECT_EQ(Player->PartnerSlot[1]->StallMark, 0);
	EXPECT_EQ(world.partnerRefreshes, 1); // the partner list shows them off sale
	EXPECT_EQ(walking.log, (std::vector<std::string> { "reset pet stall" })); // the bag's marks stay
	EXPECT_EQ(Receive(23, Body(110).Str8("Pets").U8(1).U8(11).U32(1)), net::DispatchResult::Failed);
}

TEST_F(StallRoutesTest, OtherPlayersStallsOpenRenameAndClose)
{
	TPlayers &a = AddOther(1, 50);
	TPlayers &b = AddOther(2, 60);
	Receive(23, Body(31).U32(50).Str8("A's").U8(1).U32(99).Str8("nobody").U8(1).U32(60).Str8("B's").U8(2));
	EXPECT_EQ(a.StallTitle, "A's");
	EXPECT_EQ(b.StallKind, 2);
	Receive(23, Body(111).U32(60).Str8("B's pets").U8(3));
	EXPECT_EQ(b.PetStallOpen, 1);
	// A rename: silent for another player, a notice for the own stall.
	Receive(23, Body(86).U32(50).Str8("A new").U8(1));
	EXPECT_EQ(a.StallTitle, "A new");
	EXPECT_TRUE(walking.log.empty());
	Receive(23, Body(86).U32(Player->Id).Str8("Mine").U8(1));
	EXPECT_EQ(Player->StallTitle, "Mine");
	EXPECT_EQ(walking.log, (std::vector<std::string> { "notice Name changed 1500" }));
}

TEST_F(StallRoutesTest, AClosedStallClosesOnlyThePurchaseWindowShowingIt)
{
	struct Case {
		std::uint8_t sub;
		std::uint32_t itemBuyer, petBuyer;
		std::vector<std::string> log;
	} cases[] = {
		{ 32, 50, 0, { "hide item buyer", "notice Stall closed 2000" } },
		{ 32, 60, 0, {} },
		{ 112, 0, 50, { "close pet buyer", "notice Stall closed 2000" } },
		{ 112, 50, 60, {} },
	};
	TPlayers &a = AddOther(1, 50);
	for (const Case &c : cases) {
		a.OpenStall("A's", 1);
		a.PetStallOpen = 1;
		walking.log.clear();
		walking.itemBuyer = c.itemBuyer;
		walking.petBuyer = c.petBuyer;
		Receive(23, Body(c.sub).U32(50));
		EXPECT_EQ(walking.log, c.log) << int(c.sub) << " " << c.itemBuyer << " " << c.petBuyer;
		EXPECT_EQ(c.sub == 32 ? a.ItemStallOpen : a.PetStallOpen, 0);
	}
}

TEST_F(StallRoutesTest, TheOwnItemStallClosingClearsTheBagMarks)
{
	Player->OpenStall("Mine", 1);
	Receive(23, Body(32).U32(Player->Id));
	EXPECT_EQ(Player->ItemStallOpen, 0);
	EXPECT_EQ(walking.log, (std::vector<std::string> { "clear sales" }));
}

// The camp host as the shell answers it: the local player by its id.
class PlayerCampHost : public orvel::test::NeutralCampHost {
public:
	std::int32_t LocalId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::uint16_t MapNumber() const override { return Player != nullptr ? Player->MapNo : 0; }
	CampHomes &Homes() override { return Player->Homes; }
	void ShowNotice(std::string_view text, std::uint32_t ms) override
	{
		notices.push_back(std::string(text) + " " + std::to_string(ms));
	}
	std::vector<std::string> notices;
};

class CampRoutesTest : public WalkingTest {
protected:
	void SetUp() override
	{
		WalkingTest::SetUp();
		SetCampHost(&campHost);
		CampManage = &camps;
	}
	void TearDown() override
	{
		CampManage = nullptr;
		SetCampHost(nullptr);
		WalkingTest::TearDown();
	}
	static Body Camp(std::uint8_t sub, std::int32_t owner, std::uint16_t item)
	{
		return Body(sub).U32(owner).U16(item).U32(300).U32(200).U8(1).U8(0);
	}
	PlayerCampHost campHost;
	TZello_CampManage camps;
};

TEST_F(CampRoutesTest, CampsComeAndGoByTheirMessages)
{
	Receive(65, Camp(1, 42, 36010));
	EXPECT_EQ(camps.Count, 1);
	// 65/3: (length - 1) / 16 records; a short tail is no record.
	Receive(65, Body(Camp(3, 42, 36002)).Raw(std::string(Camp(3, 43, 36003)).substr(1)).U8(0));
	EXPECT_EQ(camps.Count, 3);
	EXPECT_EQ(camps.At(2)->Id, 36002);
	EXPECT_EQ(camps.At(3)->OwnerId, 43);
	// An owner with a tent and a battleship loses the first in slot order, whatever the
	// message names.
	Receive(65, Body(4).U32(42).U16(36002));
	EXPECT_EQ(camps.At(1), nullptr);
	EXPECT_NE(camps.At(2), nullptr);
	Receive(65, Body(14).U32(43).U8(2).U8(5));
	EXPECT_EQ(camps.At(3)->ShapeB, 5);
	EXPECT_EQ(Receive(65, Body(4).U32(42)), net::DispatchResult::Failed); // the item cut short
	EXPECT_EQ(camps.Count, 2);
}

TEST_F(CampRoutesTest, TheOwnHomeIsRecordedAndTheDesignChangeAnnounced)
{
	Player->MapNo = 10050;
	Receive(65, Camp(1, static_cast<std::int32_t>(Player->Id), 36003));
	EXPECT_EQ(Player->Homes.HomeMap, 10050);
	Receive(65, Body(14).U32(Player->Id).U8(1).U8(2));
	EXPECT_EQ(campHost.notices, (std::vector<std::string> { "House design changed 1500" }));
}

TEST_F(CampRoutesTest, TheNoticesOfTheCampFamily)
{
	struct Case {
		std::uint8_t sub;
		const char *notice;
	} cases[] = {
		{ 2, "notice Amount of houses is max for this map! 2000" },
		{ 5, "notice Owner put House away 2000" },
		{ 6, "notice Amount of houses is max for this server! 2000" },
		{ 8, "notice Forbidden to enter tent 1500" },
		{ 15, "notice Forbidden to enter 1500" },
	};
	for (const Case &c : cases) {
		walking.log.clear();
		Receive(65, Body(c.sub));
		EXPECT_EQ(walking.log, (std::vector<std::string> { c.notice }));
	}
	walking.log.clear();
	EXPECT_EQ(Receive(65, Body(0)), net::DispatchResult::Handled);
	EXPECT_TRUE(walking.log.empty());
}

} // namespace
} // namespace orvel::test
