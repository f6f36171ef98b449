// The store windows' start-up registrations (item windows): their window classes for the
// window loader, the received routes they own, and the answers the shell routes to them
// from the item windows' hand-offs and the quantity prompt.
#pragma once

#include <string>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

// TCirva_BankItemForm, TCirva_ExpressForm, TSarni_Form (the tools, materials and quest-item
// bags, in that order), THobra_MoneyMenu, THobra_ThrowMoenyMenu, THobra_WareMenu,
// TZello_MiniThingGridForm, TObtItemForm, TNiska_BtnForm, TNiska_OrgStoreHouseForm and
// TPuppetStoreForm; each factory also sets the window's global.
void RegisterStoreWindowClasses();
// 23/46, 23/136, 23/178, 23/245 to 23/247, 25/1 to 25/3, 25/10, 25/11, 25/20, 25/22 to
// 25/24, 29/6, 39/69, 39/70, 39/73, 68/1 to 68/10, 80/21 to 80/25 and 104/8; the bank
// window's clears after the item model's 30/6 and 30/7.
void RegisterStoreWindowRoutes(net::ReceiveRegistry &registry);

// The stack a quantity prompt's pack or bag mode takes from; 0 for another mode.
int StoreStackOf(int mode, int slot, int target);
// The amount chosen in the prompt for a pack or bag mode; false for another mode.
bool StoreQuantityChosen(int mode, int slot, int target, int amount);

// The store windows' parts of entering the world: the pack's occupancy grid, then the
// whole pack, the express window and the extra store.
void ClearPackGrid();
void ClearPackWindow();
void ResetExpressWindow();
void ResetItemObtainWindow();
// Their parts of the return to login: the bag windows hidden, then unbound, and the
// express and guild storehouse flags.
void HideBagWindows();
void ResetBagWindows();
void ClearStoreFlagsAfterReturn();

// What the road tests see of the store windows: one line a fact.
void DescribeStoreWindows(std::string &out);

} // namespace orvel
