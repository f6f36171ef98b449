// One worn item instance in a character's look or equipment slot, its worn positions or
// robot slots. The character constructor makes its slots with their positions; the item
// code fills them.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

class TFItem;

class TEquip {
public:
	explicit TEquip(std::uint8_t Position = 0)
	    : Position(Position)
	{
	}

	// Empties the place; its position and AttrH stay, the picture becomes none.
	void Clear()
	{
		const std::uint8_t position = Position, h = AttrH;
		*this = TEquip(position);
		AttrH = h;
	}
	// The fields the character copies take over: item id, look override, three state bytes
	// and the picture.
	void CopyFrom(const TEquip &source);
	// The item's name from the item table (item model).
	std::string GetName(const TFItem *items) const;

	std::uint16_t ItemId = 0; // 0 = empty
	std::uint8_t Damage = 0; // the wear, at most 250
	std::uint8_t AttrA = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint8_t AttrI = 0;
	std::uint8_t AttrJ = 0;
	std::uint16_t SocketItemId = 0;
	double ExpireTime = 0;
	std::uint8_t PlusLevel = 0;
	std::uint8_t AttrD = 0;
	std::uint16_t ModelItemId = 0; // the look override, 0 = none
	std::uint8_t AttrE = 0;
	std::uint8_t AttrF = 0;
	std::uint8_t AttrG = 0;
	std::uint8_t AttrH = 0;
	// Set membership as on TThing.
	std::uint8_t PlayerSet = 0;
	std::uint8_t PartnerSet = 0;
	std::uint8_t Position = 0;
	std::int32_t PicIndex = -1; // -1 = none
};

} // namespace orvel
