// Home furniture messages (kind 62; server protocol): placing, moving, turning,
// taking back and recycling furniture, the furniture store, using pieces, and
// the requests of the furniture windows. Body encoders, the tails the windows
// prepare, and the client state their builder reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class FurnitureSub : std::uint8_t {
	DropOnFloor = 1,
	TakeBack = 2,
	Move = 3,
	RecycleBagItem = 5,
	RecyclePiece = 6,
	StoreTake = 9,
	DropKind152 = 10,
	DropKind153 = 11,
	RecycleStoreItem = 12,
	Use = 14,
	StallItemPut = 21,
	StallEntry = 22,
	StallBuy = 23,
	StallItemPutSecond = 24,
	VendingStop = 25,
	StallBuySecond = 26,
	EggMachineSetup = 31,
	EggMachineReward = 32,
	EggMachineBuy = 33,
	UseKind9Item = 34,
	EggMachineTakeBack = 35,
	EggMachineOpen = 36,
	CupboardPut = 41,
	CupboardTake = 42,
	BedPut = 43,
	BedTake = 44,
	DoorPlateClear = 45,
	DoorPlateSet = 46,
	CarCasePut = 47,
	CarCaseTake = 48,
	ApronStop = 49,
	UseItem34106 = 50,
	CarCaseOpen = 51,
	IceBox = 52,
	Hourglass = 53,
	TvGame = 54,
	ApronOpen = 55,
	UseItem39099 = 56,
	PianoKey = 57,
	StallCase = 58,
	StallBuyThird = 59,
	BankExchange = 60,
	MusicTrack = 61,
	UseItem39229 = 62,
	UseState1 = 63,
	UseState4 = 64,
	Transmit = 65,
	UseWithState = 66,
};

// The request fields of the furniture manager (UtensilManage).
struct FurnitureRequest {
	std::int32_t houseOwnerId = 0;
	std::int32_t pointedIndex = 0; // 1 to 130, the used piece
	std::uint16_t extraNo = 0; // the TV piece found for a game piece
	std::int32_t dropX = 0;
	std::int32_t dropY = 0;
	std::int32_t dropLayer = 0;
	std::uint8_t dropFacing = 0;
	std::uint16_t reqNo = 0;
	std::uint16_t reqNo2 = 0;
	std::uint16_t reqNo3 = 0;
	std::uint8_t reqFlag = 0;
	std::uint8_t hourglassFlag = 0;
	std::uint8_t actionCode = 0;
};

struct FurnitureStoreMove {
	std::uint8_t from = 0;
	std::uint8_t to = 0;
	std::uint8_t count = 0;
};

struct FurnitureIceBox {
	std::int32_t furnitureNo = 0;
	std::int32_t entryA = 0;
	std::int32_t entryB = 0;
};

struct EggMachineBuyFields {
	std::uint16_t furnitureNo = 0;
	std::int32_t value = 0;
};

std::string EncodeFurnitureHeader(FurnitureSub sub);
// The header and a tail a furniture window prepared.
std::string EncodeFurnitureText(FurnitureSub sub, std::string_view text);
// Sub-codes whose one field is a furniture number.
std::string EncodeFurnitureNumber(FurnitureSub sub, std::uint16_t furnitureNo);
// Sub-codes whose one field is a bag slot.
std::string EncodeFurnitureSlot(FurnitureSub sub, std::uint8_t slot);
std::string EncodeFurnitureDrop(
    std::uint8_t bagSlot, std::int32_t x, std::int32_t y, std::int32_t layer, std::uint8_t facing);
std::string EncodeFurnitureMove(
    std::uint16_t furnitureNo, std::int32_t x, std::int32_t y, std::int32_t layer, std::uint8_t facing);
std::string EncodeRecycleBagItem(std::uint8_t slot, std::uint8_t count, std::uint16_t recycler);
std::string EncodeRecyclePiece(std::uint16_t piece, std::uint16_t recycler);
std::string EncodeFurnitureStoreTake(const FurnitureStoreMove &move, std::uint16_t storeNo);
std::string EncodeRecycleStoreItem(
    std::uint8_t slot, std::uint8_t count, std::uint16_t recycler, std::uint16_t storeNo);
std::string EncodeHourglass(std::uint8_t hourglassFlag, std::uint8_t reqFlag);
// A game on a TV: the used piece's number (one byte) around the fixed item 39051.
std::string EncodeTvGame(std::uint8_t furnitureNo, std::uint8_t tvNo, std::uint8_t actionCode);
std::string EncodePianoKey(std::uint8_t key);
std::string EncodeMusicTrack(std::int32_t track, std::string_view trackText);
std::string EncodeTransmit(std::uint16_t furnitureNo, std::uint8_t choice);
std::string EncodeFurnitureUseState(std::uint16_t furnitureNo, std::uint8_t useState);
std::string EncodeEggMachineBuy(std::int32_t ownerId, const EggMachineBuyFields &fields);
// Mode 1 puts into the ice box (three bytes), mode 2 takes out (two).
std::string EncodeIceBox(std::uint8_t mode, const FurnitureIceBox &fields);
std::string EncodeStallCase(std::uint8_t mode, std::string_view body);

// The action code of a TV game chosen by its 0-based line; 0 for any other line.
std::uint8_t TvGameActionCode(int choice);

// The tails the furniture windows prepare.
std::string BuildStallItemInFurText(std::uint16_t furnitureNo, std::uint16_t itemNo, std::uint8_t bagSlot,
    std::uint8_t count, std::int32_t price, std::optional<std::uint8_t> stallSlot = std::nullopt);
// A 16-bit number: a stall entry (22) or a vending entry (25).
std::string BuildFurnitureWordText(std::uint16_t number);
// A stall furniture purchase (23, 26): the stall number goes as 16 bits.
std::string BuildFurnitureStallBuyText(
    std::int32_t ownerId, std::uint8_t stallNo, std::uint8_t count, std::uint16_t itemNo, std::uint32_t price);
// The third list (59): the entry's 32-bit value in place of item and price.
std::string BuildFurnitureStallValueText(
    std::int32_t ownerId, std::uint8_t stallNo, std::uint8_t count, std::int32_t value);
// A furniture number and one byte (an entry or a slot).
std::string BuildFurnitureByteText(std::uint16_t furnitureNo, std::uint8_t value);
// A furniture number and two bytes (a setup, or a bag slot and a furniture slot).
std::string BuildFurnitureTwoBytesText(std::uint16_t furnitureNo, std::uint8_t first, std::uint8_t second);
std::string BuildFurnitureValueText(std::uint16_t furnitureNo, std::int32_t value);
std::string BuildEggMachineOpenText(std::uint16_t furnitureNo, std::int32_t ownerId);
// The apron's stop: a number, then the pending value twice.
std::string BuildApronStopText(std::uint16_t number, std::int32_t pending);

class FurnitureSendState {
public:
	virtual ~FurnitureSendState() = default;
	virtual FurnitureRequest Request() = 0; // UtensilManage's request fields
	virtual std::uint16_t FurnitureNoAt(std::int32_t index) = 0; // the placed piece's FurnitureNo
	virtual FurnitureStoreMove StoreTake() = 0; // the store window's move
	virtual std::uint16_t GarageStoreNo() = 0; // TZello_GarageForm.StoreNo
	virtual std::string DoorPlateText() = 0; // Cirva_doorplateInPutForm's editor
	virtual std::uint8_t PianoKey() = 0; // TPianoForm.PianoKey
	virtual std::int32_t MusicTrack() = 0; // TPlayer.MusicTrack
	virtual std::vector<std::string> MusicTrackList() = 0; // TMusicCenter's track list
	virtual std::int32_t TransmitChoice() = 0; // TTransmitFurForm.Choice
	virtual std::uint8_t FurnitureRecordState(std::uint16_t furnitureNo) = 0; // TZello_FurnitureMng
	virtual std::string StallInFurBody() = 0; // TCirva_StallItemInFurForm.Body
	virtual std::string ReqBody() = 0; // UtensilManage.ReqBody
	virtual std::string SellEggMachineBody() = 0; // TCirva_SellEggMachineForm.Body
	virtual EggMachineBuyFields EggMachineBuy() = 0; // TCirva_BuyEggMachineForm
	virtual std::string BuyEggMachineBody() = 0; // TCirva_BuyEggMachineForm.Body
	virtual std::uint8_t EquipFormUseSlot() = 0; // TJarvo_EquipForm2.UseSlot
	virtual std::string CupboardBody() = 0; // TCirva_UseCupboardForm.Body
	virtual std::uint16_t BedFurnitureNo() = 0; // TCirva_UseBedForm
	virtual std::vector<std::uint8_t> BedEntries() = 0; // the bed window's chosen entries, 0 ends them
	virtual std::string CarCaseBody() = 0; // TUseCarCaseForm.Body
	virtual std::uint16_t CarCaseFurnitureNo() = 0;
	virtual std::string ApronBody() = 0; // TUseApronForm.Body
	virtual std::uint16_t ApronFurnitureNo() = 0;
	virtual FurnitureIceBox IceBox() = 0; // TMorla_IceBoxForm
	virtual std::string TakeStallCaseBody() = 0; // TMorla_StallCaseForm.Body, cleared after the call
};

} // namespace orvel::net
