// Worn item instances (characters subsystem).
#include "actors/TEquip.h"

#include "data/DataTables.h"
#include "data/TFItem.h"

namespace orvel {

std::unique_ptr<TEquip> MakeWornRecord(std::uint8_t position) { return std::make_unique<TEquip>(position); }

void TEquip::CopyLookFrom(const TEquip &source)
{
	ItemId = source.ItemId;
	ModelItemId = source.ModelItemId;
	PicIndex = ModelItemId != 0 && FItem != nullptr ? FItem->GetItemPicIndex(ModelItemId) : source.PicIndex;
}

void TEquip::CopyFrom(const TEquip &source)
{
	CopyLookFrom(source);
	// The forge levels feed the copy's grade glow.
	ForgeLevel = source.ForgeLevel;
	AttrG = source.AttrG;
}

} // namespace orvel
