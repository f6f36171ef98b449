// The guild scenario of the sample server (ScenarioGuild.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

// A row of the guild information message: the member and whether he holds all rights.
struct SampleGuildMember {
	std::int32_t id;
	const char *name;
	std::uint8_t level;
	std::uint8_t rights = 0;
};

// 39/2: the guild's name, its vice count, its row count and the filled rows in order.
std::string SampleGuildInfoBody(
    std::string_view guildName, std::uint8_t vices, std::uint8_t rows, std::span<const SampleGuildMember> members);

// After the entry: the other guild's leader beside the own character, both guilds' tags,
// the emblem index and emblems, and the own guild's information.
std::vector<std::string> GuildEntryBodies();
// The guilds with emblems (39/31) and the Hawks' and the Wolves' emblems (39/32).
std::vector<std::string> GuildEmblemBodies();
// The chat lines "invite" and "ally" answered by the invitation and the alliance question,
// others echoed; an uploaded emblem answered as the guild's new emblem.
// A chat line's answer: "invite" brings Wolf's guild invitation, "ally" its alliance
// question; every other line comes back from Echo.
std::vector<std::string> GuildChatAnswer(std::string_view body);
void InstallGuildAnswers(scripted::ScriptedServer &server);
// "guild-windows": the sign-in with the sample items and the guild after the entry.
void InstallGuildScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
