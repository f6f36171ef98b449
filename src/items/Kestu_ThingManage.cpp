// The inventory manager's slot tests, searches and question answers.
#include "items/Kestu_ThingManage.h"

#include <algorithm>
#include <string_view>

#include "data/TFItem.h"

namespace orvel {

namespace {

// Decides whether a bag slot may be touched, searches the bag, the bag windows and the player's
// lists, and sends the destroy request once a question is answered with yes. The item searches
// over the bag put a matching slot through CanUseSlot, while CheckSlotLock is a separate test of
// the window locks that callers make themselves. Searches return 0 when nothing fits. PendingSlot
// and PendingCount are filled before a question is asked; SendDestroy tests them against the bag
// as it is now and copies them to SendSlot and SendCount before sending.
struct SlotLockNotice {
	std::uint8_t code;
	const char *text; // nullptr: the code is answered silently
	int ms;
};

// The notices of the windows' lock codes; any code not listed says "Locked, can't use item" for 1,000 ms.
constexpr SlotLockNotice kSlotLockNotices[] = {
	{ 1, "Item selected for compounding", 2000 },
	{ 2, "Item selected for trade", 2000 },
	{ 3, "Locked, can't use item", 2000 },
	{ 4, "Item selected for sale", 2000 },
	{ 5, "Item selected for props keeper", 2000 },
	{ 6, "Item selected for express", 2000 },
	{ 7, "Locked, can't use item", 2000 },
	{ 8, "Locked, can't use item", 2000 },
	{ 9, "Can't do while fishing", 2000 },
	{ 10, "Can't perform during remote control", 2000 },
	{ 11, "Item selected for repair", 1000 },
	{ 12, "Locked, can't use item", 1000 },
	{ 13, "Item selected for recycling", 1000 },
	{ 14, "Locked, can't use item", 1000 },
	{ 16, "Locked, can't use item", 1000 },
	{ 28, nullptr, 0 },
	{ 29, "Can't do during replenishment", 2000 },
	{ 31, "Card in use", 1000 },
	{ 32, "Item selected for guild deposit", 2000 },
	{ 33, "Confirm divorce", 2000 },
};

SlotLockNotice LockNoticeOf(std::uint8_t code)
{
	for (const SlotLockNotice &notice : kSlotLockNotices) {
		if (notice.code == code) return notice;
	}
	return { code, "Locked, can't use item", 1000 };
}

bool ManageBagSlot(int slot) { return slot >= 1 && slot <= TPlayerItems::kBagSlots; }

} // namespace

TThingManage::TThingManage(const TFItem *items, TPlayerItems &lists, ItemHost &host, ItemPlayerState &player,
    ItemBagWindows &bags, ItemRules &rules)
    : items_(items)
    , lists_(lists)
    , host_(host)
    , player_(player)
    , bags_(bags)
    , rules_(rules)
{
	// The member's own initializer leaves zeros, and 0 is a real line index, so without this fill
	// every entry would claim the first line of a choice.
	MinigameLines.fill(kNotListed);
}

std::string TThingManage::Name(std::uint16_t itemId) const
{
	// Index 0 stands for an id the table does not hold. Unknown items give an empty name, which
	// callers can join into a text without a test.
	if (items_ == nullptr || items_->IndexOfId(itemId) == 0) return {};
	return items_->GetItemName(itemId);
}

bool TThingManage::CanUseSlot(int Slot)
{
	if (!ManageBagSlot(Slot)) return false;
	const TBagSlotState &state = lists_.SlotState(Slot);
	const TThing &thing = lists_.Bag(Slot);
	for (const std::uint8_t mark : state.BusyMarks) {
		if (mark != 0) return false;
	}
	if (thing.StallMark != 0 || thing.ItemStallMark != 0) return false;
	// The other refusals here are silent. Searches call this too, so a search that meets such a
	// slot also shows the notice.
	if (thing.ItemId != 0 && player_.IsUsedThisWeek(thing.ItemId)) {
		host_.Notice("Can't use this week", 2000);
		return false;
	}
	return true;
}

std::uint8_t TThingManage::CheckSlotLock(int Slot, bool ShowMsg, std::uint8_t AllowedState)
{
	if (!ManageBagSlot(Slot)) return 255;
	const std::uint8_t code = lists_.SlotState(Slot).LockCode;
	// AllowedState lets a window work on slots it locked itself: with 4 passed, a slot locked by
	// code 4 counts as free and one locked by 2 returns 2. Passing 0 lets no lock through.
	if (code == 0 || code == AllowedState) return 0;
	const SlotLockNotice notice = LockNoticeOf(code);
	if (ShowMsg && notice.text != nullptr) host_.Notice(notice.text, notice.ms);
	return code;
}

std::uint8_t TThingManage::FindItemSlot(std::uint16_t ItemId, bool NotFull, std::uint8_t Where)
{
	if (Where == 0 || Where == 1) {
		for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot) {
			const TThing &thing = lists_.Bag(slot);
			if (thing.Count == 0 || thing.ItemId != ItemId) continue;
			if (NotFull && thing.Count >= 50) continue;
			if (CanUseSlot(slot)) return static_cast<std::uint8_t>(slot);
		}
	}
	for (int bag = 1; bag <= 3; ++bag) {
		// Where is one above the bag window's number, since 1 means the bag itself: Where 3
		// searches window 2 only.
		if (Where != 0 && Where != bag + 1) continue;
		// The cap keeps a window inside its block of 25 slot numbers; a 26th cell would be
		// numbered as the next window's first.
		const int cells = std::min(bags_.CellCount(bag), 25);
		for (int cell = 1; cell <= cells; ++cell) {
			const int count = bags_.CellCount(bag, cell);
			if (count <= 0 || bags_.CellItem(bag, cell) != ItemId) continue;
			if (NotFull && count >= 50) continue;
			// Window 1 cell 1 becomes 51 and window 3 cell 25 becomes 125. SlotItemId reverses
			// this, so the two must change together.
			if (bags_.CanUseSlot(bag, cell)) return static_cast<std::uint8_t>(cell + 25 + bag * 25);
		}
	}
	return 0;
}

std::uint8_t TThingManage::FindItemSlotAfter(std::uint16_t ItemId, std::uint8_t After)
{
	const bool tested = TFItem::IsItem34164Or34464(ItemId);
	for (int slot = After + 1; slot <= TPlayerItems::kBagSlots; ++slot) {
		const TThing &thing = lists_.Bag(slot);
		if (thing.Count == 0 || thing.ItemId != ItemId) continue;
		if (!tested || CanUseSlot(slot)) return static_cast<std::uint8_t>(slot);
	}
	const int cells = std::min(bags_.CellCount(1), 25);
	// With After 60 the bag loop above ends at once and the cells start at 11; with After 10 the
	// difference is negative, so max starts them at 1.
	for (int cell = std::max(After - TPlayerItems::kBagSlots, 0) + 1; cell <= cells; ++cell) {
		if (bags_.CellCount(1, cell) <= 0 || bags_.CellItem(1, cell) != ItemId) continue;
		if (!tested || bags_.CanUseSlot(1, cell)) return static_cast<std::uint8_t>(cell + TPlayerItems::kBagSlots);
	}
	return 0;
}

std::uint8_t TThingManage::FindSlotBySubKind(std::uint8_t SubKind, bool NotFull)
{
	if (items_ == nullptr) return 0;
	for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot) {
		const TThing &thing = lists_.Bag(slot);
		if (thing.ItemId == 0 || items_->GetItemSubKind(thing.ItemId) != SubKind) continue;
		if (NotFull && thing.Count >= 50) continue;
		if (CanUseSlot(slot)) return static_cast<std::uint8_t>(slot);
	}
	return 0;
}

std::uint8_t TThingManage::FindFreeGridCell(std::uint16_t ItemId) const
{
	return static_cast<std::uint8_t>(lists_.Grid().FindFreeCell(ItemId));
}

std::uint8_t TThingManage::CountFreeSlots() const
{
	int free = 0;
	for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot) {
		const TThing &thing = lists_.Bag(slot);
		if (thing.ItemId == 0 && thing.Count == 0) ++free;
	}
	return static_cast<std::uint8_t>(free);
}

std::uint8_t TThingManage::FindFreeListSlot(TThingList list)
{
	// The list's end is not known here: the loop stops when List returns null. A slot counts as
	// free by its Count alone, whatever id it still holds.
	for (int slot = 1; const TThing *thing = lists_.List(list, slot); ++slot) {
		if (thing->Count == 0) return static_cast<std::uint8_t>(slot);
	}
	return 0;
}

std::uint8_t TThingManage::FindListItem(TThingList list, std::uint16_t ItemId, bool NotFull)
{
	for (int slot = 1; const TThing *thing = lists_.List(list, slot); ++slot) {
		if (thing->Count > 0 && thing->ItemId == ItemId && (!NotFull || thing->Count < 50))
			return static_cast<std::uint8_t>(slot);
	}
	return 0;
}

std::uint16_t TThingManage::SlotItemId(int Slot) const
{
	if (Slot >= 0 && Slot <= 50) return lists_.Bag(Slot).ItemId;
	if (Slot > 125) return 0;
	// Slot 75 gives window 1, cell 25, and slot 76 gives window 2, cell 1; subtracting 26 instead
	// of 25 keeps cell 25 in its own window.
	const int bag = (Slot - 26) / 25;
	return bags_.CellItem(bag, Slot - 25 - bag * 25);
}

void TThingManage::SendDestroy(std::uint8_t sub)
{
	const TThing &thing = lists_.Bag(PendingSlot);
	// The bag can change while the question is open. If the slot now holds 3 pieces and 5 were
	// asked about, nothing is sent.
	if (!ManageBagSlot(PendingSlot) || thing.Count == 0 || thing.Count < PendingCount) return;
	if (items_ != nullptr && (items_->GetItemFlags(thing.ItemId) & 1) == 0)
		lists_.NoteDiscardedItem(thing.ItemId, PendingCount);
	SendSlot = PendingSlot;
	SendCount = PendingCount;
	// The auto-discard fields keep what the last immediate throw left in them.
	host_.Send(23, sub, 0);
}

// Sub-number 3 is the request ThrowThing also sends without asking; a confirmed discard differs
// only in its 124.
void TThingManage::ConfirmDestroy() { SendDestroy(3); }
void TThingManage::ConfirmDiscard() { SendDestroy(124); }

} // namespace orvel
