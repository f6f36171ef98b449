// The game connection's receive routes.
#include "shell/ReceiveRoutes.h"

#include <functional>
#include <utility>

#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Recv_General.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

// Decodes the server information body at fixed offsets and registers its route after the general
// handlers, with this decoder standing in when the caller gives no target.
ServerInfo ReadServerInfo(net::BodyReader &body)
{
	ServerInfo info;
	info.server = body.U16(2);
	// Only 1 sets the flag; a byte of 2 reads as false.
	info.flag = body.U8(4) == 1;
	info.name = std::string(body.TextToEnd(5));
	return info;
}

void RegisterReceiveRoutes(net::ReceiveDispatcher &receiver, const ReceiveRouteTargets &targets)
{
	net::RegisterGeneralHandlers(receiver, targets.state, targets.notice);
	// A copy, since targets is const and an empty function must be replaced before registering.
	std::function<void(net::BodyReader &)> serverInfo = targets.serverInfo;
	if (!serverInfo) serverInfo = [](net::BodyReader &body) { (void)ReadServerInfo(body); };
	receiver.Registry().Register(1, 9, std::move(serverInfo));
}

} // namespace orvel
