// Home furniture messages (kind 62; server protocol).
#include "net/Kestu_Connect_Send_Furniture.h"

#include <array>

#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

constexpr std::uint16_t kFurnitureTvItem = 39051;
constexpr std::int32_t kFurnitureLastPiece = 130;
constexpr std::size_t kFurnitureBedPutMost = 10;
constexpr std::size_t kFurnitureBedTakeMost = 2;
// The TV games offered, by 0-based line: box, slots, egg machine, poke poke,
// flip game, claw, gem slots (line 7 is not offered).
constexpr std::array<std::uint8_t, 8> kFurnitureTvActions { 9, 8, 6, 14, 16, 7, 19, 37 };

} // namespace

std::string EncodeFurnitureHeader(FurnitureSub sub) { return HeaderOnly(MsgKind::Furniture, sub); }

std::string EncodeFurnitureText(FurnitureSub sub, std::string_view text)
{
	return HeaderAndText(MsgKind::Furniture, sub, text);
}

std::string EncodeFurnitureNumber(FurnitureSub sub, std::uint16_t furnitureNo)
{
	return StartBody(MsgKind::Furniture, sub).U16(furnitureNo).Take();
}

std::string EncodeFurnitureSlot(FurnitureSub sub, std::uint8_t slot)
{
	return HeaderAndBytes(MsgKind::Furniture, sub, slot);
}

std::string EncodeFurnitureDrop(
    std::uint8_t bagSlot, std::int32_t x, std::int32_t y, std::int32_t layer, std::uint8_t facing)
{
	auto w = StartBody(MsgKind::Furniture, FurnitureSub::DropOnFloor);
	return w.U8(bagSlot).I32(x).I32(y).I32(layer).U8(facing).Take();
}

std::string EncodeFurnitureMove(
    std::uint16_t furnitureNo, std::int32_t x, std::int32_t y, std::int32_t layer, std::uint8_t facing)
{
	auto w = StartBody(MsgKind::Furniture, FurnitureSub::Move);
	return w.U16(furnitureNo).I32(x).I32(y).I32(layer).U8(facing).Take();
}

std::string EncodeRecycleBagItem(std::uint8_t slot, std::uint8_t count, std::uint16_t recycler)
{
	return StartBody(MsgKind::Furniture, FurnitureSub::RecycleBagItem).U8(slot).U8(count).U16(recycler).Take();
}

std::string EncodeRecyclePiece(std::uint16_t piece, std::uint16_t recycler)
{
	return StartBody(MsgKind::Furniture, FurnitureSub::RecyclePiece).U16(piece).U16(recycler).Take();
}

std::string EncodeFurnitureStoreTake(const FurnitureStoreMove &move, std::uint16_t storeNo)
{
	auto w = StartBody(MsgKind::Furniture, FurnitureSub::StoreTake);
	return w.U8(move.from).U8(move.to).U8(move.count).U16(storeNo).Take();
}

std::string EncodeRecycleStoreItem(std::uint8_t slot, std::uint8_t count, std::uint16_t recycler, std::uint16_t storeNo)
{
	auto w = StartBody(MsgKind::Furniture, FurnitureSub::RecycleStoreItem);
	return w.U8(slot).U8(count).U16(recycler).U16(storeNo).Take();
}

std::string EncodeHourglass(std::uint8_t hourglassFlag, std::uint8_t reqFlag)
{
	return HeaderAndBytes(MsgKind::Furniture, FurnitureSub::Hourglass, hourglassFlag, reqFlag);
}

std::string EncodeTvGame(std::uint8_t furnitureNo, std::uint8_t tvNo, std::uint8_t actionCode)
{
	auto w = StartBody(MsgKind::Furniture, FurnitureSub::TvGame);
	return w.U8(furnitureNo).U16(kFurnitureTvItem).U8(tvNo).U8(actionCode).Take();
}

std::string EncodePianoKey(std::uint8_t key) { return HeaderAndBytes(MsgKind::Furniture, FurnitureSub::PianoKey, key); }

std::string EncodeMusicTrack(std::int32_t track, std::string_view trackText)
{
	return StartBody(MsgKind::Furniture, FurnitureSub::MusicTrack).I32(track).Bytes(trackText).Take();
}

std::string EncodeTransmit(std::uint16_t furnitureNo, std::uint8_t choice)
{
	return StartBody(MsgKind::Furniture, FurnitureSub::Transmit).U16(furnitureNo).U8(choice).Take();
}

std::string EncodeFurnitureUseState(std::uint16_t furnitureNo, std::uint8_t useState)
{
	return StartBody(MsgKind::Furniture, FurnitureSub::UseWithState).U16(furnitureNo).U8(useState).Take();
}

std::string EncodeEggMachineBuy(std::int32_t ownerId, const EggMachineBuyFields &fields)
{
	auto w = StartBody(MsgKind::Furniture, FurnitureSub::EggMachineBuy);
	return w.I32(ownerId).U16(fields.furnitureNo).I32(fields.value).Take();
}

std::string EncodeIceBox(std::uint8_t mode, const FurnitureIceBox &fields)
{
	CheckRange(mode, 1, 2, "ice box mode");
	auto w = StartBody(MsgKind::Furniture, FurnitureSub::IceBox);
	w.U8(mode).U8(Low8(fields.furnitureNo)).U8(Low8(fields.entryA));
	if (mode == 1) w.U8(Low8(fields.entryB));
	return w.Take();
}

std::string EncodeStallCase(std::uint8_t mode, std::string_view body)
{
	return StartBody(MsgKind::Furniture, FurnitureSub::StallCase).U8(mode).Bytes(body).Take();
}

std::uint8_t TvGameActionCode(int choice)
{
	if (choice < 0 || choice >= static_cast<int>(kFurnitureTvActions.size())) return 0;
	return kFurnitureTvActions[static_cast<std::size_t>(choice)];
}

std::string BuildStallItemInFurText(std::uint16_t furnitureNo, std::uint16_t itemNo, std::uint8_t bagSlot,
    std::uint8_t count, std::int32_t price, std::optional<std::uint8_t> stallSlot)
{
	base::ByteWriter w;
	w.U16(furnitureNo).U16(itemNo).U8(bagSlot).U8(count).I32(price);
	if (stallSlot) w.U8(*stallSlot);
	return w.Take();
}

std::string BuildFurnitureWordText(std::uint16_t number) { return base::ByteWriter().U16(number).Take(); }

std::string BuildFurnitureStallBuyText(
    std::int32_t ownerId, std::uint8_t stallNo, std::uint8_t count, std::uint16_t itemNo, std::uint32_t price)
{
	return base::ByteWriter().I32(ownerId).U16(stallNo).U8(count).U16(itemNo).U32(price).Take();
}

std::string BuildFurnitureStallValueText(
    std::int32_t ownerId, std::uint8_t stallNo, std::uint8_t count, std::int32_t value)
{
	return base::ByteWriter().I32(ownerId).U16(stallNo).U8(count).I32(value).Take();
}

std::string BuildFurnitureByteText(std::uint16_t furnitureNo, std::uint8_t value)
{
	return base::ByteWriter().U16(furnitureNo).U8(value).Take();
}

std::string BuildFurnitureTwoBytesText(std::uint16_t furnitureNo, std::uint8_t first, std::uint8_t second)
{
	return base::ByteWriter().U16(furnitureNo).U8(first).U8(second).Take();
}

std::string BuildFurnitureValueText(std::uint16_t furnitureNo, std::int32_t value)
{
	return base::ByteWriter().U16(furnitureNo).I32(value).Take();
}

std::string BuildEggMachineOpenText(std::uint16_t furnitureNo, std::int32_t ownerId)
{
	return BuildFurnitureValueText(furnitureNo, ownerId);
}

std::string BuildApronStopText(std::uint16_t number, std::int32_t pending)
{
	return base::ByteWriter().U16(number).I32(pending).I32(pending).Take();
}

// Sub-codes 4, 7, 8 and 13 have no known body and send nothing.
void TFConnect::SendFurniture(std::uint8_t sub, std::int32_t param)
{
	using S = FurnitureSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.furniture, MsgKind::Furniture); };
	switch (s) {
	case S::DoorPlateClear:
	case S::UseItem34106:
	case S::UseItem39099:
	case S::BankExchange:
		Queue(EncodeFurnitureHeader(s));
		return;
	case S::UseItem39229:
		Queue(EncodeFurnitureNumber(s, Low16(param)));
		return;
	case S::IceBox:
		if (param != 1 && param != 2) return;
		if (auto *st = state()) Queue(EncodeIceBox(Low8(param), st->IceBox()));
		return;
	case S::DropOnFloor:
		if (auto *st = state()) {
			const FurnitureRequest r = st->Request();
			Queue(EncodeFurnitureDrop(Low8(r.reqNo), r.dropX, r.dropY, r.dropLayer, r.dropFacing));
		}
		return;
	case S::TakeBack:
	case S::Use:
	case S::UseState1:
	case S::UseState4:
		if (auto *st = state()) Queue(EncodeFurnitureNumber(s, st->Request().reqNo));
		return;
	case S::Move:
		if (auto *st = state()) {
			const FurnitureRequest r = st->Request();
			Queue(EncodeFurnitureMove(r.reqNo, r.dropX, r.dropY, r.dropLayer, r.dropFacing));
		}
		return;
	case S::RecycleBagItem:
		if (auto *st = state()) {
			const FurnitureRequest r = st->Request();
			Queue(EncodeRecycleBagItem(Low8(r.reqNo), Low8(r.reqNo3), r.reqNo2));
		}
		return;
	case S::RecyclePiece:
		if (auto *st = state()) {
			const FurnitureRequest r = st->Request();
			Queue(EncodeRecyclePiece(r.reqNo, r.reqNo2));
		}
		return;
	case S::StoreTake:
		if (auto *st = state()) Queue(EncodeFurnitureStoreTake(st->StoreTake(), st->GarageStoreNo()));
		return;
	case S::DropKind152:
	case S::DropKind153:
		if (auto *st = state()) Queue(EncodeFurnitureSlot(s, Low8(st->Request().reqNo)));
		return;
	case S::RecycleStoreItem:
		if (auto *st = state()) {
			const FurnitureRequest r = st->Request();
			Queue(EncodeRecycleStoreItem(Low8(r.reqNo), Low8(r.reqNo3), r.reqNo2, st->GarageStoreNo()));
		}
		return;
	case S::DoorPlateSet:
		if (auto *st = state()) Queue(EncodeFurnitureText(s, st->DoorPlateText()));
		return;
	case S::Hourglass:
		if (auto *st = state()) {
			const FurnitureRequest r = st->Request();
			Queue(EncodeHourglass(r.hourglassFlag, r.reqFlag));
		}
		return;
	case S::TvGame:
		if (auto *st = state()) {
			const FurnitureRequest r = st->Request();
			CheckRange(r.pointedIndex, 0, kFurnitureLastPiece, "furniture index");
			Queue(EncodeTvGame(Low8(st->FurnitureNoAt(r.pointedIndex)), Low8(r.extraNo), r.actionCode));
		}
		return;
	case S::PianoKey:
		if (auto *st = state()) Queue(EncodePianoKey(st->PianoKey()));
		return;
	case S::MusicTrack:
		if (auto *st = state()) {
			const std::int32_t track = st->MusicTrack();
			const auto tracks = st->MusicTrackList();
			CheckRange(track, 0, static_cast<std::int64_t>(tracks.size()) - 1, "music track");
			Queue(EncodeMusicTrack(track, tracks[static_cast<std::size_t>(track)]));
		}
		return;
	case S::Transmit:
		if (auto *st = state()) Queue(EncodeTransmit(st->Request().reqNo, Low8(st->TransmitChoice())));
		return;
	case S::UseWithState:
		if (auto *st = state()) {
			const std::uint16_t number = st->Request().reqNo;
			CheckRange(number, 0, kFurnitureLastPiece, "furniture number");
			Queue(EncodeFurnitureUseState(number, st->FurnitureRecordState(number)));
		}
		return;
	case S::StallItemPut:
	case S::StallItemPutSecond:
		if (auto *st = state()) Queue(EncodeFurnitureText(s, st->StallInFurBody()));
		return;
	case S::StallEntry:
	case S::StallBuy:
	case S::StallBuySecond:
	case S::VendingStop:
	case S::StallBuyThird:
		if (auto *st = state()) Queue(EncodeFurnitureText(s, st->ReqBody()));
		return;
	case S::EggMachineSetup:
	case S::EggMachineReward:
	case S::EggMachineTakeBack:
		if (auto *st = state()) Queue(EncodeFurnitureText(s, st->SellEggMachineBody()));
		return;
	case S::EggMachineBuy:
		if (auto *st = state()) Queue(EncodeEggMachineBuy(st->Request().houseOwnerId, st->EggMachineBuy()));
		return;
	case S::EggMachineOpen:
		if (auto *st = state()) Queue(EncodeFurnitureText(s, st->BuyEggMachineBody()));
		return;
	case S::UseKind9Item:
		if (auto *st = state()) Queue(EncodeFurnitureSlot(s, st->EquipFormUseSlot()));
		return;
	case S::CupboardPut:
	case S::CupboardTake:
		if (auto *st = state()) Queue(EncodeFurnitureText(s, st->CupboardBody()));
		return;
	case S::BedPut:
	case S::BedTake:
		if (auto *st = state()) {
			// One message per chosen entry, up to the first empty one.
			const std::size_t most = s == S::BedPut ? kFurnitureBedPutMost : kFurnitureBedTakeMost;
			const std::uint16_t furnitureNo = st->BedFurnitureNo();
			const auto entries = st->BedEntries();
			for (std::size_t i = 0; i < entries.size() && i < most && entries[i] != 0; ++i)
				Queue(EncodeFurnitureText(s, BuildFurnitureByteText(furnitureNo, entries[i])));
		}
		return;
	case S::CarCasePut:
	case S::CarCaseTake:
		if (auto *st = state()) Queue(EncodeFurnitureText(s, st->CarCaseBody()));
		return;
	case S::CarCaseOpen:
		if (auto *st = state()) Queue(EncodeFurnitureNumber(s, st->CarCaseFurnitureNo()));
		return;
	case S::ApronStop:
		if (auto *st = state()) Queue(EncodeFurnitureText(s, st->ApronBody()));
		return;
	case S::ApronOpen:
		if (auto *st = state()) Queue(EncodeFurnitureNumber(s, st->ApronFurnitureNo()));
		return;
	case S::StallCase:
		if (auto *st = state()) Queue(EncodeStallCase(Low8(param), st->TakeStallCaseBody()));
		return;
	}
}

} // namespace orvel::net
