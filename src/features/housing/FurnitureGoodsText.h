// The texts of goods sold from furniture (housing and furniture): the name suffix of
// upgrade and forging levels, the description line of a vending row, and texts cut to a
// length without splitting a Big5 character.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "actors/Kestu_WorldPlayer.h" // CutBig5

namespace orvel {

class TFItem;

// The 50-byte item data of goods, read at the offsets the sale messages carry them.
struct GoodsItemData {
	std::uint16_t ItemNo = 0;
	std::uint8_t Wear = 0; // 0 new .. 250 worn out
	std::uint32_t Value6 = 0; // sent back unchanged with a purchase
	std::uint8_t ForgeLevel = 0;
	std::uint16_t LinkedItem = 0;
	std::uint16_t InsertedItem = 0;
	double LimitStart = 0; // the date-time the time limit started
	std::uint8_t Upgrade = 0;
	std::uint8_t Adjust = 0; // high nibble the first effect's, low the second's; bit 3 the sign
	static GoodsItemData From(std::span<const std::uint8_t> bytes);
};

// "+U" for an upgraded item of kinds 1..5, then "+ F" for a forged one of kinds 1..6.
std::string GoodsNameSuffix(const TFItem &items, const GoodsItemData &data);
// The description of a vending row; now is the date-time the time limit is measured to.
std::string GoodsDescription(const TFItem &items, const GoodsItemData &data, double now);

} // namespace orvel
