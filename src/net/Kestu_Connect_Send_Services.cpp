// Item messages of the item services and crafting (kind 23; server protocol).
#include "net/Kestu_Connect_Send_Services.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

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
	return HeaderAndBytes(
	    MsgKind::Item, ItemSub::Dye, dye.slot, Low8(dye.colourA), Low8(dye.colourB), Low8(dye.colourC));
}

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
	w.U8(option).U8(static_cast<std::uint8_t>(materials.size()));
	w.U8(catalystSlot ? 1 : 0).U8(catalystSlot.value_or(0));
	if (bookSlot) w.U8(*bookSlot);
	for (const auto &m : materials)
		w.U8(m.slot).U8(m.value);
	return w.Take();
}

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
	w.U16(value);
	return w.Take();
}

std::string BuildTransfusionText(std::uint8_t operation, std::int32_t amount, std::uint8_t flag)
{
	return base::ByteWriter().U8(operation).I32(amount).U8(flag).Take();
}

std::string BuildToolItemText(std::int32_t toolSlot, std::int32_t itemSlot)
{
	return base::ByteWriter().U8(Low8(toolSlot)).U8(Low8(itemSlot)).Take();
}

std::string BuildBodyPartText(std::uint8_t part, std::uint16_t firstPartner, std::uint16_t secondPartner)
{
	return base::ByteWriter().U8(part).U16(firstPartner).U16(secondPartner).Take();
}

bool TFConnect::SendItemService(std::uint8_t sub, std::int32_t param)
{
	using S = ItemSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::Compound:
	case S::MakeFromFormula:
	case S::Dye:
	case S::DyeSecond:
	case S::Repair:
	case S::RemoveGem:
	case S::Enhance:
	case S::EnhanceSmall:
	case S::EnhanceRecover:
	case S::PetPotential:
	case S::PotentialRestore:
	case S::SewingKit:
	case S::GiftPacking:
	case S::Oven:
	case S::Washer:
	case S::Transfusion:
	case S::Copy:
	case S::Restore:
	case S::BodyPartExchange:
	case S::Forage:
	case S::ReferMaterial:
		break;
	default:
		return false;
	}
	auto *state = Source(sources_.itemService, MsgKind::Item);
	if (state == nullptr) return true;
	switch (s) {
	case S::Compound: {
		std::string body = state->CompoundBody();
		if (!body.empty()) Queue(std::move(body));
		break;
	}
	case S::MakeFromFormula: {
		const MakeRequest make = state->MakeFields();
		const std::int32_t count = ReadEditorInt(make.countText);
		Queue(EncodeMakeFromFormula(make.formula, count == 0 ? 1 : Low16(count)));
		break;
	}
	case S::Dye:
		Queue(EncodeDye(state->DyeWindowFields()));
		break;
	case S::DyeSecond:
		Queue(EncodeDyeSecond(state->DyeWindowFields()));
		break;
	case S::Repair:
		Queue(EncodeItemTool(s, state->RepairFields()));
		break;
	case S::RemoveGem:
		Queue(EncodeRemoveGem(state->PlierWindowFields()));
		break;
	case S::Enhance:
	case S::EnhanceSmall:
		Queue(EncodeItemText(s, state->EnhanceRequest()));
		break;
	case S::EnhanceRecover:
		Queue(EncodeItemTool(s, state->EnhanceRecoverFields()));
		break;
	case S::PetPotential:
		Queue(EncodePetPotential(state->PotentialWindowFields()));
		break;
	case S::PotentialRestore:
		Queue(EncodePotentialRestore(state->PotentialRestoreWindowFields()));
		break;
	case S::SewingKit:
		Queue(EncodeSewingKit(Low8(param), state->SewingKitFields()));
		break;
	case S::GiftPacking:
		Queue(EncodeGiftPacking(Low8(param), state->PackingRequest()));
		break;
	case S::Oven:
		Queue(EncodeItemText(s, state->OvenRequest()));
		break;
	case S::Washer:
		Queue(EncodeItemText(s, state->WasherRequest()));
		break;
	case S::Transfusion:
		Queue(EncodeItemText(s, state->BalanceRequest()));
		break;
	case S::Copy:
		Queue(EncodeItemText(s, state->CopyRequest()));
		break;
	case S::Restore:
		Queue(EncodeItemText(s, state->RestoreRequest()));
		break;
	case S::BodyPartExchange:
		Queue(EncodeItemText(s, state->BodyOffRequest()));
		break;
	case S::Forage:
		Queue(EncodeForage(state->ForageWindowFields()));
		break;
	case S::ReferMaterial: {
		const ItemToolFields refer = state->ReferMaterialFields();
		Queue(EncodeReferMaterial(refer.itemNo, refer.itemSlot));
		break;
	}
	default:
		break;
	}
	return true;
}

} // namespace orvel::net
