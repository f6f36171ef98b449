// The item model's answers to the kind-23 send builder (item model): the ground pick-up
// index, the drop, move and use requests of the inventory manager and the equipment
// request. The other fields of the family come through the readers their windows install;
// a reader not installed answers as an empty window does.
#pragma once

#include <functional>

#include "net/Kestu_Connect_Send_Items.h"

namespace orvel {

// The status window's use fields, read through the reader its owner installs.
void SetEquipFormUseReader(std::function<net::EquipFormUse()> reader);

class TThingManage;
class TGdThingManage;
class TEquipManage;

class ItemSendSource final : public net::ItemSendState {
public:
	ItemSendSource(TThingManage &things, TGdThingManage &ground, TEquipManage &equip)
	    : things_(things)
	    , ground_(ground)
	    , equip_(equip)
	{
	}

	std::uint16_t GroundPickIndex() override;
	net::ItemDrop DropRequest() override;
	net::ItemMove MoveRequest() override;
	net::ItemUse UseRequest() override;
	std::uint16_t InventoryItemNo(std::uint8_t slot) override;
	net::EquipFormUse EquipFormUseFields() override;
	std::string DropGoldText() override { return DropGoldTextOf ? DropGoldTextOf() : std::string {}; }
	std::string BagRequest(int bag) override { return BagRequestOf ? BagRequestOf(bag) : std::string {}; }
	net::PointerUse TakePointerUseRequest() override;
	net::EquipRequest EquipFields() override;
	net::EquipRequest TakeTacticsBagRequest(bool takeOut) override;
	net::HotKeyTarget HotKeyRequest() override { return HotKeyFields ? HotKeyFields() : net::HotKeyTarget {}; }
	// The remote control's bag slot (auto-play's).
	std::uint8_t RemoteSlot() override { return RemoteSlotOf ? RemoteSlotOf() : 0; }
	std::function<std::uint8_t()> RemoteSlotOf;
	// The divorce window's item slot, taken once (the marriage windows').
	std::int32_t TakeDivorceSlot() override { return DivorceSlotOf ? DivorceSlotOf() : 0; }
	std::function<std::int32_t()> DivorceSlotOf;
	net::WorkItem FishingWork() override { return FishingWorkOf ? FishingWorkOf() : net::WorkItem {}; }
	// The local player's work item (its slot and grade), and the map view and pointer the
	// use at the pointer sends.
	std::function<net::WorkItem()> FishingWorkOf;
	std::function<net::PointerUse()> PointerOf;
	// The gathering place the local player collects at, answered by its owner.
	std::uint8_t CollectCode() override { return CollectCodeOf ? CollectCodeOf() : 0; }
	std::function<std::uint8_t()> CollectCodeOf;
	std::string GameCode() override;
	// The item request window's fields (the developer tools').
	net::DebugItemRequest DebugGetItem() override { return DebugGetItemOf ? DebugGetItemOf() : net::DebugItemRequest {}; }
	std::function<net::DebugItemRequest()> DebugGetItemOf;

	// The gold prompt's amount and the bag windows' request data (the item windows').
	std::function<std::string()> DropGoldTextOf;
	std::function<std::string(int bag)> BagRequestOf;

	// The hot-key bar's use of a pending key on a chosen character (the main interface's).
	std::function<net::HotKeyTarget()> HotKeyFields;

private:
	TThingManage &things_;
	TGdThingManage &ground_;
	TEquipManage &equip_;
};

} // namespace orvel
