// The house objects of the sample server's house: the bag the pop-ups describe, the server's
// clock, the pillars of the main floor (65/11), goods on the vending machine (62/21), and the move of a placed piece answered as
// asked (62/3).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SampleScript.h"

namespace orvel::sample {

std::vector<std::string> HouseObjectBodies();
// 62/21: goods offered by another player (9001) on a piece's place, the item's data holding
// its count and the start of its time limit.
std::string SampleOtherSellersGoods(std::uint16_t goodsNo, std::uint16_t piece, std::uint8_t place, std::uint8_t count,
    std::uint32_t price, std::uint16_t itemId, double limitStart);
// What the house's world entry answers (the own character of the given level).
// The pieces beyond the house's eight: item, cell x and y.
struct SampleHousePiece {
	std::uint16_t item, x, y;
};
std::vector<std::string> HouseAfterEntry(
    bool crafting, std::uint8_t level = 1, const std::vector<SampleHousePiece> &more = {});
// The move into the house map alone, for a character that walks in as it is.
std::string HouseMapChangeBody();
// Answers the world entry with a house scenario's bodies. With the server's --entry-map the
// character enters on that map instead, and the chat line "house" walks it into the house
// (as through its door): a case opens the developer panel on the developer map first.
void RespondHouseEntry(scripted::ScriptedServer &server, std::function<std::vector<std::string>()> bodies);
// The house with or without its running stew (a player at work drags no piece).
void InstallHouseScenarioWith(scripted::ScriptedServer &server, const SampleServerConfig &config, bool crafting);
void InstallHouseObjectsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallHouseObjectAnswers(scripted::ScriptedServer &server);
// "house-goods-dates": "house_objects" with time-limited goods whose limits start at a real
// day, at 1e300 and at NaN.
void InstallHouseGoodsDatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-visit": "house_objects" as another player's house, its vending machine offering
// another seller's goods.
void InstallHouseVisitScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "kept-furniture": "house_objects" with two Furniture Crates in bag slot 3 and 40 kept
// pieces of furniture (62/41); a stocking asked for (62/24) is answered with a 41st.
void InstallKeptFurnitureScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-order-held": "house_objects" whose first walk (6/1) is answered with an order the
// player works, started and done at once (64/1, 64/2, 64/4).
void InstallHouseOrderHeldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
