// The "stalls" scenario: a neighbour with an item stall stands beside the own character
// after the entry (23/31). The own item stall's opening (23/30) is confirmed with the
// client's title, sign and rows; a double click on the neighbour's plate (23/32) is
// answered with his goods (23/33), the purchase (23/33 sent) with a sale of the own
// stall (23/34). Asked again, the neighbour's goods come with his stall's closing (23/32
// from the server). The own stall's new title (23/57) is confirmed (23/86).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint32_t kStallOwnerId = 3, kPartnerTraderId = 2;
constexpr std::uint8_t kStallItems = 23;

// 23/31: the stalls of the players around, here the neighbour's.
std::string NeighbourStallBody()
{
	std::string b = SampleBody(kStallItems, 31);
	detail::PutU32(b, kStallOwnerId);
	detail::PutStr8(b, "Herb corner");
	b.push_back(2); // sign 2
	return b;
}

// 23/30 back to the seller: the client's title and sign, each row as slot and price.
std::vector<std::string> OwnStallConfirmed(std::string_view body)
{
	if (body.size() < 3) return {};
	const std::size_t nameLength = static_cast<std::uint8_t>(body[2]);
	if (body.size() < 4 + nameLength) return {};
	std::string b = SampleBody(kStallItems, 30);
	b.append(body.substr(2, 2 + nameLength)); // length, title and sign
	for (std::size_t at = 4 + nameLength; at + 7 <= body.size(); at += 7)
		b.append(body.substr(at, 5));
	return { b };
}

// One 32-byte goods record of 23/33.
std::string GoodsRecord(std::uint8_t slot, std::uint16_t id, std::uint8_t count, std::uint32_t price,
    std::uint32_t serial, std::uint8_t mode)
{
	std::string r(1, static_cast<char>(slot));
	detail::PutU16(r, id);
	r.push_back(static_cast<char>(count));
	detail::PutU32(r, price);
	r.append(17, '\0'); // new, unforged, no time limit
	detail::PutU32(r, serial);
	detail::PutU16(r, 0);
	r.push_back(static_cast<char>(mode));
	return r;
}

// 23/33: the neighbour's goods, no points card.
std::string NeighbourGoodsBody()
{
	std::string b = SampleBody(kStallItems, 33);
	detail::PutU32(b, kStallOwnerId);
	b.append(12, '\0');
	b += GoodsRecord(4, SampleBlueHerb, 12, 15, 9001, 1);
	b += GoodsRecord(7, SampleClothCoat, 1, 400, 9002, 2);
	return b;
}

// 23/34: two of the own stall's red herbs (bag slot 2) were sold for 60 gold.
std::string OwnSaleBody()
{
	std::string b = SampleBody(kStallItems, 34);
	b.push_back(1);
	detail::PutU16(b, SampleRedHerb);
	b.push_back(2);
	detail::PutU32(b, 60);
	b.push_back(2);
	return b;
}

// 23/86 for the own stall (player id 1): the title the rename test types, sign 1.
std::string OwnStallRenamedBody()
{
	std::string b = SampleBody(kStallItems, 86);
	detail::PutU32(b, 1);
	detail::PutStr8(b, "Private Herbs");
	b.push_back(1);
	return b;
}

// 25/12: the trader's offer, 250 gold and no partner, with an empty information block.
std::string TraderPartnerOfferBody()
{
	std::string b = SampleBody(25, 12);
	detail::PutU32(b, 250);
	b.append(11, '\0'); // no partner: NPC id, level, HP and SP all 0
	b.push_back(0); // no skipped field
	b.append(8, '\0');
	b.push_back(0); // no first-set items
	b.push_back(0); // no second-set items
	b.append(132, '\0');
	return b;
}

} // namespace

void InstallStallsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord neighbour;
	neighbour.id = kStallOwnerId;
	neighbour.name = "Neighbour";
	neighbour.x = 240;
	neighbour.y = 300;
	SamplePlayerRecord trader;
	trader.id = kPartnerTraderId;
	trader.name = "Trader";
	trader.x = 560;
	trader.y = 300;
	std::vector<std::string> entry { SampleOwnRecordBody(), PlayerRecordBody(4, neighbour),
		PlayerRecordBody(4, trader) };
	for (std::string &body : SampleItemsAfterEntry())
		entry.push_back(std::move(body));
	entry.push_back(SampleAttributesBody()); // level 10, which the business menu asks for
	entry.push_back(SampleOnlineTimeBody()); // and the online time it asks for
	std::string gold = SampleBody(26, 4);
	detail::PutU32(gold, 2000);
	entry.push_back(gold);
	entry.push_back(NeighbourStallBody());
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
	server.Respond(scripted::KindSub(kStallItems, 30), OwnStallConfirmed, 1);
	// The first ask gets the goods; the second the goods and, at once, the stall's closing.
	auto asks = std::make_shared<int>(0);
	server.Respond(
	    scripted::KindSub(kStallItems, 32),
	    [asks](std::string_view) {
		    if (++*asks == 1) return std::vector<std::string> { NeighbourGoodsBody() };
		    std::string closed = SampleBody(kStallItems, 32);
		    detail::PutU32(closed, kStallOwnerId);
		    return std::vector<std::string> { NeighbourGoodsBody(), closed };
	    },
	    2);
	server.Answer(scripted::KindSub(kStallItems, 57), { OwnStallRenamedBody() }, 1);
	server.Answer(scripted::KindSub(kStallItems, 33), { OwnSaleBody() }, 1);
	// The own stall stopped (23/31): closed on the map (23/32), then the trader asks for a
	// partner trade (25/10); his offer answers the own (25/11), the result "complete" the
	// confirmation (25/12 with 1).
	std::string closed = SampleBody(kStallItems, 32);
	detail::PutU32(closed, 1);
	std::string ask = SampleBody(25, 10);
	detail::PutU32(ask, kPartnerTraderId);
	server.Answer(scripted::KindSub(kStallItems, 31), { closed, ask }, 1);
	server.Answer(scripted::KindSub(25, 11), { TraderPartnerOfferBody() }, 1);
	server.Answer(scripted::Prefix(std::string { 25, 12, 1 }), { SampleBody(25, 11, std::string(1, '\4')) }, 1);
}

} // namespace orvel::sample
