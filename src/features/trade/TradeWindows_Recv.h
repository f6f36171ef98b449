// The received messages of the trade and money windows: the furniture trade (25/40 to
// 25/42), the bank gold window (29/5, 29/7, 29/8), the consignment sale (23/64, 23/65,
// 23/67) and the message board (36/3 to 36/7).
#pragma once

#include <string>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterTradeWindowRoutes(net::ReceiveRegistry &registry);

// The trade and money windows' state for the road tests' dumps.
void DescribeTradeWindows(std::string &out);

} // namespace orvel
