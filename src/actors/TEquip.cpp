// Worn item instances (characters subsystem).
#include "actors/TEquip.h"

namespace orvel {

std::unique_ptr<TEquip> MakeWornRecord(std::uint8_t position) { return std::make_unique<TEquip>(position); }

void TEquip::CopyFrom(const TEquip &source)
{
	ItemId = source.ItemId;
	ModelItemId = source.ModelItemId;
	AttrA = source.AttrA;
	PlusLevel = source.PlusLevel;
	AttrD = source.AttrD;
	PicIndex = source.PicIndex;
}

} // namespace orvel
