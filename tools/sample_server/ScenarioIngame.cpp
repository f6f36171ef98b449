// The in-game interface's scenarios of the sample server.
#include "ScenarioIngame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "ScenarioBytes.h"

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

} // namespace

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

namespace {

void PutIngameWord(std::string &body, std::uint16_t v)
{
	body.push_back(static_cast<char>(v & 0xFF));
	body.push_back(static_cast<char>(v >> 8));
}

void PutIngameLong(std::string &body, std::uint32_t v)
{
	PutIngameWord(body, static_cast<std::uint16_t>(v & 0xFFFF));
	PutIngameWord(body, static_cast<std::uint16_t>(v >> 16));
}

// 5/3, the player's values: HP 120 of 150 and SP 40 of 60; level 2 with 200 EXP of a
// second-career character (on its curve 141 reach level 2); rank 2 with 1,234 exploit
// points and power 150.
std::string IngameAttributesBody()
{
	std::string rest(1, '\0');
	PutIngameWord(rest, 120);
	PutIngameWord(rest, 40);
	rest += std::string(10, '\0');
	rest.push_back(2);
	PutIngameLong(rest, 200);
	rest += std::string(4, '\0');
	PutIngameWord(rest, 150);
	PutIngameWord(rest, 60);
	rest += std::string(24 + 1, '\0'); // the six bonuses, attribute 68
	rest.push_back(2); // the rank
	PutIngameWord(rest, 150); // the power
	rest.push_back(0); // the lives
	PutIngameLong(rest, 1234); // the exploit points
	rest += std::string(4 + 2 + 2 + 2, '\0'); // the guild, no skills, attributes 48 and 49
	rest.push_back(1); // the second-career flag
	return SampleBody(5, 3, rest + std::string(11, '\0'));
}

// The sign-in, the bag and the player's values after the world entry, and Others' bodies,
// the switches.
void InstallIngameWorld(scripted::ScriptedServer &server, std::vector<std::string> others = {})
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [others] {
		std::vector<std::string> bodies = SampleItemsAfterEntry();
		bodies.push_back(IngameAttributesBody());
		bodies.insert(bodies.end(), others.begin(), others.end());
		return bodies;
	});
	InstallItemAnswers(server);
	InstallIngameAnswers(server);
}

// The world entry, then the move on the first keep-alive in the game.
void InstallIngameMove(scripted::ScriptedServer &server, std::uint8_t way)
{
	InstallIngameWorld(server);
	server.Answer(scripted::Kind(kIngameKeepAlive),
	    { std::string(1, static_cast<char>(kIngameKeepAlive)), SampleBody(kIngameMoveKind, 1, std::string(1, way)) },
	    1);
}

} // namespace

void InstallIngameScenario(scripted::ScriptedServer &server, const SampleServerConfig &) { InstallIngameWorld(server); }

void InstallInterserverScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallIngameMove(server, 1);
}

void InstallInterserverNamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallIngameMove(server, 1);
}

namespace {

// Cara, on another map of the interserver, comes from server 94 (103/3 with 2), whose
// name in the sample list is the interserver's: her name is tagged "[In]".
std::vector<std::string> InterserverCara()
{
	constexpr std::int32_t kCara = 7;
	SamplePlayerRecord cara;
	cara.id = kCara;
	cara.name = "Cara";
	cara.map = SampleWorldMap + 1;
	std::string server(1, 2);
	detail::PutU32(server, static_cast<std::uint32_t>(kCara));
	detail::PutU16(server, 94);
	return { PlayerRecordBody(kOtherRecordKind, cara), SampleBody(kIngameMoveKind, 3, server) };
}

} // namespace

bool InstallInterserverListener(std::string_view scenario, scripted::ScriptedServer &server, const SampleServerConfig &)
{
	if (scenario == "interserver") {
		InstallIngameMove(server, 2);
		return true;
	}
	if (scenario == "interserver-names") {
		InstallIngameWorld(server, InterserverCara());
		return true;
	}
	return false;
}

} // namespace orvel::sample
