// The item mall's window classes and its manager, and what the other subsystems ask of it.
#include "wiring/features/mall/MallWiring.h"

#include <memory>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/EggInfoForm.h"
#include "features/mall/Hobra_BeeMenu.h"
#include "features/mall/MallHost.h"
#include "features/mall/Morla_Shop.h"
#include "features/mall/Morla_ShoppingCarForm.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
#include "features/mall/Wenki_ShoppingIndexItemForm.h"
#include "net/Kestu_Connect.h"
#include "rules/EquipChecks.h"
#include "shell/Managers.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Ties the shopping manager's global pointer to this object's lifetime: the constructor publishes
// the address of the manager held by value, and the destructor withdraws it. The pointer is
// therefore good only while this object lives.
class MallManagerObject final : public ManagerObject {
public:
	MallManagerObject() { Morla_ShoppingManager = &manager_; }
	~MallManagerObject() override
	{
		// The comparison matters when a second object was made before this one goes: the global
		// then points at the newer manager and must stay.
		if (Morla_ShoppingManager == &manager_) Morla_ShoppingManager = nullptr;
	}

private:
	TMorla_ShoppingManager manager_;
};

} // namespace

void RegisterMallClasses()
{
	RegisterWindowClassFor("TMorla_ShoppingForm", Morla_ShoppingForm);
	RegisterWindowClassFor("TMorla_ShoppingCarForm", Morla_ShoppingCarForm);
	RegisterWindowClassFor("TWenki_ShoppingGiftForm", Wenki_ShoppingGiftForm);
	RegisterWindowClassFor("TWenki_ShoppingCountForm", Wenki_ShoppingCountForm);
	RegisterWindowClassFor("TEggInfoForm", EggInfoForm);
	RegisterWindowClassFor("TWenki_ShoppingIndexItemForm", Wenki_ShoppingIndexItemForm);
	RegisterWindowClassFor("THobra_BeeMenu", Hobra_BeeMenu);
}

void RegisterMallManager()
{
	// Only the recipe is stored here; the global pointer stays unset until the factory is run.
	SetManagerFactory("TMorla_ShoppingManager", [] { return std::make_unique<MallManagerObject>(); });
}

// Clears the globals and deletes nothing. The functions below read a null pointer as "no window"
// and do nothing.
void ForgetMallWindows()
{
	Morla_ShoppingForm = nullptr;
	Morla_ShoppingCarForm = nullptr;
	Wenki_ShoppingGiftForm = nullptr;
	Wenki_ShoppingCountForm = nullptr;
	EggInfoForm = nullptr;
	Wenki_ShoppingIndexItemForm = nullptr;
	Hobra_BeeMenu = nullptr;
}

bool MallToggleWindow()
{
	TMorla_ShoppingForm *mall = Morla_ShoppingForm;
	if (mall == nullptr) return false;
	mall->ToggleVisible();
	// Tested after the toggle, so it sees the new state; closing the window skips the refill.
	if (mall->Visible) mall->ResetCharacterPanel();
	return mall->Visible;
}

bool MallCatalogueLoaded() { return Morla_ShoppingManager != nullptr && Morla_ShoppingManager->CatalogueLoaded != 0; }

void MallSetTrainingDiscount(bool on)
{
	if (Morla_ShoppingManager != nullptr) Morla_ShoppingManager->SetTrainingDiscount(on);
}

void MallSetBagDiscount(bool on)
{
	if (Morla_ShoppingManager != nullptr) Morla_ShoppingManager->SetBagDiscount(on);
}

bool MallHandItem(int slot, int item)
{
	TMorla_ShoppingForm *mall = Morla_ShoppingForm;
	// The range is checked before the narrowing below, which would otherwise turn 65537 into item
	// 1.
	if (mall == nullptr || item <= 0 || item > 65535) return false;
	const auto id = static_cast<std::uint16_t>(item);
	if (slot != 0) {
		mall->PendingItemId = id;
		return true;
	}
	// The two try-ons are independent, and the result is true even if neither applies: it says the
	// mall accepted the item, not that it was put on.
	if (CanEquipItem(id, false)) mall->TryOn(0, id);
	if (FItem != nullptr && FItem->GetItemSubKind(id) == 146) mall->TryOnPet(FItem->GetItemRecord(id).NpcWord);
	return true;
}

bool MallCanTryOn(std::uint16_t item) { return CanEquipItem(item, false); }

void MallAskAbout(std::uint16_t itemId)
{
	if (FItem == nullptr || Morla_ShoppingForm == nullptr || net::FConnect == nullptr) return;
	std::uint8_t sub = 0;
	// The linked item is tested first, so an item meeting both conditions is asked about with 10.
	if (FItem->GetLinkedItemId(itemId) != 0)
		sub = 10;
	else if (FItem->IsClass26Item(itemId))
		sub = 11;
	if (sub == 0) return;
	// Stored before the send, because the call below carries only 75, the sub number and 0, not
	// the item.
	Morla_ShoppingForm->PendingItemId = itemId;
	net::FConnect->SendMessage(75, sub, 0);
}

} // namespace orvel
