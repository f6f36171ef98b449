// The received messages of the stall windows (trade, stalls, auctions and money): the
// item stall's sale and supply notices (23/34, 23/83 to 23/85) and another player's stall
// goods (23/33).
#pragma once

#include <string>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterStallRoutes(net::ReceiveRegistry &registry);

// The stall windows' state for the road tests' dumps.
void DescribeStallWindows(std::string &out);

} // namespace orvel
