// Worn item instances (characters subsystem).
#include "actors/TEquip.h"

namespace orvel {

void TEquip::Clear()
{
	const std::uint8_t position = Position;
	*this = TEquip(position);
}

void TEquip::CopyFrom(const TEquip &source)
{
	ItemId = source.ItemId;
	LookItemId = source.LookItemId;
	InstanceByte = source.InstanceByte;
	InstanceByteB = source.InstanceByteB;
	InstanceByteC = source.InstanceByteC;
	PictureIndex = source.PictureIndex;
}

} // namespace orvel
