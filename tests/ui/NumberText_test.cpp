// A kept figure text: it follows every change of the figures it was made from.
#include <gtest/gtest.h>

#include "ui/NumberText.h"

namespace orvel {
namespace {

TEST(NumberTextTest, TheTextFollowsEachChangeOfItsFigures)
{
	struct Step {
		std::int64_t first;
		std::optional<std::int64_t> second;
		const char *text;
	};
	// The first figure 0 with nothing made yet, a repeat, a change, a sign, then a pair and
	// back: each text is the one a fresh format would give.
	const Step steps[] = { { 0, std::nullopt, "0" }, { 0, std::nullopt, "0" }, { 7, std::nullopt, "7" },
		{ -12, std::nullopt, "-12" }, { -12, 3, "-12/3" }, { -12, 4, "-12/4" }, { -12, 0, "-12/0" },
		{ -12, std::nullopt, "-12" }, { 9000000000, std::nullopt, "9000000000" } };
	NumberText plain;
	for (const Step &s : steps)
		EXPECT_EQ(plain.Of(s.first, s.second), s.text) << s.text;
}

TEST(NumberTextTest, PrefixAndSuffixStandAroundTheFigures)
{
	NumberText gain("", "/hr"), tax("Taxes:");
	EXPECT_EQ(gain.Of(15), "15/hr");
	EXPECT_EQ(gain.Of(-2), "-2/hr");
	EXPECT_EQ(tax.Of(40), "Taxes:40");
	EXPECT_EQ(tax.Of(40, 100), "Taxes:40/100");
}

} // namespace
} // namespace orvel
