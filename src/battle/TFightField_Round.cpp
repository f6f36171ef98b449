// The round reset before a round's results play, the screen veil of a darkening skill, and
// the per-frame passes of the running performances: their lights and their reactions'
// lights below and above the fighters, the statuses' motions, the after-images, their due
// sounds and the hit numbers.
#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "battle/Fivra_BattleGround.h"
#include "battle/Fivra_Light.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/PerformanceHooks.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TZello_Skill.h"
#include "rules/InterfaceHooks.h"

namespace orvel {

namespace {

bool RoundKeepsSkill(std::uint16_t S) { return S == 60001 || S == 60002 || S == 60047; }

const TZello_Skill *RunningPerformance(TFightField &F, std::int32_t Slot)
{
	if (F.Actions == nullptr) return nullptr;
	const TAttack *a = F.Actions->Action(Slot);
	const SkillPerformance *any = a != nullptr ? a->Performance() : nullptr;
	// The skill class is final: its type compared is the cast, without the walk of a dynamic_cast.
	static_assert(std::is_final_v<TZello_Skill>);
	const auto *p = any != nullptr && typeid(*any) == typeid(TZello_Skill) ? static_cast<const TZello_Skill *>(any) : nullptr;
	return p != nullptr && p->Active() && p->SkillId() != 0 ? p : nullptr;
}

void DrawLight(Fivra_TLight &L, std::int32_t Lift = 0)
{
	if (L.DrawMode == 5 || L.DrawMode == 6) {
		// A light made of sub-lights: its running sub-lights are drawn whether or not it runs.
		for (std::size_t k = 1; k < L.Children.size() && static_cast<std::int32_t>(k) <= L.ChildCount; ++k)
			if (L.Children[k] != nullptr && L.Children[k]->State == 1) L.Children[k]->Draw(Lift);
		return;
	}
	if (L.State == 1) L.Draw(Lift);
}

// The lights of the draw-list positions From..To of a performance's motion, raised with the
// fighter's cell; numbers outside 1..11 and positions past the list are passed over.
void DrawLightRange(TFightHum &F, const TSkillMotionRec &M, std::int32_t From, std::int32_t To)
{
	const std::int32_t lift = F.CellLift();
	const std::int32_t last = std::min<std::int32_t>(To, static_cast<std::int32_t>(M.EffectDrawOrder.size()) - 1);
	for (std::int32_t n = std::max(From, 1); n <= last; ++n) {
		const std::uint8_t light = M.EffectDrawOrder[static_cast<std::size_t>(n)];
		if (light < 1 || light > 11 || light >= F.MotionSets[0]->Lights.size()) continue;
		Fivra_TLight &L = *F.MotionSets[0]->Lights[light];
		if (L.State == 1 && (L.PicBaseName == "S60000" || L.PicBaseName == "S60001")) {
			if (F.CutInOn != 0) {
				ShowMainInterface(2, false);
				F.DrawCutIn(L);
			}
			continue;
		}
		DrawLight(L, lift);
	}
}

// The reaction lights of the draw-list positions From..To of the linked motion, from the
// fighter's second set: running ones only, no cut-in names.
void DrawReactionRange(TFightHum &F, const TSkillMotionRec &M, std::int32_t From, std::int32_t To)
{
	const std::int32_t last = std::min<std::int32_t>(To, static_cast<std::int32_t>(M.EffectDrawOrder.size()) - 1);
	for (std::int32_t n = std::max(From, 1); n <= last; ++n) {
		const std::uint8_t light = M.EffectDrawOrder[static_cast<std::size_t>(n)];
		if (light < 1 || light >= F.MotionSets[1]->Lights.size()) continue;
		Fivra_TLight &L = *F.MotionSets[1]->Lights[light];
		if (L.State == 1) DrawLight(L, F.CellLift());
	}
}

// Fighters hit by a running performance with a linked motion draw that motion's lights;
// a linked motion number without a record ends the pass.
template <class Range> void DrawReactionPass(TFightField &Field, Range range)
{
	for (std::int32_t s = Field.NextActiveSlot(0); s < FieldSlots; s = Field.NextActiveSlot(s)) {
		TFightHum &f = Field.Fighter(s);
		if (f.AttackBusy == 0 || f.BeingHit == 0) continue;
		const TZello_Skill *p = RunningPerformance(Field, f.ReactionSource);
		if (p == nullptr || p->LinkedMotionId == 0) continue;
		if (p->LinkedMotion() == nullptr) return;
		const auto [from, to] = range(*p);
		DrawReactionRange(f, *p->LinkedMotion(), from, to);
	}
}

} // namespace

void TFightField::DrawReactionLightsBelow()
{
	DrawReactionPass(*this, [](const TZello_Skill &p) { return std::pair<std::int32_t, std::int32_t>(1, p.LayerPosition() - 1); });
}

void TFightField::DrawReactionLightsAbove()
{
	DrawReactionPass(*this, [](const TZello_Skill &p) {
		return std::pair<std::int32_t, std::int32_t>(p.LayerPosition() + 1, p.LinkedMotion()->EffectCount + 1);
	});
}

void TFightField::DrawStatusMotions()
{
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s))
		Fighter(s).DrawStatusMotions();
}

void TFightField::DrawAfterImages()
{
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s)) {
		TFightHum &f = Fighter(s);
		if (f.ActionBusy != 0 && RunningPerformance(*this, s) != nullptr) f.DrawAfterImages();
	}
}

bool TFightField::NewRound()
{
	if (Fivra_BattleGround != nullptr) Fivra_BattleGround->ResetScript();
	BattleCloseUp().Rect = { 0, 0, FieldViewW, FieldViewH };
	ShakeOn = 0;
	ShakeOffset = { 0, 0 };
	DarkenOn = 0;
	Brightness = 255;
	BannerOn = 0;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		TFightHum &f = Fighter(s);
		if (f.Active == 0) continue;
		// A fighter with revivals left (attribute 25, its HP) no longer lies for good.
		if (f.GetAttr(25) > 0) f.DeadPose = 0;
		if (f.DeadPose != 0) f.SetOutPose();
		if (Actions != nullptr)
			if (const TAttack *a = Actions->Action(s); a != nullptr && a->Performance() != nullptr) {
				const std::uint16_t k = a->Performance()->SkillId();
				if (k == 60041 || k == 60040 || RoundKeepsSkill(k)) continue;
			}
		if (f.Felled != 0) {
			f.Hp = 0;
			f.Felled = 0;
		}
		if (f.AnimState == 9) f.AnimState = 0;
		f.ChosenSkill = 0;
		f.ChosenItem = 0;
		for (std::size_t set = 0; set < 2; ++set) {
			f.MotionSets[set]->Motion.Reset();
			f.MotionSets[set]->Sound.Clear();
			// The round's lights start over; those of the action set know their fighter.
			for (auto &light : f.MotionSets[set]->Lights)
				light.Renew(set == 0 ? static_cast<std::uint8_t>(s) : 0);
		}
		f.BannerName.clear();
		f.FirstActor = f.ActionBusy = f.AttackBusy = f.BeingHit = f.HitPending = 0;
		f.MissedBy.fill(0);
		if (f.HitHpTotal != 0 && f.TimedHitFlag != 0 && f.BarHpTo != -1 && f.BarHpTo != f.Hp) {
			const std::int32_t d = f.BarHpTo - f.Hp;
			f.ApplyAmount(25, d > 0 ? 0 : 1, d > 0 ? d : -d);
		}
		if (f.HitSpTotal != 0 && f.TimedHitFlag != 0 && f.BarSpTo != -1 && f.BarSpTo != f.Sp) {
			const std::int32_t d = f.BarSpTo - f.Sp;
			f.ApplyAmount(26, d > 0 ? 0 : 1, d > 0 ? d : -d);
		}
		f.BarHpTo = f.BarSpTo = -1;
		f.TimedHitFlag = 0;
		f.HitHpTotal = f.PreHitHp = 0;
		f.HitSpTotal = f.PreHitSp = 0;
		f.ClearHitMoments();
		// A walk stopped short by its move points ends with the round.
		if (f.Walking != 0 && f.RouteCellsLeft > 1) {
			f.StepWalk(true);
			if (FightField != this) return false;
			if (&Fighter(s) != &f) continue;
		}
		if (const rFightCell *c = Cell(f.CellX, f.CellY)) {
			f.PosX = f.TargetX = c->CenterX;
			f.PosY = f.TargetY = c->CenterY;
		}
		f.SetIdlePose();
		if (Actions != nullptr) Actions->Clear(s);
		if (ViewOnly()) f.SetMotion(f.Side == 1 ? 2 : f.Side == 2 ? 6 : f.Motion);
	}
	return true;
}

void TFightField::PutOnCell(TFightHum &F) const
{
	if (const rFightCell *c = Cell(F.CellX, F.CellY)) {
		F.PosX = c->CenterX;
		F.PosY = c->CenterY;
	}
}

void TFightField::KeepIdleFightersOnCells()
{
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s)) {
		const TFightHum &a = Fighter(s);
		if (a.FirstActor == 0 || a.ActionBusy == 0) continue;
		const TZello_Skill *p = RunningPerformance(*this, s);
		if (p == nullptr || p->Phase() <= 1) continue;
		for (std::int32_t t = NextActiveSlot(0); t < FieldSlots; t = NextActiveSlot(t)) {
			TFightHum &f = Fighter(t);
			if (f.ActionBusy != 0 || f.BeingHit != 0 || (f.Side != 1 && f.Side != 2 && f.Side != 4)) continue;
			PutOnCell(f);
		}
	}
}

void TFightField::DrawVeil()
{
	if (DarkenOn != 0) host_.DimScreen(static_cast<std::uint8_t>(255 - Brightness));
}

void TFightField::DrawActionLightsBelow()
{
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s)) {
		TFightHum &f = Fighter(s);
		const TZello_Skill *p = RunningPerformance(*this, s);
		if (p == nullptr) continue;
		if (p->Motion() == nullptr) return; // a skill without its motion ends the pass
		DrawLightRange(f, *p->Motion(), 1, p->LayerPosition() - 1);
	}
}

void TFightField::DrawActionLightsAbove()
{
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s)) {
		TFightHum &f = Fighter(s);
		const TZello_Skill *p = RunningPerformance(*this, s);
		if (p == nullptr) continue;
		if (f.ReboundPlaying != 0) {
			// The hit back's lights: plain ones only, and no rebound record ends the pass.
			const TSkillMotionRec *r = Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->Find(60011) : nullptr;
			if (r == nullptr) return;
			const std::int32_t last = std::min<std::int32_t>(r->EffectCount + 1, static_cast<std::int32_t>(r->EffectDrawOrder.size()) - 1);
			for (std::int32_t n = std::max(p->LayerPosition() + 1, 1); n <= last; ++n) {
				const std::uint8_t light = r->EffectDrawOrder[static_cast<std::size_t>(n)];
				if (light >= 1 && light < f.MotionSets[0]->Lights.size() && f.MotionSets[0]->Lights[light]->State == 1)
					f.MotionSets[0]->Lights[light]->Draw(f.CellLift());
			}
			continue;
		}
		if (p->Motion() == nullptr) continue;
		DrawLightRange(f, *p->Motion(), p->LayerPosition() + 1, p->Motion()->EffectCount + 1);
	}
}

void TFightField::PlayDueActionSounds()
{
	if (Performance().EffectSoundsOn && !Performance().EffectSoundsOn()) return;
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s))
		if (RunningPerformance(*this, s) != nullptr) Fighter(s).MotionSets[0]->Sound.PlayDue();
}

void TFightField::PlayDueReactionSounds()
{
	if (Performance().EffectSoundsOn && !Performance().EffectSoundsOn()) return;
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s)) {
		TFightHum &f = Fighter(s);
		if (f.AttackBusy == 0 || f.BeingHit == 0) continue;
		const TZello_Skill *p = RunningPerformance(*this, f.ReactionSource);
		if (p != nullptr && p->Phase() != 1) f.MotionSets[1]->Sound.PlayDue();
	}
}

} // namespace orvel
