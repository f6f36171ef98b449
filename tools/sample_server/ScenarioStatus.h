// The status window's scenario of the sample server: after the world entry a bag of two
// stacks of 30 Red Herb and a Wood Sword, and the attributes (HP 1234 of 5000, three free
// points, the rank of a sergeant, power 150); a move, a put-on and an attribute
// allocation are answered as the server would.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

// 5/3, the attributes the status scenario starts with (level 10).
std::string SampleAttributesBody();
// 5/3 of a character fresh at level 1: no experience, no free points, HP and SP full.
std::string SampleFreshAttributesBody(std::uint16_t hp, std::uint16_t sp);
// 25/44 with mark 2: the player was online long enough for the business menu's gated entries.
std::string SampleOnlineTimeBody();
// A learned skill of 5/3: the skill table's key and the grade.
struct SampleLearnedSkill {
	std::uint16_t key = 0;
	std::uint8_t grade = 0;
};
// The same attributes with other free points and learned skills.
std::string SampleAttributesBody(std::uint16_t freePoints, const std::vector<SampleLearnedSkill> &learned);
// 5/11 variant 1: the skill memory's five remembered skills as words.
std::string SkillMemorySlotsBody(const std::array<std::uint32_t, 5> &slots);

void InstallStatusScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "set-effect": the bag holds three pieces of one partner set (hood, vest and blade in
// cells 1 to 3); putting one on is answered as in "status".
void InstallSetEffectScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
