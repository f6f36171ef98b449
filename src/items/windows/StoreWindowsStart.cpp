// The store windows' registrations.
#include "items/windows/StoreWindowsStart.h"

#include <memory>

#include "items/Kestu_ThingLists.h"
#include "items/windows/Cirva_BankItemForm.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "items/windows/Hobra_MoneyMenu.h"
#include "items/windows/Hobra_Trade.h"
#include "items/windows/Hobra_WareMenu.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Niska_BtnForm.h"
#include "items/windows/Niska_OrgStoreHouseForm.h"
#include "items/windows/ObtItemForm.h"
#include "items/windows/PackLayout.h"
#include "items/windows/Sarni_Menu.h"
#include "items/windows/Zello_MiniThingGridForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// The three bag windows share a class; the loader makes them in the order of their globals.
void RegisterBags()
{
	// The factory runs once per bag window, and which bag a window becomes depends only on how
	// many were made before it. Changing the creation order would swap the bags.
	RegisterWindowClass("TSarni_Form", [] {
		auto window = std::make_unique<TSarni_Form>();
		// The first empty global takes the window. Once the tools and materials globals are set,
		// every further window goes to QuestBagForm, even if that is already filled. The global is
		// a plain pointer, while ownership leaves with the returned unique_ptr.
		TSarni_Form **free = ToolsBagForm == nullptr ? &ToolsBagForm
		    : MaterialsBagForm == nullptr            ? &MaterialsBagForm
		                                             : &QuestBagForm;
		*free = window.get();
		return window;
	});
}

template <typename T> void Call(T *window, void (T::*handler)(net::BodyReader &), net::BodyReader &body)
{
	// The window argument is read when a message arrives, not at registration, so routes can be
	// registered before the windows exist. A message for a window that is still null is dropped
	// without being read.
	if (window != nullptr) (window->*handler)(body);
}

} // namespace

void RegisterStoreWindowClasses()
{
	RegisterWindowClassFor("TCirva_BankItemForm", Cirva_BankItemForm);
	RegisterWindowClassFor("TCirva_ExpressForm", Cirva_ExpressForm);
	RegisterBags();
	RegisterWindowClassFor("THobra_MoneyMenu", Hobra_MoneyMenu);
	RegisterWindowClassFor("THobra_ThrowMoenyMenu", Hobra_ThrowMoenyMenu);
	RegisterWindowClassFor("THobra_WareMenu", Hobra_WareMenu);
	RegisterWindowClassFor("TZello_MiniThingGridForm", Zello_MiniThingGridForm);
	RegisterWindowClassFor("TObtItemForm", ObtItemForm);
	RegisterWindowClassFor("TNiska_BtnForm", PuppetButtonForm);
	RegisterWindowClassFor("TNiska_OrgStoreHouseForm", Niska_OrgStoreHouseForm);
	RegisterWindowClassFor("TPuppetStoreForm", PuppetStoreForm);
}

void RegisterStoreWindowRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 46, [](net::BodyReader &) {
		if (Hobra_WareMenu != nullptr) Hobra_WareMenu->Open();
	});
	// 23/136 by its next byte: 11 the pack's size; the car case takes 8 to 10 by a hook of
	// its own.
	registry.Register(23, 136, [](net::BodyReader &body) {
		// The size byte is read only after the selector matched; other selectors leave the pack
		// layout untouched.
		if (body.U8(2) == 11) SetupPackLayout(body.U8(3));
	});
	registry.Register(23, 178, [](net::BodyReader &body) { Call(PuppetStoreForm, &TPuppetStoreForm::RevCount, body); });
	// The sub numbers come out as 245, 246 and 247 for bags 1, 2 and 3. The lambda captures `bag`
	// by value because it runs long after the loop has ended, and it looks the form up anew for
	// each message.
	for (int bag = 1; bag <= 3; ++bag)
		registry.Register(23, static_cast<std::uint8_t>(244 + bag), [bag](net::BodyReader &body) {
			if (TSarni_Form *form = BagForm(bag)) form->RevBag(body);
		});
	registry.Register(25, 1, [](net::BodyReader &body) { Call(TradeManage, &TTradeManage::RevTradeRequest, body); });
	registry.Register(25, 2, [](net::BodyReader &body) { Call(TradeManage, &TTradeManage::RevTradeEnd, body); });
	registry.Register(25, 3, [](net::BodyReader &body) { Call(TradeManage, &TTradeManage::RevTradeGoods, body); });
	registry.Register(
	    25, 10, [](net::BodyReader &body) { Call(TradeFNpcManage, &TTradeFNpcManage::RevTradeRequest, body); });
	registry.Register(
	    25, 11, [](net::BodyReader &body) { Call(TradeFNpcManage, &TTradeFNpcManage::RevTradeEnd, body); });
	registry.Register(25, 20, [](net::BodyReader &body) { RevPartnerDelivery(body); });
	registry.Register(25, 22, [](net::BodyReader &body) { RevDeliveryFailed(body); });
	registry.Register(25, 23, [](net::BodyReader &body) { RevDeliveryDone(body); });
	// The empty handler gives this message a route of its own without acting on it.
	registry.Register(25, 24, [](net::BodyReader &) {});
	registry.Register(29, 6, [](net::BodyReader &) {
		if (Cirva_BankItemForm != nullptr) Cirva_BankItemForm->Show();
	});
	// The After stage makes the bank window's clearing run behind the main handling of the same
	// message. The same holds for 30/7 below.
	registry.AddHook(30, 6, net::HookStage::After, [](net::BodyReader &) {
		if (Cirva_BankItemForm != nullptr) Cirva_BankItemForm->WithdrawDone();
	});
	registry.AddHook(30, 7, net::HookStage::After, [](net::BodyReader &) {
		if (Cirva_BankItemForm != nullptr) Cirva_BankItemForm->DepositDone();
	});
	registry.Register(39, 69,
	    [](net::BodyReader &body) { Call(Niska_OrgStoreHouseForm, &TNiska_OrgStoreHouseForm::RevAmounts, body); });
	registry.Register(39, 70, [](net::BodyReader &) {
		if (Niska_OrgStoreHouseForm != nullptr) Niska_OrgStoreHouseForm->RevDepositDone();
	});
	registry.Register(39, 73,
	    [](net::BodyReader &body) { Call(Niska_OrgStoreHouseForm, &TNiska_OrgStoreHouseForm::RevNotice, body); });
	// All ten sub numbers share one handler and the lambda does not pass the number on, so RevPack
	// has only the body to tell them apart.
	for (std::uint8_t sub = 1; sub <= 10; ++sub)
		registry.Register(68, sub,
		    [](net::BodyReader &body) { Call(Zello_MiniThingGridForm, &TZello_MiniThingGridForm::RevPack, body); });
	for (std::uint8_t sub = 21; sub <= 25; ++sub)
		registry.Register(80, sub, [](net::BodyReader &body) { Call(ObtItemForm, &TObtItemForm::RevStore, body); });
	registry.Register(104, 8, [](net::BodyReader &) {
		if (Niska_OrgStoreHouseForm != nullptr) Niska_OrgStoreHouseForm->Show();
	});
}

int StoreStackOf(int mode, int slot, int)
{
	// Modes 12 and 14 take from the pack, so their slot indexes its things. Mode 13 puts an
	// inventory item into the pack, so it falls through to 0 here.
	if (mode == 12 || mode == 14) {
		const TZello_MiniThingGridForm *pack = Zello_MiniThingGridForm;
		if (pack == nullptr || slot < 1 || slot > TZello_MiniThingGridForm::kCells) return 0;
		return pack->Things[static_cast<std::size_t>(slot)].Count;
	}
	// Modes 35 to 43 are three per bag: store, take out, move. Mode 40 gives 5 / 3 + 1 = bag 2 and
	// remainder 2, a move inside that bag. Remainder 0 is excluded because its stack lies in the
	// inventory, not in the bag.
	if (mode >= 35 && mode <= 43 && (mode - 35) % 3 != 0) {
		const TSarni_Form *bag = BagForm((mode - 35) / 3 + 1);
		const BagEntry *e = bag != nullptr ? bag->Entry(slot) : nullptr;
		return e != nullptr && e->ItemId != 0 ? e->Count : 0;
	}
	return 0;
}

// True means that the mode belongs to these windows, not that anything was moved. It is also
// returned when the pack or bag window is missing, so the caller does not try the mode elsewhere.
bool StoreQuantityChosen(int mode, int slot, int target, int amount)
{
	TZello_MiniThingGridForm *pack = Zello_MiniThingGridForm;
	switch (mode) {
	case 12:
		if (pack != nullptr) pack->WithdrawItem(slot, target, amount, false);
		return true;
	case 13:
		if (pack != nullptr) pack->PutItem(slot, target, amount, true);
		return true;
	case 14:
		if (pack != nullptr) pack->MoveInPack(slot, target, amount, false);
		return true;
	default:
		break;
	}
	if (mode < 35 || mode > 43) return false;
	// The split must match the one in StoreStackOf. Mode 42 gives 7 / 3 + 1 = bag 3 and remainder
	// 1, so TakeOutTo is called with a bag cell as `slot` and an inventory slot as `target`; for
	// remainder 0 the two roles are reversed.
	TSarni_Form *bag = BagForm((mode - 35) / 3 + 1);
	if (bag == nullptr) return true;
	switch ((mode - 35) % 3) {
	case 0:
		bag->StoreFromInventory(slot, target, amount);
		break;
	case 1:
		bag->TakeOutTo(slot, target, amount);
		break;
	default:
		bag->MoveCell(slot, target, amount);
		break;
	}
	return true;
}

void ClearPackGrid()
{
	if (Zello_MiniThingGridForm != nullptr) Zello_MiniThingGridForm->Grid.Clear();
}

void ClearPackWindow()
{
	if (Zello_MiniThingGridForm != nullptr) Zello_MiniThingGridForm->ClearAll();
}

void ResetExpressWindow()
{
	if (Cirva_ExpressForm != nullptr) Cirva_ExpressForm->Reset();
}

void ResetItemObtainWindow()
{
	if (ObtItemForm != nullptr) ObtItemForm->Clear();
}

void HideBagWindows()
{
	for (int bag = 1; bag <= 3; ++bag)
		if (TSarni_Form *form = BagForm(bag)) form->Hide();
}

void ResetBagWindows()
{
	for (int bag = 1; bag <= 3; ++bag)
		if (TSarni_Form *form = BagForm(bag)) form->Reset();
}

void ClearStoreFlagsAfterReturn()
{
	if (Cirva_ExpressForm != nullptr) Cirva_ExpressForm->Cancelled = 0;
	if (Niska_OrgStoreHouseForm != nullptr) Niska_OrgStoreHouseForm->ClearSelection();
}

void DescribeStoreWindows(std::string &out)
{
	if (const TCirva_BankItemForm *bank = Cirva_BankItemForm; bank != nullptr && bank->Visible) {
		for (int slot = 1; slot <= 50; ++slot) {
			// The cell pointer is used without a test, so a visible bank window must have its
			// cells 1 to 50 created.
			const THobra_EquipImage &cell = *bank->BankCells[static_cast<std::size_t>(slot)];
			if (cell.ItemId != 0)
				out += "bank-cell " + std::to_string(slot) + " " + std::to_string(cell.ItemId) + " "
				    + std::to_string(cell.Count) + "\n";
		}
		std::string marks;
		const TPlayerItems *lists = ItemWindows().Lists;
		for (int slot = 1; slot <= 50 && lists != nullptr; ++slot)
			if (lists->SlotState(slot).LockCode == TCirva_BankItemForm::kMarkLock) marks += " " + std::to_string(slot);
		// This line is written for a visible bank window even without marks or item lists. Marks
		// on slots 3 and 7 give "bank-marks 3 7", and none give "bank-marks" alone.
		out += "bank-marks" + marks + "\n";
	}
	if (const THobra_ThrowMoenyMenu *prompt = Hobra_ThrowMoenyMenu; prompt != nullptr && prompt->Visible)
		out += "gold-prompt " + prompt->AmountEdit->Text + "\n";
	// The shown item bags' cells with items: bag, cell, item, pieces.
	for (int bag = 1; bag <= 3; ++bag) {
		const TSarni_Form *form = BagForm(bag);
		if (form == nullptr || !form->Visible) continue;
		// All 25 cells are scanned, not just the open ones, so an item recorded beyond the bag's
		// level still shows up. Entry answers nullptr for an unbound bag, which then adds no
		// lines.
		for (int cell = 1; cell <= 25; ++cell)
			if (const BagEntry *e = form->Entry(cell); e != nullptr && e->ItemId != 0)
				out += "item-bag-cell " + std::to_string(bag) + " " + std::to_string(cell) + " "
				    + std::to_string(e->ItemId) + " " + std::to_string(e->Count) + "\n";
	}
}

} // namespace orvel
