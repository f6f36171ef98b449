// "house-maid": the house-life house with the maid beside the piano and the own character's
// guild of twelve more members (39/2 after the entry; member 1 is the own character), so
// that the mail writer's name list holds twelve names. Her keepers open when asked for; the
// chat line "mute" bans the own character's chat for five minutes (16/7).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleTables.h"
#include "ScenarioGuild.h"
#include "ScenarioHouseLife.h"

namespace orvel::sample {

namespace {

std::vector<std::string> HouseMaidAfterEntry()
{
	static constexpr SampleGuildMember kMembers[] { { 1, "Sample", 1 }, { 21, "Abe", 10 },
		{ 22, "Bea", 11 }, { 23, "Cal", 12 }, { 24, "Dot", 13 }, { 25, "Eli", 14 }, { 26, "Fay", 15 }, { 27, "Gus", 16 },
		{ 28, "Hal", 17 }, { 29, "Ivy", 18 }, { 30, "Jon", 19 }, { 31, "Kim", 20 }, { 32, "Lou", 21 } };
	std::vector<std::string> bodies = HouseLifeAfterEntry({ { SampleMaid, 39, 42 } });
	// One vice: rows 3 to 5 stay empty, so sixteen rows hold the thirteen.
	bodies.push_back(SampleGuildInfoBody("Hawks", 1, 16, kMembers));
	return bodies;
}

} // namespace

void InstallHouseMaidScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseLifeScenario(server, config);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) { return HouseMaidAfterEntry(); });
	// Her keepers: the answer names the keeper asked for (76/1 props, 76/2 partners).
	for (const std::uint8_t keeper : { 1, 2 })
		server.Respond(scripted::KindSub(76, keeper), [](std::string_view body) -> std::vector<std::string> {
			return { std::string(body.substr(0, 2)) };
		});
	server.Respond(scripted::Kind(2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(std::min<std::size_t>(2, body.size())) != "mute") return {};
		std::string ban { '\1', '\1' }; // a system mute of the first channel
		detail::PutU32(ban, 5);
		return { SampleBody(16, 7, ban) };
	});
}

} // namespace orvel::sample
