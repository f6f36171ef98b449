// The "partner-trade" scenario: the Pony and the Guard follow the own character (three
// lives each) and the Guard fights beside it (19/4). The trader beside it asks for a
// partner trade (25/10); the own offer (25/11) is answered with his: 80 gold and his
// Pony, level 20 with 90 of 120 HP and two lives (25/12). The offering alone serves the
// other partner-trade scenarios with another partner.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint32_t kPartnerTrader = 2;
constexpr std::uint16_t kTradePony = 10005, kTradeGuard = 10001;

// 19/4: the partner that fights beside the player.
std::string ActivePartnerBody(std::uint16_t npc)
{
	std::string b = SampleBody(19, 4);
	detail::PutU32(b, npc);
	return b;
}

// 25/12: the trader's offer, his partner with no items and an information block naming it.
std::string TraderOfferBody(std::uint16_t npc, std::uint16_t look)
{
	std::string b = SampleBody(25, 12);
	detail::PutU32(b, 80);
	detail::PutU16(b, npc);
	b.push_back(20); // level
	detail::PutU16(b, 120); // maximum HP
	detail::PutU16(b, 90); // HP
	detail::PutU16(b, 30); // maximum SP
	detail::PutU16(b, 30); // SP
	b.push_back(0); // no skipped field
	b.push_back(50); // friendliness
	b.push_back(2); // lives
	b.append(4, '\0'); // no model changes, no potential, not caged, EXP not converted
	detail::PutU16(b, look);
	b.push_back(0); // no first-set items
	b.push_back(0); // no second-set items
	std::string info(132, '\0');
	info[0] = static_cast<char>(npc & 0xFF);
	info[1] = static_cast<char>(npc >> 8);
	info[13] = 90;
	info[27] = 20;
	return b + info;
}

} // namespace

void InstallPartnerTradeOffering(scripted::ScriptedServer &server, const SampleServerConfig &config,
    std::uint16_t npc, std::uint16_t look, std::uint16_t ownPet)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord trader;
	trader.id = kPartnerTrader;
	trader.name = "Trader";
	trader.x = 560;
	trader.y = 300;
	std::vector<std::string> entry { SampleOwnRecordBody(), PlayerRecordBody(4, trader) };
	for (std::string &body : SampleItemsAfterEntry())
		entry.push_back(std::move(body));
	entry.push_back(SampleAttributesBody());
	std::string gold = SampleBody(26, 4);
	detail::PutU32(gold, 2000);
	entry.push_back(gold);
	entry.push_back(PartnerJoins(kTradePony));
	entry.push_back(PartnerJoins(kTradeGuard));
	if (ownPet != 0) entry.push_back(PartnerJoins(ownPet));
	for (std::uint8_t slot = 1; slot <= (ownPet != 0 ? 3 : 2); ++slot) {
		entry.push_back(SamplePartnerAttr(slot, 65, 3)); // lives
		entry.push_back(SamplePartnerAttr(slot, 35, 12)); // level
		entry.push_back(SamplePartnerAttr(slot, 25, 70)); // HP
		entry.push_back(SamplePartnerAttr(slot, 205, 100)); // maximum HP
	}
	entry.push_back(ActivePartnerBody(kTradeGuard));
	std::string ask = SampleBody(25, 10);
	detail::PutU32(ask, kPartnerTrader);
	entry.push_back(ask);
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
	server.Answer(scripted::KindSub(25, 11), { TraderOfferBody(npc, look) }, 1);
}

void InstallPartnerTradeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallPartnerTradeOffering(server, config, kTradePony, 0, 0);
}

} // namespace orvel::sample
