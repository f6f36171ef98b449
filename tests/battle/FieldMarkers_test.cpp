// The battle field's range markers: pictures by row, the hiding rules of sieges and the goal
// areas.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "FakeFieldHost.h"
#include "battle/TFightField.h"
#include "battle/TShowChip.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

using test::FakeFieldHost;

class MarkerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		host.pics = { { "Escape", 50 }, { "Escape_2", 51 }, { "TargetGrid", 60 }, { "TargetGrid_2", 61 },
			{ "Pilot", 70 } };
		// The marker chip looks its pictures up in the same cache.
		chips.pics = { { "move", 10 }, { "Escape", 50 }, { "TargetGrid", 60 }, { "Pilot", 70 }, { "Target", 80 } };
		SetMarkerPictures(&chips);
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
		for (auto &c : field->Cells.Cells)
			c.Kind = 1;
	}
	void TearDown() override
	{
		field.reset();
		SetMarkerPictures(nullptr);
		platform::SetClock(nullptr);
	}
	// The acting fighter choosing a skill, so the target choice rules apply.
	void Choosing(std::uint8_t side)
	{
		host.skills[3] = FieldSkill { 777 };
		TFightHum &f = field->Fighter(1);
		f.Active = 1;
		f.Side = side;
		f.ChosenSkill = 777;
		field->ActingSlot = 1;
		// Its siege reach map: every cell reached but the one a test closes.
		std::fill(f.ReachRange.begin(), f.ReachRange.end(), 1);
	}
	void OutOfReach(std::int32_t x, std::int32_t y) { field->Fighter(1).ReachRange[CellMapIndex(x, y)] = 255; }
	std::size_t Drawn()
	{
		const std::size_t n = host.drawn.size();
		host.drawn.clear();
		return n;
	}

	struct Chips final : ChipPictures {
		std::int32_t PicIndex(std::string_view Name) override
		{
			const auto it = pics.find(std::string(Name));
			return it == pics.end() ? -1 : it->second;
		}
		void LoadFromArchives(std::string_view) override {}
		void DrawToBuffer(std::int32_t, std::int32_t, std::int32_t) override {}
		bool GridHidden() const override { return false; }
		std::map<std::string, std::int32_t> pics;
	};

	platform::FakeClock clock;
	Chips chips;
	FakeFieldHost host;
	std::unique_ptr<TFightField> field;
};

TEST_F(MarkerTest, OddRowsUseTheSecondPictures)
{
	field->DrawCellMarker(10, 20, 5);
	field->DrawCellMarker(10, 21, 5);
	field->DrawCellMarker(10, 21, 13);
	ASSERT_EQ(host.drawn.size(), 3u);
	EXPECT_EQ(host.drawn[0].pic, 50);
	EXPECT_EQ(host.drawn[1].pic, 51);
	EXPECT_EQ(host.drawn[2].pic, 70);
	const ScreenPoint p = CellToScreen(10, 20);
	EXPECT_EQ(host.drawn[0].x, p.X);
	EXPECT_EQ(host.drawn[0].y, p.Y);
}

TEST_F(MarkerTest, KindsWithoutASecondPictureShowTheChipsOnBothRows)
{
	const struct {
		std::uint8_t kind;
		std::int32_t even, odd;
	} cases[] = { { 1, 10, 10 }, { 11, 80, 80 }, { 4, -1, -1 }, { 5, 50, 51 }, { 14, 60, 61 } };
	for (const auto &c : cases) {
		SCOPED_TRACE(int(c.kind));
		field->DrawCellMarker(10, 20, c.kind);
		field->DrawCellMarker(10, 21, c.kind);
		std::vector<std::int32_t> drawn;
		for (const auto &d : host.drawn)
			drawn.push_back(d.pic);
		host.drawn.clear();
		std::vector<std::int32_t> expected;
		for (const std::int32_t pic : { c.even, c.odd })
			if (pic != -1) expected.push_back(pic);
		EXPECT_EQ(drawn, expected);
	}
}

TEST_F(MarkerTest, CellsThatNeverGetAMarker)
{
	field->Cells.At(10, 20).Kind = 8;
	field->Cells.At(10, 22).Kind = 0;
	field->TrapGrid.At(10, 24) = 1;
	for (const std::int32_t y : { 20, 22, 24 })
		field->DrawCellMarker(10, y, 5);
	field->DrawCellMarker(-1, 0, 5);
	field->DrawCellMarker(10, 26, 15);
	EXPECT_EQ(Drawn(), 0u);
}

// The "Erase" mark lies on every closed cell, the grid's corners too, column by column,
// and on no cell a collapse marked otherwise.
TEST_F(MarkerTest, TrapMarksOnEveryClosedCellInColumnOrder)
{
	field->PicTrap = 90;
	field->ScrollX = 7;
	field->ScrollY = 3;
	const GridCell closed[] = { { 0, 0 }, { 0, 5 }, { 3, 2 }, { 3, 100 }, { 50, 100 } };
	for (const GridCell c : closed)
		field->TrapGrid.At(c.X, c.Y) = 1;
	field->TrapGrid.At(2, 2) = 6;
	field->DrawTrapCells();
	ASSERT_EQ(host.drawn.size(), std::size(closed));
	for (std::size_t i = 0; i < std::size(closed); ++i) {
		const ScreenPoint p = CellToScreen(closed[i].X, closed[i].Y);
		EXPECT_EQ(host.drawn[i].pic, 90);
		EXPECT_EQ(host.drawn[i].x, p.X - 7) << i;
		EXPECT_EQ(host.drawn[i].y, p.Y - 3 + field->GetCellLift(closed[i].X, closed[i].Y)) << i;
	}
	// None closed: nothing drawn.
	field->TrapGrid = {};
	field->DrawTrapCells();
	EXPECT_EQ(host.drawn.size(), std::size(closed));
}

TEST_F(MarkerTest, AStandingKeepLimitsAnAttackersMarkersToItsReach)
{
	field->BattleKind = 5;
	field->ElementCount = 1;
	FieldElement &keep = field->Elements[1];
	keep.Present = keep.Live = 1;
	keep.BuildingId = 130;
	keep.MaxDamage = 1000;
	Choosing(1);
	OutOfReach(10, 22);
	field->DrawCellMarker(10, 20, 5);
	field->DrawCellMarker(10, 22, 5);
	EXPECT_EQ(Drawn(), 1u);
	field->Fighter(1).Side = 2; // a defender sees them all
	field->DrawCellMarker(10, 22, 5);
	EXPECT_EQ(Drawn(), 1u);
	// A keep laid as a floor (solid and live) hides them as well.
	field->Fighter(1).Side = 1;
	keep.Solid = 1;
	field->DrawCellMarker(10, 22, 5);
	EXPECT_EQ(Drawn(), 0u);
	keep.Broken = 1;
	field->DrawCellMarker(10, 22, 5);
	EXPECT_EQ(Drawn(), 1u);
}

TEST_F(MarkerTest, AStandingGateOfTheMapLimitsMarkersInEveryBattleKind)
{
	field->ElementCount = 1;
	FieldElement &gate = field->Elements[1];
	gate.Present = gate.Live = 1;
	gate.Name = "21010";
	Choosing(1);
	OutOfReach(10, 22);
	host.mapNo = 10066;
	field->DrawCellMarker(10, 22, 5);
	EXPECT_EQ(Drawn(), 0u);
	host.mapNo = 10065; // only "21150" counts there
	field->DrawCellMarker(10, 22, 5);
	EXPECT_EQ(Drawn(), 1u);
}

TEST_F(MarkerTest, AGoalAreaOfThreeByTwoMarksSixCells)
{
	field->DrawGoalArea(10, 40, 3, 2);
	ASSERT_EQ(host.drawn.size(), 6u);
	const GridCell rt1 = CellStepRTXY(10, 40, 1), rt2 = CellStepRTXY(10, 40, 2), rb = CellStepRBXY(10, 40, 1);
	const GridCell cells[] = { { 10, 40 }, rb, rt1, CellStepRB(rt1, 1), rt2, CellStepRB(rt2, 1) };
	for (std::size_t i = 0; i < 6; ++i) {
		const ScreenPoint p = CellToScreen(cells[i].X, cells[i].Y);
		EXPECT_EQ(host.drawn[i].x, p.X) << i;
		EXPECT_EQ(host.drawn[i].y, p.Y) << i;
	}
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST_F(MarkerTest, TheAttackPromptNeedsARunningTurnAndAPresentFighter)
{
	host.pics["Btn_View_3"] = 80;
	host.widths[80] = 60;
	TFightHum &f = field->Fighter(4);
	f.Active = 1;
	f.Id = 9;
	f.PosX = 300;
	f.PosY = 400;
	f.LabelHeight = 90;
	field->ActingSlot = 1;
	field->PromptSlot = 4;
	EXPECT_FALSE(field->AttackPromptShown());
	field->RoundState[4] = 1;
	EXPECT_TRUE(field->AttackPromptShown());
	field->DrawAttackPrompt();
	ASSERT_EQ(host.texts.size(), 1u);
	EXPECT_EQ(host.texts[0].first, "Click to attack");
	// Head point (300, 255) over the name label; half the button 30, a frame of 50 / 3 pixels.
	EXPECT_EQ(host.texts[0].second, (300 - 30 - 45) * 10000 + (255 + 25 - 16));
	field->PromptOff = 1;
	EXPECT_FALSE(field->AttackPromptShown());
	field->PromptOff = 0;
	field->TurnFlags[0] = 1;
	EXPECT_FALSE(field->AttackPromptShown());
}

TEST_F(MarkerTest, TheTargetPromptFollowsThePointerWhileATargetIsChosen)
{
	host.pointer = { 200, 100 };
	field->DrawTargetPrompt();
	EXPECT_TRUE(host.texts.empty());
	host.townTarget = true;
	field->Draw();
	EXPECT_EQ(host.cursor, 7);
	field->DrawTargetPrompt();
	ASSERT_EQ(host.texts.size(), 1u);
	EXPECT_EQ(host.texts[0].first, "Select target");
	EXPECT_EQ(host.texts[0].second, 175 * 10000 + 132);
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST_F(MarkerTest, TheGridOverlayNeedsItsOptionAReadyGroundAndNoTurnFlag)
{
	struct Case {
		const char *name;
		bool option, running;
		std::uint8_t turnFlag;
		bool shown;
	} cases[] = {
		{ "the option off", false, true, 0, false },
		{ "the ground not ready", true, false, 0, false },
		{ "a turn flag set", true, true, 1, false },
		{ "shown", true, true, 0, true },
	};
	const ScreenPoint p = CellToScreen(10, 20);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.gridOn = c.option;
		host.ground.Running = c.running;
		field->TurnFlags[0] = c.turnFlag;
		field->DrawGridOverlay();
		const bool cellMarked = std::any_of(host.drawn.begin(), host.drawn.end(),
		    [&](const test::DrawnPic &d) { return d.pic == 70 && d.x == p.X && d.y == p.Y; });
		EXPECT_EQ(cellMarked, c.shown);
		EXPECT_EQ(Drawn() != 0, c.shown);
	}
}

TEST_F(MarkerTest, TheChosenSkillRangeHidesWhileBlockedDoneOrMoving)
{
	Choosing(1);
	host.skills[3].TargetKind = 3; // the own cell carries the range marker
	TFightHum &f = field->Fighter(1);
	struct Case {
		const char *name;
		bool lock, town;
		std::uint8_t commanded, moveMode, rangeOff;
		bool shown;
	} cases[] = {
		{ "shown", false, false, 0, 0, 0, true },
		{ "a target being locked", true, false, 0, 0, 0, false },
		{ "a town target being chosen", false, true, 0, 0, 0, false },
		{ "the command already given", false, false, 1, 0, 0, false },
		{ "the move range open", false, false, 0, 1, 0, false },
		{ "the range switched off", false, false, 0, 0, 1, false },
	};
	const ScreenPoint own = CellToScreen(f.CellX, f.CellY);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.targetLock = c.lock;
		host.townTarget = c.town;
		f.Commanded = c.commanded;
		f.MoveMode = c.moveMode;
		f.RangeOff = c.rangeOff;
		field->DrawChosenSkillRange();
		const bool ownMarked = std::any_of(host.drawn.begin(), host.drawn.end(),
		    [&](const test::DrawnPic &d) { return (d.pic == 50 || d.pic == 51) && d.x == own.X && d.y == own.Y; });
		EXPECT_EQ(ownMarked, c.shown);
		host.drawn.clear();
	}
}

// A skill's area is drawn with the area marker only once the aimed cell passed the range
// test, and its cells beyond the aimed one only inside the range.
TEST_F(MarkerTest, TheAreaWaitsForAnAimInRange)
{
	// The area marker's chip picture, known to the field made with it.
	chips.pics["EnemyEnter"] = 90;
	field = std::make_unique<TFightField>(host, 0, false, false, 0);
	for (auto &c : field->Cells.Cells)
		c.Kind = 1;
	Choosing(1);
	host.skills[3].AreaKind = 0; // the aimed cell alone
	const GridCell aim { 20, 40 };
	field->MarkSkillArea(1, 3, false, aim);
	EXPECT_EQ(Drawn(), 0u);
	field->MarkSkillArea(1, 3, true, aim);
	ASSERT_EQ(host.drawn.size(), 1u);
	EXPECT_EQ(host.drawn[0].pic, 90);
	host.drawn.clear();
	// The cross around the aim keeps only cells inside the skill's range: with no level in
	// the skill the range holds none of them, and the aimed cell alone is drawn.
	host.skills[3].AreaKind = 1;
	field->MarkSkillArea(1, 3, true, aim);
	EXPECT_EQ(Drawn(), 1u);
}

TEST_F(MarkerTest, AnglesAndTheForegroundOverTheFighters)
{
	host.pics = { { "Icon_Angle_B", 90 }, { "Icon_Angle_Y", 93 }, { "E119", 95 } };
	host.widths = { { 90, 24 }, { 95, 40 } };
	field->LoadMarkerPictures();
	host.battleState = 2;
	TFightHum &f = field->Fighter(4);
	f.Active = 1;
	f.PosX = 300;
	f.PosY = 400;
	field->AngleFrame = 2;
	field->DrawFighterIcon(4, 1);
	ASSERT_EQ(host.drawn.size(), 1u);
	// Head point (300, 345); half the E119 width to the left.
	EXPECT_EQ(host.drawn[0].pic, 90);
	EXPECT_EQ(host.drawn[0].x, 300 - 20);
	EXPECT_EQ(host.drawn[0].y, 345);
	host.drawn.clear();
	for (const auto &[slot, icon] : { std::pair { 4, 0 }, { 4, 5 }, { 0, 1 }, { 101, 1 }, { 4, 2 } })
		field->DrawFighterIcon(slot, icon); // out of range, or a picture the game lacks
	EXPECT_TRUE(host.drawn.empty());
	field->BattleKind = 13; // in a war only the commanding fighter carries its icon
	field->ActingSlot = 5;
	field->DrawFighterIcon(4, 4);
	EXPECT_TRUE(host.drawn.empty());
	field->ActingSlot = 4;
	field->DrawFighterIcon(4, 4);
	ASSERT_EQ(host.drawn.size(), 1u);
	EXPECT_EQ(host.drawn[0].pic, 93);

	host.hanging = true;
	field->DrawForeground();
	ASSERT_EQ(host.texts.size(), 1u);
	EXPECT_EQ(host.texts[0].first, "Hanging mode");
	EXPECT_EQ(host.texts[0].second, 600 * 10000 + 515);
	EXPECT_EQ(host.missionStatusDraws, 1);
	host.ground.Running = false; // nothing while the ground is not ready
	field->DrawForeground();
	EXPECT_EQ(host.texts.size(), 1u);
	EXPECT_EQ(host.missionStatusDraws, 1);
}

} // namespace
} // namespace orvel
