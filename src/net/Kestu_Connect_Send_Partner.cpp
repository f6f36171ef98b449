// Partner, vehicle and riding messages (server protocol).
#include "net/Kestu_Connect_Send_Partner.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

namespace {

// Builds the bodies of the partner kind's messages and queues the one a sub-code selects.
// SendPartner turns the sub-code byte into a PartnerSub, reads the fields it needs from the
// partner state source, and passes the encoded body to Queue. The encoders read no connection
// state, so their bytes follow from their arguments alone; slot and id checks therefore sit in the
// sending path, ahead of the encoding.
constexpr std::int64_t kPartnerLastSlot = 10;
// Highest accepted slot, not a count: slots 0 to 50 make 51 places.
constexpr std::int64_t kVehicleLastSlot = 50;

} // namespace

std::string EncodePartnerHeader(PartnerSub sub) { return HeaderOnly(MsgKind::Partner, sub); }

std::string EncodePartnerDismiss(std::uint8_t partnerSlot)
{
	return StartBody(MsgKind::Partner, PartnerSub::Dismiss).U8(partnerSlot).Take();
}

std::string EncodePartnerRidingQuery(std::int32_t partnerId)
{
	return StartBody(MsgKind::Partner, PartnerSub::RidingQuery).I32(partnerId).Take();
}

std::string EncodePartnerName(std::uint8_t partnerSlot, std::string_view name)
{
	return StartBody(MsgKind::Partner, PartnerSub::PartnerName).U8(partnerSlot).Bytes(name).Take();
}

std::string EncodeUseVehicle(std::uint8_t rideByte, std::uint16_t vehicleId)
{
	return StartBody(MsgKind::Partner, PartnerSub::UseVehicle).U8(rideByte).U16(vehicleId).Take();
}

std::string EncodeVehicleRequest(PartnerSub sub, std::uint8_t requestSlot, std::uint16_t requestItem)
{
	return StartBody(MsgKind::Partner, sub).U8(requestSlot).U16(requestItem).Take();
}

std::string EncodePartnerRide(PartnerSub sub, std::uint8_t partnerSlot, std::int32_t partnerId)
{
	return StartBody(MsgKind::Partner, sub).U8(partnerSlot).I32(partnerId).Take();
}

std::string EncodeVehicleQuery(std::int32_t vehicleId)
{
	return StartBody(MsgKind::Partner, PartnerSub::VehicleQuery).I32(vehicleId).Take();
}

std::string EncodeStarSky(std::uint8_t firstChoice, std::uint8_t secondChoice)
{
	return StartBody(MsgKind::Partner, PartnerSub::StarSky).U8(firstChoice).U8(secondChoice).Take();
}

std::string EncodePartnerInn(std::string_view innText)
{
	return HeaderAndText(MsgKind::Partner, PartnerSub::Inn, innText);
}

// The id of the partner in a slot; a slot above 10 raises.
std::int32_t TFConnect::PartnerIdOf(PartnerSendState &state, std::uint8_t slot)
{
	// The check comes before the lookup because PartnerId is only defined for slots 0 to 10: 10
	// goes through, 11 never reaches the state.
	CheckRange(slot, 0, kPartnerLastSlot, "partner slot");
	return state.PartnerId(slot);
}

void TFConnect::SendPartner(std::uint8_t sub)
{
	using S = PartnerSub;
	// Any byte can be cast here. The switch has no default, so a value that matches no case queues
	// nothing.
	const auto s = static_cast<S>(sub);
	// A lambda delays the source lookup until a case asks for it, so the header-only sub-codes go
	// out without a state source. Where the lookup gives null, the case ends with nothing queued.
	const auto state = [this] { return Source(sources_.partner, MsgKind::Partner); };
	switch (s) {
	case S::MouseRequest:
	case S::MercContract:
	case S::StatusRequest:
	case S::RidingPet:
		Queue(EncodePartnerHeader(s));
		return;
	case S::Dismiss:
		if (auto *st = state()) Queue(EncodePartnerDismiss(st->TeamFormPartnerSlot()));
		return;
	case S::RidingQuery:
		// The message carries the partner's id, not the menu's slot, so the slot is translated
		// first.
		if (auto *st = state()) Queue(EncodePartnerRidingQuery(PartnerIdOf(*st, st->RidingMenuPartnerSlot())));
		return;
	case S::PartnerName:
		if (auto *st = state()) Queue(EncodePartnerName(st->TeamFormPartnerSlot(), st->TeamFormPartnerName()));
		return;
	case S::UseVehicle:
		if (auto *st = state()) {
			const std::uint8_t slot = st->CurrentVehicleSlot();
			// Must run before Vehicle(slot), which only covers slots 0 to 50.
			CheckRange(slot, 0, kVehicleLastSlot, "vehicle slot");
			const VehicleFields vehicle = st->Vehicle(slot);
			// The id is held in 32 bits but travels in 16. It is checked rather than cut, since
			// cutting would name another vehicle: 70000 would become 4464.
			Queue(EncodeUseVehicle(vehicle.rideByte, CheckedU16(vehicle.id, "vehicle id")));
		}
		return;
	case S::VehicleRequest8:
	case S::VehicleRequest9:
	case S::OversizedItem:
	case S::WalkRequest:
		if (auto *st = state()) Queue(EncodeVehicleRequest(s, st->VehicleRequestSlot(), st->VehicleRequestItem()));
		return;
	case S::Ride:
	case S::RideOrTrain:
		if (auto *st = state()) {
			// Read once and used for both the slot byte and the id lookup, so the two fields
			// describe the same partner.
			const std::uint8_t slot = st->PlayerPartnerSlot();
			Queue(EncodePartnerRide(s, slot, PartnerIdOf(*st, slot)));
		}
		return;
	case S::VehicleQuery:
		if (auto *st = state()) Queue(EncodeVehicleQuery(st->VehicleRequestId()));
		return;
	case S::StarSky:
		if (auto *st = state()) {
			const StarSkyChoice choice = st->StarSky();
			Queue(EncodeStarSky(choice.first, choice.second));
		}
		return;
	case S::Inn:
		if (auto *st = state()) Queue(EncodePartnerInn(st->InnRequestText()));
		return;
	}
}

} // namespace orvel::net
