// The equipment set window in the running client (wiring): its host, and the equipment
// window's set button and the drops of bag and pack cells on its icons.
#pragma once

#include <string>

#include "items/windows/ItemWindowHost.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "net/Kestu_Connect_Send_Services.h"

namespace orvel {

void InstallEquipSetHost(bool on);
// True when the hand-off is the set window's (then `taken` is the answer to give).
// Also the gift card used from the bag.
bool EquipSetHandTo(ItemHandOff target, int slot, int value, bool &taken);
// The dye window's fields while it sends (empty otherwise).
net::DyeFields DyeWindowRequest();
// The magnet window's fields for 23/90.
net::MagnetFields MagnetRequest();
// The gift card window's request bytes for 23/190.
std::string GiftExchangeRequestBytes();

} // namespace orvel
