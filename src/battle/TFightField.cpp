// The battle field's life, its fighters' slots and its cells (battle engine).
#include "battle/TFightField.h"

#include <algorithm>
#include <string>

#include "battle/TFightManage.h"
#include "battle/Wenki_BattleJudgeCdnForm.h"
#include "battle/Zello_BattleMainForm.h"
#include "platform/Clock.h"

namespace orvel {

// Sets a battle up, keeps track of who stands on which cell, and hands the screen, sound and
// result back when the battle ends. The constructor loads pictures, picks the music, places the
// cell centres and fills every slot with a fighter before it makes the action objects and the
// weather. In between, the grid queries go through Cell or its bounds test and give an empty
// answer outside the grid. Fighter searches begin at slot 1, because 0 is their answer for none.
// The skill memo at the end holds answers for one fighter on one cell and is dropped when either
// changes.
TFightField *FightField = nullptr;
std::int32_t EventBattleValue = 0;
double LastBattleEndTime = 0;

namespace {

// The ambient sound stops 50 ms after the field is made and the music after 100 ms; the scene
// music comes back 50 ms after the field ends.
constexpr std::uint32_t kFieldSoundWaitMs = 50;

} // namespace

TFightField::TFightField(
    FightFieldHost &Host, std::uint8_t EntryByteArg, bool LayoutFlagArg, bool SideViewArg, std::uint8_t MusicSelector)
    : host_(Host)
{
	LayoutFlag = LayoutFlagArg ? 1 : 0;
	SideView = SideViewArg ? 1 : 0;
	EntryByte = EntryByteArg;
	CommandTick = platform::Now();
	ClearGoals();
	EventBattleValue = 0;
	WalkMask.Cells.fill(0);

	// Pictures missing from the cache keep -1 and draw nothing.
	ResultPics = { -1, host_.PicIndex("BattleVictory"), host_.PicIndex("MissionFail") };
	PicBattleFailed = host_.PicIndex("BattleFailed");
	PicBattleDeuce = host_.PicIndex("BattleDeuce");
	PicMySide = host_.PicIndex("MySide");
	PicDefendSide = host_.PicIndex("DefendSide");
	PicAttackSide = host_.PicIndex("AttackSide");
	PicEnemySide = host_.PicIndex("EnemySide");
	PicRoundHead = host_.PicIndex("Icon_RoundHead");
	PicIconAttack = host_.PicIndex("Icon_Attack");
	PicIconDefend = host_.PicIndex("Icon_Defend");
	PicRoundEnd = host_.PicIndex("Icon_RoundEnd");
	PicTrap = host_.PicIndex("Erase");
	// The goal mark may also stand as a file of its own in the picture folder.
	PicGoalTarget = host_.LoadFolderPic("pic\\", "Win_Target");
	LoadMarkerPictures();
	if (Zello_BattleMainForm != nullptr) {
		Zello_BattleMainForm->ClearEntries();
		Zello_BattleMainForm->BuildCommandBar(Zello_BattleMainForm->BarMode, 0);
	}
	// The conditions window starts each battle as new: idle, no slide left over, not closed.
	if (Wenki_BattleJudgeCdnForm != nullptr) Wenki_BattleJudgeCdnForm->Recreate();

	// The battle's own pointer until a command or the field's end sets another.
	host_.SetBaseCursor(6);

	// The music choice; the ground plays it when it first runs. The stops wait on the main
	// loop's timer so the battle's entry is not held up.
	host_.After(kFieldSoundWaitMs, [&host = host_] { host.StopAmbient(); });
	if (host_.MusicOn()) {
		MusicFile = host_.PlayerMapNo() == 10991 ? "Sound\\BGM0003.wav" : "Sound\\BGM0014.wav";
		// Another selector names an event record; its music byte chooses, other bytes keep
		// the default.
		const std::uint8_t music = MusicSelector != 0 ? host_.BattleMusicByte(MusicSelector) : 0;
		// Byte 1 gives BGM0014, bytes 2 and 3 give BGM0003. With 0, or 4 and above, the choice by
		// map number stands and the player's battle music is not set.
		if (music >= 1 && music <= 3) {
			MusicFile = music == 1 ? "Sound\\BGM0014.wav" : "Sound\\BGM0003.wav";
			host_.SetPlayerBattleMusic(music);
		}
	}
	// The timers capture the host and not the field, since the field may be gone when they fire.
	// The host has to outlive them.
	host_.After(2 * kFieldSoundWaitMs, [&host = host_] { host.StopMusic(); });

	host_.StartBattleTransition();
	host_.SetTransitionCallback([this] { AfterTransition(); });
	ResetScroll();
	InitCellCenters();
	// Empty slots get an object too, which lets the searches below read Fighter(i) for each slot
	// without a test.
	for (std::int32_t slot = 0; slot < FieldSlots; ++slot)
		Fighters[static_cast<std::size_t>(slot)] = std::make_unique<TFightHum>(static_cast<std::uint8_t>(slot));
	Actions = std::make_unique<FieldActionSet>(*this);
	EndCountdown = 5;
	Weather = std::make_unique<TDrobi_FieldWeather>(*this);
	ResetBattleClock();
	ClockColonPicture = host_.LoadPic("SC_F_1");
	SceneMinimapHidden = host_.HideSceneMinimap() ? 1 : 0;
}

TFightField::~TFightField()
{
	// Read once, before the steps below change the battle's state. With state 4 the field neither
	// leaves the battle interface nor steps the hold counter.
	const bool watching = host_.PlayerBattleState() == 4;
	if (host_.MapViewActive()) host_.CloseBattleMinimap();
	// The fighters go with the field: their waiting item flights have nowhere to fly.
	for (auto &f : Fighters)
		if (f != nullptr) f->DropItemFlights();
	host_.ResetBattleWindows();
	host_.ShowObtainedItems();
	// The summary compares with the snapshot taken when the field was made.
	if (FightManage != nullptr) FightManage->ShowBattleResult();
	host_.HideTargetMenus();
	host_.After(kFieldSoundWaitMs, [&host = host_] { host.ReplaySceneMusic(); });
	EntryRecord = 0;
	BattleMap = 0;
	// The callback installed by the constructor holds this field's address and must not stay
	// behind when the field is freed.
	host_.SetTransitionCallback(nullptr);
	if (!watching) host_.LeaveBattleInterface();
	host_.SetBaseCursor(0);
	if (!watching && AutoPlayActive != 0) host_.StepHoldCounter();
	// The map keeps the frame it had before the battle: none when it showed none.
	if (SceneMinimapHidden != 0) host_.ShowSceneMinimap();
	if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ClearTeamFrames();
	ResultValues = {};
	ResultRunning = 0;
	// The result goes out as six bytes: 19, 1, then the id with its lowest byte first, so id 258
	// is sent as 2, 1, 0, 0. Nothing is queued for result 0 or while a transfer is pending.
	if (host_.PlayerPendingTransfer() == 0 && ResultId != 0) {
		std::string body { static_cast<char>(19), static_cast<char>(1) };
		const auto id = static_cast<std::uint32_t>(ResultId);
		for (int i = 0; i < 4; ++i)
			body += static_cast<char>((id >> (8 * i)) & 0xFF);
		host_.QueueBody(std::move(body));
	}
	host_.RefreshEquipWindows();
	ResetBattleClock();
	host_.SavePlayerPointer(host_.Pointer());
	if (FightManage != nullptr) FightManage->UnloadBattlePictures();
}

void TFightField::AfterTransition() { host_.EnterBattleInterface(host_.PlayerBattleState() == 4); }

void TFightField::ClearGoals()
{
	Goals.fill(rBattleGoalRec {});
	GoalCount = 0;
}

// The fighter counts itself, so one without copies in slots 1 to 100 gives 1.
std::uint8_t TFightField::CountFighterCopies(std::int32_t Slot) const
{
	const TFightHum &f = Fighter(Slot);
	std::uint8_t n = 0;
	for (std::int32_t i = 1; i < FieldSlots; ++i) {
		const TFightHum &o = Fighter(i);
		if (o.Id == f.Id && o.OwnerId == f.OwnerId && o.Side == f.Side) ++n;
	}
	return n;
}

// The lowest matching slot wins and fighters of kind 32 are passed over: with a kind 32 copy in
// slot 7 and another kind in slot 12 the answer is 12. It is 0 when no slot fits.
std::uint8_t TFightField::FindMainFighter(std::int32_t Slot) const
{
	const TFightHum &f = Fighter(Slot);
	for (std::int32_t i = 1; i < FieldSlots; ++i) {
		const TFightHum &o = Fighter(i);
		if (o.Id == f.Id && o.Side == f.Side && o.Kind != 32 && o.OwnerId == f.OwnerId)
			return static_cast<std::uint8_t>(i);
	}
	return 0;
}

// Only the side is compared; HP is not looked at, so fallen fighters still in their slots are
// counted.
std::int32_t TFightField::CountSideFighters(std::uint8_t Side) const
{
	std::int32_t n = 0;
	for (std::int32_t i = 1; i < FieldSlots; ++i)
		if (Fighter(i).Side == Side) ++n;
	return n;
}

// Writes both halves of the link, the cell's occupant and the fighter's own cell. The cell it came
// from is not touched and goes on naming the fighter until LeaveCell is called for it.
void TFightField::EnterCell(std::int32_t Slot, std::int32_t X, std::int32_t Y)
{
	rFightCell *c = Cell(X, Y);
	if (c == nullptr || Slot < 0 || Slot >= FieldSlots) return;
	// Has to be tested before the occupant is overwritten. The newcomer becomes the one
	// GetCellFighter finds, and entering the same cell twice without LeaveCell also marks it
	// shared.
	if (c->OccupantId != 0) c->Shared = 1;
	c->OccupantId = static_cast<std::uint32_t>(Fighter(Slot).Id);
	c->OccupantSlot = static_cast<std::uint8_t>(Slot);
	Fighter(Slot).CellX = static_cast<std::uint8_t>(X);
	Fighter(Slot).CellY = static_cast<std::uint8_t>(Y);
}

// Empties the cell for everyone on it. A fighter that stays on a shared cell is found there again
// only after another EnterCell; its own CellX and CellY are kept.
void TFightField::LeaveCell(std::int32_t X, std::int32_t Y)
{
	if (rFightCell *c = Cell(X, Y)) {
		c->OccupantId = 0;
		c->OccupantSlot = 0;
		c->Shared = 0;
	}
}

void TFightField::ResetScroll()
{
	ScrollX = 0;
	ScrollY = 0;
	ScrollDir = 0;
}

void TFightField::InitCellCenters()
{
	for (std::int32_t x = 1; x < GridColumns; ++x)
		for (std::int32_t y = 1; y < GridRows; ++y) {
			const ScreenPoint p = CellToScreen(x, y);
			rFightCell &c = Cells.At(x, y);
			c.CenterX = p.X + 50;
			c.CenterY = p.Y + 25;
			if (LayoutFlag != 0 && y >= 24 && y <= 30 && y % 2 == 0) {
				// Rows 24, 26, 28 and 30 give k 4, 3, 2 and 1. Columns 5 and 6 then shift by 50,
				// 25, 0 and -25, columns 10 and 11 by the same amounts with the sign turned.
				const std::int32_t k = 4 - (y - 24) / 2;
				if (x == 5 || x == 6) c.CenterX += 25 * k - 50;
				if (x == 10 || x == 11) c.CenterX += 50 - 25 * k;
			}
		}
	if (LayoutFlag == 0) return;
	// The sixteen short-column cells become four diagonal lines; the order matters, as two
	// sources are read before later copies overwrite them.
	static constexpr std::array<std::array<std::int32_t, 4>, 15> copies { { { 5, 26, 4, 25 }, { 5, 28, 4, 26 },
		{ 5, 30, 3, 27 }, { 6, 24, 5, 25 }, { 6, 26, 5, 26 }, { 6, 28, 4, 27 }, { 6, 30, 4, 28 }, { 10, 24, 6, 27 },
		{ 10, 26, 6, 28 }, { 10, 28, 5, 29 }, { 10, 30, 5, 30 }, { 11, 24, 7, 28 }, { 11, 26, 6, 29 },
		{ 11, 28, 6, 30 }, { 11, 30, 5, 31 } } };
	// Whole cells are copied, centre included. Cell 5,26 is read by the first copy and written by
	// the fifth; 6,28, 5,30 and 6,30 are likewise read before they are written.
	for (const auto &c : copies)
		Cells.At(c[2], c[3]) = Cells.At(c[0], c[1]);
}

rFightCell *TFightField::Cell(std::int32_t X, std::int32_t Y) { return IsCellInGrid(X, Y) ? &Cells.At(X, Y) : nullptr; }

const rFightCell *TFightField::Cell(std::int32_t X, std::int32_t Y) const
{
	return IsCellInGrid(X, Y) ? &Cells.At(X, Y) : nullptr;
}

// 0 stands for an empty cell as well as for one outside the grid.
std::uint8_t TFightField::GetCellFighter(std::int32_t X, std::int32_t Y) const
{
	const rFightCell *c = Cell(X, Y);
	return c != nullptr ? c->OccupantSlot : 0;
}

// Live means only that the slot still holds an id. A fighter with no HP left is returned as long
// as its id stays.
std::uint8_t TFightField::GetLiveCellFighter(std::int32_t X, std::int32_t Y) const
{
	const std::uint8_t slot = GetCellFighter(X, Y);
	return slot != 0 && Fighter(slot).Id != 0 ? slot : 0;
}

// Height 2 gives -100, an offset in pixels to add to the cell's vertical position.
std::int32_t TFightField::GetCellLift(std::int32_t X, std::int32_t Y) const
{
	const rFightCell *c = Cell(X, Y);
	return c != nullptr ? -50 * c->Height : 0;
}

bool TFightField::IsRiverCell(std::int32_t X, std::int32_t Y) const
{
	const rFightCell *c = Cell(X, Y);
	return c != nullptr && c->Kind == 6;
}

// A link of 0,0 means none, and a link is followed for one step only. With KeepIfNone a cell
// outside the grid comes back unchanged, so the result may still need a bounds test.
GridCell TFightField::ResolveCellLink(std::int32_t X, std::int32_t Y, bool KeepIfNone) const
{
	if (IsCellInGrid(X, Y)) {
		const auto &link = LinkGrid.At(X, Y);
		if (link[0] != 0 || link[1] != 0) return { link[0], link[1] };
	}
	return KeepIfNone ? GridCell { X, Y } : GridCell {};
}

// A cell of kind 0 counts as open only while a live, solid element lies on it. IsUsableCell looks
// at the kind alone and refuses such a cell.
bool TFightField::IsCellOpen(std::int32_t X, std::int32_t Y) const
{
	const rFightCell *c = Cell(X, Y);
	if (c == nullptr) return false;
	if (c->Kind != 0) return true;
	const std::uint8_t e = ElementGrid.At(X, Y);
	return e != 0 && e < FieldElements && Elements[e].Solid != 0 && Elements[e].Live != 0;
}

bool TFightField::IsTrapCell(std::int32_t X, std::int32_t Y) const
{
	return IsCellInGrid(X, Y) && TrapGrid.At(X, Y) != 0;
}

bool TFightField::IsUsableCell(GridCell C) const
{
	const rFightCell *c = Cell(C.X, C.Y);
	return c != nullptr && c->Kind != 0;
}

std::int32_t TFightField::GetTargetElementAt(GridCell C, bool LiveOnly) const
{
	// The grid as it stands; the non-const query builds it first.
	const rFightCell *cell = Cell(C.X, C.Y);
	if (cell == nullptr || cell->Kind == 0) return 0;
	const std::uint8_t slot = ElementGrid.At(C.X, C.Y);
	if (slot == 0 || slot >= FieldElements) return 0;
	const FieldElement &e = Elements[slot];
	// An element whose damage has reached its maximum may not be marked broken yet. LiveOnly drops
	// it already at 300 of 300, while the plain query still returns it.
	if (LiveOnly && e.HitStarted != 0 && e.Damage >= e.MaxDamage) return 0;
	if (e.Broken != 0 || e.Live == 0 || e.Solid != 0) return 0;
	return slot;
}

// Finds the largest MaxDamage among the standing elements of building 130 and compares the host's
// cost value with it. With elements of 200 and 500 a cost of 400 gives true and 600 gives false.
// Without such an element the cost would have to be 0 or less.
bool TFightField::KeepWallUp(bool WithFloors) const
{
	std::int32_t best = 0;
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (e.Present != 0 && e.Live != 0 && e.Broken == 0 && (WithFloors || e.Solid == 0) && e.BuildingId == 130)
			best = std::max<std::int32_t>(best, e.MaxDamage);
	}
	return host_.BuildingCost(130, 4) <= best;
}

// ---- Battle predicates, start facings and the skill memo.

bool TFightField::IsControlledNpc(std::int32_t Slot) const
{
	if (Slot < 0 || Slot >= FieldSlots) return false;
	const TFightHum &f = Fighter(Slot);
	return IsWarBattle() && f.OwnerId != 0 && f.Kind == 7;
}

bool TFightField::IsSelectingTarget(bool TargetLock, bool TownTarget) const
{
	if (TargetLock || TownTarget || ActingSlot <= 0 || ActingSlot >= FieldSlots) return false;
	const TFightHum &c = Fighter(ActingSlot);
	// A chosen item decides at once, before the skill tests, so acting or move mode does not
	// matter for it.
	if (c.ChosenItem != 0) return true;
	if (c.ChosenSkill == 0 || IsSkill60021Group(c.ChosenSkill)) return false;
	if (c.Acting != 0 || c.MoveMode != 0 || c.ThirdCommand != 0) return false;
	// An index the table holds is always within its count.
	return host_.SkillIndexOfId(c.ChosenSkill) != 0;
}

bool TFightField::IsMoveModeActive(bool CommandBarFlag) const
{
	if (LayoutFlag != 0 || ActingSlot <= 0 || ActingSlot >= FieldSlots) return false;
	const TFightHum &c = Fighter(ActingSlot);
	if (c.NoMoveMarkers != 0 || c.MoveMode == 0 || c.SecondMove != 0) return false;
	return !CommandBarFlag;
}

void TFightField::ApplyCellFacings(std::int32_t Slot)
{
	if (Slot < 0 || Slot >= FieldSlots) return;
	TFightHum &f = Fighter(Slot);
	// Records 1 to 6 are used. The loop does not stop at a match, so of several records for the
	// same cell the last one that fits sets the facing.
	for (std::size_t i = 1; i <= 6; ++i) {
		const rCellFacing &r = CellFacings[i];
		if (r.CharacterId == 0 || r.FaceCellX != f.CellX || r.FaceCellY != f.CellY) continue;
		bool takes = false;
		if (f.Kind == 1) takes = r.MatchKind == 2;
		// Match kind 1 is tied to one character and needs the same id; any other match kind fits
		// every fighter of kind 4 or 24. Fighters of kind 1 take match kind 2 only.
		if (f.Kind == 4 || f.Kind == 24) takes = (r.MatchKind == 1 && r.CharacterId == f.Id) || r.MatchKind != 1;
		// Direction 0 leaves the facing to the default rule, which has no side to go by here.
		if (takes) FaceBySide(f, 0, r.Direction, FacingLayout);
	}
}

// Both tables go together, since a usable mark has meaning only where the known mark is set.
void TFightField::ClearSkillMemoTables()
{
	std::fill(SkillMemoKnown.begin(), SkillMemoKnown.end(), 0);
	std::fill(SkillMemoUsable.begin(), SkillMemoUsable.end(), 0);
}

void TFightField::ResetSkillMemo()
{
	SkillMemoSlot = 0;
	ClearSkillMemoCell();
	ClearSkillMemoTables();
}

// Cells are numbered from 1, so 0,0 differs from the cell of any placed fighter and stands for no
// cell remembered.
void TFightField::ClearSkillMemoCell()
{
	SkillMemoX = 0;
	SkillMemoY = 0;
}

namespace {

bool MemoCellDiffers(const TFightField &f, std::int32_t Slot)
{
	const TFightHum &ft = f.Fighter(Slot);
	return ft.CellX != f.SkillMemoX || ft.CellY != f.SkillMemoY;
}

} // namespace

void TFightField::RememberSkill(std::int32_t Slot, std::uint16_t SkillId, bool Usable)
{
	if (Slot < 0 || Slot >= FieldSlots) return;
	if (SkillMemoSlot != Slot) ResetSkillMemo();
	// When the fighter has moved, say from 5,8 to 6,8, what was remembered on the old cell no
	// longer holds. The tables are emptied here and the new cell is noted below.
	if (MemoCellDiffers(*this, Slot)) {
		ClearSkillMemoTables();
		ClearSkillMemoCell();
	}
	if (SkillMemoSlot == 0) SkillMemoSlot = Slot;
	if (MemoCellDiffers(*this, Slot)) {
		SkillMemoX = Fighter(Slot).CellX;
		SkillMemoY = Fighter(Slot).CellY;
	}
	// The first answer for a skill is kept; a later call with another Usable changes nothing until
	// the memo is cleared.
	if (SkillMemoKnown[SkillId] == 0) {
		SkillMemoKnown[SkillId] = 1;
		SkillMemoUsable[SkillId] = Usable ? 1 : 0;
	}
}

// Tells whether an answer is remembered, not what it is; that stands in SkillMemoUsable. The call
// also drops a memo that belongs to another slot or cell, so it is not a pure query.
bool TFightField::LookupSkill(std::int32_t Slot, std::uint16_t SkillId)
{
	if (Slot < 0 || Slot >= FieldSlots) return false;
	if (SkillMemoSlot != Slot) ResetSkillMemo();
	if (MemoCellDiffers(*this, Slot)) {
		ClearSkillMemoTables();
		ClearSkillMemoCell();
	}
	// After a reset the memo's slot is 0 and its cell 0,0, so this test ends the lookup until
	// RememberSkill has filled them in again.
	if (SkillMemoSlot != Slot || MemoCellDiffers(*this, Slot)) return false;
	return SkillMemoKnown[SkillId] != 0;
}

} // namespace orvel
