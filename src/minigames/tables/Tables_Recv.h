// The received messages of the table games: 58 big/small, 59 ShiBaDou, 60 ZMChess and
// 61 the lotto (minigames).
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterTableGameReceive(net::ReceiveRegistry &registry);

} // namespace orvel
