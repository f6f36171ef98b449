// One item instance of the player's lists.
#include "items/Kestu_Thing.h"

#include "data/TFItem.h"
#include "items/Kestu_ThingManage.h"

namespace orvel {

// Fills, empties and reads out a single item slot, and picks the icon for its item. Count decides
// whether the slot is occupied: AddItem sets the id and icon only on an empty slot, and DecCount
// runs Clear once the last piece is gone. Both answer the pieces really moved, so a caller can
// deal with the rest.
int ItemIconPicIndex(const TFItem *items, const TItemPictures *pictures, std::uint16_t itemId, int bodyType)
{
	if (pictures == nullptr) return -1;
	if (items != nullptr) {
		const std::uint16_t index = items->IndexOfId(itemId);
		if (index != 0) {
			const int pic = pictures->PicIndexOf(std::to_string(items->IconNumber(index, bodyType)));
			if (pic >= 0) return pic;
		}
	}
	return pictures->PicIndexOf("1000");
}

void TThing::Clear()
{
	// The assignment below resets every field, so the ones that must survive are saved first.
	const std::uint8_t slot = SlotNo;
	const std::int32_t pic2 = PicIndex2;
	const std::uint8_t e = AttrE, f = AttrF, h = AttrH;
	*this = TThing(slot);
	PicIndex2 = pic2;
	AttrE = e;
	AttrF = f;
	AttrH = h;
}

void TThing::Assign(const TThing &Source)
{
	const std::uint16_t content = ContentItemId;
	const std::uint8_t e = AttrE, f = AttrF, h = AttrH;
	*this = Source;
	ContentItemId = content;
	AttrE = e;
	AttrF = f;
	AttrH = h;
}

std::uint8_t TThing::AddItem(const TFItem *items, const TItemPictures *pictures, int bodyType, std::uint16_t NewId,
    int NewCount, const TItemInstance &fields)
{
	if (NewId == 0) return 0;
	// An occupied slot keeps its id, so callers must check that NewId matches before adding.
	if (Count == 0 && NewCount >= 1) {
		ItemId = NewId;
		PicIndex = ItemIconPicIndex(items, pictures, NewId, bodyType);
	}
	AttrG = fields.AttrG;
	if (items != nullptr && items->IsStackable(NewId)) {
		if (Count + NewCount < 50) {
			Count = static_cast<std::uint8_t>(Count + NewCount);
			return static_cast<std::uint8_t>(NewCount);
		}
		// A stack of 45 offered 10 pieces takes 5 and answers 5; the caller still has the other 5.
		const int taken = 50 - Count;
		Count = 50;
		return static_cast<std::uint8_t>(taken < 0 ? 0 : taken);
	}
	Count = 1;
	Damage = fields.Damage;
	AttrA = fields.AttrA;
	ForgeLevel = fields.ForgeLevel;
	AttrB = fields.AttrB;
	AttrC = fields.AttrC;
	SocketItemId = fields.SocketItemId;
	ExpireTime = fields.ExpireTime;
	PlusLevel = fields.PlusLevel;
	AttrD = fields.AttrD;
	ModelItemId = fields.ModelItemId;
	ContentItemId = fields.ContentItemId;
	AttrE = fields.AttrE;
	AttrF = fields.AttrF;
	AttrH = fields.AttrH;
	return 1;
}

std::uint8_t TThing::DecCount(int N)
{
	std::uint8_t taken = 0;
	if (Count - N > 0) {
		Count = static_cast<std::uint8_t>(Count - N);
		taken = static_cast<std::uint8_t>(N);
	} else {
		// Asking for 9 of 5 pieces answers 5 and empties the slot.
		taken = Count;
		Count = 0;
	}
	if (Count == 0) Clear();
	return taken;
}

std::string TThing::GetName(const TFItem *items) const
{
	if (items == nullptr || items->IndexOfId(ItemId) == 0) return {};
	return items->GetItemName(ItemId);
}

void TThing::DropOne(TThingManage &Manage) const { Manage.ThrowThing(SlotNo, 1, 0, 0); }

TItemInstance TThing::Instance() const
{
	// The values are matched by position, so this order must follow the fields of TItemInstance,
	// where AttrG comes last.
	return { Damage, AttrA, ForgeLevel, AttrB, AttrC, SocketItemId, ExpireTime, PlusLevel, AttrD, ModelItemId,
		ContentItemId, AttrE, AttrF, AttrH, AttrG };
}

} // namespace orvel
