// The in-game interface's start-up registrations (main interface): its window classes and
// the answers its windows handle (33/2, 35/1, 35/2, 78/1, 78/2, 103/1, 103/2, 104/15).
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterIngameWindowClasses();
void RegisterIngameRoutes(net::ReceiveRegistry &registry);

// The world entry's part: the interserver flag from the return address, which then empties.
void UpdateInterserverLink();

} // namespace orvel
