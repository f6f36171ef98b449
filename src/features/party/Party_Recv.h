// The received messages of the partner and pet windows (party, partners and pets): the
// foraging answers (23/146, 23/147, 23/152), the upgrade window (44/1, 44/2), the summon
// result (86/20), the share cards (88/30 selector 12, 88/37), the adoption ticket (104/16)
// and the riding-pet transfer (104/17). Each reaches its window's global.
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterPartyReceive(net::ReceiveRegistry &registry);

} // namespace orvel
