// The money services' scenario: the sample house with its teller, the own character at
// level 12 with 2,000 gold, the security lock offered, the online time long enough. A set
// code is taken (35/5 result 0), the auction's open shows two slots, a sale is queued and
// a bid wins, a teller deposit comes back as the new balance and a chat line brings an
// announcement in two parts.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "ScenarioGuild.h"
#include "ScenarioHouseObjects.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kMoneyAuctionKind = 95;
constexpr std::int32_t kMoneySeller = 4242;
constexpr std::int32_t kMoneyStartGold = 2000;
constexpr std::int32_t kMoneyVisitor = 7;

void MoneyPut16(std::string &b, std::uint32_t v)
{
	b.push_back(static_cast<char>(v & 0xFF));
	b.push_back(static_cast<char>(v >> 8 & 0xFF));
}

void MoneyPut32(std::string &b, std::uint32_t v)
{
	MoneyPut16(b, v & 0xFFFF);
	MoneyPut16(b, v >> 16);
}

std::int32_t MoneyRead32(std::string_view body, std::size_t at)
{
	if (body.size() < at + 4) return 0;
	std::uint32_t v = 0;
	for (int i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(body[at + i])) << (8 * i);
	return static_cast<std::int32_t>(v);
}

// 95/0 on branch 1: slot 1 auctions a Wood Sword for 500 with two items queued; slot 2
// waits empty; slot 3 auctions a hundred Blue Papers for 114, an item the mall knows by
// its linked item.
std::string AuctionSlotBody(
    std::uint8_t slot, std::uint16_t item, std::int32_t price, std::vector<std::uint16_t> queue, std::uint8_t count = 1)
{
	std::string b = SampleBody(kMoneyAuctionKind, 0);
	b.push_back(static_cast<char>(slot));
	if (item == 0) {
		b.push_back(0);
		return b;
	}
	b.push_back(1); // state
	b.push_back(0); // no own item
	MoneyPut32(b, static_cast<std::uint32_t>(kMoneySeller));
	MoneyPut32(b, static_cast<std::uint32_t>(price));
	MoneyPut32(b, 0); // no bidder yet
	b.push_back(30); // counter
	std::string block;
	MoneyPut16(block, item);
	block.push_back(static_cast<char>(count));
	block.resize(28, '\0');
	b += block;
	b.push_back(static_cast<char>(queue.size()));
	for (const std::uint16_t id : queue)
		MoneyPut16(b, id);
	return b;
}

// 95/5 kind 1: the bid won, at 2008-03-07 21:05:09 by the server's clock.
std::string AuctionWonBody(std::int32_t price)
{
	std::string b = SampleBody(kMoneyAuctionKind, 5, std::string(1, '\1'));
	const double when = 39514.0 + (21 * 3600 + 5 * 60 + 9) / 86400.0;
	std::uint64_t bits = 0;
	static_assert(sizeof bits == sizeof when);
	std::memcpy(&bits, &when, sizeof bits);
	for (int i = 0; i < 8; ++i)
		b.push_back(static_cast<char>(bits >> (8 * i) & 0xFF));
	b.push_back(1);
	MoneyPut32(b, static_cast<std::uint32_t>(price));
	MoneyPut16(b, SampleWoodSword);
	return b;
}

std::vector<std::string> MoneyEntry()
{
	std::vector<std::string> bodies = HouseAfterEntry(false, 12);
	std::string gold = SampleBody(26, 4);
	MoneyPut32(gold, kMoneyStartGold);
	bodies.push_back(gold);
	bodies.push_back(SampleBody(104, 14, std::string { 3, 1 })); // the lock is offered
	bodies.push_back(SampleBody(5, 42, std::string { 0, 0 })); // no code yet
	bodies.push_back(SampleOnlineTimeBody());
	std::string balance = SampleBody(26, 10);
	MoneyPut32(balance, 1000);
	bodies.push_back(balance);
	return bodies;
}

} // namespace

void InstallMoneyScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, false);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) { return MoneyEntry(); });
	// The first code is taken.
	server.Respond(scripted::KindSub(35, 5),
	    [](std::string_view) -> std::vector<std::string> { return { SampleBody(35, 5, std::string { 1, 0 }) }; });
	// The lock's settings query: nothing locked.
	server.Respond(scripted::KindSub(94, 16), [](std::string_view) -> std::vector<std::string> {
		return { SampleBody(104, 13, std::string { 0, 0 }) };
	});
	// The auction opened: its slots.
	server.Respond(scripted::KindSub(kMoneyAuctionKind, 0), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3 || body[2] != 1) return {};
		return { AuctionSlotBody(1, SampleWoodSword, 500, { SampleRedHerb, SampleBlueHerb }), AuctionSlotBody(2, 0, 0, {}),
			AuctionSlotBody(3, SampleBluePaper, 114, {}, 100) };
	});
	// A sale: queued at place 1 of its slot, the bag slot locked.
	server.Respond(scripted::KindSub(kMoneyAuctionKind, 1), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 4) return {};
		std::string answer = SampleBody(kMoneyAuctionKind, 1);
		answer.push_back(body[2]);
		answer.push_back(2);
		answer.push_back(body[3]);
		MoneyPut32(answer, 0);
		return { answer };
	});
	// A bid: the new highest bid, then the auction ends won.
	server.Respond(scripted::KindSub(kMoneyAuctionKind, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 7) return {};
		const std::int32_t bid = MoneyRead32(body, 3);
		std::string top = SampleBody(kMoneyAuctionKind, 2);
		top.push_back(body[2]);
		MoneyPut32(top, static_cast<std::uint32_t>(SampleOwnCharacter().id));
		MoneyPut32(top, static_cast<std::uint32_t>(bid));
		top.push_back(29);
		return { top, AuctionWonBody(bid) };
	});
	// A teller deposit: the gold goes, the balance grows.
	server.Respond(scripted::KindSub(29, 3), [](std::string_view body) -> std::vector<std::string> {
		const std::int32_t amount = MoneyRead32(body, 2);
		std::string gold = SampleBody(26, 4), balance = SampleBody(26, 10);
		MoneyPut32(gold, static_cast<std::uint32_t>(kMoneyStartGold - amount));
		MoneyPut32(balance, static_cast<std::uint32_t>(1000 + amount));
		return { gold, balance };
	});
	// A local chat line: an announcement in two parts.
	server.Respond(scripted::KindSub(2, 2), [](std::string_view) -> std::vector<std::string> {
		std::string first = SampleBody(2, 11), second = SampleBody(2, 11);
		MoneyPut32(first, 0);
		first += "Grand auction ";
		MoneyPut32(second, 0);
		second += "tonight in the market#end";
		return { first, second };
	});
}

// The "money-unlock" scenario: the same house and lock, a code already set and the lock
// closed (5/42). The first open (35/6) is refused as a wrong code, the next one opens it.
void InstallMoneyUnlockScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, false);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		std::vector<std::string> bodies = MoneyEntry();
		for (std::string &body : bodies)
			if (body == SampleBody(5, 42, std::string { 0, 0 })) body = SampleBody(5, 42, std::string { 1, 0 });
		return bodies;
	});
	server.Respond(scripted::KindSub(94, 16), [](std::string_view) -> std::vector<std::string> {
		return { SampleBody(104, 13, std::string { 0, 0 }) };
	});
	auto tries = std::make_shared<int>(0);
	server.Respond(scripted::KindSub(35, 6), [tries](std::string_view) -> std::vector<std::string> {
		const char opened = ++*tries > 1 ? 1 : 0;
		return { SampleBody(35, 5, std::string { 2, opened }) };
	});
}

// The "money-transfer" scenario: the same house and teller, and Visitor (id 7) online. A
// transfer (29/5) is done at once (26/9 with the amount and the receiver).
void InstallMoneyTransferScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, false);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		std::vector<std::string> bodies = MoneyEntry();
		SamplePlayerRecord visitor;
		visitor.id = 7;
		visitor.name = "Visitor";
		visitor.x = 330;
		visitor.y = 300;
		bodies.push_back(PlayerRecordBody(4, visitor));
		return bodies;
	});
	server.Respond(scripted::KindSub(29, 5), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 10) return {};
		std::string done = SampleBody(26, 9);
		MoneyPut32(done, static_cast<std::uint32_t>(MoneyRead32(body, 6)));
		MoneyPut32(done, static_cast<std::uint32_t>(MoneyRead32(body, 2)));
		return { done };
	});
}

// The "money-teller" scenario: the same house and teller with Visitor (id 7) online; the
// friend list holds Ann (away) and Visitor, the guild the own character, Visitor and Cid
// (away). A take-out (29/4) comes back as the new gold and balance; a transfer (29/5) is
// refused as the receiver's full account (26/11); the chat line "thanks" brings 250 gold
// from Visitor (26/8). The security lock's settings query is met with the lock withdrawn.
void InstallMoneyTellerScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, false);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		std::vector<std::string> bodies = MoneyEntry();
		SamplePlayerRecord visitor;
		visitor.id = kMoneyVisitor;
		visitor.name = "Visitor";
		visitor.x = 330;
		visitor.y = 300;
		bodies.push_back(PlayerRecordBody(4, visitor));
		std::string friends = SampleBody(14, 5);
		using Friend = std::pair<std::uint32_t, const char *>;
		for (const auto &[id, name] : { Friend { 21, "Ann" }, Friend { kMoneyVisitor, "Visitor" } }) {
			MoneyPut32(friends, id);
			detail::PutStr8(friends, name);
			friends += std::string { 10, 0, 1, 2, 3, 0 }; // level, then the friend's fixed bytes
			MoneyPut32(friends, 0);
			MoneyPut32(friends, 0);
			friends += std::string(2, '\0'); // two empty texts
		}
		bodies.push_back(friends);
		const SampleGuildMember members[] { { SampleOwnCharacter().id, "Sample", 12 }, { kMoneyVisitor, "Visitor", 10 },
			{ 23, "Cid", 9 } };
		// Seven rows: the leader's, the four vices' left empty, then the two members'.
		bodies.push_back(SampleGuildInfoBody("Hawks", 0, 7, members));
		return bodies;
	});
	server.Respond(scripted::KindSub(29, 4), [](std::string_view body) -> std::vector<std::string> {
		const std::int32_t amount = MoneyRead32(body, 2);
		std::string gold = SampleBody(26, 4), balance = SampleBody(26, 10);
		MoneyPut32(gold, static_cast<std::uint32_t>(kMoneyStartGold + amount));
		MoneyPut32(balance, static_cast<std::uint32_t>(1000 - amount));
		return { gold, balance };
	});
	server.Respond(scripted::KindSub(29, 5),
	    [](std::string_view) -> std::vector<std::string> { return { SampleBody(26, 11) }; });
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.find("thanks") == std::string_view::npos) return {};
		std::string gift = SampleBody(26, 8);
		MoneyPut32(gift, 250);
		MoneyPut32(gift, kMoneyVisitor);
		return { gift };
	});
	server.Respond(scripted::KindSub(94, 16), [](std::string_view) -> std::vector<std::string> {
		return { SampleBody(104, 13, std::string { 0, 0 }), SampleBody(104, 14, std::string { 3, 0 }) };
	});
}

// The "money-lock-settings" scenario: the same house and lock, a code set and the lock open
// until the next login (5/42). The settings query answers with kind 3 alone locked; a save
// (94/16 with the settings) is taken (104/14 selector 2); a code change (35/7) is refused as
// the password (35/5 selector 3, result 7); a removal (35/8) is taken (selector 4, result 0).
void InstallMoneyLockSettingsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, false);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		std::vector<std::string> bodies = MoneyEntry();
		for (std::string &body : bodies)
			if (body == SampleBody(5, 42, std::string { 0, 0 })) body = SampleBody(5, 42, std::string { 1, 1 });
		return bodies;
	});
	server.Respond(scripted::KindSub(94, 16), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() >= 3 && body[2] == 2) return { SampleBody(104, 14, std::string { 2, 0 }) };
		return { SampleBody(104, 13, std::string { 4, 0 }) };
	});
	server.Respond(scripted::KindSub(35, 7),
	    [](std::string_view) -> std::vector<std::string> { return { SampleBody(35, 5, std::string { 3, 7 }) }; });
	server.Respond(scripted::KindSub(35, 8),
	    [](std::string_view) -> std::vector<std::string> { return { SampleBody(35, 5, std::string { 4, 0 }) }; });
}

// The "web-sale" scenario: the first keep-alive in the world brings the web sale list
// (23/63): 1,234 gold and three rows, five red herbs free in row 1, three blue herbs on
// sale in row 2 and a red herb in competition in row 6.
void InstallWebSaleScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::string list = SampleBody(23, 63);
	MoneyPut32(list, 1234);
	const auto row = [&list](std::uint8_t n, std::uint16_t item, std::uint8_t count, std::uint8_t state) {
		list.push_back(static_cast<char>(n));
		MoneyPut16(list, item);
		list.push_back(static_cast<char>(count));
		list.append(3, '\0');
		list.push_back(static_cast<char>(state));
	};
	row(1, SampleRedHerb, 5, 0);
	row(2, SampleBlueHerb, 3, 2);
	row(6, SampleRedHerb, 1, 3);
	const std::string keepAlive(1, static_cast<char>(201));
	server.Answer(scripted::Kind(201), { keepAlive, list }, 1);
}

} // namespace orvel::sample
