// The looping motions a fighter's statuses carry (an aura, a shield, a haze): the first six
// status slots drive motion sets 2..6, prepared once from the status skill's motion and
// advanced every frame while the fighter neither acts nor is hit; and the after-images a
// moving actor leaves.
#include <algorithm>
#include <array>

#include "battle/Fivra_MotionSkill.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TZello_Skill.h"
#include "battle/TZello_Skill_Sounds.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// Slots 2 and 3 share set 4.
constexpr std::array<std::size_t, 6> kStatusSet { 2, 3, 4, 4, 5, 6 };

// The motion record of an active status slot whose skill carries a motion, else none.
const TSkillMotionRec *StatusMotionOf(const FighterStatus &S)
{
	if (S.Code == 0 || FSkill == nullptr || Fivra_MotionSkill == nullptr) return nullptr;
	if (FSkill->GetSkillByte104(S.Skill) != 1) return nullptr;
	return Fivra_MotionSkill->Find(FSkill->GetSkillWord102(S.Skill));
}

// Visits the status slots whose skill carries a motion, with the slot's set and record.
template <class Visit> void ForEachStatusMotion(TFightHum &F, Visit visit)
{
	for (std::size_t s = 0; s < kStatusSet.size(); ++s)
		if (const TSkillMotionRec *rec = StatusMotionOf(F.Statuses[s])) visit(s, *F.MotionSets[kStatusSet[s]], *rec);
}

THuman &AfterImageStamp()
{
	static THuman stamp { -2 };
	return stamp;
}

} // namespace

void TFightHum::StepStatusMotions()
{
	if (ActionBusy != 0 || BeingHit != 0) return;
	ForEachStatusMotion(*this, [this](std::size_t s, FighterMotionSet &set, const TSkillMotionRec &rec) {
		if (Statuses[s].Extra == 0) {
			SetupStatusMotion(set, rec);
			SetupLightsAroundFighter(set.Lights, rec, *this);
			if (s == 5) SetupStatusSounds(set.Sound, *this, rec);
			Statuses[s].Extra = 1;
			RestartStatusMotion(set);
		} else {
			AdvanceStatusMotion(set, rec);
		}
	});
}

// The record played from the fighter's cell, its key points from the facing-6 list with
// x turned.
void TFightHum::SetupStatusMotion(FighterMotionSet &Set, const TSkillMotionRec &Rec)
{
	MotionPoint at { PosX, PosY };
	if (FightField != nullptr)
		if (const rFightCell *c = FightField->Cell(CellX, CellY)) at = { c->CenterX, c->CenterY };
	Fivra_TBattleMotion &m = Set.Motion;
	BuildMotionFromRecord(m, Rec, static_cast<std::uint8_t>(Motion % 8), at, at, at);
	const auto &offsets = Rec.KeyOffsets[6];
	for (std::int32_t k = 1; k <= m.KeyCount && k < static_cast<std::int32_t>(offsets.size()); ++k) {
		const MotionPoint o = offsets[static_cast<std::size_t>(k)];
		m.KeyPoints[static_cast<std::size_t>(k)] = { at.x - o.x, at.y + o.y };
	}
	m.FighterSlot = Slot;
}

void TFightHum::RestartStatusMotion(FighterMotionSet &Set)
{
	Set.Motion.Reset();
	for (std::size_t i = 1; i < Set.Lights.size(); ++i)
		Set.Lights[i]->Restart();
}

// One frame: the fighter follows the motion as an actor does, the motion starts over once
// it has played through, and its lights step with its frame.
void TFightHum::AdvanceStatusMotion(FighterMotionSet &Set, const TSkillMotionRec &Rec)
{
	Fivra_TBattleMotion &m = Set.Motion;
	m.FollowKeyPoints();
	m.FrameStep();
	FollowMotionPath(*this, m);
	if (m.KeysDone != 0 && m.Finished != 0) RestartStatusMotion(Set);
	for (std::int32_t i = 1; i <= MotionLightCount(Rec); ++i)
		Set.Lights[static_cast<std::size_t>(i)]->Update(m.Frame);
}

void TFightHum::DrawStatusMotions()
{
	if (ActionBusy != 0 || BeingHit != 0) return;
	const std::int32_t lift = CellLift();
	ForEachStatusMotion(*this, [lift](std::size_t, FighterMotionSet &set, const TSkillMotionRec &rec) {
		for (std::int32_t i = 1; i <= MotionLightCount(rec); ++i)
			set.Lights[static_cast<std::size_t>(i)]->Draw(lift);
	});
}

// Each recorded after-image is the fighter's figure at the recorded place, fading by its
// step until it is gone.
void TFightHum::DrawAfterImages()
{
	THuman &stamp = AfterImageStamp();
	const std::int32_t lift = CellLift();
	for (std::size_t i = 1; i < MotionSets[0]->Motion.Trail.size(); ++i) {
		MotionTrail &t = MotionSets[0]->Motion.Trail[i];
		if (t.used == 0) continue;
		stamp.CopyFrom(*this);
		if (FighterOrderReached(Slot)) stamp.Kind = 2;
		stamp.ScreenX = t.x;
		stamp.ScreenY = t.y + lift;
		stamp.Motion = t.pose;
		stamp.PoseVariant = t.action;
		// Variants 4 and on hold a pose taken from the fighter's drawn motion.
		if (t.action >= 4) {
			stamp.PoseHeld = 1;
			stamp.HeldPoseVariant = static_cast<std::uint8_t>(t.action + 1);
			stamp.ShownMotion = Motion;
		}
		stamp.DrawFigure(1, 2, static_cast<std::uint32_t>(DrawArg), t.opacity);
		t.opacity = static_cast<std::uint8_t>(std::max(0, t.opacity - t.fadeStep));
		if (t.opacity == 0) t.used = 0;
	}
}

} // namespace orvel
