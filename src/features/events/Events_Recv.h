// The messages of events, quests and story scenes handled here: 34/1 (the points notice),
// 34/2 (the fee state), and kind 101's end of the scene title.
#pragma once

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

void RegisterEventsRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
