// The vehicle manager Fivra_TTrafficManage (character sprites subsystem): the vehicles
// parked on the current map in slots 1..50, the local player's vehicle requests tested
// before they are sent (deploy, board, park, collect), the server's answers that alone
// change the vehicles, and the wrecks of broken-down vehicles kept for a minute.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace orvel {

namespace net {
class BodyReader;
}

class Fivra_TTrafficTool;
class TBasePlayer;
class TLight;
class TPlayer;

inline constexpr std::uint8_t MaxParkedVehicles = 50;
inline constexpr std::uint32_t MaxVehicleOwnerId = 9000000;

// Seats of a vehicle kind 0..18, the driver's included; 0 for other kinds.
std::uint8_t VehicleSeatsOfKind(std::uint8_t kind);
// The bag item's wear has reached its limit: Ceil(grade^1.3) x 1,800 (grade 0: always).
bool VehicleWornOut(std::uint16_t itemId, std::int32_t wear);
// The wear at which a vehicle item is worn out: ceil(grade ^ 1.3) x 1800.
std::int32_t VehicleWearLimit(std::uint16_t itemId);
// The item is of the vehicle class.
bool IsVehicleItem(std::uint16_t itemId);

class Fivra_TTrafficManage {
public:
	Fivra_TTrafficManage();
	~Fivra_TTrafficManage();
	Fivra_TTrafficManage(const Fivra_TTrafficManage &) = delete;
	Fivra_TTrafficManage &operator=(const Fivra_TTrafficManage &) = delete;

	// Remakes every vehicle after a map change; the wrecks stay.
	void Reset();
	bool IsVehicleDeployed(std::uint32_t OwnerId, std::uint16_t ItemId) const;
	// The first slot 1..50 with the owner and item, shown or not; 0 when none.
	std::uint8_t FindVehicle(std::uint32_t OwnerId, std::uint16_t ItemId) const;
	std::uint8_t FindFreeVehicleSlot() const;
	std::uint8_t FindFreeWreckSlot() const;
	// Parks a vehicle in slot 1..50; false when 50 are parked.
	bool AddVehicle(std::uint8_t Slot, std::uint32_t OwnerId, std::uint16_t ItemId, std::int32_t X, std::int32_t Y,
	    std::uint8_t BagSlot, bool WithEffect);
	void RemoveVehicle(std::uint32_t OwnerId, std::uint16_t ItemId);

	// The local player's requests: each refusal shows its notice and sends nothing.
	void DeployFromBag(std::uint8_t BagSlot); // 15/9
	void UseVehicle(std::uint8_t Slot); // 15/7
	void RequestBoard(std::uint8_t Slot); // 15/7
	void ParkVehicle(TPlayer &player); // 15/8

	// The server's answers (the body after the sub-code).
	void RevBoard(net::BodyReader &body); // 15/10
	void RevGetOff(net::BodyReader &body); // 15/11
	void RevDeployed(net::BodyReader &body); // 15/12
	void RevCollected(net::BodyReader &body); // 15/13
	void RevBreakdown(net::BodyReader &body); // 15/15
	void RevDeployedBoard(net::BodyReader &body); // 15/18
	void RevRemoved(net::BodyReader &body); // 15/22
	void RevVehicleList(net::BodyReader &body); // 23/102
	void RevDrivers(net::BodyReader &body); // 23/115

	// Per frame: the wrecks, then later the deploy lights of parked vehicles.
	void StepVehicles();
	void DrawLights();

	// The vehicle object of slot 0..50; throws std::out_of_range outside.
	Fivra_TTrafficTool &VehicleAt(std::size_t slot) const;

	struct Wreck {
		double Time = 0;
		std::int32_t Picture = -1;
		std::string PictureName;
		std::uint16_t Item = 0;
		std::int32_t X = 0;
		std::int32_t Y = 0;
		std::uint8_t Used = 0;
		std::uint32_t OwnerId = 0;
	};

	std::array<std::unique_ptr<Fivra_TTrafficTool>, MaxParkedVehicles + 1> Vehicles;
	std::uint8_t VehicleCount = 0;
	std::uint8_t PendingBagSlot = 0;
	std::uint16_t PendingItemId = 0;
	std::uint8_t ChosenVehicle = 0;
	std::int32_t BrokenOwnerId = 0;
	std::array<std::unique_ptr<TLight>, 6> WreckLight;
	std::array<Wreck, 6> Wrecks {}; // 1..5

private:
	void Deployed(net::BodyReader &body, bool ForBoarding);
	void BoardDriver(std::uint8_t BagSlot, std::uint32_t DriverId, std::uint16_t ItemId);
};

// The one manager; nullptr before start-up made it.
extern Fivra_TTrafficManage *TrafficManage;

} // namespace orvel
