// The received messages of the security lock, the auction house and the money services
// (trade, stalls, auctions and money): 35/4 with its steps, 35/5 by selector, 104/13 and
// 104/14, kind 95 whole, the teller (26/8 to 26/11), the exchange and the piggy bank
// (23/200 to 23/202, 23/240), the points store (80/1 to 80/8, 20/58), the lottery (102/1
// to 102/5) and the announcements of the notice strip (2/11 after its chat line, 2/15,
// 2/18, 2/19, 2/21, 2/22).
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterMoneyRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
