// Seeds of the in-world fuzz targets for every received kind and sub-code the client
// routes: the routes are read from the route table the client installs at start-up, and
// each gets a few well-formed bodies (one the sample server sends where it has one, one
// from the message's field layout, whole records for a list of long ones, a body per case
// of a pair shared by a selector byte, and blocks of plausible values and zeros), so every
// handler is reached from the first input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvel::fuzz {

// A received kind and sub-code; sub is -1 for a kind whose body has no sub-code byte.
using RouteKey = std::pair<int, int>;

// One handler of a pair several subsystems share: the bodies whose byte at offset is value.
struct SelectorCase {
	RouteKey key;
	std::size_t offset = 0;
	std::uint8_t value = 0;
};

// The route table the client installs at start-up: the shell's routes, then every
// subsystem's, in a dispatcher of its own.
class StartupRoutes {
public:
	StartupRoutes();
	~StartupRoutes();
	StartupRoutes(const StartupRoutes &) = delete;
	StartupRoutes &operator=(const StartupRoutes &) = delete;
	// Whether a handler or a hook acts on every body of the kind, or on one sub-code's.
	bool WholeActs(int kind) const;
	bool SubActs(int kind, int sub) const;
	// Every case of the pairs shared by a selector byte.
	std::vector<SelectorCase> SelectorCases() const;

private:
	struct Parts;
	std::unique_ptr<Parts> parts_;
};

// Routed pairs every body of which takes the client to another server or out of the game
// with a sign-in of its own pending (the home return): the in-world fixture cannot sign in
// again over the client's own, so they get no seed.
inline constexpr RouteKey kUnseededRoutes[] = { { 104, 15 } };

// The pairs the start-up routes act on: every sub-code with a handler or hook of its own,
// and for a route of a whole kind the sub-codes the catalogue of received messages and
// the layouts name for it (or 0, 1 and 2 where they name none).
std::set<RouteKey> InstalledRouteKeys();

// Whether a pair acts inside a battle: its seeds go to the battle target too.
bool BattleRoute(const RouteKey &key);

// One input file of seeds: a few bodies of one kind, each body kind byte first.
struct RouteSeed {
	std::string name;
	std::vector<std::string> bodies;
	bool battle = false; // for the battle target as well as the world one
};

// The most bodies an input of the in-world targets hands over.
inline constexpr std::size_t kRouteSeedBodies = 32;

// The seeds of every pair of InstalledRouteKeys(); known are bodies the sample server
// sends (the first of each pair is used as one of its bodies).
std::vector<RouteSeed> RouteSeeds(const std::vector<std::string> &known = {});

// The pair a body is for.
RouteKey BodyRoute(const std::string &body);

} // namespace orvel::fuzz
