// The bank (item model): `TBankThing`, one of the 50 cells of the props keeper in a grid
// of 5 columns and 10 rows, and `TBankThingManage`, its searches and the server's bank
// replies (kind 30). Every cell an item covers carries the number of its anchor cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "items/Kestu_Thing.h"

namespace orvel {

namespace net {
class BodyReader;
}

class TPlayerItems;
class ItemHost;

class TBankThing {
public:
	explicit TBankThing(std::uint8_t SlotNo = 0)
	    : SlotNo(SlotNo)
	{
	}

	std::uint8_t AnchorSlot = 0;
	std::uint16_t ItemId = 0;
	std::uint8_t SlotNo = 0;
	std::uint8_t Count = 0;
	std::uint8_t Damage = 0;
	std::uint8_t AttrA = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint16_t SocketItemId = 0;
	double ExpireTime = 0;
	std::uint8_t PlusLevel = 0;
	std::uint8_t AttrD = 0;
	std::uint16_t ModelItemId = 0;
	std::uint16_t ContentItemId = 0;
	std::int32_t AttrB = 0;
	std::uint16_t AttrC = 0;
	std::int32_t PicIndex = -1;
	std::uint8_t AttrG = 0;

	// Puts pieces into the cell (a stack keeps only AttrB, AttrC and AttrG) and answers how many it took.
	std::uint8_t AddItem(const TFItem *items, const TItemPictures *pictures, std::uint16_t NewId, int NewCount,
	    const TItemInstance &fields);
	// Takes up to N pieces; an emptied cell loses its item and picture but keeps its anchor mark.
	std::uint8_t DecCount(int N);
	// Every field 0, the cell number and the picture included.
	void Clear()
	{
		*this = TBankThing(0);
		PicIndex = 0;
	}
	std::string GetName(const TFItem *items) const;
};

class TBankThingManage {
public:
	TBankThingManage(const TFItem *items, TPlayerItems &player, ItemHost &host)
	    : items_(items)
	    , player_(player)
	    , host_(host)
	{
	}

	void SetItemTable(const TFItem *items) { items_ = items; }
	int FindItemSlot(std::uint16_t ItemId, bool NotFull) const;
	int FindFreeCell(std::uint16_t ItemId) const;
	// The anchor marks of the item anchored at cell s: set or cleared over its footprint.
	void MarkAnchor(int s, bool set);
	// Places pieces by the client's own search (a stack first, then a free cell).
	void AddBankItem(std::uint16_t ItemId, int Count, const TItemInstance &fields);
	// Takes pieces from the first cells holding the item; what no cell holds is dropped.
	void RemoveBankItem(std::uint16_t ItemId, int Count);

	// Kind 30 replies; offsets count from the kind byte.
	void RevBankList(net::BodyReader &body);
	void RevAddBankItem(net::BodyReader &body);
	void RevRemoveBankItems(net::BodyReader &body);
	void RevBankItemAt(net::BodyReader &body);
	void RevTakeFromCell(net::BodyReader &body);
	void RevEmptyBank(net::BodyReader &body);

private:
	// Width and height of the item's footprint, 0 counted as 1.
	std::pair<int, int> Footprint(std::uint16_t ItemId) const;

	const TFItem *items_;
	TPlayerItems &player_;
	ItemHost &host_;
};

} // namespace orvel
