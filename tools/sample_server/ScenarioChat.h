// The chat scenarios of the sample server.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

// The second player "Echo": its id, and its entering at a point of a map (kind 4).
inline constexpr std::int32_t SampleEchoId = 3;
std::string SampleEchoRecordBody(std::uint16_t x, std::uint16_t y, std::uint16_t map = SampleWorldMap);
// The echo of one chat request: the same channel's line from Echo; nothing for a body that
// is no chat line.
std::vector<std::string> SampleChatEcho(std::string_view body);
// Each chat request comes back as a line of the same channel from a second player.
void InstallChatEcho(scripted::ScriptedServer &server);
// "chat" and "separate": the sign-in, the second player beside the own character, the echo.
void InstallChatScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "block": as "chat", and the system block of local chat (2/8) right after the entry.
void InstallChatBlockScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "chat-charm": as "chat", the own character wearing the chat charm 34132 (special level 3).
void InstallChatCharmScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
