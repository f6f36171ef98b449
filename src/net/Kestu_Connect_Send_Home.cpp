// Item messages of the home, vehicles, pets, skills and the one-window uses
// (kind 23; server protocol).
#include "net/Kestu_Connect_Send_Home.h"

#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

constexpr std::uint16_t kHomeRecycleItem = 39051;
constexpr std::int32_t kHomeLastUtensil = 130;
constexpr std::int32_t kHomeLastSlot = 50;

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

std::string EncodeMagnet(std::uint8_t mode, const MagnetFields &fields)
{
	CheckRange(mode, 1, 4, "magnet mode");
	auto w = StartBody(MsgKind::Item, ItemSub::Magnet);
	w.U8(mode);
	if (mode == 1) w.U8(Low8(fields.target)).I32(fields.targetId);
	if (mode == 4) w.U8(fields.answer);
	return w.Take();
}

std::string EncodeMaid(std::uint8_t choice, std::string_view maidRequest)
{
	return StartBody(MsgKind::Item, ItemSub::Maid).U8(choice).Bytes(maidRequest).Take();
}

std::string EncodeSpray(std::uint8_t mode, std::uint8_t slot)
{
	CheckRange(mode, 2, 3, "spray mode");
	auto w = StartBody(MsgKind::Item, ItemSub::Spray);
	w.U8(mode);
	if (mode == 3) w.U8(slot);
	return w.Take();
}

std::string EncodeBodyChanger(std::uint8_t mode, std::uint8_t slot)
{
	CheckRange(mode, 1, 4, "body changer mode");
	auto w = StartBody(MsgKind::Item, ItemSub::BodyChanger);
	w.U8(mode);
	if (mode == 1) w.U8(slot);
	return w.Take();
}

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

std::string BuildGiftExchangeCardText(std::uint8_t card, std::uint8_t entry, std::uint16_t value)
{
	return base::ByteWriter().U8(2).U8(card).U8(1).U8(entry).U16(value).Take();
}

bool TFConnect::SendItemHome(std::uint8_t sub, std::int32_t param)
{
	using S = ItemSub;
	const auto s = static_cast<S>(sub);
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
	case S::RecycleUtensil:
		if (param != 1) return true; // only the confirmed recycle sends
		break;
	case S::UtensilStart:
	case S::UtensilStop:
	case S::UtensilClick:
	case S::UtensilBuy:
	case S::UtensilSet:
	case S::Park:
	case S::Unpark:
	case S::RepairVehicle:
	case S::ChangeCamp:
	case S::FishBox:
	case S::FishBoxRequest:
	case S::AutoPlayStart:
	case S::FightTest:
	case S::RobotStyle:
	case S::MapState:
	case S::PartnerClass:
	case S::NpcExpCard:
	case S::ShareCard:
	case S::SkillTree:
	case S::SkillStudy:
	case S::NpcSkillStudy:
	case S::SkillBookWindow:
	case S::SkillBookUse:
	case S::BookUse:
	case S::Brewing:
	case S::StructChangeInfo:
	case S::StructChange:
		break;
	default:
		return false;
	}
	auto *state = Source(sources_.homeItem, MsgKind::Item);
	if (state == nullptr) return true;
	switch (s) {
	case S::UtensilStart:
		Queue(EncodeUtensilStart(state->UtensilActiveId(), Low16(param)));
		break;
	case S::UtensilStop:
		Queue(EncodeUtensilStop(state->UtensilActiveId(), state->SeatUtensil()));
		break;
	case S::UtensilClick:
		Queue(EncodeUtensilClick(state->UtensilSeat()));
		break;
	case S::RecycleUtensil: {
		const RecycleFields recycle = state->UtensilRecycle();
		CheckRange(recycle.index, 0, kHomeLastUtensil, "utensil record");
		Queue(EncodeRecycleUtensil(Low8(state->UtensilKindWord(recycle.index)), Low8(recycle.value)));
		break;
	}
	case S::UtensilBuy:
		Queue(EncodeItemText(s, state->UtensilBuyRequest()));
		break;
	case S::UtensilSet:
		Queue(EncodeItemText(s, state->UtensilSetRequest()));
		break;
	case S::Park:
	case S::Unpark:
		Queue(EncodeItemText(s, state->ParkRequest()));
		break;
	case S::RepairVehicle:
		Queue(EncodeItemSlot(s, state->FixVehicleSlot()));
		break;
	case S::ChangeCamp:
		Queue(EncodeChangeCamp(state->ChangeCamp()));
		break;
	case S::FishBox:
		Queue(EncodeFishBox(state->FishBox().state));
		break;
	case S::FishBoxRequest:
		Queue(EncodeFishBoxRequest(state->FishBox()));
		break;
	case S::AutoPlayStart:
		Queue(EncodeItemText(s, state->AutoPlaySettings()));
		break;
	case S::FightTest: {
		const WindowBytes bytes = state->FightTestBytes();
		Queue(EncodeFightTest(Low8(bytes.a), bytes.b));
		break;
	}
	case S::RobotStyle:
		Queue(EncodeWindowBytes(s, state->RobotStyle()));
		break;
	case S::MapState:
		Queue(EncodeItemSlot(s, state->MapStateByte()));
		break;
	case S::PartnerClass:
		Queue(EncodePartnerClass(state->PartnerClass()));
		break;
	case S::NpcExpCard:
		Queue(EncodeItemText(s, state->NpcExpCardRequest()));
		break;
	case S::ShareCard:
		Queue(EncodeItemText(s, state->ShareCardRequest()));
		break;
	case S::SkillTree:
		Queue(EncodeItemText(s, state->SkillTreeRequest()));
		break;
	case S::SkillStudy:
		Queue(EncodeItemText(s, state->SkillStudyRequest()));
		break;
	case S::NpcSkillStudy:
		Queue(EncodeItemText(s, state->NpcSkillStudyRequest()));
		break;
	case S::SkillBookWindow:
	case S::SkillBookUse:
		Queue(EncodeItemSlot(s, state->SkillBook()));
		break;
	case S::BookUse:
		Queue(EncodeItemText(s, state->BookRequest()));
		break;
	case S::Brewing:
		Queue(EncodeItemText(s, state->BeerRequest()));
		break;
	case S::StructChangeInfo:
		Queue(EncodeItemText(s, state->StructChangeInfoRequest()));
		break;
	case S::StructChange:
		Queue(EncodeItemText(s, state->StructChangeRequest()));
		break;
	default:
		break;
	}
	return true;
}

bool TFConnect::SendItemOneWindow(std::uint8_t sub, std::int32_t param)
{
	using S = ItemSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::Mine:
	case S::StageVictory:
		Queue(EncodeItemHeader(s));
		return true;
	case S::ToggleItem:
		Queue(EncodeItemSlot(s, Low8(param)));
		return true;
	case S::Magnet:
		if (param < 1 || param > 4) return true;
		break;
	case S::Spray:
		if (param != 2 && param != 3) return true;
		break;
	case S::BodyChanger:
		if (param < 1 || param > 4) return true;
		break;
	case S::MagicMap:
	case S::BattleItem:
	case S::Maid:
	case S::EnterMessage:
	case S::GpsRequest:
	case S::GiftExchangeCard:
		break;
	default:
		return false;
	}
	auto *state = Source(sources_.homeItem, MsgKind::Item);
	if (state == nullptr) return true;
	switch (s) {
	case S::Magnet:
		Queue(EncodeMagnet(Low8(param), state->Magnet()));
		break;
	case S::Spray:
		Queue(EncodeSpray(Low8(param), param == 3 ? state->EquipFormUseSlot() : 0));
		break;
	case S::BodyChanger:
		Queue(EncodeBodyChanger(Low8(param), param == 1 ? state->EquipFormUseSlot() : 0));
		break;
	case S::MagicMap:
		Queue(EncodeWindowBytes(s, state->MagicMap()));
		break;
	case S::BattleItem: {
		const std::int32_t slot = state->BattleItemSlot();
		if (slot >= 1 && slot <= kHomeLastSlot) Queue(EncodeItemSlot(s, Low8(slot)));
		break;
	}
	case S::Maid:
		Queue(EncodeMaid(Low8(state->MaidChoice()), state->MaidRequest()));
		break;
	case S::EnterMessage:
		Queue(EncodeItemText(s, state->EnterMessageRequest()));
		break;
	case S::GpsRequest:
		Queue(EncodeItemText(s, state->GpsRequest()));
		break;
	case S::GiftExchangeCard:
		Queue(EncodeItemText(s, state->GiftExchangeRequest()));
		break;
	default:
		break;
	}
	return true;
}

} // namespace orvel::net
