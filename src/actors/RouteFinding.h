// Route finding on the walk grid (characters subsystem): the tests the planners and the
// pointer walk share. The planners themselves are members of the character classes.
#pragma once

namespace orvel {

class THuman;

// In robot form or flying: a flying mount, a flying vehicle or the wing item worn.
bool RouteRobotOrFlying(const THuman &h);

} // namespace orvel
