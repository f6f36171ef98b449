// The furniture of the sample house that sells or keeps goods: its bag of goods, the egg
// machine's price (62/32), and the answers to a vending sale (62/24 with 62/21), an ice-box
// put (62/52 with 62/57) and a stall-case sale (62/58 with 62/58).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scripted_server/ScriptedServer.h"

namespace orvel::sample {

// The house's furniture numbers of the four pieces.
inline constexpr std::uint16_t SampleHouseVendingNo = 4, SampleHouseIceBoxNo = 5, SampleHouseStallCaseNo = 6,
                               SampleHouseEggMachineNo = 7;
std::vector<std::string> HouseGoodsBodies();
void InstallHouseGoodsAnswers(scripted::ScriptedServer &server);

} // namespace orvel::sample
