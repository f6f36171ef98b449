// The betting games' messages of kind 106 (minigames): sub-code 11 the pipe race, 10 the
// jewel swap; each reaches its game while the game's object exists.
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterBettingHallReceive(net::ReceiveRegistry &registry);

} // namespace orvel
