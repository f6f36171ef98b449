// What the sample server answers: one rule set per part of the game it can play.
// Later steps (sign-in, character list, entering a world) add an Install function here.
#pragma once

#include <filesystem>

#include "scripted_server/ScriptedServer.h"

namespace orvel::sample {

struct SampleServerConfig {
	std::filesystem::path gameFolder; // the sample game folder, for content-driven answers
};

// Installs every rule set below, in order.
void InstallSampleScript(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The keep-alive (kind 201, one byte) is answered with a keep-alive. The sign-in and the
// world entry are in SampleWorld.h.
void InstallKeepAlive(scripted::ScriptedServer &server);

} // namespace orvel::sample
