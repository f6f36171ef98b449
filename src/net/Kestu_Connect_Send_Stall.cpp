// Item messages of stalls, the warehouse, selling and money (kind 23; server
// protocol).
#include "net/Kestu_Connect_Send_Stall.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

base::ByteWriter StallNamed(ItemSub sub, std::string_view name, std::uint8_t kind)
{
	auto w = StartBody(MsgKind::Item, sub);
	Str8(w, name).U8(kind);
	return w;
}

void StallItemEntries(base::ByteWriter &w, std::span<const StallItemEntry> entries)
{
	for (const auto &e : entries)
		w.U8(e.cell).I32(e.price).U8(e.count).U8(e.flag);
}

} // namespace

std::string EncodeOpenItemStall(const StallOpening<StallItemEntry> &stall)
{
	auto w = StallNamed(ItemSub::OpenItemStall, stall.name, stall.kind);
	StallItemEntries(w, stall.entries);
	return w.Take();
}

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

std::string EncodeOtherStall(ItemSub sub, std::int32_t ownerId)
{
	return StartBody(MsgKind::Item, sub).I32(ownerId).Take();
}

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

std::string BuildItemStallPurchase(std::int32_t ownerId, std::span<const StallPurchaseItem> items)
{
	auto w = StartBody(MsgKind::Item, ItemSub::BuyFromItemStall);
	w.I32(ownerId);
	for (const auto &item : items)
		w.U8(item.cell).U8(item.count).U16(item.itemNo).U32(item.price);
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

std::string BuildUtensilStallPurchase(std::int32_t ownerId, std::span<const StallPurchaseUtensil> utensils)
{
	auto w = StartBody(MsgKind::Item, ItemSub::BuyUtensils);
	w.I32(ownerId);
	for (const auto &u : utensils)
		w.U8(u.cell).U8(u.count);
	return w.Take();
}

std::string BuildSaleNetText(std::int32_t amount, std::span<const std::uint8_t> cells)
{
	base::ByteWriter w;
	w.I32(amount);
	for (std::uint8_t cell : cells)
		w.U8(cell);
	return w.Take();
}

std::string BuildPiggyText(std::uint8_t operation, std::uint8_t box, std::int32_t amount)
{
	return base::ByteWriter().U8(operation).U8(box).I32(amount).Take();
}

std::string BuildPurseSilverText(std::uint8_t operation, std::uint8_t box, std::int32_t amount)
{
	return BuildPiggyText(operation, box, amount);
}

std::string BuildPurseItemText(std::uint8_t purseCell, std::uint8_t slot, std::uint16_t count)
{
	return base::ByteWriter().U8(1).U8(purseCell).U8(slot).U16(count).Take();
}

std::string BuildPuppetPutText(std::uint8_t slot) { return base::ByteWriter().U8(1).U8(slot).Take(); }

std::string BuildPuppetTakeText() { return std::string(1, '\x02'); }

bool TFConnect::SendItemStall(std::uint8_t sub)
{
	using S = ItemSub;
	const auto s = static_cast<S>(sub);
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
	case S::StallSecondList:
	case S::RenameItemStall:
	case S::OpenPetStall:
	case S::OpenUtensilStall:
	case S::OpenOtherItemStall:
	case S::OpenOtherPetStall:
	case S::OpenOtherUtensilStall:
	case S::BuyFromItemStall:
	case S::BuyPets:
	case S::BuyUtensils:
	case S::WareStore:
	case S::WareTake:
	case S::SaleCells:
	case S::SaleSecondCells:
	case S::SaleNet:
	case S::Exchange:
	case S::SavingsBox:
	case S::Purse:
	case S::PuppetBox:
	case S::GoldItem:
		break;
	default:
		return false;
	}
	auto *state = Source(sources_.stall, MsgKind::Item);
	if (state == nullptr) return true;
	// A purchase body is queued as its window prepared it; none prepared, none sent.
	auto queuePrepared = [this](std::string body) {
		if (!body.empty()) Queue(std::move(body));
	};
	// An empty list means nothing was marked: nothing to send.
	auto queueList = [this, s](const std::vector<std::uint8_t> &list) {
		if (!list.empty()) Queue(EncodeItemSlotList(s, list));
	};
	switch (s) {
	case S::OpenItemStall:
		Queue(EncodeOpenItemStall(state->ItemStallOpening()));
		break;
	case S::StallSecondList: {
		const auto entries = state->ItemStallSecondList();
		if (!entries.empty()) Queue(EncodeStallSecondList(entries));
		break;
	}
	case S::RenameItemStall:
		Queue(EncodeRenameItemStall(state->ItemStallName()));
		break;
	case S::OpenPetStall:
		Queue(EncodeOpenPetStall(state->PetStallOpening()));
		break;
	case S::OpenUtensilStall:
		Queue(EncodeOpenUtensilStall(state->UtensilStallOpening()));
		break;
	case S::OpenOtherItemStall:
	case S::OpenOtherPetStall:
	case S::OpenOtherUtensilStall:
		Queue(EncodeOtherStall(s, state->VenderOwnerId()));
		break;
	case S::BuyFromItemStall:
		queuePrepared(state->TakeItemStallPurchase());
		break;
	case S::BuyPets:
		queuePrepared(state->PetStallPurchase());
		break;
	case S::BuyUtensils:
		queuePrepared(state->UtensilStallPurchase());
		break;
	case S::WareStore:
	case S::WareTake:
		queueList(state->WareSlotList());
		break;
	case S::SaleCells:
	case S::SaleSecondCells:
		queueList(state->SaleCellList(s == S::SaleCells ? 1 : 2));
		break;
	case S::SaleNet:
		Queue(EncodeItemText(s, state->SaleNetRequest()));
		break;
	case S::Exchange:
		Queue(EncodeExchange(ReadEditorInt(state->ExchangeAmountText())));
		break;
	case S::SavingsBox:
		Queue(EncodeItemText(s, state->PiggyRequest()));
		break;
	case S::Purse:
		Queue(EncodeItemText(s, state->PurseRequest()));
		break;
	case S::PuppetBox:
		Queue(EncodeItemText(s, state->PuppetRequest()));
		break;
	case S::GoldItem:
		Queue(EncodeItemText(s, state->GoldItemRequest()));
		break;
	default:
		break;
	}
	return true;
}

} // namespace orvel::net
