// The item services' answers to the item model and the item windows (wiring): the tools
// used from the bag, the items handed over and dropped, and the send builder's fields.
#pragma once

#include <cstdint>

#include "features/crafting/CompoundForm.h"
#include "items/ItemUseState.h"
#include "items/windows/ItemWindowHost.h"
#include "net/Kestu_Connect_Send_Assorted.h"
#include "net/Kestu_Connect_Send_Services.h"

namespace orvel {

class TJarvo_GrBasic;

// Each answers whether the window is one of item services' (then `handled`/`taken` is the
// answer to give).
bool CraftingOpenToolWindow(ItemToolWindow window, int slot, int mode, bool &handled);
bool CraftingHandTo(ItemHandOff target, int slot, int value, bool &taken);
// A bag item dropped on an element of an item-service window.
bool CraftingDropItem(const TJarvo_GrBasic &target, int bagSlot, std::uint16_t itemId);

// The send builder's fields of the item-service windows.
net::ItemToolFields CraftingRepairFields();
net::ItemToolFields CraftingEnhanceRecoverFields();
net::PotentialRestoreFields CraftingPotentialRestoreFields();
net::PlierFields CraftingPlierFields();
std::string CraftingEnhanceRequest();
std::string CraftingBalanceRequest();
net::ItemToolFields CraftingReferMaterialFields();
// The point forging window: its next request's bytes, its opening on a character's
// potential (0 the player) and whether a run is in progress.
std::string CraftingPointForgeText();
void CraftingOpenPointForPotential(std::uint8_t partnerSlot);
bool CraftingPointForgeRuns();
bool CraftingPointForgeShown();
void CraftingHidePointForge();
std::string CraftingPackingRequest();
net::SewingFields CraftingSewingKitFields();
std::string CraftingCopyRequest();
std::string CraftingRestoreRequest();
std::string CraftingResetRequest();
// The washer's request, sent as 23/165 (the machine) or 94/11 (opened by the server).
std::string CraftingWasherRequest();
net::AssortedBytes CraftingMagicSparFields();
std::string CraftingTransferRequest();
std::string CraftingEquipRestoreRequest();
// The house's washing machine used: false without the washer window.
bool CraftingOpenWasher(int utensilNo);
// The same for the transfusion furniture: false without the transfusion window.
bool CraftingOpenBalance(int utensilNo);
std::uint8_t CraftingVehicleRepairSlot();
// The tactics-bag manager's parameter of every kind-99 request, and a bag's content.
std::string CraftingTacticsBagText();
std::uint16_t CraftingTacticsBagContent(int bag, int entry);
// The bag number of the tactics bag carried in a bag slot; 0 for another item.
std::uint8_t CraftingCarriedBagNumber(int slot);
// The compounding window's two options as the system window saves them.
CompoundOptions CraftingCompoundOptions();
// The compounding window's prepared 23/14 body.
std::string CraftingCompoundRequest();

} // namespace orvel
