// The battle field: its life, cells, received messages, goals, camera, overlays and targets.
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FakeAutoHost.h"
#include "FakeFieldHost.h"
#include "support/FixtureSkillMotion.h"
#include "battle/Fivra_Light.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/PerformanceHooks.h"
#include "battle/PresentFieldLink.h"
#include "battle/TFightField.h"
#include "platform/Clock.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {
namespace {

using test::Body;
using test::FakeFieldHost;
using test::Feed;

class FieldTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		host.pics = { { "MySide", 11 }, { "EnemySide", 12 }, { "BattleVictory", 21 }, { "MissionFail", 22 },
			{ "BattleFailed", 23 }, { "BattleDeuce", 24 }, { "Erase", 30 } };
		host.widths = { { 11, 200 }, { 12, 200 } };
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
	}
	void TearDown() override
	{
		field.reset();
		platform::SetClock(nullptr);
	}
	// A present fighter with an id on a cell.
	TFightHum &Place(std::int32_t slot, std::int32_t x, std::int32_t y, std::uint8_t side = 2, std::int32_t id = 0)
	{
		TFightHum &f = field->Fighter(slot);
		f.Active = 1;
		f.Id = id != 0 ? id : 1000 + slot;
		f.Side = side;
		f.Hp = 10;
		f.Kind = 7;
		field->EnterCell(slot, x, y);
		return f;
	}
	void OpenCells()
	{
		for (auto &c : field->Cells.Cells)
			c.Kind = 1;
	}

	platform::FakeClock clock;
	FakeFieldHost host;
	std::unique_ptr<TFightField> field;
};

// ---- Life of the field.

TEST_F(FieldTest, DestroyingQueuesTheResultIdOnlyWhenOneIsHeld)
{
	// The field made in SetUp set the battle's pointer; its end sets the normal one.
	EXPECT_EQ(host.cursor, 6);
	field->ResultId = 1234;
	field.reset();
	ASSERT_EQ(host.queued.size(), 1u);
	EXPECT_EQ(host.queued[0], Body({ 19, 1, 0xD2, 0x04, 0, 0 }));
	EXPECT_EQ(host.obtainedShown, 1);
	EXPECT_EQ(host.battleWindowResets, 1);
	EXPECT_EQ(host.cursor, 0);

	host.queued.clear();
	field = std::make_unique<TFightField>(host, 0, false, false, 0);
	field.reset();
	EXPECT_TRUE(host.queued.empty());
	host.pendingTransfer = 3;
	field = std::make_unique<TFightField>(host, 0, false, false, 0);
	field->ResultId = 1234;
	field.reset();
	EXPECT_TRUE(host.queued.empty());
}

TEST_F(FieldTest, TeardownStepsRunInOrderAndTheHoldCounterOnlyAfterOwnAutoPlay)
{
	struct Case {
		std::uint8_t battleState, autoPlay;
		bool mapView;
		std::vector<std::string> want;
		bool minimapBefore = true;
	};
	const std::vector<std::string> all { "close battle minimap", "hide target menus", "map interface", "hold counter",
		"show scene minimap", "equip windows", "pointer 321,123" };
	const auto without = [&all](std::initializer_list<const char *> left) {
		std::vector<std::string> v = all;
		for (const char *l : left)
			v.erase(std::find(v.begin(), v.end(), l));
		return v;
	};
	field.reset();
	const Case cases[] = {
		{ 1, 1, true, all },
		{ 1, 0, true, without({ "hold counter" }) },
		// A watcher's bars were never switched to the battle.
		{ 4, 1, true, without({ "hold counter", "map interface" }) },
		// Without a map view the battle's minimap frame is left alone.
		{ 1, 1, false, without({ "close battle minimap" }) },
		// A map that showed no minimap frame before the battle shows none after it.
		{ 1, 1, true, without({ "show scene minimap" }), false },
	};
	for (const Case &c : cases) {
		host.battleState = c.battleState;
		host.mapViewActive = c.mapView;
		host.sceneMinimapShown = c.minimapBefore;
		host.pointer = { 321, 123 };
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
		field->AutoPlayActive = c.autoPlay;
		host.teardown.clear();
		field.reset();
		EXPECT_EQ(host.teardown, c.want) << int(c.battleState) << " " << int(c.autoPlay) << " " << c.mapView;
	}
}

TEST_F(FieldTest, TheSceneMinimapHidesWhileTheFieldIsMade)
{
	field.reset();
	host.teardown.clear();
	field = std::make_unique<TFightField>(host, 0, false, false, 0);
	EXPECT_EQ(host.teardown, std::vector<std::string> { "hide scene minimap" });
}

TEST_F(FieldTest, MarkerPicturesAndTheCriticalStripsMadeFromLowerEntries)
{
	field.reset();
	host.pics = { { "triangle1", 41 }, { "triangle2", 42 }, { "AwlYellow", 43 }, { "Icon_Think", 44 },
		{ "Icon_Wait", 45 }, { "Icon_Retreat", 46 }, { "Critical_4", 47 } };
	host.widths = { { 43, 30 }, { 44, 20 } };
	host.archive = { { "Critical_1", { "Critical_3", 48 } } };
	host.archiveLoads.clear();
	field = std::make_unique<TFightField>(host, 0, false, false, 0);
	EXPECT_EQ(field->PicTriangle, (std::array<std::int32_t, 2> { 41, 42 }));
	EXPECT_EQ(field->PicAwl, 43);
	EXPECT_EQ(field->AwlWidth, 30);
	EXPECT_EQ(field->AwlFrameHeight, 50 / 6);
	EXPECT_EQ(std::tuple(field->PicWait, field->PicThink, field->PicRetreat), std::tuple(45, 44, 46));
	EXPECT_EQ(field->ThinkWidth, 20);
	EXPECT_EQ(field->ThinkFrameHeight, 50 / 4);
	// A missing picture draws nothing and has no size.
	EXPECT_EQ(field->PicAutoTarget, -1);
	EXPECT_EQ(std::pair(field->AutoTargetWidth, field->AutoTargetHeight), std::pair(0, 0));
	// "Critical_4" is cached; "Critical_5" stays missing when its lower entry brings nothing.
	EXPECT_EQ(field->PicCritical, (std::array<std::int32_t, 3> { 48, 47, -1 }));
	EXPECT_EQ(host.archiveLoads, (std::vector<std::string> { "Critical_1", "Critical_3" }));
}

TEST_F(FieldTest, AttackDirectionFromTheEntryRecordsSideCells)
{
	struct Case {
		std::vector<TEnterCell> cells;
		std::uint8_t direction;
	};
	const TEnterCell b { 10, 20, 2 };
	const std::vector<Case> cases {
		{ { { 12, 22, 3 }, b }, 8 }, // right and below
		{ { { 12, 18, 3 }, b }, 6 }, // right and above
		{ { { 8, 22, 3 }, b }, 2 }, // left and below
		{ { { 8, 18, 3 }, b }, 4 }, // left and above
		{ { { 12, 20, 3 }, b }, 8 }, // only right
		{ { { 10, 22, 3 }, b }, 8 }, // only below
		{ { { 8, 20, 3 }, b }, 4 }, // only left
		{ { { 10, 18, 3 }, b }, 4 }, // only above
		{ { { 10, 20, 3 }, b }, 8 }, // the same point
		{ { b, { 8, 18, 3 }, { 12, 22, 3 } }, 4 }, // the first of each type counts
		{ { { 0, 0, 3 }, b }, 0 }, // a cell at (0, 0) is no cell
		{ { { 12, 22, 3 } }, 0 },
	};
	for (const Case &c : cases) {
		host.entry = {};
		host.entry.CellCount = static_cast<std::uint8_t>(c.cells.size());
		std::copy(c.cells.begin(), c.cells.end(), host.entry.Cells.begin());
		field->AttackDirection = 99;
		field->EntryRecord = 1;
		field->ComputeAttackDirection();
		EXPECT_EQ(field->AttackDirection, c.direction) << int(c.cells[0].X) << "," << int(c.cells[0].Y);
	}
	field->EntryRecord = 0;
	field->AttackDirection = 6;
	field->ComputeAttackDirection();
	EXPECT_EQ(field->AttackDirection, 6);
}

TEST_F(FieldTest, MusicChoiceAndTheTimedStops)
{
	EXPECT_EQ(field->MusicFile, "Sound\\BGM0014.wav");
	host.mapNo = 10991;
	EXPECT_EQ(TFightField(host, 0, false, false, 0).MusicFile, "Sound\\BGM0003.wav");
	host.musicOn = false;
	EXPECT_EQ(TFightField(host, 0, false, false, 7).MusicFile, "");
	// Nothing stops until the main loop's timers run: first the ambient sounds, then the music.
	host.music.clear();
	host.timers.resize(2);
	EXPECT_EQ(host.timers[0].first, 50u);
	EXPECT_EQ(host.timers[1].first, 100u);
	host.RunTimers();
	EXPECT_EQ(host.ambientStops, 1);
	EXPECT_EQ(host.music, (std::vector<std::string> { "stop" }));
}

// ---- Cells.

TEST_F(FieldTest, CellCentresAndTheLayoutOfTheShortColumns)
{
	EXPECT_EQ(field->Cells.At(1, 1).CenterX, 50);
	EXPECT_EQ(field->Cells.At(1, 1).CenterY, 25);
	EXPECT_EQ(field->Cells.At(1, 2).CenterX, 0);
	EXPECT_EQ(field->Cells.At(1, 2).CenterY, 50);
	EXPECT_EQ(field->Cells.At(0, 7).CenterX, 0);
	EXPECT_EQ(field->Cells.At(4, 25).CenterX, 350);

	TFightField laid(host, 0, true, false, 0);
	// (4, 25) takes (5, 26)'s shifted centre; (5, 26) takes (6, 26)'s.
	EXPECT_EQ(laid.Cells.At(4, 25).CenterX, 400 + 25);
	EXPECT_EQ(laid.Cells.At(4, 25).CenterY, 650);
	EXPECT_EQ(laid.Cells.At(5, 26).CenterX, 500 + 25);
	EXPECT_EQ(laid.Cells.At(5, 24).CenterX, 400 + 50);
}

TEST_F(FieldTest, CellQueries)
{
	field->Cells.At(3, 3).Height = -1;
	EXPECT_EQ(field->GetCellLift(3, 3), 50);
	field->Cells.At(3, 4).Height = 2;
	EXPECT_EQ(field->GetCellLift(3, 4), -100);
	EXPECT_EQ(field->GetCellLift(60, 4), 0);
	EXPECT_EQ(field->ResolveCellLink(3, 3, false), (GridCell {}));
	EXPECT_EQ(field->ResolveCellLink(3, 3, true), (GridCell { 3, 3 }));
	field->LinkGrid.At(3, 3) = { 4, 5 };
	EXPECT_EQ(field->ResolveCellLink(3, 3, false), (GridCell { 4, 5 }));
	Place(5, 10, 10).Id = 0;
	EXPECT_EQ(field->GetCellFighter(10, 10), 5);
	EXPECT_EQ(field->GetLiveCellFighter(10, 10), 0);
}

// A clone's main fighter and the copies of a fighter: the same id, controlling player and
// side; a clone (kind 32) is never a main fighter.
TEST_F(FieldTest, MainFighterAndCopiesMatchIdOwnerAndSide)
{
	const auto fighter = [this](std::int32_t slot, std::int32_t owner, std::uint8_t side, std::uint8_t kind) {
		TFightHum &f = Place(slot, slot, 20, side, 900);
		f.OwnerId = owner;
		f.Kind = kind;
	};
	fighter(2, 1, 1, 32); // a clone before its main fighter
	fighter(3, 1, 1, 7); // the main fighter
	fighter(4, 1, 1, 32);
	fighter(5, 2, 1, 7); // another player's
	fighter(6, 1, 2, 7); // the other side's
	EXPECT_EQ(field->FindMainFighter(4), 3);
	EXPECT_EQ(field->FindMainFighter(2), 3);
	EXPECT_EQ(field->CountFighterCopies(4), 3);
	EXPECT_EQ(field->CountFighterCopies(5), 1);
	field->Fighter(3).Kind = 32;
	EXPECT_EQ(field->FindMainFighter(4), 0);
}

// ---- Received messages.

TEST_F(FieldTest, TrapCellsCloseAndSoundOnce)
{
	Feed(*field, &TFightField::RevTrapCells, Body({ 11, 19, 3, 10, 20, 11, 20, 12, 20 }));
	for (const int x : { 10, 11, 12 }) {
		EXPECT_EQ(field->WalkMask.At(x, 20), 255);
		EXPECT_TRUE(field->IsTrapCell(x, 20));
	}
	EXPECT_EQ(host.sounds, (std::vector<std::string> { "Sound\\SEB0039.Wav" }));
	// A pair off the grid ends the list there, and the sound with it.
	Feed(*field, &TFightField::RevTrapCells, Body({ 11, 19, 3, 1, 1, 60, 1, 2, 2 }));
	EXPECT_TRUE(field->IsTrapCell(1, 1));
	EXPECT_FALSE(field->IsTrapCell(2, 2));
	EXPECT_EQ(host.sounds.size(), 1u);
	// A cut body keeps what was read before.
	EXPECT_THROW(Feed(*field, &TFightField::RevTrapCells, Body({ 11, 19, 2, 3, 3, 4 })), std::exception);
	EXPECT_TRUE(field->IsTrapCell(3, 3));
}

TEST_F(FieldTest, TrappedFightersAndTheirSound)
{
	Place(1, 5, 5);
	Place(2, 6, 6);
	Feed(*field, &TFightField::RevFighterTrapped, Body({ 11, 21, 1, 5, 5 }));
	Feed(*field, &TFightField::RevFighterTrapped, Body({ 11, 21, 1, 5, 5 }));
	EXPECT_EQ(field->Fighter(1).TrapFrame, 1);
	EXPECT_EQ(host.sounds.size(), 1u);
	Feed(*field, &TFightField::RevFightersTrapped, Body({ 11, 21, 2, 2, 6, 6, 7, 7 }));
	EXPECT_EQ(field->Fighter(2).Trapped, 1);
	EXPECT_EQ(field->Fighter(2).TrapFrame, 6);
	EXPECT_EQ(host.sounds.size(), 1u);
	Feed(*field, &TFightField::RevFighterOut, Body({ 11, 20, 6, 6 }));
	EXPECT_EQ(field->Fighter(2).OutFlag, 1);
	Feed(*field, &TFightField::RevFighterLinks, Body({ 11, 25, 5, 5, 6, 6, 9 }));
	EXPECT_EQ(field->Fighter(1).LinkMark1, 9);
	EXPECT_EQ(field->Fighter(2).LinkMark2, 9);
}

TEST_F(FieldTest, FighterMovesWalkFromTheOldCell)
{
	TFightHum &f = Place(3, 10, 10, 1);
	f.Kind = 1;
	Feed(*field, &TFightField::RevFighterMove, Body({ 53, 12, 10, 10, 11, 12 }));
	EXPECT_EQ(field->GetCellFighter(10, 10), 0);
	EXPECT_EQ(field->GetCellFighter(11, 12), 3);
	EXPECT_EQ(f.CellX, 11);
	EXPECT_EQ(f.CellY, 12);
	EXPECT_EQ(f.PosX, field->Cells.At(10, 10).CenterX);
	EXPECT_EQ(f.WalkStartY, field->Cells.At(10, 10).CenterY);
	EXPECT_EQ(f.WalkPending, 1);
	EXPECT_EQ(field->PlayerMoved, 1);
	// An empty start cell or a cell off the grid moves nothing.
	Feed(*field, &TFightField::RevFighterMove, Body({ 53, 12, 1, 1, 2, 2 }));
	Feed(*field, &TFightField::RevFighterMove, Body({ 53, 12, 11, 12, 70, 2 }));
	EXPECT_EQ(field->GetCellFighter(11, 12), 3);
}

TEST_F(FieldTest, HeldMovesWaitForTheNext)
{
	TFightHum &a = Place(1, 10, 10);
	Feed(*field, &TFightField::RevFighterMoveHeld, Body({ 53, 24, 10, 10, 12, 10, 0 }));
	EXPECT_EQ(field->PendingMove, (std::array<std::uint8_t, 4> { 10, 10, 12, 10 }));
	EXPECT_EQ(a.WalkPending, 0);
	// The next held move finishes the pending one on its target cell.
	Place(2, 20, 20);
	Feed(*field, &TFightField::RevFighterMoveHeld, Body({ 53, 24, 20, 20, 21, 20, 0 }));
	EXPECT_EQ(a.PosX, field->Cells.At(12, 10).CenterX);
	// Without the flag byte the move is immediate.
	Feed(*field, &TFightField::RevFighterMoveHeld, Body({ 53, 24, 21, 20, 22, 20 }));
	EXPECT_EQ(field->Fighter(2).PosX, field->Cells.At(22, 20).CenterX);
	EXPECT_EQ(field->Fighter(2).WalkPending, 1);
}

// A held move floods the fighter's move range from the cell it leaves, as a plain move does.
TEST_F(FieldTest, HeldMovesFloodTheMoveRangeFromTheOldCell)
{
	OpenCells();
	FightField = field.get();
	for (const std::uint8_t held : { 0, 1 }) {
		SCOPED_TRACE(int(held));
		TFightHum &f = Place(3, 10, 10, 1);
		f.MoveMode = 0;
		std::fill(f.MoveRange.begin(), f.MoveRange.end(), std::uint8_t { 0 });
		Feed(*field, &TFightField::RevFighterMoveHeld, Body({ 53, 24, 10, 10, 12, 10, held }));
		EXPECT_EQ(f.MoveMode, 1);
		EXPECT_NE(f.MoveRange[CellMapIndex(11, 10)], 0);
		field->PendingMove = {};
		field->LeaveCell(12, 10);
		f.Active = 0;
	}
	FightField = nullptr;
}

TEST_F(FieldTest, DisplayBytesAndFacings)
{
	Place(4, 8, 8);
	Feed(*field, &TFightField::RevFighterBytes, Body({ 53, 17, 2, 9, 9, 77, 8, 8, 5 }));
	EXPECT_EQ(field->Fighter(4).DisplayByte, 5);
	EXPECT_EQ(field->Fighter(0).DisplayByte, 77); // the empty cell's byte lands on the spare slot
	Feed(*field, &TFightField::RevNpcFacings, Body({ 86, 4, 1, 8, 8, 3 }));
	EXPECT_EQ(field->Fighter(4).DrawnMotion, 14);
	Feed(*field, &TFightField::RevNpcFacings, Body({ 86, 4, 1, 8, 8, 20 }));
	EXPECT_EQ(field->Fighter(4).DrawnMotion, 20);
}

TEST_F(FieldTest, WinnerVoiceAndTheMissionFailBanner)
{
	TFightHum &me = Place(1, 5, 5, 1, host.playerId);
	me.Kind = 1;
	me.BodyType = 3;
	host.voices = { "1001_bta1.ogg" };
	host.roll = 60; // the roll is above 50, the only speaker is picked
	Feed(*field, &TFightField::RevBattleWon, Body({ 11, 12, 1 }));
	EXPECT_EQ(host.sounds, (std::vector<std::string> { "1001_bta1.ogg" }));
	EXPECT_TRUE(host.banners.empty());
	// A watching player hears nothing.
	host.battleState = 4;
	Feed(*field, &TFightField::RevBattleWon, Body({ 11, 12, 1 }));
	EXPECT_EQ(host.sounds.size(), 1u);
	// Side 2 wins a mission: the "MissionFail" banner.
	field->WinTexts = { "Kill Foe" };
	field->LoseTexts = { "All Players Killed" };
	field->GoalWindowOn = 1;
	EventBattleValue = host.playerId;
	Feed(*field, &TFightField::RevBattleWon, Body({ 11, 12, 2 }));
	EXPECT_EQ(host.banners, (std::vector<std::int32_t> { 22 }));
}

TEST_F(FieldTest, TurnStartAndTheWaitCommand)
{
	field->InputLocks = 3;
	Feed(*field, &TFightField::RevTurnStart, Body({ 53, 13, 2 }));
	EXPECT_EQ(field->TurnSide, 2);
	EXPECT_EQ(field->SideBanner.Running, 1);
	EXPECT_EQ(field->InputLocks, 0);
	EXPECT_EQ(host.turnFlagClears, 1);
	field->FighterWait(4);
	EXPECT_EQ(field->Fighter(4).Waiting, 1);
	EXPECT_EQ(host.waits, 1);
}

// ---- Goals.

// One 86/3 entry's 13 condition bytes.
std::vector<int> Cond(int kind, int sub, int v1, int v2, int v4, int group)
{
	return { kind, sub & 0xFF, sub >> 8, v1 & 0xFF, v1 >> 8, v2 & 0xFF, v2 >> 8, 0, v4 & 0xFF, (v4 >> 8) & 0xFF, 0, 0,
		group };
}

std::string Goals(int list, std::vector<std::vector<int>> entries)
{
	std::string b = Body({ 86, 3, list, static_cast<int>(entries.size()) });
	for (const auto &e : entries)
		for (const int v : e)
			b += static_cast<char>(v);
	return b;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int> &b)
{
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

TEST_F(FieldTest, GoalListsOfEveryKind)
{
	host.npcNames = { { 77, "Wolf" } };
	Feed(*field, &TFightField::RevGoals, Goals(1, { Cond(2, 1, 0, 0, 0, 0) }));
	field->BuildGoalTexts();
	EXPECT_EQ(field->WinTexts, (std::vector<std::string> { "Kill Foe" }));
	EXPECT_FALSE(field->HasGoalTexts());
	// The same entry twice is held once.
	Feed(*field, &TFightField::RevGoals,
	    Goals(3, { Join(Cond(3, 2, 2, 0, 0, 0), { 77, 0, 1 }), Join(Cond(3, 2, 2, 0, 0, 0), { 77, 0, 1 }) }));
	EXPECT_EQ(field->GoalCount, 2);
	Feed(*field, &TFightField::RevGoals, Goals(2, { Join(Cond(2, 4, 3, 0, 0, 0), { 1, 2, 3, 4, 0, 0, 0, 0 }) }));
	Feed(
	    *field, &TFightField::RevGoals, Goals(4, { Join(Join({ 77, 0, 2 }, Cond(2, 1, 5, 0, 0, 0)), { 1, 1, 1, 1 }) }));
	Feed(*field, &TFightField::RevGoals, Goals(5, { Join({ 77, 0, 2 }, Cond(2, 1, 0, 0, 6, 0)) }));
	field->BuildGoalTexts();
	EXPECT_EQ(field->WinTexts,
	    (std::vector<std::string> {
	        "Kill Foe", "Player reached target", "Enemy Wolf Reach Target Area", "Enemy WolfQtydown to6Next " }));
	EXPECT_EQ(field->LoseTexts, (std::vector<std::string> { "Ally WolfDead" }));
	EXPECT_TRUE(field->HasGoalTexts());
	// List kind 1 starts a new set.
	Feed(*field, &TFightField::RevGoals, Goals(1, { Cond(3, 1, 0, 0, 0, 0) }));
	EXPECT_EQ(field->GoalCount, 1);
	EXPECT_TRUE(field->WinTexts.empty());
}

// A body shorter than its count keeps the whole entries read before and adds nothing for
// the rest.
TEST_F(FieldTest, AShortGoalListKeepsTheWholeEntries)
{
	struct Case {
		const char *name;
		int list;
		std::vector<int> whole, part;
		int count;
	} cases[] = {
		{ "wins cut in the second entry", 1, Cond(2, 1, 0, 0, 0, 0), { 2, 4, 0 }, 2 },
		{ "counts cut after the second entry's NPC", 5, Join({ 77, 0, 2 }, Cond(2, 1, 0, 0, 6, 0)), { 78, 0 }, 3 },
		{ "a reach without its player id", 2, Join(Cond(3, 1, 0, 0, 0, 0), { 1, 2, 3, 4 }),
		    Join(Cond(2, 4, 3, 0, 0, 0), { 1, 2, 3, 4, 9 }), 2 },
	};
	for (const Case &c : cases) {
		field->ClearGoals();
		field->ReachTargetId = 0;
		std::string body = Goals(c.list, { c.whole, c.part });
		body[3] = static_cast<char>(c.count);
		Feed(*field, &TFightField::RevGoals, body);
		EXPECT_EQ(field->GoalCount, 1) << c.name;
		EXPECT_EQ(field->ReachTargetId, 0) << c.name;
	}
}

TEST_F(FieldTest, GroupedGoalsShareAnAchieveLine)
{
	for (const char *text : { "A", "B" }) {
		rBattleGoalRec g;
		g.GoalKind = 3;
		g.Group = 5;
		g.Text = text;
		field->AddGoal(g);
	}
	field->AddGoalLines();
	EXPECT_EQ(field->LoseTexts, (std::vector<std::string> { "Achieve: ", "A", "B\"" }));
	// The override empties the win list to one line.
	Feed(*field, &TFightField::RevGoalsOverridden, Body({ 86, 6 }));
	field->BuildGoalTexts();
	EXPECT_EQ(field->WinTexts, (std::vector<std::string> { "None" }));
	// An eleventh goal is refused.
	for (int i = 0; i < 8; ++i)
		field->AddGoal({});
	EXPECT_EQ(field->AddGoal({}), 0);
}

TEST_F(FieldTest, DestroyGoalsReadBrokenOnceRebuiltAndBig5CutsStayWhole)
{
	field->ElementCount = 1;
	field->Elements[1].Present = 1;
	field->Elements[1].Id = 9001;
	field->Elements[1].OwnName = "Gate";
	Feed(*field, &TFightField::RevGoals, Goals(1, { Cond(2, 3, 0, 0, 9001, 0) }));
	EXPECT_EQ(field->Goals[1].Text, "GateDestroy");
	EXPECT_TRUE(field->IsDestroyTarget(1));
	field->BuildGoalTexts();
	EXPECT_EQ(field->WinTexts, (std::vector<std::string> { "Gate Broken" }));
	// "Enemy " is 6 bytes; a 10-byte Big5 name is cut before its last character, not inside it.
	host.npcNames = { { 5, "\xA4\x40\xA4\x41\xA4\x42\xA4\x43\xA4\x44" } };
	Feed(*field, &TFightField::RevGoals, Goals(1, { Cond(2, 2, 1, 5, 0, 0) }));
	EXPECT_EQ(field->Goals[1].Text,
	    "Enemy \xA4\x40\xA4\x41\xA4\x42\xA4\x43"
	    "Dead");
	EXPECT_EQ(field->Goals[1].TargetNpc, 5);
}

TEST_F(FieldTest, EndBannerByCounting)
{
	field->BattleMap = 59004;
	TFightHum &me = Place(1, 5, 5, 1, host.playerId);
	me.Kind = 1;
	Place(2, 6, 6, 2);
	Place(3, 7, 7, 2);
	field->ShowBattleEnd(0);
	EXPECT_EQ(host.banners, (std::vector<std::int32_t> { 23 })); // BattleFailed
	field->Fighter(3).Hp = 0;
	field->ShowBattleEnd(0);
	EXPECT_EQ(host.banners.back(), 24); // BattleDeuce
	host.battleState = 4;
	field->ShowBattleEnd(1);
	EXPECT_EQ(host.banners.size(), 2u);
}

// ---- Drawing.

TEST_F(FieldTest, SideBannerSlidesInTwentyFrames)
{
	struct Case {
		std::int32_t turnSide;
		std::vector<std::int32_t> lefts;
	};
	std::vector<std::int32_t> xs = { 100, 200, 300, 400 };
	for (int i = 0; i < 10; ++i)
		xs.push_back(400);
	for (const int x : { 500, 600, 700, 800, 900, 1000 })
		xs.push_back(x);
	std::vector<std::int32_t> mine;
	for (const int x : xs)
		mine.push_back(650 - x);
	for (const Case &c : { Case { 1, mine }, Case { 2, xs } }) {
		Feed(*field, &TFightField::RevTurnStart, Body({ 53, 13, c.turnSide }));
		host.drawn.clear();
		for (int frame = 0; frame < 25; ++frame)
			field->DrawSideBanner();
		std::vector<std::int32_t> lefts;
		for (const auto &d : host.drawn) {
			EXPECT_EQ(d.y, 275);
			lefts.push_back(d.x);
		}
		EXPECT_EQ(lefts, c.lefts) << "side " << c.turnSide;
		EXPECT_EQ(field->SideBanner.Running, 0);
	}
}

TEST_F(FieldTest, RoundCounterAndEnemyTimer)
{
	host.pics["Icon_RoundHead"] = 40;
	host.pics["Icon_RoundEnd"] = 41;
	host.widths[40] = 30;
	TFightField f(host, 0, false, false, 0);
	f.Round = 100;
	host.drawn.clear();
	f.DrawRounds();
	ASSERT_EQ(host.drawn.size(), 2u);
	EXPECT_EQ(host.drawn[1].x, 360 + 30 + 13 + 54);
	f.TimerShown = 1;
	f.RoundState[4] = 1;
	f.EnemyTimeLeft = 9;
	f.DrawEnemyTimer();
	ASSERT_EQ(host.texts.size(), 1u);
	EXPECT_EQ(host.texts[0], (std::pair<std::string, std::int32_t> { "Enemy time left: 9", 361 * 10000 + 45 }));
	// Under a command bar of more than one partner frame both sit lower.
	for (const auto &[frames, roundY, timerY] : { std::tuple { 1, 10, 45 }, { 2, 60, 92 } }) {
		host.partnerFrames = static_cast<std::uint8_t>(frames);
		host.drawn.clear();
		host.texts.clear();
		f.DrawRounds();
		f.DrawEnemyTimer();
		ASSERT_EQ(host.drawn.size(), 2u) << frames;
		EXPECT_EQ(host.drawn[0].y, roundY) << frames;
		EXPECT_EQ(host.drawn[1].y, roundY) << frames;
		ASSERT_EQ(host.texts.size(), 1u) << frames;
		EXPECT_EQ(host.texts[0].second, 361 * 10000 + timerY) << frames;
	}
}

TEST_F(FieldTest, WarResultOverlayRunsItsSteps)
{
	field->WinTexts = { "a" };
	field->LoseTexts = { "b" };
	field->ResultValues = { 7, 8 };
	Feed(*field, &TFightField::RevWarResult, Body({ 11, 248, 1 }));
	ASSERT_EQ(field->ResultRunning, 1);
	std::int32_t elapsed = 0;
	while (field->ResultRunning != 0 && elapsed < 10000) {
		field->Draw();
		clock.Advance(30);
		elapsed += 30;
	}
	// 5 -> 2 at 450 ms each, 2 -> 0 at 1,000 ms each, in whole frames.
	EXPECT_GE(elapsed, 3 * 450 + 2 * 1000);
	EXPECT_LE(elapsed, 3 * 450 + 2 * 1000 + 5 * 30);
	EXPECT_EQ(host.music, (std::vector<std::string> { "sound\\test_battleend_1.wav" }));
	EXPECT_EQ(host.sounds, (std::vector<std::string> { "sound\\test_battleend_2.wav" }));
	EXPECT_EQ(host.resultValues, (std::vector<std::pair<int, std::int32_t>> { { 1, 7 }, { 2, 8 } }));
	EXPECT_EQ(host.resultWindow, (std::vector<bool> { true, false }));
	// Nothing but the overlay was drawn.
	EXPECT_TRUE(host.drawn.empty());
}

// ---- Camera.

TEST_F(FieldTest, ScrollKeysCombineAndRelease)
{
	field->ScrollKeyDown(37);
	field->ScrollKeyDown(38);
	EXPECT_EQ(field->ScrollDir, 8);
	field->ScrollKeyUp(37);
	EXPECT_EQ(field->ScrollDir, 1);
	field->ScrollKeyUp(38);
	EXPECT_EQ(field->ScrollDir, 0);
	// At the right limit the view stays at MaxX - 800.
	field->ScrollKeyDown(39);
	for (int i = 0; i < 100; ++i)
		field->ScrollStep();
	EXPECT_EQ(field->ScrollX, 2000 + 200 - 800);
	// A ground narrower than the view never scrolls right.
	host.ground.Width = 500;
	field->ScrollX = 0;
	field->ScrollStep();
	EXPECT_EQ(field->ScrollX, 0);
}

TEST_F(FieldTest, FocusCentresTheFighter)
{
	OpenCells();
	// Cell (4, 12) has its centre at (300, 300); with the scroll at (-100, 0) it is at the middle.
	Place(1, 4, 12, 3);
	field->ScrollX = -100;
	EXPECT_FALSE(field->FocusCameraOnFighter(true, 1));
	EXPECT_EQ(field->ScrollX, -100);
	field->ScrollX = 250; // the fighter stands at (50, 300): the view moves left by 350
	EXPECT_TRUE(field->FocusCameraOnFighter(true, 1));
	EXPECT_EQ(field->ScrollX, -100);
	// A parked camera mode ends at its fixed scroll for sides 1 and 2.
	field->CameraMode = 2;
	field->Fighter(1).Side = 1;
	field->FocusCameraOnFighter(true, 1);
	EXPECT_EQ(field->ScrollX, 250);
	EXPECT_EQ(field->ScrollY, 20);
	TFightField laid(host, 0, true, false, 0);
	laid.FocusCameraOnFighter(true, 1);
	EXPECT_EQ(laid.ScrollX, 325);
	EXPECT_EQ(laid.ScrollY, 232);
}

// The planned move's path: traced back over the move range, a picture per node by the
// directions toward its neighbours, the head on the destination and the short end on the
// fighter's own cell.
TEST_F(FieldTest, TheMovePathTakesItsPicturesFromItsTurns)
{
	static constexpr const char *kNames[] = { "PathStartNode", "PathEndNode", "PathShortLt", "PathShortRt",
		"PathShortRb", "PathShortLb", "PathLineR", "PathLineL", "PathCrossL", "PathCrossR", "PathCrossB", "PathCrossT",
		"PathHeadLt", "PathHeadLb", "PathHeadRb", "PathHeadRt" };
	for (int i = 0; i < 16; ++i)
		host.pics[kNames[i]] = 100 + i;
	OpenCells();
	for (auto &c : field->Cells.Cells)
		c.StepCost = 2;
	const GridCell home { 10, 40 };
	TFightHum &f = Place(1, home.X, home.Y, 1);
	field->ActingSlot = 1;
	f.MoveMode = 1;
	struct Case {
		const char *name;
		std::vector<GridCell> cells; // from the fighter to the destination
		std::vector<const char *> pictures; // from the destination back
	};
	const GridCell x = CellStepRB(home, 1);
	const Case cases[] = {
		{ "three steps RB", { home, CellStepRB(home, 1), CellStepRB(home, 2), CellStepRB(home, 3) },
		    { "PathHeadRb", "PathLineL", "PathLineL", "PathShortRb" } },
		{ "a turn between LT and RT", { home, x, CellStepRT(x, 1) }, { "PathHeadRt", "PathCrossB", "PathShortRb" } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		std::fill(f.MoveRange.begin(), f.MoveRange.end(), 255);
		for (std::size_t i = 0; i < c.cells.size(); ++i)
			f.MoveRange[CellMapIndex(c.cells[i].X, c.cells[i].Y)] = static_cast<std::uint8_t>(1 + 2 * i);
		const GridCell to = c.cells.back();
		field->PreviewMovePath(1, to.X, to.Y);
		ASSERT_EQ(field->PathCount, static_cast<std::int32_t>(c.cells.size()));
		for (std::size_t k = 0; k < c.pictures.size(); ++k) {
			EXPECT_EQ(field->PathNodes[k], c.cells[c.cells.size() - 1 - k]) << k;
			EXPECT_EQ(field->PathPictures[k], host.pics[c.pictures[k]]) << k;
		}
		host.drawn.clear();
		field->DrawMovePath(1, to.X, to.Y, true);
		EXPECT_EQ(host.drawn.size(), c.cells.size() + 2); // the end and start nodes under their pictures
	}
	// A node on a cell of terrain 8 is passed over by the drawing, its pictures and all.
	const Case &straight = cases[0];
	const GridCell middle = straight.cells[1];
	field->Cells.At(middle.X, middle.Y).Kind = 8;
	std::fill(f.MoveRange.begin(), f.MoveRange.end(), 255);
	for (std::size_t i = 0; i < straight.cells.size(); ++i)
		f.MoveRange[CellMapIndex(straight.cells[i].X, straight.cells[i].Y)] = static_cast<std::uint8_t>(1 + 2 * i);
	const GridCell to = straight.cells.back();
	field->PreviewMovePath(1, to.X, to.Y);
	ASSERT_EQ(field->PathCount, static_cast<std::int32_t>(straight.cells.size()));
	host.drawn.clear();
	field->DrawMovePath(1, to.X, to.Y, true);
	EXPECT_EQ(host.drawn.size(), straight.cells.size() + 1);
	field->Cells.At(middle.X, middle.Y).Kind = 1;
	// A path of one node is not drawn.
	std::fill(f.MoveRange.begin(), f.MoveRange.end(), 255);
	const GridCell next = CellStepRB(home, 1);
	f.MoveRange[CellMapIndex(next.X, next.Y)] = 1;
	field->PreviewMovePath(1, next.X, next.Y);
	EXPECT_EQ(field->PathCount, 1);
	host.drawn.clear();
	field->DrawMovePath(1, next.X, next.Y, true);
	EXPECT_TRUE(host.drawn.empty());
}

TEST_F(FieldTest, TheCameraModeIsTheFirstWhoseDiamondTheMapFills)
{
	const std::vector<GridCell> overfull { { 6, 9 }, { 3, 15 }, { 7, 23 }, { 10, 17 }, CellStepRT({ 10, 17 }, 1) };
	struct Case {
		std::vector<GridCell> corners;
		std::uint8_t mode;
		std::int32_t x, y;
		bool mapBattle = false;
		bool ground832 = false; // a battle ground of 832 by 640
	} cases[] = {
		{ { { 6, 9 }, { 3, 15 }, { 7, 23 }, { 10, 17 } }, 2, 250, 20 },
		{ { { 5, 4 }, { 2, 10 }, { 6, 18 }, { 9, 12 } }, 1, 50, -60 },
		{ { { 8, 13 }, { 5, 19 }, { 9, 27 }, { 12, 21 } }, 3, 450, 100 },
		// A cell beyond a corner: the diamond does not fit.
		{ overfull, 0, 7, 7 },
		// A map battle that fits no mode takes mode 2, unless its ground is 832 by 640.
		{ overfull, 2, 250, 20, true },
		{ overfull, 0, 7, 7, true, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.mode) + (c.mapBattle ? " map battle" : "") + (c.ground832 ? " 832" : ""));
		for (auto &cell : field->Cells.Cells)
			cell.Kind = 0;
		for (const GridCell g : c.corners)
			field->Cells.At(g.X, g.Y).Kind = 1;
		field->SideView = c.mapBattle ? 1 : 0;
		host.hasGround = true;
		host.ground.Width = c.ground832 ? 832 : 800;
		host.ground.Height = c.ground832 ? 640 : 600;
		field->CameraMode = 0;
		field->ChooseCameraMode();
		EXPECT_EQ(field->GetCameraMode(), c.mode);
		std::int32_t x = 7, y = 7;
		field->GetCameraOffset(x, y);
		EXPECT_EQ(x, c.x);
		EXPECT_EQ(y, c.y);
	}
}

// A watching player's camera follows fighters only while the battle display flag is set.
TEST_F(FieldTest, AWatchersCameraFollowsWhileTheBattleDisplayFlagIsSet)
{
	OpenCells();
	Place(1, 4, 12, 3); // its cell's centre is at (300, 300)
	host.battleState = 4;
	for (const bool display : { false, true }) {
		host.battleDisplay = display;
		field->ScrollX = 250;
		EXPECT_EQ(field->FocusCameraOnFighter(true, 1), display) << display;
		EXPECT_EQ(field->ScrollX, display ? -100 : 250) << display;
	}
}

// The presentation reads the field's backdrop flags, the per-fighter camera follow and the
// close-up's layout, featured fighter and backdrops; with no field it reads a plain one.
TEST_F(FieldTest, PresentationReadsTheFieldsBackdropAndCloseUpValues)
{
	PresentField &view = FightFieldPresentation();
	FightField = field.get();
	EXPECT_FALSE(view.LayerFlag() || view.EdgeFlag() || view.SkyMapFlag() || view.CameraFollows(3));
	EXPECT_EQ(view.CloseUpBackdrop(1, false), -1);
	field->BackLayerFlag = field->BackEdgeFlag = field->SkyMapFlag = 1;
	field->CameraFollow[3] = 1;
	field->CloseUpLayout = 3;
	field->FeaturedSlot = 5;
	field->CloseUpBackdrops = { 61, 62, 63, 64 };
	EXPECT_TRUE(view.LayerFlag() && view.EdgeFlag() && view.SkyMapFlag());
	EXPECT_TRUE(view.CameraFollows(3));
	EXPECT_FALSE(view.CameraFollows(4) || view.CameraFollows(-1) || view.CameraFollows(FieldSlots));
	EXPECT_EQ(view.CloseUpLayout(), 3);
	EXPECT_TRUE(view.IsFeaturedFighter(5));
	EXPECT_FALSE(view.IsFeaturedFighter(4));
	struct Case {
		std::uint8_t side;
		bool featured;
		std::int32_t picture;
	};
	for (const Case c : { Case { 1, false, 61 }, Case { 1, true, 62 }, Case { 2, false, 63 }, Case { 2, true, 64 } })
		EXPECT_EQ(view.CloseUpBackdrop(c.side, c.featured), c.picture) << int(c.side) << c.featured;
	view.SetBigEffect(true);
	EXPECT_EQ(field->BigEffect, 1);
	view.SetBigEffect(false);
	EXPECT_EQ(field->BigEffect, 0);
	FightField = nullptr;
	EXPECT_FALSE(view.LayerFlag() || view.CameraFollows(3) || view.IsFeaturedFighter(5));
	EXPECT_EQ(view.CloseUpBackdrop(2, true), -1);
}

// An effect aimed at a fighter (draw modes 3 and 4) flies to the fighter's motion, or to
// where a kind-23 fighter stands, 50 pixels up; a motion at rest aims where it stands.
TEST_F(FieldTest, AnAimedEffectFliesToTheTargetsMotionOrWhereAKind23Stands)
{
	FightField = field.get();
	const PresentServices saved = Presentation();
	Presentation().field = &FightFieldPresentation();
	struct Case {
		std::uint8_t kind;
		bool moved;
		bool aimsAtMotion;
	};
	for (const Case c : { Case { 7, true, true }, Case { 23, true, false }, Case { 7, false, false } }) {
		SCOPED_TRACE(testing::Message() << int(c.kind) << " moved " << c.moved);
		TFightHum &target = Place(7, 10, 20);
		target.Kind = c.kind;
		Fivra_TBattleMotion &m = target.MotionSets[0]->Motion;
		m.Started = c.moved ? 1 : 0;
		m.GroundX = target.PosX + 90;
		m.GroundY = target.PosY - 40;
		Fivra_TLight light;
		light.TargetSlot = 7;
		light.Setup(1, 1, 1, 100, 300, 0, 0, 1, 1.0, 50, 1, 3, 0, 0);
		light.Update(1);
		const MotionPoint aim = c.aimsAtMotion ? MotionPoint { m.GroundX, m.GroundY } : MotionPoint { target.PosX, target.PosY };
		EXPECT_EQ(light.PathCount, 2);
		EXPECT_EQ(light.Path[2], (MotionPoint { aim.x, aim.y - 50 }));
	}
	Presentation() = saved;
	FightField = nullptr;
}

// Each frame the field's shake is every fighter's drawing offset, gone once it stops.
TEST_F(FieldTest, TheFieldsShakeMovesEveryFigure)
{
	FightField = field.get();
	TFightHum &a = Place(1, 3, 3);
	TFightHum &b = Place(2, 5, 5);
	field->ShakeOn = 1;
	field->ShakeOffset = { 7, -4 };
	field->Update();
	for (const TFightHum *f : { &a, &b })
		EXPECT_EQ((std::pair { f->DrawOffsetX, f->DrawOffsetY }), (std::pair { 7, -4 }));
	// A fighter that takes a slot while the field keeps shaking the same way shakes too.
	field->RemoveFighter(2);
	TFightHum &c = Place(2, 6, 6);
	field->Update();
	EXPECT_EQ((std::pair { c.DrawOffsetX, c.DrawOffsetY }), (std::pair { 7, -4 }));
	field->ShakeOn = 0;
	field->Update();
	for (const TFightHum *f : { &a, &c })
		EXPECT_EQ((std::pair { f->DrawOffsetX, f->DrawOffsetY }), (std::pair { 0, 0 }));
	FightField = nullptr;
}

// In a castle siege players, partners and plain NPCs carry their side's mark over the
// label; with a guild the mark moves left of the emblem. Other battles show none.
TEST_F(FieldTest, SiegeMarksAndGuildEmblems)
{
	FightField = field.get();
	field->PicIconAttack = 41;
	field->PicIconDefend = 42;
	std::vector<std::pair<std::int32_t, ScreenPoint>> emblems;
	Performance().PlayerGuild = [](std::uint32_t id) { return id == 77 ? 5 : 0; };
	Performance().DrawGuildEmblem = [&](std::int32_t guild, std::int32_t x, std::int32_t y) {
		emblems.push_back({ guild, { x, y } });
		return true;
	};
	struct Case {
		std::uint8_t battle, kind, side;
		std::uint32_t id, owner;
		std::vector<test::DrawnPic> marks;
		std::size_t emblemCount;
	};
	const std::vector<Case> cases {
		{ 5, 1, 1, 3, 0, { { 41, 287, 140 } }, 0 }, // no guild: 13 left, 50 over the label
		{ 12, 2, 2, 77, 0, { { 42, 274, 140 } }, 1 }, // a guild: 26 left, the emblem at the point
		{ 18, 4, 1, 9, 77, { { 41, 274, 140 } }, 1 }, // a partner wears its owner's guild
		{ 5, 7, 2, 9, 0, { { 42, 287, 140 } }, 0 },
		{ 5, 1, 3, 3, 0, {}, 0 }, // no side mark for another side
		{ 5, 6, 1, 3, 0, {}, 0 },
		{ 3, 1, 1, 3, 0, {}, 0 }, // not a siege
	};
	for (const Case &c : cases) {
		host.drawn.clear();
		emblems.clear();
		field->BattleKind = c.battle;
		TFightHum &f = field->Fighter(1);
		f.Kind = c.kind;
		f.Side = c.side;
		f.Id = c.id;
		f.OwnerId = c.owner;
		f.LabelHeight = 10;
		f.DrawAttachments(300, 200);
		ASSERT_EQ(host.drawn.size(), c.marks.size()) << int(c.kind);
		for (std::size_t i = 0; i < c.marks.size(); ++i)
			EXPECT_EQ(std::tie(host.drawn[i].pic, host.drawn[i].x, host.drawn[i].y), std::tie(c.marks[i].pic, c.marks[i].x, c.marks[i].y))
			    << int(c.kind);
		ASSERT_EQ(emblems.size(), c.emblemCount) << int(c.kind);
		if (c.emblemCount != 0) {
			EXPECT_EQ(emblems[0], (std::pair<std::int32_t, ScreenPoint> { 5, { 300, 140 } }));
		}
	}
	Performance() = {};
	FightField = nullptr;
}

TEST_F(FieldTest, BattleKindsAndStartFacings)
{
	struct Case {
		std::uint8_t kind;
		bool war, siege, cityWar;
	} cases[] = { { 5, true, true, true }, { 13, true, false, false }, { 17, true, false, true },
		{ 8, false, false, false } };
	for (const Case &c : cases) {
		field->BattleKind = c.kind;
		EXPECT_EQ(field->IsWarBattle(), c.war) << int(c.kind);
		EXPECT_EQ(field->IsCastleSiegeBattle(), c.siege) << int(c.kind);
		EXPECT_EQ(field->IsCityWarBattle(), c.cityWar) << int(c.kind);
	}
	TFightHum &player = Place(1, 5, 5, 1);
	player.Kind = 1;
	player.Heading = 9;
	TFightHum &partner = Place(2, 6, 6, 1);
	partner.Kind = 4;
	field->CellFacings[1] = { 5, 5, 7, static_cast<std::uint16_t>(player.Id), 1 };
	field->CellFacings[2] = { 6, 6, 3, static_cast<std::uint16_t>(partner.Id), 1 };
	field->CellFacings[3] = { 6, 6, 5, 9, 3 };
	field->ApplyCellFacings(1);
	field->ApplyCellFacings(2);
	EXPECT_EQ(player.Heading, 9); // a player takes only records of match kind 2
	// Every matching record turns the fighter; the last, toward B, wins.
	EXPECT_EQ(partner.Heading, 12);
	EXPECT_EQ(partner.Motion, 12);
}

TEST_F(FieldTest, SkillMemoForgetsAMovedFighter)
{
	Place(1, 5, 5);
	field->RememberSkill(1, 300, true);
	EXPECT_TRUE(field->LookupSkill(1, 300));
	field->RememberSkill(1, 300, false); // an answer held stays
	EXPECT_EQ(field->SkillMemoUsable[300], 1);
	field->Fighter(1).CellX = 6;
	EXPECT_FALSE(field->LookupSkill(1, 300));
	EXPECT_FALSE(field->LookupSkill(2, 300));
}

// ---- Targets.

class TargetTest : public FieldTest {
protected:
	void SetUp() override
	{
		FieldTest::SetUp();
		OpenCells();
		host.skills[3] = { 301, 0, 1, 0, 1, 0, 44 }; // range kind 0, a cross around the aimed cell
		actor = &Place(1, 20, 50, 1);
		actor->ChosenSkill = 301;
		// The actor uses the skill at its full battle level 3.
		rSkillRec &r = autoHost.skills[301];
		r.Id = 301;
		r.MaxGrade = 10;
		r.Byte110 = 1;
		r.MaxBattleLevel = 3;
		actor->NpcTableIndex = 1;
		autoHost.npcsAt[1].LevelClass = 1;
		FightAuto = &autoHost;
	}
	void TearDown() override
	{
		FightAuto = nullptr;
		FieldTest::TearDown();
	}
	test::FakeAutoHost autoHost;
	GridCell Rt(std::int32_t k) const { return CellStepDir(20, 50, k, GridDirRT); }
	// The field's one live structure, of the building, standing on the cell.
	FieldElement &PlaceStructure(GridCell at, std::int32_t building)
	{
		field->ElementCount = 1;
		FieldElement &e = field->Elements[1];
		e.Present = 1;
		e.Live = 1;
		e.BuildingId = building;
		field->ElementGrid.At(at.X, at.Y) = 1;
		return e;
	}
	TFightHum *actor = nullptr;
};

TEST_F(TargetTest, FourModesAndTheDeferredFighter)
{
	const GridCell aim = Rt(2);
	TFightHum &hidden = Place(2, aim.X, aim.Y);
	hidden.Statuses[4].Code = 53;
	// Mode 3 with only a status-53 fighter of a byte-29 skill finds nothing.
	EXPECT_FALSE(field->CollectSkillTargets(3, 0, 0, aim.X, aim.Y, 0, 1, 3));
	const GridCell side = CellStepDir(aim.X, aim.Y, 1, GridDirRB);
	TFightHum &plain = Place(3, side.X, side.Y);
	EXPECT_TRUE(field->CollectSkillTargets(3, 0, 0, aim.X, aim.Y, 0, 1, 3));
	// Mode 2 marks the plain fighter, then the deferred one.
	EXPECT_TRUE(field->CollectSkillTargets(2, 0, 0, aim.X, aim.Y, 0, 1, 3));
	EXPECT_EQ(plain.TargetMark, 2);
	EXPECT_EQ(hidden.TargetMark, 2);
	// Mode 4 counts both.
	EXPECT_TRUE(field->CollectSkillTargets(4, 0, 0, aim.X, aim.Y, 0, 1, 3));
	EXPECT_EQ(field->AreaScratch, 2);
	// Mode 1 marks the hits of a received result.
	actor->ActionLevel = 3;
	EXPECT_FALSE(field->CollectSkillTargets(1, 0, 0, aim.X, aim.Y, 0, 1, 3));
	EXPECT_EQ(plain.HitFlag, 1);
	EXPECT_EQ(plain.HitMotion, 1044);
	// No chosen skill: nothing at all.
	actor->ChosenSkill = 0;
	EXPECT_FALSE(field->CollectSkillTargets(4, 0, 0, aim.X, aim.Y, 0, 1, 3));
	EXPECT_EQ(field->AreaScratch, 0);
}

TEST_F(TargetTest, TheHitRulesOfTheBattleManagerDecideWhatTheAimedCellHolds)
{
	const GridCell aim = Rt(2);
	struct Case {
		const char *name;
		std::function<void(FieldSkill &)> arrange;
		bool found;
	};
	const auto enemy = [&] { return &Place(2, aim.X, aim.Y); };
	const auto structureOf = [&](std::uint8_t side) { PlaceStructure(aim, 130).Side = side; };
	const std::vector<Case> cases = {
		{ "a standing enemy", [&](FieldSkill &) { enemy(); }, true },
		{ "a fallen enemy for a plain skill", [&](FieldSkill &) { enemy()->Hp = 0; }, false },
		{ "a fallen enemy for a raising skill",
		    [&](FieldSkill &s) {
			    enemy()->Hp = 0;
			    s.Byte29 = 8;
		    },
		    true },
		{ "a standing enemy for a raising skill", [&](FieldSkill &s) { enemy(), s.Byte29 = 8; }, false },
		{ "an enemy the hits pass by", [&](FieldSkill &) { enemy()->HitImmune = 1; }, false },
		{ "an ally for an attack", [&](FieldSkill &) { enemy()->Side = 1; }, false },
		{ "an ally for a skill on anyone",
		    [&](FieldSkill &s) {
			    enemy()->Side = 1;
			    s.TargetKind = 2;
		    },
		    true },
		{ "another ally for a skill on oneself",
		    [&](FieldSkill &s) {
			    enemy()->Side = 1;
			    s.TargetKind = 3;
		    },
		    false },
		{ "a fighter under a fixed status for the 14076 group",
		    [&](FieldSkill &s) {
			    enemy()->Statuses[1].Code = 5;
			    s.Id = 14076;
		    },
		    false },
		{ "an own structure for an attack", [&](FieldSkill &) { structureOf(1); }, false },
		{ "an enemy structure for an attack", [&](FieldSkill &) { structureOf(2); }, true },
		{ "an own structure for the repair skill 20065",
		    [&](FieldSkill &s) {
			    structureOf(1);
			    s.TargetKind = 1;
			    s.Id = 20065;
		    },
		    true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		c.arrange(host.skills[3]);
		EXPECT_EQ(field->CollectSkillTargets(3, 0, 0, aim.X, aim.Y, 0, 1, 3), c.found);
		TearDown();
	}
}

TEST_F(TargetTest, RoadsLetHitsThroughOtherStructuresShield)
{
	const GridCell aim = Rt(2);
	TFightHum &f = Place(2, aim.X, aim.Y);
	FieldElement &e = PlaceStructure(aim, 122);
	EXPECT_TRUE(field->CollectSkillTargets(2, 0, 0, aim.X, aim.Y, 0, 1, 3));
	EXPECT_EQ(f.TargetMark, 2);
	f.TargetMark = 0;
	e.BuildingId = 130;
	// The wall is found as a target, the fighter behind it is not marked.
	EXPECT_TRUE(field->CollectSkillTargets(2, 0, 0, aim.X, aim.Y, 0, 1, 3));
	EXPECT_EQ(f.TargetMark, 0);
}

TEST_F(TargetTest, AStructureHitWaitsHalfTheSkillMotionsTime)
{
	const GridCell aim = Rt(2);
	FieldElement &e = PlaceStructure(aim, 130);
	actor->ActionLevel = 3;
	struct Case {
		const char *name;
		bool loaded;
		std::int32_t motionTime;
		std::uint8_t started;
		std::int32_t delay;
	};
	const Case cases[] = {
		{ "700 ms: shown after 350", true, 700, 1, 350 },
		{ "an odd time keeps the larger half", true, 301, 1, 151 },
		{ "a negative time starts nothing", true, -5, 0, 0 },
		{ "no motion record: shown at once", false, 0, 1, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		test::MotionBodySpec spec;
		spec.motionTime = c.motionTime;
		Fivra_TMotionSkill motions;
		motions.LoadSkillMotionBytes(test::SkillMotionFileBytes({ { 44, test::MotionBodyBytes(spec) } }));
		motions.ParseMotions();
		Fivra_MotionSkill = c.loaded ? &motions : nullptr;
		static_cast<TStructureHit &>(e) = {};
		field->CollectSkillTargets(1, 0, 0, aim.X, aim.Y, 0, 1, 3);
		Fivra_MotionSkill = nullptr;
		EXPECT_EQ(e.HitStarted, c.started);
		EXPECT_EQ(e.HitInAction, c.started);
		EXPECT_EQ(e.HitDelay, c.delay);
		if (c.started != 0) {
			EXPECT_EQ(e.HitStart, host.frameTime);
		}
	}
}

TEST_F(TargetTest, KeepWallTestUsesTheLargestStandingWall)
{
	field->ElementCount = 3;
	const std::uint16_t worth[] = { 900, 1000, 5000 };
	for (int i = 1; i <= 3; ++i) {
		FieldElement &e = field->Elements[static_cast<std::size_t>(i)];
		e.Present = 1;
		e.Live = 1;
		e.BuildingId = 130;
		e.MaxDamage = worth[i - 1];
	}
	field->Elements[3].Broken = 1;
	EXPECT_TRUE(field->KeepWallUp());
	field->Elements[2].Solid = 1;
	EXPECT_FALSE(field->KeepWallUp());
}

// A fighter that fell with its fall effect gives way to it once the fall light has run past
// its first frame (or never ran); a living one, or one without the effect, stays drawn.
TEST_F(FieldTest, AFallenFighterIsHiddenOnceItsFallLightPassesTheFirstFrame)
{
	struct Case {
		const char *name;
		std::uint8_t hitFlash;
		std::int32_t hp;
		bool started;
		std::uint8_t frame;
		bool hidden;
	} const cases[] = {
		{ "no fall effect", 0, 0, true, 5, false },
		{ "still alive", 1, 10, true, 5, false },
		{ "fall light on its first frame", 1, 0, true, 1, false },
		{ "fall light past its first frame", 1, 0, true, 2, true },
		{ "no fall light at all", 1, 0, false, 0, true },
	};
	TFightHum &f = Place(3, 5, 5);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		f.HitFlash = c.hitFlash;
		f.Hp = c.hp;
		TMLight &fall = f.Light(FighterLight::Fall);
		fall.Reset();
		if (c.started) fall.Start("S10136", 13, 1, 80);
		fall.CurrentFrame = c.frame;
		EXPECT_EQ(field->IsFighterHidden(3), c.hidden);
	}
}

} // namespace
} // namespace orvel
