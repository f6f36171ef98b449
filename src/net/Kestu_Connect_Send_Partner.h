// Partner, vehicle and riding messages (kind 15; server protocol): body encoders
// and the client state their builder reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

// Sub-codes 5, 17 and 18 carry nothing after the header.
std::string EncodePartnerHeader(PartnerSub sub);
std::string EncodePartnerDismiss(std::uint8_t partnerSlot);
std::string EncodePartnerRidingQuery(std::int32_t partnerId);
std::string EncodePartnerName(std::uint8_t partnerSlot, std::string_view name);
std::string EncodeUseVehicle(std::uint8_t rideByte, std::uint16_t vehicleId);
// Sub-codes 8, 9, 10 and 14.
std::string EncodeVehicleRequest(PartnerSub sub, std::uint8_t requestSlot, std::uint16_t requestItem);
// Sub-codes 11 and 12.
std::string EncodePartnerRide(PartnerSub sub, std::uint8_t partnerSlot, std::int32_t partnerId);
std::string EncodeVehicleQuery(std::int32_t vehicleId);
std::string EncodeStarSky(std::uint8_t firstChoice, std::uint8_t secondChoice);
std::string EncodePartnerInn(std::string_view innText);

struct VehicleFields {
	std::uint8_t rideByte = 0;
	std::int32_t id = 0; // must fit 16 bits to be sent
};

struct StarSkyChoice {
	std::uint8_t first = 0;
	std::uint8_t second = 0;
};

class PartnerSendState {
public:
	virtual ~PartnerSendState() = default;
	virtual std::uint8_t TeamFormPartnerSlot() = 0; // TWenki_TeamForm.PartnerSlot
	virtual std::string TeamFormPartnerName() = 0; // TWenki_TeamForm.PartnerName
	virtual std::uint8_t RidingMenuPartnerSlot() = 0; // THobra_RidingMenu.PartnerSlot
	virtual std::uint8_t PlayerPartnerSlot() = 0; // TPlayer.PartnerSlot
	// The id of the player's partner in slot 0..10.
	virtual std::int32_t PartnerId(std::uint8_t slot) = 0;
	// The vehicle manager: its current slot and the vehicle in a slot 0..50.
	virtual std::uint8_t CurrentVehicleSlot() = 0;
	virtual VehicleFields Vehicle(std::uint8_t slot) = 0;
	virtual std::uint8_t VehicleRequestSlot() = 0;
	virtual std::uint16_t VehicleRequestItem() = 0;
	virtual std::int32_t VehicleRequestId() = 0;
	virtual StarSkyChoice StarSky() = 0; // Fivra_StarSystem
	virtual std::string InnRequestText() = 0; // TZello_InnForm.RequestText
};

} // namespace orvel::net
