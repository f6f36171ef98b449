// Send families of kind 23 that answer as empty windows (characters tests): a test
// derives from one and answers only the fields it reads.
#pragma once

#include <string>

#include "net/Kestu_Connect_Send_Home.h"
#include "net/Kestu_Connect_Send_Items.h"

namespace orvel::test {

// The kind-23 home family answering as empty windows; a test overrides what it reads.
class EmptyHomeItemState : public net::HomeItemSendState {
public:
	// The class has no data members, so its answers are constants and neither the order nor the
	// number of calls changes them. Mark a test's replacement `override` too: with a mistyped
	// signature it would otherwise compile as a new function, and calls through the base would
	// still get this 0.
	std::int32_t UtensilActiveId() override { return 0; }
	std::uint16_t SeatUtensil() override { return 0; }
	// Empty braces build a fresh struct on each call. A member with an initialiser of its own
	// keeps that value, so the result is all zeros only if the struct declares none.
	net::UtensilSeatFields UtensilSeat() override { return {}; }
	net::RecycleFields UtensilRecycle() override { return {}; }
	// The parameter is unnamed because it is ignored: ids 0 and 7 both give 0. A test that needs
	// different words per id has to branch on it in its override.
	std::uint16_t UtensilKindWord(std::int32_t) override { return 0; }
	std::string UtensilBuyRequest() override { return {}; }
	std::string UtensilSetRequest() override { return {}; }
	std::string ParkRequest() override { return {}; }
	// 0 is also an ordinary slot value, so a test expecting slot 0 cannot tell its own override
	// from this default; a nonzero slot can.
	std::uint8_t FixVehicleSlot() override { return 0; }
	net::CampChangeFields ChangeCamp() override { return {}; }
	net::FishBoxFields FishBox() override { return {}; }
	std::string AutoPlaySettings() override { return {}; }
	net::WindowBytes FightTestBytes() override { return {}; }
	net::WindowBytes RobotStyle() override { return {}; }
	std::uint8_t MapStateByte() override { return 0; }
	net::PartnerClassFields PartnerClass() override { return {}; }
	std::string NpcExpCardRequest() override { return {}; }
	std::string ShareCardRequest() override { return {}; }
	std::string SkillTreeRequest() override { return {}; }
	std::string SkillStudyRequest() override { return {}; }
	std::string NpcSkillStudyRequest() override { return {}; }
	std::uint8_t SkillBook() override { return 0; }
	std::string BookRequest() override { return {}; }
	std::string BeerRequest() override { return {}; }
	std::string StructChangeInfoRequest() override { return {}; }
	std::string StructChangeRequest() override { return {}; }
	net::WindowBytes MagicMap() override { return {}; }
	net::MagnetFields Magnet() override { return {}; }
	std::int32_t BattleItemSlot() override { return 0; }
	std::int32_t MaidChoice() override { return 0; }
	std::string MaidRequest() override { return {}; }
	std::string EnterMessageRequest() override { return {}; }
	std::uint8_t EquipFormUseSlot() override { return 0; }
	std::string GpsRequest() override { return {}; }
	std::string GiftExchangeRequest() override { return {}; }
};

// The kind-23 item family answering as empty windows.
class EmptyItemSendState : public net::ItemSendState {
public:
	std::uint16_t GroundPickIndex() override { return 0; }
	net::ItemDrop DropRequest() override { return {}; }
	net::ItemMove MoveRequest() override { return {}; }
	net::ItemUse UseRequest() override { return {}; }
	// Gives 0 for every slot passed, not just for some.
	std::uint16_t InventoryItemNo(std::uint8_t) override { return 0; }
	net::EquipFormUse EquipFormUseFields() override { return {}; }
	std::string DropGoldText() override { return {}; }
	std::string BagRequest(int) override { return {}; }
	// Nothing is stored, so nothing is used up by taking: a second call answers the same as the
	// first. A test of one-time behaviour must keep its own flag.
	net::PointerUse TakePointerUseRequest() override { return {}; }
	net::EquipRequest EquipFields() override { return {}; }
	// Both values of the flag get the same empty request.
	net::EquipRequest TakeTacticsBagRequest(bool) override { return {}; }
	net::HotKeyTarget HotKeyRequest() override { return {}; }
	std::uint8_t RemoteSlot() override { return 0; }
	std::int32_t TakeDivorceSlot() override { return 0; }
	net::WorkItem FishingWork() override { return {}; }
	std::uint8_t CollectCode() override { return 0; }
	std::string GameCode() override { return {}; }
	net::DebugItemRequest DebugGetItem() override { return {}; }
};

} // namespace orvel::test
