// Stat calculator: the golden EXP, rank, work-level and skill-grade values, the HP and
// SP maxima with the job bonus, and the typed errors instead of wrapping.
#include <cmath>

#include <gtest/gtest.h>

#include "rules/RulesTestKit.h"
#include "rules/TCalculator.h"

namespace orvel {
namespace {

// Pins the numbers a calculator derives from one sample formula record. The fixture builds a new
// calculator from that record for each test, so curves worked out in one test cannot colour
// another. Experience tests go from the step of one level to running totals and back from a total
// to a level, and the partner rules build on those totals. HP, SP and job rules read their inputs
// from a fake character's attributes.
rFormulaRec SampleFormula()
{
	rFormulaRec f;
	f.ExpExponent = 3.0;
	f.ExpAddend = 10;
	f.HpLevelFactor = 10;
	f.HpProductFactor = 0.5;
	// An exponent of 1 keeps the level terms linear, so the HP and SP sums below can be checked by
	// hand.
	f.HpLevelExponent = 1.0;
	f.HpConFactor = 2;
	f.HpBase = 100;
	f.SpLevelFactor = 5;
	f.SpProductFactor = 0.25;
	f.SpLevelExponent = 1.0;
	f.SpWisFactor = 1;
	f.SpBase = 50;
	return f;
}

class CalculatorTest : public ::testing::Test {
protected:
	TCalculator calc { SampleFormula() };
};

TEST_F(CalculatorTest, RebornExpOfOneLevelAtTheBandEdges)
{
	// 150 and 151 sit on either side of a band edge, where a wrong comparison would pick the
	// neighbouring curve.
	const std::pair<int, std::uint32_t> cases[]
	    = { { 1, 62 }, { 150, 27018266 }, { 151, 27889621 }, { 190, 76819731 }, { 200, 90990724 } };
	for (auto [level, exp] : cases)
		EXPECT_EQ(calc.ExpOfLevel(static_cast<std::uint8_t>(level), true), exp) << level;
}

TEST_F(CalculatorTest, RebornTotals)
{
	// A total includes the step of its own level: level 1 totals its own 62, and 141 at level 2
	// means a step of 79.
	const std::pair<int, std::uint32_t> cases[] = { { 0, 0 }, { 1, 62 }, { 2, 141 }, { 10, 11164 }, { 100, 169014997 },
		{ 150, 957079667 }, { 195, 3071353761u }, { 200, 3511547470u } };
	for (auto [level, total] : cases)
		EXPECT_EQ(calc.TotalExpOfLevel(static_cast<std::uint8_t>(level), true), total) << level;
}

TEST_F(CalculatorTest, TotalsPast32BitsAnswerTheirFixedValue)
{
	// Level 255 answers the same total as level 200 rather than a sum that has wrapped.
	EXPECT_EQ(calc.TotalExpOfLevel(255, true), 3511547470u);
	// Level 255 first-career: 255^3.35 alone keeps each level small, so the sum passes the limit late.
	rFormulaRec f = SampleFormula();
	// The addend counts once per level, so 255 levels add 25,500,000,000 on their own, far past
	// the 4,294,967,295 that 32 bits hold.
	f.ExpAddend = 100000000;
	TCalculator big { f };
	EXPECT_EQ(big.TotalExpOfLevel(255, false), 2073053607u);
}

TEST_F(CalculatorTest, FirstCareerExpUsesTheRecordBelow90AndTheFixedExponentsAbove)
{
	EXPECT_EQ(calc.ExpOfLevel(2, false), 8u + 10u); // 2^3.0 from the record, plus the addend
	EXPECT_EQ(calc.ExpOfLevel(89, false), 89u * 89u * 89u + 10u);
	// The cast widens the double 3.3 with its rounding error kept; writing 3.3L would be a
	// slightly different exponent and could shift the rounded result.
	const auto l90
	    = static_cast<std::uint32_t>(std::nearbyint(std::exp(static_cast<long double>(3.3) * std::log(90.0L))));
	EXPECT_EQ(calc.ExpOfLevel(90, false), l90 + 10u);
	const auto l100
	    = static_cast<std::uint32_t>(std::nearbyint(std::exp(static_cast<long double>(3.35) * std::log(100.0L))));
	EXPECT_EQ(calc.ExpOfLevel(100, false), l100 + 10u);
}

TEST_F(CalculatorTest, RepeatedAndInterleavedAsksGiveTheFirstAnswers)
{
	// The curves are worked out once per level and career: asking again, in another order
	// or for the other career, answers what a calculator asked once does.
	struct Ask {
		bool total;
		std::uint8_t level;
		bool reborn;
	};
	const Ask asks[] = { { true, 200, true }, { false, 150, true }, { true, 10, false }, { false, 10, true },
		{ true, 10, true }, { true, 255, false }, { false, 90, false }, { true, 0, true }, { true, 200, false } };
	// The second round asks a calculator that has already answered everything, while the reference
	// is built anew for each ask and has no earlier answers to lean on.
	for (int round = 0; round < 2; ++round)
		for (const Ask &a : asks) {
			const TCalculator fresh { SampleFormula() };
			const std::uint32_t expected
			    = a.total ? fresh.TotalExpOfLevel(a.level, a.reborn) : fresh.ExpOfLevel(a.level, a.reborn);
			const std::uint32_t got = a.total ? calc.TotalExpOfLevel(a.level, a.reborn) : calc.ExpOfLevel(a.level, a.reborn);
			EXPECT_EQ(got, expected) << round << (a.total ? " total " : " level ") << int(a.level) << " " << a.reborn;
		}
}

TEST_F(CalculatorTest, LevelOfExp)
{
	// A level is reached at exactly its total: 3,511,547,470 gives 200, and one less gives 199.
	EXPECT_EQ(calc.LevelOfExp(3511547470u, true, 1), 200);
	EXPECT_EQ(calc.LevelOfExp(3511547469u, true, 1), 199);
	EXPECT_EQ(calc.LevelOfExp(0, true, 1), 1);
	EXPECT_EQ(calc.LevelOfExp(4294967295u, true, 200), 200);
	// The last argument is the level to start from, and the answer does not drop below it even
	// with no experience.
	EXPECT_EQ(calc.LevelOfExp(0, true, 200), 200);
	// The largest 32-bit value still stops at 195 in the first career, against 200 for the reborn
	// one.
	EXPECT_EQ(calc.LevelOfExp(4294967295u, false, 1), 195);
	EXPECT_EQ(calc.LevelOfExp(141, true, 0), 2);
	EXPECT_EQ(calc.LevelOfExp(140, true, 0), 1);
	EXPECT_THROW(calc.LevelOfExp(0, true, 255), CalcRangeError);
}

// Level 9 starts at 2,115 experience and level 10 at 3,125 (a step of 1,010).
TEST_F(CalculatorTest, PartnerExpItemGainIsAShareOfTheNextLevelsStep)
{
	struct Case {
		std::int32_t percent;
		std::uint32_t exp;
		std::uint32_t gain;
	} cases[] = { { 50, 2115, 505 }, { 50, 2620, 505 }, { 100, 2115, 1010 }, { 0, 2620, 1 }, { -30, 2620, 1 } };
	for (const Case &c : cases)
		EXPECT_EQ(PartnerExpItemGain(calc, c.percent, c.exp, 9), c.gain) << c.percent << " " << c.exp;
	EXPECT_GE(PartnerExpItemGain(calc, 100, 0, 255), 1U); // no next level to share
}

TEST_F(CalculatorTest, PartnerExpFitsBelowThePlayersTotalLevel)
{
	struct Case {
		const char *what;
		std::uint8_t playerLevel, rebirths;
		std::uint32_t gain, exp;
		std::uint8_t partnerLevel;
		// Experience after the gain must stay below the start of the level after the player's. For
		// level 9 that is 3,125: 2,115 + 505 = 2,620 fits, 2,115 + 1,010 = 3,125 does not. From
		// level 8, 1,376 + 2,000 = 3,376 passes it too. The last case would wrap to 2,114 in
		// 32-bit arithmetic and wrongly seem to fit.
		bool fits;
	} cases[] = {
		{ "same level, stays below the next", 9, 0, 505, 2115, 9, true },
		{ "same level, reaches the next", 9, 0, 1010, 2115, 9, false },
		{ "above the player", 9, 0, 1, 3125, 10, false },
		{ "below, would pass the player", 9, 0, 2000, 1376, 8, false },
		{ "below, stays below", 9, 0, 700, 1376, 8, true },
		{ "a rebirth raises the total level", 9, 1, 2000, 3125, 10, true },
		{ "a gain past 32 bits stays within", 9, 0, 0xFFFFFFFF, 2115, 9, false },
	};
	for (const Case &c : cases)
		EXPECT_EQ(PartnerExpFits(calc, c.playerLevel, c.rebirths, c.gain, c.exp, c.partnerLevel), c.fits) << c.what;
}

TEST_F(CalculatorTest, RankThresholdsAndRanks)
{
	const std::int32_t thresholds[]
	    = { 5, 10, 248, 2354, 11768, 41044, 113929, 270102, 570529, 1103392, 1990541, 3394452 };
	for (int s = 0; s <= 11; ++s)
		EXPECT_EQ(calc.RankThreshold(static_cast<std::uint8_t>(s)), thresholds[s]) << s;
	struct Case {
		std::int32_t points, level, rank;
	};
	// With no level, the rank is one more than the index of the highest threshold reached: 10 is
	// index 1, so rank 2, and 2,354 is index 3, so rank 4. Ranks stay within 1 to 11, even for
	// negative points or the last threshold. Level counts too: 25 lifts 0 points to rank 3.
	const Case cases[] = { { 0, 25, 3 }, { 300, 5, 3 }, { 0, 0, 1 }, { 9, 0, 1 }, { 10, 0, 2 }, { 3394451, 0, 11 },
		{ 3394452, 0, 11 }, { 2147483000, 0, 11 }, { -50, 0, 1 }, { 2354, 0, 4 } };
	for (const Case &c : cases)
		EXPECT_EQ(calc.RankOfPoints(c.points, c.level), c.rank) << c.points << " " << c.level;
	// Level 1 on top of the largest 32-bit points cannot be held, so the call throws instead of
	// wrapping into a low rank.
	EXPECT_THROW(calc.RankOfPoints(2147483647, 1), CalcRangeError);
}

TEST_F(CalculatorTest, WorkLevelCurve)
{
	// One level costs its cube plus 20: 1 + 20 = 21, then 8 + 20 = 28 for a total of 49.
	EXPECT_EQ(calc.CubeExpOfLevel(1), 21u);
	EXPECT_EQ(calc.CubeExpTotal(0), 0u);
	EXPECT_EQ(calc.CubeExpTotal(1), 21u);
	EXPECT_EQ(calc.CubeExpTotal(2), 49u);
	EXPECT_EQ(calc.CubeExpTotal(10), 3225u);
	EXPECT_EQ(calc.CubeExpTotal(200), 404014000u);
	EXPECT_EQ(calc.LevelOfCubeExp(20, 0), 0);
	EXPECT_EQ(calc.LevelOfCubeExp(21, 0), 1);
	EXPECT_EQ(calc.LevelOfCubeExp(4294967295u, 0), 200);
	// A starting level above 200 is kept; the stop at 200 limits the climb, not the level handed
	// in.
	EXPECT_EQ(calc.LevelOfCubeExp(0, 250), 250);
	// 362 is the first level whose total leaves 32 bits: 65,703 squared plus 7,240 is
	// 4,316,891,449.
	EXPECT_THROW(calc.CubeExpTotal(362), CalcOverflowError);
	EXPECT_THROW(calc.LevelOfCubeExp(0, 65535), CalcRangeError);
}

TEST_F(CalculatorTest, RootCurveAndScaleByLevel)
{
	const std::pair<std::int32_t, std::int32_t> roots[]
	    = { { 0, 3 }, { -1, 3 }, { -1000, 3 }, { 1, 4 }, { 10, 5 }, { 100, 6 }, { 1000, 8 }, { 10000, 11 } };
	for (auto [v, r] : roots)
		EXPECT_EQ(calc.RootCurve(v), r) << v;
	EXPECT_EQ(calc.ScaleByLevel(77, 0, 9.5, 2.0), 77);
	EXPECT_EQ(calc.ScaleByLevel(77, -3, 9.5, 2.0), 77);
	// 10 x 1.5 x 3 squared = 135. Levels of zero or less skip the scaling and return the base, as
	// the two lines above show.
	EXPECT_EQ(calc.ScaleByLevel(10, 3, 1.5, 2.0), 135);
	EXPECT_THROW(calc.ScaleByLevel(2000000000, 2, 1.0, 1.0), CalcRangeError);
}

TEST_F(CalculatorTest, SkillGradesAndFibonacci)
{
	EXPECT_EQ(calc.SkillGradeExp(0), -70);
	EXPECT_EQ(calc.SkillGradeExp(1), 0);
	// The -70 of grade 0 does not enter the total.
	EXPECT_EQ(calc.SkillGradeExpTotal(0), 0);
	EXPECT_EQ(calc.SkillGradeExpTotal(2), 40);
	EXPECT_EQ(calc.SkillGradeExpTotal(3), 1332);
	EXPECT_EQ(calc.SkillGradeExpTotal(10), 4612282);
	EXPECT_THROW(calc.SkillGradeExpTotal(25), CalcRangeError);
	const std::int32_t fib[] = { 1, 1, 2, 3, 5, 8, 13 };
	for (int n = 0; n < 7; ++n)
		EXPECT_EQ(calc.Fibonacci(n), fib[n]);
	EXPECT_EQ(calc.Fibonacci(-4), 1);
	EXPECT_EQ(calc.Fibonacci(45), 1836311903);
	// The sequence starts 1, 1 at index 0, so index 46 would be 2,971,215,073, past the signed
	// 32-bit limit.
	EXPECT_THROW(calc.Fibonacci(46), CalcRangeError);
	EXPECT_EQ(calc.SkillGradeFactor(4), 5.0);
}

// Builds a job 8 character whose Con and Wis together exceed each of Str, Int and Agi by the given
// amount: with 150, 50 + 200 = 250 against 100.
test::FakeHuman Job8(int conWisAboveEach)
{
	test::FakeHuman h;
	h.attrs = { { attr::Job, 8 }, { attr::Level, 10 }, { attr::Str, 100 }, { attr::Int, 100 }, { attr::Agi, 100 },
		{ attr::Con, 50 }, { attr::Wis, 50 + conWisAboveEach } };
	return h;
}

TEST_F(CalculatorTest, MaxHpJobBonusNeedsJob8AndTheFullMargin)
{
	// Level 10 + 120 for job 8; core = 130 x (50 x 0.5) + 130 x 10 + 50 x 2 = 4650; base 100.
	const std::int32_t plain = 4650 + 100;
	EXPECT_EQ(calc.MaxHP(Job8(150)), plain + 300);
	EXPECT_EQ(calc.MaxHP(Job8(149)), plain);
	test::FakeHuman job1 = Job8(150);
	job1.attrs[attr::Job] = 1;
	// Job 1 gets neither the 120 extra levels nor the bonus: 10 x 25 + 10 x 10 + 50 x 2 + 100 =
	// 550.
	EXPECT_EQ(calc.MaxHP(job1), 10 * 25 + 100 + 100 + 100);
	// CalcMaxHP takes the level with the 120 already added. A null character means there is nobody
	// to test for the bonus, so it is left out.
	EXPECT_EQ(calc.CalcMaxHP(130, 50, 0, 0, 0, nullptr), plain);
	const test::FakeHuman met = Job8(150);
	EXPECT_EQ(calc.CalcMaxHP(130, 50, 0, 0, 0, &met), plain + 300);
}

TEST_F(CalculatorTest, MaxHpAddsItsTermsAndStopsAtZeroWhileSpDoesNot)
{
	test::FakeHuman h;
	h.attrs = { { attr::Level, 2 }, { attr::Con, 4 }, { attr::Wis, 4 }, { attr::MaxHpBonus, 7 },
		{ attr::MaxHpAddend16, 3 }, { attr::MaxHpAddend32, -1 }, { attr::MaxSpBonus, 5 }, { attr::MaxSpAddend16, 2 } };
	EXPECT_EQ(calc.MaxHP(h), 2 * 2 + 20 + 8 + 100 + 7 + 3 - 1);
	EXPECT_EQ(calc.MaxSP(h), 2 + 10 + 4 + 50 + 5 + 2);
	h.attrs[attr::MaxHpBonus] = -100000;
	h.attrs[attr::MaxSpBonus] = -100000;
	EXPECT_EQ(calc.MaxHP(h), 0);
	EXPECT_LT(calc.MaxSP(h), 0);
	// The bonus alone fills the signed 32-bit range, so the level and base terms push the sum
	// over.
	EXPECT_THROW(calc.CalcMaxHP(1, 0, 2147483647, 0, 0, nullptr), CalcRangeError);
}

TEST_F(CalculatorTest, JobStatRulesCompareAtLeast)
{
	struct Case {
		int job, in, st, co, ag, wi;
		bool meets;
	};
	// Job 7 needs Str 100 above Int, job 9 Int 100 above each other stat, job 10 Agi 100 above the
	// rest, and job 8 Con plus Wis 150 above. An exact margin is enough, one point less is not,
	// and job 3 has no rule however high Str is.
	const Case cases[] = {
		{ 7, 0, 100, 0, 0, 0, true },
		{ 7, 1, 100, 0, 0, 0, false },
		{ 9, 200, 100, 100, 100, 100, true },
		{ 9, 200, 100, 100, 101, 100, false },
		{ 10, 0, 0, 0, 100, 0, true },
		{ 10, 0, 0, 0, 99, 0, false },
		{ 8, 0, 0, 75, 0, 75, true },
		{ 3, 0, 500, 0, 0, 0, false },
	};
	for (const Case &c : cases) {
		test::FakeHuman h;
		h.attrs = { { attr::Job, c.job }, { attr::Int, c.in }, { attr::Str, c.st }, { attr::Con, c.co },
			{ attr::Agi, c.ag }, { attr::Wis, c.wi } };
		EXPECT_EQ(calc.MeetsJobStatRule(h), c.meets) << c.job;
	}
}

TEST(CalcPowerTest, IntegralExponentsMultiplyAndOthersUseTheLogarithm)
{
	EXPECT_EQ(calc::Power(7, 0), 1);
	EXPECT_EQ(calc::Power(0, 2.5), 0);
	EXPECT_EQ(calc::Power(-2, 3), -8);
	EXPECT_EQ(calc::Power(2, -2), 0.25L);
	// Exact equality holds because the expected value takes the same logarithm route; a square
	// root could differ in the last digits.
	EXPECT_EQ(calc::Power(2, 0.5L), std::exp(0.5L * std::log(2.0L)));
	// A negative base has no real logarithm, so a fractional exponent throws.
	EXPECT_THROW(calc::Power(-2, 0.5L), CalcRangeError);
	// Ties go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4.
	EXPECT_EQ(calc::Round(2.5L), 2);
	EXPECT_EQ(calc::Round(3.5L), 4);
	EXPECT_EQ(calc::RoundHalfUp(2.5L), 3);
	EXPECT_EQ(calc::RoundHalfUp(-2.2L), -3);
	EXPECT_EQ(calc::RoundHalfUp(-2.0L), -2);
}

} // namespace
} // namespace orvel
