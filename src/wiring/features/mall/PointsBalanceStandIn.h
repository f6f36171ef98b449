// A stand-in handler of the points balance 35/4 until the money services land (delete it
// and its line in Install.cpp then).
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterPointsBalanceStandIn(net::ReceiveRegistry &registry);

} // namespace orvel
