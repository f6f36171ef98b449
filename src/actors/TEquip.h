// One worn item instance in a character's look or equipment slot (characters subsystem).
// The character constructor makes its slots with their positions; the item code fills them.
#pragma once

#include <cstdint>

namespace orvel {

class TEquip {
public:
	explicit TEquip(std::uint8_t position)
	    : Position(position)
	{
	}

	// Empties the instance; the position stays.
	void Clear();
	// The fields the character copies take over: item id, look override, three state bytes
	// and the picture.
	void CopyFrom(const TEquip &source);

	std::uint16_t ItemId = 0; // 0 = empty
	std::uint8_t Durability = 0; // at most 250
	std::uint8_t InstanceByte = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint8_t SpareA = 0;
	std::uint8_t SpareB = 0;
	std::uint16_t LimitWord = 0;
	double TimeStamp = 0;
	std::uint8_t InstanceByteB = 0;
	std::uint8_t InstanceByteC = 0;
	std::uint16_t LookItemId = 0; // 0 = none
	std::uint8_t ExtraA = 0;
	std::uint8_t ExtraB = 0;
	std::uint8_t ExtraC = 0;
	std::uint8_t ExtraD = 0;
	std::uint8_t Position = 0;
	std::int32_t PictureIndex = -1; // -1 = none
};

} // namespace orvel
