// The hit numbers of a performance over a fighter: each due hit's damage and SP number
// rising and shrinking beside it. Also the performance hooks and the close-up view.
#include <algorithm>

#include "battle/Fivra_MotionSkill.h"
#include "battle/PerformanceHooks.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"

namespace orvel {

PerformanceHooks &Performance()
{
	static PerformanceHooks hooks;
	return hooks;
}

CloseUpView &BattleCloseUp()
{
	static CloseUpView view;
	return view;
}

namespace {

std::uint16_t HitScale(std::int32_t F, std::uint8_t Mode)
{
	if (F < 50) return 100;
	const std::int32_t floor = Mode == 2 ? 60 : 70;
	return static_cast<std::uint16_t>(std::max(100 - (F - 50) * 80 / 100, floor));
}

std::uint8_t DigitStyle(const TFightHum &F, std::int32_t Damage)
{
	const bool flagged = std::any_of(F.HitFlags.begin(), F.HitFlags.end(), [](std::uint8_t v) { return v != 0; });
	if (!flagged) return 0;
	return Damage > 999 ? 3 : Damage >= 100 ? 2 : Damage >= 1 ? 1 : 0;
}

} // namespace

void TFightHum::DrawActionNumbers()
{
	if (Active == 0 || FightField == nullptr || !Performance().DrawHitNumber) return;
	// Only the sides whose numbers spread left and right draw them.
	if (Side != 1 && Side != 2 && Side != 4) return;
	const TSkillMotionRec *m = nullptr;
	if (Fivra_MotionSkill != nullptr && HitMotionIndex > 0
	    && HitMotionIndex < static_cast<std::int32_t>(Fivra_MotionSkill->Records.size()))
		m = &Fivra_MotionSkill->Records[static_cast<std::size_t>(HitMotionIndex)];
	const std::uint8_t mode = m != nullptr ? m->DamageSplitMode : 0;
	std::int32_t count = m != nullptr ? std::min<std::int32_t>(m->DamageHitCount, 10) : 1;
	if (mode == 0) {
		// One number for the whole hit: the later parts join hit 1 once, being due from now on.
		for (std::size_t k = 2; k < kHitMoments; ++k)
			if (HitState[k] == 0 && HitHp[k] != 0) {
				HitHp[1] += HitHp[k];
				HitState[k] = 1;
			}
		count = 1;
	}
	// A straight-rise number of a single hit stays small for all of its rise.
	const auto scale = [mode](std::uint8_t Mark, std::int32_t Frame) {
		return mode == 0 && Mark != 0 ? std::uint16_t { 70 } : HitScale(Frame, mode == 0 ? 1 : mode);
	};
	const std::int32_t viewX = FightField->ScrollX;
	for (std::int32_t k = 1; k <= std::max(count, 1); ++k) {
		const std::size_t i = static_cast<std::size_t>(k);
		if (HitState[i] == 2) {
			HitHp[i] = 0;
			HitSp[i] = 0;
			HitHpPos[i] = HitSpPos[i] = {};
			HitHpStep[i] = HitSpStep[i] = HitHpRise[i] = HitSpRise[i] = HitHpOffsetY[i] = HitSpOffsetY[i] = 0;
			HitApplied[i] = 0;
			HitState[i] = 0;
			continue;
		}
		if (HitApplied[i] == 0 || HitState[i] != 1) continue;
		AdvanceHpNumber(i);
		AdvanceSpNumber(i);
		const bool plus = (Side == 2) == (k % 2 == 0);
		const auto place = [&](std::int32_t View, NumberPoint Pos, std::int32_t Step) {
			const std::int32_t spread = plus ? Step : -Step;
			return ScrollOffsetX() + (View - viewX) + Pos.X + spread + spread * k / 2;
		};
		const std::int32_t hpFrame = HitHpMark[i] == 0 ? HitHpStep[i] : HitHpRise[i];
		const std::int32_t spFrame = HitSpMark[i] == 0 ? HitSpStep[i] : HitSpRise[i];
		if (HitHp[i] != 0 && hpFrame >= 20) {
			const std::int32_t x = place(HitHpView[i], HitHpPos[i], HitHpStep[i]);
			const std::int32_t y = LiftY() + (HitHpMark[i] == 0 ? HitHpOffsetY[i] : HitHpPos[i].Y);
			Performance().DrawHitNumber(x, y, HitHp[i], "Num_YellowRed10_2", DigitStyle(*this, HitHp[i]),
			    scale(HitHpMark[i], hpFrame));
		}
		if (HitSp[i] != 0 && spFrame >= 20) {
			const std::int32_t x = place(HitSpView[i], HitSpPos[i], HitSpStep[i]);
			const std::int32_t y = LiftY() + (HitSpMark[i] == 0 ? HitSpOffsetY[i] : HitSpPos[i].Y);
			Performance().DrawHitNumber(x, y, HitSp[i], "Num_Blue10_1", 0, scale(HitSpMark[i], spFrame));
		}
	}
}

} // namespace orvel
