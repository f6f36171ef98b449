// The house objects of the sample house.
#include "ScenarioHouseObjects.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

} // namespace

std::string SampleOtherSellersGoods(
    std::uint16_t goodsNo, std::uint16_t piece, std::uint8_t place, std::uint8_t count, std::uint32_t price,
    std::uint16_t itemId, double limitStart)
{
	std::string goods;
	PutLe(goods, 9001, 4); // the seller
	PutLe(goods, goodsNo, 2);
	PutLe(goods, piece, 2);
	goods.push_back(static_cast<char>(place));
	goods.push_back(0); // the seller's bag slot
	goods.push_back(static_cast<char>(count));
	PutLe(goods, price, 4);
	std::string item(1, '\0');
	PutLe(item, itemId, 2);
	item.push_back(static_cast<char>(count));
	item.resize(28, '\0');
	const auto bits = std::bit_cast<std::uint64_t>(limitStart);
	PutLe(item, static_cast<std::uint32_t>(bits), 4);
	PutLe(item, static_cast<std::uint32_t>(bits >> 32), 4);
	item.resize(50, '\0');
	return SampleBody(62, 21, goods + item);
}

namespace {

// 62/21: three Blue Herbs at 250 each offered as goods 1 in the first place of the
// vending machine (piece 2), by another player.
std::string VendingGoodsBody() { return SampleOtherSellersGoods(1, 2, 1, 3, 250, SampleBlueHerb, 0.0); }

} // namespace

std::vector<std::string> HouseObjectBodies()
{
	// Layout 0, sparse: table byte 51 carries the pillars 407 and 408, corners 11 and 12 of
	// row 23, which stand on the main floor's top wall line clear of the pieces.
	std::string pillars { 0, 2, 1, 51, static_cast<char>(0xC0) };
	return { SampleBagBody(), SampleServerTimeBody(), SampleBody(65, 11, pillars), VendingGoodsBody() };
}

void InstallHouseObjectAnswers(scripted::ScriptedServer &server)
{
	// The piece moves where it was asked to: the same number, cell and direction come back.
	server.Respond(scripted::KindSub(62, 3), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 17) return {};
		return { std::string(body.substr(0, 17)) };
	});
}

} // namespace orvel::sample
