// The stage messages of the travel windows (instances, travel and navigation): the
// loading window's 88/8 and 88/5, the help-mode overlay's 88/9, and what 88/1 and 88/2 carry.
#pragma once

#include <cstdint>
#include <optional>

#include "net/Kestu_Connect_Send_Travel.h"

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

void RegisterTravelRoutes(net::ReceiveRegistry &registry);

// What the stage family's sends carry: 88/1 the main frame's story quest, 88/2 the node
// taken off the test panel's stack (none when it is empty).
std::int32_t TravelMapFrameTarget();
std::optional<net::StageHistoryEntry> TravelPopStageHistory();

} // namespace orvel
