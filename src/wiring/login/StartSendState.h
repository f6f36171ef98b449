// The shell's one answer object of the connection-start, chat, walking and jump
// messages (wiring), each answer read from its owner.
#pragma once

namespace orvel::net {
class StartSendState;
}

namespace orvel {

net::StartSendState &StartSendAdapter();

} // namespace orvel
