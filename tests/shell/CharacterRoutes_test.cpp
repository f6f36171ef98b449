// The running client's routes of the characters' looks and of the local player's walking,
// state and stall messages: every one is registered at start-up by its own subsystem.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "net/NoticeBox.h"
#include "net/RecvFixture.h"
#include "shell/ReceiveRoutes.h"
#include "wiring/Startup.h"

namespace orvel {
namespace {

class QuietNotices final : public net::NoticeBox {
public:
	void ShowText(std::string_view, int) override { }
};

using Route = std::pair<int, int>; // kind, sub-code (-1: a kind without a sub-code byte)

std::vector<Route> Span(int kind, int first, int last)
{
	std::vector<Route> out;
	for (int sub = first; sub <= last; ++sub)
		out.emplace_back(kind, sub);
	return out;
}

std::vector<Route> Join(std::initializer_list<std::vector<Route>> parts)
{
	std::vector<Route> out;
	for (const auto &part : parts)
		out.insert(out.end(), part.begin(), part.end());
	return out;
}

// The looks, motions, worn items, bag, gold, marks and the world player registry.
const std::vector<Route> kLookRoutes = Join({
    { { 1, 1 }, { 3, -1 }, { 4, -1 }, { 12, -1 } },
    Span(5, 0, 3),
    { { 5, 8 }, { 5, 10 }, { 5, 18 }, { 5, 23 } },
    Span(5, 29, 32),
    { { 11, 6 }, { 19, 2 }, { 23, 24 }, { 23, 53 }, { 23, 103 }, { 23, 170 }, { 23, 171 }, { 23, 207 } },
    Span(24, 1, 7),
    { { 26, 1 }, { 26, 2 }, { 26, 4 }, { 29, 1 }, { 29, 2 }, { 29, 4 }, { 32, 1 }, { 32, 2 }, { 37, 1 }, { 37, 2 },
        { 37, 6 }, { 103, 3 } },
});

// The local player's walking, casting, state messages, announcements, stalls and houses.
const std::vector<Route> kWalkingRoutes = Join({
    { { 5, 5 }, { 5, 19 }, { 5, 20 }, { 5, 34 }, { 11, 7 }, { 16, 7 }, { 20, 44 }, { 22, 7 }, { 22, 8 } },
    Span(23, 30, 32),
    { { 23, 37 }, { 23, 38 }, { 23, 40 }, { 23, 42 } },
    Span(23, 54, 57),
    { { 23, 66 }, { 23, 86 } },
    Span(23, 110, 112),
    { { 23, 148 }, { 23, 172 }, { 23, 173 }, { 25, 8 }, { 25, 14 }, { 25, 15 }, { 25, 31 }, { 25, 32 } },
    Span(26, 5, 7),
    Span(37, 3, 5),
    { { 38, 1 }, { 39, 50 }, { 39, 51 }, { 39, 53 }, { 39, 55 }, { 39, 56 }, { 39, 58 } },
    Span(65, 0, 6),
    { { 65, 8 }, { 65, 14 }, { 65, 15 } },
    Span(69, 1, 3),
    { { 79, 1 } },
});

class CharacterRoutesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		RegisterReceiveRoutes(dispatcher, { .state = state, .notice = notices, .serverInfo = {} });
		wiring::Startup().RegisterRoutes(dispatcher);
	}
	bool Handled(Route r)
	{
		net::ReceiveRegistry &reg = dispatcher.Registry();
		const auto kind = static_cast<std::uint8_t>(r.first);
		if (r.second < 0) return static_cast<bool>(reg.KindSlot(kind).handler);
		const net::ReceiveRegistry::Slot *slot = reg.SubSlot(kind, static_cast<std::uint8_t>(r.second));
		return slot != nullptr && static_cast<bool>(slot->handler);
	}
	void ExpectAll(const std::vector<Route> &routes, std::size_t count)
	{
		EXPECT_EQ(routes.size(), count);
		for (const Route &r : routes)
			EXPECT_TRUE(Handled(r)) << r.first << "/" << r.second;
	}

	net::testing::FakeConnectionState state;
	QuietNotices notices;
	net::ReceiveDispatcher dispatcher;
};

TEST_F(CharacterRoutesTest, EveryLooksRouteIsRegistered) { ExpectAll(kLookRoutes, 43); }

TEST_F(CharacterRoutesTest, EveryWalkingRouteIsRegistered) { ExpectAll(kWalkingRoutes, 60); }

} // namespace
} // namespace orvel
