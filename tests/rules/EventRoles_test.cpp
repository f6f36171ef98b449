// Event role records: the movement kinds with their path points and values, the caps on
// points, looks and items, the facing and speed rules and the start cell.
#include <utility>

#include <gtest/gtest.h>

#include "rules/EventRoles.h"

namespace orvel::eventrole {
namespace {

// The tests below start from this record and change only what their case needs. The start (10, 50)
// is held apart from the two path points, so a role made from it reports a PathCount of 2 yet
// fills three path places: 0 for the start, 1 and 2 for the points.
TZello_NpcView Npc()
{
	TZello_NpcView n;
	n.Number = 7;
	n.NpcId = 30001;
	n.StartX = 10;
	n.StartY = 50;
	n.Speed = 4;
	n.PointX = { 100, 200 };
	n.PointY = { 110, 210 };
	n.PointValue = { 5, 6 };
	n.Value1 = 99;
	return n;
}

TEST(EventRolesTest, MovementKindsAndPathPoints)
{
	const struct {
		int movement, kind;
		// True where the point values are carried over. In those rows Value1 must stay 0, and in
		// the others Value1 is 99 and the point values are 0, so a role never gets both.
		bool values;
	} cases[] = { { 1, 1, false }, { 2, 4, true }, { 4, 5, false }, { 5, 6, true }, { 9, 1, false } };
	for (const auto &c : cases) {
		TZello_NpcView n = Npc();
		n.Movement = static_cast<std::uint8_t>(c.movement);
		TRole r;
		ASSERT_TRUE(MakeRoleFromNpc(n, r));
		EXPECT_EQ(r.MoveKind, c.kind) << c.movement;
		EXPECT_EQ(r.PathCount, 2);
		EXPECT_EQ(r.PathX[0], 10);
		// Place 2 is the second point because place 0 holds the start.
		EXPECT_EQ(r.PathY[2], 210);
		EXPECT_EQ(r.PathValue[2], c.values ? 6 : 0) << c.movement;
		EXPECT_EQ(r.Value1, c.values ? 0 : 99) << c.movement;
	}
}

// The two extra values belong to the area kinds only; talk blocks keep their places and a
// block whose first value is 0 is left empty.
TEST(EventRolesTest, CopiedValuesExtrasAndTalkBlocks)
{
	const std::pair<int, bool> extras[] = { { 1, false }, { 2, false }, { 3, false }, { 4, true }, { 5, true } };
	for (auto [movement, kept] : extras) {
		TZello_NpcView n = Npc();
		n.Movement = static_cast<std::uint8_t>(movement);
		n.Extra1 = 11;
		n.Extra2 = 12;
		TRole r;
		MakeRoleFromNpc(n, r);
		EXPECT_EQ(r.Extra1, kept ? 11 : 0) << movement;
		EXPECT_EQ(r.Extra2, kept ? 12 : 0) << movement;
	}
	TZello_NpcView n = Npc();
	n.Talk[0][0] = 0;
	// Set behind a first value of 0, so that Talk[1][5] below proves the block is dropped whole
	// and not merely its first value.
	n.Talk[0][5] = 8;
	n.Talk[2][0] = 3;
	n.Talk[2][22] = 9;
	n.TalkCount = 1;
	TRole r;
	MakeRoleFromNpc(n, r);
	EXPECT_EQ(r.RoleNo, 7);
	EXPECT_EQ(r.NpcId, 30001);
	EXPECT_EQ(r.X, 10);
	EXPECT_EQ(r.Y, 50);
	EXPECT_EQ(r.TalkCount, 1);
	EXPECT_EQ(r.Talk[1][5], 0);
	// Role blocks count from 1: source block 2 lands in place 3, and the dropped block 0 leaves
	// place 1 empty without moving the others up.
	EXPECT_EQ(r.Talk[3][0], 3);
	EXPECT_EQ(r.Talk[3][22], 9);
}

TEST(EventRolesTest, WanderingUsesTheRangeInsteadOfPoints)
{
	TZello_NpcView n = Npc();
	n.Movement = 3;
	// The X ends are given in falling order and the Y ends in rising order. The sizes are plain
	// distances either way: 300 to 100 gives 200, and 40 to 90 gives 50.
	n.RangeX1 = 300;
	n.RangeX2 = 100;
	n.RangeY1 = 40;
	n.RangeY2 = 90;
	n.RangeOffsetX = 5;
	n.RangeOffsetY = -5;
	TRole r;
	MakeRoleFromNpc(n, r);
	EXPECT_EQ(r.MoveKind, 3);
	EXPECT_EQ(r.PathCount, 0);
	// The offset shifts the start, not the range: 10 + 5 = 15 and 50 - 5 = 45.
	EXPECT_EQ(r.PathX[0], 15);
	EXPECT_EQ(r.PathY[0], 45);
	EXPECT_EQ(r.RangeW, 200);
	EXPECT_EQ(r.RangeH, 50);
}

TEST(EventRolesTest, CapsOnPointsLooksAndItems)
{
	TZello_NpcView n = Npc();
	n.PointX.assign(80, 1);
	n.PointY.assign(80, 2);
	n.Looks.assign(15, 3);
	n.Looks[1] = 0;
	n.Items = { 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 };
	TRole r;
	MakeRoleFromNpc(n, r);
	EXPECT_EQ(r.PathCount, 50);
	// Fifty points plus the start need path places 0 to 50, so this also checks that the last
	// allowed point is stored.
	EXPECT_EQ(r.PathX[50], 1);
	EXPECT_EQ(r.LookCount, 10);
	EXPECT_EQ(r.Looks[1], 3);
	// The look of 0 still takes its place and is counted.
	EXPECT_EQ(r.Looks[2], 0);
	// Items keep their places within the count; bytes past the tenth are not taken.
	EXPECT_EQ(r.ItemCount, 10);
	EXPECT_EQ(r.Items[1], 0);
	EXPECT_EQ(r.Items[2], 4);
	EXPECT_EQ(r.Items[10], 12);
}

TEST(EventRolesTest, FacingSpeedModeFlagsAndCell)
{
	// The listed pairs agree with (9 - direction) mod 8: 2 gives 7, 5 gives 4 and 8 gives 1, while
	// 1 and 9 both give 0.
	const std::pair<int, int> facings[] = { { 1, 0 }, { 2, 7 }, { 5, 4 }, { 8, 1 }, { 9, 0 } };
	for (auto [direction, facing] : facings) {
		TZello_NpcView n = Npc();
		n.Direction = static_cast<std::uint8_t>(direction);
		TRole r;
		MakeRoleFromNpc(n, r);
		EXPECT_EQ(r.Facing, facing) << direction;
	}
	TZello_NpcView n = Npc();
	n.Speed = 0;
	n.ModeByte = 1;
	n.FlagByte = 3;
	n.MotionFlags = 3;
	TRole r;
	MakeRoleFromNpc(n, r);
	// The default speed is written back into the source record as well, so callers must expect
	// their record to change.
	EXPECT_EQ(n.Speed, 2);
	EXPECT_EQ(r.Speed, 2);
	EXPECT_EQ(r.Speed2, 2);
	EXPECT_EQ(r.Mode, 3);
	EXPECT_EQ(r.FlagA, 1);
	EXPECT_EQ(r.FlagB, 0);
	EXPECT_EQ(r.FlagC, 1);
	EXPECT_EQ(r.MotionCount, 51);
	// Motions are listed from place 1, and the last one holds its own number.
	EXPECT_EQ(r.Motions[51], 51);
	EXPECT_EQ(r.CellX0, 0);
	EXPECT_EQ(r.CellY0, 0);
	// The cell lies one past the corner, the middle column of a width of 3.
	EXPECT_EQ(r.CellX, 1);
	EXPECT_EQ(r.CellW, 3);
	n = Npc();
	n.StartX = 85;
	n.StartY = 145;
	n.ModeByte = 2;
	// The same role is filled again on purpose: its MotionCount must fall from 51 to 0, so nothing
	// of the earlier conversion may remain.
	MakeRoleFromNpc(n, r);
	EXPECT_EQ(r.CellX0, 3);
	EXPECT_EQ(r.CellY0, 3);
	EXPECT_EQ(r.Mode, 2);
	EXPECT_EQ(r.FlagB, 1);
	EXPECT_EQ(r.MotionCount, 0);
}

} // namespace
} // namespace orvel::eventrole
