// The shell's one answer object of the connection-start, chat, walking and jump
// messages (wiring). Each owner fills its own answers; those of owners not built
// yet stay empty.
#pragma once

namespace orvel::net {
class StartSendState;
}

namespace orvel {

net::StartSendState &StartSendAdapter();

} // namespace orvel
