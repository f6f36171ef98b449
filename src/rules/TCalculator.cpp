// The stat and experience formulas of the stat calculator (player state and game rules).
#include "rules/TCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rules/RuleActors.h"

namespace orvel {

// Turns levels, stats and experience into one another using the constants in formula_ and fixed
// exponents. The calc helpers do the arithmetic: powers are taken in long double, rounded to 64
// bits, added with overflow checks and narrowed at the end, so a result that does not fit throws
// instead of wrapping. Experience per level feeds the running totals, and the level look-ups walk
// up those totals until one exceeds the given amount. Level and total experience are cached by
// reborn state and level; the cubic curve is summed anew on each call.
TCalculator *Calculator = nullptr;

namespace calc {

// A negative base works with an integral exponent, which is multiplied out; with a fractional one
// the logarithm gives no real value and the call throws. Zero to a positive power leaves early,
// before a logarithm of 0 is needed.
long double Power(long double x, long double e)
{
	if (e == 0) return 1;
	if (x == 0 && e > 0) return 0;
	// Integral exponents multiply, so integer bases stay exact as the server's do; a huge
	// one from a data file falls back to the logarithm rather than loop for long.
	if (e == std::trunc(e) && std::fabs(e) <= 1024) {
		// A negative exponent multiplies first and inverts once at the end: 3 to the -2 is 1 / 9.
		long double r = 1;
		const long long n = static_cast<long long>(std::fabs(e));
		for (long long i = 0; i < n; ++i)
			r *= x;
		return e < 0 ? 1 / r : r;
	}
	const long double r = std::exp(e * std::log(x));
	if (std::isnan(r)) throw CalcRangeError("power without a real value");
	return r;
}

// Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
std::int64_t Round(long double x)
{
	// The default rounding mode is to nearest with ties to even, as the processor's.
	const long double r = std::nearbyint(x);
	// Written as a negated test so that NaN, which fails every comparison, also throws. The upper
	// bound is exclusive because 2^63 itself does not fit.
	if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L)) throw CalcRangeError("value out of range");
	return static_cast<std::int64_t>(r);
}

std::int64_t RoundHalfUp(long double x)
{
	const long double t = std::trunc(x);
	// 2.5 becomes 3 here, where Round alone gives 2. Round receives a whole number and adds just
	// the range check.
	return Round(x - t >= 0.5L ? std::ceil(x) : std::floor(x));
}

std::int64_t Add(std::int64_t a, std::int64_t b)
{
	std::int64_t r = 0;
	if (__builtin_add_overflow(a, b, &r)) throw CalcOverflowError("integer overflow");
	return r;
}

std::int64_t Mul(std::int64_t a, std::int64_t b)
{
	std::int64_t r = 0;
	if (__builtin_mul_overflow(a, b, &r)) throw CalcOverflowError("integer overflow");
	return r;
}

std::int32_t ToI32(std::int64_t v)
{
	if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
		throw CalcRangeError("value out of range");
	return static_cast<std::int32_t>(v);
}

std::uint32_t ToU32(std::int64_t v)
{
	if (v < 0 || v > std::numeric_limits<std::uint32_t>::max()) throw CalcRangeError("value out of range");
	return static_cast<std::uint32_t>(v);
}

} // namespace calc

namespace {

using calc::Add;
using calc::Power;
using calc::Round;

// The level term shared by the HP and SP maxima.
std::int64_t StatCore(
    std::int32_t level, std::uint16_t stat, double exponent, double product, double levelFactor, double statFactor)
{
	const long double l = level;
	const long double w = stat;
	// The three terms are rounded once, as a sum. Level 10 and stat 20 with exponent 1, product
	// 0.1, level factor 2 and stat factor 3 give 20 + 20 + 60 = 100.
	return Round(Power(l, exponent) * (w * static_cast<long double>(product))
	    + l * static_cast<long double>(levelFactor) + w * static_cast<long double>(statFactor));
}

std::uint16_t Word(const RuleHuman &c, int code) { return static_cast<std::uint16_t>(c.GetAttr(code)); }

constexpr std::uint32_t kRebornTotalCap = 3511547470u; // the reborn total of level 200
constexpr std::uint32_t kFirstTotalCap = 2073053607u;

} // namespace

std::int32_t TCalculator::CalcMaxHP(std::int32_t level, std::uint16_t con, std::int32_t bonus, std::uint16_t addend16,
    std::int32_t addend32, const RuleHuman *character) const
{
	const rFormulaRec &f = formula_;
	std::int64_t sum = StatCore(level, con, f.HpLevelExponent, f.HpProductFactor, f.HpLevelFactor, f.HpConFactor);
	sum = Add(sum, f.HpBase);
	sum = Add(sum, bonus);
	sum = Add(sum, addend16);
	sum = Add(sum, addend32);
	// The extra 300 needs the character itself; a null pointer leaves it out and the rest of the
	// sum is unchanged.
	if (character && character->GetAttr(attr::Job) == 8 && MeetsJobStatRule(*character)) sum = Add(sum, 300);
	return std::max<std::int32_t>(calc::ToI32(sum), 0);
}

std::int32_t TCalculator::MaxHP(const RuleHuman &c) const
{
	return CalcMaxHP(c.GetAttr(attr::TotalLevel), Word(c, attr::Con), c.GetAttr(attr::MaxHpBonus),
	    Word(c, attr::MaxHpAddend16), c.GetAttr(attr::MaxHpAddend32), &c);
}

// Unlike the HP maximum, a negative sum is returned as it is.
std::int32_t TCalculator::CalcMaxSP(
    std::int32_t level, std::uint16_t wis, std::int32_t bonus, std::uint16_t addend16) const
{
	const rFormulaRec &f = formula_;
	std::int64_t sum = StatCore(level, wis, f.SpLevelExponent, f.SpProductFactor, f.SpLevelFactor, f.SpWisFactor);
	sum = Add(sum, f.SpBase);
	sum = Add(sum, bonus);
	sum = Add(sum, addend16);
	return calc::ToI32(sum);
}

std::int32_t TCalculator::MaxSP(const RuleHuman &c) const
{
	return CalcMaxSP(
	    c.GetAttr(attr::TotalLevel), Word(c, attr::Wis), c.GetAttr(attr::MaxSpBonus), Word(c, attr::MaxSpAddend16));
}

std::uint32_t TCalculator::ExpOfLevel(std::uint8_t level, bool reborn) const
{
	// Filled on first request. A kept value does not follow a later change of formula_ unless the
	// cache is emptied.
	std::optional<std::uint32_t> &known = expOfLevel_[reborn ? 1 : 0][level];
	if (!known) known = LevelCurve(level, reborn);
	return *known;
}

std::uint32_t TCalculator::LevelCurve(std::uint8_t level, bool reborn) const
{
	const long double l = level;
	std::int64_t sum = 0;
	if (reborn && level <= 150) {
		// Each power is rounded before the addition; rounding the sum once could differ by 1.
		// Level 1 gives 1 + 60 + 1 = 62, level 2 gives 10 + 60 + 9 = 79.
		sum = Add(Add(Round(Power(l, 3.35L)), 60), Round(Power(l, 3.16L)));
	} else if (reborn && level <= 189) {
		sum = Add(Add(Add(Round(Power(l, 3.35L)), 6500), Round(Power(l, 3.16L))), Round(Power(l, 2.49L)));
	} else if (reborn) {
		sum = Add(Add(Round(Power(l, 3.38L)), Round(Power(l, 3.2L))), std::int64_t(level) * level * level);
	} else {
		// The two later exponents are the double values the server's table holds.
		const long double e = level < 90 ? static_cast<long double>(formula_.ExpExponent)
		    : level < 100                ? static_cast<long double>(3.3)
		                                 : static_cast<long double>(3.35);
		sum = Add(Round(Power(l, e)), formula_.ExpAddend);
	}
	return calc::ToU32(sum);
}

std::uint32_t TCalculator::TotalExpOfLevel(std::uint8_t level, bool reborn) const
{
	std::optional<std::uint32_t> &known = totalExpOfLevel_[reborn ? 1 : 0][level];
	if (known) return *known;
	std::uint64_t total = 0;
	std::uint32_t answer = 0;
	// The counter is an int because a byte would wrap at 255 and never end the loop. The total is
	// 64 bits wide so that passing the 32-bit limit can be seen; from that level on, the fixed cap
	// is the answer.
	for (int i = 1; i <= level; ++i) {
		total += ExpOfLevel(static_cast<std::uint8_t>(i), reborn);
		if (total > std::numeric_limits<std::uint32_t>::max()) {
			answer = reborn ? kRebornTotalCap : kFirstTotalCap;
			break;
		}
		answer = static_cast<std::uint32_t>(total);
	}
	known = answer;
	return answer;
}

// Finds the last level whose total is not above exp, testing from start + 1, so the result is
// never below start. Reborn totals are 62 and 141 for levels 1 and 2: from start 1, 140 gives 1
// and 141 gives 2.
std::int32_t TCalculator::LevelOfExp(std::uint32_t exp, bool reborn, std::uint8_t start) const
{
	const int cap = reborn ? 200 : 195;
	int l = start;
	for (;;) {
		++l;
		if (l > 255) throw CalcRangeError("level out of range");
		if (TotalExpOfLevel(static_cast<std::uint8_t>(l), reborn) > exp || l > cap) break;
	}
	return l - 1;
}

std::int32_t TCalculator::RankThreshold(std::uint8_t step) const
{
	// Steps 0, 1 and 2 give 5, 10 and 248.
	return calc::ToI32(Round(Power(step, 5.6L) * 5 + 5));
}

std::int32_t TCalculator::RankOfPoints(std::int32_t points, std::int32_t level) const
{
	// The level alone guarantees a rank: 2 from level 10 and 3 from level 20. With 0 points at
	// level 20 the sum 20 lies between 10 and 248, rank 2, and the floor lifts it to 3.
	const std::int32_t floor = std::min(level / 10 + 1, 3);
	const std::int32_t sum = calc::ToI32(Add(points, level));
	std::int32_t rank = 1;
	for (int s = 1; s <= 11; ++s) {
		if (RankThreshold(static_cast<std::uint8_t>(s - 1)) <= sum
		    && sum < RankThreshold(static_cast<std::uint8_t>(s))) {
			rank = s;
			break;
		}
	}
	// The loop leaves rank 1 both for sums below the first threshold and for those past the last;
	// this line corrects the latter.
	if (sum >= RankThreshold(11)) rank = 11;
	return std::max(floor, rank);
}

std::uint32_t TCalculator::CubeExpOfLevel(std::uint16_t level) const
{
	return calc::ToU32(Add(calc::Mul(calc::Mul(level, level), level), 20));
}

// Levels 1 to 3 give 21 + 28 + 47 = 96. A total past 32 bits throws, where TotalExpOfLevel falls
// back to a cap.
std::uint32_t TCalculator::CubeExpTotal(std::uint16_t level) const
{
	std::int64_t total = 0;
	for (int l = 1; l <= level; ++l) {
		total = Add(total, CubeExpOfLevel(static_cast<std::uint16_t>(l)));
		if (total > std::numeric_limits<std::uint32_t>::max()) throw CalcOverflowError("integer overflow");
	}
	return static_cast<std::uint32_t>(total);
}

std::int32_t TCalculator::LevelOfCubeExp(std::uint32_t amount, std::uint16_t start) const
{
	int l = start;
	do {
		++l;
		if (l > 65535) throw CalcRangeError("level out of range");
	} while (!(CubeExpTotal(static_cast<std::uint16_t>(l)) > amount || l >= 201));
	return l - 1;
}

std::int32_t TCalculator::RootCurve(std::int32_t value) const
{
	try {
		// Value 0 gives 3, 1 gives 4 and 100 gives 6.
		return std::max<std::int32_t>(3, calc::ToI32(Add(3, Round(Power(value, 0.22L) * 1.0L))));
	} catch (const std::exception &) {
		return 3;
	}
}

std::int32_t TCalculator::ScaleByLevel(std::int32_t base, std::int32_t level, double factor, double exponent) const
{
	// Below level 1 the base comes back without the factor; at level 1 the factor already applies.
	if (level < 1) return base;
	return calc::ToI32(
	    Round(Power(level, exponent) * (static_cast<long double>(base) * static_cast<long double>(factor))));
}

std::int32_t TCalculator::SkillGradeExp(std::uint8_t grade) const
{
	// Grade 1 is set apart because the formula would be negative there. Grade 2 gives 40 and grade
	// 3 gives 1292, so the total of grade 3 is 1332.
	if (grade == 1) return 0;
	return calc::ToI32(Round(Power(grade, 6.2L) * 1.5L - 70));
}

std::int32_t TCalculator::SkillGradeExpTotal(std::uint8_t grade) const
{
	std::int32_t total = 0;
	for (int g = 1; g <= grade; ++g)
		total = calc::ToI32(Add(total, SkillGradeExp(static_cast<std::uint8_t>(g))));
	return total;
}

std::int32_t TCalculator::Fibonacci(std::int32_t n) const
{
	// The same values as the plain recursion, without its exponential time.
	std::int32_t a = 1;
	std::int32_t b = 1;
	// For n of 1 or less the loop does not run and the result is 1; n = 2, 3, 4 give 2, 3, 5. From
	// n = 46 the value exceeds 32 bits and throws.
	for (std::int32_t i = 2; i <= n; ++i) {
		const std::int32_t c = calc::ToI32(Add(a, b));
		a = b;
		b = c;
	}
	return b;
}

bool TCalculator::MeetsJobStatRule(const RuleHuman &c) const
{
	// Held as int so that adding 100 or 150 to a 16-bit stat cannot wrap.
	const int in = Word(c, attr::Int), st = Word(c, attr::Str), co = Word(c, attr::Con), ag = Word(c, attr::Agi),
	          wi = Word(c, attr::Wis);
	switch (c.GetAttr(attr::Job)) {
	case 7:
		return st >= co + 100 && st >= in + 100 && st >= wi + 100 && st >= ag + 100;
	case 8:
		// Two stats count together here: con 120 and wis 130 make 250, so str, int and agi may be
		// at most 100 each. CalcMaxHP grants its bonus on this case.
		return co + wi >= st + 150 && co + wi >= in + 150 && co + wi >= ag + 150;
	case 9:
		return in >= st + 100 && in >= co + 100 && in >= wi + 100 && in >= ag + 100;
	case 10:
		return ag >= st + 100 && ag >= co + 100 && ag >= in + 100 && ag >= wi + 100;
	default:
		return false;
	}
}

} // namespace orvel
