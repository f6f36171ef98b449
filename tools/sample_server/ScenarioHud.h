// The main interface's scenarios of the sample server.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "SampleScript.h"

namespace orvel::sample {

// One stored hot-key slot: kind 1 an item, 2 a skill.
struct SampleHotKey {
	std::uint8_t kind;
	std::uint16_t id;
	std::uint8_t page, slot;
};
// Kind 40, sub-code 1: the stored hot-key slots, each as kind, id (16-bit), page and slot.
std::string SampleHotKeysBody(std::initializer_list<SampleHotKey> keys);

void InstallHudScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallDisconnectScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallUpdateScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
