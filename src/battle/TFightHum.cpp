// The fighter's life, its character overrides, its walking step and its drawing.
#include "battle/TFightHum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Walking_Recv.h"
#include "battle/SkillArea.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "rules/CharacterRules.h"
#include "world/CellGrid.h"
#include "world/MapHost.h"

namespace orvel {

namespace {

constexpr std::uint16_t MarkerNpcId = 17064;

// Gives -1 when there is no picture cache.
std::int32_t FighterPicIndex(const char *Name)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	return cache != nullptr ? cache->GetPicIndex(Name) : -1;
}

// The player whose ride a player fighter takes: the local player, else the one present.
const THuman *RiderOfId(std::uint32_t Id)
{
	if (Player != nullptr && Player->Id == Id) return Player;
	return OtherPlayerOfId(Id);
}

} // namespace

FighterMotionSet::FighterMotionSet(std::uint32_t stamp, std::optional<std::uint32_t> soundStamp)
    : Motion(stamp)
    , Sound(soundStamp)
{
	for (auto &light : Lights)
		light.Renew(0, stamp);
}

// Both stamps are taken when the fighter is made, not when the set is first used. A set built
// later by get() therefore starts from the same times as one built at once.
LazyMotionSet::LazyMotionSet()
    : stamp_(platform::TickCount())
    , soundStamp_(Fivra_TBattleSound::ReadyStampNow())
{
}

// The slot is remembered even when no set exists yet, and get() applies it later. Both places must
// do the same work, or a set would differ depending on when it was built.
void LazyMotionSet::SetFighter(std::uint8_t slot, bool ownLights)
{
	fighterSlot_ = slot;
	slotSet_ = true;
	ownLights_ = ownLights;
	if (set_ == nullptr) return;
	set_->Motion.FighterSlot = slot;
	if (ownLights)
		for (auto &light : set_->Lights)
			light.Renew(slot, stamp_);
}

// Builds the set on first use and returns the same one afterwards. The set stays owned here, so
// callers must not free the pointer.
FighterMotionSet *LazyMotionSet::get() const
{
	if (set_ == nullptr) {
		set_ = std::make_unique<FighterMotionSet>(stamp_, soundStamp_);
		if (slotSet_) set_->Motion.FighterSlot = fighterSlot_;
		if (ownLights_)
			for (auto &light : set_->Lights)
				light.Renew(fighterSlot_, stamp_);
	}
	return set_.get();
}

TFightHum::TFightHum(std::uint8_t SlotNo)
    : THuman(SlotNo)
{
	IdleVariant = static_cast<std::uint8_t>(WorldRandom(3));
	Facing = 8;
	// In field units per millisecond: Update multiplies it by the elapsed ticks, so 100 ms move a
	// fighter 36 units.
	Speed = 0.36;
	Slot = SlotNo;
	FighterSlot = SlotNo; // slot 0, the idle fighter, is no battle figure
	ActOrder = SlotNo;
	// Starting from now keeps the first Update from counting all the time since the tick counter's
	// zero as one huge step.
	LastStepTick = platform::TickCount();
	// Sets 0 and 1 and the lights of set 0 know whose action they play.
	MotionSets[0].SetFighter(SlotNo, true);
	MotionSets[1].SetFighter(SlotNo, false);
	FighterRideLook.fill(4);
	SpecEffectBg = FighterPicIndex("SpecEffectBg");
	for (auto &light : Lights)
		light = std::make_unique<TMLight>();
	CompanionMadeTick = platform::TickCount();
	CompanionMadeAt = platform::Now();
	// Making a fighter asks for the marker NPC, whose figure nothing draws; only its
	// absence shows (the expansion notice, once), and a missing NPC leaves the figure
	// SetNpc is called on untouched.
	if (FNpc == nullptr || FNpc->IndexOfId(MarkerNpcId) == 0) THuman::SetNpc(MarkerNpcId);
}

// Made on first request, then given the times noted in the constructor, so the companion's clocks
// agree with the fighter's however late it is made.
THuman &TFightHum::Companion()
{
	if (!CompanionFigure) {
		CompanionFigure = std::make_unique<THuman>(-1);
		THuman &c = *CompanionFigure;
		c.LastMoveTick = c.CreatedTick = c.SpareTick = CompanionMadeTick;
		c.SpareTickValue = CompanionMadeTick;
		c.CreatedAt = c.FrameClock = CompanionMadeAt;
	}
	return *CompanionFigure;
}

TFightHum::~TFightHum()
{
	EffectList.clear();
	NumberList.clear();
	// Flights still waiting take off as the fighter goes; a failure there changes nothing.
	// A fighter freed with its field drops them first (DropItemFlights).
	try {
		StartItemFlights();
	} catch (...) {
	}
	LightListA.clear();
	// Both globals are checked because a fighter can be destroyed when the battle is already gone.
	if (FightManage != nullptr && FightField != nullptr) FightManage->Host().ShowCommandButtons(false);
}

// For kinds 1 and 2 the transform and ride come from the live player with the same Id, not from
// Source. The transform is held in a local and written after the base copy, so this value is the
// one that stands.
void TFightHum::CopyFrom(const THuman &Source)
{
	TransformNpcId = 0;
	std::uint16_t transform = 0;
	if (Source.Kind == 1 || Source.Kind == 2) {
		if (const THuman *rider = RiderOfId(Source.Id); rider != nullptr && rider->TransformNpcId != 0) {
			transform = rider->TransformNpcId;
			FighterRideKind = rider->RideKind;
			FighterRideLook = rider->TransformLook;
		}
	}
	THuman::CopyFrom(Source);
	TransformNpcId = transform;
	Kind = Source.Kind;
	RideMode = Source.RideMode;
	// Command records belong to the fighter's former content, so a freshly copied fighter starts
	// without any.
	ClearCommandRecords();
}

// Walks the route one point at a time. A new target is taken only when the last is reached, then
// the position moves by elapsed time times Speed, so the pace does not depend on the frame rate.
void TFightHum::Update()
{
	if (PathIndex != PathEnd) {
		const bool reached = PosX == TargetX && PosY == TargetY;
		if (PathIndex == 0 || reached) {
			// A fresh route starts with Path[2]; after that each point reached leads to the next
			// until PathIndex equals PathEnd.
			PathIndex = PathIndex == 0 ? 2 : PathIndex + 1;
			const RoutePoint &p = Path[static_cast<std::size_t>(std::clamp<std::int32_t>(PathIndex, 0, RoutePointCount - 1))];
			TargetX = p.X;
			TargetY = p.Y;
			Arrived = 0;
			Motion = DirectionBetween(PosX, PosY, TargetX, TargetY);
		}
	}
	Arrived = PosX == TargetX && PosY == TargetY ? 1 : 0;
	StepX = 0;
	StepY = 0;
	const std::uint32_t now = platform::TickCount();
	const auto step = static_cast<std::int32_t>(std::lround(static_cast<double>(now - LastStepTick) * Speed));
	LastStepTick = now;
	const std::int32_t dx = std::abs(TargetX - PosX);
	const std::int32_t dy = std::abs(TargetY - PosY);
	// When one step is longer than what is left on both axes, the fighter is put on the target
	// exactly. Without this it would swing back and forth over the point.
	if (step > dx && step > dy) {
		PosX = TargetX;
		PosY = TargetY;
		Arrived = 1;
		Standing = 1;
		return;
	}
	// The longer axis takes the full step and the other a share in proportion: with dx 30, dy 60
	// and step 6, rx is about 2, so x moves 3 and y moves 6. The 0.001 avoids a division by zero
	// when an axis has nothing left.
	double rx = 0, ry = 0;
	if (dy > dx)
		rx = dy / (dx + 0.001);
	else
		ry = dx / (dy + 0.001);
	const double sx = std::min<double>(step, step / (rx + 0.001));
	const double sy = std::min<double>(step, step / (ry + 0.001));
	const auto towards = [](std::int32_t from, std::int32_t to, double s) {
		const auto r = static_cast<std::int32_t>(std::lround(s));
		return from < to ? r : (from > to ? -r : 0);
	};
	StepX = towards(PosX, TargetX, sx);
	StepY = towards(PosY, TargetY, sy);
	PosX += StepX;
	PosY += StepY;
	DrawX = PosX;
	DrawY = PosY;
}

// Kinds 1, 2, 4 and 24 are ruled out before the table is asked, so their Id is never looked up as
// an NPC number.
bool IsSpecialNpcFighter(const TFightHum &F)
{
	if (F.Kind == 1 || F.Kind == 2 || F.Kind == 4 || F.Kind == 24) return false;
	return FNpc != nullptr && FNpc->IsBattleSpecialNpc(static_cast<std::uint16_t>(F.Id));
}

void TFightHum::Draw()
{
	if (FightField == nullptr || FightField->HideFighters != 0 || Active == 0) return;
	if (IsSpecialNpcFighter(*this)) return;
	DrawLabels(ScrollOffsetX(), LiftY(), Side);
	// Only the local player's own fighters show what they gained.
	if (Player != nullptr && IsOwnFighterOf(Player->Id)) DrawExpText(ScrollOffsetX(), LiftY());
}

// Borrows the base figure's screen and map position for the drawing and puts them back near the
// end. A return added between the two would leave the fighter with the wrong position.
void TFightHum::DrawOnField()
{
	if (FightField == nullptr || Active == 0 || Visible == 0) return;
	TFightField &field = *FightField;
	const std::int32_t keepX = THuman::ScreenX, keepY = THuman::ScreenY;
	const std::int32_t keepMapX = MapX, keepMapY = MapY;
	THuman::ScreenX = ScreenX();
	THuman::ScreenY = ScreenY();
	// The figure code skips characters at the map origin; a fighter stands on its field point.
	MapX = std::max(PosX, 1);
	MapY = std::max(PosY, 1);
	if (Slot == field.ActingSlot || NoSelectMark != 0 || !field.IsSelectingTarget(field.Host().TargetLockOn(), field.Host().TownTargetOn()))
		SelectMark = 0;
	if (Hp > 0) {
		// The idle pose is set only when no walk, action, attack or fall is running and no status
		// skill plays its own motion; otherwise it would overwrite that pose.
		const bool acting = WalkPending != 0 || ActionBusy != 0 || AttackBusy != 0 || Fallen != 0;
		bool statusMotion = false;
		for (std::size_t i = 0; i < 3 && FSkill != nullptr; ++i)
			if (Statuses[i].Skill != 0 && FSkill->GetSkillByte104(Statuses[i].Skill) == 1) statusMotion = true;
		if (!acting && !statusMotion) {
			SetIdlePose();
			PoseOverride = 255;
			if (!IsPlayer() && FNpc != nullptr && FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id)).Byte89 == 6
			    && EntryPose != 0)
				PoseOverride = EntryPose;
		}
	} else if (BeingHit == 0 && ActionBusy == 0 && Fallen == 0) {
		// In battle kinds 8 and 9 a fighter out of HP on a trap cell loses its DeadPose and so
		// takes the fallen pose.
		if ((field.BattleKind == 8 || field.BattleKind == 9) && field.IsTrapCell(CellX, CellY)) DeadPose = 0;
		if (DeadPose == 0) {
			SetFallenPose();
			PoseOverride = 255;
		} else {
			SetOutPose();
		}
	}
	if (AnimState == 2) {
		THuman::ScreenX = AltDrawX - field.ScrollX;
		THuman::ScreenY = AltDrawY - field.ScrollY;
	}
	if (BobsOnSkyMap()) {
		StepBob();
		// The bob is added for the figure alone and removed again, so the terrain test, companion
		// and attachments below use the steady position.
		THuman::ScreenY += BobOffset;
		DrawFollowerPose();
		THuman::ScreenY -= BobOffset;
	} else {
		DrawFigure(1, 1, DrawArg, 255);
	}
	if (const GridCell c = ScreenToCell(THuman::ScreenX + field.ScrollX, THuman::ScreenY + field.ScrollY); ShowsOverTerrain(c))
		DrawTerrainOverlay(c.X, c.Y);
	DrawCompanion();
	DrawAttachments(THuman::ScreenX, THuman::ScreenY);
	// An emote taken in battle (32/1) shows over the fighter where it stands.
	DrawEmote(nullptr);
	THuman::ScreenX = keepX;
	THuman::ScreenY = keepY;
	MapX = keepMapX;
	MapY = keepMapY;
	DrawSplinter();
}

// Flying players and partners hover on a sky map's map battle while no action holds them.
bool TFightHum::BobsOnSkyMap() const
{
	if (FightField == nullptr || !FightField->MapBattle() || FightManage == nullptr || !FightManage->Host().SkyMap()) return false;
	if (Hp <= 0 || (Kind != 1 && Kind != 2 && Kind != 4) || NoBob != 0 || Hovering == 0) return false;
	return IsRobotOrFlying(HumanRuleView(*this));
}

// Moves 3 units at most every 50 ms and turns after passing a limit. Starting from 0 it climbs to
// 18, the first value at or above 16, then sinks to -18, the first below -15.
void TFightHum::StepBob()
{
	const double now = FighterNowMs();
	if (now - BobTime < 50) return;
	BobTime = now;
	BobOffset += BobDown != 0 ? -3 : 3;
	if (BobOffset >= 16) BobDown = 1;
	if (BobOffset < -15) BobDown = 0;
}

// The terrain 6 overlay would hide players and the monsters that stand on the ground.
bool TFightHum::ShowsOverTerrain(GridCell C) const
{
	const rFightCell *cell = FightField != nullptr ? FightField->Cell(C.X, C.Y) : nullptr;
	if (cell == nullptr || cell->Kind != 6) return false;
	if (Kind == 1 || Kind == 2) return true;
	if (Kind == 4 || Kind == 24 || FNpc == nullptr) return false;
	const rNpcRec &npc = FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id));
	return npc.Shadow != 3 && npc.Byte56 == 0;
}

void TFightHum::DrawSplinter()
{
	if (FightField == nullptr || Active == 0) return;
	if (FightField->BattleMap != 59003 && FightField->BattleMap != 59004) return;
	// Attribute 25 (the HP) counts the revivals left.
	if (ReviveLimited == 0 || GetAttr(25) > 0 || DeadPose != 0) return;
	FightFieldHost &host = FightField->Host();
	const std::int32_t pic = host.LoadPic("splinter0" + std::to_string(SplinterFrame));
	if (pic >= 0) {
		const ScreenPoint p = CellToScreen(CellX, CellY);
		host.DrawPic(pic, p.X - FightField->ScrollX, p.Y - FightField->ScrollY - 10,
		    PicRect { 0, 0, host.PicWidth(pic), host.PicHeight(pic) });
	}
	// One frame is taken per draw up to 6, which then stays. The count goes on even when a picture
	// fails to load.
	if (SplinterFrame < 6) ++SplinterFrame;
}

// Draws the figure again at the cell's centre, raised by the cell's lift, so it shows above the
// terrain. The screen position is saved here too, because DrawOnField still needs it for the
// companion and attachments.
void TFightHum::DrawTerrainOverlay(std::int32_t X, std::int32_t Y)
{
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	const rFightCell *c = field.Cell(X, Y);
	if (c == nullptr) return;
	// The area of a skill being aimed shows through.
	if (field.IsSelectingTarget(field.Host().TargetLockOn(), field.Host().TownTargetOn()) && field.ActingSlot > 0
	    && field.ActingSlot < FieldSlots) {
		const TFightHum &a = field.Fighter(field.ActingSlot);
		if (IsCellInSkillArea(field, a.BodySize, a.CellX, a.CellY, X, Y, a.ChosenSkill, a.SkillLevelOf(a.ChosenSkill, false))) return;
	}
	const std::int32_t keepX = THuman::ScreenX, keepY = THuman::ScreenY;
	THuman::ScreenX = c->CenterX - FightField->ScrollX;
	THuman::ScreenY = c->CenterY - FightField->ScrollY + FightField->GetCellLift(X, Y);
	DrawFigure(1, 1, 0, 255);
	DrawCompanion();
	THuman::ScreenX = keepX;
	THuman::ScreenY = keepY;
}

void TFightHum::ClearCommandRecords()
{
	Commanded = 0;
	CommandRecords = {};
}

// Reads status entries 1 and 2; entry 0 has no say. Entry 1 blocks for codes 1 to 50, so 51 does
// not. Turn code marks such a fighter as commanded and passes on.
bool TFightHum::CannotAct() const
{
	const std::uint8_t one = Statuses[1].Code;
	const std::uint8_t two = Statuses[2].Code;
	return (one >= 1 && one <= 50) || two == 173 || two == 174;
}

// The clock counts in days, and a day has 86,400,000 ms, so half a day gives 43,200,000. Stamps
// taken from this must be compared with this, not with TickCount, which has a different zero.
double FighterNowMs() { return platform::Now() * 86'400'000.0; }

} // namespace orvel
