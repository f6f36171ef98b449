// The notice board's received routes (kind 82, sub-codes 1 to 10).
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterNoticeBoardReceive(net::ReceiveRegistry &registry);

} // namespace orvel
