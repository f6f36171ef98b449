// The item services' answers to the item model, the item windows and the send builder.
#include "wiring/features/crafting/CraftingWiring.h"

#include <algorithm>

#include "features/crafting/BalanceForm.h"
#include "features/crafting/CompoundForm.h"
#include "features/crafting/ElementChangeForm.h"
#include "features/crafting/EnhanceEquipForm.h"
#include "features/crafting/EnhanceRecoverForm.h"
#include "features/crafting/EquipRestoreForm.h"
#include "features/crafting/FixTrafficForm.h"
#include "features/crafting/MagicSparForm.h"
#include "features/crafting/PackingForm.h"
#include "features/crafting/PlierForm.h"
#include "features/crafting/PointForgeForm.h"
#include "features/crafting/PotentialRecoverForm.h"
#include "features/crafting/ReferToMaterial.h"
#include "features/crafting/RepairForm.h"
#include "features/crafting/SewingKitForm.h"
#include "features/crafting/TacticsBag.h"
#include "features/crafting/ToolServiceForms.h"
#include "features/crafting/WasherForm.h"
#include "features/party/PotentialForm.h"
#include "actors/TEquip.h"
#include "data/TFItem.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "net/Kestu_Connect_Send_Services.h"
#include "ui/Jarvo_UI_Base.h"
#include "wiring/features/crafting/EquipSetWiring.h"

namespace orvel {

namespace {

// The braces fill the struct by position, so item id, item slot and tool slot must keep this
// order.
net::ItemToolFields ToolFields(const ToolRequest &request) { return { request.ItemId, request.ItemSlot, request.ToolSlot }; }

// Climbs the Parent chain from the element itself, so a drop on an icon or label nested inside a
// window counts as a drop on that window. A null window matches nothing, because the loop ends
// before e becomes null.
bool Inside(const TJarvo_GrBasic &element, const TJarvo_GrBasic *window)
{
	for (const TJarvo_GrBasic *e = &element; e != nullptr; e = e->Parent)
		if (e == window) return true;
	return false;
}

// The forging window's bag marks outlive it only until the equipment window's next frame.
void ClearForgeMarks()
{
	// Without item lists the loop condition fails at once and nothing is touched. Just the value 5
	// is cleared from BusyMarks[3]; a slot with another nonzero value there keeps it and is still
	// reported as held by the equipment set host.
	TPlayerItems *lists = ItemWindows().Lists;
	for (int slot = 1; lists != nullptr && slot <= TPlayerItems::kBagSlots; ++slot)
		if (lists->SlotState(slot).BusyMarks[3] == 5) lists->SlotState(slot).BusyMarks[3] = 0;
}

// The bag used from the inventory names its slot in the 99/5 that follows; a worn bag's
// icon opens its window.
void TacticsBagHandTo(TRuvo_TacticsBagManage &bags, ItemHandOff target, int slot)
{
	// The slot travels as one raw byte, not as digits: slot 12 is sent as the single character of
	// value 12.
	if (target == ItemHandOff::TacticsBag) return bags.Send(5, std::string(1, static_cast<char>(slot)));
	const TacticsBagHost *host = TacticsBagHostOf();
	if (target == ItemHandOff::WornTacticsBagHide) {
		// When hiding, slot is already the number ShownWorn expects; the opening path below gets
		// an icon number and has to subtract 7 first.
		const TEquip *worn = host->ShownWorn(slot);
		// AttrH of a tactics bag is its bag number and picks the entry in Windows, so the item
		// must be known to be a tactics bag before AttrH is used as an index.
		if (worn != nullptr && TFItem::IsTacticsBag(worn->ItemId) && worn->AttrH <= 6) bags.Windows[worn->AttrH]->Hide();
		return;
	}
	// Three numberings meet here. Icon 9 looks up worn item 2, opens the form for slot 52 and
	// leaves 9 itself in EquipIcon.
	const TEquip *worn = host->ShownWorn(slot - 7);
	if (worn == nullptr || !TFItem::IsTacticsBag(worn->ItemId) || worn->AttrH > 6) return;
	TRuvo_TacticsBagForm &form = *bags.Windows[worn->AttrH];
	form.OpenForSlot(slot + 43);
	form.EquipIcon = static_cast<std::uint8_t>(slot);
}

} // namespace

// The return value and handled answer two questions: a repair tool without a repair window gives
// true with handled false. For a window kind that isn't listed, handled keeps the value the caller
// put in.
bool CraftingOpenToolWindow(ItemToolWindow window, int slot, int mode, bool &handled)
{
	switch (window) {
	case ItemToolWindow::Repair:
		handled = RepairForm != nullptr;
		if (handled) RepairForm->OpenWithTool(slot);
		return true;
	case ItemToolWindow::MagicSpar:
		handled = MagicSparForm != nullptr;
		// The mode is cut to one byte here, so values above 255 would lose their upper bits.
		if (handled) MagicSparForm->OpenWithSpar(slot, static_cast<std::uint8_t>(mode));
		return true;
	case ItemToolWindow::EquipRestore:
		handled = EquipRestoreForm != nullptr;
		if (handled) EquipRestoreForm->OpenWithTool(slot);
		return true;
	case ItemToolWindow::ElementChange:
		handled = ElementChangeForm != nullptr;
		if (handled) ElementChangeForm->OpenWithTool(slot);
		return true;
	case ItemToolWindow::Balance:
		handled = BalanceForm != nullptr;
		// Neither the slot nor the mode reaches this window.
		if (handled) BalanceForm->OpenWithTool();
		return true;
	case ItemToolWindow::GemPliers:
		handled = Ulvo_plierForm != nullptr;
		if (handled) Ulvo_plierForm->OpenWithTool(slot, static_cast<std::uint8_t>(mode));
		return true;
	default:
		return false;
	}
}

// Tries the targets one by one, and the branch that knows the target sets taken and returns true.
// When no branch knows it, taken is left as it was, so callers may read it only after a true
// result.
bool CraftingHandTo(ItemHandOff target, int slot, int value, bool &taken)
{
	// This call has to come first and run for every target, since it may act without claiming one:
	// for AutoPlayCell it can cancel a running magnet pull and still return false. Such a target
	// then passes through the tests below and ends as not ours.
	if (EquipSetHandTo(target, slot, value, taken)) return true;
	if (target == ItemHandOff::TacticsBag
	    || target == ItemHandOff::WornTacticsBag || target == ItemHandOff::WornTacticsBagHide) {
		taken = Ruvo_TacticsBagManage != nullptr;
		if (taken) TacticsBagHandTo(*Ruvo_TacticsBagManage, target, slot);
		return true;
	}
	if (target == ItemHandOff::Compound) {
		taken = Zello_CompoundForm != nullptr;
		// Slot and value are ignored. Because this toggles, a second hand-off while the window is
		// showing closes it again.
		if (taken) Zello_CompoundForm->ToggleVisible();
		return true;
	}
	if (target == ItemHandOff::Packing || target == ItemHandOff::PackingPlace) {
		taken = PackingForm != nullptr;
		if (!taken) return true;
		if (target == ItemHandOff::Packing) PackingForm->OpenWithItem(slot);
		else PackingForm->PlaceItem(slot);
		return true;
	}
	if (target == ItemHandOff::EquipRestorePlace) {
		// The range is checked before the next line reads the bag. Slot 0 or 51 gives taken false,
		// although the target still counts as recognised and the function returns true.
		taken = EquipRestoreForm != nullptr && ItemWindows().Lists != nullptr && slot >= 1 && slot <= 50;
		if (taken) EquipRestoreForm->DropEquipment(slot, ItemWindows().Lists->Bag(slot).ItemId);
		return true;
	}
	if (target == ItemHandOff::ElementChangePlace) {
		taken = ElementChangeForm != nullptr && ItemWindows().Lists != nullptr && slot >= 1 && slot <= 50;
		// Unlike the equipment restore window, this one also gets value, and gets it ahead of the
		// slot.
		if (taken) ElementChangeForm->DropEquipment(value, slot, ItemWindows().Lists->Bag(slot).ItemId);
		return true;
	}
	if (target == ItemHandOff::MagicSpar || target == ItemHandOff::MagicSparPlace) {
		// For both targets taken depends on the window alone. A place request with a slot outside
		// 1 to 50, or without item lists, drops nothing but is still reported as taken.
		taken = MagicSparForm != nullptr;
		if (!taken) return true;
		if (target == ItemHandOff::MagicSpar) MagicSparForm->OpenWithSpar(slot, static_cast<std::uint8_t>(value));
		else if (ItemWindows().Lists != nullptr && slot >= 1 && slot <= 50)
			MagicSparForm->DropEquipment(slot, ItemWindows().Lists->Bag(slot).ItemId);
		return true;
	}
	if (target == ItemHandOff::Copy || target == ItemHandOff::Restore || target == ItemHandOff::Reset) {
		// The conditional operator needs one common type, hence the casts to the shared base
		// class; a form pointer that is null stays null through the cast and is caught by the test
		// below.
		TToolServiceForm *form = target == ItemHandOff::Copy ? static_cast<TToolServiceForm *>(CopyForm)
		    : target == ItemHandOff::Restore                 ? static_cast<TToolServiceForm *>(RestoreForm)
		                                                     : static_cast<TToolServiceForm *>(ReSetForm);
		taken = form != nullptr;
		if (taken) form->OpenWithTool(slot);
		return true;
	}
	if (target == ItemHandOff::SewingKit || target == ItemHandOff::SewingKitPlace) {
		taken = Morla_SewingKitForm != nullptr;
		if (!taken) return true;
		if (target == ItemHandOff::SewingKit) Morla_SewingKitForm->OpenWithTool(slot);
		else Morla_SewingKitForm->PlaceItem(slot, value);
		return true;
	}
	if (target == ItemHandOff::VehicleRepairPlace) {
		taken = Morla_FixTrafficForm != nullptr;
		if (taken) Morla_FixTrafficForm->PlaceVehicle(slot);
		return true;
	}
	if (target == ItemHandOff::Plier) {
		taken = Ulvo_plierForm != nullptr;
		if (taken) Ulvo_plierForm->OpenWithTool(slot, static_cast<std::uint8_t>(value));
		return true;
	}
	if (target == ItemHandOff::PotentialRecover) {
		taken = PotentialRecoverForm != nullptr;
		if (taken) PotentialRecoverForm->OpenWithTool(slot, value);
		return true;
	}
	if (target == ItemHandOff::EnhanceRecover) {
		taken = EquipEnhanceRecoverForm != nullptr;
		if (taken) EquipEnhanceRecoverForm->OpenWithTool(slot);
		return true;
	}
	// The equipment window's equipment tab: the forging window with material mode 3, on its
	// page 3 (its last page when it has fewer).
	if (target == ItemHandOff::EnhanceTab) {
		// This is an assignment, not a comparison: taken receives whether the window exists and
		// the same value decides the branch.
		if ((taken = EnhanceEquipForm != nullptr)) {
			EnhanceEquipForm->Show();
			EnhanceEquipForm->SetMaterialMode(3);
			// PageCount 5 gives page 3 and PageCount 2 gives page 2. With PageCount 0 the inner
			// min yields 0 and the outer max lifts it to 1, so Page never falls below the first
			// page.
			EnhanceEquipForm->Page = std::max(1, std::min(3, EnhanceEquipForm->PageCount));
			EnhanceEquipForm->RefreshPage();
		}
		return true;
	}
	// From here on the target is Enhance, with slot -1 as a question and other slots as a request
	// to open the window.
	if (target != ItemHandOff::Enhance) return false;
	TEnhanceEquipForm *forge = EnhanceEquipForm;
	// slot -1: the equipment window asks whether the forging marks may stay.
	if (slot == -1) {
		// The question opens nothing. If the forging window is missing or hidden, the marks are
		// removed right here and the answer is false.
		taken = forge != nullptr && forge->Visible;
		if (!taken) ClearForgeMarks();
		return true;
	}
	// For this target value is the material mode, 1 to 8. The check stands before any change, so a
	// value of 0 or 9 leaves the potential window and the forging window as they are.
	taken = forge != nullptr && value >= 1 && value <= 8;
	if (!taken) return true;
	// A material is for one window at a time: the partner potential window gives way.
	if (PotentialForm != nullptr) {
		PotentialForm->ResetState();
		PotentialForm->Hide();
	}
	forge->SetMaterialMode(static_cast<std::uint8_t>(value));
	forge->BroughtToFront = false;
	forge->Show();
	// Set on this path alone; opening the window through the equipment tab leaves the flag
	// untouched.
	MaterialChosenByUse = true;
	return true;
}

// Position icons are matched by identity, the other windows by the parent chain. The first match
// takes the item and ends the search, and hidden windows are passed over, so a drop reaches at
// most one window. False means that no window here took the item and nothing was changed.
bool CraftingDropItem(const TJarvo_GrBasic &target, int bagSlot, std::uint16_t itemId)
{
	// An item dropped on a position icon goes into the bag of the window holding the icon.
	if (Ruvo_TacticsBagManage != nullptr)
		for (TRuvo_TacticsBagForm *bag : Ruvo_TacticsBagManage->Windows)
			for (std::size_t k = 1; bag != nullptr && bag->Visible && k <= 5; ++k)
				if (&target == bag->Icons[k]) {
					// The icon's Tag tells the bag window which position was hit. The item id
					// isn't passed on here, unlike in the branches below.
					bag->PutIn(bagSlot, target.Tag, 1);
					return true;
				}
	if (RepairForm != nullptr && RepairForm->Visible && Inside(target, RepairForm)) {
		RepairForm->DropBagItem(bagSlot, itemId);
		return true;
	}
	if (EnhanceEquipForm != nullptr && EnhanceEquipForm->Visible && Inside(target, EnhanceEquipForm)) {
		EnhanceEquipForm->DropBagItem(bagSlot, itemId);
		return true;
	}
	if (Ulvo_plierForm != nullptr && Ulvo_plierForm->Visible && Inside(target, Ulvo_plierForm)) {
		Ulvo_plierForm->PlaceItem(bagSlot, itemId);
		return true;
	}
	// The copy, restore and reset windows share a base class, so one loop serves them; a window
	// that was not created is skipped by the null test.
	for (TToolServiceForm *form : { static_cast<TToolServiceForm *>(CopyForm), static_cast<TToolServiceForm *>(RestoreForm),
	         static_cast<TToolServiceForm *>(ReSetForm) })
		if (form != nullptr && form->Visible && Inside(target, form)) {
			form->PlaceItem(bagSlot, itemId);
			return true;
		}
	if (ReferToMaterial != nullptr && ReferToMaterial->Visible && Inside(target, ReferToMaterial)) {
		ReferToMaterial->DropQueryItem(bagSlot, itemId);
		return true;
	}
	if (washerForm != nullptr && washerForm->Visible && Inside(target, washerForm)) {
		washerForm->PlaceItem(bagSlot, itemId);
		return true;
	}
	// The init statement keeps the short name local to this test.
	if (TEquipEnhanceRecoverForm *recover = EquipEnhanceRecoverForm;
	    recover != nullptr && recover->Visible && Inside(target, recover)) {
		recover->DropBagItem(bagSlot, itemId);
		return true;
	}
	return false;
}

// Without the window the caller gets default fields instead of an error, a rule the request
// getters below follow too, with an empty string or 0 where they return text or a number.
net::ItemToolFields CraftingRepairFields()
{
	return RepairForm != nullptr ? ToolFields(RepairForm->PendingRequest()) : net::ItemToolFields {};
}

net::ItemToolFields CraftingEnhanceRecoverFields()
{
	return EquipEnhanceRecoverForm != nullptr ? ToolFields(EquipEnhanceRecoverForm->PendingRequest())
	                                          : net::ItemToolFields {};
}

net::PotentialRestoreFields CraftingPotentialRestoreFields()
{
	if (PotentialRecoverForm == nullptr) return {};
	const TPotentialRecoverForm::Request request = PotentialRecoverForm->PendingRequest();
	// Filled by position: tool id, partner slot, tool slot. The partner stands where the repair
	// fields have the item slot.
	return { request.ToolId, request.PartnerSlot, request.ToolSlot };
}

net::PlierFields CraftingPlierFields()
{
	if (Ulvo_plierForm == nullptr) return {};
	const TUlvo_plierForm::Request request = Ulvo_plierForm->PendingRequest();
	// The item slot comes before the tool slot, and the mode is last.
	return { request.ItemSlot, request.ToolSlot, request.Mode };
}

// Returns the text by value and leaves the window's Request in place, so asking twice without a
// change in between gives the same bytes.
std::string CraftingPackingRequest() { return PackingForm != nullptr ? PackingForm->Request : std::string {}; }

std::uint8_t CraftingVehicleRepairSlot() { return Morla_FixTrafficForm != nullptr ? Morla_FixTrafficForm->VehicleSlot : 0; }

net::SewingFields CraftingSewingKitFields()
{
	const TMorla_SewingKitForm *kit = Morla_SewingKitForm;
	return kit != nullptr ? net::SewingFields { kit->ToolSlot, kit->TargetSlot, kit->DesignSlot } : net::SewingFields {};
}

std::string CraftingTacticsBagText()
{
	return Ruvo_TacticsBagManage != nullptr ? Ruvo_TacticsBagManage->SendParameter : std::string {};
}

// Bag and entry are passed on as they come. The equipment set host numbers bags 1 to 6 and entries
// 1 to 5 when it calls this.
std::uint16_t CraftingTacticsBagContent(int bag, int entry)
{
	return Ruvo_TacticsBagManage != nullptr ? Ruvo_TacticsBagManage->Content(bag, entry) : 0;
}

std::uint8_t CraftingCarriedBagNumber(int slot)
{
	const TThing &thing = BagThing(slot);
	// AttrH counts as a bag number only for a tactics bag, so the item test decides first;
	// otherwise another item's AttrH would be taken for a bag.
	return TFItem::IsTacticsBag(thing.ItemId) ? thing.AttrH : 0;
}

CompoundOptions CraftingCompoundOptions()
{
	if (Zello_CompoundForm == nullptr) return {};
	return { Zello_CompoundForm->MiddleUse, Zello_CompoundForm->Level };
}

std::string CraftingCompoundRequest() { return Zello_CompoundForm != nullptr ? Zello_CompoundForm->Request : std::string {}; }

std::string CraftingCopyRequest() { return CopyForm != nullptr ? CopyForm->Request : std::string {}; }
std::string CraftingRestoreRequest() { return RestoreForm != nullptr ? RestoreForm->Request : std::string {}; }
std::string CraftingResetRequest() { return ReSetForm != nullptr ? ReSetForm->Request : std::string {}; }

std::string CraftingWasherRequest() { return washerForm != nullptr ? washerForm->Request : std::string {}; }

bool CraftingOpenWasher(int utensilNo)
{
	if (washerForm == nullptr) return false;
	washerForm->OpenAtMachine(utensilNo);
	return true;
}

bool CraftingOpenBalance(int utensilNo)
{
	if (BalanceForm == nullptr) return false;
	BalanceForm->OpenAtFurniture(utensilNo);
	return true;
}

net::AssortedBytes CraftingMagicSparFields()
{
	// With the window present the third byte is always 0; only the two slots come from it.
	return MagicSparForm != nullptr ? net::AssortedBytes { MagicSparForm->SparSlot, MagicSparForm->EquipSlot, 0 }
	                                : net::AssortedBytes {};
}

std::string CraftingTransferRequest() { return ElementChangeForm != nullptr ? ElementChangeForm->RequestText : std::string {}; }

std::string CraftingEquipRestoreRequest() { return EquipRestoreForm != nullptr ? EquipRestoreForm->RequestText : std::string {}; }

std::string CraftingPointForgeText()
{
	return Wenki_UsePointEncForm != nullptr ? Wenki_UsePointEncForm->RequestText : std::string {};
}

void CraftingOpenPointForPotential(std::uint8_t partnerSlot)
{
	if (Wenki_UsePointEncForm != nullptr) Wenki_UsePointEncForm->OpenForPotential(partnerSlot);
}

// Tells whether the window is on screen; whether a run is in progress is a separate flag, read by
// CraftingPointForgeRuns.
bool CraftingPointForgeShown() { return Wenki_UsePointEncForm != nullptr && Wenki_UsePointEncForm->Visible; }

void CraftingHidePointForge()
{
	if (Wenki_UsePointEncForm != nullptr) Wenki_UsePointEncForm->Hide();
}

bool CraftingPointForgeRuns() { return Wenki_UsePointEncForm != nullptr && Wenki_UsePointEncForm->Running; }

net::ItemToolFields CraftingReferMaterialFields()
{
	// A material query names an item and its slot but no tool, so the tool slot is 0.
	return ReferToMaterial != nullptr ? net::ItemToolFields { ReferToMaterial->QueryItemId, ReferToMaterial->QuerySlot, 0 }
	                                  : net::ItemToolFields {};
}

std::string CraftingBalanceRequest() { return BalanceForm != nullptr ? BalanceForm->Request : std::string {}; }

std::string CraftingEnhanceRequest() { return EnhanceEquipForm != nullptr ? EnhanceEquipForm->RequestText : std::string {}; }

} // namespace orvel
