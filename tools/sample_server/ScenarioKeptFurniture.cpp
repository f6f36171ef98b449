// "kept-furniture": the sample house of "house_objects" with two Furniture Crates in bag
// slot 3 and 40 pieces kept in the cupboard (piece 1, records 1 to 40 by 62/41). A stocking
// of the vending machine (62/24) is answered with a 41st kept piece, after which the crate
// no longer goes on sale.
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleTables.h"
#include "ScenarioHouseObjects.h"

namespace orvel::sample {

namespace {

// 62/41: a kept piece in record r of the cupboard (piece 1), in none of its places.
std::string KeptPiece(std::uint8_t record)
{
	std::string body = SampleBody(62, 41, std::string { 1, 0, 0, static_cast<char>(record) });
	std::string item(1, '\0');
	item.push_back(static_cast<char>(SampleOakFloor & 0xFF));
	item.push_back(static_cast<char>(SampleOakFloor >> 8));
	item.push_back(1);
	item.resize(50, '\0');
	return body + item;
}

} // namespace

void InstallKeptFurnitureScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseObjectsScenario(server, config);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		std::vector<std::string> bodies = HouseAfterEntry(false);
		bodies.push_back(SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 },
		    { 3, SampleFurnitureCrate, 2 }, { 4, SampleRiceBall, 20 }, { 5, SampleRiceBall, 30 } }));
		for (std::uint8_t r = 1; r <= 40; ++r)
			bodies.push_back(KeptPiece(r));
		return bodies;
	});
	server.Respond(
	    scripted::KindSub(62, 24), [](std::string_view) { return std::vector<std::string> { KeptPiece(41) }; });
}

} // namespace orvel::sample
