// The utensil manager's received routes (item model): kind 62 and kind 64 whole, 65/7
// and 65/12, registered once at start-up.
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

class TUtensilManage;

void RegisterUtensilRoutes(net::ReceiveRegistry &registry, TUtensilManage &utensils);

} // namespace orvel
