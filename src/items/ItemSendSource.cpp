// The item model's answers to the kind-23 send builder.
#include "items/ItemSendSource.h"

#include "items/Hobra_Equip.h"
#include "items/Kestu_GdThing.h"
#include "items/Kestu_ThingManage.h"

namespace orvel {

namespace {
// One reader serves all ItemSendSource objects. Installing another replaces it, and installing an
// empty function brings back the default fields.
std::function<net::EquipFormUse()> gEquipFormUseReader;
}

void SetEquipFormUseReader(std::function<net::EquipFormUse()> reader) { gEquipFormUseReader = std::move(reader); }

net::EquipFormUse ItemSendSource::EquipFormUseFields()
{
	return gEquipFormUseReader ? gEquipFormUseReader() : net::EquipFormUse {};
}

std::uint16_t ItemSendSource::GroundPickIndex() { return ground_.PickIndex; }

net::ItemDrop ItemSendSource::DropRequest()
{
	// The discard item id is narrowed to 16 bits here, so only its low word is sent.
	return { things_.SendSlot, things_.SendCount, things_.AutoDiscardFlag != 0,
		static_cast<std::uint16_t>(things_.AutoDiscardItemId) };
}

net::ItemMove ItemSendSource::MoveRequest() { return { things_.MoveFrom, things_.MoveCount, things_.MoveTo }; }

net::ItemUse ItemSendSource::UseRequest()
{
	return { things_.UseSlot, things_.UseCount, things_.UseTarget, things_.UseMode };
}

std::uint16_t ItemSendSource::InventoryItemNo(std::uint8_t slot) { return things_.SlotItemId(slot); }

net::PointerUse ItemSendSource::TakePointerUseRequest()
{
	// The slot comes from the inventory manager and overwrites whatever slot the reader filled in.
	// It is then zeroed, so a second take without a new use answers slot 0.
	net::PointerUse use = PointerOf ? PointerOf() : net::PointerUse {};
	use.slot = things_.UseSlot;
	things_.UseSlot = 0;
	return use;
}

net::EquipRequest ItemSendSource::EquipFields()
{
	net::EquipRequest request;
	request.owner = equip_.PartnerSlot;
	request.itemSlot = static_cast<std::uint8_t>(equip_.BagSlot);
	request.position = static_cast<std::uint8_t>(equip_.Position);
	request.takeOffBattle = equip_.TakeOffFlag;
	request.bagCell = equip_.SlotA;
	request.bagTarget = equip_.SlotB;
	return request;
}

net::EquipRequest ItemSendSource::TakeTacticsBagRequest(bool takeOut)
{
	// The fields are copied before the cells are cleared, so the answer still carries them. SlotB
	// is cleared only on a take-out; after any other request it keeps its value.
	net::EquipRequest request = EquipFields();
	equip_.SlotA = 0;
	if (takeOut) equip_.SlotB = 0;
	return request;
}

std::string ItemSendSource::GameCode() { return things_.ChoiceCode; }

} // namespace orvel
