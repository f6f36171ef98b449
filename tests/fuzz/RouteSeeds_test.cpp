// The in-world targets' route seeds against the route table the client installs at
// start-up: every routed kind and sub-code has a seed, battle pairs reach the battle
// target, and every seed fits what an input of the targets hands over.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RouteSeeds.h"
#include "net/ReceiveRegistry.h"

namespace orvel::fuzz {
namespace {

class RouteSeedsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		seeds = RouteSeeds();
		for (const RouteSeed &seed : seeds)
			for (const std::string &body : seed.bodies) {
				const RouteKey key = BodyRoute(body);
				++bodies[key];
				if (seed.battle) battleKeys.insert(key);
			}
	}
	bool WholeActs(int kind) const { return routes.WholeActs(kind); }
	bool SubActs(int kind, int sub) const { return routes.SubActs(kind, sub); }
	bool Seeded(const RouteKey &key) const
	{
		return bodies.count(key) != 0
		    || std::find(std::begin(kUnseededRoutes), std::end(kUnseededRoutes), key) != std::end(kUnseededRoutes);
	}

	const StartupRoutes routes;
	std::vector<RouteSeed> seeds;
	std::map<RouteKey, int> bodies;
	std::set<RouteKey> battleKeys;
};

std::string Name(const RouteKey &key)
{
	return std::to_string(key.first) + "/" + (key.second < 0 ? std::string("-") : std::to_string(key.second));
}

TEST_F(RouteSeedsTest, EveryRoutedKindAndSubCodeHasASeed)
{
	for (int kind = 0; kind <= 255; ++kind) {
		const auto k = static_cast<std::uint8_t>(kind);
		if (!net::KindHasSubCode(k)) {
			if (WholeActs(kind)) EXPECT_TRUE(Seeded({ kind, -1 })) << "kind " << kind << " is routed but has no seed";
			continue;
		}
		for (int sub = 0; sub <= 255; ++sub)
			if (SubActs(kind, sub)) EXPECT_TRUE(Seeded({ kind, sub })) << Name({ kind, sub }) << " is routed but has no seed";
		if (!WholeActs(kind)) continue;
		// A whole kind's handler gets a few sub-codes without a handler of their own.
		int reached = 0;
		for (int sub = 0; sub <= 255; ++sub)
			if (!SubActs(kind, sub) && Seeded({ kind, sub })) ++reached;
		EXPECT_GE(reached, 3) << "the whole kind " << kind << " has seeds of " << reached << " sub-codes";
	}
}

TEST_F(RouteSeedsTest, NoSeedIsForAPairWithoutARoute)
{
	// The pairs left without a seed are still routed, so the list stays true.
	for (const RouteKey &key : kUnseededRoutes) {
		EXPECT_TRUE(SubActs(key.first, key.second)) << Name(key) << " is no longer routed";
		EXPECT_EQ(bodies.count(key), 0u) << Name(key);
	}
	for (const auto &[key, count] : bodies) {
		ASSERT_GE(key.first, 0);
		const bool routed = WholeActs(key.first) || (key.second >= 0 && SubActs(key.first, key.second));
		EXPECT_TRUE(routed) << Name(key) << " has " << count << " seed bodies but no route";
	}
}

// The battle fixture stays in the duel: its seeds are the battle's pairs, each alone, and
// every pair the battle code routes is among them.
TEST_F(RouteSeedsTest, BattlePairsAreTheBattleTargetsSeeds)
{
	for (const RouteKey &key : battleKeys)
		EXPECT_TRUE(BattleRoute(key)) << Name(key) << " is in a battle seed";
	for (const RouteKey &key : { RouteKey { 11, 12 }, RouteKey { 53, 13 }, RouteKey { 86, 1 }, RouteKey { 32, 1 }, RouteKey { 22, 4 } })
		EXPECT_TRUE(battleKeys.count(key) != 0) << Name(key) << " has no battle seed";
	for (const RouteSeed &seed : seeds) {
		if (!seed.battle) continue;
		std::set<RouteKey> pairs;
		for (const std::string &body : seed.bodies)
			pairs.insert(BodyRoute(body));
		EXPECT_EQ(pairs.size(), 1u) << seed.name;
	}
}

TEST_F(RouteSeedsTest, EverySeedFitsAnInput)
{
	std::set<std::string> names;
	for (const RouteSeed &seed : seeds) {
		EXPECT_TRUE(names.insert(seed.name).second) << seed.name << " twice";
		EXPECT_FALSE(seed.bodies.empty()) << seed.name;
		EXPECT_LE(seed.bodies.size(), kRouteSeedBodies) << seed.name;
		for (const std::string &body : seed.bodies)
			EXPECT_LE(body.size(), 0xFFFFu) << seed.name;
	}
	// Hundreds, not one per pair: the targets replay them all in their first seconds.
	EXPECT_LT(seeds.size(), 500u);
}

} // namespace
} // namespace orvel::fuzz
