// House, camp, crafting, pack window, blackboard, maid and special floor
// messages (server protocol).
#include "net/Kestu_Connect_Send_House.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

constexpr std::int32_t kHouseLastUtensil = 130;

void HouseCraftTail(base::ByteWriter &w, const CraftTool &tool, const CraftPartner &partner)
{
	w.U8(tool.place).U8(tool.slot).U8(Low8(partner.index)).I32(partner.id);
}

} // namespace

std::string EncodeCraftStart(std::string_view craftRequest, const CraftTool &tool, const CraftPartner &partner)
{
	base::ByteWriter w;
	w.Bytes(craftRequest);
	HouseCraftTail(w, tool, partner);
	return w.Take();
}

std::string EncodeCraftNext(
    std::uint16_t utensilId, std::uint8_t entry, const CraftTool &tool, const CraftPartner &partner)
{
	auto w = StartBody(MsgKind::Crafting, CraftingSub::Next);
	w.U16(utensilId).U8(entry);
	HouseCraftTail(w, tool, partner);
	return w.Take();
}

std::string EncodeCraftEntry(CraftingSub sub, std::uint8_t entry)
{
	return HeaderAndBytes(MsgKind::Crafting, sub, entry);
}

std::string EncodeCampUse(const HouseCampUse &use)
{
	return StartBody(MsgKind::HouseCamp, HouseCampSub::Use).I32(use.ownerId).U16(use.campNo).Take();
}

std::string EncodeHouseCampByte(HouseCampSub sub, std::uint8_t value)
{
	return HeaderAndBytes(MsgKind::HouseCamp, sub, value);
}

std::string EncodeHouseUtensil(HouseCampSub sub, std::uint16_t utensilId)
{
	return StartBody(MsgKind::HouseCamp, sub).U16(utensilId).Take();
}

std::string EncodePillarChanges(std::string_view changes)
{
	return HeaderAndText(MsgKind::HouseCamp, HouseCampSub::Pillars, changes);
}

std::string EncodeHouseShape(const HouseShapeFields &shape)
{
	return HeaderAndBytes(MsgKind::HouseCamp, HouseCampSub::Shape, shape.shape, shape.slot, shape.mode);
}

std::string EncodePackMove(PackSub sub, const PackMoveFields &move)
{
	return HeaderAndBytes(MsgKind::PackWindow, sub, move.first, move.second, move.count);
}

std::string EncodePackTakeOut(std::uint8_t packCell)
{
	return HeaderAndBytes(MsgKind::PackWindow, PackSub::TakeOut, packCell);
}

std::string EncodeBlackboard(BlackboardSub sub, std::int32_t utensilId, std::string_view boardText)
{
	return StartBody(MsgKind::Blackboard, sub).I32(utensilId).Bytes(boardText).Take();
}

std::string EncodeMaidRequest(std::uint8_t sub, std::uint8_t maidPiece, std::string_view request)
{
	return StartBody(MsgKind::Maid, sub).U8(maidPiece).Bytes(request).Take();
}

std::string EncodeSpecialFloorPickUp() { return HeaderOnly(MsgKind::SpecialFloor, SpecialFloorSub::PickUp); }

std::string BuildCraftRequestText(std::uint16_t furnitureNo, std::uint16_t recipe, std::uint8_t repeats,
    std::span<const CraftBagMaterial> bag, std::span<const std::uint16_t> furniture)
{
	auto w = StartBody(MsgKind::Crafting);
	w.U16(furnitureNo).U16(recipe).U8(repeats);
	w.U8(Low8(static_cast<std::int64_t>(bag.size())));
	for (const auto &m : bag)
		w.U8(m.slot).U8(m.quantity);
	w.U8(Low8(static_cast<std::int64_t>(furniture.size())));
	for (std::uint16_t no : furniture)
		w.U16(no);
	return w.Take();
}

std::string BuildPillarChanges(
    std::span<const std::uint8_t, kHousePillarCount> stored, std::span<const std::uint8_t, kHousePillarCount> current)
{
	base::ByteWriter w;
	for (std::size_t i = 0; i < kHousePillarCount; ++i)
		if (stored[i] != current[i]) w.U8(static_cast<std::uint8_t>(i)).U8(current[i]);
	return w.Take();
}

std::string BuildBlackboardWrite(std::uint8_t position, std::string_view text)
{
	return base::ByteWriter().U8(position).Bytes(text).Take();
}

std::string BuildBlackboardDelete(std::uint8_t position) { return std::string(1, static_cast<char>(position)); }

void TFConnect::SendCrafting(std::uint8_t sub)
{
	using S = CraftingSub;
	const auto s = static_cast<S>(sub);
	if (s != S::Start && s != S::Next && s != S::QueueNext && s != S::Stop) return;
	auto *state = Source(sources_.house, MsgKind::Crafting);
	if (state == nullptr) return;
	switch (s) {
	case S::Start: {
		const std::string request = state->CraftRequestText();
		if (!request.empty()) Queue(EncodeCraftStart(request, state->CraftToolPlace(), state->CraftingPartner()));
		break;
	}
	case S::Next: {
		const std::int32_t index = state->CurrentUtensilIndex();
		CheckRange(index, 0, kHouseLastUtensil, "current utensil");
		Queue(EncodeCraftNext(state->UtensilRecordId(index), Low8(state->CraftEntry()), state->CraftToolPlace(),
		    state->CraftingPartner()));
		break;
	}
	default:
		Queue(EncodeCraftEntry(s, Low8(state->CraftEntry())));
		break;
	}
}

void TFConnect::SendHouseCamp(std::uint8_t sub)
{
	using S = HouseCampSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::Use:
	case S::TakeBack:
	case S::UtensilFirst:
	case S::UtensilSecond:
	case S::Layout:
	case S::Pillars:
	case S::Shape:
		break;
	default:
		return;
	}
	auto *state = Source(sources_.house, MsgKind::HouseCamp);
	if (state == nullptr) return;
	switch (s) {
	case S::Use:
		Queue(EncodeCampUse(state->CampUse()));
		break;
	case S::TakeBack:
		Queue(EncodeHouseCampByte(s, state->CampTakeBackSlot()));
		break;
	case S::UtensilFirst:
	case S::UtensilSecond: {
		const std::int32_t index = state->CurrentUtensilIndex();
		CheckRange(index, 0, kHouseLastUtensil, "current utensil");
		Queue(EncodeHouseUtensil(s, state->UtensilRecordId(index)));
		break;
	}
	case S::Layout:
		Queue(EncodeHouseCampByte(s, state->HouseLayout()));
		break;
	case S::Pillars: {
		const std::string changes = state->PillarChanges();
		if (!changes.empty()) Queue(EncodePillarChanges(changes)); // no pillar changed: nothing to store
		break;
	}
	case S::Shape:
		Queue(EncodeHouseShape(state->HouseShape()));
		break;
	default:
		break;
	}
}

void TFConnect::SendPackWindow(std::uint8_t sub)
{
	using S = PackSub;
	const auto s = static_cast<S>(sub);
	if (s != S::ToBag && s != S::Within && s != S::FromBag && s != S::TakeOut) return;
	auto *state = Source(sources_.house, MsgKind::PackWindow);
	if (state == nullptr) return;
	const PackMoveFields move = state->PackMove();
	Queue(s == S::TakeOut ? EncodePackTakeOut(move.first) : EncodePackMove(s, move));
}

void TFConnect::SendBlackboard(std::uint8_t sub)
{
	using S = BlackboardSub;
	const auto s = static_cast<S>(sub);
	if (s != S::Open && s != S::Write && s != S::Delete) return;
	auto *state = Source(sources_.house, MsgKind::Blackboard);
	if (state == nullptr) return;
	const std::int32_t utensilId = state->BlackboardUtensilId();
	Queue(s == S::Open ? EncodeBlackboard(s, utensilId) : EncodeBlackboard(s, utensilId, state->BlackboardText()));
}

void TFConnect::SendMaid(std::uint8_t sub)
{
	// Every sub-code builds the same layout.
	auto *state = Source(sources_.house, MsgKind::Maid);
	if (state == nullptr) return;
	const std::string request = state->MaidText();
	if (static_cast<MaidSub>(sub) == MaidSub::Costume && request.empty()) return;
	Queue(EncodeMaidRequest(sub, Low8(state->MaidPiece()), request));
}

void TFConnect::SendSpecialFloor(std::uint8_t sub)
{
	if (static_cast<SpecialFloorSub>(sub) == SpecialFloorSub::PickUp) Queue(EncodeSpecialFloorPickUp());
}

} // namespace orvel::net
