// House, camp, crafting, pack window, blackboard, maid and special floor
// messages (server protocol).
#include "net/Kestu_Connect_Send_House.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

// Inclusive bound for the current utensil index: 130 passes and 131 raises.
constexpr std::int32_t kHouseLastUtensil = 130;

// The seven bytes that end both the start and the next message: place, slot, the partner index's
// low byte and the four-byte partner id. Keeping them in one place keeps the two messages alike.
void HouseCraftTail(base::ByteWriter &w, const CraftTool &tool, const CraftPartner &partner)
{
	w.U8(tool.place).U8(tool.slot).U8(Low8(partner.index)).I32(partner.id);
}

} // namespace

std::string EncodeCraftStart(std::string_view craftRequest, const CraftTool &tool, const CraftPartner &partner)
{
	// Starts from a bare writer instead of StartBody, because BuildCraftRequestText has already
	// written the kind byte and a second header would shift every field.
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

// The sub-code is a plain byte rather than a MaidSub, so values the enum does not name can be sent
// too.
std::string EncodeMaidRequest(std::uint8_t sub, std::uint8_t maidPiece, std::string_view request)
{
	return StartBody(MsgKind::Maid, sub).U8(maidPiece).Bytes(request).Take();
}

std::string EncodeSpecialFloorPickUp() { return HeaderOnly(MsgKind::SpecialFloor, SpecialFloorSub::PickUp); }

// Furniture 5, recipe 9, 2 repeats, one bag material (slot 3, quantity 4) and one piece of
// furniture 7 give 64, 5, 9, 2, 1, 3, 4, 1, 7, where 5, 9 and the last 7 take two bytes each.
std::string BuildCraftRequestText(std::uint16_t furnitureNo, std::uint16_t recipe, std::uint8_t repeats,
    std::span<const CraftBagMaterial> bag, std::span<const std::uint16_t> furniture)
{
	auto w = StartBody(MsgKind::Crafting);
	w.U16(furnitureNo).U16(recipe).U8(repeats);
	// The count tells where the bag list ends and the furniture count begins. An empty list is
	// still written, as a count of 0.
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
	// Positions run from 0 to 83 and fit a byte. If only pillar 2 changed, to 5, the text is the
	// bytes 2 and 5; with no difference it is empty, which SendHouseCamp takes as nothing to send.
	for (std::size_t i = 0; i < kHousePillarCount; ++i)
		if (stored[i] != current[i]) w.U8(static_cast<std::uint8_t>(i)).U8(current[i]);
	return w.Take();
}

std::string BuildBlackboardWrite(std::uint8_t position, std::string_view text)
{
	return base::ByteWriter().U8(position).Bytes(text).Take();
}

// Position 0 gives a string of one zero byte, not an empty string.
std::string BuildBlackboardDelete(std::uint8_t position) { return std::string(1, static_cast<char>(position)); }

void TFConnect::SendCrafting(std::uint8_t sub)
{
	using S = CraftingSub;
	// The enum's underlying type is fixed to a byte, so any sub value can be cast. One without a
	// case leaves the switch and queues nothing.
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.house, MsgKind::Crafting); };
	switch (s) {
	case S::Start:
		if (auto *st = state()) {
			const std::string request = st->CraftRequestText();
			// An empty request would lack the kind byte, and the body would begin with the tool
			// fields, so it is not sent.
			if (!request.empty()) Queue(EncodeCraftStart(request, st->CraftToolPlace(), st->CraftingPartner()));
		}
		return;
	case S::Next:
		if (auto *st = state()) {
			const std::int32_t index = st->CurrentUtensilIndex();
			// The index is checked before UtensilRecordId uses it to find the record; out of range
			// it raises and nothing is queued.
			CheckRange(index, 0, kHouseLastUtensil, "current utensil");
			Queue(EncodeCraftNext(
			    st->UtensilRecordId(index), Low8(st->CraftEntry()), st->CraftToolPlace(), st->CraftingPartner()));
		}
		return;
	case S::QueueNext:
	case S::Stop:
		if (auto *st = state()) Queue(EncodeCraftEntry(s, Low8(st->CraftEntry())));
		return;
	}
}

void TFConnect::SendHouseCamp(std::uint8_t sub)
{
	using S = HouseCampSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.house, MsgKind::HouseCamp); };
	switch (s) {
	case S::Use:
		if (auto *st = state()) Queue(EncodeCampUse(st->CampUse()));
		return;
	case S::TakeBack:
		if (auto *st = state()) Queue(EncodeHouseCampByte(s, st->CampTakeBackSlot()));
		return;
	case S::UtensilFirst:
	case S::UtensilSecond:
		if (auto *st = state()) {
			const std::int32_t index = st->CurrentUtensilIndex();
			// Same order as in SendCrafting: check the index, then look up its record.
			CheckRange(index, 0, kHouseLastUtensil, "current utensil");
			Queue(EncodeHouseUtensil(s, st->UtensilRecordId(index)));
		}
		return;
	case S::Layout:
		if (auto *st = state()) Queue(EncodeHouseCampByte(s, st->HouseLayout()));
		return;
	case S::Pillars:
		if (auto *st = state()) {
			const std::string changes = st->PillarChanges();
			if (!changes.empty()) Queue(EncodePillarChanges(changes)); // no pillar changed: nothing to store
		}
		return;
	case S::Shape:
		if (auto *st = state()) Queue(EncodeHouseShape(st->HouseShape()));
		return;
	}
}

void TFConnect::SendPackWindow(std::uint8_t sub)
{
	using S = PackSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.house, MsgKind::PackWindow); };
	switch (s) {
	case S::ToBag:
	case S::Within:
	case S::FromBag:
		if (auto *st = state()) Queue(EncodePackMove(s, st->PackMove()));
		return;
	case S::TakeOut:
		// Taking out needs only the cell, which the window keeps in the first of its three move
		// bytes.
		if (auto *st = state()) Queue(EncodePackTakeOut(st->PackMove().first));
		return;
	}
}

void TFConnect::SendBlackboard(std::uint8_t sub)
{
	using S = BlackboardSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.house, MsgKind::Blackboard); };
	switch (s) {
	case S::Open:
		// No text is passed, so the default empty one applies and the body ends after the utensil
		// id.
		if (auto *st = state()) Queue(EncodeBlackboard(s, st->BlackboardUtensilId()));
		return;
	case S::Write:
	case S::Delete:
		// The prepared text must fit the sub-code: BuildBlackboardWrite gives position and text,
		// BuildBlackboardDelete the position alone.
		if (auto *st = state()) Queue(EncodeBlackboard(s, st->BlackboardUtensilId(), st->BlackboardText()));
		return;
	}
}

void TFConnect::SendMaid(std::uint8_t sub)
{
	// Every sub-code builds the same layout.
	auto *state = Source(sources_.house, MsgKind::Maid);
	if (state == nullptr) return;
	const std::string request = state->MaidText();
	// Only the costume message depends on its text. The other sub-codes go out with an empty
	// request too, and their body then ends after the piece byte.
	if (static_cast<MaidSub>(sub) == MaidSub::Costume && request.empty()) return;
	Queue(EncodeMaidRequest(sub, Low8(state->MaidPiece()), request));
}

void TFConnect::SendSpecialFloor(std::uint8_t sub)
{
	// Needs no client state, so no source is looked up; any other sub-code does nothing.
	if (static_cast<SpecialFloorSub>(sub) == SpecialFloorSub::PickUp) Queue(EncodeSpecialFloorPickUp());
}

} // namespace orvel::net
