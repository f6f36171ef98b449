// Worn items (item model): `TEquip`, one worn item instance of a character's worn
// positions or robot slots, and the request fields of `TEquipManage` that the send
// builder reads for the equip and take-off requests.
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

	std::uint16_t ItemId = 0;
	std::uint8_t Damage = 0;
	std::uint8_t AttrA = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint8_t AttrI = 0;
	std::uint8_t AttrJ = 0;
	std::uint16_t SocketItemId = 0;
	double ExpireTime = 0;
	std::uint8_t PlusLevel = 0;
	std::uint8_t AttrD = 0;
	std::uint16_t ModelItemId = 0;
	std::uint8_t AttrE = 0;
	std::uint8_t AttrF = 0;
	std::uint8_t AttrG = 0;
	std::uint8_t AttrH = 0;
	std::uint8_t Position = 0;
	std::int32_t PicIndex = -1;

	// Empties the place; its position and AttrH stay, the picture becomes none.
	void Clear()
	{
		const std::uint8_t position = Position, h = AttrH;
		*this = TEquip(position);
		AttrH = h;
	}
	std::string GetName(const TFItem *items) const;
};

// The parameters of the equip or take-off request being built.
class TEquipManage {
public:
	std::uint8_t PartnerSlot = 0;
	std::int32_t BagSlot = 0;
	std::int32_t Position = 0;
	std::uint8_t SlotA = 0;
	std::uint8_t SlotB = 0;
	std::int32_t PendingBagSlot = 0;
	std::uint8_t TakeOffFlag = 0;
};

} // namespace orvel
