// General receive handlers (server protocol): the connection and session
// messages that no feature owns, registered with the dispatcher at start-up and
// acting on the shell's connection state.
#pragma once

#include <cstdint>

#include "net/ConnectionState.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel::net {

class NoticeBox;

// Registers the handlers that belong to the connection itself: the keep-alive
// answer (201), the disconnect notices (0), the logged-in flag (1, 3), entering the
// world (3), the hold flag (31/10, 101), the end of a story wait (20), the reply
// to a server move (46/1, shown in the notice box) and the general resets of the
// map-change routine. Runs once at start-up: a second run throws std::logic_error.
void RegisterGeneralHandlers(ReceiveDispatcher &dispatcher, ConnectionState &state, NoticeBox &notice);

// The disconnect window's buttons for a server's disconnect reason.
DisconnectButtons DisconnectButtonsFor(std::uint8_t reason);

} // namespace orvel::net
