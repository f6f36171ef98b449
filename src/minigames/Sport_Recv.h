// The minigame messages the manager and its games receive (minigames): 57/1 starts a game,
// 57/2 ends it, 57/3 is a refusal notice, 57/12 and 57/13 go to the dodging and the
// shoot-bird games.
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterSportReceive(net::ReceiveRegistry &registry);

} // namespace orvel
