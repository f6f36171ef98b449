// The running client's answers to the house messages: a doorplate goes to the player or to
// the world record of its id, the piece a player uses is the one its furniture use took,
// and a partner leaving a bed takes its record back.
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "rules/TCalculator.h"
#include "shell/ShellHelpers.h"
#include "shell/UtensilShell.h"
#include "ui/Gormi_Cursor.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

class UtensilShellHostTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		saved_ = { Player, HumManage, WHumManage };
		Player = &player;
		HumManage = &humans;
		WHumManage = &world;
		player.Id = 77;
	}
	void TearDown() override
	{
		Players.FreeAll();
		std::tie(Player, HumManage, WHumManage) = saved_;
	}
	TPlayer player;
	THumManage humans;
	TWHumManage world;
	UtensilHost &house = UtensilShellHouse();

private:
	std::tuple<TPlayer *, THumManage *, TWHumManage *> saved_;
};

TEST_F(UtensilShellHostTest, DoorplatesGoToThePlayerAndToTheWorldRecords)
{
	TWorldPlayer visitor;
	visitor.Id = 5;
	ASSERT_NE(world.Store(visitor), nullptr);
	EXPECT_TRUE(house.SetDoorplate(77, "Rose Cottage"));
	EXPECT_EQ(player.DoorplateText, "Rose Cottage");
	EXPECT_TRUE(house.SetDoorplate(5, "Mill"));
	EXPECT_EQ(world.FindById(5)->LabelTextC, "Mill");
	EXPECT_FALSE(house.SetDoorplate(6, "Nobody"));
	EXPECT_TRUE(house.SetDoorplate(77, {}));
	EXPECT_EQ(player.DoorplateText, "");
}

TEST_F(UtensilShellHostTest, APieceInUseIsTheOneTheFurnitureUseTook)
{
	player.UtensilInUse = 3;
	player.UtensilSeat = 1;
	EXPECT_EQ(house.OwnPieceInUse(), 3);

	Players.Make(1).Id = 5;
	Players.Make(1).UtensilInUse = 4;
	humans.PlayerCount = 1;
	std::uint16_t piece = 0;
	EXPECT_TRUE(house.OtherPieceInUse(5, piece));
	EXPECT_EQ(piece, 4);
	EXPECT_FALSE(house.OtherPieceInUse(6, piece)); // not on the map
}

TEST_F(UtensilShellHostTest, APartnerLeavingItsBedTakesItsRecordBack)
{
	ASSERT_TRUE(player.AddPartnerQuiet(3, 900));
	TFollowNpc &partner = *player.PartnerSlot[3];
	partner.EquipSlotAt(2).ItemId = 1500;
	partner.LookSlotAt(1).ItemId = 1600;
	BedPartner record;
	record.Id = 12003;
	record.Name = "Momo";
	record.Attributes = { 101, 102, 103, 104, 105, 106, 107 };
	house.PartnerLeavesBed(3, record);
	EXPECT_EQ(partner.Id, 12003u);
	EXPECT_EQ(partner.Name, "Momo");
	EXPECT_EQ(partner.MagicAttack, 101);
	EXPECT_EQ(partner.MagicDefence, 102);
	EXPECT_EQ(partner.Attack, 103);
	EXPECT_EQ(partner.Defence, 104);
	EXPECT_EQ(partner.SpeedValue, 105);
	EXPECT_EQ(partner.MaxHp, 106);
	EXPECT_EQ(partner.MaxSp, 107);
	// The worn places the record leaves empty are emptied.
	EXPECT_EQ(partner.EquipSlotAt(2).ItemId, 0);
	EXPECT_EQ(partner.LookSlotAt(1).ItemId, 0);
}

// Then the partner manager computes its maximum HP and SP again from the game's formula
// (here only its bases), over the record's.
TEST_F(UtensilShellHostTest, APartnerLeavingItsBedHasItsMaximaComputedAgain)
{
	ASSERT_TRUE(player.AddPartnerQuiet(3, 900));
	rFormulaRec formula;
	formula.HpBase = 1000;
	formula.SpBase = 500;
	TCalculator calculator(formula);
	TCalculator *saved = Calculator;
	Calculator = &calculator;
	BedPartner record;
	record.Id = 12003;
	record.Attributes = { 101, 102, 103, 104, 105, 106, 107 };
	house.PartnerLeavesBed(3, record);
	Calculator = saved;
	const TFollowNpc &partner = *player.PartnerSlot[3];
	EXPECT_EQ(partner.MaxHp, 1000);
	EXPECT_EQ(partner.MaxSp, 500);
}

TEST_F(UtensilShellHostTest, APartnerSentToWorkStaysInTheHouseUntilItStandsUp)
{
	ASSERT_TRUE(player.AddPartnerQuiet(2, 900));
	player.MapX = 640;
	player.MapY = 480;
	player.WalkTargetX = 700;
	player.WalkTargetY = 500;
	house.SendPartnerToWork(901); // no partner of that id
	EXPECT_EQ(player.CraftingPartnerId, 0u);
	house.SendPartnerToWork(900);
	EXPECT_EQ(player.CraftingPartnerId, 900u);
	const TFollowNpc &partner = *player.PartnerSlot[2];
	EXPECT_EQ(std::make_pair(partner.MapX, partner.MapY), std::make_pair(640, 480));
	EXPECT_EQ(std::make_pair(partner.WalkTargetX, partner.WalkTargetY), std::make_pair(700, 500));
	EXPECT_EQ(partner.Returning, 0);
	house.EndPartnerWork(900, true);
	EXPECT_EQ(player.CraftingPartnerId, 0u);
	EXPECT_EQ(partner.ActionLock, 1);
	EXPECT_EQ(partner.Returning, 1) << "released, it walks back to the player";
	// Sent again, it stays at the work.
	house.SendPartnerToWork(900);
	EXPECT_EQ(partner.Returning, 0);
}

// Starting to work a machine ends a held button's walking, hold-to-walk and auto-play.
TEST_F(UtensilShellHostTest, WorkingAMachineStopsTheHeldWalk)
{
	TfMouse pointer;
	pointer.Pressed = 1;
	TfMouse *saved = fMouse;
	fMouse = &pointer;
	house.StopWalkingAndAutoPlay();
	fMouse = saved;
	EXPECT_EQ(pointer.Pressed, 0);
}

TEST_F(UtensilShellHostTest, TheHouseThingScanReadsTheOwnHouseCopy)
{
	HousePlayerState &state = Utensils().Player();
	const HousePlayerState saved = state;
	state.OwnHouse[1].SetItemId(39053);
	state.OwnHouse[130].SetItemId(37202);
	state.HouseScan = {};
	house.ScanHouseThingKinds();
	EXPECT_EQ(state.HouseScan, (std::array<std::uint8_t, 2> { 1 | 8, 1 }));
	// Done: a piece added later waits for the next clearing.
	state.OwnHouse[2].SetItemId(39007);
	house.ScanHouseThingKinds();
	EXPECT_EQ(state.HouseScan[0], 1 | 8);
	state = saved;
}

// The music centre's saved choice: the real house tells a missing file (no damage) from an
// existing empty one (damaged), so only the second gets a log line.
TEST_F(UtensilShellHostTest, AMissingFileIsToldFromAnEmptyOne)
{
	test::TempDir dir;
	test::ScopedGameFolder game(dir.Path());
	const std::string name = MusicChoiceFile(77);
	EXPECT_EQ(name, "User\\77MC.Txt");
	EXPECT_EQ(house.ReadGameFile(name), std::nullopt);
	dir.Write(name, "");
	EXPECT_EQ(house.ReadGameFile(name), std::string());
	dir.Write(name, "2\r\n");
	EXPECT_EQ(house.ReadGameFile(name), "2\r\n");
}

} // namespace
} // namespace orvel
