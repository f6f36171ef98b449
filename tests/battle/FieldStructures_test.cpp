// The battle field's structures: placing, damage and its hit display, the explosion and the
// ruin, doors, joins of roads and walls, the target choice checks and the depth list.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFieldHost.h"
#include "battle/TFightField.h"
#include "platform/Clock.h"
#include "world/Hobra_SetSceElement.h"

namespace orvel {
namespace {

using test::FakeFieldHost;

// The footprint offset that covers the anchor cell itself.
GridCell SelfOffset()
{
	for (std::int16_t dx = -3; dx <= 3; ++dx)
		for (std::int16_t dy = -3; dy <= 3; ++dy)
			if (FootprintCell({ 20, 40 }, { dx, dy }) == GridCell { 20, 40 }
			    && FootprintCell({ 21, 41 }, { dx, dy }) == GridCell { 21, 41 })
				return { dx, dy };
	return {};
}

class StructureTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		self = SelfOffset();
		// Every template is one cell with its own picture (the id) and two parts.
		for (std::int32_t id : { 100, 200, 20240, 20241, 20270, 20271, 20280, 20281, 20290, 20291, 20292, 20293,
		         20300, 20250, 20251, 20260, 20261, 20200, 20201, 20210, 20180, 20181, 20190, 20191, 21150 }) {
			FieldElementTemplate t;
			t.Picture = id;
			t.RuinPicture = id + 1;
			t.Width = 100;
			t.Height = 80;
			t.FootOffsets = { self };
			t.ColumnLefts = { 0, 50 };
			t.PartDepths = { 10, 0 };
			t.CoverHeight = 2;
			host.templates[id] = t;
		}
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
		for (auto &c : field->Cells.Cells)
			c.Kind = 1;
	}
	void TearDown() override
	{
		field.reset();
		platform::SetClock(nullptr);
	}
	// A live standing structure of one cell at (x, y), counted in ElementCount.
	FieldElement &Put(std::int32_t slot, std::int32_t id, GridCell at, std::int32_t building = 130,
	    std::uint8_t side = 2, std::int32_t damage = 0, bool solid = false, bool live = true)
	{
		field->PlaceElement(slot, id, 0, at.X, at.Y, damage, side, 100, building, solid, live);
		field->ElementCount = std::max<std::uint16_t>(field->ElementCount, static_cast<std::uint16_t>(slot));
		return field->Elements[static_cast<std::size_t>(slot)];
	}
	// The one structure of the field: a door at (3, 10) whose four stage pictures are 61..64.
	FieldElement &PutDoor(std::int32_t building, std::uint16_t kindWord)
	{
		for (int i = 1; i <= 4; ++i)
			host.pics["M21150_0" + std::to_string(i)] = 60 + i;
		field->PlaceElement(1, 21150, kindWord, 3, 10, 0, 2, 100, building, false, true);
		field->ElementCount = 1;
		FieldElement &door = field->Elements[1];
		door.NumberText = "21150";
		field->DoorList = { 1 };
		return door;
	}
	// The last picture the field draws once the clock moved on by ms.
	std::int32_t DrawnAfter(std::uint32_t ms)
	{
		clock.Advance(ms);
		host.drawn.clear();
		field->BuildDrawList();
		field->DrawDrawList();
		return host.drawn.empty() ? -1 : host.drawn.back().pic;
	}
	TFightHum &Fighter(std::int32_t slot, GridCell at, std::uint8_t side, std::int32_t id = 0)
	{
		TFightHum &f = field->Fighter(slot);
		f.Active = 1;
		f.Id = id != 0 ? id : 1000 + slot;
		f.Side = side;
		f.Hp = 10;
		f.Kind = 7;
		field->EnterCell(slot, at.X, at.Y);
		f.PosX = field->Cells.At(at.X, at.Y).CenterX;
		f.PosY = field->Cells.At(at.X, at.Y).CenterY;
		return f;
	}
	// Puts the pointer on a cell.
	void PointAt(GridCell c)
	{
		const ScreenPoint p = CellToScreen(c.X, c.Y);
		host.pointer = { p.X + 50 - field->ScrollX, p.Y + 25 - field->ScrollY };
	}

	platform::FakeClock clock;
	FakeFieldHost host;
	std::unique_ptr<TFightField> field;
	GridCell self;
};

// ---- Placing.

TEST_F(StructureTest, PlacingCutsTheDamageAndBreaksAFullyDamagedStructure)
{
	FieldElement &e = Put(1, 100, { 20, 40 }, 130, 2, 150);
	EXPECT_EQ(e.Damage, 100);
	EXPECT_EQ(e.ShownDamage, 100);
	EXPECT_EQ(e.Broken, 1);
	EXPECT_EQ(e.Name, "100");
	ASSERT_EQ(e.Footprint.size(), 1u);
	EXPECT_EQ(e.Footprint[0], (GridCell { 20, 40 }));
	// A broken structure is no target.
	EXPECT_EQ(field->GetTargetElementAt(20, 40, false), 0);
	EXPECT_EQ(field->GetElementAt(20, 40), 1);
}

TEST_F(StructureTest, AnUnknownTemplateLeavesTheSlotAsItWas)
{
	Put(1, 100, { 20, 40 });
	field->PlaceElement(1, 999, 0, 10, 10, 0, 1, 50, 120, false, true);
	EXPECT_EQ(field->Elements[1].Name, "100");
	EXPECT_EQ(field->Elements[1].AnchorX, 20);
	field->PlaceElement(0, 100, 0, 10, 10, 0, 1, 50, 120, false, true);
	field->PlaceElement(201, 100, 0, 10, 10, 0, 1, 50, 120, false, true);
	EXPECT_EQ(field->Elements[0].Present, 0);
}

TEST_F(StructureTest, ABlockerClosesItsCellsButLeavesCellsOfKindZero)
{
	field->Cells.At(21, 41).Kind = 0;
	Put(1, 100, { 20, 40 }, 130, 2, 0, true, false);
	Put(2, 100, { 21, 41 }, 130, 2, 0, true, false);
	const rFightCell &closed = field->Cells.At(20, 40);
	EXPECT_EQ(closed.Kind, 0);
	EXPECT_EQ(closed.SavedKind, 1);
	EXPECT_EQ(field->WalkMask.At(20, 40), 255);
	EXPECT_EQ(field->Cells.At(21, 41).SavedKind, 0);
	EXPECT_EQ(field->WalkMask.At(21, 41), 0);
}

TEST_F(StructureTest, TheLaterOfTwoSlotsOnACellIsFound)
{
	Put(1, 100, { 20, 40 });
	Put(2, 200, { 20, 40 });
	EXPECT_EQ(field->GetTargetElementAt(20, 40, false), 2);
	// The grid is built once: a later placement elsewhere is not entered.
	Put(3, 100, { 30, 60 });
	EXPECT_EQ(field->GetTargetElementAt(30, 60, false), 0);
}

TEST_F(StructureTest, AGridEntryBeyondTheSlotsFindsNothing)
{
	field->ElementGrid.At(20, 40) = 250;
	field->Cells.At(20, 41).Kind = 0;
	field->ElementGrid.At(20, 41) = 250;
	EXPECT_EQ(field->GetTargetElementAt(20, 40, false), 0);
	EXPECT_EQ(field->GetElementAt(20, 40), 0);
	EXPECT_EQ(field->GetFloorElementAt(20, 40), 0);
	EXPECT_FALSE(field->IsCellOpen(20, 41));
}

TEST_F(StructureTest, SkippingWreckedStructuresAndFloors)
{
	FieldElement &e = Put(1, 100, { 20, 40 });
	e.HitStarted = 1;
	e.Damage = 100;
	EXPECT_EQ(field->GetTargetElementAt(20, 40, true), 0);
	EXPECT_EQ(field->GetTargetElementAt(20, 40, false), 1);
	Put(2, 200, { 30, 60 }, 130, 2, 0, true, true);
	EXPECT_EQ(field->GetTargetElementAt(30, 60, false), 0);
	EXPECT_EQ(field->GetFloorElementAt(30, 60), 0); // built before slot 2 was counted
}

TEST_F(StructureTest, ATemplateChangeKeepsStateAndTheFirstFootprintCell)
{
	FieldElementTemplate shifted = host.templates[200];
	shifted.FootOffsets = { { self.X + 1, self.Y } };
	host.templates[300] = shifted;
	FieldElement &e = Put(1, 100, { 20, 40 }, 120, 1, 30);
	field->ChangeElementTemplate(1, 300);
	EXPECT_EQ(e.Name, "100");
	EXPECT_EQ(e.Picture, 200);
	EXPECT_EQ(e.Damage, 30);
	EXPECT_EQ(e.Side, 1);
	EXPECT_EQ(e.BuildingId, 120);
	ASSERT_FALSE(e.Footprint.empty());
	EXPECT_EQ(e.Footprint[0], (GridCell { 20, 40 }));
	EXPECT_NE(e.AnchorX, 20);
	field->ChangeElementTemplate(1, 0);
	field->ChangeElementTemplate(1, 999);
	EXPECT_EQ(e.Picture, 200);
}

// ---- Damage, its display, the explosion and the ruin.

TEST_F(StructureTest, DamageChangesAndTheirDirection)
{
	FieldElement &e = Put(1, 100, { 20, 40 }, 130, 2, 40);
	field->SetElementDamage(1, 100, 70);
	EXPECT_EQ(e.PendingChange, 30);
	EXPECT_TRUE(e.Rising);
	EXPECT_EQ(e.Damage, 70);
	e.PendingChange = 0;
	field->SetElementDamage(1, 100, 50);
	EXPECT_EQ(e.PendingChange, 20);
	EXPECT_FALSE(e.Rising);
	// Cut to the maximum; another template's id is ignored.
	e.PendingChange = 0;
	field->SetElementDamage(1, 100, 500);
	EXPECT_EQ(e.Damage, 100);
	field->SetElementDamage(1, 200, 10);
	EXPECT_EQ(e.Damage, 100);
	field->SetElementDamage(0, 100, 10);
	field->SetElementDamage(300, 100, 10);
}

TEST_F(StructureTest, AnEqualValueShowsMiss)
{
	FieldElement &e = Put(1, 100, { 20, 40 }, 130, 2, 40);
	e.StartHit(400, host.frameTime); // half of a 400 ms motion
	field->SetElementDamage(1, 100, 40);
	EXPECT_EQ(e.PendingChange, 0);
	host.frameTime += 201;
	field->StepElementHits();
	ASSERT_EQ(e.Numbers.size(), 1u);
	EXPECT_EQ(e.Numbers[0]->Text, "Miss");
	EXPECT_EQ(e.Numbers[0]->NumberKind, 3);
	EXPECT_EQ(e.Numbers[0]->EndY, e.Numbers[0]->StartY - 200);
	EXPECT_EQ(e.HitSlots[1].Damage.State, 0);
	ASSERT_EQ(host.sounds.size(), 1u);
	EXPECT_EQ(host.sounds[0], "sound\\SEB0036.wav");
	// Only one "Miss" while the first still floats, and the sound plays once.
	field->StepElementHits();
	EXPECT_EQ(e.Numbers.size(), 1u);
	EXPECT_EQ(host.sounds.size(), 1u);
}

TEST_F(StructureTest, FullDamageShowsTheNumberShakesThenExplodesAndLiesInRuins)
{
	FieldElement &e = Put(1, 100, { 20, 40 }, 130, 2, 40);
	host.pics["S10136"] = 77;
	e.StartHit(200, host.frameTime);
	field->SetElementDamage(1, 100, 100);
	host.frameTime += 50;
	field->StepElementHits();
	EXPECT_FALSE(e.HitShowing); // still waiting
	host.frameTime += 60;
	field->StepElementHits();
	EXPECT_EQ(e.HitSlots[1].Damage.State, 1);
	EXPECT_EQ(e.HitSlots[1].Damage.Amount, 60);
	EXPECT_EQ(e.ShakeX, host.roll % 20 - 10);
	host.frameTime += 499;
	field->StepElementHits();
	EXPECT_FALSE(e.Exploding);
	host.frameTime += 1;
	field->StepElementHits();
	EXPECT_TRUE(e.Exploding);
	EXPECT_EQ(e.ShakeX, 0);
	EXPECT_EQ(e.HitStarted, 0);
	EXPECT_EQ(e.Broken, 0);
	// The explosion started 500 ms back, so it runs 800 ms more.
	field->DrawExplosions();
	EXPECT_EQ(host.drawn.back().pic, 77);
	host.frameTime += 800;
	field->DrawExplosions();
	EXPECT_EQ(e.Broken, 1);
	host.drawn.clear();
	field->DrawRuins();
	ASSERT_EQ(host.drawn.size(), 1u);
	EXPECT_EQ(host.drawn[0].pic, 101);
	field->BuildDrawList();
	EXPECT_TRUE(field->DrawList.empty());
}

TEST_F(StructureTest, AHitNumberFliesItsArcOverTheStructureOnceAndEnds)
{
	FieldElement &e = Put(1, 100, { 20, 40 }, 130, 2, 40);
	e.StartHit(0, host.frameTime);
	field->SetElementDamage(1, 100, 100);
	host.frameTime += 1;
	field->StepElementHits();
	const ScreenPoint p = CellToScreen(20, 40);
	const std::int32_t x = p.X + 1664 - host.ground.ViewLeft + 30;
	const std::int32_t y = p.Y + 832 - host.ground.ViewTop + field->GetCellLift(20, 40);
	EXPECT_EQ(e.HitSlots[1].Damage.X, x);
	EXPECT_EQ(e.HitSlots[1].Damage.Y, y);
	field->ScrollX = 40;
	field->ScrollY = 20;
	// Counter steps of 4: nothing shows below 20, then the arc from 20 to 104 (drawn twice
	// there: once more as it ends), once.
	for (int frame = 1; frame <= 30; ++frame)
		field->DrawDrawList();
	ASSERT_EQ(host.hitNumbers.size(), 23u);
	const auto &first = host.hitNumbers.front();
	EXPECT_EQ(first.Value, 60);
	EXPECT_EQ(first.Font, "Num_YellowRed10_2");
	EXPECT_EQ(first.X, x - 40 + 20);
	EXPECT_EQ(first.Y, TStructureHit::HitArc(16, y) - 20);
	EXPECT_EQ(first.Alpha, 100);
	EXPECT_EQ(host.hitNumbers.back().Alpha, 70);
	EXPECT_EQ(e.HitSlots[1].Damage.State, 0);

	// A view moved since the number was placed moves the number with it.
	host.hitNumbers.clear();
	e.HitSlots[1].Damage = { 5, x, y, 16, 0, 0, 1, 0 };
	host.ground.ViewLeft += 10;
	field->DrawDrawList();
	ASSERT_EQ(host.hitNumbers.size(), 1u);
	EXPECT_EQ(host.hitNumbers[0].X, x - 40 + 20 - 10);
}

// ---- Doors and marks.

TEST_F(StructureTest, AnOpenDoorSteppedOnStaysOpenUntilItIsLeft)
{
	FieldElement &door = Put(1, 21150, { 20, 40 }, 117);
	field->DoorList = { 1 };
	EXPECT_TRUE(field->IsDoorCell(20, 40));
	EXPECT_FALSE(field->IsDoorCell(21, 40));
	field->OpenDoorAt(20, 40);
	EXPECT_EQ(door.DoorState, 2);
	door.DoorState = 3; // the opening ran
	field->OpenDoorAt(20, 40);
	EXPECT_TRUE(door.DoorBusy);
	field->CloseIdleDoors();
	EXPECT_EQ(door.DoorState, 3);
	field->OpenDoorAt(25, 50);
	field->CloseIdleDoors();
	EXPECT_EQ(door.DoorState, 4);
}

// A gate or a door, stepped into, opens through its four stage pictures (one each 100 ms, the
// door sound on the second) and stays open; once left it closes through them in reverse.
TEST_F(StructureTest, ADoorOpensAndClosesAsItIsDrawn)
{
	struct Case {
		std::int32_t building;
		std::uint16_t kindWord;
	};
	for (const Case c : { Case { 117, 0 }, Case { 130, 23036 } }) {
		SCOPED_TRACE(c.building);
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
		for (auto &cell : field->Cells.Cells)
			cell.Kind = 1;
		host.sounds.clear();
		FieldElement &door = PutDoor(c.building, c.kindWord);
		const auto frame = [&](std::uint32_t ms) { return DrawnAfter(ms); };
		EXPECT_EQ(frame(100), 21150); // closed: its own picture
		field->OpenDoorAt(3, 10);
		std::vector<std::int32_t> shown;
		for (int i = 0; i < 4; ++i) {
			EXPECT_EQ(door.DoorState, 2);
			shown.push_back(frame(100));
			if (i == 0) EXPECT_EQ(frame(50), shown.back()); // no step within 100 ms
		}
		EXPECT_EQ(shown, (std::vector<std::int32_t> { 61, 62, 63, 64 }));
		EXPECT_EQ(host.sounds, std::vector<std::string> { "sound\\opendoor1.wav" });
		EXPECT_EQ(door.DoorState, 3);
		EXPECT_EQ(frame(100), 64);
		field->OpenDoorAt(5, 10);
		field->CloseIdleDoors();
		EXPECT_EQ(door.DoorState, 4);
		shown.clear();
		for (int i = 0; i < 4; ++i)
			shown.push_back(frame(100));
		EXPECT_EQ(shown, (std::vector<std::int32_t> { 64, 63, 62, 61 }));
		EXPECT_EQ(door.DoorState, 1);
		EXPECT_EQ(host.sounds.size(), 1u);
		EXPECT_EQ(frame(100), 21150);
		// A structure's own stage setting is left as it was.
		EXPECT_EQ(door.StagePics[1], -1);
	}
}

// A door turned round within 100 ms of its last step does not skip to its end: it waits for
// its next step and runs its four pictures (the sound again on an opening).
TEST_F(StructureTest, ADoorTurnedRoundAtOnceStillRunsItsPictures)
{
	FieldElement &door = PutDoor(117, 0);
	const auto run = [&] {
		std::vector<std::int32_t> shown;
		for (int i = 0; i < 4; ++i)
			shown.push_back(DrawnAfter(100));
		return shown;
	};
	field->OpenDoorAt(3, 10);
	EXPECT_EQ(run(), (std::vector<std::int32_t> { 61, 62, 63, 64 }));
	ASSERT_EQ(door.DoorState, 3);
	field->OpenDoorAt(5, 10);
	field->CloseIdleDoors();
	DrawnAfter(30);
	EXPECT_EQ(door.DoorState, 4);
	EXPECT_EQ(run(), (std::vector<std::int32_t> { 64, 63, 62, 61 }));
	ASSERT_EQ(door.DoorState, 1);
	field->OpenDoorAt(3, 10);
	DrawnAfter(30);
	EXPECT_EQ(door.DoorState, 2);
	EXPECT_EQ(run(), (std::vector<std::int32_t> { 61, 62, 63, 64 }));
	EXPECT_EQ(door.DoorState, 3);
	EXPECT_EQ(host.sounds.size(), 2u);
}

TEST_F(StructureTest, ARoadUnderThePointerIsNeverHovered)
{
	Put(1, 100, { 20, 40 }, 122);
	Put(2, 200, { 24, 40 });
	PointAt({ 20, 40 });
	field->MarkHoveredElement();
	EXPECT_FALSE(field->Elements[1].Hovered);
	PointAt({ 24, 40 });
	field->MarkHoveredElement();
	EXPECT_TRUE(field->Elements[2].Hovered);
	field->ClearElementMarks();
	EXPECT_FALSE(field->Elements[2].Hovered);
	// The mark follows the pointer and leaves with it.
	field->MarkElementsUnderMouse();
	EXPECT_TRUE(field->Elements[2].Hovered);
	PointAt({ 30, 60 });
	field->MarkHoveredElement();
	EXPECT_FALSE(field->Elements[2].Hovered);
}

TEST_F(StructureTest, StructuresBelowACellCoverItAsFarAsTheirHeightReaches)
{
	Put(1, 100, CellStepB({ 20, 40 }, 2));
	Put(2, 200, CellStepB({ 20, 40 }, 3));
	field->MarkCoveringElements({ 20, 40 }, 10);
	EXPECT_TRUE(field->Elements[1].Covering);
	EXPECT_FALSE(field->Elements[2].Covering); // CoverHeight 2 reaches two rows
	field->ClearElementMarks();
	EXPECT_FALSE(field->Elements[1].Covering);
	field->MarkCoveringElements({ 20, 40 }, 10);
	EXPECT_TRUE(field->Elements[1].Covering);
}

// ---- Joins.

struct JoinCase {
	const char *name;
	std::vector<GridCell> roads; // the first is the piece looked at
	std::int32_t expected;
};

TEST_F(StructureTest, RoadPiecesTakeTheirShape)
{
	const GridCell c { 20, 40 };
	const JoinCase cases[] = {
		{ "alone", { c }, 20241 },
		{ "end toward RB", { c, CellStepRB(c, 1) }, 20270 },
		{ "end toward LT", { c, CellStepLT(c, 1) }, 20281 },
		{ "straight LT-RB", { c, CellStepLT(c, 1), CellStepRB(c, 1) }, 20240 },
		{ "straight LB-RT", { c, CellStepLB(c, 1), CellStepRT(c, 1) }, 20241 },
		{ "corner RB RT", { c, CellStepRB(c, 1), CellStepRT(c, 1) }, 20290 },
		{ "three arms", { c, CellStepRB(c, 1), CellStepRT(c, 1), CellStepLT(c, 1) }, 20300 },
	};
	for (const JoinCase &k : cases) {
		SetUp();
		std::int32_t slot = 1;
		for (const GridCell &r : k.roads)
			Put(slot++, 100, r, 122);
		field->JoinRoadPiece(1);
		EXPECT_EQ(field->Elements[1].Picture, k.expected) << k.name;
		EXPECT_EQ(field->Elements[1].Name, "100") << k.name;
	}
}

TEST_F(StructureTest, ACrossingCapsItsArms)
{
	const GridCell c { 20, 40 };
	Put(1, 100, c, 122);
	Put(2, 100, CellStepLT(c, 1), 122);
	Put(3, 100, CellStepLB(c, 1), 122);
	Put(4, 100, CellStepRT(c, 1), 122);
	Put(5, 100, CellStepRB(c, 1), 122);
	field->JoinRoads();
	EXPECT_EQ(field->Elements[1].Picture, 20300);
	// Each arm sees the crossing in the opposite direction.
	EXPECT_EQ(field->Elements[2].Picture, 20261);
	EXPECT_EQ(field->Elements[3].Picture, 20251);
	EXPECT_EQ(field->Elements[4].Picture, 20260);
	EXPECT_EQ(field->Elements[5].Picture, 20250);

	// A road between two crossings keeps its straight piece; the crossings' other arms cap.
	SetUp();
	const GridCell far = CellStepRB(c, 2);
	Put(1, 100, CellStepRB(c, 1), 122);
	Put(2, 100, c, 122);
	Put(3, 100, CellStepLT(c, 1), 122);
	Put(4, 100, CellStepLB(c, 1), 122);
	Put(5, 100, far, 122);
	Put(6, 100, CellStepRB(far, 1), 122);
	Put(7, 100, CellStepRT(far, 1), 122);
	field->JoinRoads();
	EXPECT_EQ(field->Elements[2].Picture, 20300);
	EXPECT_EQ(field->Elements[5].Picture, 20300);
	EXPECT_EQ(field->Elements[1].Picture, 20240);
	EXPECT_EQ(field->Elements[3].Picture, 20261);
	EXPECT_EQ(field->Elements[6].Picture, 20250);
}

TEST_F(StructureTest, WallPiecesAndGateJoints)
{
	const GridCell c { 20, 40 };
	Put(1, 100, c, 120);
	Put(2, 100, CellStepLT(c, 1), 120);
	Put(3, 100, CellStepLB(c, 1), 120);
	field->JoinWallPiece(1);
	EXPECT_EQ(field->Elements[1].Picture, 20210);

	SetUp();
	Put(1, 100, c, 120);
	for (std::int32_t k = 1; k <= 3; ++k)
		Put(1 + k, 21150, CellStepRT(c, k), 117);
	field->JoinWallPiece(1);
	EXPECT_EQ(field->Elements[1].Picture, 20191);

	// A gate two cells long is no gate for the joint.
	SetUp();
	Put(1, 100, c, 120);
	for (std::int32_t k = 1; k <= 2; ++k)
		Put(1 + k, 21150, CellStepRT(c, k), 117);
	field->JoinWallPiece(1);
	EXPECT_EQ(field->Elements[1].Picture, 20201);
}

// ---- Target choice checks.

TEST_F(StructureTest, ProtectionAreas)
{
	host.entry.CellCount = 2;
	host.entry.Cells[0] = { 20, 40, 3 };
	host.entry.Cells[1] = { 30, 60, 2 };
	field->EntryRecord = 1;
	field->BattleMap = 100;
	EXPECT_FALSE(field->IsInProtectionArea(20, 40));
	EXPECT_TRUE(field->IsEntryAreaCell(20, 40));
	field->BattleMap = 59251;
	EXPECT_TRUE(field->IsInProtectionArea(20, 40));
	const GridCell rb = CellStepRBXY(20, 40, 1), lt = CellStepLTXY(20, 40, 1);
	EXPECT_TRUE(field->IsInProtectionArea(rb.X, rb.Y));
	EXPECT_FALSE(field->IsInProtectionArea(lt.X, lt.Y));
	const GridCell lt2 = CellStepLTXY(30, 60, 1);
	EXPECT_TRUE(field->IsInProtectionArea(lt2.X, lt2.Y));
	// Two steps away: side 2 ignores the type-3 entry, side 1 the type-2 one.
	const GridCell two = CellStepRTXY(20, 40, 2);
	EXPECT_TRUE(field->IsTwoStepsFromArea(two.X, two.Y, 1));
	EXPECT_FALSE(field->IsTwoStepsFromArea(two.X, two.Y, 2));
	const GridCell other = CellStepLBXY(30, 60, 2);
	EXPECT_FALSE(field->IsTwoStepsFromArea(other.X, other.Y, 1));
	EXPECT_TRUE(field->IsTwoStepsFromArea(other.X, other.Y, 2));
}

TEST_F(StructureTest, TheLockRangeIsTwentySteps)
{
	const GridCell me { 10, 20 };
	Fighter(1, me, 1);
	field->ActingSlot = 1;
	host.targetLock = true;
	GridCell far = me;
	while (CellDistance(far.X, far.Y, me.X, me.Y) < 21)
		far = CellStepR(far, 1);
	Fighter(2, far, 2);
	PointAt(far);
	EXPECT_TRUE(field->LockAutoTarget());
	ASSERT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(host.notices[0], "Exceeded lock range");
	EXPECT_TRUE(host.targetLock);

	GridCell near = me;
	while (CellDistance(near.X, near.Y, me.X, me.Y) < 20)
		near = CellStepR(near, 1);
	Fighter(3, near, 2);
	PointAt(near);
	EXPECT_TRUE(field->LockAutoTarget());
	EXPECT_FALSE(host.targetLock);
	ASSERT_EQ(host.autoTargets.size(), 1u);
	EXPECT_EQ(host.autoTargets[0], (std::pair<std::int32_t, std::int32_t> { 1, 3 }));
	EXPECT_EQ(host.autoModes, std::vector<std::int32_t> { 1 });

	// An empty cell, and a structure of the own side.
	host.targetLock = true;
	PointAt({ 12, 24 });
	field->LockAutoTarget();
	EXPECT_EQ(host.notices.back(), "No target");
	Put(1, 100, { 12, 24 }, 130, 1);
	field->LockAutoTarget();
	EXPECT_TRUE(host.targetLock);
	EXPECT_EQ(host.autoTargets.size(), 1u);
}

class TownTacticTest : public StructureTest {
protected:
	void SetUp() override
	{
		StructureTest::SetUp();
		host.townTarget = true;
		host.playerId = 500;
		TFightHum &r = Fighter(5, { 7, 30 }, 1, 11535);
		r.OwnerId = 500;
	}
};

TEST_F(TownTacticTest, RepairingAnOwnStructureSendsMarkerOne)
{
	Put(1, 100, { 20, 40 }, 130, 1);
	PointAt({ 20, 40 });
	host.tactic.TacticMode = 5;
	EXPECT_TRUE(field->ChooseTownTarget(5));
	ASSERT_EQ(host.tacticsSent.size(), 1u);
	EXPECT_EQ(host.tacticsSent[0], test::Body({ 0x0F, 0x2D, 1, 1, 20, 40 }));
	EXPECT_TRUE(host.tactic.TacticText.empty());
	EXPECT_EQ(host.tactic.TacticMode, 0);

	// The same click in an attack mode refuses and leaves the choice open.
	host.townTarget = true;
	field->Fighter(5).Id = 11528;
	EXPECT_FALSE(field->ChooseTownTarget(1));
	EXPECT_EQ(host.notices.back(), "Do not attack base");
	EXPECT_TRUE(host.townTarget);
}

TEST_F(TownTacticTest, ARobotChosenInTheWindowNamesItsCell)
{
	Fighter(6, { 9, 30 }, 2);
	PointAt({ 9, 30 });
	field->Fighter(5).Id = 11528;
	host.tactic.TacticSlot = 5;
	EXPECT_TRUE(field->ChooseTownTarget(0));
	ASSERT_EQ(host.tacticsSent.size(), 1u);
	EXPECT_EQ(host.tacticsSent[0], test::Body({ 0x08, 0x2D, 2, 7, 30, 2, 9, 30 }));
}

TEST_F(TownTacticTest, RefusalsNameTheirReason)
{
	field->Fighter(5).Id = 11528;
	PointAt({ 9, 30 });
	EXPECT_FALSE(field->ChooseTownTarget(1));
	EXPECT_EQ(host.notices.back(), "No target");
	TFightHum &friendOf = Fighter(6, { 9, 30 }, 1);
	EXPECT_FALSE(field->ChooseTownTarget(1));
	EXPECT_EQ(host.notices.back(), "Do not attack staff");
	friendOf.Side = 2;
	friendOf.Hp = 0;
	EXPECT_FALSE(field->ChooseTownTarget(1));
	EXPECT_EQ(host.notices.back(), "Can't target corpse");
	field->Fighter(5).Id = 11535;
	friendOf.Hp = 5;
	EXPECT_FALSE(field->ChooseTownTarget(5));
	EXPECT_EQ(host.notices.back(), "Can't heal enemy");
	EXPECT_TRUE(host.tacticsSent.empty());
}

TEST_F(TownTacticTest, UnderAStandingKeepTheRobotReachesWhatItCanWalkTo)
{
	// The siege reach is built through the running field.
	FightField = field.get();
	field->BattleKind = 5;
	host.keepCost = 100;
	Put(1, 100, { 40, 80 }, 130, 2); // the keep, at full strength
	field->Fighter(5).Id = 11528;
	const GridCell open = CellStepRT({ 7, 30 }, 2);
	Fighter(6, open, 2);
	PointAt(open);
	EXPECT_TRUE(field->ChooseTownTarget(1));
	ASSERT_EQ(host.tacticsSent.size(), 1u);

	// Walled in on every side, the same kind of target is out of its reach.
	const GridCell walled { 30, 60 };
	std::int32_t slot = 2;
	for (const GridCell w : { CellStepLT(walled, 1), CellStepLB(walled, 1), CellStepRT(walled, 1), CellStepRB(walled, 1),
	         CellStepT(walled, 1), CellStepB(walled, 1), CellStepL(walled, 1), CellStepR(walled, 1) })
		Put(slot++, 100, w, 120, 2);
	Fighter(7, walled, 2);
	PointAt(walled);
	host.townTarget = true;
	EXPECT_FALSE(field->ChooseTownTarget(1));
	EXPECT_EQ(host.notices.back(), "Can't attack. Target within protection area");
	EXPECT_EQ(host.tacticsSent.size(), 1u);
	FightField = nullptr;
}

// ---- The depth list.

TEST_F(StructureTest, AFighterOnAStructureSinksBehindItAndEqualKeysKeepTheirOrder)
{
	TFightHum &f = Fighter(1, { 3, 10 }, 1);
	Put(1, 100, { 3, 10 });
	field->BuildDrawList();
	ASSERT_EQ(field->DrawList.size(), 2u);
	const std::int32_t partKey = CellToScreen(3, 10).Y + 10;
	EXPECT_EQ(field->DrawList[0].EntryKind, 2);
	EXPECT_EQ(field->DrawList[0].DepthKey, f.PosY + 25 - 2 * 50);
	EXPECT_EQ(field->DrawList[1].DepthKey, partKey);

	// The same key: the fighter, added first, is drawn first.
	field->Elements[1].CoverHeight = 0;
	f.PosY = partKey - 25;
	field->BuildDrawList();
	ASSERT_EQ(field->DrawList.size(), 2u);
	EXPECT_EQ(field->DrawList[0].EntryKind, 2);
	EXPECT_EQ(field->DrawList[1].EntryKind, 29);
	EXPECT_EQ(field->DrawList[1].Part, 1);
}

TEST_F(StructureTest, GroundObjectsByTheirLayer)
{
	host.chip.Objects = { { 7001, 300, 200 }, { 7002, 100, 50 }, { 7003, 10, 10 } };
	host.groundLayers = { { 7001, 3 }, { 7002, 1 }, { 7003, 5 } };
	field->LoadFieldObjects(0);
	EXPECT_EQ(field->GroundObjectCount, 0);
	field->LoadFieldObjects(1);
	ASSERT_EQ(field->GroundObjectCount, 3);
	EXPECT_EQ(field->GroundObjects[1].X, 300);
	field->ScrollX = 40;
	field->DrawGroundObjects();
	ASSERT_EQ(host.groundDrawn.size(), 1u); // layer 1 only; above 3 never
	EXPECT_EQ(host.groundDrawn[0].pic, 7002);
	EXPECT_EQ(host.groundDrawn[0].x, -40);
	// The layer-3 object is sorted by its position and depth.
	field->BuildDrawList();
	ASSERT_EQ(field->DrawList.size(), 1u);
	EXPECT_EQ(field->DrawList[0].EntryKind, 30);
	EXPECT_EQ(field->DrawList[0].DepthKey, 205);
	host.groundDrawn.clear();
	field->DrawDrawList();
	ASSERT_EQ(host.groundDrawn.size(), 1u);
	EXPECT_EQ(host.groundDrawn[0].pic, 7001);
}

TEST_F(StructureTest, TheFixedLayersMarkersAndTheDepthPassDrawInTheirOrder)
{
	// The goal's cell lies on an odd row, which has a goal picture of its own.
	host.pics["TargetGrid_2"] = 900;
	Put(1, 100, { 3, 10 }).Broken = 1;
	const std::int32_t road = Put(2, 200, { 5, 10 }, kRoad).Picture;
	const std::int32_t floor = Put(3, 100, { 7, 10 }, 130, 2, 0, true).Picture;
	const std::int32_t standing = Put(4, 20200, { 9, 10 }).Picture;
	field->GoalCount = 1;
	field->Goals[1].GoalKind = 1;
	field->Goals[1].AreaX = 11;
	field->Goals[1].AreaY = 11;
	field->Goals[1].AreaWidth = field->Goals[1].AreaHeight = 1;
	field->Draw();
	const auto firstAt = [&](std::int32_t pic) {
		for (std::size_t i = 0; i < host.drawn.size(); ++i) {
			if (host.drawn[i].pic == pic) return static_cast<std::int32_t>(i);
		}
		return -1;
	};
	// Ruins, roads, floors, the goal's marker, then the standing structure's parts.
	const std::vector<std::int32_t> at { firstAt(101), firstAt(road), firstAt(floor), firstAt(900), firstAt(standing) };
	for (std::size_t i = 0; i < at.size(); ++i) {
		SCOPED_TRACE(i);
		ASSERT_NE(at[i], -1);
		if (i > 0) {
			EXPECT_LT(at[i - 1], at[i]);
		}
	}
}

TEST_F(StructureTest, TheSceneMapUnderTheFieldSortsItsMiddleLayerAndFramesTheRest)
{
	const auto object = [](std::int32_t id, std::int16_t y, std::uint8_t layer) {
		TGroundObj o(id);
		o.Y = y;
		o.Layer = layer;
		o.Depth = 5; // as the field's own objects load
		return o;
	};
	host.mapObjects = { object(8001, 300, 3), object(8002, 10, 1), object(8003, 200, 3), object(8004, 0, 4) };
	host.chip.Objects = { { 7001, 0, 200 } };
	host.groundLayers = { { 7001, 3 } };
	field->LoadFieldObjects(1);
	TFightHum &f = Fighter(1, { 3, 10 }, 1);
	f.PosY = 180; // the key 205 of the map's object 8003 and of the field's object

	// A ground of picture layers has no map: its objects stay out.
	host.ground.Kind = 2;
	field->BuildDrawList();
	for (const auto &e : field->DrawList)
		EXPECT_NE(e.EntryKind, 5);

	host.ground.Kind = 1;
	field->BuildDrawList();
	std::vector<std::pair<std::uint8_t, std::int32_t>> order;
	for (const auto &e : field->DrawList)
		order.emplace_back(e.EntryKind, e.Index);
	// Equal keys keep their order: the fighter, the map object, the field's object.
	const std::vector<std::pair<std::uint8_t, std::int32_t>> expected { { 2, 1 }, { 5, 2 }, { 30, 1 }, { 5, 0 } };
	EXPECT_EQ(order, expected);
	EXPECT_EQ(field->DrawList[1].DepthKey, 205);
	EXPECT_EQ(field->DrawList[3].DepthKey, 305);

	// Flat layer first, the sorted objects, the high layer after; a failing object is skipped.
	host.failingMapObject = 8001;
	field->DrawDrawList();
	EXPECT_EQ(host.mapDrawn, (std::vector<std::int32_t> { -2, 8003, -3 }));
	host.mapDrawn.clear();
	field->HideField = 1;
	field->DrawDrawList();
	EXPECT_EQ(host.mapDrawn, (std::vector<std::int32_t> { -2, -3 }));
}

TEST_F(StructureTest, AFieldItemUnderAStructureOrAHiddenFieldIsLeftOut)
{
	host.itemIcons = { { 19001, 555 } };
	Put(1, 100, { 3, 10 });
	field->Cells.At(5, 10).Height = 2;
	field->FieldItems.AddItem(19001, 3, 10);
	field->FieldItems.AddItem(19001, 5, 10);
	const auto itemsDrawn = [&] {
		std::vector<test::DrawnPic> out;
		for (const test::DrawnPic &d : host.drawn)
			if (d.pic == 555) out.push_back(d);
		host.drawn.clear();
		return out;
	};
	field->DrawLayers();
	const std::vector<test::DrawnPic> shown = itemsDrawn();
	ASSERT_EQ(shown.size(), 1u); // the one on the structure's cell is hidden
	const ScreenPoint p = CellToScreen(5, 10);
	EXPECT_EQ(shown[0].x, p.X);
	EXPECT_EQ(shown[0].y, p.Y + field->GetCellLift(5, 10));
	field->HideField = 1;
	field->DrawLayers();
	EXPECT_TRUE(itemsDrawn().empty());
}

// A fighter's emote is drawn with the fighter in the depth pass: each 200 ms it moves on, and
// after its plays it is gone.
TEST_F(StructureTest, AFightersEmotePlaysOutInTheDepthPass)
{
	FightField = field.get(); // the battle's field, which the fighter's drawing needs
	TFightHum &f = Fighter(1, { 3, 10 }, 1);
	f.Visible = 1;
	f.ShowEmote(9);
	for (int play = 1; play <= 4; ++play) {
		SCOPED_TRACE(play);
		EXPECT_EQ(f.EmoteCode, 9);
		clock.Advance(201);
		field->DrawLayers();
	}
	EXPECT_EQ(f.EmoteCode, 0);
	FightField = nullptr;
}

TEST_F(StructureTest, CoveringStructuresAreDrawnSeeThrough)
{
	Fighter(1, { 3, 10 }, 1).Kind = 1;
	Put(1, 100, CellStepB({ 3, 10 }, 1));
	field->DrawLayers();
	std::vector<std::int32_t> fighters;
	for (const auto &entry : field->DrawList)
		if (entry.EntryKind == 2) fighters.push_back(entry.Index);
	EXPECT_EQ(fighters, std::vector<std::int32_t> { 1 });
	ASSERT_EQ(host.seeThrough.size(), 1u);
	EXPECT_EQ(host.seeThrough[0].level, 130);
}

} // namespace
} // namespace orvel
