// The received messages of the character scene (characters subsystem): the chat lines that
// give their sender a speech balloon, the furniture use 23/75 and the special floor 23/160.
#pragma once

#include <cstdint>

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

// Kind 2's sub-codes without a handler of their own and a hook after 2/2 (the chat box
// keeps 2/2); 23/75; 23/160 routed by the code after the sub-code.
void RegisterSceneRoutes(net::ReceiveRegistry &registry);

// The item number of the piece the local player is bound to (the body of 23/56).
std::uint16_t SeatUtensilItem();

} // namespace orvel
