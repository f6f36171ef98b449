// The battle field's range markers: pictures by row, the hiding rules of sieges and the goal
// areas.
#include <memory>

#include <algorithm>

#include <gtest/gtest.h>

#include "FakeFieldHost.h"
#include "battle/TFightField.h"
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
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
		for (auto &c : field->Cells.Cells)
			c.Kind = 1;
	}
	void TearDown() override
	{
		field.reset();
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

	platform::FakeClock clock;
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
	keep.Broken = 1;
	field->Fighter(1).Side = 1;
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
	field->ActingSlot = 1;
	field->PromptSlot = 4;
	EXPECT_FALSE(field->AttackPromptShown());
	field->RoundState[4] = 1;
	EXPECT_TRUE(field->AttackPromptShown());
	field->DrawAttackPrompt();
	ASSERT_EQ(host.texts.size(), 1u);
	EXPECT_EQ(host.texts[0].first, "Click to attack");
	// Head point (300, 345); half the button 30, a frame of 50 / 3 pixels.
	EXPECT_EQ(host.texts[0].second, (300 - 30 - 45) * 10000 + (345 + 25 - 16));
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
