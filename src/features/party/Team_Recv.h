// The received messages of the team manager, the partners and the inn (party).
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterTeamReceive(net::ReceiveRegistry &registry);

} // namespace orvel
