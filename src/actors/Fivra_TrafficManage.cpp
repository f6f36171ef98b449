// The vehicle manager (character sprites subsystem): parked vehicles, the local player's
// vehicle requests with their refusals, the server's answers and the wrecks.
#include "actors/Fivra_TrafficManage.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingHost.h"
#include "actors/RiderOffset.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSceneData.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/MapNumberRules.h"
#include "world/Kestu_Light.h"

namespace orvel {

// Keeps the vehicles parked on the map, in numbered slots, and carries each one from bag to map to
// driver and back. A request method tests the local player's situation, notes what it asked for
// and sends a short message; the slots and bag marks change only when the matching Rev method
// reads the server's answer. AddVehicle and RemoveVehicle keep VehicleCount in step with the
// slots, and the bag mark follows the vehicle: 1 parked, 2 driven, 0 back in the bag. Breakdowns
// run beside this in their own small set of wreck slots, which StepVehicles ages and draws each
// frame.
Fivra_TTrafficManage *TrafficManage = nullptr;

namespace {

constexpr std::uint32_t kWreckShownMs = 60000;

void TrafficNotice(const char *text, std::uint32_t ms = 2000) { ActorsWorld().ShowNotice(text, ms); }

// Without a connection the message is dropped silently, although callers have by then already
// stored their pending slot or chosen vehicle.
void TrafficSend(std::uint8_t kind, std::uint8_t sub)
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
}

// Id 0 is out of range, which matters because 0 also marks a slot without an owner.
bool TrafficOwnerInRange(std::uint32_t id) { return id >= 1 && id <= MaxVehicleOwnerId; }

// The local player or another player on the map with the id; nullptr when absent.
TBasePlayer *TrafficPlayerOf(std::uint32_t id)
{
	// The local player is tested first, so it is found even while HumManage does not exist.
	// IndexOfId results of 0 or less count as absent.
	if (Player != nullptr && Player->Id == id) return Player;
	if (HumManage == nullptr) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot > 0 ? Players.At(slot) : nullptr;
}

std::uint16_t TrafficPicNo(std::uint16_t itemId)
{
	return FItem != nullptr && FItem->IndexOfId(itemId) != 0 ? FItem->GetItemRecord(itemId).PicNo : 0;
}

// Seats the driver in its own vehicle object, made when missing.
void TrafficSeatDriver(TBasePlayer &driver, std::uint32_t driverId, std::uint16_t itemId)
{
	// An existing vehicle object is reused and merely given the new item. State 2 on the driver is
	// what UseVehicle and RequestBoard later test to refuse a second vehicle.
	if (!driver.Vehicle) driver.Vehicle = std::make_unique<Fivra_TTrafficTool>(driver.MapObjectCode);
	driver.Vehicle->VehicleState = 2;
	driver.VehicleState = 2;
	driver.Vehicle->SetVehicle(static_cast<std::int32_t>(driverId), itemId);
	driver.Vehicle->Board(driver);
	driver.Vehicle->MapObjectCode = driver.MapObjectCode;
	driver.VehicleItem = itemId;
}

// The number of whole records of a list body (the sub-code counted in its length).
std::size_t TrafficRecordCount(const net::BodyReader &body, std::size_t size)
{
	// The leading sub-code byte is taken off before dividing, and an incomplete last record is
	// ignored: with 16-byte records a length of 33 gives 32 / 16 = 2, and so does a length of 40.
	// The test for at least 1 keeps an empty body from wrapping the unsigned subtraction.
	return body.PayloadLength() >= 1 ? (body.PayloadLength() - 1) / size : 0;
}

} // namespace

// The range test comes before the table lookup, so VehicleKindOf is never asked for a kind above
// 18.
std::uint8_t VehicleSeatsOfKind(std::uint8_t kind) { return kind <= 18 ? VehicleKindOf(kind).Seats : 0; }

bool IsVehicleItem(std::uint16_t itemId)
{
	return FItem != nullptr && FItem->IndexOfId(itemId) != 0 && FItem->IsOversized(itemId);
}

std::int32_t VehicleWearLimit(std::uint16_t itemId)
{
	const std::uint8_t grade
	    = FItem != nullptr && FItem->IndexOfId(itemId) != 0 ? FItem->GetItemRecord(itemId).Grade : 0;
	// The power is rounded up before the multiplication, so limits are whole multiples of 1800:
	// grade 1 gives 1800, and grade 2 gives 2.46, rounded up to 3, so 5400. An unknown item counts
	// as grade 0 and gets the limit 0.
	return static_cast<std::int32_t>(std::ceil(std::pow(static_cast<double>(grade), 1.3))) * 1800;
}

bool VehicleWornOut(std::uint16_t itemId, std::int32_t wear) { return wear >= VehicleWearLimit(itemId); }

Fivra_TTrafficManage::Fivra_TTrafficManage()
{
	// Slot 0 gets an object too, although the searches start at 1. With every slot and light
	// filled here, the other methods can use them without testing for null.
	for (std::size_t i = 0; i < Vehicles.size(); ++i)
		Vehicles[i] = std::make_unique<Fivra_TTrafficTool>(0);
	for (auto &light : WreckLight)
		light = std::make_unique<TLight>();
}

// Defined here because the header only forward-declares the vehicle and light types, and
// unique_ptr needs the complete types to delete them.
Fivra_TTrafficManage::~Fivra_TTrafficManage() = default;

Fivra_TTrafficTool &Fivra_TTrafficManage::VehicleAt(std::size_t slot) const
{
	// Slot 0 is accepted, so callers that mean a parked vehicle must test for 1..50 themselves.
	if (slot >= Vehicles.size() || !Vehicles[slot]) throw std::out_of_range("vehicle slot");
	return *Vehicles[slot];
}

void Fivra_TTrafficManage::Reset()
{
	// The objects are replaced, not cleared, so a reference obtained from VehicleAt before this
	// call must not be used afterwards.
	for (auto &vehicle : Vehicles)
		vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	VehicleCount = 0;
	PendingBagSlot = 0;
	PendingItemId = 0;
	ChosenVehicle = 0;
}

bool Fivra_TTrafficManage::IsVehicleDeployed(std::uint32_t OwnerId, std::uint16_t ItemId) const
{
	for (std::size_t slot = 1; slot <= MaxParkedVehicles; ++slot) {
		const Fivra_TTrafficTool &v = VehicleAt(slot);
		// Only shown vehicles count here, whereas FindVehicle also matches hidden ones.
		if (v.VehicleShown == 1 && v.VehicleOwnerId == static_cast<std::int32_t>(OwnerId) && v.Id == ItemId)
			return true;
	}
	return false;
}

std::uint8_t Fivra_TTrafficManage::FindVehicle(std::uint32_t OwnerId, std::uint16_t ItemId) const
{
	// Refusing owner 0 keeps a search for owner 0 and item 0 from matching an emptied slot, which
	// holds exactly those values.
	if (!TrafficOwnerInRange(OwnerId)) return 0;
	for (std::size_t slot = 1; slot <= MaxParkedVehicles; ++slot) {
		const Fivra_TTrafficTool &v = VehicleAt(slot);
		if (v.Id == ItemId && v.VehicleOwnerId == static_cast<std::int32_t>(OwnerId))
			return static_cast<std::uint8_t>(slot);
	}
	return 0;
}

std::uint8_t Fivra_TTrafficManage::FindFreeVehicleSlot() const
{
	for (std::size_t slot = 1; slot <= MaxParkedVehicles; ++slot) {
		const Fivra_TTrafficTool &v = VehicleAt(slot);
		// Both conditions must hold, so RemoveVehicle has to clear the owner as well as the shown
		// flag before a slot can be reused.
		if (v.VehicleShown == 0 && v.VehicleOwnerId == 0) return static_cast<std::uint8_t>(slot);
	}
	return 0;
}

std::uint8_t Fivra_TTrafficManage::FindFreeWreckSlot() const
{
	// An unused slot is preferred. Failing that, a wreck whose light is no longer active is given
	// up and will be overwritten, even if its minute has not passed. With all five lights still
	// active the result is 0 and RevBreakdown shows no new wreck.
	for (std::size_t w = 1; w <= 5; ++w)
		if (Wrecks[w].Used == 0) return static_cast<std::uint8_t>(w);
	for (std::size_t w = 1; w <= 5; ++w)
		if (WreckLight[w]->Active == 0) return static_cast<std::uint8_t>(w);
	return 0;
}

bool Fivra_TTrafficManage::AddVehicle(std::uint8_t Slot, std::uint32_t OwnerId, std::uint16_t ItemId, std::int32_t X,
    std::int32_t Y, std::uint8_t BagSlot, bool WithEffect)
{
	// The count rises on every accepted call and the slot is not tested for being empty, so the
	// caller must pass a free one for count and slots to agree.
	if (VehicleCount >= MaxParkedVehicles || Slot < 1 || Slot > MaxParkedVehicles) return false;
	++VehicleCount;
	Fivra_TTrafficTool &v = VehicleAt(Slot);
	v.VehicleIndex = Slot;
	v.VehicleShown = 1;
	v.SetVehicle(static_cast<std::int32_t>(OwnerId), ItemId);
	// Gives each parked vehicle its own object code: slot 1 becomes 3400 and slot 50 becomes 3449.
	v.MapObjectCode = Slot + 3399;
	v.VehicleMapX = X;
	v.VehicleDepthY = Y;
	v.VehicleState = 1;
	v.VehicleBagSlot = BagSlot;
	// Only the local player's own new vehicle gets the light, which runs from the player to the
	// parking spot. Both points are map positions made into screen positions by subtracting the
	// view's corner.
	if (WithEffect && Player != nullptr && OwnerId == Player->Id) {
		const ActorWorld &world = ActorsWorld();
		v.VehicleLight->Start(std::to_string(TrafficPicNo(ItemId)), 1, 1, 1, 1, 4, Player->MapX - world.ViewLeft(),
		    Player->MapY - world.ViewTop(), 255, false, 0, X - world.ViewLeft(), Y - world.ViewTop(), 0.24);
	}
	return true;
}

void Fivra_TTrafficManage::RemoveVehicle(std::uint32_t OwnerId, std::uint16_t ItemId)
{
	const std::uint8_t slot = FindVehicle(OwnerId, ItemId);
	// The test for a zero count keeps the unsigned VehicleCount from wrapping to 255 at the
	// decrement below. A vehicle that is not found is ignored, so calling this twice does no harm.
	if (slot < 1 || slot > MaxParkedVehicles || VehicleCount == 0) return;
	Fivra_TTrafficTool &v = VehicleAt(slot);
	v.VehicleIndex = 0;
	v.VehicleShown = 0;
	v.Id = 0;
	v.VehicleOwnerId = 0;
	v.MapObjectCode = 0;
	v.VehicleMapX = 0;
	v.VehicleDepthY = 0;
	v.VehicleState = 0;
	v.VehicleBagSlot = 0;
	--VehicleCount;
}

void Fivra_TTrafficManage::DeployFromBag(std::uint8_t BagSlot)
{
	if (Player == nullptr || BagSlot > 50) return;
	TPlayer &p = *Player;
	MovingHost &host = MovingHosts();
	const BagVehicle bag = host.BagSlot(BagSlot);
	if (!IsVehicleItem(bag.ItemId)) return;
	const std::uint8_t sceneClass = FSceneData != nullptr ? FSceneData->GetSceneClass(p.MapNo) : 0;
	if (sceneClass == 8 || sceneClass == 9 || sceneClass == 11 || sceneClass == 14)
		return TrafficNotice("Vehicle not available");
	if (IsHouseMap(p.MapNo)) return TrafficNotice("Can't use vehicle in house");
	if (IsNoInteractionMap(p.MapNo)) return TrafficNotice("Vehicle not allowed here");
	// Ride class 2 needs water close by. The cell is taken from the map position at 20 units per
	// cell, then the 13 by 13 cells around it are searched until the first hit: MapX 410 gives
	// column 20 and a search of columns 14 to 26. Cells outside 0..900 read as -1 and never count
	// as water.
	if (RideClassOfKind(RideKindOfVehicleItem(bag.ItemId)) == 2) {
		p.CellX = p.MapX / 20;
		p.CellY = p.MapY / 20;
		bool water = false;
		const ActorWorld &world = ActorsWorld();
		for (std::int32_t c = p.CellX - 6; c <= p.CellX + 6 && !water; ++c)
			for (std::int32_t r = p.CellY - 6; r <= p.CellY + 6 && !water; ++r) {
				const std::int32_t kind = c >= 0 && r >= 0 && c <= 900 && r <= 900 ? world.WalkEntry(c, r) : -1;
				water = kind == 2 || kind == 8;
			}
		if (!water) return TrafficNotice("Too far from water");
	}
	if (VehicleWornOut(bag.ItemId, bag.Wear)) return TrafficNotice("Vehicle is damaged");
	if (p.OnRidePet == 1) host.OrderRidePetOff();
	// Any mark other than 0 means the item is already parked or driven, so it cannot be deployed
	// again until an answer from the server clears the mark.
	if (bag.ItemId == p.VehicleItem || bag.Mark != 0) return TrafficNotice("Vehicle is in use");
	if (VehicleCount >= MaxParkedVehicles) return TrafficNotice("This map is full");
	if (IsVehicleDeployed(p.Id, bag.ItemId)) return TrafficNotice("Deployed same vehicle");
	if (p.MapNo == 10065 || p.MapNo == 10066 || p.MapNo == 10068 || p.MapNo == 12065)
		return TrafficNotice("Vehicle not allowed here");
	// Stored before sending to record what was asked. The answer carries its own bag slot and
	// item, and Deployed works from those rather than from these fields.
	PendingBagSlot = BagSlot;
	PendingItemId = bag.ItemId;
	TrafficSend(15, 9);
}

void Fivra_TTrafficManage::UseVehicle(std::uint8_t Slot)
{
	if (Player == nullptr || Slot < 1 || Slot > MaxParkedVehicles) return;
	TPlayer &p = *Player;
	const Fivra_TTrafficTool &v = VehicleAt(Slot);
	if (p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0)
		return TrafficNotice("Not allowed. Stall is open", 1500);
	if (p.Bathing != 0) return TrafficNotice("Can't use vehicle in bath");
	if (p.Fishing != 0) return TrafficNotice("Fishing now");
	if (p.Collecting != 0) return TrafficNotice("Collecting now");
	if (p.Mining != 0) return TrafficNotice("Mining now");
	const std::uint8_t sceneClass = FSceneData != nullptr ? FSceneData->GetSceneClass(p.MapNo) : 0;
	// In scene classes 3, 4, 9 and 11 only items 48014 and 48008 may be used; classes 8 and 14,
	// tested next, allow no vehicle at all.
	if ((sceneClass == 3 || sceneClass == 4 || sceneClass == 9 || sceneClass == 11) && v.Id != 48014 && v.Id != 48008)
		return TrafficNotice("Vehicle not available");
	if (sceneClass == 8 || sceneClass == 14) return TrafficNotice("Vehicle not available");
	const ActorWorld &world = ActorsWorld();
	if (world.WalkEntry(p.CellX + 1, p.CellY + 1) != 0) return TrafficNotice("Vehicle not allowed here");
	if (p.TransformNpcId != 0) return TrafficNotice("Can't use transport");
	// The bounds are exclusive and reach further above the vehicle than below it. For a vehicle at
	// 1000, 1000 the player must stand at X 901 to 1099 and Y 851 to 1099.
	const bool near = v.VehicleMapX - 100 < p.MapX && p.MapX < v.VehicleMapX + 100 && v.VehicleDepthY - 150 < p.MapY
	    && p.MapY < v.VehicleDepthY + 100;
	if (!near) return TrafficNotice("Too far away");
	if (p.VehicleState == 2) return TrafficNotice("Vehicle taken");
	if (v.VehicleShown == 0) return;
	if (v.VehicleOwnerId != static_cast<std::int32_t>(p.Id)) return TrafficNotice("ID doesn't match");
	// One seat is needed beyond the member count: a count of 3 needs a vehicle with at least 4
	// seats.
	if (p.TeamState == 1 && v.VehicleSeats < p.TeamMemberCount + 1) return TrafficNotice("Reached player limit");
	ChosenVehicle = Slot;
	TrafficSend(15, 7);
}

// Sends the same message as UseVehicle after far fewer tests: stalls, scene, distance and team
// size are not looked at. Deployed calls it straight after parking a vehicle and placing the
// player.
void Fivra_TTrafficManage::RequestBoard(std::uint8_t Slot)
{
	if (Player == nullptr || Slot < 1 || Slot > MaxParkedVehicles) return;
	const TPlayer &p = *Player;
	if (p.Fishing != 0) return TrafficNotice("Fishing now");
	if (p.Collecting != 0) return TrafficNotice("Collecting now");
	if (p.Mining != 0) return TrafficNotice("Mining now");
	const Fivra_TTrafficTool &v = VehicleAt(Slot);
	if (p.VehicleState == 2 || v.VehicleShown == 0) return;
	if (v.VehicleOwnerId != static_cast<std::int32_t>(p.Id)) return TrafficNotice("ID doesn't match");
	ChosenVehicle = Slot;
	TrafficSend(15, 7);
}

void Fivra_TTrafficManage::ParkVehicle(TPlayer &player)
{
	if (player.DrivenBagSlot < 1 || player.DrivenBagSlot > 50) return;
	// Mark 2 is set by BoardDriver together with DrivenBagSlot, so only the vehicle being driven
	// can be parked.
	if (MovingHosts().BagSlot(player.DrivenBagSlot).Mark != 2) return;
	if (VehicleCount >= MaxParkedVehicles) return TrafficNotice("This map is full");
	if (IsVehicleDeployed(player.Id, player.VehicleItem)) return TrafficNotice("Deployed same vehicle");
	PendingBagSlot = player.DrivenBagSlot;
	PendingItemId = player.VehicleItem;
	TrafficSend(15, 8);
}

void Fivra_TTrafficManage::RevDeployed(net::BodyReader &body) { Deployed(body, false); }

void Fivra_TTrafficManage::RevDeployedBoard(net::BodyReader &body) { Deployed(body, true); }

void Fivra_TTrafficManage::Deployed(net::BodyReader &body, bool ForBoarding)
{
	// Each read moves the reader on, so the order of these lines is the layout of the message and
	// must not change.
	const std::uint8_t bagSlot = body.ReadU8();
	const std::uint32_t owner = body.ReadU32();
	const std::uint16_t item = body.ReadU16();
	const std::int32_t x = body.ReadI32();
	const std::int32_t y = body.ReadI32();
	// Refused only when both the owner and the item are wrong; a vehicle of an owner out of
	// range stays until the map changes (no removal finds it).
	if (bagSlot < 1 || bagSlot > 50 || (!TrafficOwnerInRange(owner) && !IsVehicleItem(item))) return;
	// The slot is chosen locally, unlike in RevVehicleList, where the server's record names it.
	const std::uint8_t slot = FindFreeVehicleSlot();
	if (slot == 0 || !AddVehicle(slot, owner, item, x, y, bagSlot, true)) return;
	// Other players' vehicles need no more than the slot; the bag mark and the boarding below
	// concern the local player alone.
	if (Player == nullptr || owner != Player->Id) return;
	MovingHost &host = MovingHosts();
	host.SetBagVehicleMark(bagSlot, 1);
	if (!ForBoarding) {
		host.HideEquipWindow();
		return;
	}
	// The stored cell becomes a map position at 20 units per cell, so cell 15 is 300. It has to be
	// used before the two fields are cleared.
	Player->PlaceAt(Player->TransportCellX * 20, Player->TransportCellY * 20);
	Player->TransportCellX = 0;
	Player->TransportCellY = 0;
	// Works only after AddVehicle, because RequestBoard ignores a slot whose vehicle is not shown.
	RequestBoard(slot);
}

void Fivra_TTrafficManage::RevBoard(net::BodyReader &body)
{
	// Read into locals first, since C++ does not fix the order in which the arguments of a call
	// are evaluated.
	const std::uint8_t bagSlot = body.ReadU8();
	const std::uint32_t driver = body.ReadU32();
	const std::uint16_t item = body.ReadU16();
	BoardDriver(bagSlot, driver, item);
}

void Fivra_TTrafficManage::BoardDriver(std::uint8_t BagSlot, std::uint32_t DriverId, std::uint16_t ItemId)
{
	if (!IsVehicleItem(ItemId)) return;
	TBasePlayer *driver = TrafficPlayerOf(DriverId);
	if (driver == nullptr) return;
	TrafficSeatDriver(*driver, DriverId, ItemId);
	// Once the driver is seated, the vehicle lives in the driver's own object, so its parked entry
	// is removed. For another player that is all; the bag belongs to the local player.
	if (driver != Player) {
		RemoveVehicle(DriverId, ItemId);
		return;
	}
	MovingHost &host = MovingHosts();
	// The whole bag is walked so that at most one vehicle item keeps the driven mark. Marks of 1
	// in other slots stay, since those vehicles are still parked.
	for (std::int32_t slot = 1; slot <= 50; ++slot) {
		const BagVehicle bag = host.BagSlot(slot);
		if (!IsVehicleItem(bag.ItemId)) continue;
		if (slot == BagSlot) {
			Player->DrivenBagSlot = static_cast<std::uint8_t>(slot);
			host.SetBagVehicleMark(slot, 2);
			Player->TransportPending = 0;
			host.SetVehicleStatusIcon(TrafficPicNo(ItemId));
		} else {
			// A driven mark left elsewhere is cleared on the bag item and on its icon apart.
			if (bag.Mark == 2) host.SetBagVehicleMarkOf(slot, false, 0);
			if (bag.IconMark == 2) host.SetBagVehicleMarkOf(slot, true, 0);
		}
	}
	RemoveVehicle(DriverId, ItemId);
}

void Fivra_TTrafficManage::RevGetOff(net::BodyReader &body)
{
	const std::uint8_t bagSlot = body.ReadU8();
	const std::uint32_t id = body.ReadU32();
	TBasePlayer *rider = TrafficPlayerOf(id);
	if (rider == nullptr) return;
	// Getting out reads only the rider and its team: a rider without a vehicle object gets
	// out the same way.
	if (rider->Vehicle) {
		rider->Vehicle->GetOff(*rider);
	} else {
		Fivra_TTrafficTool(0).GetOff(*rider);
	}
	// The bag slot matters only for the local player, so a value outside 1..50 skips the mark but
	// does not stop the rider from getting out.
	if (rider == Player && bagSlot >= 1 && bagSlot <= 50) MovingHosts().SetBagVehicleMark(bagSlot, 0);
	// Must come after GetOff, which runs on this object. The next boarding makes a new one.
	rider->Vehicle.reset();
}

void Fivra_TTrafficManage::RevCollected(net::BodyReader &body)
{
	const std::uint8_t bagSlot = body.ReadU8();
	if (bagSlot < 1 || bagSlot > 50 || Player == nullptr) return;
	MovingHost &host = MovingHosts();
	host.SetBagVehicleMark(bagSlot, 0);
	TrafficNotice("Vehicle collected");
	// The message names only the bag slot, so the item number is read from the bag and must still
	// be there at this point.
	RemoveVehicle(Player->Id, host.BagSlot(bagSlot).ItemId);
}

void Fivra_TTrafficManage::RevRemoved(net::BodyReader &body)
{
	const std::uint32_t owner = body.ReadU32();
	const std::uint16_t item = body.ReadU16();
	if (TrafficOwnerInRange(owner)) RemoveVehicle(owner, item);
}

void Fivra_TTrafficManage::RevBreakdown(net::BodyReader &body)
{
	const std::uint32_t id = body.ReadU32();
	const std::uint16_t item = body.ReadU16();
	TBasePlayer *player = TrafficPlayerOf(id);
	if (player == nullptr) return;
	const std::uint8_t w = FindFreeWreckSlot();
	if (w == 0) return;
	Wreck &wreck = Wrecks[w];
	// Item 48016 shares the wreck picture of 48010; for example, item 48010 itself looks for
	// "48010_B".
	wreck.Item = item == 48016 ? 48010 : item;
	wreck.PictureName = std::to_string(wreck.Item) + "_B";
	wreck.Picture = -1;
	if (TJarvo_CachePicDB *cache = GetPicCache()) {
		// Tries the cache, then the archives, then the Pic folder, asking the cache for the index
		// again after each load. A negative result means that none of them had the picture.
		auto find = [cache](const std::string &name) {
			std::int32_t index = cache->GetPicIndex(name);
			if (index < 0) {
				cache->LoadPicFromArchives(name, 0, 0, true);
				index = cache->GetPicIndex(name);
			}
			if (index < 0) {
				cache->LoadPicFile("Pic\\", name, 0, true);
				index = cache->GetPicIndex(name);
			}
			return index;
		};
		wreck.Picture = find(wreck.PictureName);
		// A wreck without a picture of its own falls back to "48005_B". If that fails too, the
		// wreck is still recorded with a negative index and StepVehicles asks the cache for the
		// name again.
		if (wreck.Picture < 0) {
			wreck.PictureName = "48005_B";
			wreck.Picture = find(wreck.PictureName);
		}
	}
	const ActorWorld &world = ActorsWorld();
	const std::int32_t sx = player->MapX - world.ViewLeft();
	const std::int32_t sy = player->MapY - world.ViewTop();
	WreckLight[w]->StartByPicIndex(wreck.Picture, 70, 1, 3, 3, 2, sx, sy, 255, false, 0, sx, sy, 0);
	wreck.X = player->MapX;
	wreck.Y = player->MapY;
	wreck.Used = 1;
	wreck.Time = platform::TickCount();
	// Kept until the light has finished; StepVehicles then uses it to report the breakdown once.
	wreck.OwnerId = id;
	if (player == Player) TrafficNotice("Vehicle is damaged");
}

void Fivra_TTrafficManage::RevVehicleList(net::BodyReader &body)
{
	// AddVehicle counts the listed vehicles again from zero; an old count left here would make it
	// refuse records on reaching 50. The slots themselves are not emptied here; Reset does that.
	VehicleCount = 0;
	// A record is 16 bytes: slot 1, owner 4, item 2, X 4, Y 4 and bag slot 1.
	const std::size_t count = TrafficRecordCount(body, 16);
	for (std::size_t i = 0; i < count; ++i) {
		const std::uint8_t slot = body.ReadU8();
		const std::uint32_t owner = body.ReadU32();
		const std::uint16_t item = body.ReadU16();
		const std::int32_t x = body.ReadI32();
		const std::int32_t y = body.ReadI32();
		const std::uint8_t bagSlot = body.ReadU8();
		// Tested only after all six fields are read, so a record with a bad slot is skipped and
		// the next one still starts at the right byte.
		if (slot >= 1 && slot <= MaxParkedVehicles) AddVehicle(slot, owner, item, x, y, bagSlot, false);
	}
	for (std::size_t w = 1; w <= 5; ++w)
		Wrecks[w] = Wreck {};
}

void Fivra_TTrafficManage::RevDrivers(net::BodyReader &body)
{
	// A record is 6 bytes: id 4 and item 2. Both are read even when no such player is present,
	// which keeps the following records aligned.
	const std::size_t count = TrafficRecordCount(body, 6);
	for (std::size_t i = 0; i < count; ++i) {
		const std::uint32_t id = body.ReadU32();
		const std::uint16_t item = body.ReadU16();
		if (TBasePlayer *driver = TrafficPlayerOf(id)) TrafficSeatDriver(*driver, id, item);
	}
}

void Fivra_TTrafficManage::StepVehicles()
{
	const ActorWorld &world = ActorsWorld();
	TJarvo_CachePicDB *cache = GetPicCache();
	for (std::size_t w = 1; w <= 5; ++w) {
		Wreck &wreck = Wrecks[w];
		if (wreck.Used == 0) continue;
		TLight &light = *WreckLight[w];
		const std::uint32_t age = platform::TicksSince(platform::TickCount(), static_cast<std::uint32_t>(wreck.Time));
		// While the light plays, neither the still picture nor the report below is reached. The
		// age keeps counting from the breakdown, so the light's time is part of the minute.
		if (light.Active != 0 && !light.Done) {
			light.Update();
			light.Draw(true);
			continue;
		}
		if (age > kWreckShownMs) {
			wreck = Wreck {};
			continue;
		}
		if (cache != nullptr) {
			// An index is trusted only while the cache still returns it for the same name;
			// otherwise it is looked up again, so a changed cache cannot lead to the wrong
			// picture.
			if (wreck.Picture < 0 || cache->GetPicIndex(wreck.PictureName) != wreck.Picture)
				wreck.Picture = cache->GetPicIndex(wreck.PictureName);
			if (wreck.Picture >= 0) {
				const std::int32_t width = cache->GetPicWidth(wreck.Picture);
				const std::int32_t height = cache->GetPicHeight(wreck.Picture);
				// Only the lower third is drawn, with its bottom edge at the wreck's Y and centred
				// on its X. For a height of 90 the strip runs from 60 to 90 and is placed 30 above
				// the wreck's Y.
				const TRect lower { 0, height * 2 / 3, width, height };
				cache->DrawPicRectToBuffer(wreck.Picture, wreck.X - world.ViewLeft() - width / 2,
				    wreck.Y - world.ViewTop() - height / 3, lower, nullptr);
			}
		}
		if (wreck.OwnerId != 0) {
			// Once, when the light has finished.
			if (TBasePlayer *owner = TrafficPlayerOf(wreck.OwnerId)) {
				BrokenOwnerId = static_cast<std::int32_t>(owner->Id);
				TrafficSend(15, 13);
			}
			// Cleared even when the owner has left the map, so the report is either sent once or
			// dropped for good.
			wreck.OwnerId = 0;
		}
	}
}

void Fivra_TTrafficManage::DrawLights()
{
	for (std::size_t slot = 1; slot <= MaxParkedVehicles; ++slot) {
		Fivra_TTrafficTool &v = VehicleAt(slot);
		// A light whose frames have run out still travels to the vehicle, which shows once
		// it arrived.
		if (v.VehicleShown == 1 && v.VehicleLight && v.VehicleLight->Active != 0) {
			v.VehicleLight->Update();
			v.VehicleLight->Draw(true);
		}
	}
}

} // namespace orvel
