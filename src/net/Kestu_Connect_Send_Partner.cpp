// Partner, vehicle and riding messages (server protocol).
#include "net/Kestu_Connect_Send_Partner.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

namespace {

constexpr std::int64_t kPartnerLastSlot = 10;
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
	CheckRange(slot, 0, kPartnerLastSlot, "partner slot");
	return state.PartnerId(slot);
}

void TFConnect::SendPartner(std::uint8_t sub)
{
	using S = PartnerSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::MouseRequest:
	case S::StatusRequest:
	case S::RidingPet:
		Queue(EncodePartnerHeader(s));
		return;
	case S::Dismiss:
	case S::RidingQuery:
	case S::PartnerName:
	case S::UseVehicle:
	case S::VehicleRequest8:
	case S::VehicleRequest9:
	case S::OversizedItem:
	case S::WalkRequest:
	case S::Ride:
	case S::RideOrTrain:
	case S::VehicleQuery:
	case S::StarSky:
	case S::Inn:
		break;
	default:
		return;
	}
	auto *state = Source(sources_.partner, MsgKind::Partner);
	if (state == nullptr) return;
	switch (s) {
	case S::Dismiss:
		Queue(EncodePartnerDismiss(state->TeamFormPartnerSlot()));
		break;
	case S::RidingQuery:
		Queue(EncodePartnerRidingQuery(PartnerIdOf(*state, state->RidingMenuPartnerSlot())));
		break;
	case S::PartnerName:
		Queue(EncodePartnerName(state->TeamFormPartnerSlot(), state->TeamFormPartnerName()));
		break;
	case S::UseVehicle: {
		const std::uint8_t slot = state->CurrentVehicleSlot();
		CheckRange(slot, 0, kVehicleLastSlot, "vehicle slot");
		const VehicleFields vehicle = state->Vehicle(slot);
		Queue(EncodeUseVehicle(vehicle.rideByte, CheckedU16(vehicle.id, "vehicle id")));
		break;
	}
	case S::VehicleRequest8:
	case S::VehicleRequest9:
	case S::OversizedItem:
	case S::WalkRequest:
		Queue(EncodeVehicleRequest(s, state->VehicleRequestSlot(), state->VehicleRequestItem()));
		break;
	case S::Ride:
	case S::RideOrTrain: {
		const std::uint8_t slot = state->PlayerPartnerSlot();
		Queue(EncodePartnerRide(s, slot, PartnerIdOf(*state, slot)));
		break;
	}
	case S::VehicleQuery:
		Queue(EncodeVehicleQuery(state->VehicleRequestId()));
		break;
	case S::StarSky: {
		const StarSkyChoice choice = state->StarSky();
		Queue(EncodeStarSky(choice.first, choice.second));
		break;
	}
	case S::Inn:
		Queue(EncodePartnerInn(state->InnRequestText()));
		break;
	default:
		break;
	}
}

} // namespace orvel::net
