// The item lists of the local player (item model): the 50 bag slots with the bag's
// occupancy grid and the slot states that the item windows mark (lock codes and busy
// marks), the warehouse, storage and consignment lists, the bank cells, the
// discarded-items list and the battle spoils, with the bag operations the item replies
// use. Kept here behind this one class until the player object takes the lists over.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "items/Kestu_BankThing.h"
#include "items/Kestu_Thing.h"
#include "items/Zello_ItemGrid.h"

namespace orvel {

class ItemHost;
class ItemPlayerState;

// What the equipment window's cell icon of one bag slot carries.
struct TBagSlotState {
	std::uint8_t LockCode = 0;
	// Busy marks; two more mirror the thing's StallMark and ItemStallMark.
	std::array<std::uint8_t, 4> BusyMarks {};
	std::uint8_t OperationMark = 0;
	std::uint8_t InTransport = 0;
	std::uint8_t ExpressMark = 0;
	std::uint8_t ShownWear = 0;
};

struct TItemCount {
	std::uint16_t ItemId = 0;
	std::uint8_t Count = 0;
};

enum class TThingList : std::uint8_t { Ware, Store, Sale };

class TPlayerItems {
public:
	static constexpr int kBagSlots = 50;
	static constexpr int kSaleSlots = 10;

	TPlayerItems();

	// Slot 0..50 (0 is the placeholder); another number is refused and noted, and answers a
	// blank that no slot shares.
	TThing &Bag(int slot);
	const TThing &Bag(int slot) const;
	TBagSlotState &SlotState(int slot);
	const TBagSlotState &SlotState(int slot) const;
	// Slots 1..50 and their states as they lie, for a byte compare with an earlier copy.
	std::span<const TThing, kBagSlots> BagSlots() const
	{
		return std::span<const TThing, kBagSlots>(bag_.data() + 1, kBagSlots);
	}
	std::span<const TBagSlotState, kBagSlots> SlotStates() const
	{
		return std::span<const TBagSlotState, kBagSlots>(states_.data() + 1, kBagSlots);
	}
	TZello_ItemGrid &Grid() { return grid_; }
	const TZello_ItemGrid &Grid() const { return grid_; }
	// A list's slot: 1..50 (1..10 for the consignment list); nullptr outside.
	TThing *List(TThingList list, int slot);
	TBankThing &BankCell(int cell);
	const TBankThing &BankCell(int cell) const;

	// The bag's grid built again from the bag slots, each slot's item at its own cell.
	void RefreshCells();

	// Puts pieces into the bag at targetSlot, or stacks them on a matching slot or the
	// first free grid cell; "Inventory is full" when pieces are left over.
	void AddBagItem(std::uint16_t itemId, int count, const TItemInstance &fields, int targetSlot);
	// The slot an add without a target starts on (a stack with room, else the first free
	// cell the item fits); 0 when the bag has none.
	int FreeBagSlot(std::uint16_t itemId) const;
	// "Inventory is full" for 2 s.
	void NoteBagFull() const;
	void DecBagItem(int slot, int n);
	// Takes pieces of an item out of the bag slots, first slots first; the pieces not found.
	int RemoveItemById(std::uint16_t itemId, int n);
	// The pieces of an item over bag slots 1..50 (the bag windows are not counted).
	std::int32_t CountBagItem(std::uint16_t itemId) const;
	bool MoveBagItem(int from, int count, int to);
	bool SwapBagItems(int a, int b);
	// Places pieces in a list: a stack under 50 first, else the first free slot.
	void AddToList(TThingList list, std::uint16_t itemId, int count, const TItemInstance &fields);

	bool NoteDiscardedItem(std::uint16_t itemId, int count);
	// When the first discarded entry names the item its count drops by one; false otherwise.
	bool CountDownDiscarded(std::uint16_t itemId);
	const std::array<TItemCount, 20> &Discarded() const { return discarded_; }

	void Bind(const TFItem *items, ItemHost *host, const ItemPlayerState *player);
	const TFItem *Items() const { return items_; }

	// The player's flags the item replies set.
	bool BagReceived = false;
	bool InventoryChanged = false;
	bool QuietFlag = false;
	bool BattleSpoils = false;
	std::array<TItemCount, 5> SpoilsEntries {};
	bool AutoUsePending = false;
	std::array<bool, 2> AutoEquipPending {};

private:
	int BodyType() const;
	int FindStackSlot(std::uint16_t itemId) const;
	static bool Known(int slot, const char *what);

	std::array<TThing, kBagSlots + 1> bag_;
	std::array<TBagSlotState, kBagSlots + 1> states_ {};
	TZello_ItemGrid grid_;
	std::array<TThing, kBagSlots + 1> ware_;
	std::array<TThing, kBagSlots + 1> store_;
	std::array<TThing, kSaleSlots + 1> sale_;
	std::array<TBankThing, kBagSlots + 1> bank_;
	std::array<TItemCount, 20> discarded_ {};
	const TFItem *items_ = nullptr;
	ItemHost *host_ = nullptr;
	const ItemPlayerState *player_ = nullptr;
	// What a refused slot answers (mutable: a const look-up clears it too).
	mutable TThing refusedThing_;
	mutable TBagSlotState refusedState_ {};
	mutable TBankThing refusedCell_;
};

} // namespace orvel
