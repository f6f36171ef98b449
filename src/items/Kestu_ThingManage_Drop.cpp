// The inventory manager's drops, destruction and moves of bag items: each checks, refuses
// with a notice or asks, and sends a request; the bag changes with the server's answer.
#include <string>

#include "data/TFItem.h"
#include "items/Kestu_GdThing.h"
#include "items/Kestu_ThingManage.h"

namespace orvel {

namespace {

// Puts throws, discards and moves through ordered tests, where the first one that applies ends the
// call. ThrowThing sends at once or asks first, DiscardThing asks whenever its tests pass, and
// DropOnSlot tries a move, a pour, a refill, a swap and then the neighbouring cells. A question
// leaves its slot and count in the pending fields for the confirm handlers, which test the slot
// again. Direct requests fill their own fields before host_.Send, which is handed only the
// request's numbers.
constexpr int kDiscardAction = 5;
constexpr std::uint16_t kFlagMayDestroy = 0x01;
constexpr std::uint16_t kFlagNoDiscard = 0x80;

std::string DropCut(std::string text, std::size_t n)
{
	if (text.size() > n) text.resize(n);
	return text;
}

bool DropBagSlot(int slot) { return slot >= 1 && slot <= TPlayerItems::kBagSlots; }

} // namespace

// There is a single pair of pending fields, so a newer question replaces the slot and count of an
// older one. They are stored before Ask so that the answer finds them whenever it comes.
bool TThingManage::DestroyAsked(int Slot, int Count, const std::string &text)
{
	PendingSlot = static_cast<std::uint8_t>(Slot);
	PendingCount = static_cast<std::uint8_t>(Count);
	host_.Ask(
	    text, [this] { ConfirmDestroy(); }, [this] { CancelConfirm(); });
	return true;
}

void TThingManage::ThrowThing(int Slot, int Count, int AutoDiscard, std::uint16_t AutoItemId)
{
	if (!DropBagSlot(Slot)) return;
	const TThing &thing = lists_.Bag(Slot);
	const std::uint16_t id = thing.ItemId;
	const bool known = items_ != nullptr && items_->IndexOfId(id) != 0;
	const std::uint16_t flags = items_ != nullptr ? items_->GetItemFlags(id) : 0;
	const bool toolOrFurniture = items_ != nullptr && items_->IsToolOrFurniture(id);
	const bool house = rules_.IsHouseMap();
	const std::string name = Name(id);
	// "Want #R" takes 7 bytes, so the cut at 22 leaves 15 for the name: a 20-byte name loses its
	// last 5. The closing "/#R" and the 17-byte ending then bring the text to 42 at most.
	const std::string question
	    = known ? DropCut(DropCut(DropCut("Want #R" + name, 22) + "/#R", 25) + " to be destroyed?", 45) : std::string();

	if (!house && !toolOrFurniture && rules_.IsItemActionLocked(kDiscardAction)) return;
	if (rules_.InHotSpringWater()) {
		host_.Notice("Keep hot springs clean and tidy!", 2000);
		return;
	}
	if (CheckSlotLock(Slot, true, 0) != 0) return;
	if (!CanUseSlot(Slot)) {
		host_.Notice("Locked, can't use item", 2000);
		return;
	}
	// AttrC of this item is the amount DropOnSlot counts against its limit of 20,000, so the item
	// can be thrown only while that is zero.
	if (id == 34232 && thing.AttrC != 0) {
		host_.Notice("Can't trade this", 2000);
		return;
	}
	if (lists_.SlotState(Slot).InTransport != 0) {
		host_.Notice("Can't do during transport", 2000);
		return;
	}
	const int onFloor = ground_ != nullptr ? ground_->Count : 0;
	// With 250 things on the floor, 5 more pass and 6 are refused. Automatic discards skip the
	// limit, and without ground items set the floor counts as empty.
	if (AutoDiscard == 0 && onFloor + Count > 255) {
		host_.Notice("Max number of items on floor", 1500);
		return;
	}
	// Outside a house, tools and furniture end here: they are destroyed after a question or
	// refused, and never reach the plain throw below.
	if (!house && toolOrFurniture) {
		if ((flags & kFlagMayDestroy) != 0)
			DestroyAsked(Slot, Count, "Want to destroy this item?");
		else
			host_.Notice("Can't drop furniture", 1500);
		return;
	}
	if (house && items_ != nullptr) {
		const bool workItem = items_->IsSubKind152(id) || items_->IsSubKind153(id);
		const std::uint8_t bagKind = items_->GetBagKind(id);
		if (workItem) {
			if (bagKind == 1) return host_.Notice("Not allowed inside of House", 3000);
			if (bagKind == 2) return host_.Notice(DropCut(name + "Put on Work Platfrom", 34), 3000);
			if (bagKind == 3) return host_.Notice("Can't place on the floor", 3000);
			// The house placements belong to the utensil manager.
			return host_.Send(62, items_->IsSubKind152(id) ? 10 : 11, 0);
		}
		// In a house an item of bag kind 0 is placed instead of thrown. Other kinds that are not
		// work items fall through to the ordinary tests.
		if (bagKind == 0) {
			if (id == 39111 && rules_.HouseArea() == 6)
				return host_.Notice(DropCut(name + "Cant place on 2nd floor", 34), 1500);
			return host_.Send(62, 1, 0);
		}
	}
	if ((flags & kFlagNoDiscard) != 0) return host_.DialogueText("Can't discard", 1500);
	if (id != 0 && id == rules_.OpenTentItem()) return host_.DialogueText("Tent is open", 1500);
	// From here on the throw is permitted but may need a yes. Only the first reason that applies
	// is asked about, so a forged item of a level 9 player brings up the level question alone.
	if (player_.Level() < 10) {
		DestroyAsked(Slot, Count, "Player LV below 10!" + question);
		return;
	}
	if ((thing.ForgeLevel != 0 || thing.SocketItemId != 0) && thing.ContentItemId == 0) {
		DestroyAsked(Slot, Count, question);
		return;
	}
	if (thing.ModelItemId != 0 && thing.ModelItemId != id && id != 34194) {
		DestroyAsked(Slot, Count, question);
		return;
	}
	if (!rules_.HasOnlineTime()) {
		DestroyAsked(Slot, Count, "Lacking online time" + question);
		return;
	}
	if ((flags & kFlagMayDestroy) != 0) {
		DestroyAsked(Slot, Count, question);
		return;
	}
	lists_.NoteDiscardedItem(id, Count);
	SendSlot = static_cast<std::uint8_t>(Slot);
	SendCount = static_cast<std::uint8_t>(Count);
	AutoDiscardFlag = AutoDiscard != 0 ? 1 : 0;
	// Cleared for a throw by hand, so the request does not carry the id of an earlier automatic
	// one.
	AutoDiscardItemId = AutoDiscard != 0 ? AutoItemId : 0;
	host_.Send(23, 3, 0);
	RefreshUtensilBuyWindow();
}

// Unlike ThrowThing, this applies the action lock inside a house too, has no floor limit and never
// sends by itself: the request leaves from ConfirmDiscard.
void TThingManage::DiscardThing(int Slot, int Count)
{
	if (!DropBagSlot(Slot)) return;
	const TThing &thing = lists_.Bag(Slot);
	const std::uint16_t id = thing.ItemId;
	const bool known = items_ != nullptr && items_->IndexOfId(id) != 0;
	const std::string name = Name(id);
	if (rules_.IsItemActionLocked(kDiscardAction)) return;
	if (rules_.InHotSpringWater()) return host_.Notice("Keep hot springs clean and tidy!", 2000);
	if (CheckSlotLock(Slot, true, 0) != 0) return;
	if (!CanUseSlot(Slot)) return host_.Notice("Locked, can't use item", 2000);
	if (lists_.SlotState(Slot).InTransport != 0) return host_.Notice("Can't do during transport", 2000);
	if (items_ != nullptr && (items_->GetItemFlags(id) & kFlagNoDiscard) != 0)
		return host_.DialogueText("Can't discard", 1500);
	if (TFItem::IsTacticsBag(id) && thing.AttrH != 0) return host_.DialogueText("Clear and close " + name, 1500);
	if (id != 0 && id == rules_.OpenTentItem()) return host_.DialogueText("Tent is open", 1500);
	PendingSlot = static_cast<std::uint8_t>(Slot);
	PendingCount = static_cast<std::uint8_t>(Count);
	const std::string question
	    = known ? DropCut(DropCut(DropCut("Want #R" + name, 22) + "/#R", 25) + " to be destroyed?", 51) : std::string();
	host_.Ask(
	    question, [this] { ConfirmDiscard(); }, [this] { CancelConfirm(); });
}

void TThingManage::DropOnSlot(std::uint8_t Source, std::uint8_t Count, std::uint8_t Target, bool TryNeighbours)
{
	// A source outside the bag returns 255 here and ends the drop, so only the target needs a
	// range test of its own.
	if (CheckSlotLock(Source, true, 0) != 0) return;
	if (!CanUseSlot(Source)) return host_.Notice("Locked, can't use item", 2000);
	if (!DropBagSlot(Target)) return;
	const TThing &source = lists_.Bag(Source);
	const TThing &target = lists_.Bag(Target);
	const TZello_ItemGrid &grid = lists_.Grid();
	const auto move = [&](std::uint8_t to) {
		MoveFrom = Source;
		MoveCount = Count;
		MoveTo = to;
		host_.Send(23, 10, 0);
		RefreshUtensilBuyWindow();
	};
	// The target must take the whole count; a stack that fits only in part is not split.
	if (grid.CountAddable(Target, source.ItemId, Count, Source) == Count) return move(Target);
	// Pours into a container item end the drop, as the puppet box does: one request a drop.
	if (target.ItemId == 34232 && (source.ItemId == 30328 || source.ItemId == 30000)) {
		// 3 pieces of 30328 pour 150 units, while 3 pieces of 30000 pour 3.
		const int units = Count * (source.ItemId == 30328 ? 50 : 1);
		if (target.AttrC + units > 20000) return;
		// The braces build the string from a list of characters, so zero bytes stay in it. The
		// count goes low byte first: 3 pieces end the text with the bytes 3 and 0.
		rules_.SetPurseText(std::string { '\x01', static_cast<char>(Target), static_cast<char>(Source),
		    static_cast<char>(Count & 0xFF), static_cast<char>(Count >> 8 & 0xFF) });
		host_.Send(23, 140, 0);
		return;
	}
	// The bottle, memory-drive and puppet-box refills are their windows' requests, below
	// each container's limit.
	struct Refill {
		bool fits;
		std::int64_t limit;
		const char *full;
	};
	const Refill refills[] = {
		{ (target.ItemId == 34284 || target.ItemId == 34286) && items_ != nullptr
		        && items_->GetMagicBottleKind(source.ItemId) == (target.ItemId == 34284 ? 1 : 2),
		    50000000, "Bottle is full" },
		{ target.ItemId == 34440 && items_ != nullptr
		        && (source.ItemId == 34237 || source.ItemId == 34253 || items_->GetItem34237Grade(source.ItemId) != 255),
		    80000000, "Hard Drive full" },
		{ target.ItemId == 34453 && TFItem::IsItem25074Or25115(source.ItemId), 40000, "Puppet box full" },
	};
	for (const Refill &refill : refills) {
		if (!refill.fits) continue;
		if (rules_.ContainerPoints(target.ItemId) < refill.limit)
			rules_.FillContainer(target.ItemId, Source);
		else
			host_.Notice(refill.full, 2000);
		// A full container ends the drop as well; otherwise the source could go on to swap places
		// with it.
		return;
	}
	const TGridSize sourceSize = grid.GetItemSize(source.ItemId);
	const TGridSize targetSize = grid.GetItemSize(target.ItemId);
	// Two single-cell items can trade places without a fit test, as each leaves exactly the room
	// the other needs. Larger shapes and empty targets go on to the neighbour search.
	if (target.ItemId != 0 && Target != Source && sourceSize.Width == 1 && sourceSize.Height == 1
	    && targetSize.Width == 1 && targetSize.Height == 1) {
		MoveFrom = Source;
		MoveTo = Target;
		host_.Send(23, 8, 0);
		SwallowClick = 1;
		RefreshUtensilBuyWindow();
		return;
	}
	if (!TryNeighbours) return;
	const int row = (Target - 1) / 5;
	const int column = (Target - 1) % 5;
	// The directions run through the 3 by 3 block around the target, row by row. For Target 7 (row
	// 1, column 1) direction 1 is cell 1, direction 5 is the target itself and direction 9 is cell
	// 13.
	for (int direction = 1; direction <= 9; ++direction) {
		const int r = row + (direction - 1) / 3 - 1;
		const int c = column + (direction - 1) % 3 - 1;
		// The grid has 10 rows of 5. Without the column test, the right-hand neighbour of cell 5
		// would come out as cell 6, the start of the next row.
		if (r < 0 || r > 9 || c < 0 || c > 4) continue;
		const int cell = r * 5 + c + 1;
		if (cell == Target) continue;
		if (grid.CountAddable(cell, source.ItemId, Count, Source) == Count)
			return move(static_cast<std::uint8_t>(cell));
	}
}

} // namespace orvel
