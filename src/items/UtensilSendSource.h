// The utensil manager's answers to the send builder (item model): its request fields of
// the furniture family (kind 62), the crafting entry and used piece of the house family
// (kinds 64 and 65), and the instant-completion text of kind 23's home uses. The fields
// of the housing windows are answered through hooks their start-up sets.
#pragma once

#include <functional>

#include "net/Kestu_Connect_Send_Furniture.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "net/Kestu_Connect_Send_House.h"

namespace orvel {

class TUtensilManage;
class UtensilHost;

class UtensilFurnitureSend final : public net::FurnitureSendState {
public:
	UtensilFurnitureSend(TUtensilManage &utensils, UtensilHost &house)
	    : u_(utensils)
	    , house_(house)
	{
	}
	net::FurnitureRequest Request() override;
	std::uint16_t FurnitureNoAt(std::int32_t index) override;
	net::FurnitureStoreMove StoreTake() override;
	std::uint16_t GarageStoreNo() override;
	// The door plate window's editor.
	std::string DoorPlateText() override { return DoorPlateTextOf ? DoorPlateTextOf() : std::string {}; }
	std::function<std::string()> DoorPlateTextOf;
	// The piano window's note.
	std::uint8_t PianoKey() override { return PianoKeyOf ? PianoKeyOf() : 0; }
	std::function<std::uint8_t()> PianoKeyOf;
	std::int32_t MusicTrack() override;
	std::vector<std::string> MusicTrackList() override;
	// The teleport window's destination.
	std::int32_t TransmitChoice() override { return TransmitChoiceOf ? TransmitChoiceOf() : 0; }
	std::function<std::int32_t()> TransmitChoiceOf;
	std::uint8_t FurnitureRecordState(std::uint16_t furnitureNo) override;
	std::string StallInFurBody() override { return StallInFurBodyOf ? StallInFurBodyOf() : std::string {}; }
	std::string ReqBody() override;
	std::string SellEggMachineBody() override { return SellEggMachineBodyOf ? SellEggMachineBodyOf() : std::string {}; }
	net::EggMachineBuyFields EggMachineBuy() override
	{
		return EggMachineBuyOf ? EggMachineBuyOf() : net::EggMachineBuyFields {};
	}
	std::string BuyEggMachineBody() override { return BuyEggMachineBodyOf ? BuyEggMachineBodyOf() : std::string {}; }
	// The status window's use slot (the item windows').
	std::uint8_t EquipFormUseSlot() override { return EquipFormUseSlotOf ? EquipFormUseSlotOf() : 0; }
	std::function<std::uint8_t()> EquipFormUseSlotOf;
	// The cupboard window's request.
	std::string CupboardBody() override { return CupboardBodyOf ? CupboardBodyOf() : std::string {}; }
	std::function<std::string()> CupboardBodyOf;
	// The bed window's bed and the slot of its one request.
	std::uint16_t BedFurnitureNo() override { return BedFurnitureNoOf ? BedFurnitureNoOf() : 0; }
	std::vector<std::uint8_t> BedEntries() override { return BedEntriesOf ? BedEntriesOf() : std::vector<std::uint8_t> {}; }
	std::function<std::uint16_t()> BedFurnitureNoOf;
	std::function<std::vector<std::uint8_t>()> BedEntriesOf;
	// The car case window's pending request and open car.
	std::string CarCaseBody() override { return CarCaseBodyOf ? CarCaseBodyOf() : std::string {}; }
	std::uint16_t CarCaseFurnitureNo() override { return CarCaseFurnitureNoOf ? CarCaseFurnitureNoOf() : 0; }
	std::function<std::string()> CarCaseBodyOf;
	std::function<std::uint16_t()> CarCaseFurnitureNoOf;
	// The display case window's request and case.
	std::string ApronBody() override { return ApronBodyOf ? ApronBodyOf() : std::string {}; }
	std::uint16_t ApronFurnitureNo() override { return ApronFurnitureNoOf ? ApronFurnitureNoOf() : 0; }
	std::function<std::string()> ApronBodyOf;
	std::function<std::uint16_t()> ApronFurnitureNoOf;
	net::FurnitureIceBox IceBox() override { return IceBoxOf ? IceBoxOf() : net::FurnitureIceBox {}; }
	std::string TakeStallCaseBody() override { return TakeStallCaseBodyOf ? TakeStallCaseBodyOf() : std::string {}; }
	// The housing windows' request fields.
	std::function<std::string()> StallInFurBodyOf, SellEggMachineBodyOf, BuyEggMachineBodyOf, TakeStallCaseBodyOf;
	std::function<net::EggMachineBuyFields()> EggMachineBuyOf;
	std::function<net::FurnitureIceBox()> IceBoxOf;

private:
	TUtensilManage &u_;
	UtensilHost &house_;
};

class UtensilHouseSend final : public net::HouseSendState {
public:
	explicit UtensilHouseSend(TUtensilManage &utensils)
	    : u_(utensils)
	{
	}
	// The formula window's making request.
	std::string CraftRequestText() override { return CraftRequestTextOf ? CraftRequestTextOf() : std::string {}; }
	std::function<std::string()> CraftRequestTextOf;
	// The tool place of the request going out: the formula tree's choice or the home computer's.
	net::CraftTool CraftToolPlace() override;
	net::CraftPartner CraftingPartner() override;
	std::int32_t CurrentUtensilIndex() override;
	std::uint16_t UtensilRecordId(std::int32_t index) override;
	std::int32_t CraftEntry() override;
	// The camp the player last asked to enter, and the bag slot of the camp taken back.
	net::HouseCampUse CampUse() override;
	std::uint8_t CampTakeBackSlot() override;
	// 65/5 carries the player's house floor.
	std::uint8_t HouseLayout() override;
	std::string PillarChanges() override;
	// The house shape window's request.
	net::HouseShapeFields HouseShape() override { return HouseShapeOf ? HouseShapeOf() : net::HouseShapeFields {}; }
	std::function<net::HouseShapeFields()> HouseShapeOf;
	net::PackMoveFields PackMove() override { return PackMoveOf ? PackMoveOf() : net::PackMoveFields {}; }
	// The pack window's pending transfer (the item windows').
	std::function<net::PackMoveFields()> PackMoveOf;
	// 72/1 names the board by the owner of the house it stands in.
	std::int32_t BlackboardUtensilId() override;
	// The blackboard window's row and text (72/2) or row (72/3).
	std::string BlackboardText() override { return BlackboardTextOf ? BlackboardTextOf() : std::string {}; }
	std::function<std::string()> BlackboardTextOf;
	// The maid manager's piece and request (76/1 to 76/3).
	std::int32_t MaidPiece() override { return MaidPieceOf ? MaidPieceOf() : 0; }
	std::string MaidText() override { return MaidTextOf ? MaidTextOf() : std::string {}; }
	std::function<std::int32_t()> MaidPieceOf;
	std::function<std::string()> MaidTextOf;

private:
	TUtensilManage &u_;
};

} // namespace orvel
