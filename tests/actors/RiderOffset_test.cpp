// Vehicle kinds, rider offsets on vehicles and riding pets, and the placement file.
#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Fivra_RidePet.h"
#include "actors/RiderOffset.h"

namespace orvel::test {
namespace {

// Checks rider placement on two paths: vehicles through free functions, riding pets through a
// Fivra_TRidePet table. The table is first loaded with LoadAdjustText and then asked; its answers
// come from the loaded records, built-in values or a general fallback. The vehicle functions also
// read the global RiderTuneX and RiderTuneY, which a test must put back.
TEST(VehicleKindTest, ItemsKindsAndClasses)
{
	EXPECT_EQ(RideKindOfVehicleItem(48016), 4);
	EXPECT_EQ(RideKindOfVehicleItem(48010), 4);
	EXPECT_EQ(RideKindOfVehicleItem(48001), 6);
	EXPECT_EQ(RideKindOfVehicleItem(48019), 18);
	EXPECT_EQ(RideKindOfVehicleItem(48000), 0);
	EXPECT_EQ(RideKindOfVehicleItem(48020), 0);
	EXPECT_EQ(RideClassOfKind(4), 2);
	EXPECT_EQ(RideClassOfKind(17), 3);
	EXPECT_EQ(RideClassOfKind(18), 1);
	EXPECT_EQ(RideClassOfKind(0), 0);
	EXPECT_EQ(RideClassOfKind(19), 0);
}

TEST(VehicleKindTest, RiderOffsets)
{
	struct Case {
		const char *what;
		std::uint8_t body, motion, seat, kind;
		RiderPoint offset;
	};
	const Case cases[] = {
		{ "kind 1 driver, body 4, facing left", 4, 20, 1, 1, { 9, 0 } },
		{ "kind 1 driver, body 3", 3, 20, 1, 1, { 5, 0 } },
		{ "kind 2 driver below the seated rows", 1, 18, 1, 2, { 0, 0 } },
		{ "seat 0", 1, 20, 0, 1, { 0, 0 } },
		{ "seat 5", 1, 20, 5, 1, { 0, 0 } },
		{ "kind 10", 1, 46, 1, 10, { 0, 0 } },
		{ "kind 11 seat 3", 2, 46, 3, 11, { -15, 20 } },
		{ "kind 11 seat 2", 2, 46, 2, 11, { 15, 15 } },
		{ "body type 0", 0, 20, 1, 1, { 0, 0 } },
		{ "body type above 4", 5, 20, 1, 1, { 0, 0 } },
		{ "column above 8", 1, 30, 1, 1, { 0, 0 } },
		{ "kind 17 passenger lifted", 1, 46, 2, 17, { 0, -90 } },
	};
	// The base point is (0, 0) here, so the result is the bare offset. The next check shows it
	// being added: 100 + 9 and 200 + 0.
	for (const Case &c : cases)
		EXPECT_EQ(RiderOffset(c.body, c.motion, c.seat, c.kind, 0, 0), c.offset) << c.what;
	EXPECT_EQ(RiderOffset(4, 20, 1, 1, 100, 200), (RiderPoint { 109, 200 }));
	RiderTuneX = 4;
	RiderTuneY = -2;
	// The tuning reaches the driver of kind 18 alone among these three: (0, 5) becomes (0 + 4, 5 -
	// 2) = (4, 3). The passenger and the kind 1 driver keep (0, 5).
	EXPECT_EQ(RiderOffset(1, 18, 1, 18, 0, 0), (RiderPoint { 4, 3 }));
	EXPECT_EQ(RiderOffset(1, 18, 2, 18, 0, 0), (RiderPoint { 0, 5 }));
	EXPECT_EQ(RiderOffset(1, 18, 1, 1, 0, 0), (RiderPoint { 0, 5 }));
	// These globals outlive the test, so values left here would shift later offsets for kind 18.
	RiderTuneX = RiderTuneY = 0;
}

class RidePetTest : public ActorsTest {
protected:
	Fivra_TRidePet table;
};

TEST_F(RidePetTest, PlacementFile)
{
	struct Case {
		const char *what;
		const char *text;
		std::size_t records; // read records, 1..N
		std::uint16_t firstPicture;
	};
	const Case cases[] = {
		{ "a record before the count ends it", "npcpic=3000\nnpccount=1\n", 0, 0 },
		{ "more blocks than counted", "npccount=2\nnpcpic=3001\nnpcpic=3002\nnpcpic=3003\n", 2, 3001 },
		{ "a count above 65,535 ends it", "npccount=70000\nnpcpic=3001\n", 0, 0 },
		{ "keys in capitals, comments and blanks", "NPCCOUNT=1 // one\n  NpcPic= 3004\n", 1, 3004 },
		{ "a blank before the = keeps the key apart", "npccount =1\nnpcpic=3005\n", 0, 0 },
		{ "a smaller second count drops the records past it",
		    "npccount=3\nnpcpic=3001\nnpcpic=3002\nnpcpic=3003\nnpccount=1\n", 1, 3001 },
	};
	for (const Case &c : cases) {
		// The same table takes every case, so a load has to replace the records of the one before;
		// otherwise the cases expecting 0 would still find old pictures.
		table.LoadAdjustText(c.text);
		std::size_t read = 0;
		// Records count from 1, so entry 0 is passed over, and a picture of 0 marks a record that
		// was never read.
		for (std::size_t i = 1; i < table.Adjusts().size(); ++i)
			if (table.Adjusts()[i].Picture != 0) ++read;
		EXPECT_EQ(read, c.records) << c.what;
		if (c.records > 0) {
			EXPECT_EQ(table.Adjusts()[1].Picture, c.firstPicture) << c.what;
		}
	}
}

TEST_F(RidePetTest, PositionsPosesAndSelections)
{
	// Lines apply to the record begun by the last npcpic, and sex picks the body type for the
	// position rows after it. The stand rows of 3000 thus belong to body type 2, and column 3
	// takes the third value of each, (3, -3). Column 9 and body type 5 lie outside and give zero.
	table.LoadAdjustText("npccount=2\n"
	                     "npcpic=3000\npose=Sit\nfixedposonfirst=TRUE\n"
	                     "sex=2\nstandposx=1,2,3,4,5,6,7,8\nstandposy=-1,-2,-3,-4,-5,-6,-7,-8\n"
	                     "sex=3\nnpcpic=3001\nstandposx=9,9,9,9,9,9,9,9\n"
	                     "sex=1\nmoveposx=$10,0x10,7x,-3,0,0,0\n");
	EXPECT_EQ(table.AdjustPose(3000), 46);
	EXPECT_TRUE(table.IsFixedFirst(3000));
	EXPECT_EQ(table.AdjustStandPos(3000, 2, 3), (RiderPoint { 3, -3 }));
	EXPECT_EQ(table.AdjustStandPos(3000, 2, 9), (RiderPoint {}));
	EXPECT_EQ(table.AdjustStandPos(3000, 5, 3), (RiderPoint {}));
	// "npcpic" cleared the body-type selection, so 3001 got no stand row.
	EXPECT_EQ(table.AdjustStandPos(3001, 3, 1), (RiderPoint {}));
	// The short move line ended the reading.
	EXPECT_EQ(table.AdjustMovePos(3001, 1, 1), (RiderPoint {}));
	// Without a pose line a record keeps 18, where "Sit" gave 46.
	EXPECT_EQ(table.AdjustPose(3001), 18);
	// Rider offsets: column from the record's pose (46: column = motion - 45).
	EXPECT_EQ(table.RiderOffset(2, 48, 3000), (RiderPoint { 3, -3 }));
}

TEST_F(RidePetTest, BuiltInTablesAndFallback)
{
	// An empty text leaves no records, so the answers below come from the built-in values or the
	// fallback.
	table.LoadAdjustText("");
	EXPECT_EQ(table.RiderOffset(1, 20, 9999), (RiderPoint { 5, 0 }));
	EXPECT_EQ(table.RiderOffset(1, 24, 9999), (RiderPoint { -5, 0 }));
	EXPECT_EQ(table.RiderOffset(1, 22, 9999), (RiderPoint { 0, 0 }));
	for (std::uint8_t body = 1; body <= 4; ++body)
		EXPECT_EQ(table.RiderOffset(body, 46, 1043), (RiderPoint { 1, -10 })) << int(body);
	EXPECT_EQ(table.RiderOffset(4, 19, 1140), (RiderPoint { 3, 35 }));
	EXPECT_EQ(table.RiderOffset(5, 19, 1140), (RiderPoint {})); // body type above 4
	EXPECT_EQ(table.MoveOffset(3, 21, 1456), (RiderPoint { 2, -10 }));
	EXPECT_EQ(table.MoveOffset(1, 46, 1043), (RiderPoint {}));
	// A listed picture without built-in values uses the file or the fallback.
	EXPECT_EQ(table.RiderOffset(1, 20, 1022), (RiderPoint { 5, 0 }));
	EXPECT_TRUE(table.IsFixedFirst(1185));
	EXPECT_FALSE(table.IsFixedFirst(1186));
	EXPECT_EQ(table.PictureOfNpc(0), 0);
	EXPECT_EQ(table.PictureOfNpc(70000), 0);
}

TEST_F(RidePetTest, RiderPoseOnlyForOwnersOnTheMap)
{
	Player->Id = 50;
	Player->Motion = 4;
	table.LoadAdjustText("");
	// Id 51 is not the local player's, so the motion must stay as it was.
	table.ApplyRiderPose(51, 1043);
	EXPECT_EQ(Player->Motion, 4);
	table.ApplyRiderPose(50, 1043); // seated picture
	// The pose gives the base and the facing, 4, is kept: 46 + 4 = 50 when seated. The next
	// picture takes it back to 18 + 4 = 22 without losing the facing.
	EXPECT_EQ(Player->Motion, 18 + 4 + 28);
	table.ApplyRiderPose(50, 1000);
	EXPECT_EQ(Player->Motion, 18 + 4);
	// A record's pose goes through the motion rules: a mounted rider keeps riding.
	table.LoadAdjustText("npccount=1\nnpcpic=3000\npose=stand\n");
	table.ApplyRiderPose(50, 3000);
	// "stand" has base 8, so the motion is 12 on foot; once Mounted is set, the same call gives
	// 22.
	EXPECT_EQ(Player->Motion, 8 + 4);
	Player->Mounted = 1;
	table.ApplyRiderPose(50, 3000);
	EXPECT_EQ(Player->Motion, 18 + 4);
	Player->Mounted = 0;
}

} // namespace
} // namespace orvel::test
