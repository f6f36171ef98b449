// Item messages of the home, vehicles, pets, skills and the one-window uses
// (kind 23; server protocol).
#include "net/Kestu_Connect_Send_Home.h"

#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

constexpr std::uint16_t kHomeRecycleItem = 39051;
// Highest utensil record index, inclusive, so 0 to 130 are accepted and 131 raises.
// Kestu_Connect_Send_House.cpp keeps a bound of its own with the same value, and a change here
// does not reach it.
constexpr std::int32_t kHomeLastUtensil = 130;
// Battle item slots count from 1, so 1 to 50 are sent while 0 and 51 are not.
constexpr std::int32_t kHomeLastSlot = 50;

// Returns the open writer rather than a finished string, so that a caller can still append fields,
// as BuildStructChangeText does with its third byte.
base::ByteWriter HomeBytes(std::uint8_t a, std::uint8_t b)
{
	base::ByteWriter w;
	w.U8(a).U8(b);
	return w;
}

} // namespace

std::string EncodeUtensilStart(std::int32_t utensilId, std::uint16_t kindWord)
{
	return StartBody(MsgKind::Item, ItemSub::UtensilStart).I32(utensilId).U16(kindWord).Take();
}

std::string EncodeUtensilStop(std::int32_t utensilId, std::uint16_t seatUtensil)
{
	return StartBody(MsgKind::Item, ItemSub::UtensilStop).I32(utensilId).U16(seatUtensil).Take();
}

std::string EncodeUtensilClick(const UtensilSeatFields &fields)
{
	return StartBody(MsgKind::Item, ItemSub::UtensilClick).U16(fields.cell).U8(fields.seat).Take();
}

std::string EncodeUtensilValue(std::uint16_t value)
{
	return StartBody(MsgKind::Item, ItemSub::UtensilValue).U16(value).Take();
}

std::string EncodeRecycleUtensil(std::uint8_t product, std::uint8_t value)
{
	return StartBody(MsgKind::Item, ItemSub::RecycleUtensil).U8(product).U16(kHomeRecycleItem).U8(value).Take();
}

std::string EncodeChangeCamp(const CampChangeFields &fields)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::ChangeCamp, fields.slot, fields.camp);
}

std::string EncodeFishBox(std::uint8_t state) { return HeaderAndBytes(MsgKind::Item, ItemSub::FishBox, state); }

std::string EncodeFishBoxRequest(const FishBoxFields &fields)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::FishBoxRequest, fields.state, fields.value);
}

std::string EncodeFightTest(std::uint8_t a, std::uint8_t b)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::FightTest, a, b);
}

// Only the first field needs narrowing, because the window keeps it in 32 bits: a value of 300
// goes out as 44.
std::string EncodeWindowBytes(ItemSub sub, const WindowBytes &bytes)
{
	return HeaderAndBytes(MsgKind::Item, sub, Low8(bytes.a), bytes.b, bytes.c);
}

std::string EncodePartnerClass(const PartnerClassFields &fields)
{
	auto w = StartBody(MsgKind::Item, ItemSub::PartnerClass);
	w.U16(fields.partnerNo).U8(fields.a).U8(fields.b).U8(fields.c);
	return w.Take();
}

// The mode decides how long the body is. Mode 1 adds a target byte and a four-byte id, mode 4 adds
// the answer byte, and modes 2 and 3 end right after the mode byte.
std::string EncodeMagnet(std::uint8_t mode, const MagnetFields &fields)
{
	// SendItemOneWindow drops modes outside this range before it gets here, so the check is for
	// direct callers. It runs before a byte is written.
	CheckRange(mode, 1, 4, "magnet mode");
	auto w = StartBody(MsgKind::Item, ItemSub::Magnet);
	w.U8(mode);
	if (mode == 1) w.U8(Low8(fields.target)).I32(fields.targetId);
	if (mode == 4) w.U8(fields.answer);
	return w.Take();
}

// The request has no length in front of it and runs to the end of the body, so any new field has
// to go before it.
std::string EncodeMaid(std::uint8_t choice, std::string_view maidRequest)
{
	return StartBody(MsgKind::Item, ItemSub::Maid).U8(choice).Bytes(maidRequest).Take();
}

// In mode 2 the slot argument is ignored and the body ends after the mode byte.
std::string EncodeSpray(std::uint8_t mode, std::uint8_t slot)
{
	CheckRange(mode, 2, 3, "spray mode");
	auto w = StartBody(MsgKind::Item, ItemSub::Spray);
	w.U8(mode);
	if (mode == 3) w.U8(slot);
	return w.Take();
}

// Here mode 1 is the one with a slot, unlike the spray, where it is mode 3. The slot is ignored in
// modes 2 to 4.
std::string EncodeBodyChanger(std::uint8_t mode, std::uint8_t slot)
{
	CheckRange(mode, 1, 4, "body changer mode");
	auto w = StartBody(MsgKind::Item, ItemSub::BodyChanger);
	w.U8(mode);
	if (mode == 1) w.U8(slot);
	return w.Take();
}

// Like the other Build texts below, this holds only the fields, without kind or sub-code. The
// header is added when the window's prepared text goes through EncodeItemText.
std::string BuildUtensilBuyText(std::int32_t utensilId, std::uint16_t value)
{
	return base::ByteWriter().I32(utensilId).U16(value).Take();
}

std::string BuildParkText(std::uint16_t value, std::uint8_t a, std::uint8_t b)
{
	return base::ByteWriter().U16(value).U8(a).U8(b).Take();
}

std::string BuildUnparkText(std::uint16_t value) { return base::ByteWriter().U16(value).Take(); }

std::string BuildSkillTreeText(std::uint8_t operation, std::uint16_t skill)
{
	return base::ByteWriter().U8(operation).U16(skill).Take();
}

std::string BuildSkillStudyText(std::uint8_t operation, std::uint16_t first, std::uint16_t second)
{
	return base::ByteWriter().U8(operation).U16(first).U16(second).Take();
}

// Uses the layout of the skill study text with the operation fixed at 2: index 5 and value 7 give
// the byte 2, then 5 and 7 as two-byte numbers.
std::string BuildNpcSkillStudyText(std::uint16_t index, std::uint16_t value)
{
	return BuildSkillStudyText(2, index, value);
}

std::string BuildBookUseText(std::uint8_t slot, std::uint8_t book) { return HomeBytes(slot, book).Take(); }

std::string BuildShareCardText(std::uint8_t slot, std::uint8_t partnerSlot)
{
	return HomeBytes(slot, partnerSlot).Take();
}

std::string BuildStructChangeInfoText(std::uint8_t value) { return HomeBytes(1, value).Take(); }

// Begins with the same two bytes as BuildStructChangeInfoText, then adds the structure kind cut to
// its low byte, so kind 258 is written as 2.
std::string BuildStructChangeText(std::uint8_t value, std::uint16_t structureKind)
{
	return HomeBytes(1, value).U8(Low8(structureKind)).Take();
}

std::string BuildEnterMessageText(std::uint8_t a, std::int32_t id, std::string_view text)
{
	base::ByteWriter w;
	w.U8(a).I32(id);
	return Str8(w, text).Take();
}

std::string BuildGiftExchangeItemText(std::uint8_t slot, std::uint16_t itemNo, std::uint8_t value)
{
	return base::ByteWriter().U8(1).U8(slot).U16(itemNo).U8(value).Take();
}

// The third byte is a constant 1 between card and entry. Card 4, entry 3 and value 500 give the
// bytes 2, 4, 1, 3 and then 500 in two bytes.
std::string BuildGiftExchangeCardText(std::uint8_t card, std::uint8_t entry, std::uint16_t value)
{
	return base::ByteWriter().U8(2).U8(card).U8(1).U8(entry).U16(value).Take();
}

// The result tells whether this family owns the sub-code, not whether a message was queued. It is
// true even when the state source is absent or the recycle was not confirmed, so a caller must not
// read it as sent. Only the utensil value, start and recycle cases look at param.
bool TFConnect::SendItemHome(std::uint8_t sub, std::int32_t param)
{
	using S = ItemSub;
	const auto s = static_cast<S>(sub);
	// A lambda, so that the source is looked up only by the cases that read client state. The
	// header-only messages and UtensilValue go out without it.
	const auto state = [this] { return Source(sources_.homeItem, MsgKind::Item); };
	switch (s) {
	case S::UtensilAfterClick:
	case S::TrainingUtensil:
	case S::ForageDone:
	case S::AutoPlayStop:
		Queue(EncodeItemHeader(s));
		return true;
	case S::UtensilValue:
		Queue(EncodeUtensilValue(Low16(param)));
		return true;
	case S::UtensilStart:
		// The two fields have different origins: the id is the active utensil in the client state,
		// the kind word is the low 16 bits of param.
		if (auto *st = state()) Queue(EncodeUtensilStart(st->UtensilActiveId(), Low16(param)));
		return true;
	case S::UtensilStop:
		if (auto *st = state()) Queue(EncodeUtensilStop(st->UtensilActiveId(), st->SeatUtensil()));
		return true;
	case S::UtensilClick:
		if (auto *st = state()) Queue(EncodeUtensilClick(st->UtensilSeat()));
		return true;
	case S::RecycleUtensil:
		if (param != 1) return true; // only the confirmed recycle sends
		if (auto *st = state()) {
			const RecycleFields recycle = st->UtensilRecycle();
			// Must stay ahead of UtensilKindWord, which takes this index to find a record. The
			// fields were copied once above, so the index checked is the index used.
			CheckRange(recycle.index, 0, kHomeLastUtensil, "utensil record");
			// The product byte is the low byte of the record's kind word: a kind word of 517 gives
			// product 5.
			Queue(EncodeRecycleUtensil(Low8(st->UtensilKindWord(recycle.index)), Low8(recycle.value)));
		}
		return true;
	case S::UtensilBuy:
		if (auto *st = state()) Queue(EncodeItemText(s, st->UtensilBuyRequest()));
		return true;
	case S::UtensilSet:
		if (auto *st = state()) Queue(EncodeItemText(s, st->UtensilSetRequest()));
		return true;
	case S::Park:
	case S::Unpark:
		// Both sub-codes read the same prepared text, so the window must have built the one that
		// fits: four bytes from BuildParkText, two from BuildUnparkText.
		if (auto *st = state()) Queue(EncodeItemText(s, st->ParkRequest()));
		return true;
	case S::RepairVehicle:
		if (auto *st = state()) Queue(EncodeItemSlot(s, st->FixVehicleSlot()));
		return true;
	case S::ChangeCamp:
		if (auto *st = state()) Queue(EncodeChangeCamp(st->ChangeCamp()));
		return true;
	case S::FishBox:
		if (auto *st = state()) Queue(EncodeFishBox(st->FishBox().state));
		return true;
	case S::FishBoxRequest:
		if (auto *st = state()) Queue(EncodeFishBoxRequest(st->FishBox()));
		return true;
	case S::AutoPlayStart:
		if (auto *st = state()) Queue(EncodeItemText(s, st->AutoPlaySettings()));
		return true;
	case S::FightTest:
		if (auto *st = state()) {
			const WindowBytes bytes = st->FightTestBytes();
			// This message has two bytes, so the third window byte is left out and
			// EncodeWindowBytes is not used.
			Queue(EncodeFightTest(Low8(bytes.a), bytes.b));
		}
		return true;
	case S::RobotStyle:
		if (auto *st = state()) Queue(EncodeWindowBytes(s, st->RobotStyle()));
		return true;
	case S::MapState:
		if (auto *st = state()) Queue(EncodeItemSlot(s, st->MapStateByte()));
		return true;
	case S::PartnerClass:
		if (auto *st = state()) Queue(EncodePartnerClass(st->PartnerClass()));
		return true;
	case S::NpcExpCard:
		if (auto *st = state()) Queue(EncodeItemText(s, st->NpcExpCardRequest()));
		return true;
	case S::ShareCard:
		if (auto *st = state()) Queue(EncodeItemText(s, st->ShareCardRequest()));
		return true;
	case S::SkillTree:
		if (auto *st = state()) Queue(EncodeItemText(s, st->SkillTreeRequest()));
		return true;
	case S::SkillStudy:
		if (auto *st = state()) Queue(EncodeItemText(s, st->SkillStudyRequest()));
		return true;
	case S::NpcSkillStudy:
		if (auto *st = state()) Queue(EncodeItemText(s, st->NpcSkillStudyRequest()));
		return true;
	case S::SkillBookWindow:
	case S::SkillBookUse:
		if (auto *st = state()) Queue(EncodeItemSlot(s, st->SkillBook()));
		return true;
	case S::BookUse:
		if (auto *st = state()) Queue(EncodeItemText(s, st->BookRequest()));
		return true;
	case S::Brewing:
		if (auto *st = state()) Queue(EncodeItemText(s, st->BeerRequest()));
		return true;
	case S::StructChangeInfo:
		if (auto *st = state()) Queue(EncodeItemText(s, st->StructChangeInfoRequest()));
		return true;
	case S::StructChange:
		if (auto *st = state()) Queue(EncodeItemText(s, st->StructChangeRequest()));
		return true;
	default:
		return false; // another family's sub-code
	}
}

// Follows the same result rule as SendItemHome: a sub-code listed here returns true even if its
// param or slot is refused and nothing is queued. It reads the same homeItem source.
bool TFConnect::SendItemOneWindow(std::uint8_t sub, std::int32_t param)
{
	using S = ItemSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.homeItem, MsgKind::Item); };
	switch (s) {
	case S::Mine:
	case S::StageVictory:
		Queue(EncodeItemHeader(s));
		return true;
	case S::ToggleItem:
		Queue(EncodeItemSlot(s, Low8(param)));
		return true;
	case S::Magnet:
		// Tested on the full 32 bits, before Low8. Narrowed first, 257 would become 1 and pass as
		// mode 1. A bad param is dropped quietly here, where EncodeMagnet would raise.
		if (param < 1 || param > 4) return true;
		if (auto *st = state()) Queue(EncodeMagnet(Low8(param), st->Magnet()));
		return true;
	case S::Spray:
		if (param != 2 && param != 3) return true;
		// The equipment window's slot is read only for mode 3; mode 2 passes a 0 that EncodeSpray
		// does not write.
		if (auto *st = state()) Queue(EncodeSpray(Low8(param), param == 3 ? st->EquipFormUseSlot() : 0));
		return true;
	case S::BodyChanger:
		if (param < 1 || param > 4) return true;
		if (auto *st = state()) Queue(EncodeBodyChanger(Low8(param), param == 1 ? st->EquipFormUseSlot() : 0));
		return true;
	case S::MagicMap:
		if (auto *st = state()) Queue(EncodeWindowBytes(s, st->MagicMap()));
		return true;
	case S::BattleItem:
		if (auto *st = state()) {
			const std::int32_t slot = st->BattleItemSlot();
			// The range is tested before narrowing, since slot 257 would otherwise go out as slot
			// 1. A slot out of range sends nothing and raises nothing, unlike the recycle index.
			if (slot >= 1 && slot <= kHomeLastSlot) Queue(EncodeItemSlot(s, Low8(slot)));
		}
		return true;
	case S::Maid:
		if (auto *st = state()) Queue(EncodeMaid(Low8(st->MaidChoice()), st->MaidRequest()));
		return true;
	case S::EnterMessage:
		if (auto *st = state()) Queue(EncodeItemText(s, st->EnterMessageRequest()));
		return true;
	case S::GpsRequest:
		if (auto *st = state()) Queue(EncodeItemText(s, st->GpsRequest()));
		return true;
	case S::GiftExchangeCard:
		if (auto *st = state()) Queue(EncodeItemText(s, st->GiftExchangeRequest()));
		return true;
	default:
		return false; // no kind-23 family sends it
	}
}

} // namespace orvel::net
