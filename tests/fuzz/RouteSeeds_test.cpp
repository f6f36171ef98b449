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
				bodiesOf[key].push_back(&body);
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
	std::map<RouteKey, std::vector<const std::string *>> bodiesOf;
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

// Each handler of a pair shared by a selector byte has a body with its value.
TEST_F(RouteSeedsTest, EverySelectorCaseHasASeed)
{
	const std::vector<SelectorCase> cases = routes.SelectorCases();
	EXPECT_FALSE(cases.empty());
	for (const SelectorCase &c : cases) {
		const auto &of = bodiesOf[c.key];
		const bool seeded = std::any_of(of.begin(), of.end(), [&](const std::string *body) {
			return body->size() > c.offset && static_cast<std::uint8_t>((*body)[c.offset]) == c.value;
		});
		EXPECT_TRUE(seeded) << Name(c.key) << " case " << int(c.value) << " at byte " << c.offset << " has no seed";
	}
}

// Handlers that act only on a long enough body, a selector value or whole records: each has
// a body that meets what it checks.
struct Reach {
	RouteKey key;
	int selectorAt; // -1: none
	int selector;
	std::size_t minLength;
	int countAt; // -1: records to the end of the body
	int countWidth;
	std::size_t headBytes; // before the first record
	std::size_t recordBytes; // 0: no records
};

bool Reaches(const Reach &r, const std::string &b)
{
	if (b.size() < r.minLength) return false;
	if (r.selectorAt >= 0 && (b.size() <= std::size_t(r.selectorAt) || std::uint8_t(b[r.selectorAt]) != r.selector))
		return false;
	if (r.recordBytes == 0) return true;
	std::size_t count = 1;
	if (r.countAt >= 0) {
		if (b.size() < std::size_t(r.countAt + r.countWidth)) return false;
		count = std::uint8_t(b[r.countAt]);
		if (r.countWidth == 2) count |= std::size_t(std::uint8_t(b[r.countAt + 1])) << 8;
		if (count == 0 || count > 2) return false;
	}
	return b.size() >= r.headBytes + count * r.recordBytes;
}

TEST_F(RouteSeedsTest, EachGatedHandlerHasABodyThatPassesItsChecks)
{
	const Reach table[] = {
		{ { 23, 160 }, 2, 13, 8, -1, 0, 0, 0 }, // the special floor's thing: bytes 3 to 7
		{ { 23, 160 }, 2, 1, 3, -1, 0, 0, 0 }, // the fish bowl's answers
		{ { 88, 30 }, 2, 4, 3, -1, 0, 0, 0 }, // the making's bought resources
		{ { 88, 30 }, 2, 11, 3, -1, 0, 0, 0 }, // the GPS refusal
		{ { 88, 30 }, 2, 12, 3, -1, 0, 0, 0 }, // the partner card's result
		{ { 71, 16 }, 2, 3, 3, -1, 0, 0, 0 }, // the card pairs' prizes
		{ { 71, 16 }, 2, 4, 3, -1, 0, 0, 0 },
		{ { 71, 20 }, 2, 3, 3, -1, 0, 0, 0 }, // the dig's prizes
		{ { 71, 20 }, 2, 4, 3, -1, 0, 0, 0 },
		{ { 14, 16 }, 2, 3, 3, -1, 0, 0, 0 }, // the mailbox opening
		{ { 14, 16 }, 2, 1, 4, -1, 0, 0, 0 }, // the mail's send result: byte 3
		{ { 39, 32 }, -1, 0, 0, -1, 0, 2, 293 }, // guild emblems: id, version, 288 bytes each
		{ { 39, 35 }, -1, 0, 0, -1, 0, 2, 293 },
		{ { 36, 9 }, -1, 0, 0, 4, 2, 6, 72 }, // a rank list: its count at 4, 72-byte entries
		{ { 39, 68 }, -1, 0, 0, 2, 1, 3, 49 }, // the guild tab's battle entries
		{ { 2, 9 }, 2, 1, 4, -1, 0, 0, 0 }, // a bulletin's text (mode 1)
		{ { 1, 9 }, 4, 1, 6, -1, 0, 0, 0 }, // the server's name, flag 1
		{ { 75, 9 }, 3, 'A', 6, -1, 0, 0, 0 }, // the gift notice's name: one length byte, then letters
	};
	for (const Reach &r : table) {
		const auto &of = bodiesOf[r.key];
		const bool reached = std::any_of(of.begin(), of.end(), [&](const std::string *body) { return Reaches(r, *body); });
		EXPECT_TRUE(reached) << Name(r.key) << (r.selectorAt >= 0 ? " case " + std::to_string(r.selector) : std::string())
		                     << " has no body its handler acts on";
	}
}

// The battle fixture stays in the duel: its seeds are the battle's pairs, each alone, and
// every pair the battle code routes is among them.
TEST_F(RouteSeedsTest, BattlePairsAreTheBattleTargetsSeeds)
{
	for (const RouteKey &key : battleKeys)
		EXPECT_TRUE(BattleRoute(key)) << Name(key) << " is in a battle seed";
	for (const RouteKey &key : { RouteKey { 11, 12 }, RouteKey { 53, 13 }, RouteKey { 86, 1 }, RouteKey { 32, 1 }, RouteKey { 22, 4 },
	         RouteKey { 23, 35 }, RouteKey { 23, 212 }, RouteKey { 5, 11 } })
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
