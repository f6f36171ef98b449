// The marriage family's received routes (kind 45, sub-codes 1 to 12 and 16 to 34).
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterMarriageReceive(net::ReceiveRegistry &registry);

} // namespace orvel
