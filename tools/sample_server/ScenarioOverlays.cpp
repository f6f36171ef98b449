// The "overlays" scenario: the player's chat lines start and end a guild work. "work"
// is answered by a logging work of level 12 (39/51) and a visitor that walks in to the
// player and goes (25/8, mode 3); "end" ends the work (39/53).
#include <string>
#include <string_view>
#include <vector>

#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kLogging = 2;
constexpr std::uint32_t kVisitorNpc = 12002;

std::string WorkStartBody()
{
	std::string b { 39, 51, static_cast<char>(kLogging) };
	detail::PutU32(b, 150);
	detail::PutU16(b, 12);
	return b;
}

std::string VisitorBody()
{
	std::string b { 25, 8 };
	detail::PutU32(b, kVisitorNpc);
	b.push_back(3); // walks in and goes on arrival
	return b;
}

} // namespace

void InstallOverlaysScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view line = body.substr(2);
		if (line == "work") return { WorkStartBody(), VisitorBody() };
		if (line == "end") return { std::string { 39, 53 } };
		return {};
	});
}

} // namespace orvel::sample
