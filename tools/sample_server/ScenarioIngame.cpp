// The in-game interface's scenarios of the sample server.
#include "ScenarioIngame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kIngameSettingKind = 33;
constexpr std::uint8_t kIngamePasswordKind = 35;
constexpr std::uint8_t kIngameMoveKind = 103;
constexpr std::uint8_t kIngameKeepAlive = 201;

// The switches the server keeps: 1, 2 and 6 (1 on, 2 off) and the channel mask.
struct IngameSwitches {
	std::uint8_t s1 = 1, s2 = 1, s6 = 1, mask = 63;
};

std::string IngameSwitchBody(const IngameSwitches &s)
{
	return SampleBody(kIngameSettingKind, 2,
	    std::string {
	        static_cast<char>(s.s1), static_cast<char>(s.s2), static_cast<char>(s.s6), static_cast<char>(s.mask) });
}

void InstallIngameAnswers(scripted::ScriptedServer &server)
{
	auto switches = std::make_shared<IngameSwitches>();
	for (const std::uint8_t sub : { 1, 2, 3, 4 })
		server.Respond(scripted::KindSub(kIngameSettingKind, sub), [switches, sub](std::string_view body) {
			const std::uint8_t value = body.size() > 2 ? static_cast<std::uint8_t>(body[2]) : 0;
			(sub == 1 ? switches->s1 : sub == 2 ? switches->s2 : sub == 3 ? switches->mask : switches->s6) = value;
			return std::vector<std::string> { IngameSwitchBody(*switches) };
		});
	// Every password change succeeds.
	server.Answer(scripted::KindSub(kIngamePasswordKind, 1), { SampleBody(kIngamePasswordKind, 1, std::string(1, 1)) });
}

// The world entry, then the move on the first keep-alive in the game.
void InstallIngameMove(scripted::ScriptedServer &server, std::uint8_t way)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, SampleItemsAfterEntry);
	InstallItemAnswers(server);
	InstallIngameAnswers(server);
	server.Answer(scripted::Kind(kIngameKeepAlive),
	    { std::string(1, static_cast<char>(kIngameKeepAlive)), SampleBody(kIngameMoveKind, 1, std::string(1, way)) },
	    1);
}

} // namespace

void InstallIngameScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallIngameAnswers(server);
}

void InstallInterserverScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallIngameMove(server, 1);
}

bool InstallInterserverListener(std::string_view scenario, scripted::ScriptedServer &server, const SampleServerConfig &)
{
	if (scenario != "interserver") return false;
	InstallIngameMove(server, 2);
	return true;
}

} // namespace orvel::sample
