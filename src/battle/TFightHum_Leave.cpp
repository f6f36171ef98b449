// Leaving the battle: the one exit of a fighter, the rising leave animation, the fallen
// state and the per-frame steps of the fighter's single effects.
#include <cmath>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandPorts.h"
#include "battle/TAttack.h"
#include "battle/TAttack_Field.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

// Takes a fighter out of battle and steps the single effects played on it. StepLeaveAnimation and
// StepFleeLight both end in LeaveBattle, the first when its trail is 300 pixels tall, the second
// when its light has finished. LeaveBattle removes a fighter by slot, except for the local
// player's own fighter, where it resets the player's battle state and goes on to FinishBattle. The
// light steps are called with a start position and depend on the battle ground being shown.
constexpr std::int32_t kLeaveRise = 300;
// At 0.24 pixels a millisecond the 300 pixels take about 1250 ms.
constexpr double kLeaveRisePerMs = 0.24;

bool GroundShown() { return FightField != nullptr && FightField->Host().Ground() != nullptr && FightField->Host().Ground()->Running; }

// Holds an effect: it does not advance while the battle ground is hidden.
void Hold(TMLight &L) { L.FrameTime = platform::TickCount(); }

} // namespace

void TFightHum::LeaveBattle()
{
	if (Slot < 1 || FightField == nullptr) return;
	FightManageHost *host = FightManage != nullptr ? &FightManage->Host() : nullptr;
	if (Kind == 2 && host != nullptr) host->DropSlotEntry(Slot);
	// Slot 1 alone is not enough: the Id must also match, or the fighter is removed like any
	// other.
	const bool own = Slot == 1 && Player != nullptr && Id == Player->Id;
	if (!own) {
		FightField->RemoveFighter(Slot);
		return;
	}
	if (host == nullptr) return;
	// No stay keeps the player on the field: the player has no stay flag.
	host->SetControlState(3);
	// FightState has to be read here, before it is set to 0 below.
	if (Player->FightState == 1) host->ResumeWaitingEvent();
	host->HideMinimapFrame();
	CommandPorts().HideSoldierRetreatButtons();
	Player->FightState = 0;
	// The equipment window shows the player again; no worn item waits to come off.
	CommandPorts().ShowPartnerInWindows(0);
	Player->AutoPlay.AutoTakeOffDone = 0;
	Player->AutoPlay.AutoTakeOffPartnerDone = 0;
	if (FightManage->TransitionKind == 2) host->SetHoldFlag(1);
	if (host->SkyMap()) {
		FightManage->FinishBattle();
		return;
	}
	// The callback captures nothing and looks FightManage up again, so it does not depend on this
	// fighter or on the manager still being there when it runs.
	host->StartTransition(FightManage->TransitionKind, [] {
		if (FightManage != nullptr) FightManage->FinishBattle();
	});
}

void TFightHum::StepLeaveAnimation(bool Start)
{
	if (FightField == nullptr) return;
	const rFightCell *cell = FightField->Cell(CellX, CellY);
	const RoutePoint at = cell != nullptr ? RoutePoint { cell->CenterX - FightField->ScrollX, cell->CenterY - FightField->ScrollY }
	                                      : RoutePoint { PosX - FightField->ScrollX, PosY - FightField->ScrollY };
	if (Start) {
		AnimPhase = 0;
		AnimStamp = FighterNowMs();
		// Equal points give the trail a height of 0. A full trail left from before would otherwise
		// stop the animation at the height test below.
		TrailPoints.fill(RoutePoint { PosX - FightField->ScrollX, PosY - FightField->ScrollY });
		SetFallenPose();
		if (Slot == 0 && FightManage != nullptr) FightManage->Host().SetControlState(4);
	}
	// These NPC fighters skip the rise and leave as soon as no unfinished performance of that
	// group holds them.
	if (Kind != 1 && Kind != 2 && Kind != 4 && Kind != 14 && Kind != 24 && FNpc != nullptr
	    && FNpc->IsNpcType11(static_cast<std::uint16_t>(Id))) {
		// Its own performance of the 60001 group holds it until done; then it goes at once.
		const TAttack *own = FightField->Actions != nullptr ? FightField->Actions->Action(Slot) : nullptr;
		const SkillPerformance *p = own != nullptr ? own->Performance() : nullptr;
		if (p != nullptr && TFSkill::IsSkill60001Group(p->SkillId()) && !p->Done()) return;
		LeaveBattle();
		return;
	}
	// A full trail means LeaveBattle has already been called, so later frames stop here.
	if (TrailPoints[0].Y - TrailPoints[1].Y >= kLeaveRise) return;
	// The height comes from elapsed time, not from a frame count: 500 ms give 120 pixels.
	const auto rise = static_cast<std::int32_t>(std::lround(kLeaveRisePerMs * (FighterNowMs() - AnimStamp)));
	TrailPoints[0] = at;
	TrailPoints[1] = { at.X, at.Y - rise };
	AfterImagePoints[0] = TrailPoints[0];
	AfterImagePoints[1] = TrailPoints[1];
	if (rise >= kLeaveRise) {
		// A late frame can overshoot, for example 312 at 1300 ms. Cutting it to exactly 300 keeps
		// the height test above true from then on.
		TrailPoints[1].Y = at.Y - kLeaveRise;
		LeaveBattle();
	}
}

void TFightHum::StepFallenState(bool Start)
{
	// A start during a hit does not set the pose; it falls through to the item flights, which need
	// a PoseOverride other than 255.
	if (Start && BeingHit == 0) {
		SetFallenPose();
		return;
	}
	if (PoseOverride != 255) StartItemFlights();
}

void TFightHum::StepEntryLight(std::int32_t X, std::int32_t Y)
{
	TMLight &l = Light(FighterLight::Entry);
	if (FightField == nullptr) return;
	// The sound flag belongs to the field, so it is released before the returns below, which a
	// finished light also takes.
	if (l.IsFinished() && FightField->EntrySoundPlaying != 0) FightField->EntrySoundPlaying = 0;
	if (l.FrameCount == 0 || l.IsFinished() || FightField->Host().Ground() == nullptr) return;
	if (!GroundShown()) {
		Hold(l);
		return;
	}
	l.Draw(X, l.Code == "S10013" ? Y + 100 : Y);
}

void TFightHum::StepLandingLight(std::int32_t X, std::int32_t Y)
{
	TMLight &l = Light(FighterLight::Landing);
	// Unlike the entry light, this one is not held while the ground is hidden; it is just not
	// drawn.
	if (GroundShown() && l.FrameCount != 0 && !l.IsFinished()) l.Draw(X, Y - 45);
}

void TFightHum::StepFleeLight(std::int32_t X, std::int32_t Y)
{
	TMLight &l = Light(FighterLight::Flee);
	if (FightField == nullptr) return;
	if (l.IsFinished()) {
		if (FightField->FleeSoundPlaying != 0) FightField->FleeSoundPlaying = 0;
		// FleeEffectOn lets the exit run once, although the light stays finished on later frames.
		if (FleeEffectOn != 0) {
			// The command passes on while this fighter still has its slot; LeaveBattle may remove
			// it.
			if (Slot == FightField->ActingSlot) FightField->SelectNextCommandFighter(false);
			FleeEffectOn = 0;
			LeaveBattle();
		}
		return;
	}
	if (l.FrameCount == 0 || FightField->Host().Ground() == nullptr) return;
	if (!GroundShown()) {
		Hold(l);
		return;
	}
	l.Draw(X, Y);
}

void TFightHum::StepLeaveLight(std::int32_t X, std::int32_t Y)
{
	if (LeaveEffectOn == 0) return;
	TMLight &l = Light(FighterLight::Leave);
	// The end of this light only clears its flag; it does not call LeaveBattle.
	if (l.IsFinished()) {
		LeaveEffectOn = 0;
		return;
	}
	if (l.FrameCount == 0 || FightField == nullptr || FightField->Host().Ground() == nullptr) return;
	if (GroundShown())
		l.Draw(X, Y);
	else
		Hold(l);
}

} // namespace orvel
