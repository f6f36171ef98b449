// The "mall-games" scenario: the item mall of "mall" whose entry also opens the mall's game
// page (75/7 with the open flag 1). "mall-egg": its entry also shows the egg window with the
// kitty egg (75/10), and the chat line "egg" shows it again. "points-store": its entry also
// opens the points store with its catalogue (80/1): two blue herbs as a bundle for 10
// points, a red herb for 3. "mall-gift": its entry also shows another player, Mira, who is
// named as a gift's receiver; a gift (75/7) is answered as having no space for it (75/9).
// "mall-gold": a second catalogue (75/1) after the entry's holds three offers of the first
// category: the straw hat, also for 20 gold coins and 30 bonus points; the cloth coat, whose
// gold price 9999 marks it as only to be looked at; the iron blade, limited and sold out;
// and on the showcase a blue herb for 1 point.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "SampleItems.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

void InstallMallGamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	const std::string gamePageOpen { 75, 7, 1 };
	InstallMallScenarioWith(server, config, { gamePageOpen });
}

void InstallMallEggScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	// One entry: item, count, chance (a word each but the count), the marked byte.
	std::string contents { 75, 10, 1 };
	contents += { static_cast<char>(SampleKittyEgg & 0xFF), static_cast<char>(SampleKittyEgg >> 8), 1, 100, 0, 0 };
	InstallMallScenarioWith(server, config, { contents });
	server.Respond(scripted::KindSub(2, 2), [contents](std::string_view body) -> std::vector<std::string> {
		if (body.substr(std::min<std::size_t>(2, body.size())) == "egg") return { contents };
		return {};
	});
}

void InstallPointsStoreScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	// Two offers of 7 bytes: item, points price (32-bit), pieces.
	std::string catalogue { 80, 1, 2 };
	for (const auto &[item, price, pieces] : { std::tuple { SampleBlueHerb, 10, 2 }, std::tuple { SampleRedHerb, 3, 1 } })
		catalogue += { static_cast<char>(item & 0xFF), static_cast<char>(item >> 8), static_cast<char>(price), 0, 0, 0,
			static_cast<char>(pieces) };
	InstallMallScenarioWith(server, config, { catalogue });
}

void InstallMallGiftScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	SamplePlayerRecord mira;
	mira.id = 77;
	mira.name = "Mira";
	mira.x = 460;
	InstallMallScenarioWith(server, config, { PlayerRecordBody(kOtherRecordKind, mira) });
	server.Respond(scripted::KindSub(75, 7), [](std::string_view) -> std::vector<std::string> {
		return { Bytes({ 75, 9, 4, 'M', 'i', 'r', 'a' }) };
	});
}

void InstallMallGoldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	struct Offer {
		std::uint16_t item, points, bonus, gold, offer, stock;
		std::uint8_t badge, category;
	};
	constexpr Offer kOffers[] = {
		{ 1003, 100, 30, 20, 21, 0, 1, 1 },
		{ 1002, 50, 0, 9999, 22, 0, 0, 1 },
		{ SampleIronBlade, 40, 0, 0, 23, 0, 4, 1 },
		{ SampleBlueHerb, 1, 0, 0, 24, 0, 0, 7 },
	};
	// 17-byte records: item, pieces, points price, percent, badge, category, bonus and gold
	// prices, offer number, stock, the buy-two mark.
	std::string catalogue { 75, 1, static_cast<char>(std::size(kOffers)), 0 };
	const auto word = [&catalogue](std::uint16_t v) {
		catalogue += { static_cast<char>(v & 0xFF), static_cast<char>(v >> 8) };
	};
	for (const Offer &o : kOffers) {
		word(o.item);
		catalogue += static_cast<char>(1);
		word(o.points);
		catalogue += { 100, static_cast<char>(o.badge), static_cast<char>(o.category) };
		word(o.bonus);
		word(o.gold);
		word(o.offer);
		word(o.stock);
		catalogue += static_cast<char>(0);
	}
	InstallMallScenarioWith(server, config, { catalogue });
}

} // namespace orvel::sample
