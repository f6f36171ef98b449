// The "piggy-bank" scenario: the house of "house-life" with a piggy bank (piece 14) and a
// tiger bank (piece 15) beside its pieces, 39,000 silver saved (23/240) and a bag with two
// free slots: 46 red herbs, 50 coins and 20 pieces of 50 silver (1,050 silver carried). A
// deposit (23/133 operation 1) is answered with the new savings.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "ScenarioHouseLife.h"
#include "ScenarioHouseObjects.h"

namespace orvel::sample {

namespace {

std::string Savings(std::int32_t amount)
{
	std::string body = SampleBody(SampleItemKind, 240, std::string(1, '\0'));
	detail::PutU32(body, static_cast<std::uint32_t>(amount));
	return body;
}

std::string NearlyFullBag()
{
	std::string bag = SampleBagBody({});
	for (std::uint8_t slot = 1; slot <= 48; ++slot) {
		const std::uint16_t id = slot == 47 ? SampleCoin : slot == 48 ? SampleGoldBar : SampleRedHerb;
		const std::uint8_t count = slot == 47 ? 50 : slot == 48 ? 20 : 1;
		bag.push_back(static_cast<char>(slot));
		detail::PutU16(bag, id);
		bag.push_back(static_cast<char>(count));
		bag.append(29, '\0');
	}
	return bag;
}

} // namespace

void InstallPiggyBankScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, false);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		std::vector<std::string> bodies = HouseLifeAfterEntry({ { SamplePiggyBank, 33, 42 }, { SampleTigerBank, 38, 41 } });
		bodies.push_back(NearlyFullBag());
		bodies.push_back(Savings(39000));
		return bodies;
	});
	server.Respond(scripted::KindSub(SampleItemKind, 133), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 8 || body[2] != 1) return {};
		std::int32_t amount = 0;
		std::memcpy(&amount, body.data() + 4, sizeof amount);
		return { Savings(39000 + amount) };
	});
}

} // namespace orvel::sample
