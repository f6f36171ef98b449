// Item messages of the item services and crafting (kind 23; server protocol).
#include "net/Kestu_Connect_Send_Services.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

// Encodes the item-service requests, prepares the texts some service windows hold, and sends the
// request a sub-code selects. Two paths lead to the queue: most cases read plain fields or a
// prepared text from the item-service state and add the header here, while the compound body
// already has its header. The Build functions other than BuildCompoundBody return text without a
// header. Some state getters clear their window as they are read, so each request must read them
// just once.
void ServicesCookingCells(base::ByteWriter &w, std::span<const CookingCell> cells)
{
	for (const auto &cell : cells)
		w.U16(cell.itemNo).U8(cell.count).U8(cell.extra);
}

} // namespace

std::string EncodeMakeFromFormula(std::uint16_t formula, std::uint16_t count)
{
	return StartBody(MsgKind::Item, ItemSub::MakeFromFormula).U16(formula).U16(count).Take();
}

std::string EncodeDye(const DyeFields &dye)
{
	// A bodyless request ends after the sub-code, and the slot and colours are ignored.
	if (dye.bodyless) return HeaderAndBytes(MsgKind::Item, ItemSub::Dye);
	// Each colour component travels as its low byte: 300 is sent as 44.
	return HeaderAndBytes(
	    MsgKind::Item, ItemSub::Dye, dye.slot, Low8(dye.colourA), Low8(dye.colourB), Low8(dye.colourC));
}

// Extends the first dye layout with a fifth byte, the mode. The bodyless flag has no effect here;
// the five bytes are written either way.
std::string EncodeDyeSecond(const DyeFields &dye)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::DyeSecond, dye.slot, Low8(dye.colourA), Low8(dye.colourB),
	    Low8(dye.colourC), Low8(dye.mode));
}

std::string EncodeItemTool(ItemSub sub, const ItemToolFields &fields)
{
	return StartBody(MsgKind::Item, sub).U16(fields.itemNo).U8(fields.itemSlot).U8(fields.toolSlot).Take();
}

std::string EncodeRemoveGem(const PlierFields &fields)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::RemoveGem, fields.itemSlot, fields.toolSlot, fields.choice);
}

std::string EncodePetPotential(const PotentialFields &fields)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::PetPotential, fields.pet, fields.value);
}

std::string EncodePotentialRestore(const PotentialRestoreFields &fields)
{
	auto w = StartBody(MsgKind::Item, ItemSub::PotentialRestore);
	// The window holds all three values in 32 bits. The item number keeps its low 16 bits and the
	// slots their low 8, giving four bytes after the header.
	w.U16(Low16(fields.itemNo)).U8(Low8(fields.partnerSlot)).U8(Low8(fields.toolSlot));
	return w.Take();
}

std::string EncodeSewingKit(std::uint8_t mode, const SewingFields &fields)
{
	return HeaderAndBytes(
	    MsgKind::Item, ItemSub::SewingKit, mode, Low8(fields.toolSlot), Low8(fields.valueB), Low8(fields.valueC));
}

std::string EncodeGiftPacking(std::uint8_t mode, std::string_view packingRequest)
{
	return StartBody(MsgKind::Item, ItemSub::GiftPacking).U8(mode).Bytes(packingRequest).Take();
}

std::string EncodeForage(const ForageFields &fields)
{
	auto w = StartBody(MsgKind::Item, ItemSub::Forage);
	// The 16-bit value sits between the slots and the counts, so the field order is part of the
	// layout: six bytes in all after the header.
	w.U8(fields.itemSlot).U8(fields.partnerSlot).U16(fields.value).U8(fields.countA).U8(fields.countB);
	return w.Take();
}

std::string EncodeReferMaterial(std::uint16_t itemNo, std::uint8_t slot)
{
	return StartBody(MsgKind::Item, ItemSub::ReferMaterial).U16(itemNo).U8(slot).Take();
}

std::string BuildCompoundBody(std::uint8_t option, std::optional<std::uint8_t> catalystSlot,
    std::optional<std::uint8_t> bookSlot, std::span<const CompoundMaterial> materials)
{
	auto w = StartBody(MsgKind::Item, ItemSub::Compound);
	// The number of materials has one byte, so it can express at most 255.
	w.U8(option).U8(static_cast<std::uint8_t>(materials.size()));
	// The catalyst takes two bytes whether or not one is placed. The flag is what separates a
	// catalyst in slot 0 (1 0) from no catalyst (0 0).
	w.U8(catalystSlot ? 1 : 0).U8(catalystSlot.value_or(0));
	// No flag announces the book, so its presence shows only in the length: with two materials, 8
	// bytes follow the header without a book and 9 with one.
	if (bookSlot) w.U8(*bookSlot);
	for (const auto &m : materials)
		w.U8(m.slot).U8(m.value);
	return w.Take();
}

// No cell count is written. Each cell takes four bytes, so two cells give 1 + 2 * 4 = 9 bytes, and
// an empty span leaves just the first byte.
std::string BuildCookingText(std::uint8_t first, std::span<const CookingCell> cells)
{
	base::ByteWriter w;
	w.U8(first);
	ServicesCookingCells(w, cells);
	return w.Take();
}

std::string BuildOvenText(std::uint8_t first, std::span<const CookingCell> cells, std::uint16_t value)
{
	base::ByteWriter w;
	w.U8(first);
	ServicesCookingCells(w, cells);
	// The value comes after the last cell, so its offset moves with the number of cells: with two
	// cells it starts at byte 9.
	w.U16(value);
	return w.Take();
}

std::string BuildTransfusionText(std::uint8_t operation, std::int32_t amount, std::uint8_t flag)
{
	return base::ByteWriter().U8(operation).I32(amount).U8(flag).Take();
}

// The tool's slot goes first; both parameters have the same type, so swapped arguments would
// compile unnoticed.
std::string BuildToolItemText(std::int32_t toolSlot, std::int32_t itemSlot)
{
	return base::ByteWriter().U8(Low8(toolSlot)).U8(Low8(itemSlot)).Take();
}

std::string BuildBodyPartText(std::uint8_t part, std::uint16_t firstPartner, std::uint16_t secondPartner)
{
	return base::ByteWriter().U8(part).U16(firstPartner).U16(secondPartner).Take();
}

// The result tells whether the sub-code belongs to this family, not whether anything was queued: a
// known sub-code returns true even when the state source is null. False leaves the caller free to
// try another family.
bool TFConnect::SendItemService(std::uint8_t sub, std::int32_t param)
{
	using S = ItemSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.itemService, MsgKind::Item); };
	switch (s) {
	case S::Compound:
		// This body already includes its header, so it goes to QueuePrepared and passes through no
		// encoder.
		if (auto *st = state()) QueuePrepared(st->CompoundBody());
		return true;
	case S::MakeFromFormula:
		if (auto *st = state()) {
			const MakeRequest make = st->MakeFields();
			const std::int32_t count = ReadEditorInt(make.countText);
			// A count of 0 is sent as 1, so an editor that reads as zero still asks for one item;
			// a typed 25 goes out as 25.
			Queue(EncodeMakeFromFormula(make.formula, count == 0 ? 1 : Low16(count)));
		}
		return true;
	case S::Dye:
		if (auto *st = state()) Queue(EncodeDye(st->DyeWindowFields()));
		return true;
	case S::DyeSecond:
		if (auto *st = state()) Queue(EncodeDyeSecond(st->DyeWindowFields()));
		return true;
	case S::Repair:
		// Reading the fields also clears the repair window, so a second call for the same request
		// would no longer find the item. The source is tested first, and the getter runs once.
		if (auto *st = state()) Queue(EncodeItemTool(s, st->TakeRepairFields()));
		return true;
	case S::RemoveGem:
		// This read clears the plier window's item slot, so it too must happen only once per
		// request.
		if (auto *st = state()) Queue(EncodeRemoveGem(st->TakePlierWindowFields()));
		return true;
	case S::Enhance:
	case S::EnhanceSmall:
		if (auto *st = state()) Queue(EncodeItemText(s, st->EnhanceRequest()));
		return true;
	case S::EnhanceRecover:
		if (auto *st = state()) Queue(EncodeItemTool(s, st->TakeEnhanceRecoverFields()));
		return true;
	case S::PetPotential:
		if (auto *st = state()) Queue(EncodePetPotential(st->PotentialWindowFields()));
		return true;
	case S::PotentialRestore:
		if (auto *st = state()) Queue(EncodePotentialRestore(st->PotentialRestoreWindowFields()));
		return true;
	case S::SewingKit:
		// The mode comes from the caller through param, cut to its low byte; the window supplies
		// the remaining three values.
		if (auto *st = state()) Queue(EncodeSewingKit(Low8(param), st->SewingKitFields()));
		return true;
	case S::GiftPacking:
		if (auto *st = state()) Queue(EncodeGiftPacking(Low8(param), st->PackingRequest()));
		return true;
	case S::Oven:
		if (auto *st = state()) Queue(EncodeItemText(s, st->OvenRequest()));
		return true;
	case S::Washer:
		if (auto *st = state()) Queue(EncodeItemText(s, st->WasherRequest()));
		return true;
	case S::Transfusion:
		if (auto *st = state()) Queue(EncodeItemText(s, st->BalanceRequest()));
		return true;
	case S::Copy:
		if (auto *st = state()) Queue(EncodeItemText(s, st->CopyRequest()));
		return true;
	case S::Restore:
		if (auto *st = state()) Queue(EncodeItemText(s, st->RestoreRequest()));
		return true;
	case S::BodyPartExchange:
		if (auto *st = state()) Queue(EncodeItemText(s, st->BodyOffRequest()));
		return true;
	case S::Forage:
		if (auto *st = state()) Queue(EncodeForage(st->ForageWindowFields()));
		return true;
	case S::ReferMaterial:
		if (auto *st = state()) {
			// The shared item-and-tool struct is reused here, but its tool slot is not sent.
			const ItemToolFields refer = st->ReferMaterialFields();
			Queue(EncodeReferMaterial(refer.itemNo, refer.itemSlot));
		}
		return true;
	default:
		return false; // another family's sub-code
	}
}

} // namespace orvel::net
