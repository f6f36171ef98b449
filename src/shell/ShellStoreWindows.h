// The store, bag, delivery and trade windows in the running client (client shell): their
// host, the send families they answer and the routes, window classes and managers they
// register.
#pragma once

#include <cstdint>
#include <string>

#include "items/windows/ItemWindowHost.h"
#include "net/Kestu_Connect_Send_House.h"

namespace orvel {

namespace net {
class TFConnect;
class ReceiveRegistry;
} // namespace net

// The store host and the window classes.
void InstallStoreWindows();
// The factories of TTradeManage, TVenderManage, TTradeFNpcManage and TTradeUtensilManage.
void InstallTradeManagerFactories();
// The stall, store and guild families; the trade fields of the shared trade family.
void InstallStoreSendStates(net::TFConnect &connect);
void RegisterStoreWindowReceive(net::ReceiveRegistry &registry);

// The item windows' hand-offs the store windows take; false when the target is not theirs.
bool StoreHandTo(ItemHandOff target, int slot, int value, bool &taken);

// The fields of the item and house families the store windows own.
std::string StoreDropGoldText();
std::string StoreBagRequest(int bag);
net::PackMoveFields StorePackMove();
std::string StoreDepotWithdrawText();
// The trade family's fields of the managers, the express window and the partner trade
// window.
std::int32_t StoreTradeTargetId();
std::int32_t StorePartnerTradeTargetId();
std::int32_t StoreUtensilTradeTargetId();
std::string StoreExpressRequest();
std::uint8_t StorePartnerTradeAction();
// The partner trade window's gold text and offered partner slot, and that slot while the
// window is shown (0 otherwise).
std::string StorePartnerTradeGold();
std::uint8_t StorePartnerTradeSlot();
std::uint8_t StorePartnerTradeShownSlot();

// A click on another player while a trade is armed.
void StoreTradeClick(int offer);
// Leaving the game or returning to the character choice stops a running delivery.
void CancelExpressDelivery();

} // namespace orvel
