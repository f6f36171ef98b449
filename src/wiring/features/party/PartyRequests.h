// The request fields of the partner and pet windows, as the send builder's families read
// them (wiring): each is the window's own field, or what an empty window sends.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/Kestu_Connect_Send_Mall.h"
#include "net/Kestu_Connect_Send_Services.h"

namespace orvel {

std::string PartySummonText(); // 86/16
std::string PartyCageRequest(); // 19/7
std::array<std::uint8_t, 10> PartyInnTakeOut(); // 31/2 and 31/4's second list
std::array<std::uint8_t, 10> PartyInnStore(); // 31/3 and 31/4's first list
std::uint8_t PartyUpgradeSlot(); // 44/1
std::string PartyTicketText(); // 94/19
std::string PartyRidePetExpText(); // 94/20
net::ForageFields PartyForageFields(); // 23/88
std::int32_t PartyToShareAmount(); // 100/1
net::ExpExchange PartyExpExchange(); // 100/2
net::ExpExchange PartyRedExpExchange(); // 100/3
std::string PartyNpcExpCardRequest(); // 23/162
std::string PartyShareCardRequest(); // 23/173

} // namespace orvel
