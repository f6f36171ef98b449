// The "trade" scenario: after the entry another player, Trader, stands beside the own
// character and asks for a trade (25/1). The own offer (25/2) is answered with his (25/3:
// 300 gold and three blue herbs), the confirmation (25/3 with 1) with the result "complete"
// (25/2 with 4), the herbs and 1,000 gold. The trade's close (25/3 with 2) opens the bank
// gold window (29/5); a deposit is taken (26/2, 29/1, 29/8) and followed by the
// consignment window (23/64) and the message board with ten rows (36/4, 36/3). The
// default run's store answers: the snowfield grocer's store and its purchases.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kTraderId = 2;
constexpr std::uint8_t kTradeKind = 25, kTradeKeepAlive = 201;
constexpr std::int32_t kTradeStartGold = 2000;

std::string TradeI32(std::string b, std::int32_t v)
{
	detail::PutU32(b, static_cast<std::uint32_t>(v));
	return b;
}

// 25/3: the trader's gold and one 28-byte record of three blue herbs.
std::string TraderOfferBody()
{
	std::string b = TradeI32(SampleBody(kTradeKind, 3), 300);
	std::string record;
	detail::PutU16(record, SampleBlueHerb);
	record.push_back(3);
	record.resize(28, '\0');
	return b + record;
}

// 23/6: pieces of an item put into the bag.
std::string ObtainedBody(std::uint16_t id, std::uint16_t count)
{
	std::string b = SampleBody(SampleItemKind, 6);
	detail::PutU16(b, id);
	detail::PutU16(b, count);
	b.append(27, '\0');
	return b;
}

// One 36/4 record: sender, look, time (noon of a day in December 2026) and text.
std::string BoardRecord(const std::string &name, int day, const std::string &text)
{
	std::string r;
	detail::PutU32(r, 0);
	r.push_back(static_cast<char>(name.size()));
	r += name;
	r.push_back(3); // body type
	r.push_back(1); // figure
	detail::PutU32(r, 444444444);
	detail::PutU32(r, 444444444);
	const double when = 46357.0 + day + 0.5 + 5.0 / 1440.0; // 2026/12/(1 + day) PM12:05
	std::uint64_t bits = 0;
	std::memcpy(&bits, &when, sizeof bits);
	for (int i = 0; i < 8; ++i)
		r.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
	r.push_back(static_cast<char>(text.size()));
	r += text;
	return r;
}

std::string BoardBody()
{
	static const char *const senders[] = { "Trader", "Visitor", "Miller" };
	std::string b = SampleBody(36, 4);
	for (int i = 0; i < 10; ++i)
		b += BoardRecord(senders[i % 3], i, "Selling herbs no." + std::to_string(i + 1));
	return b;
}

// 20/1: the event's first result, a question (kind 6, op 3) of NPC slot 1 on surface 1,
// which the grocer's scene holds as his goods store.
std::string GrocerStoreBody()
{
	std::string b { 20, 1, 0 };
	detail::PutU16(b, 0);
	b.push_back(0); // voice key
	b.push_back(6);
	b.push_back(3);
	detail::PutU16(b, 1);
	b.push_back(1);
	detail::PutU32(b, 0);
	detail::PutU16(b, 1);
	return b;
}

} // namespace

std::vector<std::string> StorePurchaseAnswer(std::string_view body, std::uint32_t &paid)
{
	std::vector<std::string> bought;
	paid = 0;
	const std::size_t n = body.size() > 2 ? static_cast<std::uint8_t>(body[2]) : 0;
	for (std::size_t i = 0; i < n && 4 + 2 * i < body.size(); ++i) {
		const std::uint8_t row = static_cast<std::uint8_t>(body[3 + 2 * i]);
		const std::uint8_t count = static_cast<std::uint8_t>(body[4 + 2 * i]);
		if (row != 1 && row != 2) continue;
		bought.push_back(ObtainedBody(row == 1 ? SampleRedHerb : SampleBlueHerb, count));
		paid += count * static_cast<std::uint32_t>(row == 1 ? SampleRedHerbPrice : SampleBlueHerbPrice);
	}
	for (std::uint32_t left = paid; left > 0; left -= std::min<std::uint32_t>(left, 255)) {
		std::string pay = SampleBody(SampleItemKind, 7);
		detail::PutU16(pay, SampleCoin);
		pay.push_back(static_cast<char>(std::min<std::uint32_t>(left, 255)));
		bought.push_back(pay);
	}
	return bought;
}

void InstallStoreAnswers(scripted::ScriptedServer &server)
{
	server.Answer(scripted::KindSub(20, 1), { GrocerStoreBody() });
	// The store's closing answers the talk (20/9): the event ends.
	server.Answer(scripted::KindSub(20, 9), { SampleBody(20, 8) });
	// A purchase (27/1: the entry count, then catalogue row and count of each): the herbs
	// of rows 1 (red) and 2 (blue) go into the bag and their price in coins leaves it (23/7).
	server.Respond(scripted::KindSub(27, 1), [](std::string_view body) {
		std::uint32_t paid = 0;
		return StorePurchaseAnswer(body, paid);
	});
}

std::vector<std::string> TraderEntry()
{
	SamplePlayerRecord trader;
	trader.id = kTraderId;
	trader.name = "Trader";
	trader.x = 330;
	trader.y = 300;
	trader.level = 20;
	std::vector<std::string> entry { SampleOwnRecordBody(), PlayerRecordBody(4, trader) };
	for (std::string &body : SampleItemsAfterEntry())
		entry.push_back(std::move(body));
	return entry;
}

void InstallTradeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::vector<std::string> entry = TraderEntry();
	entry.push_back(TradeI32(SampleBody(26, 4), kTradeStartGold));
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
	// The trader asks on the first keep-alive in the world.
	const std::string keepAlive(1, static_cast<char>(kTradeKeepAlive));
	server.Answer(scripted::Kind(kTradeKeepAlive), { keepAlive, TradeI32(SampleBody(kTradeKind, 1), kTraderId) }, 1);
	server.Answer(scripted::KindSub(kTradeKind, 2), { TraderOfferBody() }, 1);
	server.Answer(scripted::Prefix(std::string { kTradeKind, 3, 1 }),
	    { SampleBody(kTradeKind, 2, std::string(1, '\4')), ObtainedBody(SampleBlueHerb, 3),
	        TradeI32(SampleBody(26, 1), 1000) },
	    1);
	server.Answer(scripted::Prefix(std::string { kTradeKind, 3, 2 }), { SampleBody(29, 5) }, 1);
	server.Respond(scripted::KindSub(29, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 6) return {};
		std::int32_t amount = 0;
		std::memcpy(&amount, body.data() + 2, sizeof amount);
		return { TradeI32(SampleBody(26, 2), amount), TradeI32(SampleBody(29, 1), amount), SampleBody(29, 8),
			SampleBody(23, 64), BoardBody(), SampleBody(36, 3) };
	});
}

} // namespace orvel::sample
