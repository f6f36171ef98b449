// The utensil manager's answers to the send builder.
#include "items/UtensilSendSource.h"

#include "items/GarageStore.h"
#include "items/Kestu_PillarManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "world/Zello_CampManage.h"

namespace orvel {

// Copies the manager's fields as they stand at the call, so they must be set before the send that
// reads them; a later change does not reach the returned request.
net::FurnitureRequest UtensilFurnitureSend::Request()
{
	net::FurnitureRequest r;
	r.houseOwnerId = u_.OwnerId;
	r.pointedIndex = u_.MachineIndex;
	r.extraNo = u_.TvIndex;
	r.reqNo = u_.RecycleSlot;
	r.reqNo2 = u_.RequestNumber;
	r.reqNo3 = u_.RecycleCount;
	r.reqFlag = u_.HourglassMachine;
	r.hourglassFlag = u_.HourglassUse;
	r.actionCode = u_.MinigameNumber;
	r.dropX = u_.MoveX;
	r.dropY = u_.MoveY;
	r.dropLayer = u_.MoveLayer;
	r.dropFacing = u_.MoveDir;
	return r;
}

std::uint16_t UtensilFurnitureSend::FurnitureNoAt(std::int32_t index)
{
	// Both ends count as valid: 0 and kSlots are looked up, while -1 or kSlots + 1 gives 0 without
	// touching the utensils.
	return index >= 0 && index <= TUtensilManage::kSlots ? u_.Utensil(index).FurnitureNo : 0;
}

std::uint16_t UtensilFurnitureSend::GarageStoreNo() { return u_.ItemFinderNumber; }

net::FurnitureStoreMove UtensilFurnitureSend::StoreTake()
{
	const GarageStore &g = Garage();
	return { g.TakeSlot, g.TakeCell, g.TakeCount };
}

std::string UtensilFurnitureSend::ReqBody() { return u_.RequestText; }

std::uint8_t UtensilHouseSend::HouseLayout() { return u_.House().HouseArea(); }

net::HouseCampUse UtensilHouseSend::CampUse()
{
	// Without a camp manager the request goes out with default values instead of reading through a
	// null pointer.
	if (CampManage == nullptr) return {};
	return { CampManage->PendingOwnerId, CampManage->PendingItemId };
}

std::uint8_t UtensilHouseSend::CampTakeBackSlot() { return CampManage != nullptr ? CampManage->RecoverSlot : 0; }

std::string UtensilHouseSend::PillarChanges()
{
	return u_.Pillars() != nullptr ? u_.Pillars()->PillarText : std::string {};
}

// The builder indexes the list by the track number: position 0 stands empty.
std::int32_t UtensilFurnitureSend::MusicTrack() { return u_.Player().MusicTrack; }

std::vector<std::string> UtensilFurnitureSend::MusicTrackList()
{
	// The empty first entry shifts the host's tracks to positions 1..n: { "a", "b" } becomes { "",
	// "a", "b" }, so track 2 picks "b".
	std::vector<std::string> list { std::string {} };
	// The host returns its list by value, so moving the strings out empties only this temporary
	// copy.
	for (std::string &track : house_.MusicTracks())
		list.push_back(std::move(track));
	return list;
}

std::uint8_t UtensilFurnitureSend::FurnitureRecordState(std::uint16_t furnitureNo)
{
	return u_.Furniture().Record(furnitureNo).MachineStage();
}

net::CraftTool UtensilHouseSend::CraftToolPlace() { return { u_.CraftToolSource, u_.CraftToolSlot }; }

net::CraftPartner UtensilHouseSend::CraftingPartner()
{
	return { u_.Player().CraftWorkerKind, u_.Player().CraftWorkerId };
}

// The same field fills pointedIndex in the furniture request, so changing it affects both
// families.
std::int32_t UtensilHouseSend::CurrentUtensilIndex() { return u_.MachineIndex; }

std::uint16_t UtensilHouseSend::UtensilRecordId(std::int32_t index)
{
	return index >= 0 && index <= TUtensilManage::kSlots ? u_.Utensil(index).FurnitureNo : 0;
}

std::int32_t UtensilHouseSend::BlackboardUtensilId() { return u_.OwnerId; }

// Shared with reqNo2 of the furniture request: a number set for one family is also what the other
// would send.
std::int32_t UtensilHouseSend::CraftEntry() { return u_.RequestNumber; }

} // namespace orvel
