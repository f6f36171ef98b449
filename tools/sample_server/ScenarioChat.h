// The chat scenarios of the sample server.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

// The echo of one chat request: the same line from the second player; nothing for others.
std::vector<std::string> ChatEchoAnswer(std::string_view body);
// Each chat request comes back as a line of the same channel from a second player.
void InstallChatEcho(scripted::ScriptedServer &server);
// "chat" and "separate": the sign-in, the second player beside the own character, the echo.
void InstallChatScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "block": as "chat", and the system block of local chat (2/8) right after the entry.
void InstallChatBlockScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
