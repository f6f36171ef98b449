// Item messages of stalls, the warehouse, selling and money (kind 23; server
// protocol).
#include "net/Kestu_Connect_Send_Stall.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

// Shared opening of the three open-stall bodies: header, stall name, then kind. The writer is
// returned unfinished so that the caller can append its own rows and take the result.
base::ByteWriter StallNamed(ItemSub sub, std::string_view name, std::uint8_t kind)
{
	auto w = StartBody(MsgKind::Item, sub);
	Str8(w, name).U8(kind);
	return w;
}

// Each row is cell, price, mode and bulk flag, seven bytes in all. No row count is written, so an
// empty span adds nothing and the number of rows shows only in the body's length. Both grids of
// the item stall use this, so a change here alters two messages.
void StallItemEntries(base::ByteWriter &w, std::span<const StallItemEntry> entries)
{
	for (const auto &e : entries)
		w.U8(e.cell).I32(e.price).U8(e.mode).U8(e.bulk);
}

} // namespace

// With no entries the body simply ends after the kind; this encoder does not refuse an empty
// stall.
std::string EncodeOpenItemStall(const StallOpening<StallItemEntry> &stall)
{
	auto w = StallNamed(ItemSub::OpenItemStall, stall.name, stall.kind);
	StallItemEntries(w, stall.entries);
	return w.Take();
}

// The second grid travels without name or kind, as rows only.
std::string EncodeStallSecondList(std::span<const StallItemEntry> entries)
{
	auto w = StartBody(MsgKind::Item, ItemSub::StallSecondList);
	StallItemEntries(w, entries);
	return w.Take();
}

std::string EncodeRenameItemStall(std::string_view name)
{
	auto w = StartBody(MsgKind::Item, ItemSub::RenameItemStall);
	return Str8(w, name).Take();
}

// Pet rows are shorter than item rows: the pet's number and a price, with no mode or bulk flag.
std::string EncodeOpenPetStall(const StallOpening<StallPetEntry> &stall)
{
	auto w = StallNamed(ItemSub::OpenPetStall, stall.name, stall.kind);
	for (const auto &e : stall.entries)
		w.U8(e.petNo).I32(e.price);
	return w.Take();
}

std::string EncodeOpenUtensilStall(const StallOpening<StallUtensilEntry> &stall)
{
	auto w = StallNamed(ItemSub::OpenUtensilStall, stall.name, stall.kind);
	for (const auto &e : stall.entries)
		w.U8(e.cell).I32(e.price);
	return w.Take();
}

// The sub-code is written as given; SendItemStall passes only the three that open another player's
// stall.
std::string EncodeOtherStall(ItemSub sub, std::int32_t ownerId)
{
	return StartBody(MsgKind::Item, sub).I32(ownerId).Take();
}

// The slots keep the order of the list and have no count in front. Slots 3 and 7 become the two
// bytes 3 and 7 after the header.
std::string EncodeItemSlotList(ItemSub sub, std::span<const std::uint8_t> slots)
{
	auto w = StartBody(MsgKind::Item, sub);
	for (std::uint8_t slot : slots)
		w.U8(slot);
	return w.Take();
}

std::string EncodeExchange(std::int32_t amount)
{
	return StartBody(MsgKind::Item, ItemSub::Exchange).I32(amount).Take();
}

// The owner's id comes once, then eight bytes for each chosen item: cell, count, item number and
// serial. The header is already in the result, unlike in the window tails below, so it must not be
// wrapped in a second one.
std::string BuildItemStallPurchase(std::int32_t ownerId, std::span<const StallPurchaseItem> items)
{
	auto w = StartBody(MsgKind::Item, ItemSub::BuyFromItemStall);
	w.I32(ownerId);
	for (const auto &item : items)
		w.U8(item.cell).U8(item.count).U16(item.itemNo).U32(item.serial);
	return w.Take();
}

std::string BuildPetStallPurchase(std::int32_t ownerId, std::span<const std::uint8_t> pets)
{
	auto w = StartBody(MsgKind::Item, ItemSub::BuyPets);
	w.I32(ownerId);
	for (std::uint8_t pet : pets)
		w.U8(pet);
	return w.Take();
}

// Utensil rows carry only cell and count, without the item number and serial that an item purchase
// needs.
std::string BuildUtensilStallPurchase(std::int32_t ownerId, std::span<const StallPurchaseUtensil> utensils)
{
	auto w = StartBody(MsgKind::Item, ItemSub::BuyUtensils);
	w.I32(ownerId);
	for (const auto &u : utensils)
		w.U8(u.cell).U8(u.count);
	return w.Take();
}

// A tail without header. The sub-code is added when SendItemStall passes the window's request to
// EncodeItemText.
std::string BuildSaleNetText(std::int32_t amount, std::span<const std::uint8_t> cells)
{
	base::ByteWriter w;
	w.I32(amount);
	for (std::uint8_t cell : cells)
		w.U8(cell);
	return w.Take();
}

// Always six bytes: BuildPiggyText(1, 2, 500) gives 1, 2 and then 500 as a 32-bit value.
std::string BuildPiggyText(std::uint8_t operation, std::uint8_t box, std::int32_t amount)
{
	return base::ByteWriter().U8(operation).U8(box).I32(amount).Take();
}

// The byte layout is shared with the savings box, but the operation values are not: putting silver
// in is 3 here and 1 there. A layout change for one box has to be split from the other.
std::string BuildPurseSilverText(std::uint8_t operation, std::uint8_t box, std::int32_t amount)
{
	return BuildPiggyText(operation, box, amount);
}

// The leading 1 is the item operation, which tells this five-byte text apart from the silver ones
// that start with 2 or 3.
std::string BuildPurseItemText(std::uint8_t purseCell, std::uint8_t slot, std::uint16_t count)
{
	return base::ByteWriter().U8(1).U8(purseCell).U8(slot).U16(count).Take();
}

std::string BuildPuppetPutText(std::uint8_t slot) { return base::ByteWriter().U8(1).U8(slot).Take(); }

// Taking out names no slot, so the text is the operation byte alone.
std::string BuildPuppetTakeText() { return std::string(1, '\x02'); }

// The result tells whether the sub-code belongs to this family, not whether anything was sent. It
// is true even when the state source is absent or a list is empty; false lets the caller try
// another family.
bool TFConnect::SendItemStall(std::uint8_t sub)
{
	using S = ItemSub;
	const auto s = static_cast<S>(sub);
	// Looked up only inside the cases that need it, so the header-only messages go out without a
	// stall source.
	const auto state = [this] { return Source(sources_.stall, MsgKind::Item); };
	// An empty list means nothing was marked: nothing to send.
	const auto queueList = [this, s](const std::vector<std::uint8_t> &list) {
		if (!list.empty()) Queue(EncodeItemSlotList(s, list));
	};
	switch (s) {
	case S::StallNoTicket:
	case S::CancelItemStall:
	case S::ClosePetStall:
	case S::CloseUtensilStall:
	case S::SaleThird:
	case S::SaleFourth:
		Queue(EncodeItemHeader(s));
		return true;
	case S::OpenItemStall:
		if (auto *st = state()) Queue(EncodeOpenItemStall(st->ItemStallOpening()));
		return true;
	case S::StallSecondList:
		if (auto *st = state()) {
			// Kept in a local so that the empty test and the encoder see the same rows from one
			// call. An empty first grid is still sent by OpenItemStall, while an empty second grid
			// sends nothing.
			const auto entries = st->ItemStallSecondList();
			if (!entries.empty()) Queue(EncodeStallSecondList(entries));
		}
		return true;
	case S::RenameItemStall:
		if (auto *st = state()) Queue(EncodeRenameItemStall(st->ItemStallName()));
		return true;
	case S::OpenPetStall:
		if (auto *st = state()) Queue(EncodeOpenPetStall(st->PetStallOpening()));
		return true;
	case S::OpenUtensilStall:
		if (auto *st = state()) Queue(EncodeOpenUtensilStall(st->UtensilStallOpening()));
		return true;
	case S::OpenOtherItemStall:
	case S::OpenOtherPetStall:
	case S::OpenOtherUtensilStall:
		if (auto *st = state()) Queue(EncodeOtherStall(s, st->VenderOwnerId()));
		return true;
	case S::BuyFromItemStall:
		// Taking the purchase uses it up, so it may be asked for only once per send. This and the
		// next two cases hand over whole bodies, hence QueuePrepared and not EncodeItemText.
		if (auto *st = state()) QueuePrepared(st->TakeItemStallPurchase());
		return true;
	case S::BuyPets:
		if (auto *st = state()) QueuePrepared(st->PetStallPurchase());
		return true;
	case S::BuyUtensils:
		if (auto *st = state()) QueuePrepared(st->UtensilStallPurchase());
		return true;
	case S::WareStore:
	case S::WareTake:
		// The window's marks are cleared by this call, so the list has to be fetched once and
		// passed straight on.
		if (auto *st = state()) queueList(st->TakeWareSlotList());
		return true;
	case S::SaleCells:
		// The sub-code and the grid number must stay paired: SaleCells reads grid 1 and
		// SaleSecondCells grid 2.
		if (auto *st = state()) queueList(st->SaleCellList(1));
		return true;
	case S::SaleSecondCells:
		if (auto *st = state()) queueList(st->SaleCellList(2));
		return true;
	case S::SaleNet:
		if (auto *st = state()) Queue(EncodeItemText(s, st->SaleNetRequest()));
		return true;
	case S::Exchange:
		if (auto *st = state()) Queue(EncodeExchange(ReadEditorInt(st->ExchangeAmountText())));
		return true;
	case S::SavingsBox:
		if (auto *st = state()) Queue(EncodeItemText(s, st->PiggyRequest()));
		return true;
	case S::Purse:
		if (auto *st = state()) Queue(EncodeItemText(s, st->PurseRequest()));
		return true;
	case S::PuppetBox:
		if (auto *st = state()) Queue(EncodeItemText(s, st->PuppetRequest()));
		return true;
	case S::GoldItem:
		if (auto *st = state()) Queue(EncodeItemText(s, st->GoldItemRequest()));
		return true;
	default:
		return false; // another family's sub-code
	}
}

} // namespace orvel::net
