// The stat calculator `TCalculator` (player state and game rules): maximum HP and SP,
// the EXP of levels, the work-level curve, skill grades, military rank and the small
// curves of battle routines and buildings, computed in extended precision exactly as
// the server computes them, and the equipment bonus totals of a character. Stateless
// apart from the formula record it copies at creation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "data/TFormula.h"
#include "data/TableServices.h"

namespace orvel {

class RuleHuman;

// A sum or product left its 64-bit intermediate.
class CalcOverflowError : public std::overflow_error {
public:
	using std::overflow_error::overflow_error;
};
// A result does not fit its result type, or a power has no real value.
class CalcRangeError : public std::range_error {
public:
	using std::range_error::range_error;
};

namespace calc {
// x raised to e: 1 for e = 0, 0 for x = 0 and e > 0, repeated multiplication for an
// integral e, else exp(e ln x); CalcRangeError when that has no real value.
long double Power(long double x, long double e);
// Nearest integer, ties to even; CalcRangeError outside 64 bits or for NaN.
std::int64_t Round(long double x);
// Ceil when the fraction is at least one half, else Floor (a negative value rounds down).
std::int64_t RoundHalfUp(long double x);
std::int64_t Add(std::int64_t a, std::int64_t b);
std::int64_t Mul(std::int64_t a, std::int64_t b);
std::int32_t ToI32(std::int64_t v);
std::uint32_t ToU32(std::int64_t v);
} // namespace calc

class TCalculator final : public TableCalculator {
public:
	explicit TCalculator(const rFormulaRec &formula)
	    : formula_(formula)
	{
	}

	std::int32_t MaxHP(const RuleHuman &character) const;
	std::int32_t CalcMaxHP(std::int32_t level, std::uint16_t con, std::int32_t bonus, std::uint16_t addend16,
	    std::int32_t addend32, const RuleHuman *character) const;
	std::int32_t MaxSP(const RuleHuman &character) const;
	std::int32_t CalcMaxSP(std::int32_t level, std::uint16_t wis, std::int32_t bonus, std::uint16_t addend16) const;

	std::uint32_t ExpOfLevel(std::uint8_t level, bool reborn) const;
	// The running total past 32 bits answers the total of level 200 (reborn) or
	// 2,073,053,607.
	std::uint32_t TotalExpOfLevel(std::uint8_t level, bool reborn) const;
	// Highest level above start, at most 195 (200 reborn), whose total does not pass exp.
	std::int32_t LevelOfExp(std::uint32_t exp, bool reborn, std::uint8_t start) const;

	std::int32_t RankThreshold(std::uint8_t step) const;
	// Rank 1..11; a sum above the last band answers 11.
	std::int32_t RankOfPoints(std::int32_t points, std::int32_t level) const;

	std::uint32_t CubeExpOfLevel(std::uint16_t level) const;
	std::uint32_t CubeExpTotal(std::uint16_t level) const;
	std::int32_t LevelOfCubeExp(std::uint32_t amount, std::uint16_t start) const;

	// At least 3; any arithmetic error answers 3.
	std::int32_t RootCurve(std::int32_t value) const;
	std::int32_t ScaleByLevel(std::int32_t base, std::int32_t level, double factor, double exponent) const override;
	std::int32_t SkillGradeExp(std::uint8_t grade) const;
	std::int32_t SkillGradeExpTotal(std::uint8_t grade) const;
	std::int32_t Fibonacci(std::int32_t n) const;
	double SkillGradeFactor(int grade) const override { return Fibonacci(grade); }
	bool MeetsJobStatRule(const RuleHuman &character) const;

	// The seven equipment bonus values recomputed from what a character wears (the outfit
	// window's preview copy); always 0.
	std::int32_t EquipSetTotals(RuleHuman &character, bool apply, bool withExtraSlots) const;
	bool ExtraSlotTotals(RuleHuman &character, bool apply) const;
	void ResetEquipBonuses(RuleHuman *character) const;
	std::int32_t JobEquipBonus(std::uint16_t itemId, int effect, const RuleHuman &character, std::int32_t amount) const;
	// Grows with the local player's total level (0) or the level of its partner 1..10.
	std::int32_t LevelBonus(int partner) const;

	// The same for a partner (kinds 4, 14, 24): its own set rules, no job bonus, and the
	// amplifiers of its bond with the local player and of its mount and lives; always 0.
	std::int32_t PartnerEquipSetTotals(RuleHuman &partner, bool apply, bool withExtraSlots) const;
	bool PartnerExtraSlotTotals(RuleHuman &partner, bool apply) const;
	// The partner-item amplifiers of an amount: 0 when the partner wears no item of its kind.
	std::int32_t StatCalculatorBonus(const RuleHuman &partner, std::int32_t amount) const;
	std::int32_t PartnerItem25117Bonus(const RuleHuman &partner, std::int32_t amount) const;
	std::int32_t PartnerItem25119Bonus(const RuleHuman &partner, std::int32_t amount) const;
	// The mount amplifiers of an amount with divisor 1 or 2: 0 without the booster worn.
	std::int32_t MountBoost25165(const RuleHuman &partner, std::int32_t amount, int divisor) const;
	std::int32_t MountBoost25164(const RuleHuman &partner, std::int32_t amount, int divisor) const;
	std::int32_t MountBoost25163(const RuleHuman &partner, std::int32_t amount, int divisor) const;
	// 1 or 2 for the two mount families in look slot 6, else 0.
	int PartnerMountTier(const RuleHuman &partner) const;

	const rFormulaRec &Formula() const { return formula_; }

private:
	rFormulaRec formula_;
	// The level curves by level, worked out once each: the formula never changes, and the
	// status windows ask for a level's need and total every frame.
	mutable std::array<std::array<std::optional<std::uint32_t>, 256>, 2> expOfLevel_ {}, totalExpOfLevel_ {};
	std::uint32_t LevelCurve(std::uint8_t level, bool reborn) const;
};

// The program's one calculator, made at start-up after the data tables; nullptr before.
extern TCalculator *Calculator;

// The experience an item worth Percent of a level gives a partner of that experience and
// level (at least 1), and whether the partner then stays at or below the player's total
// level: the item use's "Can't exceed your LV".
std::uint32_t PartnerExpItemGain(const TCalculator &Calc, std::int32_t Percent, std::uint32_t PartnerExp,
    std::uint8_t PartnerLevel);
bool PartnerExpFits(const TCalculator &Calc, std::uint8_t PlayerLevel, std::uint8_t PlayerRebirths,
    std::uint32_t Gain, std::uint32_t PartnerExp, std::uint8_t PartnerLevel);

} // namespace orvel
