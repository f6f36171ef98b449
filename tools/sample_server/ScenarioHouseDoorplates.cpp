// "house-doorplates": the house of "house-storage" whose server answers a door plate text
// (62/46 asked) with a list of three: the own plate "Sweet Home", an id that names
// nobody (777, "Ghost"), and the own plate again ("Later").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "ScenarioHouseStorage.h"

namespace orvel::sample {

namespace {

void PutPlate(std::string &list, std::uint32_t id, std::string_view text)
{
	detail::PutU32(list, id);
	list.push_back(static_cast<char>(text.size()));
	list += text;
}

} // namespace

void InstallHouseDoorplatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseStorageScenario(server, config);
	server.Respond(scripted::KindSub(62, 46), [](std::string_view) -> std::vector<std::string> {
		const auto own = static_cast<std::uint32_t>(SampleOwnCharacter().id);
		std::string list;
		PutPlate(list, own, "Sweet Home");
		PutPlate(list, 777, "Ghost");
		PutPlate(list, own, "Later");
		return { SampleBody(62, 46, list) };
	});
}

} // namespace orvel::sample
