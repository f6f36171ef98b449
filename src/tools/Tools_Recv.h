// The received messages of the game-master and monitor tools (game-master tools): kinds
// 16 and 199 but 16/7, kind 200 whole, and the monitor's caption refresh after kind 4.
#pragma once

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

void RegisterToolsReceive(net::ReceiveRegistry &registry);

} // namespace orvel
