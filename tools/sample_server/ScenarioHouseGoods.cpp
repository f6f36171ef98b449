// The furniture of the sample house that sells or keeps goods.
#include "ScenarioHouseGoods.h"

#include <string_view>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleTables.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

std::uint32_t LoadLe(std::string_view s, std::size_t at, int bytes)
{
	std::uint32_t v = 0;
	for (int i = 0; i < bytes; ++i)
		v |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)])) << (8 * i);
	return v;
}

// The bag of the house: the sword, red herbs, then blue herbs and rice balls to sell.
struct GoodsSlot {
	std::uint8_t slot;
	std::uint16_t item;
	std::uint8_t count;
};
constexpr GoodsSlot kGoodsBag[] = { { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, SampleBlueHerb, 10 },
	{ 4, SampleRiceBall, 20 }, { 5, SampleRiceBall, 30 } };

GoodsSlot BagSlot(std::uint8_t slot)
{
	for (const GoodsSlot &g : kGoodsBag)
		if (g.slot == slot) return g;
	return {};
}

} // namespace

std::vector<std::string> HouseGoodsBodies()
{
	std::string egg;
	PutLe(egg, SampleHouseEggMachineNo, 2);
	PutLe(egg, 100, 4); // running at 100 a game
	return { SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, SampleBlueHerb, 10 },
		         { 4, SampleRiceBall, 20 }, { 5, SampleRiceBall, 30 } }),
		SampleBody(62, 32, egg) };
}

void InstallHouseGoodsAnswers(scripted::ScriptedServer &server)
{
	// The whole stack goes on sale in the place asked for (or the first) as goods 1.
	server.Respond(scripted::KindSub(62, 24), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 13) return {};
		const std::uint16_t piece = static_cast<std::uint16_t>(LoadLe(body, 2, 2));
		const std::uint16_t item = static_cast<std::uint16_t>(LoadLe(body, 4, 2));
		const std::uint8_t slot = static_cast<std::uint8_t>(body[6]), count = static_cast<std::uint8_t>(body[7]);
		const std::uint32_t price = LoadLe(body, 8, 4);
		const std::uint8_t place = body[12] != 0 ? static_cast<std::uint8_t>(body[12]) : 1;
		std::string goods;
		PutLe(goods, static_cast<std::uint32_t>(SampleOwnCharacter().id), 4);
		PutLe(goods, 1, 2);
		PutLe(goods, piece, 2);
		goods.push_back(static_cast<char>(place));
		goods.push_back(static_cast<char>(slot));
		goods.push_back(static_cast<char>(count));
		PutLe(goods, price, 4);
		std::string data(1, '\0');
		PutLe(data, item, 2);
		data.push_back(static_cast<char>(count));
		data.resize(50, '\0');
		return { SampleBody(62, 21, goods + data) };
	});
	// Operation 1 puts the bag slot's stack into the place; operation 2 empties it.
	server.Respond(scripted::KindSub(62, 52), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 5) return {};
		const char op = body[2], place = body[4];
		if (op == 2) return { SampleBody(62, 57, std::string { 2, place }) };
		if (body.size() < 6) return {};
		const GoodsSlot from = BagSlot(static_cast<std::uint8_t>(body[5]));
		std::string rest { 1, place };
		PutLe(rest, from.item, 2);
		rest.push_back(static_cast<char>(from.count));
		return { SampleBody(62, 57, rest) };
	});
	// Operation 1 puts the bag slot's stack on sale as the owner's stall entry 1.
	server.Respond(scripted::KindSub(62, 58), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 9 || body[2] != 1) return {};
		const GoodsSlot from = BagSlot(static_cast<std::uint8_t>(body[4]));
		std::string rest(1, '\1');
		PutLe(rest, static_cast<std::uint32_t>(SampleOwnCharacter().id), 4);
		rest.push_back(1); // the entry
		rest.push_back(body[3]); // the stall-case piece
		rest.push_back(1); // its place
		PutLe(rest, from.item, 2);
		rest.push_back(static_cast<char>(from.count));
		rest += body.substr(5, 4); // the unit price
		return { SampleBody(62, 58, rest) };
	});
}

} // namespace orvel::sample
