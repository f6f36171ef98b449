// The received messages of the player state and game rules: the end of a story movie
// (20/48), event object states (22/12) and the pet bond messages (100/1 to 100/4).
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

enum class RulesRecvKind : std::uint8_t { NpcTalk = 20, SceneNpc = 22, PetBond = 100 };
inline constexpr std::uint8_t kEndStoryMovieSub = 48;
inline constexpr std::uint8_t kEventObjectStateSub = 12;
enum class PetBondSub : std::uint8_t { Table = 1, Value = 2, PartnerFatigue = 3, PartnerExTrain = 4 };

void RegisterRulesReceive(net::ReceiveRegistry &registry);

} // namespace orvel
