// Rule sets of the sample server.
#include "SampleScript.h"

#include <string>

#include "SampleWorld.h"

namespace orvel::sample {

namespace {
constexpr std::uint8_t KeepAliveKind = 201;
} // namespace

void InstallKeepAlive(scripted::ScriptedServer &server)
{
	server.Answer(scripted::Kind(KeepAliveKind), { std::string(1, static_cast<char>(KeepAliveKind)) });
}

void InstallSampleScript(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallWorldEntry(server);
}

} // namespace orvel::sample
