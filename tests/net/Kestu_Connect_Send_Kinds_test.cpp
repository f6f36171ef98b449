// Test of the kind table as a whole: every kind the client sends reaches its
// family (a body, or a note that its state is not wired yet), and no other kind
// does.
#include <set>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

TEST(KindTable, EveryKindOfTheTableAndNoOtherReachesItsFamily)
{
	const std::set<int> expected { 0, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26,
		27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 43, 44, 45, 50, 51, 55, 57, 58, 59, 60, 61, 62, 63, 64, 65, 67,
		68, 69, 70, 71, 72, 74, 75, 76, 77, 78, 79, 80, 81, 82, 84, 85, 86, 87, 88, 89, 90, 92, 93, 94, 95, 96, 97, 99,
		100, 106, 199, 200, 201 };
	ASSERT_EQ(expected.size(), 85u);

	testing::RecordingSink sink;
	testing::RecordingNotice notice;
	testing::ScriptedRandom random;
	TFConnect connect { sink, notice, random };
	std::set<int> reached;
	int current = -1;
	auto old = base::SetLogSink([&](base::LogLevel, std::string_view) { reached.insert(current); });
	MaySend = 1;
	for (current = 0; current <= 255; ++current)
		for (int sub = 0; sub <= 255; ++sub)
			for (std::int32_t param : { 0, 1, 2, 3, 5 }) {
				const std::size_t before = sink.bodies.size();
				connect.SendMessage(static_cast<std::uint8_t>(current), static_cast<std::uint8_t>(sub), param);
				if (sink.bodies.size() != before) reached.insert(current);
			}
	MaySend = 0;
	base::SetLogSink(old);
	EXPECT_EQ(reached, expected);
	for (const auto &body : sink.bodies)
		ASSERT_FALSE(body.empty());
}

} // namespace
} // namespace orvel::net
