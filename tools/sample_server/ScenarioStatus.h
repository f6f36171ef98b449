// The status window's scenario of the sample server: after the world entry a bag of two
// stacks of 30 Red Herb and a Wood Sword, and the attributes (HP 1234 of 5000, three free
// points); a move, a put-on and an attribute allocation are answered as the server would.
#pragma once

#include <string>

#include "SampleScript.h"

namespace orvel::sample {

// 5/3, the attributes the status scenario starts with (level 10).
std::string SampleAttributesBody();

void InstallStatusScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
