// The answer codes of a cut-scene question's chosen lines as the running client's story
// host hands them to the runner: "3" and the line's number kept in the choice byte.
#include <gtest/gtest.h>

#include "wiring/features/events/AvgHost.h"

namespace orvel::wiring::events {
namespace {

TEST(StoryChoices, ALinesCodeIsThreeAndItsNumberKeptInAByte)
{
	struct Case {
		std::int32_t line;
		std::uint8_t code;
	};
	// Line 10 reads 310, which the byte keeps as 54: it never passes for the closed box (40).
	const Case cases[] = { { 1, 31 }, { 9, 39 }, { 10, 54 } };
	for (const Case &c : cases)
		EXPECT_EQ(ChoiceAnswerCode(c.line), c.code) << c.line;
}

} // namespace
} // namespace orvel::wiring::events
