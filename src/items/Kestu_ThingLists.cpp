// The local player's item lists and bag operations.
#include "items/Kestu_ThingLists.h"

#include <string>

#include "base/Log.h"
#include "data/TFItem.h"
#include "items/ItemHost.h"

namespace orvel {

namespace {

// Keeps the player's bag and side lists as fixed arrays whose index is the slot number, with slot
// 0 as a placeholder. The bag operations that add, remove, move or swap write the slots first and
// then call RefreshCells, since the free-cell search reads the grid and not the slots. Piece
// counts are settled by TThing: AddItem and DecCount answer what they moved, and the loops here
// carry on with the rest. Bind supplies the item table, host and player; without the table no item
// counts as stackable and AddToList does nothing.
template <std::size_t N> void NumberSlots(std::array<TThing, N> &things)
{
	for (std::size_t i = 0; i < N; ++i)
		things[i] = TThing(static_cast<std::uint8_t>(i));
}

// Stricter than Known: the placeholder slot 0 is refused too, so bag operations can't put pieces
// there.
bool ThingsBagSlot(int slot) { return slot >= 1 && slot <= TPlayerItems::kBagSlots; }

} // namespace

TPlayerItems::TPlayerItems()
{
	NumberSlots(bag_);
	NumberSlots(ware_);
	NumberSlots(store_);
	NumberSlots(sale_);
	for (std::size_t i = 0; i < bank_.size(); ++i)
		bank_[i] = TBankThing(static_cast<std::uint8_t>(i));
}

void TPlayerItems::Bind(const TFItem *items, ItemHost *host, const ItemPlayerState *player)
{
	items_ = items;
	host_ = host;
	player_ = player;
	grid_.SetItemTable(items);
}

int TPlayerItems::BodyType() const { return player_ != nullptr ? player_->BodyType() : 0; }

// Slot 0 is the placeholder; a number outside 0..50 (a bad slot from the server) is refused
// and noted, and answers a blank that is cleared on every refusal, so neither a read nor a
// write reaches a real slot.
bool TPlayerItems::Known(int slot, const char *what)
{
	if (slot >= 0 && slot <= kBagSlots) return true;
	base::LogWarn(std::string("item slot refused: ") + what + " " + std::to_string(slot));
	return false;
}

TThing &TPlayerItems::Bag(int slot)
{
	if (Known(slot, "bag")) return bag_[static_cast<std::size_t>(slot)];
	// All refused look-ups share this one blank, so a reference kept from an earlier refusal is
	// wiped by the next.
	refusedThing_ = TThing {};
	return refusedThing_;
}
const TThing &TPlayerItems::Bag(int slot) const { return const_cast<TPlayerItems *>(this)->Bag(slot); }
TBagSlotState &TPlayerItems::SlotState(int slot)
{
	if (Known(slot, "slot state")) return states_[static_cast<std::size_t>(slot)];
	refusedState_ = TBagSlotState {};
	return refusedState_;
}
const TBagSlotState &TPlayerItems::SlotState(int slot) const
{
	return const_cast<TPlayerItems *>(this)->SlotState(slot);
}
TBankThing &TPlayerItems::BankCell(int cell)
{
	if (Known(cell, "bank cell")) return bank_[static_cast<std::size_t>(cell)];
	refusedCell_ = TBankThing {};
	return refusedCell_;
}
const TBankThing &TPlayerItems::BankCell(int cell) const { return const_cast<TPlayerItems *>(this)->BankCell(cell); }

TThing *TPlayerItems::List(TThingList list, int slot)
{
	switch (list) {
	case TThingList::Ware:
		return ThingsBagSlot(slot) ? &ware_[static_cast<std::size_t>(slot)] : nullptr;
	case TThingList::Store:
		return ThingsBagSlot(slot) ? &store_[static_cast<std::size_t>(slot)] : nullptr;
	case TThingList::Sale:
		// The consignment array has 10 usable slots, so slot 11 is valid for the other two lists
		// but answers nullptr here.
		return slot >= 1 && slot <= kSaleSlots ? &sale_[static_cast<std::size_t>(slot)] : nullptr;
	}
	return nullptr;
}

void TPlayerItems::RefreshCells()
{
	grid_.Clear();
	for (int slot = 1; slot <= kBagSlots; ++slot) {
		const TThing &thing = bag_[static_cast<std::size_t>(slot)];
		if (thing.Count == 0 || thing.ItemId == 0) continue;
		// Cell and slot numbers are the same, which lets FreeBagSlot hand out a free grid cell as
		// a bag slot.
		int cell = slot;
		grid_.AddItem(thing.ItemId, thing.Count, cell);
	}
}

int TPlayerItems::FindStackSlot(std::uint16_t itemId) const
{
	for (int slot = 1; slot <= kBagSlots; ++slot) {
		const TThing &thing = bag_[static_cast<std::size_t>(slot)];
		// Full stacks are passed over because AddItem would take nothing from the caller there.
		if (thing.Count > 0 && thing.Count < 50 && thing.ItemId == itemId) return slot;
	}
	return 0;
}

int TPlayerItems::FreeBagSlot(std::uint16_t itemId) const
{
	const int stack = items_ != nullptr && items_->IsStackable(itemId) ? FindStackSlot(itemId) : 0;
	return stack != 0 ? stack : grid_.FindFreeCell(itemId);
}

void TPlayerItems::NoteBagFull() const
{
	if (host_ != nullptr) host_->Notice("Inventory is full", 2000);
}

// Without a target, each pass fills one slot. Adding 60 stackable pieces to a bag with one stack
// of 45 puts 5 on that stack, 50 in a free slot and the last 5 in another; an item that does not
// stack uses one slot per piece.
void TPlayerItems::AddBagItem(std::uint16_t itemId, int count, const TItemInstance &fields, int targetSlot)
{
	if (itemId == 0 || count <= 0) return;
	// Each pass places at least one piece or ends, so the loop is bounded by the count. A
	// given slot takes what it can in one pass; the rest stays unplaced, without a notice.
	const bool targeted = ThingsBagSlot(targetSlot);
	bool targetUsed = false;
	while (count > 0) {
		int slot = 0;
		if (targeted) {
			if (targetUsed) return;
			slot = targetSlot;
			targetUsed = true;
		} else {
			slot = FreeBagSlot(itemId);
		}
		if (slot == 0) {
			NoteBagFull();
			return;
		}
		TThing &thing = bag_[static_cast<std::size_t>(slot)];
		// Only a given target can hold a different item here if the grid matches the slots;
		// AddItem would not change its id, so the add must stop.
		if (thing.Count > 0 && thing.ItemId != itemId) {
			NoteBagFull();
			return;
		}
		const int taken = thing.AddItem(items_, host_, BodyType(), itemId, count, fields);
		if (taken <= 0) return;
		// The rebuild belongs inside the loop: the next pass must see this cell as taken when it
		// looks for a free one.
		RefreshCells();
		count -= taken;
	}
}

void TPlayerItems::DecBagItem(int slot, int n)
{
	if (!ThingsBagSlot(slot)) return;
	TThing &thing = bag_[static_cast<std::size_t>(slot)];
	if (thing.Count == 0) return;
	thing.DecCount(n);
	RefreshCells();
}

int TPlayerItems::RemoveItemById(std::uint16_t itemId, int n)
{
	for (int slot = 1; slot <= kBagSlots && n > 0; ++slot) {
		TThing &thing = bag_[static_cast<std::size_t>(slot)];
		if (thing.Count == 0 || thing.ItemId != itemId) continue;
		// DecCount answers what the slot really gave, so n is always what is still wanted. Asking
		// for 7 with slots of 3 and 2 ends with 2 as the answer.
		n -= thing.DecCount(n);
	}
	RefreshCells();
	return n;
}

// Every slot holding the item counts: the player's search passes over locked slots only for
// the two ids whose use the bag may refuse (TThingManage::FindItemSlotAfter), and no stock
// count asks for those.
std::int32_t TPlayerItems::CountBagItem(std::uint16_t itemId) const
{
	std::int32_t total = 0;
	for (int slot = 1; slot <= kBagSlots; ++slot) {
		const TThing &thing = bag_[static_cast<std::size_t>(slot)];
		if (thing.Count != 0 && thing.ItemId == itemId) total += thing.Count;
	}
	return total;
}

bool TPlayerItems::MoveBagItem(int from, int count, int to)
{
	if (!ThingsBagSlot(from) || !ThingsBagSlot(to) || from == to || count <= 0) return false;
	TThing &source = bag_[static_cast<std::size_t>(from)];
	TThing &target = bag_[static_cast<std::size_t>(to)];
	if (source.Count == 0 || source.Count < count) return false;
	if (target.Count > 0 && target.ItemId != source.ItemId) return false;
	TItemInstance fields = source.Instance();
	const int taken = target.AddItem(items_, host_, BodyType(), source.ItemId, count, fields);
	// The source gives up only what the target took. Moving 10 pieces onto a stack of 45 moves 5
	// and leaves the rest in the source. This must follow the add, since taking the last piece
	// clears the source.
	source.DecCount(taken);
	RefreshCells();
	return taken > 0;
}

bool TPlayerItems::SwapBagItems(int a, int b)
{
	if (!ThingsBagSlot(a) || !ThingsBagSlot(b)) return false;
	TThing &first = bag_[static_cast<std::size_t>(a)];
	TThing &second = bag_[static_cast<std::size_t>(b)];
	// Both slots must be occupied; a move into an empty slot goes through MoveBagItem.
	if (first.Count == 0 || second.Count == 0) return false;
	// Plain copies are used because Assign would leave ContentItemId, AttrE, AttrF and AttrH
	// behind.
	TThing temp = first;
	first = second;
	second = temp;
	// The copies carried the slot numbers along, so each thing gets its own index back. The
	// entries in states_ are not swapped.
	first.SlotNo = static_cast<std::uint8_t>(a);
	second.SlotNo = static_cast<std::uint8_t>(b);
	RefreshCells();
	return true;
}

void TPlayerItems::AddToList(TThingList list, std::uint16_t itemId, int count, const TItemInstance &fields)
{
	if (items_ == nullptr || items_->IndexOfId(itemId) == 0) return;
	const int slots = list == TThingList::Sale ? kSaleSlots : kBagSlots;
	const bool stackable = items_->IsStackable(itemId);
	while (count > 0) {
		int found = 0;
		for (int slot = 1; slot <= slots && found == 0 && stackable; ++slot) {
			const TThing *thing = List(list, slot);
			if (thing->Count > 0 && thing->ItemId == itemId && thing->Count < 50) found = slot;
		}
		// An empty slot is sought only when no open stack was found; items that do not stack come
		// straight here. List cannot answer nullptr, as slot stays within the list's own limit.
		for (int slot = 1; slot <= slots && found == 0; ++slot) {
			if (List(list, slot)->Count == 0) found = slot;
		}
		if (found == 0) return; // the rest is dropped silently
		const int taken = List(list, found)->AddItem(items_, host_, BodyType(), itemId, count, fields);
		if (taken <= 0) return;
		count -= taken;
	}
}

bool TPlayerItems::NoteDiscardedItem(std::uint16_t itemId, int count)
{
	for (TItemCount &entry : discarded_) {
		// An ItemId of 0 marks a free entry, so new ones go behind those already waiting; false
		// means all 20 are in use.
		if (entry.ItemId == 0) {
			entry = { itemId, static_cast<std::uint8_t>(count) };
			return true;
		}
	}
	return false;
}

bool TPlayerItems::CountDownDiscarded(std::uint16_t itemId)
{
	if (discarded_[0].ItemId == 0 || discarded_[0].ItemId != itemId) return false;
	if (discarded_[0].Count > 0) --discarded_[0].Count;
	if (discarded_[0].Count == 0) {
		// Closing the gap brings the next entry to the front, the only one this method checks, and
		// keeps the used entries together. An entry noted with 2 pieces therefore leaves on the
		// second matching call.
		for (std::size_t i = 0; i + 1 < discarded_.size(); ++i)
			discarded_[i] = discarded_[i + 1];
		// The shift leaves the last entry doubled, so it is emptied to become free again.
		discarded_.back() = {};
	}
	return true;
}

} // namespace orvel
