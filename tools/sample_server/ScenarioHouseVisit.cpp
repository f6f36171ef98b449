// "house-visit": the sample house of "house_objects" loaded as another player's (62/4 with
// owner 9001), whose vending machine (piece 4) offers three Blue Herbs at 250 as goods 2 in
// its first place (62/21); the visitor carries 400 gold (26/4).
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleTables.h"
#include "ScenarioHouseObjects.h"

namespace orvel::sample {

void InstallHouseVisitScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseObjectsScenario(server, config);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		constexpr std::uint32_t owner = 9001;
		std::vector<std::string> bodies = HouseAfterEntry(false);
		for (std::string &b : bodies)
			if (b.size() >= 6 && b[0] == 62 && b[1] == 4)
				b.replace(2, 4, std::string { static_cast<char>(owner & 0xFF), static_cast<char>(owner >> 8), 0, 0 });
		bodies.push_back(SampleOtherSellersGoods(2, 4, 1, 3, 250, SampleBlueHerb, 0.0));
		std::string gold = SampleBody(26, 4);
		for (int i = 0; i < 4; ++i)
			gold.push_back(static_cast<char>((400 >> (8 * i)) & 0xFF));
		bodies.push_back(gold);
		return bodies;
	});
}

} // namespace orvel::sample
