// Worn items.
#include "items/Hobra_Equip.h"

#include "data/TFItem.h"

namespace orvel {

std::string TEquip::GetName(const TFItem *items) const
{
	if (items == nullptr || items->IndexOfId(ItemId) == 0) return {};
	return items->GetItemName(ItemId);
}

} // namespace orvel
