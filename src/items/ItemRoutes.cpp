// The item model's received routes.
#include "items/ItemRoutes.h"

#include "items/Hobra_Equip.h"
#include "items/Kestu_BankThing.h"
#include "items/Kestu_GdThing.h"
#include "items/Kestu_ThingManage.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

// Connects the received item messages to the bag, ground, equipment and bank managers. Most routes
// use kind 23 through one local helper and the bank uses kind 30 through another, while a few of
// kinds 25 and 94 are registered directly. Many sub-codes share one method and differ only in the
// constant flags or list passed along, so a route's meaning lies in the pairing of number and
// arguments. The handlers refer to the managers in the model, which must therefore live as long as
// the handlers can be called.
void RegisterItemRoutes(net::ReceiveRegistry &registry, const ItemModel &model)
{
	TThingManage &t = model.things;
	TGdThingManage &g = model.ground;
	TBankThingManage &b = model.bank;
	// Fixes the kind at 23. The helper is used only during registration, so its reference to the
	// registry is not kept by the handlers.
	const auto item = [&registry](std::uint8_t sub, net::ReceiveHandler handler) {
		registry.Register(23, sub, std::move(handler));
	};
	item(2, [&g](net::BodyReader &body) { g.RevRemoveGroundItem(body); });
	item(3, [&g](net::BodyReader &body) { g.RevGroundItem(body); });
	item(4, [&g](net::BodyReader &body) { g.RevGroundItems(body); });
	item(5, [&t](net::BodyReader &body) { t.RevBagList(body); });
	// Shares RevObtainItem with sub-code 68, which passes true, and with 203, which passes false
	// after its own preparation.
	item(6, [&t](net::BodyReader &body) { t.RevObtainItem(body, false); });
	item(7, [&t](net::BodyReader &body) { t.RevRemoveItemById(body); });
	item(8, [&t](net::BodyReader &body) { t.RevPutItemInSlot(body); });
	item(9, [&t](net::BodyReader &body) { t.RevTakeFromSlot(body); });
	item(10, [&t](net::BodyReader &body) { t.RevMoveItem(body); });
	item(18, [&g](net::BodyReader &body) { g.RevGroundMoney(body); });
	item(26, [&t](net::BodyReader &body) { t.RevItemRemoved(body); });
	item(29, [&t](net::BodyReader &body) { t.RevSwapItems(body); });
	// Ware, Store and Sale run through the same three methods, with the list as the argument.
	item(43, [&t](net::BodyReader &body) { t.RevListLoad(TThingList::Ware, body); });
	item(44, [&t](net::BodyReader &body) { t.RevListAdd(TThingList::Ware, body); });
	item(45, [&t](net::BodyReader &body) { t.RevListClear(TThingList::Ware, body); });
	item(47, [&t](net::BodyReader &body) { t.RevListLoad(TThingList::Store, body); });
	item(48, [&t](net::BodyReader &body) { t.RevListAdd(TThingList::Store, body); });
	item(49, [&t](net::BodyReader &body) { t.RevListClear(TThingList::Store, body); });
	item(52, [&t](net::BodyReader &body) { t.RevItemsUsed(body); });
	// The order differs from the other two lists: here 60 adds and 61 loads, whereas 43 and 47
	// load and 44 and 48 add.
	item(60, [&t](net::BodyReader &body) { t.RevListAdd(TThingList::Sale, body); });
	item(61, [&t](net::BodyReader &body) { t.RevListLoad(TThingList::Sale, body); });
	item(62, [&t](net::BodyReader &body) { t.RevListClear(TThingList::Sale, body); });
	item(68, [&t](net::BodyReader &body) { t.RevObtainItem(body, true); });
	item(88, [&t](net::BodyReader &body) { t.RevBagReplace(body); });
	item(100, [&t](net::BodyReader &body) { t.RevObtainItems(body); });
	item(101, [&t](net::BodyReader &body) { t.RevReissueTomorrow(body); });
	item(140, [&t](net::BodyReader &body) { t.RevItemTimes(body); });
	item(177, [&t](net::BodyReader &body) { t.RevDamage(body); });
	// Battle spoils: the flag goes up before the item is announced.
	item(203, [&t](net::BodyReader &body) {
		t.Lists().BattleSpoils = true;
		t.Host().CountWonItem();
		// The body is still unread at this point, so RevObtainItem parses it from the start just
		// as for sub-code 6.
		t.RevObtainItem(body, false);
	});
	item(253, [&t](net::BodyReader &body) { t.RevForgeDemolished(body); });
	item(254, [&t](net::BodyReader &body) { t.RevChooseMinigame(body); });
	// Kind 25 lies outside the helper, which would register it under 23.
	registry.Register(25, 52, [&t](net::BodyReader &body) { t.RevForgeLevel(body); });

	TEquipManage &e = model.equip;
	item(11, [&e](net::BodyReader &body) { e.RevWornList(body); });
	item(204, [&e](net::BodyReader &body) { e.RevRobotList(body); });
	item(16, [&e](net::BodyReader &body) { e.RevTakeOff(body, false); });
	item(208, [&e](net::BodyReader &body) { e.RevRobotTakeOff(body); });
	item(22, [&e](net::BodyReader &body) { e.RevPartnerTakeOff(body, false); });
	item(209, [&e](net::BodyReader &body) { e.RevPartnerRobotTakeOff(body); });
	// Kind 94 reuses the take-off methods of 23/16 and 23/22 with the flag true instead of false.
	registry.Register(94, 2, [&e](net::BodyReader &body) { e.RevTakeOff(body, true); });
	registry.Register(94, 3, [&e](net::BodyReader &body) { e.RevPartnerTakeOff(body, true); });
	// The four sub-codes 12, 210, 21 and 211 cover all combinations of the two flags; 21 and 211
	// set the first, 210 and 211 the second.
	item(12, [&e](net::BodyReader &body) { e.RevRemove(body, false, false); });
	item(210, [&e](net::BodyReader &body) { e.RevRemove(body, false, true); });
	item(21, [&e](net::BodyReader &body) { e.RevRemove(body, true, false); });
	item(211, [&e](net::BodyReader &body) { e.RevRemove(body, true, true); });
	item(19, [&e](net::BodyReader &body) { e.RevClear(body, false); });
	item(213, [&e](net::BodyReader &body) { e.RevClear(body, true); });
	item(218, [&e](net::BodyReader &body) { e.RevSwapRobot(body, false); });
	item(220, [&e](net::BodyReader &body) { e.RevSwapRobot(body, true); });
	// Nothing is worn: the server's answer needs no change.
	item(20, [](net::BodyReader &) {});
	// Six of the eight flag combinations occur: the third flag is true only where the second is
	// too, in 217 and 219. Sub-codes 23, 206 and 219 repeat 17, 205 and 217 with the first flag
	// set.
	item(17, [&e](net::BodyReader &body) { e.RevWearBagItem(body, false, false, false); });
	item(205, [&e](net::BodyReader &body) { e.RevWearBagItem(body, false, true, false); });
	item(217, [&e](net::BodyReader &body) { e.RevWearBagItem(body, false, true, true); });
	item(23, [&e](net::BodyReader &body) { e.RevWearBagItem(body, true, false, false); });
	item(206, [&e](net::BodyReader &body) { e.RevWearBagItem(body, true, true, false); });
	item(219, [&e](net::BodyReader &body) { e.RevWearBagItem(body, true, true, true); });
	// The flags follow the scheme of RevRemove: 28 and 222 set the first, 221 and 222 the second.
	item(27, [&e](net::BodyReader &body) { e.RevEquipDamage(body, false, false); });
	item(28, [&e](net::BodyReader &body) { e.RevEquipDamage(body, true, false); });
	item(221, [&e](net::BodyReader &body) { e.RevEquipDamage(body, false, true); });
	item(222, [&e](net::BodyReader &body) { e.RevEquipDamage(body, true, true); });
	item(35, [&e](net::BodyReader &body) { e.RevEquipBroken(body, false); });
	item(212, [&e](net::BodyReader &body) { e.RevEquipBroken(body, true); });
	item(51, [&e](net::BodyReader &body) { e.RevClearPartnerEquip(body, false); });
	item(214, [&e](net::BodyReader &body) { e.RevClearPartnerEquip(body, true); });
	item(242, [&e](net::BodyReader &body) { e.RevForgeFailed(body); });
	item(250, [&e](net::BodyReader &body) { e.RevUpgradeFailed(body); });

	// Same helper pattern with the kind fixed at 30, so its sub-codes may repeat those of kind 23.
	const auto bank = [&registry](std::uint8_t sub, net::ReceiveHandler handler) {
		registry.Register(30, sub, std::move(handler));
	};
	bank(1, [&b](net::BodyReader &body) { b.RevBankList(body); });
	bank(2, [&b](net::BodyReader &body) { b.RevAddBankItem(body); });
	bank(3, [&b](net::BodyReader &body) { b.RevRemoveBankItems(body); });
	bank(4, [&b](net::BodyReader &body) { b.RevBankItemAt(body); });
	bank(5, [&b](net::BodyReader &body) { b.RevTakeFromCell(body); });
	bank(8, [&b](net::BodyReader &body) { b.RevEmptyBank(body); });
	// The bank window's withdrawal ended; the window clears its marks after this.
	bank(6, [](net::BodyReader &) {});
	// The bank's pending move of bag items ended: their lock goes.
	bank(7, [&t](net::BodyReader &) {
		for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot) {
			// Only lock code 5 is released; slots locked with another code stay locked.
			if (t.Lists().SlotState(slot).LockCode == 5) t.Lists().SlotState(slot).LockCode = 0;
		}
	});
}

} // namespace orvel
