// The shell's own routes of the game connection, registered once at start-up before every
// subsystem's (StartupWiring::routes). The receive fuzz target registers both lists, so a
// handler registered in either is fuzzed as it lands.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/BodyReader.h"
#include "net/ConnectionState.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/NoticeBox.h"

namespace orvel {

// The server information message (kind 1, sub-code 9): the chosen server's number, its
// flag and its name.
struct ServerInfo {
	std::uint16_t server = 0;
	bool flag = false;
	std::string name;
};
// Reads every field before anything acts on them, so a short body gives zeros and an
// empty name.
ServerInfo ReadServerInfo(net::BodyReader &body);

// What the routes act on. A route whose target is left empty still reads its body with
// its own reader and keeps nothing.
struct ReceiveRouteTargets {
	net::ConnectionState &state;
	net::NoticeBox &notice;
	std::function<void(net::BodyReader &)> serverInfo;
};

// The general handlers and the server information.
void RegisterReceiveRoutes(net::ReceiveDispatcher &receiver, const ReceiveRouteTargets &targets);

} // namespace orvel
