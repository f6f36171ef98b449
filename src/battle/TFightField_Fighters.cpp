// The field's fighter slots: allocation, set-up of an entrant on its cell, footprints,
// removal, the fighter look-ups, the hover tip and the per-frame update.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Walking_Recv.h"
#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"

#include "battle/BattleCommandPorts.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

constexpr std::int32_t kFrameStepMs = 250;

std::uint32_t LocalPlayerId() { return Player != nullptr ? Player->Id : 0; }

// The cells of a fighter's footprint: the rhombus of its (odd) body size around the cell.
template <class F> void ForFootprint(std::int32_t X, std::int32_t Y, std::uint8_t Size, F &&Visit)
{
	const std::int32_t r = Size >= 3 ? (Size - 1) / 2 : 0;
	for (std::int32_t a = -r; a <= r; ++a)
		for (std::int32_t b = -r; b <= r; ++b) {
			if (a == 0 && b == 0) continue;
			const GridCell c1 = a >= 0 ? CellStepRTXY(X, Y, a) : CellStepLBXY(X, Y, -a);
			const GridCell c2 = b >= 0 ? CellStepRBXY(c1.X, c1.Y, b) : CellStepLTXY(c1.X, c1.Y, -b);
			if (IsCellPtInGrid(c2)) Visit(c2.X, c2.Y);
		}
}

// The owner's partner of that id: the local player's own, else the owner's in the players table.
const TFollowNpc *OwnersPartner(std::uint32_t OwnerId, std::uint32_t Id)
{
	const TBasePlayer *owner = nullptr;
	if (Player != nullptr && OwnerId == Player->Id)
		owner = Player;
	else if (OwnerId != 0)
		owner = OtherPlayerOfId(OwnerId);
	if (owner == nullptr) return nullptr;
	for (std::size_t n = 1; n < TBasePlayer::PartnerSlotCount; ++n)
		if (const TFollowNpc *p = owner->PartnerSlot.Made(n); p != nullptr && p->Id == Id) return p;
	return nullptr;
}

// A partner fighter is drawn as the partner is dressed; a transformed one carries the bar
// of the NPC it has become.
void TakePartnerLook(THuman &Source, const TFollowNpc &Partner)
{
	if (Partner.TransformNpcId != 0 && FNpc != nullptr && FNpc->IndexOfId(static_cast<std::uint16_t>(Partner.TransformNpcId)) != 0) {
		THuman shape(-1);
		shape.SetNpc(Partner.TransformNpcId);
		Source.HpBarHeight = shape.FigureHeight;
	}
	Source.Mounted = Partner.Mounted;
	Source.PartColour2 = Partner.PartColour2;
	Source.LookSlot.CopyFrom(Partner.LookSlot, 1);
	Source.EquipSlot.CopyFrom(Partner.EquipSlot, 1);
}

} // namespace

std::uint8_t TFightField::FirstFreeSlot() const
{
	for (std::int32_t s = 1; s < FieldSlots; ++s)
		if (Fighter(s).Active == 0) return static_cast<std::uint8_t>(s);
	return 0;
}

std::uint8_t TFightField::AllocFighterSlot(std::uint32_t Id, std::uint8_t Kind)
{
	if (FighterCount >= 100) {
		bool freed = false;
		for (std::int32_t s = 1; s < FieldSlots; ++s) {
			TFightHum &f = Fighter(s);
			if (f.Active != 0 && f.AnimState == 7) {
				f.LeaveBattle();
				freed = true;
			} else if (f.Fallen != 0) {
				if (Actions != nullptr) Actions->Clear(s);
				freed = true;
			}
		}
		if (!freed) return 255;
	}
	// Slot 1 is kept for the local player, so it takes it whatever order the records come in.
	std::uint8_t slot = 0;
	if (Id == LocalPlayerId() && (Kind == 1 || Kind == 2) && Fighter(1).Active == 0) {
		slot = 1;
	} else {
		for (std::int32_t s = 2; s < FieldSlots && slot == 0; ++s)
			if (Fighter(s).Active == 0) slot = static_cast<std::uint8_t>(s);
	}
	if (slot == 0) return 255;
	// Only slots handed out are counted, so a full field does not drift the count.
	if (FighterCount < 255) ++FighterCount;
	return slot;
}

std::uint8_t TFightField::AddFighter(const THuman &Source, std::int32_t X, std::int32_t Y, std::uint32_t OwnerId,
    bool Local, const FighterValues &Values, std::uint8_t &EntryMode)
{
	(void)Local;
	const std::uint8_t slot = AllocFighterSlot(Source.Id, Source.Kind);
	if (slot == 255) return 255;
	SetupFighter(Fighter(slot), Source, X, Y, OwnerId, false, Values, EntryMode);
	return slot;
}

std::uint8_t TFightField::AddNpcFighter(std::uint32_t Id, std::int32_t X, std::int32_t Y, std::uint8_t Kind,
    std::uint32_t OwnerId, bool EntryAction, const FighterValues &Values, std::uint8_t &EntryMode,
    std::uint16_t LinkedNpc)
{
	static constexpr std::pair<std::uint32_t, std::uint32_t> kMapped[] = {
		{ 37006, 21001 }, { 37010, 37008 }, { 37011, 37009 }, { 37012, 37013 }, { 37014, 37015 }
	};
	for (const auto &[from, to] : kMapped)
		if (Id == from) Id = to;
	THuman source(-1);
	source.SetNpc(Id);
	source.Id = Id;
	source.Kind = Kind;
	if (Kind == 4 || Kind == 14 || Kind == 24 || Kind == 32)
		if (const TFollowNpc *partner = OwnersPartner(OwnerId, Id); partner != nullptr) TakePartnerLook(source, *partner);
	const std::uint8_t slot = AllocFighterSlot(Id, Kind);
	if (IsCellInGrid(X, Y)) {
		const std::int32_t there = GetCellFighter(X, Y);
		if (there != 0 && Fighter(there).LeaveMark == 1) {
			if (Actions != nullptr) Actions->Clear(there);
			Fighter(there).LeaveBattle();
		}
	}
	if (slot == 255) return 0;
	TFightHum &f = Fighter(slot);
	f.LinkedNpcId = LinkedNpc;
	SetupFighter(f, source, X, Y, OwnerId, EntryAction, Values, EntryMode);
	return slot;
}

void TFightField::SetupFighter(TFightHum &F, const THuman &Source, std::int32_t X, std::int32_t Y,
    std::uint32_t OwnerId, bool EntryAction, const FighterValues &Values, std::uint8_t &EntryMode)
{
	FightManageHost *host = FightManage != nullptr ? &FightManage->Host() : nullptr;
	if (host != nullptr) host->HideFightWindows();
	F.CopyFrom(Source);
	if (F.LabelHeight == 0) F.LabelHeight = 90;
	if (F.HpBarHeight == 0) F.HpBarHeight = 80;
	// 2. A map NPC may stand for another NPC in battle.
	if (F.Kind == 3 && FNpc != nullptr) {
		if (const std::uint16_t other = FNpc->GetNpcRecord(static_cast<std::uint16_t>(F.Id)).Word122; other != 0) {
			F.Id = other;
			F.SetNpc(other);
		}
	}
	// 3. Late entrants wait for the next turn.
	if (EntryMode == 5) {
		F.WaitsNextTurn = 1;
		static constexpr std::uint8_t kWaiting[] = { 1, 2, 4, 9, 24, 32 };
		if (std::find(std::begin(kWaiting), std::end(kWaiting), Source.Kind) == std::end(kWaiting)) F.WaitsNextTurn = 0;
		if (Source.Kind == 1 && host != nullptr) host->Notice("Wait next turn", 2000);
		if (F.Kind == 1 && host != nullptr) host->ShowJudgeWindow();
	}
	if (EntryMode == 100) EntryMode = 5;
	// 4. The equipment window follows the player or its chosen partner.
	CommandPorts().FollowPartnerInWindows();
	// 5. Cell, side and the first motion.
	F.Facing = 8;
	F.CellX = static_cast<std::uint8_t>(std::clamp(X, 0, 50));
	F.CellY = static_cast<std::uint8_t>(std::clamp(Y, 0, 100));
	F.Side = SideOfColumn(X);
	if (F.Side == 1) F.Motion = 9;
	if (F.Side == 2) F.Motion = 13;
	if (Source.Mounted == 12) F.Motion = F.Side == 2 ? 1 : 0;
	// 6. NPC-based fighters take their body size.
	if (F.Kind != 1 && F.Kind != 2 && FNpc != nullptr) {
		if (const std::uint8_t size = FNpc->GetNpcByte109(static_cast<std::uint16_t>(F.Id)); size != 0) F.BodySize = size;
	}
	// 7. On its cell.
	PlaceFighter(F, F.CellX, F.CellY);
	const rFightCell &c = Cells.At(F.CellX, F.CellY);
	F.PosX = F.DrawX = F.TargetX = F.WalkStartX = c.CenterX;
	F.PosY = F.DrawY = F.TargetY = F.WalkStartY = c.CenterY;
	F.Active = 1;
	F.Visible = 1;
	// 8. The entrant's values.
	F.OwnerId = OwnerId;
	F.MasterId = OwnerId; // the figure's glows ask whose fighter it is
	F.MaxHp = static_cast<std::int32_t>(Values.MaxHp);
	F.MaxSp = Values.MaxSp;
	F.Hp = Values.Hp;
	F.Sp = Values.Sp;
	F.Level = Values.Level;
	F.Element = Values.Element;
	F.LevelCap = Values.LevelCap;
	F.Job = Values.Job;
	F.Side = Values.Side;
	F.EntryKind = Values.EntryKind;
	F.MoveStat = Values.MoveStat;
	F.CompanionNpcId = Values.CompanionNpcId;
	F.PictureOverride = Values.PictureOverride;
	F.Energy = Values.Energy;
	F.Hovering = Values.Hovering;
	F.HpBars = Values.HpBars;
	F.ExtraByte = Values.ExtraByte;
	F.ExtraValue = Values.ExtraValue;
	F.TransformNpcId = Values.TransformNpcId;
	for (std::size_t i = 0; i < F.AttrWords.size(); ++i)
		F.AttrWords[i] = static_cast<std::uint16_t>(Source.AttrValues[i + 1]);
	// 9. Partners bob with their owner; the local player's side.
	if (F.Kind == 4 || F.Kind == 24) {
		for (std::int32_t s = 1; s < FieldSlots; ++s)
			if (Fighter(s).Active != 0 && Fighter(s).IsPlayer() && Fighter(s).Id == OwnerId) F.NoBob = Fighter(s).NoBob;
	}
	if (F.Kind == 1 || ((F.Kind == 4 || F.Kind == 24) && OwnerId == LocalPlayerId() && OwnerId != 0)) LocalSide = F.Side;
	// The local player's team side, which the command input compares every commanding fighter with.
	if (F.Kind == 1 && OwnSide == 0) OwnSide = F.Side;
	// 10. The entry mark.
	static constexpr std::uint8_t kMarks[5] = { 0, 'P', '0', 8, '0' };
	F.EntryMark = F.EntryKind < 5 ? kMarks[F.EntryKind] : 0;
	// 11. Facing.
	if (ViewOnly())
		FaceFixedBySide(F, F.Side);
	else
		FaceBySide(F, F.Side, 0, FacingLayout);
	if ((F.Kind == 4 || F.Kind == 24) && F.Id == 12007 && F.CellX == 3 && F.CellY == 26 && BattleMap == 10144001)
		FaceBySide(F, 2, 0, FacingLayout);
	ApplyCellFacings(F.Slot);
	// 12. A pet of the local player.
	if (F.Kind == 24 && OwnerId == LocalPlayerId()) {
		if (Player != nullptr) F.PartnerNo = Player->ExtraPartnerSlotById(F.Id);
		PetPresent = 1;
	}
	// 13. A soldier in a war battle would take the name its owner gave it, but the game never
	// says those names (searched the army and mercenary windows and their messages): it keeps
	// its NPC's name.
	// 14. The NPC figure's picture. The NPC record's structure flag has no known place in
	// the record, so it reads as 0 and no structure takes the fighter's side.
	if (F.Kind != 1 && F.Kind != 2 && F.Kind != 4 && F.Kind != 14 && F.Kind != 24) {
		if (F.PictureOverride != 0)
			F.PictureCode = F.PictureOverride;
		else if (FNpc != nullptr && FNpc->GetNpcRecord(static_cast<std::uint16_t>(F.Id)).PicWord != 0)
			F.PictureCode = FNpc->GetNpcRecord(static_cast<std::uint16_t>(F.Id)).PicWord;
	}
	// 15. Joined, and the pose of the moment kept twice.
	F.Joined = 1;
	F.SavedFacing = F.SavedFacing2 = F.Facing;
	F.SavedSpeed = F.PoseSpeed = F.Speed;
	F.SavedMotion = F.PoseMotion = F.Motion;
	F.SavedDrawMode = F.PoseDrawMode = F.AnimState;
	// 16. The entry action, or the fallen pose of a fighter down.
	if (EntryAction) {
		if (Actions != nullptr) Actions->StartEntry(F.Slot);
	} else if (F.Hp == 0) {
		F.SetFallenPose();
	}
	// 17. The NPC look; the leave effect is off. The player's own entrant would also clear
	// the player's per-battle command values and refresh a robot form, but which values and
	// what the refresh redoes is nowhere known, so neither is done here.
	SetupNpcFighterLook(F);
	F.LeaveEffectOn = 0;
}

void TFightField::PlaceFighter(TFightHum &F, std::int32_t X, std::int32_t Y)
{
	rFightCell *centre = Cell(X, Y);
	if (centre == nullptr) return;
	if (centre->OccupantId != 0) centre->Shared = 1;
	ForFootprint(X, Y, F.BodySize, [&](std::int32_t x, std::int32_t y) {
		rFightCell &c = Cells.At(x, y);
		c.OccupantId = F.Id;
		c.OccupantSlot = F.Slot;
	});
	centre->OccupantId = F.Id;
	centre->OccupantSlot = F.Slot;
}

void TFightField::ClearFighterFromCell(
    std::uint8_t BodySize, std::uint32_t OccupantId, std::int32_t X, std::int32_t Y, std::int32_t Slot)
{
	const auto clear = [&](std::int32_t x, std::int32_t y) {
		rFightCell &c = Cells.At(x, y);
		if (c.OccupantId == OccupantId && c.OccupantSlot == Slot) {
			c.OccupantId = 0;
			c.OccupantSlot = 0;
		}
	};
	if (Cell(X, Y) == nullptr) return;
	ForFootprint(X, Y, BodySize, clear);
	clear(X, Y);
}

void TFightField::RemoveFighter(std::int32_t Slot)
{
	if (Slot < 1 || Slot >= FieldSlots) return;
	TFightHum &f = Fighter(Slot);
	if (rFightCell *centre = Cell(f.CellX, f.CellY); centre != nullptr) {
		if (centre->Shared == 0) {
			const auto clear = [&](std::int32_t x, std::int32_t y) {
				rFightCell &c = Cells.At(x, y);
				if (c.OccupantId == f.Id || c.OccupantSlot == Slot) {
					c.OccupantId = 0;
					c.OccupantSlot = 0;
				}
			};
			ForFootprint(f.CellX, f.CellY, f.BodySize, clear);
			clear(f.CellX, f.CellY);
		}
		centre->Shared = 0;
	}
	LastRemovedSlot = Slot;
	f.Id = 0;
	// Freed when the frame's update ends: the fighter may be leaving from inside its own step.
	Retired.push_back(std::move(Fighters[static_cast<std::size_t>(Slot)]));
	Fighters[static_cast<std::size_t>(Slot)] = std::make_unique<TFightHum>(static_cast<std::uint8_t>(Slot));
	if (FighterCount > 0) --FighterCount;
}

std::int32_t TFightField::FindFighter(std::uint32_t Id, std::uint8_t Kind) const
{
	if (Player == nullptr || Player->FightState == 0) return 0;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Active != 0 && f.Id == Id && f.Kind == Kind) return s;
	}
	return 0;
}

bool TFightField::AnyFighterActing() const
{
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Active == 0) return false;
		if (f.ActionBusy != 0) return true;
	}
	return false;
}

std::int32_t TFightField::CellOccupant(std::int32_t X, std::int32_t Y) const
{
	const rFightCell *c = Cell(X, Y);
	return c != nullptr && c->OccupantId != 0 ? c->OccupantSlot : 0;
}

void TFightField::UpdateHoverTip()
{
	if (FightManage == nullptr) return;
	const TFightManage &m = *FightManage;
	std::int32_t slot = 0;
	if (ViewOnly()) {
		const bool fights = Player != nullptr && Player->FightState != 4;
		if (m.SelectedValid != 0 && m.LastSelectedSlot >= 1 && m.LastSelectedSlot <= 100
		    && Fighter(m.LastSelectedSlot).Active != 0 && (!fights || CommandPhase != 0 || Countdown != -1))
			slot = m.LastSelectedSlot;
	} else {
		const GridCell c = MouseToCell(false, true);
		const std::int32_t s = CellOccupant(c.X, c.Y);
		if (s != 0 && Fighter(s).Active != 0 && Fighter(s).WalkPending == 0) slot = s;
	}
	HoverTipSlot = slot;
}

void TFightField::ReadSlotFlags() const
{
	if (SlotFlagsRead == SlotFlag::Changes()) return;
	ActiveSlots = {};
	CommandedSlots = {};
	NoSelectMarkSlots = {};
	for (std::size_t s = 0; s < Fighters.size(); ++s) {
		const TFightHum *f = Fighters[s].get();
		if (f == nullptr) continue;
		const std::uint64_t bit = std::uint64_t { 1 } << (s % 64);
		if (f->Active != 0) ActiveSlots[s / 64] |= bit;
		if (f->Commanded != 0) CommandedSlots[s / 64] |= bit;
		if (f->NoSelectMark != 0) NoSelectMarkSlots[s / 64] |= bit;
	}
	PresentElements = {};
	for (std::size_t i = 0; i < Elements.size(); ++i)
		if (Elements[i].Present != 0) PresentElements[i / 64] |= std::uint64_t { 1 } << (i % 64);
	SlotFlagsRead = SlotFlag::Changes();
}

namespace {

// The first set bit after After of the Count bits, Count when none.
template <std::size_t Words>
std::int32_t NextBitAfter(const std::array<std::uint64_t, Words> &Bits, std::int32_t Count, std::int32_t After)
{
	for (std::int32_t s = std::max(After + 1, 0); s < Count; s = (s / 64 + 1) * 64) {
		const std::uint64_t rest = Bits[static_cast<std::size_t>(s / 64)] >> (s % 64);
		if (rest != 0) return std::min(s + std::countr_zero(rest), Count);
	}
	return Count;
}

} // namespace

std::int32_t TFightField::NextActiveSlot(std::int32_t After) const
{
	ReadSlotFlags();
	return NextBitAfter(ActiveSlots, FieldSlots, After);
}

std::int32_t TFightField::NextCommandedSlot(std::int32_t After) const
{
	ReadSlotFlags();
	return NextBitAfter(CommandedSlots, FieldSlots, After);
}

std::int32_t TFightField::NextNoSelectMarkSlot(std::int32_t After) const
{
	ReadSlotFlags();
	return NextBitAfter(NoSelectMarkSlots, FieldSlots, After);
}

std::int32_t TFightField::NextSlotWithId(std::int32_t After) const
{
	// A fighter gets its id only as it joins (SetupFighter), which makes it active until its
	// slot is emptied: the active slots hold every fighter with an id.
	std::int32_t s = NextActiveSlot(After);
	while (s < FieldSlots && Fighter(s).Id == 0)
		s = NextActiveSlot(s);
	return s;
}

std::int32_t TFightField::NextPresentElement(std::int32_t After) const
{
	ReadSlotFlags();
	return NextBitAfter(PresentElements, FieldElements, After);
}

void TFightField::Update()
{
	// A fighter's step or action that ends the battle leaves this field alive until the
	// step returns; the step stops at the first check that finds it no longer running.
	const BattleFieldWork work;
	CommandPorts().PartnerOrderStep();
	// The field's own step: the camera's pending focus and the structure under the pointer.
	CheckPendingFocus();
	MarkHoveredElement();
	RunAutoPlay();
	const double now = FighterNowMs();
	if (now - FrameStamp >= kFrameStepMs) {
		Frame4 = static_cast<std::uint8_t>((Frame4 + 1) % 4);
		AngleFrame = (AngleFrame + 1) % 4;
		FrameStamp = now;
		FrameLong = FrameLong + 1 > 3 ? 0 : FrameLong + 1;
		FrameLongStamp = now;
		Frame4b = static_cast<std::uint8_t>((Frame4b + 1) % 4);
		Frame3 = static_cast<std::uint8_t>((Frame3 + 1) % 3);
		Frame2 = static_cast<std::uint8_t>((Frame2 + 1) % 2);
	}
	if (CameraHold != 0 && now - CameraHoldTime > 1000) CameraHold = 0;
	// Slot 1 is always looked at: a field that is not the running one stops there.
	for (std::int32_t s = 1; s < FieldSlots; s = NextActiveSlot(s)) {
		if (Fighter(s).Active != 0) UpdateFighter(s);
		if (FightField != this) return;
	}
	// The field's shake moves every figure with it.
	const ScreenPoint shake = ShakePoint();
	if (shake != ShakeGiven) {
		ShakenFighters.fill(nullptr);
		ShakeGiven = shake;
	}
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum *object = Fighters[static_cast<std::size_t>(s)].get();
		if (object == ShakenFighters[static_cast<std::size_t>(s)]) continue;
		Fighter(s).SetDrawOffset({ shake.X, shake.Y });
		ShakenFighters[static_cast<std::size_t>(s)] = object;
	}
	if (HideFighters == 0) {
		CloseOtherSideGates();
		if (Actions != nullptr)
			for (std::int32_t s = NextActiveSlot(0); s < FieldSlots && FightField == this; s = NextActiveSlot(s))
				Actions->Update(s);
		if (FightField != this) return;
		KeepIdleFightersOnCells();
	}
	StepTurnTimer();
	StepMarkFrame();
	StepMarkerStrips();
	UpdateItemFlights();
	// The fighter light pass: entry, landing, flee and leave at each fighter's screen point.
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots && FightField == this; s = NextActiveSlot(s)) {
		const std::int32_t x = Fighter(s).ScreenX(), y = Fighter(s).ScreenY();
		Fighter(s).StepEntryLight(x, y);
		Fighter(s).StepLandingLight(x, y);
		Fighter(s).StepFleeLight(x, y);
		if (Fighter(s).Active != 0) Fighter(s).StepLeaveLight(x, y);
	}
	Retired.clear();
}

void TFightField::UpdateFighter(std::int32_t Slot)
{
	TFightHum &f = Fighter(Slot);
	if (Countdown == -1) f.SelectMark = 0;
	if (f.NoSelectMark != 0) f.SelectMark = 0;
	f.NoSelectMark = 0;
	f.Update();
	if (Slot == LastRemovedSlot) {
		LastRemovedSlot = 0;
		return;
	}
	f.StepWalk(false);
	// A fighter that left in its own step is gone from the slot (kept until the update ends),
	// and the local player's leave may have freed the field.
	if (FightField != this || Slot == LastRemovedSlot) return;
	f.UpdateHover();
	f.StepAnimState();
	if (Slot == LastRemovedSlot) return;
	f.StepStatusMotions();
	UpdateFighterNumbers(f);
}

void TFightField::DrawFighterNumbers()
{
	// Fighter by fighter: its hit numbers, then its floating numbers over them.
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s)) {
		Fighter(s).DrawActionNumbers();
		DrawNumbers(Fighter(s).NumberList);
	}
}

} // namespace orvel
