// The local player's item instances and their manager (item model): `TThing`, one item in
// a slot of the player's lists, and `TThingManage`, with the slot tests, the item searches,
// the request fields the send builder reads and the server's item replies.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvel {

class TFItem;
class TThingManage;

// The instance fields the server sends with an item, in their wire order.
struct TItemInstance {
	std::uint8_t Damage = 0;
	std::uint8_t AttrA = 0;
	std::uint8_t ForgeLevel = 0;
	std::int32_t AttrB = 0;
	std::uint16_t AttrC = 0;
	std::uint16_t SocketItemId = 0;
	double ExpireTime = 0;
	std::uint8_t PlusLevel = 0;
	std::uint8_t AttrD = 0;
	std::uint16_t ModelItemId = 0;
	std::uint16_t ContentItemId = 0;
	std::uint8_t AttrE = 0; // 1 while support holds the item: it may not be sold or changed
	std::uint8_t AttrF = 0;
	std::uint8_t AttrH = 0;
	std::uint8_t AttrG = 0;
};

// Answers the picture-cache index of a picture name, -1 when there is none.
class TItemPictures {
public:
	virtual ~TItemPictures() = default;
	virtual int PicIndexOf(const std::string &name) const = 0;
};

// The picture of an item's icon for a body type, or of "1000" when that is missing.
int ItemIconPicIndex(const TFItem *items, const TItemPictures *pictures, std::uint16_t itemId, int bodyType);

class TThing {
public:
	explicit TThing(std::uint8_t SlotNo = 0)
	    : SlotNo(SlotNo)
	{
	}

	std::uint16_t ItemId = 0;
	std::uint8_t Damage = 0;
	std::uint8_t AttrA = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint8_t SlotNo = 0;
	std::uint8_t StallMark = 0;
	std::int32_t StallPrice = 0;
	std::uint8_t ItemStallMark = 0;
	std::int32_t ItemStallPrice = 0;
	std::uint8_t PriceMark = 0;
	std::uint8_t Count = 0;
	std::int32_t PicIndex = -1;
	std::int32_t PicIndex2 = -1;
	std::uint8_t Deployed = 0;
	std::int32_t AttrB = 0;
	std::uint16_t AttrC = 0;
	std::uint16_t SocketItemId = 0;
	double ExpireTime = 0;
	std::uint8_t PlusLevel = 0;
	std::uint8_t AttrD = 0;
	std::uint16_t ModelItemId = 0;
	std::uint16_t ContentItemId = 0;
	std::uint8_t AttrE = 0; // 1 while support holds the item: it may not be sold or changed
	std::uint8_t AttrF = 0;
	std::uint8_t AttrG = 0;
	std::uint8_t AttrH = 0;
	// Set membership: 100 x set 1 + 10 x set 2 + set 3, the player's sets and the partners'.
	std::uint8_t PlayerSet = 0;
	std::uint8_t PartnerSet = 0;

	// Empties the item; the slot, the second picture and AttrE, AttrF, AttrH stay.
	void Clear();
	// Copies every item field but ContentItemId, AttrE, AttrF and AttrH.
	void Assign(const TThing &Source);
	// Puts pieces into this thing and answers how many it took (a stack stops at 50; any
	// other item takes one piece and the instance fields).
	std::uint8_t AddItem(const TFItem *items, const TItemPictures *pictures, int bodyType, std::uint16_t ItemId,
	    int Count, const TItemInstance &fields);
	// Takes up to N pieces, answers how many; a thing left with none is cleared.
	std::uint8_t DecCount(int N);
	std::string GetName(const TFItem *items) const;
	TItemInstance Instance() const;
	// Drops one piece of this bag item through the manager's throw (no automatic discard).
	void DropOne(TThingManage &Manage) const;
	bool Empty() const { return Count == 0; }

	void SetStallPrice(std::int32_t Price)
	{
		StallMark = 1;
		StallPrice = Price;
	}
	void ClearStallPrice() { StallMark = 0, StallPrice = 0; }
	void SetItemStallPrice(std::int32_t Price)
	{
		ItemStallMark = 1;
		ItemStallPrice = Price;
	}
	void ClearItemStallPrice() { ItemStallMark = 0, ItemStallPrice = 0; }
	void SetPriceMark(std::int32_t Price)
	{
		PriceMark = 1;
		StallPrice = Price;
	}
};

} // namespace orvel
