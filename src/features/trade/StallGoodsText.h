// The texts of a stall's goods (trade, stalls, auctions and money): the item instance a
// stall message carries, the row text a buyer reads beside the goods (effects with their
// bonuses, level, uses, state, inserted gem, time left, anti-seal, a wrapped item and the
// description), the name suffix of upgrade and forge levels and the count label.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

class TFItem;

// One item's instance fields as the stall messages carry them.
struct StallGoods {
	std::uint16_t ItemId = 0;
	std::uint8_t Wear = 0; // 0 new .. 250 worn out
	std::uint8_t Attr = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint16_t SocketItem = 0;
	double StartTime = 0; // date-time in days
	std::uint8_t UpgradeLevel = 0;
	std::uint8_t ElementBonus = 0; // high four bits the first effect's, low four the second's
	std::uint16_t ModelItem = 0;
	std::uint16_t ContentItem = 0;
};

// The goods row text; now is the server's date-time (days).
std::string StallGoodsText(const TFItem &items, const StallGoods &goods, double now);
// "+L" of an upgraded item of kinds 1..5, then "+ F" of a forged one of kinds 1..6.
std::string StallGoodsNameSuffix(const TFItem &items, const StallGoods &goods);
// "(NN pcs )" of a whole-stack price, "( 1 pcs )" of a per-piece one.
std::string StallCountLabel(int count, int priceMode);

} // namespace orvel
