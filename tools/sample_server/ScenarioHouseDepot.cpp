// "house-depot": the house of "house-life" whose server answers two chat lines. "keep" adds
// a piano to the house inventory (62/52, number 20, filled); "visit" loads the same house
// as another player's (62/4 with owner 9001) and adds a blackboard there (62/52, number 21).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SampleTables.h"
#include "ScenarioBytes.h"
#include "ScenarioHouseLife.h"

namespace orvel::sample {

namespace {

constexpr std::uint32_t kOtherOwner = 9001;

// 62/52: the piece's number, stored flag 1, its item and fill flag 1.
std::string InventoryAdd(std::uint16_t number, std::uint16_t item)
{
	std::string rest;
	Put16(rest, number);
	rest.push_back(1);
	Put16(rest, item);
	rest.push_back(1);
	return SampleBody(62, 52, rest);
}

} // namespace

void InstallHouseDepotScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseLifeScenario(server, config);
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
		if (line == "keep") return { InventoryAdd(20, SamplePiano) };
		if (line != "visit") return {};
		std::vector<std::string> answer;
		for (std::string &b : HouseLifeAfterEntry())
			if (b.size() >= 6 && b[0] == 62 && b[1] == 4) {
				b.replace(2, 4, std::string { static_cast<char>(kOtherOwner & 0xFF), static_cast<char>(kOtherOwner >> 8), 0, 0 });
				answer.push_back(b);
			}
		answer.push_back(InventoryAdd(21, SampleBlackboard));
		return answer;
	});
}

} // namespace orvel::sample
